// CEditTrans: the base of the input form's edits. It shows its own text and
// background colours, keeps its text as UTF-8 for the settlement sheet,
// turns Enter into Tab and regroups the digits of its amount, live while
// the user types and at rest once the focus has gone. A keystroke or a paste
// that would take the amount beyond the 32-bit range is refused.
#pragma once

#include <string_view>

#include <QColor>

#include "form/EditTextBinding.h"
#include "platform/CEdit.h"

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace wendrup {

class CEditTrans : public CEdit {
  Q_OBJECT

 public:
  static constexpr QColor kRestBackground{255, 255, 255};
  static constexpr QColor kFocusBackground{201, 201, 201};

  explicit CEditTrans(QWidget* parent = nullptr);

  void SetTextColor(const QColor& colour);
  void SetBkColor(const QColor& colour);
  QColor TextColor() const { return text_colour_; }
  QColor BkColor() const { return background_; }

  // The sheet reads the edit through this; it lives as long as the edit.
  const InputBinding& Binding() const { return binding_; }
  // The current text as UTF-8.
  std::string_view Utf8Text() const { return binding_.Utf8(); }

  // True while the text holds an amount beyond the 32-bit range (set from a
  // file, say: typing and pasting never make one); the edit is flagged red.
  bool IsOverLimit() const { return over_limit_; }

  // Enter's move from `from`: on (or back) to the next tab stop that is no
  // picture button beside the form's edits.
  static void EnterMove(QWidget& from, bool next);

  // Shows `text` (as the edit shows a value at rest) as if it had been
  // typed and left; an edit with the focus shows it as it does while
  // focused.
  virtual void ShowValue(const QString& text);

 protected:
  // Runs on every change of the text, typed or set, once the UTF-8 copy is
  // up to date.
  virtual void OnTextChange() {}

  // While the edit has the focus and a character was typed since the text
  // was last regrouped: the typed number with separators, caret at the end.
  void RegroupWhileTyping();
  // The text trimmed and regrouped as it stands (letters are grouped like
  // digits; an empty text becomes "0").
  void RegroupAtRest();

  // Sets `text` unless the edit already shows it, keeping a whole-text
  // selection (as Tab leaves it) over the new text.
  void ReplaceText(const QString& text);

  // A context menu takes the focus only for a moment; the edit keeps its
  // focus state and its text through it.
  static bool IsPassing(const QFocusEvent* event);

  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool focused_ = false;
  bool typed_ = false;

 private:
  void ApplyColours();

  QColor text_colour_{0, 0, 0};
  QColor background_ = kRestBackground;
  EditTextBinding binding_;
  bool over_limit_ = false;
};

}  // namespace wendrup
