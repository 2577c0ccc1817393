// A household of ten persons through the decision and Compute, against
// Compute alone of the fields the decision gives; and the same with every
// line explained and the persons named.
#include <benchmark/benchmark.h>

#include "inputs/SheetFromFields.h"
#include "engine/TaxYear.h"
#include "inputs/HouseholdExplanations.h"
#include "inputs/HouseholdRules.h"

namespace {

using namespace wendrup;

// Times the path from a household to a settlement: DecideHousehold judges the persons,
// ApplyHousehold writes the outcome into the field values, and Compute settles those values.
// TenPersons and Salary give the five benchmarks the same input. Two of them decide once before
// the loop and so time Compute alone; comparing them with the others shows what the decision
// costs, with and without explanations.
Person Someone(Relation relation, Sex sex, CalendarDate birth) {
  Person p;
  p.relation = relation;
  p.sex = sex;
  p.birth = birth;
  return p;
}

// The taxpayer, a spouse, four parents, three children and a sibling, with
// some income, disability and expenses among them.
Household TenPersons() {
  Household h;
  h.self.sex = Sex::Female;
  h.self.birth = {1970, 5, 1};
  h.self.medical = 300'000;
  h.self.education = 1'000'000;
  Person spouse = Someone(Relation::Spouse, Sex::Male, {1968, 2, 3});
  spouse.salary = 5'500'000;
  Person father = Someone(Relation::Parent, Sex::Male, {1937, 3, 2});
  father.label = "아버지";
  father.medical = 1'200'000;
  Person mother = Someone(Relation::Parent, Sex::Female, {1940, 11, 11});
  Person father_in_law = Someone(Relation::Parent, Sex::Male, {1950, 1, 1});
  Person mother_in_law = Someone(Relation::Parent, Sex::Female, {1945, 7, 7});
  mother_in_law.lives_apart = true;
  mother_in_law.medical = 800'000;
  Person daughter = Someone(Relation::Child, Sex::Female, {2008, 2, 10});
  Person son = Someone(Relation::Child, Sex::Male, {2001, 6, 30});
  son.adopted_2008 = true;
  son.education.school = 2'500'000;
  Person eldest = Someone(Relation::Child, Sex::Male, {1988, 3, 3});
  eldest.education.university = 8'000'000;
  Person sister = Someone(Relation::Sibling, Sex::Female, {1990, 1, 5});
  sister.disabled = true;
  sister.education.disabled = 3'000'000;
  Person brother = Someone(Relation::Sibling, Sex::Male, {1978, 9, 9});
  // A flag alone marks this brother's income, whereas the spouse above carries a salary amount, so
  // the household holds both ways of stating it.
  brother.over_income = true;
  // The list takes copies, so each person must be complete before this line. It holds the ten
  // relatives; the taxpayer stays apart in h.self.
  h.persons = {spouse,   father, mother, father_in_law, mother_in_law,
               daughter, son,    eldest, sister,        brother};
  return h;
}

// Sets only the two fields that don't come from the household; the rest stay empty until
// ApplyHousehold fills in what it decides.
FieldValues Salary() {
  FieldValues values{};
  values[*FindField("TotalSalary")] = 45'000'000;
  values[*FindField("WithheldIncomeTax")] = 2'000'000;
  return values;
}

// As the settle tool computes: the verdicts without their texts.
void BM_HouseholdDecisionAndCompute(benchmark::State& state) {
  const Household household = TenPersons();
  const FieldValues given = Salary();
  SheetFromFields settlement{kTaxYear2008};
  for (auto _ : state) {
    // ApplyHousehold changes the values in place, so each round starts from a fresh copy;
    // otherwise later rounds would begin with fields already decided. The copy is part of the
    // measured time.
    FieldValues values = given;
    ApplyHousehold(DecideHousehold(kTaxYear2008, household, VerdictTexts::Skipped), values);
    benchmark::DoNotOptimize(settlement.Compute(values)[Line67Total]);
  }
}

// As the dialog decides at each change: with every verdict's text.
void BM_HouseholdDecisionWithTextsAndCompute(benchmark::State& state) {
  const Household household = TenPersons();
  const FieldValues given = Salary();
  SheetFromFields settlement{kTaxYear2008};
  for (auto _ : state) {
    FieldValues values = given;
    ApplyHousehold(DecideHousehold(kTaxYear2008, household), values);
    benchmark::DoNotOptimize(settlement.Compute(values)[Line67Total]);
  }
}

// The baseline for the two benchmarks above: the decision is made and applied once, before the
// loop, and the same finished values are settled in each round.
void BM_ComputeOfTheDecidedFields(benchmark::State& state) {
  FieldValues values = Salary();
  ApplyHousehold(DecideHousehold(kTaxYear2008, TenPersons()), values);
  SheetFromFields settlement{kTaxYear2008};
  for (auto _ : state) benchmark::DoNotOptimize(settlement.Compute(values)[Line67Total]);
}

// Runs the whole explained path in each round. The decision is kept in a variable because it is
// needed twice, for the fields before Compute and for the explanations after it.
void BM_HouseholdDecisionAndComputeExplained(benchmark::State& state) {
  const Household household = TenPersons();
  const FieldValues given = Salary();
  SheetFromFields settlement{kTaxYear2008};
  // One object serves all rounds, so constructing it is not timed.
  Explanations why;
  for (auto _ : state) {
    FieldValues values = given;
    const HouseholdDecision decision = DecideHousehold(kTaxYear2008, household);
    ApplyHousehold(decision, values);
    benchmark::DoNotOptimize(settlement.Compute(values, &why)[Line67Total]);
    // Comes after Compute, which has by then been given the same `why` for its lines; this call
    // adds the household's part from the persons and the decision.
    ExplainHousehold(household, decision, why);
  }
}

// The baseline for the explained path: Compute still explains its lines, but neither the decision
// nor ExplainHousehold is in the loop.
void BM_ComputeOfTheDecidedFieldsExplained(benchmark::State& state) {
  FieldValues values = Salary();
  ApplyHousehold(DecideHousehold(kTaxYear2008, TenPersons()), values);
  SheetFromFields settlement{kTaxYear2008};
  Explanations why;
  for (auto _ : state) benchmark::DoNotOptimize(settlement.Compute(values, &why)[Line67Total]);
}

BENCHMARK(BM_HouseholdDecisionAndCompute);
BENCHMARK(BM_HouseholdDecisionWithTextsAndCompute);
BENCHMARK(BM_ComputeOfTheDecidedFields);
BENCHMARK(BM_HouseholdDecisionAndComputeExplained);
BENCHMARK(BM_ComputeOfTheDecidedFieldsExplained);

}  // namespace
