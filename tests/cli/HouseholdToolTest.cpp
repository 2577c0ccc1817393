// wendrup-settle with a household: the lines its persons decide, the
// persons named in --explain, and household errors refused with status 2.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;

const fs::path kHousehold = fs::path(WENDRUP_EXAMPLES_DIR) / "household.txt";

class HouseholdTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-household-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args, input);
  }

  fs::path dir_;
};

std::map<std::string, std::string> LinesByName(const std::string& out) {
  std::map<std::string, std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    lines[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return lines;
}

// The example household with a salary of 30,000,000:
//   spouse, salary 5,500,000: 5,500,000 − (5,000,000 + 500,000 × 50 / 100) = 250,000 of
//     income, within 1,000,000: counts;
//   father 1937-03-02: a parent (by 1948-12-31) and 70 or more (by 1938-12-31);
//   mother 1955-11-11: after 1953-12-31, nothing;
//   daughter 2008-02-10: child, child care (from 2002-01-01), born in 2008;
//   son 2001-06-30 adopted in 2008: child and adoption, no child care;
//   sister 1990-01-05 disabled: sibling (from 1988-01-01) and disabled;
//   son 1978-09-09 disabled with other income: nothing.
TEST_F(HouseholdTool, LinesOfTheExampleHousehold) {
  const Outcome run = Settle({"--lines", kHousehold});
  ASSERT_EQ(run.status, 0) << run.err;
  auto lines = LinesByName(run.out);
  EXPECT_EQ(lines["Line24Self"], "1000000");
  EXPECT_EQ(lines["Line25Spouse"], "1000000");
  EXPECT_EQ(lines["Line26Dependents"], "4000000");  // father, two children, sister
  EXPECT_EQ(lines["Line26Count"], "4");
  EXPECT_EQ(lines["Line27Elderly"], "1500000");  // the father, 70 or more
  EXPECT_EQ(lines["Line27Count"], "1");
  EXPECT_EQ(lines["Line28Disabled"], "2000000");  // the sister
  EXPECT_EQ(lines["Line28Count"], "1");
  EXPECT_EQ(lines["Line29FemaleHouseholder"], "500000");  // a married woman
  EXPECT_EQ(lines["Line30ChildCare"], "1000000");         // the daughter
  EXPECT_EQ(lines["Line30_1BirthAdoption"], "4000000");   // 2 × 2,000,000
  EXPECT_EQ(lines["Line30_1Count"], "2");
  EXPECT_EQ(lines["Line31MultiChild"], "500000");  // 2 × 1,000,000 − 1,500,000
  // Medical 1,200,000 − 3 % of 30,000,000 (900,000) = 300,000.
  EXPECT_EQ(lines["Line35Medical"], "300000");
  // The son's school capped at 2,000,000, the sister's special education in full.
  EXPECT_EQ(lines["Line36Education"], "5000000");
  EXPECT_EQ(lines["Line40SpecialOrStandard"], "5300000");
  // 17,750,000 less 20,800,000 of deductions.
  EXPECT_EQ(lines["Line42IncomeAfterDeductions"], "0");
}

TEST_F(HouseholdTool, ExplainNamesThePersons) {
  const Outcome run = Settle({"--explain", kHousehold});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* part : {
           "직계존속 1명(아버지 1937-03-02) × 1,000,000원",
           "자녀 2명(자녀 2008-02-10, 자녀 2001-06-30) × 1,000,000원",
           "직계존속 1955-11-11: 만55세 미만(1954.1.1 이후 출생)",
           "자녀 1978-09-09: 근로소득 외 소득금액 100만원 초과",
           "만70세 이상 1명(아버지 1937-03-02) × 1,500,000원",
           "장애인 1명(형제자매 1990-01-05) × 2,000,000원",
           "부녀자공제 500,000원(본인이 배우자 있는 여성)",
           "배우자공제 1,000,000원(배우자 있음: 배우자 1968-02-03)",
           "자녀 2명(자녀 2008-02-10, 자녀 2001-06-30): 2명 × 1,000,000원 − 1,500,000원",
           "출산·입양자 2명(자녀 2008-02-10, 자녀 2001-06-30) × 2,000,000원",
           "아버지 1937-03-02 1,200,000원(한도 없음)",
           "자녀 2001-06-30 초·중·고 2,500,000원 중 한도로 2,000,000원",
       })
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  // One text a line: the persons stand in the line's own working, and no
  // amount the household decided is said to have been typed.
  EXPECT_NE(
      run.out.find("28.장애인: 2,000,000원\n    장애인 1명(형제자매 1990-01-05) × 2,000,000원 "
                   "= 2,000,000원\n"),
      std::string::npos);
  EXPECT_EQ(run.out.find("입력한 장애인"), std::string::npos);
  EXPECT_EQ(run.out.find("가족 명세: 직계존속"), std::string::npos);
}

// The cases the household's rules once got wrong, each beside the one on
// the other side of its rule, with a salary of 30,000,000 (3 % of it is
// 900,000, the medical floor).
TEST_F(HouseholdTool, TheRulesOfTheYearAtTheirEdges) {
  struct Case {
    const char* name;
    std::string persons;
    std::map<std::string, std::string> lines;
    std::vector<std::string> explained;
  } const cases[] = {
      // A sister living apart is no dependant: her 1,200,000 of medical
      // expenses do not count, so line 35 is 0. Living with the taxpayer
      // she counts: 1,000,000 on line 26, and 1,200,000 − 900,000 =
      // 300,000 on line 35.
      {"a sister living apart",
       "Person=Sibling Female 1990-01-05 LivesApart Medical=1,200,000\n",
       {{"Line26Dependents", "0"}, {"Line35Medical", "0"}},
       {"공제 안 됨 — 형제자매 1990-01-05 1,200,000원: 따로 사는 형제자매"}},
      {"the sister living with the taxpayer",
       "Person=Sibling Female 1990-01-05 Medical=1,200,000\n",
       {{"Line26Dependents", "1000000"}, {"Line35Medical", "300000"}},
       {}},
      // A disabled brother's wage of 20,000,000 is 20,000,000 − 10,750,000
      // = 9,250,000 of income: no basic deduction (line 26 is 0), yet his
      // 3,000,000 of special education counts in full on line 36. A
      // disabled father of 70 or more counts (line 26 1,000,000), his
      // special education not.
      {"a disabled brother above the income limit",
       "Person=Sibling Male 1992-01-01 Disabled Salary=20,000,000 EducationDisabled=3,000,000\n",
       {{"Line26Dependents", "0"}, {"Line36Education", "3000000"}},
       {"형제자매 1992-01-01 장애인 특수교육 3,000,000원"}},
      {"a disabled father",
       "Person=Parent Male 1930-01-01 Disabled EducationDisabled=3,000,000\n",
       {{"Line26Dependents", "1000000"}, {"Line28Disabled", "2000000"}, {"Line36Education", "0"}},
       {"직계존속 1930-01-01 장애인 특수교육 3,000,000원: 직계존속의 특수교육비는 2008년에는 "
        "공제되지 않습니다"}},
      // A wage of 6,000,000 is 500,000 of income; with 700,000 of other
      // income 1,200,000, above the limit; with 500,000, 1,000,000, at it.
      {"a wife with income of two kinds above the limit",
       "Person=Spouse Female 1970-01-01 Salary=6,000,000 OtherIncome=700,000\n",
       {{"Line25Spouse", "0"}},
       {"배우자공제 0원(배우자가 기본공제 대상이 아님); 공제 안 됨 — 배우자 1970-01-01: 총급여 "
        "6,000,000원의 소득금액 500,000원 + 그 밖의 소득 700,000원 = 1,200,000원, 100만원 초과"}},
      {"a wife with income of two kinds at the limit",
       "Person=Spouse Female 1970-01-01 Salary=6,000,000 OtherIncome=500,000\n",
       {{"Line25Spouse", "1000000"}},
       {"배우자공제 1,000,000원(배우자 있음: 배우자 1970-01-01)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = "TotalSalary=30,000,000\nSelf=Male 1970-01-01\n" + c.persons;
    const Outcome run = Settle({"--lines"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = LinesByName(run.out);
    for (const auto& [name, value] : c.lines) EXPECT_EQ(lines[name], value) << name;
    const Outcome explained = Settle({"--explain"}, input);
    for (const std::string& part : c.explained)
      EXPECT_NE(explained.out.find(part), std::string::npos) << part << "\n" << explained.out;
  }
}

// A count the household decided says so at 0 too, never that it was typed.
TEST_F(HouseholdTool, CountsOfNobodyAreTheHouseholds) {
  const Outcome run = Settle({"--explain"}, "TotalSalary=30,000,000\nSelf=Male 1970-01-01\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.find("인원 그대로"), std::string::npos);
  for (const char* part :
       {"28.장애인 인원: 0명\n    장애인 인원 0명(가족 명세에 해당자 없음)\n",
        "장애인 0원(가족 명세에 해당자 없음)", "자녀 인원 0명(가족 명세에 해당자 없음)",
        "배우자공제 0원(가족 명세에 배우자 없음)"})
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST_F(HouseholdTool, ErrorsExitWithTwoAndWriteNothing) {
  const fs::path report = dir_ / "report.html";
  struct Case {
    const char* name;
    std::string input;
    std::string message;
  } const cases[] = {
      {"bad relation", "Self=Male 1970-01-01\nPerson=Cousin Male 1990-01-01\n",
       "wendrup-settle: 2번째 줄: \"Cousin\": 알 수 없는 낱말입니다"},
      {"bad date", "TotalSalary=1\nSelf=Male 1970-02-30\n",
       "wendrup-settle: 2번째 줄: \"1970-02-30\": 없는 날짜입니다"},
      {"a field the household decides", "Self=Male 1970-01-01\nChildrenCount=2\n",
       "wendrup-settle: 2번째 줄: \"ChildrenCount\": 가족 명세(1번째 줄 Self=)가 정하는 항목이라"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle({"--report", report.string(), "-"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(report));
  }
}

TEST_F(HouseholdTool, TheBatchTakesCountsNotHouseholds) {
  const Outcome run = Settle({"--csv", "-"}, "id,TotalSalary,Person\nE1,1,Child\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("Person"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("인원 항목"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace wendrup
