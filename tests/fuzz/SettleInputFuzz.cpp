// Fuzz target: the input file reader (the settle tool's input, the window's
// saved inputs) over any bytes, with the household it may hold decided and
// explained.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/TaxYear.h"
#include "inputs/HouseholdExplanations.h"
#include "inputs/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const wendrup::InputFile file = wendrup::ParseInputFile(text);
  if (file.error) {
    // An error has a message, and describing it quotes at most 80
    // characters as shown (an escape counted with each of its characters),
    // each of at most 4 bytes.
    if (file.error->line < 0 || file.error->message.empty()) std::abort();
    if (wendrup::DescribeError(*file.error).size() > 80 * 4 + 200) std::abort();
    return 0;
  }
  // What was read is written back and read again to the same values and
  // household, and written again to the same text.
  const wendrup::Household* household = file.household ? &*file.household : nullptr;
  const std::string written = wendrup::InputFileText(wendrup::kTaxYear2008, file.values, household);
  const wendrup::InputFile again = wendrup::ParseInputFile(written);
  if (again.error || again.household != file.household) std::abort();
  for (int i = 0; i < wendrup::kFieldCount; ++i)
    if (again.values[i].value_or(0) != file.values[i].value_or(0)) std::abort();
  if (wendrup::InputFileText(wendrup::kTaxYear2008, again.values, household) != written)
    std::abort();
  if (household) {
    if (!wendrup::HouseholdProblem(wendrup::kTaxYear2008, *household).empty())
      std::abort();  // the reader refused it
    const wendrup::HouseholdDecision decision =
        wendrup::DecideHousehold(wendrup::kTaxYear2008, *household);
    wendrup::Explanations why;
    wendrup::ExplainInputSources(wendrup::kTaxYear2008, file.values, household, &decision, why);
    wendrup::ExplainHousehold(*household, decision, why);
  }
  // The sources of the derived amounts, from whatever values were read.
  wendrup::Explanations sources;
  wendrup::ExplainInputSources(wendrup::kTaxYear2008, file.values, nullptr, nullptr, sources);
  return 0;
}
