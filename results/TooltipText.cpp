// Where a working breaks.
#include "results/TooltipText.h"

namespace wendrup {
namespace {

// `text` cut after each `separator`, the separator's blank ending its part.
QStringList SplitAfter(const QString& text, const QString& separator) {
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype at; (at = text.indexOf(separator, from)) >= 0; from = at + separator.size())
    parts << text.mid(from, at + separator.size() - from);
  parts << text.mid(from);
  return parts;
}

// `text` cut before each operator with its blank: "a + b" → "a", "+ b".
QStringList SplitBeforeOperators(const QString& text) {
  static const QString kOperators[] = {QStringLiteral(" + "), QStringLiteral(" − "),
                                       QStringLiteral(" = "), QStringLiteral(" × "),
                                       QStringLiteral(" → ")};
  QStringList parts;
  qsizetype from = 0;
  for (qsizetype i = 1; i < text.size(); ++i) {
    for (const QString& op : kOperators) {
      if (text.mid(i, op.size()) != op) continue;
      parts << text.mid(from, i + 1 - from);  // the blank stays before the cut
      from = i + 1;
      break;
    }
  }
  parts << text.mid(from);
  return parts;
}

class Lines {
 public:
  Lines(const QFontMetrics& metrics, int width) : metrics_(metrics), width_(width) {}

  // Adds `units` to the current line while they fit, each unit too wide for
  // a line of its own cut by `finer` first.
  void Fill(const QStringList& units, int level) {
    for (const QString& unit : units) {
      if (unit.isEmpty()) continue;
      if (Fits(current_ + unit)) {
        current_ += unit;
        continue;
      }
      if (!current_.trimmed().isEmpty()) Break();
      if (Fits(unit) || level == 2) {
        current_ = unit;
        continue;
      }
      Fill(level == 0 ? SplitBeforeOperators(unit) : SplitAfter(unit, QStringLiteral(" ")),
           level + 1);
    }
  }
  void Break() {
    if (!current_.trimmed().isEmpty()) lines_ << current_.trimmed();
    current_.clear();
  }
  QStringList Done() {
    Break();
    return lines_;
  }

 private:
  bool Fits(const QString& text) const {
    return metrics_.horizontalAdvance(text.trimmed()) <= width_;
  }

  const QFontMetrics& metrics_;
  int width_;
  QString current_;
  QStringList lines_;
};

}  // namespace

QStringList TooltipLines(const QString& text, const QFontMetrics& metrics, int width) {
  Lines lines(metrics, width);
  const QStringList clauses = SplitAfter(text, QStringLiteral("; "));
  // A list of many kinds: one a line.
  const bool one_a_line = clauses.size() >= 4;
  for (const QString& clause : clauses) {
    lines.Fill(SplitAfter(clause, QStringLiteral(", ")), 0);
    if (one_a_line) lines.Break();
  }
  return lines.Done();
}

QString TooltipHtml(const QStringList& lines) {
  QStringList escaped;
  for (const QString& line : lines) escaped << line.toHtmlEscaped().replace(u' ', QChar(0x00A0));
  return QStringLiteral("<p>%1</p>").arg(escaped.join(QStringLiteral("<br>")));
}

}  // namespace wendrup
