// What the opener hands the desktop: an absolute path as its file://
// address, anything else as the address it is - and the report's path is
// absolute also under a relative TMPDIR.
#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "platform/Shell.h"
#include "results/ReportSaver.h"
#include "tests/support/ScopedEnv.h"

namespace wendrup {
namespace {

TEST(OpenTarget, AbsolutePathsAreFilesAnythingElseAnAddress) {
  struct Case {
    QString target, expected;
  } const cases[] = {
      {"http://home.example/notice", "http://home.example/notice"},
      {"mailto:me@home.example", "mailto:me@home.example"},
      {"/tmp/result_back_tax.html", "file:///tmp/result_back_tax.html"},
      {"/tmp/with space.html", "file:///tmp/with%20space.html"},
      {"/tmp/a:b/report.html", "file:///tmp/a:b/report.html"},
      // Not a path: nothing is guessed from the text.
      {"a:b/report.html", "a:b/report.html"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UrlOfTarget(c.target).toString(QUrl::FullyEncoded).toStdString(),
              QUrl(c.expected).toString(QUrl::FullyEncoded).toStdString())
        << c.target.toStdString();
  EXPECT_EQ(UrlOfTarget("/tmp/a:b/report.html").scheme(), "file");
  EXPECT_EQ(UrlOfTarget("a:b/report.html").scheme(), "a");
  EXPECT_TRUE(UrlOfTarget(QString()).isEmpty());
}

TEST(OpenTarget, TheReportUnderARelativeTmpdirOpensByItsAbsoluteAddress) {
  testing::ScopedEnv tmpdir("TMPDIR", nullptr);
  struct Case {
    const char* tmpdir;
    QString file;
  } const cases[] = {
      {"relative/tmp", QDir::currentPath() + "/relative/tmp/result_back_tax.html"},
      {"a:b", QDir::currentPath() + "/a:b/result_back_tax.html"},  // no scheme "a"
      {"/var/tmp/", "/var/tmp/result_back_tax.html"},
  };
  for (const Case& c : cases) {
    tmpdir.Set(c.tmpdir);
    const QString path = ReportFilePath();
    const QUrl url = UrlOfTarget(path);
    EXPECT_EQ(path.toStdString(), c.file.toStdString());
    EXPECT_EQ(url.scheme(), "file") << c.tmpdir;
    EXPECT_EQ(url.toLocalFile().toStdString(), c.file.toStdString());
  }
}

}  // namespace
}  // namespace wendrup
