// The payment edits' grey prompts, taken out of a text before the sheet's
// read rule reads it: what the sheet reads from a payment edit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ReadAmount.h"
#include "inputs/PaymentPrompts.h"

namespace wendrup {
namespace {

int32_t SheetReads(const std::string& text) { return ReadAmountText(WithoutPaymentPrompts(text)); }

TEST(PaymentPrompts, TakenOutBeforeTheSheetReads) {
  const struct {
    const char* name;
    const char* text;
    int32_t expected;
  } cases[] = {
      {"prompt alone", "불입액 입력", 0},
      // A prompt left in front of the digits would make them read as 0.
      {"repayment prompt", "상환액 입력7", 7},
      {"contribution prompt", "납입액 입력7", 7},
      {"donation prompt", "기부액 입력7", 7},
      {"investment prompt", "투자액 입력7", 7},
      {"deposit prompt", "불입액 입력7", 7},
      {"prompt after the digits", "1,000불입액 입력", 1000},
      // Taking the prompt out joins the digits around it.
      {"prompt inside the digits", "1,0투자액 입력00", 1000},
      {"sign before a prompt", "-불입액 입력5", -5},
      // The separators go first, so a prompt split by one is a prompt.
      {"prompt split by a separator", "불입,액 입력5", 5},
      {"other Korean letters stay", "원12", 0},
      {"a plain amount", "1,234,567", 1234567},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SheetReads(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(WithoutPaymentPrompts("1,234"), "1,234") << "ASCII is given back as it is";
  // Digits behind a prompt are read, and so can pass the limit.
  EXPECT_TRUE(AmountTextOverflows(WithoutPaymentPrompts("투자액 입력99999999999")));
  EXPECT_FALSE(AmountTextOverflows(WithoutPaymentPrompts("불입액 입력")));
}

}  // namespace
}  // namespace wendrup
