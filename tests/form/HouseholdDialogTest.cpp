// The household dialog as a person works it: keys go to the control with
// the focus, presses to the dialog's window where the control is drawn.
// Verdicts follow each change; apply hands over the household entered.
#include <gtest/gtest.h>

#include <set>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "form/CDlgHousehold.h"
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
  Key(Qt::Key_Down);  // 남 to 여
  Tab();
  EXPECT_EQ(FocusedName(), "본인 생년월일");
  Type("19700501");
  Tab();
  EXPECT_EQ(FocusedName(), "본인 기혼");
  Key(Qt::Key_Space);

  Key(Qt::Key_N, Qt::AltModifier);  // a person, from wherever the focus is
  ASSERT_EQ(dialog.PersonCount(), 1);
  EXPECT_EQ(FocusedName(), "가족 1 관계");
  Key(Qt::Key_Home);  // 배우자
  Key(Qt::Key_Down);  // 직계존속
  Tab();
  EXPECT_EQ(FocusedName(), "가족 1 성별");
  Tab();
  EXPECT_EQ(FocusedName(), "가족 1 생년월일");
  Type("1937-03-02");
  // Live: a father born in 1937 counts, and as one of 70 or more.
  const QString verdict = dialog.Row(0).VerdictLabel()->text();
  EXPECT_TRUE(verdict.contains("직계존속 기본공제")) << verdict.toStdString();
  EXPECT_TRUE(verdict.contains("70세 이상")) << verdict.toStdString();

  // Adoption is a child's mark: Tab passes it by for a parent.
  const char* const order[] = {
      "장애인", "따로 삶", "총급여", "그 밖의 소득금액", "다른 소득 100만원 초과", "이름"};
  for (const char* part : order) {
    Tab();
    EXPECT_EQ(FocusedName(), std::string("가족 1 ") + part);
  }
  Type("아버지");
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 이름");
  Tab();
  EXPECT_EQ(FocusedName(), "가족 1(아버지) 의료비");
  Type("1200000");
  Tab();
  EXPECT_EQ(dialog.Row(0).Entry().medical, 1'200'000);

  Key(Qt::Key_Return);  // the default button: apply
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

}  // namespace
}  // namespace wendrup
