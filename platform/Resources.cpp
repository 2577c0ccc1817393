// Resource lookup in the Qt resource tree.
#include "platform/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace wendrup {
namespace {

QString ResourcePath(const QString& type, int id, int scale = 1) {
  const QString path = QStringLiteral(":/%1/%2").arg(type).arg(id);
  return scale == 1 ? path : path + QStringLiteral("@%1x").arg(scale);
}

}  // namespace

int PictureScale() {
  // The densest screen's ratio: a larger picture drawn on a plain screen
  // stays sharp, a smaller one on a dense screen does not.
  return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
}

std::optional<QByteArray> LoadResourceBytes(const QString& type, int id, int scale) {
  QFile file(ResourcePath(type, id, scale));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QPixmap LoadBitmapResource(int id) {
  const QString type = QStringLiteral("BITMAP");
  for (const int scale : {PictureScale(), 1}) {
    if (const auto bytes = LoadResourceBytes(type, id, scale)) {
      if (const QImage image = DecodeImage(*bytes, "BMP"); !image.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(image);
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
      }
    }
  }
  return QPixmap();
}

QIcon LoadIconResource(int id) {
  // The pictures themselves, not their files: an icon's file without a
  // suffix has its type looked up in the whole MIME database.
  QIcon icon;
  for (const int scale : {1, 2})
    if (const auto bytes = LoadResourceBytes(QStringLiteral("ICON"), id, scale))
      if (const QImage image = DecodeImage(*bytes, "PNG"); !image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
  return icon;
}

QImage DecodeImage(QByteArrayView bytes, const char* format) {
  QByteArray raw = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&raw);
  if (!buffer.open(QIODevice::ReadOnly)) return QImage();
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QString LoadStringResource(int id) {
  const auto bytes = LoadResourceBytes(QStringLiteral("STRING"), id);
  return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

}  // namespace wendrup
