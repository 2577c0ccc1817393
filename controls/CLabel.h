// CLabel: the program's text control - a static control that paints its
// own text with its own colours and font, optionally over a gradient, and
// can act as a web or mail link. Setters return the label so calls chain.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <QBasicTimer>
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QString>

#include "platform/CStatic.h"
#include "platform/Shell.h"

namespace wendrup {

// Character sets as the font setters take them.
enum CharSet : std::uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
};

// Font weights the bold setter switches between.
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

// The code a link click reports to the parent when notify-parent is set.
inline constexpr int kLinkClickNotification = 0x8200;

// What the label keeps of its font, in the units the owners think in; the
// QFont it paints with is made from this.
struct FontDescription {
  // Face names hold at most this many characters; longer ones are cut.
  static constexpr int kMaxFaceLength = 31;

  int height = 0;       // < 0: character height in pixels; > 0: cell height; 0: default
  int width = 0;        // average character width; 0: natural (kept, not applied)
  int escapement = 0;   // text angle in tenths of a degree, counter-clockwise
  int orientation = 0;  // glyph angle in tenths of a degree (follows escapement)
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  std::uint8_t char_set = DEFAULT_CHARSET;
  QString face_name;  // the Windows face name, mapped to an installed family

  bool operator==(const FontDescription&) const = default;
};

class CLabel : public CStatic {
  Q_OBJECT

 public:
  enum class LinkKind { None, Web, Mail };
  enum class BlinkKind { None, Text, Background };

  explicit CLabel(QWidget* parent = nullptr);

  // fill_mode 0 paints `colour` solid; any other value a horizontal gradient
  // from `colour` to `gradient_end`.
  virtual CLabel& SetBkColor(const QColor& colour, const QColor& gradient_end = QColor(0, 0, 0),
                             int fill_mode = 0);
  virtual CLabel& SetTextColor(const QColor& colour);
  // Does nothing while the label has no window.
  virtual CLabel& SetText(const QString& text);
  virtual CLabel& SetFontBold(bool bold);
  virtual CLabel& SetFontName(const QString& face, std::uint8_t char_set = DEFAULT_CHARSET);
  virtual CLabel& SetFontUnderline(bool underline);
  virtual CLabel& SetFontItalic(bool italic);
  virtual CLabel& SetFontSize(int points);
  virtual CLabel& SetStaticEdge(bool on);
  virtual CLabel& SetBorder(bool on);
  // The transparent extended style is added either way; the flag alone
  // decides whether a background is painted.
  virtual CLabel& SetTransparent(bool transparent);
  virtual CLabel& SetBlinkText(bool on);
  virtual CLabel& SetBlinkBackground(bool on);
  virtual CLabel& SetLink(bool link, bool notify_parent);
  // Shown over the label while it takes mouse input (SS_NOTIFY).
  virtual CLabel& SetLinkCursor(std::optional<QCursor> cursor);
  virtual CLabel& SetText3D(bool on, bool lower_right = false);
  virtual CLabel& SetRotation(int degrees, bool on = true);
  virtual CLabel& SetHighlightColor(const QColor& colour);
  virtual CLabel& SetLogFont(const FontDescription& font);
  virtual CLabel& SetMailLink(bool link, bool notify_parent);
  // Address a web-link click opens; the label's text while empty.
  virtual CLabel& SetLinkURL(const QString& url);

  // Where link clicks go; OpenWithDefaultApplication unless replaced.
  void SetOpener(Opener opener) { opener_ = std::move(opener); }

  const FontDescription& GetLogFont() const { return font_description_; }
  // The font the text is painted with.
  const QFont& GetFont() const { return font_; }
  bool BlinkPhase() const { return blink_phase_; }
  LinkKind GetLinkKind() const { return link_kind_; }
  // A label a screen reader passes over: a colour fill, or a caption that
  // the value beside it says already.
  // The distance between the lines of a text of several lines in `font`.
  static int LinePitch(const QFont& font);
  CLabel& SetUnspoken(bool unspoken);
  bool IsUnspoken() const { return unspoken_; }
  // A label that fits its text: a line wider than the label is drawn in a
  // smaller size of its font, so it shows whole (never cut or elided).
  CLabel& SetFitText(bool fit);
  // The font the text is drawn in now: the label's font, or the smaller one
  // that fits.
  QFont ShownFont() const;
  bool IsTransparent() const { return transparent_; }

 signals:
  // A link click on a label that notifies its parent; code is
  // kLinkClickNotification.
  void Notify(int code);

 protected:
  void PreSubclassWindow() override;
  void StyleChanged() override;

  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RecreateFont();
  void RedrawLabel();
  void StartBlinking(BlinkKind kind);
  void UpdateFrameAndCursor();
  void UpdateLinkFocus();
  void OnClick();

  QColor text_colour_;
  QColor highlight_colour_{255, 255, 255};
  QColor default_brush_;
  std::optional<QColor> background_brush_;
  bool unspoken_ = false;
  bool fit_text_ = false;
  FontDescription font_description_;
  QFont font_;
  bool blink_phase_ = false;  // false is the dark phase
  QBasicTimer blink_timer_;
  LinkKind link_kind_ = LinkKind::None;
  bool transparent_ = false;
  bool text_3d_ = false;
  bool text_3d_lower_right_ = false;
  bool notify_parent_ = false;
  bool rotate_ = false;
  BlinkKind blink_kind_ = BlinkKind::None;
  std::optional<QCursor> link_cursor_;
  int fill_mode_ = 0;
  QColor background_colour_{0, 0, 0};
  QColor gradient_end_colour_{0, 0, 0};
  QString link_url_;
  Opener opener_ = OpenWithDefaultApplication;
};

}  // namespace wendrup
