// The rows' controls: how many, where, with which texts, and what a screen
// reader learns from each edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <QImage>

#include <QAccessible>

#include "tests/form/FormTestSupport.h"

namespace wendrup::testing {
namespace {

// A rectangle given as its edges, right and bottom exclusive.
QRect Edges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}
// The edit inside an edit frame.
QRect InFrame(int left, int top, int right, int bottom) {
  return Edges(left + 1, top + 3, right - 1, bottom - 1);
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: each channel linearised from sRGB, weighted .2126, .7152,
// .0722; the ratio (lighter + .05) / (darker + .05).
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// An edit as drawn: its background (the commonest colour) and its text
// (the colour furthest from that, a glyph's stem).
struct Drawn {
  QColor background, text;
};
Drawn DrawnColours(QWidget& edit) {
  const QImage image = edit.grab().toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xffffff];
  const QColor background(
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first);
  QColor text = background;
  for (const auto& [rgb, count] : counts)
    if (Contrast(QColor(rgb), background) > Contrast(text, background)) text = QColor(rgb);
  return {background, text};
}

class FormLayout : public FormTest {
 protected:
  const CLabel* LabelShowing(const char* text) {
    for (const CLabel& label : form.Labels())
      if (label.GetWindowText() == QString::fromUtf8(text)) return &label;
    return nullptr;
  }
  int W() const { return form.width(); }  // the window's width, not resized here
};

TEST_F(FormLayout, BuildsEveryControlOfTheRows) {
  EXPECT_EQ(form.Labels().size(), 117u);
  EXPECT_EQ(form.AmountEdits().size(), 52u);
  EXPECT_EQ(form.SecondaryEdits().size(), 19u);
  EXPECT_EQ(form.CountArrows().size(), 22u);
  EXPECT_EQ(form.InputBoxButtons().size(), 5u);
  for (const CMoneyEdit& edit : form.AmountEdits()) EXPECT_EQ(edit.text(), "");
  for (const CBtnInputBox& button : form.InputBoxButtons())
    EXPECT_EQ(button.ShownBitmap(), CBtnInputBox::kInputBitmap);
}

// The amounts the form fills in (25 by its box, 26 from its count) read at
// 4.5 : 1 at least and look unlike a typed one: another background.
TEST_F(FormLayout, FilledInAmountsAreReadableAndUnlikeTypedOnes) {
  Type(AmountOf(kSalaryRow), "30000000");
  Click(InputBoxOf(kSpouseRow));
  Type(SecondaryOf(kParentsRow), "2");
  Leave();
  const Drawn typed = DrawnColours(AmountOf(kSalaryRow));
  EXPECT_GE(Contrast(typed.text, typed.background), 4.5);
  for (const int row : {kSpouseRow, kParentsRow}) {
    SCOPED_TRACE(AccessibleCaption(row).toStdString());
    CMoneyEdit& filled = AmountOf(row);
    ASSERT_FALSE(filled.isEnabled());
    ASSERT_FALSE(filled.text().isEmpty());
    const Drawn drawn = DrawnColours(filled);
    EXPECT_GE(Contrast(drawn.text, drawn.background), 4.5)
        << drawn.text.name().toStdString() << " on " << drawn.background.name().toStdString();
    EXPECT_NE(drawn.background, typed.background);
  }
}

TEST_F(FormLayout, RowsSitAtTheirPixelsWithTheirSpecialRectangles) {
  struct LabelCase {
    const char* text;
    QRect rect;
  } const labels[] = {
      {"21.총급여", Edges(5, 14, 137, 30)},
      {"1~12월까지 연봉(급여+상여)-비과세소득(식대 등)", Edges(263, 14, W() - 7, 30)},
      {"한도(A+B+C) = 300만원", Edges(323, 896, W() - 7, 912)},  // beside a payment edit
      // Captions of several lines are as tall as their lines need, a 12-pixel
      // line every 15 pixels (a quarter of the height between): 12 + 2 x 15.
      {" B.의료비총액(A)중 \n   본인,장애인, 경로\n   우대자 의료비", Edges(5, 646, 137, 688)},
      {"최고한도 없음", Edges(263, 654, W() - 7, 670)},
      {" D.장기주택저당\n   /차입금\n   /이자상환액", Edges(5, 964, 137, 1044)},
      {"2003년 이전 차입금 *한도(A+B+C+D)=600만원", Edges(263, 968, W() - 7, 984)},
      {"2004년 이후 차입금 *한도(A+B+C+D)=1,000만원", Edges(263, 993, W() - 7, 1009)},
      {" 06년까지 투자액(06.12.31 이전 투자분은 공제율 15%)", Edges(323, 1385, W() - 7, 1401)},
      {" 07년이후 투자액(07.01.01 이후 투자분은 공제율 10%)", Edges(323, 1409, W() - 7, 1425)},
      {"46.신용카드 등 사용액", Edges(5, 1441, 223, 1457)},
      {" A.신용·직불·\n   선불카드", Edges(5, 1457, 137, 1484)},  // 12 + 15
      {"47.우리사주\n   조합출자금", Edges(5, 1537, 137, 1573)},
      {"우리사주출자금에 대하여 400만원까지 공제", Edges(263, 1545, W() - 7, 1561)},
      // Blanks at either end are part of the texts.
      {"부(장인,조부):만60세이상(1948.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전) ",
       Edges(263, 118, W() - 7, 134)},
  };
  for (const LabelCase& c : labels) {
    const CLabel* label = LabelShowing(c.text);
    ASSERT_NE(label, nullptr) << c.text;
    EXPECT_EQ(label->geometry(), c.rect) << c.text;
  }

  struct EditCase {
    QWidget* edit;
    QRect rect;
  } const edits[] = {
      {&AmountOf(RowNumberOf(TotalSalary)), InFrame(140, 10, 223, 30)},
      {&SecondaryOf(RowNumberOf(ParentsCount)), InFrame(225, 114, 252, 134)},
      {&SecondaryOf(RowNumberOf(HousingSavings)), InFrame(225, 892, 323, 912)},
      {&AmountOf(RowNumberOf(MedicalUncapped)), InFrame(140, 650, 223, 670)},
      {&AmountOf(RowNumberOf(MortgageInterestTo2003), 0), InFrame(140, 964, 223, 984)},
      {&AmountOf(RowNumberOf(MortgageInterestFrom2004), 1), InFrame(140, 989, 223, 1009)},
      {&SecondaryOf(RowNumberOf(InvestmentUnion), 0), InFrame(225, 1381, 323, 1401)},
      {&SecondaryOf(RowNumberOf(InvestmentUnion), 1), InFrame(225, 1405, 323, 1425)},
      {&AmountOf(RowNumberOf(CardSpending)), InFrame(140, 1461, 223, 1481)},
      {&AmountOf(RowNumberOf(StockUnionContribution)), InFrame(140, 1541, 223, 1561)},
      {&InputBoxOf(RowNumberOf(SpouseDeduction)), Edges(225, 60, 260, 80)},
      {&ArrowOf(RowNumberOf(ParentsCount), true), Edges(253, 117, 260, 121)},
      {&ArrowOf(RowNumberOf(ParentsCount), false), Edges(253, 124, 260, 128)},
  };
  for (const EditCase& c : edits)
    EXPECT_EQ(c.edit->geometry(), c.rect) << c.edit->accessibleName().toStdString();
}

TEST_F(FormLayout, HeadingsAreBoldAndEveryLabelIsTheGreyFixedFont) {
  const char* headings[] = {"26.부양가족", "39.혼인·장례·이사", "57~60.세액공제"};
  for (const char* text : headings) EXPECT_TRUE(LabelShowing(text)->GetFont().bold()) << text;
  EXPECT_FALSE(LabelShowing("-자녀 배우자 형제 자매")->GetFont().bold());
  for (const CLabel& label : form.Labels()) {
    EXPECT_EQ(label.GetLogFont().face_name, "굴림체");
    EXPECT_TRUE(label.IsTransparent());
  }
}

TEST_F(FormLayout, EachEditIsNamedByItsCaptionAndPartAndDescribedByItsHint) {
  struct Case {
    const CEditTrans* edit;
    const char* name;
    const char* description;
  } const cases[] = {
      {&AmountOf(RowNumberOf(TotalSalary)), "21.총급여",
       "1~12월까지 연봉(급여+상여)-비과세소득(식대 등)"},
      // Beside an input box, named apart from the box, which has the row's name.
      {&AmountOf(RowNumberOf(SpouseDeduction), 0), "25.배우자공제 금액",
       "소득금액 100만원이하(근로자 총급여 700만원이하)"},
      {&SecondaryOf(RowNumberOf(ParentsCount)), "직계존속 인원",
       "부(장인,조부):만60세이상(1948.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전)"},
      {&AmountOf(RowNumberOf(ParentsDeduction)), "직계존속 금액",
       "부(장인,조부):만60세이상(1948.12.31 이전), 모(장모,조모):만55세이상(1953.12.31 이전)"},
      {&AmountOf(RowNumberOf(MedicalUncapped)), "B.의료비총액(A)중 본인,장애인, 경로 우대자 의료비",
       "최고한도 없음"},
      {&AmountOf(RowNumberOf(MortgageInterestTo2003), 0),
       "D.장기주택저당 /차입금 /이자상환액 2003년 이전 차입금",
       "2003년 이전 차입금 *한도(A+B+C+D)=600만원"},
      {&AmountOf(RowNumberOf(MortgageInterestFrom2004), 1),
       "D.장기주택저당 /차입금 /이자상환액 2004년 이후 차입금",
       "2004년 이후 차입금 *한도(A+B+C+D)=1,000만원"},
      {&SecondaryOf(RowNumberOf(PoliticalDonation)), "B.정치자금기부금 기부액",
       "한도 = 근로소득금액-법정기부금, 10만원까지는 세액공제, 초과분은 소득공제 됨"},
      {&SecondaryOf(RowNumberOf(InvestmentUnion), 1), "45.투자조합출자 07년이후 투자액",
       "07년이후 투자액(07.01.01 이후 투자분은 공제율 10%)"},
      {&SecondaryOf(RowNumberOf(LongTermStockSavings)), "48.장기주식형저축 납입액",
       "2008.10.20 이후 적립식펀드 불입액 20%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.edit->accessibleName(), QString::fromUtf8(c.name));
    // The hint, then for the edit of a field what its next step would save.
    const QString hint = QString::fromUtf8(c.description);
    const QString description = c.edit->accessibleDescription();
    EXPECT_TRUE(description == hint || description.startsWith(hint + u' ')) << c.name;
  }
  // The buttons beside the edits say their row too; an input box says
  // whether it is pressed by its state, under the same name.
  constexpr int kDisabledRow = RowNumberOf(DisabledCount);
  const auto pressed = [this] {
    return QAccessible::queryAccessibleInterface(&InputBoxOf(kSpouseRow))->state().checked;
  };
  EXPECT_EQ(InputBoxOf(kSpouseRow).accessibleName(), QStringLiteral("25.배우자공제"));
  EXPECT_FALSE(pressed());
  Click(InputBoxOf(kSpouseRow));
  EXPECT_EQ(InputBoxOf(kSpouseRow).accessibleName(), QStringLiteral("25.배우자공제"));
  EXPECT_TRUE(pressed());
  EXPECT_EQ(ArrowOf(kDisabledRow, true).accessibleName(), QStringLiteral("28.장애인 인원 늘리기"));
  EXPECT_EQ(ArrowOf(kDisabledRow, false).accessibleName(), QStringLiteral("28.장애인 인원 줄이기"));
  for (const CEditTrans* edit : form.findChildren<CEditTrans*>()) {
    EXPECT_FALSE(edit->accessibleName().isEmpty()) << edit->y();
    EXPECT_FALSE(edit->accessibleDescription().isEmpty()) << edit->y();
  }
}

TEST_F(FormLayout, TheLinesOfACaptionDoNotTouch) {
  for (CLabel& label : form.Labels()) {
    if (!label.GetWindowText().contains(u'\n')) continue;
    SCOPED_TRACE(label.GetWindowText().toStdString());
    const QImage shown = label.grab().toImage();
    // Rows of the label with ink, top to bottom; each gap between two lines
    // of ink is at least one blank row.
    int lines = 0;
    bool in_ink = false;
    for (int y = 0; y < shown.height(); ++y) {
      bool ink = false;
      for (int x = 0; x < shown.width() && !ink; ++x) ink = qGray(shown.pixel(x, y)) < 200;
      if (ink && !in_ink) ++lines;
      in_ink = ink;
    }
    EXPECT_EQ(lines, label.GetWindowText().count(u'\n') + 1);
  }
}

}  // namespace
}  // namespace wendrup::testing
