#pragma once
// Middle elision of titles (group box titles use the ellipsis "...").
#include <QFont>
#include <QString>

namespace GUI {
// The text itself for n >= its length; for n > 1 the first n / 2 characters,
// the ellipsis and the last n - n / 2; otherwise an empty string.
QString ElideMiddle(const QString& text, const QString& ellipsis, int n);
// The longest middle-elided form whose width in the font is at most width
// less two average characters; empty when nothing fits or width <= 0.
QString ElideToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width);
} // namespace GUI
