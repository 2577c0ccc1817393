// The grey prompts the payment edits show while they are empty.
#pragma once

#include <array>
#include <string_view>

namespace wendrup {

inline constexpr std::string_view kSavingsPrompt = "불입액 입력";
inline constexpr std::string_view kRepaymentPrompt = "상환액 입력";
inline constexpr std::string_view kContributionPrompt = "납입액 입력";
inline constexpr std::string_view kDonationPrompt = "기부액 입력";
inline constexpr std::string_view kInvestmentPrompt = "투자액 입력";

// All five, in the order an edit removes them from its text.
inline constexpr std::array<std::string_view, 5> kPaymentPrompts = {
    kSavingsPrompt, kRepaymentPrompt, kContributionPrompt, kDonationPrompt, kInvestmentPrompt,
};

}  // namespace wendrup
