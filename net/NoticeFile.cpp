/*
 * Decodes the body to text and walks it line by line; the letter before the first bar picks the
 * kind of entry. Lines with another letter or too few fields are skipped, and the rest still
 * count. Notices and banners keep file order, while version lines add up: the update flag, once
 * set, stays set, and the last address replaces earlier ones.
 */
#include "net/NoticeFile.h"

#include <algorithm>
#include <limits>

#include "net/AnsiText.h"

namespace wendrup {
namespace {

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// An address field without the trailing CR, LF and blanks a hand-edited or
// CR LF file leaves on it: they would only reach the browser as "%0D".
QString Address(const QString& field) {
  qsizetype end = field.size();
  while (end > 0 && IsBlank(field[end - 1])) --end;
  return field.first(end);
}

// The caller must have checked that fields[1] exists.
void ReadVersionLine(const QStringList& fields, QStringView version, const QString& home_url,
                     NoticeFile& file) {
  file.download_url = fields.size() >= 3 ? Address(fields[2]) : home_url;
  const QStringList versions = SplitFields(fields[1], u',');
  const bool listed = std::any_of(versions.begin(), versions.end(), [&](const QString& v) {
    return v.compare(version, Qt::CaseInsensitive) == 0;
  });
  if (!listed) file.update_available = true;
}

}  // namespace

QStringList SplitFields(QStringView line, QChar separator) {
  QStringList fields;
  for (const QStringView field : line.tokenize(separator)) fields.append(field.toString());
  // tokenize yields an empty piece after a final separator: "N|text|" gives three, and dropping
  // the last leaves two, too few for a notice.
  if (line.endsWith(separator)) fields.removeLast();
  return fields;
}

int ReadInteger(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  long long value = 0;
  // One past the int maximum, 2147483648, so that its negation is exactly the int minimum; a
  // positive value is lowered by one below.
  constexpr long long kCeiling = std::numeric_limits<int>::max() + 1LL;
  // Clamping at each digit keeps the product far inside long long, however many digits follow.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    value = std::min(value * 10 + (text[i].unicode() - u'0'), kCeiling);
  value = negative ? -value : std::min(value, kCeiling - 1);
  return static_cast<int>(value);
}

NoticeFile ReadNoticeFile(QByteArrayView body, QStringView version, const QString& home_url) {
  NoticeFile file;
  const QString text = DecodeCp949(body);
  for (const QStringView line : QStringView(text).tokenize(u'\n')) {
    // The size test comes first because line[1] needs two characters.
    if (line.size() < 2 || line[1] != u'|') continue;
    const QStringList fields = SplitFields(line, u'|');
    switch (line[0].unicode()) {
      case u'N':
        if (fields.size() >= 3 && file.notices.size() < kNoticeTableSize)
          file.notices.push_back({fields[1], Address(fields[2])});
        break;
      case u'A':
        if (fields.size() >= 4 && file.banners.size() < kNoticeTableSize)
          file.banners.push_back({Address(fields[1]), Address(fields[2]), ReadInteger(fields[3])});
        break;
      case u'V':
        if (fields.size() >= 2) ReadVersionLine(fields, version, home_url, file);
        break;
      default:
        break;
    }
  }
  return file;
}

}  // namespace wendrup
