// The main window: skin layout at start, anchoring on resize, the minimum
// size, Enter and Escape, the calculator button and the about box.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cerrno>

#include "app/CDlgMain.h"
#include "controls/CLabel.h"
#include "tests/app/OfflineNotices.h"
#include "tests/support/PointerInput.h"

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

TEST_F(MainWindowTest, ACutOffHintCarriesItsWholeTextOnceTheWindowIsUp) {
  // The frame (398 pixels) cuts this hint, whether it is in view or not; its
  // tooltip is measured just after the window is first drawn.
  const QString long_hint = QStringLiteral(
      "신용카드등사용금액확인서의 소득공제대상금액 또는 국세청 홈페이지에서 제공하는 "
      "신용카드사용금액");
  CLabel* hint = nullptr;
  for (CLabel& label : window.InputForm().Labels())
    if (label.GetWindowText() == long_hint) hint = &label;
  ASSERT_NE(hint, nullptr);
  for (int i = 0; i < 50 && hint->toolTip().isEmpty(); ++i) QTest::qWait(10);
  EXPECT_EQ(hint->toolTip(), long_hint);
  EXPECT_FALSE(hint->testAttribute(Qt::WA_TransparentForMouseEvents)) << "it takes the pointer";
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

TEST_F(MainWindowTest, CalculatorButtonStartsTheCalculatorOrSaysThereIsNone) {
  int started = 0;
  bool found = true;
  QStringList told;
  window.SetMessageShower([&](const QString& text) { told << text; });
  window.SetCalculatorStarter([&] {
    ++started;
    return found;
  });
  testing::ClickOn(window.CalculatorButton());
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(told.isEmpty());
  found = false;  // no calculator on this machine
  testing::ClickOn(window.CalculatorButton());
  EXPECT_EQ(started, 2);
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told.front().contains(QStringLiteral("계산기 프로그램을 찾지 못했습니다")));
  EXPECT_TRUE(told.front().contains(QStringLiteral("gnome-calculator")));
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
  // Its corners are transparent in the picture (res/gif/184.gif): they show
  // the window's white, as the window around the banner does.
  const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect banner = window.Banner().geometry();  // 71, 518, 260 x 62
  for (const QPoint corner : {banner.topLeft(), banner.topRight(), banner.bottomLeft(),
                              banner.bottomRight(), banner.topLeft() - QPoint(1, 0)})
    EXPECT_EQ(shown.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
}

// A notice host on the loopback that takes the connection and never answers,
// like a server that stalls.
class StallingHost {
 public:
  StallingHost() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 1);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~StallingHost() {
    if (client_ >= 0) close(client_);
    close(listener_);
  }
  QString Host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
  // Takes the worker's connection once it has come.
  bool Accepted() {
    if (client_ < 0) client_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    return client_ >= 0;
  }
  // Whether the worker still holds its connection: what it sent is read
  // away; an end of stream means it has let go.
  bool ConnectionOpen() {
    char buffer[4096];
    for (;;) {
      const ssize_t got = recv(client_, buffer, sizeof buffer, 0);
      if (got > 0) continue;
      return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
  }

 private:
  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
};

TEST(MainWindowClose, HidesAtOnceAndStopsTheNoticeWorkerAfterwards) {
  struct Case {
    const char* name;
    bool close_box;  // else Escape on a button
  };
  for (const Case c : {Case{"close box", true}, Case{"Escape on a button", false}}) {
    SCOPED_TRACE(c.name);
    StallingHost host;
    NoticeSettings notices = OfflineNotices();
    notices.notice_host = host.Host();
    notices.first_wait = std::chrono::milliseconds(0);
    CDlgMain window(nullptr, notices);
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.Accepted(); }));  // the fetch is under way

    // At the moment the window leaves the screen, the fetch is still going on.
    std::optional<bool> open_when_hidden;
    struct HideWatch : QObject {
      std::function<void()> on_hide;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) on_hide();
        return false;
      }
    } watch;
    watch.on_hide = [&] { open_when_hidden = host.ConnectionOpen(); };
    window.installEventFilter(&watch);
    if (c.close_box) {
      window.close();
    } else {
      window.ResultButton().setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    ASSERT_TRUE(open_when_hidden.has_value());
    EXPECT_TRUE(*open_when_hidden) << "the window waited for the worker before it went";
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(host.ConnectionOpen()) << "the worker is stopped once the window is gone";
    window.removeEventFilter(&watch);
  }
}

TEST(MainWindowKind, IsAnOrdinaryTopLevelWindowNotAModalDialog) {
  CDlgMain window(nullptr, OfflineNotices());
  bool checked = false;
  QTimer::singleShot(0, &window, [&] {
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowType(), Qt::Window);
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
    checked = true;
    window.close();
  });
  EXPECT_EQ(window.DoModal(), QDialog::Rejected);  // runs until closed
  EXPECT_TRUE(checked);
}

// The answer first: on entering the result view the band over the frame
// says whether money comes back or is to be paid, and how much; the panel
// lies below it. Enter on the focused result button enters the view.
TEST_F(MainWindowTest, TheResultViewOpensWithTheAnswer) {
  for (CMoneyEdit& edit : window.InputForm().AmountEdits()) {
    if (edit.accessibleName() == QStringLiteral("21.총급여")) edit.setText("30,000,000");
    if (edit.accessibleName() == QStringLiteral("65.기납부세액")) edit.setText("1,000,000");
  }
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.ResultButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&window.ResultButton(), Qt::Key_Return);
  ASSERT_TRUE(window.IsResultView());
  CAnswerBand& band = window.AnswerBand();
  EXPECT_TRUE(band.isVisible());
  // The worked example: 107,250 still to pay.
  EXPECT_EQ(band.GetWindowText(), QStringLiteral("납부해야할 예상금액 107,250원"));
  EXPECT_EQ(band.geometry(), QRect(2, 78, 398, 30));  // the frame's top 30 pixels
  // Below it the band of notes, then the figures down to the frame's bottom.
  EXPECT_EQ(window.ResultNotes().geometry().top(), 108);
  EXPECT_EQ(window.ResultPanel().geometry().top(), window.ResultNotes().geometry().bottom() + 1);
  EXPECT_EQ(window.ResultPanel().geometry().bottom(), window.FrameRect().bottom());
  EXPECT_TRUE(band.visibleRegion().boundingRect() == band.rect()) << "nothing covers it";

  // Back (Enter again on the same button); with 2,000,000 withheld a refund
  // of 2,000,000 - 1,097,500 = 902,500 and 200,000 - 109,750 = 90,250.
  QTest::keyClick(&window.ResultButton(), Qt::Key_Return);
  EXPECT_FALSE(band.isVisible());
  for (CMoneyEdit& edit : window.InputForm().AmountEdits())
    if (edit.accessibleName() == QStringLiteral("65.기납부세액")) edit.setText("2,000,000");
  QTest::keyClick(&window.ResultButton(), Qt::Key_Return);
  EXPECT_EQ(band.GetWindowText(), QStringLiteral("환급받을 예상금액 992,750원"));
}

// An amount beyond the 32-bit range (from an old file, say) is never
// computed silently as the limit: the band names it instead of an answer.
TEST_F(MainWindowTest, AnAmountBeyondTheLimitIsNamedInTheResultView) {
  for (CMoneyEdit& edit : window.InputForm().AmountEdits())
    if (edit.accessibleName() == QStringLiteral("21.총급여"))
      edit.ShowValue(QStringLiteral("99,999,999,999"));
  window.ResultButton().click();
  const QString told = window.AnswerBand().GetWindowText();
  EXPECT_TRUE(told.startsWith(QStringLiteral("21.총급여:"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("2,147,483,647원을 넘는 금액")));
}

}  // namespace
}  // namespace wendrup
