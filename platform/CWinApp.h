// CWinApp: the application object. Run makes the Qt application and hands
// over to InitInstance, which runs the program's main window.
#pragma once

class QWidget;

namespace wendrup {

class CWinApp {
 public:
  virtual ~CWinApp() = default;

  // Creates the QApplication, runs InitInstance and returns the exit status.
  int Run(int& argc, char** argv);

  // The main window while it exists; workers find it here.
  QWidget* m_pMainWnd = nullptr;

 protected:
  // Start-up; the program ends when it returns.
  virtual void InitInstance() = 0;
};

}  // namespace wendrup
