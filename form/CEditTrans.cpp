// The form edits' colours, text copy, Enter key and regrouping.
#include "form/CEditTrans.h"

#include <string>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPalette>

#include "engine/FormatAmount.h"
#include "form/FillRules.h"

namespace wendrup {

CEditTrans::CEditTrans(QWidget* parent) : CEdit(parent) {
  // The form draws the frame around the edit itself.
  setFrame(false);
  setAutoFillBackground(true);
  ApplyColours();
  connect(this, &QLineEdit::textChanged, this, [this] {
    // Read back rather than taken from the signal: a handler may already
    // have replaced the text the signal carries.
    binding_.Update(text());
    OnTextChange();
  });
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
    // reaching the dialog's default button.
    focusNextPrevChild(!(event->modifiers() & Qt::ShiftModifier));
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
