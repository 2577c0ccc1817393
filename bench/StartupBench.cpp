// Start-up to the first complete paint: the main window against a plain
// dialog with a single label.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>

#include "app/CDlgMain.h"

namespace {

void BM_StartupPlainDialog(benchmark::State& state) {
  for (auto _ : state) {
    QDialog dialog;
    dialog.resize(402, 592);
    QLabel label(QStringLiteral("공지사항"), &dialog);
    dialog.show();
    QPixmap painted = dialog.grab();  // every widget painted once
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}
BENCHMARK(BM_StartupPlainDialog)->Unit(benchmark::kMicrosecond);

void BM_StartupMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    wendrup::NoticeSettings offline;
    offline.notice_host =
        QStringLiteral("127.0.0.1:9");  // refused at once: no network in the figure
    wendrup::CDlgMain window(nullptr, offline);
    window.Create(nullptr);
    window.show();
    QPixmap painted = window.grab();
    benchmark::DoNotOptimize(painted.cacheKey());
  }
}
BENCHMARK(BM_StartupMainWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
