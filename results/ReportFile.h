// Writing a finished page to disk in one step.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

namespace wendrup {

// Replaces the file at `path` with `bytes`: they go to a new file created in
// the same directory, which is then renamed over `path`. A failure never
// leaves a half-written file, and a link or file planted at `path` is
// replaced, never followed or written through. The new file gets `mode`.
// Returns an empty string on success, else what went wrong.
std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode);

}  // namespace wendrup
