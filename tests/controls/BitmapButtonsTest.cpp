// The spin arrow's steps, limits and cursor, and the owner-given cursor of
// the bitmap button.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "controls/CMyBitmapButton.h"
#include "controls/CMyBtn.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

// An arrow linked to an edit, both on a shown parent, as the form has them.
class SpinArrowTest : public ::testing::Test {
 protected:
  SpinArrowTest() {
    // Both widgets belong to parent_, which deletes them, so the fixture has no clean-up of its
    // own.
    edit_ = new QLineEdit(&parent_);
    arrow_ = new CMyBtn(&parent_);
    arrow_->setGeometry(0, 30, 8, 5);
    arrow_->SetLinkedEdit(edit_);
    parent_.show();
    // EXPECT rather than ASSERT, since a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent_));
  }

  // Shows `text`, presses and releases the arrow; returns what the edit shows.
  QString Press(const QString& text, int step, int limit) {
    // Text, step and limit are all set again on each call, so one case of a table cannot influence
    // the next.
    edit_->setText(text);
    arrow_->SetStep(step);
    arrow_->SetLimit(limit);
    testing::ClickOn(*arrow_);
    return edit_->text();
  }

  QWidget parent_;
  QLineEdit* edit_;
  CMyBtn* arrow_;
};

TEST_F(SpinArrowTest, StepsAndStopsAtTheLimit) {
  struct Case {
    const char* name;
    const char* shown;
    // The sign of the step decides what the limit means: a maximum when stepping up, a minimum
    // when stepping down. A step of 0 ignores it, as the row that keeps 1234 with a limit of 0
    // shows.
    int step, limit;
    const char* written;
  };
  // The value is stepped first and then held at the limit: 12 + 1 = 13 becomes 8, and -3 - 1 = -4
  // becomes 0. Text without a number counts as 0, so "abc" gives 1 going up, and going down -1,
  // held at 0. In the last row the sum does not fit in 32 bits and the limit must still come out.
  const Case cases[] = {
      {"up below the limit", "7", 1, 8, "8"},
      {"up at the limit", "8", 1, 8, "8"},
      {"up past the limit", "12", 1, 8, "8"},
      {"down at the limit", "0", -1, 0, "0"},
      {"down to the limit", "1", -1, 0, "0"},
      {"down below the limit", "-3", -1, 0, "0"},
      {"down above the limit", "5", -1, 0, "4"},
      {"separators are dropped", "1,234", 1, 10000, "1235"},
      {"written without separators", "1,234", 0, 0, "1234"},
      {"negative result keeps its sign", "-3", -1, -10, "-4"},
      {"leading blanks, trailing text", "  6명", 1, 8, "7"},
      {"not a number, up", "abc", 1, 8, "1"},
      {"not a number, down", "abc", -1, 0, "0"},
      {"at the 32-bit edge", "2147483647", 1, 2147483647, "2147483647"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Press(QString::fromUtf8(c.shown), c.step, c.limit), QString::fromUtf8(c.written))
        << c.name;
}

TEST_F(SpinArrowTest, OneLeftPressRunsTheEditsChangeHandlingOnce) {
  edit_->setText(QStringLiteral("2"));
  arrow_->SetStep(1);
  arrow_->SetLimit(8);
  // Created after setText(), so that the change made by the setup is not counted.
  QSignalSpy changes(edit_, &QLineEdit::textChanged);

  // Press and release are sent separately to show which of them changes the edit.
  testing::PressAt(parent_, testing::CentreInWindow(*arrow_));
  ASSERT_EQ(changes.count(), 1);  // on the press, before any release
  EXPECT_EQ(changes.at(0).at(0).toString(), QStringLiteral("3"));
  EXPECT_TRUE(arrow_->isDown());  // the default handling still presses the button
  testing::ReleaseAt(parent_, testing::CentreInWindow(*arrow_));
  EXPECT_EQ(changes.count(), 1);

  // The right button must neither step the value nor signal a change.
  testing::ClickOn(*arrow_, Qt::RightButton);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(edit_->text(), QStringLiteral("3"));
}

TEST_F(SpinArrowTest, WithoutALinkedEditAPressChangesNothing) {
  edit_->setText(QStringLiteral("5"));
  arrow_->SetLinkedEdit(nullptr);
  arrow_->SetStep(1);
  arrow_->SetLimit(8);
  // The click signal must still arrive: without an edit the arrow behaves as an ordinary button.
  QSignalSpy clicks(arrow_, &QAbstractButton::clicked);
  testing::ClickOn(*arrow_);
  EXPECT_EQ(edit_->text(), QStringLiteral("5"));
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SpinArrowTest, ShowsTheHandCursorFromTheFirstHoverOn) {
  // Qt sets this attribute when a widget is given a cursor of its own, so false means that none
  // was set at construction.
  EXPECT_FALSE(arrow_->testAttribute(Qt::WA_SetCursor));
  // The arrow sits at (0, 30) in its parent, so its local point (1, 1) is (1, 31) in the window.
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 31), QPointF(1, 31));
  // sendEvent() delivers at once, so the cursor can be checked without running the event loop.
  QCoreApplication::sendEvent(arrow_, &enter);
  EXPECT_EQ(arrow_->cursor().shape(), Qt::PointingHandCursor);
}

TEST(BitmapButtonCursor, ShowsTheOwnersCursorOrTheUsualOne) {
  QWidget parent;
  CMyBitmapButton with_cursor(&parent), without_cursor(&parent);
  with_cursor.SetCursor(QCursor(Qt::PointingHandCursor));

  EXPECT_EQ(with_cursor.cursor().shape(), Qt::PointingHandCursor);
  ASSERT_TRUE(with_cursor.Cursor().has_value());
  EXPECT_FALSE(without_cursor.Cursor().has_value());
  EXPECT_FALSE(without_cursor.testAttribute(Qt::WA_SetCursor));
  // A widget without its own cursor reports its parent's, here the default arrow.
  EXPECT_EQ(without_cursor.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace wendrup
