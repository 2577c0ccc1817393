// The band above the result figures: warnings about entries that cannot be
// right, and the button that opens the saving tips.
#pragma once

#include <string>
#include <vector>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace wendrup {

class CResultNotes : public QWidget {
  Q_OBJECT

 public:
  explicit CResultNotes(QWidget* parent = nullptr);

  // One line each, prefixed "주의:"; none hides the warnings.
  void ShowWarnings(const std::vector<std::string>& warnings);
  // What the band shows now, a warning a line.
  QString WarningText() const { return warnings_.text(); }
  // Says what the button will show next: the tips, or the figures again.
  void SetTipsShown(bool shown);
  QPushButton& TipsButton() { return tips_; }

  // The band's height at `width`.
  int HeightFor(int width) const;

 signals:
  void TipsToggled();

 private:
  QLabel warnings_;
  QPushButton tips_;
};

}  // namespace wendrup
