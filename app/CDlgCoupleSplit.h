// CDlgCoupleSplit: "맞벌이 배분", the split of a working couple's family
// between this form (A) and the other spouse's saved input file (B). It
// shows the best split beside the split as entered - who claims whom, each
// spouse's refund, the saving - and applies it: this form's household
// takes its persons and the other file is written with its own.
#pragma once

#include <functional>
#include <optional>

#include <QDialog>
#include <QString>

#include "inputs/CoupleFiles.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace wendrup {

class CDlgCoupleSplit : public QDialog {
  Q_OBJECT

 public:
  // `fields` and `household` are what the form holds now.
  CDlgCoupleSplit(const FieldValues& fields, const std::optional<Household>& household,
                  QWidget* parent = nullptr);

  // Asks for the other spouse's file; Qt's file dialog unless replaced.
  void SetFileChooser(std::function<QString()> choose) { choose_ = std::move(choose); }

  // Reads the other spouse's file at `path` and shows the split; false,
  // with the problem shown, when it cannot.
  bool UseOtherFile(const QString& path);

  QPushButton* ChooseButton() const { return choose_button_; }
  QPushButton* ApplyButton() const { return apply_; }
  QTableWidget* Table() const { return table_; }
  QLabel* Totals() const { return totals_; }
  QLabel* Problem() const { return problem_; }

 signals:
  // The split was applied and the other file written: `household` is this
  // form's under the best split. The dialog closes.
  void Applied(const Household& household);

 private:
  void Choose();
  void Apply();
  void ShowProblem(const QString& text);
  void ShowSplit();

  std::optional<CoupleFile> own_;  // this form, as its input file would be
  std::optional<CoupleFile> other_;
  QString other_path_;
  std::optional<CoupleSplit> split_;
  std::function<QString()> choose_;

  QLabel* file_;
  QPushButton* choose_button_;
  QTableWidget* table_;
  QLabel* totals_;
  QLabel* problem_;
  QPushButton* apply_;
};

}  // namespace wendrup
