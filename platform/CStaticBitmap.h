// A static control showing a bitmap over its whole rectangle; a bitmap one
// pixel wide or high fills its strip by repeating its one column or row,
// never scaled across. Like any static picture it lets the pointer through.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace wendrup {

class CStaticBitmap : public QWidget {
  Q_OBJECT

 public:
  explicit CStaticBitmap(QWidget* parent = nullptr);
  void SetBitmap(const QPixmap& bitmap);
  const QPixmap& Bitmap() const { return bitmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap bitmap_;
};

}  // namespace wendrup
