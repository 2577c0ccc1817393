// CDlgMain: the skinned main window - title band, calculator button, notice
// bar, the frame the panels cover, the three command buttons and the banner.
// Its controls follow the window's size by the anchoring recorded at start.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAction>
#include <QBasicTimer>
#include <QPointer>
#include <QTimer>

#include "app/CBDialog.h"
#include "app/CDlgCoupleSplit.h"
#include "app/CLastInputsBand.h"
#include "app/CResultNotes.h"
#include "app/CTaxTipsView.h"
#include "app/InputFiles.h"
#include "controls/CLabel.h"
#include "controls/CMyBitmapButton.h"
#include "controls/CPictureEx.h"
#include "form/CDlgBody1.h"
#include "form/CDlgHousehold.h"
#include "inputs/HouseholdRules.h"
#include "net/NoticeService.h"
#include "results/CAnswerBand.h"
#include "results/CDlgBody2.h"
#include "results/ReportSaver.h"

namespace wendrup {

class CDlgMain : public CBDialog {
  Q_OBJECT

 public:
  // `notices` says where the notices come from; tests point it elsewhere.
  explicit CDlgMain(QWidget* parent = nullptr, NoticeSettings notices = {});
  ~CDlgMain() override;

  // The rectangle of the frame (control 1000), which the panels cover.
  QRect FrameRect() const;

  CLabel& NoticeLabel() { return notice_; }
  NoticeService& Notices() { return notices_; }
  CPictureEx& Banner() { return banner_; }
  CMyBitmapButton& CalculatorButton() { return calculator_; }
  CMyBitmapButton& ResultButton() { return result_button_; }
  CMyBitmapButton& SaveButton() { return save_button_; }
  CMyBitmapButton& StartOverButton() { return start_over_button_; }
  CDlgBody1& InputForm() { return form_; }
  // The result panel, built when it is first needed (most starts never
  // show it): the result view, the save button, or this call.
  CDlgBody2& ResultPanel();
  bool IsResultView() const { return result_view_; }
  // The result view's band of warnings and the saving tips that its button
  // (or Ctrl+T, from either view) opens in place of the figures.
  CResultNotes& ResultNotes() { return notes_; }
  CTaxTipsView& TaxTips() { return tips_; }
  bool IsTipsShown() const { return tips_shown_; }

  // Where and how the save button writes and opens the report; tests
  // replace the directory and the opener.
  void SetReportSaveOptions(ReportSaveOptions options) { save_options_ = std::move(options); }

  // What the calculator button starts; the host's calculator unless replaced.
  // When it starts nothing, a message says so.
  void SetCalculatorStarter(std::function<bool()> start) { start_calculator_ = std::move(start); }
  // Shows a message (a missing calculator, a report no browser opened); a
  // message box unless replaced by tests.
  void SetMessageShower(std::function<void(const QString&)> show) {
    show_message_ = std::move(show);
  }
  // Runs the about box; replaced by tests.
  void SetAboutBoxRunner(std::function<void()> run) { run_about_box_ = std::move(run); }

  // Saving and loading the form's inputs (the title band's menu, Ctrl+S
  // and Ctrl+O); tests replace the file dialogs and the state directory.
  InputFiles& Inputs() { return input_files_; }
  // The household dialog while it is open (the title band's menu, Ctrl+G,
  // or the form's button), else nullptr.
  CDlgHousehold* HouseholdDialog() const { return household_dialog_; }
  // The couple's split ("맞벌이 배분..." in the title band's menu) while it is
  // open, else nullptr; tests replace the dialog's file chooser.
  CDlgCoupleSplit* CoupleSplitDialog() const { return couple_dialog_; }
  void SetCoupleFileChooser(std::function<QString()> choose) {
    choose_couple_file_ = std::move(choose);
  }
  // A file to load once the window is up (the command line's FILE).
  void SetStartupInputs(const QString& path) { startup_inputs_ = path; }
  // The program's own run, before Create: the inputs are kept as they
  // change, so that no end (the close box, a logout, a killed process)
  // loses them, and at a start without a file the kept ones are offered
  // back in a band over the form. Without it they are kept at quit only.
  void KeepLastInputs() { keep_last_ = true; }
  // Keeps the inputs now (an end the window is told of by a signal).
  void KeepInputsNow();
  // The band offering the kept inputs back; shown only while it waits.
  CLastInputsBand& LastInputsBand() { return last_band_; }

  // The notice switch: kept in the user's settings (`settings_file`, an
  // INI file, for tests; empty: the user's own); before Create, `wendrup
  // --no-notices` turns the notices off for this run. While off, the
  // program opens no connection at all.
  void SetSettingsFile(const QString& settings_file) { settings_file_ = settings_file; }
  void SetNoticesOffForThisRun() { notices_off_for_run_ = true; }
  bool NoticesOn() const;
  QAction& NoNoticesAction() { return no_notices_; }
  // The answer band over the result panel in the result view.
  CAnswerBand& AnswerBand() { return answer_band_; }

  // The smallest window, frame included, that dragging the border leaves.
  static constexpr QSize kMinimumWindowSize{400, 250};

 protected:
  bool OnInitDialog() override;
  void DoDataExchange() override;
  void OnOK() override {}  // Enter does nothing

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The household's decision of the computation under way: made for the
  // sources before it, kept for the working after it.
  std::optional<HouseholdDecision> computed_decision_;
  struct Anchor {
    QWidget* control;
    unsigned edges;
    QRect at_start;  // the rectangle when the anchoring was recorded
  };

  void LayOutSkin();
  void ApplyMinimumSize();
  void RecordAnchoring();
  void ApplyAnchoring();
  void ShowAboutBox();
  void PlacePanels();
  void BuildResultPanel();
  void OnResultButton();
  void OnSave();
  void OnStartOver();
  // After the form took a file's fields (`loaded`): the shown result follows.
  void ShowLoaded(bool loaded);
  // The result panel computed afresh, and the answer band with it.
  void ComputeAndShow();
  void SetNoticesOff(bool off);
  void OnCalculator();
  // The tips in place of the figures, or the figures again.
  void ShowTips(bool shown);
  void OpenHousehold();
  void OpenCoupleSplit();
  void SetUpLastInputs();
  // Puts the children, for a screen reader, and the Tab chain in the order
  // the window shows them, from the top down; again after a view is built.
  void OrderAsDrawn();
  // The title band's menu at `at` (global); opened by a key, its first item
  // is current.
  void ShowTitleBandMenu(const QPoint& at, bool by_key);
  void OnMenuKey(bool shift);
  // The kept inputs taken back, or the band that offers them put away.
  void RestoreLastInputs();
  void DismissLastInputs();
  void OnFieldEdited();

  // Members, in the order of the window's description.
  CPictureEx banner_;                  // 1001
  CLabel frame_;                       // 1000
  CLabel left_edge_;                   // 1031
  CLabel right_edge_;                  // 1032
  CLabel notice_;                      // 1041
  CMyBitmapButton calculator_;         // 1023
  CLabel separator_;                   // 1048
  CMyBitmapButton result_button_;      // 1022
  CMyBitmapButton save_button_;        // 1049
  CMyBitmapButton start_over_button_;  // 1030
  // After the label and the banner it feeds, so it stops before they go.
  NoticeService notices_;
  QBasicTimer notice_timer_;  // 100: the next notice every 9 s
  QBasicTimer banner_timer_;  // 200: the banner countdown every 10 s

  bool result_view_ = false;
  CDlgBody1 form_;
  CDlgBody2 result_panel_;
  bool result_panel_built_ = false;
  CResultNotes notes_{this};
  CTaxTipsView tips_{this};
  QAction tips_action_;
  bool tips_shown_ = false;

  InputFiles input_files_{form_, *this};
  QAction save_inputs_;
  QAction open_inputs_;
  QAction last_inputs_;
  QAction household_;
  QPointer<CDlgHousehold> household_dialog_;
  QAction couple_split_;
  QPointer<CDlgCoupleSplit> couple_dialog_;
  std::function<QString()> choose_couple_file_;
  QAction about_;  // without a text when the program has no about box
  CLastInputsBand last_band_{this};
  QAction dismiss_band_;  // Escape, while the band waits
  QTimer keep_timer_;     // the inputs kept a moment after the last change
  bool keep_last_ = false;
  bool restoring_ = false;
  QAction no_notices_;
  QAction menu_key_;        // F10 and the Menu key: the title band's menu
  QAction shift_menu_key_;  // Shift+F10: the same, or an edit's own menu
  bool sending_edit_menu_ = false;
  QString startup_inputs_;
  QString settings_file_;
  bool notices_off_for_run_ = false;
  CAnswerBand answer_band_;

  QSize client_at_start_;
  std::vector<Anchor> anchors_;
  std::function<bool()> start_calculator_;
  std::function<void()> run_about_box_;
  std::function<void(const QString&)> show_message_;
  ReportSaveOptions save_options_;
  ReportSaveMemory report_memory_;
};

}  // namespace wendrup
