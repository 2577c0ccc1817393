// CMyBitmapButton: a bitmap button that shows the cursor its owner gave it
// while the pointer is over it.
#pragma once

#include <QCursor>
#include <optional>

#include "platform/CBitmapButton.h"

namespace wendrup {

class CMyBitmapButton : public CBitmapButton {
  Q_OBJECT

 public:
  explicit CMyBitmapButton(QWidget* parent = nullptr) : CBitmapButton(parent) {}

  // Without a cursor of its own the button shows the usual one.
  void SetCursor(const QCursor& cursor);
  const std::optional<QCursor>& Cursor() const { return cursor_; }

 private:
  std::optional<QCursor> cursor_;
};

}  // namespace wendrup
