// A line of progress on a terminal, redrawn in place: nothing until a run
// has lasted about a second, then at most ten redraws a second. Lines
// printed meanwhile go above it. On anything but a terminal it is never
// drawn and lines pass straight through.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace wendrup {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;

  // For the descriptor `fd` (standard error), from now.
  explicit ProgressLine(int fd);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  ~ProgressLine() { Clear(); }

  bool OnTerminal() const { return terminal_; }

  // Writes whole lines, clearing the progress line first if it is shown.
  void Print(std::string_view lines);
  // True when a redraw is due; the caller then forms the text and Shows it.
  bool Due();
  void Show(std::string_view text);
  // Takes the progress line away, if it is shown.
  void Clear();
  double Seconds() const;

 private:
  int fd_;
  bool terminal_;
  bool shown_ = false;
  Clock::time_point start_, next_;
};

}  // namespace wendrup
