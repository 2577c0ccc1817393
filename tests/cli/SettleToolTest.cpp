// wendrup-settle end to end: the built program run with its standard
// streams redirected to files of a scratch directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/SettleInput.h"
#include "tests/engine/TestSheet.h"

extern char** environ;

namespace wendrup {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = WENDRUP_EXAMPLES_DIR;
const fs::path kWorkedExample = kExamples / "worked-example.txt";

constexpr char kRefundInput[] = "TotalSalary=30,000,000\nWithheldIncomeTax=2,000,000\n";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Outcome {
  int status;  // the exit status; 128 + the signal for a crash
  std::string out, err;
};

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
                 const fs::path& stdin_from = {}) {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    const fs::path in = stdin_from.empty() ? dir_ / "stdin" : stdin_from;
    if (stdin_from.empty()) std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words = {WENDRUP_SETTLE_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << argv[0];
    int wait_status = 0;
    if (spawned != 0 || waitpid(pid, &wait_status, 0) != pid) return {-1, {}, {}};
    const int status =
        WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return {status, ReadAll(out), ReadAll(err)};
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

// Every input of the fuller example reaches its slot: the tool's lines are
// the sheet computed here from the same parsed input.
TEST_F(SettleTool, LinesMatchTheSheetForEveryInput) {
  const fs::path example = kExamples / "every-deduction.txt";
  const SettleInput input = ParseSettleInput(ReadAll(example));
  ASSERT_FALSE(input.error);
  testing::TestSheet sheet;
  for (int i = 0; i < kInputSlotCount; ++i)
    if (input.values[i]) sheet.Type(static_cast<Slot>(i), std::to_string(*input.values[i]));
  sheet.Compute();

  const Outcome run = Settle({"--lines", example});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 53u);
  for (int i = 0; i < 53; ++i) {
    const int slot = kFirstComputedSlot + i;
    EXPECT_EQ(lines[i],
              std::string(kSlotNames[slot]) + "=" + std::to_string(sheet.sheet().Value(slot)));
  }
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

namespace wendrup {
namespace {

// --explain: every computed line in slot order, each with its working below it.
TEST_F(SettleTool, ExplainPrintsEachLineWithItsWorking) {
  const Outcome run = Settle({"--explain", "-"}, kRefundInput);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u * 53);
  EXPECT_EQ(lines[0], "21.총급여: 30,000,000원");
  EXPECT_EQ(lines[1], "    입력한 총급여 그대로 30,000,000원");
  EXPECT_EQ(lines[2 * (Line51CalculatedTax - kFirstComputedSlot)], "51.산출세액: 1,597,500원");
  // Line 67 as the table shows it: a refund, positive, under the refund caption.
  EXPECT_EQ(lines[2 * (Line67Total - kFirstComputedSlot)], "67.환급받을 예상금액 계: 992,750원");
  EXPECT_EQ(lines[2 * (Line67Total - kFirstComputedSlot) + 1],
            "    소득세 -902,500원 + 주민세 -90,250원 = -992,750원, 0원 이하이므로 환급받을 금액 "
            "992,750원");
  EXPECT_EQ(lines[2 * (Line26Count - kFirstComputedSlot)], "26.부양가족 인원: 0명");
}

}  // namespace
}  // namespace wendrup
