// "맞벌이 배분..." in the main window, as a person works it: the title band's
// menu, the other spouse's file chosen, the best split beside the split as
// entered, and the split applied to the form and the other file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

// The worked couple: the father (1936, 2,500,000 of medical) with H costs
// the couple 5,290,582 + 2,426,490 = 7,717,072; with W 5,888,982 +
// 1,715,890 = 7,604,872, 112,200 less.
constexpr char kHusband[] =
    "Self=Male 1970-01-01\n"
    "Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000\n"
    "TotalSalary=60,000,000\nNationalPension=1,944,000\n"
    "HealthInsurance=1,500,000\nEmploymentInsurance=270,000\n";
constexpr char kWife[] =
    "# 아내\nSelf=Female 1972-01-01\n"
    "TotalSalary=40,000,000\nNationalPension=1,800,000\n"
    "HealthInsurance=1,000,000\nEmploymentInsurance=180,000\n";

class CoupleSplitWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-couple-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    husband_ = Write("h.txt", kHusband);
    wife_ = Write("w.txt", kWife);
    window_ = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
    window_->Inputs().SetOptions({
        .choose_file = [](bool) { return QString(); },
        .show_message = [](const QString&) {},
        .state_dir = QString::fromStdString((dir_ / "state").string()),
    });
    window_->SetCoupleFileChooser([this] {
      ++chosen_;
      return QString::fromStdString(other_.string());
    });
    ASSERT_TRUE(window_->Create(nullptr));
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(dir_);
  }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return dir_ / name;
  }
  static void Activate(QWidget* window) {
    window->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), window);
  }

  // Opens the dialog from the title band's menu, its item clicked.
  CDlgCoupleSplit* OpenFromMenu() {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("맞벌이 배분(&C)...")) {
          shown = true;
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
          return;
        }
      menu->close();
    });
    testing::ClickAt(*window_, QPoint(200, 20), Qt::RightButton);
    EXPECT_TRUE(shown);
    CDlgCoupleSplit* dialog = window_->CoupleSplitDialog();
    EXPECT_NE(dialog, nullptr);
    if (dialog) Activate(dialog);
    return dialog;
  }

  static QString Cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
  }

  fs::path dir_, husband_, wife_, other_;
  int chosen_ = 0;
  std::unique_ptr<CDlgMain> window_;
};

TEST_F(CoupleSplitWindowTest, ShowsTheBestSplitAndAppliesIt) {
  ASSERT_TRUE(window_->Inputs().Load(QString::fromStdString(husband_.string())));
  other_ = wife_;
  CDlgCoupleSplit* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->ApplyButton()->isEnabled());
  // The file chooser, by its access key as from the keyboard.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
  for (int i = 0; i < 100 && chosen_ == 0; ++i) QTest::qWait(10);  // the button flashes first
  ASSERT_EQ(chosen_, 1);
  EXPECT_FALSE(dialog->Problem()->isVisible()) << dialog->Problem()->text().toStdString();

  QTableWidget* table = dialog->Table();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(Cell(table, 0, 0), QStringLiteral("아버지 1936-05-05"));
  EXPECT_EQ(Cell(table, 0, 1), QStringLiteral("A가 공제"));
  EXPECT_EQ(Cell(table, 0, 2), QStringLiteral("B가 공제"));
  EXPECT_EQ(Cell(table, 0, 3), QStringLiteral("A가 공제하면 부부가 112,200원 더 냅니다"));
  const QString totals = dialog->Totals()->text();
  for (const QString& part : {
           QStringLiteral(
               "A(이 양식): 입력대로 납부 5,290,582원, 최선의 배분으로 납부 5,888,982원"),
           QStringLiteral(
               "B(배우자 파일): 입력대로 납부 2,426,490원, 최선의 배분으로 납부 1,715,890원"),
           QStringLiteral("입력대로 7,717,072원, 최선의 배분으로 7,604,872원"),
           QStringLiteral("절세액: 112,200원"),
       })
    EXPECT_TRUE(totals.contains(part)) << part.toStdString() << "\n" << totals.toStdString();

  // Applied with the pointer: the form's household loses the father, the
  // wife's file gains him, keeping its comment.
  ASSERT_TRUE(dialog->ApplyButton()->isEnabled());
  testing::ClickOn(*dialog->ApplyButton());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window_->CoupleSplitDialog(), nullptr);
  const std::optional<Household>& household = window_->InputForm().CurrentHousehold();
  ASSERT_TRUE(household);
  EXPECT_TRUE(household->persons.empty());
  EXPECT_TRUE(household->self.married);
  EXPECT_EQ(window_->InputForm().Fields()[*FindField("ParentsCount")].value_or(0), 0);
  // The father's medical expenses went with him.
  EXPECT_EQ(window_->InputForm().Fields()[*FindField("MedicalTotal")].value_or(0), 0);
  EXPECT_EQ(testing::ReadFile(wife_),
            "# 아내\nSelf=Female 1972-01-01 Married\n"
            "Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000\n"
            "TotalSalary=40,000,000\nNationalPension=1,800,000\n"
            "HealthInsurance=1,000,000\nEmploymentInsurance=180,000\n");
  // Each settles alone as in the couple: the wife's file to 1,715,890.
  const testing::Outcome wife =
      testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, {"--lines", wife_.string()});
  EXPECT_NE(wife.out.find("Line64Total=1715890\n"), std::string::npos);
}

TEST_F(CoupleSplitWindowTest, RefusalsAreShownAndNothingIsApplied) {
  // The father in both files: both lines are named.
  ASSERT_TRUE(window_->Inputs().Load(QString::fromStdString(husband_.string())));
  other_ = Write("twice.txt", std::string(kWife) + "Person=Parent Male 1936-05-05\n");
  CDlgCoupleSplit* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  testing::ClickOn(*dialog->ChooseButton());
  ASSERT_EQ(chosen_, 1);
  EXPECT_TRUE(dialog->Problem()->isVisible());
  EXPECT_TRUE(dialog->Problem()->text().contains(
      QStringLiteral("이 양식의 가족 명세와 \"twice.txt\" 7번째 줄: 같은 사람(아버지 1936-05-05)")))
      << dialog->Problem()->text().toStdString();
  EXPECT_FALSE(dialog->ApplyButton()->isEnabled());
  EXPECT_EQ(dialog->Table()->rowCount(), 0);
  dialog->reject();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window_->InputForm().CurrentHousehold()->persons.size(), 1u);
}

// A file's name that looks like markup is shown, and read out, as it is.
TEST_F(CoupleSplitWindowTest, AFileNameIsShownAsTextNotMarkup) {
  ASSERT_TRUE(window_->Inputs().Load(QString::fromStdString(husband_.string())));
  other_ = Write("<u>w</u>.txt", std::string(kWife) + "Person=Parent Male 1936-05-05\n");
  CDlgCoupleSplit* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  testing::ClickOn(*dialog->ChooseButton());
  ASSERT_EQ(chosen_, 1);
  int shown = 0;
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    if (!label->text().contains(QStringLiteral("<u>w</u>.txt"))) continue;
    ++shown;
    // What a screen reader hears of a label drawn as markup has lost its tags.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    const QString heard = accessible->text(QAccessible::Name) + accessible->text(QAccessible::Description);
    if (label != dialog->Problem()) {
      EXPECT_TRUE(heard.contains(QStringLiteral("<u>w</u>.txt"))) << heard.toStdString();
    }
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  }
  EXPECT_EQ(shown, 2) << "the file line and the problem name the file";
}

TEST_F(CoupleSplitWindowTest, AFormWithoutAHouseholdIsToldWhatToDo) {
  CDlgCoupleSplit* dialog = OpenFromMenu();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->ChooseButton()->isEnabled());
  EXPECT_TRUE(dialog->Problem()->text().contains(QStringLiteral("가족 명세")));
}

}  // namespace
}  // namespace wendrup
