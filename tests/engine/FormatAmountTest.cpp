// Amount text: number mode formats a value, regroup mode (value 0) regroups
// the text already in the target, counting UTF-8 characters.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/FormatAmount.h"

namespace wendrup {
namespace {

// No row uses 0, because that value switches FormatAmount to regrouping the target. The minus
// takes no place in a group: -100 has three digits and stays "-100", not "-,100".
TEST(FormatAmount, NumberModeGroupsTheDigits) {
  struct Case {
    const char* name;
    int32_t value;
    const char* text;
  } const cases[] = {
      {"one digit", 7, "7"},
      {"one group", 999, "999"},
      {"two groups", 1000, "1,000"},
      {"two full groups", 123456, "123,456"},
      {"three groups", 1234567, "1,234,567"},
      {"negative", -1234, "-1,234"},
      {"negative full group", -100, "-100"},
      {"largest", std::numeric_limits<int32_t>::max(), "2,147,483,647"},
      {"smallest", std::numeric_limits<int32_t>::min(), "-2,147,483,648"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old text holds digits, a comma and letters, so keeping or regrouping any of it would
    // fail the comparison.
    std::string target = "old 12,3 text";  // discarded
    FormatAmount(c.value, target);
    EXPECT_EQ(target, c.text);
  }
}

// Zero is an ordinary amount here and gives "0". The smallest value is the edge case: its
// magnitude is one more than the largest int64_t, so it cannot be negated in that type.
TEST(AppendAmountText, SixtyFourBitAmountsGroupAcrossEveryRange) {
  struct Case {
    int64_t value;
    const char* text;
  } const cases[] = {
      {0, "0"},
      {10, "10"},
      {1001, "1,001"},                           // a group with inner zeros
      {4'294'967'295, "4,294,967,295"},          // the largest of 32 bits
      {4'294'967'296, "4,294,967,296"},          // one more
      {1'000'000'000'000, "1,000,000,000,000"},  // groups of zeros
      {-12'345'678'901, "-12,345,678,901"},
      {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
      {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const Case& c : cases) {
    // The prefix must survive, since the text is added behind what the string already holds.
    std::string out = "kept ";
    AppendAmountText(c.value, out);
    EXPECT_EQ(out, std::string("kept ") + c.text) << c.value;
  }
}

// Groups are counted from the right over characters, not parsed digits: "1234원" has five
// characters and splits 2 + 3 into "12,34원", and "0012" keeps its zeros. An empty or
// separators-only target becomes "0", while blanks alone become empty text.
TEST(FormatAmount, RegroupModeRegroupsTheTarget) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;
  } const cases[] = {
      {"typed without separators", "1234567", "1,234,567"},
      {"misplaced separators", "12,34,5", "12,345"},
      {"full first group", "123456", "123,456"},
      {"empty target", "", "0"},
      {"separators only", ",,", "0"},
      {"negative", "-1234", "-1,234"},
      {"leading zeros kept", "0012", "0,012"},
      {"blanks trimmed", " 1234 ", "1,234"},
      {"blanks only", "   ", ""},
      // Hangul is three bytes a character: grouped by characters, never split.
      {"Korean text", "가나다라", "가,나다라"},
      {"Korean text of one full group", "가나다", "가나다"},
      {"Korean text with a minus", "-가나다라마", "-가나,다라마"},
      {"digits and Korean", "1234원", "12,34원"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string target = c.before;
    // The target is both input and result here; a nonzero value would discard the row's text.
    FormatAmount(0, target);
    EXPECT_EQ(target, c.after);
  }
}

}  // namespace
}  // namespace wendrup
