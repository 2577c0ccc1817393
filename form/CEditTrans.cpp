// The form edits' colours, text copy, Enter key and regrouping.
#include "form/CEditTrans.h"

#include <string>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QValidator>

#include "engine/FormatAmount.h"
#include "engine/ReadAmount.h"
#include "inputs/PaymentPrompts.h"
#include "inputs/FillRules.h"
#include "platform/CBitmapButton.h"

namespace wendrup {

namespace {

// Refuses an edit that would make the amount one the sheet cannot hold; it
// would be read as the nearest limit, a figure nobody typed.
class AmountRangeValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    return AmountTextOverflows(WithoutPaymentPrompts(input.toStdString())) ? Invalid : Acceptable;
  }
};

const QColor kOverLimitColour(200, 0, 0);

}  // namespace

CEditTrans::CEditTrans(QWidget* parent) : CEdit(parent) {
  // The form draws the frame around the edit itself.
  setFrame(false);
  setAutoFillBackground(true);
  setValidator(new AmountRangeValidator(this));
  ApplyColours();
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Read back rather than taken from the signal: a handler may already
    // have replaced the text the signal carries.
    binding_.Update(text());
    const bool over = AmountTextOverflows(binding_.CurrentText());
    if (over != over_limit_) {
      over_limit_ = over;
      update();
    }
    OnTextChange();
  });
}

void CEditTrans::paintEvent(QPaintEvent* event) {
  CEdit::paintEvent(event);
  if (!over_limit_) return;
  QPainter painter(this);
  painter.setPen(QPen(kOverLimitColour, 2));
  painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void CEditTrans::SetTextColor(const QColor& colour) {
  text_colour_ = colour;
  ApplyColours();
}

void CEditTrans::SetBkColor(const QColor& colour) {
  background_ = colour;
  ApplyColours();
}

void CEditTrans::ApplyColours() {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, background_);
  colours.setColor(QPalette::Window, background_);
  // A disabled (filled-in) amount keeps the platform's grey text.
  colours.setColor(QPalette::Active, QPalette::Text, text_colour_);
  colours.setColor(QPalette::Inactive, QPalette::Text, text_colour_);
  setPalette(colours);
  update();
}

void CEditTrans::ShowValue(const QString& text) {
  typed_ = false;  // nothing typed: no live regrouping of the new text
  setText(focused_ ? QString(text).remove(QLatin1Char(',')) : text);
}

void CEditTrans::RegroupWhileTyping() {
  if (!focused_ || !typed_) return;
  const int32_t number = ReadEditNumber(Utf8Text());
  if (number <= 0) return;
  // Cleared first, so the change this causes does not regroup again.
  typed_ = false;
  // setText leaves the caret at the end, scrolled into view.
  setText(QString::fromStdString(AmountText(number)));
}

void CEditTrans::RegroupAtRest() {
  std::string grouped = text().trimmed().toStdString();
  FormatAmount(0, grouped);
  setText(QString::fromStdString(grouped));
}

void CEditTrans::ReplaceText(const QString& replacement) {
  if (replacement == text()) return;
  const bool all_selected = hasSelectedText() && selectedText() == text();
  setText(replacement);
  if (all_selected) selectAll();
}

bool CEditTrans::IsPassing(const QFocusEvent* event) {
  return event->reason() == Qt::PopupFocusReason;
}

void CEditTrans::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter moves on like Tab (Shift+Enter back like Shift+Tab), instead of
    // reaching the dialog's default button - but from edit to edit: the
    // buttons beside them, tab stops too, are passed over, so a run of
    // Enters never presses one.
    EnterMove(*this, !(event->modifiers() & Qt::ShiftModifier));
    event->accept();
    return;
  }
  // Every key that produces a character counts as typing, Backspace and
  // refused letters included; Delete produces none. A paste counts by
  // whichever key it comes (Ctrl+V, Shift+Insert).
  if ((!event->text().isEmpty() && event->key() != Qt::Key_Delete) ||
      event->matches(QKeySequence::Paste))
    typed_ = true;
  CEdit::keyPressEvent(event);
}

void CEditTrans::EnterMove(QWidget& from, bool next) {
  QWidget* const form = from.parentWidget();
  QWidget* to = &from;
  do {
    to = next ? to->nextInFocusChain() : to->previousInFocusChain();
  } while (to != &from &&
           (!(to->focusPolicy() & Qt::TabFocus) || !to->isEnabled() || !to->isVisible() ||
            (qobject_cast<CBitmapButton*>(to) && to->parentWidget() == form)));
  if (to != &from) to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CEditTrans::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the selection: typing like a paste by key.
  if (event->button() == Qt::MiddleButton && !isReadOnly()) typed_ = true;
  CEdit::mouseReleaseEvent(event);
}

void CEditTrans::focusInEvent(QFocusEvent* event) {
  CEdit::focusInEvent(event);
  if (IsPassing(event)) return;
  // A fresh visit starts with nothing typed, so taking the separators off
  // below cannot be regrouped straight back.
  typed_ = false;
  focused_ = true;
}

void CEditTrans::focusOutEvent(QFocusEvent* event) {
  CEdit::focusOutEvent(event);
  if (IsPassing(event)) return;
  focused_ = false;
  update();
}

}  // namespace wendrup
