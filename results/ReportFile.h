// Writing a finished page to disk in one step.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

namespace wendrup {

// How a write ended: the file it wrote (or meant to write) and the system's
// error number, 0 on success.
struct WriteOutcome {
  std::string file;
  int error = 0;
  bool ok() const { return error == 0; }
  // "file: reason" (the system's error text); empty on success.
  std::string Text() const;
};

// Replaces the file at `path` with `bytes`: they go to a new file created in
// the same directory, which is then renamed over `path`. A failure never
// leaves a half-written file, and a link or file planted at `path` is
// replaced, never followed or written through. The new file gets `mode`.
WriteOutcome WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode);

// The same, giving only what went wrong: empty on success.
std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode);

// Writes `bytes` to a file of a fresh name, made from `name_template`, whose
// six characters before its last `suffix_length` are "XXXXXX" (mkstemps):
// the file is new, so nothing planted can be followed. A failure removes it
// again. On success `file` is the name made.
WriteOutcome WriteUnique(const std::string& name_template, int suffix_length,
                         std::string_view bytes, mode_t mode);

}  // namespace wendrup
