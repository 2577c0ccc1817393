// wendrup-settle end to end: the built program run with its standard
// streams redirected to files of a scratch directory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Slots.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/ScratchNodes.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::FifoReader;
using testing::MakeCharDevice;
using testing::Outcome;

// The macro is not defined here, so the build has to supply it, as it does the program path used
// in Settle().
const fs::path kExamples = WENDRUP_EXAMPLES_DIR;
// Built from kExamples, so it must stay below it: within one source file, namespace-scope objects
// are initialised in the order they are defined.
const fs::path kWorkedExample = kExamples / "worked-example.txt";

// The worked example's salary with twice its tax withheld, which turns the payment into a refund.
// The tax due is 1,097,500 + 109,750 = 1,207,250 and the tax withheld 2,000,000 + 200,000 =
// 2,200,000, so 992,750 comes back: 902,500 of income tax and 90,250 of local tax.
constexpr char kRefundInput[] = "TotalSalary=30,000,000\nWithheldIncomeTax=2,000,000\n";

std::string ReadAll(const fs::path& path) { return testing::ReadFile(path); }

// Gives each test a scratch directory of its own and a way to run the tool in it. A test calls
// Settle(), then checks the exit status, the two captured streams and the files left in dir_. The
// statuses follow one scheme: 0 for success, 1 for output that could not be written, 2 for options
// or input that are refused.
class SettleTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable string. The
    // name is copied to dir_ only once the directory exists; after a failure dir_ stays empty, the
    // test body is skipped and TearDown has nothing to remove.
    std::string name = (fs::temp_directory_path() / "wendrup-settle-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  // Runs after a failed assertion too. Symbolic links are removed as links and not followed, which
  // matters for the test that puts a link to /dev/stdout here.
  void TearDown() override { fs::remove_all(dir_); }

  // Runs the tool with `args` and `input` on its standard input, or with
  // `stdin_from` opened as its standard input when that is given.
  Outcome Settle(const std::vector<std::string>& args, const std::string& input = "",
                 const fs::path& stdin_from = {}, const fs::path& stdout_to = {}) {
    // The tests use stdout_to for a full device, a FIFO or a separate file; left empty, the output
    // is read back from the Outcome.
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
  // Fatal, because the loop and the lookups below index up to lines[52].
  ASSERT_EQ(lines.size(), 53u);
  for (int i = 0; i < 53; ++i) {
    const std::string& line = lines[i];
    const std::string name(kSlotNames[kFirstComputedSlot + i]);
    // The "=" is part of the comparison, so a longer name that merely begins with this one does
    // not pass.
    EXPECT_EQ(line.substr(0, name.size() + 1), name + "=") << line;
    // The scan starts just after the "=" and accepts a minus sign and digits, so a grouping comma
    // or a currency sign in the value fails here.
    EXPECT_EQ(line.find_first_not_of("-0123456789", name.size() + 1), std::string::npos) << line;
  }
  // The output starts at the first computed slot, not at slot 0, so a slot number has to be
  // shifted down before it can serve as an index.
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
  // The lambda indexes without a check of its own and relies on the size assertion above.
  const auto line = [&](Slot slot) { return lines[slot - kFirstComputedSlot]; };
  EXPECT_EQ(line(Line25Spouse), "Line25Spouse=1000000");          // the switch's fixed amount
  EXPECT_EQ(line(Line26Dependents), "Line26Dependents=2000000");  // 2 x 1,000,000
  EXPECT_EQ(line(Line31MultiChild), "Line31MultiChild=500000");   // two children
  // 2,000,000 x 40 % would be 800,000, which is over the 720,000 ceiling.
  EXPECT_EQ(line(Line43PersonalPension), "Line43PersonalPension=720000");  // 40 %, capped
  // 100,000 of the donation is credited at 100/110: 90,909; the 200,000
  // above it is deducted with the other donations.
  EXPECT_EQ(line(Line59PoliticalCredit), "Line59PoliticalCredit=90909");
  EXPECT_EQ(line(Line38Donations), "Line38Donations=200000");
}

// Row 67 has two captions, and the sign of the result picks one. The worked example has tax left
// to pay, while kRefundInput has more withheld than is due.
TEST_F(SettleTool, TableShowsPaymentOrRefund) {
  const Outcome payment = Settle({kWorkedExample});
  ASSERT_EQ(payment.status, 0) << payment.err;
  EXPECT_NE(payment.out.find("67.납부해야할 예상금액"), std::string::npos);
  EXPECT_NE(payment.out.find("107,250원"), std::string::npos);

  const Outcome refund = Settle({}, kRefundInput);
  ASSERT_EQ(refund.status, 0) << refund.err;
  // Both checks below start from this row, so a dash or an amount higher up in the table cannot
  // decide them. The assertion has to be fatal, since substr() throws when given npos.
  const size_t row = refund.out.find("67.환급받을 예상금액");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(refund.out.substr(row).find('-'), std::string::npos);  // shown positive
  EXPECT_NE(refund.out.find("992,750원", row), std::string::npos);
}

// The same bytes arrive once by file name and once through the pipe of "-", so equal output shows
// that the source makes no difference to the result.
TEST_F(SettleTool, DashReadsStandardInput) {
  const Outcome from_file = Settle({"--lines", kWorkedExample});
  const Outcome from_stdin = Settle({"--lines", "-"}, ReadAll(kWorkedExample));
  ASSERT_EQ(from_stdin.status, 0) << from_stdin.err;
  EXPECT_EQ(from_stdin.out, from_file.out);
}

// The report replaces a file that already has text in it, and the page must begin at byte 0. A
// byte order mark or a remnant of the old text in front would both push "<!DOCTYPE" away from
// there.
TEST_F(SettleTool, ReportWrittenWithoutByteOrderMark) {
  const fs::path report = dir_ / "result_back_tax.html";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the tool runs. A named stream would still hold the text in its buffer.
  std::ofstream(report) << "an older report that is longer than nothing";
  // On POSIX systems a path converts implicitly to std::string, which is why paths can stand among
  // the arguments.
  const Outcome run = Settle({"--report", report, kWorkedExample});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("107,250원"), std::string::npos);  // the table as well

  const std::string page = ReadAll(report);
  // rfind with position 0 tests for a prefix without searching the rest of the page. On failure
  // the first three bytes are printed, the length of a UTF-8 byte order mark.
  EXPECT_EQ(page.rfind("<!DOCTYPE", 0), 0u) << page.substr(0, 3);
  EXPECT_EQ(page.find("DATA("), std::string::npos);
  EXPECT_NE(page.find("&nbsp;30,000,000원</td>"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;107,250원</td>"), std::string::npos);
  EXPECT_NE(page.find("67.&nbsp;납부해야할<BR>"), std::string::npos);
}

TEST_F(SettleTool, UnwritableReportExitsWithOne) {
  // The parent directory does not exist, so the report cannot be created, and the tool must not
  // create the directory on its own account.
  const fs::path report = dir_ / "missing" / "report.html";
  const Outcome run = Settle({"--report", report, kWorkedExample});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err, "");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(SettleTool, InputErrorsExitWithTwoAndWriteNothing) {
  // Line numbers in `where` count from 1 and include comments and blank lines: in "#
  // x\n\nTotalSalary\n" the faulty line is the third. The out of range value 2147483648 is 2^31,
  // one more than a signed 32-bit integer holds.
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
      {"derived amount", "SpouseDeduction=1,000,000\n",
       "입력할 수 없습니다: 대신 Spouse를 주십시오"},
      {"computed line", "Line21Salary=1\n", "1번째 줄: \"Line21Salary\""},
  };
  // One path serves all the cases, so a report written by one of them would also fail those after
  // it.
  const fs::path report = dir_ / "report.html";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle({"--report", report, "-"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
    // One message for one error: the tool stops at the first fault and adds no usage text.
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_FALSE(fs::exists(report));
  }
}

TEST_F(SettleTool, UnreadableInputExitsWithTwo) {
  // Two different failures: the missing file cannot be opened, whereas Linux lets a program open a
  // directory for reading and fails only the read.
  for (const fs::path& input : {dir_ / "no-such-file.txt", dir_}) {
    SCOPED_TRACE(input);
    const Outcome run = Settle({"--lines", input});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }
}

// The stream is already open when the tool starts, so the fault shows only on reading. If the read
// error were ignored, the run would look like one with empty input.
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
  EXPECT_NE(run.out.find("종료 상태"), std::string::npos);
  // The spaces on both sides keep a digit inside some other number or word from counting as the
  // listed status.
  for (const char* code : {"  0  ", "  1  ", "  2  "})
    EXPECT_NE(run.out.find(code), std::string::npos);
}

// Options that mean nothing together, or one only meaningful beside another:
// refused with status 2, a message and no output.
TEST_F(SettleTool, OptionsThatDoNotGoTogetherAreRefused) {
  // None of the input files named here is created, so getting exactly these messages also shows
  // that the options are checked before an input is opened.
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--output", "out.csv"}, "--output은 --csv나 --batch와 함께만 쓸 수 있습니다"},
      {{"--batch"}, "--batch 다음에 입력 파일이 필요합니다"},
      {{"--batch", "a.txt", "--lines"}, "--batch는 --output, --encoding 밖의 옵션과 함께 쓸 수 없습니다"},
      {{"--batch", "a.txt", "--csv", "-"}, "--batch는 --output, --encoding 밖의 옵션과 함께 쓸 수 없습니다"},
      {{"--batch", "a.txt", "--couple", "b.txt", "c.txt"}, "--batch는 --output, --encoding 밖의 옵션과 함께 쓸 수 없습니다"},
      {{"--lines", "a.txt", "--encoding", "cp949"}, "--encoding은 --csv나 --batch와 함께만 쓸 수 있습니다"},
      {{"--csv", "-", "--encoding", "euc-kr"}, "--encoding은 utf-8이나 cp949여야 합니다: \"euc-kr\""},
      {{"--csv", "-", "--encoding"}, "--encoding 다음에 인코딩 이름이 필요합니다"},
      {{"--csv", "-", "--encoding="}, "--encoding의 인코딩 이름이 비어 있습니다"},
      {{"--lines", "--explain"}, "--lines와 --explain은 함께 쓸 수 없습니다"},
      {{"--names", "--lines"}, "--names는 다른 옵션이나 입력과 함께 쓸 수 없습니다"},
      {{"--names", "input.txt"}, "--names는 다른 옵션이나 입력과 함께 쓸 수 없습니다"},
      {{"--csv", "rows.csv", "--lines"}, "--csv는 --lines, --explain, --report, 입력 파일과 함께 쓸 수 없습니다"},
      {{"--csv", "rows.csv", "--report", "r.html"}, "--csv는 --lines, --explain, --report, 입력 파일과 함께 쓸 수 없습니다"},
      {{"--whatif", "--csv", "rows.csv"}, "--whatif는 --lines, --explain, --report, --csv, --names와 함께 쓸 수 없습니다"},
      {{"--diff", "a.txt", "b.txt", "--report", "r.html"}, "--diff는 다른 옵션이나 입력과 함께 쓸 수 없습니다"},
      {{"--report", "-"}, "--report에는 파일 이름이 필요합니다 ('-'는 쓸 수 없습니다)"},
      {{"--lines", "--lines"}, "옵션 --lines가 두 번 나옵니다"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome run = Settle(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Compared in full, with the program name in front and a single newline at the end, so a
    // change of wording in the tool has to be repeated in the table above.
    EXPECT_EQ(run.err, std::string("wendrup-settle: ") + c.message + "\n");
  }
}

// Alone or beside other options, as --help answers.
TEST_F(SettleTool, VersionPrintsTheProgramsVersion) {
  // The first element spells out its type because the list's element type is deduced from it; bare
  // nested braces have no type to deduce from. x.csv does not exist, so --version must answer
  // before the CSV file is opened.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--version"}, {"--lines", "--version"}, {"--version", "--csv", "x.csv"}}) {
    const Outcome run = Settle(args);
    EXPECT_EQ(run.status, 0) << args.front();
    EXPECT_EQ(run.out, "wendrup-settle 1.1.9.7\n");
  }
}

TEST_F(SettleTool, NamesListsEveryFieldWithKindAndCaption) {
  const Outcome run = Settle({"--names"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // The fields, a blank line, then the household's keywords.
  const auto blank = std::find(lines.begin(), lines.end(), "");
  // Both assertions must be fatal: blank[1] is read below, which needs the blank line to exist and
  // another line to follow it.
  ASSERT_NE(blank, lines.end());
  ASSERT_NE(blank + 1, lines.end());
  // The space after the name excludes a longer name that starts the same way.
  EXPECT_EQ(lines.front().rfind("TotalSalary ", 0), 0u);
  // The spacing is part of the check: names are padded to 28 columns and kinds to 10.
  // HousingSavingsPayment, for example, is 21 letters followed by 7 spaces.
  EXPECT_EQ(blank[1].rfind("Self=                       line      ", 0), 0u);
  // The leading newline ties the match to the start of a line, so the end of a longer name does
  // not count.
  EXPECT_NE(run.out.find("\nAdopted2008                 flag      "), std::string::npos);
  EXPECT_NE(run.out.find("\nEducationDisabled=          amount    "), std::string::npos);
  EXPECT_NE(run.out.find("HousingSavingsPayment       payment   37.주택자금 A.장기주택\n"),
            std::string::npos);
  EXPECT_NE(run.out.find("Spouse                      switch    25.배우자공제\n"),
            std::string::npos);
  // SpouseDeduction is refused as input in favour of Spouse, so the list must not offer it.
  EXPECT_EQ(run.out.find("SpouseDeduction"), std::string::npos);
}

// The batch form: the header of field names, an id carried through, the 53
// lines of each row in slot order.
TEST_F(SettleTool, CsvSettlesEveryRowAndCarriesTheId) {
  // The first row covers several things at once: a comma inside a quoted id, amounts with grouping
  // commas, an empty last cell that is accepted, and CRLF line ends.
  const Outcome run = Settle({"--csv", "-"},
                             "id,TotalSalary,WithheldIncomeTax,ChildrenCount\r\n"
                             "\"Kim, J.\",\"30,000,000\",\"1,000,000\",\r\n"
                             "E2,30000000,\"2,000,000\",2\r\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  // Built from kSlotNames instead of written out, so the expected columns follow the slot order
  // when slots change.
  std::string header = "id";
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot)
    header += "," + std::string(kSlotNames[slot]);
  EXPECT_EQ(lines[0], header);
  // The worked example: 12,250,000 deducted, 107,250 to pay.
  EXPECT_EQ(lines[1].rfind("\"Kim, J.\",30000000,12250000,", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find(",97500,9750,"), std::string::npos);  // line 67's two columns
  EXPECT_EQ(lines[2].rfind("E2,30000000,", 0), 0u) << lines[2];

  // Without an id column the rows are numbered; the same lines as --lines.
  const Outcome numbered = Settle({"--csv", "-"}, "TotalSalary\n30000000\n\n1\n");
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  const std::vector<std::string> rows = Lines(numbered.out);
  // The header and two rows: the blank line in the input gives no row and uses up no number, so
  // the row after it is numbered 2.
  ASSERT_EQ(rows.size(), 3u);
  // The worked example's lines, every other one 0, in slot order.
  const std::map<std::string_view, std::string_view> worked_lines = {
      {"Line21Salary", "30000000"},
      {"Line22EarnedIncomeDeduction", "12250000"},
      {"Line23EarnedIncome", "17750000"},
      {"Line24Self", "1000000"},
      {"Line40SpecialOrStandard", "1000000"},  // the standard deduction
      {"Line42IncomeAfterDeductions", "15750000"},
      {"Line50TaxBase", "15750000"},
      {"Line51CalculatedTax", "1597500"},  // 15,750,000 x 17 % - 1,080,000
      {"Line56EarnedIncomeCredit", "500000"},
      {"Line63CreditsTotal", "500000"},
      {"Line64IncomeTax", "1097500"},  // 1,597,500 - 500,000
      {"Line64LocalTax", "109750"},
      {"Line64Total", "1207250"},
      {"Line65IncomeTax", "1000000"},
      {"Line65LocalTax", "100000"},
      {"Line65Total", "1100000"},
      {"Line67IncomeTax", "97500"},
      {"Line67LocalTax", "9750"},
      {"Line67Total", "107250"},
  };
  // The row number, which stands in the first column because this input has no id column.
  std::string expected = "1";
  // Counts how many keys of the map turn up as slot names. A misspelt key would match no slot, and
  // the amount written for it would quietly be expected as 0.
  size_t named = 0;
  for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
    const auto found = worked_lines.find(kSlotNames[slot]);
    named += found != worked_lines.end();
    expected += ",";
    expected += found == worked_lines.end() ? "0" : found->second;
  }
  ASSERT_EQ(named, worked_lines.size());  // no name above is misspelt
  const Outcome worked =
      Settle({"--csv", "-"}, "TotalSalary,WithheldIncomeTax\n30000000,1000000\n");
  // at() throws when there is no second line, which fails the test instead of reading past the end
  // of the vector.
  EXPECT_EQ(Lines(worked.out).at(1), expected);
  EXPECT_EQ(rows[2].rfind("2,1,", 0), 0u);

  // A negative cell is read as the input file reads it: line 21 is the salary.
  const Outcome negative = Settle({"--csv", "-"}, "TotalSalary\n\"-5,000\"\n");
  ASSERT_EQ(negative.status, 0) << negative.err;
  // The cell had to be quoted in the input because its grouping comma would split it; the amount
  // comes back as -5000 without the comma.
  EXPECT_EQ(Lines(negative.out).at(1).rfind("1,-5000,", 0), 0u) << negative.out;
}

TEST_F(SettleTool, CsvFromExcelWithAByteOrderMarkIsRead) {
  const Outcome plain = Settle({"--csv", "-"}, "id,TotalSalary\r\nA,30000000\r\n");
  ASSERT_EQ(plain.status, 0) << plain.err;
  // In the second header the mark stands before an opening quote, so it has to be removed before
  // quotes are interpreted. Take care when changing these literals: a hex escape runs on through
  // any following hex digits, so a name beginning with a to f would be swallowed by \xBF.
  for (const std::string header :
       {"\xEF\xBB\xBFid,TotalSalary", "\xEF\xBB\xBF\"id\",TotalSalary"}) {
    SCOPED_TRACE(header);
    const Outcome marked = Settle({"--csv", "-"}, header + "\r\nA,30000000\r\n");
    ASSERT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
  }
  // Only at the start: elsewhere the mark is part of a name, shown escaped.
  const Outcome inside = Settle({"--csv", "-"}, "id,\xEF\xBB\xBFTotalSalary\n");
  EXPECT_EQ(inside.status, 2);
  // The mark is invisible when printed, so without the escape the message would quote a name that
  // looks correct.
  EXPECT_NE(inside.err.find("\"\\u{FEFF}TotalSalary\""), std::string::npos) << inside.err;
}

TEST_F(SettleTool, CsvToAFileAppearsWhole) {
  const fs::path output = dir_ / "out.csv";
  const std::string input = "id,TotalSalary\nA,30000000\n";
  const Outcome run = Settle({"--csv", "-", "--output", output}, input);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  // A second run to the standard output supplies the reference, so the file must match it byte for
  // byte.
  EXPECT_EQ(ReadAll(output), Settle({"--csv", "-"}, input).out);
}

TEST_F(SettleTool, CsvErrorsNameTheLineAndFieldAndLeaveNoOutput) {
  struct Case {
    const char* name;
    std::string input;
    std::string where;
  } const cases[] = {
      {"bad value", "id,TotalSalary\nA,1\nB,12a\n", "표준 입력 3번째 줄(B): 2번째 칸(TotalSalary): \"12a\": 숫자가"},
      {"bad grouping", "id,TotalSalary\nA,\"30,00,000\"\n",
       "2번째 줄(A): 2번째 칸(TotalSalary): \"30,00,000\": 자릿수 구분"},
      {"derived amount in the header", "id,SpouseDeduction\n", "1번째 줄: 2번째 칸: \"SpouseDeduction\""},
      {"repeated column", "TotalSalary,TotalSalary\n", "두 번"},
      {"too many cells", "id,TotalSalary\nA,1,2\n", "2번째 줄(A): 칸이 2개"},
      {"switch out of range", "Spouse\n2\n", "2번째 줄: 1번째 칸(Spouse): \"2\""},
      {"unclosed quote", "id,TotalSalary\n\"A,1\n", "2번째 줄: 따옴표가"},
      {"line past the cap", "TotalSalary\n" + std::string(70'000, '1') + "\n",
       "2번째 줄: 줄이 너무"},
      {"empty input", "", "비어 있습니다"},
      // The line a record starts on, past blank lines and quoted line breaks.
      {"after blank lines", "\n\nid,TotalSalary\n\nA,1\r\n\r\nB,x\n", "7번째 줄(B): 2번째 칸(TotalSalary)"},
      {"after a quoted line break", "id,TotalSalary\n\"A\nB\",1\nC,x\n", "4번째 줄(C): 2번째 칸(TotalSalary)"},
      {"after a record spanning lines", "id,TotalSalary\n\"A\n\",1\nB,1,2\n", "4번째 줄(B): 칸이 2개"},
      {"header after blank lines", "\n\nid,Salary\n", "3번째 줄: 2번째 칸: \"Salary\""},
      {"unclosed quote on a later line", "id,TotalSalary\n\nA,\"1\n\n", "3번째 줄: 따옴표가"},
  };
  // The output gets a subdirectory of its own because the redirected streams of each run are files
  // in dir_, which is therefore not empty.
  const fs::path output = dir_ / "out" / "result.csv";
  fs::create_directory(dir_ / "out");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In several cases a good row comes before the bad one, so rows already settled must not be
    // left behind as a partial result.
    const Outcome run = Settle({"--csv", "-", "--output", output}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.where), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_TRUE(fs::is_empty(dir_ / "out"));  // neither the output nor a temporary file
  }
}

TEST_F(SettleTool, RefusesOversizedAndBinaryInputInOneLine) {
  // The first input is 1,048,577 bytes, one over the limit, and consists of a comment, so its size
  // is the reason for refusal. The second passes its length, 13 characters plus the NUL and the
  // newline, because a string built from a plain literal would end at the NUL.
  struct Case {
    const char* name;
    std::string input;
    std::string says;
  } const cases[] = {
      {"more than 1 MiB", std::string((1 << 20) + 1, '#'), "1 MiB"},
      {"a NUL byte", std::string("TotalSalary=1\0\n", 15), "NUL"},
      {"UTF-16", "\xFF\xFET\0o\0", "UTF-16"},
      {"invalid UTF-8", "TotalSalary=\xFF\n", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Settle({"--lines"}, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
  }
}

TEST_F(SettleTool, QuotedInputIsEscapedAndCut) {
  const Outcome run = Settle({}, "TotalSalary=1\x1b[31m" + std::string(100, '9') + "\n");
  EXPECT_EQ(run.status, 2);
  // The escape shown as \x1B, the value cut at 80 characters shown: "1\x1B[31m" shows 9.
  EXPECT_NE(run.err.find("\"1\\x1B[31m" + std::string(71, '9') + "...\""), std::string::npos)
      << run.err;
  // A raw ESC byte in the message would be acted on by a terminal as a colour change instead of
  // being shown.
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

TEST_F(SettleTool, ReportModeFollowsTheUmaskOrTheReplacedFile) {
  const fs::path report = dir_ / "report.html";
  // The tool inherits the mask of this process, so it is set just for the one run and restored
  // before the first assertion that could leave the test early.
  const mode_t old_mask = umask(027);
  const Outcome fresh = Settle({"--report", report, kWorkedExample});
  umask(old_mask);
  ASSERT_EQ(fresh.status, 0) << fresh.err;
  struct stat st;
  ASSERT_EQ(stat(report.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);  // 0666 less the umask 027

  // 0604 is what neither the mask 027 nor the common 022 makes of 0666, so finding it afterwards
  // shows that the mode came from the replaced file.
  ASSERT_EQ(chmod(report.c_str(), 0604), 0);
  const Outcome replaced = Settle({"--report", report, kWorkedExample});
  ASSERT_EQ(replaced.status, 0) << replaced.err;
  ASSERT_EQ(stat(report.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);

  // The permissions are kept, never a set-user-ID or sticky bit.
  const fs::path output = dir_ / "out.csv";
  for (const fs::path& file : {report, output}) {
    std::ofstream(file) << "old";
    // 05754 is the set-user-ID bit 04000, the sticky bit 01000 and permissions 0754. The chmod
    // comes after the write because writing to a file may clear its set-user-ID bit.
    ASSERT_EQ(chmod(file.c_str(), 05754), 0);
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // Without this check the test would prove nothing on a file system that drops the special
    // bits, since they would be absent at the end in any case.
    ASSERT_EQ(st.st_mode & 07000, 05000u);  // the bits were set
  }
  // The report and the CSV output are both run, so the rule is checked for each kind of output.
  ASSERT_EQ(Settle({"--report", report, kWorkedExample}).status, 0);
  ASSERT_EQ(Settle({"--csv", "-", "--output", output}, "TotalSalary\n1\n").status, 0);
  for (const fs::path& file : {report, output}) {
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0754u) << file;
  }
}

// Writing the report would destroy the figures it is made from, so the run is refused and the
// input must keep its content.
TEST_F(SettleTool, ReportOverTheInputIsRefused) {
  const fs::path input = dir_ / "input.txt";
  std::ofstream(input) << "TotalSalary=30,000,000\n";
  const Outcome run = Settle({"--report", input, input});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("입력 파일과 같습니다"), std::string::npos) << run.err;
  EXPECT_EQ(ReadAll(input), "TotalSalary=30,000,000\n");
}

TEST_F(SettleTool, ReportNeedsAFileName) {
  const fs::path cwd = fs::current_path();
  // A file mistakenly named "-" would be created in the working directory, which the tool
  // inherits. Moving into dir_ puts it where the last check looks and where TearDown removes it.
  fs::current_path(dir_);
  const Outcome from_file = Settle({"--report", "-", kWorkedExample});
  // The joined spelling of the option must be refused in the same way as the separate one.
  const Outcome from_stdin = Settle({"--report=-"}, "TotalSalary=30,000,000\n");
  fs::current_path(cwd);
  for (const Outcome& run : {from_file, from_stdin}) {
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("--report에는 파일 이름이 필요합니다"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir_ / "-"));
}

TEST_F(SettleTool, OptionsEndAtDoubleDashAndMayNotRepeat) {
  const fs::path dashed = dir_ / "-input.txt";
  std::ofstream(dashed) << "TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n";
  const fs::path cwd = fs::current_path();
  // Only a bare file name begins with a dash; the full path begins with "/" and would not put "--"
  // to the test. The old directory is restored before anything is checked.
  fs::current_path(dir_);
  const Outcome run = Settle({"--lines", "--", "-input.txt"});
  fs::current_path(cwd);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Line67Total=107250"), std::string::npos);

  // The second set mixes the separate and the joined spelling, which still count as one option
  // given twice. The third is a conflict between two different options and not a repetition.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--lines", "--lines"}, {"--report", "a", "--report=b"}, {"--csv", "-", "--lines"}}) {
    const Outcome repeated = Settle(args);
    EXPECT_EQ(repeated.status, 2);
    EXPECT_EQ(Lines(repeated.err).size(), 1u) << repeated.err;
  }
}

TEST_F(SettleTool, FailuresGiveTheSystemsReason) {
  const Outcome missing = Settle({dir_ / "no-such-file.txt"});
  EXPECT_EQ(missing.status, 2);
  // This is the C library's untranslated text for ENOENT, so the check depends on the platform's
  // wording and on the locale of the run.
  EXPECT_NE(missing.err.find("No such file or directory"), std::string::npos) << missing.err;

  const fs::path full_device = dir_ / "full";
  // Writes to this device fail for lack of space, which stands in for a full disk. Creating it
  // takes privileges; where they are missing the test is skipped from here on, while a failure
  // recorded above still counts.
  if (!MakeCharDevice(full_device, 7)) GTEST_SKIP() << "mknod is not permitted here";
  // Short output can sit in a buffer until it is flushed, so the error may appear only at the end
  // of the run. It must still turn into status 1.
  const Outcome full = Settle({kWorkedExample}, "", {}, full_device);
  EXPECT_EQ(full.status, 1);
  EXPECT_NE(full.err.find("표준 출력"), std::string::npos) << full.err;
  EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;

  const Outcome full_csv = Settle({"--csv", "-"}, "TotalSalary\n1\n", {}, full_device);
  EXPECT_EQ(full_csv.status, 1);
  EXPECT_NE(full_csv.err.find("No space left on device"), std::string::npos) << full_csv.err;
}

// Outputs named on the command line are written as the shell's `>` writes
// them: into a FIFO, a device or the standard output as they stand, which
// are the same kind of node afterwards.
TEST_F(SettleTool, OutputsGoIntoFifosDevicesAndTheStandardOutput) {
  const std::string csv = "id,TotalSalary\nA,30000000\n";
  // The same rows sent to the standard output are the reference for the FIFO and for the link
  // below.
  const std::string expected_csv = Settle({"--csv", "-"}, csv).out;
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    // The reader has to exist before the tool starts, because opening a FIFO for writing normally
    // waits until the other end is open for reading. Each run has its own block, so one reader is
    // gone before the next opens.
    FifoReader reader(fifo);
    const Outcome run = Settle({"--csv", "-", "--output", fifo}, csv);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(reader.Bytes(), expected_csv);
  }
  {
    FifoReader reader(fifo);
    // The table is printed even when a report is written, so it goes to a file of its own and the
    // FIFO carries the page alone.
    const Outcome run = Settle({"--report", fifo, kWorkedExample}, "", {}, dir_ / "table");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(reader.Bytes().starts_with("<")) << "the report page";
  }
  // Output staged in a temporary file and renamed over the target would leave a regular file here.
  // symlink_status looks at the node itself and does not follow links.
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);

  // A link of the test's own to the tool's standard output, here a pipe.
  const fs::path to_stdout = dir_ / "to-stdout";
  // /dev/stdout is resolved by the process that opens it, so inside the tool the link leads to the
  // tool's own standard output.
  fs::create_symlink("/dev/stdout", to_stdout);
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  {
    FifoReader reader(pipe);
    const Outcome run = Settle({"--csv", "-", "--output", to_stdout}, csv, {}, pipe);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(reader.Bytes(), expected_csv);
  }
  EXPECT_EQ(fs::symlink_status(to_stdout).type(), fs::file_type::symlink);

  const fs::path null = dir_ / "null";
  const fs::path full = dir_ / "full";
  if (!MakeCharDevice(null, 3) || !MakeCharDevice(full, 7))
    GTEST_SKIP() << "mknod is not permitted here";
  EXPECT_EQ(Settle({"--csv", "-", "--output", null}, csv).status, 0);
  EXPECT_EQ(Settle({"--report", null, kWorkedExample}).status, 0);
  const Outcome into_full = Settle({"--csv", "-", "--output", full}, csv);
  EXPECT_EQ(into_full.status, 1);
  EXPECT_NE(into_full.err.find("No space left on device"), std::string::npos) << into_full.err;
  EXPECT_EQ(Settle({"--report", full, kWorkedExample}).status, 1);
  // Checked after both the successful and the failed runs, neither of which may replace the
  // device.
  for (const fs::path& device : {null, full})
    EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character) << device;
  // Covers every run above, including the two that failed on the full device.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << "staged file left";

  // A directory is refused, and stays.
  const Outcome into_dir = Settle({"--csv", "-", "--output", dir_}, csv);
  // Status 1 and not 2, since the options and the input are in order and it is the writing that
  // fails.
  EXPECT_EQ(into_dir.status, 1);
  EXPECT_TRUE(fs::is_directory(dir_));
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
  // Two lines for each of the 53 computed lines, the caption with its amount and then the working.
  // The loop below relies on this when it takes the even indexes.
  ASSERT_EQ(lines.size(), 2u * 53);
  EXPECT_EQ(lines[0], "21.총급여: 30,000,000원");
  EXPECT_EQ(lines[1], "    입력한 총급여 그대로 30,000,000원");
  // Captions in the order a reader follows: each head count beside its line,
  // each total of the tax table after its two parts.
  std::vector<std::string> captions;
  for (size_t i = 0; i < lines.size(); i += 2)
    captions.push_back(lines[i].substr(0, lines[i].find(':')));
  // Returns a position in the output order. A caption that is absent gives captions.size(), so if
  // both captions of a pair were missing the comparison would be 53 against 54 and still fail.
  const auto at = [&](const std::string& caption) {
    return std::find(captions.begin(), captions.end(), caption) - captions.begin();
  };
  EXPECT_EQ(at("26.부양가족 인원"), at("26.부양가족") + 1);
  EXPECT_EQ(at("31.다자녀추가공제 인원"), at("31.다자녀추가공제") + 1);
  EXPECT_EQ(at("30-1.출산·입양자 인원"), at("30-1.출산·입양자") + 1);
  EXPECT_EQ(at("64.결정세액 계"), at("64.결정세액 주민세") + 1);
  EXPECT_EQ(at("65.기납부세액 소득세"), at("64.결정세액 계") + 1);
  EXPECT_EQ(captions.back(), "67.환급받을 예상금액 계");
  // Line 67 as the table shows it: a refund, positive, under the refund
  // caption, and said as a refund with no minus sign of its own.
  EXPECT_EQ(lines[lines.size() - 2], "67.환급받을 예상금액 계: 992,750원");
  EXPECT_EQ(lines.back(), "    소득세 환급 902,500원 + 주민세 환급 90,250원 = 환급 992,750원");
}

// Amounts the form derives from fields are explained from those fields:
// counts times their per-head amount, payments by their rate and ceiling,
// the switches, the political donation's split.
TEST_F(SettleTool, ExplainStartsFromTheFieldsAsGiven) {
  // The odd amounts 1,800,001 and 1,000,001 leave a fraction, which brings out the rounding
  // remark; 2,000,000 and 5,000,000 go over their ceilings. FemaleHouseholder is given as 0 and
  // the children under six are left out, so a zero is explained in both situations.
  const Outcome run = Settle({"--explain", "-"},
                             "TotalSalary=30,000,000\nSpouse=1\nDisabledCount=1\n"
                             "ParentsCount=2\nPersonalPensionPayment=2,000,000\n"
                             "HousingSavingsPayment=1,800,001\nLongTermStockPayment=5,000,000\n"
                             "InvestmentTo2006=4,000,000\nInvestmentFrom2007=1,000,001\n"
                             "PoliticalDonation=250,000\nFemaleHouseholder=0\n");
  ASSERT_EQ(run.status, 0) << run.err;
  // Where a part spans a line break, it also fixes that the working comes directly below its
  // caption.
  for (const char* part : {
           "25.배우자: 1,000,000원\n    배우자공제 1,000,000원(배우자 있음)\n",
           // 2 x 1,000,000
           "26.부양가족: 2,000,000원\n    직계존속 2명 × 1,000,000원 = 2,000,000원\n",
           // 1 x 2,000,000
           "28.장애인: 2,000,000원\n    장애인 1명 × 2,000,000원 = 2,000,000원\n",
           "29.부녀자: 0원\n    부녀자공제 0원(부녀자 해당 없음)\n",
           "30.자녀양육비: 0원\n    6세 이하 자녀 0원(인원 없음)\n",
           // 1,800,001 x 40 / 100 = 720,000.4
           "장기주택 720,000원(불입액 1,800,001원 × 40% = 720,000원(원 미만 버림))",
           // 2,000,000 x 40 / 100 = 800,000, above the 720,000 ceiling
           "43.개인연금저축소득공제: 720,000원\n    개인연금저축 공제액 720,000원(납입액 "
           "2,000,000원 × "
           "40% = 800,000원, 한도 720,000원을 넘으므로 720,000원)\n",
           // 4,000,000 x 15 / 100 = 600,000; 1,000,001 x 10 / 100 = 100,000.1
           "투자조합 출자 공제액 700,000원(06년까지 투자액 4,000,000원 × 15% = 600,000원, "
           "07년이후 투자액 1,000,001원 × 10% = 100,000원(원 미만 버림), 합계 700,000원)",
           // 5,000,000 x 20 / 100 = 1,000,000, above the 600,000 ceiling
           "장기주식형저축 공제액 600,000원(납입액 5,000,000원 × 20% = 1,000,000원, 한도 "
           "600,000원을 넘으므로 600,000원)",
           // 250,000 - 100,000 into line 38; (250,000 - 150,000) x 10 / 11 = 90,909.09
           "정치자금 10만원 초과분 150,000원(기부액 250,000원 − 세액공제분 100,000원 = 150,000원)",
           "(정치자금기부금 250,000원 − 10만원 초과분 150,000원) × 10/11 = 90,909원(원 미만 버림)",
       })
    EXPECT_NE(run.out.find(part), std::string::npos) << part;
  EXPECT_EQ(run.out.find("입력한 배우자"), std::string::npos);
  EXPECT_EQ(run.out.find("입력한 장애인 그대로"), std::string::npos);
  EXPECT_EQ(run.out.find("입력한 개인연금"), std::string::npos);
}

}  // namespace
}  // namespace wendrup
