// Resource lookup in the Qt resource tree.
#include "platform/Resources.h"

#include <QFile>
#include <QGuiApplication>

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
    QPixmap pixmap;
    if (const auto bytes = LoadResourceBytes(type, id, scale);
        bytes && pixmap.loadFromData(*bytes)) {
      pixmap.setDevicePixelRatio(scale);
      return pixmap;
    }
  }
  return QPixmap();
}

QIcon LoadIconResource(int id) {
  QIcon icon;
  for (const int scale : {1, 2})
    if (QFile::exists(ResourcePath(QStringLiteral("ICON"), id, scale)))
      icon.addFile(ResourcePath(QStringLiteral("ICON"), id, scale));
  return icon;
}

QString LoadStringResource(int id) {
  const auto bytes = LoadResourceBytes(QStringLiteral("STRING"), id);
  return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

}  // namespace wendrup
