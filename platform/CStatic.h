// CStatic: a static control - a child window with a text and style bits
// (alignment, notify) - that the program's own label and picture controls
// derive from. Painting is left entirely to the deriving control. Like its
// Windows namesake it takes the mouse only with SS_NOTIFY; otherwise the
// pointer passes through it to the controls beneath.
#pragma once

#include <QString>
#include <QWidget>

namespace wendrup {

// Static style bits, with the values the controls test them by.
enum StaticStyle : unsigned {
  SS_LEFT = 0x0,
  SS_CENTER = 0x1,
  SS_RIGHT = 0x2,
  SS_LEFTNOWORDWRAP = 0xC,
  SS_TYPEMASK = 0x1F,
  SS_NOTIFY = 0x100,
  SS_CENTERIMAGE = 0x200,
  WS_BORDER = 0x00800000,
};
// Extended style bits.
enum StaticExStyle : unsigned {
  WS_EX_TRANSPARENT = 0x20,
  WS_EX_STATICEDGE = 0x20000,
};

class CStatic : public QWidget {
  Q_OBJECT

 public:
  explicit CStatic(QWidget* parent = nullptr);

  // Gives the control its place, text and style under `parent`, then shows
  // it; the stand-in for creating or attaching the window. `id` is the
  // control's identifier: the dialog keeps it, the control needs none.
  void Create(const QString& text, unsigned style, const QRect& rect, QWidget* parent, int id);
  bool HasWindow() const { return created_; }

  QString GetWindowText() const { return text_; }
  void SetWindowText(const QString& text);

  unsigned GetStyle() const { return style_; }
  unsigned GetExStyle() const { return ex_style_; }
  void ModifyStyle(unsigned remove, unsigned add);
  void ModifyStyleEx(unsigned remove, unsigned add);

 protected:
  // Runs once the control has its window; the place to take over its font.
  virtual void PreSubclassWindow() {}
  // Runs after the style bits changed.
  virtual void StyleChanged() { update(); }

 private:
  void FollowNotifyStyle();

  QString text_;
  unsigned style_ = 0;
  unsigned ex_style_ = 0;
  bool created_ = false;
};

}  // namespace wendrup
