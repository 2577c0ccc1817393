// Reading and writing the household's lines.
#include "inputs/HouseholdFile.h"

#include <array>

#include "engine/FormatAmount.h"
#include "engine/KoreanParticles.h"
#include "engine/TaxYear.h"
#include "engine/YearText.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFile.h"
#include "inputs/TextCharacters.h"

namespace wendrup {
namespace {

// Which line a keyword may stand on.
enum Lines { kSelf = 1, kPerson = 2, kBoth = 3 };

// The six words from Married to LivesApart must stay together in this order: FlagIndex subtracts
// Married to find a slot in LineValues::flags, so LivesApart lands on 5, the last slot.
enum class Token {
  Male,
  Female,
  Spouse,
  Parent,
  Child,
  Sibling,
  Married,
  HouseholdHead,
  Disabled,
  Adopted2008,
  OverIncome,
  LivesApart,
  Salary,
  OtherIncome,
  Label,
  Medical,
  EducationSelf,
  EducationPreschool,
  EducationSchool,
  EducationUniversity,
  EducationDisabled,
};

enum class Kind { Relation, Sex, Flag, Amount, Text };

// One row serves reading, writing and the keyword list: ReadTokens finds it by name, the writers
// by token through EntryOf. `lines` is a bit mask of Lines.
struct TokenEntry {
  std::string_view name;  // with "=" for a valued token
  Token token;
  int lines;
  Kind kind;
  std::string_view caption;
};

constexpr std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Relation:
      return "relation";
    case Kind::Sex:
      return "sex";
    case Kind::Flag:
      return "flag";
    case Kind::Amount:
      return "amount";
    case Kind::Text:
      return "text";
  }
  return {};
}

// In the order a line is written.
constexpr TokenEntry kTokens[] = {
    {"Spouse", Token::Spouse, kPerson, Kind::Relation, "배우자 (나이 제한 없음, 한 사람)"},
    {"Parent", Token::Parent, kPerson, Kind::Relation, "직계존속: 본인·배우자의 부모, 조부모"},
    {"Child", Token::Child, kPerson, Kind::Relation, "자녀 (입양자 포함)"},
    {"Sibling", Token::Sibling, kPerson, Kind::Relation, "형제자매 (함께 사는 경우)"},
    {"Male", Token::Male, kBoth, Kind::Sex, "남"},
    {"Female", Token::Female, kBoth, Kind::Sex, "여"},
    {"Married", Token::Married, kSelf, Kind::Flag, "본인: 배우자 있음 (Spouse 줄이 있으면 저절로)"},
    {"HouseholdHead", Token::HouseholdHead, kSelf, Kind::Flag, "본인: 세대주"},
    {"Disabled", Token::Disabled, kBoth, Kind::Flag, "장애인 (나이 제한 없음)"},
    {"Adopted2008", Token::Adopted2008, kPerson, Kind::Flag, "자녀: ####년에 입양"},
    {"OverIncome", Token::OverIncome, kPerson, Kind::Flag,
     "근로소득 외 소득금액이 {income_limit} 초과 (금액을 적지 않을 때)"},
    {"LivesApart", Token::LivesApart, kPerson, Kind::Flag, "따로 삶 (형제자매만 영향)"},
    {"Salary=", Token::Salary, kPerson, Kind::Amount, "근로소득의 총급여"},
    {"OtherIncome=", Token::OtherIncome, kPerson, Kind::Amount,
     "근로소득 외 모든 소득의 소득금액 (총급여의 소득금액과 더해 {income_limit} 이하여야 공제)"},
    {"Label=", Token::Label, kPerson, Kind::Text, "표시 이름 한 낱말 (예: 아버지)"},
    {"Medical=", Token::Medical, kBoth, Kind::Amount, "그 사람의 의료비"},
    {"EducationSelf=", Token::EducationSelf, kSelf, Kind::Amount, "본인 교육비 (전액)"},
    {"EducationPreschool=", Token::EducationPreschool, kPerson, Kind::Amount,
     "유치원·보육 이하 교육비"},
    {"EducationSchool=", Token::EducationSchool, kPerson, Kind::Amount, "초·중·고 교육비"},
    {"EducationUniversity=", Token::EducationUniversity, kPerson, Kind::Amount, "대학교 교육비"},
    {"EducationDisabled=", Token::EducationDisabled, kPerson, Kind::Amount, "장애인 특수교육비"},
};

// Searches by token, so the table can keep the order of writing instead of the enum's. The last
// return is for a token without a row, which would be written as "Spouse": a new Token needs its
// row in kTokens.
constexpr const TokenEntry& EntryOf(Token token) {
  for (const TokenEntry& entry : kTokens)
    if (entry.token == token) return entry;
  return kTokens[0];
}

// Space and tab alone part the tokens. A wider Unicode blank stays inside its token, where
// LabelProblem refuses it in a label.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A control character (C0, DEL, C1) in a label, in UTF-8.
bool HasControl(std::string_view s) {
  bool found = false;
  ForEachCodePoint(s, [&](char32_t c) { found = found || c < 0x20 || (c >= 0x7F && c <= 0x9F); });
  return found;
}

bool HasCharacter(std::string_view s, bool (*is)(char32_t)) {
  bool found = false;
  ForEachCodePoint(s, [&](char32_t c) { found = found || is(c); });
  return found;
}

// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so "아버지", nine bytes long,
// counts as 3.
size_t CharacterCount(std::string_view s) {
  size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::optional<HouseholdTokenError> Bad(std::string_view token, std::string message) {
  return HouseholdTokenError{std::string(token), std::move(message)};
}

// A household amount: as a field's amount, but never negative.
Result<int32_t> ParseHouseholdAmount(std::string_view text) {
  // Household amounts borrow the parsing of the MedicalTotal field, so both accept the same way of
  // writing a number. That name must exist in kInputFields, since the result of FindField is
  // dereferenced here.
  static const InputField& kAmount = kInputFields[*FindField("MedicalTotal")];
  Result<int32_t> value = ParseFieldValue(kAmount, text);
  if (value.Ok() && value.Value() < 0) return Failure{"0 이상이어야 합니다"};
  return value;
}

// What the tokens of one line set; both kinds of line read into it.
struct LineValues {
  std::optional<Relation> relation;
  std::optional<Sex> sex;
  std::optional<CalendarDate> birth;
  bool flags[6] = {};  // Married, HouseholdHead, Disabled, Adopted2008, OverIncome, LivesApart
  // An empty slot means not given, which is kept apart from a given 0: "Medical=0" fills its slot.
  std::optional<int32_t> amounts[8];  // Salary, OtherIncome, Medical, EducationSelf, the four kinds
  std::optional<std::string> label;
};

int FlagIndex(Token t) { return static_cast<int>(t) - static_cast<int>(Token::Married); }
// A switch, as the amount tokens are not consecutive in the enum: Label stands between OtherIncome
// and Medical. ReadTokens asks for Kind::Amount words alone, so it does not meet the -1.
int AmountIndex(Token t) {
  switch (t) {
    case Token::Salary:
      return 0;
    case Token::OtherIncome:
      return 1;
    case Token::Medical:
      return 2;
    case Token::EducationSelf:
      return 3;
    case Token::EducationPreschool:
      return 4;
    case Token::EducationSchool:
      return 5;
    case Token::EducationUniversity:
      return 6;
    case Token::EducationDisabled:
      return 7;
    default:
      return -1;
  }
}

// Cuts the line into tokens and files each in `out`, in whatever order they come. It stops at the
// first bad token with `out` partly filled, so the callers pass a local LineValues and copy from
// it after success. Missing words are left for them to report.
std::optional<HouseholdTokenError> ReadTokens(const TaxYear& year, std::string_view value,
                                              Lines line, LineValues& out) {
  const std::string_view here = line == kSelf ? "Self" : "Person";
  const std::string_view other = line == kSelf ? "Person" : "Self";
  while (true) {
    while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
    if (value.empty()) break;
    size_t end = 0;
    while (end < value.size() && !IsBlank(value[end])) ++end;
    const std::string_view token = value.substr(0, end);
    value.remove_prefix(end);

    // No keyword begins with a digit, so such a token is taken for a birth date, and "1970-5-1"
    // gets the message on the date's form, not that for an unknown word.
    if (token.front() >= '0' && token.front() <= '9') {
      if (out.birth) return Bad(token, "생년월일이 두 번 나옵니다");
      const Result<CalendarDate> birth = ParseBirthDate(token, year);
      if (!birth.Ok()) return Bad(token, birth.Message());
      out.birth = birth.Value();
      continue;
    }
    // Cuts at the first "=" and keeps it in the name: "Medical=1,200,000" is looked up as
    // "Medical=", "Male" as it is. "Medical" without "=" therefore matches no row.
    const size_t eq = token.find('=');
    const std::string_view name =
        token.substr(0, eq == std::string_view::npos ? token.size() : eq + 1);
    const TokenEntry* entry = nullptr;
    for (const TokenEntry& s : kTokens)
      if (s.name == name) entry = &s;
    if (!entry) return Bad(token, "알 수 없는 낱말입니다 (--names 참고)");
    // The table already bars Salary= from the Self line; this test comes first so that the message
    // can point to TotalSalary.
    if (line == kSelf && entry->token == Token::Salary)
      return Bad(token, "본인의 총급여는 Self 줄이 아니라 TotalSalary로 줍니다");
    // Spouse has kPerson (2), and 2 & kSelf (1) is 0, so it is refused on a Self line; a kBoth (3)
    // word passes on either.
    if (!(entry->lines & line))
      return Bad(token, std::string(other) + " 줄에만 쓰는 낱말입니다: " + std::string(here) +
                            " 줄에는 쓸 수 없습니다");
    const Token t = entry->token;
    const auto twice = [&] { return Bad(token, "같은 낱말이 두 번 나옵니다"); };
    switch (entry->kind) {
      case Kind::Relation:
        if (out.relation) return Bad(token, "관계가 두 번 나옵니다");
        // Sibling is what remains after the three tests, so a further relation word needs its own
        // test or it would be read as a sibling.
        out.relation = t == Token::Spouse   ? Relation::Spouse
                       : t == Token::Parent ? Relation::Parent
                       : t == Token::Child  ? Relation::Child
                                            : Relation::Sibling;
        break;
      case Kind::Sex:
        if (out.sex) return Bad(token, "성별이 두 번 나옵니다");
        out.sex = t == Token::Male ? Sex::Male : Sex::Female;
        break;
      case Kind::Flag:
        if (out.flags[FlagIndex(t)]) return twice();
        out.flags[FlagIndex(t)] = true;
        break;
      case Kind::Amount: {
        std::optional<int32_t>& slot = out.amounts[AmountIndex(t)];
        // Tested before the amount is parsed, so a repeated word is reported as repeated even when
        // its second amount is malformed.
        if (slot) return twice();
        const Result<int32_t> amount = ParseHouseholdAmount(token.substr(eq + 1));
        if (!amount.Ok()) return Bad(token, amount.Message());
        slot = amount.Value();
        break;
      }
      case Kind::Text: {  // the label
        if (out.label) return twice();
        const std::string_view label = token.substr(eq + 1);
        // LabelProblem accepts an empty text, since a person may have no label, so a bare "Label="
        // has to be refused here.
        if (label.empty()) return Bad(token, "표시 이름이 비어 있습니다");
        if (std::string problem = LabelProblem(label); !problem.empty())
          return Bad(token, std::move(problem));
        out.label = std::string(label);
        break;
      }
    }
  }
  return std::nullopt;
}

// The line's whole text, for a message about what it lacks.
std::optional<HouseholdTokenError> Missing(std::string_view value, std::string_view what) {
  return Bad(value, WithParticle(what, Particle::Subject) + " 없습니다");
}

// Brings its own leading blank, so the first word after "Self=" or "Person=" is appended directly
// and the later ones go through here.
void AppendToken(std::string& out, std::string_view token) {
  out += ' ';
  out += token;
}

// An amount not given writes nothing, while a given 0 writes its token, so the difference survives
// in the file.
void AppendAmount(std::string& out, Token token, std::optional<int32_t> amount) {
  if (!amount) return;
  AppendToken(out, EntryOf(token).name);
  AppendAmountText(*amount, out);
}

std::string_view SexName(Sex sex) {
  return EntryOf(sex == Sex::Male ? Token::Male : Token::Female).name;
}

}  // namespace

// Tests the form, then the calendar, then the two bounds, and returns the first thing wrong. Both
// bounds are themselves allowed: 1900-01-01 passes, and so does the last day of `year`.
Result<CalendarDate> ParseBirthDate(std::string_view text, const TaxYear& year) {
  constexpr CalendarDate kEarliest{1900, 1, 1};
  const auto digits = [&](size_t from, size_t count, int& value) {
    value = 0;
    for (size_t i = from; i < from + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      value = value * 10 + (text[i] - '0');
    }
    return true;
  };
  CalendarDate d;
  // The length is tested first, and || stops there for a wrong one, so the positions read
  // afterwards, also those inside `digits`, exist. "1937-03-02" gives 1937, 3 and 2.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !digits(0, 4, d.year) ||
      !digits(5, 2, d.month) || !digits(8, 2, d.day))
    return Failure{"생년월일은 YYYY-MM-DD 형식입니다 (예: 1937-03-02)"};
  if (!IsRealDay(d)) return Failure{"없는 날짜입니다"};
  if (d > year.LastDay())
    return Failure{std::to_string(year.year) + "년 귀속이라 " + IsoDateText(year.LastDay()) +
                   " 이후의 생년월일은 안 됩니다"};
  if (d < kEarliest) return Failure{IsoDateText(kEarliest) + " 이전의 생년월일은 받지 않습니다"};
  return d;
}

std::string LabelProblem(std::string_view label) {
  constexpr size_t kMaxCharacters = 20;
  // Blanks are tested before control characters because a tab is both; it gets the message on
  // blanks.
  for (const char c : label)
    if (IsBlank(c)) return "표시 이름은 빈칸 없는 한 낱말입니다";
  if (HasCharacter(label, IsWideBlank)) return "표시 이름은 빈칸 없는 한 낱말입니다";
  // Also what shows as nothing, breaks the line or turns the text around.
  if (HasControl(label) || HasCharacter(label, IsHiddenCharacter))
    return "표시 이름에 제어 문자나 보이지 않는 문자가 있습니다";
  if (label.find('=') != std::string_view::npos) return "표시 이름에 '='는 쓸 수 없습니다";
  if (CharacterCount(label) > kMaxCharacters) return "표시 이름은 20자까지입니다";
  return {};
}

// `self` is written after the last check, so on an error it keeps what it held.
std::optional<HouseholdTokenError> ParseSelfLine(const TaxYear& year, std::string_view value,
                                                 Taxpayer& self) {
  LineValues v;
  if (auto error = ReadTokens(year, value, kSelf, v)) return error;
  if (!v.sex) return Missing(value, "성별(Male 또는 Female)");
  if (!v.birth) return Missing(value, "생년월일(YYYY-MM-DD)");
  self = Taxpayer{};
  self.sex = *v.sex;
  self.birth = *v.birth;
  self.married = v.flags[FlagIndex(Token::Married)];
  self.household_head = v.flags[FlagIndex(Token::HouseholdHead)];
  self.disabled = v.flags[FlagIndex(Token::Disabled)];
  self.medical = v.amounts[AmountIndex(Token::Medical)];
  self.education = v.amounts[AmountIndex(Token::EducationSelf)];
  return std::nullopt;
}

// Beyond the required words it refuses two combinations that contradict each other. They are
// tested after the whole line is read, as tokens may come in any order: "Adopted2008 Child" is as
// good as "Child Adopted2008". As in ParseSelfLine, an error leaves `person` as it was.
std::optional<HouseholdTokenError> ParsePersonLine(const TaxYear& year, std::string_view value,
                                                   Person& person) {
  LineValues v;
  if (auto error = ReadTokens(year, value, kPerson, v)) return error;
  if (!v.relation) return Missing(value, "관계(Spouse, Parent, Child, Sibling)");
  if (!v.sex) return Missing(value, "성별(Male 또는 Female)");
  if (!v.birth) return Missing(value, "생년월일(YYYY-MM-DD)");
  if (v.flags[FlagIndex(Token::Adopted2008)] && *v.relation != Relation::Child)
    return Bad(EntryOf(Token::Adopted2008).name, "입양은 자녀(Child)에게만 씁니다");
  // The presence of an amount matters, not its size: OverIncome with "Salary=0" is refused as
  // well. DecidePerson thus need not weigh the mark against an amount.
  if (v.flags[FlagIndex(Token::OverIncome)] &&
      (v.amounts[AmountIndex(Token::Salary)] || v.amounts[AmountIndex(Token::OtherIncome)]))
    return Bad(EntryOf(Token::OverIncome).name,
               "Salary=나 OtherIncome=와 함께 쓸 수 없습니다: 근로소득은 Salary=, 그 밖의 "
               "소득금액은 OtherIncome=로 주고, OverIncome은 금액 없이 한도를 넘는다고만 할 때 "
               "씁니다");
  person = Person{};
  person.relation = *v.relation;
  person.sex = *v.sex;
  person.birth = *v.birth;
  person.disabled = v.flags[FlagIndex(Token::Disabled)];
  person.adopted_2008 = v.flags[FlagIndex(Token::Adopted2008)];
  person.over_income = v.flags[FlagIndex(Token::OverIncome)];
  person.lives_apart = v.flags[FlagIndex(Token::LivesApart)];
  person.salary = v.amounts[AmountIndex(Token::Salary)];
  person.other_income = v.amounts[AmountIndex(Token::OtherIncome)];
  person.label = v.label.value_or("");
  person.medical = v.amounts[AmountIndex(Token::Medical)];
  person.education.preschool = v.amounts[AmountIndex(Token::EducationPreschool)];
  person.education.school = v.amounts[AmountIndex(Token::EducationSchool)];
  person.education.university = v.amounts[AmountIndex(Token::EducationUniversity)];
  person.education.disabled = v.amounts[AmountIndex(Token::EducationDisabled)];
  return std::nullopt;
}

std::string SelfLineText(const Taxpayer& self) {
  std::string out(kSelfLineName);
  out += '=';
  out += SexName(self.sex);
  AppendToken(out, IsoDateText(self.birth));
  if (self.married) AppendToken(out, EntryOf(Token::Married).name);
  if (self.household_head) AppendToken(out, EntryOf(Token::HouseholdHead).name);
  if (self.disabled) AppendToken(out, EntryOf(Token::Disabled).name);
  AppendAmount(out, Token::Medical, self.medical);
  AppendAmount(out, Token::EducationSelf, self.education);
  return out;
}

std::string PersonLineText(const Person& p) {
  // Indexed by the number of the Relation, so it must follow that enum's order; otherwise a person
  // would be written with another relation.
  constexpr Token kRelations[] = {Token::Spouse, Token::Parent, Token::Child, Token::Sibling};
  std::string out(kPersonLineName);
  out += '=';
  out += EntryOf(kRelations[static_cast<int>(p.relation)]).name;
  AppendToken(out, SexName(p.sex));
  AppendToken(out, IsoDateText(p.birth));
  if (p.disabled) AppendToken(out, EntryOf(Token::Disabled).name);
  if (p.adopted_2008) AppendToken(out, EntryOf(Token::Adopted2008).name);
  if (p.over_income) AppendToken(out, EntryOf(Token::OverIncome).name);
  if (p.lives_apart) AppendToken(out, EntryOf(Token::LivesApart).name);
  AppendAmount(out, Token::Salary, p.salary);
  AppendAmount(out, Token::OtherIncome, p.other_income);
  // The label is written as it stands, so it must satisfy LabelProblem: a blank in it would make
  // two tokens when the line is read back.
  if (!p.label.empty()) AppendToken(out, std::string(EntryOf(Token::Label).name) + p.label);
  AppendAmount(out, Token::Medical, p.medical);
  AppendAmount(out, Token::EducationPreschool, p.education.preschool);
  AppendAmount(out, Token::EducationSchool, p.education.school);
  AppendAmount(out, Token::EducationUniversity, p.education.university);
  AppendAmount(out, Token::EducationDisabled, p.education.disabled);
  return out;
}

std::string HouseholdText(const Household& household) {
  std::string out = SelfLineText(household.self) + '\n';
  for (const Person& person : household.persons) out += PersonLineText(person) + '\n';
  return out;
}

std::vector<HouseholdKeyword> HouseholdKeywords(const TaxYear& year) {
  std::vector<HouseholdKeyword> keywords = {
      {"Self=", "line", "본인 한 줄: 성별, 생년월일(YYYY-MM-DD), 표시, 금액"},
      {"Person=", "line", "가족 한 사람에 한 줄: 관계, 성별, 생년월일, 표시, 금액"},
      {"YYYY-MM-DD", "date", YearText("생년월일 (####-12-31까지)", year)},
  };
  for (const TokenEntry& token : kTokens)
    keywords.push_back({token.name, KindName(token.kind), YearText(token.caption, year)});
  return keywords;
}

bool HouseholdLines::Names(std::string_view name) {
  return name == kSelfLineName || name == kPersonLineName;
}

// Parses one line into household_ and notes the line numbers that later messages quote. Self and
// Person lines may come in any order. A number of 0 means "not seen", so `line` has to count from
// 1. A refused line adds no person and notes no number.
std::optional<InputFileError> HouseholdLines::Read(int line, std::string_view name,
                                                   std::string_view value) {
  const auto fail = [&](std::optional<std::string> text, std::string message) {
    return InputFileError{line, std::move(text), std::move(message)};
  };
  // Set from the first household line on, which is how Finish tells a file with a household from
  // one without.
  if (!household_) household_.emplace();
  Household& h = *household_;
  if (name == kSelfLineName) {
    if (self_line_)
      return fail(std::string(name), "Self 줄은 하나뿐입니다 (" + std::to_string(self_line_) +
                                         "번째 줄에 이미 있습니다)");
    if (auto error = ParseSelfLine(*year_, value, h.self))
      return fail(error->token, error->message);
    self_line_ = line;
    // Keeps the first such line alone, for the message in Finish. "Medical=0" counts as given here
    // too.
    if (!medical_line_ && h.self.medical) medical_line_ = line;
    if (!education_line_ && h.self.education) education_line_ = line;
    return std::nullopt;
  }
  if (h.persons.size() == static_cast<size_t>(kMaxPersons))
    return fail(std::string(name), "가족은 " + std::to_string(kMaxPersons) + "명까지입니다");
  Person person;
  if (auto error = ParsePersonLine(*year_, value, person))
    return fail(error->token, error->message);
  // The relation is known once the line is parsed, so a second spouse is refused here and not
  // among the tokens.
  if (person.relation == Relation::Spouse) {
    if (spouse_line_)
      return fail(
          std::string(EntryOf(Token::Spouse).name),
          "배우자는 한 사람뿐입니다 (" + std::to_string(spouse_line_) + "번째 줄에 이미 있습니다)");
    spouse_line_ = line;
  }
  if (!first_person_line_) first_person_line_ = line;
  if (!medical_line_ && person.medical) medical_line_ = line;
  if (!education_line_ && person.education.Any()) education_line_ = line;
  h.persons.push_back(std::move(person));
  return std::nullopt;
}

// Makes the checks that need the whole file. `household` comes back empty on an error as well as
// for a file without household lines.
std::optional<InputFileError> HouseholdLines::Finish(
    const std::array<int, kFieldCount>& field_lines, std::optional<Household>& household) {
  household.reset();
  if (!household_) return std::nullopt;
  if (!self_line_)
    return InputFileError{first_person_line_, std::string(kPersonLineName),
                          "Self 줄이 없습니다: 가족 명세에는 본인(Self=) 줄이 하나 있어야 합니다"};
  // The same set that DecideHousehold goes by, so a field typed in the file is refused when the
  // household would overwrite it.
  const FieldSet decided = HouseholdFields(*household_);
  for (int i = 0; i < kFieldCount; ++i) {
    if (!decided.test(i) || field_lines[i] == 0) continue;
    const std::string_view field = kInputFields[i].name;
    const bool medical = field == "MedicalTotal" || field == "MedicalUncapped";
    const bool education = field.starts_with("Education");
    const int by = medical ? medical_line_ : education ? education_line_ : self_line_;
    const std::string what = medical     ? "의료비(Medical=)"
                             : education ? "교육비(Education...=)"
                                         : "Self=";
    return InputFileError{field_lines[i], std::string(field),
                          "가족 명세(" + std::to_string(by) + "번째 줄 " + what +
                              ")가 정하는 항목이라 함께 입력할 수 없습니다: 둘 중 하나만 주십시오"};
  }
  // Leaves household_ moved from, so the result can be had once; a second call would not give the
  // same household.
  household = std::move(household_);
  return std::nullopt;
}

}  // namespace wendrup
