// The what-if table for every field, beside one Compute of the same sheet.
// Goal: the whole table within 2 ms.
#include <benchmark/benchmark.h>

#include "cli/SheetFromFields.h"
#include "engine/TaxYear.h"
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

void RunTable(benchmark::State& state, const wendrup::FieldValues& values) {
  int computes = 0;
  for (auto _ : state) {
    const wendrup::WhatIfTable table = wendrup::ComputeWhatIf(wendrup::kTaxYear2008, values);
    computes = table.computes;
    benchmark::DoNotOptimize(table.rows.data());
  }
  state.counters["computes"] = computes;
}

void RunCompute(benchmark::State& state, const wendrup::FieldValues& values) {
  wendrup::SheetFromFields sheet{wendrup::kTaxYear2008};
  for (auto _ : state) benchmark::DoNotOptimize(sheet.Compute(values)[wendrup::Line67Total]);
}

void BM_WhatIfTableTypical(benchmark::State& state) { RunTable(state, Typical()); }
void BM_WhatIfTableEveryFieldFilled(benchmark::State& state) {
  RunTable(state, EveryFieldFilled());
}
// One computation from the same fields: their texts filled, then Compute.
void BM_ComputeFromFieldsTypical(benchmark::State& state) { RunCompute(state, Typical()); }
void BM_ComputeFromFieldsEveryFieldFilled(benchmark::State& state) {
  RunCompute(state, EveryFieldFilled());
}
BENCHMARK(BM_WhatIfTableTypical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WhatIfTableEveryFieldFilled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeFromFieldsTypical);
BENCHMARK(BM_ComputeFromFieldsEveryFieldFilled);

}  // namespace
