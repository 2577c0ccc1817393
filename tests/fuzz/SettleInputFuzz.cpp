// Fuzz target: the settle tool's input parser over any bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "cli/SettleInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wendrup::SettleInput input = wendrup::ParseSettleInput(text);
  // An error names a line that exists.
  if (input.error && (input.error->line < 1 || input.error->message.empty())) std::abort();
  return 0;
}
