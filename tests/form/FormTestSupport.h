// The input form on the offscreen platform, in an active window, bound to a
// sheet of its own, with helpers that find a row's controls the way a
// screen reader does: by the row's caption. A test names a row by what it
// holds, never by where it stands, so a row added to the form moves no test
// but those that pin the places themselves.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "engine/SettlementSheet.h"
#include "engine/Slots.h"
#include "engine/TaxYear.h"
#include "form/CDlgBody1.h"
#include "inputs/FormRows.h"

namespace wendrup::testing {

// The number of the row that binds `slot` to one of its edits: its amount,
// its count or payment, or its second edit. A slot no row binds does not
// compile.
consteval int RowNumberOf(Slot slot) {
  for (const FormRow& row : kFormRows)
    if (row.amount_slot == slot || row.secondary_slot == slot || row.second.slot == slot)
      return row.number;
  throw "no row binds that slot";
}

// The rows several suites use, by the slot each binds.
inline constexpr int kSalaryRow = RowNumberOf(TotalSalary);
inline constexpr int kWithheldRow = RowNumberOf(WithheldIncomeTax);
inline constexpr int kSpouseRow = RowNumberOf(SpouseDeduction);
inline constexpr int kParentsRow = RowNumberOf(ParentsCount);
inline constexpr int kFemaleHouseholderRow = RowNumberOf(FemaleHouseholderDeduction);
inline constexpr int kPensionRow = RowNumberOf(NationalPension);
inline constexpr int kHousingSavingsRow = RowNumberOf(HousingSavings);
inline constexpr int kInvestmentRow = RowNumberOf(InvestmentUnion);

// The scroll messages as the scroll bar sends them.
class TestForm : public CDlgBody1 {
 public:
  using CDlgBody1::CDlgBody1;
  using CDlgBody1::OnVScroll;
};

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The nth amount or secondary edit of row number `row`.
  CMoneyEdit& AmountOf(int row, int nth = 0);
  CSubEdit& SecondaryOf(int row, int nth = 0);
  CBtnInputBox& InputBoxOf(int row);
  // The up (step > 0) or down arrow beside the count edit of `row`.
  CMyBtn& ArrowOf(int row, bool up);

  // Gives `edit` the keyboard focus; focus events arrive at once.
  static void Focus(QWidget& edit);
  // Moves the focus out of the form.
  void Leave() { Focus(outside); }
  static void Type(QWidget& edit, const char* keys);
  // A click at the middle of `button` through the window, as a person
  // points at it.
  static void Click(QWidget& button);

  QWidget host;
  SettlementSheet sheet{kTaxYear2008};
  QLineEdit outside{&host};
  TestForm form{&host, sheet};
};

// The caption of `row` as the edits carry it in their accessible names,
// before the part of the row they are.
QString AccessibleCaption(int row);
// The number of the row whose caption is `caption` as AccessibleCaption
// gives it ("직계존속", "21.총급여"); fails the test when no row has it.
int RowCaptioned(const QString& caption);

}  // namespace wendrup::testing
