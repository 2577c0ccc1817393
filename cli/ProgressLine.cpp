// A carriage return and "erase to the end of the line" redraw it.
#include "cli/ProgressLine.h"

#include <unistd.h>

#include "results/ReportFile.h"

namespace wendrup {
namespace {

using namespace std::chrono_literals;

// Draws one status line over itself and keeps printed lines from running into it. A caller asks
// Due, and on true forms the text and calls Show; Print and Clear wipe the line first if shown_
// says one is there.
constexpr auto kQuietStart = 1s;  // a shorter run shows no progress
constexpr auto kRedrawEvery = 100ms;
constexpr std::string_view kEraseLine = "\r\x1b[K";

void WriteAll(int fd, std::string_view bytes) {
  [[maybe_unused]] const int ignored = WriteFully(fd, bytes);
}

}  // namespace

ProgressLine::ProgressLine(int fd)
    : fd_(fd), terminal_(isatty(fd) == 1), start_(Clock::now()), next_(start_ + kQuietStart) {}

void ProgressLine::Print(std::string_view lines) {
  Clear();
  WriteAll(fd_, lines);
}

bool ProgressLine::Due() {
  if (!terminal_) return false;
  const Clock::time_point now = Clock::now();
  if (now < next_) return false;
  // Counted from now, not from the missed time, so a caller that comes late gets one redraw and no
  // burst.
  next_ = now + kRedrawEvery;
  return true;
}

void ProgressLine::Show(std::string_view text) {
  std::string line(kEraseLine);
  line += text;
  WriteAll(fd_, line);
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  WriteAll(fd_, kEraseLine);
  shown_ = false;
}

double ProgressLine::Seconds() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

}  // namespace wendrup
