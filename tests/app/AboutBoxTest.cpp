// The about box: its texts, the same every time it opens.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "app/CAboutDlg.h"

namespace wendrup {
namespace {

// Opens the box twice, each time as a new dialog, and expects the same title, fixed size, label
// texts and web link. The version line is first checked against its literal, then the label
// against it, so a new version number must be entered here too.
TEST(AboutBoxTest, ShowsVersionLinkAndCredits) {
  EXPECT_EQ(CAboutDlg::VersionLine(), QStringLiteral("2008년 Wendrup/Wendrup <1.1.9.7>\n"));
  for (int opening = 0; opening < 2; ++opening) {
    CAboutDlg about;
    ASSERT_TRUE(about.Create(nullptr));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Wendrup 정보"));
    EXPECT_EQ(about.size(), QSize(470, 132));
    EXPECT_EQ(about.VersionLabel().GetWindowText(), CAboutDlg::VersionLine());
    EXPECT_EQ(about.VersionLabel().GetLinkKind(), CLabel::LinkKind::Web);
    EXPECT_EQ(
        about.CreditsLabel().GetWindowText(),
        QStringLiteral("만든 사람: Orvanta 연말정산 계산기 팀\n문의: help@orvanta.example\n"));
  }
}

}  // namespace
}  // namespace wendrup
