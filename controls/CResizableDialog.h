// CResizableDialog: a dialog base for panels whose size follows their parent.
// It keeps its initial size as the smallest it accepts, moves anchored
// children in one batch on each resize, tracks the size grip's square and can
// paint a background bitmap (tiled, centred or stretched).
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/CDialog.h"

class QPainter;

namespace wendrup {

class CResizableDialog : public CDialog {
  Q_OBJECT

 public:
  // Size types as OnSize receives them; the two "other window" types leave
  // the layout alone.
  enum SizeType {
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
    SIZE_MAXSHOW = 3,
    SIZE_MAXHIDE = 4,
  };

  // Background modes; any other value paints no bitmap.
  enum { kTile = 0, kCentre = 1, kStretch = 2 };

  // A child anchored to fractions of the client area: each edge sits at
  // percent × client size / 100 (integer division) plus its offset.
  struct LayoutEntry {
    QPointer<QWidget> window;
    QPoint top_left_percent;
    QPoint top_left_offset;
    QPoint bottom_right_percent;
    QPoint bottom_right_offset;
    // Move at once when the resize would otherwise leave a horizontally
    // scrolled child showing past its end.
    bool keep_horizontal_scroll = false;
    // Move and repaint at once, besides the batched move.
    bool repaint = false;
  };

  CResizableDialog(int template_id, QWidget* parent = nullptr);

  void AddLayoutEntry(const LayoutEntry& entry) { layout_.push_back(entry); }

  // A bitmap without a width or a height is refused (returns false), so the
  // tile loop always advances.
  bool SetBackgroundBitmap(const QPixmap& bitmap, int mode);
  const QPixmap& BackgroundBitmap() const { return background_; }

  void SetUseMinTrackSize(bool use);
  QRect GripRect() const { return grip_; }

  // The erase routine, shared with other dialogs that paint a background
  // bitmap: draws `bitmap` over `client` in `mode`.
  static void DrawBackground(QPainter& painter, const QRect& client, const QPixmap& bitmap,
                             int mode);
  // Where an entry's child goes in a client area of `width` × `height`.
  static QRect AnchoredRect(const LayoutEntry& entry, int width, int height);

 protected:
  bool OnInitDialog() override;
  // The size handler: `type` is one of SizeType, `width` × `height` the
  // client size. Deriving panels override it and call this one first.
  virtual void OnSize(int type, int width, int height);
  // Moves the anchored children to their places for the current client size.
  void ArrangeLayout();

  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect ComputeGripRect() const;
  void ApplyMinimumSize();

  QPixmap background_;
  int background_mode_ = kTile;
  bool use_min_track_size_ = true;
  bool initialised_ = false;
  int grip_width_;
  int grip_height_;
  QRect grip_;
  QSize min_track_size_;
  std::vector<LayoutEntry> layout_;
};

}  // namespace wendrup
