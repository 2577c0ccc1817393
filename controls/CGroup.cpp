// The collapsible group box: its paint, its first-paint scan and its toggle.
#include "controls/CGroup.h"

#include <QPainter>
#include <algorithm>

#include "platform/Fonts.h"

namespace wendrup {
namespace {

constexpr QColor kFrameGrey(128, 128, 128);

// Windows-style edges: right and bottom lie just past the last pixel.
int RightOf(const QRect& r) { return r.x() + r.width(); }
int BottomOf(const QRect& r) { return r.y() + r.height(); }

bool StrictlyInside(const QRect& inner, const QRect& outer) {
  return inner.x() > outer.x() && inner.y() > outer.y() && RightOf(inner) < RightOf(outer) &&
         BottomOf(inner) < BottomOf(outer);
}

}  // namespace

CGroup::CGroup(QWidget* parent) : CButton(parent) {
  setFocusPolicy(Qt::NoFocus);  // a group box is never a tab stop
  // Nor a target for the pointer: it lies over the controls inside it, and
  // clicks and wheel turns there are theirs (or its parent's).
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CGroup::SetBkColor(const QColor& colour) {
  background_colour_ = colour;
  update();
}

void CGroup::SetTextColor(const QColor& colour) {
  text_colour_ = colour;
  update();
}

void CGroup::SetHeaderHeight(int pixels) {
  header_height_ = pixels;
  update();
}

void CGroup::SetDrawFrame(bool draw) {
  draw_frame_ = draw;
  update();
}

QPoint CGroup::TitleOrigin() const {
  // The casts truncate toward zero, as the header's layout wants.
  return QPoint(client_rect_.x() + static_cast<int>(0.3 * header_height_),
                client_rect_.y() + static_cast<int>(0.5 * (header_height_ - font_size_ - 5)));
}

void CGroup::MarkNested() {
  nested_ = true;
  // Cleared at once, not only at this group's next paint, so a nested group
  // painted before its encloser never moves or moves others.
  movable_ = false;
  moves_siblings_ = false;
}

void CGroup::ScanContained() {
  QWidget* parent = parentWidget();
  if (!parent) return;
  const QRect group = geometry();
  for (QObject* object : parent->children()) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w == this || w->isWindow() || !StrictlyInside(w->geometry(), group)) continue;
    if (static_cast<int>(contained_.size()) >= kMaxContained) break;
    contained_.emplace_back(w);
    if (auto* inner = qobject_cast<CGroup*>(w)) inner->MarkNested();
  }
}

void CGroup::paintEvent(QPaintEvent* /*event*/) {
  const QRect client = rect();
  client_rect_ = client;
  if (width_ == -1) width_ = RightOf(client);
  const int l = client.x(), t = client.y();
  const QRect header(QPoint(l + 1, t), QPoint(width_ - 2, header_height_ - 2));
  const QRect body(QPoint(l, t + header_height_ - 1),
                   QPoint(RightOf(client) - 1, BottomOf(client) - 1));

  if (!scanned_) {
    scanned_ = true;
    ScanContained();
    // Qt has no cell-height request; the closest is the pixel size.
    header_font_ = QFont();
    header_font_.setStyleHint(QFont::SansSerif);
    header_font_.setPixelSize(PointsToPixels(font_size_, logicalDpiX()));
    header_font_.setWeight(QFont::Bold);
    header_font_.setItalic(true);
    title_ = text();
  }

  QPainter painter(this);
  painter.setFont(header_font_);
  painter.fillRect(header, background_colour_);
  if (!collapsed_ && draw_frame_) {
    painter.setPen(kFrameGrey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(body.adjusted(0, 0, -1, -1));  // a one-pixel outline on the edge pixels
  }
  painter.setPen(text_colour_);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(background_colour_);
  const QPoint origin = TitleOrigin();
  painter.drawText(origin.x(), origin.y() + painter.fontMetrics().ascent(), title_);
}

void CGroup::Toggle() {
  if (!scanned_) return;
  QWidget* parent = parentWidget();
  if (!parent) return;
  collapsed_ = !collapsed_;
  const QRect g = geometry();
  const int body_height = client_rect_.height() - header_height_;
  const int shift = collapsed_ ? -body_height : body_height;

  for (QObject* object : parent->children()) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w || w->isWindow()) continue;
    auto* other = qobject_cast<CGroup*>(w);
    if (moves_siblings_ && other && other != this && other->movable_ && w->y() > g.y()) {
      const auto within = [&](int edge) { return edge >= g.x() && edge <= RightOf(g); };
      if (within(w->x()) || within(RightOf(w->geometry()))) {
        for (QWidget* inner : other->contained_)
          if (inner) inner->move(inner->x(), inner->y() + shift);
        other->move(other->x(), other->y() + shift);
      }
    }
    if (std::find(contained_.begin(), contained_.end(), w) != contained_.end())
      w->setVisible(!collapsed_);
  }
  parent->update();
  update();
}

}  // namespace wendrup
