// The main window's part in the notices, reached as a person reaches it:
// a click on the banner opens its link, and each switch to the result view
// asks about a newer version until the answer is Yes.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/CDlgMain.h"
#include "tests/net/LoopbackServer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

using namespace std::chrono_literals;
using testing::ClickAt;
using testing::LoopbackServer;
using testing::WaitUntil;

class MainWindowNotices : public ::testing::Test {
 protected:
  // `settings_file`: the user's settings the window keeps its notice switch
  // in; empty, one of the test's own in which the switch was never touched.
  void Start(const std::string& notice_file, bool off_for_this_run = false) {
    file_ = notice_file;
    NoticeSettings settings;
    settings.notice_host = QString::fromStdString(server_.HostPort());
    settings.home_url = QStringLiteral("http://home.example");
    settings.first_wait = 0ms;
    settings.ask_update = [this] {
      ++asked_;
      return false;  // No: the offer stays
    };
    settings.opener = [this](const QString& address) {
      opened_ << address;
      return true;
    };
    window_.emplace(nullptr, settings);
    window_->SetSettingsFile(scratch_.filePath(QStringLiteral("wendrup.conf")));
    if (off_for_this_run) window_->SetNoticesOffForThisRun();
    ASSERT_TRUE(window_->Create(nullptr));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window_));
  }
  QPoint Centre(const QWidget& control) { return control.geometry().center(); }

  QTemporaryDir scratch_;
  std::string file_;
  LoopbackServer server_{[this](const std::string&, const std::string&) {
    return LoopbackServer::Reply{LoopbackServer::Response(200, file_), false};
  }};
  int asked_ = 0;
  QStringList opened_;
  std::optional<CDlgMain> window_;
};

TEST_F(MainWindowNotices, AClickOnTheBannerOpensItsLink) {
  Start("N|a notice|http://n.example/\n");
  ASSERT_TRUE(WaitUntil([&] { return window_->Notices().State().notices.size() == 1; }));
  ClickAt(*window_, Centre(window_->Banner()));
  EXPECT_EQ(opened_, QStringList{"http://home.example/"});
  ClickAt(*window_, QPoint(10, 560));  // beside the banner
  EXPECT_EQ(opened_.size(), 1);
}

TEST_F(MainWindowNotices, EachSwitchToTheResultViewAsksAboutTheNewerVersion) {
  Start("V|1.1.9.8|http://dl.example/\n");
  // The worker asks once after reading the file.
  ASSERT_TRUE(WaitUntil([&] { return asked_ == 1; }));
  CMyBitmapButton& result = window_->ResultButton();
  ClickAt(*window_, Centre(result));
  ASSERT_TRUE(window_->IsResultView());
  EXPECT_EQ(asked_, 2);
  ClickAt(*window_, Centre(result));  // back to the form: no question
  EXPECT_EQ(asked_, 2);
  ClickAt(*window_, Centre(result));
  EXPECT_EQ(asked_, 3);
  EXPECT_TRUE(opened_.isEmpty());
}

// The notice switch: off, the program opens no connection at all, at start
// or later; the choice is kept in the user's settings for the next start,
// and turning it on again fetches at once.
TEST_F(MainWindowNotices, TurnedOffTheProgramContactsNobody) {
  Start("N|a notice|http://n.example/\n", /*off_for_this_run=*/true);  // wendrup --no-notices
  EXPECT_TRUE(window_->NoNoticesAction().isChecked());
  QTest::qWait(1500);  // the notice worker would have fetched at once (first_wait 0)
  EXPECT_EQ(server_.Connections(), 0);

  // Turned on from the title band's menu: one fetch, and the setting kept.
  window_->NoNoticesAction().setChecked(false);
  ASSERT_TRUE(server_.WaitForRequests(1));
  // Off again: kept as well; the next window starts without a connection.
  window_->NoNoticesAction().setChecked(true);
  const int before = server_.Connections();
  window_.reset();
  Start("N|a notice|http://n.example/\n");
  EXPECT_TRUE(window_->NoNoticesAction().isChecked()) << "kept in the settings";
  QTest::qWait(1500);
  EXPECT_EQ(server_.Connections(), before);
  QSettings kept(scratch_.filePath(QStringLiteral("wendrup.conf")), QSettings::IniFormat);
  EXPECT_TRUE(kept.value(QStringLiteral("notices/off")).toBool());
}

TEST_F(MainWindowNotices, TheMenuOfTheTitleBandHoldsTheSwitch) {
  Start("");
  EXPECT_EQ(window_->NoNoticesAction().text(), QStringLiteral("공지사항 받지 않기(&N)"));
  EXPECT_TRUE(window_->NoNoticesAction().isCheckable());
  EXPECT_FALSE(window_->NoNoticesAction().isChecked()) << "on unless turned off";
}

}  // namespace
}  // namespace wendrup
