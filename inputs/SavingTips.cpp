// The sentences of the saving tips, and the words of each field in them.
#include "inputs/SavingTips.h"

#include <algorithm>
#include <string_view>

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"
#include "engine/TaxYear.h"

namespace wendrup {
namespace {

// Whether a field is something a person can still pay or spend in the year
// to save tax. Head counts and switches follow from the family; national
// pension, health and employment insurance from the salary; the credits of
// a tax union, a foreign tax or the old housing loans are not the person's
// to raise; medical and education expenses are not spent to save tax; an
// investment up to 2006 can no longer be made; cash receipts and giro
// tuition count with the cards, whose tip speaks for them.
enum class Tip {
  No,
  Yes,
  // Only into an account or on a loan the person already has: a personal
  // pension opened before 2001, a loan's repayments and interest.
  IfHeld,
};

// How a sentence names a field and what a person does to raise it: the
// subject with its particle, the verb as "if ..." and as "must ...", and
// the subject of its tip when that says more.
struct Wording {
  std::string_view field, subject, if_verb, must_verb;
  Tip tip = Tip::No;
  std::string_view tip_subject = {};
};

constexpr Wording kWordings[] = {
    {"Spouse", "배우자공제를", "받으면", ""},
    {"ParentsCount", "부양가족 직계존속이", "있으면", ""},
    {"ChildrenCount", "부양가족 자녀가", "있으면", ""},
    {"SiblingsCount", "부양가족 형제자매가", "있으면", ""},
    {"Elderly65To69Count", "만65-69세 경로우대자가", "있으면", ""},
    {"Elderly70PlusCount", "만70세이상 경로우대자가", "있으면", ""},
    {"DisabledCount", "장애인이", "있으면", ""},
    {"FemaleHouseholder", "부녀자공제를", "받으면", ""},
    {"ChildCareCount", "만6세이하 자녀가", "있으면", ""},
    {"BirthAdoptionCount", "출산·입양자가", "있으면", ""},
    {"NationalPension", "국민연금을", "내면", "내야"},
    {"PublicPension", "공무원연금을", "내면", "내야"},
    {"RetirementPension", "퇴직연금을", "내면", "내야", Tip::Yes},
    {"HealthInsurance", "건강보험료를", "내면", "내야"},
    {"EmploymentInsurance", "고용보험료를", "내면", "내야"},
    {"ProtectionInsurance", "일반보장성보험료를", "내면", "내야", Tip::Yes},
    {"DisabledProtectionInsurance", "장애인보장성보험료를", "내면", "내야", Tip::Yes},
    {"MedicalTotal", "의료비를", "쓰면", "써야"},
    {"MedicalUncapped", "본인·장애인·경로우대자 의료비를", "쓰면", "써야"},
    {"EducationSelf", "본인 교육비를", "쓰면", "써야"},
    {"EducationPreschool", "유치원 이하 교육비를", "쓰면", "써야"},
    {"EducationSchool", "초·중·고 교육비를", "쓰면", "써야"},
    {"EducationUniversity", "대학교 교육비를", "쓰면", "써야"},
    {"EducationDisabled", "장애인특수 교육비를", "쓰면", "써야"},
    {"HousingSavingsPayment", "장기주택마련저축을", "부으면", "부어야", Tip::Yes},
    {"HousingSubscriptionPayment", "청약저축을", "부으면", "부어야", Tip::Yes},
    {"RentLoanPayment", "임차차입원리금을", "갚으면", "갚아야", Tip::IfHeld},
    {"MortgageInterestTo2003", "2003년 이전 장기주택저당차입금 이자를", "갚으면", "갚아야",
     Tip::IfHeld},
    {"MortgageInterestFrom2004", "2004년 이후 장기주택저당차입금 이자를", "갚으면", "갚아야",
     Tip::IfHeld},
    {"StatutoryDonation", "법정기부금을", "내면", "내야", Tip::Yes},
    {"PoliticalDonation", "정치자금을", "기부하면", "기부해야", Tip::Yes},
    {"SpecialDonation100", "특례기부금(100%)을", "내면", "내야", Tip::Yes},
    {"SpecialDonation50", "특례기부금(50%)을", "내면", "내야", Tip::Yes},
    {"StockUnionDonation", "우리사주조합 기부금을", "내면", "내야", Tip::Yes},
    {"DesignatedDonation", "지정기부금을", "내면", "내야", Tip::Yes},
    {"ReligiousDonation", "종교단체 기부금을", "내면", "내야", Tip::Yes},
    {"WeddingCount", "혼인비용 공제 대상이", "있으면", ""},
    {"FuneralCount", "장례비용 공제 대상이", "있으면", ""},
    {"MovingCount", "이사비용 공제 대상이", "있으면", ""},
    {"PersonalPensionPayment", "개인연금저축을", "부으면", "부어야", Tip::IfHeld},
    {"PensionSavings", "연금저축을", "내면", "내야", Tip::Yes},
    {"InvestmentTo2006", "06년까지 투자조합출자를", "하면", "해야"},
    {"InvestmentFrom2007", "투자조합출자를", "하면", "해야", Tip::Yes},
    {"CardSpending", "신용·직불·선불카드로", "쓰면", "써야", Tip::Yes,
     "신용카드·직불카드·현금영수증으로"},
    {"CashReceipts", "현금영수증을 받고", "쓰면", "써야"},
    {"TuitionGiro", "학원비를 지로로", "내면", "내야"},
    {"StockUnionContribution", "우리사주조합 출자금을", "내면", "내야", Tip::Yes},
    {"LongTermStockPayment", "장기주식형저축을", "부으면", "부어야", Tip::Yes},
    {"TaxUnionCredit", "납세조합 세액공제가", "늘면", "늘어야"},
    {"HousingLoanInterestCredit", "주택차입금이자 세액공제가", "늘면", "늘어야"},
    {"ForeignTaxCredit", "외국납부 세액공제가", "늘면", "늘어야"},
};

// Checked when compiling: each wording names a field, once, and every field
// a person can raise (all but the salary and the tax withheld) has one.
consteval bool WordingsNameEveryRaisableField() {
  for (const Wording& w : kWordings) {
    int named = 0;
    for (const Wording& other : kWordings) named += other.field == w.field;
    if (named != 1) return false;
    bool found = false;
    for (const InputField& f : kInputFields) found = found || f.name == w.field;
    if (!found) return false;
  }
  for (const InputField& f : kInputFields) {
    if (f.name == "TotalSalary" || f.name == "WithheldIncomeTax") continue;
    bool found = false;
    for (const Wording& w : kWordings) found = found || w.field == f.name;
    if (!found) return false;
  }
  return true;
}
static_assert(WordingsNameEveryRaisableField(), "a wording names no field, or a field has none");

const Wording* WordingOf(int field) {
  for (const Wording& w : kWordings)
    if (w.field == kInputFields[field].name) return &w;
  return nullptr;
}

std::string Won(int64_t value) {
  std::string text;
  AppendAmountText(value, text);
  return text + "원";
}

std::string PercentOf(Rate rate) { return std::to_string(rate.num * 100 / rate.den) + "%"; }

// The value of the field named `name`, which must exist: the names given
// here are checked when compiling.
int64_t Value(const FieldValues& values, std::string_view name) {
  const std::optional<int> field = FindField(name);
  return field ? values[*field].value_or(0) : 0;
}

// A threshold that is a share of the salary, and the fields it is measured by.
struct SalaryShare {
  Slot line;
  std::string_view subject;  // with the topic particle
  Rate TaxYear::*rate;
  std::string_view fields[3];
};

const SalaryShare kSalaryShares[] = {
    {Line46Cards,
     "신용카드 등 사용액은",
     &TaxYear::card_threshold_rate,
     {"CardSpending", "CashReceipts", "TuitionGiro"}},
    {Line35Medical, "의료비는", &TaxYear::medical_floor_rate, {"MedicalTotal"}},
};

// The share of the salary whose threshold field `field` of line `line` is
// measured by; nullptr for none.
const SalaryShare* ShareOf(Slot line, int field) {
  for (const SalaryShare& share : kSalaryShares)
    if (share.line == line && std::find(std::begin(share.fields), std::end(share.fields),
                                        kInputFields[field].name) != std::end(share.fields))
      return &share;
  return nullptr;
}

// The share's threshold and what is spent towards it.
struct ShareFigures {
  int64_t threshold, spent;
};
ShareFigures FiguresOf(const TaxYear& year, const SalaryShare& share, const FieldValues& values) {
  int64_t spent = 0;
  for (const std::string_view field : share.fields)
    if (!field.empty()) spent += Value(values, field);
  return {ApplyRate(values[FieldNamed("TotalSalary")].value_or(0), year.*share.rate), spent};
}

// "총급여의 20%인 6,000,000원을 넘는 금액부터 공제되므로"
std::string ShareClause(const TaxYear& year, const SalaryShare& share,
                        const ShareFigures& figures) {
  return std::string(share.subject) + " 총급여의 " + PercentOf(year.*share.rate) + "인 " +
         Won(figures.threshold) + "을 넘는 금액부터 공제되므로";
}

// "내야" gives "내도": a raise that changes nothing even so.
std::string EvenVerb(std::string_view must_verb) {
  std::string verb(must_verb);
  if (verb.size() >= 3 && verb.compare(verb.size() - 3, 3, "야") == 0) verb.resize(verb.size() - 3);
  return verb + "도";
}

// What the raise does to line 67, as one clause ending the sentence.
std::string Effect(const FieldPayoff& payoff) {
  const std::string saving = Won(payoff.saving);
  if (payoff.line67_now <= 0) return saving + " 더 돌려받습니다.";
  if (payoff.line67_after > 0) return saving + " 덜 냅니다.";
  if (payoff.line67_after == 0) return "내야 할 " + saving + "을 내지 않게 됩니다.";
  return "세금이 " + saving + " 줄어 내야 할 " + Won(payoff.line67_now) + " 대신 " +
         Won(-int64_t{payoff.line67_after}) + "을 돌려받습니다.";
}

// The rate of the bracket above `threshold` and of the one below it.
std::pair<Rate, Rate> RatesAround(const TaxYear& year, int64_t threshold) {
  const TaxBrackets& brackets = year.tax_brackets;
  for (size_t i = 1; i < brackets.size(); ++i)
    if (brackets[i].threshold == threshold) return {brackets[i].rate, brackets[i - 1].rate};
  return {brackets.front().rate, brackets.front().rate};
}

// The caption of a field's row, and for a row of two edits the part its
// field is ("45.투자조합출자 07년이후 투자액").
std::string TipRowCaption(int field) {
  const InputField& f = kInputFields[field];
  const FormRow& row = RowOf(f);
  std::string caption = RowCaption(f);
  if (HasSecondEdit(row)) caption += " " + OneLine(f.edit == 0 ? row.part : row.second.part);
  return caption;
}

std::string TipSentence(const TaxYear& year, const FieldValues& values, const FieldPayoff& payoff) {
  const Wording& w = *WordingOf(payoff.field);
  const std::string_view subject = w.tip_subject.empty() ? w.subject : w.tip_subject;
  std::string s = TipRowCaption(payoff.field) + ": " + std::string(subject) + " ";
  if (payoff.end == PayoffEnd::Limit) s += "한도까지 ";
  s += Won(payoff.amount) + " 더 " + std::string(w.if_verb) + " ";
  switch (payoff.end) {
    case PayoffEnd::TaxGone:
      s += "결정세액이 0원이 되어 " + Effect(payoff);
      break;
    case PayoffEnd::CreditedPart:
      s += "세액공제로 " + Effect(payoff);
      if (w.field == "PoliticalDonation")
        s += " 정치자금은 한 해 " + Won(year.fill_political_credited_part) +
             "까지 세액공제되고, 넘는 금액은 소득공제됩니다.";
      break;
    case PayoffEnd::LowerRate: {
      const auto [above, below] = RatesAround(year, payoff.lower_threshold);
      s += Effect(payoff) + " 과세표준이 " + Won(payoff.lower_threshold) +
           "까지 내려가 그 이상은 세율이 " + PercentOf(above) + "에서 " + PercentOf(below) +
           "로 낮아집니다.";
      break;
    }
    case PayoffEnd::NoMore:
      s += Effect(payoff) + " 그보다 더 " + EvenVerb(w.must_verb) + " 세금은 더 줄지 않습니다.";
      break;
    case PayoffEnd::Limit:
    case PayoffEnd::Step:
      s += Effect(payoff);
      break;
  }
  // The political donation's two regimes, told in its one tip.
  if (w.field == "PoliticalDonation" && Value(values, w.field) >= year.fill_political_credited_part)
    s += " 세액공제되는 " + Won(year.fill_political_credited_part) +
         "은 이미 다 받았고, 넘는 금액은 소득공제됩니다.";
  // Specials under the standard deduction save nothing; say so.
  if (payoff.under_standard > 0)
    s += " 특별공제 합계가 표준공제 " + Won(year.standard_deduction) + "보다 적어 처음 " +
         Won(payoff.under_standard) + "은 세금을 줄이지 않습니다.";
  // Spending below a share of the salary saves nothing; say so.
  if (payoff.idle > 0) {
    if (const SalaryShare* share = ShareOf(FieldLine(payoff.field), payoff.field)) {
      const ShareFigures figures = FiguresOf(year, *share, values);
      if (figures.threshold > figures.spent)
        s += " " + ShareClause(year, *share, figures) + " 처음 " +
             Won(figures.threshold - figures.spent) + "은 세금을 줄이지 않습니다.";
    }
  }
  return s;
}

}  // namespace

std::string StepSentence(const WhatIfTable& table, const FieldWhatIf& row) {
  const Wording* w = WordingOf(row.field);
  if (!w || row.step == 0) return {};
  const FieldKind kind = kInputFields[row.field].kind;
  std::string sentence(w->subject);
  if (kind == FieldKind::Count)
    sentence += " " + std::to_string(row.step) + "명 더";
  else if (kind != FieldKind::Switch)
    sentence += " " + Won(row.step) + " 더";
  sentence += " ";
  sentence += w->if_verb;
  if (row.saving <= 0) return sentence + " 세금은 그대로입니다.";
  return sentence + " " + Won(row.saving) +
         (table.line67_total > 0 ? " 덜 냅니다." : " 더 돌려받습니다.");
}

std::string ThresholdSentence(const TaxYear& year, const FieldValues& values,
                              const FieldWhatIf& row) {
  const Wording* w = WordingOf(row.field);
  if (!w || !row.starts || *row.starts < row.step || row.most_saving <= 0) return {};
  if (const SalaryShare* share = ShareOf(row.line, row.field)) {
    const ShareFigures figures = FiguresOf(year, *share, values);
    if (figures.threshold > figures.spent)
      return ShareClause(year, *share, figures) + ", " + Won(figures.threshold - figures.spent) +
             " 넘게 더 " + std::string(w->must_verb) + " 세금이 줄어듭니다.";
  }
  return std::string(w->subject) + " " + Won(*row.starts) + " 넘게 더 " +
         std::string(w->must_verb) + " 공제가 시작됩니다.";
}

std::string FieldFigure(const FieldValues& values, const WhatIfTable& table,
                        const FieldWhatIf& row) {
  if (row.saving <= 0)
    if (std::string threshold = ThresholdSentence(*table.year, values, row); !threshold.empty())
      return threshold;
  return StepSentence(table, row);
}

std::vector<SavingTip> SavingTips(const TaxYear& year, const FieldValues& values,
                                  const FieldSet& decided) {
  // Insurance for the disabled needs someone disabled.
  const bool anyone_disabled = values[FieldNamed("DisabledCount")].value_or(0) > 0;
  std::vector<int> fields;
  for (int i = 0; i < kFieldCount; ++i) {
    const Wording* w = WordingOf(i);
    if (!w || w->tip == Tip::No || decided.test(static_cast<size_t>(i))) continue;
    if (w->field == "DisabledProtectionInsurance" && !anyone_disabled) continue;
    if (w->tip == Tip::IfHeld && values[i].value_or(0) <= 0) continue;
    fields.push_back(i);
  }
  std::vector<SavingTip> tips;
  for (const FieldPayoff& payoff : ComputePayoffs(year, values, fields))
    tips.push_back({payoff.field, payoff.amount, payoff.saving, TipSentence(year, values, payoff)});
  std::stable_sort(tips.begin(), tips.end(),
                   [](const SavingTip& a, const SavingTip& b) { return a.saving > b.saving; });
  return tips;
}

}  // namespace wendrup
