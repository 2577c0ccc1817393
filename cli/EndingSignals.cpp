// The handlers do only what is async-signal-safe: unlink, then the default
// action raised again.
#include "cli/EndingSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>

namespace wendrup {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The one staged name a handler may meet; a path the system takes is
// shorter than PATH_MAX.
char staged_name[PATH_MAX];
volatile sig_atomic_t staged_tracked = 0;

void OnEndingSignal(int signal_number) {
  if (staged_tracked) unlink(staged_name);
  // SA_RESETHAND has put back the default action, SA_NODEFER lets it come now.
  raise(signal_number);
}

sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kEndingSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

void HandleEndingSignals() {
  signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (const int s : kEndingSignals) {
    struct sigaction old {};
    // Left as it is when ignored: a program started with nohup keeps that.
    if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    action.sa_mask = EndingSet();  // one handler at a time
    sigdelset(&action.sa_mask, s);
    sigaction(s, &action, nullptr);
  }
}

void TrackStagedFile(const char* name) {
  staged_tracked = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (!name || std::strlen(name) >= sizeof staged_name) return;
  std::strcpy(staged_name, name);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  staged_tracked = 1;
}

EndingSignalsHeld::EndingSignalsHeld() {
  const sigset_t set = EndingSet();
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void EndingSignalsHeld::Release() {
  if (!held_) return;
  held_ = false;
  const sigset_t set = EndingSet();
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace wendrup
