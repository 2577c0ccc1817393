// wendrup-settle: the year-end settlement from the command line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/ExplainedLines.h"
#include "cli/ResultTable.h"
#include "cli/SettleInput.h"
#include "engine/SettlementSheet.h"
#include "results/ReportBuilder.h"
#include "results/ReportFile.h"

namespace {

constexpr char kUsage[] =
    "사용법: wendrup-settle [--lines | --explain] [--report 파일] [입력]\n"
    "\n"
    "2008년 귀속 근로소득 연말정산을 계산합니다. 입력은 한 줄에 하나씩\n"
    "'이름=값' 형식입니다 (예: TotalSalary=30,000,000). 입력 파일이 없거나\n"
    "'-' 이면 표준 입력에서 읽습니다.\n"
    "\n"
    "  --lines         계산된 21~67 라인을 '이름=값' 형식으로 출력합니다\n"
    "  --explain       라인마다 금액이 나온 계산 과정을 함께 출력합니다\n"
    "  --report 파일   HTML 결과 보고서를 파일에 씁니다\n"
    "  --help          이 도움말을 보여 줍니다\n";

constexpr int kInputError = 2;
constexpr int kWriteError = 1;

int Fail(int status, const std::string& message) {
  std::cerr << "wendrup-settle: " << message << '\n';
  return status;
}

struct Options {
  bool lines = false;
  bool explain = false;
  std::string report;
  std::string input = "-";
};

bool ReadAll(std::istream& in, std::string& text) {
  // libstdc++'s file buffer throws on a failed read (a directory, say)
  // instead of reporting it through the stream state.
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool have_input = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--lines") {
      options.lines = true;
    } else if (arg == "--explain") {
      options.explain = true;
    } else if (arg == "--report" || arg.rfind("--report=", 0) == 0) {
      if (arg == "--report" && i + 1 == argc)
        return Fail(kInputError, "--report 다음에 파일 이름이 필요합니다");
      options.report = arg == "--report" ? argv[++i] : arg.substr(9);
      if (options.report.empty()) return Fail(kInputError, "--report 의 파일 이름이 비어 있습니다");
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Fail(kInputError, "알 수 없는 옵션 \"" + arg + "\" (--help 참고)");
    } else if (have_input) {
      return Fail(kInputError, "입력은 하나만 줄 수 있습니다: \"" + arg + "\"");
    } else {
      options.input = arg;
      have_input = true;
    }
  }

  std::string text;
  if (options.input == "-") {
    // std::cin reads through stdio, which keeps the read error to itself.
    if (!ReadAll(std::cin, text) || std::ferror(stdin))
      return Fail(kInputError, "표준 입력을 읽을 수 없습니다");
  } else {
    std::ifstream file(options.input, std::ios::binary);
    if (!file || !ReadAll(file, text))
      return Fail(kInputError, "입력 파일 \"" + options.input + "\" 을(를) 읽을 수 없습니다");
  }

  const wendrup::SettleInput input = wendrup::ParseSettleInput(text);
  if (input.error) {
    const auto& e = *input.error;
    return Fail(kInputError, std::to_string(e.line) + "번째 줄: \"" + e.text + "\": " + e.message);
  }

  wendrup::SettlementSheet& sheet = wendrup::TheSettlementSheet();
  std::vector<wendrup::FixedText> bindings(wendrup::kInputSlotCount);
  for (int i = 0; i < wendrup::kInputSlotCount; ++i) {
    if (!input.values[i]) continue;
    bindings[i].text = std::to_string(*input.values[i]);
    sheet.Bind(static_cast<wendrup::Slot>(i), &bindings[i]);
  }
  wendrup::Explanations why;
  sheet.Compute(options.explain ? &why : nullptr);

  if (!options.report.empty()) {
    const wendrup::Report report = wendrup::BuildReport(sheet);
    if (report.status != wendrup::TemplateStatus::Loaded)
      return Fail(kWriteError, std::string(wendrup::TemplateFailureMessage(report.status)));
    const std::string error = wendrup::ReplaceFile(options.report, report.page, 0644);
    if (!error.empty()) return Fail(kWriteError, "보고서를 쓸 수 없습니다: " + error);
  }

  std::cout << (options.explain ? wendrup::ExplainedLines(sheet, why)
                : options.lines ? wendrup::ComputedLines(sheet)
                                : wendrup::ResultTable(sheet));
  return std::cout.flush() ? 0 : kWriteError;
}
