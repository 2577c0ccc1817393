// Every error a person can meet saving and loading inputs in the window:
// each shows one message naming the file once, and the form stays as it
// was. Also where the inputs are kept at quit, as the environment says.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "app/CDlgMain.h"
#include "inputs/InputFields.h"
#include "tests/app/OfflineNotices.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/ScopedEnv.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

class InputFileErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-errors-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A window whose dialogs answer `chosen_` and whose messages go to
  // `messages_`; the inputs are kept in `state_dir`, or where the
  // environment says when it is empty.
  std::unique_ptr<CDlgMain> Open(const QString& state_dir) {
    auto window = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
    window->Inputs().SetOptions({
        .choose_file = [this](bool) { return QString::fromStdString(chosen_.string()); },
        .show_message = [this](const QString& text) { messages_.push_back(text); },
        .state_dir = state_dir,
    });
    EXPECT_TRUE(window->Create(nullptr));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }
  std::unique_ptr<CDlgMain> Open() {
    return Open(QString::fromStdString((dir_ / "state").string()));
  }

  static void TypeSalary(CDlgMain& window, const char* digits) {
    QWidget& edit = window.InputForm().AmountEdits()[0];
    edit.setFocus();
    QTest::keyClicks(&edit, digits);
  }
  static void Chord(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
  }

  // The one new message names `file` once (in quotes) and says `says`.
  void ExpectOneMessage(const fs::path& file, const QString& says) {
    ASSERT_EQ(messages_.size(), 1u);
    const QString& message = messages_[0];
    const QString name = QString::fromStdString("\"" + file.string() + "\"");
    EXPECT_EQ(message.count(QString::fromStdString(file.string())), 1) << message.toStdString();
    EXPECT_TRUE(message.contains(name)) << message.toStdString();
    EXPECT_TRUE(message.contains(says)) << message.toStdString();
    messages_.clear();
  }

  fs::path dir_;
  fs::path chosen_;
  std::vector<QString> messages_;
};

TEST_F(InputFileErrors, EachLoadErrorShowsItsMessage) {
  auto window = Open();
  TypeSalary(*window, "5000");
  const FieldValues before = window->InputForm().Fields();

  const fs::path fifo = dir_ / "fifo.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, dir_ / "to-fifo.txt");
  fs::create_directory(dir_ / "folder.txt");
  std::ofstream(dir_ / "big.txt") << std::string((1 << 20) + 1, '#');
  std::ofstream(dir_ / "bad.txt") << "TotalSalary=1\n# ok\nSalary=2\n";
  std::ofstream(dir_ / "utf16.txt") << std::string("\xFF\xFET\0=\0", 6);
  std::ofstream(dir_ / "mac.txt") << "TotalSalary=1\rWithheldIncomeTax=2\r";
  std::ofstream(dir_ / "kids.txt") << "ChildrenCount=-1\n";
  const struct {
    const char* file;
    const char* says;
  } cases[] = {
      {"missing.txt", "No such file or directory"},
      // Nothing but a regular file, and without waiting for a writer.
      {"fifo.txt", "보통 파일이 아닙니다"},
      {"to-fifo.txt", "보통 파일이 아닙니다"},
      {"folder.txt", "보통 파일이 아닙니다"},
      {"big.txt", "1 MiB"},
      {"bad.txt", "3번째 줄: \"Salary\": 알 수 없는"},
      {"utf16.txt", "UTF-16"},
      {"mac.txt", "1번째 줄: 줄바꿈(LF) 없는 CR"},
      {"kids.txt", "인원은 0 이상"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    chosen_ = dir_ / c.file;
    Chord(Qt::Key_O);
    ExpectOneMessage(chosen_, QString::fromUtf8(c.says));
    EXPECT_EQ(window->InputForm().Fields(), before);
  }
  EXPECT_EQ(fs::symlink_status(fifo).type(), fs::file_type::fifo);
}

TEST_F(InputFileErrors, EachSaveErrorShowsItsMessage) {
  auto window = Open();
  TypeSalary(*window, "5000");
  const FieldValues before = window->InputForm().Fields();
  fs::create_directory(dir_ / "folder.txt");

  const struct {
    const char* name;
    fs::path file;
    const char* says;
  } cases[] = {
      {"a missing directory", dir_ / "missing" / "in.txt", "No such file or directory"},
      {"a directory", dir_ / "folder.txt", "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chosen_ = c.file;
    Chord(Qt::Key_S);
    ExpectOneMessage(chosen_, QString::fromUtf8(c.says));
    EXPECT_EQ(window->InputForm().Fields(), before);
  }

  {
    // Past a file-size limit the write fails with its error; the program
    // ignores SIGXFSZ for that, as done here.
    SCOPED_TRACE("a file-size limit");
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit limit = old_limit;
    limit.rlim_cur = 8;  // the file's first line alone is longer
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    chosen_ = dir_ / "limited.txt";
    Chord(Qt::Key_S);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    ExpectOneMessage(chosen_, QStringLiteral("File too large"));
    EXPECT_FALSE(fs::exists(chosen_));
    EXPECT_EQ(window->InputForm().Fields(), before);
  }

  if (geteuid() != 0) {
    SCOPED_TRACE("a directory that may not be written");
    fs::create_directory(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    chosen_ = dir_ / "locked" / "in.txt";
    Chord(Qt::Key_S);
    ExpectOneMessage(chosen_, QStringLiteral("Permission denied"));
  }
  // Nothing but the directories made above: no staged file left behind.
  for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
    EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// The kept inputs go to $XDG_STATE_HOME/wendrup when it is absolute, else
// to ~/.local/state/wendrup; each case writes them at quit and looks.
TEST_F(InputFileErrors, TheStateDirectoryComesFromTheEnvironment) {
  const fs::path home = dir_ / "home";
  const fs::path in_home = home / ".local" / "state" / "wendrup" / "last-input.txt";
  const fs::path absolute = dir_ / "xdg";
  const struct {
    const char* name;
    const char* xdg_state_home;  // nullptr: unset
    fs::path kept;
  } cases[] = {
      {"absolute", absolute.c_str(), absolute / "wendrup" / "last-input.txt"},
      {"relative, so ignored", "relative/state", in_home},
      {"unset", nullptr, in_home},
      {"empty", "", in_home},
  };
  const fs::path cwd = fs::current_path();
  fs::create_directory(dir_ / "cwd");
  fs::current_path(dir_ / "cwd");  // where a relative directory would wrongly go
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home);
    fs::remove_all(absolute);
    const testing::ScopedEnv home_env("HOME", home.c_str());
    const testing::ScopedEnv state_env("XDG_STATE_HOME", c.xdg_state_home);
    auto window = Open(QString());
    EXPECT_EQ(window->Inputs().LastInputsPath().toStdString(), c.kept.string());
    TypeSalary(*window, "42000000");
    window->close();
    EXPECT_EQ(testing::ReadFile(c.kept),
              "# Wendrup 2008 입력 (이름=값)\nYear=2008\nTotalSalary=42,000,000\n");
    EXPECT_TRUE(fs::is_empty(dir_ / "cwd"));
  }
  fs::current_path(cwd);
}

TEST_F(InputFileErrors, AHeadCountCannotBeNegative) {
  auto window = Open();
  CSubEdit& children =
      *qobject_cast<CSubEdit*>(window->InputForm().FieldControl(FieldNamed("ChildrenCount")));
  children.setFocus();
  QTest::keyClicks(&children, "-2");
  EXPECT_EQ(children.text().toStdString(), "2");
  EXPECT_EQ(window->InputForm().Fields()[*FindField("ChildrenCount")], 2);
  // Two children at 1,000,000 each on row 6.
  EXPECT_EQ(children.Target()->text().remove(u',').toInt(), 2'000'000);
}

}  // namespace
}  // namespace wendrup
