// What the opener hands the desktop: an absolute path as its file://
// address, anything else as the address it is - and the report's path is
// absolute also under a relative TMPDIR.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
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

// The report's opener hears what xdg-open says: a stand-in xdg-open of the
// test's own, first on PATH, that takes the file or fails.
TEST(OpenTarget, AFailingXdgOpenIsHeard) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const std::string path = bin.path().toStdString() + ":/usr/bin:/bin";
  testing::ScopedEnv on_path("PATH", path.c_str());
  for (const int status : {0, 3}) {
    SCOPED_TRACE(status);
    QFile script(bin.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write(QStringLiteral("#!/bin/sh\nexit %1\n").arg(status).toLatin1());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QObject context;
    int failures = 0;
    ASSERT_TRUE(OpenFileWatched(QStringLiteral("/tmp/result_back_tax.html"), &context,
                                [&] { ++failures; }));
    // Until the stand-in has ended and been heard (its process is let go).
    for (int i = 0; i < 400 && !context.findChildren<QProcess*>().isEmpty(); ++i) QTest::qWait(25);
    EXPECT_TRUE(context.findChildren<QProcess*>().isEmpty());
    EXPECT_EQ(failures, status == 0 ? 0 : 1);
  }
}

}  // namespace
}  // namespace wendrup
