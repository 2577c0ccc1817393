// ReplaceFile: the report replaces its file in one step, never writes
// through a planted link, and leaves nothing behind when it fails. A name a
// person gives may be a device or a FIFO, which is written into as it stands.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "results/ReportFile.h"
#include "tests/support/ScratchNodes.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::FifoReader;
using testing::MakeCharDevice;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Names of the entries of `dir`, to see that no temporary file is left.
std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// What `path` itself is, a link not followed.
fs::file_type NodeType(const fs::path& path) { return fs::symlink_status(path).type(); }

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-report-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(ReplaceFileTest, WritesANewFileWithItsMode) {
  const fs::path path = dir_ / "result.html";
  EXPECT_TRUE(ReplaceFile(path, "<html>한글</html>", 0640).Ok());
  EXPECT_EQ(ReadAll(path), "<html>한글</html>");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"result.html"});
}

// A hard link to the old file keeps the old bytes: the file was replaced,
// not rewritten in place, so a reader never sees it half-written.
TEST_F(ReplaceFileTest, ReplacesAnExistingFileInOneStep) {
  const fs::path path = dir_ / "result.html";
  WriteAll(path, "an older and much longer page");
  fs::create_hard_link(path, dir_ / "old");
  EXPECT_TRUE(ReplaceFile(path, "new", 0644).Ok());
  EXPECT_EQ(ReadAll(path), "new");
  EXPECT_EQ(ReadAll(dir_ / "old"), "an older and much longer page");
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"old", "result.html"}));
}

TEST_F(ReplaceFileTest, ReplacesAPlantedLinkWithoutTouchingItsTarget) {
  const fs::path path = dir_ / "result.html";
  const fs::path target = dir_ / "target";
  WriteAll(target, "keep me");
  fs::create_symlink(target, path);
  EXPECT_TRUE(ReplaceFile(path, "page", 0644).Ok());
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(ReadAll(path), "page");
  EXPECT_EQ(ReadAll(target), "keep me");
}

TEST_F(ReplaceFileTest, MissingDirectoryFailsAndCreatesNothing) {
  EXPECT_NE(ReplaceFile(dir_ / "missing" / "result.html", "page", 0644).Message(), "");
  EXPECT_TRUE(Entries(dir_).empty());
}

// The temporary file is written before the rename fails: it must go again.
TEST_F(ReplaceFileTest, FailedRenameLeavesNoTemporaryFile) {
  const fs::path path = dir_ / "result.html";
  fs::create_directory(path);  // a file cannot be renamed over a directory
  EXPECT_NE(ReplaceFile(path, "page", 0644).Message(), "");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"result.html"});
  EXPECT_TRUE(fs::is_directory(path));
}

// Each call makes a new file beside the others, with the suffix kept.
TEST_F(ReplaceFileTest, WriteUniqueMakesAFreshFileEachTime) {
  const std::string name_template = (dir_ / "page-XXXXXX.html").string();
  const Result<std::string> first = WriteUnique(name_template, 5, "one", 0640);
  const Result<std::string> second = WriteUnique(name_template, 5, "two", 0640);
  ASSERT_TRUE(first.Ok()) << first.Message();
  ASSERT_TRUE(second.Ok()) << second.Message();
  EXPECT_NE(first.Value(), second.Value());
  for (const auto& [file, bytes] :
       {std::pair{first.Value(), "one"}, std::pair{second.Value(), "two"}}) {
    const fs::path path = file;
    EXPECT_EQ(path.parent_path(), dir_);
    EXPECT_TRUE(path.filename().string().starts_with("page-")) << path;
    EXPECT_EQ(path.extension(), ".html");
    EXPECT_EQ(path.filename().string().size(), std::string("page-XXXXXX.html").size());
    EXPECT_EQ(ReadAll(path), bytes);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  }
}

TEST_F(ReplaceFileTest, FailuresNameTheFileAndTheReason) {
  const std::string missing = (dir_ / "missing" / "result.html").string();
  const Result<std::string> replacing = WriteReplacing(missing, "page", 0644);
  EXPECT_EQ(replacing.Error(), ENOENT);
  EXPECT_EQ(replacing.Message(), missing + ": No such file or directory");

  const std::string name_template = (dir_ / "missing" / "page-XXXXXX.html").string();
  const Result<std::string> unique = WriteUnique(name_template, 5, "page", 0644);
  EXPECT_EQ(unique.Message(), name_template + ": No such file or directory");
  EXPECT_EQ(unique.Error(), ENOENT);
  EXPECT_TRUE(Entries(dir_).empty());
}

// Streamed in pieces, the file appears only at Commit, the old one standing
// till then; dropped uncommitted, it leaves nothing.
TEST_F(ReplaceFileTest, StagedFileAppearsWholeAtCommit) {
  const fs::path path = dir_ / "out.csv";
  WriteAll(path, "old");
  {
    StagedFile file(path.string());
    ASSERT_EQ(file.Error(), 0);
    EXPECT_TRUE(file.Write("id,"));
    EXPECT_TRUE(file.Write("Line21Salary\n"));
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(Entries(dir_).size(), 2u);  // the old file and the new one
    ASSERT_TRUE(file.Commit(0604));
    EXPECT_EQ(file.Outcome().Value(), path.string());
  }
  EXPECT_EQ(ReadAll(path), "id,Line21Salary\n");
  EXPECT_EQ(fs::status(path).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  {
    StagedFile dropped(path.string());
    EXPECT_TRUE(dropped.Write("half"));
  }
  EXPECT_EQ(ReadAll(path), "id,Line21Salary\n");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.csv"});

  // A path naming no file in its directory is refused before anything is made.
  StagedFile no_name((dir_.string() + "/"));
  EXPECT_EQ(no_name.Error(), EISDIR);
  EXPECT_FALSE(no_name.Write("x"));
  EXPECT_FALSE(no_name.Commit(0600));
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"out.csv"});
}

// A descriptor that takes nothing more is an error with its own reason.
TEST_F(ReplaceFileTest, WriteFullyReportsTheSystemsError) {
  const fs::path full = dir_ / "full";
  if (!MakeCharDevice(full, 7)) GTEST_SKIP() << "mknod is not permitted here";
  const int fd = open(full.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(WriteFully(fd, "x"), ENOSPC);
  close(fd);
  EXPECT_EQ(WriteFully(fd, "x"), EBADF);
  EXPECT_EQ(WriteFully(fd, ""), 0);  // nothing to write: not even tried
}

// As the shell's `>`: a FIFO, directly or at the end of a link, gets the
// bytes and stays what it was, with nothing staged beside it.
TEST_F(ReplaceFileTest, PersonsNameWritesIntoAFifoAsItStands) {
  const fs::path fifo = dir_ / "fifo";
  const fs::path link = dir_ / "link";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, link);
  for (const fs::path& path : {fifo, link}) {
    FifoReader reader(fifo);
    const Result<std::string> written = WriteReplacing(path, "page", 0644, ExistingNode::WriteInto);
    EXPECT_TRUE(written.Ok()) << written.Message();
    EXPECT_EQ(reader.Bytes(), "page") << path;
  }
  EXPECT_EQ(NodeType(fifo), fs::file_type::fifo);
  EXPECT_EQ(NodeType(link), fs::file_type::symlink);
  EXPECT_EQ(fs::status(fifo).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"fifo", "link"}));
}

// The window does not wait for a reader that may never come.
TEST_F(ReplaceFileTest, FifoWithoutAReaderFailsAtOnceWithoutWaiting) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Result<std::string> written =
      WriteReplacing(fifo, "page", 0644, ExistingNode::WriteIntoNoWait);
  EXPECT_EQ(written.Error(), ENXIO);
  EXPECT_EQ(NodeType(fifo), fs::file_type::fifo);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"fifo"});
}

// A null-like device takes the page and a full one refuses it; both stay
// devices, and their modes are not touched.
TEST_F(ReplaceFileTest, PersonsNameWritesIntoACharacterDevice) {
  const fs::path null = dir_ / "null";
  const fs::path full = dir_ / "full";
  if (!MakeCharDevice(null, 3) || !MakeCharDevice(full, 7))
    GTEST_SKIP() << "mknod is not permitted here";
  chmod(null.c_str(), 0666);  // as made, whatever the umask
  EXPECT_TRUE(ReplaceFile(null, "page", 0600, ExistingNode::WriteInto).Ok());
  EXPECT_EQ(WriteReplacing(full, "page", 0600, ExistingNode::WriteInto).Error(), ENOSPC);
  for (const fs::path& device : {null, full})
    EXPECT_EQ(NodeType(device), fs::file_type::character) << device;
  EXPECT_EQ(fs::status(null).permissions() & fs::perms::all, fs::perms(0666));
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"full", "null"}));
}

// A directory or a block device is neither written into nor replaced.
TEST_F(ReplaceFileTest, PersonsNameRefusesADirectoryOrBlockDevice) {
  const fs::path directory = dir_ / "directory";
  fs::create_directory(directory);
  EXPECT_EQ(WriteReplacing(directory, "page", 0644, ExistingNode::WriteInto).Error(), EISDIR);
  EXPECT_TRUE(fs::is_directory(directory));

  const fs::path block = dir_ / "block";
  if (mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) != 0)
    GTEST_SKIP() << "mknod is not permitted here";
  EXPECT_EQ(WriteReplacing(block, "page", 0644, ExistingNode::WriteInto).Error(), ENOTSUP);
  EXPECT_EQ(NodeType(block), fs::file_type::block);
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"block", "directory"}));
}

// The nodes that cannot take a page say so in words, not in the system's
// bare "No such device or address"; the node stays.
TEST_F(ReplaceFileTest, NodesThatCannotBeWrittenAreNamedForWhatTheyAre) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socket_path = dir_ / "socket";
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    fs::path path;
    const char* reason;
    fs::file_type kind;
  } cases[] = {{fifo, "읽는 프로그램이 없는 FIFO입니다", fs::file_type::fifo},
               {socket_path, "소켓에는 쓸 수 없습니다", fs::file_type::socket}};
  for (const Case& c : cases) {
    const Result<std::string> written =
        WriteReplacing(c.path, "page", 0644, ExistingNode::WriteIntoNoWait);
    EXPECT_EQ(written.Message(), c.path.string() + ": " + c.reason);
    EXPECT_EQ(NodeType(c.path), c.kind);
  }
  close(listener);
  const fs::path block = dir_ / "block";
  if (mknod(block.c_str(), S_IFBLK | 0600, makedev(7, 0)) != 0)
    GTEST_SKIP() << "mknod is not permitted here";
  EXPECT_EQ(WriteReplacing(block, "page", 0644, ExistingNode::WriteInto).Message(),
            block.string() + ": 블록 장치에는 쓸 수 없습니다");
}

// A regular file, a link to one or a missing name: still staged and renamed
// into place (the link itself replaced, its target kept).
TEST_F(ReplaceFileTest, PersonsNameOfAFileIsStillReplacedInOneStep) {
  const fs::path file = dir_ / "file";
  const fs::path link = dir_ / "link";
  const fs::path target = dir_ / "target";
  WriteAll(file, "old");
  WriteAll(target, "keep me");
  fs::create_symlink(target, link);
  fs::create_hard_link(file, dir_ / "old");
  for (const fs::path& path : {file, link, dir_ / "new"})
    EXPECT_TRUE(ReplaceFile(path, "page", 0600, ExistingNode::WriteInto).Ok()) << path;
  EXPECT_EQ(ReadAll(file), "page");
  EXPECT_EQ(ReadAll(dir_ / "old"), "old");
  EXPECT_EQ(NodeType(link), fs::file_type::regular);
  EXPECT_EQ(ReadAll(target), "keep me");
  EXPECT_EQ(ReadAll(dir_ / "new"), "page");
  EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"file", "link", "new", "old", "target"}));
}

// A name up to the system's limit of 255 bytes can be written and replaced,
// although its staged name would be 8 bytes longer.
TEST_F(ReplaceFileTest, ANameAtTheSystemsLimitIsWritten) {
  for (const size_t length : {247, 248, 255}) {
    const fs::path path = dir_ / std::string(length, 'r');
    SCOPED_TRACE(length);
    EXPECT_TRUE(ReplaceFile(path, "first", 0600, ExistingNode::WriteInto).Ok());
    EXPECT_TRUE(ReplaceFile(path, "second", 0600).Ok());
    EXPECT_EQ(ReadAll(path), "second");
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{path.filename()});
    fs::remove(path);
  }
}

// A file the person may not write is refused as the shell's `>` refuses it,
// and kept. Root may write any file, so as root the write is tried by a
// child that has become nobody.
TEST_F(ReplaceFileTest, PersonsNameOfAReadOnlyFileIsRefused) {
  const fs::path path = dir_ / "kept.csv";
  WriteAll(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const auto attempt = [&] { return WriteReplacing(path, "new", 0644, ExistingNode::WriteInto).Error(); };
  int error = 0;
  if (geteuid() != 0) {
    error = attempt();
  } else {
    constexpr uid_t kNobody = 65534;
    const pid_t pid = fork();
    if (pid == 0) {
      if (chown(dir_.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
          setuid(kNobody) != 0)
        _exit(255);
      _exit(attempt());
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 255) << "could not become nobody";
    error = WEXITSTATUS(status);
  }
  EXPECT_EQ(error, EACCES);
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"kept.csv"});
}

// The program's own names replace a planted link, but never a FIFO or other
// node: it stays, and nothing is written.
TEST_F(ReplaceFileTest, ProgramsOwnNameNeverReplacesANode) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(WriteReplacing(fifo, "page", 0600).Error(), EEXIST);
  EXPECT_EQ(NodeType(fifo), fs::file_type::fifo);
  EXPECT_EQ(Entries(dir_), std::vector<std::string>{"fifo"});
}

}  // namespace
}  // namespace wendrup
