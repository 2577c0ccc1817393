// The settle tool ended mid-write by a signal or stopped by a file-size
// limit: it never leaves its staged file behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

const fs::path kWorkedExample = fs::path(WENDRUP_EXAMPLES_DIR) / "worked-example.txt";

class SettleSignals : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-signals-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    fs::create_directory(out_dir());
    std::ofstream(dir_ / "stdin");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path out_dir() const { return dir_ / "out"; }

  // Starts the tool with `args`, standard input from `in`, its output and
  // errors into files of the scratch directory, under a file-size limit
  // when one is given.
  pid_t Start(const std::vector<std::string>& args, const fs::path& in,
              std::optional<rlim_t> file_size_limit = std::nullopt) {
    std::vector<std::string> words = {WENDRUP_SETTLE_PROGRAM};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = (dir_ / "stdout").string(), err = (dir_ / "stderr").string();
    const pid_t pid = fork();
    if (pid == 0) {
      if (file_size_limit) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = *file_size_limit;
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      // What the test's runner ignores, the tool must not inherit; a core
      // dump (SIGQUIT) is not written.
      for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
      rlimit no_core{0, 0};
      setrlimit(RLIMIT_CORE, &no_core);
      const int fd_in = open(in.c_str(), O_RDONLY), fd_out = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
                fd_err = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      dup2(fd_in, 0), dup2(fd_out, 1), dup2(fd_err, 2);
      execv(argv[0], argv.data());
      _exit(127);
    }
    return pid;
  }

  // The exit status, or 128 + the signal that ended it.
  static int Wait(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  std::string Err() const { return testing::ReadFile(dir_ / "stderr"); }

  bool OutputDirHoldsAStagedFile() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(out_dir()))
      if (entry.path().filename().string().starts_with(".result.csv.")) return true;
    return false;
  }


  // Whether `pid` ends within about five seconds; the exit status as Wait
  // gives it, or nothing (and the tool killed) when it does not.
  static std::optional<int> WaitBriefly(pid_t pid) {
    for (int tries = 0; tries < 500; ++tries) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid)
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    Wait(pid);
    return std::nullopt;
  }

  // Whether `pid` has been waiting in a system call for a while (its state
  // in /proc is S, sleeping).
  static bool Sleeping(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t paren = line.rfind(')');
    return paren != std::string::npos && line.size() > paren + 2 && line[paren + 2] == 'S';
  }

  fs::path dir_;
};

TEST_F(SettleSignals, EndingSignalsRemoveTheStagedFile) {
  // Each signal whose default ends a process: the keyboard's (Ctrl+C, Ctrl+\),
  // a session's end, a kill, the user's own, a timer and a reader gone.
  for (const int signal_number :
       {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGRTMIN}) {
    SCOPED_TRACE(strsignal(signal_number));
    const fs::path fifo = dir_ / "rows.csv";
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t pid =
        Start({"--csv", fifo.string(), "--output", (out_dir() / "result.csv").string()},
              dir_ / "stdin");
    ASSERT_GT(pid, 0);
    // Rows go in while the tool waits for more: it is mid-write.
    const int rows = open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(rows, 0);
    std::string text = "id,TotalSalary\n";
    for (int i = 0; i < 2000; ++i) text += std::to_string(i) + ",30000000\n";
    ASSERT_EQ(write(rows, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    for (int tries = 0; tries < 500 && !OutputDirHoldsAStagedFile(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(OutputDirHoldsAStagedFile()) << "the tool is writing";
    kill(pid, signal_number);
    EXPECT_EQ(Wait(pid), 128 + signal_number);  // ended by the signal, as it would be
    close(rows);
    EXPECT_TRUE(fs::is_empty(out_dir())) << "no staged file, no output";
  }
}

TEST_F(SettleSignals, AFileSizeLimitIsAWriteError) {
  // The report of the worked example is about 15 kB; the batch output of
  // 200 rows about 60 kB: both past a limit of 4 kB.
  const fs::path csv = dir_ / "rows.csv";
  {
    std::ofstream rows(csv);
    rows << "id,TotalSalary\n";
    for (int i = 0; i < 200; ++i) rows << i << ",30000000\n";
  }
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"report", {"--report", (out_dir() / "report.html").string(), kWorkedExample.string()}},
      {"batch output", {"--csv", csv.string(), "--output", (out_dir() / "result.csv").string()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Wait(Start(c.args, dir_ / "stdin", 4096)), 1);
    EXPECT_NE(Err().find("File too large"), std::string::npos) << Err();
    EXPECT_TRUE(fs::is_empty(out_dir())) << "no staged file, no output";
  }
}

// Waiting for a reader of a FIFO named as the output is never deaf: the
// ending signals end the tool there as anywhere, leaving nothing behind.
TEST_F(SettleSignals, AFifoWithoutAReaderCanBeInterrupted) {
  const fs::path csv = dir_ / "rows.csv";
  std::ofstream(csv) << "id,TotalSalary\n1,30000000\n";
  const fs::path fifo = out_dir() / "nobody-reads";
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    const struct {
      const char* name;
      std::vector<std::string> args;
    } cases[] = {
        {"batch output", {"--csv", csv.string(), "--output", fifo.string()}},
        {"report", {"--report", fifo.string(), kWorkedExample.string()}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + strsignal(signal_number));
      fs::remove(fifo);
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      const pid_t pid = Start(c.args, dir_ / "stdin");
      ASSERT_GT(pid, 0);
      for (int tries = 0; tries < 300 && !Sleeping(pid); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // into the open
      kill(pid, signal_number);
      EXPECT_EQ(WaitBriefly(pid), 128 + signal_number) << "the signal ends the waiting tool";
      fs::remove(fifo);
      EXPECT_TRUE(fs::is_empty(out_dir())) << "nothing left behind";
    }
  }
}

}  // namespace
}  // namespace wendrup
