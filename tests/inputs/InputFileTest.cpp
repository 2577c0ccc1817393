// The input file: Name=Value lines of fields, where and why a bad one is
// rejected, and writing the fields back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/TaxYear.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

// For names known to exist: the result of FindField is dereferenced unchecked. A field that was
// not given makes value() throw, which fails the test instead of reading as 0.
int32_t ValueOf(const InputFile& file, std::string_view name) {
  return file.values[*FindField(name)].value();
}

// Each text must parse without an error and give TotalSalary the listed value; the cases differ in
// separators, blanks, line ends, comments and sign.
TEST(ParseInputFile, AcceptsWhatAPersonTypes) {
  struct Case {
    const char* name;
    std::string text;
    // Both ends of int32_t are among the cases, 2,147,483,647 and -2,147,483,648; the next test
    // has the values one past each end.
    int32_t total_salary;
  } const cases[] = {
      {"separators", "TotalSalary=30,000,000", 30'000'000},
      {"first group of one to three", "TotalSalary=300,000", 300'000},
      {"separators with leading zeros", "TotalSalary=0,005", 5},
      {"plain digits and newline", "TotalSalary=5\n", 5},
      {"zero", "TotalSalary=0", 0},
      {"blanks around name and value", "  TotalSalary \t=  7  ", 7},
      {"CRLF line ends", "# comment\r\nTotalSalary=8\r\n", 8},
      {"byte-order mark", "\xEF\xBB\xBFTotalSalary=9", 9},
      {"blank and comment lines", "\n   \n# TotalSalary=1\n  # indented\nTotalSalary=10\n\n", 10},
      {"Korean in a comment", "# 총급여\nTotalSalary=11", 11},
      {"largest value", "TotalSalary=2,147,483,647", 2'147'483'647},
      {"one leading minus, as the form reads it", "TotalSalary=-5,000", -5'000},
      {"smallest value", "TotalSalary=-2,147,483,648", -2'147'483'647 - 1},
      {"a count of 0", "ChildrenCount=0\nTotalSalary=12", 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file = ParseInputFile(c.text);
    // The streamed text is evaluated only when the assertion fails, so the error is dereferenced
    // only when there is one.
    ASSERT_FALSE(file.error) << DescribeError(*file.error);
    EXPECT_EQ(ValueOf(file, "TotalSalary"), c.total_salary);
    EXPECT_FALSE(file.values[*FindField("WithheldIncomeTax")]);  // not given: empty, read as 0
  }
}

// The parser keeps what was typed and applies no form rule: the housing payment stays 1,800,000
// and is not turned into its 40 % share, and a switch stays 0 or 1.
TEST(ParseInputFile, ReadsFieldsOfEveryKind) {
  const InputFile file = ParseInputFile(
      "Spouse=1\nFemaleHouseholder=0\nChildrenCount=2\nWeddingCount=1\n"
      "HousingSavingsPayment=1,800,000\nInvestmentFrom2007=4,000\nNationalPension=1,350,000\n");
  ASSERT_FALSE(file.error) << DescribeError(*file.error);
  EXPECT_EQ(ValueOf(file, "Spouse"), 1);
  EXPECT_EQ(ValueOf(file, "FemaleHouseholder"), 0);
  EXPECT_EQ(ValueOf(file, "ChildrenCount"), 2);
  EXPECT_EQ(ValueOf(file, "WeddingCount"), 1);
  EXPECT_EQ(ValueOf(file, "HousingSavingsPayment"), 1'800'000);
  EXPECT_EQ(ValueOf(file, "InvestmentFrom2007"), 4'000);
  EXPECT_EQ(ValueOf(file, "NationalPension"), 1'350'000);
  // Seven lines give seven values, so no line may set a second field. FemaleHouseholder=0 is among
  // the seven, because a typed 0 is a given value.
  EXPECT_EQ(std::count_if(file.values.begin(), file.values.end(),
                          [](const auto& v) { return v.has_value(); }),
            7);
}

TEST(ParseInputFile, NamesTheLineAndTextOfTheFirstError) {
  struct Case {
    const char* name;
    // The value of 23 digits passes even 64 bits, so it shows that the range check does not rest
    // on a sum that has already wrapped. In "repeated name, the first empty" the empty line still
    // counts as the first use of the name.
    std::string text;
    int line;
    // What is quoted depends on the error: the name when the name is wrong or repeated, the value
    // when the value is wrong, and the whole line when it has no '='.
    std::string offending;
    // Where the message names a replacement field, its Korean particle follows the last sound of
    // that name: 를 after the vowel of Spouse, 을 after the consonant of PoliticalDonation.
    std::string says;  // a part of the message
  } const cases[] = {
      {"unknown name", "TotalSalary=1\nSalary=5", 2, "Salary", "알 수 없는"},
      {"names are case-sensitive", "totalsalary=5", 1, "totalsalary", "알 수 없는"},
      {"computed line is no input", "Line21Salary=5", 1, "Line21Salary", "계산 결과"},
      {"derived spouse amount", "SpouseDeduction=1,000,000", 1, "SpouseDeduction",
       "대신 Spouse를 주십시오"},
      {"derived per-head amount", "ParentsDeduction=1", 1, "ParentsDeduction", "ParentsCount"},
      {"derived political excess", "PoliticalDonationExcess=1", 1, "PoliticalDonationExcess",
       "대신 PoliticalDonation을 주십시오"},  // n, read 엔
      {"derived housing share", "HousingSavings=1", 1, "HousingSavings", "HousingSavingsPayment"},
      {"derived wedding amount", "WeddingCost=1", 1, "WeddingCost", "WeddingCount"},
      {"derived investment share", "InvestmentUnion=1", 1, "InvestmentUnion",
       "InvestmentTo2006 / InvestmentFrom2007"},
      {"empty name", "=5", 1, "", "알 수 없는"},
      {"repeated name", "TotalSalary=1\n\nTotalSalary=2", 3, "TotalSalary", "두 번"},
      {"line without =", "# c\nTotalSalary 5", 2, "TotalSalary 5", "'='"},
      {"negative head count", "ChildrenCount=-1", 1, "-1", "인원은 0 이상"},
      {"repeated name, the first empty", "TotalSalary=\nTotalSalary=2", 2, "TotalSalary", "두 번"},
      {"letters in the value", "TotalSalary=12a", 1, "12a", "숫자가"},
      {"doubled separator", "TotalSalary=1,,000", 1, "1,,000", "자릿수 구분"},
      {"separator between every digit", "TotalSalary=3,0,0", 1, "3,0,0", "자릿수 구분"},
      {"group of two", "TotalSalary=30,00,000", 1, "30,00,000", "자릿수 구분"},
      {"first group of four", "TotalSalary=3000,000", 1, "3000,000", "자릿수 구분"},
      {"last group of four", "TotalSalary=3,0000", 1, "3,0000", "자릿수 구분"},
      {"grouping checked after a minus", "TotalSalary=-5,00", 1, "-5,00", "자릿수 구분"},
      {"leading separator", "TotalSalary=,5", 1, ",5", "숫자가"},
      {"trailing separator", "TotalSalary=5,", 1, "5,", "숫자가"},
      {"blank inside the value", "TotalSalary=1 000", 1, "1 000", "숫자가"},
      {"a sign cannot be typed", "TotalSalary=+5", 1, "+5", "숫자가"},
      {"a minus alone", "TotalSalary=-", 1, "-", "숫자가"},
      {"two minus signs", "TotalSalary=--5", 1, "--5", "숫자가"},
      {"a minus after blanks inside", "TotalSalary=- 5", 1, "- 5", "숫자가"},
      {"one past the smallest", "TotalSalary=-2147483649", 1, "-2147483649", "범위"},
      {"negative switch", "Spouse=-1", 1, "-1", "0(꺼짐) 또는 1(켜짐)"},
      {"one past the largest", "TotalSalary=2147483648", 1, "2147483648", "범위"},
      {"far out of range", "TotalSalary=99999999999999999999999", 1, "99999999999999999999999",
       "범위"},
      {"switch of 2", "Spouse=2", 1, "2", "0(꺼짐) 또는 1(켜짐)"},
      {"switch as an amount", "Spouse=1,000,000", 1, "1,000,000", "0(꺼짐) 또는 1(켜짐)"},
      {"CRLF line numbers", "A=1\r\nB=2\r\n", 1, "A", "알 수 없는"},
      {"first error only", "\r\nTotalSalary=1\r\nX=1\r\nY=2", 3, "X", "알 수 없는"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file = ParseInputFile(c.text);
    // An ASSERT, because the three checks below dereference the error.
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_EQ(file.error->text, c.offending);
    EXPECT_NE(file.error->message.find(c.says), std::string::npos) << file.error->message;
  }
}

TEST(ParseInputFile, AnEmptyValueLeavesTheFieldEmpty) {
  // As an empty cell of the batch form.
  const InputFile file =
      ParseInputFile("TotalSalary=\nChildrenCount= \t\nSpouse=\nWeddingCount=1\n");
  ASSERT_FALSE(file.error) << DescribeError(*file.error);
  // Empty is not 0: the optional holds no value, even after a name that was written out. Blanks
  // alone, as for ChildrenCount, count as empty too.
  EXPECT_FALSE(file.values[*FindField("TotalSalary")]);
  EXPECT_FALSE(file.values[*FindField("ChildrenCount")]);
  EXPECT_FALSE(file.values[*FindField("Spouse")]);
  EXPECT_EQ(ValueOf(file, "WeddingCount"), 1);
}

TEST(ParseInputFile, ACarriageReturnWithoutLineFeedIsNamedAsSuch) {
  // Old Mac line ends: the whole file is one line, not a bad number.
  for (const char* text :
       {"TotalSalary=1\rChildrenCount=2\r", "# a\nTotalSalary=1\r\r\n", "\r# comment"}) {
    SCOPED_TRACE(text);
    const InputFile file = ParseInputFile(text);
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, std::string_view(text).front() == '#' ? 2 : 1);
    // Read as a value, "1\rChildrenCount=2" would be rejected for its characters; the message must
    // not send the person looking for a wrong digit.
    EXPECT_EQ(DescribeError(*file.error).find("숫자"), std::string::npos);
    EXPECT_NE(file.error->message.find("줄바꿈(LF) 없는 CR"), std::string::npos)
        << file.error->message;
  }
}

TEST(ParseInputFile, RefusesBinaryInputInOneLine) {
  struct Case {
    const char* name;
    // Texts with a NUL are built with an explicit length, since a std::string made from the bare
    // literal would stop at the first NUL. An octal escape takes three digits at most, so "\0001"
    // is a NUL and then the digit 1.
    std::string text;
    // 0 for UTF-16, where the byte-order mark rules out the text as a whole and no single line is
    // at fault. The bad UTF-8 sequences stand in comment lines, so comments are checked as well.
    int line;
    std::string says;
  } const cases[] = {
      {"NUL byte", std::string("TotalSalary=1\nWith\0held=2\n", 27), 2, "NUL"},
      {"UTF-16 little-endian", std::string("\xFF\xFET\0=\0001\0", 8), 0, "UTF-16"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0T\0=", 6), 0, "UTF-16"},
      {"invalid UTF-8", "# ok\n# \xC3\x28\n", 2, "UTF-8"},
      {"overlong UTF-8", "# \xC0\xAF\n", 1, "UTF-8"},
      {"truncated UTF-8 at the end", "# \xED\x95", 1, "UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file = ParseInputFile(c.text);
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    const std::string message = DescribeError(*file.error);
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    // The message has to stay on one line whatever bytes the input holds.
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

TEST(Quoted, EscapesControlCharactersAndCutsAtEightyCharacters) {
  // Tab and CR have short escapes; other control bytes become \x and two upper-case digits.
  // Written out raw, the ESC sequence here would be carried out by a terminal.
  EXPECT_EQ(Quoted("Total\tSalary\r\x1b[2J\x7f"), "\"Total\\tSalary\\r\\x1B[2J\\x7F\"");
  // Quotes and backslashes are escaped too, so a quote within the text cannot be taken for its
  // end.
  EXPECT_EQ(Quoted("say \"hi\" \\"), "\"say \\\"hi\\\" \\\\\"");
  EXPECT_EQ(Quoted("\xC3("), "\"\\xC3(\"");  // a stray byte
  // Characters a terminal hides or that turn the text around: the byte-order
  // mark, C1 controls (U+0080, U+009F) and bidirectional controls, each one
  // character; Hangul and U+00A0 (past C1) are kept.
  EXPECT_EQ(Quoted("\xEF\xBB\xBFid"), "\"\\u{FEFF}id\"");
  EXPECT_EQ(Quoted("a\xC2\x80\xC2\x9F\xC2\xA0가"), "\"a\\u{0080}\\u{009F}\xC2\xA0가\"");
  EXPECT_EQ(Quoted("\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\xAA\xE2\x80\xAE\xE2\x81\xA6\xE2\x81\xA9"),
            "\"\\u{200E}\\u{200F}\\u{202A}\\u{202E}\\u{2066}\\u{2069}\"");
  // The Arabic letter mark reorders too; the line and paragraph separators break the line.
  EXPECT_EQ(Quoted("a\xD8\x9C" "b\xE2\x80\xA8\xE2\x80\xA9"), "\"a\\u{061C}b\\u{2028}\\u{2029}\"");
  EXPECT_EQ(Quoted("\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xAA"),  // U+200D, U+202F, U+206A: kept
            "\"\xE2\x80\x8D\xE2\x80\xAF\xE2\x81\xAA\"");
  // The cut counts what is shown: an escape with each of its characters, so
  // 79 + 8 would pass 80 and the escape goes; 72 + 8 is 80 exactly.
  EXPECT_EQ(Quoted(std::string(79, 'a') + "\xE2\x80\xAE"
                                          "b"),
            "\"" + std::string(79, 'a') + "...\"");
  // Nothing follows the escape, so the 80 characters are the whole text and no dots are added.
  EXPECT_EQ(Quoted(std::string(72, 'a') + "\xE2\x80\xAE"),
            "\"" + std::string(72, 'a') + "\\u{202E}\"");
  // One b more passes the limit: it is dropped and the dots come on top of the 80. The literal is
  // split because "\xAEb" would be read as a single hex escape.
  EXPECT_EQ(Quoted(std::string(72, 'a') + "\xE2\x80\xAE"
                                          "b"),
            "\"" + std::string(72, 'a') + "\\u{202E}...\"");
  // The fuzzer's find: U+008B and ")" repeated. Each pair shows 8 + 1
  // characters; eight pairs are 72, one more escape makes 80.
  std::string c1;
  // 134 characters in 67 pairs, far more than the cut lets through.
  for (int i = 0; i < 67; ++i) c1 += "\xC2\x8B)";
  std::string eight_and_a_half;
  for (int i = 0; i < 8; ++i) eight_and_a_half += "\\u{008B})";
  // The ninth pair is split: its escape ends at 80 and its ")" would be the 81st character.
  eight_and_a_half += "\\u{008B}";
  EXPECT_EQ(Quoted(c1), "\"" + eight_and_a_half + "...\"");
  EXPECT_EQ(Quoted("\x01\x02"), "\"\\x01\\x02\"");
  // 81 Hangul syllables: 80 of them are kept, counted as characters.
  std::string long_text;
  for (int i = 0; i < 81; ++i) long_text += "가";
  const std::string quoted = Quoted(long_text);
  // substr counts bytes, and this syllable takes three in UTF-8, so 80 characters are 240 bytes. A
  // cut by bytes would come too early and could split a syllable.
  EXPECT_EQ(quoted, "\"" + long_text.substr(0, 80 * 3) + "...\"");
  EXPECT_EQ(Quoted(std::string(80, 'a')), "\"" + std::string(80, 'a') + "\"");
}

// The one test that pins the whole sentence: line, quoted text, then the message. The others look
// for parts of it.
TEST(DescribeError, NamesLineTextAndProblem) {
  const InputFile file = ParseInputFile("TotalSalary=1\nSalary=5");
  ASSERT_TRUE(file.error);
  EXPECT_EQ(DescribeError(*file.error), "2번째 줄: \"Salary\": 알 수 없는 항목 이름입니다");
}

TEST(InputFileText, WritesGivenFieldsInFormOrderAndReadsBack) {
  FieldValues values{};
  // Set first but written last: the order in the file comes from the form, not from the order of
  // assignment.
  values[*FindField("LongTermStockPayment")] = 3'000'000;
  values[*FindField("TotalSalary")] = 30'000'000;
  values[*FindField("Spouse")] = 1;
  values[*FindField("FemaleHouseholder")] = 0;  // off: not written
  values[*FindField("ChildrenCount")] = 0;      // 0: not written
  values[*FindField("ParentsCount")] = 1'234;
  const std::string text = InputFileText(kTaxYear2008, values);
  EXPECT_EQ(text,
            "# Wendrup 2008 입력 (이름=값)\nYear=2008\n"
            "TotalSalary=30,000,000\n"
            "Spouse=1\n"
            "ParentsCount=1,234\n"
            "LongTermStockPayment=3,000,000\n");
  // The parser must also accept the two lines the writer puts on top, the comment and Year=2008.
  const InputFile back = ParseInputFile(text);
  ASSERT_FALSE(back.error);
  // Texts are compared, not values: the switch and the count given as 0 were not written, so they
  // come back empty and back.values differs from values.
  EXPECT_EQ(InputFileText(kTaxYear2008, back.values), text);
}

TEST(InputFileText, NegativeValuesRoundTrip) {
  // The form reads a pasted "-5,000" as -5,000; the file keeps it.
  FieldValues values{};
  values[*FindField("TotalSalary")] = -5'000;
  values[*FindField("HousingSavingsPayment")] = -1'800'000;
  // Written as a difference because 2,147,483,648 does not fit an int before the minus is applied.
  // For the same reason the writer cannot get this value's digits by negating it as an int32_t.
  values[*FindField("NationalPension")] = -2'147'483'647 - 1;
  const std::string text = InputFileText(kTaxYear2008, values);
  EXPECT_EQ(text,
            "# Wendrup 2008 입력 (이름=값)\nYear=2008\n"
            "TotalSalary=-5,000\n"
            "NationalPension=-2,147,483,648\n"
            "HousingSavingsPayment=-1,800,000\n");
  const InputFile back = ParseInputFile(text);
  ASSERT_FALSE(back.error) << DescribeError(*back.error);
  // Here the values themselves can be compared, since none of the three is 0 and so none is left
  // out of the file. Fields not given must come back empty as well.
  EXPECT_EQ(back.values, values);
  EXPECT_EQ(InputFileText(kTaxYear2008, back.values), text);
}

}  // namespace
}  // namespace wendrup
