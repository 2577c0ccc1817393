// One pass over a regular file with pread: a UTF-8 check that carries a
// character cut by the end of a block into the next.
#include "cli/CsvEncoding.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace wendrup {
namespace {

// UTF-8 checked byte by byte: no overlong forms, surrogates or values past
// U+10FFFF, as the input file's own check.
class Utf8Check {
 public:
  // False at the first byte that makes the text invalid.
  bool Feed(const unsigned char* p, size_t n) {
    const unsigned char* end = p + n;
    while (p < end) {
      if (need_ == 0) {
        // Eight ASCII bytes at a time, the usual case.
        while (end - p >= 8) {
          uint64_t word;
          std::memcpy(&word, p, 8);
          if (word & 0x8080808080808080u) break;
          p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p++;
        if (c < 0x80) continue;
        if (c >= 0xC2 && c <= 0xDF) {
          need_ = 1, low_ = 0x80, high_ = 0xBF;
        } else if (c >= 0xE0 && c <= 0xEF) {
          need_ = 2, low_ = c == 0xE0 ? 0xA0 : 0x80, high_ = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
          need_ = 3, low_ = c == 0xF0 ? 0x90 : 0x80, high_ = c == 0xF4 ? 0x8F : 0xBF;
        } else {
          return false;
        }
      } else {
        const unsigned char c = *p++;
        if (c < low_ || c > high_) return false;
        --need_, low_ = 0x80, high_ = 0xBF;
      }
    }
    return true;
  }
  // True when no character was left unfinished.
  bool Complete() const { return need_ == 0; }

 private:
  int need_ = 0;                            // continuation bytes still to come
  unsigned char low_ = 0x80, high_ = 0xBF;  // the range of the next one
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
  if (EqualsNoCase(name, "utf-8") || EqualsNoCase(name, "utf8")) return TextEncoding::Utf8;
  if (EqualsNoCase(name, "cp949")) return TextEncoding::Cp949;
  return std::nullopt;
}

std::optional<TextEncoding> ScanEncoding(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  off_t at = lseek(fd, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;
  std::vector<unsigned char> block(1 << 16);
  Utf8Check check;
  for (bool first = true;; first = false) {
    const ssize_t n = pread(fd, block.data(), block.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return check.Complete() ? TextEncoding::Utf8 : TextEncoding::Cp949;
    // A byte-order mark says UTF-8 whatever follows: a stray byte is then
    // an error in a UTF-8 file, never a reason to read it as CP949.
    if (first && n >= 3 && std::memcmp(block.data(), "\xEF\xBB\xBF", 3) == 0)
      return TextEncoding::Utf8;
    if (!check.Feed(block.data(), static_cast<size_t>(n))) return TextEncoding::Cp949;
    at += n;
  }
}

}  // namespace wendrup
