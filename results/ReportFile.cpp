// Writing a file whole through a file of its own: a temporary file renamed
// over the target, or a file of a fresh name.
#include "results/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace wendrup {

std::string WriteOutcome::Text() const {
  return ok() ? std::string() : file + ": " + std::strerror(error);
}

int WriteFully(int fd, std::string_view bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;  // nothing taken, and errno left as it was
    done += static_cast<size_t>(n);
  }
  return 0;
}

StagedFile::StagedFile(const std::string& path) : target_(path) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  name_ = dir + "." + base + ".XXXXXX";
  if (base.empty()) {
    error_ = EISDIR;
    return;
  }
  fd_ = mkostemps(name_.data(), 0, O_CLOEXEC);
  created_ = fd_ >= 0;
  if (!created_) error_ = errno;
}

StagedFile::StagedFile(std::string name_template, int suffix_length) : name_(name_template) {
  fd_ = mkostemps(name_.data(), suffix_length, O_CLOEXEC);
  created_ = fd_ >= 0;
  if (created_) return;
  error_ = errno;
  name_ = std::move(name_template);  // as it was: the template names the failure
}

StagedFile::~StagedFile() {
  if (fd_ >= 0) close(fd_);
  if (created_ && !kept_) unlink(name_.c_str());
}

bool StagedFile::Write(std::string_view bytes) {
  if (error_ == 0) error_ = WriteFully(fd_, bytes);
  return error_ == 0;
}

bool StagedFile::Commit(mode_t mode) {
  if (error_ != 0) return false;
  if (fchmod(fd_, mode) != 0 || fsync(fd_) != 0) {
    error_ = errno;
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0 || (!target_.empty() && rename(name_.c_str(), target_.c_str()) != 0)) {
    error_ = errno;
    return false;
  }
  kept_ = true;
  return true;
}

WriteOutcome WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode) {
  StagedFile file(path);
  if (file.Write(bytes)) file.Commit(mode);
  return file.Outcome();
}

std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode) {
  return WriteReplacing(path, bytes, mode).Text();
}

WriteOutcome WriteUnique(const std::string& name_template, int suffix_length,
                         std::string_view bytes, mode_t mode) {
  StagedFile file(name_template, suffix_length);
  if (file.Write(bytes)) file.Commit(mode);
  return file.Outcome();
}

}  // namespace wendrup
