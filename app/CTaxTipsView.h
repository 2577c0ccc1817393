// The saving tips (절세 도움말): for the person's own figures, what they can
// still pay or spend, how much more and into which row, and what it saves,
// the largest saving first.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include <vector>

#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"
#include "inputs/SavingTips.h"

namespace wendrup {

class CTaxTipsView : public QScrollArea {
  Q_OBJECT

 public:
  explicit CTaxTipsView(QWidget* parent = nullptr);

  // Works the tips out for `values` settled for `year`, leaving out the
  // fields a household decides (`decided`), and shows them.
  void ShowTips(const TaxYear& year, const FieldValues& values, const FieldSet& decided = {});
  // The tips shown, in their order; empty when nothing would save anything.
  const std::vector<SavingTip>& Rows() const { return rows_; }
  // Their sentences, as the view shows them.
  const QStringList& Tips() const { return tips_; }

 private:
  QLabel page_;
  std::vector<SavingTip> rows_;
  QStringList tips_;
};

}  // namespace wendrup
