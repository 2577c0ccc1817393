// Start-up of a whole process, on a display of its own (Xvfb): from exec to
// the first window mapped, and the resident memory half a second after,
// the program (notices on, as a person runs it, with fresh settings)
// against a bare Qt dialog, started in turn. The in-process figure of
// building the window is BM_StartupMainWindow.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

// Measures whole processes by running a private X server and starting each program as its client.
// Display holds the server, the xcb connection and the cleaned environment that all starts share.
// StartOnce empties the event queue, spawns a program, lets WaitForMap watch the root window for a
// map event, samples memory and kills the process. The benchmark pairs these starts and reduces
// them to medians. The starts must run one after another, since a map event is not matched to the
// process that caused it.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into the strings of `args`, so that vector must outlive the result and stay
// unchanged until the spawn returns. The closing null is the end mark that exec-style calls look
// for.
std::vector<char*> Argv(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

// An Xvfb of the benchmark's own and a scratch home for the programs'
// settings, for as long as the benchmark program runs.
class Display {
 public:
  static Display& Get() {
    static Display display;
    return display;
  }
  // The connection is set only after the scratch directory, the pipe and the server have worked,
  // and reset to null if connecting fails, so this one test covers every step.
  bool Ok() const { return connection_ != nullptr; }
  xcb_connection_t* Connection() const { return connection_; }
  const std::vector<std::string>& Environment() const { return environment_; }

 private:
  Display() {
    char dir_template[] = "/tmp/wendrup-start-XXXXXX";
    if (!mkdtemp(dir_template)) return;
    scratch_ = dir_template;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both pipe ends are close-on-exec; the duplicate at descriptor 3 is not, so it is the one
    // Xvfb inherits and, through -displayfd, writes its display number to.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, (scratch_ + "/xvfb.log").c_str(),
                                     O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> args = {"Xvfb", "-displayfd",  "3",         "-screen",
                                     "0",    "1024x768x24", "-nolisten", "tcp"};
    const bool spawned =
        posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, Argv(args).data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With our copy of the write end closed, an Xvfb that exits early gives end of file at once
    // instead of a wait for the timeout. The number arrives as a line: "99\n" becomes display
    // ":99".
    close(fds[1]);
    std::string number;
    if (spawned) {
      pollfd ready{fds[0], POLLIN, 0};
      char c;
      while (poll(&ready, 1, 10'000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    }
    close(fds[0]);
    if (number.empty()) return;
    const std::string display = ":" + number;
    connection_ = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) {
      xcb_disconnect(connection_);
      connection_ = nullptr;
      return;
    }
    // Every top-level window's map is told to us.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);

    // The variables set below are left out of the copy first, so that none appears twice.
    // QT_QPA_PLATFORM and WAYLAND_DISPLAY are dropped for good, as either could lead a program
    // away from this display.
    for (char** var = environ; *var; ++var) {
      const std::string_view entry = *var;
      const std::string_view name = entry.substr(0, entry.find('='));
      if (name != "DISPLAY" && name != "QT_QPA_PLATFORM" && name != "WAYLAND_DISPLAY" &&
          name != "XDG_CONFIG_HOME" && name != "XDG_STATE_HOME" && name != "XDG_RUNTIME_DIR" &&
          name != "TMPDIR")
        environment_.emplace_back(entry);
    }
    std::filesystem::create_directories(scratch_ + "/tmp");
    std::filesystem::create_directories(scratch_ + "/run");
    std::filesystem::permissions(scratch_ + "/run", std::filesystem::perms::owner_all);
    environment_.push_back("DISPLAY=" + display);
    environment_.push_back("XDG_CONFIG_HOME=" + scratch_);
    environment_.push_back("XDG_STATE_HOME=" + scratch_);
    environment_.push_back("XDG_RUNTIME_DIR=" + scratch_ + "/run");
    environment_.push_back("TMPDIR=" + scratch_ + "/tmp");
  }
  // The server is stopped and reaped before the scratch directory goes, because its log lies
  // there. A pid still at 0 must not reach kill, which would signal our whole process group.
  ~Display() {
    if (connection_) xcb_disconnect(connection_);
    if (xvfb_ > 0) {
      kill(xvfb_, SIGTERM);
      waitpid(xvfb_, nullptr, 0);
    }
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_);
  }

  pid_t xvfb_ = 0;
  std::string scratch_;
  xcb_connection_t* connection_ = nullptr;
  std::vector<std::string> environment_;
};

// Waits for a top-level window to be mapped, up to `limit`.
bool WaitForMap(xcb_connection_t* connection, Clock::time_point limit) {
  for (;;) {
    // Queued events are drained before sleeping: xcb may already have read them from the socket,
    // and poll would then wait for bytes that have come.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      // The top bit only marks an event sent by another client, so it is masked off before
      // comparing.
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
    // The cast truncates, so a remainder below one millisecond counts as time run out.
    if (left.count() <= 0) return false;
    pollfd ready{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&ready, 1, static_cast<int>(left.count()));
    if (xcb_connection_has_error(connection)) return false;
  }
}

// Leftover events of the last program's windows.
void DropEvents(xcb_connection_t* connection) {
  // The round trip makes the server's earlier events arrive before the reply, so the loop below
  // finds them all queued.
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
}

// The kernel gives the figure in kB: 51200 becomes 50.0. A process that has already exited has no
// such line and yields 0.
double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    long kib = 0;
    if (std::sscanf(line.c_str(), "VmRSS: %ld kB", &kib) == 1) return kib / 1024.0;
  }
  return 0;
}

struct Start {
  double ms;   // exec to the first window mapped
  double mib;  // resident half a second after
};

// Empty when the spawn fails or no window is mapped within 20 seconds. Display must be Ok, since
// its connection is used unchecked.
std::optional<Start> StartOnce(const char* program) {
  Display& display = Display::Get();
  DropEvents(display.Connection());
  std::vector<std::string> args = {program};
  std::vector<std::string> environment = display.Environment();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const Clock::time_point begin = Clock::now();
  const int spawned =
      posix_spawn(&pid, program, &actions, nullptr, Argv(args).data(), Argv(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  const bool mapped = WaitForMap(display.Connection(), begin + std::chrono::seconds(20));
  // Taken before the half-second pause, which therefore stays out of the start time.
  const Clock::time_point at_map = Clock::now();
  std::optional<Start> start;
  if (mapped) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    start =
        Start{std::chrono::duration<double, std::milli>(at_map - begin).count(), ResidentMiB(pid)};
  }
  // Done whether or not a window came, so no program runs on into the next start; waitpid then
  // reaps it.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return start;
}

// Sorts its own copy. An even count averages the middle two: 10, 1, 3, 2 gives 2.5. `values` must
// not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts the bare dialog, then the program; the iteration's
// time is the program's start. The counters are the medians of both and
// their ratios.
void BM_ProcessStartMainWindow(benchmark::State& state) {
  if (!Display::Get().Ok()) return state.SkipWithError("Xvfb did not start");
  std::vector<double> bare_ms, bare_mib, main_ms, main_mib;
  for (auto _ : state) {
    const std::optional<Start> bare = StartOnce(WENDRUP_BARE_DIALOG);
    const std::optional<Start> ours = StartOnce(WENDRUP_PROGRAM);
    if (!bare || !ours) return state.SkipWithError("no window mapped");
    bare_ms.push_back(bare->ms);
    bare_mib.push_back(bare->mib);
    main_ms.push_back(ours->ms);
    main_mib.push_back(ours->mib);
    // The library expects seconds, so 250 ms is passed as 0.25.
    state.SetIterationTime(ours->ms / 1000);
  }
  state.counters["bare_ms"] = Median(bare_ms);
  state.counters["main_ms"] = Median(main_ms);
  state.counters["time_ratio"] = Median(main_ms) / Median(bare_ms);
  state.counters["bare_MiB"] = Median(bare_mib);
  state.counters["main_MiB"] = Median(main_mib);
  state.counters["memory_ratio"] = Median(main_mib) / Median(bare_mib);
}
BENCHMARK(BM_ProcessStartMainWindow)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
