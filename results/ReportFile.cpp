// Writing a file whole through a file of its own: a temporary file renamed
// over the target, or a file of a fresh name.
#include "results/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace wendrup {
namespace {

// Closes the descriptor and removes the file unless it was kept.
class OwnFile {
 public:
  // `suffix_length` as for mkstemps.
  OwnFile(std::string name_template, int suffix_length) : name_(std::move(name_template)) {
    fd_ = mkstemps(name_.data(), suffix_length);
    created_ = fd_ >= 0;
    create_error_ = created_ ? 0 : errno;
  }
  ~OwnFile() {
    if (fd_ >= 0) close(fd_);
    if (created_ && !kept_) unlink(name_.c_str());
  }
  OwnFile(const OwnFile&) = delete;
  OwnFile& operator=(const OwnFile&) = delete;

  // 0, or why the file could not be created.
  int create_error() const { return create_error_; }
  const std::string& name() const { return name_; }
  void Keep() { kept_ = true; }

  // Writes all of `bytes`, sets `mode`, flushes and closes: 0, or errno.
  int WriteAll(std::string_view bytes, mode_t mode) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return EIO;
      done += static_cast<size_t>(n);
    }
    if (fchmod(fd_, mode) != 0 || fsync(fd_) != 0) return errno;
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0 ? 0 : errno;
  }

 private:
  std::string name_;
  int fd_ = -1;
  bool created_ = false;
  int create_error_ = 0;
  bool kept_ = false;
};

}  // namespace

std::string WriteOutcome::Text() const {
  return ok() ? std::string() : file + ": " + std::strerror(error);
}

WriteOutcome WriteReplacing(const std::string& path, std::string_view bytes, mode_t mode) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return {path, EISDIR};

  OwnFile temp(dir + "." + base + ".XXXXXX", 0);
  if (temp.create_error()) return {path, temp.create_error()};
  if (const int error = temp.WriteAll(bytes, mode)) return {path, error};
  if (rename(temp.name().c_str(), path.c_str()) != 0) return {path, errno};
  temp.Keep();
  return {path, 0};
}

std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode) {
  return WriteReplacing(path, bytes, mode).Text();
}

WriteOutcome WriteUnique(const std::string& name_template, int suffix_length,
                         std::string_view bytes, mode_t mode) {
  OwnFile file(name_template, suffix_length);
  if (file.create_error()) return {name_template, file.create_error()};
  if (const int error = file.WriteAll(bytes, mode)) return {file.name(), error};
  file.Keep();
  return {file.name(), 0};
}

}  // namespace wendrup
