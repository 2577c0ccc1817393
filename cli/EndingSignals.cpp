// The handlers do only what is async-signal-safe: unlink, the default action
// put back, the signal raised again.
#include "cli/EndingSignals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <vector>

namespace wendrup {
namespace {

// Every signal whose default action ends the process and that can be
// caught, but SIGXFSZ, which is ignored. The real-time signals are added
// at run time.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,
                                  SIGBUS,  SIGFPE,    SIGUSR1, SIGSEGV, SIGUSR2, SIGPIPE,
                                  SIGALRM, SIGTERM,   SIGSTKFLT, SIGXCPU, SIGVTALRM,
                                  SIGPROF, SIGPOLL,   SIGPWR,  SIGSYS};

// The one staged name a handler may meet; a path the system takes is
// shorter than PATH_MAX.
char staged_name[PATH_MAX];
volatile sig_atomic_t staged_tracked = 0;
// While held, the signal that came, for Release to act on.
volatile sig_atomic_t held = 0;
volatile sig_atomic_t deferred = 0;

void EndNow(int signal_number) {
  if (staged_tracked) unlink(staged_name);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  // SA_NODEFER lets the signal come again at once, now to its default.
  raise(signal_number);
}

// A fault comes back at once if its handler returns: it is never deferred.
bool IsFault(int s) {
  return s == SIGILL || s == SIGTRAP || s == SIGABRT || s == SIGBUS || s == SIGFPE ||
         s == SIGSEGV || s == SIGSYS;
}

void OnEndingSignal(int signal_number) {
  if (held && !IsFault(signal_number)) {
    if (!deferred) deferred = signal_number;
    return;  // without SA_RESTART, a waiting call gives EINTR
  }
  EndNow(signal_number);
}

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) signals.push_back(s);
  return signals;
}

}  // namespace

void HandleEndingSignals() {
  signal(SIGXFSZ, SIG_IGN);
  const std::vector<int> signals = EndingSignals();
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  action.sa_flags = SA_NODEFER;
  sigemptyset(&action.sa_mask);
  for (const int s : signals) sigaddset(&action.sa_mask, s);  // one handler at a time
  for (const int s : signals) {
    struct sigaction old {};
    // Only a default action is taken over: a program started with nohup
    // keeps its ignored SIGHUP, a sanitizer its own fault handlers.
    if (sigaction(s, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) ||
        old.sa_handler != SIG_DFL)
      continue;
    struct sigaction mine = action;
    sigdelset(&mine.sa_mask, s);
    sigaction(s, &mine, nullptr);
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
  deferred = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  held = 1;
}

void EndingSignalsHeld::Release() {
  if (!held_) return;
  held_ = false;
  held = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (const int s = deferred) EndNow(s);
}

}  // namespace wendrup
