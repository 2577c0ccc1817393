// What the keyboard reaches in the main window: the title band's menu by F10,
// Shift+F10 and the Menu key, its access keys and shortcuts, the notice link
// as a Tab stop, the Tab chain and the reading order from the top down, and
// the band that offers the kept inputs back at start.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "app/CDlgMain.h"
#include "inputs/InputFields.h"
#include "tests/app/OfflineNotices.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

// What a menu showed when it opened: where, its items and the current one.
struct ShownMenu {
  bool shown = false;
  QPoint top_left;
  QStringList items;
  QString current;
  QStringList shortcuts;  // of the items with one, as "text\tshortcut"
};

class KeyboardReachTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-keys-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
  }
  void TearDown() override { fs::remove_all(dir_); }

  QString StateDir() const { return QString::fromStdString((dir_ / "wendrup").string()); }

  std::unique_ptr<CDlgMain> Open(bool keep_last = false) {
    auto window = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
    window->Inputs().SetOptions({.choose_file = [](bool) { return QString(); },
                                 .show_message = [this](const QString& text) { messages_ << text; },
                                 .state_dir = StateDir()});
    window->SetSettingsFile(QString::fromStdString((dir_ / "settings.ini").string()));
    if (keep_last) window->KeepLastInputs();
    EXPECT_TRUE(window->Create(nullptr));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::processEvents();
    return window;
  }

  // Presses `key` on the focused widget and reads the menu that opens, then
  // presses `in_menu` there (Escape closes it).
  static ShownMenu KeyForMenu(Qt::Key key, Qt::KeyboardModifiers modifiers = {},
                              Qt::Key in_menu = Qt::Key_Escape) {
    ShownMenu seen;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      seen.shown = true;
      seen.top_left = menu->geometry().topLeft();
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        seen.items << action->text();
        if (!action->shortcut().isEmpty() && action->isShortcutVisibleInContextMenu())
          seen.shortcuts << action->text() + u'\t' + action->shortcut().toString();
      }
      if (menu->activeAction()) seen.current = menu->activeAction()->text();
      QTest::keyClick(menu, in_menu);
      if (menu->isVisible()) menu->close();
    });
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QTest::qWait(100);  // an edit's own menu opens without a loop of its own
    return seen;
  }

  void Keep(const char* text) {
    fs::create_directories(dir_ / "wendrup");
    std::ofstream(dir_ / "wendrup" / "last-input.txt") << text;
  }

  static std::optional<long long> Salary(CDlgMain& window) {
    const auto value = window.InputForm().Fields()[*FindField("TotalSalary")];
    return value ? std::optional<long long>(*value) : std::nullopt;
  }

  fs::path dir_;
  QStringList messages_;
};

TEST_F(KeyboardReachTest, F10AndTheMenuKeyOpenTheTitleBandsMenuAtTheBandFromAnywhere) {
  auto window = Open();
  const QPoint band = window->mapToGlobal(QPoint(0, 41));
  // From the total salary, from a command button, and in the result view.
  for (int where = 0; where < 3; ++where) {
    SCOPED_TRACE(where);
    if (where == 1) window->SaveButton().setFocus(Qt::TabFocusReason);
    if (where == 2) {
      window->ResultButton().click();
      ASSERT_TRUE(window->IsResultView());
    }
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
      const ShownMenu menu = KeyForMenu(key);
      ASSERT_TRUE(menu.shown) << key;
      EXPECT_TRUE(menu.items.contains(QStringLiteral("입력 저장(&S)...")));
      // Under the band, at its left; on its first item.
      EXPECT_EQ(menu.top_left.y(), band.y());
      EXPECT_LT(menu.top_left.x() - band.x(), 20);
      EXPECT_EQ(menu.current, QStringLiteral("입력 저장(&S)..."));
    }
  }
}

TEST_F(KeyboardReachTest, ShiftF10KeepsAnEditsOwnMenuAndOpensTheBandsElsewhere) {
  auto window = Open();
  ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));  // the total salary
  const ShownMenu in_edit = KeyForMenu(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(in_edit.shown);
  EXPECT_FALSE(in_edit.items.contains(QStringLiteral("입력 저장(&S)...")))
      << in_edit.items.join(u',').toStdString();

  window->StartOverButton().setFocus(Qt::TabFocusReason);
  const ShownMenu on_button = KeyForMenu(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(on_button.shown);
  EXPECT_TRUE(on_button.items.contains(QStringLiteral("입력 저장(&S)...")));
}

TEST_F(KeyboardReachTest, EveryItemHasItsOwnAccessKeyAndShowsItsShortcut) {
  auto window = Open();
  const ShownMenu menu = KeyForMenu(Qt::Key_F10);
  ASSERT_TRUE(menu.shown);
  ASSERT_GE(menu.items.size(), 6);
  QSet<QChar> keys;
  for (const QString& item : menu.items) {
    const qsizetype at = item.indexOf(u'&');
    ASSERT_GE(at, 0) << item.toStdString();
    ASSERT_LT(at + 1, item.size());
    const QChar key = item[at + 1].toUpper();
    EXPECT_TRUE(key.isLetterOrNumber()) << item.toStdString();
    EXPECT_FALSE(keys.contains(key)) << "two items on " << QString(key).toStdString();
    keys.insert(key);
  }
  // The shortcuts the window answers, written beside their items.
  for (const char* shown : {"입력 저장(&S)...\tCtrl+S", "입력 불러오기(&O)...\tCtrl+O",
                            "가족 명세(&G)...\tCtrl+G", "Wendrup 정보(&A)...\tF1"})
    EXPECT_TRUE(menu.shortcuts.contains(QString::fromUtf8(shown)))
        << shown << " in " << menu.shortcuts.join(u',').toStdString();

  // An access key chooses its item: L brings the kept inputs back.
  Keep("TotalSalary=41,000,000\n");
  const ShownMenu chosen = KeyForMenu(Qt::Key_F10, {}, Qt::Key_L);
  ASSERT_TRUE(chosen.shown);
  QApplication::processEvents();
  EXPECT_EQ(Salary(*window), 41'000'000);
}

TEST_F(KeyboardReachTest, TabFollowsTheScreenFromTheTitleBandToTheCommandButtons) {
  auto window = Open();
  QWidget* const total_salary = window->InputForm().FirstAmountEdit();
  // Backwards from the total salary: the notice link, then the calculator.
  ASSERT_EQ(QApplication::focusWidget(), total_salary);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window->NoticeLabel());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window->CalculatorButton());
  window->CalculatorButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&window->CalculatorButton(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &window->NoticeLabel());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), total_salary);
  // The form's last stop, then the three command buttons, then round again.
  window->StartOverButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window->SaveButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), &window->ResultButton());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(window->InputForm().isAncestorOf(QApplication::focusWidget()));
  window->StartOverButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &window->CalculatorButton());
}

TEST_F(KeyboardReachTest, InTheResultViewTabGoesFromTheAnswerDownToTheCommandButtons) {
  auto window = Open();
  window->ResultButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(&window->ResultButton(), Qt::Key_Return);
  ASSERT_TRUE(window->IsResultView());
  const auto in_result_view = [&](QWidget* widget) {
    return window->AnswerBand().isAncestorOf(widget) || widget == &window->AnswerBand() ||
           window->ResultNotes().isAncestorOf(widget) ||
           window->ResultPanel().isAncestorOf(widget) || widget == &window->ResultPanel();
  };
  // Down from the notice link: the answer and the tips button first.
  window->NoticeLabel().setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(in_result_view(QApplication::focusWidget()))
      << QApplication::focusWidget()->metaObject()->className();
  // Up from the first command button: through the result view's own stops
  // to the tips button, never into the hidden form.
  window->ResultButton().setFocus(Qt::TabFocusReason);
  bool reached_tips = false;
  for (int i = 0; i < 6 && !reached_tips; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QWidget* at = QApplication::focusWidget();
    ASSERT_TRUE(in_result_view(at)) << i << " " << at->metaObject()->className();
    reached_tips = at == &window->ResultNotes().TipsButton();
  }
  EXPECT_TRUE(reached_tips);
}

TEST_F(KeyboardReachTest, TheNoticeLinkIsFollowedWithEnter) {
  auto window = Open();
  QStringList opened;
  window->NoticeLabel().SetOpener([&](const QString& url) {
    opened << url;
    return true;
  });
  window->CalculatorButton().setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &window->NoticeLabel());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0].startsWith(QStringLiteral("http"))) << opened[0].toStdString();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(KeyboardReachTest, AScreenReaderReadsTheWindowFromTheTopDown) {
  auto window = Open();
  // The main window's children as the accessibility layer gives them.
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(top, nullptr);
  const auto index_of = [&](QWidget& widget) {
    for (int i = 0; i < top->childCount(); ++i)
      if (top->child(i) && top->child(i)->object() == &widget) return i;
    return -1;
  };
  const int calculator = index_of(window->CalculatorButton());
  const int notice = index_of(window->NoticeLabel());
  const int form = index_of(window->InputForm());
  const int result = index_of(window->ResultButton());
  const int save = index_of(window->SaveButton());
  const int start_over = index_of(window->StartOverButton());
  ASSERT_GE(calculator, 0);
  EXPECT_LT(calculator, notice);
  EXPECT_LT(notice, form);
  EXPECT_LT(form, result);
  EXPECT_LT(result, save);
  EXPECT_LT(save, start_over);
  // In the result view: the answer and the tips button before the figures.
  window->ResultButton().click();
  EXPECT_LT(notice, index_of(window->AnswerBand()));
  EXPECT_LT(index_of(window->AnswerBand()), index_of(window->ResultNotes()));
  EXPECT_LT(index_of(window->ResultNotes()), index_of(window->ResultPanel()));
  EXPECT_LT(index_of(window->ResultPanel()), index_of(window->ResultButton()));
}

TEST_F(KeyboardReachTest, TheKeptInputsAreOfferedAtStartAndEnterBringsThemBack) {
  Keep("TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n");
  auto window = Open(true);
  CLastInputsBand& band = window->LastInputsBand();
  ASSERT_TRUE(band.isVisible());
  // Over the form, which starts below it.
  EXPECT_EQ(band.geometry().top(), window->FrameRect().top());
  EXPECT_EQ(window->InputForm().geometry().top(), band.geometry().bottom() + 1);
  ASSERT_EQ(QApplication::focusWidget(), &band.RestoreButton());
  // A screen reader hears what the focused button would bring back.
  EXPECT_EQ(band.RestoreButton().accessibleDescription(), band.Text());
  EXPECT_FALSE(Salary(*window));  // nothing loaded unasked
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Salary(*window), 30'000'000);
  EXPECT_FALSE(band.isVisible());
  EXPECT_EQ(window->InputForm().geometry(), window->FrameRect());
  EXPECT_EQ(QApplication::focusWidget(), window->InputForm().FirstAmountEdit());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(KeyboardReachTest, EscapeOrTypingPutsTheBandAwayAndKeepsTheWindow) {
  Keep("TotalSalary=30,000,000\n");
  {
    auto window = Open(true);
    ASSERT_TRUE(window->LastInputsBand().isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->LastInputsBand().isVisible());
    EXPECT_TRUE(window->isVisible());  // Escape on the band ends nothing
    EXPECT_EQ(QApplication::focusWidget(), window->InputForm().FirstAmountEdit());
    EXPECT_FALSE(Salary(*window));
    // With the band gone, Escape on a command button ends the program.
    window->ResultButton().setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
  }
  {
    // Digits typed on the band's button go into the total salary.
    auto window = Open(true);
    ASSERT_TRUE(window->LastInputsBand().isVisible());
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_FALSE(window->LastInputsBand().isVisible());
    EXPECT_EQ(Salary(*window), 42);
  }
  {
    // Typed into the form with the band still there: it goes.
    auto window = Open(true);
    ASSERT_TRUE(window->LastInputsBand().isVisible());
    window->InputForm().FirstAmountEdit()->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), "7");
    EXPECT_FALSE(window->LastInputsBand().isVisible());
  }
}

TEST_F(KeyboardReachTest, AStrayKeyThatPutsTheBandAwayLosesNothing) {
  Keep("TotalSalary=30,000,000\nWithheldIncomeTax=1,000,000\n");
  auto window = Open(true);
  ASSERT_TRUE(window->LastInputsBand().isVisible());
  QTest::keyClicks(QApplication::focusWidget(), "7");
  ASSERT_FALSE(window->LastInputsBand().isVisible());
  // This run's 7 is kept in the file now ...
  const fs::path kept = dir_ / "wendrup" / "last-input.txt";
  const auto kept_text = [&] {
    std::ifstream in(kept);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  };
  for (int i = 0; i < 40 && kept_text().find("TotalSalary=7\n") == std::string::npos; ++i)
    QTest::qWait(50);
  ASSERT_NE(kept_text().find("TotalSalary=7\n"), std::string::npos) << kept_text();
  // ... and the menu's 지난 입력 불러오기 still brings the earlier run's back.
  const ShownMenu menu = KeyForMenu(Qt::Key_F10, {}, Qt::Key_L);
  ASSERT_TRUE(menu.shown);
  EXPECT_EQ(Salary(*window), 30'000'000);
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(KeyboardReachTest, TheInputsAreKeptAsTheyChangeWithoutAQuit) {
  auto window = Open(true);
  EXPECT_FALSE(window->LastInputsBand().isVisible());  // nothing kept yet
  QTest::keyClicks(window->InputForm().FirstAmountEdit(), "25000000");
  const fs::path kept = dir_ / "wendrup" / "last-input.txt";
  for (int i = 0; i < 40 && !fs::exists(kept); ++i) QTest::qWait(50);
  ASSERT_TRUE(fs::exists(kept)) << "not kept while the window is open";
  std::ifstream in(kept);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("TotalSalary=25,000,000"), std::string::npos) << text;

  // A window given a file to start with offers nothing.
  auto other = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
  other->Inputs().SetOptions({.choose_file = {}, .show_message = {}, .state_dir = StateDir()});
  other->KeepLastInputs();
  other->SetStartupInputs(QString::fromStdString(kept.string()));
  ASSERT_TRUE(other->Create(nullptr));
  other->show();
  QApplication::processEvents();
  EXPECT_FALSE(other->LastInputsBand().isVisible());
}

}  // namespace
}  // namespace wendrup
