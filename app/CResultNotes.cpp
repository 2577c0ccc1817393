// The result view's band of warnings and its tips button.
#include "app/CResultNotes.h"

#include <QHBoxLayout>

namespace wendrup {
namespace {

const QColor kWarningColour(176, 40, 32);
constexpr int kMargin = 4;

}  // namespace

CResultNotes::CResultNotes(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  QPalette red = warnings_.palette();
  red.setColor(QPalette::WindowText, kWarningColour);
  warnings_.setPalette(red);
  warnings_.setWordWrap(true);
  // Plain text shows any markup characters in a warning as they are and keeps the line feeds that
  // ShowWarnings puts between warnings.
  warnings_.setTextFormat(Qt::PlainText);
  warnings_.setAccessibleName(QStringLiteral("입력 확인"));
  warnings_.hide();

  SetTipsShown(false);
  // A click only passes the signal on; the button's text changes when the owner calls
  // SetTipsShown.
  connect(&tips_, &QPushButton::clicked, this, &CResultNotes::TipsToggled);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  layout->addWidget(&warnings_, 1);
  layout->addStretch(0);
  layout->addWidget(&tips_, 0, Qt::AlignTop);
}

// An empty list hides the label, which changes what HeightFor returns, so the band must be placed
// again after this call.
void CResultNotes::ShowWarnings(const std::vector<std::string>& warnings) {
  QStringList lines;
  for (const std::string& warning : warnings)
    lines << QStringLiteral("주의: ") + QString::fromStdString(warning);
  warnings_.setText(lines.join(u'\n'));
  warnings_.setVisible(!lines.isEmpty());
}

void CResultNotes::SetTipsShown(bool shown) {
  tips_.setText(shown ? QStringLiteral("계산 결과 보기") : QStringLiteral("절세 도움말"));
  tips_.setToolTip(QStringLiteral("Ctrl+T"));
}

// isHidden() reads the label's own flag, so the height is right even while the whole band is off
// the screen. At width 400 with a button 90 wide and 24 high, the text gets 400 - 12 - 90 = 298;
// if it wraps to 40 high, the result is 48.
int CResultNotes::HeightFor(int width) const {
  const int button = tips_.sizeHint().height();
  if (warnings_.isHidden()) return button + 2 * kMargin;
  const int text_width = width - 3 * kMargin - tips_.sizeHint().width();
  return std::max(button, warnings_.heightForWidth(std::max(text_width, 1))) + 2 * kMargin;
}

}  // namespace wendrup
