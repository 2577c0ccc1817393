// CMoneyEdit: the amount edit. Shows whole won with thousands separators at
// rest, the bare digits on a grey background while it has the focus, and
// regroups the digits live while the user types.
#pragma once

#include "form/CEditTrans.h"

namespace wendrup {

class CMoneyEdit : public CEditTrans {
  Q_OBJECT

 public:
  explicit CMoneyEdit(QWidget* parent = nullptr) : CEditTrans(parent) {}

 protected:
  void OnTextChange() override { RegroupWhileTyping(); }
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace wendrup
