// The program's built-in resources, by type and number, through Qt's
// resource system: ":/<TYPE>/<id>" (for example ":/GIF/184", ":/BITMAP/140").
// A picture may also come drawn at twice its size for dense screens, under
// Qt's "@2x" name beside it (":/BITMAP/140@2x").
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>

namespace wendrup {

// The scale of the pictures to show: 2 (the "@2x" pictures) when a screen
// has more than one device pixel per logical pixel, else 1.
int PictureScale();

// The bytes of resource `id` of `type` ("GIF", "BITMAP", "ICON", "TXT"), or
// nothing when there is no such resource. `scale` 2 asks for the picture
// drawn at twice the size.
std::optional<QByteArray> LoadResourceBytes(const QString& type, int id, int scale = 1);

// Bitmap resource `id` as a pixmap at PictureScale() (its device pixel
// ratio says which), so its logical size is always the bitmap's own; a null
// pixmap when it is missing.
QPixmap LoadBitmapResource(int id);

// Icon resource `id` with every size it comes in.
QIcon LoadIconResource(int id);

// `bytes` read as a picture in `format` ("BMP", "PNG", "GIF") and no other:
// the reader neither sniffs the data nor loads the image plugins of other
// formats to ask them. A null image when they do not read as one.
QImage DecodeImage(QByteArrayView bytes, const char* format);

// String-table entry `id`; empty when there is none.
QString LoadStringResource(int id);

}  // namespace wendrup
