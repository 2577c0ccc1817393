// Which encoding a batch CSV is in: UTF-8 (Excel's "CSV UTF-8", with its
// byte-order mark, or a script's) or CP949 (Excel's plain "CSV" on a Korean
// desktop). Given by --encoding, or found from the bytes: a file that is
// not valid UTF-8 is read as CP949.
#pragma once

#include <optional>
#include <string_view>

namespace wendrup {

enum class TextEncoding { Utf8, Cp949 };

// The encoding `--encoding` names ("utf-8", "utf8", "cp949"; any case).
std::optional<TextEncoding> EncodingNamed(std::string_view name);

// For a regular file read from `fd`'s offset: Utf8 when its bytes from
// there are valid UTF-8 or start with a byte-order mark, else Cp949. The
// offset is left as it was. None for a pipe or a terminal, which can be
// read only once, or when reading fails (the batch then meets the error).
std::optional<TextEncoding> ScanEncoding(int fd);

}  // namespace wendrup
