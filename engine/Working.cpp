// The shared phrases of the workings.
#include "engine/Working.h"

#include <string>

#include "engine/FormatAmount.h"

namespace wendrup {

// Words the working of a settlement line by appending phrases to the Explanations sink; the sheet
// is only read. ExplainSum and ExplainCopy pass their inputs through AddInput, so a source reads
// alike in both. ExplainSum prints the total it is given without checking it against the terms,
// and only appends, so SetSum calls Say first.
void ExplainSum(Explanations& why, Slot line, const SettlementSheet& s, std::span<const Term> terms,
                int64_t total, bool persons) {
  // Stays true past zero terms, so 0, 300, 200 gets one plus sign and no leading one.
  bool first = true;
  for (const Term& term : terms) {
    if (s[term.slot] == 0) continue;
    if (!first) why.Add(line, " + ");
    first = false;
    AddInput(why, line, term.name, term.slot, s[term.slot], persons);
  }
  if (first)
    why.Add(line, persons ? "해당 인원 없음: " : "해당 금액 없음: ");
  else
    why.Add(line, " = ");
  if (persons)
    why.Add(line, Persons{total});
  else
    why.Add(line, Won{total});
}

// The division drops any remainder: 12,345,000 is written as 1,234.
void AddTenThousands(Explanations& why, Slot line, int64_t won) {
  std::string text;
  AppendAmountText(won / 10'000, text);
  why.Add(line, text, "만원");
}

void AddInput(Explanations& why, Slot line, std::string_view name, Slot input, int64_t amount,
              bool persons) {
  // A source in place replaces the amount, which is why ExplainCopy then appends the value itself.
  if (why.SourceInPlace(input)) {
    why.Add(line, name, " ", why.Source(input));
    return;
  }
  if (persons)
    why.Add(line, name, " ", Persons{amount});
  else
    why.Add(line, name, " ", Won{amount});
  if (const std::string_view source = why.Source(input); !source.empty())
    why.Add(line, "(", source, ")");
}

void AddCapped(Explanations& why, Slot line, std::string_view name, int64_t amount, int64_t ceiling,
               Slot input) {
  AddInput(why, line, name, input, amount);
  if (amount > ceiling) why.Add(line, " 중 한도 ", Won{ceiling});
}

void AddCeiling(Explanations& why, Slot line, int64_t amount, int64_t ceiling, bool say_within) {
  // An amount equal to the ceiling counts as within it.
  if (amount > ceiling)
    why.Add(line, ", 한도 ", Won{ceiling}, "을 넘으므로 ", Won{ceiling});
  else if (say_within)
    why.Add(line, ", 한도 ", Won{ceiling}, " 이내이므로 ", Won{amount});
}

void ExplainCopy(Explanations& why, Slot line, std::string_view what, Slot input, int64_t value,
                 bool persons) {
  if (!why.Source(input).empty()) {
    why.Say(line, "");
    AddInput(why, line, what, input, value, persons);
    if (why.SourceInPlace(input))
      why.Add(line, " = ",
              persons ? Explanations::Phrase(Persons{value}) : Explanations::Phrase(Won{value}));
  } else if (persons)
    why.Say(line, "입력한 ", what, " 그대로 ", Persons{value});
  else
    why.Say(line, "입력한 ", what, " 그대로 ", Won{value});
}

}  // namespace wendrup
