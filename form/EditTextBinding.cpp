// The UTF-8 copy of an edit's text.
#include "form/EditTextBinding.h"

#include <QByteArray>

namespace wendrup {

void EditTextBinding::Update(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  utf8_.assign(utf8.constData(), static_cast<size_t>(utf8.size()));  // keeps its capacity
}

}  // namespace wendrup
