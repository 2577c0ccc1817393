// One digit typed into an amount edit of the input form, with live
// regrouping and the repaint it causes. Goal: under 0.3 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "engine/SettlementSheet.h"
#include "form/CDlgBody1.h"

namespace {

void SendKey(QWidget& target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &release);
}

void BM_TypeDigitIntoAmountEdit(benchmark::State& state) {
  QWidget host;
  wendrup::SettlementSheet sheet;
  wendrup::CDlgBody1 form(&host, sheet);
  if (!form.Create(&host)) {
    state.SkipWithError("dialog template 132 is missing");
    return;
  }
  host.resize(1300, 800);
  host.show();
  host.activateWindow();
  // Focus events arrive only in the active window.
  for (int round = 0; round < 100 && !host.isActiveWindow(); ++round)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  wendrup::CMoneyEdit& edit = *form.FirstAmountEdit();
  edit.setFocus();
  if (!edit.hasFocus()) {
    state.SkipWithError("the edit did not get the focus");
    return;
  }

  int typed = 0;
  for (auto _ : state) {
    SendKey(edit, Qt::Key_7, QStringLiteral("7"));
    QApplication::processEvents();  // the repaint
    // Nine digits at most, so every digit is regrouped as a typical amount.
    if (++typed == 9) {
      state.PauseTiming();
      edit.clear();
      QApplication::processEvents();
      typed = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeDigitIntoAmountEdit)->Unit(benchmark::kMicrosecond);

}  // namespace
