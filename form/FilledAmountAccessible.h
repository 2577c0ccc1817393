// What the accessibility layer sees of an amount the form fills in itself
// (read-only and disabled): text a screen reader can read but that is not
// editable, named after its row. Every other form edit is Qt's own edit.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace wendrup {

class FilledAmountAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit FilledAmountAccessible(QLineEdit* edit);

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;
  QStringList actionNames() const override { return {}; }

  // The text, read-only: no selection, the caret at the end.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override;
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* start, int* end) const override;

 private:
  QLineEdit* Edit() const;
};

// The factory that gives the form's read-only edits the interface above;
// installed once.
void InstallFilledAmountAccessibility();

}  // namespace wendrup
