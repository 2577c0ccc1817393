// What a batch tells on standard error while it runs: warnings, problems
// (the first kShownProblems of them, then how many more), and on a
// terminal its progress and, once settled, how many it settled and their
// totals. Nothing but the warnings and problems goes to anything else.
#pragma once

#include <cstdint>
#include <string_view>

#include "cli/ProgressLine.h"

namespace wendrup {

// The rows settled and line 67 summed: refunds (a total of 0 or less) and
// the amounts still to pay apart.
struct BatchTotals {
  int64_t rows = 0;
  int64_t refund = 0;  // positive: what comes back
  int64_t to_pay = 0;
  void Add(int32_t line67_total);
};

class BatchMessages {
 public:
  static constexpr int64_t kShownProblems = 20;

  // Messages to the descriptor `fd`, standard error; no progress line
  // without `progress` (when the rows themselves go to the same terminal).
  explicit BatchMessages(int fd, bool progress = true);

  // "주의: " and `what`, a line.
  void Warn(std::string_view what);
  // "wendrup-settle: " and `what`, a line; past the first kShownProblems
  // only counted.
  void Problem(std::string_view what);
  int64_t Problems() const { return problems_; }

  // Progress after `done` of `total` (0: not known) or of a `fraction` of
  // the input read (negative: not known). Cheap: it draws only when due.
  void Progress(int64_t done, int64_t total, double fraction);

  // At the end: how many problems went untold; or, on a terminal, what was
  // settled.
  void Finish(const BatchTotals& totals);

 private:
  ProgressLine line_;
  bool progress_;
  int64_t problems_ = 0;
};

}  // namespace wendrup
