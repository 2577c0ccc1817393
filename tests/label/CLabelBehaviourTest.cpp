// How a label takes its font settings and what its clicks do.
#include <QAccessible>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "platform/Fonts.h"
#include "tests/label/LabelTestSupport.h"
#include "tests/support/PointerInput.h"

namespace wendrup::testing {
namespace {

TEST_F(LabelTest, FontSizeInPointsBecomesACharacterHeight) {
  ASSERT_EQ(ScreenDpi(), 96) << "the expected heights are for a 96 dpi screen";
  CreateLabel(QStringLiteral("합계"), SS_LEFT, QRect(0, 0, 100, 20))
      .SetFontName(QStringLiteral("굴림체"), ANSI_CHARSET)
      .SetFontBold(true)
      .SetFontSize(9);
  EXPECT_EQ(label_.GetLogFont().height, -12);
  EXPECT_EQ(label_.GetLogFont().face_name, QStringLiteral("굴림체"));
  EXPECT_EQ(label_.GetLogFont().char_set, ANSI_CHARSET);
  EXPECT_EQ(label_.GetLogFont().weight, FW_BOLD);
  EXPECT_EQ(label_.GetFont().pixelSize(), 12);
  EXPECT_EQ(label_.GetFont().family(), QStringLiteral("NanumGothicCoding"));
  EXPECT_TRUE(label_.GetFont().bold());
}

TEST_F(LabelTest, LongFaceNamesAreCutToThirtyOneCharacters) {
  CreateLabel(QString(), SS_LEFT, QRect(0, 0, 10, 10));
  label_.SetFontName(QString(40, QLatin1Char('F')));
  EXPECT_EQ(label_.GetLogFont().face_name, QString(31, QLatin1Char('F')));

  // A character outside the basic plane is not split in half.
  label_.SetFontName(QString(30, QLatin1Char('F')) + QString::fromUcs4(U"\U0001F600"));
  EXPECT_EQ(label_.GetLogFont().face_name, QString(30, QLatin1Char('F')));
}

// A screen reader hears a label as static text saying what it shows, its
// lines as one phrase; an accessible name the owner gives takes precedence,
// and a link label is a link.
TEST_F(LabelTest, ReadsAsStaticTextByWhatItShows) {
  CreateLabel(QStringLiteral("67.환급받을\n   예상금액"), SS_LEFT, QRect(0, 0, 100, 30));
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&label_);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->role(), QAccessible::StaticText);
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("67.환급받을 예상금액"));
  label_.SetText(QStringLiteral("1,597,500원"));
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("1,597,500원"));
  label_.setAccessibleName(QStringLiteral("51.산출세액 1,597,500원"));
  EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("51.산출세액 1,597,500원"));
  label_.SetLink(true, false);
  EXPECT_EQ(node->role(), QAccessible::Link);
}

// A label whose link clicks go to a recorder instead of a browser.
class LabelClickTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    CreateLabel(QStringLiteral("notice text"), SS_LEFT, QRect(10, 10, 100, 20));
    label_.SetOpener([this](const QString& target) {
      opened_ << target;
      return true;
    });
  }

  // A click through the host window at the middle of the label.
  void Click() { ClickOn(label_); }

  QStringList opened_;
};

TEST_F(LabelClickTest, LinkClickOpensItsTarget) {
  struct Case {
    const char* name;
    bool mail;
    QString url;
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {"web link with an address", false, "http://home.example/", "home", "http://home.example/"},
      {"web link without an address opens its text", false, "", "http://text.example/",
       "http://text.example/"},
      {"mail link opens mailto with its text", true, "http://ignored.example/", "me@home.example",
       "mailto:me@home.example"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opened_.clear();
    if (c.mail)
      label_.SetMailLink(true, false);
    else
      label_.SetLink(true, false);
    label_.SetLinkURL(c.url).SetText(c.text);
    Click();
    EXPECT_EQ(opened_, QStringList{c.expected});
  }
}

TEST_F(LabelClickTest, NotifyingLabelTellsItsParentAndOpensNothing) {
  QSignalSpy notified(&label_, &CLabel::Notify);
  label_.SetLink(true, true).SetLinkURL(QStringLiteral("http://home.example/"));
  Click();
  ASSERT_EQ(notified.count(), 1);
  EXPECT_EQ(notified.at(0).at(0).toInt(), 0x8200);
  EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(LabelClickTest, OnlyANotifyingLabelTakesTheMouse) {
  // A button beneath the label, as the input form lies beneath the main
  // window's frame label.
  QPushButton beneath(QStringLiteral("beneath"), &host_);
  beneath.setGeometry(label_.geometry());
  beneath.show();
  label_.raise();
  QSignalSpy beneath_clicked(&beneath, &QPushButton::clicked);

  label_.SetLink(true, false).SetLinkCursor(QCursor(Qt::PointingHandCursor));
  EXPECT_TRUE(label_.GetStyle() & SS_NOTIFY);
  EXPECT_EQ(label_.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(WidgetAt(host_, CentreInWindow(label_)), &label_);
  Click();
  EXPECT_EQ(opened_.size(), 1);
  EXPECT_EQ(beneath_clicked.count(), 0);

  label_.SetLink(false, false);
  EXPECT_FALSE(label_.GetStyle() & SS_NOTIFY);
  EXPECT_NE(label_.cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(WidgetAt(host_, CentreInWindow(label_)), &beneath);
  Click();
  EXPECT_EQ(opened_.size(), 1);
  EXPECT_EQ(beneath_clicked.count(), 1) << "the press went through to the button";
}

}  // namespace
}  // namespace wendrup::testing
