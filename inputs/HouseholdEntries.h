// What the household dialog's controls hold - a birth date as typed, the
// amounts left empty or not - and how that becomes a household, its
// verdicts and what applying it fills in. No Qt here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inputs/Household.h"
#include "inputs/HouseholdRules.h"

namespace wendrup {

struct TaxYear;

struct PersonEntry {
  Relation relation = Relation::Child;
  Sex sex = Sex::Male;
  std::string birth;  // as typed
  bool disabled = false;
  bool adopted_2008 = false;
  bool lives_apart = false;
  bool over_income = false;
  std::optional<int32_t> salary, other_income;
  std::string label;
  std::optional<int32_t> medical, preschool, school, university, special;
};

struct SelfEntry {
  Sex sex = Sex::Male;
  std::string birth;  // as typed
  bool married = false;
  bool household_head = false;
  bool disabled = false;
  std::optional<int32_t> medical, education;
};

struct HouseholdEntries {
  SelfEntry self;
  std::vector<PersonEntry> persons;
};

struct EntryVerdict {
  std::string text;
  bool counts = false;
};

struct EntriesDecision {
  EntryVerdict self;
  std::vector<EntryVerdict> persons;  // one for each entry
  std::string summary;                // what applying fills in, on one line
};

// The verdicts, by the rules of `year`, as the entries stand; an entry that is not yet a person (a
// birth date that is not a date) says so as its verdict.
EntriesDecision DecideEntries(const TaxYear& year, const HouseholdEntries& entries);

struct EntryProblem {
  int person = -1;     // the entry's index; -1 for the taxpayer
  bool birth = false;  // in the birth date, else elsewhere in the entry
  std::string message;
};

// The household of the entries, or nothing and the first problem.
std::optional<Household> HouseholdOf(const TaxYear& year, const HouseholdEntries& entries,
                                     EntryProblem* problem);
HouseholdEntries EntriesOf(const Household& household);

}  // namespace wendrup
