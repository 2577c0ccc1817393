// Scrolling the result panel: the steps, the ends, the wheel and the moves
// that the main window's wheel handler makes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QWidget>

#include "results/CDlgBody2.h"
#include "tests/engine/TestSheet.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

// The scroll messages as the scroll bar sends them.
class Panel : public CDlgBody2 {
 public:
  using CDlgBody2::CDlgBody2;
  using CDlgBody2::OnVScroll;
};

class ResultPanelScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(panel.Create(&host));
    host.resize(600, 1100);
    host.show();
    panel.show();
    content_height = panel.height();  // H, taken at initialisation
    first_label_top = FirstLabelTop();
  }
  // Sizes the page so that the scroll maximum is `maximum`.
  void SetMaximum(int maximum) {
    panel.resize(panel.width(), content_height - maximum);
    ASSERT_EQ(panel.ScrollMaximum(), maximum);
  }
  int FirstLabelTop() const { return panel.CellLabel(0).y(); }
  // Checks the offset, the content's place and the bar together.
  void ExpectAt(int offset) const {
    EXPECT_EQ(panel.ScrollPosition(), offset);
    EXPECT_EQ(FirstLabelTop(), first_label_top - offset) << "content out of step";
    if (const QScrollBar* bar = panel.VerticalScrollBar()) {
      EXPECT_EQ(bar->value(), offset) << "bar out of step";
    }
  }
  // A wheel turn over the panel's cells, through the window it lies in.
  void Wheel(QPoint angle, bool* passed_on = nullptr) {
    const bool reached_host = testing::WheelAt(host, panel.mapTo(&host, QPoint(100, 100)), angle);
    if (passed_on) *passed_on = reached_host;
  }

  testing::TestSheet sheet;
  QWidget host;
  Panel panel{&host, sheet.Sheet()};
  int content_height = 0;
  int first_label_top = 0;
};

TEST_F(ResultPanelScroll, StepsAreATwentiethAndATenthOfTheMaximumAtLeastFive) {
  struct Case {
    int maximum, line, page;
  } const cases[] = {{300, 15, 30}, {80, 5, 8}, {40, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    SetMaximum(c.maximum);
    panel.OnVScroll(SB_LINEDOWN, 0);
    ExpectAt(c.line);
    panel.OnVScroll(SB_PAGEDOWN, 0);
    ExpectAt(c.line + c.page);
    panel.OnVScroll(SB_PAGEUP, 0);
    ExpectAt(c.line);
    panel.OnVScroll(SB_LINEUP, 0);
    ExpectAt(0);
  }
}

TEST_F(ResultPanelScroll, StopsExactlyAtEitherEnd) {
  SetMaximum(300);
  panel.OnVScroll(SB_THUMBTRACK, 297);
  ExpectAt(297);
  panel.OnVScroll(SB_LINEDOWN, 0);  // 3 before the end: moves by 3, not 15
  ExpectAt(300);
  panel.OnVScroll(SB_LINEDOWN, 0);
  panel.OnVScroll(SB_PAGEDOWN, 0);
  ExpectAt(300);

  panel.OnVScroll(SB_THUMBPOSITION, 10);
  ExpectAt(10);
  panel.OnVScroll(SB_PAGEUP, 0);  // 10 from the top: moves by 10, not 30
  ExpectAt(0);
  panel.OnVScroll(SB_LINEUP, 0);
  panel.OnVScroll(SB_PAGEUP, 0);
  ExpectAt(0);
}

// The bar's range reaches one position past the maximum, as the platform's
// does; dragged there, the content stops at the maximum, as the form's does.
TEST_F(ResultPanelScroll, DraggingTheBarToTheBottomStopsAtTheMaximum) {
  SetMaximum(80);
  QScrollBar* bar = panel.VerticalScrollBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->maximum(), 81);
  bar->setSliderDown(true);  // the thumb held, as while dragging
  bar->setSliderPosition(bar->maximum());
  ExpectAt(80);
  bar->setSliderDown(false);
  ExpectAt(80);
}

TEST_F(ResultPanelScroll, IgnoresOtherScrollCodes) {
  SetMaximum(300);
  panel.OnVScroll(SB_THUMBTRACK, 100);
  for (const int code : {SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
    panel.OnVScroll(code, 200);
    ExpectAt(100);
  }
}

TEST_F(ResultPanelScroll, WheelMovesOneLineStepAndPassesTheEventOn) {
  SetMaximum(300);
  bool passed_on = false;
  Wheel(QPoint(0, -120), &passed_on);  // towards the user: down
  ExpectAt(15);
  EXPECT_TRUE(passed_on) << "the main window never sees the wheel";
  Wheel(QPoint(0, -720));  // one step whatever the delta
  ExpectAt(30);
  Wheel(QPoint(0, 240), &passed_on);
  ExpectAt(15);
  EXPECT_TRUE(passed_on);
  Wheel(QPoint(120, 0), &passed_on);  // a horizontal wheel does not scroll
  ExpectAt(15);
  EXPECT_TRUE(passed_on);
}

TEST_F(ResultPanelScroll, ScrollByMovesOffsetBarAndContentTogether) {
  SetMaximum(300);
  panel.ScrollBy(7);
  ExpectAt(7);
  panel.ScrollBy(-7);
  ExpectAt(0);
}

TEST_F(ResultPanelScroll, ResizeKeepsTheOffsetWhileItStillFits) {
  SetMaximum(300);
  panel.OnVScroll(SB_THUMBTRACK, 100);
  SetMaximum(200);
  ExpectAt(100);
  // A taller page leaves room for less: the content comes back to its end.
  SetMaximum(40);
  ExpectAt(40);
  SetMaximum(-25);  // taller than the content
  ExpectAt(0);
  panel.OnVScroll(SB_LINEDOWN, 0);
  ExpectAt(0);
}

TEST_F(ResultPanelScroll, SizeSetsUpTheScrollBarThatScrollsTheContent) {
  QScrollBar* bar = panel.VerticalScrollBar();
  ASSERT_NE(bar, nullptr) << "dialog template 155 needs the vscroll style";
  SetMaximum(300);
  EXPECT_TRUE(bar->isEnabled());
  EXPECT_EQ(bar->pageStep(), content_height - 300);
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // its down arrow
  ExpectAt(15);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  ExpectAt(45);
  SetMaximum(-25);
  EXPECT_FALSE(bar->isEnabled()) << "nothing to scroll: shown disabled";
}

}  // namespace
}  // namespace wendrup
