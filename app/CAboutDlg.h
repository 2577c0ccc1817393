// CAboutDlg: the about box - the program's name and version as a link to
// the home page, the credits and an OK button.
#pragma once

#include "controls/CLabel.h"
#include "platform/CDialog.h"

class QLabel;
class QPushButton;

namespace wendrup {

class CAboutDlg : public CDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

  // "2008년 Wendrup/Wendrup <1.1.9.7>" and a line feed.
  static QString VersionLine();
  static QString CreditsText();

  CLabel& VersionLabel() { return version_; }
  CLabel& CreditsLabel() { return credits_; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange() override;

 private:
  CLabel credits_;  // 1051
  CLabel version_;  // 1052
  QLabel* icon_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace wendrup
