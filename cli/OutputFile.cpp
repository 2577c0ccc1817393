// Standard output, a device or pipe written as it stands, or a file renamed
// into place.
#include "cli/OutputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/KoreanParticles.h"
#include "inputs/InputFile.h"

namespace wendrup {
namespace {

constexpr size_t kBufferSize = 1 << 16;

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
  // Only a regular file is lost by writing over it; a terminal or a pipe
  // may well be both read and written.
  if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode)) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

OutputFile::OutputFile(int fd, std::string name) : name_(std::move(name)), fd_(fd) {
  buffer_.reserve(kBufferSize + 4096);
}

OutputFile::OutputFile(std::string path) {
  buffer_.reserve(kBufferSize + 4096);
  if (path == "-") {
    fd_ = 1;
    name_ = "표준 출력";
    return;
  }
  name_ = Quoted(path);
  mode_ = NewFileMode(path);
  file_.emplace(path, ExistingNode::WriteInto);
  if (file_->Error())
    error_ = WithParticle(name_, Particle::Object) +
             " 만들 수 없습니다: " + WriteFailureReason(path, file_->Error());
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
  const int error = file_ ? (file_->Write(buffer_) ? 0 : file_->Error()) : WriteFully(fd_, buffer_);
  buffer_.clear();
  if (error != 0) error_ = name_ + "에 쓸 수 없습니다: " + std::strerror(error);
  return error == 0;
}

bool OutputFile::Commit() {
  if (!Flush()) return false;
  if (!file_ || file_->Commit(mode_)) return true;
  error_ =
      WithParticle(name_, Particle::Object) + " 쓸 수 없습니다: " + std::strerror(file_->Error());
  return false;
}

}  // namespace wendrup
