// What the opener hands the desktop: addresses as they are, paths as
// absolute file:// addresses - also the report's path under a relative
// TMPDIR.
#include <gtest/gtest.h>

#include <QDir>
#include <QUrl>

#include "platform/Shell.h"
#include "results/ReportSaver.h"

namespace wendrup {
namespace {

TEST(OpenTarget, AddressesStayPathsBecomeAbsoluteFileAddresses) {
  const QString here = QDir::currentPath();
  struct Case {
    QString target, expected;
  } const cases[] = {
      {"http://home.example/notice", "http://home.example/notice"},
      {"mailto:me@home.example", "mailto:me@home.example"},
      {"/tmp/result_back_tax.html", "file:///tmp/result_back_tax.html"},
      {"/tmp/with space.html", "file:///tmp/with%20space.html"},
      {"tmp/result_back_tax.html", "file://" + here + "/tmp/result_back_tax.html"},
      {"./result_back_tax.html", "file://" + here + "/result_back_tax.html"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UrlOfTarget(c.target).toString(QUrl::FullyEncoded),
              QUrl(c.expected).toString(QUrl::FullyEncoded))
        << c.target.toStdString();
  EXPECT_TRUE(UrlOfTarget(QString()).isEmpty());
}

TEST(OpenTarget, TheReportUnderARelativeTmpdirOpensByItsAbsoluteAddress) {
  const QByteArray saved = qgetenv("TMPDIR");
  const bool had = qEnvironmentVariableIsSet("TMPDIR");
  qputenv("TMPDIR", "relative/tmp");
  const QUrl url = UrlOfTarget(ReportFilePath());
  if (had)
    qputenv("TMPDIR", saved);
  else
    qunsetenv("TMPDIR");
  EXPECT_EQ(url.scheme(), "file");
  EXPECT_EQ(url.toLocalFile(), QDir::currentPath() + "/relative/tmp/result_back_tax.html");
}

}  // namespace
}  // namespace wendrup
