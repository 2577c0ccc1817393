// Pointer input through the top-level window.
#include "tests/support/PointerInput.h"

#include <QtTest/qtestspontaneevent.h>
#include <QCoreApplication>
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
  QCoreApplication::processEvents();
}

void ClickOn(QWidget& control, Qt::MouseButton button) {
  ClickAt(*control.window(), CentreInWindow(control), button);
}

void WheelAt(QWidget& window, QPoint point, QPoint angle_delta) {
  // What the window does with a wheel event from the display: to the widget
  // on top at the point, as a spontaneous event, which Qt passes on to the
  // parents for as long as each one ignores it.
  QWidget* target = WidgetAt(window, point);
  const QPoint in_window = window.mapTo(window.window(), point);
  const QPointF local = target->mapFrom(window.window(), in_window);
  QWheelEvent wheel(local, window.window()->mapToGlobal(QPointF(in_window)), QPoint(), angle_delta,
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QCoreApplication::sendEvent(target, &wheel);
}

}  // namespace wendrup::testing
