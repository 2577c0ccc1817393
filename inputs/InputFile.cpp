// Reading and writing the input file.
#include "inputs/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include "engine/FormatAmount.h"
#include "engine/KoreanParticles.h"
#include "engine/TaxYear.h"
#include "inputs/HouseholdFile.h"
#include "inputs/HouseholdRules.h"
#include "inputs/TextCharacters.h"

namespace wendrup {
namespace {

// '\n' is left out because lines are split on it. '\r' is in, so Trim removes the one a CRLF
// ending leaves.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// True when the digits and commas of `digits` (a digit at each end) have no
// "," or are grouped as amounts are written: 1 to 3 digits, then groups of
// exactly 3, so a slip like "30,00,000" is not read as 3,000,000.
bool WellGrouped(std::string_view digits) {
  const size_t first = digits.find(',');
  if (first == std::string_view::npos) return true;
  // Every group after the first digits takes 4 characters with its comma. "30,00,000" has its
  // first comma at 2 and 9 characters in all; the remaining 7 are no multiple of 4, so it fails
  // here.
  if (first > 3 || (digits.size() - first) % 4 != 0) return false;
  // The length alone would let "1,2345,67" pass, with 8 characters from its first comma. The loop
  // wants a comma at 1 and 5 and nowhere else, and finds '5' at 5.
  for (size_t at = first; at < digits.size(); ++at)
    if ((digits[at] == ',') != ((at - first) % 4 == 0)) return false;
  return true;
}

// What makes `text` no text file, with the line it is on; empty when none.
std::optional<InputFileError> BinaryProblem(std::string_view text) {
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF")
    return InputFileError{0, std::nullopt, "UTF-16 파일은 읽지 않습니다: UTF-8로 저장해 주십시오"};
  int line = 1;
  for (size_t i = 0; i < text.size();) {
    // NUL is valid UTF-8 and would pass the length test below, so it needs a test of its own.
    if (text[i] == '\0')
      return InputFileError{line, std::nullopt, "NUL 바이트가 있습니다: 텍스트 파일이 아닙니다"};
    if (text[i] == '\n') ++line;
    const size_t len = Utf8Length(text.substr(i));
    if (len == 0) return InputFileError{line, std::nullopt, "UTF-8이 아닌 바이트가 있습니다"};
    i += len;
  }
  return std::nullopt;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (size_t i = 0, len = 0; i < text.size(); i += len)
    if ((len = Utf8Length(text.substr(i))) == 0) return false;
  return true;
}

// Returns an empty string only when `name` is a field, which lets ParseInputFile dereference
// FindField afterwards. The tests run from the most helpful answer to the least: family lines,
// amounts derived from fields (naming the fields to fill instead), computed results, then unknown
// names.
std::string NameProblem(std::string_view name, Audience audience, const TaxYear& year) {
  if (FindField(name)) return {};
  if (HouseholdLines::Names(name))
    return "가족 명세(Self, Person)는 입력 파일에만 씁니다: 여기에는 인원 항목(ParentsCount 등)을 "
           "주십시오";
  const bool window = audience == Audience::Window;
  if (const std::optional<std::string> fields = FieldsFilling(name, window ? &year : nullptr))
    return "계산되는 금액이라 입력할 수 없습니다: 대신 " + WithParticle(*fields, Particle::Object) +
           (window ? " 입력하십시오" : " 주십시오");
  for (int i = kFirstComputedSlot; i <= kLastComputedSlot; ++i)
    if (kSlotNames[i] == name) return "21~67번 계산 결과 항목이라 입력할 수 없습니다";
  return "알 수 없는 항목 이름입니다";
}

// Expects text already trimmed. Empty text is refused as no number, so ParseInputFile skips empty
// values before calling this.
Result<int32_t> ParseFieldValue(const InputField& field, std::string_view text) {
  // The sign alone decides, so "-0" is refused for a count as well.
  if (field.kind == FieldKind::Count && !text.empty() && text.front() == '-')
    return Failure{"인원은 0 이상이어야 합니다"};
  if (field.kind == FieldKind::Switch) {
    if (text != "0" && text != "1") return Failure{"0(꺼짐) 또는 1(켜짐)이어야 합니다"};
    return text == "1" ? 1 : 0;
  }
  // One leading "-", as the form's read rule takes one sign: a negative
  // amount saved from the form loads back.
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // A digit is required at both ends, which refuses a second "-", a lone "-" and a leading or
  // trailing comma. WellGrouped relies on this.
  if (digits.empty() || !IsDigit(digits.front()) || !IsDigit(digits.back()) ||
      digits.find_first_not_of("0123456789,") != std::string_view::npos)
    return Failure{"숫자가 아닙니다"};
  if (!WellGrouped(digits))
    return Failure{"자릿수 구분(,)이 잘못되었습니다: 세 자리마다 하나씩 씁니다 (예: 3,000,000)"};
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // The negative side of int32_t reaches one further: 2,147,483,648 is accepted only after a "-".
  const int64_t limit = negative ? kMax + 1 : kMax;
  int64_t number = 0;
  // The running value is held at limit + 1. However many digits follow, it stays there and the
  // 64-bit product cannot overflow, while the test below still sees it as out of range.
  for (const char c : digits)
    if (c != ',') number = std::min(number * 10 + (c - '0'), limit + 1);
  if (number > limit) return Failure{"범위(-2,147,483,648 ~ 2,147,483,647)를 벗어납니다"};
  return static_cast<int32_t>(negative ? -number : number);
}

Result<const TaxYear*> ParseTaxYear(std::string_view text) {
  const std::string known = " (계산하는 연도: " + KnownTaxYearsText() + ")";
  // Exactly four digits also keeps the sum below within int; a sign, a comma or a blank inside
  // fails here.
  if (text.size() != 4 || !std::all_of(text.begin(), text.end(), IsDigit))
    return Failure{"귀속 연도는 네 자리 숫자입니다" + known};
  int year = 0;
  for (const char c : text) year = year * 10 + (c - '0');
  if (const TaxYear* found = FindTaxYear(year)) return found;
  return Failure{std::string(text) + "년 귀속은 계산하지 않습니다" + known};
}

namespace {

// The name and value of a "Name=Value" line, blanks around each gone; no
// name for a blank line, a comment or a line without "=".
std::pair<std::string_view, std::string_view> NameAndValue(std::string_view raw) {
  const std::string_view line = Trim(raw);
  const size_t eq = line.find('=');
  if (line.empty() || line.front() == '#' || eq == std::string_view::npos) return {};
  return {Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
}

// The year the "Year=" line of `text` names, before the lines are read in
// order: the household's birth dates are judged by it wherever it stands.
// The default year when there is none or it names no known year (that line
// then fails where it stands).
const TaxYear& YearOfText(std::string_view text) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const auto [name, value] = NameAndValue(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // The first year line settles it. A second one makes ParseInputFile fail, so the two readings
    // cannot disagree in an accepted file.
    if (name != kYearLineName) continue;
    const Result<const TaxYear*> year = ParseTaxYear(value);
    return year.Ok() ? *year.Value() : DefaultTaxYear();
  }
  return DefaultTaxYear();
}

}  // namespace

// Stops at the first error and returns the file with `error` set; values read from earlier lines
// are then still in it, so callers must look at `error` first. The text is walked twice, once for
// the year and once line by line, because names and the household are judged by the year from the
// first line on.
InputFile ParseInputFile(std::string_view text, Audience audience) {
  InputFile file;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  if ((file.error = BinaryProblem(text))) return file;

  file.year = &YearOfText(text);
  HouseholdLines household(*file.year);
  // The line each value came from, 0 for a field given no value; the household gets it at the end,
  // when all the lines have been seen.
  std::array<int, kFieldCount> field_lines{};
  int number = 0;
  std::array<bool, kFieldCount> seen{};
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    auto fail = [&](std::string_view offending, std::string message) {
      file.error = InputFileError{number, std::string(offending), std::move(message)};
      return file;
    };

    // A '\r' is accepted only as the last character before the line's end. This must come before
    // Trim and the comment test: in "# note\rName=5" the value would otherwise vanish as part of
    // the comment.
    if (const size_t cr = raw.find('\r'); cr != std::string_view::npos && cr + 1 < raw.size()) {
      file.error = InputFileError{number, std::nullopt, std::string(kBareCarriageReturn)};
      return file;
    }
    const std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos)
      return fail(line, "'='가 없습니다 (이름=값 형식이어야 합니다)");

    const std::string_view name = Trim(line.substr(0, eq));
    const std::string_view value_text = Trim(line.substr(eq + 1));
    // Must precede NameProblem, which refuses the family names.
    if (HouseholdLines::Names(name)) {
      if ((file.error = household.Read(number, name, value_text))) return file;
      continue;
    }
    if (name == kYearLineName) {
      if (file.year_line) return fail(name, "같은 항목이 두 번 나옵니다");
      file.year_line = number;
      if (const Result<const TaxYear*> year = ParseTaxYear(value_text); !year.Ok())
        return fail(value_text, year.Message());
      continue;
    }
    if (std::string problem = NameProblem(name, audience, *file.year); !problem.empty())
      return fail(name, std::move(problem));
    const int index = *FindField(name);
    if (seen[index]) return fail(name, "같은 항목이 두 번 나옵니다");
    // Marked before the empty value is skipped, so "Name=" followed by "Name=5" counts as given
    // twice.
    seen[index] = true;
    if (value_text.empty()) continue;  // an empty field, as an empty cell of the batch form
    const Result<int32_t> value = ParseFieldValue(kInputFields[index], value_text);
    if (!value.Ok()) return fail(value_text, value.Message());
    file.values[index] = value.Value();
    field_lines[index] = number;
  }
  file.error = household.Finish(field_lines, file.household);
  return file;
}

// Writes lines that ParseInputFile reads back: a comment, the year, the family, then the fields in
// form order.
std::string InputFileText(const TaxYear& year, const FieldValues& values,
                          const Household* household) {
  const std::string digits = std::to_string(year.year);
  std::string out = "# Wendrup " + digits + " 입력 (이름=값)\n";
  out += std::string(kYearLineName) + '=' + digits + '\n';
  // Stays all clear without a household, so every nonzero field is written. With one, the fields
  // it decides are left out, since the family lines already determine them.
  FieldSet decided;
  if (household) {
    out += HouseholdText(*household);
    decided = HouseholdFields(*household);
  }
  for (int i = 0; i < kFieldCount; ++i) {
    // Empty and 0 are both left out, so a 0 loads back as an empty field, which counts the same.
    if (values[i].value_or(0) == 0 || decided.test(i)) continue;
    out += kInputFields[i].name;
    out += '=';
    AppendAmountText(*values[i], out);
    out += '\n';
  }
  return out;
}

Result<std::string> ReadInputFile(const std::string& path, bool regular_only) {
  const bool standard_input = path == "-";
  const std::string what = standard_input ? "표준 입력" : Quoted(path);
  // Without blocking, so a FIFO or a device given to the window cannot hang it.
  const int flags = O_RDONLY | O_CLOEXEC | (regular_only ? O_NONBLOCK : 0);
  const int fd = standard_input ? 0 : open(path.c_str(), flags);
  if (fd < 0)
    return Failure{WithParticle(what, Particle::Object) +
                   " 열 수 없습니다: " + std::strerror(errno)};
  std::string text;
  char buffer[65536];
  std::string error;
  struct stat st;
  // Asks about the open descriptor rather than the path, so the answer concerns the very file that
  // is read. An error here skips the read loop but still reaches the close below.
  if (regular_only && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
    error = WithParticle(what, Particle::Topic) +
            " 보통 파일이 아닙니다: 입력 파일만 불러올 수 있습니다";
  while (error.empty()) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = WithParticle(what, Particle::Object) + " 읽을 수 없습니다: " + std::strerror(errno);
      break;
    }
    if (n == 0) break;
    // Checked before appending, so `text` never grows past the cap; a file of exactly that size is
    // accepted.
    if (text.size() + static_cast<size_t>(n) > kInputFileCap) {
      error = WithParticle(what, Particle::Subject) + " 너무 큽니다 (1 MiB까지 읽습니다)";
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  // Descriptor 0 was not opened here, so it is left open.
  if (!standard_input) close(fd);
  if (!error.empty()) return Failure{std::move(error)};
  return text;
}

// Makes text fit for a one-line message: each step turns one character, or one stray byte, into a
// piece and adds it whole or not at all.
std::string Quoted(std::string_view text) {
  // The cut counts what is shown, so an escape counts with every character of it.
  constexpr size_t kMaxShown = 80;
  std::string out = "\"";
  size_t shown = 0;
  for (size_t i = 0; i < text.size();) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t len = Utf8Length(text.substr(i));
    std::string piece;
    bool plain = false;  // shown as it is: one character
    if (c == '\n') {
      piece = "\\n";
    } else if (c == '\t') {
      piece = "\\t";
    } else if (c == '\r') {
      piece = "\\r";
    } else if (c == '"' || c == '\\') {
      piece = {'\\', static_cast<char>(c)};
    } else if (len == 0 || c < 0x20 || c == 0x7F) {  // a control character or a stray byte
      piece = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    } else if (const char32_t code = CodePoint(text.substr(i, len)); IsReorderingOrBreaking(code)) {
      piece = "\\u{";
      for (int shift = 12; shift >= 0; shift -= 4) piece += kHex[(code >> shift) & 15];
      piece += '}';
    } else {
      piece = text.substr(i, len);
      plain = true;
    }
    // A Korean syllable takes three bytes but counts 1, while "\n" counts 2 and "\x1B" counts 4.
    const size_t width = plain ? 1 : piece.size();
    // Text that fills exactly 80 gets no "..."; the mark appears only when a further piece does
    // not fit.
    if (shown + width > kMaxShown) {
      out += "...";
      break;
    }
    shown += width;
    out += piece;
    // A stray byte has length 0, so the step must be 1 or the loop would never end.
    i += len == 0 ? 1 : len;
  }
  return out + "\"";
}

std::string DescribeError(const InputFileError& error) {
  std::string out;
  if (error.line > 0) out = std::to_string(error.line) + "번째 줄: ";
  // Tests for presence, not for content: a line "=5" has an empty name, which is shown as ""
  // rather than dropped.
  if (error.text) out += Quoted(*error.text) + ": ";
  return out + error.message;
}

}  // namespace wendrup
