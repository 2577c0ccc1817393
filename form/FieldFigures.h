// What the next step of each field would save, in its edit's tooltip and at
// the end of its accessible description. Worked out once the typing has
// paused for a moment, so a typed digit never waits for it; a tooltip asked
// for in the meantime works it out at once.
#pragma once

#include <array>

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include "inputs/InputFields.h"

namespace wendrup {

class CDlgBody1;

class FieldFigures : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPauseMs = 300;  // after the last change

  explicit FieldFigures(CDlgBody1& form) : form_(form) {}

  // Watches the form's edits; once its rows exist.
  void Attach();
  // The figures for the fields as they stand now.
  void Refresh();
  // Gives field `field`'s control its description as the field stands: its
  // own with the figure, or, while the household decides it, only that.
  void Describe(int field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int FieldOf(const QObject* control) const;
  // A change: the figures follow once no other came for kPauseMs.
  void OnChange();
  void OnPause();

  CDlgBody1& form_;
  QTimer pause_;
  QElapsedTimer since_change_;  // a timer restarted at every key would cost the typing
  bool stale_ = false;
  std::array<QString, kFieldCount> figures_;
  std::array<QString, kFieldCount> descriptions_;  // as the form gave them
};

}  // namespace wendrup
