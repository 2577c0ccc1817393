// The household in the input file: Self= and Person= lines read, refused
// with their line and token, kept apart from the fields they decide, and
// written back byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "engine/TaxYear.h"
#include "inputs/HouseholdFile.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

// The two lines InputFileText puts at the top of each text it writes; the expected texts below
// start with them. ParseInputFile accepts them too, which the round trips rely on.
constexpr char kHeader[] = "# Wendrup 2008 입력 (이름=값)\nYear=2008\n";

// The household of the example, as a person writes it.
constexpr char kExample[] =
    "Self=Female 1970-05-01 Married\n"
    "Person=Spouse Male 1968-02-03 Salary=5,500,000\n"
    "Person=Parent Male 1937-03-02 Label=아버지 Medical=1,200,000\n"
    "Person=Parent Female 1955-11-11\n"
    "Person=Child Female 2008-02-10\n"
    "Person=Child Male 2001-06-30 Adopted2008 EducationSchool=2,500,000\n"
    "Person=Sibling Female 1990-01-05 Disabled EducationDisabled=3,000,000\n"
    "Person=Child Male 1978-09-09 Disabled OverIncome\n";

// The text has a field line before the household and no header, so neither the Year line nor a
// household at the top is required.
TEST(HouseholdFile, ReadsTheExample) {
  const InputFile file = ParseInputFile(std::string("TotalSalary=30,000,000\n") + kExample);
  // The message is built only when the check fails, which is the only time there is an error to
  // dereference.
  ASSERT_FALSE(file.error) << DescribeError(*file.error);
  // Stops the test here if no household was read, as the next line dereferences it.
  ASSERT_TRUE(file.household);
  const Household& h = *file.household;
  EXPECT_EQ(h.self.sex, Sex::Female);
  EXPECT_EQ(h.self.birth, (CalendarDate{1970, 5, 1}));
  EXPECT_TRUE(h.self.married);
  // The taxpayer is kept in `self` and is not counted among the persons. The check must stop on a
  // mismatch because the lines below index up to 6.
  ASSERT_EQ(h.persons.size(), 7u);
  EXPECT_EQ(h.persons[0].relation, Relation::Spouse);
  EXPECT_EQ(h.persons[0].salary, 5'500'000);
  EXPECT_EQ(h.persons[1].label, "아버지");
  EXPECT_EQ(h.persons[1].medical, 1'200'000);
  EXPECT_EQ(h.persons[2].sex, Sex::Female);
  // An amount that was not given has no value, which is not the same as 0: a Medical=0 is kept and
  // written back, as the next test shows.
  EXPECT_FALSE(h.persons[2].medical);
  EXPECT_TRUE(h.persons[4].adopted_2008);
  EXPECT_EQ(h.persons[4].education.school, 2'500'000);
  EXPECT_TRUE(h.persons[5].disabled);
  EXPECT_EQ(h.persons[5].education.disabled, 3'000'000);
  EXPECT_TRUE(h.persons[6].over_income);
  EXPECT_EQ(file.values[*FindField("TotalSalary")], 30'000'000);
  EXPECT_FALSE(file.values[*FindField("ChildrenCount")]);  // decided later, not read
}

TEST(HouseholdFile, SavesAndLoadsByteForByte) {
  // Already in the form the writer uses: header, household lines, then fields, with amounts
  // grouped by commas. Only such a text can come back byte for byte; one in free order would be
  // rearranged.
  const std::string text = std::string(kHeader) + kExample + "TotalSalary=30,000,000\n";
  const InputFile file = ParseInputFile(text);
  ASSERT_FALSE(file.error) << DescribeError(*file.error);
  // The writer takes the household by pointer, so the optional's content is passed by its address.
  EXPECT_EQ(InputFileText(kTaxYear2008, file.values, &*file.household), text);

  // Every token at once, in the order they are written.
  const std::string every =
      std::string(kHeader) +
      "Self=Male 1940-02-29 Married HouseholdHead Disabled Medical=0 EducationSelf=1,000\n"
      "Person=Sibling Female 1900-01-01 Disabled LivesApart Salary=7,000,001 "
      "OtherIncome=700,000 Label=누나 Medical=5 EducationPreschool=1 EducationSchool=2 "
      "EducationUniversity=3 EducationDisabled=4\n"
      "Person=Child Male 2008-12-31 Adopted2008 OverIncome\n"
      "Person=Spouse Female 1970-01-01 OtherIncome=0\n"
      "WithheldIncomeTax=1\n";
  // The dates include both ends of the accepted range, 1900-01-01 and 2008-12-31, and a real leap
  // day, 1940-02-29. The amounts of 0 must survive as given amounts. The persons stay in the order
  // of their lines, sibling before child before spouse; they are not sorted by relation.
  const InputFile again = ParseInputFile(every);
  ASSERT_FALSE(again.error) << DescribeError(*again.error);
  EXPECT_EQ(InputFileText(kTaxYear2008, again.values, &*again.household), every);
  // Goes once more through text and compares the households themselves, so a member that is lost
  // in writing or reading shows up as a difference.
  EXPECT_EQ(ParseInputFile(InputFileText(kTaxYear2008, again.values, &*again.household)).household,
            again.household);
}

// Tokens are parted by any run of spaces or tabs, also straight after the equals sign. Writing
// puts the relation first, then sex, date and the rest, one space apart. HouseholdText gives the
// household lines alone, without header or fields.
TEST(HouseholdFile, TokensMayComeInAnyOrderAndAreWrittenInOne) {
  const InputFile file = ParseInputFile(
      "Self=1970-01-01   Married\tFemale\nPerson= Label=딸 2000-01-01 Female Child\n");
  ASSERT_FALSE(file.error) << DescribeError(*file.error);
  EXPECT_EQ(HouseholdText(*file.household),
            "Self=Female 1970-01-01 Married\nPerson=Child Female 2000-01-01 Label=딸\n");
}

// The same values are written twice, with and without a household. The household replaces
// ChildrenCount even though it has no persons, but it takes over the medical fields only once
// someone in it has medical expenses.
TEST(HouseholdFile, SavedFieldsLeaveOutWhatTheHouseholdDecides) {
  // Starts with no field given; fields without a value get no line in the output.
  FieldValues values{};
  values[*FindField("TotalSalary")] = 10;
  values[*FindField("ChildrenCount")] = 2;   // decided: left out
  values[*FindField("MedicalTotal")] = 300;  // no one has medical expenses: kept
  Household h;
  h.self.sex = Sex::Male;
  h.self.birth = {1970, 1, 1};
  EXPECT_EQ(InputFileText(kTaxYear2008, values, &h),
            std::string(kHeader) + "Self=Male 1970-01-01\nTotalSalary=10\nMedicalTotal=300\n");
  // Without a household nothing decides the count, so ChildrenCount is written as it stands.
  EXPECT_EQ(InputFileText(kTaxYear2008, values),
            std::string(kHeader) + "TotalSalary=10\nChildrenCount=2\nMedicalTotal=300\n");
}

// Each text breaks one rule, and the line, the token and a part of the message are checked.
// 1900-02-29 is refused because 1900, divisible by 100 but not by 400, was no leap year.
// OverIncome is the token reported against Salary= or OtherIncome= whichever comes first on the
// line.
TEST(HouseholdFile, RefusesWithLineAndToken) {
  const std::string self = "Self=Male 1970-01-01\n";
  struct Case {
    const char* name;
    std::string text;
    int line;
    // The word at fault exactly as written. When something is missing there is no such word, so
    // the whole content after the equals sign is reported: "Child 2000-01-01" for a missing sex,
    // and nothing for an empty Self. A line that may not stand where it does is reported by its
    // name, such as Self or Person, and a second spouse by its relation.
    std::string token;
    std::string message;  // a part of the message
  } const cases[] = {
      {"unknown relation", self + "Person=Uncle Male 1950-01-01", 2, "Uncle", "알 수 없는 낱말"},
      {"lower-case sex", self + "Person=Child male 2000-01-01", 2, "male", "알 수 없는 낱말"},
      {"month 13", self + "Person=Child Male 2000-13-01", 2, "2000-13-01", "없는 날짜"},
      {"29 February of 1900", self + "Person=Child Male 1900-02-29", 2, "1900-02-29", "없는 날짜"},
      {"born after the year", self + "Person=Child Male 2009-01-01", 2, "2009-01-01",
       "2008-12-31 이후"},
      {"taxpayer born after the year", "Self=Male 2009-01-01", 1, "2009-01-01", "2008-12-31 이후"},
      {"date without zeros", self + "Person=Parent Male 1937-3-2", 2, "1937-3-2", "YYYY-MM-DD"},
      {"before 1900", self + "Person=Parent Male 1899-12-31", 2, "1899-12-31", "1900-01-01"},
      {"two dates", self + "Person=Child Male 2000-01-01 2001-01-01", 2, "2001-01-01", "두 번"},
      {"two sexes", "Self=Male Female 1970-01-01", 1, "Female", "두 번"},
      {"no sex", self + "Person=Child 2000-01-01", 2, "Child 2000-01-01", "성별"},
      {"no relation", self + "Person=Male 2000-01-01", 2, "Male 2000-01-01", "관계"},
      {"no date", "Self=Female", 1, "Female", "생년월일"},
      {"empty Self", "Self=", 1, "", "성별"},
      {"second Self", self + "Self=Female 1971-01-01", 2, "Self", "1번째 줄"},
      {"second spouse", self + "Person=Spouse Female 1970-01-01\nPerson=Spouse Female 1971-01-01",
       3, "Spouse", "2번째 줄"},
      {"Person without Self", "TotalSalary=1\nPerson=Child Male 2000-01-01", 2, "Person",
       "Self 줄이 없습니다"},
      {"salary of the taxpayer", "Self=Male 1970-01-01 Salary=1", 1, "Salary=1", "TotalSalary"},
      {"education of the taxpayer on a person",
       self + "Person=Child Male 2000-01-01 EducationSelf=1", 2, "EducationSelf=1", "Self 줄에만"},
      {"a person's flag on Self", "Self=Male 1970-01-01 LivesApart", 1, "LivesApart",
       "Person 줄에만"},
      {"adopted parent", self + "Person=Parent Male 1930-01-01 Adopted2008", 2, "Adopted2008",
       "자녀"},
      {"salary and the over-income mark",
       self + "Person=Spouse Male 1968-01-01 Salary=1 OverIncome", 2, "OverIncome", "Salary="},
      {"other income and the over-income mark",
       self + "Person=Spouse Male 1968-01-01 OverIncome OtherIncome=1", 2, "OverIncome",
       "OtherIncome="},
      {"other income twice", self + "Person=Spouse Male 1968-01-01 OtherIncome=1 OtherIncome=1", 2,
       "OtherIncome=1", "두 번"},
      {"negative other income", self + "Person=Spouse Male 1968-01-01 OtherIncome=-1", 2,
       "OtherIncome=-1", "0 이상"},
      {"other income of the taxpayer", "Self=Male 1970-01-01 OtherIncome=1", 1, "OtherIncome=1",
       "Person 줄에만"},
      {"flag twice", self + "Person=Child Male 2000-01-01 Disabled Disabled", 2, "Disabled",
       "두 번"},
      {"amount twice", self + "Person=Child Male 2000-01-01 Medical=1 Medical=2", 2, "Medical=2",
       "두 번"},
      {"amount not a number", self + "Person=Child Male 2000-01-01 Medical=12a", 2, "Medical=12a",
       "숫자가 아닙니다"},
      {"amount badly grouped", self + "Person=Spouse Male 1968-01-01 Salary=5,50,000", 2,
       "Salary=5,50,000", "자릿수"},
      {"negative amount", self + "Person=Child Male 2000-01-01 Medical=-5", 2, "Medical=-5",
       "0 이상"},
      {"empty amount", self + "Person=Child Male 2000-01-01 Medical=", 2,
       "Medical=", "숫자가 아닙니다"},
      {"empty label", self + "Person=Child Male 2000-01-01 Label=", 2, "Label=", "비어"},
      {"label with =", self + "Person=Child Male 2000-01-01 Label=a=b", 2, "Label=a=b", "'='"},
      {"label too long",
       self + "Person=Child Male 2000-01-01 Label=가나다라마바사아자차카타파하가나다라마바사", 2,
       "Label=가나다라마바사아자차카타파하가나다라마바사", "20자"},
      {"label with a bidirectional control",
       self + "Person=Child Male 2000-01-01 Label=a\xE2\x80\xAE"
              "b",
       2,
       "Label=a\xE2\x80\xAE"
       "b",
       "제어 문자"},
      {"valued flag", "Self=Male 1970-01-01 Married=1", 1, "Married=1", "알 수 없는 낱말"},
      // Characters that show as nothing, break the line or turn the text around.
      {"label with the Arabic letter mark", self + "Person=Child Male 2000-01-01 Label=a\xD8\x9C" "b",
       2, "Label=a\xD8\x9C" "b", "보이지 않는 문자"},
      {"label with a line separator", self + "Person=Child Male 2000-01-01 Label=a\xE2\x80\xA8" "b",
       2, "Label=a\xE2\x80\xA8" "b", "보이지 않는 문자"},
      {"label with a zero-width space", self + "Person=Child Male 2000-01-01 Label=a\xE2\x80\x8B" "b",
       2, "Label=a\xE2\x80\x8B" "b", "보이지 않는 문자"},
      {"label with a no-break space", self + "Person=Child Male 2000-01-01 Label=a\xC2\xA0" "b",
       2, "Label=a\xC2\xA0" "b", "빈칸 없는 한 낱말"},
      {"label with an ideographic space", self + "Person=Child Male 2000-01-01 Label=큰\xE3\x80\x80" "딸",
       2, "Label=큰\xE3\x80\x80" "딸", "빈칸 없는 한 낱말"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file = ParseInputFile(c.text);
    // The lines below dereference the error, so a text that was wrongly accepted has to end the
    // test here.
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_EQ(file.error->text, c.token);
    EXPECT_NE(file.error->message.find(c.message), std::string::npos) << file.error->message;
  }
}

TEST(HouseholdFile, AFieldTheHouseholdDecidesIsAnErrorNamingBoth) {
  struct Case {
    const char* name;
    std::string text;
    int line;
    std::string field;
    std::string household;  // how the message names the household's line
  } const cases[] = {
      {"a count before the household", "ChildrenCount=2\nSelf=Male 1970-01-01", 1, "ChildrenCount",
       "2번째 줄 Self="},
      {"a switch after it", "Self=Female 1970-01-01\n\nFemaleHouseholder=1", 3, "FemaleHouseholder",
       "1번째 줄 Self="},
      {"a count of 0", "Self=Male 1970-01-01\nSpouse=0", 2, "Spouse", "1번째 줄 Self="},
      {"medical with a person's medical expenses",
       "Self=Male 1970-01-01\nPerson=Child Male 2000-01-01 Medical=5\nMedicalUncapped=1", 3,
       "MedicalUncapped", "2번째 줄 의료비"},
      {"education with the taxpayer's",
       "EducationUniversity=1\nSelf=Male 1970-01-01 EducationSelf=5", 1, "EducationUniversity",
       "2번째 줄 교육비"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InputFile file = ParseInputFile(c.text);
    ASSERT_TRUE(file.error);
    EXPECT_EQ(file.error->line, c.line);
    EXPECT_EQ(file.error->text, c.field);
    EXPECT_NE(file.error->message.find(c.household), std::string::npos) << file.error->message;
  }
  // Without medical or education expenses in the household, those fields
  // are the person's to give.
  const InputFile kept =
      ParseInputFile("Self=Male 1970-01-01\nMedicalTotal=5\nEducationSchool=6\n");
  // A Self line alone decides the counts and switches, but it leaves MedicalTotal and
  // EducationSchool open as long as nobody in the household has such expenses.
  EXPECT_FALSE(kept.error) << DescribeError(*kept.error);
}

// The limit counts Person lines only; the taxpayer comes on top of the 99.
TEST(HouseholdFile, NinetyNinePersonsAtMost) {
  std::string text = "Self=Male 1970-01-01\n";
  for (int i = 0; i < 99; ++i) text += "Person=Child Male 2000-01-01\n";
  EXPECT_FALSE(ParseInputFile(text).error);
  text += "Person=Child Male 2000-01-01\n";
  const InputFile file = ParseInputFile(text);
  ASSERT_TRUE(file.error);
  EXPECT_EQ(file.error->line, 101);
}

// The limit is 20 characters, not bytes: 20 Korean syllables (60 bytes) are a label.
TEST(HouseholdFile, ALabelsLengthIsCountedInCharacters) {
  // An empty string means that the label can be used; otherwise the result is the message to show.
  EXPECT_EQ(LabelProblem("가나다라마바사아자차카타파하가나다라마바"), "");
  // One syllable more, 21 in all. The refusal table above passes the same label through
  // ParseInputFile.
  EXPECT_EQ(LabelProblem("가나다라마바사아자차카타파하가나다라마바사"), "표시 이름은 20자까지입니다");
  EXPECT_EQ(LabelProblem("큰딸"), "");
}

// Joins the names in the order given, so a keyword that is added, dropped or moved changes the
// string. Names ending in an equals sign take a value, and YYYY-MM-DD stands for a date; the
// others are written as they are. A new token of the household lines has to be added to the
// expected text here.
TEST(HouseholdFile, KeywordsNameEveryToken) {
  std::string names;
  for (const HouseholdKeyword& keyword : HouseholdKeywords(kTaxYear2008)) {
    // Each keyword needs a caption; the name is printed to tell which one lacks it.
    EXPECT_FALSE(keyword.caption.empty()) << keyword.name;
    // The blank after every name is why the expected text ends in one.
    names += std::string(keyword.name) + ' ';
  }
  EXPECT_EQ(names,
            "Self= Person= YYYY-MM-DD Spouse Parent Child Sibling Male Female Married "
            "HouseholdHead Disabled Adopted2008 OverIncome LivesApart Salary= OtherIncome= Label= "
            "Medical= "
            "EducationSelf= EducationPreschool= EducationSchool= EducationUniversity= "
            "EducationDisabled= ");
  // The batch has no household lines: its columns are fields.
  EXPECT_NE(NameProblem("Person"), "");
}

}  // namespace
}  // namespace wendrup
