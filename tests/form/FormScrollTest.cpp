// Scrolling the form: line, page and thumb, the wheel, and when the wheel
// goes on to the main window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QScrollBar>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "inputs/FormRows.h"
#include "tests/form/FormTestSupport.h"
#include "tests/support/PointerInput.h"

namespace wendrup::testing {
namespace {

class FormScroll : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    content_height = form.height();
    ASSERT_GT(content_height, 1697) << "the last row ends at 1,697";
    SetMaximum(1000);
  }
  void SetMaximum(int maximum) {
    form.resize(form.width(), content_height - maximum);
    ASSERT_EQ(form.ScrollMaximum(), maximum);
  }
  // The offset, the content and the bar, which move together.
  void ExpectAt(int offset) {
    EXPECT_EQ(form.ScrollPosition(), offset);
    EXPECT_EQ(form.FirstAmountEdit()->y(), kTotalSalaryEditTop - offset) << "content out of step";
    EXPECT_EQ(form.Labels().back().y(), kLastHintTop - offset) << "content not moved as one";
    EXPECT_EQ(form.VerticalScrollBar()->value(), offset) << "bar out of step";
  }
  void MoveTo(int offset) {
    form.OnVScroll(SB_THUMBTRACK, offset);
    ASSERT_EQ(form.ScrollPosition(), offset);
  }
  // One wheel turn over the form's rows; true when it goes on to the
  // window the form lies in (in the program, the main window).
  bool Wheel(int delta, QPoint angle = {}) {
    if (angle.isNull()) angle = QPoint(0, delta);
    return WheelAt(host, form.mapTo(&host, QPoint(300, 300)), angle);
  }

  static constexpr int kTotalSalaryEditTop = 14 - 4 + 3;  // row 1's frame, inset
  // The last row's hint stands beside its edits.
  static constexpr int kLastHintTop = kFormRows.back().y + kFormRows.back().shift;
  int content_height = 0;
};

TEST_F(FormScroll, LineAndPageStepsAreATwentiethAndATenthAtLeastFive) {
  struct Case {
    int maximum, line, page;
  } const cases[] = {{1000, 50, 100}, {80, 5, 8}, {40, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    SetMaximum(c.maximum);
    MoveTo(0);
    form.OnVScroll(SB_LINEDOWN, 0);
    ExpectAt(c.line);
    form.OnVScroll(SB_PAGEDOWN, 0);
    ExpectAt(c.line + c.page);
    form.OnVScroll(SB_PAGEUP, 0);
    ExpectAt(c.line);
    form.OnVScroll(SB_LINEUP, 0);
    ExpectAt(0);
  }
}

TEST_F(FormScroll, StepsNeverRunPastEitherEnd) {
  for (const int code : {SB_LINEUP, SB_PAGEUP}) {
    form.OnVScroll(code, 0);
    ExpectAt(0);
  }
  MoveTo(3);
  form.OnVScroll(SB_PAGEUP, 0);  // by -3, not -100
  ExpectAt(0);

  MoveTo(990);
  form.OnVScroll(SB_PAGEDOWN, 0);  // by 10
  ExpectAt(1000);
  for (const int code : {SB_LINEDOWN, SB_PAGEDOWN}) {
    form.OnVScroll(code, 0);
    ExpectAt(1000);
  }
  // The bar reaches one position past the maximum; the content does not.
  form.OnVScroll(SB_THUMBTRACK, 1001);
  ExpectAt(1000);
  for (const int code : {SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
    form.OnVScroll(code, 200);
    ExpectAt(1000);
  }
  form.OnVScroll(SB_THUMBPOSITION, 400);
  ExpectAt(400);
}

TEST_F(FormScroll, WheelMovesOneStepAndGoesOnOnlyWhenItMoved) {
  EXPECT_FALSE(Wheel(+120)) << "at the top: nothing to pass on";
  ExpectAt(0);
  EXPECT_TRUE(Wheel(-120)) << "the main window scrolls one more step";
  ExpectAt(50);
  EXPECT_TRUE(Wheel(-720));  // several notches at once: still one step
  ExpectAt(100);
  EXPECT_TRUE(Wheel(+240));
  ExpectAt(50);

  MoveTo(960);
  EXPECT_TRUE(Wheel(-120));  // by 40 to the end; the main window then finds it there
  ExpectAt(1000);
  EXPECT_FALSE(Wheel(-120)) << "at the bottom: nothing to pass on";
  ExpectAt(1000);
  EXPECT_TRUE(Wheel(0, QPoint(120, 0))) << "a horizontal wheel is not ours";
  ExpectAt(1000);
}

TEST_F(FormScroll, WheelOverTheBarIsLeftToTheForm) {
  QScrollBar* bar = form.VerticalScrollBar();
  EXPECT_TRUE(WheelAt(host, CentreInWindow(*bar), QPoint(0, -120)));
  ExpectAt(50);  // the form's line step, not one of the bar's own
}

TEST_F(FormScroll, ScrollByAndSizeChangesKeepOffsetBarAndContentTogether) {
  form.ScrollBy(70);
  ExpectAt(70);
  form.ScrollBy(-20);
  ExpectAt(50);
  SetMaximum(600);
  ExpectAt(50);
  SetMaximum(30);  // a taller page: the content comes back to the new end
  ExpectAt(30);
  SetMaximum(-25);  // taller than the content
  ExpectAt(0);
  EXPECT_FALSE(form.VerticalScrollBar()->isEnabled()) << "shown disabled, not hidden";
  EXPECT_TRUE(form.VerticalScrollBar()->isVisible());
}

TEST_F(FormScroll, TabAndEnterBringTheNextRowIntoSightByTheLeastMove) {
  form.resize(form.width(), 300);  // a page of 300 pixels
  // Count rows; the female householder's row between them has an input box
  // beside its filled amount, a tab stop but no edit.
  constexpr int kChildCareRow = RowNumberOf(ChildCareCount);
  CSubEdit& disabled = SecondaryOf(RowNumberOf(DisabledCount));  // y 270: frame 266-286, in sight
  CSubEdit& child_care = SecondaryOf(kChildCareRow);             // y 318: frame 314-334
  CSubEdit& newborn = SecondaryOf(RowNumberOf(BirthAdoptionCount));  // y 342: frame 338-358
  CBtnInputBox& householder = InputBoxOf(RowNumberOf(FemaleHouseholderDeduction));
  Focus(disabled);
  ExpectAt(0);

  QTest::keyClick(&disabled, Qt::Key_Return);  // Enter moves on to the next edit
  ASSERT_EQ(QApplication::focusWidget(), &child_care);
  ExpectAt(34);  // the row ends at 334: 334 - 300
  // Tab visits the row's arrows, in sight already, then the next row.
  QTest::keyClick(&child_care, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &ArrowOf(kChildCareRow, true));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &ArrowOf(kChildCareRow, false));
  ExpectAt(34);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &newborn);
  ExpectAt(58);  // 358 - 300
  QTest::keyClick(&newborn, Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), &child_care);
  ExpectAt(58);  // the child care row is in sight: nothing moves

  MoveTo(300);  // the householder's box (frame 292-312) is now 8 pixels above the top
  QTest::keyClick(&child_care, Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), &householder);
  ExpectAt(289);  // the box, 292-312, with the 3 pixels kept above an edit's frame
  MoveTo(300);
  QTest::keyClick(&child_care, Qt::Key_Return, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), &disabled);
  ExpectAt(266);

  // Focus given otherwise (a click, start over) moves nothing.
  Focus(AmountOf(RowNumberOf(TotalSalary)));
  ExpectAt(266);
}

// The relative luminance of a colour and the contrast of two, as the web's
// accessibility guidelines define them.
double Luminance(QColor c) {
  const auto channel = [](double v) {
    v /= 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(FormScroll, TheThumbStandsOutFromItsTrack) {
  form.resize(form.width(), 300);
  QScrollBar& bar = *form.VerticalScrollBar();
  const QImage shown = bar.grab().toImage();
  // At the top: the thumb just below the up arrow, the track near the bottom
  // above the down arrow.
  const int x = bar.width() / 2;
  const QColor on_thumb(shown.pixel(x, bar.width() + 10));
  const QColor on_track(shown.pixel(x, bar.height() - bar.width() - 10));
  EXPECT_GE(Contrast(on_thumb, on_track), 3.0)
      << on_thumb.name().toStdString() << " on " << on_track.name().toStdString();
}

}  // namespace
}  // namespace wendrup::testing
