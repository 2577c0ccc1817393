// The saving tips view.
#include "app/CTaxTipsView.h"

#include "inputs/SavingTips.h"
#include "inputs/WhatIf.h"

namespace wendrup {

CTaxTipsView::CTaxTipsView(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setFocusPolicy(Qt::StrongFocus);  // the arrows and page keys scroll it
  setAccessibleName(QStringLiteral("절세 도움말"));
  page_.setWordWrap(true);
  page_.setTextFormat(Qt::RichText);
  page_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  page_.setMargin(8);
  page_.setAutoFillBackground(true);
  QPalette white = page_.palette();
  white.setColor(QPalette::Window, Qt::white);
  page_.setPalette(white);
  setWidget(&page_);
}

void CTaxTipsView::ShowTips(const TaxYear& year, const FieldValues& values) {
  tips_.clear();
  for (const std::string& tip : SavingTips(values, ComputeWhatIf(year, values)))
    tips_ << QString::fromStdString(tip);
  QString html = QStringLiteral(
      "<h3>절세 도움말</h3><p>지금 입력한 금액에서 항목마다 한 걸음(금액은 100,000원, 인원은 "
      "1명)씩 "
      "더 늘리면 세금이 얼마나 달라지는지, 세금이 많이 줄어드는 항목부터 보여 줍니다.</p>");
  if (tips_.isEmpty()) {
    html += QStringLiteral("<p>지금 입력한 금액으로는 더 넣어서 줄일 수 있는 세금이 없습니다.</p>");
  } else {
    html += QStringLiteral("<ul>");
    for (const QString& tip : tips_) html += QStringLiteral("<li>%1</li>").arg(tip.toHtmlEscaped());
    html += QStringLiteral("</ul>");
  }
  page_.setText(html);
  page_.setAccessibleDescription(tips_.join(u' '));
}

}  // namespace wendrup
