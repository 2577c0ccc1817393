// Static bitmaps of dialog templates.
#include "platform/CStaticBitmap.h"

#include <QPainter>

namespace wendrup {

CStaticBitmap::CStaticBitmap(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A static picture takes no mouse input: the pointer reaches what lies
  // beneath it (a skin band under a button, or the window itself).
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CStaticBitmap::SetBitmap(const QPixmap& bitmap) {
  bitmap_ = bitmap;
  update();
}

void CStaticBitmap::paintEvent(QPaintEvent*) {
  if (bitmap_.isNull()) return;
  QPainter painter(this);
  // In logical pixels: a strip drawn at twice the size is two pixels wide.
  const QSizeF size = bitmap_.deviceIndependentSize();
  if (size.width() == 1 || size.height() == 1)
    painter.drawTiledPixmap(rect(), bitmap_);  // a strip: its one column or row repeated
  else
    painter.drawPixmap(0, 0, bitmap_);
}

}  // namespace wendrup
