// The program's built-in resources, by type and number, through Qt's
// resource system: ":/<TYPE>/<id>" (for example ":/GIF/184", ":/BITMAP/140").
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <optional>

namespace wendrup {

// The bytes of resource `id` of `type` ("GIF", "BITMAP", "ICON", "TXT"), or
// nothing when there is no such resource.
std::optional<QByteArray> LoadResourceBytes(const QString& type, int id);

// Bitmap resource `id` as a pixmap; a null pixmap when it is missing.
QPixmap LoadBitmapResource(int id);

// String-table entry `id`; empty when there is none.
QString LoadStringResource(int id);

}  // namespace wendrup
