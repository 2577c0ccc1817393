// One person's row of the household dialog.
#include "form/HouseholdRow.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <numeric>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/TaxYear.h"
#include "engine/YearText.h"
#include "form/HouseholdControls.h"

namespace wendrup {
namespace {

struct ColumnText {
  const char* header;  // above the column; "\n" breaks a long one
  const char* part;    // after the person's name, for a screen reader
};
constexpr ColumnText kColumns[HouseholdRow::kColumnCount] = {
    {"관계", "관계"},
    {"성별", "성별"},
    {"생년월일", "생년월일"},
    {"장애인", "장애인"},
    {"####년 입양", "####년 입양"},
    {"따로 삶", "따로 삶"},
    {"이름", "이름"},
    {"총급여", "총급여"},
    {"그 밖의\n소득금액", "그 밖의 소득금액"},
    {"다른 소득\n{income_limit} 초과", "다른 소득 {income_limit} 초과"},
    {"의료비", "의료비"},
    {"유치원·\n보육", "유치원·보육 교육비"},
    {"초·중·고", "초·중·고 교육비"},
    {"대학교", "대학교 교육비"},
    {"장애인\n특수교육", "장애인 특수교육비"},
    {"", "판정"},
    {"", "삭제"},
};
static_assert([] {
  for (const ColumnText& column : kColumns)
    if (!IsYearText(column.header) || !IsYearText(column.part)) return false;
  return true;
}());

// The first line says who the person is, the second what they earn and
// spend; the verdict reads under both, across the row.
// clang-format off
constexpr HouseholdRow::Place kPlaces[HouseholdRow::kColumnCount] = {
    {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7},
    {2, 0, HouseholdRow::kGridColumns}, {0, HouseholdRow::kGridColumns - 1},
};
// clang-format on

// The name offered as an example, by relation and sex.
struct LabelExample {
  Relation relation;
  const char* male;
  const char* female;
};
constexpr LabelExample kLabelExamples[] = {
    {Relation::Spouse, "예: 남편", "예: 아내"},
    {Relation::Parent, "예: 아버지", "예: 어머니"},
    {Relation::Child, "예: 아들", "예: 딸"},
    {Relation::Sibling, "예: 남동생", "예: 여동생"},
};

// The relations in the order the list offers them.
constexpr Relation kRelations[] = {Relation::Spouse, Relation::Parent, Relation::Child,
                                   Relation::Sibling};

}  // namespace

QString HouseholdRow::Header(Column column, const TaxYear& year) {
  return QString::fromStdString(YearText(kColumns[column].header, year));
}

HouseholdRow::Place HouseholdRow::PlaceOf(Column column) { return kPlaces[column]; }

HouseholdRow::HouseholdRow(QWidget* grid_widget, const TaxYear& year)
    : QObject(nullptr),
      year_(year),
      relation_(new QComboBox(grid_widget)),
      sex_(new QComboBox(grid_widget)),
      birth_(NewDateEdit(grid_widget)),
      disabled_(new QCheckBox(grid_widget)),
      adopted_(new QCheckBox(grid_widget)),
      lives_apart_(new QCheckBox(grid_widget)),
      salary_(NewAmountEdit(grid_widget)),
      other_income_(NewAmountEdit(grid_widget)),
      over_income_(new QCheckBox(grid_widget)),
      label_(NewLabelEdit(grid_widget)),
      medical_(NewAmountEdit(grid_widget)),
      preschool_(NewAmountEdit(grid_widget)),
      school_(NewAmountEdit(grid_widget)),
      university_(NewAmountEdit(grid_widget)),
      special_(NewAmountEdit(grid_widget)),
      verdict_(new QLabel(grid_widget)),
      remove_(new QPushButton(QStringLiteral("삭제"), grid_widget)),
      rule_(new QFrame(grid_widget)) {
  rule_->setFrameShape(QFrame::HLine);
  rule_->setFrameShadow(QFrame::Sunken);
  for (Relation relation : kRelations)
    relation_->addItem(QString::fromUtf8(RelationName(relation)));
  relation_->setCurrentIndex(2);  // most persons entered are children
  sex_->addItem(SexName(Sex::Male));
  sex_->addItem(SexName(Sex::Female));
  for (QWidget* cell : std::initializer_list<QWidget*>{relation_, sex_, remove_})
    cell->setFixedWidth(kHouseholdColumnWidth);
  verdict_->setWordWrap(true);
  verdict_->setTextFormat(Qt::PlainText);
  verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  remove_->setAutoDefault(false);

  for (QComboBox* list : {relation_, sex_}) {
    auto* caption = new QLabel(grid_widget);
    caption->setBuddy(list);
    caption->hide();
    list_captions_.push_back(caption);
  }
  controls_ = {relation_, sex_,        birth_,        disabled_,    adopted_, lives_apart_,
               label_,    salary_,     other_income_, over_income_, medical_, preschool_,
               school_,   university_, special_,      verdict_,     remove_};

  for (QComboBox* list : {relation_, sex_})
    connect(list, &QComboBox::currentIndexChanged, this, &HouseholdRow::Changed);
  for (QCheckBox* mark : {disabled_, adopted_, lives_apart_, over_income_})
    connect(mark, &QCheckBox::toggled, this, &HouseholdRow::Changed);
  for (QLineEdit* edit :
       {birth_, salary_, other_income_, medical_, preschool_, school_, university_, special_})
    connect(edit, &QLineEdit::textChanged, this, &HouseholdRow::Changed);
  connect(label_, &QLineEdit::textChanged, this, [this] {
    Rename();
    emit Changed();
  });
  for (QComboBox* list : {relation_, sex_})
    connect(list, &QComboBox::currentIndexChanged, this, &HouseholdRow::FollowRelation);
  connect(remove_, &QPushButton::clicked, this, &HouseholdRow::RemoveRequested);
  // The mark stands for the income amounts: with it they do not count.
  for (QLineEdit* amount : {salary_, other_income_})
    connect(over_income_, &QCheckBox::toggled, amount, &QWidget::setDisabled);
  FollowRelation();
}

HouseholdRow::~HouseholdRow() {
  // A row going says nothing more: hiding an edit that has the focus ends
  // its editing, which would tell the dialog to read every row again while
  // rows before this one are already gone.
  blockSignals(true);
  // Later, as a press on the row's own remove button may be what ends it.
  for (const QPointer<QWidget>& control : controls_) {
    if (!control) continue;
    control->hide();
    if (QWidget* parent = control->parentWidget(); parent && parent->layout())
      parent->layout()->removeWidget(control);
    control->deleteLater();
  }
  for (const QPointer<QLabel>& caption : list_captions_)
    if (caption) caption->deleteLater();
  if (rule_) {
    rule_->hide();
    if (QWidget* parent = rule_->parentWidget(); parent && parent->layout())
      parent->layout()->removeWidget(rule_);
    rule_->deleteLater();
  }
}

void HouseholdRow::PlaceIn(QGridLayout& grid, int row) {
  grid.removeWidget(rule_);
  grid.addWidget(rule_, row, 0, 1, kGridColumns);
  rule_->show();
  for (int column = 0; column < kColumnCount; ++column) {
    QWidget* control = controls_[column];
    const Place place = kPlaces[column];
    grid.removeWidget(control);
    const Qt::Alignment centre =
        qobject_cast<QCheckBox*>(control) ? Qt::AlignCenter : Qt::Alignment();
    grid.addWidget(control, row + 1 + place.line, place.column, 1, place.column_span, centre);
    control->show();
  }
}

QRect HouseholdRow::Bounds() const {
  QRect bounds;
  for (const QPointer<QWidget>& control : controls_)
    if (control) bounds |= control->geometry();
  return bounds;
}

// The constructor gives no accessible names, so a new row needs its number before a screen reader
// can tell its controls from those of other rows.
void HouseholdRow::SetNumber(int number) {
  number_ = number;
  Rename();
}

void HouseholdRow::Rename() {
  const QString label = label_->text().trimmed();
  const QString person = label.isEmpty() ? QStringLiteral("가족 %1").arg(number_)
                                         : QStringLiteral("가족 %1(%2)").arg(number_).arg(label);
  for (int column = 0; column < kColumnCount; ++column)
    controls_[column]->setAccessibleName(
        person + u' ' + QString::fromStdString(YearText(kColumns[column].part, year_)));
  // Some platforms (Linux among them) give a list the name of its current
  // item and take what the list is from the label it is the buddy of: one
  // unseen label each says it, and so does the description.
  for (size_t i = 0; i < list_captions_.size(); ++i) {
    QComboBox* list = i == 0 ? relation_ : sex_;
    list->setAccessibleDescription(list->accessibleName());
    if (list_captions_[i]) list_captions_[i]->setText(list->accessibleName());
  }
}

void HouseholdRow::FollowRelation() {
  // The name offered as an example fits the person.
  const bool female = sex_->currentIndex() == 1;
  const Relation relation = kRelations[relation_->currentIndex()];
  for (const LabelExample& example : kLabelExamples)
    if (example.relation == relation)
      label_->setPlaceholderText(QString::fromUtf8(female ? example.female : example.male));
  // Adoption in the tax year is a child's mark only; a spouse lives with the taxpayer.
  adopted_->setEnabled(relation == Relation::Child);
  if (relation != Relation::Child) adopted_->setChecked(false);
  lives_apart_->setEnabled(relation != Relation::Spouse);
  if (relation == Relation::Spouse) lives_apart_->setChecked(false);
}

void HouseholdRow::Show(const PersonEntry& person) {
  for (int i = 0; i < static_cast<int>(std::size(kRelations)); ++i)
    if (kRelations[i] == person.relation) relation_->setCurrentIndex(i);
  sex_->setCurrentIndex(person.sex == Sex::Female ? 1 : 0);
  birth_->setText(QString::fromStdString(person.birth));
  disabled_->setChecked(person.disabled);
  adopted_->setChecked(person.adopted_2008);
  lives_apart_->setChecked(person.lives_apart);
  over_income_->setChecked(person.over_income);
  ShowAmount(*salary_, person.salary);
  ShowAmount(*other_income_, person.other_income);
  label_->setText(QString::fromStdString(person.label));
  ShowAmount(*medical_, person.medical);
  ShowAmount(*preschool_, person.preschool);
  ShowAmount(*school_, person.school);
  ShowAmount(*university_, person.university);
  ShowAmount(*special_, person.special);
}

PersonEntry HouseholdRow::Entry() const {
  PersonEntry person;
  person.relation = kRelations[relation_->currentIndex()];
  person.sex = sex_->currentIndex() == 1 ? Sex::Female : Sex::Male;
  person.birth = BirthText(*birth_);
  person.disabled = disabled_->isChecked();
  person.adopted_2008 = adopted_->isChecked();
  person.lives_apart = lives_apart_->isChecked();
  person.over_income = over_income_->isChecked();
  person.salary = AmountOf(*salary_);
  person.other_income = AmountOf(*other_income_);
  person.label = label_->text().trimmed().toStdString();
  person.medical = AmountOf(*medical_);
  person.preschool = AmountOf(*preschool_);
  person.school = AmountOf(*school_);
  person.university = AmountOf(*university_);
  person.special = AmountOf(*special_);
  return person;
}

// Text and colour change together: with the same text `counts` is not looked at, so verdicts that
// differ in `counts` must differ in wording.
void HouseholdRow::ShowVerdict(const QString& verdict, bool counts) {
  if (verdict == verdict_->text()) return;  // most keystrokes change no verdict
  verdict_->setText(verdict);
  ColourVerdict(*verdict_, counts);
  verdict_->setAccessibleDescription(verdict);
  // Said again where the person is typing what decides it.
  birth_->setAccessibleDescription(verdict);
}

std::vector<QWidget*> HouseholdRow::TabChain() const {
  // In the order the controls are drawn: 삭제 ends the first line.
  std::array<int, kColumnCount> order;
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [](int a, int b) {
    return std::pair(kPlaces[a].line, kPlaces[a].column) <
           std::pair(kPlaces[b].line, kPlaces[b].column);
  });
  std::vector<QWidget*> chain;
  for (const int column : order)
    if (QWidget* control = controls_[column]; control && control != verdict_)
      chain.push_back(control);
  return chain;
}

QWidget* HouseholdRow::FirstControl() const { return relation_; }

}  // namespace wendrup
