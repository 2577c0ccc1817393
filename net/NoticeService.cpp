#include "net/NoticeService.h"

#include <system_error>
#include <utility>

#include <QPointer>
#include <QWidget>

#include "controls/CLabel.h"
#include "controls/CPictureEx.h"
#include "net/WebAddress.h"
#include "platform/MessageBox.h"

namespace wendrup {

NoticeService::NoticeService(CLabel& notice_label, CPictureEx& banner, NoticeSettings settings)
    : notice_label_(notice_label),
      banner_(banner),
      settings_(std::move(settings)),
      open_(WebAddressesOnly(settings_.opener)) {
  state_.banner_link = settings_.home_url + u'/';
  // Notice links come from the network like every other address.
  notice_label_.SetOpener(open_);
}

NoticeService::~NoticeService() { Stop(); }

void NoticeService::Start() {
  if (notice_thread_.joinable()) return;
  // Started again after a Stop (the notice switch turned back on).
  quit_ = false;
  notice_thread_ = std::thread(&NoticeService::RunNoticeWorker, this);
}

void NoticeService::Stop() {
  {
    const std::lock_guard lock(wake_mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  if (notice_thread_.joinable()) notice_thread_.join();
  // Only this thread could start a banner worker now, and BannerTick
  // refuses once quitting.
  std::thread banner;
  {
    const std::lock_guard lock(lock_);
    banner = std::move(banner_thread_);
  }
  if (banner.joinable()) banner.join();
}

bool NoticeService::WaitOrQuit(std::chrono::milliseconds time) {
  std::unique_lock lock(wake_mutex_);
  return wake_.wait_for(lock, time, [this] { return quit_.load(); });
}

void NoticeService::RunNoticeWorker() {
  if (WaitOrQuit(settings_.first_wait)) return;
  const QString address = QStringLiteral("http://") + settings_.notice_host +
                          QStringLiteral("/calc/notice.php?v=") + settings_.version;
  for (;;) {
    {
      GenericHTTPClient client(&quit_, settings_.limits);
      // A failed fetch changes nothing; the next try is a period later.
      if (client.Fetch(address) != 0) ReadNotices(client.Body());
    }
    if (quit_) return;
    bool offer;
    {
      const std::lock_guard lock(lock_);
      offer = state_.update_available;
    }
    if (offer) AskFromWorker();
    if (WaitOrQuit(settings_.period)) return;
  }
}

void NoticeService::ReadNotices(QByteArrayView body) {
  NoticeFile file = ReadNoticeFile(body, settings_.version, settings_.home_url);
  {
    const std::lock_guard lock(lock_);
    state_.notices = std::move(file.notices);
    state_.next_notice = 0;
    state_.banners = std::move(file.banners);
    if (file.update_available) state_.update_available = true;
    if (file.download_url) state_.download_url = std::move(*file.download_url);
  }
  BannerTick();
}

void NoticeService::OnNoticeTimer() {
  NoticeEntry notice;
  {
    const std::lock_guard lock(lock_);
    if (state_.notices.empty()) return;
    notice = state_.notices[state_.next_notice % state_.notices.size()];
    ++state_.next_notice;
  }
  notice_label_.SetText(notice.text);
  notice_label_.SetLinkURL(notice.link);
}

void NoticeService::OnBannerTimer() { BannerTick(); }

void NoticeService::BannerTick() {
  const std::lock_guard lock(lock_);
  if (quit_ || state_.banners.empty() || state_.banner_busy) return;
  if (state_.banner_countdown > 0) {
    state_.banner_countdown -= 10;
    return;
  }
  // Busy from the start, not from the worker's first step: a second tick
  // meanwhile must not start a second worker.
  state_.banner_busy = true;
  // Not busy means the last worker is past its last step: this join is at once.
  if (banner_thread_.joinable()) banner_thread_.join();
  try {
    banner_thread_ = std::thread(&NoticeService::RunBannerWorker, this);
  } catch (const std::system_error&) {
    state_.banner_busy = false;  // tried again at the next tick
  }
}

void NoticeService::RunBannerWorker() {
  QString address;
  bool skipped = WaitOrQuit(settings_.banner_wait);
  if (!skipped) {
    const std::lock_guard lock(lock_);
    if (state_.banners.empty())
      skipped = true;
    else
      address = state_.banners[state_.next_banner % state_.banners.size()].picture_url;
  }
  if (!skipped) {
    GenericHTTPClient client(&quit_, settings_.limits);
    // A failed fetch leaves the picture shown before.
    if (client.Fetch(address) != 0) {
      QMetaObject::invokeMethod(
          this, [this, picture = client.Body().toByteArray()] { ShowBanner(picture); },
          Qt::QueuedConnection);
    }
  }
  // The notice worker may have replaced the table during the fetch, even
  // emptied it: index the table as it is now.
  const std::lock_guard lock(lock_);
  if (!skipped && !state_.banners.empty()) {
    const BannerEntry& banner = state_.banners[state_.next_banner % state_.banners.size()];
    // Moved in, so the old link is released by inline code: ThreadSanitizer
    // cannot see the reference counting inside Qt's own (uninstrumented) library.
    state_.banner_link = QString(banner.link);
    state_.banner_countdown = banner.seconds;
    ++state_.next_banner;
  }
  state_.banner_busy = false;  // the last step: BannerTick relies on it
}

void NoticeService::ShowBanner(const QByteArray& picture) {
  if (quit_) return;
  // Load replaces the picture in one step; a picture that does not load
  // leaves the banner empty.
  if (banner_.Load(picture)) banner_.Draw();
}

bool NoticeService::IsOverBanner(const QPoint& pos) const {
  if (!banner_.geometry().contains(pos)) return false;
  const std::lock_guard lock(lock_);
  return IsWebAddress(state_.banner_link);  // the hand only where a click opens something
}

bool NoticeService::ClickBanner(const QPoint& pos) {
  if (!banner_.geometry().contains(pos)) return false;
  QString link;
  {
    const std::lock_guard lock(lock_);
    link = state_.banner_link;
  }
  return open_(link);
}

void NoticeService::AskUpdate() {
  // One question at a time: the worker's may arrive while this one shows.
  if (asking_ || quit_) return;
  QString address;
  {
    const std::lock_guard lock(lock_);
    if (!state_.update_available) return;
    address = state_.download_url;
  }
  const QPointer<NoticeService> alive(this);
  asking_ = true;
  bool yes;
  if (settings_.ask_update) {
    const auto ask = settings_.ask_update;  // the question may outlive this object
    yes = ask();
  } else {
    yes = AskYesNo(banner_.window(), QString::fromUtf8(kUpdateQuestion));
  }
  if (!alive) return;
  asking_ = false;
  if (!yes || quit_) return;
  // An address that cannot be opened gives the home page, where the
  // download is offered too; the offer ends only when something opened.
  if (!open_(IsWebAddress(address) ? address : settings_.home_url)) return;
  const std::lock_guard lock(lock_);
  state_.update_available = false;
}

void NoticeService::AskFromWorker() {
  {
    const std::lock_guard lock(wake_mutex_);
    if (quit_) return;
    question_answered_ = false;
  }
  // Asked on the user-interface thread; the worker waits for the answer
  // there but Stop wakes it too, so a window that quits while the question
  // is pending never waits for a worker that waits for the window.
  QMetaObject::invokeMethod(
      this,
      [this] {
        const QPointer<NoticeService> alive(this);
        AskUpdate();
        if (alive) EndWorkerQuestion();
      },
      Qt::QueuedConnection);
  std::unique_lock lock(wake_mutex_);
  wake_.wait(lock, [this] { return question_answered_ || quit_; });
}

void NoticeService::EndWorkerQuestion() {
  {
    const std::lock_guard lock(wake_mutex_);
    question_answered_ = true;
  }
  wake_.notify_all();
}

NoticeState NoticeService::State() const {
  const std::lock_guard lock(lock_);
  return state_;
}

}  // namespace wendrup
