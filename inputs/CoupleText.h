// The couple's split in Korean words: who claims whom and why, and each
// spouse's result, as the settle tool and the window both say it. No Qt here.
#pragma once

#include <string>

#include "inputs/CoupleSplit.h"

namespace wendrup {

// "A가 공제하면 부부가 112,200원 더 냅니다", or "A가 공제해도 같습니다".
std::string OtherClaimText(const CoupleSplit& split, size_t person);
// The same for a 자녀양육비: "자녀양육비를 B가 받으면 부부가 ...원 더 냅니다";
// empty for a person without one.
std::string OtherCareText(const CoupleSplit& split, size_t person);

// What goes with the person to the spouse who claims them, as the
// household's verdict says it ("직계존속 기본공제, 경로우대(70세 이상), 의료비
// 2,500,000원(한도 없음)"); `settled` is the couple settled under the claim.
std::string ClaimedForText(const CoupleClaim& claim, const CoupleSettlement& settled,
                           size_t person);

// "결정세액 5,888,982원, 납부할 세액 5,888,982원" or "..., 환급받을 세액 297,110원".
std::string SpouseResultText(const SpouseSettlement& spouse);

// "112,200원".
std::string WonText(int64_t amount);

}  // namespace wendrup
