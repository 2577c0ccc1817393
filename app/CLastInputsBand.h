// CLastInputsBand: the band over the form, at start, while the inputs kept
// from an earlier run wait to be taken back. Its 불러오기 button has the
// focus, so Enter brings them back; 닫기, Escape or typing into the form
// puts the band away.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QKeyEvent;

namespace wendrup {

class CLastInputsBand : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 34;

  explicit CLastInputsBand(QWidget* parent = nullptr);

  QPushButton& RestoreButton() { return restore_; }
  QPushButton& DismissButton() { return dismiss_; }
  QString Text() const { return text_.text(); }

 signals:
  void Restore();
  void Dismiss();
  // A key that types (a digit, a letter) pressed on the band's buttons: it
  // was meant for the form.
  void Typed(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel text_;
  QPushButton restore_;
  QPushButton dismiss_;
};

}  // namespace wendrup
