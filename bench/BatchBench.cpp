// The settle tool's batch forms: time per CSV row over a million rows
// (the encoding scan, reading, the form's fill rules, the warnings, the
// repeated-id check, Compute, writing) against Compute alone on the same
// rows; the time per file of a batch of 10,000 small input files; and the
// peak memory of the tool settling 10,000 and 1,000,000 rows, which grows
// only by the ids' hashes (12 bytes an id, in a table at most half full)
// because the rows stream. Goals: within 5 x of Compute.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/CsvBatch.h"
#include "cli/FileBatch.h"
#include "engine/FormatAmount.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "inputs/CsvReader.h"
#include "inputs/InputFile.h"
#include "inputs/SheetInputs.h"

namespace {

constexpr char kHeader[] =
    "id,TotalSalary,WithheldIncomeTax,Spouse,ChildrenCount,ParentsCount,NationalPension,"
    "HealthInsurance,EmploymentInsurance,MedicalTotal,HousingSavingsPayment,PoliticalDonation,"
    "PersonalPensionPayment,CardSpending,InvestmentFrom2007\n";

// Row `n` of a payroll: amounts that vary from row to row, some written
// with separators (and so quoted), some left empty.
void AppendRow(std::string& out, unsigned n) {
  const unsigned r = n * 2654435761u;
  const unsigned salary = 18'000'000 + r % 90'000'000;
  out += 'E' + std::to_string(100000 + n);
  out += ",\"" + wendrup::AmountText(static_cast<int32_t>(salary)) + "\"";
  out += "," + std::to_string(salary / 25);
  out += n % 3 ? ",1" : ",";
  out += "," + std::to_string(r % 4);
  out += "," + std::to_string((r >> 4) % 3);
  out += "," + std::to_string(salary / 1000 * 45);
  out += ",\"" + wendrup::AmountText(static_cast<int32_t>(salary / 10000 * 254)) + "\"";
  out += "," + std::to_string(salary / 1000 * 4);
  out += n % 5 ? "," : "," + std::to_string(r % 3'000'000);
  out += "," + std::to_string((r >> 8) % 4'000'000);
  out += n % 7 ? "," : ",300000";
  out += n % 2 ? ",2400000" : ",";
  out += ",\"" + wendrup::AmountText(static_cast<int32_t>(salary / 4)) + "\"";
  out += n % 11 ? "," : ",1000000";
  out += '\n';
}

// A memory file holding the header and `rows` rows.
int GeneratedCsv(unsigned rows) {
  const int fd = memfd_create("rows", MFD_CLOEXEC);
  std::string text = kHeader;
  for (unsigned n = 0; n < rows; ++n) {
    AppendRow(text, n);
    if (text.size() > (1 << 20) || n + 1 == rows) {
      if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return -1;
      text.clear();
    }
  }
  return fd;
}

constexpr unsigned kRows = 1'000'000;

void BM_CsvBatchPerRow(benchmark::State& state) {
  const int in = GeneratedCsv(kRows);
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    lseek(in, 0, SEEK_SET);
    wendrup::OutputFile out(sink, "/dev/null");
    wendrup::BatchMessages messages(sink);
    const wendrup::Result<wendrup::BatchTotals> settled =
        wendrup::SettleCsv(in, "입력", out, wendrup::kTaxYear2008, messages);
    if (!settled.Ok() || messages.Problems() > 0 || !out.Commit())
      state.SkipWithError(settled.Message().c_str());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
  state.counters["ns_per_row"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kRows),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  close(in);
  close(sink);
}
BENCHMARK(BM_CsvBatchPerRow)->Unit(benchmark::kMillisecond);

// --batch over 10,000 input files of a few lines each, in a scratch
// directory: reading each (open, read, parse), the warnings, Compute and
// writing its row.
void BM_FileBatchPerFile(benchmark::State& state) {
  constexpr unsigned kFiles = 10'000;
  std::string dir = (std::filesystem::temp_directory_path() / "wendrup-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) return state.SkipWithError("mkdtemp");
  std::vector<std::string> paths;
  for (unsigned n = 0; n < kFiles; ++n) {
    const unsigned r = n * 2654435761u;
    const unsigned salary = 18'000'000 + r % 90'000'000;
    paths.push_back(dir + "/E" + std::to_string(100000 + n) + ".txt");
    std::ofstream(paths.back()) << "TotalSalary="
                                << wendrup::AmountText(static_cast<int32_t>(salary))
                                << "\nWithheldIncomeTax=" << salary / 25
                                << "\nChildrenCount=" << r % 4 << "\nCardSpending=" << salary / 4
                                << "\n";
  }
  const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
  for (auto _ : state) {
    wendrup::OutputFile out(sink, "/dev/null");
    wendrup::BatchMessages messages(sink);
    const wendrup::Result<wendrup::BatchTotals> settled =
        wendrup::SettleFiles(paths, nullptr, out, messages, wendrup::TextEncoding::Utf8);
    if (!settled.Ok() || messages.Problems() > 0 || !out.Commit())
      state.SkipWithError("the batch failed");
  }
  state.counters["time_per_file"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kFiles),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  close(sink);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FileBatchPerFile)->Unit(benchmark::kMillisecond);

// Compute alone over the same rows' sheet texts, formed beforehand.
void BM_ComputeAlonePerRow(benchmark::State& state) {
  constexpr unsigned kDistinct = 1000;
  const int in = GeneratedCsv(kDistinct);
  lseek(in, 0, SEEK_SET);
  wendrup::CsvReader reader(in, wendrup::kCsvRecordCap);
  reader.Next();
  std::vector<int> field_of;  // the header's fields, after the id
  for (size_t c = 1; c < reader.CellCount(); ++c)
    field_of.push_back(*wendrup::FindField(reader.Cells()[c]));
  std::vector<std::vector<wendrup::FixedText>> rows;
  std::array<std::string, wendrup::kInputSlotCount> texts;
  while (reader.Next()) {
    wendrup::FieldValues values{};
    for (size_t c = 1; c < reader.CellCount(); ++c) {
      const wendrup::InputField& field = wendrup::kInputFields[field_of[c - 1]];
      if (reader.Cells()[c].empty()) continue;
      const wendrup::Result<int32_t> value = wendrup::ParseFieldValue(field, reader.Cells()[c]);
      if (value.Ok()) values[field_of[c - 1]] = value.Value();
    }
    wendrup::FillSheetInputs(wendrup::kTaxYear2008, values, texts);
    std::vector<wendrup::FixedText>& row = rows.emplace_back(wendrup::kInputSlotCount);
    for (int i = 0; i < wendrup::kInputSlotCount; ++i) row[i].text = texts[i];
  }
  close(in);

  wendrup::SettlementSheet sheet{wendrup::kTaxYear2008};
  size_t n = 0;
  for (auto _ : state) {
    const std::vector<wendrup::FixedText>& row = rows[n++ % rows.size()];
    for (int i = 0; i < wendrup::kInputSlotCount; ++i)
      sheet.Bind(static_cast<wendrup::Slot>(i), &row[i]);
    sheet.Compute();
    benchmark::DoNotOptimize(sheet[wendrup::Line67Total]);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeAlonePerRow);

// The tool itself settling `rows` rows piped to it, its output to
// /dev/null: its peak resident memory.
void BM_CsvBatchPeakMemory(benchmark::State& state) {
  const unsigned rows = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return state.SkipWithError("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
      dup2(pipe_fds[0], 0);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      execl(WENDRUP_SETTLE_PROGRAM, WENDRUP_SETTLE_PROGRAM, "--csv", "-", nullptr);
      _exit(127);
    }
    close(pipe_fds[0]);
    std::signal(SIGPIPE, SIG_IGN);
    std::string text = kHeader;
    for (unsigned n = 0; n < rows; ++n) {
      AppendRow(text, n);
      if (text.size() > (1 << 16) || n + 1 == rows) {
        if (write(pipe_fds[1], text.data(), text.size()) != static_cast<ssize_t>(text.size()))
          break;
        text.clear();
      }
    }
    close(pipe_fds[1]);
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the tool failed");
    state.counters["peak_rss_KiB"] = static_cast<double>(usage.ru_maxrss);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CsvBatchPeakMemory)
    ->Arg(10'000)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
