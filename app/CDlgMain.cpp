// The main window's skin, layout and commands.
#include "app/CDlgMain.h"

#include <memory>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>

#include "BuildSettings.h"
#include "app/CAboutDlg.h"
#include "inputs/EntryWarnings.h"
#include "inputs/HouseholdExplanations.h"
#include "platform/ControlIds.h"
#include "platform/MessageBox.h"
#include "platform/ResourceIds.h"
#include "platform/Resources.h"
#include "platform/ScrollRule.h"
#include "platform/Shell.h"

namespace wendrup {
namespace {

namespace controls = res::controls;

// Which edges of the client area a control keeps its distance from; the
// skin table writes them by their initials.
enum Edge : unsigned {
  kNotMoved = 0,
  kLeft = 1,
  kTop = 2,
  kRight = 4,
  kBottom = 8,
  kCentredX = 16
};
constexpr unsigned L = kLeft, T = kTop, R = kRight, B = kBottom, CX = kCentredX;

// A control's rectangle at start-up as offsets plus multiples of the client
// width W and height H (x + x_w * W, and so on; a number not written is 0),
// and the edges it holds on resize.
struct SkinRect {
  int id = 0;
  int x = 0, x_w = 0;
  int y = 0, y_h = 0;
  int width = 0, width_w = 0;
  int height = 0, height_h = 0;
  unsigned edges = 0;
};

// clang-format off
constexpr SkinRect kSkin[] = {
    {.id = controls::kTopLeftCorner,
     .x = 0, .y = 0, .width = 4, .height = 41, .edges = L | T},
    {.id = controls::kTopEdge,
     .x = 4, .y = 0, .width = -4, .width_w = 1, .height = 41, .edges = L | T | R},
    {.id = controls::kTopRightCorner,
     .x = -4, .x_w = 1, .y = 0, .width = 4, .height = 41, .edges = T | R},
    {.id = controls::kBottomLeftCorner,
     .x = 0, .y = -8, .y_h = 1, .width = 4, .height = 8, .edges = L | B},
    {.id = controls::kBottomEdge,
     .x = 4, .y = -8, .y_h = 1, .width = -4, .width_w = 1, .height = 8, .edges = L | R | B},
    {.id = controls::kBottomRightCorner,
     .x = -4, .x_w = 1, .y = -8, .y_h = 1, .width = 4, .height = 8, .edges = R | B},
    {.id = controls::kLeftEdge,
     .x = 0, .y = 8, .width = 2, .height = -16, .height_h = 1, .edges = L | T | B},
    {.id = controls::kRightEdge,
     .x = -2, .x_w = 1, .y = 8, .width = 2, .height = -16, .height_h = 1, .edges = R | T | B},
    {.id = controls::kTitleLogo,
     .x = 5, .y = 4, .width = 259, .height = 30, .edges = kNotMoved},
    {.id = controls::kCalculatorButton,
     .x = -80, .x_w = 1, .y = 12, .width = 68, .height = 23, .edges = T | R},
    {.id = controls::kNoticeLeftCap,
     .x = 2, .y = 40, .width = 31, .height = 38, .edges = kNotMoved},
    {.id = controls::kNoticeMiddle,
     .x = 33, .y = 40, .width = -43, .width_w = 1, .height = 38, .edges = L | T | R},
    {.id = controls::kNoticeRightCap,
     .x = -10, .x_w = 1, .y = 40, .width = 8, .height = 38, .edges = T | R},
    {.id = controls::kNotice,
     .x = 37, .y = 53, .width = -47, .width_w = 1, .height = 20, .edges = kNotMoved},
    {.id = controls::kFrame,
     .x = 2, .y = 78, .width = -4, .width_w = 1, .height = -189, .height_h = 1, .edges = L | T | R | B},
    {.id = controls::kSeparator,
     .x = 2, .y = -111, .y_h = 1, .width = -4, .width_w = 1, .height = 2, .edges = L | R | B},
    {.id = controls::kResultButton,
     .x = 80, .y = -108, .y_h = 1, .width = 102, .height = 25, .edges = R | B},
    {.id = controls::kSaveButton,
     .x = 183, .y = -108, .y_h = 1, .width = 102, .height = 25, .edges = R | B},
    {.id = controls::kStartOverButton,
     .x = 286, .y = -108, .y_h = 1, .width = 102, .height = 25, .edges = R | B},
    {.id = controls::kBannerLine,
     .x = 2, .y = -81, .y_h = 1, .width = -4, .width_w = 1, .height = 3, .edges = L | R | B},
    // Centred: x is W/2 - 130.
    {.id = controls::kBanner,
     .x = -130, .y = -74, .y_h = 1, .width = 260, .height = 62, .edges = B | CX},
};
// clang-format on

constexpr QColor kEdgeBlue(156, 180, 214);

// The title band's height, and where its menu opens when a key opens it.
constexpr int kTitleBandHeight = 41;
constexpr int kTitleMenuLeft = 5;

// How long after the last change the inputs are kept: a pause in the
// typing, short enough that a sudden end loses at most the last keys.
constexpr int kKeepDelayMs = 300;

// One wheel step of a panel, whatever the size of the wheel's turn.
template <typename Panel>
void WheelStep(Panel& panel, bool down) {
  const int max = panel.ScrollMaximum(), pos = panel.ScrollPosition();
  const int step = scroll::LineStep(max);
  const int move = down ? scroll::DownMove(pos, max, step) : scroll::UpMove(pos, step);
  if (move != 0) panel.ScrollBy(move);
}

}  // namespace

CDlgMain::CDlgMain(QWidget* parent, NoticeSettings notices)
    : CBDialog(res::dialogs::kMain, parent),
      notices_(notice_, banner_, std::move(notices)),
      form_(this),
      result_panel_(this),
      start_calculator_(StartCalculator),
      show_message_([this](const QString& text) { ShowMessage(this, text); }) {
  // The saved report opens in the browser; when nothing takes it, the
  // person learns where the file is.
  save_options_.opener = [this](const QString& path) {
    return OpenFileWatched(path, this,
                           [this, path] { show_message_(ReportNotOpenedMessage(path)); });
  };
  run_about_box_ = [this] {
    CAboutDlg about(this);
    about.DoModal();
  };
}

CDlgMain::~CDlgMain() {
  notices_.Stop();  // the workers end before anything they feed goes away
  banner_.Unload();
}

void CDlgMain::KeepInputsNow() {
  keep_timer_.stop();
  input_files_.KeepLast();
}

void CDlgMain::done(int result) {
  // Off the screen first: keeping the inputs and stopping the workers (which
  // may wait up to a second for a stalled fetch to give up) come after.
  CBDialog::done(result);
  KeepInputsNow();
  notices_.Stop();
}

void CDlgMain::DoDataExchange() {
  DDX_Control(res::controls::kFrame, frame_);
  DDX_Control(res::controls::kLeftEdge, left_edge_);
  DDX_Control(res::controls::kRightEdge, right_edge_);
  DDX_Control(res::controls::kNotice, notice_);
  DDX_Control(res::controls::kSeparator, separator_);
  DDX_Control(res::controls::kBanner, banner_);
  DDX_Control(res::controls::kCalculatorButton, calculator_);
  DDX_Control(res::controls::kResultButton, result_button_);
  DDX_Control(res::controls::kSaveButton, save_button_);
  DDX_Control(res::controls::kStartOverButton, start_over_button_);
}

bool CDlgMain::OnInitDialog() {
  CBDialog::OnInitDialog();
  // The icon (two pictures to decode) is no part of the window's face: it
  // follows as soon as the window is up, not before.
  QTimer::singleShot(0, this, [this] { setWindowIcon(LoadIconResource(res::kProgramIcon)); });
  // Every control and the window itself on white.
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  LayOutSkin();
  frame_.SetTransparent(true).SetBorder(false);

  form_.Create(this);
  answer_band_.Create(QString(), SS_LEFT, QRect(), this, NextControlId());
  answer_band_.SetUp();
  answer_band_.hide();
  answer_band_.stackUnder(&form_);  // read before the figures, as it is seen
  PlacePanels();
  result_panel_.hide();
  notes_.hide();
  tips_.hide();

  RecordAnchoring();
  ApplyAnchoring();
  form_.update();
  update();

  if (banner_.LoadFromResource(res::kBannerGif, QStringLiteral("GIF"))) banner_.Draw();
  if (NoticesOn()) notices_.Start();
  notice_timer_.start(9000, this);
  banner_timer_.start(10000, this);
  // The banner is a link: it takes the pointer, and the presses and moves it
  // does not use itself go on to the window's banner handling.
  banner_.ModifyStyle(0, SS_NOTIFY);
  // The banner's hand cursor follows the pointer: moves over it must arrive.
  setMouseTracking(true);
  banner_.setMouseTracking(true);
  connect(&calculator_, &QAbstractButton::clicked, this, &CDlgMain::OnCalculator);
  connect(&result_button_, &QAbstractButton::clicked, this, &CDlgMain::OnResultButton);
  connect(&save_button_, &QAbstractButton::clicked, this, &CDlgMain::OnSave);
  connect(&start_over_button_, &QAbstractButton::clicked, this, &CDlgMain::OnStartOver);
  if (CMoneyEdit* first = form_.FirstAmountEdit()) first->setFocus();
  SetUpLastInputs();
  OrderAsDrawn();

  // The input file commands work from anywhere in the window.
  save_inputs_.setText(QStringLiteral("입력 저장(&S)..."));
  save_inputs_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  open_inputs_.setText(QStringLiteral("입력 불러오기(&O)..."));
  open_inputs_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  last_inputs_.setText(QStringLiteral("지난 입력 불러오기(&L)"));
  connect(&save_inputs_, &QAction::triggered, this, [this] { input_files_.SaveAs(); });
  connect(&open_inputs_, &QAction::triggered, this, [this] { ShowLoaded(input_files_.Open()); });
  connect(&last_inputs_, &QAction::triggered, this,
          [this] { ShowLoaded(input_files_.LoadLast()); });
  addAction(&save_inputs_);
  addAction(&open_inputs_);
  no_notices_.setText(QStringLiteral("공지사항 받지 않기(&N)"));
  no_notices_.setCheckable(true);
  no_notices_.setChecked(!NoticesOn());
  connect(&no_notices_, &QAction::toggled, this, &CDlgMain::SetNoticesOff);
  tips_action_.setText(QStringLiteral("절세 도움말"));
  tips_action_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  addAction(&tips_action_);
  connect(&tips_action_, &QAction::triggered, this, [this] {
    if (!result_view_) OnResultButton();
    ShowTips(!tips_shown_);
  });
  connect(&notes_, &CResultNotes::TipsToggled, this, [this] { ShowTips(!tips_shown_); });
  household_.setText(QStringLiteral("가족 명세(&G)..."));
  household_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(&household_, &QAction::triggered, this, &CDlgMain::OpenHousehold);
  addAction(&household_);
  connect(form_.HouseholdButton(), &QPushButton::clicked, this, &CDlgMain::OpenHousehold);
  couple_split_.setText(QStringLiteral("맞벌이 배분(&C)..."));
  connect(&couple_split_, &QAction::triggered, this, &CDlgMain::OpenCoupleSplit);
  // The result's working starts from the fields as the person filled them,
  // and while a household is in use, names its persons.
  // One household decision a computation: made for the sources, kept for
  // the layer after it.
  result_panel_.SetInputSources([this](Explanations& why) {
    const std::optional<Household>& household = form_.CurrentHousehold();
    computed_decision_.reset();
    if (household) computed_decision_ = DecideHousehold(form_.Year(), *household);
    ExplainInputSources(form_.Year(), form_.Fields(), household ? &*household : nullptr,
                        computed_decision_ ? &*computed_decision_ : nullptr, why);
  });
  result_panel_.SetExplanationsLayer([this](Explanations& why) {
    const std::optional<Household>& household = form_.CurrentHousehold();
    if (household && computed_decision_) ExplainHousehold(*household, *computed_decision_, why);
    computed_decision_.reset();
  });
  about_.setText(LoadStringResource(res::strings::kAboutMenuItem));
  connect(&about_, &QAction::triggered, this, &CDlgMain::ShowAboutBox);
  if (!about_.text().isEmpty()) {
    about_.setShortcut(QKeySequence(Qt::Key_F1));
    addAction(&about_);
  }
  // The title band's menu from anywhere in the window.
  qApp->installEventFilter(this);
  menu_key_.setShortcuts({QKeySequence(Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  connect(&menu_key_, &QAction::triggered, this, [this] { OnMenuKey(false); });
  addAction(&menu_key_);
  shift_menu_key_.setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  connect(&shift_menu_key_, &QAction::triggered, this, [this] { OnMenuKey(true); });
  addAction(&shift_menu_key_);
  if (!startup_inputs_.isEmpty())
    QTimer::singleShot(0, this, [this] { ShowLoaded(input_files_.Load(startup_inputs_)); });
  return true;
}

void CDlgMain::OrderAsDrawn() {
  // From the top of the window down: the calculator in the title band, the
  // notice, the band of kept inputs, the result view's answer and its tips
  // button, the panels, then the command buttons and the banner.
  QWidget* const drawn[] = {&calculator_,    &notice_,      &last_band_,         &answer_band_,
                            &notes_,         &form_,        &result_panel_,      &tips_,
                            &result_button_, &save_button_, &start_over_button_, &banner_};
  // A screen reader reads the children in their order; raising each in turn
  // puts them in this one. Each lies over the skin beneath it.
  for (QWidget* widget : drawn) widget->raise();
  // The Tab chain: each one's own Tab stops, in the order they had.
  std::vector<QWidget*> chain;
  for (QWidget* group : drawn) {
    QWidget* at = this;
    do {
      at = at->nextInFocusChain();
      if ((at == group || group->isAncestorOf(at)) && (at->focusPolicy() & Qt::TabFocus))
        chain.push_back(at);
    } while (at != this);
  }
  for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  // The figures are one Tab stop that moves with the current row: all of
  // them stand where the current one was put.
  if (result_panel_built_) {
    const QWidget& current = result_panel_.CurrentLabel();
    result_panel_.ChainTabOrder(current.previousInFocusChain(), current.nextInFocusChain());
  }
}

void CDlgMain::SetUpLastInputs() {
  last_band_.hide();
  if (!keep_last_) return;
  // Every change of a field reaches an edit's text: a count's arrows, an
  // input box, a household applied, a file loaded.
  keep_timer_.setSingleShot(true);
  keep_timer_.setInterval(kKeepDelayMs);
  connect(&keep_timer_, &QTimer::timeout, this, [this] { input_files_.KeepLast(); });
  // A session that ends asks first: the inputs are kept then.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &CDlgMain::KeepInputsNow);
  for (CMoneyEdit& edit : form_.AmountEdits())
    connect(&edit, &QLineEdit::textChanged, this, &CDlgMain::OnFieldEdited);
  for (CSubEdit& edit : form_.SecondaryEdits())
    connect(&edit, &QLineEdit::textChanged, this, &CDlgMain::OnFieldEdited);
  connect(&last_band_, &CLastInputsBand::Restore, this, &CDlgMain::RestoreLastInputs);
  connect(&last_band_, &CLastInputsBand::Dismiss, this, &CDlgMain::DismissLastInputs);
  connect(&last_band_, &CLastInputsBand::Typed, this, [this](const QKeyEvent& key) {
    DismissLastInputs();
    // The key goes on to the edit that now has the focus, as typed there.
    QKeyEvent again(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    key.count());
    if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &again);
  });
  dismiss_band_.setShortcut(QKeySequence(Qt::Key_Escape));
  dismiss_band_.setShortcutContext(Qt::WindowShortcut);
  dismiss_band_.setEnabled(false);
  connect(&dismiss_band_, &QAction::triggered, this, &CDlgMain::DismissLastInputs);
  addAction(&dismiss_band_);
  // What an earlier run kept stays at hand once this run's inputs are kept
  // in its place: a stray key that puts the band away loses nothing.
  input_files_.HoldLast();
  if (!startup_inputs_.isEmpty() || !input_files_.HaveLast()) return;
  last_band_.show();
  dismiss_band_.setEnabled(true);
  PlacePanels();
  last_band_.RestoreButton().setFocus(Qt::OtherFocusReason);
}

void CDlgMain::OnFieldEdited() {
  keep_timer_.start();
  // Typing into the form is a fresh start: the band goes.
  if (!restoring_ && !last_band_.isHidden()) DismissLastInputs();
}

void CDlgMain::RestoreLastInputs() {
  restoring_ = true;
  ShowLoaded(input_files_.LoadLast());
  restoring_ = false;
  DismissLastInputs();
}

void CDlgMain::DismissLastInputs() {
  const bool had_focus = last_band_.isAncestorOf(QApplication::focusWidget());
  last_band_.hide();
  dismiss_band_.setEnabled(false);
  PlacePanels();
  if (had_focus && !result_view_)
    if (CMoneyEdit* first = form_.FirstAmountEdit()) first->setFocus(Qt::OtherFocusReason);
}

void CDlgMain::PlacePanels() {
  const QRect frame = FrameRect();
  // The band offering the kept inputs back sits over the form while it waits.
  const int band = !last_band_.isHidden() ? CLastInputsBand::kHeight : 0;
  last_band_.setGeometry(frame.x(), frame.y(), frame.width(), band);
  form_.setGeometry(frame.adjusted(0, band, 0, 0));
  // The answer first: a band over the top of the frame; below it the band
  // of notes, then the figures or the tips.
  const int answer = CAnswerBand::kHeight;
  answer_band_.setGeometry(frame.x(), frame.y(), frame.width(), answer);
  // The rest is the result view's, placed once the panel is built for it.
  if (!result_panel_built_) return;
  const int notes = notes_.HeightFor(frame.width());
  notes_.setGeometry(frame.x(), frame.y() + answer, frame.width(), notes);
  result_panel_.setGeometry(frame.adjusted(0, answer + notes, 0, 0));
  tips_.setGeometry(frame.adjusted(0, answer + notes, 0, 0));
}

CDlgBody2& CDlgMain::ResultPanel() {
  BuildResultPanel();
  return result_panel_;
}

void CDlgMain::BuildResultPanel() {
  if (result_panel_built_) return;
  result_panel_built_ = true;
  // Its widget stands among the window's children from the start, so only
  // what it holds comes later; it stays hidden until a view shows it.
  result_panel_.Create(this);
  result_panel_.hide();
  PlacePanels();
  OrderAsDrawn();  // its Tab stops where it is drawn, not after the buttons
}

void CDlgMain::ComputeAndShow() {
  BuildResultPanel();
  result_panel_.ComputeAndShow();
  answer_band_.ShowAnswer(result_panel_.Sheet(), form_.OverLimitRows());
  notes_.ShowWarnings(EntryWarnings(form_.Fields()));
  PlacePanels();
}

namespace {

// The user's settings, or those of `file` when given.
std::unique_ptr<QSettings> OpenSettings(const QString& file) {
  if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QStringLiteral("wendrup"), QStringLiteral("wendrup"));
}

const QString kNoNoticesKey = QStringLiteral("notices/off");

}  // namespace

bool CDlgMain::NoticesOn() const {
  return !notices_off_for_run_ && !OpenSettings(settings_file_)->value(kNoNoticesKey).toBool();
}

void CDlgMain::SetNoticesOff(bool off) {
  OpenSettings(settings_file_)->setValue(kNoNoticesKey, off);
  notices_off_for_run_ = false;  // the person's own choice now
  if (off)
    notices_.Stop();
  else
    notices_.Start();
}

void CDlgMain::OnCalculator() {
  if (!start_calculator_ || start_calculator_()) return;
  show_message_(
      QStringLiteral("계산기 프로그램을 찾지 못했습니다.\n\n"
                     "gnome-calculator, kcalc, galculator, mate-calc, "
                     "qalculate-gtk, xcalc 가운데 하나를 설치해 주십시오."));
}

void CDlgMain::OnResultButton() {
  // The offer belongs to the form: a person who moves on has passed it by.
  if (!last_band_.isHidden()) DismissLastInputs();
  result_view_ = !result_view_;
  if (result_view_) {
    form_.hide();
    ComputeAndShow();  // afresh at every switch
    answer_band_.show();
    notes_.show();
    ShowTips(false);
    // The answer is what a person came for: a screen reader says it first.
    answer_band_.setFocus(Qt::OtherFocusReason);
    result_button_.LoadBitmaps(res::bitmaps::kBack, res::bitmaps::kBackPressed);
    result_button_.setText(QStringLiteral("이전으로"));
    notices_.AskUpdate();
  } else {
    result_panel_.hide();
    answer_band_.hide();
    notes_.hide();
    tips_.hide();
    tips_shown_ = false;
    form_.show();
    form_.RestoreFocus();  // not the next button in the window's order
    result_button_.LoadBitmaps(res::bitmaps::kResult, res::bitmaps::kResultPressed);
    result_button_.setText(QStringLiteral("결과보기"));
  }
}

void CDlgMain::OnSave() {
  ComputeAndShow();  // the sheet afresh, the panel refreshed even while hidden
  ReportSaveOptions options = save_options_;
  if (!options.show_message) options.show_message = show_message_;
  SaveReport(result_panel_.Sheet(), this, options, &report_memory_);
}

void CDlgMain::OnStartOver() { form_.StartOver(); }

void CDlgMain::ShowLoaded(bool loaded) {
  // The form is hidden behind the result: its figures are computed afresh.
  if (!loaded || !result_view_) return;
  ComputeAndShow();
  ShowTips(tips_shown_);
}

void CDlgMain::ShowTips(bool shown) {
  if (!result_view_) return;
  BuildResultPanel();
  tips_shown_ = shown;
  if (shown) {
    const std::optional<Household>& household = form_.CurrentHousehold();
    tips_.ShowTips(form_.Year(), form_.Fields(),
                   household ? HouseholdFields(*household) : FieldSet{});
  }
  tips_.setVisible(shown);
  result_panel_.setVisible(!shown);
  notes_.SetTipsShown(shown);
  if (shown) tips_.setFocus(Qt::OtherFocusReason);
}

void CDlgMain::OpenHousehold() {
  if (household_dialog_) {
    household_dialog_->activateWindow();
    return;
  }
  auto* dialog = new CDlgHousehold(this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->ShowHousehold(form_.CurrentHousehold(), form_.CurrentHousehold().has_value());
  connect(dialog, &CDlgHousehold::Applied, this, [this](const Household& household) {
    form_.UseHousehold(household);
    ShowLoaded(true);
  });
  connect(dialog, &CDlgHousehold::Stopped, this, [this] {
    form_.UseHousehold(std::nullopt);
    ShowLoaded(true);
  });
  household_dialog_ = dialog;
  dialog->open();  // modal over the window, without a loop of its own
}

void CDlgMain::OpenCoupleSplit() {
  if (couple_dialog_) {
    couple_dialog_->activateWindow();
    return;
  }
  auto* dialog = new CDlgCoupleSplit(form_.Fields(), form_.CurrentHousehold(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  if (choose_couple_file_) dialog->SetFileChooser(choose_couple_file_);
  connect(dialog, &CDlgCoupleSplit::Applied, this, [this](const Household& household) {
    form_.UseHousehold(household);
    ShowLoaded(true);
  });
  couple_dialog_ = dialog;
  dialog->open();
}

void CDlgMain::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {  // a horizontal wheel: nothing here scrolls across
    event->accept();
    return;
  }
  const bool down = delta < 0;  // turned towards the user
  if (result_view_)
    WheelStep(result_panel_, down);
  else
    WheelStep(form_, down);
  event->accept();
}

void CDlgMain::LayOutSkin() {
  const int w = width(), h = height();
  for (const SkinRect& s : kSkin) {
    QWidget* control = GetDlgItem(s.id);
    if (!control) continue;
    const int x = s.edges & CX ? w / 2 + s.x : s.x + s.x_w * w;
    control->setGeometry(x, s.y + s.y_h * h, s.width + s.width_w * w, s.height + s.height_h * h);
  }

  left_edge_.SetBkColor(kEdgeBlue);
  right_edge_.SetBkColor(kEdgeBlue);
  separator_.SetBkColor(QColor(238, 238, 238));

  const QCursor hand(Qt::PointingHandCursor);
  const std::pair<CMyBitmapButton*, std::pair<int, int>> buttons[] = {
      {&calculator_, {res::bitmaps::kCalculator, res::bitmaps::kCalculatorPressed}},
      {&result_button_, {res::bitmaps::kResult, res::bitmaps::kResultPressed}},
      {&save_button_, {res::bitmaps::kSave, res::bitmaps::kSavePressed}},
      {&start_over_button_, {res::bitmaps::kStartOver, res::bitmaps::kStartOverPressed}},
  };
  for (const auto& [button, bitmaps] : buttons) {
    button->LoadBitmaps(bitmaps.first, bitmaps.second);
    button->SetCursor(hand);
  }

  notice_.SetBkColor(QColor(88, 183, 0))
      .SetTextColor(QColor(244, 244, 244))
      .SetTransparent(true)
      .SetFontName(QStringLiteral("굴림체"))
      .SetFontSize(9)
      .SetFontUnderline(true)
      .SetLink(true, false)
      .SetLinkCursor(hand)
      .SetLinkURL(QString::fromUtf8(kHomeUrl));
}

void CDlgMain::RecordAnchoring() {
  client_at_start_ = size();
  anchors_.clear();
  for (const SkinRect& s : kSkin)
    if (QWidget* control = GetDlgItem(s.id); control && s.edges != kNotMoved)
      anchors_.push_back({control, s.edges, control->geometry()});
}

void CDlgMain::ApplyAnchoring() {
  if (anchors_.empty()) return;
  const int w = width(), h = height();
  const int w0 = client_at_start_.width(), h0 = client_at_start_.height();
  setUpdatesEnabled(false);  // every control moves, then one repaint
  for (const Anchor& a : anchors_) {
    const QRect r = a.at_start;
    const int right_gap = w0 - (r.x() + r.width());
    const int bottom_gap = h0 - (r.y() + r.height());
    int x = r.x(), width = r.width(), y = r.y(), height = r.height();
    if (a.edges & kCentredX)
      x = w / 2 - r.width() / 2;
    else if ((a.edges & kLeft) && (a.edges & kRight))
      width = w - r.x() - right_gap;
    else if (a.edges & kRight)
      x = w - right_gap - r.width();
    if ((a.edges & kTop) && (a.edges & kBottom))
      height = h - r.y() - bottom_gap;
    else if (a.edges & kBottom)
      y = h - bottom_gap - r.height();
    a.control->setGeometry(x, y, width, height);
  }
  setUpdatesEnabled(true);
  update();
}

QRect CDlgMain::FrameRect() const { return frame_.geometry(); }

void CDlgMain::timerEvent(QTimerEvent* event) {
  if (event->timerId() == notice_timer_.timerId())
    notices_.OnNoticeTimer();
  else if (event->timerId() == banner_timer_.timerId())
    notices_.OnBannerTimer();
  else
    CBDialog::timerEvent(event);
}

void CDlgMain::mouseMoveEvent(QMouseEvent* event) {
  if (notices_.IsOverBanner(event->position().toPoint()))
    banner_.setCursor(Qt::PointingHandCursor);
  else
    banner_.unsetCursor();
  CBDialog::mouseMoveEvent(event);
}

void CDlgMain::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) notices_.ClickBanner(event->position().toPoint());
  CBDialog::mousePressEvent(event);
}

void CDlgMain::resizeEvent(QResizeEvent* event) {
  CBDialog::resizeEvent(event);
  ApplyAnchoring();
  PlacePanels();
}

void CDlgMain::showEvent(QShowEvent* event) {
  CBDialog::showEvent(event);
  ApplyMinimumSize();
}

void CDlgMain::moveEvent(QMoveEvent* event) {
  CBDialog::moveEvent(event);
  // A window manager frames the window after it is shown, which moves the
  // client area; only then are the frame's margins known.
  ApplyMinimumSize();
}

void CDlgMain::ApplyMinimumSize() {
  // The minimum holds for the whole window, frame included.
  const QSize frame = frameGeometry().size() - size();
  const QSize minimum = (kMinimumWindowSize - frame).expandedTo(QSize(0, 0));
  if (minimum != minimumSize()) setMinimumSize(minimum);
}

void CDlgMain::ShowAboutBox() {
  if (run_about_box_) run_about_box_();
}

// The window manager gives a program no entry of its own in the window menu,
// so the input file commands and the about item live in a menu of the title
// band: its context menu, or F10 and the Menu key from anywhere in the window.
void CDlgMain::contextMenuEvent(QContextMenuEvent* event) {
  if (event->pos().y() >= kTitleBandHeight) {
    CBDialog::contextMenuEvent(event);
    return;
  }
  ShowTitleBandMenu(event->globalPos(), false);
}

void CDlgMain::ShowTitleBandMenu(const QPoint& at, bool by_key) {
  QMenu menu(this);
  menu.addAction(&save_inputs_);
  menu.addAction(&open_inputs_);
  last_inputs_.setEnabled(input_files_.HaveLast());
  menu.addAction(&last_inputs_);
  menu.addSeparator();
  menu.addAction(&no_notices_);
  menu.addAction(&household_);
  menu.addAction(&couple_split_);
  if (!about_.text().isEmpty()) {
    menu.addSeparator();
    menu.addAction(&about_);
  }
  // Each item's shortcut written beside it, as in a menu bar's menu.
  for (QAction* action : menu.actions()) action->setShortcutVisibleInContextMenu(true);
  if (by_key) {
    // Opened by a key, the menu starts on its first item, as a menu bar's does.
    QTimer::singleShot(0, &menu, [&menu] {
      for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled()) {
          menu.setActiveAction(action);
          return;
        }
    });
  }
  menu.exec(at);
}

bool CDlgMain::eventFilter(QObject* watched, QEvent* event) {
  // The desktop turns the Menu key into a context menu for the focused
  // control before the key itself arrives; in this window it is the band's.
  if (event->type() == QEvent::ContextMenu && !sending_edit_menu_ &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
      OnMenuKey(false);
      return true;
    }
  }
  return CBDialog::eventFilter(watched, event);
}

void CDlgMain::OnMenuKey(bool shift) {
  // Shift+F10 in an edit opens the edit's own menu, at its cursor.
  QWidget* focus = QApplication::focusWidget();
  if (shift && focus && window()->isAncestorOf(focus)) {
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
      const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent menu_event(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
      sending_edit_menu_ = true;
      QApplication::sendEvent(edit, &menu_event);
      sending_edit_menu_ = false;
      return;
    }
  }
  // At the band: under the title, at its left.
  ShowTitleBandMenu(mapToGlobal(QPoint(kTitleMenuLeft, kTitleBandHeight)), true);
}

void CDlgMain::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && !about_.text().isEmpty()) {
    ShowAboutBox();
    return;
  }
  CBDialog::keyPressEvent(event);
}

}  // namespace wendrup
