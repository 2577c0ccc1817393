// CMyBtn: a spin arrow. A press adds a fixed step to the number shown in a
// linked edit and stops at a limit; the edit's own change handling follows.
#pragma once

#include <QLineEdit>
#include <QPointer>

#include "platform/CBitmapButton.h"

namespace wendrup {

class CMyBtn : public CBitmapButton {
  Q_OBJECT

 public:
  explicit CMyBtn(QWidget* parent = nullptr) : CBitmapButton(parent) {}

  // The edit whose number a press changes; not owned.
  void SetLinkedEdit(QLineEdit* edit) { linked_edit_ = edit; }
  // The bound the number stops at.
  void SetLimit(int limit) { limit_ = limit; }
  // Added per press: positive for an up arrow, negative for a down arrow.
  void SetStep(int step) { step_ = step; }

  QLineEdit* LinkedEdit() const { return linked_edit_; }

  // One step of the linked edit, as a press of the arrow makes it.
  void StepLinkedEdit();
  int Step() const { return step_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  QPointer<QLineEdit> linked_edit_;
  int limit_ = 0;
  int step_ = 0;
  bool has_hand_cursor_ = false;
};

}  // namespace wendrup
