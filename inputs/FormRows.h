// The rows of the input form as data, top to bottom: captions, the kind of
// controls, the fields and settlement-sheet slots they are bound to, fill
// rules, prompts and hints. Row numbers and places follow from the order.
// CDlgBody1 builds its controls from this table.
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/Slots.h"
#include "engine/YearText.h"
#include "inputs/FillRules.h"
#include "inputs/PaymentPrompts.h"

namespace wendrup {

enum class RowKind {
  Heading,          // a bold label, no edit
  HeadingWithHint,  // a bold label and a hint
  Label,            // a plain label, no edit
  Amount,           // an amount edit the user types into
  EstimateButton,   // a typed amount and an input box that fills an estimate
  FixedButton,      // a read-only amount and an input box that fills a fixed amount
  Count,            // a read-only amount, a count edit and its two arrows
  Payment,          // a read-only amount and a payment edit
};

inline constexpr int kUnbound = -1;

// The places of the rows: the first row's edits at kFirstRowTop, each row's
// a pitch below the last line of edits of the row before, and a gap more
// where a row sets off a group.
inline constexpr int kFirstRowTop = 14;
inline constexpr int kRowPitch = 24;
inline constexpr int kGroupGap = 8;
// The blank below the last row's label, to the end of the content.
inline constexpr int kContentBottomMargin = 9;

// The second edit of a row of two, with the hint beside it: a second amount
// edit on an amount row, a second payment edit (the partner of the first,
// filling the same amount) on a payment row.
struct SecondEdit {
  int shift = 0;  // its edit and hint sit where a row at y + shift has them
  // Its field's name when its edit is bound to no slot; else the slot's name.
  std::string_view field = {};
  int slot = kUnbound;
  FillRule rule = nullptr;
  std::string_view hint = {};
  std::string_view part = {};  // its name after the row's caption
};

struct FormRow {
  std::string_view caption;  // lines joined by "\n"
  int gap = 0;               // more space above the row, setting off a group
  RowKind kind;
  // The name of the row's field when its edit is bound to no slot (the
  // fixed-amount switches, the unbound counts and payments); else the
  // field is named by its slot.
  std::string_view field = {};
  int amount_slot = kUnbound;         // bound to the amount edit
  int secondary_slot = kUnbound;      // bound to the count or payment edit
  FillRule rule = nullptr;            // of the count or payment edit or the fixed input box
  SalaryEstimate estimate = nullptr;  // of an estimate input box
  std::string_view prompt = {};       // of the payment edit
  std::string_view hint = {};         // a YearText: RowHint writes it for a year
  int shift = 0;          // the edits and the hint sit where a row at y + shift has them
  int height = 0;         // from the row's edits to the next row's; 0 for a pitch a line of edits
  int label_right = 137;  // the row label's right edge
  int label_height = 16;  // more for captions of several lines
  // On a row of two like edits: the first one's name after the caption.
  std::string_view part = {};
  SecondEdit second = {};
  // Set from the table's order, never written in it: the row's number,
  // counted from 1, and the top of its label.
  int number = 0;
  int y = 0;
};

namespace detail {

// clang-format off
inline constexpr FormRow kRowEntries[] = {
  {.caption = "21.총급여", .kind = RowKind::Amount,
   .amount_slot = TotalSalary,
   .hint = "1~12월까지 연봉(급여+상여)-비과세소득(식대 등)"},
  {.caption = "65.기납부세액", .kind = RowKind::Amount,
   .amount_slot = WithheldIncomeTax,
   .hint = "1~12월까지 납부한 소득세만 기재(주민세 제외)"},
  {.caption = "25.배우자공제", .kind = RowKind::FixedButton, .field = "Spouse",
   .amount_slot = SpouseDeduction, .rule = PerHeadBasic,
   .hint = "소득금액 {income_limit}이하(근로자 총급여 {income_limit_salary}이하)"},
  {.caption = "26.부양가족", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = "  - 직계존속", .kind = RowKind::Count,
   .amount_slot = ParentsDeduction, .secondary_slot = ParentsCount, .rule = PerHeadBasic,
   .hint = "부(장인,조부):만{parent_male_age}세이상({parent_male_born_by} 이전), 모(장모,조모):만{parent_female_age}세이상({parent_female_born_by} 이전) "},
  {.caption = "  - 자녀", .kind = RowKind::Count,
   .amount_slot = ChildrenDeduction, .secondary_slot = ChildrenCount, .rule = PerHeadBasic,
   .hint = "만{child_max_age}세이하({child_born_from} 이후)"},
  {.caption = "  - 형제자매", .kind = RowKind::Count,
   .amount_slot = SiblingsDeduction, .secondary_slot = SiblingsCount, .rule = PerHeadBasic,
   .hint = "만{sibling_max_age}세이하 또는 만{parent_male_age}세이상(여:만{parent_female_age}세)"},
  {.caption = "27.경로우대자", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = "  - 만65-69세", .kind = RowKind::Count,
   .amount_slot = Elderly65To69Deduction, .secondary_slot = Elderly65To69Count, .rule = PerHeadElderly65To69,
   .hint = "만{elderly_65_to_69_lower_age}세~{elderly_65_to_69_upper_age}세({elderly_65_to_69_born_from}~{elderly_65_to_69_born_by})"},
  {.caption = "  - 만70세이상", .kind = RowKind::Count,
   .amount_slot = Elderly70PlusDeduction, .secondary_slot = Elderly70PlusCount, .rule = PerHeadElderly70Plus,
   .hint = "만{elderly_70_plus_age}세이상({elderly_70_plus_born_by} 이전 출생)"},
  {.caption = "28.장애인", .kind = RowKind::Count,
   .amount_slot = DisabledDeduction, .secondary_slot = DisabledCount, .rule = PerHeadDisabled,
   .hint = "암 등 중병환자도 공제 가능"},
  {.caption = "29.부녀자", .kind = RowKind::FixedButton, .field = "FemaleHouseholder",
   .amount_slot = FemaleHouseholderDeduction, .rule = FemaleHouseholderAmount,
   .hint = "배우자 있는 여성이나 부양가족 있는 세대주"},
  {.caption = "30.자녀양육비", .kind = RowKind::Count,
   .amount_slot = ChildCareDeduction, .secondary_slot = ChildCareCount, .rule = PerHeadChildCare,
   .hint = "만{child_care_max_age}세이하({child_care_born_from} 이후)"},
  {.caption = "30-1.출산·입양자", .kind = RowKind::Count,
   .amount_slot = BirthAdoptionDeduction, .secondary_slot = BirthAdoptionCount, .rule = PerHeadBirthAdoption,
   .hint = "출산·입양자녀 1인당 {birth_adoption_per_head} 추가공제"},
  {.caption = "32.연금 보험료", .kind = RowKind::Heading},
  {.caption = " -국민연금", .kind = RowKind::EstimateButton,
   .amount_slot = NationalPension, .estimate = PensionEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산  총급여액X{pension_estimate_rate} (실제납부액과 차이 있음)"},
  {.caption = " -공무원연금", .kind = RowKind::Amount,
   .amount_slot = PublicPension,
   .hint = "군인·사립학교 교직원 부담 기여금"},
  {.caption = "33.퇴직연금", .gap = kGroupGap, .kind = RowKind::Amount,
   .amount_slot = RetirementPension,
   .hint = "연금저축과 퇴직연금저축의 합계액을 {retirement_pension_ceiling}"},
  {.caption = "34.보험료", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = " -건강보험", .kind = RowKind::EstimateButton,
   .amount_slot = HealthInsurance, .estimate = HealthEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산  총급여액X{health_estimate_rate}(실제납부액과 차이 있음)"},
  {.caption = " -고용보험", .kind = RowKind::EstimateButton,
   .amount_slot = EmploymentInsurance, .estimate = EmploymentEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산 총급여액X{employment_estimate_rate}(실제납부액과 차이 있음)"},
  {.caption = " -일반보장성보험", .kind = RowKind::Amount,
   .amount_slot = ProtectionInsurance,
   .hint = "한도 {protection_insurance_ceiling}"},
  {.caption = " -장애인보장성보험", .kind = RowKind::Amount,
   .amount_slot = DisabledProtectionInsurance,
   .hint = "한도 {disabled_protection_insurance_ceiling}"},
  {.caption = "35.의료비", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = " A.의료비 총액", .kind = RowKind::Amount,
   .amount_slot = MedicalTotal,
   .hint = "{last_year}.12.1~{last_day} 지출 의료비"},
  {.caption = " B.의료비총액(A)중 \n   본인,장애인, 경로\n   우대자 의료비", .kind = RowKind::Amount,
   .amount_slot = MedicalUncapped,
   .hint = "최고한도 없음",
   .shift = 8, .height = 34, .label_height = 38},  // its caption reaches below its edit
  {.caption = "36.교육비", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = "-A.본인", .kind = RowKind::Amount,
   .amount_slot = EducationSelf,
   .hint = "전액공제(대학원, 시간제등록수업료 포함)"},
  {.caption = "-자녀 배우자 형제 자매", .kind = RowKind::Label},
  {.caption = "  B.유치원(만6세) 이하", .kind = RowKind::Amount,
   .amount_slot = EducationPreschool,
   .hint = "1인당 한도 {education_school_ceiling}   유치원,어린이집,학원,태권도장,수영장 등 포함"},
  {.caption = "  C.초,중,고", .kind = RowKind::Amount,
   .amount_slot = EducationSchool,
   .hint = "1인당 한도 {education_school_ceiling}"},
  {.caption = "  D.대학교", .kind = RowKind::Amount,
   .amount_slot = EducationUniversity,
   .hint = "1인당 한도 {education_university_ceiling} 사이버대학, 학점인정 학습과정 및 독학학위취득과정 포함"},
  {.caption = "-E.장애인특수 교육비", .kind = RowKind::Amount,
   .amount_slot = EducationDisabled,
   .hint = "전액공제"},
  {.caption = "37.주택자금", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = " A.장기주택", .kind = RowKind::Payment, .field = "HousingSavingsPayment",
   .amount_slot = HousingSavings, .rule = SavingsPayment, .prompt = kSavingsPrompt,
   .hint = "한도(A+B+C) = {housing_savings_ceiling}"},
  {.caption = " B.청약저축", .kind = RowKind::Payment, .field = "HousingSubscriptionPayment",
   .amount_slot = HousingSubscription, .rule = SavingsPayment, .prompt = kSavingsPrompt,
   .hint = "한도(A+B+C) = {housing_savings_ceiling}"},
  {.caption = " C.임차차입원리금", .kind = RowKind::Payment, .field = "RentLoanPayment",
   .amount_slot = RentLoanRepayment, .rule = SavingsPayment, .prompt = kRepaymentPrompt,
   .hint = "한도(A+B+C) = {housing_savings_ceiling}"},
  {.caption = " D.장기주택저당\n   /차입금\n   /이자상환액", .kind = RowKind::Amount,
   .amount_slot = MortgageInterestTo2003,
   .hint = "2003년 이전 차입금 *한도(A+B+C+D)={housing_mortgage_to_2003_ceiling}",
   .shift = 4, .label_height = 80, .part = "2003년 이전 차입금",
   .second = {.shift = 29, .slot = MortgageInterestFrom2004, .hint = "2004년 이후 차입금 *한도(A+B+C+D)={housing_mortgage_from_2004_ceiling}",
              .part = "2004년 이후 차입금"}},
  {.caption = "38.기부금", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = " A.법정기부금", .kind = RowKind::Amount,
   .amount_slot = StatutoryDonation,
   .hint = "한도 = 근로소득금액"},
  {.caption = " B.정치자금기부금", .kind = RowKind::Payment,
   .amount_slot = PoliticalDonationExcess, .secondary_slot = PoliticalDonation, .rule = PoliticalDonationAboveCredit, .prompt = kDonationPrompt,
   .hint = "한도 = 근로소득금액-법정기부금, {political_credited_part}까지는 세액공제, 초과분은 소득공제 됨"},
  {.caption = " C1.특례기부금 (100%)", .kind = RowKind::Amount,
   .amount_slot = SpecialDonation100,
   .hint = "한도 = (근로소득금액-A-B)X100%"},
  {.caption = " C2.특례기부금 (50%)", .kind = RowKind::Amount,
   .amount_slot = SpecialDonation50,
   .hint = "한도 = (근로소득금액-A-B)X{special_donation_50_rate}"},
  {.caption = " D.우리사주조합 기부금(30%)", .kind = RowKind::Amount,
   .amount_slot = StockUnionDonation,
   .hint = "한도 = (근로소득금액-A-B-C)X{stock_union_donation_rate}"},
  {.caption = " E1.지정기부금 (15%)", .kind = RowKind::Amount,
   .amount_slot = DesignatedDonation,
   .hint = "한도 = (근로소득금액-A-B-C-D)X{designated_donation_total_rate} "},
  {.caption = " E2.종교단체 (10%)", .kind = RowKind::Amount,
   .amount_slot = ReligiousDonation,
   .hint = "한도 = (근로소득금액-A-B-C-D)X{religious_donation_rate} + MIN(소득금액X{designated_donation_base_rate},종교단체외 지정기부금)"},
  {.caption = "39.혼인·장례·이사", .gap = kGroupGap, .kind = RowKind::HeadingWithHint,
   .hint = "총급여 {wedding_funeral_moving_salary_limit} 이하 근로자만, 각 사유당 {wedding_funeral_moving_per_case} 공제"},
  {.caption = " -혼인비용", .kind = RowKind::Count, .field = "WeddingCount",
   .amount_slot = WeddingCost, .rule = PerWeddingFuneralMoving,
   .hint = "본인 및 기본공제대상자(연령제한 없음)"},
  {.caption = " -장례비용", .kind = RowKind::Count, .field = "FuneralCount",
   .amount_slot = FuneralCost, .rule = PerWeddingFuneralMoving,
   .hint = "본인 및 기본공제대상자(연령제한 없음)"},
  {.caption = " -이사비용", .kind = RowKind::Count, .field = "MovingCount",
   .amount_slot = MovingCost, .rule = PerWeddingFuneralMoving,
   .hint = "동거가족 있는 경우 같이 이사한 경우만 공제"},
  {.caption = "43.개인연금저축", .gap = kGroupGap, .kind = RowKind::Payment, .field = "PersonalPensionPayment",
   .amount_slot = PersonalPensionSavings, .rule = PersonalPensionPayment, .prompt = kContributionPrompt,
   .hint = "2000.12.31이전 가입한 저축 (한도 {personal_pension_ceiling})"},
  {.caption = "44.연금저축", .kind = RowKind::Amount,
   .amount_slot = PensionSavings,
   .hint = "연금저축과 퇴직연금저축의 합계액을 {pension_savings_ceiling}"},
  {.caption = "45.투자조합출자", .gap = kGroupGap, .kind = RowKind::Payment, .field = "InvestmentTo2006",
   .amount_slot = InvestmentUnion, .rule = InvestmentTo2006, .prompt = kInvestmentPrompt,
   .hint = " 06년까지 투자액(06.12.31 이전 투자분은 공제율 {investment_to_2006_rate})", .part = "06년까지 투자액",
   .second = {.shift = 24, .field = "InvestmentFrom2007", .rule = InvestmentFrom2007, .hint = " 07년이후 투자액(07.01.01 이후 투자분은 공제율 {investment_from_2007_rate})",
              .part = "07년이후 투자액"}},
  {.caption = "46.신용카드 등 사용액", .gap = kGroupGap, .kind = RowKind::Heading,
   .label_right = 223},
  {.caption = " A.신용·직불·\n   선불카드", .kind = RowKind::Amount,
   .amount_slot = CardSpending,
   .hint = "신용카드등사용금액확인서의 소득공제대상금액 또는 국세청 홈페이지에서 제공하는 신용카드사용금액",
   .shift = 8, .label_height = 24},
  {.caption = " B.현금영수증", .kind = RowKind::Amount,
   .amount_slot = CashReceipts,
   .hint = "국세청 홈페이지에서 제공하는 현금영수증사용금액"},
  {.caption = " C.학원비 지로납부", .kind = RowKind::Amount,
   .amount_slot = TuitionGiro,
   .hint = "학원 수강료를 지로로 납부한 금액"},
  {.caption = "47.우리사주\n   조합출자금", .gap = kGroupGap, .kind = RowKind::Amount,
   .amount_slot = StockUnionContribution,
   .hint = "우리사주출자금에 대하여 {stock_union_ceiling}까지 공제",
   .shift = 8, .label_height = 36},
  {.caption = "48.장기주식형저축", .gap = kGroupGap, .kind = RowKind::Payment, .field = "LongTermStockPayment",
   .amount_slot = LongTermStockSavings, .rule = LongTermStockPayment, .prompt = kContributionPrompt,
   .hint = "2008.10.20 이후 적립식펀드 불입액 {long_term_stock_rate}"},
  {.caption = "57~60.세액공제", .gap = kGroupGap, .kind = RowKind::Heading},
  {.caption = "57.납세조합", .kind = RowKind::Amount,
   .amount_slot = TaxUnionCredit,
   .hint = "납세조합가입한 경우 산출세액의 10%공제"},
  {.caption = "58.주택차입금이자", .kind = RowKind::Amount,
   .amount_slot = HousingLoanInterestCredit,
   .hint = "1995.11.1.이후 차입금에 대한 이자상환액의 30%공제(95~97년 미분양주택 취득)"},
  {.caption = "60.외국납부", .kind = RowKind::Amount,
   .amount_slot = ForeignTaxCredit,
   .hint = "외국소득세 납부한 경우"},
};
// clang-format on

}  // namespace detail

constexpr bool HasAmountEdit(RowKind kind) {
  return kind != RowKind::Heading && kind != RowKind::HeadingWithHint && kind != RowKind::Label;
}
constexpr bool HasInputBox(RowKind kind) {
  return kind == RowKind::EstimateButton || kind == RowKind::FixedButton;
}
constexpr bool HasSecondaryEdit(RowKind kind) {
  return kind == RowKind::Count || kind == RowKind::Payment;
}
constexpr bool HasSecondEdit(const FormRow& row) { return !row.second.hint.empty(); }

// How far the next row's edits lie below this row's, less the next row's gap.
constexpr int RowHeight(const FormRow& row) {
  if (row.height != 0) return row.height;
  return (HasSecondEdit(row) ? row.second.shift - row.shift : 0) + kRowPitch;
}

// The rows with their numbers and places.
inline constexpr auto kFormRows = [] {
  std::array<FormRow, std::size(detail::kRowEntries)> rows{};
  int edits_top = kFirstRowTop;
  for (size_t i = 0; i < rows.size(); ++i) {
    FormRow& row = rows[i] = detail::kRowEntries[i];
    if (i > 0) edits_top += RowHeight(rows[i - 1]) + row.gap;
    row.number = static_cast<int>(i) + 1;
    row.y = edits_top - row.shift;
  }
  return rows;
}();

// The height of the form's content: to the blank below the last row.
inline constexpr int kFormContentHeight =
    kFormRows.back().y + kFormRows.back().label_height + kContentBottomMargin;

// The heading a row stands under, when its caption is indented or starts
// with "-" (" -국민연금" under "32.연금 보험료"); nullptr for none.
constexpr const FormRow* HeadingOf(const FormRow& row) {
  if (row.caption.empty() || (row.caption.front() != ' ' && row.caption.front() != '-'))
    return nullptr;
  for (int i = row.number - 2; i >= 0; --i) {
    const RowKind kind = kFormRows[i].kind;
    if (kind == RowKind::Heading || kind == RowKind::HeadingWithHint) return &kFormRows[i];
  }
  return nullptr;
}

// How many controls of each kind the rows make.
struct FormControlCounts {
  int labels = 0;
  int amount_edits = 0;
  int secondary_edits = 0;
  int count_arrows = 0;
  int input_boxes = 0;
  int bindings = 0;
};

constexpr FormControlCounts CountFormControls() {
  FormControlCounts n;
  for (const FormRow& row : kFormRows) {
    n.labels += 1 + (row.hint.empty() ? 0 : 1) + (HasSecondEdit(row) ? 1 : 0);
    n.amount_edits += HasAmountEdit(row.kind) ? 1 : 0;
    n.secondary_edits += HasSecondaryEdit(row.kind) ? 1 : 0;
    n.count_arrows += row.kind == RowKind::Count ? 2 : 0;
    n.input_boxes += HasInputBox(row.kind) ? 1 : 0;
    n.bindings += (row.amount_slot != kUnbound) + (row.secondary_slot != kUnbound);
    if (HasSecondEdit(row)) {
      if (row.kind == RowKind::Amount) ++n.amount_edits;
      if (row.kind == RowKind::Payment) ++n.secondary_edits;
      n.bindings += row.second.slot != kUnbound;
    }
  }
  return n;
}

inline constexpr FormControlCounts kFormControlCounts = CountFormControls();

// Every hint names only values a year has (YearText).
constexpr bool HintsAreYearTexts() {
  for (const FormRow& row : kFormRows)
    if (!IsYearText(row.hint) || !IsYearText(row.second.hint)) return false;
  return true;
}
static_assert(HintsAreYearTexts(), "a hint names a value no year has");

// A row's hint and its second edit's, as the form shows them for `year`.
inline std::string RowHint(const FormRow& row, const TaxYear& year) {
  return YearText(row.hint, year);
}
inline std::string SecondHint(const FormRow& row, const TaxYear& year) {
  return YearText(row.second.hint, year);
}
static_assert(kFormControlCounts.bindings == kInputSlotCount, "every input slot bound once");

}  // namespace wendrup
