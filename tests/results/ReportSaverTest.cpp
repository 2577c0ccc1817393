// Saving the report: the page from the template resource, written into the
// temporary directory, opened, overwritten, and never written through a
// planted link.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "results/ReportBuilder.h"
#include "results/ReportSaver.h"
#include "tests/engine/TestSheet.h"

namespace wendrup {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ReportSaverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    options.temp_dir = dir.path();
    options.opener = [this](const QString& target) {
      opened << target;
      return true;
    };
    options.show_message = [this](const QString& text) { messages << text; };
    target = dir.filePath(QStringLiteral("result_back_tax.html"));
  }
  // The worked example: salary 30,000,000 and `withheld` already paid.
  void Enter(const char* withheld) {
    sheet.Type(TotalSalary, "30,000,000");
    sheet.Type(WithheldIncomeTax, withheld);
    sheet.Compute();
  }
  QByteArray ExpectedPage() const {
    return QByteArray::fromStdString(BuildReport(sheet.sheet()).page);
  }

  QTemporaryDir dir;
  ReportSaveOptions options;
  QString target;
  QStringList opened;
  QStringList messages;
  testing::TestSheet sheet;
};

TEST_F(ReportSaverTest, WritesThePageAsUtf8AndOpensIt) {
  Enter("1,000,000");
  EXPECT_EQ(SaveReport(sheet.sheet(), nullptr, options), target);

  const QByteArray bytes = ReadAll(target);
  EXPECT_EQ(bytes, ExpectedPage());
  EXPECT_TRUE(bytes.startsWith("<!DOCTYPE")) << "no byte-order mark";
  EXPECT_TRUE(bytes.contains("107,250원"));
  struct stat info {};
  ASSERT_EQ(stat(QFile::encodeName(target).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u) << "readable by the user alone";
  EXPECT_EQ(opened, QStringList{target});
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReportSaverTest, SavingAgainOverwritesTheSameFile) {
  Enter("1,000,000");
  SaveReport(sheet.sheet(), nullptr, options);
  Enter("2,000,000");  // now a refund
  SaveReport(sheet.sheet(), nullptr, options);

  EXPECT_EQ(ReadAll(target), ExpectedPage());
  EXPECT_TRUE(ReadAll(target).contains("992,750원"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("result_back_tax.html")})
      << "nothing left behind";
  EXPECT_EQ(opened, (QStringList{target, target}));
}

TEST_F(ReportSaverTest, LeavesAPlantedLinkAndItsTargetAlone) {
  const QString victim = dir.filePath(QStringLiteral("victim.html"));
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("original");
  }
  ASSERT_TRUE(QFile::link(victim, target));

  Enter("1,000,000");
  EXPECT_TRUE(SaveReport(sheet.sheet(), nullptr, options).isEmpty());

  EXPECT_EQ(QFileInfo(target).symLinkTarget(), victim) << "the link was replaced";
  EXPECT_EQ(ReadAll(victim), "original") << "written through the link";
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(messages.isEmpty()) << "saving fails without a message";
}

TEST_F(ReportSaverTest, AFailedWriteStopsSilently) {
  options.temp_dir = dir.filePath(QStringLiteral("gone"));
  EXPECT_TRUE(SaveReport(sheet.sheet(), nullptr, options).isEmpty());
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ReportSaverTest, AMissingTemplateIsToldAndGivesAnEmptyPage) {
  options.template_id = 1;  // no such resource
  Enter("1,000,000");
  EXPECT_EQ(SaveReport(sheet.sheet(), nullptr, options), target);
  EXPECT_EQ(messages, QStringList{QStringLiteral("리소스를 찾을 수 없거나 불러올 수 없습니다.")});
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(ReadAll(target), QByteArray());
  EXPECT_EQ(opened, QStringList{target});
}

TEST(ReportFilePath, IsInTheUsersTemporaryDirectory) {
  const QByteArray saved = qgetenv("TMPDIR");
  const bool had = qEnvironmentVariableIsSet("TMPDIR");
  struct Case {
    const char* tmpdir;  // nullptr: unset
    const char* path;
  } const cases[] = {
      {"/var/tmp/user", "/var/tmp/user/result_back_tax.html"},
      {"/var/tmp/user/", "/var/tmp/user/result_back_tax.html"},
      {nullptr, "/tmp/result_back_tax.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpdir ? c.tmpdir : "(unset)");
    if (c.tmpdir)
      qputenv("TMPDIR", c.tmpdir);
    else
      qunsetenv("TMPDIR");
    EXPECT_EQ(ReportFilePath(), QString::fromLatin1(c.path));
  }
  if (had)
    qputenv("TMPDIR", saved);
  else
    qunsetenv("TMPDIR");
}

}  // namespace
}  // namespace wendrup
