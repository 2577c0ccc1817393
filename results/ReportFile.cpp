// Replacing a file through a temporary file and rename(2).
#include "results/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace wendrup {
namespace {

std::string ErrorText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closes the descriptor and removes the temporary file unless it was renamed.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string name_template) : name_(std::move(name_template)) {
    fd_ = mkstemp(name_.data());
    created_ = fd_ >= 0;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (created_ && !renamed_) unlink(name_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0;
  }
  void MarkRenamed() { renamed_ = true; }

 private:
  std::string name_;
  int fd_ = -1;
  bool created_ = false;
  bool renamed_ = false;
};

}  // namespace

std::string ReplaceFile(const std::string& path, std::string_view bytes, mode_t mode) {
  const size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.empty()) return "no file name in " + path;

  TemporaryFile temp(dir + "." + base + ".XXXXXX");
  if (!temp.ok()) return ErrorText(dir.empty() ? "." : dir);

  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(temp.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return ErrorText(temp.name());
    done += static_cast<size_t>(n);
  }
  if (fchmod(temp.fd(), mode) != 0 || fsync(temp.fd()) != 0) return ErrorText(temp.name());
  if (!temp.Close()) return ErrorText(temp.name());
  if (rename(temp.name().c_str(), path.c_str()) != 0) return ErrorText(path);
  temp.MarkRenamed();
  return {};
}

}  // namespace wendrup
