// wendrup-settle: the year-end settlement from the command line.
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "cli/BatchMessages.h"
#include "cli/CoupleCommand.h"
#include "cli/CsvBatch.h"
#include "cli/CsvEncoding.h"
#include "cli/DiffCommand.h"
#include "cli/EndingSignals.h"
#include "cli/ExplainedLines.h"
#include "cli/FileBatch.h"
#include "cli/OutputFile.h"
#include "cli/ResultTable.h"
#include "inputs/SheetFromFields.h"
#include "cli/WhatIfCommand.h"
#include "engine/KoreanParticles.h"
#include "engine/Result.h"
#include "engine/TaxYear.h"
#include "engine/YearText.h"
#include "inputs/HouseholdExplanations.h"
#include "inputs/HouseholdFile.h"
#include "inputs/InputFile.h"
#include "results/ReportBuilder.h"
#include "results/ReportFile.h"

namespace {

using wendrup::Failure;
using wendrup::Particle;
using wendrup::WithParticle;

// Turns the command line into one mode of the tool and each outcome into an exit status.
// ParseArguments fills Options and refuses combinations that clash before an input is opened. main
// then takes the first mode that is set, and without one settles a single input into a table,
// lines or an explanation. Batches run through RunBatch, which puts the output in place only when
// no input had a problem; other results leave through WriteOut, and failures through Fail.
constexpr char kUsage[] =
    "사용법: wendrup-settle [--lines | --explain] [--report 파일] [입력]\n"
    "        wendrup-settle --csv 입력 [--output 파일] [--encoding utf-8|cp949]\n"
    "        wendrup-settle --batch 입력... [--output 파일] [--encoding utf-8|cp949]\n"
    "        wendrup-settle --names\n"
    "        wendrup-settle --whatif [입력]\n"
    "        wendrup-settle --diff 입력A 입력B\n"
    "        wendrup-settle --tips 입력\n"
    "        wendrup-settle --couple 입력A 입력B [--lines | --explain] [--apply]\n"
    "        (어느 것에나 --year 연도)\n"
    "\n"
    "####년 귀속 근로소득 연말정산을 계산합니다. 입력은 창의 입력란 그대로\n"
    "한 줄에 하나씩 '이름=값' 형식입니다 (예: TotalSalary=30,000,000,\n"
    "ChildrenCount=2, Spouse=1). 가족은 인원 대신 'Self=' 한 줄과 한 사람에 한\n"
    "'Person=' 줄로 줄 수 있습니다 (--names 참고). 입력이 없거나 '-'이면 표준\n"
    "입력에서 읽습니다.\n"
    "\n"
    "  --lines         계산된 21~67번 항목을 '이름=값' 형식으로 출력합니다\n"
    "  --explain       항목마다 금액이 나온 계산 과정을 함께 출력합니다\n"
    "  --report 파일   HTML 결과 보고서를 파일에 씁니다 ('-'는 안 됨)\n"
    "  --csv 입력      CSV의 한 행에 한 사람씩 계산합니다: 첫 행은 항목 이름,\n"
    "                  맨 앞 열 'id'는 그대로 옮깁니다; 결과는 id와 53개 항목의 CSV\n"
    "  --batch 입력... 입력 파일(가족 명세 포함)마다 한 행씩, --csv와 같은 CSV로\n"
    "                  계산합니다; id는 주어진 파일 이름입니다\n"
    "  --output 파일   --csv, --batch의 결과를 표준 출력 대신 파일에 씁니다\n"
    "  --encoding 이름 --csv 입력과 결과의 인코딩: utf-8 또는 cp949 (한국어 Excel의\n"
    "                  'CSV'); 없으면 입력은 UTF-8이 아닐 때 CP949로 읽고 결과는\n"
    "                  UTF-8입니다. --batch에서는 결과의 인코딩입니다\n"
    "  --names         입력 항목과 가족 명세 낱말의 이름, 종류, 제목을 보여 줍니다\n"
    "  --whatif        총급여와 기납부세액 밖의 입력 항목마다 한 줄씩, 탭으로 나눈\n"
    "                  '이름 한걸음 절세액 번호 시작 한도'를 출력합니다: 한 걸음\n"
    "                  (금액 100,000원, 인원 1명, 꺼진 공제는 켜기) 늘리면 줄어드는\n"
    "                  67번 항목의 세액, 입력 제목의 21~67번 항목 번호, 그 항목이\n"
    "                  늘기 전까지 더 넣어도 되는 금액, 그 항목이 더는 늘지 않게\n"
    "                  되기까지 남은 금액 ('-'는 없음)\n"
    "  --diff A B      두 입력 파일의 21~67번 항목 가운데 값이 다른 것을, 빈 줄 뒤에\n"
    "                  다른 입력 항목을 한 줄에 하나씩 '이름 A B B−A'로 출력합니다\n"
    "                  (탭으로 구분; 같아도 달라도 종료 상태 0)\n"
    "  --tips 입력     창의 절세 도움말을 그 차례대로 한 줄에 하나씩, 탭으로 나눈\n"
    "                  '이름 금액 절세액 문장'으로 출력합니다: 그 항목을 금액만큼\n"
    "                  늘리면 환급액이 절세액만큼 늘어납니다 (또는 내야 할 세액이\n"
    "                  그만큼 줄어듭니다)\n"
    "  --couple A B    맞벌이 부부의 두 입력 파일(각자 Self= 줄과 자기 항목)을 함께\n"
    "                  계산해, 두 파일의 가족(Person=)과 자녀양육비를 부부 중 누가\n"
    "                  공제할 때 두 사람의 결정세액 합계가 가장 적은지 보여 줍니다\n"
    "                  (가족 16명까지); --lines는 A.와 B.를 붙인 항목, Claim.N,\n"
    "                  ChildCare.N, Couple.Total/AsEntered/Saving을 출력합니다\n"
    "  --apply         --couple의 배분대로 사람을 옮겨 두 파일을 고쳐 씁니다\n"
    "  --year 연도     'Year=' 줄이 없는 입력의 귀속 연도 (없으면 @DEFAULT@; 계산하는\n"
    "                  연도: @KNOWN@). 입력 파일의 'Year='와 다르면 오류입니다\n"
    "  --help          이 도움말을 보여 줍니다\n"
    "  --version       판 번호를 보여 줍니다\n"
    "  --              옵션의 끝: 다음 인자는 '-'로 시작해도 입력 파일입니다\n"
    "\n"
    "예: 총급여 30,000,000원에 연금저축 1,250,000원이면 --whatif의 한 줄은\n"
    "  PensionSavings\t100000\t18700\t44\t0\t1750000\n"
    "입니다: 100,000원 더 내면 18,700원 덜 내고, 44번 항목은 첫 1원부터 늘며\n"
    "1,750,000원까지 더 늘 수 있습니다.\n"
    "  wendrup-settle --diff 초안.txt 최종.txt\n"
    "\n"
    "서로 맞지 않는 입력(예: 기납부세액이 총급여보다 큼)은 표준 오류에 '주의:'로\n"
    "시작하는 줄로 알립니다. 계산과 종료 상태는 그대로입니다.\n"
    "\n"
    "종료 상태:\n"
    "  0  성공\n"
    "  1  출력(표준 출력, 보고서, --output 파일)을 쓸 수 없습니다\n"
    "  2  입력이나 옵션이 잘못되었거나 입력을 읽을 수 없습니다\n";

// The help text promises these numbers to scripts, so the two must change together.
constexpr int kWriteError = 1;
constexpr int kInputError = 2;

// Returns the status it was given, so a caller can report and leave in one statement. A failed
// write to standard error is ignored, as there is nowhere left to tell of it.
int Fail(int status, const std::string& message) {
  const std::string line = "wendrup-settle: " + message + '\n';
  [[maybe_unused]] const ssize_t ignored = write(2, line.data(), line.size());
  return status;
}

// An empty optional means the option was not given. ParseArguments uses that to find repeats, and
// the checks on combinations rest on it too.
struct Options {
  bool help = false;
  bool version = false;
  bool lines = false;
  bool explain = false;
  bool names = false;
  bool whatif = false;
  bool batch = false;
  std::optional<std::pair<std::string, std::string>> diff;
  std::optional<std::pair<std::string, std::string>> couple;
  bool apply = false;
  std::optional<std::string> report;
  std::optional<std::string> csv;
  std::optional<std::string> output;
  std::optional<std::string> tips;
  // Taken from `files` when --batch is absent; if still empty, main reads standard input.
  std::optional<std::string> input;
  std::optional<std::string> encoding;
  std::vector<std::string> files;          // every input given; for --batch, all of them
  const wendrup::TaxYear* year = nullptr;  // --year; none: each input's own or the default
};

// The options the arguments give, or what is wrong with them.
wendrup::Result<Options> ParseArguments(int argc, char** argv) {
  Options options;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A lone "-" is standard input and an empty argument counts as a file name. After "--"
    // everything is a file, so "-- -x.txt" reads "-x.txt".
    if (options_end || arg == "-" || arg.empty() || arg[0] != '-') {
      options.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    // Either answers at once, whatever else is given.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      // Leaves before the checks on combinations, so "--lines --explain --help" still shows the
      // help. An error in an earlier argument comes first, as in "--bogus --help".
      return options;
    }
    if (arg == "--version") {
      options.version = true;
      return options;
    }
    // One pointer lets a single repeat check serve all these flags. They match whole names only,
    // so "--lines=1" falls through and ends as an unknown option.
    bool* flag = arg == "--lines"     ? &options.lines
                 : arg == "--explain" ? &options.explain
                 : arg == "--names"   ? &options.names
                 : arg == "--whatif"  ? &options.whatif
                 : arg == "--batch"   ? &options.batch
                 : arg == "--apply"   ? &options.apply
                                      : nullptr;
    if (flag) {
      if (*flag) return Failure{"옵션 " + WithParticle(arg, Particle::Subject) + " 두 번 나옵니다"};
      *flag = true;
      continue;
    }
    if (arg == "--diff") {
      if (options.diff) return Failure{"옵션 --diff가 두 번 나옵니다"};
      // argc - i counts the option itself too, so two files need at least 3: "wendrup-settle
      // --diff A B" has argc 4 and i 1, while without B it is 2 and refused.
      if (argc - i <= 2) return Failure{"--diff 다음에 입력 파일 두 개가 필요합니다"};
      options.diff.emplace(argv[i + 1], argv[i + 2]);
      // Standard input can be read once only.
      if (options.diff->first == "-" && options.diff->second == "-")
        return Failure{"--diff의 두 입력이 모두 표준 입력('-')일 수는 없습니다"};
      // Passes over the two names; the loop's own step passes over the option.
      i += 2;
      continue;
    }
    if (arg == "--year" || arg.starts_with("--year=")) {
      if (options.year) return Failure{"옵션 --year가 두 번 나옵니다"};
      if (arg == "--year" && i + 1 == argc) return Failure{"--year 다음에 연도가 필요합니다"};
      // The index moves past a separate value so that it is not taken for an input file. For the
      // joined form, 7 is the length of "--year=".
      const std::string value = arg == "--year" ? argv[++i] : arg.substr(7);
      const wendrup::Result<const wendrup::TaxYear*> year = wendrup::ParseTaxYear(value);
      if (!year.Ok()) return Failure{"--year: " + year.Message()};
      options.year = year.Value();
      continue;
    }
    if (arg == "--couple") {
      if (options.couple) return Failure{"옵션 --couple이 두 번 나옵니다"};
      if (argc - i <= 2) return Failure{"--couple 다음에 입력 파일 두 개가 필요합니다"};
      options.couple.emplace(argv[i + 1], argv[i + 2]);
      i += 2;
      continue;
    }
    // Each row ties an option to its place in Options, so the repeat and empty checks below are
    // written once for all of them.
    struct Valued {
      std::string_view name;
      std::optional<std::string>* value;
    } const valued[] = {{"--report", &options.report},
                        {"--csv", &options.csv},
                        {"--output", &options.output},
                        {"--tips", &options.tips},
                        {"--encoding", &options.encoding}};
    const Valued* match = nullptr;
    std::optional<std::string> value;
    for (const Valued& v : valued) {
      if (arg == v.name) {
        if (i + 1 == argc)
          return Failure{std::string(v.name) + " 다음에 " +
                         (v.value == &options.encoding ? "인코딩 이름" : "파일 이름") +
                         "이 필요합니다"};
        // The next argument is the value whatever it looks like, so "--output --lines" names a
        // file "--lines". `arg` is a copy, so moving i does not disturb the comparisons still to
        // come.
        match = &v, value = argv[++i];
      } else if (arg.size() > v.name.size() && arg.compare(0, v.name.size(), v.name) == 0 &&
                 arg[v.name.size()] == '=') {
        // The "=" must follow the full name: "--output=x" has it at index 8 and gives "x", while
        // "--outputs=x" has an "s" there and matches nothing.
        match = &v, value = arg.substr(v.name.size() + 1);
      }
    }
    if (!match) return Failure{"알 수 없는 옵션 " + wendrup::Quoted(arg) + " (--help 참고)"};
    if (*match->value)
      return Failure{"옵션 " + WithParticle(match->name, Particle::Subject) + " 두 번 나옵니다"};
    // Catches "--output=" as well as an empty separate argument, so an option that is set later
    // holds a name.
    if (value->empty())
      return Failure{std::string(match->name) + "의 " +
                     (match->value == &options.encoding ? "인코딩 이름" : "파일 이름") +
                     "이 비어 있습니다"};
    *match->value = std::move(*value);
  }
  // These checks wait until all arguments are read, because options may come in any order.
  if (!options.batch && options.files.size() > 1)
    return Failure{"입력은 하나만 줄 수 있습니다: " + wendrup::Quoted(options.files[1])};
  // Stays unset for a batch, whose inputs are in `files` alone.
  if (!options.batch && !options.files.empty()) options.input = options.files[0];
  if (options.batch && options.files.empty())
    return Failure{"--batch 다음에 입력 파일이 필요합니다"};
  if (options.batch &&
      (options.lines || options.explain || options.report || options.csv || options.names ||
       options.whatif || options.diff || options.couple || options.apply || options.tips))
    return Failure{"--batch는 --output, --encoding 밖의 옵션과 함께 쓸 수 없습니다"};
  // OutputEncoding dereferences the same lookup without a test and relies on this check.
  if (options.encoding && !wendrup::EncodingNamed(*options.encoding))
    return Failure{"--encoding은 utf-8이나 cp949여야 합니다: " +
                   wendrup::Quoted(*options.encoding)};
  if (options.encoding && !options.csv && !options.batch)
    return Failure{"--encoding은 --csv나 --batch와 함께만 쓸 수 있습니다"};
  // The report never goes to standard output, which has the table or lines.
  if (options.report == "-")
    return Failure{"--report에는 파일 이름이 필요합니다 ('-'는 쓸 수 없습니다)"};
  if (options.lines && options.explain) return Failure{"--lines와 --explain은 함께 쓸 수 없습니다"};
  // A clashing pair is refused by whichever check names it: --names with --whatif passes here and
  // is caught by the --whatif check. A new mode must be set against all the others in one place or
  // another.
  if (options.names &&
      (options.lines || options.explain || options.report || options.csv || options.input))
    return Failure{"--names는 다른 옵션이나 입력과 함께 쓸 수 없습니다"};
  if (options.csv && (options.lines || options.explain || options.report || options.input))
    return Failure{"--csv는 --lines, --explain, --report, 입력 파일과 함께 쓸 수 없습니다"};
  if (options.output && !options.csv && !options.batch)
    return Failure{"--output은 --csv나 --batch와 함께만 쓸 수 있습니다"};
  if (options.whatif &&
      (options.lines || options.explain || options.report || options.csv || options.names))
    return Failure{"--whatif는 --lines, --explain, --report, --csv, --names와 함께 쓸 수 없습니다"};
  if (options.tips &&
      (options.lines || options.explain || options.report || options.csv || options.names ||
       options.whatif || options.diff || options.couple || options.input))
    return Failure{"--tips는 다른 옵션이나 입력과 함께 쓸 수 없습니다"};
  if (options.diff && (options.lines || options.explain || options.report || options.csv ||
                       options.names || options.whatif || options.input))
    return Failure{"--diff는 다른 옵션이나 입력과 함께 쓸 수 없습니다"};
  if (options.couple && (options.report || options.csv || options.names || options.whatif ||
                         options.diff || options.input))
    return Failure{
        "--couple은 --lines, --explain, --apply 밖의 옵션이나 입력과 함께 쓸 수 없습니다"};
  // This also keeps --apply from the other modes, since they cannot be given with --couple.
  if (options.apply && !options.couple)
    return Failure{"--apply는 --couple과 함께만 쓸 수 있습니다"};
  return options;
}

// The usage for `year`, naming the default year and the years known.
std::string Usage(const wendrup::TaxYear& year) {
  std::string text = wendrup::YearText(kUsage, year);
  const auto put = [&](std::string_view mark, const std::string& with) {
    // Each mark must stand in kUsage: if find gives npos, replace throws std::out_of_range. Only
    // the first occurrence is filled in.
    text.replace(text.find(mark), mark.size(), with);
  };
  put("@DEFAULT@", std::to_string(wendrup::DefaultTaxYear().year));
  put("@KNOWN@", wendrup::KnownTaxYearsText());
  return text;
}

std::string Names(const wendrup::TaxYear& year) {
  std::string out;
  for (const wendrup::InputField& field : wendrup::kInputFields) {
    std::string name(field.name), kind(wendrup::FieldKindName(field.kind));
    // Pads to 28 bytes but leaves at least one blank after a longer name: "TotalSalary", 11 bytes,
    // grows to 28, and a name of 30 bytes to 31.
    name.resize(std::max<size_t>(name.size() + 1, 28), ' ');
    // Exactly ten bytes, so a kind needs nine or fewer to keep a blank before the caption.
    kind.resize(10, ' ');
    out += name + kind + wendrup::FieldCaption(field, year) + '\n';
  }
  // After a blank line, the keywords of the household's lines.
  out += '\n';
  for (const wendrup::HouseholdKeyword& keyword : wendrup::HouseholdKeywords(year)) {
    std::string name(keyword.name), kind(keyword.kind);
    name.resize(std::max<size_t>(name.size() + 1, 28), ' ');
    kind.resize(10, ' ');
    out += name + kind + keyword.caption + '\n';
  }
  return out;
}

// Write returns nothing, but OutputFile keeps its first error and Commit then returns false, so
// testing Commit covers both.
int WriteOut(std::string_view text) {
  wendrup::OutputFile out("-");
  out.Write(text);
  return out.Commit() ? 0 : Fail(kWriteError, out.Error());
}

// Runs a batch into --output (standard output without it): its problems
// and warnings on standard error, nothing written when there is a problem.
template <typename Settle>
int RunBatch(const Options& options, Settle settle) {
  const std::string output = options.output.value_or("-");
  wendrup::EndingSignalsHeld held;  // the staged file made and tracked in one step
  wendrup::OutputFile out(output);
  // Declared after `out`, so it is destroyed first and stops tracking the name while `out` still
  // owns it.
  const wendrup::StagedFileTracked tracked(out.StagedName());
  // A signal that came while the file was being made takes effect here, when the handler already
  // knows the name to remove.
  held.Release();
  if (!out.Error().empty()) return Fail(kWriteError, out.Error());
  // Rows drawn on the terminal would run into a progress line drawn there.
  wendrup::BatchMessages messages(2, !(output == "-" && isatty(1)));
  const wendrup::Result<wendrup::BatchTotals> settled = settle(out, messages);
  // A failed result counts as a write error. Bad input does not come this way: it is counted in
  // `messages` and gives the other status below.
  if (!settled.Ok()) {
    messages.Finish({});
    return Fail(kWriteError, settled.Message());
  }
  // Leaving without Commit drops the staged file, so a regular file already at --output keeps its
  // content.
  if (messages.Problems() > 0) {
    messages.Finish({});
    return kInputError;
  }
  // The totals are passed on only after the output is in place, so they never announce a result
  // that could not be saved.
  if (!out.Commit()) return Fail(kWriteError, out.Error());
  messages.Finish(settled.Value());
  return 0;
}

// The output is UTF-8 unless --encoding says otherwise. The dereference holds because
// ParseArguments has refused unknown names.
wendrup::TextEncoding OutputEncoding(const Options& options) {
  return options.encoding ? *wendrup::EncodingNamed(*options.encoding)
                          : wendrup::TextEncoding::Utf8;
}

int SettleCsv(const Options& options) {
  const std::string& input = *options.csv;
  const std::string output = options.output.value_or("-");
  // Compared before anything is opened, since the results would replace the input. SameFile takes
  // "-" as standard input, so "--csv - --output a.csv < a.csv" is caught too.
  if (output != "-" && wendrup::SameFile(input, output))
    return Fail(kInputError, "--output 파일이 입력 파일과 같습니다: " + wendrup::Quoted(output));
  const int fd = input == "-" ? 0 : open(input.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return Fail(kInputError, WithParticle(wendrup::Quoted(input), Particle::Object) +
                                 " 열 수 없습니다: " + std::strerror(errno));
  wendrup::CsvEncodings encodings;
  // One name sets both reading and writing; without --encoding the defaults of CsvEncodings stand.
  if (options.encoding) encodings.in = encodings.out = OutputEncoding(options);
  // The year is fixed here for the whole CSV, while SettleBatch passes on the pointer, null or
  // not, so that each file can bring its own.
  const wendrup::TaxYear& year = options.year ? *options.year : wendrup::DefaultTaxYear();
  const int status = RunBatch(options, [&](wendrup::OutputFile& out, wendrup::BatchMessages& m) {
    return wendrup::SettleCsv(fd, input == "-" ? "표준 입력" : wendrup::Quoted(input), out, year, m,
                              encodings);
  });
  // Only a descriptor opened here is closed; standard input is left open.
  if (fd != 0) close(fd);
  return status;
}

int SettleBatch(const Options& options) {
  const std::string output = options.output.value_or("-");
  // Each input is compared with the output, and one match stops the batch before any file is
  // settled.
  for (const std::string& file : options.files)
    if (output != "-" && wendrup::SameFile(file, output))
      return Fail(kInputError, "--output 파일이 입력 파일과 같습니다: " + wendrup::Quoted(output));
  return RunBatch(options, [&](wendrup::OutputFile& out, wendrup::BatchMessages& m) {
    return wendrup::SettleFiles(options.files, options.year, out, m, OutputEncoding(options));
  });
}

// Warnings go to standard error, so piped results stay free of them, and failing to write them
// does not change the exit status.
void WriteWarnings(const std::string& lines) {
  if (!lines.empty()) {
    [[maybe_unused]] const ssize_t ignored = write(2, lines.data(), lines.size());
  }
}

// Writes what a command gave: its warnings, then its output or its failure.
int Finish(const wendrup::CommandOutput& output) {
  // Written before the output, and also when the command failed. The status in `output` counts
  // only when there is an error text.
  WriteWarnings(output.warnings);
  return output.error.empty() ? WriteOut(output.out) : Fail(output.status, output.error);
}

// The report at `path`, through a staged file the ending signals remove.
wendrup::Result<void> WriteReport(const std::string& path, std::string_view page) {
  // Read before Commit replaces the file there, because the new one takes over its permissions.
  const mode_t mode = wendrup::NewFileMode(path);
  // The same order as in RunBatch: hold, make, track, release. Releasing before the name is
  // tracked would let a signal end the tool with the staged file left behind.
  wendrup::EndingSignalsHeld held;
  wendrup::StagedFile file(path, wendrup::ExistingNode::WriteInto);
  const wendrup::StagedFileTracked tracked(file.StagedName());
  held.Release();
  // Commit runs only after a complete write. If either fails, the message takes its reason from
  // file.Error().
  if (file.Write(page) && file.Commit(mode)) return {};
  return Failure{wendrup::Quoted(path) + ": " + wendrup::WriteFailureReason(path, file.Error())};
}

}  // namespace

int main(int argc, char** argv) {
  // The system's reasons (strerror) in the user's language where it has them.
  std::setlocale(LC_ALL, "");
  // Must come before a mode that makes a staged file, or an ending signal would leave that file
  // behind.
  wendrup::HandleEndingSignals();
  const wendrup::Result<Options> parsed = ParseArguments(argc, argv);
  if (!parsed.Ok()) return Fail(kInputError, parsed.Message());
  const Options& options = parsed.Value();
  if (options.version)
    return WriteOut(std::string("wendrup-settle ") + wendrup::kVersionText + '\n');
  // Without --year, the help and the names are those of the default year.
  const wendrup::TaxYear& asked = options.year ? *options.year : wendrup::DefaultTaxYear();
  if (options.help) return WriteOut(Usage(asked));
  if (options.names) return WriteOut(Names(asked));
  // The order of these tests settles no conflicts, as ParseArguments has already refused modes
  // given together.
  if (options.csv) return SettleCsv(options);
  if (options.batch) return SettleBatch(options);
  // Passes options.year, not `asked`: null lets the input's own Year= line decide, while the
  // default year would look like an explicit --year and clash with a file of another year.
  if (options.whatif)
    return Finish(wendrup::WhatIfCommand(options.input.value_or("-"), options.year));
  if (options.tips) return Finish(wendrup::TipsCommand(*options.tips, options.year));
  if (options.diff)
    return Finish(wendrup::DiffCommand(options.diff->first, options.diff->second, options.year));
  if (options.couple)
    return Finish(wendrup::CoupleCommand(options.couple->first, options.couple->second,
                                         options.lines     ? wendrup::CoupleOutput::Lines
                                         : options.explain ? wendrup::CoupleOutput::Explain
                                                           : wendrup::CoupleOutput::Summary,
                                         options.apply));

  const std::string input = options.input.value_or("-");
  // Tested before the input is read, since writing the report would replace it.
  if (options.report && wendrup::SameFile(input, *options.report))
    return Fail(kInputError,
                "보고서 파일이 입력 파일과 같습니다: " + wendrup::Quoted(*options.report));
  const wendrup::Result<std::string> text = wendrup::ReadInputFile(input);
  if (!text.Ok()) return Fail(kInputError, text.Message());
  const wendrup::InputFile file = wendrup::ParseInputFile(text.Value());
  if (file.error) return Fail(kInputError, wendrup::DescribeError(*file.error));
  // Fails when the input's Year= line and --year disagree.
  const wendrup::Result<const wendrup::TaxYear*> settled = wendrup::YearOfInput(file, options.year);
  if (!settled.Ok()) return Fail(kInputError, settled.Message());
  const wendrup::TaxYear& year = *settled.Value();

  // A copy, because ApplyHousehold changes the values and `file` is const.
  wendrup::FieldValues values = file.values;
  wendrup::HouseholdDecision decision;
  if (file.household) {
    // The verdict texts are used only by the explanations, so without --explain they are skipped.
    const wendrup::VerdictTexts texts =
        options.explain ? wendrup::VerdictTexts::Written : wendrup::VerdictTexts::Skipped;
    decision = wendrup::DecideHousehold(year, *file.household, texts);
    // Must come before the warnings and Compute, which would otherwise work on values without the
    // household's part.
    wendrup::ApplyHousehold(decision, values);
  }
  WriteWarnings(wendrup::WarningLines(values));
  wendrup::SheetFromFields settlement(year);
  wendrup::Explanations why;
  // `why` is filled in three steps: the sources of the inputs here, the lines during Compute, and
  // the household's reasons after it.
  if (options.explain)
    wendrup::ExplainInputSources(year, values, file.household ? &*file.household : nullptr,
                                 file.household ? &decision : nullptr, why);
  const wendrup::SettlementSheet& sheet =
      settlement.Compute(values, options.explain ? &why : nullptr);
  if (options.explain && file.household) wendrup::ExplainHousehold(*file.household, decision, why);

  // Written before the table, so a failed report ends with status 1 and nothing on standard
  // output.
  if (options.report) {
    const wendrup::Report report = wendrup::BuildReport(sheet);
    if (report.status != wendrup::TemplateStatus::Loaded)
      return Fail(kWriteError, std::string(wendrup::TemplateFailureMessage(report.status)));
    if (const wendrup::Result<void> written = WriteReport(*options.report, report.page);
        !written.Ok())
      return Fail(kWriteError, "보고서를 쓸 수 없습니다: " + written.Message());
  }
  // --explain and --lines cannot both be set here, so the order of the tests does not matter.
  return WriteOut(options.explain ? wendrup::ExplainedLines(sheet, why)
                  : options.lines ? wendrup::ComputedLines(sheet)
                                  : wendrup::ResultTable(sheet));
}
