// The answer band's texts and colours.
#include "results/CAnswerBand.h"

#include <string>

#include <QPainter>

#include "engine/FormatAmount.h"
#include "engine/LineCaptions.h"

namespace wendrup {
namespace {

struct Look {
  QColor background;
  QColor text;
};
// Each text on its background at well over 4.5 : 1.
constexpr Look kRefundLook{{226, 238, 252}, {0, 56, 140}};
constexpr Look kPaymentLook{{253, 236, 230}, {150, 30, 10}};
constexpr Look kWarningLook{{255, 243, 205}, {120, 50, 0}};

// The focus frame: two pixels in the band's own text colour, as far from
// its background as the text is.
constexpr int kFocusFrameWidth = 2;

}  // namespace

void CAnswerBand::SetUp() {
  SetFontName(QStringLiteral("굴림체")).SetFontSize(10).SetFontBold(true);
  ModifyStyle(0, SS_CENTER | SS_CENTERIMAGE);
  setFocusPolicy(Qt::StrongFocus);
}

void CAnswerBand::paintEvent(QPaintEvent* event) {
  CLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(text_colour_, kFocusFrameWidth));
  const int half = kFocusFrameWidth / 2;
  painter.drawRect(rect().adjusted(half, half, -half, -half));
}

void CAnswerBand::focusInEvent(QFocusEvent* event) {
  CLabel::focusInEvent(event);
  update();
}

void CAnswerBand::focusOutEvent(QFocusEvent* event) {
  CLabel::focusOutEvent(event);
  update();
}

void CAnswerBand::ShowAnswer(const SettlementSheet& sheet, const QStringList& over_limit) {
  if (!over_limit.isEmpty()) {
    SetBkColor(kWarningLook.background).SetTextColor(kWarningLook.text);
    text_colour_ = kWarningLook.text;
    SetText(QStringLiteral("%1: 2,147,483,647원을 넘는 금액은 계산할 수 없습니다")
                .arg(over_limit.join(QStringLiteral(", "))));
    return;
  }
  const bool refund = IsRefund(sheet);
  const Look& look = refund ? kRefundLook : kPaymentLook;
  SetBkColor(look.background).SetTextColor(look.text);
  text_colour_ = look.text;
  // The caption of line 67 as one line, then its total as the panel shows it.
  std::string text(refund ? kLine67RefundCaption : kLine67PaymentCaption);
  text = text.substr(text.find('.') + 1);
  text += "  ";
  AppendAmountText(ShownValue(sheet, Line67Total), text);
  text += "원";
  SetText(QString::fromUtf8(text).simplified());
}

}  // namespace wendrup
