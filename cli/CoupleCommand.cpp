// A couple settled together: both files read, the best split found, shown
// and, when asked, written back.
#include "cli/CoupleCommand.h"

#include <sys/stat.h>

#include <cstring>

#include "cli/EndingSignals.h"
#include "cli/ExplainedLines.h"
#include "cli/OutputFile.h"
#include "cli/ResultTable.h"
#include "inputs/SheetFromFields.h"
#include "inputs/CoupleText.h"
#include "inputs/HouseholdExplanations.h"
#include "results/ReportFile.h"

namespace wendrup {
namespace {

// Differs from kInputErrorStatus (2), so a caller can tell a split that could not be written from
// input that was refused.
constexpr int kWriteErrorStatus = 1;

// The letter and file name are those of the spouse whose file lists the person, not of the one who
// claims them; ClaimLines adds the claimant after this heading. `i` counts from 0 over the
// couple's joint family and is shown from 1, so index 0 reads "1. ".
std::string PersonHeading(const CoupleFile& a, const CoupleFile& b, const Couple& couple,
                          size_t i) {
  const std::vector<Person> persons = couple.Persons();
  const Side listed = couple.ListedBy(i);
  return std::to_string(i + 1) + ". " + PersonName(persons[i]) + " (" + SideLetter(listed) + " " +
         (listed == Side::A ? a.name : b.name) + ")";
}

// Each spouse's explained settlement, as --explain gives one file's; the
// 자녀양육비 name the children whose deduction the spouse takes, whoever
// claims them.
std::string ExplainedSpouse(const Couple& couple, const CoupleClaim& claim, Side side,
                            const SpouseSettlement& spouse) {
  FieldPersons persons = PersonsOfFields(spouse.household, spouse.decision);
  const std::vector<Person> family = couple.Persons();
  std::string cared;
  for (size_t i = 0; i < family.size(); ++i) {
    // A child whose care deduction goes to nobody holds an empty optional, which compares unequal
    // to either side, so it is skipped here as well.
    if (claim.child_care[i] != side) continue;
    if (!cared.empty()) cared += ", ";
    cared += PersonName(family[i]);
    if (claim.basic[i] != side) cared += "(기본공제는 배우자)";
  }
  // Replaces whatever the spouse's own household gave for this field, since under a split the care
  // deduction can go to a spouse who does not claim the child. It has to come before
  // ExplainFieldSources, which reads `persons`.
  persons[*FindField("ChildCareCount")] = cared.empty() ? "가족 명세에 해당자 없음" : cared;
  Explanations why;
  ExplainFieldSources(*couple.year, spouse.values, why, &persons);
  SheetFromFields sheet(*couple.year);
  // `computed` is a reference obtained from `sheet`, so `sheet` has to live until ExplainedLines
  // has made its text. The same `why` passes through all three steps, gathering the field sources,
  // the computation and the household before it is printed.
  const SettlementSheet& computed = sheet.Compute(spouse.values, &why);
  ExplainHousehold(spouse.household, spouse.decision, why);
  return ExplainedLines(computed, why);
}

// Why each person went where they did.
std::string ClaimLines(const CoupleFile& a, const CoupleFile& b, const CoupleSplit& split,
                       const CoupleSettlement& best) {
  const Couple couple = CoupleOf(a, b);
  std::string out;
  // One index serves the whole loop: `basic`, `child_care` and the couple's persons are parallel,
  // in the same order.
  for (size_t i = 0; i < split.best.basic.size(); ++i) {
    out += "  " + PersonHeading(a, b, couple, i) + ": " + SideLetter(split.best.basic[i]) +
           "가 공제\n";
    if (const std::string verdict = ClaimedForText(split.best, best, i); !verdict.empty())
      out += "     " + verdict + '\n';
    // Said only when the care deduction is taken and goes to the other spouse than the basic one.
    // With basic A and care B the line appears; with both A, or with no care, it does not.
    if (const std::optional<Side> care = split.best.child_care[i];
        care && *care != split.best.basic[i])
      out += std::string("     자녀양육비는 ") + SideLetter(*care) + "가 받습니다\n";
    out += "     " + OtherClaimText(split, i);
    if (const std::string care = OtherCareText(split, i); !care.empty()) out += "; " + care;
    out += '\n';
  }
  return out;
}

std::string Totals(const CoupleFile& a, const CoupleFile& b, const CoupleSplit& split,
                   const CoupleSettlement& best) {
  std::string out = "A " + a.name + ": " + SpouseResultText(best.a) + '\n';
  out += "B " + b.name + ": " + SpouseResultText(best.b) + '\n';
  out += "부부 결정세액 합계: " + WonText(split.best_total) + '\n';
  out += "입력대로 나누면: " + WonText(split.as_entered_total);
  // A saving of zero gets the second wording, so a tie is told as the entered split already being
  // the least.
  out += split.Saving() > 0 ? " (이 배분이 " + WonText(split.Saving()) + " 적습니다)\n"
                            : " (입력대로가 가장 적습니다)\n";
  return out;
}

// Writes the two files' new texts (none for a file that stays), both staged
// before either is put in place, so a failure while writing leaves both
// files as they were. They are input files, small and regular: the ending
// signals wait the moment it takes, so no staged file is left behind.
Result<void> WriteBoth(const std::string* paths[2], const std::optional<std::string> texts[2]) {
  // Declared before `files`, so it is destroyed after them: the signals are still held while the
  // staged files are destroyed, on the early returns too.
  EndingSignalsHeld held;
  std::optional<StagedFile> files[2];
  mode_t modes[2] = {};
  // Every text is staged in this loop and nothing is committed until it ends, so returning from
  // here has replaced neither file.
  for (int k = 0; k < 2; ++k) {
    if (!texts[k]) continue;
    modes[k] = NewFileMode(*paths[k]);
    files[k].emplace(*paths[k], ExistingNode::Replace);
    if (!files[k]->Write(*texts[k]))
      return Failure{Quoted(*paths[k]) + ": " + std::strerror(files[k]->Error())};
  }
  for (int k = 0; k < 2; ++k) {
    // A file with no text has no staged file and is passed over; Commit runs only for the others.
    if (!files[k] || files[k]->Commit(modes[k])) continue;
    std::string message = Quoted(*paths[k]) + ": " + std::strerror(files[k]->Error());
    // Reaching k == 1 with files[0] set means the first commit succeeded, as a failed one would
    // have returned. That file now holds its new text and is not put back, so the message says so.
    if (k == 1 && files[0]) message += " (" + Quoted(*paths[0]) + "에는 이미 썼습니다)";
    return Failure{std::move(message)};
  }
  return {};
}

bool RegularFile(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a regular file passes. A path that cannot be
  // examined counts as not regular.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string CoupleSummary(const CoupleFile& a, const CoupleFile& b, const CoupleSplit& split,
                          const CoupleSettlement& best) {
  std::string out = "맞벌이 배분: A " + a.name + ", B " + b.name + "\n\n";
  if (split.best.basic.empty()) {
    out += "가족(Person=)이 없어 나눌 사람이 없습니다\n";
  } else {
    out += "누가 누구를 공제하는가\n" + ClaimLines(a, b, split, best);
  }
  return out + '\n' + Totals(a, b, split, best);
}

std::string CoupleLines(const TaxYear& year, const CoupleSplit& split,
                        const CoupleSettlement& best) {
  std::string out;
  for (const Side side : {Side::A, Side::B}) {
    SheetFromFields sheet(year);
    const std::string lines = ComputedLines(sheet.Compute(best.Of(side).values));
    // Puts the side before each line, keeping its newline. For "X=1\n" at 0, `end` is 3, four
    // characters are copied and the next line starts at 4.
    for (size_t at = 0; at < lines.size();) {
      const size_t end = lines.find('\n', at);
      out += SideLetter(side);
      out += '.';
      out.append(lines, at, end - at + 1);
      at = end == std::string::npos ? lines.size() : end + 1;
    }
  }
  for (size_t i = 0; i < split.best.basic.size(); ++i)
    out += "Claim." + std::to_string(i + 1) + '=' + SideLetter(split.best.basic[i]) + '\n';
  // Only children whose care deduction someone takes get a line, so the numbers can have gaps:
  // ChildCare.2 may stand without ChildCare.1. The number is the person's place in the family, the
  // same as in Claim.N.
  for (size_t i = 0; i < split.best.child_care.size(); ++i)
    if (const std::optional<Side> care = split.best.child_care[i])
      out += "ChildCare." + std::to_string(i + 1) + '=' + SideLetter(*care) + '\n';
  out += "Couple.Total=" + std::to_string(split.best_total) + '\n';
  out += "Couple.AsEntered=" + std::to_string(split.as_entered_total) + '\n';
  out += "Couple.Saving=" + std::to_string(split.Saving()) + '\n';
  return out;
}

CommandOutput CoupleCommand(const std::string& path_a, const std::string& path_b,
                            CoupleOutput output, bool apply) {
  // Standard input can be read only once, so "-" may stand for one spouse but not for both.
  if (SameFile(path_a, path_b) || (path_a == "-" && path_b == "-"))
    return InputFailure("--couple의 두 입력 파일이 같습니다: 부부 각자의 파일을 주십시오");
  if (apply && (path_a == "-" || path_b == "-"))
    return InputFailure("--apply는 표준 입력('-')을 고쳐 쓸 수 없습니다: 파일 이름을 주십시오");
  for (const std::string* path : {&path_a, &path_b})
    if (apply && *path != "-" && !RegularFile(*path))
      return InputFailure("--apply는 보통 파일만 고쳐 씁니다: " + Quoted(*path));
  std::optional<CoupleFile> files[2];
  const std::string* paths[2] = {&path_a, &path_b};
  for (int k = 0; k < 2; ++k) {
    const Result<std::string> text = ReadInputFile(*paths[k]);
    if (!text.Ok()) return InputFailure(text.Message());
    const std::string name = *paths[k] == "-" ? "표준 입력" : Quoted(*paths[k]);
    Result<CoupleFile> read = ReadCoupleFile(name, text.Value());
    if (!read.Ok()) return InputFailure(read.Message());
    files[k] = std::move(read.Value());
  }
  // These refer into `files`, whose entries must stay in place until the command returns.
  const CoupleFile& a = *files[0];
  const CoupleFile& b = *files[1];
  const Couple couple = CoupleOf(a, b);
  if (const std::optional<CoupleProblem> problem = FindCoupleProblem(couple))
    return InputFailure(DescribeCoupleProblem(*problem, a, b));
  // Value() is taken without testing Ok(), which relies on FindCoupleProblem having found nothing
  // just above; keep that check first.
  const CoupleSplit split = BestCoupleSplit(couple).Value();
  const CoupleSettlement best = SettleCouple(couple, split.best);

  CommandOutput result;
  // The warnings look at the values after the best split, not at those the files were entered
  // with.
  result.warnings = WarningLines(best.a.values, "A " + a.name + ": ") +
                    WarningLines(best.b.values, "B " + b.name + ": ");
  for (const Side side : SpousesWithinIncomeLimit(couple))
    result.warnings += std::string("주의: ") + SideLetter(side) + " " +
                       (side == Side::A ? a.name : b.name) +
                       ": 총급여가 부양가족 소득 한도 안이라 배우자공제 대상일 수 있습니다: 이 "
                       "계산은 두 사람을 모두 근로자로 봅니다\n";
  switch (output) {
    case CoupleOutput::Summary:
      result.out = CoupleSummary(a, b, split, best);
      break;
    case CoupleOutput::Lines:
      result.out = CoupleLines(*couple.year, split, best);
      break;
    case CoupleOutput::Explain:
      result.out =
          "== A " + a.name + " ==\n" + ExplainedSpouse(couple, split.best, Side::A, best.a) +
          "\n== B " + b.name + " ==\n" + ExplainedSpouse(couple, split.best, Side::B, best.b) +
          "\n== 배분 ==\n" + ClaimLines(a, b, split, best) + '\n' + Totals(a, b, split, best);
      break;
  }
  if (!apply) return result;

  for (const size_t i : ChildCareApart(split.best))
    result.warnings += "주의: " + PersonName(couple.Persons()[i]) + "의 자녀양육비는 " +
                       SideLetter(*split.best.child_care[i]) +
                       "가 받아야 하지만 입력 파일에는 적을 수 없습니다: --couple로 계산하십시오\n";
  // Files are rewritten only for persons moved, never for "Married" alone.
  std::optional<std::string> texts[2];
  const bool moved = split.best.MovedPersons(couple) > 0;
  for (const Side side : {Side::A, Side::B}) {
    const int k = side == Side::A ? 0 : 1;
    std::string text = SplitFileText(a, b, split.best, side);
    // A text left empty tells WriteBoth to leave that file alone. When nobody moves both stay
    // empty, and WriteBoth succeeds without touching either.
    if (moved && text != files[k]->text) texts[k] = std::move(text);
  }
  if (const Result<void> written = WriteBoth(paths, texts); !written.Ok()) {
    // A failure carries no standard output, as CommandOutput requires, so the result already
    // formed is dropped; the warnings stay.
    result.out.clear();
    result.error = "배분을 쓸 수 없습니다: " + written.Message();
    result.status = kWriteErrorStatus;
    return result;
  }
  // The closing sentence is kept out of the Lines form, which scripts read.
  if (output != CoupleOutput::Lines)
    result.out += !moved ? "\n옮길 사람이 없어 두 파일은 그대로입니다\n"
                         : "\n두 파일에 이 배분을 적었습니다\n";
  return result;
}

}  // namespace wendrup
