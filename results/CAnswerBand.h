// CAnswerBand: the band above the result panel that gives the answer first -
// whether the person gets money back or pays, and how much (line 67's
// total) - or, when an amount of the form is beyond what can be computed,
// says which one instead. The result view starts with the focus on it, so
// a screen reader says the answer first; a frame shows the focus.
#pragma once

#include <QStringList>

#include "controls/CLabel.h"
#include "engine/SettlementSheet.h"

namespace wendrup {

class CAnswerBand : public CLabel {
  Q_OBJECT

 public:
  static constexpr int kHeight = 30;

  explicit CAnswerBand(QWidget* parent = nullptr) : CLabel(parent) {}

  // Sets up the band's look; after Create.
  void SetUp();
  // The answer of the computed `sheet`; while `over_limit` names rows whose
  // amount is beyond the 32-bit limit, the warning about them instead.
  void ShowAnswer(const SettlementSheet& sheet, const QStringList& over_limit = {});

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QColor text_colour_{0, 0, 0};
};

}  // namespace wendrup
