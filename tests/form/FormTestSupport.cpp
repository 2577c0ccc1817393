// The form fixture and its finders.
#include "tests/form/FormTestSupport.h"

#include <QApplication>
#include <QTest>

#include "inputs/FormRows.h"
#include "tests/support/PointerInput.h"

namespace wendrup::testing {
namespace {

// The nth edit named by `caption`: the caption alone, or the caption and
// the part of its row ("자녀 인원").
template <class Edit>
Edit& NthNamed(CDlgBody1& form, const QString& caption, int nth) {
  QList<Edit*> named;
  for (Edit* edit : form.findChildren<Edit*>()) {
    const QString name = edit->accessibleName();
    // The space after the caption keeps a longer caption with the same beginning out: "자녀" takes
    // "자녀 인원" but not "자녀양육비".
    if (name == caption || name.startsWith(caption + u' ')) named.append(edit);
  }
  if (nth >= named.size()) {
    ADD_FAILURE() << "no edit " << nth << " named " << caption.toStdString();
    // A reference must be returned and there is none to give, so the whole test program ends here,
    // not just this test.
    std::abort();
  }
  return *named[nth];
}

}  // namespace

QString AccessibleCaption(int row) {
  // Rows count from 1 and the table from 0, so row 1 is read at index 0; the table has to stay in
  // number order.
  const std::string_view caption = kFormRows.at(row - 1).caption;
  QString name =
      QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())).simplified();
  // A screen reader hears no leading dash ("  - 자녀" is "자녀").
  while (!name.isEmpty() && (name.front().isPunct() || name.front().isSpace())) name.remove(0, 1);
  return name;
}

int RowCaptioned(const QString& caption) {
  // Rows are tried in table order; if two share a caption, the first is returned.
  for (const FormRow& row : kFormRows)
    if (AccessibleCaption(row.number) == caption) return row.number;
  ADD_FAILURE() << "no row captioned " << caption.toStdString();
  std::abort();
}

void FormTest::SetUp() {
  ASSERT_TRUE(form.Create(&host));
  host.resize(1300, 800);
  host.show();
  host.activateWindow();
  // Qt reports a focus widget only in the active window, so without this wait the check in Focus
  // could fail.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
}

CMoneyEdit& FormTest::AmountOf(int row, int nth) {
  return NthNamed<CMoneyEdit>(form, AccessibleCaption(row), nth);
}

CSubEdit& FormTest::SecondaryOf(int row, int nth) {
  return NthNamed<CSubEdit>(form, AccessibleCaption(row), nth);
}

CBtnInputBox& FormTest::InputBoxOf(int row) {
  // The row's first amount edit, compared by address with each button's target.
  CMoneyEdit* amount = &AmountOf(row);
  for (CBtnInputBox& button : form.InputBoxButtons())
    if (button.Target() == amount) return button;
  ADD_FAILURE() << "row " << row << " has no input box";
  std::abort();
}

CMyBtn& FormTest::ArrowOf(int row, bool up) {
  CSubEdit* count = &SecondaryOf(row);
  // Arrows of one count edit differ by the sign of their step; a step of 0 would pass as down.
  for (CMyBtn& arrow : form.CountArrows())
    if (arrow.LinkedEdit() == count && (arrow.Step() > 0) == up) return arrow;
  ADD_FAILURE() << "row " << row << " has no arrow";
  std::abort();
}

void FormTest::Focus(QWidget& edit) {
  edit.setFocus();
  EXPECT_EQ(QApplication::focusWidget(), &edit);
}

// Keys go straight to `edit`, focused or not; call Focus first where focus events matter.
void FormTest::Type(QWidget& edit, const char* keys) { QTest::keyClicks(&edit, keys); }

void FormTest::Click(QWidget& button) { ClickOn(button); }

}  // namespace wendrup::testing
