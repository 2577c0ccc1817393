// wendrup-settle --whatif, --diff and the warnings, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::Outcome;

// Runs the wendrup-settle program the way a user would and compares its exit status, standard
// output and standard error with amounts worked out by hand. Input reaches the program either as
// the text passed to Settle() or as files that File() writes into a temporary directory, which
// SetUp() makes before a test and TearDown() removes after it. Results come back as an Outcome.
// The tables are tab-separated text, so the tests compare whole lines, or pick one row with
// RowOf().
class SettleWhatIf : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the template has to be a modifiable string that
    // ends in them.
    std::string name = (fs::temp_directory_path() / "wendrup-whatif-XXXXXX").string();
    // A failure here makes gtest skip the test body but still run TearDown(), with dir_ left
    // empty.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args, input);
  }
  std::string File(const std::string& name, const std::string& text) {
    const fs::path path = dir_ / name;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before its path is given to the program.
    std::ofstream(path) << text;
    return path.string();
  }
  // The line of the table for `name`.
  static std::string RowOf(const std::string& table, const std::string& name) {
    // The tab is part of the match, so a field whose name merely begins with `name` is not taken
    // for it.
    for (const std::string& line : Lines(table))
      if (line.rfind(name + '\t', 0) == 0) return line;
    // A missing row yields a text that cannot equal an expected row and that names the field in
    // the failure message.
    return "no line for " + name;
  }

  fs::path dir_;
};

// The expected rows come from the program's own --names list, so a newly added field is expected
// here without editing the test. The two names left out are the salary, which the input sets, and
// the withheld tax; neither may have a row.
TEST_F(SettleWhatIf, OneFieldALineInTheOrderOfNames) {
  const Outcome names = Settle({"--names"});
  const Outcome run = Settle({"--whatif"}, "TotalSalary=30,000,000\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> expected;
  for (const std::string& line : Lines(names.out)) {
    if (line.empty()) break;  // the household's keywords follow the fields
    // Without a blank, find() gives npos and substr() keeps the whole line as the name.
    const std::string name = line.substr(0, line.find(' '));
    if (name != "TotalSalary" && name != "WithheldIncomeTax") expected.push_back(name);
  }
  const std::vector<std::string> lines = Lines(run.out);
  // Has to stop the test on a mismatch, because the loop below indexes `expected` by the rows of
  // the output.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, lines[i].find('\t')), expected[i]);
    // Five tabs separate six columns.
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 5) << lines[i];
  }
}

TEST_F(SettleWhatIf, TheHandWorkedRows) {
  // Salary 30,000,000: 20 % is 6,000,000. Line 46 rises first at 2,000,005
  // more spending and stops at 5,000,000 = (d - 2,000,000) x 20 %.
  const Outcome cards =
      Settle({"--whatif", "-"}, "TotalSalary=30,000,000\nCardSpending=4,000,000\n");
  ASSERT_EQ(cards.status, 0) << cards.err;
  // With 2,000,000 still missing to the threshold, 100,000 more gains 0. Four won above it give 4
  // x 20 / 100 = 0 and five give 1, so 2,000,004 is the last addition without effect. The last
  // column is where the ceiling is met: (27,000,000 - 2,000,000) x 20 % = 5,000,000.
  EXPECT_EQ(RowOf(cards.out, "CardSpending"), "CardSpending\t100000\t0\t46\t2000004\t27000000");

  // Line 50 14,500,000 against 14,400,000: 17,000 of income tax and 1,700
  // of local tax; 3,000,000 - 1,250,000 left under the ceiling.
  const Outcome pension =
      Settle({"--whatif"}, "TotalSalary=30,000,000\nPensionSavings=1,250,000\n");
  EXPECT_EQ(RowOf(pension.out, "PensionSavings"), "PensionSavings\t100000\t18700\t44\t0\t1750000");
  // A switch: no start and no room.
  EXPECT_EQ(RowOf(pension.out, "Spouse").substr(RowOf(pension.out, "Spouse").size() - 4), "\t-\t-");

  // Tax 40,000, earned-income credit 22,000: line 57 takes at most 18,000,
  // so 8,000 more; line 67 8,800 now and 0 with 100,000 more.
  const Outcome credit = Settle({"--whatif"}, "TotalSalary=10,000,000\nTaxUnionCredit=10,000\n");
  // The room is 40,000 - 22,000 - 10,000 = 8,000, less than the step of 100,000, so the gain is
  // 8,000 plus a tenth in local tax, 8,800.
  EXPECT_EQ(RowOf(credit.out, "TaxUnionCredit"), "TaxUnionCredit\t100000\t8800\t57\t0\t8000");
}

TEST_F(SettleWhatIf, DiffOfTwoFilesDifferingInOneField) {
  // The worked example, and the same with 2,000,000 withheld: lines 65
  // and 67 differ (line 67 107,250 to be paid against a refund of 992,750).
  const std::string a = File("a.txt", "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n");
  const std::string b = File("b.txt", "TotalSalary=30,000,000\nWithheldIncomeTax=2,000,000\n");
  const Outcome run = Settle({"--diff", a, b});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // A row holds the value from the first file, the value from the second, and second minus first:
  // -992,750 - 107,250 = -1,100,000. Differing result lines come first, then an empty line, then
  // the differing inputs. Comparing the whole output also shows that equal lines are left out.
  EXPECT_EQ(run.out,
            "Line65Total\t1100000\t2200000\t1100000\n"
            "Line67Total\t107250\t-992750\t-1100000\n"
            "Line65IncomeTax\t1000000\t2000000\t1000000\n"
            "Line65LocalTax\t100000\t200000\t100000\n"
            "Line67IncomeTax\t97500\t-902500\t-1000000\n"
            "Line67LocalTax\t9750\t-90250\t-100000\n"
            "\n"
            "WithheldIncomeTax\t1000000\t2000000\t1000000\n");

  const Outcome same = Settle({"--diff", a, a});
  EXPECT_EQ(same.status, 0);
  // The separating empty line is printed even when both sections have no rows.
  EXPECT_EQ(same.out, "\n");
}

TEST_F(SettleWhatIf, DiffNamesTheFileThatCannotBeRead) {
  const std::string a = File("a.txt", "TotalSalary=30,000,000\n");
  const std::string bad = File("bad.txt", "Salary=1\n");
  const Outcome run = Settle({"--diff", a, bad});
  EXPECT_EQ(run.status, 2);
  // The first file is readable, yet nothing of it may be printed once the second one fails.
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("bad.txt\": 1번째 줄"), std::string::npos) << run.err;
  // Wrong usage gives the same status 2 as an unreadable file: one file instead of two, or --lines
  // combined with either option.
  EXPECT_EQ(Settle({"--diff", a}).status, 2);
  EXPECT_EQ(Settle({"--diff", a, a, "--lines"}).status, 2);
  EXPECT_EQ(Settle({"--whatif", "--lines"}).status, 2);
}

// Standard input read twice would compare the input with nothing.
TEST_F(SettleWhatIf, DiffRefusesStandardInputTwice) {
  const Outcome run = Settle({"--diff", "-", "-"}, "TotalSalary=30,000,000\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("표준 입력"), std::string::npos) << run.err;
}

TEST_F(SettleWhatIf, WarningsGoToStandardErrorAndChangeNothingElse) {
  // Withheld tax above the salary: everything from line 50 to 64 is 0.
  const std::string input =
      "TotalSalary=1,000,000\nWithheldIncomeTax=2,000,000\nChildCareCount=1\n";
  const Outcome run = Settle({"--lines"}, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "주의: '30.자녀양육비' 1명이 '26.부양가족 - 자녀' 0명보다 많습니다: 맞벌이 배우자가 "
            "그 자녀의 기본공제를 받을 때만 맞습니다\n"
            "주의: '65.기납부세액' 2,000,000원이 '21.총급여' 1,000,000원보다 큽니다\n");
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Line65IncomeTax=2000000"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Line67Total=-2200000"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Line30ChildCare=1000000"), lines.end());

  const Outcome table = Settle({"--whatif"}, input);
  EXPECT_EQ(table.status, 0);
  EXPECT_EQ(table.err, run.err);
}

// Each file's warnings, each named by its file, in the order given.
TEST_F(SettleWhatIf, DiffWarnsOfEachFileByName) {
  const std::string a = File("a.txt", "TotalSalary=1,000,000\nWithheldIncomeTax=2,000,000\n");
  const std::string b = File("b.txt", "TotalSalary=30,000,000\nChildCareCount=1\n");
  const Outcome run = Settle({"--diff", a, b});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(
      run.err,
      "주의: \"" + a +
          "\": '65.기납부세액' 2,000,000원이 '21.총급여' 1,000,000원보다 큽니다\n"
          "주의: \"" +
          b +
          "\": '30.자녀양육비' 1명이 '26.부양가족 - 자녀' 0명보다 많습니다: 맞벌이 배우자가 그 "
          "자녀의 기본공제를 받을 때만 맞습니다\n");
}

TEST_F(SettleWhatIf, HelpTellsTheOptionsWithAnExample) {
  const Outcome run = Settle({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"--whatif", "--diff A B", "--tips 입력",
                           "PensionSavings\t100000\t18700\t44\t0\t1750000", "'주의:'"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// A man, his wife and two children at school, entered as a household.
const char kFamily[] =
    "TotalSalary=42,000,000\nWithheldIncomeTax=2,000,000\nNationalPension=1,890,000\n"
    "HealthInsurance=1,066,800\nEmploymentInsurance=189,000\nCardSpending=12,000,000\n"
    "PensionSavings=1,200,000\nSelf=Male 1970-03-01\nPerson=Spouse Female 1972-05-05\n"
    "Person=Child Male 1998-04-04\nPerson=Child Female 2000-09-09\n";
// The head counts and switches a household decides.
const char* const kDecided[] = {
    "Spouse",         "FemaleHouseholder",  "ParentsCount",       "ChildrenCount",
    "SiblingsCount",  "Elderly65To69Count", "Elderly70PlusCount", "DisabledCount",
    "ChildCareCount", "BirthAdoptionCount"};

TEST_F(SettleWhatIf, WithAHouseholdTheFieldsItDecidesAreLeftOut) {
  const Outcome run = Settle({"--whatif", File("family.txt", kFamily)});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name : kDecided)
    EXPECT_EQ(RowOf(run.out, name), "no line for " + std::string(name));
  // Raised with the household's persons: line 42 20,904,200 less line 49
  // 1,920,000 is a base of 18,984,200, well inside 17 %, the credit at its
  // 500,000: 100,000 more saves 17,000 and 1,700 of local tax; 3,000,000 -
  // 1,200,000 left.
  EXPECT_EQ(RowOf(run.out, "PensionSavings"), "PensionSavings\t100000\t18700\t44\t0\t1800000");
  // Without a household the same counts are typed and stay in the table.
  const Outcome typed = Settle({"--whatif"}, "TotalSalary=42,000,000\nChildrenCount=2\n");
  EXPECT_NE(RowOf(typed.out, "ChildrenCount"), "no line for ChildrenCount");
}

TEST_F(SettleWhatIf, DiffOfTwoHouseholdsShowsTheLinesNotTheCountsTheyDecide) {
  // A third child: 1,000,000 of basic deduction and the children's
  // deduction from 500,000 to 1,500,000.
  const std::string a = File("a.txt", kFamily);
  const std::string b = File("b.txt", std::string(kFamily) + "Person=Child Male 2002-02-02\n");
  const Outcome run = Settle({"--diff", a, b});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Line26Dependents\t2000000\t3000000\t1000000"),
            lines.end())
      << run.out;
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Line31MultiChild\t500000\t1500000\t1000000"),
            lines.end());
  // Nothing after the blank line: no field was typed differently.
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "\n\n");
}

TEST_F(SettleWhatIf, TipsOneALineAsTheViewShowsThem) {
  const Outcome run = Settle({"--tips", "-"}, "TotalSalary=30,000,000\nPensionSavings=1,250,000\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // 1,750,000 to the 3,000,000: the base 14,500,000 to 12,750,000, tax
  // 1,385,000 to 1,087,500, credit 500,000 to 451,250, line 64 885,000 to
  // 636,250, with 10 % local tax 973,500 to 699,875: 273,625.
  EXPECT_EQ(RowOf(run.out, "PensionSavings"),
            "PensionSavings\t1750000\t273625\t44.연금저축: 연금저축을 한도까지 1,750,000원 더 "
            "내면 273,625원 덜 냅니다.");
  for (const std::string& line : Lines(run.out)) {
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 3) << line;
    EXPECT_EQ(line.find("Count\t"), std::string::npos) << line;
  }
  const Outcome family = Settle({"--tips", File("family.txt", kFamily)});
  ASSERT_EQ(family.status, 0) << family.err;
  EXPECT_EQ(Lines(family.out).front().substr(0, 26), "StatutoryDonation\t6984200\t");

  EXPECT_EQ(Settle({"--tips"}).status, 2);
  EXPECT_EQ(Settle({"--tips", "-", "--lines"}).status, 2);
  EXPECT_EQ(Settle({"--tips", "-", "--whatif"}).status, 2);
  EXPECT_EQ(Settle({"--tips", "-", "other.txt"}).status, 2);
  EXPECT_EQ(Settle({"--tips", "-", "--couple", "a.txt", "b.txt"}).status, 2);
  const Outcome missing = Settle({"--tips", (dir_ / "none.txt").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
}

}  // namespace
}  // namespace wendrup
