// The 63 rows of the input form as data: captions, places, the kind of
// controls, the settlement-sheet slots they are bound to, fill rules,
// prompts and hints. CDlgBody1 builds its controls from this table.
#pragma once

#include <array>
#include <string_view>

#include "engine/Slots.h"
#include "form/FillRules.h"
#include "form/PaymentPrompts.h"

namespace wendrup {

// The kind decides which controls a row gets and so which fields of FormRow matter: an Amount row
// needs little more than amount_slot, while a Count row also needs a rule. Code asks through
// HasAmountEdit, HasInputBox and HasSecondaryEdit below, so a new kind has to be placed in each of
// them and in CountFormControls.
enum class RowKind {
  Heading,          // a bold label, no edit
  HeadingWithHint,  // a bold label and a hint
  Label,            // a plain label, no edit
  Amount,           // an amount edit the user types into
  // These rows set `estimate` and leave `rule` null, while a FixedButton row does the reverse;
  // both kinds get one input box.
  EstimateButton,   // a typed amount and an input box that fills an estimate
  FixedButton,      // a read-only amount and an input box that fills a fixed amount
  Count,            // a read-only amount, a count edit and its two arrows
  Payment,          // a read-only amount and a payment edit
};

// Fields left out of an entry keep this value. CountFormControls compares slots with it to tell
// whether a binding exists, so no real slot may be -1 or its binding would go uncounted.
inline constexpr int kUnbound = -1;

// The second edit of rows 38 and 53, with the hint beside it: a second
// amount edit on an amount row, a second payment edit (the partner of the
// first, filling the same amount) on a payment row.
struct SecondEdit {
  // Measured from the row's own y, not from the first edit. Row 38 has y 964, first shift 4 and
  // second shift 29, so its edits sit as on rows at 968 and 993.
  int shift = 0;  // its edit and hint sit where a row at y + shift has them
  // Row 38 binds its second edit to a slot of its own. Row 53 leaves it unbound, because both its
  // payment edits fill the one amount in the row's amount_slot.
  int slot = kUnbound;
  // Null on row 38, where the second amount is typed directly; row 53 needs one because its two
  // payments are turned into amounts by different rules.
  FillRule rule = nullptr;
  // This text is also the mark that a second edit exists: HasSecondEdit looks at nothing else, so
  // an entry that sets `second` must give a hint.
  std::string_view hint = {};
  std::string_view part = {};  // its name after the row's caption
};

// The entries below use designated initializers, which C++ accepts only in declaration order, so a
// field moved here must also move in each entry that names it. Fields an entry leaves out take the
// defaults given here.
struct FormRow {
  // Runs from 1 to 63 in table order, so row n is kFormRows[n - 1]. Keep the two in step when a
  // row is added or taken out.
  int number;
  // Leading blanks and dashes are part of the text and indent a row under its heading. The views
  // point at string literals, which live as long as the program.
  std::string_view caption;  // lines joined by "\n"
  // Written out for each row and rising down the table. Most steps are 24, and 32 usually sets a
  // new group apart. No row is placed relative to another, so a row put in between means raising
  // the y of the rows below it.
  int y;                     // the top of the row label
  RowKind kind;
  // Set on every row that has an amount edit, whether the user types the amount or a rule fills
  // it; headings and the plain label leave it unbound.
  int amount_slot = kUnbound;         // bound to the amount edit
  // Often unbound even where the edit exists. Rows 48 to 50 bind no count, and of the payment rows
  // just row 41 binds its payment, so there both the typed donation and the amount derived from it
  // have a slot.
  int secondary_slot = kUnbound;      // bound to the count or payment edit
  // Turns what the second control holds into the row's amount. The household explanations call it
  // with 1 to get the amount for one head and do not test for null, so the rows they ask about
  // must keep a rule.
  FillRule rule = nullptr;            // of the count or payment edit or the fixed input box
  SalaryEstimate estimate = nullptr;  // of an estimate input box
  std::string_view prompt = {};       // of the payment edit
  std::string_view hint = {};
  // Used where a caption of several lines starts higher than a single one would. Row 26 has y 646
  // and shift 8, so its edit sits at 654, the usual 24 below row 25 at 630.
  int shift = 0;          // the edits and the hint sit where a row at y + shift has them
  // Row 54 widens this to 223 for its long caption, which it can do because a heading has no edit
  // beside it.
  int label_right = 137;  // the row label's right edge
  // Has to be set by hand along with a "\n" in the caption, as nothing here derives it from the
  // number of lines.
  int label_height = 16;  // more for captions of several lines
  // On a row of two like edits: the first one's name after the caption.
  std::string_view part = {};
  // Left at its default the hint is empty, which means that the row has no second edit.
  SecondEdit second = {};
};

// clang-format off
inline constexpr std::array<FormRow, 63> kFormRows = {{
  {.number = 1, .caption = "21.총급여", .y = 14, .kind = RowKind::Amount,
   .amount_slot = TotalSalary,
   .hint = "1~12월까지 연봉(급여+상여)-비과세소득(식대 등)"},
  {.number = 2, .caption = "65.기납부세액", .y = 38, .kind = RowKind::Amount,
   .amount_slot = WithheldIncomeTax,
   .hint = "1~12월까지 납부한 소득세만 기재(주민세 제외)"},
  {.number = 3, .caption = "25.배우자공제", .y = 62, .kind = RowKind::FixedButton,
   .amount_slot = SpouseDeduction, .rule = PerHeadStandard,
   .hint = "소득금액 100만원이하(근로자 총급여 700만원이하)"},
  {.number = 4, .caption = "26.부양가족", .y = 94, .kind = RowKind::Heading},
  {.number = 5, .caption = "  - 직계존속", .y = 118, .kind = RowKind::Count,
   .amount_slot = ParentsDeduction, .secondary_slot = ParentsCount, .rule = PerHeadStandard,
   .hint = "부(장인,조부):만60세이상(1948.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전) "},
  {.number = 6, .caption = "  - 자녀", .y = 142, .kind = RowKind::Count,
   .amount_slot = ChildrenDeduction, .secondary_slot = ChildrenCount, .rule = PerHeadStandard,
   .hint = "만20세이하(1988.1.1 이후)"},
  {.number = 7, .caption = "  - 형제자매", .y = 166, .kind = RowKind::Count,
   .amount_slot = SiblingsDeduction, .secondary_slot = SiblingsCount, .rule = PerHeadStandard,
   .hint = "만20세이하 또는 만60세이상(여:만55세)"},
  {.number = 8, .caption = "27.경로우대자", .y = 198, .kind = RowKind::Heading},
  {.number = 9, .caption = "  - 만65-69세", .y = 222, .kind = RowKind::Count,
   .amount_slot = Elderly65To69Deduction, .secondary_slot = Elderly65To69Count, .rule = PerHeadStandard,
   .hint = "만65세~69세(1939.1.1~1943.12.31)"},
  {.number = 10, .caption = "  - 만70세이상", .y = 246, .kind = RowKind::Count,
   .amount_slot = Elderly70PlusDeduction, .secondary_slot = Elderly70PlusCount, .rule = PerHeadAged70Plus,
   .hint = "만70세이상(1938.12.31 이전 출생)"},
  {.number = 11, .caption = "28.장애인", .y = 270, .kind = RowKind::Count,
   .amount_slot = DisabledDeduction, .secondary_slot = DisabledCount, .rule = PerHeadDisabledOrBirth,
   .hint = "암 등 중병환자도 공제 가능"},
  {.number = 12, .caption = "29.부녀자", .y = 294, .kind = RowKind::FixedButton,
   .amount_slot = FemaleHouseholderDeduction, .rule = FemaleHouseholderAmount,
   .hint = "배우자 있는 여성이나 부양가족 있는 세대주"},
  {.number = 13, .caption = "30.자녀양육비", .y = 318, .kind = RowKind::Count,
   .amount_slot = ChildCareDeduction, .secondary_slot = ChildCareCount, .rule = PerHeadStandard,
   .hint = "만6세이하(2002.1.1 이후)"},
  {.number = 14, .caption = "30-1.출산·입양자", .y = 342, .kind = RowKind::Count,
   .amount_slot = BirthAdoptionDeduction, .secondary_slot = BirthAdoptionCount, .rule = PerHeadDisabledOrBirth,
   .hint = "출산·입양자녀 1인당 200만원 추가공제"},
  {.number = 15, .caption = "32.연금 보험료", .y = 366, .kind = RowKind::Heading},
  {.number = 16, .caption = " -국민연금", .y = 390, .kind = RowKind::EstimateButton,
   .amount_slot = NationalPension, .estimate = PensionEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산  총급여액X4.5% (실제납부액과 차이 있음)"},
  {.number = 17, .caption = " -공무원연금", .y = 414, .kind = RowKind::Amount,
   .amount_slot = PublicPension,
   .hint = "군인·사립학교 교직원 부담 기여금"},
  {.number = 18, .caption = "33.퇴직연금", .y = 446, .kind = RowKind::Amount,
   .amount_slot = RetirementPension,
   .hint = "연금저축과 퇴직연금저축의 합계액을 300만원"},
  {.number = 19, .caption = "34.보험료", .y = 478, .kind = RowKind::Heading},
  {.number = 20, .caption = " -건강보험", .y = 502, .kind = RowKind::EstimateButton,
   .amount_slot = HealthInsurance, .estimate = HealthEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산  총급여액X2.54%(실제납부액과 차이 있음)"},
  {.number = 21, .caption = " -고용보험", .y = 526, .kind = RowKind::EstimateButton,
   .amount_slot = EmploymentInsurance, .estimate = EmploymentEstimate,
   .hint = "정확한 금액을 모를 때 입력 누르면 자동계산 총급여액X0.45%(실제납부액과 차이 있음)"},
  {.number = 22, .caption = " -일반보장성보험", .y = 550, .kind = RowKind::Amount,
   .amount_slot = ProtectionInsurance,
   .hint = "한도 100만원"},
  {.number = 23, .caption = " -장애인보장성보험", .y = 574, .kind = RowKind::Amount,
   .amount_slot = DisabledProtectionInsurance,
   .hint = "한도 100만원"},
  {.number = 24, .caption = "35.의료비", .y = 606, .kind = RowKind::Heading},
  {.number = 25, .caption = " A.의료비 총액", .y = 630, .kind = RowKind::Amount,
   .amount_slot = MedicalTotal,
   .hint = "2007.12.1~2008.12.31 지출 의료비"},
  {.number = 26, .caption = " B.의료비총액(A)중 \n   본인,장애인, 경로\n   우대자 의료비", .y = 646, .kind = RowKind::Amount,
   .amount_slot = MedicalUncapped,
   .hint = "최고한도 없음",
   .shift = 8, .label_height = 38},
  {.number = 27, .caption = "36.교육비", .y = 696, .kind = RowKind::Heading},
  {.number = 28, .caption = "-A.본인", .y = 720, .kind = RowKind::Amount,
   .amount_slot = EducationSelf,
   .hint = "전액공제(대학원, 시간제등록수업료 포함)"},
  {.number = 29, .caption = "-자녀 배우자 형제 자매", .y = 744, .kind = RowKind::Label},
  {.number = 30, .caption = "  B.유치원(만6세) 이하", .y = 768, .kind = RowKind::Amount,
   .amount_slot = EducationPreschool,
   .hint = "1인당 한도 200만원   유치원,어린이집,학원,태권도장,수영장 등 포함"},
  {.number = 31, .caption = "  C.초,중,고", .y = 792, .kind = RowKind::Amount,
   .amount_slot = EducationSchool,
   .hint = "1인당 한도 200만원"},
  {.number = 32, .caption = "  D.대학교", .y = 816, .kind = RowKind::Amount,
   .amount_slot = EducationUniversity,
   .hint = "1인당 한도 700만원 사이버대학, 학점인정 학습과정 및 독학학위취득과정 포함"},
  {.number = 33, .caption = "-E.장애인특수 교육비", .y = 840, .kind = RowKind::Amount,
   .amount_slot = EducationDisabled,
   .hint = "전액공제"},
  {.number = 34, .caption = "37.주택자금", .y = 872, .kind = RowKind::Heading},
  {.number = 35, .caption = " A.장기주택", .y = 896, .kind = RowKind::Payment,
   .amount_slot = HousingSavings, .rule = SavingsPayment, .prompt = kSavingsPrompt,
   .hint = "한도(A+B+C) = 300만원"},
  {.number = 36, .caption = " B.청약저축", .y = 920, .kind = RowKind::Payment,
   .amount_slot = HousingSubscription, .rule = SavingsPayment, .prompt = kSavingsPrompt,
   .hint = "한도(A+B+C) = 300만원"},
  {.number = 37, .caption = " C.임차차입원리금", .y = 944, .kind = RowKind::Payment,
   .amount_slot = RentLoanRepayment, .rule = SavingsPayment, .prompt = kRepaymentPrompt,
   .hint = "한도(A+B+C) = 300만원"},
  {.number = 38, .caption = " D.장기주택저당\n   /차입금\n   /이자상환액", .y = 964, .kind = RowKind::Amount,
   .amount_slot = MortgageInterestTo2003,
   .hint = "2003년 이전 차입금 *한도(A+B+C+D)=600만원",
   .shift = 4, .label_height = 80, .part = "2003년 이전 차입금",
   .second = {.shift = 29, .slot = MortgageInterestFrom2004, .hint = "2004년 이후 차입금 *한도(A+B+C+D)=1,000만원",
              .part = "2004년 이후 차입금"}},
  {.number = 39, .caption = "38.기부금", .y = 1025, .kind = RowKind::Heading},
  {.number = 40, .caption = " A.법정기부금", .y = 1049, .kind = RowKind::Amount,
   .amount_slot = StatutoryDonation,
   .hint = "한도 = 근로소득금액"},
  {.number = 41, .caption = " B.정치자금기부금", .y = 1073, .kind = RowKind::Payment,
   .amount_slot = PoliticalDonationExcess, .secondary_slot = PoliticalDonation, .rule = PoliticalDonationAboveCredit, .prompt = kDonationPrompt,
   .hint = "한도 = 근로소득금액-법정기부금, 10만원까지는 세액공제, 초과분은 소득공제 됨"},
  {.number = 42, .caption = " C1.특례기부금 (100%)", .y = 1097, .kind = RowKind::Amount,
   .amount_slot = SpecialDonation100,
   .hint = "한도 = (근로소득금액-A-B)X100%"},
  {.number = 43, .caption = " C2.특례기부금 (50%)", .y = 1121, .kind = RowKind::Amount,
   .amount_slot = SpecialDonation50,
   .hint = "한도 = (근로소득금액-A-B)X50%"},
  {.number = 44, .caption = " D.우리사주조합 기부금(30%)", .y = 1145, .kind = RowKind::Amount,
   .amount_slot = StockUnionDonation,
   .hint = "한도 = (근로소득금액-A-B-C)X30%"},
  {.number = 45, .caption = " E1.지정기부금 (15%)", .y = 1169, .kind = RowKind::Amount,
   .amount_slot = DesignatedDonation,
   .hint = "한도 = (근로소득금액-A-B-C-D)X15% "},
  {.number = 46, .caption = " E2.종교단체 (10%)", .y = 1193, .kind = RowKind::Amount,
   .amount_slot = ReligiousDonation,
   .hint = "한도 = (근로소득금액-A-B-C-D)X10% + MIN(소득금액X5%,종교단체외 지정기부금)"},
  {.number = 47, .caption = "39.혼인·장례·이사", .y = 1225, .kind = RowKind::HeadingWithHint,
   .hint = "총급여 2500만원 이하 근로자만, 각 사유당 100만원 공제"},
  {.number = 48, .caption = " -혼인비용", .y = 1249, .kind = RowKind::Count,
   .amount_slot = WeddingCost, .rule = PerHeadStandard,
   .hint = "본인 및 기본공제대상자(연령제한 없음)"},
  {.number = 49, .caption = " -장례비용", .y = 1273, .kind = RowKind::Count,
   .amount_slot = FuneralCost, .rule = PerHeadStandard,
   .hint = "본인 및 기본공제대상자(연령제한 없음)"},
  {.number = 50, .caption = " -이사비용", .y = 1297, .kind = RowKind::Count,
   .amount_slot = MovingCost, .rule = PerHeadStandard,
   .hint = "동거가족 있는 경우 같이 이사한 경우만 공제"},
  {.number = 51, .caption = "43.개인연금저축", .y = 1329, .kind = RowKind::Payment,
   .amount_slot = PersonalPensionSavings, .rule = PersonalPensionPayment, .prompt = kContributionPrompt,
   .hint = "2000.12.31이전 가입한 저축 (한도 72만원)"},
  {.number = 52, .caption = "44.연금저축", .y = 1353, .kind = RowKind::Amount,
   .amount_slot = PensionSavings,
   .hint = "연금저축과 퇴직연금저축의 합계액을 300만원"},
  {.number = 53, .caption = "45.투자조합출자", .y = 1385, .kind = RowKind::Payment,
   .amount_slot = InvestmentUnion, .rule = InvestmentTo2006, .prompt = kInvestmentPrompt,
   .hint = " 06년까지 투자액(06.12.31 이전 투자분은 공제율 15%)", .part = "06년까지 투자액",
   .second = {.shift = 24, .slot = kUnbound, .rule = InvestmentFrom2007, .hint = " 07년이후 투자액(07.01.01 이후 투자분은 공제율 10%)",
              .part = "07년이후 투자액"}},
  {.number = 54, .caption = "46.신용카드 등 사용액", .y = 1441, .kind = RowKind::Heading,
   .label_right = 223},
  {.number = 55, .caption = " A.신용·직불·\n   선불카드", .y = 1457, .kind = RowKind::Amount,
   .amount_slot = CardSpending,
   .hint = "신용카드등사용금액확인서의 소득공제대상금액 또는 국세청 홈페이지에서 제공하는 신용카드사용금액",
   .shift = 8, .label_height = 24},
  {.number = 56, .caption = " B.현금영수증", .y = 1489, .kind = RowKind::Amount,
   .amount_slot = CashReceipts,
   .hint = "국세청 홈페이지에서 제공하는 현금영수증사용금액"},
  {.number = 57, .caption = " C.학원비 지로납부", .y = 1513, .kind = RowKind::Amount,
   .amount_slot = TuitionGiro,
   .hint = "학원 수강료를 지로로 납부한 금액"},
  {.number = 58, .caption = "47.우리사주\n   조합출자금", .y = 1537, .kind = RowKind::Amount,
   .amount_slot = StockUnionContribution,
   .hint = "우리사주출자금에 대하여 400만원까지 공제",
   .shift = 8, .label_height = 36},
  {.number = 59, .caption = "48.장기주식형저축", .y = 1577, .kind = RowKind::Payment,
   .amount_slot = LongTermStockSavings, .rule = LongTermStockPayment, .prompt = kContributionPrompt,
   .hint = "2008.10.20 이후 적립식펀드 불입액 20%"},
  {.number = 60, .caption = "57~60.세액공제", .y = 1609, .kind = RowKind::Heading},
  {.number = 61, .caption = "57.납세조합", .y = 1633, .kind = RowKind::Amount,
   .amount_slot = TaxUnionCredit,
   .hint = "납세조합가입한 경우 산출세액의 10%공제"},
  {.number = 62, .caption = "58.주택차입금이자", .y = 1657, .kind = RowKind::Amount,
   .amount_slot = HousingLoanInterestCredit,
   .hint = "1995.11.1.이후 차입금에 대한 이자상환액의 30%공제(95~97년 미분양주택 취득)"},
  {.number = 63, .caption = "60.외국납부", .y = 1681, .kind = RowKind::Amount,
   .amount_slot = ForeignTaxCredit,
   .hint = "외국소득세 납부한 경우"},
}};
// clang-format on

constexpr bool HasAmountEdit(RowKind kind) {
  // Works by exclusion: a kind added to RowKind counts as having an amount edit until it is named
  // here. The two tests after it work the other way and say no to a kind they do not name.
  return kind != RowKind::Heading && kind != RowKind::HeadingWithHint && kind != RowKind::Label;
}
constexpr bool HasInputBox(RowKind kind) {
  return kind == RowKind::EstimateButton || kind == RowKind::FixedButton;
}
// Covers the row's first count or payment edit. The second payment edit of row 53 comes on top of
// it and is counted apart, under HasSecondEdit.
constexpr bool HasSecondaryEdit(RowKind kind) {
  return kind == RowKind::Count || kind == RowKind::Payment;
}
// Asks for the hint and not the slot, because the second edit of row 53 is real but unbound; a
// test on the slot would miss it.
constexpr bool HasSecondEdit(const FormRow& row) { return !row.second.hint.empty(); }

// How many controls of each kind the rows make.
struct FormControlCounts {
  // Captions and hints together, as each is a label of its own.
  int labels = 0;
  int amount_edits = 0;
  // Count edits and payment edits in one figure.
  int secondary_edits = 0;
  int count_arrows = 0;
  int input_boxes = 0;
  // Counts slots, not controls: an unbound edit adds nothing here, though it is in the figures
  // above.
  int bindings = 0;
};

// Walks the table with the same tests that describe a row's controls. It is constexpr, so the
// totals are known to the compiler and the asserts below can hold the table to them.
constexpr FormControlCounts CountFormControls() {
  FormControlCounts n;
  for (const FormRow& row : kFormRows) {
    // One for the caption, one for a hint and one for the hint of a second edit: row 4 gives 1,
    // row 1 gives 2 and row 38 gives 3.
    n.labels += 1 + (row.hint.empty() ? 0 : 1) + (HasSecondEdit(row) ? 1 : 0);
    n.amount_edits += HasAmountEdit(row.kind) ? 1 : 0;
    n.secondary_edits += HasSecondaryEdit(row.kind) ? 1 : 0;
    n.count_arrows += row.kind == RowKind::Count ? 2 : 0;
    n.input_boxes += HasInputBox(row.kind) ? 1 : 0;
    // Each comparison adds 0 or 1: a heading gives 0, row 35 gives 1, and row 41, with amount and
    // payment both bound, gives 2.
    n.bindings += (row.amount_slot != kUnbound) + (row.secondary_slot != kUnbound);
    if (HasSecondEdit(row)) {
      // A second edit is of the row's own sort, so row 38 adds an amount edit and row 53 a payment
      // edit. On a row of another kind it would add a label but no edit, so `second` belongs on
      // these two kinds alone.
      if (row.kind == RowKind::Amount) ++n.amount_edits;
      if (row.kind == RowKind::Payment) ++n.secondary_edits;
      n.bindings += row.second.slot != kUnbound;
    }
  }
  return n;
}

inline constexpr FormControlCounts kFormControlCounts = CountFormControls();
// 63 captions, 52 hints and the 2 hints of second edits. An edit to the table that changes a total
// stops the build here until the figure is changed with it.
static_assert(kFormControlCounts.labels == 117);
// 51 rows with an amount edit, plus the second one of row 38.
static_assert(kFormControlCounts.amount_edits == 52);
// 11 count rows and 7 payment rows, plus the second payment edit of row 53.
static_assert(kFormControlCounts.secondary_edits == 19);
static_assert(kFormControlCounts.count_arrows == 22);
// 3 estimate rows and 2 fixed ones.
static_assert(kFormControlCounts.input_boxes == 5);
// 51 amount slots, 9 count or payment slots and the second slot of row 38. The total ties the
// table to the engine's list of input slots: a slot added there needs a row here. Only totals are
// compared, so which slot a row names must be checked by eye.
static_assert(kFormControlCounts.bindings == kInputSlotCount);

}  // namespace wendrup
