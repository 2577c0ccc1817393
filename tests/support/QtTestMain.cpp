// main() of the widget tests: one QApplication on Qt's offscreen platform,
// so no test needs a display; for the suites of dense screens, scaled.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef WENDRUP_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", WENDRUP_TEST_SCALE_FACTOR);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
