// The what-if table for every field and the saving tips, beside one Compute
// of the same sheet. Goal: the whole table, and the tips, each within 2 ms.
#include <benchmark/benchmark.h>

#include "inputs/SheetFromFields.h"
#include "engine/TaxYear.h"
#include "inputs/SavingTips.h"
#include "inputs/WhatIf.h"

namespace {

wendrup::FieldValues Typical() {
  wendrup::FieldValues values{};
  auto set = [&values](const char* name, int32_t value) {
    values[*wendrup::FindField(name)] = value;
  };
  set("TotalSalary", 30'000'000);
  set("WithheldIncomeTax", 1'000'000);
  set("NationalPension", 1'350'000);
  set("HealthInsurance", 915'000);
  set("CardSpending", 12'000'000);
  set("PensionSavings", 1'250'000);
  set("ChildrenCount", 2);
  return values;
}

// Every field filled, a good part of them below a threshold or a ceiling:
// the most searching the table does.
wendrup::FieldValues EveryFieldFilled() {
  wendrup::FieldValues values{};
  for (int i = 0; i < wendrup::kFieldCount; ++i) {
    switch (wendrup::kInputFields[i].kind) {
      case wendrup::FieldKind::Count:
        values[i] = 1;
        break;
      case wendrup::FieldKind::Switch:
        values[i] = 0;
        break;
      default:
        values[i] = 250'000 + 10'000 * i;
    }
  }
  values[*wendrup::FindField("TotalSalary")] = 45'678'901;
  return values;
}

// A man with a wife and two children, every kind of tip below its limit
// and a loan of each kind held: the most tips, each searched.
wendrup::FieldValues EveryTipOpen() {
  wendrup::FieldValues values{};
  auto set = [&values](const char* name, int32_t value) {
    values[*wendrup::FindField(name)] = value;
  };
  set("TotalSalary", 42'000'000);
  set("WithheldIncomeTax", 2'000'000);
  set("Spouse", 1);
  set("ChildrenCount", 2);
  set("ChildCareCount", 1);
  set("DisabledCount", 1);
  set("NationalPension", 1'890'000);
  set("HealthInsurance", 1'066'800);
  set("EmploymentInsurance", 189'000);
  set("RentLoanPayment", 500'000);
  set("MortgageInterestTo2003", 400'000);
  set("MortgageInterestFrom2004", 1'000'000);
  set("PersonalPensionPayment", 600'000);
  set("CardSpending", 12'000'000);
  set("PensionSavings", 1'200'000);
  return values;
}

void RunTable(benchmark::State& state, const wendrup::FieldValues& values) {
  int computes = 0;
  for (auto _ : state) {
    const wendrup::WhatIfTable table = wendrup::ComputeWhatIf(wendrup::kTaxYear2008, values);
    computes = table.computes;
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.counters["computes"] = computes;
}

void RunTips(benchmark::State& state, const wendrup::FieldValues& values) {
  size_t tips = 0;
  for (auto _ : state) {
    const std::vector<wendrup::SavingTip> shown = wendrup::SavingTips(wendrup::kTaxYear2008, values);
    tips = shown.size();
    benchmark::DoNotOptimize(shown.data());
  }
  state.counters["tips"] = static_cast<double>(tips);
}

void RunCompute(benchmark::State& state, const wendrup::FieldValues& values) {
  wendrup::SheetFromFields sheet{wendrup::kTaxYear2008};
  for (auto _ : state) benchmark::DoNotOptimize(sheet.Compute(values)[wendrup::Line67Total]);
}

void BM_WhatIfTableTypical(benchmark::State& state) { RunTable(state, Typical()); }
void BM_WhatIfTableEveryFieldFilled(benchmark::State& state) {
  RunTable(state, EveryFieldFilled());
}
void BM_SavingTipsTypical(benchmark::State& state) { RunTips(state, Typical()); }
void BM_SavingTipsEveryFieldFilled(benchmark::State& state) { RunTips(state, EveryFieldFilled()); }
void BM_SavingTipsEveryTipOpen(benchmark::State& state) { RunTips(state, EveryTipOpen()); }
// One computation from the same fields: their texts filled, then Compute.
void BM_ComputeFromFieldsTypical(benchmark::State& state) { RunCompute(state, Typical()); }
void BM_ComputeFromFieldsEveryFieldFilled(benchmark::State& state) {
  RunCompute(state, EveryFieldFilled());
}
BENCHMARK(BM_WhatIfTableTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WhatIfTableEveryFieldFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavingTipsTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavingTipsEveryFieldFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SavingTipsEveryTipOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeFromFieldsTypical);
BENCHMARK(BM_ComputeFromFieldsEveryFieldFilled);

}  // namespace
