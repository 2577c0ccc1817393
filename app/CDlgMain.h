// CDlgMain: the skinned main window - title band, calculator button, notice
// bar, the frame the panels cover, the three command buttons and the banner.
// Its controls follow the window's size by the anchoring recorded at start.
#pragma once

#include <functional>
#include <vector>

#include "app/CBDialog.h"
#include "controls/CLabel.h"
#include "controls/CMyBitmapButton.h"
#include "controls/CPictureEx.h"

namespace wendrup {

class CDlgMain : public CBDialog {
  Q_OBJECT

 public:
  explicit CDlgMain(QWidget* parent = nullptr);
  ~CDlgMain() override;

  // The rectangle of the frame (control 1000), which the panels cover.
  QRect FrameRect() const;

  CLabel& NoticeLabel() { return notice_; }
  CPictureEx& Banner() { return banner_; }
  CMyBitmapButton& CalculatorButton() { return calculator_; }
  CMyBitmapButton& ResultButton() { return result_button_; }
  CMyBitmapButton& SaveButton() { return save_button_; }
  CMyBitmapButton& StartOverButton() { return start_over_button_; }

  // What the calculator button starts; the host's calculator unless replaced.
  void SetCalculatorStarter(std::function<bool()> start) { start_calculator_ = std::move(start); }
  // Runs the about box; replaced by tests.
  void SetAboutBoxRunner(std::function<void()> run) { run_about_box_ = std::move(run); }

  // The smallest window, frame included, that dragging the border leaves.
  static constexpr QSize kMinimumWindowSize{400, 250};

 protected:
  bool OnInitDialog() override;
  void DoDataExchange() override;
  void OnOK() override {}  // Enter does nothing

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Which edges of the client area a control keeps its distance from.
  enum Edge : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8, kCentredX = 16 };
  struct Anchor {
    QWidget* control;
    unsigned edges;
    QRect at_start;  // the rectangle when the anchoring was recorded
  };

  void LayOutSkin();
  void RecordAnchoring();
  void ApplyAnchoring();
  void ShowAboutBox();

  // Members, in the order of the window's description.
  CPictureEx banner_;        // 1001
  QIcon icon_;               // 128
  CLabel frame_;             // 1000
  CLabel left_edge_;         // 1031
  CLabel right_edge_;        // 1032
  CLabel notice_;            // 1041
  CMyBitmapButton calculator_;  // 1023
  CLabel separator_;         // 1048
  CMyBitmapButton result_button_;      // 1022
  CMyBitmapButton save_button_;        // 1049
  CMyBitmapButton start_over_button_;  // 1030

  QSize client_at_start_;
  std::vector<Anchor> anchors_;
  std::function<bool()> start_calculator_;
  std::function<void()> run_about_box_;
};

}  // namespace wendrup
