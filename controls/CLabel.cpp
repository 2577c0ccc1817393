// The label control: its setters, painting, blinking and link clicks.
#include "controls/CLabel.h"

#include <algorithm>
#include <cstdlib>

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>

#include "controls/CLabelAccessible.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"

namespace wendrup {

namespace {

constexpr int kBlinkIntervalMs = 500;
constexpr int kMaxGradientBands = 100;

// Cuts a face name to the length the description holds, never between the
// two halves of a surrogate pair.
QString CutFaceName(const QString& face) {
  if (face.size() <= FontDescription::kMaxFaceLength) return face;
  int length = FontDescription::kMaxFaceLength;
  if (face.at(length - 1).isHighSurrogate()) --length;
  return face.left(length);
}

// The description of a font the control already has (the one it inherits
// from its dialog).
FontDescription DescribeFont(const QFont& font) {
  FontDescription description;
  description.face_name = CutFaceName(font.family());
  if (font.pixelSize() > 0)
    description.height = -font.pixelSize();
  else if (font.pointSizeF() > 0)
    description.height = -qRound(font.pointSizeF() * ScreenDpi() / 72.0);
  description.weight = font.weight();
  description.italic = font.italic();
  description.underline = font.underline();
  description.strike_out = font.strikeOut();
  return description;
}

QFont MakeFont(const FontDescription& description) {
  QFont font;
  if (!description.face_name.isEmpty()) font.setFamily(MapFontFace(description.face_name));
  // Qt has no cell-height request; the magnitude is the closest pixel size
  // either way, and negative heights (character heights) are what the
  // point-size setter produces.
  if (description.height != 0) font.setPixelSize(std::abs(description.height));
  const int weight = description.weight == 0 ? FW_NORMAL : description.weight;
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  font.setItalic(description.italic);
  font.setUnderline(description.underline);
  font.setStrikeOut(description.strike_out);
  return font;
}

// Bands of a horizontal gradient in integer steps of 1/256, at most 100 of
// them; the last band takes up what the truncated band width leaves over.
void PaintGradient(QPainter& painter, const QRect& rect, const QColor& from, const QColor& to) {
  const int width = rect.width();
  const int bands = std::min(width, kMaxGradientBands);
  const int divisor = std::max(bands, 1);
  int value[3] = {from.red() * 256, from.green() * 256, from.blue() * 256};
  const int step[3] = {((to.red() - from.red()) * 256) / divisor,
                       ((to.green() - from.green()) * 256) / divisor,
                       ((to.blue() - from.blue()) * 256) / divisor};
  const int band_width = width / divisor;
  int x0 = rect.left();
  for (int band = 0; band < bands; ++band) {
    const int x1 = band == bands - 1 ? rect.left() + width : x0 + band_width;
    painter.fillRect(QRect(x0, rect.top(), x1 - x0, rect.height()),
                     QColor(value[0] / 256, value[1] / 256, value[2] / 256));
    for (int channel = 0; channel < 3; ++channel) value[channel] += step[channel];
    x0 = x1;
  }
}

// Text flags from the static type (low five bits of the style), the way a
// static control lays out its text.
int TextFlags(unsigned style, const QString& text) {
  int flags = Qt::AlignTop;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      flags |= Qt::AlignHCenter | Qt::TextWordWrap;
      break;
    case SS_RIGHT:
      flags |= Qt::AlignRight | Qt::TextWordWrap;
      break;
    case SS_LEFTNOWORDWRAP:
      flags |= Qt::AlignLeft;
      break;
    default:
      flags |= Qt::AlignLeft | Qt::TextWordWrap;
      break;
  }
  if (text.contains(QLatin1Char('\t'))) flags |= Qt::TextExpandTabs;
  // A centred image style centres one line in both directions; text with
  // its own line breaks is only centred across, starting at the top.
  if (style & SS_CENTERIMAGE) {
    flags = text.contains(QStringLiteral("\r\n")) ? (Qt::AlignHCenter | Qt::AlignTop)
                                                  : (Qt::AlignCenter | Qt::TextSingleLine);
  }
  return flags;
}

int FrameWidth(unsigned style, unsigned ex_style) {
  return ((style & WS_BORDER) ? 1 : 0) + ((ex_style & WS_EX_STATICEDGE) ? 1 : 0);
}

// The non-client frame: a black border outside, a sunken one-pixel edge inside.
void PaintFrame(QPainter& painter, QRect rect, unsigned style, unsigned ex_style,
                const QPalette& palette) {
  if (style & WS_BORDER) {
    const QColor frame(0, 0, 0);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), frame);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), frame);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), frame);
    painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), frame);
    rect.adjust(1, 1, -1, -1);
  }
  if (ex_style & WS_EX_STATICEDGE) {
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), shadow);
    painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), shadow);
    painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), light);
    painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 1), light);
  }
}

}  // namespace

CLabel::CLabel(QWidget* parent)
    : CStatic(parent),
      text_colour_(GetSystemColor(SystemColor::WindowText)),
      default_brush_(GetSystemColor(SystemColor::ButtonFace)),
      font_(MakeFont(font_description_)) {
  // Read as static text, by its text, not as an anonymous filler.
  InstallLabelAccessibility();
  // A label that paints its background covers every pixel of itself, so Qt
  // need not paint what lies beneath first; that is what keeps it from
  // flickering.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CLabel& CLabel::SetBkColor(const QColor& colour, const QColor& gradient_end, int fill_mode) {
  background_colour_ = colour;
  gradient_end_colour_ = gradient_end;
  fill_mode_ = fill_mode;
  background_brush_.reset();
  if (fill_mode == 0) background_brush_ = colour;
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetTextColor(const QColor& colour) {
  text_colour_ = colour;
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetText(const QString& text) {
  if (!HasWindow()) return *this;
  SetWindowText(text);
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetFontBold(bool bold) {
  font_description_.weight = bold ? FW_BOLD : FW_NORMAL;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetFontName(const QString& face, std::uint8_t char_set) {
  font_description_.face_name = CutFaceName(face);
  font_description_.char_set = char_set;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetFontUnderline(bool underline) {
  font_description_.underline = underline;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetFontItalic(bool italic) {
  font_description_.italic = italic;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetFontSize(int points) {
  // A point font on this screen: the character height in pixels, natural width.
  font_description_.height = -PointsToPixels(points, ScreenDpi());
  font_description_.width = 0;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetStaticEdge(bool on) {
  if (on)
    ModifyStyleEx(0, WS_EX_STATICEDGE);
  else
    ModifyStyleEx(WS_EX_STATICEDGE, 0);
  return *this;
}

CLabel& CLabel::SetBorder(bool on) {
  if (on)
    ModifyStyle(0, WS_BORDER);
  else
    ModifyStyle(WS_BORDER, 0);
  return *this;
}

CLabel& CLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  // Only a label that paints its background may claim to be opaque; a
  // transparent one needs its parent painted beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
  ModifyStyleEx(0, WS_EX_TRANSPARENT);
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetBlinkText(bool on) {
  blink_timer_.stop();
  if (on) {
    StartBlinking(BlinkKind::Text);
  } else {
    blink_kind_ = BlinkKind::None;
  }
  return *this;
}

CLabel& CLabel::SetBlinkBackground(bool on) {
  blink_timer_.stop();
  if (on) StartBlinking(BlinkKind::Background);
  return *this;
}

CLabel& CLabel::SetLink(bool link, bool notify_parent) {
  link_kind_ = link ? LinkKind::Web : LinkKind::None;
  notify_parent_ = notify_parent;
  if (link)
    ModifyStyle(0, SS_NOTIFY);
  else
    ModifyStyle(SS_NOTIFY, 0);
  UpdateLinkFocus();
  return *this;
}

CLabel& CLabel::SetLinkCursor(std::optional<QCursor> cursor) {
  link_cursor_ = std::move(cursor);
  UpdateFrameAndCursor();
  return *this;
}

CLabel& CLabel::SetText3D(bool on, bool lower_right) {
  text_3d_ = on;
  text_3d_lower_right_ = lower_right;
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetRotation(int degrees, bool on) {
  font_description_.escapement = degrees * 10;
  font_description_.orientation = degrees * 10;
  rotate_ = on;
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetHighlightColor(const QColor& colour) {
  highlight_colour_ = colour;
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetLogFont(const FontDescription& font) {
  font_description_ = font;
  font_description_.face_name = CutFaceName(font.face_name);
  RecreateFont();
  RedrawLabel();
  return *this;
}

CLabel& CLabel::SetMailLink(bool link, bool notify_parent) {
  link_kind_ = link ? LinkKind::Mail : LinkKind::None;
  notify_parent_ = notify_parent;
  if (link)
    ModifyStyle(0, SS_NOTIFY);
  else
    ModifyStyle(SS_NOTIFY, 0);
  UpdateLinkFocus();
  return *this;
}

CLabel& CLabel::SetUnspoken(bool unspoken) {
  unspoken_ = unspoken;
  return *this;
}

CLabel& CLabel::SetFitText(bool fit) {
  fit_text_ = fit;
  RedrawLabel();
  return *this;
}

QFont CLabel::ShownFont() const {
  if (!fit_text_ || rotate_) return font_;
  const int room = contentsRect().width();
  int widest = 0;
  for (const QString& line : GetWindowText().split(u'\n'))
    widest = std::max(widest, QFontMetrics(font_).horizontalAdvance(line));
  if (widest <= room || room <= 0) return font_;
  // Smaller by the share that is missing, then pixel by pixel until it fits.
  QFont fitted = font_;
  const int height = QFontInfo(font_).pixelSize();
  for (int size = height * room / widest; size > 0; --size) {
    fitted.setPixelSize(size);
    int width = 0;
    for (const QString& line : GetWindowText().split(u'\n'))
      width = std::max(width, QFontMetrics(fitted).horizontalAdvance(line));
    if (width <= room) break;
  }
  return fitted;
}

CLabel& CLabel::SetLinkURL(const QString& url) {
  link_url_ = url;
  return *this;
}

void CLabel::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  font_description_ = DescribeFont(font());
  RecreateFont();
  UpdateFrameAndCursor();
}

void CLabel::StyleChanged() {
  UpdateFrameAndCursor();
  CStatic::StyleChanged();
}

void CLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintFrame(painter, rect(), GetStyle(), GetExStyle(), palette());
  const QRect area = contentsRect();
  painter.setClipRect(area);

  if (!transparent_) {
    // A blinking background drops to the default brush in its dark phase;
    // once stopped it stays lit whatever phase it stopped in.
    const bool background_off =
        blink_kind_ == BlinkKind::Background && !blink_phase_ && blink_timer_.isActive();
    if (background_off)
      painter.fillRect(area, default_brush_);
    else if (fill_mode_ != 0)
      PaintGradient(painter, area, background_colour_, gradient_end_colour_);
    else
      painter.fillRect(area, background_brush_.value_or(default_brush_));
  }

  // Blinking text vanishes into the background in the dark phase.
  QColor colour = text_colour_;
  if (!blink_phase_ && blink_kind_ == BlinkKind::Text)
    colour = background_brush_.value_or(QColor(0, 0, 0));

  const QString text = GetWindowText();
  // Qt breaks lines at the line feed alone; the carriage return would only
  // add a blank.
  QString shown = text;
  shown.remove(QLatin1Char('\r'));

  painter.setFont(ShownFont());
  painter.setPen(colour);
  if (rotate_) {
    // Drawn from the centre, baseline at the origin, turned counter-clockwise.
    painter.translate(area.left() + area.width() / 2, area.top() + area.height() / 2);
    painter.rotate(-font_description_.escapement / 10.0);
    painter.drawText(QPoint(0, 0), shown);
    return;
  }
  const int flags = TextFlags(GetStyle(), text);
  const auto draw = [&](const QRect& where) {
    const QStringList lines = shown.split(u'\n');
    if (lines.size() == 1 || (flags & Qt::AlignVCenter)) {
      painter.drawText(where, flags, shown);
      return;
    }
    // Lines apart by the font's line pitch, so that they never touch; closer
    // only where the label has no room for it.
    const int height = QFontMetrics(painter.font()).height();
    int pitch = LinePitch(painter.font());
    const int n = static_cast<int>(lines.size());
    if (height + (n - 1) * pitch > where.height())
      pitch = std::max(height, (where.height() - height) / (n - 1));
    for (int i = 0; i < n; ++i)
      painter.drawText(QRect(where.left(), where.top() + i * pitch, where.width(), height),
                       (flags & ~Qt::TextWordWrap) | Qt::TextSingleLine, lines[i]);
  };
  draw(area);
  if (text_3d_) {
    const int offset = text_3d_lower_right_ ? 1 : -1;
    painter.setPen(highlight_colour_);
    draw(area.translated(offset, offset));
  }
  if (hasFocus()) {
    // The focused link framed in its text's colour, which stands out from
    // the background the text does.
    painter.setClipping(false);
    painter.setPen(QPen(text_colour_, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

int CLabel::LinePitch(const QFont& font) {
  // The font's own leading, or a quarter of its height where it has none
  // (the fixed-pitch Korean faces have none: their lines would touch).
  const QFontMetrics metrics(font);
  return metrics.height() + std::max(metrics.leading(), (metrics.height() + 3) / 4);
}

void CLabel::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_timer_.timerId()) {
    CStatic::timerEvent(event);
    return;
  }
  blink_phase_ = !blink_phase_;
  RedrawLabel();
}

void CLabel::mousePressEvent(QMouseEvent* event) {
  // Only a notifying label gets the mouse at all: the others let it through.
  event->accept();
  if (event->button() == Qt::LeftButton) OnClick();
}

void CLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    // The default background follows the desktop's button colour.
    default_brush_ = GetSystemColor(SystemColor::ButtonFace);
    RedrawLabel();
  }
  CStatic::changeEvent(event);
}

void CLabel::RecreateFont() { font_ = MakeFont(font_description_); }

void CLabel::RedrawLabel() {
  update();
  // A transparent label shows its parent, so the parent repaints beneath it.
  if (transparent_ && parentWidget()) parentWidget()->update(geometry());
}

void CLabel::StartBlinking(BlinkKind kind) {
  blink_phase_ = false;
  blink_kind_ = kind;
  blink_timer_.start(kBlinkIntervalMs, this);
  // Show the dark phase now rather than only after the first tick.
  update();
}

void CLabel::UpdateFrameAndCursor() {
  const int frame = FrameWidth(GetStyle(), GetExStyle());
  setContentsMargins(frame, frame, frame, frame);
  if ((GetStyle() & SS_NOTIFY) && link_cursor_)
    setCursor(*link_cursor_);
  else
    unsetCursor();
}

void CLabel::UpdateLinkFocus() {
  // A link is a Tab stop, followed with Enter or Space.
  setFocusPolicy(link_kind_ == LinkKind::None ? Qt::NoFocus : Qt::TabFocus);
}

void CLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (link_kind_ != LinkKind::None && !event->isAutoRepeat() &&
      (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
      !(event->modifiers() & ~Qt::KeypadModifier)) {
    event->accept();
    OnClick();
    return;
  }
  CStatic::keyPressEvent(event);
}

void CLabel::focusInEvent(QFocusEvent* event) {
  update();
  CStatic::focusInEvent(event);
}

void CLabel::focusOutEvent(QFocusEvent* event) {
  update();
  CStatic::focusOutEvent(event);
}

void CLabel::OnClick() {
  if (notify_parent_) {
    emit Notify(kLinkClickNotification);
    return;
  }
  if (!opener_) return;
  // What the opener reports is of no interest: a link that cannot be
  // opened just does nothing.
  if (link_kind_ == LinkKind::Web)
    opener_(link_url_.isEmpty() ? GetWindowText() : link_url_);
  else if (link_kind_ == LinkKind::Mail)
    opener_(QStringLiteral("mailto:") + GetWindowText());
}

}  // namespace wendrup
