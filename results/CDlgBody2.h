// CDlgBody2: the result panel. Shows the computed lines 21 to 67 as the lines
// table and the tax table, built once from labels; ComputeAndShow refreshes
// the values. The panel scrolls its fixed-height content vertically.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include <QColor>
#include <QLabel>
#include <QString>

#include "controls/CLabel.h"
#include "controls/CResizableDialog.h"
#include "engine/Explanations.h"
#include "engine/LineCaptions.h"
#include "engine/SettlementSheet.h"
#include "platform/ResourceIds.h"
#include "results/CurrentRowFrame.h"

class QWheelEvent;

namespace wendrup {

class CDlgBody2 : public CResizableDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = res::dialogs::kResultPanel;
  // The cells of both tables: the frame, each line's caption, value and
  // head count and a caption per group; then the tax table's frame, corner,
  // column captions, and a caption and three values per line.
  static constexpr int kCellCount = 1 + static_cast<int>(std::size(kResultLines)) + GroupCount() +
                                    1 + 1 + static_cast<int>(std::size(kTaxColumnCaptions)) +
                                    static_cast<int>(std::size(kTaxLines)) + ShownValueCount();
  // Every computed slot has a label, and so does line 67's caption.
  static constexpr int kShownSlotCount = kLastComputedSlot - kFirstComputedSlot + 1;
  static constexpr int kValueLabelCount = kShownSlotCount + 1;

  // Line 67's caption, by the sign of Line67Total.
  static constexpr std::string_view kPaymentCaption = kLine67PaymentCaption;
  static constexpr std::string_view kRefundCaption = kLine67RefundCaption;

  // Reads and computes `sheet`, which must outlive the panel.
  explicit CDlgBody2(QWidget* parent = nullptr, SettlementSheet& sheet = TheSettlementSheet());
  ~CDlgBody2() override;

  // Computes the sheet and writes every line into its label, with the line's
  // explanation as the label's tooltip and accessible description. Also used
  // while the panel is hidden, before the report is built.
  void ComputeAndShow();
  // Called with the explanations before each compute, so the input model
  // can say how the inputs it derives were formed (Explanations::SetSource).
  // None by default.
  void SetInputSources(std::function<void(Explanations&)> sources) {
    input_sources_ = std::move(sources);
  }
  // Called with the explanations after each compute and before they are
  // shown, so the input model can add to them what the sheet does not know
  // (the persons of a household). None by default.
  void SetExplanationsLayer(std::function<void(Explanations&)> layer) {
    explanations_layer_ = std::move(layer);
  }
  // The sheet it computes; the report is built from it right after.
  const SettlementSheet& Sheet() const { return sheet_; }

  // The content scroll, for the main window's wheel handler: the offset by
  // which the content is scrolled up, its largest sensible value (content
  // height less page height), and a move that sets the bar and the content.
  int ScrollPosition() const { return scroll_offset_; }
  int ScrollMaximum() const { return content_height_ - page_height_; }
  void ScrollBy(int move);
  int LineStep() const;
  int PageStep() const;

  // The figures as a list a keyboard walks: a row per line of the lines
  // table and of the tax table, top to bottom. Up, Down and the page keys
  // land on a row's last value (its amount, or the total); Left and Right
  // reach the others of the row (a head count, the income and local tax).
  // Only the current value is a Tab stop, so Tab leaves the list. While the
  // list has the focus the current row is framed, kept in view, and the
  // current value's working shows in a tip below it.
  static constexpr int kRowCount =
      static_cast<int>(std::size(kResultLines)) + static_cast<int>(std::size(kTaxLines));
  int CurrentRow() const { return current_row_; }
  const CLabel& RowLabel(int row) const { return *rows_[row].values[rows_[row].value_count - 1]; }
  const CLabel& CurrentLabel() const { return *rows_[current_row_].values[current_value_]; }
  // The row's cells in the panel's coordinates as they are scrolled now.
  QRect RowRect(int row) const;
  // Makes `row` current at its last value; the focus follows it when the
  // list has it.
  void SetCurrentRow(int row);
  // Puts the list's Tab stops between `before` and `after` in the window's
  // Tab order.
  void ChainTabOrder(QWidget* before, QWidget* after);
  // The current row's frame, shown while the list has the focus.
  const CurrentRowFrame& RowFrame() const { return row_frame_; }
  // The tip that shows the current row's working, shown or not.
  const QLabel& WorkingTip() const { return working_tip_; }

  // The label showing computed slot `slot`, or nullptr for other slots.
  const CLabel* ValueLabel(Slot slot) const;
  const CLabel& Line67Caption() const { return *line67_caption_; }
  // The text labels of the cells, in creation order.
  int CellCount() const { return last_label_ + 1; }
  const CLabel& CellLabel(int index) const { return labels_[index]; }

 protected:
  bool OnInitDialog() override;
  // Enter and Escape in the list close nothing: the panel is no dialog of
  // its own to a person.
  void OnOK() override {}
  void OnCancel() override;
  void hideEvent(QHideEvent* event) override;
  void OnVScroll(int code, int pos) override;
  void OnSize(int type, int width, int height) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct ValueCell {
    CLabel* label = nullptr;
    Slot slot = Line21Salary;
    LineUnit unit = LineUnit::Won;
    QString line;  // what a screen reader says before the value
  };
  struct Row {
    std::array<CLabel*, 3> values{};  // left to right
    int value_count = 0;
    QRect cells;  // in content coordinates, before scrolling
  };
  struct Place {
    int row = -1;
    int value = -1;
  };
  struct Size {
    int type = 0;
    int width = 0;
    int height = 0;
  };

  void BuildLinesTable();
  void BuildTaxTable();
  // One cell: a background label of `colour` over `cell` and a text label
  // inside it. `cell` is left, top, right, bottom, right and bottom exclusive.
  CLabel& AddCell(const QString& text, const QRect& cell, const QColor& colour);
  void AddValue(CLabel& label, const LineValue& value, const QString& line);
  void NameLine67Values(bool refund);
  // Shows the working of `label` as a tooltip for the pointer at `pointer`
  // (global), laid out between clauses, away from the rows below.
  void ShowWorking(const CLabel& label, const QPoint& pointer);

  void AddRow(std::initializer_list<CLabel*> values, const QRect& cells);
  // Where `watched` stands in the list; row -1 when it is no value of it.
  Place PlaceOf(const QObject* watched) const;
  void SetCurrent(int row, int value);
  bool ListHasFocus() const;
  // A list key pressed on a row: true when it moved the current row.
  bool OnListKey(int key);
  // Scrolls the least that shows the current row whole.
  void KeepCurrentInView();
  // The frame and the working tip of the current row, or neither while the
  // list has not the focus; no tip while the row is out of the page.
  void ShowCurrent();
  void HideCurrent();
  void PlaceWorkingTip();
  // Where a tip of `size` goes for `row` (global) on the screen: below the
  // row, starting at `x` as far as the screen allows, so never over a value
  // above it; else beside the panel; nothing when neither fits.
  std::optional<QPoint> TipPlace(const QRect& row, const QSize& size, int x) const;

  // Moves that a line or page request makes from the current offset.
  int UpMove(int step) const;
  int DownMove(int step) const;

  SettlementSheet& sheet_;
  Explanations explanations_;
  std::function<void(Explanations&)> input_sources_;
  std::function<void(Explanations&)> explanations_layer_;
  int width_ = 0;           // W: the panel's width at initialisation
  int content_height_ = 0;  // H: its height then
  int scroll_offset_ = 0;
  int page_height_ = 0;
  int last_label_ = -1;
  Size last_size_;
  std::array<CLabel, kCellCount> backgrounds_;
  std::array<CLabel, kCellCount> labels_;
  std::array<ValueCell, kShownSlotCount> values_{};
  int value_count_ = 0;
  CLabel* line67_caption_ = nullptr;
  bool refund_shown_ = true;  // which caption line 67 shows
  std::array<Row, kRowCount> rows_{};
  int row_count_ = 0;
  int current_row_ = 0;
  int current_value_ = 0;
  bool tip_dismissed_ = false;  // by Escape, until the next move
  CurrentRowFrame row_frame_{this};
  QLabel working_tip_;
};

}  // namespace wendrup
