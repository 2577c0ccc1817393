/*
 * Supplies time-limited waiting and test data for the network tests. Gate and Watchdog set a flag
 * under their mutex and then notify, and their waits test that flag, so a signal given before the
 * wait begins is not lost. WaitUntil polls instead, for conditions that notify nobody.
 */
#include "tests/net/NetTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <QCoreApplication>

namespace wendrup::testing {

void Gate::Open() {
  {
    const std::lock_guard lock(mutex_);
    open_ = true;
  }
  opened_.notify_all();
}

void Gate::Wait() {
  std::unique_lock lock(mutex_);
  opened_.wait_for(lock, kGenerous, [this] { return open_; });
}

Watchdog::Watchdog(std::string what) : what_(std::move(what)) {
  // The thread reads the member what_, as the parameter has been moved from. It aborts the process
  // because a blocked call in another thread cannot be made to return from here.
  thread_ = std::thread([this] {
    std::unique_lock lock(mutex_);
    if (!done_.wait_for(lock, kGenerous, [this] { return finished_; })) {
      std::fprintf(stderr, "did not end: %s\n", what_.c_str());
      std::abort();
    }
  });
}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_all();
  thread_.join();
}

bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kGenerous;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Work queued for this thread, such as queued signals, runs only when events are processed,
    // and done may depend on it.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string TinyGif() {
  static constexpr unsigned char kGif[] = {
      'G',  'I',  'F',  '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0,  // screen 1 x 1, 2 colours
      0xFF, 0xFF, 0xFF, 0,   0,   0,                            // colour table
      0x21, 0xF9, 4,    0,   0,   0,   0, 0,                    // graphic control
      0x2C, 0,    0,    0,   0,   1,   0, 1, 0, 0,              // image 1 x 1 at (0, 0)
      2,    2,    0x44, 1,   0,                                 // LZW data
      0x3B};
  return std::string(reinterpret_cast<const char*>(kGif), sizeof kGif);
}

std::string SourceFile(const std::string& relative_path) {
  // Binary mode keeps line endings as stored; a file that cannot be opened gives an empty string.
  std::ifstream in(std::string(WENDRUP_SOURCE_DIR) + "/" + relative_path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace wendrup::testing
