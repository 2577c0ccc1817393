// CWinApp: the application object. Run makes the Qt application and hands
// over to InitInstance, which runs the program's main window.
#pragma once

namespace wendrup {

class CWinApp {
 public:
  virtual ~CWinApp() = default;

  // Creates the QApplication, runs InitInstance and returns the exit status.
  int Run(int& argc, char** argv);

 protected:
  // Start-up; the program ends when it returns, with the status returned.
  virtual int InitInstance() = 0;
};

}  // namespace wendrup
