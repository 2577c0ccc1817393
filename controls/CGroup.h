// CGroup: a group box that paints its own header band and frame and can be
// collapsed: collapsing hides the controls inside it and pulls the groups
// below it up by its body height; expanding reverses both.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/CBitmapButton.h"

namespace wendrup {

class CGroup : public CButton {
  Q_OBJECT

 public:
  // The first paint records at most this many contained controls; any
  // further ones stay where they are when the group toggles.
  static constexpr int kMaxContained = 100;

  explicit CGroup(QWidget* parent = nullptr);

  void SetFontSize(int points) { font_size_ = points; }
  void SetBkColor(const QColor& colour);
  void SetTextColor(const QColor& colour);
  void SetHeaderHeight(int pixels);
  void SetDrawFrame(bool draw);

  bool IsCollapsed() const { return collapsed_; }
  bool IsNested() const { return nested_; }
  bool IsMovable() const { return movable_; }
  const std::vector<QPointer<QWidget>>& ContainedControls() const { return contained_; }
  const QFont& HeaderFont() const { return header_font_; }
  // Where the title's text cell starts, in client coordinates.
  QPoint TitleOrigin() const;

 public slots:
  // Collapses an expanded group or expands a collapsed one. A group that has
  // never been painted has no body height and no contained controls yet, so
  // it stays as it is.
  void Toggle();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Records the parent's children that lie strictly inside this group.
  void ScanContained();
  void MarkNested();

  bool movable_ = true;
  bool nested_ = false;
  std::vector<QPointer<QWidget>> contained_;
  bool collapsed_ = false;
  bool scanned_ = false;
  bool moves_siblings_ = true;
  bool draw_frame_ = true;
  QString title_;
  QFont header_font_;
  int font_size_ = 12;
  QColor background_colour_{255, 255, 255};
  QColor text_colour_{0, 0, 0};
  int header_height_ = 25;
  int width_ = -1;
  QRect client_rect_;
};

}  // namespace wendrup
