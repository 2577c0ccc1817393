// CDialog: a dialog built from a template - modal (DoModal) or as a child
// panel (Create). Controls of the template that no member takes over are
// made here (static bitmaps and icons); members take theirs over in
// DoDataExchange. Enter and Escape go to OnOK and OnCancel.
#pragma once

#include <QDialog>
#include <QPointer>
#include <map>
#include <optional>

#include "platform/DialogTemplate.h"

class QScrollBar;

namespace wendrup {

class CStatic;
class CBitmapButton;

// Scroll request codes, as OnVScroll receives them.
enum ScrollCode {
  SB_LINEUP = 0,
  SB_LINEDOWN = 1,
  SB_PAGEUP = 2,
  SB_PAGEDOWN = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_BOTTOM = 7,
  SB_ENDSCROLL = 8,
};

class CDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CDialog(int template_id, QWidget* parent = nullptr);

  // Builds the dialog as a child window of `parent` and initialises it.
  // Returns false when the template is missing.
  bool Create(QWidget* parent);
  // Builds the dialog as a window, initialises it and runs it until it is
  // done: modal over its parent, or, without one, as the program's window.
  int DoModal();

  const std::optional<DialogTemplate>& Template() const { return template_; }
  // A control the dialog made from its template itself, by identifier.
  QWidget* GetDlgItem(int id) const;

  // The vertical scroll bar, for templates that ask for one.
  void SetScrollInfo(int min, int max, int page, int pos, bool disable_no_scroll);
  void SetScrollPos(int pos);
  QScrollBar* VerticalScrollBar() const { return vscroll_; }
  // Moves every child but the scroll bar by (dx, dy) in one piece.
  void ScrollWindow(int dx, int dy);
  // The client area: the dialog less its scroll bar.
  QRect ClientRect() const;

 protected:
  virtual bool OnInitDialog();
  // Members take over their template controls here (DDX_Control).
  virtual void DoDataExchange() {}
  virtual void OnOK() { accept(); }
  virtual void OnCancel() { reject(); }
  virtual void OnVScroll(int /*code*/, int /*pos*/) {}

  // Gives a member control the place, text and identifier of template control `id`.
  void DDX_Control(int id, CStatic& control);
  void DDX_Control(int id, CBitmapButton& button);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Build(QWidget* parent);
  const DialogControl* FindTemplateControl(int id) const;

  int template_id_;
  std::optional<DialogTemplate> template_;
  std::map<int, QWidget*> items_;
  QScrollBar* vscroll_ = nullptr;
};

}  // namespace wendrup
