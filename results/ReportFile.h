// Writing a file whole, so that it appears in one step once complete: the
// report page, the window's saved inputs and the settle tool's batch output.
// No Qt here.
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

// Writes all of `bytes` to the descriptor `fd`, again after a signal: 0, or
// the system's error number (EIO for a write that takes nothing).
int WriteFully(int fd, std::string_view bytes);

// A file written through a new file of its own, streamed in by Write and put
// in place by Commit. Dropped without a Commit, the new file is removed, so a
// failure never leaves a half-written file.
class StagedFile {
 public:
  // To replace `path`: the new file is made beside it and renamed over it,
  // so a link or file planted at `path` is replaced, never followed or
  // written through.
  explicit StagedFile(const std::string& path);
  // A file of a fresh name made from `name_template`, whose six characters
  // before its last `suffix_length` are "XXXXXX" (mkstemps): it is new, so
  // nothing planted can be followed. Commit keeps it under that name.
  StagedFile(std::string name_template, int suffix_length);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // 0, or the system's error number of the first failure; every call after
  // one does nothing.
  int error() const { return error_; }
  // The file for messages: the path replaced, or the fresh name (the
  // template while none was made).
  const std::string& file() const { return target_.empty() ? name_ : target_; }
  WriteOutcome Outcome() const { return {file(), error_}; }

  bool Write(std::string_view bytes);
  // Gives the file `mode`, flushes it to disk and puts it in place.
  bool Commit(mode_t mode);

 private:
  std::string target_;  // the path renamed over; empty for a fresh name
  std::string name_;    // the new file
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
  int error_ = 0;
};

// Replaces the file at `path` with `bytes` through a StagedFile; the new file
// gets `mode`.
WriteOutcome WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode);

// The same, giving only what went wrong: empty on success.
std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode);

// Writes `bytes` to a file of a fresh name (StagedFile's second form) with
// `mode`. On success `file` is the name made.
WriteOutcome WriteUnique(const std::string& name_template, int suffix_length,
                         std::string_view bytes, mode_t mode);

}  // namespace wendrup
