#include "net/AnsiText.h"

#include <cerrno>
#include <memory>
#include <string>

#include <iconv.h>

namespace wendrup {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

struct IconvClose {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// Without a converter (no gconv modules) ASCII still reads.
QString DecodeAsciiOnly(QByteArrayView bytes) {
  QString text;
  for (const char c : bytes)
    text += static_cast<unsigned char>(c) < 0x80 ? QChar(c) : QChar(0xFFFD);
  return text;
}

}  // namespace

QString DecodeCp949(QByteArrayView bytes) {
  if (const qsizetype zero = bytes.indexOf('\0'); zero >= 0) bytes = bytes.first(zero);
  // "EUC-KR" would be wrong here: it lacks the extended syllables of CP949.
  const iconv_t raw = iconv_open("UTF-8", "CP949");
  if (raw == reinterpret_cast<iconv_t>(-1)) return DecodeAsciiOnly(bytes);
  const std::unique_ptr<void, IconvClose> cd(raw);

  std::string utf8;
  char* in = const_cast<char*>(bytes.data());
  std::size_t in_left = static_cast<std::size_t>(bytes.size());
  char buffer[4096];
  while (in_left > 0) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(raw, &in, &in_left, &out, &out_left);
    utf8.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    utf8 += kReplacement;
    if (errno != EILSEQ) break;  // EINVAL: a sequence cut off by the end
    ++in;
    --in_left;
  }
  return QString::fromUtf8(utf8);
}

}  // namespace wendrup
