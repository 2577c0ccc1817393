// CDlgBody1: the input form. A child panel of rows of labels and edits
// (inputs/FormRows.h) that binds one edit to each input slot of the settlement
// sheet, turns head counts, payments and the total salary into amounts by the
// fill rules, and scrolls its tall content inside the main window's frame.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <QPointer>
#include <QStringList>

#include "controls/CLabel.h"
#include "controls/CMyBtn.h"
#include "engine/SettlementSheet.h"
#include "form/CBtnInputBox.h"
#include "form/CMoneyEdit.h"
#include "form/CSubEdit.h"
#include "form/FieldFigures.h"
#include "inputs/FormRows.h"
#include "inputs/Household.h"
#include "inputs/HouseholdRules.h"
#include "inputs/InputFields.h"
#include "platform/CDialog.h"
#include "platform/ResourceIds.h"

class QKeyEvent;
class QPushButton;
class QResizeEvent;
class QWheelEvent;

namespace wendrup {

class CDlgBody1 : public CDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = res::dialogs::kInputForm;

  // Binds its edits to `sheet`, which must outlive the form.
  explicit CDlgBody1(QWidget* parent = nullptr, SettlementSheet& sheet = TheSettlementSheet());
  // Unbinds its edits, so the sheet never reads a destroyed edit.
  ~CDlgBody1() override;

  // The edits in creation order, which is also the keyboard order.
  std::span<CMoneyEdit> AmountEdits() { return std::span(amount_edits_).first(amount_count_); }
  std::span<CSubEdit> SecondaryEdits() {
    return std::span(secondary_edits_).first(secondary_count_);
  }
  // The total-salary edit, which takes the focus first; nullptr before the
  // form is created.
  CMoneyEdit* FirstAmountEdit() { return amount_count_ > 0 ? &amount_edits_[0] : nullptr; }

  // The main window's start-over command: every count edit shows "0", every
  // payment edit its prompt, every amount edit is empty and the total-salary
  // edit has the focus (unless the form is hidden). Input boxes and the
  // scroll position stay; a household in use is no longer used.
  void StartOver();

  // The fields as the form shows them (inputs/InputFields.h): an empty edit,
  // or a payment edit showing its prompt, is a field without a value; a
  // switch is 1 while its amount is not 0.
  FieldValues Fields() const;
  // The year its sheet settles: its fill rules and hints are that year's.
  const TaxYear& Year() const { return sheet_.Year(); }
  // Shows `values` as if a person had filled them in on a fresh form: the
  // field edits show their values at rest, the amounts beside counts and
  // payments are filled by their rules, a switch that is on has been
  // pressed once, every other input box shows "입력".
  void SetFields(const FieldValues& values);
  // The names of the edits whose amount lies beyond the 32-bit range.
  QStringList OverLimitRows() const;
  // The edit a person fills field `field` in, or the input box of a switch;
  // nullptr before the form is created.
  QWidget* FieldControl(int field) const;
  // Gives the focus back to the edit that had it last - the total-salary
  // edit after a start over - when the form shows again.
  void RestoreFocus();

  // The button on the dependants' heading that opens the household dialog;
  // a tab stop between the withheld tax and the first count.
  QPushButton* HouseholdButton() const { return household_button_; }
  // What a row whose figure the household decides says, in place of its
  // hint, its tooltip and its description.
  static inline const QString kFromHousehold = QStringLiteral("가족 명세에서 계산됨");
  // Makes the rows of `fields` (indexes of kInputFields) read-only, their
  // arrows and input boxes disabled, each saying that its figure comes from
  // the household; every other row is editable again.
  void LockFields(const FieldSet& fields);
  bool IsLocked(int field) const { return locked_[field]; }
  // The household the form's counts come from, if one is in use.
  const std::optional<Household>& CurrentHousehold() const { return household_; }
  // Shows the fields `household` decides and locks their rows; nullopt
  // stops using a household, leaving the figures shown to be typed over.
  void UseHousehold(std::optional<Household> household);

  // The content scroll: how far the content is scrolled up, how far it can
  // go (content height less page height), the steps, and a move that sets
  // the offset, the bar and the content together. The main window's wheel
  // handler moves the form with these.
  int ScrollPosition() const { return scroll_offset_; }
  int ScrollMaximum() const { return content_height_ - page_height_; }
  int LineStep() const;
  int PageStep() const;
  void ScrollBy(int move);

  // The other controls, in creation order.
  std::span<CLabel> Labels() { return std::span(labels_).first(label_count_); }
  std::span<CBtnInputBox> InputBoxButtons() {
    return std::span(input_boxes_).first(input_box_count_);
  }
  std::span<CMyBtn> CountArrows() { return std::span(arrows_).first(arrow_count_); }

 protected:
  bool OnInitDialog() override;
  // Enter and Escape inside the form do nothing.
  void OnOK() override {}
  void OnCancel() override {}
  void OnVScroll(int code, int pos) override;

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildRow(const FormRow& row);
  CLabel& AddLabel(std::string_view text, const QRect& rect);
  CLabel& AddHint(std::string_view text, int left, int at);
  void UpdateHintTooltips();
  void AddHouseholdButton(int at);
  void SetLocked(int field, bool locked);
  CMoneyEdit& AddAmountEdit(int at);
  CSubEdit& AddSecondaryEdit(int at, int right);
  void PlaceEdit(CEditTrans& edit, int left, int top, int right, int bottom);
  void AddCountArrows(CSubEdit& count, std::string_view caption, int at);
  void AddInputBox(const FormRow& row, CMoneyEdit& amount, int at);
  void Bind(int slot, const CEditTrans& edit);

  int UpMove(int step) const;
  int DownMove(int step) const;
  // Up or Down in a count edit: one step of its arrows; false for other keys
  // and edits.
  bool StepCount(const CEditTrans& edit, const QKeyEvent& key);
  // Scrolls the least that shows the whole row of `edit`.
  void ShowRowOf(const QWidget& edit);

  SettlementSheet& sheet_;
  QRect window_rect_;       // at initialisation, before the main window moves the form
  int content_height_ = 0;  // H: the window's height at initialisation
  int scroll_offset_ = 0;
  int page_height_ = 0;  // P: the height of the last size change

  int label_count_ = 0;
  int amount_count_ = 0;
  int secondary_count_ = 0;
  int arrow_count_ = 0;
  int input_box_count_ = 0;
  std::array<CLabel, kFormControlCounts.labels> labels_;
  std::array<CMoneyEdit, kFormControlCounts.amount_edits> amount_edits_;
  std::array<CSubEdit, kFormControlCounts.secondary_edits> secondary_edits_;
  std::array<CMyBtn, kFormControlCounts.count_arrows> arrows_;
  std::array<CBtnInputBox, kFormControlCounts.input_boxes> input_boxes_;
  std::vector<Slot> bound_slots_;
  // By field index: the edit a person fills in, or the input box of a switch.
  std::array<CEditTrans*, kFieldCount> field_edits_{};
  std::array<CBtnInputBox*, kFieldCount> field_switches_{};
  std::array<CLabel*, kFieldCount> field_hints_{};
  std::array<bool, kFieldCount> locked_{};
  QPushButton* household_button_ = nullptr;
  std::optional<Household> household_;
  QPointer<CEditTrans> last_focused_;  // the edit that had the focus last
  std::vector<CLabel*> hints_;
  // Measuring every hint loads its glyphs; before the form is first drawn
  // that waits until just after, so the window shows first.
  bool drawn_ = false;
  bool hints_pending_ = false;
  FieldFigures figures_{*this};  // after the edits it watches
};

}  // namespace wendrup
