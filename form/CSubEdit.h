// CSubEdit: the secondary edit of a form row, a head count or a payment. On
// every change of its text it fills its target amount edit by its fill
// rule; a payment edit shows a grey prompt while it is empty and unfocused.
#pragma once

#include <QString>

#include "form/CEditTrans.h"
#include "inputs/FillRules.h"

namespace wendrup {

class CMoneyEdit;

class CSubEdit : public CEditTrans {
  Q_OBJECT

 public:
  static constexpr QColor kPromptColour{151, 151, 194};

  explicit CSubEdit(QWidget* parent = nullptr) : CEditTrans(parent) {}

  // The amount edit it fills, and the rule it fills it by; not owned.
  void SetTarget(CMoneyEdit* target) { target_ = target; }
  void SetFillRule(FillRule rule, const TaxYear& year) { rule_ = rule, year_ = &year; }
  // The other edit of a pair filling one amount: the target gets the sum of
  // both rules.
  void SetPartner(CSubEdit* partner) { partner_ = partner; }
  // Makes this a payment edit with `prompt`, and shows the prompt.
  void SetPrompt(const QString& prompt);

  CMoneyEdit* Target() const { return target_; }
  const QString& Prompt() const { return prompt_; }
  bool IsPaymentEdit() const { return !prompt_.isEmpty(); }

  // A payment edit given an empty text or its prompt shows the prompt.
  void ShowValue(const QString& text) override;

  // For an edit without the focus: empties it and shows it as an empty edit
  // shows once left, a count edit "0" and a payment edit its prompt.
  void Reset();

 protected:
  void OnTextChange() override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The number the fill rule reads from the text.
  int32_t Number() const;
  void ShowAtRest();

  CSubEdit* partner_ = nullptr;
  CMoneyEdit* target_ = nullptr;
  FillRule rule_ = nullptr;
  const TaxYear* year_ = nullptr;  // the rule's, set with it
  QString prompt_;
};

}  // namespace wendrup
