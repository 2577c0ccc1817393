// The group box: its title and header font, and collapsing that hides its
// controls and pulls the groups below it up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/PointerInput.h"

#include "controls/CGroup.h"

namespace wendrup {
namespace {

// Groups and controls on one parent; Paint() gives every group its first
// paint, as showing the window would.
class GroupTest : public ::testing::Test {
 protected:
  GroupTest() { parent_.resize(600, 800); }

  CGroup* AddGroup(const QRect& rect) {
    auto* group = new CGroup(&parent_);
    group->setGeometry(rect);
    return group;
  }
  QWidget* AddControl(const QRect& rect) {
    auto* control = new QLabel(QStringLiteral("x"), &parent_);
    control->setGeometry(rect);
    return control;
  }
  void Paint() { parent_.grab(); }

  QWidget parent_;
};

TEST_F(GroupTest, TitleSitsInTheHeaderInABoldItalicFont) {
  CGroup* group = AddGroup(QRect(10, 10, 200, 125));
  group->setText(QStringLiteral("Group"));
  ASSERT_EQ(group->logicalDpiX(), 96);
  Paint();
  EXPECT_EQ(group->TitleOrigin(), QPoint(7, 4));  // 0.3 × 25, 0.5 × (25 - 12 - 5)
  const QFont& font = group->HeaderFont();
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_EQ(font.pixelSize(), 16);  // 12 points at 96 dpi
}

TEST_F(GroupTest, CollapsingPullsTheGroupsBelowUpByTheBodyHeightAndBack) {
  CGroup* upper = AddGroup(QRect(10, 10, 300, 125));
  QWidget* upper_control = AddControl(QRect(20, 40, 50, 20));
  CGroup* lower = AddGroup(QRect(10, 150, 300, 80));
  QWidget* lower_control = AddControl(QRect(20, 180, 50, 20));
  CGroup* beside = AddGroup(QRect(400, 150, 100, 80));  // not under the upper group

  upper->Toggle();  // never painted: nothing to toggle yet
  EXPECT_FALSE(upper->IsCollapsed());
  EXPECT_EQ(lower->y(), 150);

  Paint();
  upper->Toggle();
  EXPECT_TRUE(upper->IsCollapsed());
  EXPECT_TRUE(upper_control->isHidden());
  EXPECT_EQ(lower->geometry(), QRect(10, 50, 300, 80));  // 125 - 25 header = 100 up
  EXPECT_EQ(lower_control->geometry(), QRect(20, 80, 50, 20));
  EXPECT_EQ(beside->y(), 150);
  EXPECT_EQ(upper->geometry(), QRect(10, 10, 300, 125));  // the group keeps its own place

  upper->Toggle();
  EXPECT_FALSE(upper->IsCollapsed());
  EXPECT_FALSE(upper_control->isHidden());
  EXPECT_EQ(lower->y(), 150);
  EXPECT_EQ(lower_control->y(), 180);
}

TEST_F(GroupTest, ANestedGroupNeitherMovesNorMovesOthers) {
  CGroup* outer = AddGroup(QRect(10, 10, 300, 300));
  CGroup* nested = AddGroup(QRect(20, 40, 200, 125));
  QWidget* nested_control = AddControl(QRect(30, 80, 50, 20));
  CGroup* below = AddGroup(QRect(10, 350, 300, 50));

  // The nested group is painted before the group around it scans, and not
  // again after.
  nested->grab();
  outer->grab();
  below->grab();
  EXPECT_TRUE(nested->IsNested());
  EXPECT_FALSE(nested->IsMovable());

  nested->Toggle();
  EXPECT_TRUE(nested_control->isHidden());
  EXPECT_EQ(below->y(), 350);
  nested->Toggle();

  outer->Toggle();
  EXPECT_EQ(below->y(), 350 - 275);
  EXPECT_EQ(nested->y(), 40);  // hidden with the outer group's controls, not moved
  EXPECT_TRUE(nested->isHidden());
  EXPECT_TRUE(nested_control->isHidden());
}

TEST_F(GroupTest, RecordsAtMostAHundredControls) {
  CGroup* group = AddGroup(QRect(0, 0, 500, 500));
  for (int i = 0; i < CGroup::kMaxContained + 5; ++i) AddControl(QRect(10 + i, 30, 5, 5));
  AddControl(QRect(0, 30, 5, 5));  // on the group's left edge: not strictly inside
  Paint();
  EXPECT_EQ(static_cast<int>(group->ContainedControls().size()), CGroup::kMaxContained);
}

TEST_F(GroupTest, TheControlsInsideTakeTheClicksThroughTheGroup) {
  auto* button = new QPushButton(QStringLiteral("inside"), &parent_);
  button->setGeometry(20, 40, 80, 24);
  CGroup* group = AddGroup(QRect(10, 10, 200, 125));
  group->raise();  // stacked over what it holds
  parent_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent_));

  EXPECT_EQ(testing::WidgetAt(parent_, testing::CentreInWindow(*button)), button);
  QSignalSpy clicked(button, &QPushButton::clicked);
  testing::ClickOn(*button);
  EXPECT_EQ(clicked.count(), 1);
  // Its header band is no target either: the press there is the parent's.
  EXPECT_EQ(testing::WidgetAt(parent_, QPoint(150, 15)), &parent_);
}

}  // namespace
}  // namespace wendrup
