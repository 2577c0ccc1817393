// The input box's accessible interface and its factory.
#include "form/InputBoxAccessible.h"

#include "form/CBtnInputBox.h"

namespace wendrup {
namespace {

// Presents an input box to Qt's accessibility layer as a toggle button. The factory answers for
// the box's own class name and returns null otherwise, which leaves the object to other factories.
// The interface keeps no state of its own: state() reads the button's on flag at each call, and
// the actions go straight to the button.
QAccessibleInterface* InputBoxInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String(CBtnInputBox::staticMetaObject.className())) return nullptr;
  auto* button = qobject_cast<CBtnInputBox*>(object);
  return button ? new InputBoxAccessible(button) : nullptr;
}

}  // namespace

InputBoxAccessible::InputBoxAccessible(CBtnInputBox* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

// The constructor accepts nothing but a CBtnInputBox, so the downcast needs no check.
CBtnInputBox* InputBoxAccessible::Button() const { return static_cast<CBtnInputBox*>(widget()); }

QAccessible::Role InputBoxAccessible::role() const { return QAccessible::Button; }

QAccessible::State InputBoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A button that stays in: the bridge tells it as a toggle button.
  state.checkable = true;
  state.checked = Button()->IsOn();
  state.pressed = Button()->IsOn();
  return state;
}

QStringList InputBoxAccessible::actionNames() const {
  return {pressAction(), toggleAction(), setFocusAction()};
}

void InputBoxAccessible::doAction(const QString& action) {
  if (action == pressAction() || action == toggleAction())
    Button()->Press();
  else if (action == setFocusAction())
    Button()->setFocus(Qt::OtherFocusReason);
}

QStringList InputBoxAccessible::keyBindingsForAction(const QString& action) const {
  if (action == pressAction() || action == toggleAction()) return {QStringLiteral("Space")};
  return {};
}

void InstallInputBoxAccessibility() {
  // A local static is initialized once, even across threads, so repeated calls do not register the
  // factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&InputBoxInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace wendrup
