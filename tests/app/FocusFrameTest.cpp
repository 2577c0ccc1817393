// Every button of the main window looks different when it has the focus: a
// frame of at least 3 : 1 against what it covers, however the focus came
// (the program's own setFocus included, for which the desktop style draws
// nothing). Pixels of each button grabbed focused and not are compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "app/CDlgMain.h"
#include "platform/FocusFrameStyle.h"
#include "tests/app/OfflineNotices.h"

namespace wendrup {
namespace {

// The relative luminance of WCAG 2 and the contrast ratio of two colours.
double Luminance(QRgb rgb) {
  const auto channel = [](int c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct FocusLook {
  int perimeter = 0;  // the button's rim, in pixels
  int framed = 0;     // pixels near the rim that change by 3 : 1 or more
};

// How deep in from the rim a frame is looked for.
constexpr int kFrameDepth = 3;

FocusLook Compare(QWidget& button, Qt::FocusReason reason) {
  button.clearFocus();
  QApplication::processEvents();
  const QImage unfocused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  button.setFocus(reason);
  QApplication::processEvents();
  EXPECT_TRUE(button.hasFocus());
  const QImage focused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
  FocusLook look;
  const int w = unfocused.width(), h = unfocused.height();
  look.perimeter = 2 * (w + h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool near_rim = std::min({x, y, w - 1 - x, h - 1 - y}) < kFrameDepth;
      if (near_rim && Contrast(unfocused.pixel(x, y), focused.pixel(x, y)) >= 3.0) ++look.framed;
    }
  return look;
}

class FocusFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallWindowStyle();  // as the program's start-up does
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Expect(QWidget& button, const char* name) {
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
      SCOPED_TRACE(name);
      SCOPED_TRACE(reason);
      const FocusLook look = Compare(button, reason);
      // A frame: a ring near the rim, most of the rim's length, that stands
      // out by 3 : 1 from what the button shows there unfocused.
      EXPECT_GE(look.framed, look.perimeter * 3 / 4) << "of " << look.perimeter;
    }
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(FocusFrameTest, EveryButtonOfTheFormAndTheWindowShowsAFrame) {
  Expect(window.CalculatorButton(), "계산기");
  Expect(window.ResultButton(), "결과보기");
  Expect(window.SaveButton(), "저장하기");
  Expect(window.StartOverButton(), "다시하기");
  Expect(*window.InputForm().HouseholdButton(), "가족 명세");
  Expect(window.InputForm().CountArrows()[0], "an up arrow");
  Expect(window.InputForm().CountArrows()[1], "a down arrow");
  Expect(window.InputForm().InputBoxButtons()[0], "25's 입력 box");
}

TEST_F(FocusFrameTest, TheNoticeLinkShowsAFrameOnItsDarkBand) {
  // Grabbed from the window, so the band beneath the label is in the picture.
  CLabel& notice = window.NoticeLabel();
  const QRect at = notice.geometry();
  notice.clearFocus();
  QApplication::processEvents();
  const QImage unfocused = window.grab(at).toImage();
  notice.setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(notice.hasFocus());
  const QImage focused = window.grab(at).toImage();
  int framed = 0;
  for (int y = 0; y < at.height(); ++y)
    for (int x = 0; x < at.width(); ++x)
      if (std::min({x, y, at.width() - 1 - x, at.height() - 1 - y}) < kFrameDepth &&
          Contrast(unfocused.pixel(x, y), focused.pixel(x, y)) >= 3.0)
        ++framed;
  EXPECT_GE(framed, 2 * (at.width() + at.height()) * 3 / 4);
}

TEST_F(FocusFrameTest, TheTipsButtonShowsAFrameInBothItsTexts) {
  window.ResultButton().click();
  ASSERT_TRUE(window.IsResultView());
  QPushButton& tips = window.ResultNotes().TipsButton();
  Expect(tips, "절세 도움말");
  tips.click();  // the tips shown: the button says 계산 결과 보기
  ASSERT_TRUE(window.IsTipsShown());
  Expect(tips, "계산 결과 보기");
}

// The first control of a dialog gets the focus as the dialog opens, a reason
// for which the desktop style draws no focus at all.
TEST_F(FocusFrameTest, TheControlADialogOpensOnShowsAFrame) {
  QDialog dialog(&window);
  auto* box = new QCheckBox(QStringLiteral("장애인"), &dialog);
  auto* choice = new QComboBox(&dialog);
  choice->addItems({QStringLiteral("배우자"), QStringLiteral("자녀")});
  auto* button = new QPushButton(QStringLiteral("적용"), &dialog);
  box->setGeometry(10, 10, 120, 24);
  choice->setGeometry(10, 40, 120, 26);
  button->setGeometry(10, 72, 120, 28);
  dialog.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  for (QWidget* control : {static_cast<QWidget*>(choice), static_cast<QWidget*>(button)}) {
    SCOPED_TRACE(control->metaObject()->className());
    const FocusLook look = Compare(*control, Qt::ActiveWindowFocusReason);
    EXPECT_GE(look.framed, look.perimeter * 3 / 4) << "of " << look.perimeter;
  }
  // A check box frames its caption, not its rim: some pixels change by
  // 3 : 1 or more.
  box->clearFocus();
  QApplication::processEvents();
  const QImage unfocused = box->grab().toImage();
  box->setFocus(Qt::ActiveWindowFocusReason);
  QApplication::processEvents();
  const QImage focused = box->grab().toImage();
  int framed = 0;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (Contrast(unfocused.pixel(x, y), focused.pixel(x, y)) >= 3.0) ++framed;
  EXPECT_GE(framed, 40);
  dialog.close();
}

}  // namespace
}  // namespace wendrup
