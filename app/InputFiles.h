// Saving and loading what the form holds: the input file of the settle tool
// (UTF-8 Name=Value lines), written in one step with mode 0600 as it holds
// salary data. At quit the inputs are also kept in the user's state
// directory, from where a menu item brings them back; nothing is loaded
// unasked.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>

class QWidget;

namespace wendrup {

class CDlgBody1;

// The name saving writes for a chosen `path`: with ".txt" added when its
// file name has no suffix, as the save dialog adds it to a typed name.
QString WithInputFileSuffix(const QString& path);

struct InputFileOptions {
  // Asks for the file to save to (`save`) or to load; empty for none chosen.
  // Qt's file dialogs unless replaced.
  std::function<QString(bool save)> choose_file;
  // Shows a failure; a message box over the window unless replaced.
  std::function<void(const QString& text)> show_message;
  // Where the last inputs are kept; empty: $XDG_STATE_HOME/wendrup, else
  // ~/.local/state/wendrup.
  QString state_dir;
};

class InputFiles {
 public:
  // `form` and `window` must outlive this.
  InputFiles(CDlgBody1& form, QWidget& window) : form_(form), window_(window) {}

  void SetOptions(InputFileOptions options) { options_ = std::move(options); }

  // Writes the form's fields to `path`; a failure is shown. True on success.
  bool Save(const QString& path);
  // Shows the fields of the file at `path` in the form; a file with an
  // error is shown as one message naming the line and leaves the form as
  // it was. True on success.
  bool Load(const QString& path);

  // The menu's commands: a file asked for, then Save or Load. Open and
  // LoadLast are true when the form now shows a file's fields. LoadLast
  // brings back the inputs held at start (HoldLast), else those kept now.
  void SaveAs();
  bool Open();
  bool LoadLast();

  // Keeps the inputs unless the form is empty; silent. At quit, and while
  // the inputs are kept as they change, after each change.
  void KeepLast();
  // At start, before anything is kept: holds the inputs an earlier run
  // kept, so that they can still be brought back once this run's inputs
  // have taken their place in the file.
  void HoldLast();
  bool HaveLast() const;
  QString LastInputsPath() const;

 private:
  QString StateDir() const;
  std::string Text() const;
  void Show(const QString& text);
  // Shows why a file could not be loaded; false.
  bool RefuseLoad(const std::string& error);
  // Shows the fields of the input file `text`, read from `name`.
  bool LoadText(const std::string& name, const std::string& text);

  CDlgBody1& form_;
  QWidget& window_;
  InputFileOptions options_;
  QString last_dir_;  // where the last file was chosen
  std::optional<std::string> held_last_;
};

}  // namespace wendrup
