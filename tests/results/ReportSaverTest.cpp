// Saving the report: the page from the template resource, written into the
// temporary directory, opened, overwritten, never written through a planted
// link, and never failing without a word.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "results/ReportBuilder.h"
#include "results/ReportSaver.h"
#include "tests/engine/TestSheet.h"
#include "tests/support/ScopedEnv.h"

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
    return QByteArray::fromStdString(BuildReport(sheet.Sheet()).page);
  }

  QTemporaryDir dir;
  ReportSaveOptions options;
  QString target;
  QStringList opened;
  QStringList messages;
  testing::TestSheet sheet;
};

TEST_F(ReportSaverTest, APageNothingCouldOpenIsToldWithWhereItIs) {
  options.opener = [this](const QString& path) {
    opened << path;
    return false;  // no browser started
  };
  Enter("1,000,000");
  EXPECT_EQ(SaveReport(sheet.Sheet(), nullptr, options), target);
  EXPECT_EQ(opened, QStringList{target});
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().contains(target)) << messages.front().toStdString();
  EXPECT_TRUE(messages.front().contains(QStringLiteral("웹 브라우저")));
}

TEST_F(ReportSaverTest, WritesThePageAsUtf8AndOpensIt) {
  Enter("1,000,000");
  EXPECT_EQ(SaveReport(sheet.Sheet(), nullptr, options), target);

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
  SaveReport(sheet.Sheet(), nullptr, options);
  Enter("2,000,000");  // now a refund
  SaveReport(sheet.Sheet(), nullptr, options);

  EXPECT_EQ(ReadAll(target), ExpectedPage());
  EXPECT_TRUE(ReadAll(target).contains("992,750원"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("result_back_tax.html")})
      << "nothing left behind";
  EXPECT_EQ(opened, (QStringList{target, target}));
}

// Something that is not our own earlier report holds the fixed name: it is
// left as it is, and the page goes to a fresh name beside it.
TEST_F(ReportSaverTest, ANameHeldByAnythingElseGivesAFreshName) {
  const QString victim = dir.filePath(QStringLiteral("victim.html"));
  {
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("original");
  }
  const QByteArray native = QFile::encodeName(target);
  const struct {
    const char* name;
    std::function<bool()> plant;  // false: cannot be planted here
    std::function<bool()> intact;
  } cases[] = {
      {"a link", [&] { return QFile::link(victim, target); },
       [&] {
         return QFileInfo(target).symLinkTarget() == victim && ReadAll(victim) == "original";
       }},
      {"a directory", [&] { return QDir(dir.path()).mkdir(QFileInfo(target).fileName()); },
       [&] { return QFileInfo(target).isDir(); }},
      {"a named pipe", [&] { return mkfifo(native.constData(), 0600) == 0; },
       [&] {
         struct stat info {};
         return lstat(native.constData(), &info) == 0 && S_ISFIFO(info.st_mode);
       }},
      // Only root can give a file away; as anyone else the case is skipped.
      {"another user's file",
       [&] {
         if (geteuid() != 0) return false;
         QFile file(target);
         if (!file.open(QIODevice::WriteOnly) || file.write("theirs") != 6) return false;
         file.close();
         return chown(native.constData(), 65534, 65534) == 0;
       },
       [&] { return ReadAll(target) == "theirs" && QFileInfo(target).ownerId() == 65534; }},
  };
  Enter("1,000,000");
  const QRegularExpression fresh(QStringLiteral("^result_back_tax-[A-Za-z0-9]{6}\\.html$"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(target);
    QDir(dir.path()).rmdir(QStringLiteral("result_back_tax.html"));
    if (!c.plant()) continue;
    opened.clear();

    const QString saved = SaveReport(sheet.Sheet(), nullptr, options);
    EXPECT_EQ(QFileInfo(saved).absolutePath(), dir.path());
    EXPECT_TRUE(fresh.match(QFileInfo(saved).fileName()).hasMatch()) << saved.toStdString();
    EXPECT_EQ(ReadAll(saved), ExpectedPage());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(saved).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "readable by the user alone";
    EXPECT_EQ(opened, QStringList{saved});
    EXPECT_TRUE(c.intact());
    EXPECT_TRUE(messages.isEmpty());
    QFile::remove(saved);
  }
}

// While the fixed name stays held, the saves of one run share one fresh
// page; once that page is no longer our own file, the next gets a new one.
TEST_F(ReportSaverTest, SavesWhileTheNameIsHeldReuseTheirFreshPage) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("result_back_tax.html")));
  const auto fresh_pages = [&] {
    return QDir(dir.path())
        .entryList({QStringLiteral("result_back_tax-*")},
                   QDir::AllEntries | QDir::System | QDir::Hidden);
  };
  ReportSaveMemory memory;
  Enter("1,000,000");
  const QString first = SaveReport(sheet.Sheet(), nullptr, options, &memory);
  ASSERT_FALSE(first.isEmpty());
  Enter("2,000,000");  // now a refund
  EXPECT_EQ(SaveReport(sheet.Sheet(), nullptr, options, &memory), first);
  EXPECT_TRUE(ReadAll(first).contains("992,750원"));
  EXPECT_EQ(fresh_pages().size(), 1);

  // Someone put a link in its place: the link stays, the page goes elsewhere.
  const QString victim = dir.filePath(QStringLiteral("victim.html"));
  ASSERT_TRUE(QFile::remove(first));
  ASSERT_TRUE(QFile::link(victim, first));
  const QString second = SaveReport(sheet.Sheet(), nullptr, options, &memory);
  EXPECT_NE(second, first);
  EXPECT_EQ(ReadAll(second), ExpectedPage());
  EXPECT_EQ(QFileInfo(first).symLinkTarget(), victim);
  EXPECT_FALSE(QFileInfo::exists(victim));
  EXPECT_EQ(fresh_pages().size(), 2);
  EXPECT_EQ(opened, (QStringList{first, first, second}));
  EXPECT_TRUE(messages.isEmpty());
}

// The report cannot be written: a message names the file and the reason,
// nothing is opened and nothing is left behind. Root ignores permission
// bits, so the read-only directory is tried only as anyone else.
TEST_F(ReportSaverTest, AFailedWriteIsToldAndNothingOpens) {
  const QString file = dir.filePath(QStringLiteral("file"));
  {
    QFile plain(file);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  }
  const QString read_only = dir.filePath(QStringLiteral("read-only"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("read-only")));
  ASSERT_TRUE(QFile::setPermissions(read_only, QFile::ReadOwner | QFile::ExeOwner));
  const struct {
    const char* name;
    QString temp_dir;
    int error;
  } cases[] = {
      {"a missing directory", dir.filePath(QStringLiteral("gone")), ENOENT},
      {"a file for the directory", file, ENOTDIR},
      {"a read-only directory", read_only, EACCES},
  };
  Enter("1,000,000");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error == EACCES && geteuid() == 0) continue;
    messages.clear();
    options.temp_dir = c.temp_dir;
    EXPECT_TRUE(SaveReport(sheet.Sheet(), nullptr, options).isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("결과 파일을 저장할 수 없습니다.")));
    EXPECT_TRUE(messages[0].contains(c.temp_dir + QStringLiteral("/result_back_tax.html")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromLocal8Bit(std::strerror(c.error))))
        << messages[0].toStdString();
    EXPECT_TRUE(opened.isEmpty());
  }
  EXPECT_TRUE(QDir(read_only).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  QFile::setPermissions(read_only, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A full disk, as a file size limit of 100 bytes makes it (for root too):
// the write of either name fails half-way, and the file it began goes again.
TEST_F(ReportSaverTest, AWriteThatFailsHalfWayLeavesNothingBehind) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("free")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("held")));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("victim.html")),
                          dir.filePath(QStringLiteral("held/result_back_tax.html"))));
  Enter("1,000,000");

  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
  struct rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const struct {
    const char* name;
    QString temp_dir;
    QStringList left;
  } cases[] = {
      {"the fixed name", dir.filePath(QStringLiteral("free")), {}},
      {"a fresh name", dir.filePath(QStringLiteral("held")), {"result_back_tax.html"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    options.temp_dir = c.temp_dir;
    EXPECT_TRUE(SaveReport(sheet.Sheet(), nullptr, options).isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
        << messages[0].toStdString();
    EXPECT_EQ(QDir(c.temp_dir)
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              c.left);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(opened.isEmpty());
}

// Without a hook the message is the platform's box with the program's title.
TEST_F(ReportSaverTest, TheFailureIsShownInAMessageBox) {
  options.show_message = nullptr;
  options.temp_dir = dir.filePath(QStringLiteral("gone"));
  QString title;
  QString text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  EXPECT_TRUE(SaveReport(sheet.Sheet(), nullptr, options).isEmpty());
  EXPECT_EQ(title, QStringLiteral("Orvanta"));
  EXPECT_TRUE(text.contains(QStringLiteral("gone/result_back_tax.html"))) << text.toStdString();
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ReportSaverTest, AMissingTemplateIsToldAndGivesAnEmptyPage) {
  options.template_id = 1;  // no such resource
  Enter("1,000,000");
  EXPECT_EQ(SaveReport(sheet.Sheet(), nullptr, options), target);
  EXPECT_EQ(messages, QStringList{QStringLiteral("리소스를 찾을 수 없거나 불러올 수 없습니다.")});
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(ReadAll(target), QByteArray());
  EXPECT_EQ(opened, QStringList{target});
}

TEST(ReportFilePath, IsInTheUsersTemporaryDirectory) {
  testing::ScopedEnv tmpdir("TMPDIR", nullptr);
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
    tmpdir.Set(c.tmpdir);
    EXPECT_EQ(ReportFilePath(), QString::fromLatin1(c.path));
  }
}

}  // namespace
}  // namespace wendrup
