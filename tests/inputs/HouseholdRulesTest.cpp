// The household's decision: each person at every cut-off date of the year,
// the income limit, living apart, the female householder, and the expenses
// with their per-person ceilings. Expected counts are worked by hand from
// the dates of the form's hints.
#include <gtest/gtest.h>

#include <string>

#include "engine/TaxYear.h"
#include "inputs/HouseholdRules.h"

namespace wendrup {
namespace {

int32_t Decided(const HouseholdDecision& d, std::string_view field) {
  const int i = *FindField(field);
  EXPECT_TRUE(d.decided.test(i)) << field;
  return d.fields[i].value_or(-1);
}

Person Someone(Relation relation, Sex sex, CalendarDate birth) {
  Person p;
  p.relation = relation;
  p.sex = sex;
  p.birth = birth;
  return p;
}

// A man born 1970: neither elderly nor a female householder.
Household With(std::vector<Person> persons, Taxpayer self = {}) {
  return Household{self, std::move(persons)};
}

// The ten counts and switches the household always decides.
struct Counts {
  int spouse = 0, parents = 0, children = 0, siblings = 0, aged65 = 0, aged70 = 0, disabled = 0,
      child_care = 0, birth = 0, female = 0;
};

void ExpectCounts(const HouseholdDecision& d, const Counts& c) {
  EXPECT_EQ(Decided(d, "Spouse"), c.spouse);
  EXPECT_EQ(Decided(d, "ParentsCount"), c.parents);
  EXPECT_EQ(Decided(d, "ChildrenCount"), c.children);
  EXPECT_EQ(Decided(d, "SiblingsCount"), c.siblings);
  EXPECT_EQ(Decided(d, "Elderly65To69Count"), c.aged65);
  EXPECT_EQ(Decided(d, "Elderly70PlusCount"), c.aged70);
  EXPECT_EQ(Decided(d, "DisabledCount"), c.disabled);
  EXPECT_EQ(Decided(d, "ChildCareCount"), c.child_care);
  EXPECT_EQ(Decided(d, "BirthAdoptionCount"), c.birth);
  EXPECT_EQ(Decided(d, "FemaleHouseholder"), c.female);
}

constexpr Relation kSpouse = Relation::Spouse, kParent = Relation::Parent, kChild = Relation::Child,
                   kSibling = Relation::Sibling;
constexpr Sex kMale = Sex::Male, kFemale = Sex::Female;

Person Disabled(Person p) {
  p.disabled = true;
  return p;
}
Person Adopted(Person p) {
  p.adopted_2008 = true;
  return p;
}
Person Apart(Person p) {
  p.lives_apart = true;
  return p;
}
Person Earning(Person p, int32_t salary) {
  p.salary = salary;
  return p;
}
Person OverIncome(Person p) {
  p.over_income = true;
  return p;
}
Person Other(Person p, int32_t income) {
  p.other_income = income;
  return p;
}

TEST(DecideHousehold, OnePersonAtEachBoundary) {
  struct Case {
    const char* name;
    Person person;
    Counts counts;
  } const cases[] = {
      // Fathers count from age 60: born by 1948-12-31.
      {"father born 1948-12-31", Someone(kParent, kMale, {1948, 12, 31}), {.parents = 1}},
      {"father born 1949-01-01", Someone(kParent, kMale, {1949, 1, 1}), {}},
      // Mothers count from age 55: born by 1953-12-31.
      {"mother born 1953-12-31", Someone(kParent, kFemale, {1953, 12, 31}), {.parents = 1}},
      {"mother born 1954-01-01", Someone(kParent, kFemale, {1954, 1, 1}), {}},
      {"mother born 1955-11-11", Someone(kParent, kFemale, {1955, 11, 11}), {}},
      // Children and siblings up to age 20: born from 1988-01-01.
      {"child born 1988-01-01", Someone(kChild, kMale, {1988, 1, 1}), {.children = 1}},
      {"child born 1987-12-31", Someone(kChild, kMale, {1987, 12, 31}), {}},
      {"sibling born 1988-01-01", Someone(kSibling, kFemale, {1988, 1, 1}), {.siblings = 1}},
      {"sibling born 1987-12-31", Someone(kSibling, kFemale, {1987, 12, 31}), {}},
      // Older siblings as parents: a brother by 1948-12-31, a sister by 1953-12-31.
      {"brother born 1948-12-31", Someone(kSibling, kMale, {1948, 12, 31}), {.siblings = 1}},
      {"brother born 1949-01-01", Someone(kSibling, kMale, {1949, 1, 1}), {}},
      {"sister born 1953-12-31", Someone(kSibling, kFemale, {1953, 12, 31}), {.siblings = 1}},
      // The elderly: 65 to 69 is 1939-01-01 to 1943-12-31, 70 or more by 1938-12-31.
      {"father born 1939-01-01",
       Someone(kParent, kMale, {1939, 1, 1}),
       {.parents = 1, .aged65 = 1}},
      {"father born 1943-12-31",
       Someone(kParent, kMale, {1943, 12, 31}),
       {.parents = 1, .aged65 = 1}},
      {"father born 1944-01-01", Someone(kParent, kMale, {1944, 1, 1}), {.parents = 1}},
      {"father born 1938-12-31",
       Someone(kParent, kMale, {1938, 12, 31}),
       {.parents = 1, .aged70 = 1}},
      // Child care up to age 6: born from 2002-01-01.
      {"child born 2002-01-01",
       Someone(kChild, kFemale, {2002, 1, 1}),
       {.children = 1, .child_care = 1}},
      {"child born 2001-12-31", Someone(kChild, kFemale, {2001, 12, 31}), {.children = 1}},
      // Born or adopted in 2008.
      {"child born 2008-01-01",
       Someone(kChild, kMale, {2008, 1, 1}),
       {.children = 1, .child_care = 1, .birth = 1}},
      {"child born 2008-12-31",
       Someone(kChild, kMale, {2008, 12, 31}),
       {.children = 1, .child_care = 1, .birth = 1}},
      {"child born 2001 adopted in 2008",
       Adopted(Someone(kChild, kMale, {2001, 6, 30})),
       {.children = 1, .birth = 1}},
      // A disabled person has no age limit.
      {"disabled son of 30",
       Disabled(Someone(kChild, kMale, {1978, 9, 9})),
       {.children = 1, .disabled = 1}},
      {"disabled mother of 50",
       Disabled(Someone(kParent, kFemale, {1958, 1, 1})),
       {.parents = 1, .disabled = 1}},
      // The income limit holds for everyone, the disabled too.
      {"disabled son with other income",
       OverIncome(Disabled(Someone(kChild, kMale, {1978, 9, 9}))),
       {}},
      // 7,000,000 of salary: deduction 5,000,000 + 2,000,000 × 50 / 100 = 6,000,000,
      // income 1,000,000, at the limit. One won more: the deduction stays
      // 6,000,000 (the half won is cut), income 1,000,001.
      {"spouse at the income limit",
       Earning(Someone(kSpouse, kMale, {1968, 2, 3}), 7'000'000),
       {.spouse = 1}},
      {"spouse one won above", Earning(Someone(kSpouse, kMale, {1968, 2, 3}), 7'000'001), {}},
      // The limit is on every income amount together. 6,000,000 of salary:
      // deduction 5,000,000 + 1,000,000 × 50 / 100 = 5,500,000, income
      // 500,000; with 500,000 of other income 1,000,000, at the limit; with
      // 500,001, 1,000,001, above it.
      {"wage and other income at the limit",
       Other(Earning(Someone(kSpouse, kMale, {1968, 2, 3}), 6'000'000), 500'000),
       {.spouse = 1}},
      {"wage and other income one won above",
       Other(Earning(Someone(kSpouse, kMale, {1968, 2, 3}), 6'000'000), 500'001),
       {}},
      {"other income alone at the limit",
       Other(Someone(kChild, kFemale, {1990, 1, 1}), 1'000'000),
       {.children = 1}},
      {"other income alone one won above",
       Other(Someone(kChild, kFemale, {1990, 1, 1}), 1'000'001),
       {}},
      {"spouse aged 70, no age limit",
       Someone(kSpouse, kFemale, {1935, 1, 1}),
       {.spouse = 1, .aged70 = 1}},
      // Siblings only while living with the taxpayer; parents may live apart.
      {"sibling living apart", Apart(Someone(kSibling, kMale, {1995, 1, 1})), {}},
      {"parent living apart",
       Apart(Someone(kParent, kMale, {1930, 1, 1})),
       {.parents = 1, .aged70 = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectCounts(DecideHousehold(kTaxYear2008, With({c.person})), c.counts);
  }
}

TEST(DecideHousehold, FemaleHouseholder) {
  Taxpayer woman;
  woman.sex = kFemale;
  Taxpayer head = woman;
  head.household_head = true;
  Taxpayer married = woman;
  married.married = true;
  const Person child = Someone(kChild, kMale, {2000, 1, 1});
  const Person old_child = Someone(kChild, kMale, {1980, 1, 1});  // no dependant
  struct Case {
    const char* name;
    Household household;
    int female;
  } const cases[] = {
      {"unmarried, no dependants", With({}, woman), 0},
      {"unmarried, a child but no household head", With({child}, woman), 0},
      {"unmarried household head with one dependant", With({child}, head), 1},
      {"household head whose child is no dependant", With({old_child}, head), 0},
      {"married", With({}, married), 1},
      {"married by a spouse line, the spouse earning",
       With({Earning(Someone(kSpouse, kMale, {1968, 1, 1}), 30'000'000)}, woman), 1},
      {"a married man",
       With({},
            [] {
              Taxpayer t;
              t.married = true;
              return t;
            }()),
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Decided(DecideHousehold(kTaxYear2008, c.household), "FemaleHouseholder"), c.female);
  }
}

TEST(DecideHousehold, TheTaxpayerCountsForAgeAndDisability) {
  Taxpayer self;
  self.birth = {1940, 5, 5};  // 1939-01-01 to 1943-12-31: aged 65 to 69
  self.disabled = true;
  ExpectCounts(DecideHousehold(kTaxYear2008, With({}, self)), {.aged65 = 1, .disabled = 1});
  self.birth = {1938, 12, 31};
  ExpectCounts(DecideHousehold(kTaxYear2008, With({}, self)), {.aged70 = 1, .disabled = 1});
}

TEST(DecideHousehold, VerdictsGiveTheirReasons) {
  const HouseholdDecision d = DecideHousehold(
      kTaxYear2008,
      With({Someone(kParent, kMale, {1937, 3, 2}), Someone(kParent, kFemale, {1955, 11, 11}),
            Earning(Someone(kSpouse, kFemale, {1970, 1, 1}), 7'000'001),
            Apart(Someone(kSibling, kMale, {1995, 1, 1})),
            Disabled(Someone(kChild, kMale, {1978, 9, 9}))}));
  EXPECT_EQ(d.persons[0].text, "직계존속 기본공제, 경로우대(70세 이상)");
  EXPECT_EQ(d.persons[1].text, "만55세 미만(1954.1.1 이후 출생)이라 공제 대상이 아닙니다");
  // 7,000,001 − 6,000,000 = 1,000,001 of income.
  EXPECT_EQ(d.persons[2].text,
            "소득금액 1,000,001원(총급여 7,000,001원) 100만원 초과라 공제 대상이 아닙니다");
  EXPECT_EQ(d.persons[3].text, "따로 사는 형제자매라 공제 대상이 아닙니다");
  EXPECT_EQ(d.persons[4].text, "자녀 기본공제(장애인이라 나이 제한 없음), 장애인");
  EXPECT_EQ(d.self.text, "본인 기본공제");

  // Too old for a child, yet the education of a child counts at any age;
  // a sister between the two age limits.
  Person student = Someone(kChild, kFemale, {1985, 1, 1});
  student.education.university = 8'000'000;
  const HouseholdDecision e =
      DecideHousehold(kTaxYear2008, With({student, Someone(kSibling, kFemale, {1960, 1, 1})}));
  EXPECT_EQ(e.persons[0].text,
            "만20세 초과(1987.12.31 이전 출생)이라 기본공제 대상이 아닙니다; 교육비 "
            "7,000,000원(8,000,000원 중 한도 적용) 공제");
  EXPECT_EQ(e.persons[1].text,
            "만20세 초과 만55세 미만(1954.1.1~1987.12.31 출생)이라 공제 대상이 아닙니다");

  // Without texts the same verdicts, none written.
  const HouseholdDecision quiet =
      DecideHousehold(kTaxYear2008, With({student}), VerdictTexts::Skipped);
  EXPECT_EQ(quiet.persons[0].text, "");
  EXPECT_EQ(quiet.persons[0].education.university, 7'000'000);
  EXPECT_FALSE(quiet.persons[0].basic);
  EXPECT_FALSE(d.persons[1].basic);
  EXPECT_EQ(d.persons[1].excluded, "만55세 미만(1954.1.1 이후 출생)");
}

TEST(DecideHousehold, DecidesMedicalAndEducationOnlyWhenGiven) {
  const Household none = With({Someone(kChild, kMale, {2000, 1, 1})});
  EXPECT_EQ(HouseholdFields(none).count(), 10u);
  EXPECT_FALSE(DecideHousehold(kTaxYear2008, none).fields[*FindField("MedicalTotal")]);
  Household medical = none;
  medical.persons[0].medical = 0;
  EXPECT_EQ(HouseholdFields(medical).count(), 12u);
  Household education = none;
  education.self.education = 1;
  EXPECT_EQ(HouseholdFields(education).count(), 15u);
  EXPECT_TRUE(HouseholdFields(education).test(*FindField("EducationDisabled")));
}

TEST(DecideHousehold, MedicalOfEveryoneAndUncappedOfTheTaxpayerDisabledAndAged) {
  Taxpayer self;
  self.medical = 300'000;
  Person father = Someone(kParent, kMale, {1937, 3, 2});
  father.medical = 1'200'000;
  Person spouse = OverIncome(Someone(kSpouse, kFemale, {1972, 1, 1}));
  spouse.medical = 500'000;  // counts whatever the income
  Person child = Someone(kChild, kMale, {2000, 1, 1});
  child.medical = 100'000;
  Person sister = Disabled(Someone(kSibling, kFemale, {1960, 1, 1}));
  sister.medical = 50'000;
  Person aunt_like = Someone(kParent, kFemale, {1943, 12, 31});  // aged 65 exactly
  aunt_like.medical = 7;
  const HouseholdDecision d =
      DecideHousehold(kTaxYear2008, With({father, spouse, child, sister, aunt_like}, self));
  // 300,000 + 1,200,000 + 500,000 + 100,000 + 50,000 + 7
  EXPECT_EQ(Decided(d, "MedicalTotal"), 2'150'007);
  // The taxpayer 300,000, the father born 1937 1,200,000, the disabled
  // sister 50,000 and the mother born 1943-12-31 7.
  EXPECT_EQ(Decided(d, "MedicalUncapped"), 1'550'007);
}

// A sibling who does not live with the taxpayer is no dependant at all:
// neither their medical expenses nor their education count, whatever their
// age or disability. The same sister living with the taxpayer brings both.
TEST(DecideHousehold, ASiblingLivingApartBringsNothing) {
  Person sister = Disabled(Someone(kSibling, kFemale, {1990, 1, 5}));
  sister.medical = 1'200'000;
  sister.education = {.school = 300'000, .disabled = 3'000'000};
  struct Case {
    const char* name;
    Person person;
    int32_t medical_total, medical_uncapped, school, special;
    Counts counts;
  } const cases[] = {
      // Disabled: her medical expenses are uncapped too; her school fees are
      // within 2,000,000.
      {"living with the taxpayer",
       sister,
       1'200'000,
       1'200'000,
       300'000,
       3'000'000,
       {.siblings = 1, .disabled = 1}},
      {"living apart", Apart(sister), 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HouseholdDecision d = DecideHousehold(kTaxYear2008, With({c.person}));
    ExpectCounts(d, c.counts);
    EXPECT_EQ(Decided(d, "MedicalTotal"), c.medical_total);
    EXPECT_EQ(Decided(d, "MedicalUncapped"), c.medical_uncapped);
    EXPECT_EQ(Decided(d, "EducationSchool"), c.school);
    EXPECT_EQ(Decided(d, "EducationDisabled"), c.special);
  }
  const HouseholdDecision apart = DecideHousehold(kTaxYear2008, With({Apart(sister)}));
  EXPECT_EQ(apart.persons[0].text,
            "따로 사는 형제자매라 공제 대상이 아닙니다; 공제 안 됨 — 의료비 1,200,000원, 초·중·고 "
            "300,000원, 장애인 특수교육 3,000,000원");
  EXPECT_EQ(apart.persons[0].medical_refused, "따로 사는 형제자매");
  EXPECT_EQ(apart.persons[0].education_refused[1], "따로 사는 형제자매");
  EXPECT_EQ(apart.persons[0].education_refused[3], "따로 사는 형제자매");
  EXPECT_FALSE(apart.persons[0].member);
}

TEST(DecideHousehold, EducationRefusedSaysWhy) {
  Person father = Disabled(Someone(kParent, kMale, {1960, 1, 1}));
  father.education = {.university = 1'000'000, .disabled = 9'000'000};
  Person sister = Someone(kSibling, kFemale, {1990, 1, 5});
  sister.education = {.school = 2'500'000, .disabled = 3'000'000};
  Person brother = Earning(Disabled(Someone(kSibling, kMale, {1992, 1, 1})), 20'000'000);
  brother.education = {.school = 1'000'000, .disabled = 3'000'000};
  const HouseholdDecision d = DecideHousehold(kTaxYear2008, With({father, sister, brother}));
  EXPECT_EQ(d.persons[0].text,
            "직계존속 기본공제(장애인이라 나이 제한 없음), 장애인; 공제 안 됨 — 대학교 "
            "1,000,000원(직계존속의 교육비는 공제되지 않습니다), 장애인 특수교육 "
            "9,000,000원(직계존속의 특수교육비는 2008년에는 공제되지 않습니다)");
  // School fees capped at 2,000,000; special education of someone not disabled.
  EXPECT_EQ(d.persons[1].text,
            "형제자매 기본공제, 교육비 2,000,000원(2,500,000원 중 한도 적용); 공제 안 됨 — 장애인 "
            "특수교육 3,000,000원(장애인이 아니라 특수교육비는 공제되지 않습니다)");
  EXPECT_EQ(d.persons[1].education_refused[3], "장애인이 아니라 특수교육비는 공제되지 않습니다");
  EXPECT_EQ(d.persons[1].education_refused[1], "");
  // 20,000,000 − (10,000,000 + 5,000,000 × 15 / 100) = 9,250,000 of income:
  // his special education counts, his school fees not, for the reason the
  // verdict begins with.
  EXPECT_EQ(d.persons[2].text,
            "소득금액 9,250,000원(총급여 20,000,000원) 100만원 초과라 기본공제 대상이 아닙니다; "
            "교육비 3,000,000원 공제; 공제 안 됨 — 초·중·고 1,000,000원");
  EXPECT_EQ(d.persons[2].education_refused[1],
            "소득금액 9,250,000원(총급여 20,000,000원) 100만원 초과");
}

TEST(DecideHousehold, IncomeOfTwoKindsIsSaidAsItsSum) {
  // 6,000,000 of salary: 500,000 of income (5,000,000 + 1,000,000 × 50 / 100
  // deducted); 500,000 + 700,000 = 1,200,000.
  const HouseholdDecision d = DecideHousehold(
      kTaxYear2008,
      With({Other(Earning(Someone(kSpouse, kFemale, {1970, 1, 1}), 6'000'000), 700'000),
            Other(Someone(kChild, kMale, {1990, 1, 1}), 1'000'001),
            Other(Earning(Someone(kChild, kMale, {1991, 1, 1}), 6'000'000), 500'000)}));
  EXPECT_EQ(d.persons[0].text,
            "총급여 6,000,000원의 소득금액 500,000원 + 그 밖의 소득 700,000원 = 1,200,000원, "
            "100만원 초과라 공제 대상이 아닙니다");
  EXPECT_EQ(d.persons[1].text, "그 밖의 소득 1,000,001원 100만원 초과라 공제 대상이 아닙니다");
  EXPECT_EQ(d.persons[2].text, "자녀 기본공제");
}

TEST(DecideHousehold, EducationPerPersonCeilings) {
  const auto with_education = [](Person p, EducationExpenses e) {
    p.education = e;
    return p;
  };
  const Person child = Someone(kChild, kMale, {2000, 1, 1});
  struct Case {
    const char* name;
    std::vector<Person> persons;
    int32_t self;
    int32_t preschool, school, university, disabled;
  } const cases[] = {
      // 2 × min(2,500,000, 2,000,000)
      {"two children at 2,500,000 each",
       {with_education(child, {.school = 2'500'000}), with_education(child, {.school = 2'500'000})},
       0,
       0,
       4'000'000,
       0,
       0},
      // Kindergarten and school share one 2,000,000 a person: 1,500,000 + 500,000.
      {"kindergarten and school of one child",
       {with_education(child, {.preschool = 1'500'000, .school = 1'000'000})},
       0,
       1'500'000,
       500'000,
       0,
       0},
      {"university up to 7,000,000",
       {with_education(Someone(kChild, kFemale, {1985, 1, 1}), {.university = 8'000'000})},
       0,
       0,
       0,
       7'000'000,
       0},
      {"a spouse's university, no age limit",
       {with_education(Someone(kSpouse, kFemale, {1950, 1, 1}), {.university = 3'000'000})},
       0,
       0,
       0,
       3'000'000,
       0},
      {"a parent's university counts not",
       {with_education(Someone(kParent, kMale, {1930, 1, 1}), {.university = 3'000'000})},
       0,
       0,
       0,
       0,
       0},
      // Parents' special education did not count in 2008 (nor any other
      // education of theirs).
      {"a disabled parent's special education counts not",
       {with_education(Disabled(Someone(kParent, kMale, {1960, 1, 1})), {.disabled = 9'000'000})},
       0,
       0,
       0,
       0,
       0},
      // Special education counts in full for a disabled member whatever
      // their income: a brother's wage of 20,000,000 is 20,000,000 −
      // (10,000,000 + 5,000,000 × 15 / 100) = 9,250,000 of income, far above
      // the limit, which still refuses his school fees.
      {"a disabled brother's special education above the income limit",
       {with_education(Earning(Disabled(Someone(kSibling, kMale, {1992, 1, 1})), 20'000'000),
                       {.school = 1'000'000, .disabled = 3'000'000})},
       0,
       0,
       0,
       0,
       3'000'000},
      {"a disabled spouse's with other income beyond the limit",
       {with_education(OverIncome(Disabled(Someone(kSpouse, kFemale, {1970, 1, 1}))),
                       {.disabled = 2'000'000})},
       0,
       0,
       0,
       0,
       2'000'000},
      {"a disabled son of 30's",
       {with_education(Disabled(Someone(kChild, kMale, {1978, 9, 9})), {.disabled = 1'500'000})},
       0,
       0,
       0,
       0,
       1'500'000},
      {"a disabled sister living apart's counts not",
       {with_education(Apart(Disabled(Someone(kSibling, kFemale, {1990, 1, 5}))),
                       {.disabled = 3'000'000})},
       0,
       0,
       0,
       0,
       0},
      // The other kinds count within the income limit: 6,000,000 of salary
      // is 500,000 of income (as above); with 500,000 of other income
      // 1,000,000, at the limit, with 500,001 above it.
      {"school fees of a spouse at the income limit",
       {with_education(Other(Earning(Someone(kSpouse, kFemale, {1970, 1, 1}), 6'000'000), 500'000),
                       {.university = 4'000'000})},
       0,
       0,
       0,
       4'000'000,
       0},
      {"school fees of a spouse one won above",
       {with_education(Other(Earning(Someone(kSpouse, kFemale, {1970, 1, 1}), 6'000'000), 500'001),
                       {.university = 4'000'000})},
       0,
       0,
       0,
       0,
       0},
      {"special education of someone not disabled counts not",
       {with_education(Someone(kSibling, kFemale, {1990, 1, 5}), {.disabled = 3'000'000})},
       0,
       0,
       0,
       0,
       0},
      {"nothing above the income limit",
       {with_education(OverIncome(child), {.school = 1'000'000})},
       0,
       0,
       0,
       0,
       0},
      {"nothing for a sibling living apart",
       {with_education(Apart(Someone(kSibling, kFemale, {1990, 1, 5})), {.school = 1'000'000})},
       0,
       0,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HouseholdDecision d = DecideHousehold(kTaxYear2008, With(c.persons));
    EXPECT_EQ(Decided(d, "EducationSelf"), c.self);
    EXPECT_EQ(Decided(d, "EducationPreschool"), c.preschool);
    EXPECT_EQ(Decided(d, "EducationSchool"), c.school);
    EXPECT_EQ(Decided(d, "EducationUniversity"), c.university);
    EXPECT_EQ(Decided(d, "EducationDisabled"), c.disabled);
  }
  Taxpayer self;
  self.education = 12'000'000;  // the taxpayer's own, in full
  EXPECT_EQ(Decided(DecideHousehold(kTaxYear2008, With({}, self)), "EducationSelf"), 12'000'000);
}

TEST(DecideHousehold, ApplyWritesOnlyTheDecidedFields) {
  FieldValues values{};
  values[*FindField("TotalSalary")] = 30'000'000;
  values[*FindField("ChildrenCount")] = 5;
  values[*FindField("MedicalTotal")] = 123;
  ApplyHousehold(DecideHousehold(kTaxYear2008, With({Someone(kChild, kMale, {2000, 1, 1})})),
                 values);
  EXPECT_EQ(values[*FindField("TotalSalary")], 30'000'000);
  EXPECT_EQ(values[*FindField("ChildrenCount")], 1);
  EXPECT_EQ(values[*FindField("MedicalTotal")], 123);  // not decided without medical expenses
}

TEST(HouseholdProblem, NamesWhatTheRulesCannotDecide) {
  EXPECT_EQ(HouseholdProblem(kTaxYear2008, With({Someone(kSpouse, kMale, {1968, 1, 1})})), "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008, With({Someone(kSpouse, kMale, {1968, 1, 1}),
                                                 Someone(kSpouse, kMale, {1969, 1, 1})})),
            "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008, With({Someone(kChild, kMale, {2009, 1, 1})})), "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008, With({Adopted(Someone(kParent, kMale, {1930, 1, 1}))})),
            "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008,
                             With({OverIncome(Earning(Someone(kChild, kMale, {1990, 1, 1}), 1))})),
            "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008,
                             With({OverIncome(Other(Someone(kChild, kMale, {1990, 1, 1}), 0))})),
            "");
  EXPECT_NE(HouseholdProblem(kTaxYear2008, With({Other(Someone(kChild, kMale, {1990, 1, 1}), -1)})),
            "");
  EXPECT_EQ(HouseholdProblem(kTaxYear2008,
                             With({Other(Earning(Someone(kChild, kMale, {1990, 1, 1}), 1), 1)})),
            "");
  Person labelled = Someone(kChild, kMale, {2000, 1, 1});
  labelled.label = "큰 아들";
  EXPECT_NE(HouseholdProblem(kTaxYear2008, With({labelled})), "");
}

// A person is named by the label as written, unless it holds what could
// turn a message around or break it: then the label is quoted, such
// characters escaped, as messages show any text.
TEST(HouseholdProblem, ALabelThatCouldTurnTheMessageAroundIsEscaped) {
  const struct {
    const char* label;
    const char* named;
  } cases[] = {
      {"아내", "2번째 가족(아내 1969-01-01): "},
      {"<u>x</u>", "2번째 가족(<u>x</u> 1969-01-01): "},
      {"\u202E\uC544\uB0B4", "2번째 가족(\"\\u{202E}아내\" 1969-01-01): "},
      {"a\nb", "2번째 가족(\"a\\nb\" 1969-01-01): "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Person second = Someone(kSpouse, kMale, {1969, 1, 1});
    second.label = c.label;
    EXPECT_EQ(HouseholdProblem(kTaxYear2008, With({Someone(kSpouse, kMale, {1968, 1, 1}), second})),
              std::string(c.named) + "배우자는 한 사람뿐입니다");
  }
}

}  // namespace
}  // namespace wendrup
