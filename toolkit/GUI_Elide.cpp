/*
 * Elides text in the middle. ElideMiddle splits a character count around the ellipsis, which is
 * not counted. ElideToWidth walks counts downward from the full length until a form fits.
 */
#include "GUI_Elide.h"

#include <QFontMetrics>

namespace GUI {
QString ElideMiddle(const QString& text, const QString& ellipsis, int n)
{
    if (n >= text.size())
        return text;
    if (n <= 1)
        return QString("");
    const int head = n / 2;
    return text.left(head) + ellipsis + text.right(n - head);
}

QString ElideToWidth(const QString& text, const QString& ellipsis, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString("");
    QString elided;
    // Each step drops one character, e.g. "abcdefgh" at n = 5 gives "ab...fgh". The loop ends at
    // worst at n = 0, whose empty form always fits a positive width.
    for (int n = int(text.size()); n >= 0; --n) {
        elided = ElideMiddle(text, ellipsis, n);
        if (metrics.horizontalAdvance(elided) <= available)
            break;
    }
    return elided;
}
} // namespace GUI
