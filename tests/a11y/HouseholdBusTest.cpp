// The household dialog and the rows it locks, as a screen reader meets
// them over the real accessibility bus (see AccessibilityBus.sh): the
// verdict labels say their text, a failed 적용 is said where the focus
// lands, and a locked row says where its figure comes from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/a11y/AtSpiTree.h"
#include "tests/a11y/ProgramOnBus.h"

namespace wendrup::testing {
namespace {

class HouseholdBusTest : public ProgramOnBus {
 protected:
  void SetUp() override {
    StartProgram();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Await([this] { return Find(QStringLiteral("결과보기")).has_value(); }));
  }

  // An action runs after its reply: what it does is awaited, not a fixed time.
  static bool Await(const std::function<bool()>& done) {
    for (int i = 0; i < 50; ++i) {
      if (done()) return true;
      QThread::msleep(100);
    }
    return false;
  }
  // The showing node called `name`, not a label of it when `role` is given.
  std::optional<AtSpiNode> Find(const QString& name, uint32_t role = 0) {
    const std::vector<AtSpiNode> nodes = tree.Walk(application);
    const auto at = std::find_if(nodes.begin(), nodes.end(), [&](const AtSpiNode& node) {
      return node.name == name && (role == 0 || node.role == role);
    });
    if (at == nodes.end()) return std::nullopt;
    return *at;
  }
  QString DescriptionOf(const QString& name, uint32_t role = 0) {
    const std::optional<AtSpiNode> node = Find(name, role);
    return node ? tree.Description(node->ref) : QStringLiteral("(none)");
  }
  bool Describes(const QString& name, const QString& part, uint32_t role = 0) {
    return Await([&] { return DescriptionOf(name, role).contains(part); });
  }

};

TEST_F(HouseholdBusTest, TheDialogSaysItsVerdictsAndWhyItWasNotApplied) {
  const std::optional<AtSpiNode> button = Find(QStringLiteral("가족 명세..."));
  ASSERT_TRUE(button);
  ASSERT_TRUE(tree.DoAction(button->ref));
  ASSERT_TRUE(Await([this] { return Find(QStringLiteral("본인 판정")).has_value(); }));

  // Nothing entered: the taxpayer's verdict asks for the birth date.
  EXPECT_TRUE(Describes(QStringLiteral("본인 판정"), QStringLiteral("생년월일")))
      << DescriptionOf(QStringLiteral("본인 판정")).toStdString();
  // 적용 without it: nothing applied, the focus on the date, which says why,
  // as the line that shows the problem does.
  std::optional<AtSpiNode> apply = Find(QStringLiteral("적용"), kRolePushButton);
  ASSERT_TRUE(apply);
  ASSERT_TRUE(tree.DoAction(apply->ref));
  const QString birth = QStringLiteral("본인 생년월일");
  ASSERT_TRUE(Await([&] {
    const std::optional<AtSpiNode> date = Find(birth, kRoleText);
    return date && date->Has(kStateFocused);
  })) << "the focus did not go to the taxpayer's birth date";
  EXPECT_TRUE(Describes(birth, QStringLiteral("본인의 생년월일을 입력하세요"), kRoleText))
      << DescriptionOf(birth, kRoleText).toStdString();
  EXPECT_TRUE(
      Describes(QStringLiteral("확인할 점"), QStringLiteral("본인의 생년월일을 입력하세요")))
      << DescriptionOf(QStringLiteral("확인할 점")).toStdString();
  EXPECT_TRUE(Find(QStringLiteral("본인 판정")).has_value()) << "the dialog closed";

  // Typed in, the verdict and what applying fills in follow.
  const std::optional<AtSpiNode> date = Find(birth, kRoleText);
  ASSERT_TRUE(date);
  ASSERT_TRUE(tree.SetText(date->ref, QStringLiteral("1970-05-01")));
  EXPECT_TRUE(Describes(QStringLiteral("본인 판정"), QStringLiteral("본인 기본공제")))
      << DescriptionOf(QStringLiteral("본인 판정")).toStdString();
  EXPECT_FALSE(DescriptionOf(birth, kRoleText).contains(QStringLiteral("입력하세요")));
  EXPECT_FALSE(DescriptionOf(QStringLiteral("적용하면")).isEmpty());

  // Applied, a man's household locks the counts and the 부녀자 box: each
  // says where its figure comes from and carries no saving tip.
  apply = Find(QStringLiteral("적용"), kRolePushButton);
  ASSERT_TRUE(apply);
  ASSERT_TRUE(tree.DoAction(apply->ref));
  ASSERT_TRUE(Await([this] { return !Find(QStringLiteral("본인 판정")).has_value(); }));
  // Once the saving tips have been worked out again for the new figures
  // (a moment after the last change), not only before.
  QThread::msleep(1500);
  const QString locked = QStringLiteral("가족 명세에서 계산됨");
  for (const char* count : {"직계존속 인원", "자녀 인원"}) {
    const QString name = QString::fromUtf8(count);
    EXPECT_EQ(DescriptionOf(name, kRoleText), locked) << count;
    const std::optional<AtSpiNode> edit = Find(name, kRoleText);
    ASSERT_TRUE(edit) << count;
    EXPECT_TRUE(edit->Has(kStateReadOnly)) << count;
  }
  const auto female_box = [this] {
    const std::vector<AtSpiNode> nodes = tree.Walk(application);
    const auto at = std::find_if(nodes.begin(), nodes.end(), [](const AtSpiNode& node) {
      return node.name == QStringLiteral("29.부녀자") &&
             (node.role == kRolePushButton || node.role == kRoleToggleButton);
    });
    return at == nodes.end() ? std::optional<AtSpiNode>() : std::optional<AtSpiNode>(*at);
  };
  ASSERT_TRUE(female_box());
  EXPECT_FALSE(female_box()->Has(kStateEnabled));
  EXPECT_EQ(tree.Description(female_box()->ref), locked);
}

}  // namespace
}  // namespace wendrup::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
