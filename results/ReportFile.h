// Writing a file whole, so that it appears in one step once complete: the
// report page, the window's saved inputs and the settle tool's batch output.
// No Qt here.
#pragma once

#include <sys/types.h>
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace wendrup {

// Writes all of `bytes` to the descriptor `fd`, again after a signal: 0, or
// the system's error number (EIO for a write that takes nothing).
int WriteFully(int fd, std::string_view bytes);

// Why writing `path` failed with the system's `error`, in words: a FIFO
// nobody reads, a socket and a block device named for what they are, any
// other failure in the system's own words.
std::string WriteFailureReason(const std::string& path, int error);

// What a write to a path does with the node already there.
enum class ExistingNode {
  // A file or link there is replaced, never followed: for names the program
  // chooses itself, where a planted link must not lead the write elsewhere.
  // Any other node (a device, FIFO, socket or directory) stays, and the
  // write fails.
  Replace,
  // For a name the person gave: a character device or FIFO there (or at
  // the end of its links) is written as it stands, as the shell's `>`
  // writes it, so /dev/stdout, /dev/null, a FIFO and >(cmd) work; a
  // directory, block device or socket is refused; a file this process may not
  // write is refused (EACCES) as the shell refuses it; anything else is
  // replaced: a link itself, never its target, and a file in a directory
  // that takes no new file cannot be replaced.
  WriteInto,
  // The same, but a FIFO with no reader fails at once (ENXIO) instead of
  // waiting for one: for the window, which must not freeze.
  WriteIntoNoWait,
};

// A file written through a new file of its own, streamed in by Write and put
// in place by Commit. Dropped without a Commit, the new file is removed, so a
// failure never leaves a half-written file. A device, FIFO or socket written
// into (ExistingNode::WriteInto) takes the bytes as they come instead.
class StagedFile {
 public:
  // To replace `path`: the new file is made beside it and renamed over it,
  // so a link or file planted at `path` is replaced, never followed or
  // written through, unless `existing` says to write into what is there.
  explicit StagedFile(const std::string& path,
                      ExistingNode existing = ExistingNode::Replace);
  // A file of a fresh name made from `name_template`, whose six characters
  // before its last `suffix_length` are "XXXXXX" (mkstemps): it is new, so
  // nothing planted can be followed. Commit keeps it under that name.
  StagedFile(std::string name_template, int suffix_length);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  // 0, or the system's error number of the first failure; every call after
  // one does nothing.
  int Error() const { return error_; }
  // The file for messages: the path replaced, or the fresh name (the
  // template while none was made).
  const std::string& File() const { return target_.empty() ? name_ : target_; }
  // How the write ended, once committed or failed: the file, or "file:
  // reason" (the system's error text) with the error number.
  Result<std::string> Outcome() const;
  // The new file while it exists under its own name, for removing it should
  // the program be ended; null before it is made and once it is in place.
  const char* StagedName() const { return created_ && !kept_ ? name_.c_str() : nullptr; }

  bool Write(std::string_view bytes);
  // Gives the file `mode`, flushes it to disk and puts it in place; a node
  // written into is only closed, its mode left as it is.
  bool Commit(mode_t mode);

 private:
  // Opens the device, FIFO or socket at `target_` (after its links) for
  // writing as it stands. False when `target_` is none of those, so the
  // staged write goes on; true when it was opened or refused.
  bool OpenExisting(bool wait_for_reader);

  std::string target_;  // the path renamed over; empty for a fresh name
  std::string name_;    // the new file
  bool in_place_ = false;  // writing into the node at target_, nothing staged
  int fd_ = -1;
  bool created_ = false;
  bool kept_ = false;
  int error_ = 0;
};

// Replaces the file at `path` with `bytes` through a StagedFile; the new file
// gets `mode`. Gives the file written, or the failure as Outcome() gives it:
// "file: reason" and the system's error number.
Result<std::string> WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode,
                                   ExistingNode existing = ExistingNode::Replace);

// The same, for a caller that needs no file name back.
Result<void> ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode,
                         ExistingNode existing = ExistingNode::Replace);

// Writes `bytes` to a file of a fresh name (StagedFile's second form) with
// `mode`. Gives the name made, or the failure naming the template.
Result<std::string> WriteUnique(const std::string& name_template, int suffix_length,
                                std::string_view bytes, mode_t mode);

}  // namespace wendrup
