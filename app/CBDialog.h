// CBDialog: the main window's dialog base. The main window sets no
// background bitmap, so it erases its background in the ordinary way, with
// its palette's window colour; a panel that paints one derives from
// CResizableDialog.
#pragma once

#include "platform/CDialog.h"

namespace wendrup {

class CBDialog : public CDialog {
  Q_OBJECT

 public:
  using CDialog::CDialog;
};

}  // namespace wendrup
