// Pointer input through the top-level window.
#include "tests/support/PointerInput.h"

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace wendrup::testing {
namespace {

QWindow* WindowOf(QWidget& window) {
  QWindow* handle = window.window()->windowHandle();
  Q_ASSERT_X(handle, "PointerInput", "the window must be shown");
  return handle;
}

// Notes whether a wheel event reaches the watched widget.
class WheelWatch : public QObject {
 public:
  bool reached = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) reached = true;
    return false;
  }
};

}  // namespace

QWidget* WidgetAt(QWidget& window, QPoint point) {
  QWidget* top = window.window();
  QWidget* found = top->childAt(window.mapTo(top, point));
  return found ? found : top;
}

QPoint CentreInWindow(const QWidget& control) {
  return control.mapTo(control.window(), control.rect().center());
}

void ClickAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  QTest::mouseClick(WindowOf(window), button, {}, window.mapTo(window.window(), point));
  QApplication::processEvents();
}

void PressAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  QTest::mousePress(WindowOf(window), button, {}, window.mapTo(window.window(), point));
  QApplication::processEvents();
}

void ReleaseAt(QWidget& window, QPoint point, Qt::MouseButton button) {
  QTest::mouseRelease(WindowOf(window), button, {}, window.mapTo(window.window(), point));
  QApplication::processEvents();
}

void ClickOn(QWidget& control, Qt::MouseButton button) {
  ClickAt(*control.window(), CentreInWindow(control), button);
}

bool WheelAt(QWidget& window, QPoint point, QPoint angle_delta) {
  // What the window does with a wheel event from the display: to the widget
  // on top at the point, as a spontaneous event, which Qt passes on to the
  // parents for as long as each one ignores it.
  QWidget* target = WidgetAt(window, point);
  const QPoint in_window = window.mapTo(window.window(), point);
  const QPointF local = target->mapFrom(window.window(), in_window);
  QWheelEvent wheel(local, window.window()->mapToGlobal(QPointF(in_window)), QPoint(), angle_delta,
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  WheelWatch watch;
  window.window()->installEventFilter(&watch);
  // Through notify itself, as QTest does: sendEvent would make it a
  // synthesised event again, which Qt does not pass on.
  qApp->notify(target, &wheel);
  window.window()->removeEventFilter(&watch);
  return watch.reached;
}

}  // namespace wendrup::testing
