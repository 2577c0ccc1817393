// The current row's outline.
#include "results/CurrentRowFrame.h"

#include <QPainter>

namespace wendrup {

// Outlines a row with four filled edge strips, leaving the middle unpainted and letting mouse
// events through to the cells beneath.
CurrentRowFrame::CurrentRowFrame(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void CurrentRowFrame::Frame(const QRect& cells, int outside, int inside) {
  width_ = outside + inside;
  // With outside 2 and inside 1, strips are 3 thick: 2 beyond the cells, 1 over them.
  setGeometry(cells.adjusted(-outside, -outside, outside, outside));
  // Sibling widgets stacked higher would otherwise cover the strips.
  raise();
}

void CurrentRowFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect all = rect();
  painter.fillRect(QRect(0, 0, all.width(), width_), colour_);
  painter.fillRect(QRect(0, all.height() - width_, all.width(), width_), colour_);
  painter.fillRect(QRect(0, 0, width_, all.height()), colour_);
  painter.fillRect(QRect(all.width() - width_, 0, width_, all.height()), colour_);
}

}  // namespace wendrup
