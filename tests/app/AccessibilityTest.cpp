// The main window as a screen reader walks it: every control a person can
// operate has a name, and no two of them share one; labels are static text
// that says what they show, and the result view says each line's amount.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"

namespace wendrup {
namespace {

bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::PushButton:
    case QAccessible::ScrollBar:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

// The shown part of the tree below `node`, depth first.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& shown) {
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (!child || child->state().invisible) continue;
    shown.push_back(child);
    Walk(child, shown);
  }
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  std::vector<QAccessibleInterface*> Shown() {
    std::vector<QAccessibleInterface*> shown;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    EXPECT_NE(top, nullptr);
    if (top) Walk(top, shown);
    return shown;
  }

  // Every interactive control has a name of its own; returns how many
  // controls of each role were found.
  std::map<QAccessible::Role, int> ExpectNamedControls(const char* view) {
    SCOPED_TRACE(view);
    std::map<QString, int> names;
    std::map<QAccessible::Role, int> roles;
    for (QAccessibleInterface* node : Shown()) {
      if (!IsInteractive(node->role())) continue;
      ++roles[node->role()];
      const QString name = node->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty())
          << "role " << node->role() << " at " << node->rect().x() << "," << node->rect().y();
      ++names[name];
    }
    for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << name.toStdString();
    return roles;
  }

  std::vector<QString> ShownNames() {
    std::vector<QString> texts;
    for (QAccessibleInterface* node : Shown()) texts.push_back(node->text(QAccessible::Name));
    return texts;
  }
  bool Says(const QString& name) {
    const std::vector<QString> names = ShownNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

TEST_F(AccessibilityTest, EveryControlOfTheInputViewHasItsOwnName) {
  std::map<QAccessible::Role, int> roles = ExpectNamedControls("input view");
  // 52 amount and 19 secondary edits.
  EXPECT_EQ(roles[QAccessible::EditableText], 71);
  // 5 input boxes, 22 arrows, the household button, the calculator and the
  // three commands.
  EXPECT_EQ(roles[QAccessible::PushButton], 32);
  EXPECT_EQ(roles[QAccessible::ScrollBar], 1);
  EXPECT_EQ(roles[QAccessible::Link], 1);  // the notice label
  for (const char* name :
       {"자녀 인원 늘리기", "자녀 인원 줄이기", "28.장애인 인원 늘리기", "25.배우자공제",
        "29.부녀자", "국민연금", "자녀 금액", "자녀 인원", "A.장기주택 금액", "A.장기주택 불입액",
        "C.임차차입원리금 상환액", "45.투자조합출자 06년까지 투자액",
        "45.투자조합출자 07년이후 투자액", "D.장기주택저당 /차입금 /이자상환액 2004년 이후 차입금",
        "21.총급여", "결과보기", "공지사항", "가족 명세..."})
    EXPECT_TRUE(Says(QString::fromUtf8(name))) << name;
}

TEST_F(AccessibilityTest, TheResultViewSaysEachLineWithItsAmount) {
  for (CMoneyEdit& edit : window.InputForm().AmountEdits()) {
    if (edit.accessibleName() == QStringLiteral("21.총급여")) edit.setText("30,000,000");
    if (edit.accessibleName() == QStringLiteral("65.기납부세액")) edit.setText("1,000,000");
  }
  window.ResultButton().click();
  ASSERT_TRUE(window.IsResultView());
  std::map<QAccessible::Role, int> roles = ExpectNamedControls("result view");
  EXPECT_EQ(roles[QAccessible::EditableText], 0) << "the form is hidden";
  EXPECT_EQ(roles[QAccessible::ScrollBar], 1);
  EXPECT_EQ(roles[QAccessible::PushButton], 5);  // the three commands, the calculator, the tips

  // The worked example: a tax of 1,597,500 and 107,250 still to pay.
  for (const char* name :
       {"51.산출세액 1,597,500원", "21.총급여 30,000,000원",
        "67.납부해야할 예상금액 소득세 97,500원", "67.납부해야할 예상금액 계 107,250원",
        "31.다자녀추가공제 인원 0명", "납부해야할 예상금액 107,250원", "이전으로", "절세 도움말"})
    EXPECT_TRUE(Says(QString::fromUtf8(name))) << name;
  // A caption the value beside it says already is not said again.
  for (const char* name : {"51.산출세액", "67.납부해야할 예상금액", "21.총급여"})
    EXPECT_FALSE(Says(QString::fromUtf8(name))) << name;

  // Every label is static text (or a link) and says what it shows.
  for (CLabel* label : window.ResultPanel().findChildren<CLabel*>()) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::StaticText);
    if (!label->GetWindowText().isEmpty()) {
      EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
    }
  }
}

}  // namespace
}  // namespace wendrup
