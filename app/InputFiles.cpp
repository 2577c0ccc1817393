// The input file commands of the main window.
#include "app/InputFiles.h"

#include <sys/stat.h>

#include <cstring>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "form/CDlgBody1.h"
#include "inputs/InputFile.h"
#include "platform/MessageBox.h"
#include "results/ReportFile.h"

namespace wendrup {
namespace {

const QString kFileFilter = QStringLiteral("입력 파일 (*.txt);;모든 파일 (*)");
const QString kFileSuffix = QStringLiteral("txt");
constexpr mode_t kUserOnly = 0600;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), text.size()); }

// Qt's save dialog, which adds the suffix itself so that it asks about
// overwriting the file that is then written.
QString AskSavePath(QWidget* parent, const QString& dir) {
  QFileDialog dialog(parent, QStringLiteral("입력 저장"), dir, kFileFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kFileSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString WithInputFileSuffix(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  return path + u'.' + kFileSuffix;
}

QString InputFiles::StateDir() const {
  if (!options_.state_dir.isEmpty()) return options_.state_dir;
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative value is to be ignored.
  const QString base = QDir::isAbsolutePath(state) ? state : QDir::homePath() + "/.local/state";
  return base + "/wendrup";
}

QString InputFiles::LastInputsPath() const { return StateDir() + "/last-input.txt"; }

bool InputFiles::HaveLast() const { return held_last_ || QFileInfo(LastInputsPath()).isFile(); }

void InputFiles::Show(const QString& text) {
  if (options_.show_message)
    options_.show_message(text);
  else
    ShowMessage(&window_, text);
}

// The file of what the form holds: the household's lines in place of the
// fields it decides.
std::string InputFiles::Text() const {
  const std::optional<Household>& household = form_.CurrentHousehold();
  return InputFileText(form_.Year(), form_.Fields(), household ? &*household : nullptr);
}

bool InputFiles::Save(const QString& path) {
  // A device or FIFO the person chose is written into, never replaced; one
  // without a reader fails rather than freezing the window.
  const std::string file = QFile::encodeName(path).toStdString();
  const Result<std::string> written =
      WriteReplacing(file, Text(), kUserOnly, ExistingNode::WriteIntoNoWait);
  if (written.Ok()) return true;
  Show(QStringLiteral("입력을 저장할 수 없습니다: %1")
           .arg(FromUtf8(Quoted(file) + ": " + WriteFailureReason(file, written.Error()))));
  return false;
}

bool InputFiles::RefuseLoad(const std::string& error) {
  Show(QStringLiteral("입력을 불러올 수 없습니다: %1").arg(FromUtf8(error)));
  return false;
}

bool InputFiles::Load(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  // The read error names the file; a parse error is named by LoadText.
  const Result<std::string> text = ReadInputFile(name, true);
  if (!text.Ok()) return RefuseLoad(text.Message());
  return LoadText(name, text.Value());
}

bool InputFiles::LoadText(const std::string& name, const std::string& text) {
  const auto refuse = [this](const std::string& error) { return RefuseLoad(error); };
  const InputFile file = ParseInputFile(text, Audience::Window);
  if (file.error) return refuse(Quoted(name) + ": " + DescribeError(*file.error));
  // The form's hints and rules are its year's.
  if (file.year != &form_.Year())
    return refuse(Quoted(name) + ": " + std::to_string(file.year->year) +
                  "년 귀속 입력입니다: 이 창은 " + std::to_string(form_.Year().year) +
                  "년 귀속을 계산합니다");
  form_.SetFields(file.values);
  form_.UseHousehold(file.household);
  return true;
}

void InputFiles::HoldLast() {
  const Result<std::string> text =
      ReadInputFile(QFile::encodeName(LastInputsPath()).toStdString(), true);
  if (text.Ok()) held_last_ = text.Value();
}

bool InputFiles::LoadLast() {
  if (!held_last_) return Load(LastInputsPath());
  return LoadText(QFile::encodeName(LastInputsPath()).toStdString(), *held_last_);
}

void InputFiles::SaveAs() {
  const QString path = WithInputFileSuffix(options_.choose_file ? options_.choose_file(true)
                                                                : AskSavePath(&window_, last_dir_));
  if (path.isEmpty()) return;
  last_dir_ = QFileInfo(path).absolutePath();
  Save(path);
}

bool InputFiles::Open() {
  const QString path = options_.choose_file
                           ? options_.choose_file(false)
                           : QFileDialog::getOpenFileName(&window_, QStringLiteral("입력 불러오기"),
                                                          last_dir_, kFileFilter);
  if (path.isEmpty()) return false;
  last_dir_ = QFileInfo(path).absolutePath();
  return Load(path);
}

void InputFiles::KeepLast() {
  const FieldValues values = form_.Fields();
  if (!form_.CurrentHousehold() &&
      std::none_of(values.begin(), values.end(), [](const auto& v) { return v.value_or(0) != 0; }))
    return;  // an empty form would only lose the inputs kept before
  const QByteArray dir = QFile::encodeName(StateDir());
  // The directory and its parents, private to the user.
  for (qsizetype at = 1; at <= dir.size(); ++at)
    if (at == dir.size() || dir[at] == '/') mkdir(dir.left(at).constData(), 0700);
  // Silent: nothing can be done about it while the program ends.
  [[maybe_unused]] const Result<void> kept =
      ReplaceFile(QFile::encodeName(LastInputsPath()).toStdString(), Text(), kUserOnly);
}

}  // namespace wendrup
