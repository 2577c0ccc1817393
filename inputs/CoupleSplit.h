// A working couple's family split between the two spouses: each spouse
// settles with their own fields and the persons they claim, and every legal
// split of the persons (and of each child's 자녀양육비) is weighed for the
// least sum of both decided taxes (line 64). Plain functions over plain
// data; the household's own rules (DecideHousehold) decide each side. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Result.h"
#include "inputs/Household.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"

namespace wendrup {

// The two spouses, as their two input files give them: A and B.
enum class Side : uint8_t { A, B };

inline Side Other(Side side) { return side == Side::A ? Side::B : Side::A; }
inline char SideLetter(Side side) { return side == Side::A ? 'A' : 'B'; }

// One spouse's input file: their own fields (none the household decides)
// and their household, whose persons are the ones listed in that file.
struct SpouseInput {
  FieldValues values{};
  Household household;
};

struct Couple {
  SpouseInput a, b;
  const TaxYear* year = nullptr;  // the year both settle; must be given

  // Every person of the family: A's in file order, then B's.
  std::vector<Person> Persons() const;
  // Where person `index` of Persons() was listed.
  Side ListedBy(size_t index) const {
    return index < a.household.persons.size() ? Side::A : Side::B;
  }
};

// The couple's family is split by trying every split, so it is kept small.
inline constexpr int kMaxCouplePersons = 16;

// What makes a couple one the split cannot be worked for: in Korean, with
// the persons it is about (indices into Couple::Persons()), so a caller can
// name their lines.
struct CoupleProblem {
  enum class Kind {
    SpouseListed,    // a Person=Spouse line: `persons` holds it
    ListedTwice,     // the same person in both files: `persons` holds both
    TooManyPersons,  // more than kMaxCouplePersons
    DecidedField,    // a field the family decides is given in a file: `side`, `field`
    Household,       // HouseholdProblem of one side's household: `side`
  };
  Kind kind;
  std::string message;
  std::vector<size_t> persons{};
  Side side = Side::A;
  int field = -1;
};
std::optional<CoupleProblem> FindCoupleProblem(const Couple& couple);

// Who claims each person of Couple::Persons() for the basic deduction (and
// all that goes with it), and who takes each child's 자녀양육비 (none for a
// person without one).
struct CoupleClaim {
  std::vector<Side> basic;
  std::vector<std::optional<Side>> child_care;

  // Persons claimed by the other spouse than the file that lists them.
  int MovedPersons(const Couple& couple) const;
  friend bool operator==(const CoupleClaim&, const CoupleClaim&) = default;
};

// The claim as entered: each person with the spouse whose file lists them,
// each 자녀양육비 with the basic deduction.
CoupleClaim AsEnteredClaim(const Couple& couple);

// One spouse's settlement under a claim.
struct SpouseSettlement {
  Household household;  // the spouse, married, and the persons they claim
  HouseholdDecision decision;
  FieldValues values{};  // the fields the settlement computes from
  int64_t line64 = 0;    // 64.결정세액 계
  int64_t line67 = 0;    // 67.차감징수세액 계 (a refund when 0 or less)
};

struct CoupleSettlement {
  SpouseSettlement a, b;
  int64_t Total() const { return a.line64 + b.line64; }
  const SpouseSettlement& Of(Side side) const { return side == Side::A ? a : b; }
};

// Both settlements under `claim`, each computed from its own sheet.
CoupleSettlement SettleCouple(const Couple& couple, const CoupleClaim& claim);
// The fields one spouse computes from under `claim`, with their household
// and its decision when asked for.
FieldValues SpouseFields(const Couple& couple, const CoupleClaim& claim, Side side,
                         Household* household = nullptr, HouseholdDecision* decision = nullptr);

struct CoupleSplit {
  CoupleClaim best;
  CoupleClaim as_entered;
  int64_t best_total = 0;        // the sum of both lines 64 under `best`
  int64_t as_entered_total = 0;  // and under `as_entered`
  // For each person: the least total when the other spouse claims them.
  std::vector<int64_t> other_basic_total;
  // For each person with 자녀양육비: the least total when the other spouse
  // takes it; none for the others.
  std::vector<std::optional<int64_t>> other_care_total;
  int computes = 0;  // settlements computed in the search

  int64_t Saving() const { return as_entered_total - best_total; }
};

// The spouses whose own salary keeps them within a dependant's income
// limit: the other could claim them as a spouse instead, which the split
// does not weigh (it settles both as earners).
std::vector<Side> SpousesWithinIncomeLimit(const Couple& couple);

// The split with the least sum of both lines 64 among every split of the
// persons and of the 자녀양육비; among equal sums the one that moves the
// fewest persons from the file that lists them, then the one that keeps the
// most 자녀양육비 with the child's basic deduction. A failure when
// FindCoupleProblem finds one.
Result<CoupleSplit> BestCoupleSplit(const Couple& couple);

}  // namespace wendrup
