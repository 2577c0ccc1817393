// The slots of the settlement sheet: the inputs, then the computed lines.
// One index space over both; the names are the ones the form, the result
// panel, the report and the settle tool's input files use.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wendrup {

// Input slots from 0, in index order.
#define WENDRUP_INPUT_SLOTS(X)   \
  X(TotalSalary)                 \
  X(WithheldIncomeTax)           \
  X(SpouseDeduction)             \
  X(ParentsDeduction)            \
  X(ChildrenDeduction)           \
  X(SiblingsDeduction)           \
  X(Elderly65To69Deduction)      \
  X(Elderly70PlusDeduction)      \
  X(DisabledDeduction)           \
  X(FemaleHouseholderDeduction)  \
  X(ChildCareDeduction)          \
  X(NationalPension)             \
  X(PublicPension)               \
  X(HealthInsurance)             \
  X(EmploymentInsurance)         \
  X(ProtectionInsurance)         \
  X(DisabledProtectionInsurance) \
  X(MedicalTotal)                \
  X(MedicalUncapped)             \
  X(EducationSelf)               \
  X(EducationPreschool)          \
  X(EducationSchool)             \
  X(EducationUniversity)         \
  X(EducationDisabled)           \
  X(HousingSavings)              \
  X(HousingSubscription)         \
  X(RentLoanRepayment)           \
  X(MortgageInterestTo2003)      \
  X(MortgageInterestFrom2004)    \
  X(StatutoryDonation)           \
  X(PoliticalDonation)           \
  X(SpecialDonation100)          \
  X(SpecialDonation50)           \
  X(StockUnionDonation)          \
  X(DesignatedDonation)          \
  X(ReligiousDonation)           \
  X(BirthAdoptionDeduction)      \
  X(LongTermStockSavings)        \
  X(WeddingCost)                 \
  X(FuneralCost)                 \
  X(MovingCost)                  \
  X(PersonalPensionSavings)      \
  X(PensionSavings)              \
  X(RetirementPension)           \
  X(InvestmentUnion)             \
  X(CardSpending)                \
  X(CashReceipts)                \
  X(TuitionGiro)                 \
  X(StockUnionContribution)      \
  X(TaxUnionCredit)              \
  X(HousingLoanInterestCredit)   \
  X(ForeignTaxCredit)            \
  X(ParentsCount)                \
  X(ChildrenCount)               \
  X(SiblingsCount)               \
  X(Elderly65To69Count)          \
  X(Elderly70PlusCount)          \
  X(DisabledCount)               \
  X(ChildCareCount)              \
  X(BirthAdoptionCount)          \
  X(PoliticalDonationExcess)

// Computed slots after the inputs, in index order, then one reserved slot.
#define WENDRUP_COMPUTED_SLOTS(X) \
  X(Line21Salary)                 \
  X(Line22EarnedIncomeDeduction)  \
  X(Line23EarnedIncome)           \
  X(Line24Self)                   \
  X(Line25Spouse)                 \
  X(Line26Dependents)             \
  X(Line27Elderly)                \
  X(Line28Disabled)               \
  X(Line29FemaleHouseholder)      \
  X(Line30ChildCare)              \
  X(Line30_1BirthAdoption)        \
  X(Line31MultiChild)             \
  X(Line32Pension)                \
  X(Line33RetirementPension)      \
  X(Line34Insurance)              \
  X(Line35Medical)                \
  X(Line36Education)              \
  X(Line37Housing)                \
  X(Line38Donations)              \
  X(Line39WeddingFuneralMoving)   \
  X(Line40SpecialOrStandard)      \
  X(Line42IncomeAfterDeductions)  \
  X(Line43PersonalPension)        \
  X(Line44PensionSavings)         \
  X(Line45InvestmentUnion)        \
  X(Line46Cards)                  \
  X(Line47StockUnion)             \
  X(Line48LongTermStock)          \
  X(Line49OtherDeductionsTotal)   \
  X(Line50TaxBase)                \
  X(Line51CalculatedTax)          \
  X(Line55Reductions)             \
  X(Line56EarnedIncomeCredit)     \
  X(Line57TaxUnionCredit)         \
  X(Line58HousingLoanCredit)      \
  X(Line59PoliticalCredit)        \
  X(Line60ForeignTaxCredit)       \
  X(Line63CreditsTotal)           \
  X(Line64Total)                  \
  X(Line65Total)                  \
  X(Line67Total)                  \
  X(Line64IncomeTax)              \
  X(Line64LocalTax)               \
  X(Line65IncomeTax)              \
  X(Line65LocalTax)               \
  X(Line67IncomeTax)              \
  X(Line67LocalTax)               \
  X(Line26Count)                  \
  X(Line27Count)                  \
  X(Line28Count)                  \
  X(Line30Count)                  \
  X(Line31Count)                  \
  X(Line30_1Count)

// Unscoped on purpose of use as an index: a Slot converts to int by itself, as in slots_[slot],
// while an int needs a static_cast to become a Slot. The enumerators stand directly in the
// namespace, so a new slot's name must not clash with another name there.
enum Slot : int {
// No enumerator is given a value, so each is one more than the one before and an entry's place in
// its list decides its index: TotalSalary is 0, WithheldIncomeTax 1 and PoliticalDonationExcess
// 60.
#define WENDRUP_SLOT_ENUM(name) name,
  // The inputs must come first, because Bind, Compute and FindInputSlot take every index below
  // kInputSlotCount for an input. Order among the computed lines matters too: LimitCreditsToTax
  // steps through the indices from Line56EarnedIncomeCredit (93) to Line60ForeignTaxCredit (97),
  // so a slot put between them would be subtracted as if it were a credit.
  WENDRUP_INPUT_SLOTS(WENDRUP_SLOT_ENUM) WENDRUP_COMPUTED_SLOTS(WENDRUP_SLOT_ENUM)
#undef WENDRUP_SLOT_ENUM
      ReservedSlot,
};

// Drops the name and leaves +1, so that a whole list expands to a constant sum.
#define WENDRUP_SLOT_COUNT(name) +1
// The leading 0 keeps the sum valid even for an empty list; the present 61 entries give 61. This
// is also the length of the sheet's array of bindings.
inline constexpr int kInputSlotCount = 0 WENDRUP_INPUT_SLOTS(WENDRUP_SLOT_COUNT);
// The computed lines and the reserved slot after them.
inline constexpr int kComputedSlotCount = 0 WENDRUP_COMPUTED_SLOTS(WENDRUP_SLOT_COUNT) + 1;
#undef WENDRUP_SLOT_COUNT
// 61 inputs and 54 computed slots, the reserved one among them, give 115, the length of both the
// sheet's values and kSlotNames.
inline constexpr int kSlotCount = kInputSlotCount + kComputedSlotCount;
// Inputs fill 0 to 60, so their count is also the index of Line21Salary, 61.
inline constexpr int kFirstComputedSlot = kInputSlotCount;
// Stops short of the reserved slot: 114 - 1 = 113, which is Line30_1Count. The check in
// ResultLines.h runs over 61 to 113 and wants each of these 53 slots shown once, so a new computed
// slot needs an entry in its tables before that header compiles again.
inline constexpr int kLastComputedSlot = ReservedSlot - 1;

// Compares two separate results, the enum's own numbering and the counted entries: 114 + 1 = 115.
// An enumerator added outside the lists would break the match and stop the build.
static_assert(ReservedSlot + 1 == kSlotCount);

// The name of each slot, by index; the reserved slot has an empty name.
inline constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
#define WENDRUP_SLOT_NAME(name) #name,
    WENDRUP_INPUT_SLOTS(WENDRUP_SLOT_NAME) WENDRUP_COMPUTED_SLOTS(WENDRUP_SLOT_NAME)
#undef WENDRUP_SLOT_NAME
        "",
};

// The input slot spelled exactly `name`, if there is one.
std::optional<Slot> FindInputSlot(std::string_view name);

}  // namespace wendrup
