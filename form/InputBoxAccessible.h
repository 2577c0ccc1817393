// What the accessibility layer sees of an input-box button: a toggle button
// named after its row, checkable, and pressed (checked) while it shows
// "취소"; its press action presses it as a click does.
#pragma once

#include <QAccessibleWidget>

namespace wendrup {

class CBtnInputBox;

class InputBoxAccessible : public QAccessibleWidget {
 public:
  explicit InputBoxAccessible(CBtnInputBox* button);

  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

 private:
  CBtnInputBox* Button() const;
};

// The factory that gives every input box the interface above; installed once.
void InstallInputBoxAccessibility();

}  // namespace wendrup
