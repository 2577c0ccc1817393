// NoticeService: the notices, banners and update offer of the main window.
// A notice worker fetches the notice file one second after Start and then
// every hour; a banner worker (at most one at a time) fetches each banner
// picture. Neither touches a widget: what they show and ask goes to the
// user-interface thread as queued calls. The owner calls the timer handlers
// and the mouse hooks, and Stop before the label and picture go away.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QString>

#include "BuildSettings.h"
#include "net/GenericHTTPClient.h"
#include "net/NoticeState.h"
#include "platform/Shell.h"

namespace wendrup {

class CLabel;
class CPictureEx;

// The question of the update offer.
inline constexpr char kUpdateQuestion[] = "최신버젼을 다운로드 받으시겠습니까?";

struct NoticeSettings {
  QString notice_host = QString::fromUtf8(kNoticeHost);  // host, optionally with ":port"
  QString home_url = QString::fromUtf8(kHomeUrl);
  QString version = QString::fromLatin1(kVersionText);
  std::chrono::milliseconds first_wait{1000};
  std::chrono::milliseconds period{3600000};
  std::chrono::milliseconds banner_wait{300};
  FetchLimits limits;
  // Asks kUpdateQuestion on the user-interface thread; true for Yes. The
  // default is a Yes/No message box over the banner's window.
  std::function<bool()> ask_update;
  // Opens download and link addresses; only web addresses ever reach it.
  Opener opener = OpenWithDefaultApplication;
};

class NoticeService : public QObject {
  Q_OBJECT

 public:
  // `notice_label` and `banner` must outlive the service, or Stop must
  // come first. The label's link clicks are limited to web addresses.
  NoticeService(CLabel& notice_label, CPictureEx& banner, NoticeSettings settings = {});
  ~NoticeService() override;

  // Starts the notice worker, unless it runs; again after a Stop.
  void Start();
  // Ends both workers and waits for them: a fetch in progress is aborted
  // within about a second, a pending question is given up. Idempotent.
  void Stop();

  // Timer 100 (every 9 s): shows the next notice in the label.
  void OnNoticeTimer();
  // Timer 200 (every 10 s): counts the banner down, or starts the next one.
  void OnBannerTimer();

  // `pos` in the coordinates of the banner's parent (the main window):
  // whether it is over the banner and the banner's link is a web address,
  // for the hand cursor; and opening that link on a left click. ClickBanner
  // answers whether it opened something.
  bool IsOverBanner(const QPoint& pos) const;
  bool ClickBanner(const QPoint& pos);

  // After each switch to the result view: the update question, when a newer
  // version was announced. On Yes the download address (the home page for
  // one that is no web address) is opened and the offer ends; on No, or when
  // nothing could be opened, it stays for next time.
  void AskUpdate();

  // A copy of the shared state, for the owner and for tests.
  NoticeState State() const;

 private:
  void RunNoticeWorker();
  void RunBannerWorker();
  void ReadNotices(QByteArrayView body);
  void BannerTick();
  void AskFromWorker();
  void EndWorkerQuestion();
  void ShowBanner(const QByteArray& picture);
  // Sleeps for `time` or until Stop; true when stopping.
  bool WaitOrQuit(std::chrono::milliseconds time);

  CLabel& notice_label_;
  CPictureEx& banner_;
  const NoticeSettings settings_;
  const Opener open_;

  // The notice lock. Never held across a fetch, a wait or a question.
  mutable std::mutex lock_;
  NoticeState state_;
  std::thread banner_thread_;  // under lock_: the notice worker starts it too

  // Wakes the workers' waits; guards the flags below.
  std::mutex wake_mutex_;
  std::condition_variable wake_;
  std::atomic<bool> quit_{false};  // also read by the fetches in progress
  bool question_answered_ = false;

  std::thread notice_thread_;
  bool asking_ = false;  // a question is showing; user-interface thread only
};

}  // namespace wendrup
