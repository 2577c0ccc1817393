// wendrup-settle with a household: the lines its persons decide, the
// persons named in --explain, and household errors refused with status 2.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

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
