// Text in the code page of Korean Windows, as the notice server writes it.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace wendrup {

// Decodes CP949 (Unified Hangul Code, the superset of EUC-KR that Korean
// Windows writes). A byte that starts no valid sequence becomes U+FFFD and
// decoding goes on with the next byte; the text ends at the first zero byte.
QString DecodeCp949(QByteArrayView bytes);

}  // namespace wendrup
