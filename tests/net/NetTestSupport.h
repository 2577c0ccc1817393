// Small helpers of the network tests: a gate that holds a server reply back,
// a watchdog for code that must end, and a condition wait.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace wendrup::testing {

// The generous deadline of every wait in these tests.
inline constexpr auto kGenerous = std::chrono::seconds(20);

// Closed until Open; Wait gives up after the generous deadline so a failing
// test cannot hold a server thread for ever.
class Gate {
 public:
  void Open();
  void Wait();

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

// Aborts the run with `what` unless destroyed within the generous deadline:
// for a call that must end (a Stop, an aborted fetch) and would otherwise
// hang the test.
class Watchdog {
 public:
  explicit Watchdog(std::string what);
  ~Watchdog();

 private:
  std::string what_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

// Polls `done` with the Qt event loop running until it holds or the
// generous deadline passes; returns whether it held.
bool WaitUntil(const std::function<bool()>& done);

// A still 1 x 1 GIF.
std::string TinyGif();
// A file of the source tree, read whole.
std::string SourceFile(const std::string& relative_path);

}  // namespace wendrup::testing
