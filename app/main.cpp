// wendrup: the settlement calculator's window.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "BuildSettings.h"
#include "app/CWendrupApp.h"

namespace {

// True when Qt has somewhere to show a window: a desktop session, or a
// platform chosen explicitly (offscreen, vnc, ...).
bool HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The answers that need no window come before looking for a display.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(wendrup::kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("wendrup %s\n", wendrup::kVersionText);
    return 0;
  }
  if (!HaveDisplay()) {
    std::fputs(
        "wendrup: 창을 띄울 화면(디스플레이)이 없습니다. 데스크톱 세션에서 실행하거나 "
        "xvfb-run으로 실행하십시오.\n",
        stderr);
    return 1;
  }
  wendrup::CWendrupApp app;
  return app.Run(argc, argv);
}
