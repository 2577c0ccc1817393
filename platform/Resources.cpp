// Resource lookup in the Qt resource tree.
#include "platform/Resources.h"

#include <QFile>

namespace wendrup {
namespace {

QString ResourcePath(const QString& type, int id) {
  return QStringLiteral(":/%1/%2").arg(type).arg(id);
}

}  // namespace

std::optional<QByteArray> LoadResourceBytes(const QString& type, int id) {
  QFile file(ResourcePath(type, id));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

QPixmap LoadBitmapResource(int id) {
  QPixmap pixmap;
  if (const auto bytes = LoadResourceBytes(QStringLiteral("BITMAP"), id))
    pixmap.loadFromData(*bytes);
  return pixmap;
}

QString LoadStringResource(int id) {
  const auto bytes = LoadResourceBytes(QStringLiteral("STRING"), id);
  return bytes ? QString::fromUtf8(*bytes).trimmed() : QString();
}

}  // namespace wendrup
