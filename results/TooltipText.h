// The working of a line laid out for a tooltip: broken between clauses
// ("; " first, then ", "), then before an operator, never between a name
// and its amount; a working that lists many kinds ("; " three times or
// more) puts each on a line of its own.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace wendrup {

// The lines of `text` at most `width` pixels wide in `metrics` where a
// line can be that narrow; read one after the other with a blank between
// them, they are `text`.
QStringList TooltipLines(const QString& text, const QFontMetrics& metrics, int width);

// The lines as rich text: one paragraph, a line break between lines, the
// blanks inside a line non-breaking so that nothing else breaks them.
QString TooltipHtml(const QStringList& lines);

}  // namespace wendrup
