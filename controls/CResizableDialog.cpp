// The resizable dialog base: minimum size, anchored layout and background.
#include "controls/CResizableDialog.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <utility>

namespace wendrup {
namespace {

// True when the resize would leave the child scrolled past its new end, so
// it has to be moved and repainted at once rather than with the batch.
bool ScrolledPastEnd(QWidget* child, int width_change) {
  auto* area = qobject_cast<QAbstractScrollArea*>(child);
  if (!area) return false;
  const QScrollBar* bar = area->horizontalScrollBar();
  const int limit = bar->maximum();
  return limit > 0 && bar->value() > limit - width_change;
}

}  // namespace

CResizableDialog::CResizableDialog(int template_id, QWidget* parent)
    : CDialog(template_id, parent),
      grip_width_(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)),
      grip_height_(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)) {}

bool CResizableDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  grip_ = ComputeGripRect();
  min_track_size_ = size();
  initialised_ = true;
  ApplyMinimumSize();
  return true;
}

void CResizableDialog::SetUseMinTrackSize(bool use) {
  use_min_track_size_ = use;
  ApplyMinimumSize();
}

void CResizableDialog::ApplyMinimumSize() {
  // Only a window the user sizes has a tracking size; a child panel is sized
  // by its parent and must be free to become smaller than its template.
  if (!initialised_ || !isWindow()) return;
  setMinimumSize(use_min_track_size_ ? min_track_size_ : QSize(0, 0));
}

QRect CResizableDialog::ComputeGripRect() const {
  const QRect client = ClientRect();
  return QRect(client.x() + client.width() - grip_width_,
               client.y() + client.height() - grip_height_, grip_width_, grip_height_);
}

bool CResizableDialog::SetBackgroundBitmap(const QPixmap& bitmap, int mode) {
  if (bitmap.width() <= 0 || bitmap.height() <= 0) return false;
  background_ = bitmap;
  background_mode_ = mode;
  update();
  return true;
}

QRect CResizableDialog::AnchoredRect(const LayoutEntry& e, int width, int height) {
  // Each product is divided before its offset is added, truncating as
  // integer division does.
  const int left = e.top_left_percent.x() * width / 100 + e.top_left_offset.x();
  const int top = e.top_left_percent.y() * height / 100 + e.top_left_offset.y();
  const int right = e.bottom_right_percent.x() * width / 100 + e.bottom_right_offset.x();
  const int bottom = e.bottom_right_percent.y() * height / 100 + e.bottom_right_offset.y();
  return QRect(left, top, right - left, bottom - top);
}

void CResizableDialog::resizeEvent(QResizeEvent* event) {
  CDialog::resizeEvent(event);
  const QRect client = ClientRect();
  OnSize(SIZE_RESTORED, client.width(), client.height());
}

void CResizableDialog::OnSize(int type, int /*width*/, int /*height*/) {
  if (type == SIZE_MAXSHOW || type == SIZE_MAXHIDE) return;
  ArrangeLayout();
}

void CResizableDialog::ArrangeLayout() {
  if (!initialised_) return;  // size changes during creation change nothing
  const QRect client = ClientRect();
  std::vector<std::pair<QWidget*, QRect>> batch;
  batch.reserve(layout_.size());
  for (const LayoutEntry& entry : layout_) {
    QWidget* child = entry.window;
    if (!child) continue;
    const QRect old_rect = child->geometry();
    const QRect new_rect = AnchoredRect(entry, client.width(), client.height());
    if (new_rect == old_rect) continue;
    if ((entry.keep_horizontal_scroll &&
         ScrolledPastEnd(child, new_rect.width() - old_rect.width())) ||
        entry.repaint) {
      child->setGeometry(new_rect);
      child->update();
    }
    batch.emplace_back(child, new_rect);
  }

  update(grip_);
  grip_ = ComputeGripRect();
  update(grip_);

  if (batch.empty()) return;
  // With updates off the moves only record their new places; turning them
  // back on repaints the dialog once.
  setUpdatesEnabled(false);
  for (const auto& [child, rect] : batch) child->setGeometry(rect);
  setUpdatesEnabled(true);
}

void CResizableDialog::paintEvent(QPaintEvent* event) {
  CDialog::paintEvent(event);
  if (background_.isNull()) return;
  QPainter painter(this);
  DrawBackground(painter, ClientRect(), background_, background_mode_);
}

void CResizableDialog::DrawBackground(QPainter& painter, const QRect& client, const QPixmap& bitmap,
                                      int mode) {
  if (bitmap.width() <= 0 || bitmap.height() <= 0) return;
  const int cw = client.width(), ch = client.height();
  const int bw = bitmap.width(), bh = bitmap.height();
  switch (mode) {
    case kTile:
      for (int y = 0; y < ch; y += bh)
        for (int x = 0; x < cw; x += bw) painter.drawPixmap(x, y, bitmap);
      break;
    case kCentre: {
      // A bitmap larger than the client starts at its top-left corner.
      const int x = bw < cw ? (cw - bw) / 2 : 0;
      const int y = bh < ch ? (ch - bh) / 2 : 0;
      painter.drawPixmap(x, y, bitmap);
      break;
    }
    case kStretch:
      painter.drawPixmap(QRect(0, 0, cw, ch), bitmap);
      break;
    default:
      break;
  }
}

}  // namespace wendrup
