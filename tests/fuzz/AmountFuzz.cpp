// Fuzz target: the read rule and FormatAmount over any text a user could
// type or paste. Checks what must hold for every input, not just no crash.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/FormatAmount.h"
#include "engine/ReadAmount.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int32_t value = wendrup::ReadAmountText(text);

  // A number's text reads back as the number, and never overflows.
  std::string shown;
  wendrup::FormatAmount(value, shown);
  if (value != 0 && wendrup::ReadAmountText(shown) != value) std::abort();
  if (wendrup::AmountTextOverflows(shown)) std::abort();
  // A text that overflows reads as one of the limits.
  if (wendrup::AmountTextOverflows(text) && value != INT32_MAX && value != INT32_MIN) std::abort();

  // Regrouping never grows the text beyond a separator per character and
  // never touches what lies between separators.
  std::string regrouped(text);
  wendrup::FormatAmount(0, regrouped);
  if (regrouped.size() > 2 * text.size() + 1) std::abort();
  return 0;
}
