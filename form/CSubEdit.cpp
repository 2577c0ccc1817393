// The secondary edit's fill, prompt and focus handling.
#include "form/CSubEdit.h"

#include <algorithm>
#include <limits>

#include <QFocusEvent>

#include "engine/FormatAmount.h"
#include "form/CMoneyEdit.h"
#include "form/PaymentPrompts.h"

namespace wendrup {
namespace {

// The length of the selection a secondary edit starts with.
constexpr int kFocusSelection = 5;

}  // namespace

void CSubEdit::SetPrompt(const QString& prompt) {
  prompt_ = prompt;
  setText(prompt_);
  SetTextColor(kPromptColour);
}

int32_t CSubEdit::RuleAmount() const { return rule_ ? rule_(ReadEditNumber(Utf8Text())) : 0; }

void CSubEdit::OnTextChange() {
  if (rule_ && target_) {
    int64_t amount = RuleAmount();
    if (partner_) amount += partner_->RuleAmount();
    amount = std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max());
    target_->setText(QString::fromStdString(AmountText(static_cast<int32_t>(amount))));
  }
  RegroupWhileTyping();
}

void CSubEdit::focusInEvent(QFocusEvent* event) {
  CEditTrans::focusInEvent(event);
  if (IsPassing(event)) return;
  SetTextColor(QColor(0, 0, 0));
  QString bare = text();
  bare.remove(QLatin1Char(','));
  for (std::string_view prompt : kPaymentPrompts) bare.remove(QString::fromUtf8(prompt));
  ReplaceText(bare);
  SetBkColor(kFocusBackground);
  setSelection(0, std::min(kFocusSelection, static_cast<int>(text().size())));
}

void CSubEdit::focusOutEvent(QFocusEvent* event) {
  CEditTrans::focusOutEvent(event);
  if (IsPassing(event)) return;
  ShowAtRest();
}

void CSubEdit::ShowAtRest() {
  if (IsPaymentEdit() && text().isEmpty()) {
    setText(prompt_);
    SetTextColor(kPromptColour);
  } else {
    RegroupAtRest();
  }
  SetBkColor(kRestBackground);
}

void CSubEdit::Reset() {
  setText(QString());
  ShowAtRest();
}

}  // namespace wendrup
