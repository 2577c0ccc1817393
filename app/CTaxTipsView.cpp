// The saving tips view.
#include "app/CTaxTipsView.h"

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
  // The scroll area reparents page_, yet page_ stays a member. Members are destroyed before the
  // QScrollArea base, so the label leaves its parent before the base deletes its remaining
  // children.
  setWidget(&page_);
}

void CTaxTipsView::ShowTips(const TaxYear& year, const FieldValues& values,
                            const FieldSet& decided) {
  rows_ = SavingTips(year, values, decided);
  tips_.clear();
  for (const SavingTip& tip : rows_) tips_ << QString::fromStdString(tip.sentence);
  QString html = QStringLiteral(
      "<h3>절세 도움말</h3><p>올해 안에 더 내거나 쓸 수 있는 항목마다, 다음 한도(또는 세율이 "
      "낮아지거나 세금이 0원이 되는 곳)까지 얼마를 더 넣으면 세금이 얼마나 줄어드는지, 많이 "
      "줄어드는 항목부터 보여 줍니다.</p>");
  if (tips_.isEmpty()) {
    html += QStringLiteral("<p>지금 입력한 금액으로는 더 넣어서 줄일 수 있는 세금이 없습니다.</p>");
  } else {
    // A table in place of a list: Qt draws a list's bullet against its
    // text, where a cell of its own keeps a gap and the lines wrap under
    // the text, not under the bullet.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (const QString& tip : tips_) {
      // The row's caption in bold, to find a row in the list at a glance.
      const qsizetype colon = tip.indexOf(QStringLiteral(": "));
      const QString text =
          colon < 0 ? tip.toHtmlEscaped()
                    : QStringLiteral("<b>%1</b>%2")
                          .arg(tip.left(colon).toHtmlEscaped(), tip.mid(colon).toHtmlEscaped());
      html += QStringLiteral(
                  "<tr><td valign=\"top\" style=\"padding: 0 8px 6px 12px;\">•</td>"
                  "<td valign=\"top\" style=\"padding-bottom: 6px;\">%1</td></tr>")
                  .arg(text);
    }
    html += QStringLiteral("</table>");
  }
  page_.setText(html);
  page_.setAccessibleDescription(tips_.join(u' '));
}

}  // namespace wendrup
