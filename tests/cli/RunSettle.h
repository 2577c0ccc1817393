// Runs the built wendrup-settle with its standard streams redirected to
// files of a scratch directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wendrup::testing {

struct Outcome {
  int status;  // the exit status; 128 + the signal for a crash
  std::string out, err;
};

// Runs `program` with `args`, `input` on its standard input, or the file
// `stdin_from` opened as its standard input when that is given; its output
// goes to `stdout_to` when given, else to a file of `dir` that is read back.
Outcome RunSettle(const std::filesystem::path& program, const std::filesystem::path& dir,
                  const std::vector<std::string>& args, const std::string& input = "",
                  const std::filesystem::path& stdin_from = {},
                  const std::filesystem::path& stdout_to = {});

std::string ReadFile(const std::filesystem::path& path);

// The lines of `text`, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace wendrup::testing
