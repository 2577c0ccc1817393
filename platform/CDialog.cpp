// Dialogs from templates.
#include "platform/CDialog.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/CBitmapButton.h"
#include "platform/CStatic.h"
#include "platform/CStaticBitmap.h"
#include "platform/Fonts.h"
#include "platform/Resources.h"
#include "platform/ThumbContrastStyle.h"

namespace wendrup {

CDialog::CDialog(int template_id, QWidget* parent) : QDialog(parent), template_id_(template_id) {}

bool CDialog::Create(QWidget* parent) {
  if (!Build(parent)) return false;
  OnInitDialog();
  return true;
}

int CDialog::DoModal() {
  if (!Build(parentWidget())) return -1;
  OnInitDialog();
  if (parentWidget()) return exec();
  // Without an owner it is the program's main window: an ordinary window
  // that task bars list, not a modal dialog of a hidden leader window. It
  // runs until it is done all the same.
  QEventLoop loop;
  connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
  show();
  loop.exec();
  return result();
}

bool CDialog::Build(QWidget* parent) {
  template_ = LoadDialogTemplate(template_id_);
  if (!template_) return false;
  const DialogTemplate& t = *template_;

  const bool child = t.style & WS_CHILD;
  // A window with an owner is a dialog over it; one without is a window of
  // its own.
  const Qt::WindowFlags kind = parent ? Qt::Dialog : Qt::Window;
  Qt::WindowFlags flags =
      child ? Qt::Widget
            : kind | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!child && (t.style & WS_MINIMIZEBOX)) flags |= Qt::WindowMinimizeButtonHint;
  if (!child && (t.style & WS_MAXIMIZEBOX)) flags |= Qt::WindowMaximizeButtonHint;
  if (parent != parentWidget())
    setParent(parent, flags);
  else
    setWindowFlags(flags);

  setWindowTitle(t.caption);
  QFont font(MapFontFace(t.font_face));
  font.setPixelSize(PointsToPixels(t.font_points, ScreenDpi()));
  setFont(font);
  resize(t.PixelSize());
  if (!child && !(t.style & WS_THICKFRAME)) setFixedSize(t.PixelSize());
  setSizeGripEnabled(false);

  if (t.style & WS_VSCROLL) {
    vscroll_ = new QScrollBar(Qt::Vertical, this);
    // A thumb that stands out from its track; the style is the dialog's own.
    auto* style = new ThumbContrastStyle;
    style->setParent(vscroll_);
    vscroll_->setStyle(style);
    connect(vscroll_, &QScrollBar::actionTriggered, this, [this](int action) {
      // The bar does not move by itself: the handler decides and sets it.
      const int requested = vscroll_->sliderPosition();
      vscroll_->setSliderPosition(vscroll_->value());
      static const std::pair<int, int> kCodes[] = {
          {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
          {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
          {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
          {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
          {QAbstractSlider::SliderToMinimum, SB_TOP},
          {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
          {QAbstractSlider::SliderMove, SB_THUMBTRACK},
      };
      for (const auto& [qt_action, code] : kCodes)
        if (action == qt_action) OnVScroll(code, requested);
    });
    connect(vscroll_, &QScrollBar::sliderReleased, this,
            [this] { OnVScroll(SB_THUMBPOSITION, vscroll_->sliderPosition()); });
    vscroll_->installEventFilter(this);
  }

  for (const DialogControl& c : t.controls) {
    if (c.kind == QLatin1String("bitmap")) {
      auto* bitmap = new CStaticBitmap(this);
      bitmap->SetBitmap(LoadBitmapResource(c.image));
      bitmap->setGeometry(t.ToPixels(c.rect));
      items_[c.id] = bitmap;
    }
  }
  if (!(t.style & WS_VISIBLE) && child) hide();
  return true;
}

bool CDialog::OnInitDialog() {
  DoDataExchange();
  return true;
}

const DialogControl* CDialog::FindTemplateControl(int id) const {
  if (!template_) return nullptr;
  for (const DialogControl& c : template_->controls)
    if (c.id == id) return &c;
  return nullptr;
}

QWidget* CDialog::GetDlgItem(int id) const {
  const auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

void CDialog::DDX_Control(int id, CStatic& control) {
  const DialogControl* c = FindTemplateControl(id);
  control.Create(c ? c->text : QString(), 0, c ? template_->ToPixels(c->rect) : QRect(), this, id);
  items_[id] = &control;
}

void CDialog::DDX_Control(int id, CBitmapButton& button) {
  const DialogControl* c = FindTemplateControl(id);
  button.setParent(this);
  if (c) {
    button.setText(c->text);
    button.setGeometry(template_->ToPixels(c->rect));
  }
  button.show();
  items_[id] = &button;
}

void CDialog::SetScrollInfo(int min, int max, int page, int pos, bool disable_no_scroll) {
  if (!vscroll_) return;
  // A Windows range includes its page; a Qt range ends where the last page begins.
  const int last = std::max(min, max - std::max(page, 0) + 1);
  vscroll_->setRange(min, last);
  vscroll_->setPageStep(std::max(page, 1));
  vscroll_->setValue(pos);
  vscroll_->setEnabled(!(disable_no_scroll && last <= min));
}

void CDialog::SetScrollPos(int pos) {
  if (vscroll_) vscroll_->setValue(pos);
}

void CDialog::ScrollWindow(int dx, int dy) {
  if (dx == 0 && dy == 0) return;
  setUpdatesEnabled(false);  // one repaint for the whole move
  for (QObject* object : children()) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget != vscroll_ && !widget->isWindow())
      widget->move(widget->pos() + QPoint(dx, dy));
  }
  setUpdatesEnabled(true);
}

QRect CDialog::ClientRect() const {
  QRect r = rect();
  if (vscroll_) r.setRight(r.right() - vscroll_->width());
  return r;
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vscroll_ && event->type() == QEvent::Wheel) {
    // A window's own scroll bar has no wheel rule of its own: the turn goes
    // on to the dialog, which scrolls by its rule.
    event->ignore();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CDialog::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      OnOK();
      return;
    case Qt::Key_Escape:
      OnCancel();
      return;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void CDialog::resizeEvent(QResizeEvent* event) {
  if (vscroll_) {
    const int width = vscroll_->sizeHint().width();
    vscroll_->setGeometry(this->width() - width, 0, width, height());
    vscroll_->raise();
  }
  QDialog::resizeEvent(event);
}

}  // namespace wendrup
