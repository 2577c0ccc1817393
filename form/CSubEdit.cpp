// The secondary edit's fill, prompt and focus handling.
#include "form/CSubEdit.h"

#include <algorithm>

#include <QFocusEvent>

#include "engine/FormatAmount.h"
#include "form/CMoneyEdit.h"
#include "inputs/PaymentPrompts.h"

namespace wendrup {
namespace {

// The length of the selection a secondary edit starts with.
constexpr int kFocusSelection = 5;

}  // namespace

// The prompt is stored before the text is set, because setText runs OnTextChange at once and
// IsPaymentEdit() there tests prompt_.
void CSubEdit::SetPrompt(const QString& prompt) {
  prompt_ = prompt;
  setText(prompt_);
  SetTextColor(kPromptColour);
}

int32_t CSubEdit::Number() const { return ReadEditNumber(Utf8Text()); }

void CSubEdit::OnTextChange() {
  // A head count is never negative: a typed or pasted minus is dropped.
  if (!IsPaymentEdit() && text().contains(u'-')) {
    QString unsigned_text = text();
    // Setting the text re-enters OnTextChange, so "-3" becomes "3" and the nested run does the
    // filling; going on here would do it twice.
    ReplaceText(unsigned_text.remove(u'-'));
    return;  // the change runs this again
  }
  // Either edit of a pair works out the whole sum from both numbers, so the target does not depend
  // on which one changed last.
  if (rule_ && target_) {
    const int32_t amount =
        partner_ ? RowAmount(*year_, rule_, Number(), partner_->rule_, partner_->Number())
                 : RowAmount(*year_, rule_, Number());
    target_->setText(QString::fromStdString(AmountText(amount)));
  }
  RegroupWhileTyping();
}

// The base handler goes first: it clears typed_, so the bare digits set below are not regrouped
// straight back.
void CSubEdit::focusInEvent(QFocusEvent* event) {
  CEditTrans::focusInEvent(event);
  if (IsPassing(event)) return;
  SetTextColor(QColor(0, 0, 0));
  QString bare = text();
  bare.remove(QLatin1Char(','));
  for (std::string_view prompt : kPaymentPrompts) bare.remove(QString::fromUtf8(prompt));
  ReplaceText(bare);
  SetBkColor(kFocusBackground);
  // Selects from the start, at most five characters: "1,234,567" has become "1234567", of which
  // "12345" is selected, while "300" is selected whole. It replaces whatever selection ReplaceText
  // kept.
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

// A focused payment edit is left empty rather than given its prompt, which appears once the focus
// goes. Other values get black text first, as the edit may still have the prompt's colour.
void CSubEdit::ShowValue(const QString& text) {
  if (IsPaymentEdit() && (text.isEmpty() || text == prompt_)) {
    typed_ = false;
    if (focused_) {
      setText(QString());
    } else {
      setText(prompt_);
      SetTextColor(kPromptColour);
    }
    return;
  }
  SetTextColor(QColor(0, 0, 0));
  CEditTrans::ShowValue(text);
}

void CSubEdit::Reset() {
  setText(QString());
  ShowAtRest();
}

}  // namespace wendrup
