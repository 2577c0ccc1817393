// The main window's part in the notices, reached as a person reaches it:
// a click on the banner opens its link, and each switch to the result view
// asks about a newer version until the answer is Yes.
#include <gtest/gtest.h>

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
  void Start(const std::string& notice_file) {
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
    ASSERT_TRUE(window_->Create(nullptr));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window_));
  }
  QPoint Centre(const QWidget& control) { return control.geometry().center(); }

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

}  // namespace
}  // namespace wendrup
