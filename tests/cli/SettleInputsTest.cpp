// What the settle tool reads and how it names what it cannot: files, pipes
// and FIFOs, line ends, empty values, head counts and the batch form's ids.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::Outcome;

// Each test runs the tool as a separate process on a small input and checks its exit status, its
// standard output and its standard error. The fixture makes a new scratch directory before a test
// and removes it afterwards; Settle passes that directory to RunSettle and hands back the Outcome,
// whose strings the tests search with Has or split with Lines. Accepted input is often checked by
// comparing two runs, so that few computed figures are written out here. Refused input is expected
// to end with status 2 and a message holding a given Korean fragment.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class SettleInputs : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-inputs-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why it gets the string's own
    // writable buffer and why dir_ is set only afterwards. When it fails, the assertion leaves
    // SetUp and the test body is skipped.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // With no `stdin_from` the tool reads `input`, which is empty by default. No `stdout_to` is
  // passed on, so Outcome::out holds what the tool printed.
  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "",
                 const fs::path& stdin_from = {}) {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args, input, stdin_from);
  }

  fs::path dir_;
};

TEST_F(SettleInputs, EveryReadErrorNamesTheFile) {
  const fs::path odd = dir_ / "a\nb\x1b[2J";  // a name with a line break and an escape
  fs::create_directory(odd);
  // Only the two control characters change: the line break becomes a backslash and an n, the
  // escape byte becomes \x1B with an upper-case digit, and the printable [2J stays.
  const std::string shown = "\"" + dir_.string() + "/a\\nb\\x1B[2J\"";
  // A name ending in "r", read 알: the particle after it is 을.
  const fs::path folder = dir_ / "folder";
  fs::create_directory(folder);
  // The directories exist, so their messages speak of reading (읽을 수); the missing name expects one
  // about opening (열 수). For that name the closing quote of `shown` is cut off and put back after
  // the added x, which takes the particle 를.
  const struct {
    const char* name;
    std::vector<std::string> args;
    fs::path stdin_from;
    std::string names;
  } cases[] = {
      {"a directory as the batch input",
       {"--csv", folder.string()},
       {},
       "\"" + folder.string() + "\"을 읽을 수"},
      {"an input file that is a directory",
       {"--lines", folder.string()},
       {},
       "\"" + folder.string() + "\"을 읽을 수"},
      {"standard input a directory, batch", {"--csv", "-"}, dir_, "표준 입력을 읽을 수"},
      {"standard input a directory", {"--lines"}, dir_, "표준 입력을 읽을 수"},
      {"an odd name, escaped", {"--lines", odd.string()}, {}, shown},
      {"an odd name for the batch", {"--csv", odd.string()}, {}, shown},
      {"a missing odd name",
       {"--csv", odd.string() + "x"},
       {},
       shown.substr(0, shown.size() - 1) + "x\"를 열 수"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle(c.args, "", c.stdin_from);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, c.names)) << run.err;
    EXPECT_FALSE(Has(run.err, "0번째 줄")) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;  // the name's line break is escaped
    EXPECT_FALSE(Has(run.err, "\x1b")) << run.err;
  }
}

TEST_F(SettleInputs, ReadsAFifo) {
  const fs::path fifo = dir_ / "input";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [args, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--lines", fifo.string()}, "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n"},
           {{"--csv", fifo.string()}, "TotalSalary,WithheldIncomeTax\n30000000,1000000\n"}}) {
    SCOPED_TRACE(args.front());
    // Opening a FIFO to write blocks until a reader opens it, so this needs a thread beside the
    // tool's run. The temporary stream closes at the end of the statement, which gives the tool
    // its end of file.
    std::thread writer([&fifo, &text] { std::ofstream(fifo) << text; });
    const Outcome run = Settle(args);
    // Joined before the assertion below can leave the test: destroying a thread that is still
    // joinable ends the whole test program.
    writer.join();
    EXPECT_EQ(run.status, 0) << run.err;
    // What the same text gives from standard input, whatever the year's figures.
    const Outcome piped = Settle({args.front(), "-"}, text);
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(run.out, piped.out);
    // Two empty outputs would also compare equal.
    EXPECT_FALSE(run.out.empty());
  }
}

TEST_F(SettleInputs, TheYearIsNamedByTheFileOrTheCommandLine) {
  const std::string fields = "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n";
  const Outcome plain = Settle({"--lines"}, fields);
  ASSERT_EQ(plain.status, 0) << plain.err;
  // The year named, in the file or by --year, is the one a file without it settles.
  for (const auto& [args, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--lines"}, "Year=2008\n" + fields},
           {{"--lines", "--year", "2008"}, fields},
           {{"--lines", "--year=2008"}, "Year=2008\n" + fields}}) {
    // The third pair names the year in both places, which is accepted when they agree. The
    // option's value may be the next argument or follow an equals sign.
    const Outcome run = Settle(args, text);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, plain.out);
  }
}

TEST_F(SettleInputs, AnUnknownYearIsRefusedAndNothingIsWritten) {
  const fs::path report = dir_ / "report.html";
  const std::string fields = "TotalSalary=30,000,000\n";
  // "08" fails for not having four digits, before any question of which years are supported. The
  // doubled Year line is refused although both lines say 2008.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input, says;
  } cases[] = {
      {"a file's year",
       {"--report", report.string()},
       "Year=2009\n" + fields,
       "2009년 귀속은 계산하지 않습니다 (계산하는 연도: 2008)"},
      {"a year of the command line",
       {"--year", "2009", "--report", report.string()},
       fields,
       "--year: 2009년 귀속은 계산하지 않습니다 (계산하는 연도: 2008)"},
      {"no year at all",
       {"--year", "08", "--report", report.string()},
       fields,
       "귀속 연도는 네 자리 숫자입니다 (계산하는 연도: 2008)"},
      {"a year twice",
       {"--report", report.string()},
       "Year=2008\nYear=2008\n" + fields,
       "같은 항목이 두 번 나옵니다"},
      {"the batch",
       {"--year", "1999", "--csv", "-"},
       "TotalSalary\n30000000\n",
       "1999년 귀속은 계산하지 않습니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle(c.args, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    EXPECT_EQ(run.out, "");
    // The cases share one report path, so a file left by an earlier case would show here too. The
    // batch case names no report; for it the empty standard output is the check that counts.
    EXPECT_FALSE(fs::exists(report));
  }
}

TEST_F(SettleInputs, CarriageReturnsWithoutLineFeedsAreNamedAlikeInBothForms) {
  const Outcome file = Settle({"--lines"}, "TotalSalary=1\rChildrenCount=2\r");
  const Outcome csv = Settle({"--csv", "-"}, "id,TotalSalary\rA,1\r");
  for (const Outcome& run : {file, csv}) {
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "1번째 줄: 줄바꿈(LF) 없는 CR이 있습니다")) << run.err;
    EXPECT_FALSE(Has(run.err, "숫자")) << run.err;
  }
}

TEST_F(SettleInputs, AnEmptyValueIsAnEmptyFieldInBothForms) {
  const Outcome without = Settle({"--lines"}, "WithheldIncomeTax=1,000,000\n");
  const Outcome empty = Settle({"--lines"}, "TotalSalary=\nWithheldIncomeTax=1,000,000\n");
  ASSERT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, without.out);
  // The comparison above would also hold if both outputs lacked this line.
  EXPECT_TRUE(Has(empty.out, "Line21Salary=0\n"));
  const Outcome csv = Settle({"--csv", "-"}, "TotalSalary,WithheldIncomeTax\n,1000000\n");
  ASSERT_EQ(csv.status, 0) << csv.err;
  // No salary, 1,000,000 withheld: line 65 totals 1,100,000, line 67 -1,100,000.
  EXPECT_TRUE(Has(without.out, "Line67Total=-1100000")) << without.out;
  // The input has no id column, so the row's number, 1, stands in its place; element 0 is the
  // header.
  EXPECT_TRUE(Lines(csv.out).at(1).starts_with("1,0,")) << csv.out;  // line 21 of row 1
  EXPECT_TRUE(Has(csv.out, ",1100000,-1100000,")) << csv.out;
}

TEST_F(SettleInputs, NegativeHeadCountsAreRefused) {
  // The list is built first, so all three runs are over before the first check. In the last one
  // the quotes keep -1,000 in a single cell in spite of its comma.
  for (const Outcome& run :
       {Settle({"--lines"}, "ChildrenCount=-1\n"), Settle({"--csv", "-"}, "ChildrenCount\n-1\n"),
        Settle({"--csv", "-"}, "id,ParentsCount\nA,\"-1,000\"\n")}) {
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, "인원은 0 이상이어야 합니다")) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(SettleInputs, CsvIdsAreTextAndNeverFormulas) {
  const Outcome run = Settle({"--csv", "-"},
                             "id,TotalSalary\n"
                             "=cmd|' /C calc'!A0,1\n"
                             "+1,1\n-1,1\n@SUM(A1),1\n\"\tx\",1\n\"\rx\",1\n"
                             "\"=a,b\",1\nplain,1\n김,1\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // An id starting with =, +, -, @, a tab or a CR gets an apostrophe in front, so that a
  // spreadsheet takes it as text. Quoting comes after that: =a,b turns into '=a,b and is then
  // quoted for its comma, leaving the apostrophe inside the quotes. A tab alone brings no quotes,
  // and the last two ids pass unchanged.
  const char* const ids[] = {"'=cmd|' /C calc'!A0,", "'+1,",   "'-1,",
                             "'@SUM(A1),",           "'\tx,",  "\"'\rx\",",
                             "\"'=a,b\",",           "plain,", "김,"};
  // The "\r" row spans no line of its own in the output: it is quoted.
  ASSERT_EQ(lines.size(), 10u) << run.out;
  // Nine ids and the header make the ten lines asserted above, which keeps the index i + 1 in
  // range.
  for (size_t i = 0; i < std::size(ids); ++i) {
    SCOPED_TRACE(ids[i]);
    EXPECT_TRUE(lines[i + 1].starts_with(ids[i])) << lines[i + 1];
  }
}

TEST_F(SettleInputs, CsvIdsMustBeUtf8WithoutAByteOrderMarkOrControls) {
  const struct {
    const char* name;
    std::string input;
    std::string says;
  } cases[] = {
      // Not UTF-8, so read as CP949, which these are not either.
      {"a stray byte", "id,TotalSalary\nA,1\n\xFFx,1\n",
       "3번째 줄: 1번째 칸(id): UTF-8도 CP949도 아닌"},
      {"a cut sequence", "id,TotalSalary\n\xEA,1\n", "2번째 줄: 1번째 칸(id): UTF-8도 CP949도 아닌"},
      {"a surrogate", "id,TotalSalary\n\xED\xA0\x80,1\n",
       "2번째 줄: 1번째 칸(id): UTF-8도 CP949도 아닌"},
      {"a mark in row 2",
       "id,TotalSalary\n\xEF\xBB\xBF"
       "A,1\n",
       "2번째 줄: 1번째 칸(id): 바이트 순서 표시"},
      {"a mark after the first",
       "\xEF\xBB\xBFid,TotalSalary\n\xEF\xBB\xBF"
       "A,1\n",
       "2번째 줄: 1번째 칸(id): 바이트 순서 표시"},
      {"a mark inside an id", "id,TotalSalary\nA\xEF\xBB\xBF" "B,1\n",
       "2번째 줄: 1번째 칸(id): 바이트 순서 표시"},
      // What a terminal showing the output would obey: a title set, the
      // screen cleared, a bell; a row turned around or hidden.
      {"terminal controls", "id,TotalSalary\nA,1\n\"\x1B]0;owned\x07\x1B[2J\",1\n",
       "3번째 줄: 1번째 칸(id): 제어 문자가 있습니다"},
      {"a delete", "id,TotalSalary\nA\x7F,1\n", "2번째 줄: 1번째 칸(id): 제어 문자가 있습니다"},
      {"a right-to-left override", "id,TotalSalary\nA\xE2\x80\xAE" "B,1\n",
       "2번째 줄: 1번째 칸(id): 보이지 않는 문자"},
      {"an Arabic letter mark", "id,TotalSalary\nA\xD8\x9C" "B,1\n",
       "2번째 줄: 1번째 칸(id): 보이지 않는 문자"},
      {"a zero-width space", "id,TotalSalary\nA\xE2\x80\x8B" "B,1\n",
       "2번째 줄: 1번째 칸(id): 보이지 않는 문자"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle({"--csv", "-"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.err, c.says)) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u);
  }
  // At the start of the file the mark is Excel's, and skipped.
  const Outcome marked = Settle({"--csv", "-"}, "\xEF\xBB\xBFid,TotalSalary\nA,1\n");
  EXPECT_EQ(marked.status, 0) << marked.err;
  // The id column is still recognised behind the mark, and the mark does not reach the row's
  // output.
  EXPECT_TRUE(Lines(marked.out).at(1).starts_with("A,1,")) << marked.out;
}

}  // namespace
}  // namespace wendrup
