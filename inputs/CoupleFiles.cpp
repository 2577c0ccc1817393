// A couple's two input files read, checked and written back.
#include "inputs/CoupleFiles.h"

#include <algorithm>

#include "engine/KoreanParticles.h"
#include "inputs/HouseholdFile.h"

namespace wendrup {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The name before "=" of a line, or empty.
std::string_view LineName(std::string_view line) {
  // The mark would otherwise become part of the first line's name, and a Self= or Person= line
  // there would go unrecognized.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);  // a byte-order mark
  const size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(0, eq));
}

// The lines of `text` with their line ends.
std::vector<std::string_view> LinesOf(std::string_view text) {
  // The pieces are views into `text`, which must outlive them. Joined again they give the text
  // unchanged: "a\nb" yields "a\n" and "b", and an empty text yields no lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::string LineOf(const CoupleFile& file, size_t person) {
  if (!file.lines_named) return file.name + "의 가족 명세";
  return file.name + " " + std::to_string(file.person_lines[person]) + "번째 줄";
}

}  // namespace

// Line numbers count from 1 and stand in file order, so that a person's position in the file can
// serve as the index.
std::vector<int> PersonLineNumbers(std::string_view text) {
  std::vector<int> numbers;
  int number = 0;
  for (const std::string_view line : LinesOf(text)) {
    ++number;
    if (LineName(line) == kPersonLineName) numbers.push_back(number);
  }
  return numbers;
}

Result<CoupleFile> ReadCoupleFile(std::string name, std::string text, Audience audience) {
  const InputFile file = ParseInputFile(text, audience);
  if (file.error) return Failure{name + ": " + DescribeError(*file.error)};
  if (!file.household)
    return Failure{name +
                   ": 맞벌이 계산에는 본인(Self=) 줄이 필요합니다 (예: Self=Female 1972-01-01)"};
  CoupleFile couple_file{
      std::move(name), std::move(text), {file.values, *file.household}, file.year, {}};
  // Reads the struct's own copy, because `text` has been moved from by now.
  couple_file.person_lines = PersonLineNumbers(couple_file.text);
  return couple_file;
}

Couple CoupleOf(const CoupleFile& a, const CoupleFile& b) {
  return Couple{a.input, b.input, a.year};
}

std::string DescribeCoupleProblem(const CoupleProblem& problem, const CoupleFile& a,
                                  const CoupleFile& b) {
  // Problems number the persons through both files, a's first. With two persons in a, person 3 is
  // index 1 in b.
  const size_t in_a = a.input.household.persons.size();
  const auto line = [&](size_t person) {
    return person < in_a ? LineOf(a, person) : LineOf(b, person - in_a);
  };
  using Kind = CoupleProblem::Kind;
  switch (problem.kind) {
    case Kind::SpouseListed:
      return line(problem.persons[0]) + ": " + problem.message;
    case Kind::ListedTwice:
      return WithParticle(line(problem.persons[0]), Particle::And) + " " +
             line(problem.persons[1]) + ": " + problem.message;
    case Kind::DecidedField:
    case Kind::Household:
      return (problem.side == Side::A ? a.name : b.name) + ": " + problem.message;
    case Kind::TooManyPersons:
      break;
  }
  return problem.message;
}

// Rewrites one side's file to match the claim: persons claimed by the other side lose their line,
// those gained are added, and the remaining lines stay as they were, save an unmarried Self= line.
std::string SplitFileText(const CoupleFile& a, const CoupleFile& b, const CoupleClaim& claim,
                          Side side) {
  const CoupleFile& own = side == Side::A ? a : b;
  // Where this file's persons start in the joint list, which holds a's persons before b's;
  // `claim.basic` uses the same numbering.
  const size_t first = side == Side::A ? 0 : a.input.household.persons.size();
  const std::vector<Person> persons = CoupleOf(a, b).Persons();
  std::vector<int> dropped;  // line numbers of persons moved away
  for (size_t k = 0; k < own.person_lines.size(); ++k)
    if (claim.basic[first + k] != side) dropped.push_back(own.person_lines[k]);
  std::string incoming;
  for (size_t i = 0; i < persons.size(); ++i)
    if (claim.basic[i] == side && (i < first || i >= first + own.person_lines.size()))
      incoming += PersonLineText(persons[i]) + "\n";

  const std::vector<std::string_view> lines = LinesOf(own.text);
  int self_line = 0;
  for (int n = 1; self_line == 0 && n <= static_cast<int>(lines.size()); ++n)
    if (LineName(lines[n - 1]) == kSelfLineName) self_line = n;
  // After the last Person= line, else after the Self= line.
  int anchor = own.person_lines.empty() ? self_line : own.person_lines.back();
  // With neither kind of line found, the new persons go after the last line.
  if (anchor == 0) anchor = static_cast<int>(lines.size());
  std::string out;
  out.reserve(own.text.size() + incoming.size());
  // An empty text has no line to anchor to and the loop below never runs, so the new persons are
  // written here.
  if (lines.empty()) out += incoming;
  for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
    const std::string_view line = lines[n - 1];
    if (n == self_line && !own.input.household.self.married) {
      // Settled alone, each file then gives what the couple's settlement gave.
      Taxpayer married = own.input.household.self;
      married.married = true;
      // The line is written anew, so its byte-order mark and its own line end have to be carried
      // over by hand.
      if (line.starts_with("\xEF\xBB\xBF")) out += "\xEF\xBB\xBF";
      out += SelfLineText(married);
      out += line.ends_with("\r\n") ? "\r\n" : line.ends_with('\n') ? "\n" : "";
    } else if (std::find(dropped.begin(), dropped.end(), n) == dropped.end()) {
      out += line;
    }
    // Checked even when the anchor line itself was dropped, so the new persons still go in at that
    // place.
    if (n != anchor || incoming.empty()) continue;
    // The last line of a file may lack a line end; without this the first new person would be
    // glued to it.
    if (!line.empty() && line.back() != '\n') out += '\n';
    // The new lines end in "\n"; here each gives up that character for "\r\n", to match the
    // anchor's line end.
    if (line.ends_with("\r\n")) {
      for (const std::string_view added : LinesOf(incoming))
        out.append(added.substr(0, added.size() - 1)).append("\r\n");
    } else {
      out += incoming;
    }
  }
  return out;
}

// Positions in the joint list of children whose child care is claimed by a different side than
// their basic deduction; persons with no child care claim are skipped.
std::vector<size_t> ChildCareApart(const CoupleClaim& claim) {
  std::vector<size_t> apart;
  for (size_t i = 0; i < claim.basic.size(); ++i)
    if (claim.child_care[i] && *claim.child_care[i] != claim.basic[i]) apart.push_back(i);
  return apart;
}

}  // namespace wendrup
