// wendrup-settle --couple: a working couple's two files settled together,
// the split shown, its lines, the refusals and the files written back.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/RunSettle.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;

// The husband and wife of the worked example: the father (1936, no income,
// 2,500,000 of medical) listed by the husband. With H the couple pays
// 5,290,582 + 2,426,490 = 7,717,072; with W 5,888,982 + 1,715,890 =
// 7,604,872, 112,200 less (the medical floor is 3 % of the claimant's salary).
constexpr char kHusband[] =
    "# 남편\n"
    "Self=Male 1970-01-01\n"
    "Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000\n"
    "TotalSalary=60,000,000\nNationalPension=1,944,000\n"
    "HealthInsurance=1,500,000\nEmploymentInsurance=270,000\n";
constexpr char kWife[] =
    "Self=Female 1972-01-01\n"
    "# 아내의 항목\n"
    "TotalSalary=40,000,000\nNationalPension=1,800,000\n"
    "HealthInsurance=1,000,000\nEmploymentInsurance=180,000\n";

constexpr char kFatherLine[] = "Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000\n";

class CoupleTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-couple-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    husband_ = Write("h.txt", kHusband);
    wife_ = Write("w.txt", kWife);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  Outcome Settle(const std::vector<std::string>& args) {
    return testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, args);
  }

  fs::path dir_;
  std::string husband_, wife_;
};

TEST_F(CoupleTool, SummarySaysWhoClaimsWhomAndTheSaving) {
  const Outcome run = Settle({"--couple", husband_, wife_});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* part : {
           "1. 아버지 1936-05-05 (A \"",
           "): B가 공제\n",
           "직계존속 기본공제, 경로우대(70세 이상), 의료비 2,500,000원(한도 없음)",
           "A가 공제하면 부부가 112,200원 더 냅니다",
           "결정세액 5,888,982원, 납부할 세액 5,888,982원",
           "결정세액 1,715,890원, 납부할 세액 1,715,890원",
           "부부 결정세액 합계: 7,604,872원",
           "입력대로 나누면: 7,717,072원 (이 배분이 112,200원 적습니다)",
       })
    EXPECT_NE(run.out.find(part), std::string::npos) << part << "\n" << run.out;
  // Nothing written without --apply.
  EXPECT_EQ(testing::ReadFile(husband_), kHusband);
}

TEST_F(CoupleTool, LinesOfBothSpousesAndTheSplit) {
  const Outcome run = Settle({"--couple", husband_, wife_, "--lines"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = testing::Lines(run.out);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  for (const char* line :
       {"A.Line64Total=5888982", "A.Line67Total=5888982", "B.Line64Total=1715890",
        "B.Line67Total=1715890", "B.Line29FemaleHouseholder=500000", "A.Line29FemaleHouseholder=0",
        "B.Line27Elderly=1500000", "Claim.1=B", "Couple.Total=7604872", "Couple.AsEntered=7717072",
        "Couple.Saving=112200"})
    EXPECT_TRUE(has(line)) << line;
  // The father has no 자녀양육비; every line of each spouse is there once.
  EXPECT_EQ(run.out.find("ChildCare."), std::string::npos);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("A.Line"); }),
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("B.Line"); }));
}

TEST_F(CoupleTool, ChildCareLinesForEachChildUnderSix) {
  // H: 90,000,000 (26 %); a child of 2005 with 3,000,000 of medical is best
  // claimed by W (lower medical floor) while H takes the 자녀양육비: worked
  // by hand in the split's own tests, 14,931,906 against 15,083,706.
  const std::string h = Write("h90.txt",
                              "Self=Male 1965-01-01\nPerson=Child Female 2005-05-05 "
                              "Medical=3,000,000\nTotalSalary=90,000,000\n"
                              "NationalPension=1,944,000\nHealthInsurance=2,000,000\n"
                              "EmploymentInsurance=500,000\nWithheldIncomeTax=9,000,000\n");
  const std::string w = Write("w40.txt", std::string(kWife) + "WithheldIncomeTax=2,000,000\n");
  const Outcome run = Settle({"--couple", h, w, "--lines"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"Claim.1=B\n", "ChildCare.1=A\n", "A.Line67Total=3129016\n", "B.Line67Total=-297110\n",
        "Couple.Total=14931906\n", "Couple.Saving=151800\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  // W has the child and no 자녀양육비, H one 자녀양육비 and no child: the
  // warning says when that is right.
  EXPECT_NE(run.err.find("주의: A "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("배우자가 그 자녀의 기본공제를 받을 때"), std::string::npos) << run.err;

  // Explained, H's 자녀양육비 names the child W claims. Its other choice,
  // the 자녀양육비 with W too: H's base 68,556,000, tax 68,556,000 × 26% −
  // 5,220,000 = 12,604,560, line 64 13,315,016; W's base 18,470,000, line 64
  // 1,715,890; 15,030,906 in all, 99,000 more than 14,931,906.
  const Outcome explained = Settle({"--couple", h, w, "--explain"});
  ASSERT_EQ(explained.status, 0) << explained.err;
  EXPECT_NE(
      explained.out.find("6세 이하 자녀 1명(자녀 2005-05-05(기본공제는 배우자)) × 1,000,000원"),
      std::string::npos)
      << explained.out;
  EXPECT_NE(explained.out.find("자녀양육비를 B가 받으면 부부가 99,000원 더 냅니다"),
            std::string::npos);
}

TEST_F(CoupleTool, ExplainGivesBothSettlementsAndEachChoice) {
  const Outcome run = Settle({"--couple", husband_, wife_, "--explain"});
  ASSERT_EQ(run.status, 0) << run.err;
  const size_t a = run.out.find("== A "), b = run.out.find("== B "),
               split = run.out.find("== 배분 ==");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(split, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, split);
  // W's working names the father she claims; H's does not.
  const std::string wife_part = run.out.substr(b, split - b);
  EXPECT_NE(wife_part.find("아버지 1936-05-05"), std::string::npos);
  EXPECT_EQ(run.out.substr(a, b - a).find("아버지 1936-05-05"), std::string::npos);
  EXPECT_NE(run.out.find("A가 공제하면 부부가 112,200원 더 냅니다", split), std::string::npos);
}

TEST_F(CoupleTool, RefusalsNameBothLinesAndExitWithTwo) {
  const std::string spouse =
      Write("spouse.txt", std::string(kHusband) + "Person=Spouse Female 1972-01-01\n");
  const std::string twice =
      Write("twice.txt", std::string(kWife) + "Person=Parent Male 1936-05-05\n");
  const std::string no_self = Write("noself.txt", "TotalSalary=40,000,000\n");
  std::string many_text = "Self=Female 1972-01-01\n";
  for (int i = 10; i < 27; ++i)
    many_text += "Person=Child Male 2000-01-" + std::to_string(i) + "\n";
  const std::string many = Write("many.txt", many_text);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } const cases[] = {
      {{"--couple", spouse, wife_}, "spouse.txt\" 8번째 줄: 맞벌이 계산에서는 배우자를"},
      {{"--couple", husband_, twice},
       "h.txt\" 3번째 줄과 \"" + twice + "\" 7번째 줄: 같은 사람(아버지 1936-05-05)이"},
      {{"--couple", husband_, no_self},
       "noself.txt\": 맞벌이 계산에는 본인(Self=) 줄이 필요합니다"},
      {{"--couple", husband_, many}, "가족 16명까지 계산합니다 (18명)"},
      {{"--couple", husband_, husband_}, "두 입력 파일이 같습니다"},
      {{"--couple", husband_, wife_, "--apply", "--report", "r.html"}, "--couple은"},
      {{"--apply", husband_}, "--apply는 --couple과 함께만"},
      {{"--couple", husband_, "-", "--apply"}, "표준 입력"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome run = Settle(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(testing::ReadFile(husband_), kHusband);
}

TEST_F(CoupleTool, ApplyMovesThePersonsKeepingEachFilesOwnLines) {
  chmod(wife_.c_str(), 0640);
  const Outcome run = Settle({"--couple", husband_, wife_, "--apply"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("두 파일에 이 배분을 적었습니다"), std::string::npos);
  EXPECT_EQ(
      testing::ReadFile(husband_),
      "# 남편\nSelf=Male 1970-01-01 Married\nTotalSalary=60,000,000\nNationalPension=1,944,000\n"
      "HealthInsurance=1,500,000\nEmploymentInsurance=270,000\n");
  EXPECT_EQ(testing::ReadFile(wife_),
            "Self=Female 1972-01-01 Married\nPerson=Parent Male 1936-05-05 Label=아버지 "
            "Medical=2,500,000\n# 아내의 항목\nTotalSalary=40,000,000\nNationalPension=1,800,000\n"
            "HealthInsurance=1,000,000\nEmploymentInsurance=180,000\n");
  struct stat st;
  ASSERT_EQ(stat(wife_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the mode of the file replaced
  // No staged file left beside them.
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();

  // A split as entered that is the best writes nothing, not even "Married".
  const std::string h2 = Write("h2.txt", "Self=Male 1970-01-01\nTotalSalary=60,000,000\n");
  const std::string w2 = Write("w2.txt", std::string(kWife) + kFatherLine);
  const Outcome best = Settle({"--couple", h2, w2, "--apply"});
  ASSERT_EQ(best.status, 0) << best.err;
  EXPECT_NE(best.out.find("옮길 사람이 없어 두 파일은 그대로입니다"), std::string::npos);
  EXPECT_EQ(testing::ReadFile(h2), "Self=Male 1970-01-01\nTotalSalary=60,000,000\n");

  // Applied once, the split as entered is the best: nothing moves.
  const Outcome again = Settle({"--couple", husband_, wife_, "--apply", "--lines"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("Couple.Saving=0\n"), std::string::npos);
  EXPECT_NE(again.out.find("Couple.Total=7604872\n"), std::string::npos);
}

TEST_F(CoupleTool, ApplyThatCannotWriteChangesNeitherFile) {
  // Under a file-size limit of 512 bytes the husband's new file (about 150)
  // can be written and the wife's (a long comment, over 600) cannot: the
  // husband's, staged first, must not be put in place without hers.
  const std::string wife = Write("long.txt", "# " + std::string(600, 'w') + "\n" + kWife);
  const Outcome run =
      testing::RunSettle("/bin/sh", dir_,
                         {"-c", "ulimit -f 1 && exec \"$0\" \"$@\"", WENDRUP_SETTLE_PROGRAM,
                          "--couple", husband_, wife, "--apply"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("배분을 쓸 수 없습니다"), std::string::npos) << run.err;
  EXPECT_EQ(testing::ReadFile(husband_), kHusband);
  EXPECT_EQ(testing::ReadFile(wife), "# " + std::string(600, 'w') + "\n" + kWife);
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

}  // namespace
}  // namespace wendrup
