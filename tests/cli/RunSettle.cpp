// Spawning the settle tool.
#include "tests/cli/RunSettle.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <sstream>

// POSIX leaves this declaration to the program; it is handed on below so that the tool runs with
// the test's own environment.
extern char** environ;

namespace wendrup::testing {

namespace fs = std::filesystem;

// Binary mode keeps carriage returns as they are. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A line feed at the end adds no empty last line, and a last line without one still counts. A CR
// before the LF stays in the line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Outcome RunSettle(const fs::path& program, const fs::path& dir,
                  const std::vector<std::string>& args, const std::string& input,
                  const fs::path& stdin_from, const fs::path& stdout_to) {
  const fs::path out = stdout_to.empty() ? dir / "stdout" : stdout_to, err = dir / "stderr";
  const fs::path in = stdin_from.empty() ? dir / "stdin" : stdin_from;
  // The temporary stream is closed at the end of this statement, so the whole input is in the file
  // before the child opens it. With `stdin_from` given, `input` is ignored.
  if (stdin_from.empty()) std::ofstream(in, std::ios::binary) << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opening read-only works for a directory too, so a test can give the tool one as its standard
  // input.
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> words = {program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into `words`, which must not grow from here on: a reallocation could move
  // the strings and leave argv dangling.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int wait_status = 0;
  // Status -1 stands for a tool that could not be started or waited for, which no exit status or
  // signal can give.
  if (spawned != 0 || waitpid(pid, &wait_status, 0) != pid) return {-1, {}, "cannot start"};
  // A crash by signal 11, for example, comes back as 139.
  const int status =
      WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return {status, stdout_to.empty() ? ReadFile(out) : std::string(), ReadFile(err)};
}

}  // namespace wendrup::testing
