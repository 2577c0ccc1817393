// The saving tips and the warnings in the window, as a person reaches them:
// clicks through the window, keys to what has the focus, the pointer
// resting over an edit for its tooltip.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "app/CDlgMain.h"
#include "tests/app/OfflineNotices.h"
#include "tests/cli/RunSettle.h"
#include "tests/support/PointerInput.h"

namespace wendrup {
namespace {

class SavingTipsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.Create(nullptr));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  // The amount edit named `caption`, scrolled into sight by the wheel.
  CMoneyEdit& Edit(const QString& caption) {
    CDlgBody1& form = window.InputForm();
    for (CMoneyEdit& edit : form.AmountEdits()) {
      if (edit.accessibleName() != caption) continue;
      for (int notch = 0; notch < 200; ++notch) {
        const QRect shown = QRect(edit.mapTo(&form, QPoint(0, 0)), edit.size());
        if (form.rect().contains(shown)) break;
        testing::WheelAt(window, testing::CentreInWindow(form), QPoint(0, -120));
      }
      return edit;
    }
    ADD_FAILURE() << "no edit " << caption.toStdString();
    return form.AmountEdits()[0];
  }
  void Type(const QString& caption, const QString& digits) {
    CMoneyEdit& edit = Edit(caption);
    testing::ClickOn(edit);
    ASSERT_EQ(QApplication::focusWidget(), &edit) << "the click did not reach the edit";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);  // after what it shows
    QTest::keyClicks(QApplication::focusWidget(), digits);
  }

  CDlgMain window{nullptr, OfflineNotices()};
};

// Salary 30,000,000 and 1,250,000 of pension savings: 1,750,000 to the
// shared 3,000,000 takes the base from 14,500,000 to 12,750,000: tax
// 1,385,000 to 1,087,500, credit 500,000 to 451,250, line 64 885,000 to
// 636,250; with 10 % local tax 973,500 to 699,875: 273,625.
const QString kPensionTip =
    QStringLiteral("44.연금저축: 연금저축을 한도까지 1,750,000원 더 내면 273,625원 덜 냅니다.");

TEST_F(SavingTipsWindow, TheTipsOpenFromTheResultViewAndCloseAgain) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  Type(QStringLiteral("44.연금저축"), QStringLiteral("1250000"));
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  ASSERT_TRUE(window.ResultNotes().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());

  testing::ClickOn(window.ResultNotes().TipsButton());
  ASSERT_TRUE(window.IsTipsShown());
  EXPECT_TRUE(window.TaxTips().isVisible());
  EXPECT_FALSE(window.ResultPanel().isVisible());
  EXPECT_TRUE(window.TaxTips().Tips().contains(kPensionTip));
  EXPECT_EQ(window.ResultNotes().TipsButton().text(), QStringLiteral("계산 결과 보기"));

  testing::ClickOn(window.ResultNotes().TipsButton());
  EXPECT_FALSE(window.IsTipsShown());
  EXPECT_TRUE(window.ResultPanel().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());

  testing::ClickOn(window.ResultButton());  // back to the form: the band goes too
  EXPECT_FALSE(window.ResultNotes().isVisible());
  EXPECT_FALSE(window.TaxTips().isVisible());
}

TEST_F(SavingTipsWindow, ControlTOpensTheTipsFromTheForm) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(window.IsResultView());
  ASSERT_TRUE(window.IsTipsShown());
  EXPECT_TRUE(window.TaxTips().isVisible());
  EXPECT_TRUE(window.TaxTips().hasFocus());  // its keys scroll it
  // Card spending of nothing against 20 % of 30,000,000: the base of
  // 15,750,000 reaches 12,000,000 with 3,750,000 of deduction, 20 % of
  // 18,750,000 above the 6,000,000: tax 1,597,500 to 960,000, credit
  // 500,000 to 413,000, line 64 1,097,500 to 547,000, with local tax
  // 1,207,250 to 601,700: 605,550.
  EXPECT_TRUE(window.TaxTips().Tips().contains(QStringLiteral(
      "46.신용카드 등 사용액 A.신용·직불· 선불카드: 신용카드·직불카드·현금영수증으로 "
      "24,750,000원 더 쓰면 605,550원 덜 냅니다. 과세표준이 12,000,000원까지 내려가 그 이상은 "
      "세율이 17%에서 8%로 낮아집니다. 신용카드 등 사용액은 총급여의 20%인 6,000,000원을 넘는 "
      "금액부터 공제되므로 처음 6,000,000원은 세금을 줄이지 않습니다.")))
      << window.TaxTips().Tips().join(u'\n').toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(window.IsTipsShown());
  EXPECT_TRUE(window.ResultPanel().isVisible());
}

TEST_F(SavingTipsWindow, WarningsStandAboveTheFiguresWhichStayAsComputed) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("1000000"));
  Type(QStringLiteral("65.기납부세액"), QStringLiteral("2000000"));
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  EXPECT_EQ(
      window.ResultNotes().WarningText(),
      QStringLiteral("주의: '65.기납부세액' 2,000,000원이 '21.총급여' 1,000,000원보다 큽니다"));
  const QRect band = window.ResultNotes().geometry();
  const QRect figures = window.ResultPanel().geometry();
  EXPECT_LE(band.bottom(), figures.top());
  // Right below the answer band at the top of the frame.
  EXPECT_EQ(band.top(), window.AnswerBand().geometry().bottom() + 1);
  EXPECT_EQ(window.AnswerBand().geometry().top(), window.FrameRect().top());
  EXPECT_EQ(window.ResultPanel().ValueLabel(Line65IncomeTax)->GetWindowText(),
            QStringLiteral("2,000,000원"));
  // The warning can be read where it stands: nothing covers it.
  const QWidget* found = testing::WidgetAt(window, band.topLeft() + QPoint(20, 8));
  EXPECT_TRUE(found == &window.ResultNotes() || found->parentWidget() == &window.ResultNotes());

  // Put right, the warning goes.
  testing::ClickOn(window.ResultButton());
  Type(QStringLiteral("21.총급여"), QStringLiteral("0"));  // 10,000,000
  testing::ClickOn(window.ResultButton());
  EXPECT_EQ(window.ResultNotes().WarningText(), QString());
}

TEST_F(SavingTipsWindow, EachFieldEditTellsWhatItsNextStepSaves) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  Type(QStringLiteral("44.연금저축"), QStringLiteral("1250000"));
  CMoneyEdit& savings = Edit(QStringLiteral("44.연금저축"));
  const QString figure = QStringLiteral("연금저축을 100,000원 더 내면 18,700원 덜 냅니다.");
  // A moment after the typing the description has it.
  QTRY_VERIFY_WITH_TIMEOUT(savings.accessibleDescription().endsWith(figure), 2000);
  EXPECT_TRUE(
      savings.accessibleDescription().startsWith(QStringLiteral("연금저축과 퇴직연금저축")));

  // The pointer resting over the edit shows the same sentence.
  const QPoint centre = testing::CentreInWindow(savings);
  QWidget* found = testing::WidgetAt(window, centre);
  ASSERT_EQ(found, &savings);
  QHelpEvent hover(QEvent::ToolTip, found->mapFrom(&window, centre), window.mapToGlobal(centre));
  QApplication::sendEvent(found, &hover);
  EXPECT_EQ(QToolTip::text(), figure);
  QToolTip::hideText();

  // Right after a change the tooltip is worked out afresh, not left
  // behind: 12,500,000 is over the ceiling of 3,000,000.
  Type(QStringLiteral("44.연금저축"), QStringLiteral("0"));
  QApplication::sendEvent(found, &hover);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("연금저축을 100,000원 더 내면 세금은 그대로입니다."));
  QToolTip::hideText();
}

TEST_F(SavingTipsWindow, EachBulletStandsClearOfItsText) {
  Type(QStringLiteral("21.총급여"), QStringLiteral("30000000"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(window.IsTipsShown());
  ASSERT_FALSE(window.TaxTips().Tips().isEmpty());
  const QImage shot = window.TaxTips().grab().toImage();
  const auto dark = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 128; };
  // The heading and the introduction start at the page's margin; a tip's
  // lines leave the margin blank, its bullet standing a little inside it.
  const int margin = 19;
  const auto tip_row = [&](int y) {
    bool ink = false;
    for (int x = 0; x < shot.width(); ++x) {
      if (dark(x, y) && x <= margin) return false;
      ink = ink || dark(x, y);
    }
    return ink;
  };
  int top = 0;
  int rows = 0;
  for (int y = 0; y < shot.height() && rows < 8; ++y) {  // the first tip's first line
    rows = tip_row(y) ? rows + 1 : 0;
    if (rows == 1) top = y;
  }
  ASSERT_EQ(rows, 8) << "no tip found in the view";
  std::vector<bool> inked(static_cast<size_t>(shot.width()));
  for (int y = top; y < top + rows; ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (dark(x, y)) inked[static_cast<size_t>(x)] = true;
  const auto bullet = std::find(inked.begin(), inked.end(), true);
  const auto bullet_end = std::find(bullet, inked.end(), false);
  const auto text = std::find(bullet_end, inked.end(), true);
  ASSERT_NE(text, inked.end());
  EXPECT_LE(bullet_end - bullet, 8) << "the bullet";
  EXPECT_GE(text - bullet_end, 8) << "the blank between the bullet and its text";
}

TEST_F(SavingTipsWindow, TheSettleToolPrintsTheViewsTipsInItsOrder) {
  namespace fs = std::filesystem;
  std::string name = (fs::temp_directory_path() / "wendrup-tips-XXXXXX").string();
  ASSERT_NE(mkdtemp(name.data()), nullptr);
  const fs::path dir = name;
  // A man, his wife and two children: the household decides the counts.
  const fs::path file = dir / "household.txt";
  std::ofstream(file) << "TotalSalary=42,000,000\nWithheldIncomeTax=2,000,000\n"
                         "NationalPension=1,890,000\nHealthInsurance=1,066,800\n"
                         "EmploymentInsurance=189,000\nCardSpending=12,000,000\n"
                         "PensionSavings=1,200,000\nSelf=Male 1970-03-01\n"
                         "Person=Spouse Female 1972-05-05\nPerson=Child Male 1998-04-04\n"
                         "Person=Child Female 2000-09-09\n";
  ASSERT_TRUE(window.Inputs().Load(QString::fromStdString(file.string())));
  ASSERT_TRUE(window.InputForm().CurrentHousehold());
  testing::ClickOn(window.ResultButton());
  ASSERT_TRUE(window.IsResultView());
  testing::ClickOn(window.ResultNotes().TipsButton());
  ASSERT_TRUE(window.IsTipsShown());

  const testing::Outcome run =
      testing::RunSettle(WENDRUP_SETTLE_PROGRAM, dir, {"--tips", file.string()});
  fs::remove_all(dir);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = testing::Lines(run.out);
  const QStringList& shown = window.TaxTips().Tips();
  const std::vector<SavingTip>& rows = window.TaxTips().Rows();
  ASSERT_EQ(lines.size(), static_cast<size_t>(shown.size()));
  ASSERT_EQ(rows.size(), lines.size());
  ASSERT_GE(lines.size(), 10u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const SavingTip& row = rows[i];
    EXPECT_EQ(lines[i], std::string(kInputFields[row.field].name) + '\t' +
                            std::to_string(row.amount) + '\t' + std::to_string(row.saving) + '\t' +
                            shown[static_cast<qsizetype>(i)].toStdString());
  }
  // No head count nor the 부녀자 switch for a man: the household decides them.
  for (const std::string& line : lines)
    for (const char* refused : {"Count\t", "Spouse\t", "FemaleHouseholder\t"})
      EXPECT_EQ(line.find(refused), std::string::npos) << line;
}

}  // namespace
}  // namespace wendrup
