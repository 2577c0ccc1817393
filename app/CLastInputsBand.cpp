// The band that offers the kept inputs back.
#include "app/CLastInputsBand.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace wendrup {
namespace {

// A pale yellow under near-black text (about 17 : 1).
const QColor kBandColour(255, 244, 194);
const QColor kTextColour(32, 32, 32);

}  // namespace

CLastInputsBand::CLastInputsBand(QWidget* parent)
    : QWidget(parent),
      text_(QStringLiteral("지난번에 입력하던 내용이 남아 있습니다.")),
      restore_(QStringLiteral("불러오기(&L)")),
      dismiss_(QStringLiteral("닫기")) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kBandColour);
  colours.setColor(QPalette::WindowText, kTextColour);
  setPalette(colours);
  setAccessibleName(QStringLiteral("지난 입력"));
  text_.setTextFormat(Qt::PlainText);
  // The reader hears the buttons' words, not their access keys' letters,
  // and what the focused one would bring back.
  restore_.setAccessibleName(QStringLiteral("불러오기"));
  dismiss_.setAccessibleName(QStringLiteral("닫기"));
  restore_.setAccessibleDescription(text_.text());
  dismiss_.setAccessibleDescription(text_.text());
  dismiss_.setToolTip(QStringLiteral("Esc"));
  for (QPushButton* button : {&restore_, &dismiss_}) {
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
  }
  connect(&restore_, &QPushButton::clicked, this, &CLastInputsBand::Restore);
  connect(&dismiss_, &QPushButton::clicked, this, &CLastInputsBand::Dismiss);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 3, 6, 3);
  layout->addWidget(&text_, 1);
  layout->addWidget(&restore_);
  layout->addWidget(&dismiss_);
}

bool CLastInputsBand::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == &restore_ || watched == &dismiss_)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Space presses the button; Enter presses it too (below). Any other key
    // that types text belongs to the form.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      static_cast<QPushButton*>(watched)->click();
      return true;
    }
    const QString text = key->text();
    if (key->key() != Qt::Key_Space && !text.isEmpty() && text.front().isPrint() &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      emit Typed(*key);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wendrup
