// The settle tool's input: Name=Value lines, and where and why a bad one
// is rejected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "cli/SettleInput.h"

namespace wendrup {
namespace {

// Every accepted spelling ends in the same slot, so a case needs only its text and the number
// expected. The last two cases are the exact ends of the int32_t range, with and without
// separators.
TEST(ParseSettleInput, AcceptsWhatAPersonTypes) {
  struct Case {
    const char* name;
    std::string text;
    int32_t total_salary;
  } const cases[] = {
      {"separators", "TotalSalary=30,000,000", 30'000'000},
      {"plain digits and newline", "TotalSalary=5\n", 5},
      {"plus sign", "TotalSalary=+5", 5},
      {"negative with separator", "TotalSalary=-1,000", -1'000},
      {"blanks around name and value", "  TotalSalary \t=  7  ", 7},
      {"CRLF line ends", "# comment\r\nTotalSalary=8\r\n", 8},
      {"byte-order mark", "\xEF\xBB\xBFTotalSalary=9", 9},
      {"blank and comment lines", "\n   \n# TotalSalary=1\n  # indented\nTotalSalary=10\n\n", 10},
      {"largest value", "TotalSalary=2,147,483,647", std::numeric_limits<int32_t>::max()},
      {"smallest value", "TotalSalary=-2147483648", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettleInput input = ParseSettleInput(c.text);
    // The text after << is evaluated only when the assertion fails, that is, when there is an
    // error to dereference.
    ASSERT_FALSE(input.error) << input.error->text;
    EXPECT_EQ(input.values[TotalSalary], c.total_salary);
    EXPECT_FALSE(input.values[WithheldIncomeTax]);  // not given: left empty, read as 0
  }
}

// The names are given in another order than they are checked in, so a value must land by its name
// and not by its place in the text.
TEST(ParseSettleInput, ReadsEveryNamedSlot) {
  const SettleInput input =
      ParseSettleInput("PoliticalDonationExcess=3\nTotalSalary=1\nWithheldIncomeTax=2\n");
  ASSERT_FALSE(input.error);
  EXPECT_EQ(input.values[TotalSalary], 1);
  EXPECT_EQ(input.values[WithheldIncomeTax], 2);
  EXPECT_EQ(input.values[PoliticalDonationExcess], 3);
  // Exactly three filled slots: the parser has put nothing into a slot the text does not name.
  EXPECT_EQ(std::count_if(input.values.begin(), input.values.end(),
                          [](const auto& v) { return v.has_value(); }),
            3);
}

TEST(ParseSettleInput, NamesTheLineAndTextOfTheFirstError) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    // As typed, without the blanks around it: "-2,147,483,649" keeps its separators. An empty name
    // and an empty value both give an empty text, so there only the line number points to the
    // place.
    std::string offending;
  } const cases[] = {
      {"unknown name", "TotalSalary=1\nSalary=5", 2, "Salary"},
      {"names are case-sensitive", "totalsalary=5", 1, "totalsalary"},
      {"computed line is no input", "Line21Salary=5", 1, "Line21Salary"},
      {"empty name", "=5", 1, ""},
      {"repeated name", "TotalSalary=1\n\nTotalSalary=2", 3, "TotalSalary"},
      {"line without =", "# c\nTotalSalary 5", 2, "TotalSalary 5"},
      {"empty value", "TotalSalary=", 1, ""},
      {"letters in the value", "TotalSalary=12a", 1, "12a"},
      {"doubled separator", "TotalSalary=1,,0", 1, "1,,0"},
      {"leading separator", "TotalSalary=,5", 1, ",5"},
      {"trailing separator", "TotalSalary=5,", 1, "5,"},
      {"blank inside the value", "TotalSalary=1 000", 1, "1 000"},
      {"blank after the sign", "TotalSalary=- 5", 1, "- 5"},
      {"sign alone", "TotalSalary=-", 1, "-"},
      {"one past the largest", "TotalSalary=2147483648", 1, "2147483648"},
      {"one past the smallest", "TotalSalary=-2,147,483,649", 1, "-2,147,483,649"},
      {"far out of range", "TotalSalary=99999999999999999999999", 1, "99999999999999999999999"},
      {"CRLF line numbers", "A=1\r\nB=2\r\n", 1, "A"},
      {"first error only", "\r\nTotalSalary=1\r\nX=1\r\nY=2", 3, "X"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SettleInput input = ParseSettleInput(c.text);
    // Has to be fatal, since the checks below dereference the error.
    ASSERT_TRUE(input.error);
    EXPECT_EQ(input.error->line, c.line);
    EXPECT_EQ(input.error->text, c.offending);
    // The wording is left open here; a message only has to be there.
    EXPECT_FALSE(input.error->message.empty());
  }
}

}  // namespace
}  // namespace wendrup
