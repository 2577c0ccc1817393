// The label's accessible interface and its factory.
#include "controls/CLabelAccessible.h"

#include "controls/CLabel.h"

namespace wendrup {
namespace {

QAccessibleInterface* LabelInterface(const QString& class_name, QObject* object) {
  // Asked for each class of an object's ancestry in turn: labels of classes
  // derived from CLabel come here at this name.
  if (class_name != QLatin1String(CLabel::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<CLabel*>(object);
  return label ? new CLabelAccessible(label) : nullptr;
}

}  // namespace

CLabelAccessible::CLabelAccessible(CLabel* label) : QAccessibleWidget(label) {}

QAccessible::Role CLabelAccessible::role() const {
  const auto* label = static_cast<const CLabel*>(widget());
  return label->GetLinkKind() == CLabel::LinkKind::None ? QAccessible::StaticText
                                                        : QAccessible::Link;
}

QString CLabelAccessible::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
  const auto* label = static_cast<const CLabel*>(widget());
  if (!label->accessibleName().isEmpty()) return label->accessibleName();
  // Lines laid out for the eye are one phrase for the ear.
  return label->GetWindowText().simplified();
}

QAccessible::State CLabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (static_cast<const CLabel*>(widget())->IsUnspoken()) state.invisible = true;
  return state;
}

void InstallLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&LabelInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace wendrup
