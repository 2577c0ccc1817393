// The household dialog: its controls, rows, live verdicts and apply.
#include "form/CDlgHousehold.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/TaxYear.h"
#include "form/HouseholdControls.h"
#include "inputs/HouseholdRules.h"

namespace wendrup {
namespace {

constexpr int kSampleRow = 990;      // below any real row, and gone before it is drawn
constexpr int kColumnSpacing = 6;
constexpr int kFrameAllowance = 60;  // the dialog's margins and the grid's scroll bar
constexpr int kStartHeight = 680;
constexpr int kStartWidth = 1000;  // without a screen to measure

// A caption before `control`, which it names for a screen reader too.
void AddCaptioned(QHBoxLayout& line, const QString& caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  line.addWidget(label);
  line.addWidget(control);
  // Puts "본인 " before the caption, so the taxpayer's "성별" is read as "본인 성별" and not as a bare
  // caption.
  control->setAccessibleName(QStringLiteral("본인 ") + caption);
}

QCheckBox* NewSelfMark(QHBoxLayout& line, const QString& caption) {
  auto* mark = new QCheckBox(caption);
  mark->setAccessibleName(QStringLiteral("본인 ") + caption);
  line.addWidget(mark);
  return mark;
}

}  // namespace

CDlgHousehold::CDlgHousehold(QWidget* parent, const TaxYear& year) : QDialog(parent), year_(year) {
  setWindowTitle(QStringLiteral("가족 명세"));
  setAccessibleName(QStringLiteral("가족 명세"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);

  auto* intro = new QLabel(
      QStringLiteral("본인과 가족을 한 사람씩 입력하면 %1년 기준으로 공제 여부를 판정합니다. "
                     "적용하면 배우자·부양가족·추가공제 인원과, 가족의 의료비·교육비가 입력 화면에 "
                     "채워집니다.")
          .arg(year_.year));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  // The taxpayer's own line.
  auto* self_box = new QGroupBox(QStringLiteral("본인"));
  auto* self_layout = new QVBoxLayout(self_box);
  auto* self_line = new QHBoxLayout;
  self_sex_ = new QComboBox;
  self_sex_->addItem(SexName(Sex::Male));
  self_sex_->addItem(SexName(Sex::Female));
  AddCaptioned(*self_line, QStringLiteral("성별"), self_sex_);
  self_sex_->setAccessibleDescription(self_sex_->accessibleName());  // a list is named by its item
  self_birth_ = NewDateEdit(nullptr);
  AddCaptioned(*self_line, QStringLiteral("생년월일"), self_birth_);
  self_married_ = NewSelfMark(*self_line, QStringLiteral("기혼"));
  self_head_ = NewSelfMark(*self_line, QStringLiteral("세대주"));
  self_disabled_ = NewSelfMark(*self_line, QStringLiteral("장애인"));
  self_medical_ = NewAmountEdit(nullptr);
  AddCaptioned(*self_line, QStringLiteral("의료비"), self_medical_);
  self_education_ = NewAmountEdit(nullptr);
  AddCaptioned(*self_line, QStringLiteral("교육비"), self_education_);
  self_line->addStretch();
  self_layout->addLayout(self_line);
  self_verdict_ = new QLabel;
  self_verdict_->setWordWrap(true);
  self_verdict_->setTextFormat(Qt::PlainText);  // it may say a person's name
  self_verdict_->setAccessibleName(QStringLiteral("본인 판정"));
  self_layout->addWidget(self_verdict_);
  layout->addWidget(self_box);

  // The persons, two lines each, under two lines of headers that stay in
  // sight above them; the columns are of one width, so they line up.
  headers_ = new QWidget;
  auto* headers = new QGridLayout(headers_);
  grid_widget_ = new QWidget;
  grid_ = new QGridLayout(grid_widget_);
  for (QGridLayout* grid : {headers, grid_}) {
    grid->setHorizontalSpacing(kColumnSpacing);
    for (int column = 0; column < HouseholdRow::kGridColumns; ++column)
      grid->setColumnMinimumWidth(column, kHouseholdColumnWidth);
    grid->setColumnStretch(HouseholdRow::kGridColumns, 1);  // the columns stay together
  }
  for (int column = 0; column < HouseholdRow::kColumnCount; ++column) {
    const auto which = static_cast<HouseholdRow::Column>(column);
    const QString text = HouseholdRow::Header(which, year_);
    if (text.isEmpty()) continue;
    auto* header = new QLabel(text);
    header->setAlignment(Qt::AlignCenter);
    header->setFixedWidth(kHouseholdColumnWidth);
    const HouseholdRow::Place place = HouseholdRow::PlaceOf(which);
    headers->addWidget(header, place.line, place.column, 1, place.column_span);
  }
  grid_->setRowStretch(1000, 1);  // rows stay at the top
  scroll_ = new QScrollArea;
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(grid_widget_);
  scroll_->setAccessibleName(QStringLiteral("가족"));
  scroll_->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside
  // The headers start where the persons do, inside the scroll area's frame.
  const QMargins inner = grid_->contentsMargins();
  const int frame = scroll_->frameWidth();
  headers->setContentsMargins(inner.left() + frame, 0, inner.right() + frame, 0);
  layout->addWidget(headers_);
  layout->addWidget(scroll_, 1);

  auto* add_line = new QHBoxLayout;
  add_ = new QPushButton(QStringLiteral("가족 추가"));
  add_->setAutoDefault(false);
  add_->setToolTip(QStringLiteral("Alt+N"));
  add_line->addWidget(add_);
  add_line->addStretch();
  layout->addLayout(add_line);

  summary_ = new QLabel;
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setAccessibleName(QStringLiteral("적용하면"));
  layout->addWidget(summary_);
  problem_ = new QLabel;
  problem_->setWordWrap(true);
  problem_->setTextFormat(Qt::PlainText);  // it says a person's label as typed
  ColourVerdict(*problem_, false);
  problem_->setAccessibleName(QStringLiteral("확인할 점"));
  problem_->hide();
  layout->addWidget(problem_);

  auto* buttons = new QHBoxLayout;
  stop_ = new QPushButton(QStringLiteral("가족 명세 쓰지 않기"));
  stop_->setAutoDefault(false);
  stop_->setAccessibleDescription(QStringLiteral("입력 화면의 인원과 금액을 다시 직접 입력합니다"));
  // No default button: Enter moves on through the fields, as in the form.
  apply_ = new QPushButton(QStringLiteral("적용(&A)"));
  apply_->setAutoDefault(false);
  apply_->setToolTip(QStringLiteral("Alt+A, Ctrl+Enter"));
  apply_->setAccessibleName(QStringLiteral("적용"));  // not "적용(A)"
  apply_->setAccessibleDescription(QStringLiteral("Ctrl+Enter"));
  cancel_ = new QPushButton(QStringLiteral("취소"));
  cancel_->setAutoDefault(false);
  buttons->addWidget(stop_);
  buttons->addStretch();
  buttons->addWidget(apply_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  connect(self_sex_, &QComboBox::currentIndexChanged, this, &CDlgHousehold::Refresh);
  for (QCheckBox* mark : {self_married_, self_head_, self_disabled_})
    connect(mark, &QCheckBox::toggled, this, &CDlgHousehold::Refresh);
  for (QLineEdit* edit : {self_birth_, self_medical_, self_education_})
    connect(edit, &QLineEdit::textChanged, this, &CDlgHousehold::Refresh);
  const auto add_person = [this] {
    if (PersonCount() >= kMaxPersons) {  // Alt+N at the limit: say why nothing comes
      ShowProblem(QString::fromStdString(PersonLimitText()), nullptr);
      return;
    }
    HouseholdRow& row = AddRow();
    Relayout();
    Refresh();
    row.FirstControl()->setFocus(Qt::TabFocusReason);
  };
  connect(add_, &QPushButton::clicked, this, add_person);
  // From any control of the dialog, at once (a button's own shortcut
  // would flash the button first).
  auto* add_key = new QAction(this);
  add_key->setShortcut(QKeySequence(Qt::ALT | Qt::Key_N));
  connect(add_key, &QAction::triggered, this, add_person);
  addAction(add_key);
  connect(apply_, &QPushButton::clicked, this, &CDlgHousehold::Apply);
  auto* apply_key = new QAction(this);
  apply_key->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  connect(apply_key, &QAction::triggered, this, &CDlgHousehold::Apply);
  addAction(apply_key);
  // A person moved to by a key is scrolled into sight whole, verdict and all.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && grid_widget_->isAncestorOf(now))
      QTimer::singleShot(0, this, [this, now = QPointer<QWidget>(now)] {
        if (now) ShowPersonOf(*now);
      });
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(stop_, &QPushButton::clicked, this, [this] {
    emit Stopped();
    accept();
  });

  ShowHousehold(std::nullopt, false);
}

QSize CDlgHousehold::StartSize(const QSize& available) {
  // Every column in sight; one row's controls stand in for the rows still
  // to come.
  HouseholdRow sample(grid_widget_, year_);
  sample.PlaceIn(*grid_, kSampleRow);
  const int width = grid_widget_->sizeHint().width() + kFrameAllowance;
  return QSize(width, kStartHeight).boundedTo(available * 19 / 20);
}

void CDlgHousehold::ShowPersonOf(const QWidget& control) {
  for (const auto& row : rows_) {
    const QRect bounds = row->Bounds();
    if (!bounds.contains(control.geometry().center())) continue;
    scroll_->ensureVisible(bounds.center().x(), bounds.center().y(), bounds.width() / 2 + 4,
                           bounds.height() / 2 + 4);
    return;
  }
}

void CDlgHousehold::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  if (!enter || (modifiers & ~Qt::ShiftModifier)) {
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  QWidget* from = QApplication::focusWidget();
  if (!from || !isAncestorOf(from)) return;
  // A button takes Enter as its press; the fields pass it on to the next
  // field (or back, with Shift), and the last one to 적용.
  if (auto* button = qobject_cast<QPushButton*>(from); button && !modifiers) {
    button->click();
    return;
  }
  const bool next = !(modifiers & Qt::ShiftModifier);
  QWidget* to = from;
  do {
    to = next ? to->nextInFocusChain() : to->previousInFocusChain();
  } while (to != from &&
           (!(to->focusPolicy() & Qt::TabFocus) || !to->isEnabled() || !to->isVisible() ||
            !isAncestorOf(to) || (qobject_cast<QPushButton*>(to) && to != apply_)));
  if (to != from) to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void CDlgHousehold::showEvent(QShowEvent* event) {
  if (!sized_ && !testAttribute(Qt::WA_Resized)) {
    const QScreen* screen = this->screen();
    resize(
        StartSize(screen ? screen->availableGeometry().size() : QSize(kStartWidth, kStartHeight)));
  }
  sized_ = true;
  // The focus the dialog opens with is drawn as a key's focus.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QDialog::showEvent(event);
}

CDlgHousehold::~CDlgHousehold() = default;

void CDlgHousehold::ShowHousehold(const std::optional<Household>& household, bool in_use) {
  showing_ = true;
  rows_.clear();
  const HouseholdEntries entries = household ? EntriesOf(*household) : HouseholdEntries{};
  self_sex_->setCurrentIndex(entries.self.sex == Sex::Female ? 1 : 0);
  self_birth_->setText(QString::fromStdString(entries.self.birth));
  self_married_->setChecked(entries.self.married);
  self_head_->setChecked(entries.self.household_head);
  self_disabled_->setChecked(entries.self.disabled);
  ShowAmount(*self_medical_, entries.self.medical);
  ShowAmount(*self_education_, entries.self.education);
  for (const PersonEntry& person : entries.persons) AddRow().Show(person);
  stop_->setEnabled(in_use);
  ClearProblem();
  showing_ = false;
  Relayout();
  Refresh();
  self_sex_->setFocus(Qt::TabFocusReason);
}

HouseholdRow& CDlgHousehold::AddRow() {
  auto row = std::make_unique<HouseholdRow>(grid_widget_, year_);
  HouseholdRow* added = row.get();
  connect(added, &HouseholdRow::Changed, this, [this] {
    if (!showing_) Refresh();
  });
  connect(added, &HouseholdRow::RemoveRequested, this, [this, added] { RemoveRow(added); });
  rows_.push_back(std::move(row));
  return *added;
}

void CDlgHousehold::RemoveRow(HouseholdRow* row) {
  const auto at = std::find_if(rows_.begin(), rows_.end(),
                               [row](const auto& held) { return held.get() == row; });
  if (at == rows_.end()) return;
  // Taken before the erase, which invalidates the iterator. With three rows, removing index 1
  // leaves two, so the former third row gets the focus; removing index 2 leaves no row there, and
  // the add button gets it.
  const auto index = at - rows_.begin();
  rows_.erase(at);
  Relayout();
  Refresh();
  // The focus goes on to the row that took its place, else to adding one.
  if (index < PersonCount())
    rows_[index]->FirstControl()->setFocus(Qt::TabFocusReason);
  else
    add_->setFocus(Qt::TabFocusReason);
}

void CDlgHousehold::Relayout() {
  // Rows in order below the headers, and the keyboard through them in the
  // same order: the taxpayer's line, each row left to right, then the buttons.
  std::vector<QWidget*> chain = {self_sex_,      self_birth_,   self_married_,  self_head_,
                                 self_disabled_, self_medical_, self_education_};
  for (int i = 0; i < PersonCount(); ++i) {
    rows_[i]->PlaceIn(*grid_, i * HouseholdRow::kGridRows);
    rows_[i]->SetNumber(i + 1);
    for (QWidget* control : rows_[i]->TabChain()) chain.push_back(control);
  }
  // As the household file, the dialog holds no more persons than a household can.
  const bool room = PersonCount() < kMaxPersons;
  add_->setEnabled(room);
  add_->setAccessibleDescription(room ? QString() : QString::fromStdString(PersonLimitText()));
  for (QWidget* button : {static_cast<QWidget*>(add_), static_cast<QWidget*>(stop_),
                          static_cast<QWidget*>(apply_), static_cast<QWidget*>(cancel_)})
    chain.push_back(button);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Reads the controls as they stand, complete or not; Refresh judges these entries live, and Apply
// turns them into a household or reports a problem.
HouseholdEntries CDlgHousehold::Entries() const {
  HouseholdEntries entries;
  entries.self.sex = self_sex_->currentIndex() == 1 ? Sex::Female : Sex::Male;
  entries.self.birth = BirthText(*self_birth_);
  entries.self.married = self_married_->isChecked();
  entries.self.household_head = self_head_->isChecked();
  entries.self.disabled = self_disabled_->isChecked();
  entries.self.medical = AmountOf(*self_medical_);
  entries.self.education = AmountOf(*self_education_);
  for (const auto& row : rows_) entries.persons.push_back(row->Entry());
  return entries;
}

void CDlgHousehold::Refresh() {
  if (showing_) return;
  ClearProblem();  // being put right
  const EntriesDecision decision = DecideEntries(year_, Entries());
  // The labels are named for a screen reader; their text is the description.
  self_verdict_->setText(QString::fromStdString(decision.self.text));
  self_verdict_->setAccessibleDescription(self_verdict_->text());
  ColourVerdict(*self_verdict_, decision.self.counts);
  for (int i = 0; i < PersonCount(); ++i)
    rows_[i]->ShowVerdict(QString::fromStdString(decision.persons[i].text),
                          decision.persons[i].counts);
  summary_->setText(QString::fromStdString(decision.summary));
  summary_->setAccessibleDescription(summary_->text());
}

void CDlgHousehold::Apply() {
  ClearProblem();  // the one found last, if it is still there, is found again
  EntryProblem problem;
  const std::optional<Household> household = HouseholdOf(year_, Entries(), &problem);
  if (!household) {
    // Where it can be put right.
    QWidget* bad = problem.birth ? static_cast<QWidget*>(self_birth_) : self_sex_;
    if (problem.person >= 0) {
      HouseholdRow& row = *rows_[problem.person];
      bad = problem.birth ? row.BirthEdit() : row.FirstControl();
    }
    ShowProblem(QString::fromStdString(problem.message), bad);
    return;
  }
  emit Applied(*household);
  accept();
}

void CDlgHousehold::ShowProblem(const QString& message, QWidget* target) {
  problem_->setText(message);
  problem_->setAccessibleDescription(message);
  problem_->show();
  if (!target) return;
  // The control it is about says it as it takes the focus, so a screen
  // reader speaks it.
  problem_target_ = target;
  problem_target_description_ = target->accessibleDescription();
  target->setAccessibleDescription(message);  // a change said at once where it has the focus
  target->setFocus(Qt::TabFocusReason);
}

void CDlgHousehold::ClearProblem() {
  problem_->hide();
  problem_->setAccessibleDescription(QString());
  if (problem_target_) problem_target_->setAccessibleDescription(problem_target_description_);
  problem_target_ = nullptr;
}

}  // namespace wendrup
