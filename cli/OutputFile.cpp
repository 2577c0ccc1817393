// Standard output or a file renamed into place.
#include "cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace wendrup {
namespace {

constexpr size_t kBufferSize = 1 << 16;

std::string Reason() { return std::strerror(errno); }

}  // namespace

mode_t NewFileMode(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 0777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  const auto get = [](const std::string& path, struct stat& st) {
    return path == "-" ? fstat(0, &st) == 0 : stat(path.c_str(), &st) == 0;
  };
  if (!get(a, sa) || !get(b, sb)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

OutputFile::OutputFile(int fd, std::string name) : name_(std::move(name)), fd_(fd) {
  buffer_.reserve(kBufferSize + 4096);
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
  buffer_.reserve(kBufferSize + 4096);
  if (path_ == "-") {
    fd_ = 1;
    name_ = "표준 출력";
    return;
  }
  name_ = "\"" + path_ + "\"";
  mode_ = NewFileMode(path_);
  const size_t slash = path_.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  if (base.empty()) {
    error_ = "\"" + path_ + "\" 에 파일 이름이 없습니다";
    return;
  }
  temp_ = dir + "." + base + ".XXXXXX";
  fd_ = mkostemp(temp_.data(), O_CLOEXEC);
  if (fd_ < 0) {
    error_ = "\"" + path_ + "\" 을(를) 만들 수 없습니다: " + Reason();
    temp_.clear();
  }
}

OutputFile::~OutputFile() {
  if (!temp_.empty()) {
    if (fd_ >= 0) close(fd_);
    unlink(temp_.c_str());
  }
}

void OutputFile::Write(std::string_view bytes) {
  buffer_ += bytes;
  FlushIfFull();
}

void OutputFile::FlushIfFull() {
  if (buffer_.size() >= kBufferSize) Flush();
}

bool OutputFile::Flush() {
  if (!error_.empty()) return false;
  for (size_t done = 0; done < buffer_.size();) {
    const ssize_t n = write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;  // nothing taken, and errno left as it was
      error_ = name_ + " 에 쓸 수 없습니다: " + Reason();
      buffer_.clear();
      return false;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return true;
}

bool OutputFile::Commit() {
  if (!Flush()) return false;
  if (temp_.empty()) return true;
  const auto fail = [&] {
    error_ = name_ + " 을(를) 쓸 수 없습니다: " + Reason();
    return false;
  };
  if (fchmod(fd_, mode_) != 0 || fsync(fd_) != 0) return fail();
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return fail();
  if (rename(temp_.c_str(), path_.c_str()) != 0) return fail();
  temp_.clear();
  return true;
}

}  // namespace wendrup
