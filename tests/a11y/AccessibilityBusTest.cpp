// The main window as a screen reader meets it over the real accessibility
// bus: the program runs in its own X server and session bus (see
// AccessibilityBus.sh) and this test reads its tree as AT-SPI serves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/a11y/AtSpiTree.h"
#include "tests/a11y/ProgramOnBus.h"

namespace wendrup::testing {
namespace {

class AccessibilityBusTest : public ProgramOnBus {
 protected:
  void SetUp() override {
    StartProgram();
    if (HasFatalFailure()) return;
    // The window's tree fills in once it is shown.
    for (int i = 0; i < 50 && Find(QStringLiteral("결과보기")) == nullptr; ++i)
      QThread::msleep(200);
  }

  void Refresh() {
    nodes = tree.Walk(application);
    if (qEnvironmentVariableIsSet("WENDRUP_A11Y_DUMP"))
      for (const AtSpiNode& node : nodes)
        std::printf("%*s%u %s [%llx]\n", node.depth * 2, "", node.role,
                    node.name.toUtf8().constData(), static_cast<unsigned long long>(node.states));
  }
  const AtSpiNode* Find(const QString& name) {
    Refresh();
    const auto at = std::find_if(nodes.begin(), nodes.end(),
                                 [&](const AtSpiNode& node) { return node.name == name; });
    return at == nodes.end() ? nullptr : &*at;
  }
  int IndexOf(const QString& name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
  }
  int Count(const QString& name) const {
    return static_cast<int>(std::count_if(
        nodes.begin(), nodes.end(), [&](const AtSpiNode& node) { return node.name == name; }));
  }

  std::vector<AtSpiNode> nodes;
};

// A name that starts with a blank or a dash reads as noise.
void ExpectNoLeadingPunctuation(const std::vector<AtSpiNode>& nodes) {
  for (const AtSpiNode& node : nodes) {
    if (!node.name.isEmpty()) {
      EXPECT_FALSE(node.name.front().isPunct() || node.name.front().isSpace())
          << node.name.toStdString();
    }
  }
}

TEST_F(AccessibilityBusTest, TheInputViewSaysWhatEachControlIsAndWhetherABoxIsPressed) {
  Refresh();
  ExpectNoLeadingPunctuation(nodes);
  // The five input boxes: buttons named after their row, focusable, none
  // pressed at the start.
  for (const char* row : {"25.배우자공제", "29.부녀자", "국민연금", "건강보험", "고용보험"}) {
    const auto box = std::find_if(nodes.begin(), nodes.end(), [&](const AtSpiNode& node) {
      return node.name == QString::fromUtf8(row) &&
             (node.role == kRolePushButton || node.role == kRoleToggleButton);
    });
    ASSERT_NE(box, nodes.end()) << row;
    EXPECT_TRUE(box->Has(kStateFocusable)) << row;
    EXPECT_FALSE(box->Has(kStatePressed)) << row;
    EXPECT_FALSE(box->Has(kStateChecked)) << row;
  }
  // The count arrows are focusable too.
  const AtSpiNode* up = Find(QStringLiteral("자녀 인원 늘리기"));
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(up->Has(kStateFocusable));

  // A typed amount is editable; one the form fills (the spouse's) is not.
  int typed = 0, filled = 0;
  for (const AtSpiNode& node : nodes) {
    if (node.role != kRoleText && node.role != kRoleEntry) continue;
    if (node.name == QStringLiteral("21.총급여")) {
      EXPECT_TRUE(node.Has(kStateEditable));
      ++typed;
    }
    if (node.name == QStringLiteral("25.배우자공제 금액") ||
        node.name == QStringLiteral("자녀 금액")) {
      EXPECT_FALSE(node.Has(kStateEditable)) << node.name.toStdString();
      EXPECT_TRUE(node.Has(kStateReadOnly)) << node.name.toStdString();
      ++filled;
    }
  }
  EXPECT_EQ(typed, 1);
  EXPECT_EQ(filled, 2);

  // Pressing the spouse box as a screen reader does: it is pressed then,
  // under the same name, and pressing again releases it.
  const auto spouse_box = [this] {
    Refresh();
    return *std::find_if(nodes.begin(), nodes.end(), [](const AtSpiNode& node) {
      return node.name == QStringLiteral("25.배우자공제") && node.role != kRoleText &&
             node.role != kRoleLabel;
    });
  };
  // The action runs after its reply: the state is awaited, not a fixed time,
  // so a loaded machine does not make the test fail.
  const auto pressed_becomes = [&](bool pressed) {
    AtSpiNode box = spouse_box();
    for (int i = 0; i < 50 && box.Has(kStatePressed) != pressed; ++i) {
      QThread::msleep(100);
      box = spouse_box();
    }
    return box;
  };
  ASSERT_TRUE(tree.DoAction(spouse_box().ref));
  AtSpiNode box = pressed_becomes(true);
  EXPECT_TRUE(box.Has(kStatePressed));
  EXPECT_TRUE(box.Has(kStateChecked));
  ASSERT_TRUE(tree.DoAction(box.ref));
  box = pressed_becomes(false);
  EXPECT_FALSE(box.Has(kStatePressed));
}

TEST_F(AccessibilityBusTest, TheWindowIsReadInTheOrderItIsDrawnFromTheTopDown) {
  Refresh();
  // The title band's calculator, the notice bar, the form's rows, then the
  // command buttons under the form.
  const char* const drawn[] = {"계산기",   "공지사항", "21.총급여", "65.기납부세액",
                               "결과보기", "저장하기", "다시하기"};
  int previous = -1;
  for (const char* name : drawn) {
    const int at = IndexOf(QString::fromUtf8(name));
    ASSERT_GE(at, 0) << name;
    EXPECT_GT(at, previous) << name;
    previous = at;
  }
}

// A start with inputs kept by an earlier run.
class KeptInputsBusTest : public AccessibilityBusTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir(scratch.path()).mkpath(QStringLiteral("wendrup")));
    QFile kept(scratch.filePath(QStringLiteral("wendrup/last-input.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("TotalSalary=30,000,000\n");
    kept.close();
    AccessibilityBusTest::SetUp();
  }
};

TEST_F(KeptInputsBusTest, TheOfferOfTheKeptInputsIsReadBeforeTheFormAndPressed) {
  const AtSpiNode* restore = nullptr;
  for (int i = 0; i < 50 && !(restore = Find(QStringLiteral("불러오기"))); ++i)
    QThread::msleep(100);
  ASSERT_NE(restore, nullptr);
  EXPECT_EQ(restore->role, kRolePushButton);
  // (Focused only in an active window, which no window manager makes it here;
  // the window's own tests check that it takes the focus.)
  EXPECT_TRUE(restore->Has(kStateFocusable));
  // Over the form, so read before its rows and after the notice bar.
  EXPECT_LT(IndexOf(QStringLiteral("공지사항")), IndexOf(QStringLiteral("불러오기")));
  EXPECT_LT(IndexOf(QStringLiteral("닫기")), IndexOf(QStringLiteral("21.총급여")));
  // Pressed as a screen reader presses it, the band goes.
  ASSERT_TRUE(tree.DoAction(restore->ref));
  for (int i = 0; i < 50 && Find(QStringLiteral("불러오기")) != nullptr; ++i) QThread::msleep(100);
  EXPECT_EQ(Find(QStringLiteral("불러오기")), nullptr);
}

TEST_F(AccessibilityBusTest, TheResultViewSaysEachValueOnceAfterItsGroup) {
  const AtSpiNode* result = Find(QStringLiteral("결과보기"));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(tree.DoAction(result->ref));
  for (int i = 0; i < 30 && Find(QStringLiteral("이전으로")) == nullptr; ++i) QThread::msleep(200);
  // The action runs after its reply: read the tree anew once it has.
  Refresh();
  ASSERT_GE(IndexOf(QStringLiteral("이전으로")), 0);
  ExpectNoLeadingPunctuation(nodes);

  // Nothing entered: a refund of 0 is the answer, said first.
  EXPECT_EQ(Count(QStringLiteral("환급받을 예상금액 0원")), 1);
  // Each value once, with its caption; the caption is not said on its own.
  for (const char* line : {"21.총급여", "24.본인", "40.계(또는 표준공제)", "51.산출세액",
                           "64.결정세액 소득세", "67.환급받을 예상금액 계"}) {
    EXPECT_EQ(Count(QString::fromUtf8(line)), 0) << line;
  }
  EXPECT_EQ(Count(QStringLiteral("21.총급여 0원")), 1);
  EXPECT_EQ(Count(QStringLiteral("24.본인 1,000,000원")), 1);  // the own deduction
  EXPECT_EQ(Count(QStringLiteral("67.환급받을 예상금액 계 0원")), 1);
  // A group's caption comes before its first row.
  const std::pair<const char*, const char*> groups[] = {
      {"기본공제", "24.본인 1,000,000원"},
      {"추가공제", "27.경로우대 0원"},
      {"특별공제", "34.보험료 0원"},
      {"그 밖의 소득공제", "43.개인연금저축소득공제 0원"},
      {"세액공제 및 세액감면", "55.감면세액 계 0원"},
  };
  for (const auto& [group, first_row] : groups) {
    const int caption = IndexOf(QString::fromUtf8(group));
    ASSERT_GE(caption, 0) << group;
    EXPECT_LT(caption, IndexOf(QString::fromUtf8(first_row))) << group;
  }
}

// Arriving in the result view a screen reader hears the answer first; the
// tree reads as the view is drawn; the figures, walked with real keys, say
// their working as their description.
TEST_F(AccessibilityBusTest, TheResultViewStartsAtTheAnswerAndReadsAsItIsDrawn) {
  // Keys reach the window once it has the keyboard focus of the display.
  const QStringList window = {QStringLiteral("search"), QStringLiteral("--sync"),
                              QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("^Wendrup 2008 - Orvanta$")};
  ASSERT_EQ(QProcess::execute(
                QStringLiteral("xdotool"),
                window + QStringList{QStringLiteral("windowfocus"), QStringLiteral("--sync")}),
            0);
  const AtSpiNode* result = Find(QStringLiteral("결과보기"));
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(tree.DoAction(result->ref));
  const QString answer = QStringLiteral("환급받을 예상금액 0원");
  const auto focused = [this]() -> const AtSpiNode* {
    Refresh();
    const auto at = std::find_if(nodes.begin(), nodes.end(),
                                 [](const AtSpiNode& node) { return node.Has(kStateFocused); });
    return at == nodes.end() ? nullptr : &*at;
  };
  const AtSpiNode* now = nullptr;
  for (int i = 0; i < 30 && (!(now = focused()) || now->name != answer); ++i) QThread::msleep(200);
  ASSERT_NE(now, nullptr) << "nothing has the focus";
  EXPECT_EQ(now->name.toStdString(), answer.toStdString());

  // The answer, the tips button above the figures, the figures, then the
  // command buttons below them.
  const int order[] = {IndexOf(answer),
                       IndexOf(QStringLiteral("절세 도움말")),
                       IndexOf(QStringLiteral("21.총급여 0원")),
                       IndexOf(QStringLiteral("67.환급받을 예상금액 계 0원")),
                       IndexOf(QStringLiteral("이전으로")),
                       IndexOf(QStringLiteral("저장하기")),
                       IndexOf(QStringLiteral("다시하기"))};
  for (size_t i = 0; i < std::size(order); ++i) {
    EXPECT_GE(order[i], 0) << i;
    if (i > 0) {
      EXPECT_LT(order[i - 1], order[i]) << i;
    }
  }

  // Tab to the tips button, Tab into the figures at line 21, three rows down.
  ASSERT_EQ(
      QProcess::execute(QStringLiteral("xdotool"),
                        {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80"),
                         QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Down")}),
      0);
  const QString own = QStringLiteral("24.본인 1,000,000원");
  for (int i = 0; i < 30 && (!(now = focused()) || now->name != own); ++i) QThread::msleep(200);
  ASSERT_NE(now, nullptr) << "nothing has the focus";
  EXPECT_EQ(now->name.toStdString(), own.toStdString());
  EXPECT_EQ(tree.Description(now->ref).toStdString(), "본인공제는 누구나 1,000,000원");
}

}  // namespace
}  // namespace wendrup::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
