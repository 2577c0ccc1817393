// The payroll clerk's batches end to end: Excel's CP949 CSV beside its
// UTF-8 twin, warnings and every problem named by file, line and id, a
// batch of input files, and the progress a terminal shows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/Slots.h"
#include "tests/cli/RunSettle.h"

extern char** environ;

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::Outcome;

const fs::path kExamples = WENDRUP_EXAMPLES_DIR;

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

size_t CountOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The same roster in UTF-8 and in CP949 as Korean Excel saves it (CR LF, no
// byte-order mark). The CP949 bytes are the code page's own: 김 B1E8, 철
// C3B6, 수 BCF6; 똠 8C63 is one of the syllables CP949 adds to EUC-KR, and
// its second byte is the letter 'c', which the CSV must not take apart.
constexpr char kRosterUtf8[] =
    "id,TotalSalary,WithheldIncomeTax\r\n"
    "김철수,\"30,000,000\",\"1,000,000\"\r\n"
    "똠방,45000000,2500000\r\n"
    "\"김,수\",30000000,1000000\r\n";
constexpr char kRosterCp949[] =
    "id,TotalSalary,WithheldIncomeTax\r\n"
    "\xB1\xE8\xC3\xB6\xBC\xF6,\"30,000,000\",\"1,000,000\"\r\n"
    "\x8C\x63\xB9\xE6,45000000,2500000\r\n"
    "\"\xB1\xE8,\xBC\xF6\",30000000,1000000\r\n";

class PayrollBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-batch-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    // Files are named as a clerk names them, from where they are.
    cwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(cwd_);
    fs::remove_all(dir_);
  }

  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "") {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args, input);
  }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return name;
  }
  // The tool reading `input` from a pipe (read once, never scanned first).
  Outcome SettlePiped(const std::vector<std::string>& args, const std::string& input) {
    const fs::path fifo = dir_ / "piped";
    fs::remove(fifo);
    if (mkfifo(fifo.c_str(), 0600) != 0) return {-1, {}, "mkfifo"};
    std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << input; });
    std::vector<std::string> with = args;
    for (std::string& arg : with)
      if (arg == "PIPE") arg = fifo.string();
    Outcome run = Settle(with);
    writer.join();
    return run;
  }

  fs::path dir_, cwd_;
};

TEST_F(PayrollBatch, Cp949AndItsUtf8TwinGiveTheSameBytes) {
  const fs::path utf8 = Write("명부-utf8.csv", kRosterUtf8);
  const fs::path cp949 = Write("명부.csv", kRosterCp949);
  const Outcome from_utf8 = Settle({"--csv", utf8});
  ASSERT_EQ(from_utf8.status, 0) << from_utf8.err;
  EXPECT_EQ(from_utf8.err, "");
  const std::vector<std::string> rows = Lines(from_utf8.out);
  ASSERT_EQ(rows.size(), 4u);
  // The worked example: 12,250,000 deducted from 30,000,000.
  EXPECT_TRUE(rows[1].starts_with("김철수,30000000,12250000,")) << rows[1];
  EXPECT_TRUE(rows[2].starts_with("똠방,45000000,")) << rows[2];
  EXPECT_TRUE(rows[3].starts_with("\"김,수\",30000000,")) << rows[3];

  for (const auto& [name, run] : std::vector<std::pair<const char*, Outcome>>{
           {"a CP949 file", Settle({"--csv", cp949})},
           {"CP949 on standard input", Settle({"--csv", "-"}, kRosterCp949)},
           {"CP949 through a pipe", SettlePiped({"--csv", "PIPE"}, kRosterCp949)},
           {"CP949 named", Settle({"--csv", cp949, "--encoding", "CP949"})},
           {"UTF-8 named", Settle({"--csv", utf8, "--encoding", "utf-8"})},
           {"UTF-8 through a pipe", SettlePiped({"--csv", "PIPE"}, kRosterUtf8)},
           {"UTF-8 with Excel's mark",
            Settle({"--csv", "-"}, "\xEF\xBB\xBF" + std::string(kRosterUtf8))}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Out comes UTF-8 without a mark, unless CP949 is asked for.
    if (std::string(name) != "CP949 named") {
      EXPECT_EQ(run.out, from_utf8.out);
    }
  }

  // --encoding cp949 writes CP949: the ids' bytes as Excel would save them.
  const Outcome in_cp949 = Settle({"--csv", cp949, "--encoding", "cp949"});
  ASSERT_EQ(in_cp949.status, 0) << in_cp949.err;
  const std::vector<std::string> written = Lines(in_cp949.out);
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written[0], rows[0]);
  EXPECT_EQ(written[1], "\xB1\xE8\xC3\xB6\xBC\xF6" + rows[1].substr(std::string("김철수").size()));
  EXPECT_EQ(written[2], "\x8C\x63\xB9\xE6" + rows[2].substr(std::string("똠방").size()));
  EXPECT_EQ(written[3], "\"\xB1\xE8,\xBC\xF6\"" + rows[3].substr(std::string("\"김,수\"").size()));
}

TEST_F(PayrollBatch, AFileInNeitherEncodingNamesTheFileLineAndColumn) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string says;
  } cases[] = {
      // \xFF starts no character in either; \xB1 alone is half of one.
      {"neither",
       {"--csv", "-"},
       "id,TotalSalary\nA,1\n\xFF\xFF,1\n",
       "표준 입력 3번째 줄: 1번째 칸(id): UTF-8도 CP949도 아닌 바이트가 있습니다"},
      {"CP949 cut by a comma",
       {"--csv", "-"},
       "id,TotalSalary\n\xB1,1\n",
       "표준 입력 2번째 줄: 1번째 칸(id): UTF-8도 CP949도"},
      {"CP949 when UTF-8 is named",
       {"--csv", "-", "--encoding", "utf-8"},
       kRosterCp949,
       "표준 입력 2번째 줄: 1번째 칸(id): UTF-8이 아닌 바이트가 있습니다"},
      {"UTF-8 when CP949 is named",
       {"--csv", "-", "--encoding", "cp949"},
       "id,TotalSalary\n\xEA\xB9\x80,1\n",  // 김 in UTF-8: its last byte starts nothing in CP949
       "표준 입력 2번째 줄: 1번째 칸(id): CP949가 아닌 바이트가 있습니다"},
      // Excel's mark says UTF-8, so a stray byte is not read as CP949.
      {"a marked file",
       {"--csv", "-"},
       "\xEF\xBB\xBFid,TotalSalary\n\xB1\xE8,1\n",
       "표준 입력 2번째 줄: 1번째 칸(id): UTF-8이 아닌 바이트가 있습니다"},
      // In a value the bytes are shown, or said to be neither.
      {"a value in CP949",
       {"--csv", "-"},
       "id,TotalSalary\nA,\xBC\xF6\n",
       "표준 입력 2번째 줄(A): 2번째 칸(TotalSalary): \"수\": 숫자가 아닙니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle(c.args, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
  }
  // A pipe is read once: the first line that is not ASCII decides, and a
  // later line of the other encoding says how to choose.
  const Outcome piped = SettlePiped({"--csv", "PIPE"}, "id,TotalSalary\n김,1\n\xB1\xE8,1\n");
  EXPECT_EQ(piped.status, 2);
  EXPECT_TRUE(Has(piped.err,
                  "3번째 줄: 1번째 칸(id): UTF-8이 아닌 바이트가 있습니다 (인코딩은 "
                  "--encoding으로"))
      << piped.err;
}

TEST_F(PayrollBatch, AnIdWithoutACp949FormIsAnErrorNamingItsRow) {
  const fs::path output = dir_ / "out" / "결과.csv";
  fs::create_directory(dir_ / "out");
  // U+20AC € has a CP949 form (A2E6); U+1F600 has none.
  const Outcome run = Settle({"--csv", "-", "--encoding", "cp949", "--output", output},
                             "id,TotalSalary\n\xA2\xE6,1\nB,1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Lines(testing::ReadFile(output)).at(1).starts_with("\xA2\xE6,1,"));

  // The batch's own: the file name is the id and must be written.
  std::ofstream(dir_ / "\xF0\x9F\x98\x80.txt") << "TotalSalary=1\n";
  const Outcome named = Settle({"--batch", (dir_ / "\xF0\x9F\x98\x80.txt").string(), "--encoding",
                                "cp949", "--output", output});
  EXPECT_EQ(named.status, 2);
  EXPECT_TRUE(Has(named.err, "😀.txt\": 파일 이름에 CP949로 쓸 수 없는 글자가 있습니다"))
      << named.err;
  EXPECT_TRUE(Lines(testing::ReadFile(output)).at(1).starts_with("\xA2\xE6,1,"));  // untouched
}

TEST_F(PayrollBatch, RowsWarnAsAnInputFileDoesNamingFileLineAndId) {
  const fs::path roster = Write("직원명부.csv",
                                "id,TotalSalary,WithheldIncomeTax\n"
                                "E1,30000000,1000000\n"
                                "\n"
                                "E7,1000000,2000000\n"   // withheld above the salary
                                "E1,45000000,2500000\n");  // E1 again
  const Outcome run = Settle({"--csv", roster});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Lines(run.out).size(), 4u);  // the header and three rows
  const std::vector<std::string> warnings = Lines(run.err);
  ASSERT_EQ(warnings.size(), 2u) << run.err;
  EXPECT_EQ(warnings[0],
            "주의: \"직원명부.csv\" 4번째 줄(E7): '65.기납부세액' 2,000,000원이 '21.총급여' "
            "1,000,000원보다 큽니다");
  EXPECT_EQ(warnings[1], "주의: \"직원명부.csv\" 5번째 줄(E1): id가 2번째 줄과 같습니다");
  // The figures are those of the row as given: no tax is left on a salary
  // of 1,000,000 once the 1,000,000 for oneself is deducted, so all that was
  // withheld comes back, 2,000,000 and its 10 % local tax.
  EXPECT_TRUE(Has(Lines(run.out).at(2), ",-2000000,-200000,")) << Lines(run.out).at(2);
  EXPECT_TRUE(Has(Lines(run.out).at(2), ",-2200000,")) << Lines(run.out).at(2);
}

TEST_F(PayrollBatch, AnIdRepeatedLongAfterIsFound) {
  // Thousands of ids in between: E5, on line 7 (the header, then E0 on
  // line 2), comes again at the end.
  std::string roster = "id,TotalSalary\n";
  for (int i = 0; i < 5000; ++i) roster += "E" + std::to_string(i) + ",30000000\n";
  roster += "E5,1\n";
  const Outcome run = Settle({"--csv", "-"}, roster);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "주의: 표준 입력 5002번째 줄(E5): id가 7번째 줄과 같습니다\n");
}

TEST_F(PayrollBatch, EveryBadRowIsToldAndNothingIsWritten) {
  std::string roster = "id,TotalSalary,WithheldIncomeTax,Spouse\n";
  roster += "A1,30000000,1000000,1\n";
  roster += "B2,12a,1000000,2\n";  // two bad cells in one row
  roster += "C3,1,1\n";            // a cell short
  roster += "D4,\"1,00\",,\n";
  for (int i = 0; i < 22; ++i) roster += "X" + std::to_string(i) + ",x,,\n";
  const fs::path input = Write("명부.csv", roster);
  fs::create_directory(dir_ / "out");
  const fs::path output = dir_ / "out" / "결과.csv";
  const Outcome run = Settle({"--csv", input, "--output", output});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  const std::vector<std::string> lines = Lines(run.err);
  // 2 + 1 + 1 + 22 = 26 problems: the first 20 told, then the 6 more.
  ASSERT_EQ(lines.size(), 21u) << run.err;
  EXPECT_EQ(lines[0],
            "wendrup-settle: \"명부.csv\" 3번째 줄(B2): 2번째 칸(TotalSalary): \"12a\": 숫자가 "
            "아닙니다");
  EXPECT_TRUE(
      lines[1].starts_with("wendrup-settle: \"명부.csv\" 3번째 줄(B2): 4번째 칸(Spouse): "
                           "\"2\": "))
      << lines[1];
  EXPECT_EQ(lines[2], "wendrup-settle: \"명부.csv\" 4번째 줄(C3): 칸이 4개여야 하는데 3개입니다");
  EXPECT_TRUE(lines[3].starts_with(
      "wendrup-settle: \"명부.csv\" 5번째 줄(D4): 2번째 칸(TotalSalary): \"1,00\": "))
      << lines[3];
  EXPECT_TRUE(lines[19].starts_with("wendrup-settle: \"명부.csv\" 21번째 줄(X15): 2번째 칸"))
      << lines[19];
  EXPECT_EQ(lines[20], "wendrup-settle: 그 밖에 문제가 6개 더 있습니다");

  // A header's problems are all told too; no row is read after them.
  const Outcome header = Settle({"--csv", "-"}, "id,Salary,TotalSalary,Spouse,Spouse\nA,x,1,1,1\n");
  EXPECT_EQ(header.status, 2);
  ASSERT_EQ(Lines(header.err).size(), 2u) << header.err;
  EXPECT_TRUE(Has(header.err, "표준 입력 1번째 줄: 2번째 칸: \"Salary\": ")) << header.err;
  EXPECT_TRUE(
      Has(header.err, "1번째 줄: 5번째 칸: \"Spouse\": 같은 항목이 두 번 나옵니다(4번째 칸에도)"))
      << header.err;
}

// "Name=Value" lines into a map.
std::map<std::string, std::string> NamedValues(const std::string& text) {
  std::map<std::string, std::string> values;
  for (const std::string& line : Lines(text)) {
    const size_t equals = line.find('=');
    if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return values;
}

// A CSV row's cells after the id, which holds no comma here.
std::vector<std::string> CellsAfterId(const std::string& row) {
  std::vector<std::string> cells;
  size_t at = row.find(',');
  while (at != std::string::npos) {
    const size_t next = row.find(',', at + 1);
    cells.push_back(row.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return cells;
}

TEST_F(PayrollBatch, BatchOfInputFilesEqualsEachFilesOwnLines) {
  const std::vector<std::string> files = {(kExamples / "worked-example.txt").string(),
                                          (kExamples / "every-deduction.txt").string(),
                                          (kExamples / "household.txt").string()};
  const fs::path output = dir_ / "결과.csv";
  const Outcome run = Settle({"--batch", files[0], files[1], files[2], "--output", output});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> rows = Lines(testing::ReadFile(output));
  ASSERT_EQ(rows.size(), 4u);
  // The header is --csv's.
  EXPECT_EQ(rows[0], Lines(Settle({"--csv", "-"}, "TotalSalary\n1\n").out).at(0));
  const std::vector<std::string> names = CellsAfterId(rows[0]);
  ASSERT_EQ(names.size(), 53u);
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i]);
    ASSERT_TRUE(rows[i + 1].starts_with(files[i] + ",")) << rows[i + 1];
    const std::map<std::string, std::string> lines = NamedValues(Settle({"--lines", files[i]}).out);
    const std::vector<std::string> cells = CellsAfterId(rows[i + 1]);
    ASSERT_EQ(cells.size(), names.size());
    for (size_t k = 0; k < names.size(); ++k) EXPECT_EQ(cells[k], lines.at(names[k])) << names[k];
  }
}

TEST_F(PayrollBatch, BadFilesAreAllToldAndRepeatsAndWarningsNamed) {
  const fs::path good = Write("kim.txt", "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n");
  const fs::path over = Write("lee.txt", "TotalSalary=1,000,000\nWithheldIncomeTax=2,000,000\n");
  const fs::path bad = Write("park.txt", "TotalSalary=30,000,000\nSalary=1\n");
  const fs::path missing = "choi.txt";
  fs::create_directory(dir_ / "out");
  const fs::path output = dir_ / "out" / "결과.csv";
  const Outcome run = Settle({"--batch", good, bad, over, missing, "--output", output});
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(fs::is_empty(dir_ / "out"));
  EXPECT_TRUE(Has(run.err, "\"" + bad.string() + "\": 2번째 줄: \"Salary\": ")) << run.err;
  EXPECT_TRUE(Has(run.err, "\"" + missing.string() + "\"")) << run.err;
  EXPECT_TRUE(Has(run.err, "주의: \"" + over.string() + "\": '65.기납부세액'")) << run.err;

  // Each file settles its own year; one the tool does not know is a problem.
  const fs::path of_2008 = Write("yun.txt", "Year=2008\nTotalSalary=30,000,000\n");
  const fs::path of_2009 = Write("jang.txt", "Year=2009\nTotalSalary=30,000,000\n");
  const Outcome years = Settle({"--batch", "--year", "2008", good, of_2008, of_2009});
  EXPECT_EQ(years.status, 2);
  EXPECT_EQ(Lines(years.err).size(), 1u) << years.err;
  EXPECT_TRUE(Has(years.err, "\"jang.txt\": 1번째 줄: \"2009\": ")) << years.err;
  EXPECT_EQ(Settle({"--batch", "--year", "2008", good, of_2008}).status, 0);

  const Outcome twice = Settle({"--batch", good, over, good});
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(Lines(twice.out).size(), 4u);
  EXPECT_TRUE(
      Has(twice.err, "주의: \"" + good.string() + "\": 3번째 파일이 1번째 파일과 같은 이름입니다"))
      << twice.err;
}

// The tool run with its standard error on a pseudo-terminal of the test's
// own (or a pipe), its rows fed through a pipe: a few, a pause longer than
// the tool waits before it shows progress, then the rest in parts over more
// than another second, so that even a tool slow to start draws some.
struct SlowRun {
  int status = -1;
  std::string err;
};

// The rows go to the file `out`, or to the same terminal when it is empty.
SlowRun RunSlowly(bool terminal, const fs::path& out) {
  int err_read = -1, err_write = -1;
  if (terminal) {
    if (openpty(&err_read, &err_write, nullptr, nullptr, nullptr) != 0) return {};
  } else {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    err_read = fds[0], err_write = fds[1];
  }
  // Only the child's standard error keeps it (adddup2 clears the flag there).
  fcntl(err_read, F_SETFD, FD_CLOEXEC);
  fcntl(err_write, F_SETFD, FD_CLOEXEC);
  int in[2];
  if (pipe2(in, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  if (out.empty())
    posix_spawn_file_actions_adddup2(&actions, err_write, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, err_write, 2);
  char program[] = WENDRUP_SETTLE_PROGRAM;
  char csv[] = "--csv", dash[] = "-";
  char* argv[] = {program, csv, dash, nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(err_write);
  if (spawned != 0) return {};

  SlowRun run;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(err_read, buffer, sizeof buffer)) > 0;)
      run.err.append(buffer, static_cast<size_t>(n));  // a terminal's end reads as EIO
  });
  // Each row is the worked example with 2,000,000 withheld: 992,750 back
  // (2,200,000 withheld with local tax less 1,207,250 due).
  std::string rows = "TotalSalary,WithheldIncomeTax\n";
  for (int i = 0; i < 6000; ++i) rows += "30000000,2000000\n";
  const auto feed = [&](size_t from, size_t to) {
    for (size_t at = from; at < to;) {
      const ssize_t n = write(in[1], rows.data() + at, to - at);
      if (n <= 0) return;
      at += static_cast<size_t>(n);
    }
  };
  const size_t part = rows.size() / 12;
  feed(0, part);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  for (size_t at = part; at < rows.size(); at += part) {
    feed(at, std::min(at + part, rows.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
  close(in[1]);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  reader.join();
  close(err_read);
  run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  return run;
}

TEST_F(PayrollBatch, ProgressAndTotalsOnATerminalOnly) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
    GTEST_SKIP() << "no pseudo-terminal here: " << std::strerror(errno);
  close(master);
  close(slave);
  // The three at once: each takes a few seconds.
  std::future<SlowRun> terminal = std::async(std::launch::async, RunSlowly, true, dir_ / "out");
  std::future<SlowRun> pipe = std::async(std::launch::async, RunSlowly, false, dir_ / "piped");
  std::future<SlowRun> rows = std::async(std::launch::async, RunSlowly, true, fs::path());
  const SlowRun on_terminal = terminal.get();
  ASSERT_EQ(on_terminal.status, 0) << on_terminal.err;
  // Redrawn in place: a carriage return and an erase before each drawing.
  EXPECT_TRUE(Has(on_terminal.err, "\r\x1b[K")) << on_terminal.err;
  EXPECT_TRUE(Has(on_terminal.err, "명, 초당 ")) << on_terminal.err;
  // 6,000 rows, each 992,750 back: 5,956,500,000 in all, nothing to pay.
  EXPECT_TRUE(
      Has(on_terminal.err, "6,000명을 계산했습니다: 환급 합계 5,956,500,000원, 납부 합계 0원"))
      << on_terminal.err;
  EXPECT_EQ(CountOf(testing::ReadFile(dir_ / "out"), "\n"), 6001u);

  const SlowRun on_pipe = pipe.get();
  ASSERT_EQ(on_pipe.status, 0) << on_pipe.err;
  EXPECT_EQ(on_pipe.err, "");

  // Rows on the same terminal would run into a progress line: none is drawn,
  // and the totals come after the rows.
  const SlowRun with_rows = rows.get();
  ASSERT_EQ(with_rows.status, 0) << with_rows.err;
  EXPECT_FALSE(Has(with_rows.err, "초당")) << with_rows.err;
  const size_t totals = with_rows.err.find("6,000명을 계산했습니다");
  ASSERT_NE(totals, std::string::npos);
  EXPECT_GT(totals, with_rows.err.rfind("30000000,"));
}

}  // namespace
}  // namespace wendrup
