// The main window: skin layout at start, anchoring on resize, the minimum
// size, Enter and Escape, the calculator button and the about box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/CDlgMain.h"
#include "controls/CLabel.h"
#include "tests/app/OfflineNotices.h"

namespace wendrup {
namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    QApplication::processEvents();
  }
  QRect Item(int id) { return window.GetDlgItem(id)->geometry(); }

  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(MainWindowTest, StartsAtTheTemplateSizeWithTheSkinInPlace) {
  EXPECT_EQ(window.size(), QSize(402, 592));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Wendrup 2008 - Orvanta"));
  EXPECT_EQ(window.FrameRect(), QRect(2, 78, 398, 403));  // 2, 78, W-4, H-189
  EXPECT_EQ(Item(1023), QRect(322, 12, 68, 23));          // W-80
  EXPECT_EQ(Item(1022), QRect(80, 484, 102, 25));         // H-108
  EXPECT_EQ(Item(1030), QRect(286, 484, 102, 25));
  EXPECT_EQ(Item(1001), QRect(71, 518, 260, 62));  // (W-260)/2, H-74
  EXPECT_EQ(Item(1029), QRect(398, 584, 4, 8));
  EXPECT_EQ(window.NoticeLabel().GetWindowText(), QStringLiteral("공지사항"));
}

TEST_F(MainWindowTest, ResizeKeepsEachControlOnItsEdges) {
  window.resize(800, 700);
  QApplication::processEvents();
  EXPECT_EQ(window.FrameRect(), QRect(2, 78, 796, 511));  // all four edges
  EXPECT_EQ(Item(1022), QRect(478, 592, 102, 25));        // 220 from the right, 83 from the bottom
  EXPECT_EQ(Item(1030), QRect(684, 592, 102, 25));
  EXPECT_EQ(Item(1023), QRect(720, 12, 68, 23));    // top right
  EXPECT_EQ(Item(1001), QRect(270, 626, 260, 62));  // centred: 400 - 130
  EXPECT_EQ(Item(1025), QRect(4, 0, 796, 41));      // top edge stretches
  EXPECT_EQ(Item(1032), QRect(798, 8, 2, 684));     // right edge stretches in height
  EXPECT_EQ(Item(161), QRect(5, 4, 259, 30));       // the logo stays
  EXPECT_EQ(Item(1041), QRect(37, 53, 355, 20));    // the notice text stays
}

TEST_F(MainWindowTest, DraggingStopsAtTheMinimumSize) {
  window.resize(300, 200);
  QApplication::processEvents();
  // The minimum is the whole window's, frame included.
  EXPECT_EQ(window.frameGeometry().size(), QSize(400, 250));
}

TEST_F(MainWindowTest, EnterDoesNothingAndEscapeEndsTheWindow) {
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&window, &enter);
  EXPECT_TRUE(window.isVisible());

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window.ResultButton(), &escape);  // from a button, as a user would
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(MainWindowTest, CalculatorButtonStartsTheCalculatorAndIgnoresFailure) {
  int started = 0;
  window.SetCalculatorStarter([&] {
    ++started;
    return false;  // no calculator on this machine: nothing else happens
  });
  window.CalculatorButton().click();
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, F1OpensTheAboutBox) {
  int opened = 0;
  window.SetAboutBoxRunner([&] { ++opened; });
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&window, &f1);
  EXPECT_EQ(opened, 1);
}

TEST_F(MainWindowTest, BuiltInBannerShowsStill) {
  EXPECT_EQ(window.Banner().size(), QSize(260, 62));
  EXPECT_FALSE(window.Banner().IsAnimating());
}

}  // namespace
}  // namespace wendrup
