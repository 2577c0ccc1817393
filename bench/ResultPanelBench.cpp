// The result button's work: computing the sheet and writing the result
// panel's value labels.
#include <benchmark/benchmark.h>

#include <string>

#include <QWidget>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "results/CDlgBody2.h"

namespace {

void BM_ComputeAndShow(benchmark::State& state) {
  wendrup::FixedText salary, withheld;
  salary.text = "30,000,000";
  withheld.text = "1,000,000";
  wendrup::SettlementSheet sheet{wendrup::kTaxYear2008};
  sheet.Bind(wendrup::TotalSalary, &salary);
  sheet.Bind(wendrup::WithheldIncomeTax, &withheld);

  QWidget host;
  wendrup::CDlgBody2 panel(&host, sheet);
  if (!panel.Create(&host)) {
    state.SkipWithError("dialog template 155 is missing");
    return;
  }
  host.show();
  panel.show();
  // Alternate payment and refund so the caption and every value change.
  bool refund = false;
  for (auto _ : state) {
    withheld.text = refund ? "2,000,000" : "1,000,000";
    refund = !refund;
    panel.ComputeAndShow();
  }
}
BENCHMARK(BM_ComputeAndShow)->Unit(benchmark::kMicrosecond);

}  // namespace
