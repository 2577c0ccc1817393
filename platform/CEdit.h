// CEdit: a single-line edit. A digits-only edit refuses typed characters
// other than digits but, like the classic number edit, accepts any paste.
#pragma once

#include <QLineEdit>

namespace wendrup {

class CEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  void SetDigitsOnly(bool digits_only) { digits_only_ = digits_only; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool digits_only_ = false;
};

}  // namespace wendrup
