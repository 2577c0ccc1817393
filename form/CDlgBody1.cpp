// The input form: building the rows, start over, and scrolling.
#include "form/CDlgBody1.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "form/FilledAmountAccessible.h"
#include "inputs/FillRules.h"
#include "platform/ControlIds.h"
#include "platform/ScrollRule.h"

namespace wendrup {
namespace {

const QColor kBackground(255, 255, 255);
const QColor kCaptionColour(102, 102, 102);
const QColor kEditFrameColour(156, 180, 214);
const QColor kEditFrameInside(255, 255, 255);

// Columns of every row, in pixels of the content.
constexpr int kLabelLeft = 5;
constexpr int kAmountLeft = 140;
constexpr int kAmountRight = 223;
constexpr int kSecondaryLeft = 225;
constexpr int kCountRight = 252;
constexpr int kPaymentRight = 323;
constexpr int kHintLeft = 263;
constexpr int kPaymentHintLeft = 323;
constexpr int kHintRightMargin = 7;  // from the window's right edge
constexpr int kArrowLeft = 253;
constexpr int kArrowRight = 260;
constexpr int kInputBoxRight = 260;

// The household button sits on the heading of the dependants' counts.
constexpr const FormRow* kDependantsHeading =
    HeadingOf(RowOf(kInputFields[FieldNamed("ParentsCount")]));
static_assert(kDependantsHeading->kind == RowKind::Heading);
const QRect kHouseholdButtonPlace(140, -3, 100, 20);  // y from the row's top
const QString kHouseholdButtonText = QStringLiteral("가족 명세...");
const QColor kFromHouseholdColour(40, 90, 170);

// The count arrows stop at these.
constexpr int kMaximumCount = 8;
constexpr int kMinimumCount = 0;

// A rectangle given as its edges, right and bottom exclusive.
QRect Edges(int left, int top, int right, int bottom) {
  return QRect(left, top, right - left, bottom - top);
}

// The parts of a row a screen reader names after the row's caption.
constexpr std::string_view kAmountPart = "금액";
constexpr std::string_view kCountPart = "인원";
constexpr std::string_view kStepUp = "늘리기";
constexpr std::string_view kStepDown = "줄이기";

// What a screen reader says for a control: the row's caption, then which
// part of the row it is, without the layout's blanks and breaks.
QString SpokenName(std::string_view caption, std::string_view part = {},
                   std::string_view action = {}) {
  QString name = QString::fromUtf8(caption).simplified();
  // The layout's leading dash of a row inside a group is no word.
  while (!name.isEmpty() && (name.front().isPunct() || name.front().isSpace())) name.remove(0, 1);
  for (const std::string_view word : {part, action})
    if (!word.empty()) name += u' ' + QString::fromUtf8(word);
  return name;
}

// A payment edit's part is what its prompt asks for ("불입액 입력": 불입액).
std::string_view PromptedPart(std::string_view prompt) {
  return prompt.substr(0, prompt.find(' '));
}

// The name as above; the hint beside the edit as its description.
void Describe(CEditTrans& edit, const QString& name, std::string_view hint) {
  edit.setAccessibleName(name);
  edit.setAccessibleDescription(QString::fromUtf8(hint).simplified());
}

}  // namespace

CDlgBody1::CDlgBody1(QWidget* parent, SettlementSheet& sheet)
    : CDialog(kTemplateId, parent), sheet_(sheet) {
  InstallFilledAmountAccessibility();
}

CDlgBody1::~CDlgBody1() {
  for (Slot slot : bound_slots_) sheet_.Bind(slot, nullptr);
}

bool CDlgBody1::OnInitDialog() {
  CDialog::OnInitDialog();
  // As tall as its rows need, whatever the template says.
  resize(width(), kFormContentHeight);
  window_rect_ = geometry();
  content_height_ = window_rect_.height();
  page_height_ = height();
  scroll_offset_ = 0;
  for (const FormRow& row : kFormRows) BuildRow(row);

  // Labels are transparent, so the whole form shows this white.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBackground);
  setPalette(colours);
  setAutoFillBackground(true);

  if (QScrollBar* bar = VerticalScrollBar())
    bar->setAccessibleName(QStringLiteral("입력 항목 스크롤"));
  SetScrollInfo(0, content_height_, page_height_, scroll_offset_, true);
  figures_.Attach();
  return true;
}

void CDlgBody1::BuildRow(const FormRow& row) {
  const std::string hint = RowHint(row, sheet_.Year());
  const std::string second_hint = SecondHint(row, sheet_.Year());
  CLabel& label =
      AddLabel(row.caption, Edges(kLabelLeft, row.y, row.label_right, row.y + row.label_height));
  label.setAccessibleName(SpokenName(row.caption));
  // A caption of several lines is as tall as its lines at their pitch need.
  if (const auto breaks = std::count(row.caption.begin(), row.caption.end(), '\n')) {
    const QFont& font = label.GetFont();
    const int needed =
        QFontMetrics(font).height() + static_cast<int>(breaks) * CLabel::LinePitch(font);
    if (needed > label.height()) label.resize(label.width(), needed);
  }
  if (row.kind == RowKind::Heading || row.kind == RowKind::HeadingWithHint) label.SetFontBold(true);
  if (row.kind == RowKind::HeadingWithHint) AddHint(hint, kHintLeft, row.y);
  if (&row == kDependantsHeading) AddHouseholdButton(row.y);
  if (!HasAmountEdit(row.kind)) return;

  const int at = row.y + row.shift;
  CMoneyEdit& amount = AddAmountEdit(at);
  Bind(row.amount_slot, amount);
  // The form fills these amounts; the user changes them only through the
  // controls beside them.
  if (row.kind == RowKind::FixedButton || HasSecondaryEdit(row.kind)) {
    amount.setReadOnly(true);
    amount.setEnabled(false);
  }
  // The amount of the investment row sums both payments beside it.
  const bool shared_amount = row.kind == RowKind::Payment && HasSecondEdit(row);
  // Beside a count or payment edit it is the row's amount; on a row of two
  // amounts, the first of them.
  // Beside an input box too, which bears the row's own name.
  const std::string_view amount_part =
      HasSecondaryEdit(row.kind) || HasInputBox(row.kind) ? kAmountPart : row.part;
  Describe(amount, SpokenName(row.caption, amount_part),
           shared_amount ? hint + " " + second_hint : hint);

  const int field = FieldIndex(row.number);
  if (row.kind == RowKind::Amount || row.kind == RowKind::EstimateButton)
    field_edits_[field] = &amount;

  CSubEdit* payment = nullptr;
  if (HasInputBox(row.kind)) {
    AddInputBox(row, amount, at);
    if (row.kind == RowKind::FixedButton)
      field_switches_[field] = &input_boxes_[input_box_count_ - 1];
  } else if (row.kind == RowKind::Count) {
    CSubEdit& count = AddSecondaryEdit(at, kCountRight);
    field_edits_[field] = &count;
    AddCountArrows(count, row.caption, at);
    count.SetTarget(&amount);
    count.SetFillRule(row.rule, sheet_.Year());
    Bind(row.secondary_slot, count);
    Describe(count, SpokenName(row.caption, kCountPart), hint);
  } else if (row.kind == RowKind::Payment) {
    payment = &AddSecondaryEdit(at, kPaymentRight);
    field_edits_[field] = payment;
    // The prompt first: showing it must not fill the amount, which starts empty.
    payment->SetPrompt(QString::fromUtf8(row.prompt));
    payment->SetTarget(&amount);
    payment->SetFillRule(row.rule, sheet_.Year());
    Bind(row.secondary_slot, *payment);
    const std::string_view part = row.part.empty() ? PromptedPart(row.prompt) : row.part;
    Describe(*payment, SpokenName(row.caption, part), hint);
  }
  field_hints_[field] = &AddHint(hint, payment ? kPaymentHintLeft : kHintLeft, at);

  if (!HasSecondEdit(row)) return;
  const int second_at = row.y + row.second.shift;
  if (payment) {
    CSubEdit& partner = AddSecondaryEdit(second_at, kPaymentRight);
    field_edits_[FieldIndex(row.number, 1)] = &partner;
    partner.SetPrompt(QString::fromUtf8(row.prompt));
    partner.SetTarget(&amount);
    partner.SetFillRule(row.second.rule, sheet_.Year());
    partner.SetPartner(payment);
    payment->SetPartner(&partner);
    Bind(row.second.slot, partner);
    Describe(partner, SpokenName(row.caption, row.second.part), second_hint);
    AddHint(second_hint, kPaymentHintLeft, second_at);
  } else {
    CMoneyEdit& second = AddAmountEdit(second_at);
    field_edits_[FieldIndex(row.number, 1)] = &second;
    Bind(row.second.slot, second);
    Describe(second, SpokenName(row.caption, row.second.part), second_hint);
    AddHint(second_hint, kHintLeft, second_at);
  }
}

CLabel& CDlgBody1::AddLabel(std::string_view text, const QRect& rect) {
  CLabel& label = labels_[label_count_++];
  label.Create(QString::fromUtf8(text), SS_LEFTNOWORDWRAP, rect, this, NextControlId());
  label.SetTextColor(kCaptionColour)
      .SetTransparent(true)
      .SetFontName(QStringLiteral("굴림체"))
      .SetFontSize(9)
      .SetFontBold(false);
  return label;
}

CLabel& CDlgBody1::AddHint(std::string_view text, int left, int at) {
  CLabel& hint = AddLabel(text, Edges(left, at, window_rect_.width() - kHintRightMargin, at + 16));
  hints_.push_back(&hint);
  return hint;
}

void CDlgBody1::UpdateHintTooltips() {
  if (!drawn_) {
    hints_pending_ = true;
    return;
  }
  // A hint cut off at its end or at the form's visible edge shows whole as
  // its tooltip, which needs the pointer.
  for (CLabel* hint : hints_) {
    const QString whole = hint->GetWindowText();
    const int shown = std::min(hint->geometry().right(), width() - 1) - hint->x() + 1;
    const bool cut = QFontMetrics(hint->GetFont()).horizontalAdvance(whole) >
                     std::min(shown, hint->contentsRect().width());
    hint->setToolTip(cut ? whole.simplified() : QString());
    if (cut)
      hint->ModifyStyle(0, SS_NOTIFY);
    else
      hint->ModifyStyle(SS_NOTIFY, 0);
  }
}

void CDlgBody1::AddHouseholdButton(int at) {
  household_button_ = new QPushButton(kHouseholdButtonText, this);
  household_button_->setGeometry(kHouseholdButtonPlace.translated(0, at));
  household_button_->setFocusPolicy(Qt::StrongFocus);  // by Tab as well as by the pointer
  household_button_->setAutoDefault(false);            // Enter in the form's edits never presses it
  household_button_->setCursor(Qt::PointingHandCursor);
  household_button_->installEventFilter(this);  // Enter moves on, as in the edits
  household_button_->setAccessibleDescription(
      QStringLiteral("가족을 한 사람씩 입력하면 인원과 공제를 계산합니다"));
  household_button_->show();
}

CMoneyEdit& CDlgBody1::AddAmountEdit(int at) {
  CMoneyEdit& edit = amount_edits_[amount_count_++];
  PlaceEdit(edit, kAmountLeft, at - 4, kAmountRight, at + 16);
  return edit;
}

CSubEdit& CDlgBody1::AddSecondaryEdit(int at, int right) {
  CSubEdit& edit = secondary_edits_[secondary_count_++];
  PlaceEdit(edit, kSecondaryLeft, at - 4, right, at + 16);
  return edit;
}

// An edit inside its frame (left, top, right, bottom): a blue border, a
// white strip along its top, then the edit itself.
void CDlgBody1::PlaceEdit(CEditTrans& edit, int left, int top, int right, int bottom) {
  auto* border = new CLabel(this);
  border->Create(QString(), SS_LEFT, Edges(left, top, right, bottom), this, NextControlId());
  border->SetBkColor(kEditFrameColour).SetUnspoken(true);
  auto* strip = new CLabel(this);
  strip->Create(QString(), SS_LEFT, Edges(left + 1, top + 1, right - 1, top + 4), this,
                NextControlId());
  strip->SetBkColor(kEditFrameInside).SetUnspoken(true);

  edit.setParent(this);
  edit.setGeometry(Edges(left + 1, top + 3, right - 1, bottom - 1));
  edit.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edit.SetDigitsOnly(true);
  edit.SetBkColor(CEditTrans::kRestBackground);
  edit.installEventFilter(this);  // where the focus is, and what it shows
  edit.show();
}

void CDlgBody1::AddCountArrows(CSubEdit& count, std::string_view caption, int at) {
  struct Arrow {
    int bitmap, top, bottom, step, limit;
    std::string_view action;
  };
  const Arrow arrows[] = {
      {res::bitmaps::kCountUp, at - 1, at + 3, +1, kMaximumCount, kStepUp},
      {res::bitmaps::kCountDown, at + 6, at + 10, -1, kMinimumCount, kStepDown},
  };
  for (const Arrow& a : arrows) {
    CMyBtn& arrow = arrows_[arrow_count_++];
    arrow.setParent(this);
    // A tab stop after its count edit; a click leaves the focus where it is.
    arrow.setFocusPolicy(Qt::TabFocus);
    arrow.LoadBitmaps(a.bitmap);
    arrow.setGeometry(Edges(kArrowLeft, a.top, kArrowRight, a.bottom));
    arrow.SetLinkedEdit(&count);
    arrow.SetStep(a.step);
    arrow.SetLimit(a.limit);
    arrow.setAccessibleName(SpokenName(caption, kCountPart, a.action));
    arrow.installEventFilter(this);  // brought into sight when tabbed to
    arrow.show();
  }
}

void CDlgBody1::AddInputBox(const FormRow& row, CMoneyEdit& amount, int at) {
  CBtnInputBox& button = input_boxes_[input_box_count_++];
  button.setParent(this);
  button.setGeometry(Edges(kSecondaryLeft, at - 2, kInputBoxRight, at + 18));
  button.SetRowName(SpokenName(row.caption));
  button.ShowBitmap(CBtnInputBox::kInputBitmap);
  button.SetTarget(&amount);
  button.installEventFilter(this);  // brought into sight when tabbed to
  if (row.estimate) {
    // The salary as it stands at the press.
    button.SetFillRule([this, estimate = row.estimate](int32_t) {
      return estimate(sheet_.Year(), ReadAmountNumber(FirstAmountEdit()->Utf8Text()));
    });
    // While applied, the estimate follows the salary it was made from.
    connect(FirstAmountEdit(), &QLineEdit::textChanged, &button, &CBtnInputBox::Refill);
  } else {
    button.SetFillRule(
        [this, rule = row.rule](int32_t number) { return rule(sheet_.Year(), number); });
  }
  button.show();
}

void CDlgBody1::Bind(int slot, const CEditTrans& edit) {
  if (slot == kUnbound) return;
  sheet_.Bind(static_cast<Slot>(slot), &edit.Binding());
  bound_slots_.push_back(static_cast<Slot>(slot));
}

void CDlgBody1::StartOver() {
  CMoneyEdit* total_salary = FirstAmountEdit();
  if (!total_salary) return;
  UseHousehold(std::nullopt);  // a fresh form types its counts again
  // The focus leaves any secondary edit first, by that edit's own rule; then
  // each is emptied as a focus loss leaves an empty edit. A hidden form (the
  // result view) leaves the focus alone: keys would go to an unseen edit.
  if (isVisible()) total_salary->setFocus();
  last_focused_ = total_salary;
  for (CSubEdit& edit : SecondaryEdits()) edit.Reset();
  // Last, so the amounts the emptied edits filled with "0" end empty too.
  for (CMoneyEdit& edit : AmountEdits()) edit.setText(QString());
}

int CDlgBody1::LineStep() const { return scroll::LineStep(ScrollMaximum()); }

int CDlgBody1::PageStep() const { return scroll::PageStep(ScrollMaximum()); }

int CDlgBody1::UpMove(int step) const { return scroll::UpMove(scroll_offset_, step); }

int CDlgBody1::DownMove(int step) const {
  return scroll::DownMove(scroll_offset_, ScrollMaximum(), step);
}

void CDlgBody1::ScrollBy(int move) {
  if (move == 0) return;
  scroll_offset_ += move;
  SetScrollPos(scroll_offset_);
  ScrollWindow(0, -move);  // a move down shifts the content up
}

void CDlgBody1::OnVScroll(int code, int pos) {
  switch (code) {
    case SB_LINEUP:
      ScrollBy(UpMove(LineStep()));
      break;
    case SB_LINEDOWN:
      ScrollBy(DownMove(LineStep()));
      break;
    case SB_PAGEUP:
      ScrollBy(UpMove(PageStep()));
      break;
    case SB_PAGEDOWN:
      ScrollBy(DownMove(PageStep()));
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      // The bar's range includes one position past the maximum; the content
      // stops at the maximum.
      ScrollBy(std::clamp(pos, 0, std::max(ScrollMaximum(), 0)) - scroll_offset_);
      break;
    default:
      break;  // top, bottom and the end of a scroll are not ours
  }
}

bool CDlgBody1::event(QEvent* event) {
  if (event->type() == QEvent::Paint && !drawn_) {
    drawn_ = true;
    // Once this first picture is on the screen.
    if (hints_pending_)
      QTimer::singleShot(0, this, [this] {
        hints_pending_ = false;
        UpdateHintTooltips();
      });
  }
  return CDialog::event(event);
}

void CDlgBody1::resizeEvent(QResizeEvent* event) {
  CDialog::resizeEvent(event);
  page_height_ = height();
  if (content_height_ == 0) return;  // not built yet
  UpdateHintTooltips();
  // The bar shows the offset the content keeps; a taller page may leave no
  // room for that offset, and then the content comes back to the new end.
  const int kept = std::clamp(scroll_offset_, 0, std::max(ScrollMaximum(), 0));
  if (kept != scroll_offset_) {
    ScrollWindow(0, scroll_offset_ - kept);
    scroll_offset_ = kept;
  }
  SetScrollInfo(0, content_height_, page_height_, scroll_offset_, true);
}

void CDlgBody1::wheelEvent(QWheelEvent* event) {
  // One line step per event whatever its delta. An event without a vertical
  // delta (a horizontal wheel) is no turn and goes on untouched.
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    CDialog::wheelEvent(event);
    return;
  }
  const int move = delta < 0 ? DownMove(LineStep()) : UpMove(LineStep());
  if (move == 0) {
    // Already at that end, so the main window would find it there too.
    event->accept();
    return;
  }
  ScrollBy(move);
  // The default handling passes the event on to the main window, which
  // scrolls the form one more step.
  CDialog::wheelEvent(event);
}

bool CDlgBody1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == household_button_ && event->type() == QEvent::KeyPress) {
    // Enter goes on through the form here too; Space presses the button.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      CEditTrans::EnterMove(*household_button_, !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  auto* edit = qobject_cast<CEditTrans*>(watched);
  if (edit && event->type() == QEvent::KeyPress &&
      StepCount(*edit, *static_cast<QKeyEvent*>(event)))
    return true;
  if (watched == household_button_ && event->type() == QEvent::FocusIn)
    ShowRowOf(*household_button_);
  if (event->type() == QEvent::FocusIn && watched->isWidgetType() && watched != household_button_) {
    if (edit) last_focused_ = edit;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Tab and Enter may move on to an edit or a button out of sight; bring
    // its row in.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
      ShowRowOf(*static_cast<QWidget*>(watched));
  }
  return CDialog::eventFilter(watched, event);
}

bool CDlgBody1::StepCount(const CEditTrans& edit, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down) return false;
  const bool up = key.key() == Qt::Key_Up;
  // Up and Down in a count edit step it as its arrows do.
  for (CMyBtn& arrow : CountArrows())
    if (arrow.LinkedEdit() == &edit && (arrow.Step() > 0) == up) {
      // A count the household fills in steps no more than its arrows do.
      if (arrow.isEnabled() && !edit.isReadOnly()) arrow.StepLinkedEdit();
      return true;
    }
  return false;
}

void CDlgBody1::ShowRowOf(const QWidget& edit) {
  // The row: every control whose middle lies within the height of the edit
  // with its frame: the amount edit, hint, input box or arrows.
  const QRect frame = edit.geometry().adjusted(-1, -3, 1, 1);
  QRect row = frame;
  for (QObject* object : children()) {
    auto* other = qobject_cast<QWidget*>(object);
    if (!other || other == VerticalScrollBar() || !other->isVisibleTo(this)) continue;
    const int middle = other->geometry().center().y();
    if (middle >= frame.top() && middle <= frame.bottom()) row |= other->geometry();
  }
  // The smallest move that shows it whole: down to its bottom, or up to its
  // top, and never beyond either end of the content.
  int move = 0;
  if (row.top() < 0)
    move = row.top();
  else if (row.bottom() >= page_height_)
    move = std::min(row.bottom() + 1 - page_height_, row.top());
  ScrollBy(std::clamp(move, -scroll_offset_, std::max(ScrollMaximum() - scroll_offset_, 0)));
}

QStringList CDlgBody1::OverLimitRows() const {
  QStringList rows;
  for (const CEditTrans* edit : field_edits_)
    if (edit && edit->IsOverLimit()) rows << edit->accessibleName();
  return rows;
}

void CDlgBody1::LockFields(const FieldSet& fields) {
  bool freed = false;
  for (int i = 0; i < kFieldCount; ++i) {
    if (fields.test(i) == locked_[i]) continue;
    freed = freed || !fields.test(i);
    SetLocked(i, fields.test(i));
  }
  if (freed) figures_.Refresh();  // the freed rows' saving tips again
}

void CDlgBody1::SetLocked(int field, bool locked) {
  locked_[field] = locked;
  const QString hint = QString::fromStdString(RowHint(RowOf(kInputFields[field]), sheet_.Year()));
  const QString note = locked ? kFromHousehold : QString();
  if (CBtnInputBox* button = field_switches_[field]) {
    button->setEnabled(!locked);
    button->setToolTip(note);
    button->Target()->setToolTip(note);
  }
  if (CEditTrans* edit = field_edits_[field]) {
    edit->setReadOnly(locked);
    edit->setToolTip(note);
    if (auto* count = qobject_cast<CSubEdit*>(edit)) count->Target()->setToolTip(note);
    for (CMyBtn& arrow : CountArrows()) {
      if (arrow.LinkedEdit() != edit) continue;
      arrow.setEnabled(!locked);
      arrow.setToolTip(note);
    }
  }
  if (CLabel* label = field_hints_[field]) {
    label->SetText(locked ? kFromHousehold : hint);
    label->SetTextColor(locked ? kFromHouseholdColour : kCaptionColour);
    UpdateHintTooltips();  // the hint says something else now
  }
  // No saving tip while locked; its own again, figure and all, once free.
  figures_.Describe(field);
}

void CDlgBody1::RestoreFocus() {
  if (last_focused_) last_focused_->setFocus(Qt::OtherFocusReason);
}

}  // namespace wendrup
