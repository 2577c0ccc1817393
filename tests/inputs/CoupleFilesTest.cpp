// A couple's two files: the person lines found, problems named by file and
// line, and each file written back with the persons the split moved.
#include "inputs/CoupleFiles.h"

#include <gtest/gtest.h>

namespace wendrup {
namespace {

CoupleFile Read(const std::string& name, const std::string& text) {
  Result<CoupleFile> file = ReadCoupleFile("\"" + name + "\"", text);
  EXPECT_TRUE(file.Ok()) << file.Message();
  return file.Ok() ? file.Value() : CoupleFile{};
}

constexpr Side A = Side::A, B = Side::B;

TEST(CoupleFiles, PersonsSwappedKeepEveryOtherLine) {
  const CoupleFile a = Read("a",
                            "# 남편\nSelf=Male 1970-01-01\nPerson=Parent Male 1936-05-05\n"
                            "Person=Child Male 1999-01-01 Label=첫째\nTotalSalary=1\n");
  const CoupleFile b = Read("b",
                            "\xEF\xBB\xBFSelf=Female 1972-01-01\r\nTotalSalary=2\r\n"
                            "Person=Sibling Female 1990-02-02\r\n# 끝\r\n");
  EXPECT_EQ(a.person_lines, (std::vector<int>{3, 4}));
  EXPECT_EQ(b.person_lines, std::vector<int>{3});
  // The father goes to B, the sister to A; the child stays.
  const CoupleClaim claim{{B, A, A}, {std::nullopt, std::nullopt, std::nullopt}};
  EXPECT_EQ(SplitFileText(a, b, claim, A),
            "# 남편\nSelf=Male 1970-01-01 Married\nPerson=Child Male 1999-01-01 Label=첫째\n"
            "Person=Sibling Female 1990-02-02\nTotalSalary=1\n");
  // B's line ends stay CR LF, and so do those of the lines it takes over;
  // the father takes the place of its last Person= line, the one that left.
  EXPECT_EQ(SplitFileText(a, b, claim, B),
            "\xEF\xBB\xBFSelf=Female 1972-01-01 Married\r\nTotalSalary=2\r\n"
            "Person=Parent Male 1936-05-05\r\n# 끝\r\n");
}

TEST(CoupleFiles, APersonTakenByAFileWithoutPersonsFollowsItsSelfLine) {
  // A's Self= line says "Married" already and stays as written.
  const CoupleFile a = Read("a", "Self=Male  1970-01-01 Married\nPerson=Parent Male 1936-05-05\n");
  const CoupleFile b = Read("b", "TotalSalary=2\nSelf=Female 1972-01-01");  // no line end
  const CoupleClaim claim{{B}, {std::nullopt}};
  EXPECT_EQ(SplitFileText(a, b, claim, B),
            "TotalSalary=2\nSelf=Female 1972-01-01 Married\nPerson=Parent Male 1936-05-05\n");
  EXPECT_EQ(SplitFileText(a, b, claim, A), "Self=Male  1970-01-01 Married\n");
}

TEST(CoupleFiles, ProblemsNameTheirFilesAndLines) {
  const CoupleFile a = Read("a", "Self=Male 1970-01-01\n\nPerson=Parent Male 1936-05-05\n");
  const CoupleFile b = Read("b", "Self=Female 1972-01-01\nPerson=Parent Male 1936-05-05 Label=x\n");
  const std::optional<CoupleProblem> problem = FindCoupleProblem(CoupleOf(a, b));
  ASSERT_TRUE(problem);
  EXPECT_EQ(DescribeCoupleProblem(*problem, a, b)
                .rfind("\"a\" 3번째 줄과 \"b\" 2번째 줄: 같은 사람(직계존속 1936-05-05)이", 0),
            0u);
  const Result<CoupleFile> no_self = ReadCoupleFile("\"c\"", "TotalSalary=1\n");
  ASSERT_FALSE(no_self.Ok());
  EXPECT_EQ(no_self.Message().rfind("\"c\": 맞벌이 계산에는 본인(Self=) 줄이 필요합니다", 0), 0u);
}

}  // namespace
}  // namespace wendrup
