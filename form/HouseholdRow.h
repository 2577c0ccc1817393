// HouseholdRow: the controls of one person in the household dialog's grid -
// relation, sex, birth date, the marks, income, label, own expenses - and
// the person's verdict. The controls are children of the grid's widget and
// go with the row.
#pragma once

#include <optional>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include "engine/TaxYear.h"
#include "inputs/HouseholdEntries.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace wendrup {

class HouseholdRow : public QObject {
  Q_OBJECT

 public:
  // A person's controls in reading order - the first line left to right,
  // then the second - with their headers and spoken names.
  enum Column {
    kRelation,
    kSex,
    kBirth,
    kDisabled,
    kAdopted,
    kLivesApart,
    kLabel,
    kSalary,
    kOtherIncome,
    kOverIncome,
    kMedical,
    kPreschool,
    kSchool,
    kUniversity,
    kSpecial,
    kVerdict,
    kRemove,
    kColumnCount
  };
  // A column's header for the household of `year`.
  static QString Header(Column column, const TaxYear& year);
  // Two lines of fields a person and the verdict under them, so the dialog
  // fits a small screen: where a control stands among the person's grid
  // rows (a rule above, then the three lines).
  struct Place {
    int line;  // 0 to 2
    int column;
    int column_span = 1;
  };
  static constexpr int kGridRows = 4;     // the rule and the three lines
  static constexpr int kGridColumns = 8;  // of fields; 삭제 ends the first line
  static Place PlaceOf(Column column);

  // The controls of one person of `year`'s household, which must outlive it.
  HouseholdRow(QWidget* grid_widget, const TaxYear& year);
  ~HouseholdRow() override;

  // Puts the controls into `grid` from `row` on (kGridRows rows).
  void PlaceIn(QGridLayout& grid, int row);
  // Where the person's controls lie in the grid's widget, its verdict too.
  QRect Bounds() const;
  // Names every control for a screen reader after the person: "사람 2(아버지) 관계".
  void SetNumber(int number);

  void Show(const PersonEntry& person);
  PersonEntry Entry() const;
  void ShowVerdict(const QString& verdict, bool counts);

  // The controls in the keyboard's order, as they are drawn: line by line,
  // left to right.
  std::vector<QWidget*> TabChain() const;
  QWidget* FirstControl() const;
  QLineEdit* BirthEdit() const { return birth_; }
  QLabel* VerdictLabel() const { return verdict_; }
  QPushButton* RemoveButton() const { return remove_; }

 signals:
  // Any control changed what the person is.
  void Changed();
  void RemoveRequested();

 private:
  const TaxYear& year_;
  void Rename();
  void FollowRelation();

  int number_ = 0;
  QComboBox* relation_;
  QComboBox* sex_;
  QLineEdit* birth_;
  QCheckBox* disabled_;
  QCheckBox* adopted_;
  QCheckBox* lives_apart_;
  QLineEdit* salary_;
  QLineEdit* other_income_;
  QCheckBox* over_income_;
  QLineEdit* label_;
  QLineEdit* medical_;
  QLineEdit* preschool_;
  QLineEdit* school_;
  QLineEdit* university_;
  QLineEdit* special_;
  QLabel* verdict_;
  QPushButton* remove_;
  QPointer<QFrame> rule_;                        // the line above the person
  std::vector<QPointer<QWidget>> controls_;      // in column order
  std::vector<QPointer<QLabel>> list_captions_;  // unseen labels of the relation and sex lists
};

}  // namespace wendrup
