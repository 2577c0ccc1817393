// The best split of a working couple's family of six persons, three of them
// children under six, against Compute of one settlement; and the largest
// family the split takes, sixteen persons.
#include <benchmark/benchmark.h>

#include "inputs/SheetFromFields.h"
#include "engine/TaxYear.h"
#include "inputs/CoupleSplit.h"

namespace {

using namespace wendrup;

// Builds a couple with two salaries and relatives listed on both sides, then times the search for
// its best split against one Compute. Earner and Someone supply the parts, FamilyOfSix joins them,
// and the three benchmarks each start from that couple, the largest adding ten relatives first.
// All of this set-up stays outside the timed loops. A medical amount of 0 leaves the person's
// field as it was.
Person Someone(Relation relation, Sex sex, CalendarDate birth, int32_t medical = 0) {
  Person p;
  p.relation = relation;
  p.sex = sex;
  p.birth = birth;
  if (medical > 0) p.medical = medical;
  return p;
}

SpouseInput Earner(Sex sex, CalendarDate birth, int32_t salary) {
  SpouseInput s;
  s.household.self.sex = sex;
  s.household.self.birth = birth;
  s.values[*FindField("TotalSalary")] = salary;
  // Dividing before multiplying keeps the product within int32_t: 60,000,000 * 45 would overflow,
  // while 60,000 * 45 gives 2,700,000. The cap then makes that 1,944,000; a salary of 38,000,000
  // gives 1,710,000 and stays below it.
  s.values[*FindField("NationalPension")] = std::min(salary / 1000 * 45, 1'944'000);
  s.values[*FindField("HealthInsurance")] = salary / 1000 * 25;
  s.values[*FindField("WithheldIncomeTax")] = salary / 15;
  return s;
}

// Three children under six, a child at school, the husband's father and the
// wife's mother, between a husband of 60,000,000 and a wife of 38,000,000.
Couple FamilyOfSix() {
  Couple c{Earner(Sex::Male, {1972, 4, 4}, 60'000'000),
           Earner(Sex::Female, {1974, 9, 9}, 38'000'000), &kTaxYear2008};
  c.a.household.persons = {Someone(Relation::Parent, Sex::Male, {1936, 5, 5}, 2'500'000),
                           Someone(Relation::Child, Sex::Female, {2003, 3, 3}, 400'000),
                           Someone(Relation::Child, Sex::Male, {2005, 6, 6})};
  c.b.household.persons = {Someone(Relation::Parent, Sex::Female, {1944, 1, 1}, 1'800'000),
                           Someone(Relation::Child, Sex::Male, {2008, 2, 2}, 900'000),
                           Someone(Relation::Child, Sex::Female, {1998, 8, 8})};
  return c;
}

void BM_CoupleBestSplitOfSix(benchmark::State& state) {
  const Couple couple = FamilyOfSix();
  for (auto _ : state) benchmark::DoNotOptimize(BestCoupleSplit(couple).Value().best_total);
  // The count comes from one more search after the loop, so reading it adds nothing to the
  // measured time.
  state.counters["computes"] = BestCoupleSplit(couple).Value().computes;
}

void BM_ComputeOfOneSettlement(benchmark::State& state) {
  const Couple couple = FamilyOfSix();
  // Side A's fields are formed once, before the loop, so that only Compute is timed.
  const FieldValues values = SpouseFields(couple, AsEnteredClaim(couple), Side::A);
  SheetFromFields settlement{kTaxYear2008};
  for (auto _ : state) benchmark::DoNotOptimize(settlement.Compute(values)[Line64Total]);
}

void BM_CoupleBestSplitOfSixteen(benchmark::State& state) {
  Couple couple = FamilyOfSix();
  for (int i = 0; i < 5; ++i) {
    // Five rounds of two bring the six persons to sixteen. Birth years and medical amounts vary
    // with i: the children run from 1990 with no medical amount to 1994 with 400,000.
    couple.a.household.persons.push_back(
        Someone(Relation::Child, Sex::Male, {1990 + i, 1, 1}, 100'000 * i));
    couple.b.household.persons.push_back(
        Someone(Relation::Sibling, Sex::Female, {1989 + i, 2, 2}, 70'000 * i));
  }
  for (auto _ : state) benchmark::DoNotOptimize(BestCoupleSplit(couple).Value().best_total);
  state.counters["computes"] = BestCoupleSplit(couple).Value().computes;
}

BENCHMARK(BM_CoupleBestSplitOfSix)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeOfOneSettlement);
BENCHMARK(BM_CoupleBestSplitOfSixteen)->Unit(benchmark::kMillisecond);

}  // namespace
