// Dialog templates: the caption, size, font, styles and controls of a dialog,
// stored as JSON resources ":/DIALOG/<id>" and read at creation.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace wendrup {

// Window style bits a template can carry.
enum WindowStyle : unsigned {
  WS_CHILD = 0x40000000,
  WS_POPUP = 0x80000000,
  WS_VISIBLE = 0x10000000,
  WS_CAPTION = 0x00C00000,
  WS_SYSMENU = 0x00080000,
  WS_THICKFRAME = 0x00040000,
  WS_MINIMIZEBOX = 0x00020000,
  WS_MAXIMIZEBOX = 0x00010000,
  WS_VSCROLL = 0x00200000,
};

struct DialogControl {
  int id = 0;
  QString kind;  // "static", "bitmap", "icon", "label", "picture", "button", "bitmapbutton"
  QRect rect;    // in dialog units
  QString text;
  int image = 0;  // bitmap or icon resource of a "bitmap"/"icon" control
};

struct DialogTemplate {
  int id = 0;
  QString caption;
  QString font_face;
  int font_points = 8;
  QSize size;  // in dialog units
  unsigned style = 0;
  unsigned ex_style = 0;
  std::vector<DialogControl> controls;

  // The dialog units of this template's font: horizontal units are a
  // quarter, vertical an eighth of the font's average character cell.
  QSize BaseUnits() const;
  // A rectangle in dialog units as pixels, truncating like the dialog manager.
  QRect ToPixels(const QRect& dialog_units) const;
  QSize PixelSize() const { return ToPixels(QRect(QPoint(0, 0), size)).size(); }
};

// Template `id` from the resources; nothing when it is missing or malformed.
std::optional<DialogTemplate> LoadDialogTemplate(int id);

// Parses the JSON text of a template.
std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& json);

}  // namespace wendrup
