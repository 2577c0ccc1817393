// The couple's split in words.
#include "inputs/CoupleText.h"

#include "engine/FormatAmount.h"

namespace wendrup {
namespace {

// "A가 공제하면 부부가 ...원 더 냅니다" or "A가 공제해도 같습니다": `when` and
// `even` are the verb's two endings.
std::string CostText(Side other, std::string_view when, std::string_view even, int64_t other_total,
                     int64_t best) {
  std::string text(1, SideLetter(other));
  text += "가 ";
  // The best total is the least of the search, so a difference is a cost; equality means the other
  // choice is just as good and no amount is named.
  if (other_total <= best) return text.append(even) + " 같습니다";
  return text.append(when) + " 부부가 " + WonText(other_total - best) + " 더 냅니다";
}

}  // namespace

std::string WonText(int64_t amount) {
  std::string text;
  AppendAmountText(amount, text);
  return text + "원";
}

std::string OtherClaimText(const CoupleSplit& split, size_t person) {
  // other_basic_total was gathered for the spouse who does not claim the person, so the letter
  // named must be the other side's.
  return CostText(Other(split.best.basic[person]), "공제하면", "공제해도",
                  split.other_basic_total[person], split.best_total);
}

std::string OtherCareText(const CoupleSplit& split, size_t person) {
  if (!split.best.child_care[person] || !split.other_care_total[person]) return {};
  return "자녀양육비를 " + CostText(Other(*split.best.child_care[person]), "받으면", "받아도",
                                    *split.other_care_total[person], split.best_total);
}

std::string ClaimedForText(const CoupleClaim& claim, const CoupleSettlement& settled,
                           size_t person) {
  const Side side = claim.basic[person];
  size_t index = 0;  // the person's place in the claiming spouse's household
  // Counts earlier persons on the same side: with claims A, B, A, person 2 is at index 1 of A's
  // household. `settled` must come from this same claim, or the index points at someone else's
  // verdict.
  for (size_t i = 0; i < person; ++i) index += claim.basic[i] == side;
  const std::vector<PersonVerdict>& verdicts = settled.Of(side).decision.persons;
  return index < verdicts.size() ? verdicts[index].text : std::string();
}

std::string SpouseResultText(const SpouseSettlement& spouse) {
  std::string text = "결정세액 " + WonText(spouse.line64);
  if (spouse.line67 > 0) return text + ", 납부할 세액 " + WonText(spouse.line67);
  return text + ", 환급받을 세액 " + WonText(-spouse.line67);
}

}  // namespace wendrup
