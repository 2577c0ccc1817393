// Fuzz target: the notice file reader over any bytes the notice server
// could send.
#include <cstdint>
#include <cstdlib>

#include <QByteArrayView>

#include "net/NoticeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const wendrup::NoticeFile file =
      wendrup::ReadNoticeFile(QByteArrayView(data, static_cast<qsizetype>(size)), u"1.1.9.7",
                              QStringLiteral("http://www.orvanta.example"));
  // The tables never grow past their ten entries.
  if (file.notices.size() > wendrup::kNoticeTableSize ||
      file.banners.size() > wendrup::kNoticeTableSize)
    std::abort();
  return 0;
}
