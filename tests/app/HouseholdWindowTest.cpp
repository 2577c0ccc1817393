// The household in the main window, as a person works it: the dialog found
// by the pointer, by Tab, by Ctrl+G and in the title band's menu; a
// household entered with keys fills the rows it decides and locks them;
// stopping gives them back; the household is saved, loaded and kept.
#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/CDlgMain.h"
#include "cli/ResultTable.h"
#include "tests/app/OfflineNotices.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

namespace fs = std::filesystem;

class HouseholdWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "wendrup-household-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    dir_ = name;
    window_ = Open();
  }
  void TearDown() override {
    window_.reset();
    fs::remove_all(dir_);
  }

  std::unique_ptr<CDlgMain> Open() {
    auto window = std::make_unique<CDlgMain>(nullptr, OfflineNotices());
    window->Inputs().SetOptions({
        .choose_file = [this](bool) { return QString::fromStdString(chosen_.string()); },
        .show_message = [this](const QString& text) { messages_.push_back(text); },
        .state_dir = QString::fromStdString((dir_ / "state").string()),
    });
    EXPECT_TRUE(window->Create(nullptr));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  CDlgMain& Window() { return *window_; }
  // The window manager activates a dialog as it opens and the main window
  // again once the dialog has gone; the offscreen platform leaves that to us.
  static void Activate(QWidget* window) {
    window->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
    ASSERT_EQ(QApplication::activeWindow(), window);
  }
  void BackToWindow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // a closed dialog goes
    Activate(window_.get());
  }
  CDlgHousehold* OpenedDialog() {
    CDlgHousehold* dialog = Window().HouseholdDialog();
    EXPECT_NE(dialog, nullptr);
    if (dialog) Activate(dialog);
    return dialog;
  }
  CDlgBody1& Form() { return window_->InputForm(); }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  static void Tab(int times = 1) {
    for (int i = 0; i < times; ++i) Key(Qt::Key_Tab);
  }
  static void Type(const char* text) { QTest::keyClicks(Focused(), text); }

  // The edit of field `name`: its count edit, or its amount.
  CEditTrans& EditOf(std::string_view name) {
    const auto& field = kInputFields[*FindField(name)];
    for (CEditTrans* edit : Form().findChildren<CEditTrans*>()) {
      QString caption = QString::fromUtf8(RowOf(field).caption).simplified();
      // As a screen reader hears it: no leading dash.
      while (!caption.isEmpty() && (caption.front().isPunct() || caption.front().isSpace()))
        caption.remove(0, 1);
      const QString part = field.kind == FieldKind::Count ? QStringLiteral(" 인원") : QString();
      if (edit->accessibleName() == caption + part) return *edit;
    }
    ADD_FAILURE() << "no edit of " << name;
    std::abort();
  }
  CMoneyEdit& AmountBeside(std::string_view count) {
    return *static_cast<CSubEdit&>(EditOf(count)).Target();
  }
  CMyBtn& UpArrowOf(std::string_view count) {
    for (CMyBtn& arrow : Form().CountArrows())
      if (arrow.LinkedEdit() == &EditOf(count) && arrow.Step() > 0) return arrow;
    std::abort();
  }
  std::optional<int32_t> Field(std::string_view name) { return Form().Fields()[*FindField(name)]; }

  // Opens the dialog with Ctrl+G and enters, with keys only, a taxpayer
  // (a man born 1970-05-01), a father born 1937-03-02 with 1,200,000 of
  // medical expenses, and a son born 2008-02-10; then applies it.
  void EnterHousehold() {
    Form().FirstAmountEdit()->setFocus();
    Key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(OpenedDialog(), nullptr);
    Tab();  // past the sex: a man
    Type("19700501");
    Key(Qt::Key_N, Qt::AltModifier);
    Key(Qt::Key_Home);  // 배우자
    Key(Qt::Key_Down);  // 직계존속
    Tab(2);
    Type("19370302");
    Tab(8);  // disabled, lives apart, label, 삭제; salary, other income, over income, medical
    ASSERT_EQ(Focused()->accessibleName().toStdString(), "가족 1 의료비");
    Type("1200000");
    Key(Qt::Key_N, Qt::AltModifier);  // a child, as a new row starts
    Tab(2);
    Type("20080210");
    Key(Qt::Key_Return, Qt::ControlModifier);  // apply
    BackToWindow();
    ASSERT_EQ(Window().HouseholdDialog(), nullptr) << "applying closes the dialog";
  }

  fs::path dir_;
  fs::path chosen_;
  std::vector<QString> messages_;
  std::unique_ptr<CDlgMain> window_;
};

TEST_F(HouseholdWindowTest, TheDialogOpensByPointerByTabByCtrlGAndFromTheMenu) {
  // The pointer: the button on the dependants' heading.
  QPushButton* button = Form().HouseholdButton();
  ASSERT_EQ(testing::WidgetAt(Window(), testing::CentreInWindow(*button)), button);
  testing::ClickOn(*button);
  ASSERT_NE(Window().HouseholdDialog(), nullptr);
  EXPECT_TRUE(Window().HouseholdDialog()->isModal());
  EXPECT_EQ(Window().HouseholdDialog()->windowTitle(), "가족 명세");
  Window().HouseholdDialog()->reject();
  BackToWindow();
  ASSERT_EQ(Window().HouseholdDialog(), nullptr);

  // Tab from the withheld tax reaches the button, past the spouse's box;
  // Space presses it.
  testing::ClickOn(Form().AmountEdits()[1]);
  Tab(2);
  ASSERT_EQ(Focused(), button);
  Key(Qt::Key_Space);
  ASSERT_NE(OpenedDialog(), nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // cancels
  BackToWindow();
  ASSERT_EQ(Window().HouseholdDialog(), nullptr);
  EXPECT_FALSE(Form().CurrentHousehold());

  // The title band's menu, its item clicked.
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (action->text() == QStringLiteral("가족 명세(&G)...")) {
        shown = true;
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return;
      }
    menu->close();
  });
  testing::ClickAt(Window(), QPoint(200, 20), Qt::RightButton);
  ASSERT_TRUE(shown);
  ASSERT_NE(Window().HouseholdDialog(), nullptr);
}

TEST_F(HouseholdWindowTest, AnAppliedHouseholdFillsAndLocksTheRowsItDecides) {
  testing::ClickOn(*Form().FirstAmountEdit());
  Type("30000000");
  EnterHousehold();

  // A father of 1937 is a 직계존속 of 70 or more; a son of 2008 a child
  // under 6 born in the year; no spouse: the man is not married.
  struct Expected {
    const char* count;
    int32_t value;
    const char* amount;  // beside the count: value x the per-head amount
  } const expected[] = {
      {"ParentsCount", 1, "1,000,000"},
      {"ChildrenCount", 1, "1,000,000"},
      {"SiblingsCount", 0, "0"},
      {"Elderly65To69Count", 0, "0"},
      {"Elderly70PlusCount", 1, "1,500,000"},
      {"DisabledCount", 0, "0"},
      {"ChildCareCount", 1, "1,000,000"},
      {"BirthAdoptionCount", 1, "2,000,000"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.count);
    EXPECT_EQ(Field(e.count), e.value);
    EXPECT_EQ(AmountBeside(e.count).text().toStdString(), e.amount);
    EXPECT_TRUE(EditOf(e.count).isReadOnly());
    EXPECT_FALSE(UpArrowOf(e.count).isEnabled());
    EXPECT_EQ(EditOf(e.count).toolTip(), "가족 명세에서 계산됨");
  }
  EXPECT_EQ(Field("Spouse"), std::nullopt);
  EXPECT_EQ(Field("FemaleHouseholder"), std::nullopt);
  for (CBtnInputBox* box : {&Form().InputBoxButtons()[0], &Form().InputBoxButtons()[1]}) {
    EXPECT_FALSE(box->isEnabled());  // the spouse and 부녀자 boxes
    EXPECT_EQ(box->ShownBitmap(), CBtnInputBox::kInputBitmap);
  }
  // The father's medical expenses, all of them without a ceiling (65 or more).
  EXPECT_EQ(Field("MedicalTotal"), 1'200'000);
  EXPECT_EQ(Field("MedicalUncapped"), 1'200'000);
  EXPECT_TRUE(EditOf("MedicalTotal").isReadOnly());
  // No education was given: those rows stay the person's own.
  EXPECT_FALSE(EditOf("EducationSchool").isReadOnly());
  // The hints say where the figures come from.
  bool said = false;
  for (CLabel& label : Form().Labels())
    said = said || label.GetWindowText() == "가족 명세에서 계산됨";
  EXPECT_TRUE(said);

  // A person can neither step nor type the locked figures.
  testing::ClickOn(UpArrowOf("ChildrenCount"));
  testing::ClickOn(EditOf("ChildrenCount"));
  Type("5");
  EXPECT_EQ(Field("ChildrenCount"), 1);
  testing::ClickOn(EditOf("MedicalTotal"));
  Type("9");
  EXPECT_EQ(Field("MedicalTotal"), 1'200'000);

  // The result: line 26 of 2,000,000 (one parent and one child), line 27 of
  // 1,500,000, line 35 of 1,200,000 - 900,000 (3 % of 30,000,000) = 300,000.
  testing::ClickOn(Window().ResultButton());
  ASSERT_TRUE(Window().IsResultView());
  EXPECT_EQ(Window().ResultPanel().ValueLabel(Line26Dependents)->GetWindowText(), "2,000,000원");
  EXPECT_EQ(Window().ResultPanel().ValueLabel(Line27Elderly)->GetWindowText(), "1,500,000원");
  EXPECT_EQ(Window().ResultPanel().ValueLabel(Line35Medical)->GetWindowText(), "300,000원");
  // Their working names the persons: the father by his relation and birth date.
  const QString working =
      Window().ResultPanel().ValueLabel(Line26Dependents)->accessibleDescription();
  EXPECT_TRUE(working.contains("1937-03-02")) << working.toStdString();
}

// A locked row says only where its figure comes from - no saving tip, even
// once the tips have been worked out again - and its arrows and boxes are
// drawn greyed, unlike the live ones; set free, the tips come back.
TEST_F(HouseholdWindowTest, ALockedRowSaysItIsDecidedAndLooksDisabled) {
  testing::ClickOn(*Form().FirstAmountEdit());
  Type("30000000");
  const auto settle = [] { QTest::qWait(FieldFigures::kPauseMs + 200); };
  settle();
  CBtnInputBox& female = Form().InputBoxButtons()[1];  // 29.부녀자
  const QString parents_said = EditOf("ParentsCount").accessibleDescription();
  const QString female_said = female.accessibleDescription();
  ASSERT_TRUE(parents_said.contains("직계존속")) << parents_said.toStdString();  // a saving tip
  const QImage live_arrow = UpArrowOf("ParentsCount").grab().toImage();
  const QImage live_box = female.grab().toImage();

  EnterHousehold();  // a man: 부녀자 locked off
  settle();
  for (const char* count : {"ParentsCount", "ChildrenCount", "DisabledCount"})
    EXPECT_EQ(EditOf(count).accessibleDescription(), "가족 명세에서 계산됨") << count;
  EXPECT_EQ(EditOf("MedicalTotal").accessibleDescription(), "가족 명세에서 계산됨");
  EXPECT_EQ(female.accessibleDescription(), "가족 명세에서 계산됨");
  EXPECT_FALSE(female.isEnabled());
  EXPECT_EQ(female.focusPolicy() & Qt::TabFocus, Qt::TabFocus);  // a disabled stop: Tab passes it
  EXPECT_NE(UpArrowOf("ParentsCount").grab().toImage(), live_arrow);
  EXPECT_NE(female.grab().toImage(), live_box);
  // Greyed: the orange 입력 box keeps no strong colour.
  const QImage greyed = female.grab().toImage();
  int strong = 0;
  for (int y = 0; y < greyed.height(); ++y)
    for (int x = 0; x < greyed.width(); ++x) strong += greyed.pixelColor(x, y).hsvSaturation() > 80;
  EXPECT_EQ(strong, 0);

  Key(Qt::Key_G, Qt::ControlModifier);
  CDlgHousehold* dialog = OpenedDialog();
  ASSERT_NE(dialog, nullptr);
  testing::ClickOn(*dialog->StopButton());
  BackToWindow();
  settle();
  // Their tips again, worked out for the figures that stay.
  for (QWidget* control :
       {static_cast<QWidget*>(&EditOf("ParentsCount")), static_cast<QWidget*>(&female)}) {
    const QString said = control->accessibleDescription();
    EXPECT_NE(said, "가족 명세에서 계산됨");
    EXPECT_TRUE(said.contains("원")) << said.toStdString();
  }
  EXPECT_TRUE(EditOf("ParentsCount")
                  .accessibleDescription()
                  .startsWith(parents_said.left(parents_said.indexOf(u' '))));
  EXPECT_NE(female_said, "가족 명세에서 계산됨");
  EXPECT_EQ(UpArrowOf("ParentsCount").grab().toImage(), live_arrow);
}

TEST_F(HouseholdWindowTest, StoppingGivesTheRowsBackWithTheirFigures) {
  EnterHousehold();
  Key(Qt::Key_G, Qt::ControlModifier);
  CDlgHousehold* dialog = OpenedDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->PersonCount(), 2) << "the household in use comes back to be edited";
  ASSERT_TRUE(dialog->StopButton()->isEnabled());
  testing::ClickOn(*dialog->StopButton());
  BackToWindow();
  EXPECT_EQ(Window().HouseholdDialog(), nullptr);
  EXPECT_FALSE(Form().CurrentHousehold());

  EXPECT_EQ(Field("ParentsCount"), 1);  // kept, to be typed over
  EXPECT_FALSE(EditOf("ParentsCount").isReadOnly());
  EXPECT_TRUE(EditOf("ParentsCount").toolTip().isEmpty());
  testing::ClickOn(UpArrowOf("ParentsCount"));
  EXPECT_EQ(Field("ParentsCount"), 2);
  EXPECT_EQ(AmountBeside("ParentsCount").text().toStdString(), "2,000,000");
  EXPECT_TRUE(Form().InputBoxButtons()[0].isEnabled());
  for (CLabel& label : Form().Labels()) EXPECT_NE(label.GetWindowText(), "가족 명세에서 계산됨");
}

TEST_F(HouseholdWindowTest, TheHouseholdIsSavedLoadedAndKept) {
  testing::ClickOn(*Form().FirstAmountEdit());
  Type("30000000");
  EnterHousehold();
  chosen_ = dir_ / "family.txt";
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(messages_.empty()) << messages_.front().toStdString();
  // The household's lines in place of the counts and medical amounts it decides.
  const std::string saved = testing::ReadFile(chosen_);
  EXPECT_EQ(saved,
            "# Wendrup 2008 입력 (이름=값)\nYear=2008\n"
            "Self=Male 1970-05-01\n"
            "Person=Parent Male 1937-03-02 Medical=1,200,000\n"
            "Person=Child Male 2008-02-10\n"
            "TotalSalary=30,000,000\n");

  // The settle tool, given the saved file, computes every line as the window.
  testing::ClickOn(Window().ResultButton());  // computes
  testing::ClickOn(Window().ResultButton());  // and back to the form
  const testing::Outcome tool =
      testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir_, {"--lines", chosen_.string()});
  ASSERT_EQ(tool.status, 0) << tool.err;
  EXPECT_EQ(tool.out, ComputedLines(Window().ResultPanel().Sheet()));

  testing::ClickOn(Window().StartOverButton());
  EXPECT_FALSE(Form().CurrentHousehold());
  EXPECT_FALSE(EditOf("ParentsCount").isReadOnly());
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_TRUE(messages_.empty()) << messages_.front().toStdString();
  ASSERT_TRUE(Form().CurrentHousehold());
  EXPECT_EQ(Form().CurrentHousehold()->persons.size(), 2u);
  EXPECT_EQ(Field("Elderly70PlusCount"), 1);
  EXPECT_TRUE(EditOf("Elderly70PlusCount").isReadOnly());
  chosen_ = dir_ / "again.txt";
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(testing::ReadFile(chosen_), saved);

  // Kept at quit, it comes back with its rows locked.
  window_->close();
  window_ = Open();
  EXPECT_FALSE(Form().CurrentHousehold());
  ASSERT_TRUE(window_->Inputs().LoadLast());
  ASSERT_TRUE(Form().CurrentHousehold());
  EXPECT_TRUE(EditOf("ChildrenCount").isReadOnly());
  EXPECT_EQ(Field("BirthAdoptionCount"), 1);
}

}  // namespace
}  // namespace wendrup
