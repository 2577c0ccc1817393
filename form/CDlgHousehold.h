// CDlgHousehold: the household dialog ("가족 명세"). The taxpayer's own line
// and one row per person, each verdict decided afresh at every change;
// applying hands the household to the form, which fills the fields it
// decides. Also offers to stop using a household.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDialog>
#include <QPointer>
#include <QString>

#include "engine/SettlementSheet.h"
#include "engine/TaxYear.h"
#include "form/HouseholdRow.h"
#include "inputs/HouseholdEntries.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace wendrup {

class CDlgHousehold : public QDialog {
  Q_OBJECT

 public:
  // Decides by the rules of `year` (by default the one sheet's), which must
  // outlive the dialog.
  explicit CDlgHousehold(QWidget* parent = nullptr,
                         const TaxYear& year = TheSettlementSheet().Year());
  ~CDlgHousehold() override;

  // Shows `household`, or a new one with no persons; `in_use` offers to stop
  // using the household the form uses now.
  void ShowHousehold(const std::optional<Household>& household, bool in_use);

  int PersonCount() const { return static_cast<int>(rows_.size()); }
  HouseholdRow& Row(int index) { return *rows_[index]; }
  QPushButton* AddButton() const { return add_; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* StopButton() const { return stop_; }
  QLabel* Summary() const { return summary_; }
  QLabel* Problem() const { return problem_; }
  QScrollArea* Persons() const { return scroll_; }

  // The size the dialog takes when it first shows on a screen whose free
  // area is `available`: all its columns, where that area allows.
  QSize StartSize(const QSize& available);

 signals:
  // Apply was pressed on a complete household; the dialog closes.
  void Applied(const Household& household);
  // The person stopped using the household; the dialog closes.
  void Stopped();

 private:
  HouseholdRow& AddRow();
  void RemoveRow(HouseholdRow* row);
  void Relayout();
  HouseholdEntries Entries() const;
  // The verdicts and the summary for what the controls hold now.
  void Refresh();
  void Apply();
  // Shows `message` in the problem line and at `target`, if any, which takes
  // the focus.
  void ShowProblem(const QString& message, QWidget* target);
  void ClearProblem();
  // Scrolls the person whose control `control` is into sight whole.
  void ShowPersonOf(const QWidget& control);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const TaxYear& year_;
  QComboBox* self_sex_;
  QLineEdit* self_birth_;
  QCheckBox* self_married_;
  QCheckBox* self_head_;
  QCheckBox* self_disabled_;
  QLineEdit* self_medical_;
  QLineEdit* self_education_;
  QLabel* self_verdict_;
  QWidget* headers_;
  QWidget* grid_widget_;
  QScrollArea* scroll_;
  QGridLayout* grid_;
  QPushButton* add_;
  QLabel* summary_;
  QLabel* problem_;
  QPushButton* stop_;
  QPushButton* apply_;
  QPushButton* cancel_;
  std::vector<std::unique_ptr<HouseholdRow>> rows_;
  QPointer<QWidget> problem_target_;  // says the problem until it changes
  QString problem_target_description_;
  bool showing_ = false;  // controls being filled: no refresh per control
  bool sized_ = false;
};

}  // namespace wendrup
