// Every control a person can use answers where it is drawn: the widget the
// main window finds at the centre of each control is that control (or a
// part of it), in both views and with the form scrolled to the bottom.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

using testing::CentreInWindow;
using testing::WidgetAt;

struct Target {
  QWidget* control;
  QString what;
};

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The main window's own controls, the same in both views.
  std::vector<Target> WindowControls() {
    return {{&window.ResultButton(), "result button"},
            {&window.SaveButton(), "save button"},
            {&window.StartOverButton(), "start-over button"},
            {&window.CalculatorButton(), "calculator button"},
            {&window.NoticeLabel(), "notice label"},
            {&window.Banner(), "banner"}};
  }

  // The form's controls whose centre lies in the part of the form that
  // shows: a control scrolled out of sight cannot be pointed at.
  std::vector<Target> VisibleFormControls() {
    CDlgBody1& form = window.InputForm();
    std::vector<Target> targets;
    auto add = [&](QWidget& control, const QString& what) {
      const QPoint centre = control.mapTo(&form, control.rect().center());
      if (form.ClientRect().contains(centre)) targets.push_back({&control, what});
    };
    for (CMoneyEdit& edit : form.AmountEdits()) add(edit, "amount edit " + edit.accessibleName());
    for (CSubEdit& edit : form.SecondaryEdits())
      add(edit, "count or payment edit " + edit.accessibleName());
    for (CBtnInputBox& button : form.InputBoxButtons())
      add(button, "input box of " + button.Target()->accessibleName());
    for (CMyBtn& arrow : form.CountArrows())
      add(arrow, QStringLiteral("%1 arrow of %2")
                     .arg(arrow.Step() > 0 ? "up" : "down", arrow.LinkedEdit()->accessibleName()));
    targets.push_back({form.VerticalScrollBar(), "the form's scroll bar"});
    return targets;
  }

  // The result panel's value cells whose centre shows, each named by its
  // line and figure.
  std::vector<Target> VisibleResultValues() {
    CDlgBody2& panel = window.ResultPanel();
    std::vector<Target> targets;
    for (int slot = kFirstComputedSlot; slot <= kLastComputedSlot; ++slot) {
      auto* cell = const_cast<CLabel*>(panel.ValueLabel(static_cast<Slot>(slot)));
      if (cell && panel.ClientRect().contains(cell->mapTo(&panel, cell->rect().center())))
        targets.push_back({cell, "value cell " + cell->accessibleName()});
    }
    return targets;
  }

  // Checks every target; returns how many were checked.
  int ExpectEachAnswersAtItsCentre(const std::vector<Target>& targets) {
    for (const Target& t : targets) {
      const QPoint centre = CentreInWindow(*t.control);
      QWidget* found = WidgetAt(window, centre);
      EXPECT_TRUE(found == t.control || t.control->isAncestorOf(found))
          << t.what.toStdString() << " at (" << centre.x() << ", " << centre.y()
          << ") is covered by a " << found->metaObject()->className();
    }
    return static_cast<int>(targets.size());
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(HitTest, InputViewAnswersEverywhere) {
  ExpectEachAnswersAtItsCentre(WindowControls());
  // The first rows: 2 amount edits, the spouse input box, three count rows
  // with their arrows... at least a dozen controls show at the top.
  EXPECT_GE(ExpectEachAnswersAtItsCentre(VisibleFormControls()), 12);
}

TEST_F(HitTest, InputViewScrolledToTheBottomAnswersEverywhere) {
  CDlgBody1& form = window.InputForm();
  form.ScrollBy(form.ScrollMaximum() - form.ScrollPosition());
  ASSERT_EQ(form.ScrollPosition(), form.ScrollMaximum());
  ExpectEachAnswersAtItsCentre(WindowControls());
  EXPECT_GE(ExpectEachAnswersAtItsCentre(VisibleFormControls()), 12);
  // The last amount edit, the total of row 63's neighbours, is in sight now.
  const CMoneyEdit& last = form.AmountEdits().back();
  EXPECT_TRUE(form.ClientRect().contains(last.mapTo(&form, last.rect().center())));
}

TEST_F(HitTest, ResultViewAnswersEverywhere) {
  window.ResultButton().click();
  ASSERT_TRUE(window.IsResultView());
  QApplication::processEvents();
  std::vector<Target> targets = WindowControls();
  targets.push_back({window.ResultPanel().VerticalScrollBar(), "the result panel's scroll bar"});
  ExpectEachAnswersAtItsCentre(targets);
  // Lines 21 to 30 at least, and the head counts beside them.
  EXPECT_GE(ExpectEachAnswersAtItsCentre(VisibleResultValues()), 12);

  // Scrolled to the bottom: the tax table's values.
  CDlgBody2& panel = window.ResultPanel();
  panel.ScrollBy(panel.ScrollMaximum() - panel.ScrollPosition());
  EXPECT_GE(ExpectEachAnswersAtItsCentre(VisibleResultValues()), 9);
}

}  // namespace
}  // namespace wendrup
