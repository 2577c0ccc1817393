// The two ways dates are written.
#include "engine/CalendarDate.h"

namespace wendrup {
namespace {

// Writes dates as text, either zero-padded through AppendPadded and joined by dashes, or unpadded
// and joined by dots.
void AppendPadded(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  // Longer numbers stay whole; without this test the unsigned subtraction would wrap.
  if (digits.size() < static_cast<size_t>(width)) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

std::string IsoDateText(const CalendarDate& d) {
  std::string out;
  AppendPadded(out, d.year, 4);
  out += '-';
  AppendPadded(out, d.month, 2);
  out += '-';
  AppendPadded(out, d.day, 2);
  return out;
}

std::string HintDateText(const CalendarDate& d) {
  return std::to_string(d.year) + '.' + std::to_string(d.month) + '.' + std::to_string(d.day);
}

}  // namespace wendrup
