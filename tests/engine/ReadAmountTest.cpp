// The read rule: how a control's text becomes an input slot's number.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/ReadAmount.h"

namespace wendrup {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ReadCase {
  const char* name;
  const char* text;
  int32_t expected;
};

// The payment edits' prompts are the form's to take out (PaymentPromptsTest);
// the sheet reads any other letter as the end of the number.
TEST(ReadAmountText, ReadsTypedAmounts) {
  const ReadCase cases[] = {
      {"separators removed", "1,234,567", 1234567},
      {"empty control", "", 0},
      {"Korean letters alone", "불입액 입력", 0},
      {"Korean letters after the digits", "1,000불입액 입력", 1000},
      {"Korean letters inside the digits", "1,0투자액 입력00", 10},
      {"digits then letters", "12abc", 12},
      {"Korean unit after digits", "1,234원", 1234},
      {"letters alone", "abc", 0},
      {"Korean before digits", "원12", 0},
      {"blanks and minus", "  -5,000", -5000},
      {"tab before digits", "\t42", 42},
      {"plus sign", "+42", 42},
      {"two signs", "+-1", 0},
      {"blank after the sign", "- 5", 0},
      {"separator after the sign", "-,5", -5},
      {"separators before blanks", ", 5", 5},
      {"doubled separators", "1,,2", 12},
      {"blank ends the digits", "1 ,2", 1},
      {"leading zeros", "0012", 12},
      {"largest value", "2,147,483,647", kMax},
      {"smallest value", "-2,147,483,648", kMin},
      {"one past the largest", "2147483648", kMax},
      {"far past the largest", "99,999,999,999", kMax},
      {"far past the smallest", "-99,999,999,999", kMin},
      {"more digits than 64 bits hold", "123456789012345678901234567890", kMax},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAmountText(c.text), c.expected) << '"' << c.text << '"';
  }
}

// Without the read rule's clean-up the separator ends the number.
TEST(ParseLeadingInteger, StopsAtTheFirstNonDigit) {
  const ReadCase cases[] = {
      {"separator ends the digits", "1,234", 1},
      {"blanks and sign", " \t-77x", -77},
      {"no digit", "-", 0},
      {"clamped high", "2147483648", kMax},
      {"clamped low", "-2147483649", kMin},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseLeadingInteger(c.text), c.expected);
  }
}

// Whether the read rule would have to give a limit instead of the number
// written: the form refuses and flags such texts.
TEST(AmountTextOverflows, OnlyNumbersBeyondTheirSignsLimit) {
  const struct {
    const char* name;
    const char* text;
    bool overflows;
  } cases[] = {
      {"the largest amount", "2,147,483,647", false},
      {"one more", "2,147,483,648", true},
      {"the smallest amount", "-2,147,483,648", false},
      {"one less", "-2147483649", true},
      {"eleven digits", "99,999,999,999", true},
      {"leading zeros", "000000000002147483647", false},
      {"a sign and blanks", "  +2147483648", true},
      {"digits after letters are not read", "abc99999999999", false},
      {"digits before letters are", "99999999999abc", true},
      {"Korean letters", "불입액 입력", false},
      {"digits after Korean letters are not read", "투자액 입력99999999999", false},
      {"nothing", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AmountTextOverflows(c.text), c.overflows);
  }
}

}  // namespace
}  // namespace wendrup
