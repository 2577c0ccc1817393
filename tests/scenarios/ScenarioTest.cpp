// Scenario files: each NAME.txt of a year's folder is an input file of the
// settle tool, and NAME.lines beside it the --lines output it must give. One
// case per file, named for its year and file, so a failure names its scenario.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Lines;

const fs::path kScenarios = WENDRUP_SCENARIOS_DIR;

struct Scenario {
  std::string name;  // "2008_worked_example_to_pay"
  fs::path input;
};

// Test listings show the input file rather than the bytes of the record.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.input.string(); }

// Every file of the year folders, in name order so the cases keep their order.
std::vector<fs::path> YearFiles(const char* extension) {
  std::vector<fs::path> files;
  for (const auto& year : fs::directory_iterator(kScenarios)) {
    if (!year.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(year.path()))
      if (file.is_regular_file() && file.path().extension() == extension)
        files.push_back(file.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A case name of letters, digits and '_', as the test framework needs.
std::string CaseName(const fs::path& input) {
  std::string name = input.parent_path().filename().string() + "_" + input.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

std::vector<Scenario> Scenarios() {
  std::vector<Scenario> scenarios;
  for (const fs::path& input : YearFiles(".txt")) scenarios.push_back({CaseName(input), input});
  return scenarios;
}

class ScenarioFile : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-scenario-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(ScenarioFile, GivesItsExpectedLines) {
  const Scenario& scenario = GetParam();
  fs::path expected_file = scenario.input;
  expected_file.replace_extension(".lines");
  ASSERT_TRUE(fs::is_regular_file(expected_file)) << expected_file << " is missing";

  // Each folder is settled as the year it is named for.
  const std::string year = scenario.input.parent_path().filename().string();
  const testing::Outcome run = testing::RunSettle(
      WENDRUP_SETTLE_PROGRAM, dir_, {"--year", year, "--lines", scenario.input.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> actual = Lines(run.out);
  const std::vector<std::string> expected = Lines(testing::ReadFile(expected_file));
  // Line by line, so a failure shows each line that differs by its name.
  for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const std::string got = i < actual.size() ? actual[i] : "(no line)";
    const std::string want = i < expected.size() ? expected[i] : "(no line)";
    EXPECT_EQ(got, want) << "line " << i + 1 << " of " << expected_file.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, ::testing::ValuesIn(Scenarios()),
                         [](const auto& info) { return info.param.name; });

// A folder that moved or a typo in a suffix would otherwise pass as no cases.
TEST(ScenarioFiles, EachInputHasItsExpectedLinesAndTheOtherWayRound) {
  const std::vector<fs::path> inputs = YearFiles(".txt");
  EXPECT_FALSE(inputs.empty()) << "no scenario in " << kScenarios;
  for (fs::path expected : YearFiles(".lines")) {
    fs::path input = expected;
    input.replace_extension(".txt");
    EXPECT_TRUE(std::binary_search(inputs.begin(), inputs.end(), input))
        << expected << " has no input file";
  }
}

}  // namespace
}  // namespace wendrup
