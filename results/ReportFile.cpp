// Writing a file whole through a file of its own: a temporary file renamed
// over the target, or a file of a fresh name.
#include "results/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace wendrup {

namespace {

// 0 when `path` may be renamed over: nothing there, a regular file or a
// symbolic link. A device, FIFO, socket or directory is never replaced.
int ReplaceableError(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return 0;
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return 0;
  return S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
}

// Whether `path` is a regular file (links not followed) this process may
// not write.
bool ReadOnlyFile(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0;
}

}  // namespace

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

StagedFile::StagedFile(const std::string& path, ExistingNode existing) : target_(path) {
  if (existing != ExistingNode::Replace &&
      OpenExisting(existing == ExistingNode::WriteInto))
    return;
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // The staged name adds 8 bytes; a name near the system's limit is staged
  // under a shortened one, so any name that can be written can be replaced.
  constexpr size_t kStagedExtra = 8;  // "." before, ".XXXXXX" after
  const std::string staged_base =
      base.size() + kStagedExtra > NAME_MAX ? base.substr(0, NAME_MAX - kStagedExtra) : base;
  name_ = dir + "." + staged_base + ".XXXXXX";
  if (base.empty()) {
    error_ = EISDIR;
    return;
  }
  if ((error_ = ReplaceableError(path)) != 0) return;
  // As the shell's `>`: a file the person may not write is not replaced.
  if (existing != ExistingNode::Replace && ReadOnlyFile(path)) {
    error_ = EACCES;
    return;
  }
  fd_ = mkostemps(name_.data(), 0, O_CLOEXEC);
  created_ = fd_ >= 0;
  if (!created_) error_ = errno;
}

bool StagedFile::OpenExisting(bool wait_for_reader) {
  struct stat st {};
  if (stat(target_.c_str(), &st) != 0) return false;  // missing, or a dangling link: staged
  // A socket cannot be opened for writing at all.
  if (S_ISDIR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISSOCK(st.st_mode)) {
    error_ = S_ISDIR(st.st_mode) ? EISDIR : ENOTSUP;
    return true;
  }
  if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode)) return false;
  // No O_CREAT and no O_TRUNC: the node is written as it stands.
  const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY | (wait_for_reader ? 0 : O_NONBLOCK);
  fd_ = open(target_.c_str(), flags);
  if (fd_ < 0) {
    error_ = errno;
    return true;
  }
  in_place_ = true;
  name_ = target_;
  // The name may have been swapped for a regular file since the stat; that
  // one is not written into without truncation.
  struct stat opened {};
  if (fstat(fd_, &opened) != 0) {
    error_ = errno;
    return true;
  }
  if (!S_ISCHR(opened.st_mode) && !S_ISFIFO(opened.st_mode)) {
    error_ = EAGAIN;
    return true;
  }
  // Once open, writes wait for a slow reader like any other.
  if (!wait_for_reader) fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  return true;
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
  if (in_place_) {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) error_ = errno;
    return error_ == 0;
  }
  if (fchmod(fd_, mode) != 0 || fsync(fd_) != 0) {
    error_ = errno;
    return false;
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) {
    error_ = errno;
    return false;
  }
  if (!target_.empty()) {
    // Checked again at the last moment: a node put there meanwhile stays.
    error_ = ReplaceableError(target_);
    if (error_ == 0 && rename(name_.c_str(), target_.c_str()) != 0) error_ = errno;
    if (error_ != 0) return false;
  }
  kept_ = true;
  return true;
}

std::string WriteFailureReason(const std::string& path, int error) {
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISFIFO(st.st_mode) && error == ENXIO) return "읽는 프로그램이 없는 FIFO입니다";
    if (S_ISSOCK(st.st_mode)) return "소켓에는 쓸 수 없습니다";
    if (S_ISBLK(st.st_mode)) return "블록 장치에는 쓸 수 없습니다";
  }
  return std::strerror(error);
}

Result<std::string> StagedFile::Outcome() const {
  if (error_ != 0) return Failure{File() + ": " + WriteFailureReason(File(), error_), error_};
  return File();
}

Result<std::string> WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode,
                                   ExistingNode existing) {
  StagedFile file(path, existing);
  if (file.Write(bytes)) file.Commit(mode);
  return file.Outcome();
}

Result<void> ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode,
                         ExistingNode existing) {
  const Result<std::string> written = WriteReplacing(path, bytes, mode, existing);
  if (!written.Ok()) return written.Fault();
  return {};
}

Result<std::string> WriteUnique(const std::string& name_template, int suffix_length,
                                std::string_view bytes, mode_t mode) {
  StagedFile file(name_template, suffix_length);
  if (file.Write(bytes)) file.Commit(mode);
  return file.Outcome();
}

}  // namespace wendrup
