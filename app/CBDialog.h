// CBDialog: a dialog that can paint a background bitmap (tiled, centred or
// stretched) under its controls. Without one it paints its palette's window
// colour, like any dialog.
#pragma once

#include <QPixmap>

#include "platform/CDialog.h"

namespace wendrup {

class CBDialog : public CDialog {
  Q_OBJECT

 public:
  using CDialog::CDialog;

  // mode: 0 tile, 1 centre, 2 stretch. A bitmap without a size is refused.
  void SetBackgroundBitmap(const QPixmap& bitmap, int mode);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
  int background_mode_ = 0;
};

}  // namespace wendrup
