// One digit typed into an amount edit of the input form, with live
// regrouping and the repaint it causes. Goal: under 0.3 ms. And one typed
// into the household dialog.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "form/CDlgBody1.h"
#include "form/CDlgHousehold.h"

namespace {

void SendKey(QWidget& target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&target, &release);
}

void BM_TypeDigitIntoAmountEdit(benchmark::State& state) {
  QWidget host;
  wendrup::SettlementSheet sheet{wendrup::kTaxYear2008};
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

// One digit typed into a person's medical expenses in the household dialog
// of ten persons: the household decided again, every verdict and the
// summary rewritten, and the relayout and repaint. Goal: under 4 ms, a
// quarter of a frame at 60 Hz.
namespace {

void BM_TypeDigitIntoHouseholdDialog(benchmark::State& state) {
  using namespace wendrup;
  Household household;
  household.self = {.sex = Sex::Female, .birth = {1970, 5, 1}, .married = true};
  household.persons = {
      {.relation = Relation::Spouse, .sex = Sex::Male, .birth = {1968, 2, 3}, .salary = 5'500'000},
      {.relation = Relation::Parent, .sex = Sex::Male, .birth = {1937, 3, 2}, .label = "아버지"},
      {.relation = Relation::Parent, .sex = Sex::Female, .birth = {1955, 11, 11}},
      {.relation = Relation::Parent, .sex = Sex::Female, .birth = {1941, 4, 4}},
      {.relation = Relation::Child, .sex = Sex::Female, .birth = {2008, 2, 10}},
      {.relation = Relation::Child,
       .sex = Sex::Male,
       .birth = {2001, 6, 30},
       .education = {.school = 2'500'000}},
      {.relation = Relation::Child, .sex = Sex::Male, .birth = {1978, 9, 9}, .disabled = true},
      {.relation = Relation::Child,
       .sex = Sex::Female,
       .birth = {1995, 1, 1},
       .education = {.university = 8'000'000}},
      {.relation = Relation::Sibling, .sex = Sex::Female, .birth = {1990, 1, 5}},
      {.relation = Relation::Sibling, .sex = Sex::Male, .birth = {1992, 7, 7}, .lives_apart = true},
  };
  CDlgHousehold dialog;
  dialog.ShowHousehold(household, false);
  dialog.resize(1600, 700);
  dialog.show();
  dialog.activateWindow();
  for (int round = 0; round < 100 && !dialog.isActiveWindow(); ++round)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  QWidget* medical = nullptr;
  for (QWidget* widget : dialog.findChildren<QWidget*>())
    if (widget->accessibleName() == QStringLiteral("가족 2(아버지) 의료비")) medical = widget;
  if (!medical) {
    state.SkipWithError("no medical edit");
    return;
  }
  medical->setFocus();

  int typed = 0;
  for (auto _ : state) {
    SendKey(*medical, Qt::Key_7, QStringLiteral("7"));
    QApplication::processEvents();  // the repaint
    if (++typed == 9) {
      state.PauseTiming();
      static_cast<QLineEdit*>(medical)->clear();
      QApplication::processEvents();
      typed = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TypeDigitIntoHouseholdDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
