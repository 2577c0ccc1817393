// The known years as a text.
#include "engine/TaxYear.h"

namespace wendrup {

std::string KnownTaxYearsText() {
  std::string text;
  for (const TaxYear* known : kKnownTaxYears) {
    if (!text.empty()) text += ", ";
    text += std::to_string(known->year);
  }
  return text;
}

}  // namespace wendrup
