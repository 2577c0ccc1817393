// The sentences of the saving tips, and the words of each field in them.
#include "inputs/SavingTips.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/FormatAmount.h"
#include "engine/TaxYear.h"

namespace wendrup {
namespace {

// How a sentence names a field and what a person does to raise it: the
// subject with its particle, the verb as "if ..." and as "must ...".
struct Wording {
  std::string_view field, subject, if_verb, must_verb;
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
    {"RetirementPension", "퇴직연금을", "내면", "내야"},
    {"HealthInsurance", "건강보험료를", "내면", "내야"},
    {"EmploymentInsurance", "고용보험료를", "내면", "내야"},
    {"ProtectionInsurance", "일반보장성보험료를", "내면", "내야"},
    {"DisabledProtectionInsurance", "장애인보장성보험료를", "내면", "내야"},
    {"MedicalTotal", "의료비를", "쓰면", "써야"},
    {"MedicalUncapped", "본인·장애인·경로우대자 의료비를", "쓰면", "써야"},
    {"EducationSelf", "본인 교육비를", "쓰면", "써야"},
    {"EducationPreschool", "유치원 이하 교육비를", "쓰면", "써야"},
    {"EducationSchool", "초·중·고 교육비를", "쓰면", "써야"},
    {"EducationUniversity", "대학교 교육비를", "쓰면", "써야"},
    {"EducationDisabled", "장애인특수 교육비를", "쓰면", "써야"},
    {"HousingSavingsPayment", "장기주택마련저축을", "부으면", "부어야"},
    {"HousingSubscriptionPayment", "청약저축을", "부으면", "부어야"},
    {"RentLoanPayment", "임차차입원리금을", "갚으면", "갚아야"},
    {"MortgageInterestTo2003", "2003년 이전 장기주택저당차입금 이자를", "갚으면", "갚아야"},
    {"MortgageInterestFrom2004", "2004년 이후 장기주택저당차입금 이자를", "갚으면", "갚아야"},
    {"StatutoryDonation", "법정기부금을", "내면", "내야"},
    {"PoliticalDonation", "정치자금을", "기부하면", "기부해야"},
    {"SpecialDonation100", "특례기부금(100%)을", "내면", "내야"},
    {"SpecialDonation50", "특례기부금(50%)을", "내면", "내야"},
    {"StockUnionDonation", "우리사주조합 기부금을", "내면", "내야"},
    {"DesignatedDonation", "지정기부금을", "내면", "내야"},
    {"ReligiousDonation", "종교단체 기부금을", "내면", "내야"},
    {"WeddingCount", "혼인비용 공제 대상이", "있으면", ""},
    {"FuneralCount", "장례비용 공제 대상이", "있으면", ""},
    {"MovingCount", "이사비용 공제 대상이", "있으면", ""},
    {"PersonalPensionPayment", "개인연금저축을", "부으면", "부어야"},
    {"PensionSavings", "연금저축을", "내면", "내야"},
    {"InvestmentTo2006", "06년까지 투자조합출자를", "하면", "해야"},
    {"InvestmentFrom2007", "07년 이후 투자조합출자를", "하면", "해야"},
    {"CardSpending", "신용·직불·선불카드로", "쓰면", "써야"},
    {"CashReceipts", "현금영수증을 받고", "쓰면", "써야"},
    {"TuitionGiro", "학원비를 지로로", "내면", "내야"},
    {"StockUnionContribution", "우리사주조합 출자금을", "내면", "내야"},
    {"LongTermStockPayment", "장기주식형저축을", "부으면", "부어야"},
    {"TaxUnionCredit", "납세조합 세액공제가", "늘면", "늘어야"},
    {"HousingLoanInterestCredit", "주택차입금이자 세액공제가", "늘면", "늘어야"},
    {"ForeignTaxCredit", "외국납부 세액공제가", "늘면", "늘어야"},
};

const Wording* WordingOf(const FieldWhatIf& row) {
  for (const Wording& w : kWordings)
    if (w.field == kInputFields[row.field].name) return &w;
  return nullptr;
}

std::string Won(int64_t value) {
  std::string text;
  AppendAmountText(value, text);
  return text + "원";
}

std::string PercentOf(Rate rate) { return std::to_string(rate.num * 100 / rate.den) + "%"; }

int64_t Value(const FieldValues& values, std::string_view name) {
  return values[FindField(name).value_or(0)].value_or(0);
}

// A threshold that is a share of the salary, and the fields it is measured by.
struct SalaryShare {
  Slot line;
  std::string_view subject;
  Rate TaxYear::*rate;
  std::string_view fields[3];
};

const SalaryShare kSalaryShares[] = {
    {Line46Cards,
     "신용카드 등 사용액이",
     &TaxYear::card_threshold_rate,
     {"CardSpending", "CashReceipts", "TuitionGiro"}},
    {Line35Medical, "의료비가", &TaxYear::medical_floor_rate, {"MedicalTotal"}},
};

}  // namespace

std::string StepSentence(const WhatIfTable& table, const FieldWhatIf& row, bool room) {
  const Wording* w = WordingOf(row);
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
  sentence +=
      " " + Won(row.saving) + (table.line67_total > 0 ? " 덜 냅니다." : " 더 돌려받습니다.");
  if (room && row.room && *row.room > 0) sentence += " 한도까지 " + Won(*row.room) + " 남았습니다.";
  return sentence;
}

std::string ThresholdSentence(const TaxYear& year, const FieldValues& values,
                              const FieldWhatIf& row) {
  const Wording* w = WordingOf(row);
  if (!w || !row.starts || *row.starts < row.step || row.most_saving <= 0) return {};
  const std::string_view name = kInputFields[row.field].name;
  for (const SalaryShare& share : kSalaryShares) {
    if (share.line != row.line) continue;
    if (std::find(std::begin(share.fields), std::end(share.fields), name) == std::end(share.fields))
      break;
    int64_t spent = 0;
    for (const std::string_view field : share.fields)
      if (!field.empty()) spent += Value(values, field);
    const int64_t threshold = ApplyRate(Value(values, "TotalSalary"), year.*share.rate);
    if (threshold <= spent) break;
    return std::string(share.subject) + " 총급여의 " + PercentOf(year.*share.rate) + " " +
           Won(threshold) + "을 " + Won(threshold - spent) + " 더 넘어야 공제가 시작됩니다.";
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

std::vector<std::string> SavingTips(const FieldValues& values, const WhatIfTable& table) {
  std::vector<const FieldWhatIf*> saving;
  for (const FieldWhatIf& row : table.rows)
    if (row.saving > 0) saving.push_back(&row);
  std::stable_sort(saving.begin(), saving.end(), [](const FieldWhatIf* a, const FieldWhatIf* b) {
    return a->saving > b->saving;
  });
  std::vector<std::string> tips;
  for (const FieldWhatIf* row : saving) tips.push_back(StepSentence(table, *row, true));

  // A threshold that several fields share is told once.
  std::set<std::string> told;
  for (const FieldWhatIf& row : table.rows) {
    std::string threshold = ThresholdSentence(*table.year, values, row);
    if (!threshold.empty() && told.insert(threshold).second) tips.push_back(std::move(threshold));
  }
  return tips;
}

}  // namespace wendrup
