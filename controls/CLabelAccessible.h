// What the accessibility layer sees of a CLabel: static text (a link, for a
// link label) whose name is the label's accessible name or, without one,
// the text it shows; an unspoken label is left out as if it were hidden.
#pragma once

#include <QAccessibleWidget>

namespace wendrup {

class CLabel;

class CLabelAccessible : public QAccessibleWidget {
 public:
  explicit CLabelAccessible(CLabel* label);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
};

// The factory that gives every CLabel the interface above; installed once
// by the first label made.
void InstallLabelAccessibility();

}  // namespace wendrup
