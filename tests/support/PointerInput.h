// The pointer as a person moves it: presses and wheel turns go to the
// top-level window at window coordinates, and the window hands them to
// whatever it finds drawn on top there, exactly as for real input.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace wendrup::testing {

// The widget a press at `point` (in `window`'s coordinates) reaches first.
QWidget* WidgetAt(QWidget& window, QPoint point);

// The centre of `control`'s drawn rectangle, in its window's coordinates.
QPoint CentreInWindow(const QWidget& control);

// A press and release of `button` at `point` of `window`; or either alone.
void ClickAt(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void PressAt(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(QWidget& window, QPoint point, Qt::MouseButton button = Qt::LeftButton);
// A click at the centre of `control`, through its window: it reaches the
// control only if nothing covers it there.
void ClickOn(QWidget& control, Qt::MouseButton button = Qt::LeftButton);

// One wheel event at `point` of `window` with the angle delta (dx, dy);
// 120 is one notch, negative dy turns towards the user. True when the
// widgets under the pointer passed it on all the way to the window itself.
bool WheelAt(QWidget& window, QPoint point, QPoint angle_delta);

}  // namespace wendrup::testing
