// The household dialog as a person works it: keys go to the control with
// the focus, presses to the dialog's window where the control is drawn.
// Verdicts follow each change; apply hands over the household entered.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "form/CDlgHousehold.h"
#include "inputs/InputFile.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

class HouseholdDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connect_ =
        QObject::connect(&dialog, &CDlgHousehold::Applied,
                         [this](const Household& household) { applied.push_back(household); });
    dialog.resize(1600, 600);  // every column in sight
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  void TearDown() override { QObject::disconnect(connect_); }

  static QWidget* Focused() { return QApplication::focusWidget(); }
  // The name a screen reader gives `widget`: its own, or a button's caption.
  static QString SpokenName(QWidget* widget) {
    if (!widget) return {};
    if (!widget->accessibleName().isEmpty()) return widget->accessibleName();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
  }
  static std::string FocusedName() { return SpokenName(Focused()).toStdString(); }
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  static void Tab(int times = 1) {
    for (int i = 0; i < times; ++i) Key(Qt::Key_Tab);
  }
  // Each character as the key that types it, Korean ones included.
  static void Type(const QString& text) {
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, Focused(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }

  // The control of the dialog a screen reader calls `name`.
  QWidget& Named(const QString& name) {
    for (QWidget* widget : dialog.findChildren<QWidget*>())
      if (widget->isVisible() && SpokenName(widget) == name) return *widget;
    ADD_FAILURE() << "nothing named " << name.toStdString();
    std::abort();
  }

  // Picks `item` of a list by the pointer: a click opens it, a click on
  // the item in the list's own window chooses it.
  static void Choose(QComboBox& list, const QString& item) {
    testing::ClickOn(list);
    QAbstractItemView* view = list.view();
    ASSERT_TRUE(view->isVisible());
    const int row = list.findText(item);
    ASSERT_GE(row, 0);
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    testing::ClickAt(*view->window(), view->viewport()->mapTo(view->window(), rect.center()));
    EXPECT_EQ(list.currentText(), item);
  }

  CDlgHousehold dialog;
  std::vector<Household> applied;
  QMetaObject::Connection connect_;
};

TEST_F(HouseholdDialogTest, AKeyboardAloneEntersAndAppliesAHousehold) {
  EXPECT_EQ(FocusedName(), "본인 성별");
  Key(Qt::Key_Down);    // 남 to 여
  Key(Qt::Key_Return);  // Enter moves on, as Tab does
  EXPECT_EQ(FocusedName(), "본인 생년월일");
  Type("19700501");
  // Enter after the taxpayer's birth date goes on to the next field; it
  // applies nothing, half-filled as the household is.
  Key(Qt::Key_Return);
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(FocusedName(), "본인 기혼");
  Key(Qt::Key_Space);

  Key(Qt::Key_N, Qt::AltModifier);  // a person, from wherever the focus is
  ASSERT_EQ(dialog.PersonCount(), 1);
  EXPECT_EQ(FocusedName(), "가족 1 관계");
  Key(Qt::Key_Home);  // 배우자
  Key(Qt::Key_Down);  // 직계존속
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "가족 1 성별");
  Tab();
  EXPECT_EQ(FocusedName(), "가족 1 생년월일");
  Type("1937-03-02");
  // Live: a father born in 1937 counts, and as one of 70 or more.
  const QString verdict = dialog.Row(0).VerdictLabel()->text();
  EXPECT_TRUE(verdict.contains("직계존속 기본공제")) << verdict.toStdString();
  EXPECT_TRUE(verdict.contains("70세 이상")) << verdict.toStdString();

  // The first line left to right, then the second. Adoption is a child's
  // mark: Tab and Enter pass it by for a parent.
  const char* const order[] = {"장애인", "따로 삶", "이름"};
  for (const char* part : order) {
    Tab();
    EXPECT_EQ(FocusedName(), std::string("가족 1 ") + part);
  }
  Type("아버지");
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 이름");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 총급여");
  Key(Qt::Key_Return);
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 그 밖의 소득금액");
  Key(Qt::Key_Return, Qt::ShiftModifier);  // back
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 총급여");
  Tab(3);
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 의료비");
  Type("1200000");
  // Enter passes 삭제 and the buttons by, up to 적용, which it presses
  // only when it is there.
  Key(Qt::Key_Return);
  EXPECT_EQ(dialog.Row(0).Entry().medical, 1'200'000);
  for (int i = 0; i < 4; ++i) Key(Qt::Key_Return);  // the four education fields
  EXPECT_EQ(Focused(), dialog.ApplyButton());
  EXPECT_EQ(dialog.PersonCount(), 1);
  EXPECT_TRUE(applied.empty());
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 장애인 특수교육비");

  Key(Qt::Key_Return, Qt::ControlModifier);  // applies from any field
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_FALSE(dialog.isVisible());
  const HouseholdEntries entries = EntriesOf(applied[0]);
  EXPECT_EQ(entries.self.sex, Sex::Female);
  EXPECT_EQ(entries.self.birth, "1970-05-01");
  EXPECT_TRUE(entries.self.married);
  ASSERT_EQ(entries.persons.size(), 1u);
  const PersonEntry& father = entries.persons[0];
  EXPECT_EQ(father.relation, Relation::Parent);
  EXPECT_EQ(father.sex, Sex::Male);
  EXPECT_EQ(father.birth, "1937-03-02");
  EXPECT_EQ(father.label, "아버지");
  EXPECT_EQ(father.medical, 1'200'000);
  EXPECT_FALSE(father.disabled);
}

TEST_F(HouseholdDialogTest, ThePointerEntersAPersonAndTheVerdictFollows) {
  testing::ClickOn(*dialog.AddButton());
  ASSERT_EQ(dialog.PersonCount(), 1);
  HouseholdRow& row = dialog.Row(0);
  Choose(static_cast<QComboBox&>(Named("가족 1 관계")), "자녀");
  testing::ClickOn(*row.BirthEdit());
  ASSERT_EQ(Focused(), row.BirthEdit());
  // A son born on 1978-09-09 is 30 at the end of 2008: too old for a child.
  Type("1978-09-09");
  EXPECT_FALSE(row.VerdictLabel()->text().contains("기본공제"))
      << row.VerdictLabel()->text().toStdString();

  // Disabled, he counts whatever his age.
  auto& disabled = static_cast<QCheckBox&>(Named("가족 1 장애인"));
  testing::ClickOn(disabled);
  EXPECT_TRUE(disabled.isChecked());
  EXPECT_TRUE(row.VerdictLabel()->text().contains("자녀 기본공제"))
      << row.VerdictLabel()->text().toStdString();
  EXPECT_TRUE(row.VerdictLabel()->text().contains("장애인"))
      << row.VerdictLabel()->text().toStdString();

  // But not with other income beyond the limit: 1,000,001 of it, or the
  // mark, which stands for the amounts and greys them out.
  testing::ClickOn(Named("가족 1 그 밖의 소득금액"));
  Type("1000001");
  EXPECT_EQ(row.VerdictLabel()->text().toStdString(),
            "그 밖의 소득 1,000,001원 100만원 초과라 공제 대상이 아닙니다");
  testing::ClickOn(Named("가족 1 다른 소득 100만원 초과"));
  EXPECT_FALSE(row.VerdictLabel()->text().contains("기본공제"))
      << row.VerdictLabel()->text().toStdString();
  EXPECT_FALSE(Named("가족 1 그 밖의 소득금액").isEnabled());
  EXPECT_FALSE(Named("가족 1 총급여").isEnabled());
  EXPECT_EQ(row.Entry().other_income, 1'000'001);

  // A second person, then the first one removed: the second is now the first.
  testing::ClickOn(*dialog.AddButton());
  ASSERT_EQ(dialog.PersonCount(), 2);
  Choose(static_cast<QComboBox&>(Named("가족 2 관계")), "형제자매");
  testing::ClickOn(*dialog.Row(0).RemoveButton());
  ASSERT_EQ(dialog.PersonCount(), 1);
  EXPECT_EQ(dialog.Row(0).Entry().relation, Relation::Sibling);
  EXPECT_EQ(static_cast<QComboBox&>(Named("가족 1 관계")).currentText().toStdString(), "형제자매");
  EXPECT_EQ(FocusedName(), "가족 1 관계");  // the focus goes on to the row in its place
}

TEST_F(HouseholdDialogTest, EveryControlHasItsOwnNameAndTabReachesEachInTurn) {
  for (int i = 0; i < 2; ++i) testing::ClickOn(*dialog.AddButton());
  // Every control Tab stops at, once each, from the taxpayer's line on.
  dialog.findChild<QComboBox*>()->setFocus(Qt::OtherFocusReason);
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (int i = 0; i < 80; ++i) {
    const std::string name = FocusedName();
    if (!seen.insert(name).second) break;  // round the chain once
    names.push_back(name);
    Tab();
  }
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
  auto at = [&](const char* name) {
    return std::find(names.begin(), names.end(), std::string(name)) - names.begin();
  };
  // A child offers adoption; a new row is a child.
  for (const char* name :
       {"본인 성별", "본인 생년월일", "본인 기혼", "본인 세대주", "본인 장애인", "본인 의료비",
        "본인 교육비", "가족 1 관계", "가족 1 2008년 입양", "가족 1 대학교 교육비", "가족 1 삭제",
        "가족 2 관계", "가족 2 장애인 특수교육비", "가족 2 삭제", "가족 추가", "적용", "취소"})
    EXPECT_LT(at(name), static_cast<long>(names.size())) << name;
  // A list's own name is its item on some platforms; its unseen label says
  // which list it is.
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&Named("가족 2 성별"));
  const auto labels = list->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), "가족 2 성별");
  EXPECT_LT(at("본인 교육비"), at("가족 1 관계"));
  EXPECT_LT(at("가족 1 삭제"), at("가족 2 관계"));
  EXPECT_LT(at("가족 2 삭제"), at("가족 추가"));
  EXPECT_LT(at("가족 추가"), at("적용"));
  // 7 of the taxpayer, 16 of each child's row, 4 buttons ("쓰지 않기" is
  // offered only while a household is in use, so Tab passes it by).
  EXPECT_EQ(names.size(), 7u + 2 * 16 + 3);
}

TEST_F(HouseholdDialogTest, ABirthDateThatIsNoDateKeepsTheDialogOpenAtIt) {
  Tab();
  Type("1970-05-01");
  Key(Qt::Key_N, Qt::AltModifier);
  Tab(2);
  ASSERT_EQ(FocusedName(), "가족 1 생년월일");
  Type("1990-13-01");
  EXPECT_TRUE(dialog.Row(0).VerdictLabel()->text().contains("생년월일"));
  testing::ClickOn(*dialog.ApplyButton());
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Problem()->isVisible());
  EXPECT_TRUE(dialog.Problem()->text().contains("가족 1"))
      << dialog.Problem()->text().toStdString();
  EXPECT_EQ(Focused(), dialog.Row(0).BirthEdit());

  // Put right, it applies.
  Key(Qt::Key_A, Qt::ControlModifier);  // typed over
  Type("19900101");
  testing::ClickOn(*dialog.ApplyButton());
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(EntriesOf(applied[0]).persons.at(0).birth, "1990-01-01");
}

TEST_F(HouseholdDialogTest, ASecondSpouseIsNamedAndTheFocusGoesToIt) {
  Tab();
  Type("1970-05-01");
  for (const char* birth : {"1971-01-01", "1972-02-02"}) {
    Key(Qt::Key_N, Qt::AltModifier);
    Key(Qt::Key_Home);  // 배우자
    Tab(2);
    Type(birth);
  }
  testing::ClickOn(*dialog.ApplyButton());
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(dialog.Problem()->text().contains("배우자"))
      << dialog.Problem()->text().toStdString();
  EXPECT_EQ(FocusedName(), "가족 2 관계");
}

TEST_F(HouseholdDialogTest, AHouseholdShownAppliesBackUnchanged) {
  Household household;
  household.self = {.sex = Sex::Female,
                    .birth = {1970, 5, 1},
                    .married = true,
                    .household_head = true,
                    .disabled = true,
                    .medical = 10,
                    .education = 20};
  household.persons = {
      {.relation = Relation::Spouse,
       .sex = Sex::Male,
       .birth = {1968, 2, 3},
       .salary = 5'500'000,
       .other_income = 400'000,
       .label = "남편"},
      {.relation = Relation::Child,
       .sex = Sex::Male,
       .birth = {2001, 6, 30},
       .disabled = true,
       .adopted_2008 = true,
       .medical = 30,
       .education = {.preschool = 40, .school = 50, .university = 60, .disabled = 70}},
      {.relation = Relation::Sibling,
       .sex = Sex::Female,
       .birth = {1990, 1, 5},
       .lives_apart = true,
       .over_income = true},
  };
  dialog.ShowHousehold(household, true);
  ASSERT_EQ(dialog.PersonCount(), 3);
  EXPECT_EQ(SpokenName(dialog.Row(0).FirstControl()).toStdString(), "가족 1(남편) 관계");
  EXPECT_TRUE(dialog.StopButton()->isEnabled());
  testing::ClickOn(*dialog.ApplyButton());
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], household);
}

TEST_F(HouseholdDialogTest, CtrlEnterAndTheAccessKeyApply) {
  Tab();
  Type("1970-05-01");
  Key(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_FALSE(dialog.isVisible());

  dialog.ShowHousehold(std::nullopt, false);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  Tab();
  Type("1971-06-02");
  Key(Qt::Key_A, Qt::AltModifier);  // 적용(A)
  QTRY_COMPARE(applied.size(), 2u);
  EXPECT_EQ(EntriesOf(applied[1]).self.birth, "1971-06-02");
}

// A taxpayer's line without a valid birth date is never applied, by any
// key; the focus goes to the date, which says the problem, as the line
// under the persons does.
TEST_F(HouseholdDialogTest, ATaxpayerWithoutABirthDateIsNeverApplied) {
  Key(Qt::Key_N, Qt::AltModifier);
  Tab(2);
  Type("2001-06-30");
  QWidget& birth = Named("본인 생년월일");
  for (const char* typed : {"", "1970-02-30", "1970"}) {
    auto& edit = static_cast<QLineEdit&>(birth);
    edit.setText(QString::fromUtf8(typed));
    dialog.Row(0).BirthEdit()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(applied.empty()) << typed;
    EXPECT_TRUE(dialog.isVisible()) << typed;
    EXPECT_EQ(Focused(), &birth) << typed;
    const QString message = dialog.Problem()->text();
    EXPECT_TRUE(message.contains("본인의 생년월일")) << message.toStdString();
    EXPECT_EQ(birth.accessibleDescription(), message) << typed;
    EXPECT_EQ(dialog.Problem()->accessibleDescription(), message) << typed;
    // 적용 by Enter, by its access key and by the pointer: the same.
    dialog.ApplyButton()->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Return);
    Key(Qt::Key_A, Qt::AltModifier);
    QTest::qWait(150);  // the access key's animated press
    testing::ClickOn(*dialog.ApplyButton());
    EXPECT_TRUE(applied.empty()) << typed;
    EXPECT_EQ(Focused(), &birth) << typed;
  }
  // Put right, the date no longer says the problem, and it applies.
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("19700501");
  EXPECT_FALSE(dialog.Problem()->isVisible());
  EXPECT_NE(birth.accessibleDescription(), dialog.Problem()->text());
  Key(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(applied.size(), 1u);
}

TEST_F(HouseholdDialogTest, TheLabelsSayTheirTextToAScreenReader) {
  Tab();
  Type("1970-05-01");
  Key(Qt::Key_N, Qt::AltModifier);
  Tab(2);
  Type("2008-02-10");  // a child born in the year
  const auto said = [this](const char* name) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&Named(name));
    return node->text(QAccessible::Name) + u'|' + node->text(QAccessible::Description);
  };
  EXPECT_TRUE(said("본인 판정").contains("본인 기본공제")) << said("본인 판정").toStdString();
  EXPECT_TRUE(said("적용하면").contains("자녀 1명")) << said("적용하면").toStdString();
  EXPECT_TRUE(said("적용하면").contains("출산·입양 1명")) << said("적용하면").toStdString();
  // Kept up to date.
  Key(Qt::Key_Backspace);
  Type("1");
  EXPECT_EQ(dialog.Row(0).BirthEdit()->text().toStdString(), "2008-02-11");
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("1990-01-01");  // 18 at the end of 2008: no child care, no birth
  EXPECT_FALSE(said("적용하면").contains("출산")) << said("적용하면").toStdString();
}

// The keyboard's focus is drawn as such when the dialog opens and after
// Alt+N: the focused list looks different from the same list unfocused.
TEST_F(HouseholdDialogTest, TheFocusIsDrawnAtOpenAndAfterAnAccessKey) {
  QWidget* opened = Focused();
  ASSERT_EQ(FocusedName(), "본인 성별");
  const QImage with_focus = opened->grab().toImage();
  Key(Qt::Key_N, Qt::AltModifier);
  QWidget* added = Focused();
  ASSERT_EQ(FocusedName(), "가족 1 관계");
  const QImage added_with_focus = added->grab().toImage();
  Tab();
  EXPECT_NE(opened->grab().toImage(), with_focus);
  EXPECT_NE(added->grab().toImage(), added_with_focus);
}

// The examples offered fit the person: no father's birth date for a child,
// no "아버지" for a daughter.
TEST_F(HouseholdDialogTest, TheExamplesOfferedFitThePerson) {
  Key(Qt::Key_N, Qt::AltModifier);
  auto& relation = static_cast<QComboBox&>(Named("가족 1 관계"));
  auto& sex = static_cast<QComboBox&>(Named("가족 1 성별"));
  auto& label = static_cast<QLineEdit&>(Named("가족 1 이름"));
  const struct {
    const char* relation;
    int sex;  // 0 남, 1 여
    const char* example;
  } cases[] = {
      {"배우자", 0, "예: 남편"},     {"배우자", 1, "예: 아내"},     {"직계존속", 0, "예: 아버지"},
      {"직계존속", 1, "예: 어머니"}, {"자녀", 0, "예: 아들"},       {"자녀", 1, "예: 딸"},
      {"형제자매", 0, "예: 남동생"}, {"형제자매", 1, "예: 여동생"},
  };
  for (const auto& c : cases) {
    relation.setCurrentText(QString::fromUtf8(c.relation));
    sex.setCurrentIndex(c.sex);
    EXPECT_EQ(label.placeholderText().toStdString(), c.example) << c.relation << c.sex;
  }
  // A birth date not yet given is asked for by its form, with no one's date.
  for (QLineEdit* birth :
       {&static_cast<QLineEdit&>(Named("본인 생년월일")), dialog.Row(0).BirthEdit()}) {
    EXPECT_FALSE(birth->placeholderText().contains(QRegularExpression("[0-9]")))
        << birth->placeholderText().toStdString();
  }
  for (QLabel* verdict :
       {static_cast<QLabel*>(&Named("본인 판정")), dialog.Row(0).VerdictLabel()}) {
    EXPECT_TRUE(verdict->text().contains("생년월일")) << verdict->text().toStdString();
    EXPECT_FALSE(verdict->text().contains(QRegularExpression("[0-9]{4}-")))
        << verdict->text().toStdString();
  }
}

// At 1x on a 1024x768 screen the dialog fits with every field and verdict
// of the example household in reach across; on 1366x768 it has room.
// A label as typed is text, not markup: the problem line draws "<u>x</u>"
// as its seven characters, and what could turn the line around or hide in
// it never reaches the label.
TEST_F(HouseholdDialogTest, AProblemSaysALabelAsPlainText) {
  Tab();
  Type("1970-05-01");
  for (const char* label : {"아내", "<u>x</u>"}) {
    Key(Qt::Key_N, Qt::AltModifier);
    Key(Qt::Key_Home);  // 배우자
    Tab(2);
    Type("1972-01-01");
    Tab(2);  // 장애인, then 이름: 입양 and 따로 삶 are not a spouse's
    ASSERT_EQ(Focused(), &Named(QStringLiteral("가족 %1 이름").arg(dialog.PersonCount())));
    Type(QString::fromUtf8(label));
  }
  Key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(applied.empty());
  QLabel& problem = *dialog.Problem();
  ASSERT_TRUE(problem.isVisible());
  EXPECT_EQ(problem.text().toStdString(), "2번째 가족(<u>x</u> 1972-01-01): 배우자는 한 사람뿐입니다");
  EXPECT_EQ(problem.textFormat(), Qt::PlainText);
  for (QLabel* label : {dialog.Summary(), dialog.Row(1).VerdictLabel()})
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

  // A right-to-left override, typed or pasted, and a zero-width space are
  // refused where the label is typed; so are blanks, wide ones too.
  QLineEdit& label = static_cast<QLineEdit&>(Named("가족 2(<u>x</u>) 이름"));
  label.setFocus(Qt::TabFocusReason);
  Key(Qt::Key_End);
  for (const char16_t c : {u'\u202E', u'\u200B', u'\u3000', u'\u00A0', u' '}) {
    Type(QString(QChar(c)));
    QApplication::clipboard()->setText(QString(QChar(c)) + QStringLiteral("딸"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(label.text().toStdString(), "<u>x</u>") << int(c);
  }
}

// The amount edits take what the household can hold, 2,147,483,647 won at
// most, and refuse the keystroke or paste beyond it, as the form does.
TEST_F(HouseholdDialogTest, AnAmountBeyondTheLimitIsRefusedNotCut) {
  Key(Qt::Key_N, Qt::AltModifier);
  QLineEdit& salary = static_cast<QLineEdit&>(Named("가족 1 총급여"));
  QLineEdit& own_medical = static_cast<QLineEdit&>(Named("본인 의료비"));
  const struct {
    const char* typed;
    const char* kept;  // what the edit holds after each key
  } cases[] = {
      {"2147483647", "2147483647"},     // the limit itself
      {"21474836470", "2147483647"},    // a tenth digit more would pass it
      {"2147483648", "214748364"},      // one past: the last key is refused
      {"9999999999999", "999999999"},   // 9,999,999,999 passes: nine digits stay
      {"2,147,483,647", "2,147,483,647"},
  };
  for (QLineEdit* edit : {&salary, &own_medical}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      edit->setFocus(Qt::TabFocusReason);
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_Delete);
      Type(QString::fromUtf8(c.typed));
      EXPECT_EQ(edit->text().toStdString(), c.kept);
    }
    // A paste that would pass the limit is refused whole.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Type("12");
    QApplication::clipboard()->setText(QStringLiteral("9999999999999"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text().toStdString(), "12");
  }
  // 2,147,483,647 and 12 are applied as typed.
  salary.setFocus(Qt::TabFocusReason);
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("2147483647");
  EXPECT_EQ(dialog.Row(0).Entry().salary, 2'147'483'647);
}

// At 99 persons, as many as the household file takes, the dialog offers no
// more: 가족 추가 is greyed out, and Alt+N says why instead of adding one.
TEST_F(HouseholdDialogTest, NoMorePersonsThanTheHouseholdFileTakes) {
  Household household;
  household.self.birth = {1970, 1, 1};
  household.persons.assign(98, Person{});  // 98 children born 2000-01-01
  dialog.ShowHousehold(household, false);
  ASSERT_EQ(dialog.PersonCount(), 98);
  EXPECT_TRUE(dialog.AddButton()->isEnabled());
  testing::ClickOn(*dialog.AddButton());
  ASSERT_EQ(dialog.PersonCount(), 99);
  EXPECT_FALSE(dialog.AddButton()->isEnabled());
  EXPECT_EQ(FocusedName(), "가족 99 관계");
  Key(Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(dialog.PersonCount(), 99);
  ASSERT_TRUE(dialog.Problem()->isVisible());
  EXPECT_EQ(dialog.Problem()->text().toStdString(), "가족은 99명까지 적을 수 있습니다");
  EXPECT_EQ(dialog.AddButton()->accessibleDescription().toStdString(),
            "가족은 99명까지 적을 수 있습니다");
  // One removed, one can be added again.
  dialog.Row(98).RemoveButton()->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  ASSERT_EQ(dialog.PersonCount(), 98);
  EXPECT_TRUE(dialog.AddButton()->isEnabled());
  EXPECT_EQ(dialog.AddButton()->accessibleDescription(), "");
  EXPECT_FALSE(dialog.Problem()->isVisible());
  // The 98 shown and the one added apply (the 99th is an empty child row,
  // whose birth date is still to be typed).
  dialog.ApplyButton()->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].persons.size(), 98u);
}

// A label is up to 20 characters, counted as the household file counts them:
// 20 Korean syllables (60 bytes in the file) are taken, a 21st is refused;
// so are 20 characters beyond the first plane (two UTF-16 units each).
TEST_F(HouseholdDialogTest, ALabelsLengthIsCountedInCharactersAsInTheFile) {
  Key(Qt::Key_N, Qt::AltModifier);
  QLineEdit& label = static_cast<QLineEdit&>(Named("가족 1 이름"));
  label.setFocus(Qt::TabFocusReason);
  Type(QStringLiteral("가나다라마바사아자차카타파하가나다라마바"));
  EXPECT_EQ(label.text().size(), 20);
  Type(QStringLiteral("사"));
  EXPECT_EQ(label.text().toStdString(), "가나다라마바사아자차카타파하가나다라마바");
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  QString wide;
  for (int i = 0; i < 20; ++i) wide += QString::fromUcs4(U"\U0001D400");  // 𝐀
  QApplication::clipboard()->setText(wide);
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(label.text(), wide);
  QApplication::clipboard()->setText(QString::fromUcs4(U"\U0001D400"));
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(label.text(), wide);
  EXPECT_EQ(dialog.Row(0).Entry().label, wide.toStdString());
}

// The over-income mark stands for the income amounts: typed beside it, they
// are greyed out and not used, so the household applied holds the mark
// alone - what the household file holds, which refuses both together.
TEST_F(HouseholdDialogTest, AmountsGreyedOutByTheOverIncomeMarkAreNotUsed) {
  Tab();
  Type("1970-05-01");
  Key(Qt::Key_N, Qt::AltModifier);
  Key(Qt::Key_Home);  // 배우자
  Tab(2);
  Type("1972-01-01");
  QLineEdit& salary = static_cast<QLineEdit&>(Named("가족 1 총급여"));
  QLineEdit& other = static_cast<QLineEdit&>(Named("가족 1 그 밖의 소득금액"));
  salary.setFocus(Qt::TabFocusReason);
  Type("5000000");
  other.setFocus(Qt::TabFocusReason);
  Type("2000000");
  Tab();
  EXPECT_EQ(FocusedName(), "가족 1 다른 소득 100만원 초과");
  Key(Qt::Key_Space);
  EXPECT_FALSE(salary.isEnabled());
  EXPECT_FALSE(other.isEnabled());
  // The verdict is the mark's; the greyed amounts are not named.
  const std::string verdict = dialog.Row(0).VerdictLabel()->text().toStdString();
  EXPECT_EQ(verdict.find("5,000,000"), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("2,000,000"), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("기본공제"), std::string::npos) << verdict;
  Key(Qt::Key_Return, Qt::ControlModifier);
  ASSERT_EQ(applied.size(), 1u);
  ASSERT_EQ(applied[0].persons.size(), 1u);
  const Person& spouse = applied[0].persons[0];
  EXPECT_TRUE(spouse.over_income);
  EXPECT_EQ(spouse.salary, std::nullopt);
  EXPECT_EQ(spouse.other_income, std::nullopt);
  // Shown again, the mark is ticked and the amounts are empty.
  dialog.ShowHousehold(applied[0], true);
  dialog.show();
  EXPECT_TRUE(static_cast<QCheckBox&>(Named("가족 1 다른 소득 100만원 초과")).isChecked());
  EXPECT_EQ(static_cast<QLineEdit&>(Named("가족 1 총급여")).text(), "");
  EXPECT_EQ(static_cast<QLineEdit&>(Named("가족 1 그 밖의 소득금액")).text(), "");
}

// Tab goes through the controls in the order they are read: line by line
// from the top, left to right within a line; no stop lies above the one
// before it, nor left of it on the same line.
TEST_F(HouseholdDialogTest, TabGoesInReadingOrder) {
  dialog.resize(1600, 1000);  // nothing scrolled: where a control is drawn stays
  for (int i = 0; i < 2; ++i) testing::ClickOn(*dialog.AddButton());
  Key(Qt::Key_Home);  // 가족 2 a spouse: its greyed marks are passed by
  QTest::qWait(20);
  ASSERT_EQ(dialog.Persons()->verticalScrollBar()->maximum(), 0);
  dialog.findChild<QComboBox*>()->setFocus(Qt::OtherFocusReason);
  std::vector<std::pair<std::string, QRect>> stops;
  std::set<QWidget*> seen;
  for (int i = 0; i < 80 && seen.insert(Focused()).second; ++i) {
    stops.push_back({FocusedName(), QRect(Focused()->mapTo(&dialog, QPoint(0, 0)),
                                          Focused()->size())});
    Tab();
  }
  // 7 of the taxpayer, 16 of a child, 14 of a spouse, 적용 and 취소 and 가족 추가.
  EXPECT_EQ(stops.size(), 7u + 16 + 14 + 3);
  for (size_t i = 1; i < stops.size(); ++i) {
    const auto& [before_name, before] = stops[i - 1];
    const auto& [name, at] = stops[i];
    SCOPED_TRACE(before_name + " -> " + name);
    const bool same_line = at.top() < before.bottom() && before.top() < at.bottom();
    if (same_line)
      EXPECT_GE(at.left(), before.right());
    else
      EXPECT_GE(at.top(), before.bottom());
  }
}

TEST(HouseholdDialogSize, TheExampleHouseholdFitsASmallScreen) {
  const std::string text =
      testing::ReadFile(std::filesystem::path(WENDRUP_EXAMPLES_DIR) / "household.txt");
  const InputFile file = ParseInputFile(text);
  ASSERT_FALSE(file.error);
  ASSERT_TRUE(file.household);
  CDlgHousehold dialog;
  dialog.ShowHousehold(file.household, true);
  ASSERT_EQ(dialog.PersonCount(), 7);
  // The window's frame takes some 10 pixels across and 30 down.
  const QSize small = dialog.StartSize(QSize(1024, 768));
  EXPECT_LE(small.width(), 1024 - 10);
  EXPECT_LE(small.height(), 768 - 30);
  const QSize wide = dialog.StartSize(QSize(1366, 768));
  EXPECT_LT(wide.width(), 1366 * 19 / 20);  // not cut to the screen
  dialog.resize(small);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QScrollArea& persons = *dialog.Persons();
  EXPECT_FALSE(persons.horizontalScrollBar()->isVisible());
  QWidget& viewport = *persons.viewport();
  for (int i = 0; i < dialog.PersonCount(); ++i) {
    HouseholdRow& row = dialog.Row(i);
    std::vector<QWidget*> shown = row.TabChain();
    shown.push_back(row.VerdictLabel());
    for (QWidget* control : shown) {
      const QRect at(control->mapTo(&viewport, QPoint(0, 0)), control->size());
      EXPECT_GE(at.left(), 0) << control->accessibleName().toStdString();
      EXPECT_LE(at.right(), viewport.width()) << control->accessibleName().toStdString();
    }
    // The verdict wholly shown, however many lines it takes.
    QLabel& verdict = *row.VerdictLabel();
    EXPECT_GE(verdict.height(), verdict.heightForWidth(verdict.width()))
        << verdict.text().toStdString();
  }
  // The keyboard brings a person into sight whole, verdict and all: the
  // last one's last field, then the first one's first.
  for (QWidget* target : {dialog.Row(6).TabChain().back(), dialog.Row(0).FirstControl()}) {
    target->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    for (QWidget* control :
         {target, static_cast<QWidget*>(
                      dialog.Row(target == dialog.Row(0).FirstControl() ? 0 : 6).VerdictLabel())}) {
      const QRect at(control->mapTo(&viewport, QPoint(0, 0)), control->size());
      EXPECT_GE(at.top(), 0) << control->accessibleName().toStdString();
      EXPECT_LE(at.bottom(), viewport.height()) << control->accessibleName().toStdString();
    }
  }
}

}  // namespace
}  // namespace wendrup

namespace wendrup {
namespace {

// A dialog closed for good while a person's amount is being typed (the
// window ending with the dialog open): the amount edit gives up the focus
// as its row goes, and the rows already gone must not be read again.
TEST(HouseholdDialogEnd, EndingWhileAnAmountIsTypedReadsNoRowThatIsGone) {
  Household household;
  household.self = {.sex = Sex::Male, .birth = CalendarDate{1970, 1, 1}};
  household.persons = {
      {.relation = Relation::Spouse, .sex = Sex::Female, .birth = {1972, 1, 1}},
      {.relation = Relation::Parent, .sex = Sex::Male, .birth = {1937, 3, 2}, .label = "아버지"},
      {.relation = Relation::Child, .sex = Sex::Female, .birth = {2000, 1, 1}},
  };
  auto dialog = std::make_unique<CDlgHousehold>();
  dialog->ShowHousehold(household, false);
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  // The father's medical expenses: a row before his and one after it.
  QWidget* medical = nullptr;
  for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
    if (edit->accessibleName() == QStringLiteral("가족 2(아버지) 의료비")) medical = edit;
  ASSERT_NE(medical, nullptr);
  medical->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), medical);
  // Typed without separators: leaving the edit writes them in.
  for (const QChar c : QStringLiteral("1234567"))
    QTest::sendKeyEvent(QTest::Click, medical, Qt::Key_unknown, QString(c), Qt::NoModifier);
  dialog.reset();  // ends without a crash
  SUCCEED();
}

}  // namespace
}  // namespace wendrup
