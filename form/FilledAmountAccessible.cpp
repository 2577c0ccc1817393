// The filled-in amount's accessible interface and its factory.
#include "form/FilledAmountAccessible.h"

#include <QLineEdit>

#include "form/CMoneyEdit.h"

namespace wendrup {
namespace {

// Gives read-only CMoneyEdit widgets an accessible interface that lets their text be read but not
// changed. The factory returns null for other classes and for editable edits, leaving those to Qt.
// The interface keeps no copy of the text: each query reads the edit as it stands.
QAccessibleInterface* FilledAmountInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(CMoneyEdit::staticMetaObject.className())) return nullptr;
  auto* edit = qobject_cast<CMoneyEdit*>(object);
  // Asked once per edit, after the form has made its filled amounts read-only.
  return edit && edit->isReadOnly() ? new FilledAmountAccessible(edit) : nullptr;
}

}  // namespace

FilledAmountAccessible::FilledAmountAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* FilledAmountAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QAccessible::State FilledAmountAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.editable = false;
  state.focusable = false;  // never a tab stop: the form fills it
  return state;
}

QString FilledAmountAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Edit()->text();
  return QAccessibleWidget::text(kind);
}

void* FilledAmountAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the text base comes before the conversion to void*: with two bases their addresses
  // differ, and the caller casts the pointer straight back to that interface.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void FilledAmountAccessible::selection(int, int* start, int* end) const { *start = *end = 0; }

int FilledAmountAccessible::cursorPosition() const { return characterCount(); }

QString FilledAmountAccessible::text(int start, int end) const {
  // `end` is exclusive while mid() takes a length: 2 to 5 of "1,000,000" is "000".
  return Edit()->text().mid(start, end - start);
}

int FilledAmountAccessible::characterCount() const {
  return static_cast<int>(Edit()->text().size());
}

QRect FilledAmountAccessible::characterRect(int) const { return {}; }

int FilledAmountAccessible::offsetAtPoint(const QPoint&) const { return -1; }

QString FilledAmountAccessible::attributes(int offset, int* start, int* end) const {
  *start = *end = offset;
  return {};
}

void InstallFilledAmountAccessibility() {
  // The static's initializer runs once, so later calls do not install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&FilledAmountInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace wendrup
