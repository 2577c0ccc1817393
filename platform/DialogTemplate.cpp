// Reading dialog templates from JSON.
#include "platform/DialogTemplate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Resources.h"

namespace wendrup {
namespace {

// The usual Windows dialog base units of the two dialog fonts the program's
// templates use (average character width and height in pixels at 96 dpi).
QSize BaseUnitsOf(const QString& face, int points) {
  if (points >= 9) return {8, 16};  // the 9-point Korean dialog font
  Q_UNUSED(face);
  return {6, 13};  // the 8-point "MS Shell Dlg"
}

// Combines the bits of the listed names. An unknown name adds nothing, and neither does an element
// that is not a string, since it reads as an empty name.
unsigned StyleBits(const QJsonArray& names) {
  static const std::pair<const char*, unsigned> kStyles[] = {
      {"child", WS_CHILD},
      {"popup", WS_POPUP},
      {"visible", WS_VISIBLE},
      {"caption", WS_CAPTION},
      {"sysmenu", WS_SYSMENU},
      {"thickframe", WS_THICKFRAME},
      {"minimizebox", WS_MINIMIZEBOX},
      {"maximizebox", WS_MAXIMIZEBOX},
      {"vscroll", WS_VSCROLL},
  };
  unsigned bits = 0;
  for (const QJsonValue& name : names)
    for (const auto& [text, bit] : kStyles)
      if (name.toString() == QLatin1String(text)) bits |= bit;
  return bits;
}

// Takes [x, y, width, height]. Any other element count gives an empty rectangle, and an element
// that is not an integer counts as 0.
QRect RectOf(const QJsonValue& value) {
  const QJsonArray a = value.toArray();
  return a.size() == 4 ? QRect(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()) : QRect();
}

}  // namespace

QSize DialogTemplate::BaseUnits() const { return BaseUnitsOf(font_face, font_points); }

// Multiplies before dividing, so only the end result is truncated: with units of 6 by 13, an x of
// 7 becomes 42 / 4 = 10 and a y of 7 becomes 91 / 8 = 11. Position and size are truncated
// separately, so a right edge can land a pixel short of the same edge converted directly.
QRect DialogTemplate::ToPixels(const QRect& r) const {
  const QSize units = BaseUnits();
  const auto x = [&](int v) { return v * units.width() / 4; };
  const auto y = [&](int v) { return v * units.height() / 8; };
  return QRect(x(r.x()), y(r.y()), x(r.width()), y(r.height()));
}

std::optional<DialogTemplate> ParseDialogTemplate(const QByteArray& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();

  DialogTemplate t;
  t.id = o.value("id").toInt();
  t.caption = o.value("caption").toString();
  t.font_face = o.value("font").toObject().value("face").toString();
  t.font_points = o.value("font").toObject().value("points").toInt(8);
  const QJsonArray size = o.value("size").toArray();
  // Of the fields, only the size is mandatory; the others fall back to 0, empty or 8 points when
  // missing or of the wrong type.
  if (size.size() != 2) return std::nullopt;
  t.size = QSize(size[0].toInt(), size[1].toInt());
  t.style = StyleBits(o.value("style").toArray());
  // The same bit as WS_EX_TRANSPARENT of the static controls.
  t.ex_style = o.value("transparent").toBool() ? 0x20u : 0u;
  // Keeps the template's order. An entry that is not an object still adds a control, with zeros
  // and empty texts.
  for (const QJsonValue& value : o.value("controls").toArray()) {
    const QJsonObject c = value.toObject();
    t.controls.push_back({c.value("id").toInt(), c.value("kind").toString(),
                          RectOf(c.value("rect")), c.value("text").toString(),
                          c.value("image").toInt()});
  }
  return t;
}

// CDialog::Build reports an empty result as false, which ends Create with false and DoModal with
// -1.
std::optional<DialogTemplate> LoadDialogTemplate(int id) {
  const auto bytes = LoadResourceBytes(QStringLiteral("DIALOG"), id);
  return bytes ? ParseDialogTemplate(*bytes) : std::nullopt;
}

}  // namespace wendrup
