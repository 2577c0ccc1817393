// Compute with its 61 reads, with and without the explanations of its
// lines, and FormatAmount in both modes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Explanations.h"
#include "engine/FormatAmount.h"
#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"

namespace {

// Edits as the form leaves them: amounts with separators, empty edits and,
// for the payment edits, their grey prompts.
std::vector<wendrup::FixedText> TypicalEdits() {
  std::vector<wendrup::FixedText> edits(wendrup::kInputSlotCount);
  edits[wendrup::TotalSalary].text = "30,000,000";
  edits[wendrup::WithheldIncomeTax].text = "1,000,000";
  edits[wendrup::NationalPension].text = "1,350,000";
  edits[wendrup::HealthInsurance].text = "915,000";
  edits[wendrup::CardSpending].text = "12,000,000";
  edits[wendrup::PoliticalDonation].text = "기부액 입력";
  return edits;
}

std::vector<wendrup::FixedText> FullEdits() {
  std::vector<wendrup::FixedText> edits(wendrup::kInputSlotCount);
  for (int i = 0; i < wendrup::kInputSlotCount; ++i) edits[i].text = std::to_string(1'234'567 + i);
  edits[wendrup::TotalSalary].text = "45,678,901";
  // With separators, as the edits show them.
  for (wendrup::FixedText& edit : edits) wendrup::FormatAmount(0, edit.text);
  return edits;
}

// With `why`, as the result panel computes: every line explained.
void RunCompute(benchmark::State& state, std::vector<wendrup::FixedText> edits,
                wendrup::Explanations* why = nullptr) {
  wendrup::SettlementSheet sheet{wendrup::kTaxYear2008};
  for (int i = 0; i < wendrup::kInputSlotCount; ++i)
    sheet.Bind(static_cast<wendrup::Slot>(i), &edits[i]);
  for (auto _ : state) {
    sheet.Compute(why);
    benchmark::DoNotOptimize(sheet[wendrup::Line67Total]);
  }
}

void BM_ComputeTypical(benchmark::State& state) { RunCompute(state, TypicalEdits()); }
void BM_ComputeEveryFieldFilled(benchmark::State& state) { RunCompute(state, FullEdits()); }
void BM_ComputeExplainedEveryFieldFilled(benchmark::State& state) {
  wendrup::Explanations why;
  RunCompute(state, FullEdits(), &why);
}
BENCHMARK(BM_ComputeTypical);
BENCHMARK(BM_ComputeEveryFieldFilled);
BENCHMARK(BM_ComputeExplainedEveryFieldFilled);

void BM_FormatAmountNumber(benchmark::State& state) {
  std::string text;
  int32_t value = -2'147'483'647;
  for (auto _ : state) {
    wendrup::FormatAmount(value, text);
    benchmark::DoNotOptimize(text.data());
    value += 7'654'321;
  }
}
BENCHMARK(BM_FormatAmountNumber);

void BM_FormatAmountRegroup(benchmark::State& state) {
  std::string text;
  for (auto _ : state) {
    text = "1,234,5678";  // a digit typed after the last group
    wendrup::FormatAmount(0, text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_FormatAmountRegroup);

}  // namespace
