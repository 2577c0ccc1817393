// Nodes a test makes in its own scratch directory in place of the system's:
// character devices like /dev/null and /dev/full, and a reader for a FIFO.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

namespace wendrup::testing {

// A character device of the memory devices' major number 1 at `path`: minor
// 3 takes everything (as a null device), minor 7 is always full. False where
// mknod is not permitted.
inline bool MakeCharDevice(const std::filesystem::path& path, unsigned minor) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

// Reads the FIFO at `path` to its end on a thread of its own.
class FifoReader {
 public:
  explicit FifoReader(const std::filesystem::path& path)
      : thread_([this, path] {
          const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
          char buffer[4096];
          for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
            bytes_.append(buffer, static_cast<size_t>(n));
          if (fd >= 0) close(fd);
        }) {}
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  ~FifoReader() {
    if (thread_.joinable()) thread_.join();
  }

  // Everything written, once the writer has closed the FIFO.
  std::string Bytes() {
    thread_.join();
    return bytes_;
  }

 private:
  std::string bytes_;
  std::thread thread_;
};

}  // namespace wendrup::testing
