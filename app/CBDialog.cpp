// The background bitmap of the main window's dialog base.
#include "app/CBDialog.h"

#include <QPainter>

#include "controls/CResizableDialog.h"

namespace wendrup {

void CBDialog::SetBackgroundBitmap(const QPixmap& bitmap, int mode) {
  if (bitmap.width() == 0 || bitmap.height() == 0) return;
  background_ = bitmap;
  background_mode_ = mode;
  update();
}

void CBDialog::paintEvent(QPaintEvent* event) {
  CDialog::paintEvent(event);
  if (background_.isNull()) return;
  QPainter painter(this);
  CResizableDialog::DrawBackground(painter, rect(), background_, background_mode_);
}

}  // namespace wendrup
