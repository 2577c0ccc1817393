// The form edits' what-if sentences.
#include "form/FieldFigures.h"

#include <QHelpEvent>
#include <QToolTip>

#include "form/CDlgBody1.h"
#include "inputs/SavingTips.h"
#include "inputs/WhatIf.h"

namespace wendrup {

void FieldFigures::Attach() {
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, &FieldFigures::OnPause);
  // Every change of a field shows in one of these: a count, a payment or a
  // switch fills the amount beside it.
  const auto watch = [this](CEditTrans& edit) {
    connect(&edit, &QLineEdit::textChanged, this, &FieldFigures::OnChange);
  };
  for (CMoneyEdit& edit : form_.AmountEdits()) watch(edit);
  for (CSubEdit& edit : form_.SecondaryEdits()) watch(edit);
  for (int i = 0; i < kFieldCount; ++i) {
    if (QWidget* control = form_.FieldControl(i)) {
      descriptions_[i] = control->accessibleDescription();
      control->installEventFilter(this);
    }
  }
  OnChange();  // the first figures once the window is up, not while it starts
}

void FieldFigures::OnChange() {
  since_change_.start();
  stale_ = true;
  if (!pause_.isActive()) pause_.start(kPauseMs);
}

void FieldFigures::OnPause() {
  if (!stale_) return;
  const qint64 quiet = since_change_.elapsed();
  if (quiet < kPauseMs)
    pause_.start(static_cast<int>(kPauseMs - quiet));  // typed again meanwhile
  else
    Refresh();
}

void FieldFigures::Refresh() {
  pause_.stop();
  stale_ = false;
  const FieldValues values = form_.Fields();
  const WhatIfTable table = ComputeWhatIf(form_.Year(), values);
  for (const FieldWhatIf& row : table.rows) {
    QWidget* control = form_.FieldControl(row.field);
    if (!control) continue;
    // A figure the household decides has no step of its own to save by.
    figures_[row.field] = form_.IsLocked(row.field)
                              ? QString()
                              : QString::fromStdString(FieldFigure(values, table, row));
    Describe(row.field);
  }
}

void FieldFigures::Describe(int field) {
  QWidget* control = form_.FieldControl(field);
  if (!control) return;
  if (form_.IsLocked(field)) {
    control->setAccessibleDescription(CDlgBody1::kFromHousehold);
    return;
  }
  const QString& base = descriptions_[field];
  const QString& figure = figures_[field];
  control->setAccessibleDescription(base.isEmpty() || figure.isEmpty() ? base + figure
                                                                       : base + u' ' + figure);
}

int FieldFigures::FieldOf(const QObject* control) const {
  for (int i = 0; i < kFieldCount; ++i)
    if (form_.FieldControl(i) == control) return i;
  return -1;
}

bool FieldFigures::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
  const int field = FieldOf(watched);
  if (field < 0) return QObject::eventFilter(watched, event);
  if (stale_) Refresh();  // typed a moment ago
  auto* control = static_cast<QWidget*>(watched);
  // Whatever tooltip the control has of its own comes first.
  QString text = control->toolTip();
  if (!figures_[field].isEmpty()) {
    if (!text.isEmpty()) text += u'\n';
    text += figures_[field];
  }
  if (text.isEmpty()) return QObject::eventFilter(watched, event);
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, control);
  return true;
}

}  // namespace wendrup
