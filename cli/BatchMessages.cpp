// The batch's lines on standard error, in Korean.
#include "cli/BatchMessages.h"

#include <string>

#include "engine/FormatAmount.h"

namespace wendrup {

// Turns a batch's events into lines on one shared ProgressLine. Warnings and problems print at
// once, progress redraws only when due, and Finish clears that line before its closing words. Add
// keeps both sums positive: a total of -250,000 adds 250,000 to the refunds.
void BatchTotals::Add(int32_t line67_total) {
  ++rows;
  if (line67_total <= 0)
    refund -= line67_total;
  else
    to_pay += line67_total;
}

BatchMessages::BatchMessages(int fd, bool progress) : line_(fd), progress_(progress) {}

void BatchMessages::Warn(std::string_view what) {
  std::string text = "주의: ";
  text += what;
  text += '\n';
  line_.Print(text);
}

void BatchMessages::Problem(std::string_view what) {
  // Counting goes on past the limit, since Finish needs the full number: after 23 problems it
  // reports 3 more.
  if (++problems_ > kShownProblems) return;
  std::string text = "wendrup-settle: ";
  text += what;
  text += '\n';
  line_.Print(text);
}

void BatchMessages::Progress(int64_t done, int64_t total, double fraction) {
  if (!progress_ || !line_.Due()) return;
  // A known total overrides the caller's fraction: 1,500 of 6,000 shows 25%.
  if (total > 0) fraction = static_cast<double>(done) / static_cast<double>(total);
  std::string text;
  AppendAmountText(done, text);
  if (total > 0) {
    text += " / ";
    AppendAmountText(total, text);
  }
  text += "명";
  if (fraction >= 0) text += " (" + std::to_string(static_cast<int>(fraction * 100)) + "%)";
  text += ", 초당 ";
  const double seconds = line_.Seconds();
  AppendAmountText(seconds > 0 ? static_cast<int64_t>(static_cast<double>(done) / seconds) : 0,
                   text);
  text += "명";
  line_.Show(text);
}

void BatchMessages::Finish(const BatchTotals& totals) {
  line_.Clear();
  if (problems_ > kShownProblems) {
    std::string text = "wendrup-settle: 그 밖에 문제가 ";
    AppendAmountText(problems_ - kShownProblems, text);
    text += "개 더 있습니다\n";
    line_.Print(text);
  }
  // A single problem is enough to withhold the totals.
  if (problems_ > 0 || !line_.OnTerminal()) return;
  std::string text;
  AppendAmountText(totals.rows, text);
  text += "명을 계산했습니다: 환급 합계 ";
  AppendAmountText(totals.refund, text);
  text += "원, 납부 합계 ";
  AppendAmountText(totals.to_pay, text);
  text += "원\n";
  line_.Print(text);
}

}  // namespace wendrup
