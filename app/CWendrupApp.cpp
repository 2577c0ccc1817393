// Start-up of the program.
#include "app/CWendrupApp.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include "app/CDlgMain.h"
#include "inputs/InputFile.h"
#include "platform/MessageBox.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"

namespace wendrup {
namespace {

// True when the system's sockets can be opened, for the internet or the
// IPv6 internet. The HTTP library itself is loaded on the first fetch.
bool SocketLayerReady() {
  for (const int family : {AF_INET, AF_INET6}) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    close(fd);
    return true;
  }
  return false;
}

constexpr int kUsageError = 2;

// The end signals (SIGTERM from a logout or `kill`, SIGHUP, SIGINT) reach
// the user-interface thread through a pipe, so the window ends as by its
// close box and the inputs are kept; the handler only writes a byte.
int end_pipe[2] = {-1, -1};

void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(end_pipe[1], &byte, 1);
}

// While it lives, an end signal closes `window`.
class EndSignals {
 public:
  explicit EndSignals(QWidget& window) {
    if (pipe2(end_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(end_pipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier_, &QSocketNotifier::activated, &window, [&window] {
      char bytes[16];
      while (read(end_pipe[0], bytes, sizeof bytes) > 0) {
      }
      window.close();
    });
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
  }
  ~EndSignals() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) std::signal(signal, SIG_DFL);
  }
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

// A refused command line: what is wrong, then the usage, on standard error.
int Refuse(const QString& what) {
  std::fputs(QStringLiteral("wendrup: %1\n").arg(what).toLocal8Bit().constData(), stderr);
  std::fputs(kUsage, stderr);
  return kUsageError;
}

}  // namespace

int CWendrupApp::InitInstance() {
  // A file-size limit, or a saved file's FIFO whose reader went away, makes
  // a write fail with its error shown to the person, not end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  // Qt has taken its own options (-platform, -style...) out already.
  QStringList files;
  bool help = false, options_end = false, no_notices = false;
  for (const QString& arg : QCoreApplication::arguments().mid(1)) {
    if (!options_end && arg == QStringLiteral("--"))
      options_end = true;
    else if (!options_end && arg == QStringLiteral("--help"))
      help = true;
    else if (!options_end && arg == QStringLiteral("--no-notices"))
      no_notices = true;
    else if (!options_end && arg.startsWith(u'-'))
      return Refuse(QStringLiteral("알 수 없는 옵션입니다: %1")
                        .arg(QString::fromStdString(Quoted(arg.toStdString()))));
    else
      files << arg;
  }
  if (help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (files.size() > 1) return Refuse(QStringLiteral("입력 파일은 하나만 줄 수 있습니다."));

  if (!SocketLayerReady()) {
    ShowMessage(nullptr, LoadStringResource(res::strings::kSocketsFailed));
    return 1;
  }
  CDlgMain dialog;
  dialog.KeepLastInputs();
  const EndSignals end_signals(dialog);
  if (no_notices) dialog.SetNoticesOffForThisRun();
  // wendrup FILE: starts with the inputs of FILE.
  if (!files.isEmpty()) dialog.SetStartupInputs(files.constFirst());
  dialog.DoModal();
  return 0;
}

}  // namespace wendrup
