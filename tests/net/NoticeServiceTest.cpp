// The notice service with its workers, against a loopback notice server: the
// notices and banners it shows, the update offer, and quitting at any moment.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QThread>

#include "controls/CLabel.h"
#include "controls/CPictureEx.h"
#include "net/NoticeService.h"
#include "tests/net/LoopbackServer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/PointerInput.h"

namespace wendrup::testing {
namespace {

using namespace std::chrono_literals;

// Runs the real service against an HTTP server in the same process and checks what reaches the
// label, the banner and the injected callbacks. A test first sets the server's replies and the
// queued answers, then calls StartService. From there it mostly ticks the notice and banner timers
// by hand and waits on State() for the workers. The replies are shared with the server's handler
// under routes_mutex_, and gates hold a reply back until the test wants it to arrive. Questions
// and opened addresses are recorded, so no dialog or browser appears.
const QString kHome = QStringLiteral("http://home.example");
const QSize kBuiltInBannerSize(260, 62);  // res/gif/184.gif

// The main window as the service sees it, with the mouse hooks of the
// integration: the hand over a banner with a link, a left click opens it.
// The banner tracks the mouse too, or its moves would never reach the window.
class FakeMainWindow : public QWidget {
 public:
  FakeMainWindow() {
    // Without tracking, a QWidget gets move events only while a button is held, so the cursor
    // would not follow a free pointer.
    setMouseTracking(true);
    resize(400, 300);
  }
  // Not owned, and null while no service exists. The fixture clears it before destroying the
  // service, because the mouse handlers use it.
  NoticeService* service = nullptr;
  CPictureEx* banner = nullptr;

 protected:
  // The position is in window coordinates, which is what the service is asked about. A non-null
  // service implies a non-null banner here: the fixture sets the banner in SetUp, before any
  // service starts.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (service && service->IsOverBanner(event->position().toPoint()))
      banner->setCursor(Qt::PointingHandCursor);
    else if (banner)
      banner->unsetCursor();
    QWidget::mouseMoveEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (service && event->button() == Qt::LeftButton)
      service->ClickBanner(event->position().toPoint());
    QWidget::mousePressEvent(event);
  }
};

class NoticeServiceTest : public ::testing::Test {
 protected:
  // One canned reply. The bytes are the whole response with status line and headers, usually built
  // by LoopbackServer::Response. The tests that need a fetch to hang use empty bytes with silent
  // set.
  struct Route {
    std::string bytes;
    bool silent = false;
    Gate* gate = nullptr;  // the reply waits until it opens
  };
  static constexpr char kNoticePath[] = "/calc/notice.php?v=1.1.9.7";

  void SetUp() override {
    label_.Create(QStringLiteral("공지사항"), SS_LEFT, QRect(37, 53, 300, 20), &window_, 1041);
    label_.SetLink(true, false);
    banner_.Create(QString(), 0, QRect(70, 220, 260, 62), &window_, 1001);
    banner_.setMouseTracking(true);
    window_.banner = &banner_;
    window_.show();
    // The mouse tests send moves through the window system, so the window has to be on screen
    // before a test begins.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // The service goes first, while everything it calls still exists: asked_, answers_ and opened_
  // are declared after service_ and would otherwise be destroyed before it. Opening the gates then
  // releases a handler still waiting at one, before server_ is destroyed.
  void TearDown() override {
    window_.service = nullptr;
    service_.reset();
    notice_gate_.Open();
    banner_gate_.Open();
  }

  // The notice file of the first request, and of every later one.
  void ServeNotices(const std::string& file, std::optional<Route> later = std::nullopt) {
    const std::lock_guard lock(routes_mutex_);
    notice_first_ = Route{LoopbackServer::Response(200, file)};
    notice_later_ = later;
    // Counting starts over, so a test that serves several files in turn gets notice_first_ for
    // each new service. The service still running at that point sleeps through its default period
    // of an hour and does not take that reply.
    notice_requests_ = 0;
  }
  // Paths without a route are answered with 404.
  void Serve(const std::string& path, Route route) {
    const std::lock_guard lock(routes_mutex_);
    routes_[path] = std::move(route);
  }

  // Replaces a service left from an earlier call. The records are cleared once the old service is
  // gone, so counts start at zero. The answers and during_question_ are not reset; set them before
  // calling, since the worker may ask as soon as it has read the file.
  NoticeService& StartService(const std::function<void(NoticeSettings&)>& adjust = {}) {
    window_.service = nullptr;
    service_.reset();
    asked_ = 0;
    opened_.clear();
    NoticeSettings settings;
    settings.notice_host = QString::fromStdString(server_.HostPort());
    settings.home_url = kHome;
    // The waits are cut to almost nothing. The period keeps its default of an hour, so a test sees
    // one notice fetch unless it shortens the period itself.
    settings.first_wait = 0ms;
    settings.banner_wait = 1ms;
    settings.ask_update = [this] {
      // Once false it stays false, so a single question on a wrong thread is still visible at the
      // end.
      on_ui_thread_ = on_ui_thread_ && QThread::currentThread() == qApp->thread();
      ++asked_;
      if (during_question_) during_question_();
      // With no answer queued the reply is No: an unplanned question opens nothing but still
      // counts in asked_.
      if (answers_.empty()) return false;
      const bool yes = answers_.front();
      answers_.pop_front();
      return yes;
    };
    settings.opener = [this](const QString& address) {
      opened_ << address;
      return true;
    };
    // Runs after the defaults above, so a test can override any of them, the opener included.
    if (adjust) adjust(settings);
    service_.emplace(label_, banner_, settings);
    window_.service = &*service_;
    service_->Start();
    return *service_;
  }

  NoticeState State() const { return service_->State(); }
  // The space after the path makes the match exact: "/b.gif" does not count a request for
  // "/b.gif2".
  std::size_t RequestsFor(const std::string& path) const {
    std::size_t count = 0;
    for (const std::string& head : server_.Heads())
      count += head.starts_with("GET " + path + " ") ? 1 : 0;
    return count;
  }
  std::string PictureUrl(const std::string& path) const { return server_.Url(path); }
  // Worked out at each call, because loading a picture resizes the control. At 260 x 62 from (70,
  // 220) it is (199, 250).
  QPoint BannerCentre() const { return banner_.geometry().center(); }

  Gate notice_gate_;
  Gate banner_gate_;
  std::mutex routes_mutex_;
  std::optional<Route> notice_first_;
  std::optional<Route> notice_later_;
  int notice_requests_ = 0;
  std::map<std::string, Route> routes_;
  // The route is copied under the lock, and the gate is waited for after the lock is released; a
  // held reply therefore blocks neither other lookups nor a test changing routes. With a later
  // reply set, notice request 1 gets notice_first_ and requests 2, 3 and so on get notice_later_.
  LoopbackServer server_{[this](const std::string& path, const std::string&) {
    std::optional<Route> route;
    {
      const std::lock_guard lock(routes_mutex_);
      if (path == kNoticePath)
        route = notice_requests_++ == 0 || !notice_later_ ? notice_first_ : notice_later_;
      else if (const auto found = routes_.find(path); found != routes_.end())
        route = found->second;
    }
    if (!route) return LoopbackServer::Reply{LoopbackServer::Response(404, ""), false};
    if (route->gate) route->gate->Wait();
    return LoopbackServer::Reply{route->bytes, route->silent};
  }};

  FakeMainWindow window_;
  CLabel label_;
  CPictureEx banner_;
  std::optional<NoticeService> service_;

  // The injected question and opener.
  int asked_ = 0;
  bool on_ui_thread_ = true;
  std::deque<bool> answers_;
  std::function<void()> during_question_;
  QStringList opened_;
};

TEST_F(NoticeServiceTest, FetchesTheNoticeFileAndRotatesItsNotices) {
  ServeNotices(
      "N|first|http://one.example/\r\n"          // the CR of a CR LF file is no part of the link
      "N|\xB0\xF8\xC1\xF6|file:///etc/passwd\n"  // 공지, with a link that is no web address
      "N|third|https://three.example/\n");
  StartService();
  ASSERT_TRUE(WaitUntil([&] { return State().notices.size() == 3; }));
  const std::string head = server_.Heads().at(0);
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /calc/notice.php?v=1.1.9.7 HTTP/1.0");

  const struct {
    QString text;
    QStringList opened_by_a_click;
  } shown[] = {
      {"first", {"http://one.example/"}},
      {QStringLiteral("공지"), {}},
      {"third", {"https://three.example/"}},
      {"first", {"http://one.example/"}},
  };
  for (const auto& expected : shown) {
    service_->OnNoticeTimer();
    EXPECT_EQ(label_.GetWindowText(), expected.text);
    // Cleared for each notice, so an empty list after the click shows that this link opened
    // nothing.
    opened_.clear();
    ClickOn(label_);
    EXPECT_EQ(opened_, expected.opened_by_a_click) << expected.text.toStdString();
  }
  // The index is not wrapped back: four ticks over three notices leave 4, although the fourth
  // showed the first notice again.
  EXPECT_EQ(State().next_notice, 4u);
}

TEST_F(NoticeServiceTest, BannersRotateByTheirSecondsAndAFailedFetchKeepsThePicture) {
  Serve("/b0.gif", {LoopbackServer::Response(200, SourceFile("res/gif/184.gif"), "image/gif")});
  Serve("/b1.gif", {LoopbackServer::Response(404, "")});
  ServeNotices("A|" + PictureUrl("/b0.gif") + "|http://b0.example/|25\n" +  //
               "A|" + PictureUrl("/b1.gif") + "|file:///etc/passwd|0\n");
  // The control starts with another picture, so reaching 260 x 62 below shows that banner 0 has
  // arrived.
  ASSERT_TRUE(banner_.Load(QByteArray::fromStdString(TinyGif())));
  StartService();
  ASSERT_TRUE(WaitUntil([&] { return State().banners.size() == 2; }));
  // The tick after reading the file took the countdown from 10 to 0.
  EXPECT_EQ(State().banner_countdown, 0);

  service_->OnBannerTimer();  // starts the worker for banner 0
  ASSERT_TRUE(WaitUntil(
      [&] { return !State().banner_busy && banner_.PictureSize() == kBuiltInBannerSize; }));
  EXPECT_EQ(State().banner_link, "http://b0.example/");
  EXPECT_EQ(State().banner_countdown, 25);
  EXPECT_TRUE(service_->IsOverBanner(BannerCentre()));
  EXPECT_FALSE(service_->IsOverBanner(QPoint(2, 2)));
  EXPECT_FALSE(service_->ClickBanner(QPoint(2, 2)));
  EXPECT_TRUE(service_->ClickBanner(BannerCentre()));
  EXPECT_EQ(opened_, QStringList{"http://b0.example/"});

  // 25 seconds stay for ceil(25 / 10) + 1 ticks.
  for (const int countdown : {15, 5, -5}) {
    // A tick that finds the countdown above 0 takes 10 off and fetches nothing. After 15, 5 and -5
    // the fourth tick finds it below 0 and moves on to the next banner.
    service_->OnBannerTimer();
    EXPECT_EQ(State().banner_countdown, countdown);
    EXPECT_FALSE(State().banner_busy);
  }
  EXPECT_EQ(RequestsFor("/b1.gif"), 0u);

  service_->OnBannerTimer();  // banner 1, whose picture is missing
  ASSERT_TRUE(WaitUntil([&] { return !State().banner_busy && State().next_banner == 2; }));
  EXPECT_EQ(RequestsFor("/b1.gif"), 1u);
  EXPECT_EQ(banner_.PictureSize(), kBuiltInBannerSize) << "the old picture stays";
  EXPECT_TRUE(banner_.IsReady());
  // Link and seconds are taken from banner 1 although its picture failed, so the old picture now
  // carries a link that does not open.
  EXPECT_EQ(State().banner_link, "file:///etc/passwd");
  EXPECT_EQ(State().banner_countdown, 0);
  EXPECT_FALSE(service_->IsOverBanner(BannerCentre())) << "no hand for a link that never opens";
  EXPECT_FALSE(service_->ClickBanner(BannerCentre()));
  EXPECT_EQ(opened_.size(), 1);

  service_->OnBannerTimer();  // 0 seconds: banner 0 again at the next tick
  ASSERT_TRUE(WaitUntil([&] { return !State().banner_busy && State().next_banner == 3; }));
  // Banner 0 is fetched again when its turn returns; its first download is not reused.
  EXPECT_EQ(RequestsFor("/b0.gif"), 2u);
}

TEST_F(NoticeServiceTest, TheWindowsMouseHooksShowTheHandAndOpenTheBannerLink) {
  ServeNotices("");  // nothing to read: the banner keeps the home page link
  StartService();
  // Through the window system, as a real pointer moves: the banner takes no
  // mouse input, so the move reaches the window.
  QTest::mouseMove(window_.windowHandle(), banner_.mapTo(&window_, QPoint(10, 10)));
  EXPECT_EQ(banner_.cursor().shape(), Qt::PointingHandCursor);
  ClickAt(window_, banner_.mapTo(&window_, QPoint(10, 10)));
  // The banner's home link ends in a slash, while the update offer falls back to the plain home
  // address.
  EXPECT_EQ(opened_, QStringList{kHome + "/"});
  QTest::mouseMove(window_.windowHandle(), QPoint(5, 5));
  EXPECT_EQ(banner_.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(opened_.size(), 1);
}

TEST_F(NoticeServiceTest, TheWorkerAsksOnTheUserInterfaceThread) {
  // The blank and the CR after the address must not become part of the link.
  ServeNotices("V|1.1.9.8|http://dl.example/setup.exe \r\n");
  answers_ = {true};
  StartService();
  // The question is counted before its answer is acted on, so the wait also covers the end of the
  // offer; opened_ is complete by then.
  ASSERT_TRUE(WaitUntil([&] { return asked_ == 1 && !State().update_available; }));
  EXPECT_TRUE(on_ui_thread_);
  EXPECT_EQ(opened_, QStringList{"http://dl.example/setup.exe"});
  service_->AskUpdate();  // after the result view: the offer has ended
  EXPECT_EQ(asked_, 1);
}

TEST_F(NoticeServiceTest, TheQuestionAfterTheResultViewComesBackUntilYes) {
  const struct {
    std::string version_line;
    QStringList opened_on_yes;
  } cases[] = {
      {"V|1.1.9.8|http://dl.example/setup.exe\n", {"http://dl.example/setup.exe"}},
      {"V|1.1.9.6,1.1.9.8\n", {kHome}},
      // No web address: the home page opens instead.
      {"V|1.1.9.8|file:///bin/sh\n", {kHome}},
      {"V|1.1.9.8|javascript:alert(1)\n", {kHome}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version_line);
    ServeNotices(c.version_line);
    answers_ = {false, false, true};  // the worker's question, then two after the result view
    StartService();
    ASSERT_TRUE(WaitUntil([&] { return asked_ == 1; }));
    // Two No answers leave the offer standing, and the Yes to the third question opens the address
    // and ends it. The fourth chance to ask therefore leaves asked_ at 3.
    service_->AskUpdate();
    EXPECT_EQ(asked_, 2);
    EXPECT_TRUE(State().update_available);
    EXPECT_TRUE(opened_.isEmpty());
    service_->AskUpdate();
    EXPECT_EQ(asked_, 3);
    EXPECT_EQ(opened_, c.opened_on_yes);
    EXPECT_FALSE(State().update_available);
    service_->AskUpdate();
    EXPECT_EQ(asked_, 3);
  }
}

TEST_F(NoticeServiceTest, TheOfferStaysWhenNothingCouldBeOpened) {
  ServeNotices("V|1.1.9.8|http://dl.example/setup.exe\n");
  answers_ = {true, true};
  // Replaces the recording opener with one that reports failure; a Yes ends the offer only if
  // something opened.
  StartService([](NoticeSettings& s) { s.opener = [](const QString&) { return false; }; });
  ASSERT_TRUE(WaitUntil([&] { return asked_ == 1; }));
  EXPECT_TRUE(State().update_available);
  service_->AskUpdate();
  EXPECT_EQ(asked_, 2) << "asked again after a Yes that opened nothing";
  EXPECT_TRUE(State().update_available);
}

TEST_F(NoticeServiceTest, NoQuestionWhileTheRunningVersionIsListed) {
  ServeNotices("V|1.1.9.6,1.1.9.7|http://dl.example/\n");
  StartService();
  // A question that never comes cannot be waited for. The download address shows that the file has
  // been read, so a count of 0 means something.
  ASSERT_TRUE(WaitUntil([&] { return State().download_url == "http://dl.example/"; }));
  service_->AskUpdate();
  EXPECT_EQ(asked_, 0);
}

TEST_F(NoticeServiceTest, StopEndsAHangingNoticeFetch) {
  {
    const std::lock_guard lock(routes_mutex_);
    // Set directly, because ServeNotices would wrap the text in a complete response.
    notice_first_ = Route{"", true};
  }
  StartService();  // the default stall limit of a minute: only quitting ends the fetch
  // Stop must meet a fetch under way, so the request has to have reached the server first.
  ASSERT_TRUE(server_.WaitForRequests(1));
  const Watchdog watchdog("Stop during a notice fetch that hangs");
  service_->Stop();
}

TEST_F(NoticeServiceTest, StopEndsAHangingBannerFetch) {
  Serve("/hang.gif", {"", true});
  ServeNotices("A|" + PictureUrl("/hang.gif") + "|http://b.example/|10\n");
  StartService();
  ASSERT_TRUE(WaitUntil([&] { return State().banners.size() == 1; }));
  service_->OnBannerTimer();
  ASSERT_TRUE(WaitUntil([&] { return RequestsFor("/hang.gif") == 1; }));
  const Watchdog watchdog("Stop during a banner fetch that hangs");
  service_->Stop();
}

// The window quits while the worker waits for the answer to its question.
TEST_F(NoticeServiceTest, StopWhileTheWorkerWaitsForItsAnswer) {
  ServeNotices("V|1.1.9.8|http://dl.example/\n");
  answers_ = {true};
  during_question_ = [this] {
    const Watchdog watchdog("Stop while the notice worker waits for the question");
    // This runs inside the question on the user interface thread while the worker waits for its
    // answer. Stop has to release that wait; simply waiting for the worker to finish would
    // deadlock. The Yes returned afterwards must be dropped.
    service_->Stop();
  };
  StartService();
  ASSERT_TRUE(WaitUntil([&] { return asked_ == 1; }));
  EXPECT_TRUE(opened_.isEmpty()) << "nothing opens once the window has quit";
}

TEST_F(NoticeServiceTest, ARefreshThatEmptiesTheTablesDuringABannerFetch) {
  Serve("/held.gif", {LoopbackServer::Response(200, SourceFile("res/gif/184.gif"), "image/gif"),
                      false, &banner_gate_});
  ServeNotices("N|kept|http://k.example/\nA|" + PictureUrl("/held.gif") + "|http://h.example/|30\n",
               Route{LoopbackServer::Response(200, "V|1.1.9.7\n"), false, &notice_gate_});
  // The second notice request soon follows, but its reply stays behind notice_gate_ until the
  // banner fetch has begun.
  StartService([](NoticeSettings& s) { s.period = 20ms; });
  ASSERT_TRUE(WaitUntil([&] { return State().banners.size() == 1; }));
  service_->OnNoticeTimer();
  EXPECT_EQ(label_.GetWindowText(), "kept");

  service_->OnBannerTimer();
  ASSERT_TRUE(WaitUntil([&] { return RequestsFor("/held.gif") == 1; }));
  notice_gate_.Open();  // the refresh: no notices, no banners
  ASSERT_TRUE(WaitUntil([&] { return State().banners.empty() && State().notices.empty(); }));
  // The picture arrives only now, when the table its banner came from is already empty. The
  // finished fetch must not bring back that banner's link or index.
  banner_gate_.Open();
  ASSERT_TRUE(WaitUntil([&] { return !State().banner_busy; }));

  const NoticeState state = State();
  EXPECT_EQ(state.banner_link, kHome + "/");
  EXPECT_EQ(state.next_banner, 0u);
  // Ticks with empty tables must do nothing, as there is no entry for an index to pick.
  service_->OnNoticeTimer();
  service_->OnBannerTimer();
  EXPECT_EQ(label_.GetWindowText(), "kept") << "the label keeps its last notice";
  EXPECT_EQ(RequestsFor("/held.gif"), 1u);
}

TEST(NoticeSettingsTest, TheProgramFetchesASecondAfterStartThenHourly) {
  const NoticeSettings program;  // what the main window starts with
  EXPECT_EQ(program.first_wait, 1000ms);
  EXPECT_EQ(program.period, 3600000ms);
  EXPECT_EQ(program.banner_wait, 300ms);
}

TEST_F(NoticeServiceTest, TheNextFetchWaitsForThePeriod) {
  ServeNotices("N|only|http://o.example/\n");
  // Leaves half a second of margin beyond the 1000 ms wait below.
  StartService([](NoticeSettings& s) { s.period = 1500ms; });
  ASSERT_TRUE(WaitUntil([&] { return RequestsFor(kNoticePath) == 1; }));
  // Well inside the period, nothing more is asked for ...
  QTest::qWait(1000);
  EXPECT_EQ(RequestsFor(kNoticePath), 1u);
  // ... and after it, the file once more.
  EXPECT_TRUE(WaitUntil([&] { return RequestsFor(kNoticePath) == 2; }));
}

TEST_F(NoticeServiceTest, AFailedFetchLeavesTheNoticesAsTheyWere) {
  ServeNotices("N|kept|http://k.example/\nA|" + PictureUrl("/b.gif") + "|http://b.example/|30\n",
               Route{LoopbackServer::Response(200, "")});  // later: an empty body
  StartService([](NoticeSettings& s) { s.period = 20ms; });
  // By the time a third request goes out, the worker is done with the empty reply to the second,
  // so the state below has survived it.
  ASSERT_TRUE(WaitUntil([&] { return RequestsFor(kNoticePath) >= 3; }));
  const NoticeState state = State();
  ASSERT_EQ(state.notices.size(), 1u) << "an empty body is no notice file";
  EXPECT_EQ(state.notices[0].text, "kept");
  EXPECT_EQ(state.banners.size(), 1u);
}

}  // namespace
}  // namespace wendrup::testing
