// Saving and loading the form's inputs in the window: Ctrl+S and Ctrl+O,
// the title band's menu, the file given at start and the inputs kept at
// quit. The file dialogs are replaced by a chosen path.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "app/CDlgMain.h"
#include "inputs/InputFields.h"
#include "tests/app/OfflineNotices.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

// No test of this suite keeps its inputs in the user's own state directory.
class PrivateStateHome : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    setenv("XDG_STATE_HOME", name.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

 private:
  fs::path dir_;
};
const auto* const kStateHome = ::testing::AddGlobalTestEnvironment(new PrivateStateHome);

mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

class InputFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-inputs-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Opens a window whose file dialogs answer `chosen_` and whose messages go
  // to `messages_`.
  std::unique_ptr<CDlgMain> Open(const QString& startup = {}) {
    auto window = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
    window->Inputs().SetOptions({
        .choose_file = [this](bool) { return QString::fromStdString(chosen_.string()); },
        .show_message = [this](const QString& text) { messages_.push_back(text); },
        .state_dir = QString::fromStdString((dir_ / "state" / "wendrup").string()),
    });
    window->SetStartupInputs(startup);
    EXPECT_TRUE(window->Create(nullptr));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::processEvents();
    return window;
  }

  static void Type(CDlgMain& window, int edit, const char* keys) {
    QWidget& target = window.InputForm().AmountEdits()[edit];
    target.setFocus();
    QTest::keyClicks(&target, keys);
  }

  // A key chord sent to the widget with the focus, as the keyboard does.
  static void Chord(int key) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::ControlModifier);
  }

  fs::path dir_;
  fs::path chosen_;
  std::vector<QString> messages_;
};

TEST_F(InputFilesTest, SaveLoadSaveGivesTheSameBytes) {
  auto window = Open();
  Type(*window, 0, "30000000");
  Type(*window, 1, "1000000");
  CSubEdit& children =
      *qobject_cast<CSubEdit*>(window->InputForm().FieldControl(FieldNamed("ChildrenCount")));
  children.setFocus();
  QTest::keyClicks(&children, "2");
  window->InputForm().InputBoxButtons()[0].Press();  // the spouse

  chosen_ = dir_ / "first.txt";
  Chord(Qt::Key_S);
  EXPECT_TRUE(messages_.empty());
  const std::string saved = testing::ReadFile(chosen_);
  EXPECT_EQ(saved,
            "# Wendrup 2008 입력 "
            "(이름=값)\nYear=2008\nTotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n"
            "Spouse=1\nChildrenCount=2\n");
  EXPECT_EQ(ModeOf(chosen_), 0600u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  window->InputForm().StartOver();
  Chord(Qt::Key_O);
  EXPECT_TRUE(messages_.empty());
  const auto& amounts = window->InputForm().AmountEdits();
  amounts[1].setFocus();  // the focus leaves the total salary, which shows its separators
  EXPECT_EQ(amounts[0].text(), "30,000,000");
  EXPECT_EQ(amounts[2].text(), "1,000,000");  // the spouse's fixed amount
  EXPECT_EQ(window->InputForm().InputBoxButtons()[0].ShownBitmap(), CBtnInputBox::kCancelBitmap);

  chosen_ = dir_ / "second.txt";
  Chord(Qt::Key_S);
  EXPECT_EQ(testing::ReadFile(chosen_), saved);
}

// A FIFO chosen to save into is written into and stays a FIFO; one nobody
// reads fails at once with a message instead of freezing the window. A
// FIFO planted where the inputs are kept at quit is left as it is.
TEST_F(InputFilesTest, SavingIntoAFifoNeverReplacesIt) {
  auto window = Open();
  Type(*window, 0, "30000000");
  chosen_ = dir_ / "fifo.txt";
  ASSERT_EQ(mkfifo(chosen_.c_str(), 0600), 0);
  {
    // A reader already there, as the window does not wait for one; what
    // the save writes waits in the pipe.
    const int reader = open(chosen_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    Chord(Qt::Key_S);
    char bytes[256];
    const ssize_t n = read(reader, bytes, sizeof bytes);
    close(reader);
    EXPECT_TRUE(messages_.empty());
    ASSERT_GT(n, 0);
    EXPECT_EQ(std::string(bytes, static_cast<size_t>(n)),
              "# Wendrup 2008 입력 (이름=값)\nYear=2008\nTotalSalary=30,000,000\n");
  }
  Chord(Qt::Key_S);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains("읽는 프로그램이 없는 FIFO입니다"))
      << messages_[0].toStdString();
  EXPECT_EQ(fs::symlink_status(chosen_).type(), fs::file_type::fifo);

  const fs::path kept = dir_ / "state" / "wendrup" / "last-input.txt";
  fs::create_directories(kept.parent_path());
  ASSERT_EQ(mkfifo(kept.c_str(), 0600), 0);
  window->close();
  EXPECT_EQ(fs::symlink_status(kept).type(), fs::file_type::fifo);
  EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(InputFilesTest, ANameWithoutASuffixIsSavedAsTxt) {
  auto window = Open();
  Type(*window, 0, "30000000");
  chosen_ = dir_ / "no-suffix";
  Chord(Qt::Key_S);
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(fs::exists(dir_ / "no-suffix.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "no-suffix"));

  struct Case {
    QString chosen, written;
  } const cases[] = {
      {"/home/a/inputs", "/home/a/inputs.txt"},
      {"/home/a/inputs.txt", "/home/a/inputs.txt"},
      {"/home/a/inputs.ini", "/home/a/inputs.ini"},  // a suffix of the person's own
      {"/home/a.b/inputs", "/home/a.b/inputs.txt"},  // a dot in the directory is none
      {"", ""},                                      // nothing chosen
  };
  for (const Case& c : cases)
    EXPECT_EQ(WithInputFileSuffix(c.chosen).toStdString(), c.written.toStdString());
}

TEST_F(InputFilesTest, AFileWithAnErrorLeavesTheFormAsItWas) {
  auto window = Open();
  Type(*window, 0, "5000");
  const FieldValues before = window->InputForm().Fields();
  chosen_ = dir_ / "bad.txt";
  std::ofstream(chosen_) << "TotalSalary=30,000,000\n# ok\nSpouseDeduction=1,000,000\n";
  Chord(Qt::Key_O);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains("3번째 줄")) << messages_[0].toStdString();
  // The window names the field by its caption on the form.
  EXPECT_TRUE(messages_[0].contains(
      "계산되는 금액이라 입력할 수 없습니다: 대신 25.배우자공제를 입력하십시오"))
      << messages_[0].toStdString();
  EXPECT_EQ(window->InputForm().Fields(), before);

  // A missing file is named with the system's reason.
  chosen_ = dir_ / "missing.txt";
  Chord(Qt::Key_O);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_TRUE(messages_[1].contains("No such file")) << messages_[1].toStdString();
  EXPECT_EQ(window->InputForm().Fields(), before);
}

TEST_F(InputFilesTest, ALoadInTheResultViewShowsTheLoadedFigures) {
  auto window = Open();
  Type(*window, 0, "10000000");
  window->ResultButton().click();
  ASSERT_TRUE(window->IsResultView());
  const CLabel& salary = *window->ResultPanel().ValueLabel(Line21Salary);
  ASSERT_EQ(salary.GetWindowText().toStdString(), "10,000,000원");

  chosen_ = dir_ / "other.txt";
  std::ofstream(chosen_) << "TotalSalary=30,000,000\n";
  Chord(Qt::Key_O);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(salary.GetWindowText().toStdString(), "30,000,000원");
}

TEST_F(InputFilesTest, StartsWithTheFileGiven) {
  const fs::path file = dir_ / "start.txt";
  std::ofstream(file) << "TotalSalary=30,000,000\nHousingSavingsPayment=1,000\n";
  auto window = Open(QString::fromStdString(file.string()));
  QApplication::processEvents();
  const FieldValues fields = window->InputForm().Fields();
  EXPECT_EQ(fields[*FindField("TotalSalary")], 30'000'000);
  EXPECT_EQ(fields[*FindField("HousingSavingsPayment")], 1'000);
}

TEST_F(InputFilesTest, InputsKeptAtQuitComeBackOnlyWhenAsked) {
  const fs::path kept = dir_ / "state" / "wendrup" / "last-input.txt";
  {
    auto window = Open();
    window->close();  // nothing typed: nothing kept
    EXPECT_FALSE(fs::exists(kept));
  }
  {
    auto window = Open();
    Type(*window, 0, "42000000");
    window->close();
  }
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_EQ(ModeOf(kept), 0600u);
  EXPECT_EQ(ModeOf(kept.parent_path()), 0700u);

  auto window = Open();
  EXPECT_FALSE(window->InputForm().Fields()[*FindField("TotalSalary")]);  // not loaded unasked
  // The title band's menu, its item clicked.
  QStringList items;
  bool menu_shown = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    menu_shown = true;
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) items << action->text();
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("지난 입력 불러오기(&L)") && action->isEnabled()) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
    menu->close();
  });
  // A right press on the title band; Qt makes the menu event of it.
  testing::ClickAt(*window, QPoint(200, 20), Qt::RightButton);
  ASSERT_TRUE(menu_shown);
  EXPECT_TRUE(items.contains(QStringLiteral("입력 저장(&S)...")));
  EXPECT_TRUE(items.contains(QStringLiteral("입력 불러오기(&O)...")));
  EXPECT_EQ(window->InputForm().Fields()[*FindField("TotalSalary")], 42'000'000);
}

}  // namespace
}  // namespace wendrup
