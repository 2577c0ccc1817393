// Where the settle tool writes: standard output, or a file that appears in
// one step once it is complete, with the mode a new file gets or the mode
// of the file it replaces. Errors come back in Korean with the system's
// reason.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "results/ReportFile.h"

namespace wendrup {

// The mode for a file written at `path`: the permissions of the regular
// file already there (never its set-user-ID, set-group-ID or sticky bit),
// else 0666 less the umask.
mode_t NewFileMode(const std::string& path);

// True when `a` and `b` name the same existing regular file; "-" is
// standard input.
bool SameFile(const std::string& a, const std::string& b);

// Buffered output to standard output (path "-") or to a StagedFile
// replacing `path` (or writing into the device, FIFO or socket there), put
// in place by Commit. Dropped without Commit, the
// new file goes and nothing is left behind.
class OutputFile {
 public:
  explicit OutputFile(std::string path);
  // Output to an open descriptor, which stays open; `name` is for messages.
  OutputFile(int fd, std::string name);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Empty when the file is open, else what went wrong.
  const std::string& Error() const { return error_; }

  // Appends to the buffer, writing it out when it is full.
  void Write(std::string_view bytes);
  std::string& Buffer() { return buffer_; }  // for appending in place; flushed by Write or Commit
  void FlushIfFull();

  // Writes what is left and puts the file in place. False on any error.
  bool Commit();
  // As StagedFile::StagedName; null for standard output or a descriptor.
  const char* StagedName() const { return file_ ? file_->StagedName() : nullptr; }

 private:
  bool Flush();

  std::string name_;                // in messages
  std::optional<StagedFile> file_;  // for a path; else the descriptor
  int fd_ = -1;
  mode_t mode_ = 0;
  std::string buffer_;
  std::string error_;
};

}  // namespace wendrup
