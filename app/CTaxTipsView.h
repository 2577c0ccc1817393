// The saving tips (절세 도움말): for the person's own figures, what each
// field's next step would save, most first, the room left under the limits
// and the thresholds not yet passed.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include "inputs/InputFields.h"

namespace wendrup {

class CTaxTipsView : public QScrollArea {
  Q_OBJECT

 public:
  explicit CTaxTipsView(QWidget* parent = nullptr);

  // Works the tips out for `values` and shows them.
  void ShowTips(const TaxYear& year, const FieldValues& values);
  // The tips shown, one a sentence; empty when nothing would save anything.
  const QStringList& Tips() const { return tips_; }

 private:
  QLabel page_;
  QStringList tips_;
};

}  // namespace wendrup
