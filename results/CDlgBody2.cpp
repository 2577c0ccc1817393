// The result panel: its two tables, compute and show, and its scrolling.
#include "results/CDlgBody2.h"

#include <algorithm>
#include <string>

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include "engine/Arithmetic.h"
#include "engine/FormatAmount.h"
#include "platform/ControlIds.h"
#include "platform/ScrollRule.h"
#include "results/TooltipText.h"

namespace wendrup {
namespace {

const QColor kFrameColour(183, 183, 183);
const QColor kCaptionColour(230, 230, 230);  // main lines, groups, tax-table captions
const QColor kGroupedColour(242, 242, 242);  // lines inside a group, head counts
const QColor kValueColour(255, 255, 255);

// A rectangle given as its edges, right and bottom exclusive.
QRect Edges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

// Cells stand this far apart, inside a frame as wide.
constexpr int kCellGap = 2;

// Rows of the lines table, 22 pixels apart from the first at 10.
constexpr int kFirstRowTop = 10, kRowStep = 22, kRowHeight = 20;

constexpr int RowTop(int row) { return kFirstRowTop + row * kRowStep; }

// Columns of both tables, right edges exclusive: a group's caption, then a
// line's caption (a grouped line's after its group's), the line's head count
// when it has one, and its value, which ends this far short of the panel's
// width.
constexpr int kTableLeft = 5;
constexpr int kGroupRight = 89;
constexpr int kGroupedCaptionLeft = kGroupRight + kCellGap;
constexpr int kCountLeft = 218;
constexpr int kCaptionRight = 272;
constexpr int kValueLeft = kCaptionRight + kCellGap;
constexpr int kValueRightMargin = 50;

// The tax table starts this far below the lines table's frame; its caption
// column is narrower than the lines table's.
constexpr int kTaxTableSpace = 11;
constexpr int kTaxCaptionRight = 100;
constexpr int kTaxColumnShortfall = 12;
// Line 67 is taller for its two-line caption, which compute and show sets.
constexpr int kLine67RowHeight = 30;

// A caption as one line, for the accessible names of its values.
QString SpokenCaption(std::string_view caption) { return QString::fromUtf8(caption).simplified(); }

// What a screen reader says for a value cell: its line, then what it shows
// (nothing more while it is empty, as head counts are before the first compute).
QString SpokenValue(const QString& line, const QString& shown) {
  return shown.isEmpty() ? line : line + u' ' + shown;
}

// A tooltip's lines at most this wide, in the tooltip's font: Qt's own
// wrapping of rich text aims at a squarish box, a handful of words a line.
constexpr int kTooltipWidth = 400;

// Where QToolTip puts a tip from the position it is given, as it does when
// the tip fits the screen there.
constexpr QPoint kTipOffset(2, 16);

// The current row's frame fills the gaps around the row and one pixel of
// its cells, where no text is.
constexpr int kFrameInside = 1;

// The working tip stands this far below its row.
constexpr int kTipGap = 2;

bool IsLine67(Slot slot) {
  return slot == Line67IncomeTax || slot == Line67LocalTax || slot == Line67Total;
}

}  // namespace

CDlgBody2::CDlgBody2(QWidget* parent, SettlementSheet& sheet)
    : CResizableDialog(kTemplateId, parent), sheet_(sheet), working_tip_(this, Qt::ToolTip) {
  // The working of the current row, as a tooltip looks, shown by the list
  // rather than by the pointer, so a key press does not close it.
  working_tip_.setPalette(QToolTip::palette());
  working_tip_.setFont(QToolTip::font());
  working_tip_.setForegroundRole(QPalette::ToolTipText);
  working_tip_.setBackgroundRole(QPalette::ToolTipBase);
  working_tip_.setAutoFillBackground(true);
  working_tip_.setFrameStyle(QFrame::Box | QFrame::Plain);
  working_tip_.setMargin(style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
  working_tip_.setTextFormat(Qt::RichText);
  working_tip_.setAttribute(Qt::WA_ShowWithoutActivating);
  working_tip_.setAttribute(Qt::WA_TransparentForMouseEvents);
  working_tip_.hide();
}

CDlgBody2::~CDlgBody2() {
  // A focused label gives up its focus as it goes, after the frame and the
  // tip that its filter would update.
  for (int i = 0; i < value_count_; ++i) values_[i].label->removeEventFilter(this);
  if (QWidget* top = window(); top != this) top->removeEventFilter(this);
}

bool CDlgBody2::OnInitDialog() {
  CResizableDialog::OnInitDialog();
  width_ = width();
  content_height_ = height();
  scroll_offset_ = 0;

  // Whatever the labels leave uncovered shows white.
  QPalette white = palette();
  white.setColor(QPalette::Window, kValueColour);
  setPalette(white);
  setAutoFillBackground(true);

  BuildLinesTable();
  BuildTaxTable();
  for (int i = 0; i < value_count_; ++i) values_[i].label->ModifyStyle(0, SS_RIGHT);
  line67_caption_->ModifyStyle(0, SS_RIGHT);
  for (int row = 0; row < row_count_; ++row)
    for (int value = 0; value < rows_[row].value_count; ++value)
      rows_[row].values[value]->setFocusPolicy(Qt::ClickFocus);
  current_value_ = rows_[current_row_].value_count - 1;
  rows_[current_row_].values[current_value_]->setFocusPolicy(Qt::StrongFocus);
  if (QWidget* top = window(); top != this) top->installEventFilter(this);
  if (QScrollBar* bar = VerticalScrollBar())
    bar->setAccessibleName(QStringLiteral("계산 결과 스크롤"));
  return true;
}

CLabel& CDlgBody2::AddCell(const QString& text, const QRect& cell, const QColor& colour) {
  CLabel& background = backgrounds_[last_label_ + 1];
  background.Create(QString(), WS_CHILD | WS_VISIBLE, cell, this, NextControlId());
  background.SetBkColor(colour, QColor(0, 0, 0), 0);
  background.SetUnspoken(true);

  CLabel& label = labels_[++last_label_];
  label.Create(text, WS_CHILD | WS_VISIBLE, cell.adjusted(3, 5, -2, -2), this, NextControlId());
  label.SetTransparent(true).SetFontName(QStringLiteral("굴림체"), ANSI_CHARSET).SetFontSize(9);
  return label;
}

void CDlgBody2::AddValue(CLabel& label, const LineValue& value, const QString& line) {
  values_[value_count_++] = {&label, value.slot, value.unit, line};
  // Every figure whole, "-2,147,483,648원" included, in its narrow column.
  label.SetFitText(true);
  label.setAccessibleName(SpokenValue(line, label.GetWindowText()));
  // A value cell takes the pointer, so that hovering it shows its working;
  // the wheel still goes on to the panel.
  label.ModifyStyle(0, SS_NOTIFY);
  label.installEventFilter(this);
}

bool CDlgBody2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && watched != this) {
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        working_tip_.isVisible())
      PlaceWorkingTip();
    return CResizableDialog::eventFilter(watched, event);
  }
  if (const Place place = PlaceOf(watched); place.row >= 0) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) == 0 && OnListKey(key->key())) return true;
        break;
      }
      case QEvent::FocusIn:
        tip_dismissed_ = false;
        SetCurrent(place.row, place.value);
        KeepCurrentInView();
        ShowCurrent();
        break;
      case QEvent::FocusOut:
        // The focus is already where it goes.
        if (!ListHasFocus()) HideCurrent();
        break;
      default:
        break;
    }
  }
  // A value's working is wrapped to a readable width only when it is about
  // to show: measuring every word at every compute would cost far more
  // than the compute.
  if (event->type() == QEvent::ToolTip) {
    auto* label = qobject_cast<CLabel*>(watched);
    if (label && !label->accessibleDescription().isEmpty()) {
      const auto* help = static_cast<const QHelpEvent*>(event);
      ShowWorking(*label, help->globalPos());
      return true;
    }
  }
  return CResizableDialog::eventFilter(watched, event);
}

void CDlgBody2::ShowWorking(const CLabel& label, const QPoint& pointer) {
  const QString html = TooltipHtml(
      TooltipLines(label.accessibleDescription(), QFontMetrics(QToolTip::font()), kTooltipWidth));
  // The tip's size as QToolTip will lay it out: its document and margins.
  QTextDocument document;
  document.setDefaultFont(QToolTip::font());
  document.setDocumentMargin(0);
  document.setHtml(html);
  const int margin = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + 1;
  const QSize tip = document.size().toSize() + QSize(2 * margin, 2 * margin);

  // Below the row, never over the value above it.
  const QRect row(label.mapToGlobal(QPoint(0, 0)), label.size());
  QPoint at = pointer;
  if (const std::optional<QPoint> place = TipPlace(row, tip, pointer.x() - tip.width() / 2))
    at = *place - kTipOffset;
  QToolTip::showText(at, html, const_cast<CLabel*>(&label));
}

void CDlgBody2::BuildLinesTable() {
  constexpr int kLineCount = static_cast<int>(std::size(kResultLines));
  const int value_right = width_ - kValueRightMargin;
  AddCell(QString(),
          Edges(kTableLeft - kCellGap, RowTop(0) - kCellGap, value_right + kCellGap,
                RowTop(kLineCount)),
          kFrameColour);

  QWidget* first_of_group = nullptr;  // the background of a group's first row
  int group_top = 0;
  for (int i = 0; i < kLineCount; ++i) {
    CLabel* count = nullptr;
    const ResultLine& line = kResultLines[i];
    const bool grouped = !line.group.empty();
    if (grouped && !first_of_group) {
      first_of_group = &backgrounds_[last_label_ + 1];
      group_top = RowTop(i);
    }
    const QString caption = QString::fromUtf8(line.caption);
    const int top = RowTop(i);
    const int bottom = top + kRowHeight;
    if (!line.count) {
      if (grouped)
        AddCell(caption, Edges(kGroupedCaptionLeft, top, kCaptionRight, bottom), kGroupedColour)
            .SetUnspoken(true);
      else
        AddCell(caption, Edges(kTableLeft, top, kCaptionRight, bottom), kCaptionColour)
            .SetFontBold(true)
            .SetUnspoken(true);  // its value says it
    } else {
      // A line with a head count outside a group (line 31) is bold, in the
      // colour of a grouped line.
      CLabel& label =
          AddCell(caption,
                  Edges(grouped ? kGroupedCaptionLeft : kTableLeft, top, kCountLeft - kCellGap,
                        bottom),
                  kGroupedColour);
      label.SetUnspoken(true);
      if (!grouped) label.SetFontBold(true);
      // Only line 31 counts from the start; the other counts stay blank
      // until the first compute.
      count = &AddCell(grouped ? QString() : QStringLiteral("0명"),
                       Edges(kCountLeft, top, kCaptionRight, bottom), kGroupedColour);
      AddValue(*count, *line.count, SpokenCaption(line.caption) + QStringLiteral(" 인원"));
    }
    CLabel& value =
        AddCell(QStringLiteral("0원"), Edges(kValueLeft, top, value_right, bottom), kValueColour);
    AddValue(value, line.amount, SpokenCaption(line.caption));
    const QRect cells = Edges(grouped ? kGroupedCaptionLeft : kTableLeft, top, value_right, bottom);
    if (count)
      AddRow({count, &value}, cells);
    else
      AddRow({&value}, cells);

    // A group's caption after its last row, over all its rows.
    if (grouped && (i + 1 == kLineCount || kResultLines[i + 1].group != line.group)) {
      CLabel& group =
          AddCell(QString::fromUtf8(line.group), Edges(kTableLeft, group_top, kGroupRight, bottom),
                  kCaptionColour)
              .SetFontBold(true);
      // A screen reader meets the group's caption before its rows.
      backgrounds_[last_label_].stackUnder(first_of_group);
      group.stackUnder(first_of_group);
      first_of_group = nullptr;
    }
  }
}

void CDlgBody2::BuildTaxTable() {
  constexpr int kLineCount = static_cast<int>(std::size(kResultLines));
  const int right = width_ - kValueRightMargin;
  // Left and right edges of the caption column and the three value
  // columns, each a quarter of the width less kTaxColumnShortfall; the last
  // runs to the right edge.
  int columns[4][2] = {{kTableLeft, kTaxCaptionRight}};
  for (int c = 1, left = kTaxCaptionRight + kCellGap; c < 4; ++c) {
    columns[c][0] = left;
    columns[c][1] = c == 3 ? right : left + right / 4 - kTaxColumnShortfall;
    left = columns[c][1] + kCellGap;
  }
  const auto row_height = [](const TaxLine& line) {
    return IsLine67(line.columns[0].slot) ? kLine67RowHeight : kRowHeight;
  };

  // The frame, then the column captions' row, then a row per line.
  const int frame_top = RowTop(kLineCount) + kTaxTableSpace;
  int frame_bottom = frame_top + kCellGap + kRowHeight + kCellGap;
  for (const TaxLine& line : kTaxLines) frame_bottom += row_height(line) + kCellGap;
  AddCell(QString(), Edges(kTableLeft - kCellGap, frame_top, right + kCellGap, frame_bottom),
          kFrameColour);
  int top = frame_top + kCellGap;
  AddCell(QString(), Edges(columns[0][0], top, columns[0][1], top + kRowHeight), kCaptionColour);
  // The column and row captions are said with each value.
  for (int c = 1; c < 4; ++c)
    AddCell(QString::fromUtf8(kTaxColumnCaptions[c - 1]),
            Edges(columns[c][0], top, columns[c][1], top + kRowHeight), kCaptionColour)
        .SetFontBold(true)
        .SetUnspoken(true);
  top += kRowHeight + kCellGap;

  for (const TaxLine& line : kTaxLines) {
    const bool line67 = IsLine67(line.columns[0].slot);
    const int bottom = top + row_height(line);
    const std::string_view caption = line.caption;
    CLabel& caption_label =
        AddCell(QString::fromUtf8(caption),
                Edges(columns[0][0], top, columns[0][1], bottom), kCaptionColour);
    caption_label.SetFontBold(true).SetUnspoken(true);
    if (line67) line67_caption_ = &caption_label;
    CLabel* values[3] = {};
    for (int c = 1; c < 4; ++c) {
      CLabel& value =
          AddCell(QStringLiteral("0원"), Edges(columns[c][0], top, columns[c][1], bottom),
                  kValueColour);
      AddValue(
          value, line.columns[c - 1],
          SpokenCaption(caption) + QLatin1Char(' ') + QString::fromUtf8(kTaxColumnCaptions[c - 1]));
      values[c - 1] = &value;
    }
    AddRow({values[0], values[1], values[2]}, Edges(columns[0][0], top, columns[3][1], bottom));
    top = bottom + kCellGap;
  }
  line67_caption_->setAccessibleName(SpokenCaption(kRefundCaption));
}

void CDlgBody2::ComputeAndShow() {
  if (input_sources_) input_sources_(explanations_);
  sheet_.Compute(&explanations_);
  if (explanations_layer_) explanations_layer_(explanations_);
  const bool refund = IsRefund(sheet_);
  if (refund != refund_shown_) NameLine67Values(refund);
  std::string text;
  for (int i = 0; i < value_count_; ++i) {
    const ValueCell& cell = values_[i];
    // A refund is shown as a positive amount under the refund caption.
    text.clear();
    FormatAmount(ShownValue(sheet_, cell.slot), text);
    text += cell.unit == LineUnit::Won ? "원" : "명";
    const QString shown = QString::fromUtf8(text);
    cell.label->SetText(shown);
    cell.label->setAccessibleName(SpokenValue(cell.line, shown));
    const std::string_view why = explanations_[cell.slot];
    const QString explanation = QString::fromUtf8(why.data(), static_cast<qsizetype>(why.size()));
    // As rich text; wrapped for reading when it shows (eventFilter).
    cell.label->setToolTip(QStringLiteral("<p>%1</p>").arg(explanation.toHtmlEscaped()));
    cell.label->setAccessibleDescription(explanation);
  }
  line67_caption_->SetText(QString::fromUtf8(refund ? kRefundCaption : kPaymentCaption));
  if (ListHasFocus()) ShowCurrent();  // the working shown is the new one
}

// Line 67's values are named by the caption they stand under.
void CDlgBody2::NameLine67Values(bool refund) {
  refund_shown_ = refund;
  const QString caption = SpokenCaption(refund ? kRefundCaption : kPaymentCaption);
  line67_caption_->setAccessibleName(caption);
  const Slot columns[] = {Line67IncomeTax, Line67LocalTax, Line67Total};
  for (int i = 0; i < value_count_; ++i)
    for (int c = 0; c < 3; ++c)
      if (values_[i].slot == columns[c])
        values_[i].line = caption + QLatin1Char(' ') + QString::fromUtf8(kTaxColumnCaptions[c]);
}

const CLabel* CDlgBody2::ValueLabel(Slot slot) const {
  for (int i = 0; i < value_count_; ++i)
    if (values_[i].slot == slot) return values_[i].label;
  return nullptr;
}

int CDlgBody2::LineStep() const { return scroll::LineStep(ScrollMaximum()); }

int CDlgBody2::PageStep() const { return scroll::PageStep(ScrollMaximum()); }

int CDlgBody2::UpMove(int step) const { return scroll::UpMove(scroll_offset_, step); }

int CDlgBody2::DownMove(int step) const {
  return scroll::DownMove(scroll_offset_, ScrollMaximum(), step);
}

void CDlgBody2::ScrollBy(int move) {
  scroll_offset_ += move;
  SetScrollPos(scroll_offset_);
  ScrollWindow(0, -move);
  if (ListHasFocus()) ShowCurrent();  // the tip follows its row, or goes with it
}

void CDlgBody2::AddRow(std::initializer_list<CLabel*> values, const QRect& cells) {
  Row& row = rows_[row_count_++];
  for (CLabel* value : values) row.values[row.value_count++] = value;
  row.cells = cells;
}

CDlgBody2::Place CDlgBody2::PlaceOf(const QObject* watched) const {
  if (!watched) return {};
  for (int row = 0; row < row_count_; ++row)
    for (int value = 0; value < rows_[row].value_count; ++value)
      if (rows_[row].values[value] == watched) return {row, value};
  return {};
}

QRect CDlgBody2::RowRect(int row) const { return rows_[row].cells.translated(0, -scroll_offset_); }

bool CDlgBody2::ListHasFocus() const { return PlaceOf(QApplication::focusWidget()).row >= 0; }

void CDlgBody2::SetCurrentRow(int row) {
  row = std::clamp(row, 0, row_count_ - 1);
  SetCurrent(row, rows_[row].value_count - 1);
}

void CDlgBody2::SetCurrent(int row, int value) {
  const bool focused = ListHasFocus();
  CLabel* const label = rows_[row].values[value];
  if (row != current_row_ || value != current_value_) {
    // One Tab stop for the whole list: the current value.
    rows_[current_row_].values[current_value_]->setFocusPolicy(Qt::ClickFocus);
    label->setFocusPolicy(Qt::StrongFocus);
    current_row_ = row;
    current_value_ = value;
    tip_dismissed_ = false;
  }
  if (!focused) return;
  if (QApplication::focusWidget() != label)
    label->setFocus(Qt::OtherFocusReason);  // shows it
  else {
    KeepCurrentInView();
    ShowCurrent();
  }
}

bool CDlgBody2::OnListKey(int key) {
  // A page of rows: as many as the page shows whole, less one kept in sight.
  const int page = std::max(1, (page_height_ - kRowHeight) / kRowStep);
  int to = current_row_;
  switch (key) {
    case Qt::Key_Up:
      to -= 1;
      break;
    case Qt::Key_Down:
      to += 1;
      break;
    case Qt::Key_PageUp:
      to -= page;
      break;
    case Qt::Key_PageDown:
      to += page;
      break;
    case Qt::Key_Home:
      to = 0;
      break;
    case Qt::Key_End:
      to = row_count_ - 1;
      break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int value = current_value_ + (key == Qt::Key_Left ? -1 : 1);
      if (value >= 0 && value < rows_[current_row_].value_count) SetCurrent(current_row_, value);
      return true;
    }
    case Qt::Key_Escape:
      // As a tooltip goes; the next move shows it again.
      tip_dismissed_ = true;
      working_tip_.hide();
      return true;
    default:
      return false;
  }
  SetCurrentRow(to);
  return true;
}

void CDlgBody2::KeepCurrentInView() {
  if (page_height_ <= 0) return;
  // The row with its frame; the first and last rows bring the ends along.
  const QRect cells = rows_[current_row_].cells.adjusted(0, -kCellGap, 0, kCellGap);
  int target = scroll_offset_;
  if (current_row_ == 0)
    target = 0;
  else if (current_row_ == row_count_ - 1)
    target = ScrollMaximum();
  else if (cells.top() < target)
    target = cells.top();
  else if (cells.bottom() + 1 > target + page_height_)
    target = cells.bottom() + 1 - page_height_;
  target = std::clamp(target, 0, std::max(ScrollMaximum(), 0));
  if (target != scroll_offset_) ScrollBy(target - scroll_offset_);
}

void CDlgBody2::ShowCurrent() {
  row_frame_.Frame(RowRect(current_row_), kCellGap, kFrameInside);
  row_frame_.show();
  const QString working = CurrentLabel().accessibleDescription();
  if (working.isEmpty() || tip_dismissed_ || !rect().contains(RowRect(current_row_))) {
    working_tip_.hide();
    return;
  }
  working_tip_.setText(
      TooltipHtml(TooltipLines(working, QFontMetrics(working_tip_.font()), kTooltipWidth)));
  working_tip_.adjustSize();
  PlaceWorkingTip();
  working_tip_.show();
  working_tip_.raise();
}

void CDlgBody2::HideCurrent() {
  row_frame_.hide();
  working_tip_.hide();
}

void CDlgBody2::PlaceWorkingTip() {
  const CLabel& focus = CurrentLabel();
  const QRect row(mapToGlobal(RowRect(current_row_).topLeft()), RowRect(current_row_).size());
  // Its right edge under the value's, where the eye is.
  const int x = focus.mapToGlobal(QPoint(focus.width(), 0)).x() - working_tip_.width();
  working_tip_.move(
      TipPlace(row, working_tip_.size(), x).value_or(QPoint(x, row.bottom() + 1 + kTipGap)));
}

std::optional<QPoint> CDlgBody2::TipPlace(const QRect& row, const QSize& size, int x) const {
  const QScreen* screen = this->screen();
  const QRect room = screen ? screen->availableGeometry() : QRect();
  if (room.isEmpty()) return QPoint(x, row.bottom() + 1 + kTipGap);
  const int left =
      std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  const QPoint below(left, row.bottom() + 1 + kTipGap);
  if (room.contains(QRect(below, size))) return below;
  const QRect panel(mapToGlobal(QPoint(0, 0)), this->size());
  const QPoint right(panel.right() + 1 + kTipGap, row.top());
  if (room.contains(QRect(right, size))) return right;
  const QPoint left_of(panel.left() - kTipGap - size.width(), row.top());
  if (room.contains(QRect(left_of, size))) return left_of;
  return std::nullopt;
}

void CDlgBody2::ChainTabOrder(QWidget* before, QWidget* after) {
  QWidget* previous = before;
  for (int row = 0; row < row_count_; ++row) {
    for (int value = 0; value < rows_[row].value_count; ++value) {
      if (previous) QWidget::setTabOrder(previous, rows_[row].values[value]);
      previous = rows_[row].values[value];
    }
  }
  if (after) QWidget::setTabOrder(previous, after);
}

void CDlgBody2::OnCancel() {}

void CDlgBody2::hideEvent(QHideEvent* event) {
  HideCurrent();
  CResizableDialog::hideEvent(event);
}

void CDlgBody2::OnVScroll(int code, int pos) {
  int move = 0;
  switch (code) {
    case SB_LINEUP:
      move = UpMove(LineStep());
      break;
    case SB_LINEDOWN:
      move = DownMove(LineStep());
      break;
    case SB_PAGEUP:
      move = UpMove(PageStep());
      break;
    case SB_PAGEDOWN:
      move = DownMove(PageStep());
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The bar's range includes one position past the maximum; the content
      // stops at the maximum.
      ScrollBy(std::clamp(pos, 0, std::max(ScrollMaximum(), 0)) - scroll_offset_);
      CResizableDialog::OnVScroll(code, pos);
      return;
    default:
      return;  // top, bottom and the end of a scroll are not ours
  }
  if (move == 0) return;  // already at that end
  ScrollBy(move);
  CResizableDialog::OnVScroll(code, pos);
}

void CDlgBody2::wheelEvent(QWheelEvent* event) {
  // One line step per wheel message whatever its delta. Events without a
  // vertical delta (a horizontal wheel, gesture phases) are no wheel turn.
  const int delta = event->angleDelta().y();
  if (delta != 0) {
    const int move = delta < 0 ? DownMove(LineStep()) : UpMove(LineStep());
    if (move != 0) ScrollBy(move);
  }
  // The default handling passes the event on to the main window.
  CResizableDialog::wheelEvent(event);
}

void CDlgBody2::OnSize(int type, int width, int height) {
  CResizableDialog::OnSize(type, width, height);
  last_size_ = {type, width, height};
  page_height_ = height;
  // The bar shows the offset the content keeps; a taller page may leave no
  // room for that offset, and then the content comes back to the last one.
  const int kept = std::clamp(scroll_offset_, 0, std::max(ScrollMaximum(), 0));
  if (kept != scroll_offset_) {
    ScrollWindow(0, scroll_offset_ - kept);
    scroll_offset_ = kept;
  }
  SetScrollInfo(0, content_height_, page_height_, scroll_offset_, true);
}

}  // namespace wendrup
