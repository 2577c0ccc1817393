// wendrup-settle end to end: the built program run with its standard
// streams redirected to files of a scratch directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Slots.h"
#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;

const fs::path kExamples = WENDRUP_EXAMPLES_DIR;
const fs::path kWorkedExample = kExamples / "worked-example.txt";

constexpr char kRefundInput[] = "TotalSalary=30,000,000\nWithheldIncomeTax=2,000,000\n";

std::string ReadAll(const fs::path& path) { return testing::ReadFile(path); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SettleTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-settle-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool with `args` and `input` on its standard input, or with
  // `stdin_from` opened as its standard input when that is given.
  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "",
                 const fs::path& stdin_from = {}, const fs::path& stdout_to = {}) {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args, input, stdin_from, stdout_to);
  }

  fs::path dir_;
};

TEST_F(SettleTool, LinesOfTheWorkedExample) {
  const Outcome run = Settle({"--lines", kWorkedExample});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.back(), '\n');
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 53u);
  for (int i = 0; i < 53; ++i) {
    const std::string& line = lines[i];
    const std::string name(kSlotNames[kFirstComputedSlot + i]);
    EXPECT_EQ(line.substr(0, name.size() + 1), name + "=") << line;
    EXPECT_EQ(line.find_first_not_of("-0123456789", name.size() + 1), std::string::npos) << line;
  }
  EXPECT_EQ(lines[Line22EarnedIncomeDeduction - kFirstComputedSlot],
            "Line22EarnedIncomeDeduction=12250000");
  EXPECT_EQ(lines[Line67IncomeTax - kFirstComputedSlot], "Line67IncomeTax=97500");
  EXPECT_EQ(lines[Line67LocalTax - kFirstComputedSlot], "Line67LocalTax=9750");
  EXPECT_EQ(lines[Line67Total - kFirstComputedSlot], "Line67Total=107250");
}

// What a person naturally writes is what the form derives its amounts from.
TEST_F(SettleTool, DerivesAmountsFromFieldsAsTheFormDoes) {
  const Outcome run = Settle({"--lines"},
                             "TotalSalary=30,000,000\nChildrenCount=2\nPoliticalDonation=300,000\n"
                             "PersonalPensionPayment=2,000,000\nSpouse=1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 53u);
  const auto line = [&](Slot slot) { return lines[slot - kFirstComputedSlot]; };
  EXPECT_EQ(line(Line25Spouse), "Line25Spouse=1000000");          // the switch's fixed amount
  EXPECT_EQ(line(Line26Dependents), "Line26Dependents=2000000");  // 2 x 1,000,000
  EXPECT_EQ(line(Line31MultiChild), "Line31MultiChild=500000");   // two children
  EXPECT_EQ(line(Line43PersonalPension), "Line43PersonalPension=720000");  // 40 %, capped
  // 100,000 of the donation is credited at 100/110: 90,909; the 200,000
  // above it is deducted with the other donations.
  EXPECT_EQ(line(Line59PoliticalCredit), "Line59PoliticalCredit=90909");
  EXPECT_EQ(line(Line38Donations), "Line38Donations=200000");
}

TEST_F(SettleTool, TableShowsPaymentOrRefund) {
  const Outcome payment = Settle({kWorkedExample});
  ASSERT_EQ(payment.status, 0) << payment.err;
  EXPECT_NE(payment.out.find("67.납부해야할 예상금액"), std::string::npos);
  EXPECT_NE(payment.out.find("107,250원"), std::string::npos);

  const Outcome refund = Settle({}, kRefundInput);
  ASSERT_EQ(refund.status, 0) << refund.err;
  const size_t row = refund.out.find("67.환급받을 예상금액");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(refund.out.substr(row).find('-'), std::string::npos);  // shown positive
  EXPECT_NE(refund.out.find("992,750원", row), std::string::npos);
}

TEST_F(SettleTool, DashReadsStandardInput) {
  const Outcome from_file = Settle({"--lines", kWorkedExample});
  const Outcome from_stdin = Settle({"--lines", "-"}, ReadAll(kWorkedExample));
  ASSERT_EQ(from_stdin.status, 0) << from_stdin.err;
  EXPECT_EQ(from_stdin.out, from_file.out);
}

TEST_F(SettleTool, ReportWrittenWithoutByteOrderMark) {
  const fs::path report = dir_ / "result_back_tax.html";
  std::ofstream(report) << "an older report that is longer than nothing";
  const Outcome run = Settle({"--report", report, kWorkedExample});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("107,250원"), std::string::npos);  // the table as well

  const std::string page = ReadAll(report);
  EXPECT_EQ(page.rfind("<!DOCTYPE", 0), 0u) << page.substr(0, 3);
  EXPECT_EQ(page.find("DATA("), std::string::npos);
  EXPECT_NE(page.find("&nbsp;30,000,000원</td>"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;107,250원</td>"), std::string::npos);
  EXPECT_NE(page.find("67.&nbsp;납부해야할<BR>"), std::string::npos);
}

TEST_F(SettleTool, UnwritableReportExitsWithOne) {
  const fs::path report = dir_ / "missing" / "report.html";
  const Outcome run = Settle({"--report", report, kWorkedExample});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err, "");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(SettleTool, InputErrorsExitWithTwoAndWriteNothing) {
  struct Case {
    const char* name;
    std::string input;
    std::string where;  // what the message must name
  } const cases[] = {
      {"unknown name", "TotalSalary=1\nSalary=5\n", "2번째 줄: \"Salary\""},
      {"repeated name", "TotalSalary=1\nTotalSalary=1\n", "2번째 줄: \"TotalSalary\""},
      {"line without =", "# x\n\nTotalSalary\n", "3번째 줄: \"TotalSalary\""},
      {"not a number", "TotalSalary=1,,0\n", "1번째 줄: \"1,,0\""},
      {"out of range", "TotalSalary=2147483648\n", "1번째 줄: \"2147483648\""},
      {"derived amount", "SpouseDeduction=1,000,000\n", "대신 Spouse 을(를)"},
      {"computed line", "Line21Salary=1\n", "1번째 줄: \"Line21Salary\""},
  };
  const fs::path report = dir_ / "report.html";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle({"--report", report, "-"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(report));
  }
}

TEST_F(SettleTool, UnreadableInputExitsWithTwo) {
  for (const fs::path& input : {dir_ / "no-such-file.txt", dir_}) {
    SCOPED_TRACE(input);
    const Outcome run = Settle({"--lines", input});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

TEST_F(SettleTool, UnreadableStandardInputExitsWithTwo) {
  const Outcome run = Settle({"--lines"}, "", dir_);  // a directory as standard input
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err, "");
}

TEST_F(SettleTool, HelpExitsWithZero) {
  const Outcome run = Settle({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("wendrup-settle"), std::string::npos);
  EXPECT_NE(run.out.find("--report"), std::string::npos);
}

}  // namespace
}  // namespace wendrup
