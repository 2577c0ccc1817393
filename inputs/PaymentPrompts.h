// The grey prompts the payment edits show while they are empty, and the
// reading of an edit's text with them taken out.
#pragma once

#include <array>
#include <string>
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

// An edit's text as the settlement sheet reads it: where the text holds a
// byte beyond ASCII, every "," removed and then every occurrence of each
// prompt, in the order above, so a prompt shown, left in front of digits or
// pasted into them reads as nothing. Any other text is given back as it is.
std::string WithoutPaymentPrompts(std::string_view text);

}  // namespace wendrup
