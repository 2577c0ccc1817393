// The household dialog's edits and words.
#include "form/HouseholdControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "engine/FormatAmount.h"
#include "engine/ReadAmount.h"
#include "inputs/FillRules.h"
#include "inputs/HouseholdFile.h"

namespace wendrup {
namespace {

// Wide enough for "123,456,789" and "YYYY-MM-DD"; they keep their width, so
// the household dialog's columns fit a small screen.
constexpr int kAmountWidth = kHouseholdColumnWidth;
constexpr int kDateWidth = kHouseholdColumnWidth;
constexpr int kLabelWidth = 68;
constexpr QColor kCountsColour(0, 110, 40);
constexpr QColor kNotCountedColour(170, 40, 40);

QLineEdit* NewEdit(QWidget* parent, const QString& pattern, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
  edit->setFixedWidth(width);
  return edit;
}

// Digits and separators of an amount the household can hold: a keystroke or
// a paste beyond the 32-bit limit is refused, as the form's edits refuse it,
// rather than read as the limit, a figure nobody typed.
class AmountValidator : public QRegularExpressionValidator {
 public:
  explicit AmountValidator(QObject* parent)
      : QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]{0,13}")), parent) {}
  State validate(QString& input, int& pos) const override {
    const State state = QRegularExpressionValidator::validate(input, pos);
    if (state == Invalid || AmountTextOverflows(input.toStdString())) return Invalid;
    return state;
  }
};

// A label the household file would take: the dialog and the file share one
// rule, its length counted in characters.
class LabelValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    return LabelProblem(input.toStdString()).empty() ? Acceptable : Invalid;
  }
};

}  // namespace

QLineEdit* NewAmountEdit(QWidget* parent) {
  // Up to the 32-bit limit of won, grouped or not.
  auto* edit = new QLineEdit(parent);
  edit->setValidator(new AmountValidator(edit));
  edit->setFixedWidth(kAmountWidth);
  edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QObject::connect(edit, &QLineEdit::editingFinished, edit,
                   [edit] { ShowAmount(*edit, AmountOf(*edit)); });
  return edit;
}

QLineEdit* NewDateEdit(QWidget* parent) {
  // Digits and dashes pass in any arrangement, so a text accepted here need not be a date; BirthOf
  // parses it later.
  QLineEdit* edit = NewEdit(parent, QStringLiteral("[0-9-]{0,10}"), kDateWidth);
  edit->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] {
    const QString dashed = QString::fromStdString(BirthText(*edit));
    if (dashed != edit->text()) edit->setText(dashed);
  });
  return edit;
}

// Only splits eight digits, without checking the calendar: "19370302" becomes "1937-03-02" and
// "19371399" becomes "1937-13-99". Other text comes back trimmed but otherwise as typed.
std::string BirthText(const QLineEdit& edit) {
  static const QRegularExpression kDigitsOnly(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
  const QString text = edit.text().trimmed();
  const QRegularExpressionMatch digits = kDigitsOnly.match(text);
  if (!digits.hasMatch()) return text.toStdString();
  return (digits.captured(1) + u'-' + digits.captured(2) + u'-' + digits.captured(3)).toStdString();
}

QLineEdit* NewLabelEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setValidator(new LabelValidator(edit));
  edit->setFixedWidth(kLabelWidth);
  return edit;
}

std::optional<int32_t> AmountOf(const QLineEdit& edit) {
  if (edit.text().isEmpty()) return std::nullopt;
  return ReadAmountNumber(edit.text().toStdString());
}

void ShowAmount(QLineEdit& edit, std::optional<int32_t> amount) {
  const QString text = amount ? QString::fromStdString(AmountText(*amount)) : QString();
  // Setting equal text again would still move the cursor to the end and drop the undo history.
  if (text != edit.text()) edit.setText(text);
}

void ColourVerdict(QLabel& label, bool counts) {
  const QColor colour = counts ? kCountsColour : kNotCountedColour;
  if (label.palette().color(QPalette::WindowText) == colour) return;  // at every keystroke
  QPalette colours = label.palette();
  colours.setColor(QPalette::WindowText, colour);
  label.setPalette(colours);
}

QString SexName(Sex sex) {
  return sex == Sex::Female ? QStringLiteral("여") : QStringLiteral("남");
}

}  // namespace wendrup
