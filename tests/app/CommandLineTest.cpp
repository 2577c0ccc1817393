// The window program's command line: `wendrup [--no-notices] [FILE]`. An
// unknown option or a second file is refused with a message and status 2,
// before any window; --help and --version need no display.
#include <gtest/gtest.h>

#include <csignal>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>

namespace wendrup {
namespace {

struct Outcome {
  int status;
  QString out, err;
};

// Runs the program; without a display at all when `display` is false.
Outcome RunProgram(const QStringList& args, bool display = true) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  if (display) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
  } else {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  }
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(WENDRUP_PROGRAM), args);
  // A window left open would be killed here, and fail the test.
  if (!program.waitForFinished(10000)) program.kill();
  program.waitForFinished();
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, OptionsAndASecondFileAreRefused) {
  struct Case {
    QStringList args;
    const char* told;
  } const cases[] = {
      {{"--bogus"}, "알 수 없는 옵션입니다: \"--bogus\""},
      {{"-x"}, "알 수 없는 옵션입니다: \"-x\""},
      // The option named is the one that is unknown, and shown escaped.
      {{"--help", "--bogus"}, "알 수 없는 옵션입니다: \"--bogus\""},
      {{"a.txt", "-\x1b[2J\n"}, "알 수 없는 옵션입니다: \"-\\x1B[2J\\n\""},
      {{"a.txt", "b.txt"}, "입력 파일은 하나만 줄 수 있습니다."},
      {{"--", "a.txt", "--help"}, "입력 파일은 하나만 줄 수 있습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const Outcome outcome = RunProgram(c.args);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_TRUE(outcome.err.contains(QString::fromUtf8(c.told))) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.contains(QStringLiteral("사용법: wendrup [--no-notices] [입력 파일]")));
  }
}

TEST(CommandLine, HelpAndVersionAnswerWithOrWithoutADisplay) {
  for (const bool display : {true, false}) {
    SCOPED_TRACE(display ? "with a display" : "without a display");
    const Outcome help = RunProgram({"--help"}, display);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("사용법: wendrup [--no-notices] [입력 파일]\n")))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--no-notices")));
    const Outcome version = RunProgram({"--version"}, display);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.toStdString(), "wendrup 1.1.9.7\n");
  }
  // Anything else still needs a display, and says so in Korean.
  const Outcome none = RunProgram({}, false);
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(
      none.err.startsWith(QStringLiteral("wendrup: 창을 띄울 화면(디스플레이)이 없습니다.")))
      << none.err.toStdString();
  EXPECT_TRUE(none.err.contains(QStringLiteral("xvfb-run"))) << none.err.toStdString();
}

TEST(CommandLine, HelpPrintsTheUsage) {
  // With a file beside it too: --help is an option the program knows.
  for (const QStringList& args :
       {QStringList{"--help"}, QStringList{"--help", "x"}, QStringList{"x", "--help"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome outcome = RunProgram(args);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(
        outcome.out.startsWith(QStringLiteral("사용법: wendrup [--no-notices] [입력 파일]\n")));
  }
}

// A file-size limit makes a save fail with its message; the signal that
// would end the program at the limit is ignored from the start.
TEST(CommandLine, TheWindowIgnoresTheFileSizeSignal) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(QStringLiteral(WENDRUP_PROGRAM), QStringList{});
  ASSERT_TRUE(program.waitForStarted());
  const QString status = QStringLiteral("/proc/%1/status").arg(program.processId());
  bool ignored = false;
  for (int tries = 0; tries < 100 && !ignored; ++tries) {
    QFile file(status);
    if (file.open(QIODevice::ReadOnly))
      for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
          ignored = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1;
    if (!ignored) QThread::msleep(20);
  }
  program.kill();
  program.waitForFinished();
  EXPECT_TRUE(ignored);
}

}  // namespace
}  // namespace wendrup
