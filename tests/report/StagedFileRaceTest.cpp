// The staged file's checks against a node swapped in while it writes,
// made deterministic: this test binary's own open() runs a hook just before
// the system's, so the name can be swapped between the check and the open.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "results/ReportFile.h"

namespace {

// Run once by the next open() of `hooked_path`, before it opens.
std::string hooked_path;
std::function<void()> before_open;

}  // namespace

// Takes the place of the C library's open() in this binary only.
extern "C" int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = static_cast<mode_t>(va_arg(args, int));
    va_end(args);
  }
  if (before_open && path == hooked_path) {
    const std::function<void()> hook = std::move(before_open);
    before_open = nullptr;
    hook();
  }
  return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

namespace wendrup {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t EntryCount(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

class StagedFileRace : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-race-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override {
    before_open = nullptr;
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

// A FIFO put at the name after the staged file was made is still never
// renamed over: the check is made again just before the rename.
TEST_F(StagedFileRace, ANodePutThereWhileWritingIsNotReplaced) {
  const fs::path path = dir_ / "result.csv";
  for (const ExistingNode existing : {ExistingNode::Replace, ExistingNode::WriteInto}) {
    StagedFile file(path.string(), existing);
    ASSERT_TRUE(file.Write("page"));
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(file.Commit(0600));
    EXPECT_EQ(file.Error(), EEXIST);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::fifo);
    fs::remove(path);
  }
  EXPECT_EQ(EntryCount(dir_), 0u) << "the staged file went too";
}

// A FIFO the person named, swapped for a regular file between its check
// and its open: the file is neither written into without truncation nor
// truncated; the write fails.
TEST_F(StagedFileRace, AFileSwappedInBeforeTheOpenIsNotWrittenInto) {
  const fs::path path = dir_ / "fifo";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  hooked_path = path.string();
  before_open = [&] {
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << "a longer file planted here";
  };
  StagedFile file(path.string(), ExistingNode::WriteIntoNoWait);
  EXPECT_FALSE(before_open) << "the hook ran";
  EXPECT_NE(file.Error(), 0);
  file.Write("page");
  EXPECT_FALSE(file.Commit(0600));
  EXPECT_EQ(ReadAll(path), "a longer file planted here");
  EXPECT_EQ(EntryCount(dir_), 1u);
}

}  // namespace
}  // namespace wendrup
