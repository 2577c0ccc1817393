// CButton and CBitmapButton: a push button, and a button drawn from a
// normal and a pressed picture.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>

namespace wendrup {

class CButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};

class CBitmapButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit CBitmapButton(QWidget* parent = nullptr);

  // The pictures for the normal and the pressed state; a missing pressed
  // picture shows the normal one.
  void LoadBitmaps(const QPixmap& normal, const QPixmap& pressed = QPixmap());
  void LoadBitmaps(int normal_id, int pressed_id = 0);
  const QPixmap& NormalBitmap() const { return normal_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPixmap normal_;
  QPixmap pressed_;
};

}  // namespace wendrup
