// Fuzz target: the GIF walk and the picture control's load over any bytes,
// as the banner worker hands it whatever the network sent.
#include <cstdint>
#include <cstdlib>

#include <QApplication>
#include <QByteArrayView>

#include "controls/CPictureEx.h"
#include "controls/GifWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "fuzz-gif";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)app;

  const wendrup::gif::Bytes bytes(data, size);
  if (const auto layout = wendrup::gif::WalkGif(bytes); layout.Ok()) {
    for (const auto& frame : layout->frames) {
      // A frame file is a part of the data and one trailer byte, never more.
      const auto file = wendrup::gif::CutOutFrame(bytes, layout->screen, frame);
      if (file.size() > size + 1) std::abort();
    }
  }
  static wendrup::CPictureEx picture;
  if (picture.Load(QByteArrayView(data, static_cast<qsizetype>(size)))) picture.Draw();
  picture.Unload();
  return 0;
}
