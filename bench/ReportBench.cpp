// Building the report, against one plain copy of the template text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "results/ReportBuilder.h"

namespace {

void BM_CopyTemplate(benchmark::State& state) {
  const std::string_view text = wendrup::BuiltInReportTemplate().text;
  for (auto _ : state) {
    std::string copy(text);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyTemplate);

// The worked example, computed.
struct WorkedExample {
  wendrup::FixedText salary, withheld;
  wendrup::SettlementSheet sheet{wendrup::kTaxYear2008};
  WorkedExample() {
    salary.text = "30,000,000";
    withheld.text = "1,000,000";
    sheet.Bind(wendrup::TotalSalary, &salary);
    sheet.Bind(wendrup::WithheldIncomeTax, &withheld);
    sheet.Compute();
  }
};

// Splitting the template and filling it: one page from scratch.
void BM_BuildReport(benchmark::State& state) {
  const WorkedExample example;
  for (auto _ : state) {
    wendrup::Report report = wendrup::BuildReport(example.sheet);
    benchmark::DoNotOptimize(report.page.data());
  }
}
BENCHMARK(BM_BuildReport);

// Filling a template split before: each further page.
void BM_FillReport(benchmark::State& state) {
  const WorkedExample example;
  const wendrup::ReportBuilder builder;
  for (auto _ : state) {
    wendrup::Report report = builder.Build(example.sheet);
    benchmark::DoNotOptimize(report.page.data());
  }
}
BENCHMARK(BM_FillReport);

}  // namespace
