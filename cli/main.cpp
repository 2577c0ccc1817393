// wendrup-settle: the year-end settlement from the command line.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "cli/CsvBatch.h"
#include "cli/ExplainedLines.h"
#include "cli/OutputFile.h"
#include "cli/ResultTable.h"
#include "cli/SheetFromFields.h"
#include "form/InputFile.h"
#include "results/ReportBuilder.h"
#include "results/ReportFile.h"

namespace {

constexpr char kUsage[] =
    "사용법: wendrup-settle [--lines | --explain] [--report 파일] [입력]\n"
    "        wendrup-settle --csv 입력 [--output 파일]\n"
    "        wendrup-settle --names\n"
    "\n"
    "2008년 귀속 근로소득 연말정산을 계산합니다. 입력은 창의 입력란 그대로\n"
    "한 줄에 하나씩 '이름=값' 형식입니다 (예: TotalSalary=30,000,000,\n"
    "ChildrenCount=2, Spouse=1). 입력이 없거나 '-' 이면 표준 입력에서 읽습니다.\n"
    "\n"
    "  --lines         계산된 21~67 라인을 '이름=값' 형식으로 출력합니다\n"
    "  --explain       라인마다 금액이 나온 계산 과정을 함께 출력합니다\n"
    "  --report 파일   HTML 결과 보고서를 파일에 씁니다 ('-' 는 안 됨)\n"
    "  --csv 입력      CSV 의 한 행에 한 사람씩 계산합니다: 첫 행은 항목 이름,\n"
    "                  맨 앞 열 'id' 는 그대로 옮깁니다; 결과는 id 와 53 라인의 CSV\n"
    "  --output 파일   --csv 의 결과를 표준 출력 대신 파일에 씁니다\n"
    "  --names         입력 항목의 이름, 종류, 제목을 보여 줍니다\n"
    "  --help          이 도움말을 보여 줍니다\n"
    "  --version       판 번호를 보여 줍니다\n"
    "  --              옵션의 끝: 다음 인자는 '-' 로 시작해도 입력 파일입니다\n"
    "\n"
    "종료 상태:\n"
    "  0  성공\n"
    "  1  출력(표준 출력, 보고서, --output 파일)을 쓸 수 없습니다\n"
    "  2  입력이나 옵션이 잘못되었거나 입력을 읽을 수 없습니다\n";

constexpr int kWriteError = 1;
constexpr int kInputError = 2;

int Fail(int status, const std::string& message) {
  const std::string line = "wendrup-settle: " + message + '\n';
  [[maybe_unused]] const ssize_t ignored = write(2, line.data(), line.size());
  return status;
}

struct Options {
  bool lines = false;
  bool explain = false;
  bool names = false;
  std::optional<std::string> report;
  std::optional<std::string> csv;
  std::optional<std::string> output;
  std::optional<std::string> input;
};

// Parses the arguments into `options`; returns an empty string or the error.
std::string ParseArguments(int argc, char** argv, Options& options, bool& help) {
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      if (options.input) return "입력은 하나만 줄 수 있습니다: " + wendrup::Quoted(arg);
      options.input = arg;
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      help = true;
      return {};
    }
    bool* flag = arg == "--lines"     ? &options.lines
                 : arg == "--explain" ? &options.explain
                 : arg == "--names"   ? &options.names
                                      : nullptr;
    if (flag) {
      if (*flag) return "옵션 " + arg + " 이(가) 두 번 나옵니다";
      *flag = true;
      continue;
    }
    struct Valued {
      std::string_view name;
      std::optional<std::string>* value;
    } const valued[] = {
        {"--report", &options.report}, {"--csv", &options.csv}, {"--output", &options.output}};
    const Valued* match = nullptr;
    std::optional<std::string> value;
    for (const Valued& v : valued) {
      if (arg == v.name) {
        if (i + 1 == argc) return std::string(v.name) + " 다음에 파일 이름이 필요합니다";
        match = &v, value = argv[++i];
      } else if (arg.size() > v.name.size() && arg.compare(0, v.name.size(), v.name) == 0 &&
                 arg[v.name.size()] == '=') {
        match = &v, value = arg.substr(v.name.size() + 1);
      }
    }
    if (!match) return "알 수 없는 옵션 " + wendrup::Quoted(arg) + " (--help 참고)";
    if (*match->value) return "옵션 " + std::string(match->name) + " 이(가) 두 번 나옵니다";
    if (value->empty()) return std::string(match->name) + " 의 파일 이름이 비어 있습니다";
    *match->value = std::move(*value);
  }
  // The report never goes to standard output, which has the table or lines.
  if (options.report == "-") return "--report 에는 파일 이름이 필요합니다 ('-' 는 쓸 수 없습니다)";
  if (options.lines && options.explain) return "--lines 와 --explain 은 함께 쓸 수 없습니다";
  if (options.names &&
      (options.lines || options.explain || options.report || options.csv || options.input))
    return "--names 는 다른 옵션이나 입력과 함께 쓸 수 없습니다";
  if (options.csv && (options.lines || options.explain || options.report || options.input))
    return "--csv 는 --lines, --explain, --report, 입력 파일과 함께 쓸 수 없습니다";
  if (options.output && !options.csv) return "--output 은 --csv 와 함께만 쓸 수 있습니다";
  return {};
}

std::string Names() {
  std::string out;
  for (const wendrup::InputField& field : wendrup::kInputFields) {
    std::string name(field.name), kind(wendrup::FieldKindName(field.kind));
    name.resize(std::max<size_t>(name.size() + 1, 28), ' ');
    kind.resize(10, ' ');
    out += name + kind + wendrup::FieldCaption(field) + '\n';
  }
  return out;
}

int WriteOut(std::string_view text) {
  wendrup::OutputFile out("-");
  out.Write(text);
  return out.Commit() ? 0 : Fail(kWriteError, out.Error());
}

int SettleCsv(const Options& options) {
  const std::string& input = *options.csv;
  const std::string output = options.output.value_or("-");
  if (output != "-" && wendrup::SameFile(input, output))
    return Fail(kInputError, "--output 파일이 입력 파일과 같습니다: " + wendrup::Quoted(output));
  const int fd = input == "-" ? 0 : open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return Fail(kInputError,
                wendrup::Quoted(input) + " 을(를) 열 수 없습니다: " + std::strerror(errno));
  wendrup::OutputFile out(output);
  if (!out.Error().empty()) return Fail(kWriteError, out.Error());
  const std::string error = wendrup::SettleCsv(fd, out);
  if (fd != 0) close(fd);
  if (!error.empty()) return Fail(out.Error().empty() ? kInputError : kWriteError, error);
  return out.Commit() ? 0 : Fail(kWriteError, out.Error());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    return WriteOut(std::string("wendrup-settle ") + wendrup::kVersionText + '\n');
  Options options;
  bool help = false;
  if (const std::string error = ParseArguments(argc, argv, options, help); !error.empty())
    return Fail(kInputError, error);
  if (help) return WriteOut(kUsage);
  if (options.names) return WriteOut(Names());
  if (options.csv) return SettleCsv(options);

  const std::string input = options.input.value_or("-");
  if (options.report && wendrup::SameFile(input, *options.report))
    return Fail(kInputError,
                "보고서 파일이 입력 파일과 같습니다: " + wendrup::Quoted(*options.report));
  std::string text;
  if (const std::string error = wendrup::ReadInputFile(input, text); !error.empty())
    return Fail(kInputError, error);
  const wendrup::InputFile file = wendrup::ParseInputFile(text);
  if (file.error) return Fail(kInputError, wendrup::DescribeError(*file.error));

  wendrup::SheetFromFields settlement;
  wendrup::Explanations why;
  const wendrup::SettlementSheet& sheet =
      settlement.Compute(file.values, options.explain ? &why : nullptr);

  if (options.report) {
    const wendrup::Report report = wendrup::BuildReport(sheet);
    if (report.status != wendrup::TemplateStatus::Loaded)
      return Fail(kWriteError, std::string(wendrup::TemplateFailureMessage(report.status)));
    const std::string error =
        wendrup::ReplaceFile(*options.report, report.page, wendrup::NewFileMode(*options.report));
    if (!error.empty()) return Fail(kWriteError, "보고서를 쓸 수 없습니다: " + error);
  }
  return WriteOut(options.explain ? wendrup::ExplainedLines(sheet, why)
                  : options.lines ? wendrup::ComputedLines(sheet)
                                  : wendrup::ResultTable(sheet));
}
