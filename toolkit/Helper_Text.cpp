/*
 * Text and path helpers on QString: quoting, joining, whitespace removal, splitting a path at its
 * last "/" and last ".", translation lookup and time codes. DirectoryOfPath and FileNameOfPath
 * return something only for paths that HasFileSuffix accepts. SuffixOfPath and RemoveSuffix look
 * only at the last dot, so callers pass them a bare file name.
 */
#include "Helper_Text.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace Helper {
QString Quoted(const QString& text)
{
    return "\"" + text + "\"";
}

QString JoinWithDot(const QString& base, const QString& suffix)
{
    if (base.isEmpty() || suffix.isEmpty())
        return QString();
    return base + "." + suffix;
}

QString RemoveWhitespace(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // simplified turns every whitespace run into one space and trims the ends, so removing spaces
    // also drops tabs and newlines.
    return text.simplified().remove(QLatin1Char(' '));
}

bool HasFileSuffix(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path with no slash, or with its only slash at position 0, fails. "/a.txt" is rejected,
    // "dir/a.txt" is accepted and "dir.x/a" is rejected.
    if (path.isEmpty() || slash <= 0)
        return false;
    return path.indexOf(QLatin1Char('.'), slash + 1) >= 0;
}

QString DirectoryOfPath(const QString& path)
{
    if (!HasFileSuffix(path))
        return QString();
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

QString FileNameOfPath(const QString& path)
{
    if (!HasFileSuffix(path))
        return QString();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString SuffixOfPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A leading dot is not a suffix: ".hidden" gives an empty string, and "a.tar.gz" gives "gz".
    return dot > 0 ? path.mid(dot + 1) : QString();
}

QString RemoveSuffix(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? path.left(dot) : QString();
}

QString Translate(const QString& context, const QString& key)
{
    if (context.isEmpty() || key.isEmpty())
        return QString();
    // toLatin1 replaces characters outside Latin-1 with '?'.
    const QByteArray c = context.toLatin1();
    const QByteArray k = key.toLatin1();
    return QCoreApplication::translate(c.constData(), k.constData());
}

QString MillisecondsToTimeCode(int ms)
{
    if (ms < 0)
        return QString();
    const int hours = ms / 3600000;
    const int minutes = std::max(0, (ms - hours * 3600000) / 60000);
    const int seconds = std::max(0, (ms - (hours * 60 + minutes) * 60000) / 1000);
    const int rest = std::max(0, ms - ((hours * 60 + minutes) * 60 + seconds) * 1000);
    const QChar zero('0');
    // Example: 3723004 splits into 1 h, 2 min, 3 s and 4 ms, giving "01:02:03.004". The field
    // widths are minimums, so 100 hours print with three digits.
    return QString("%1:%2:%3.%4")
        .arg(hours, 2, 10, zero)
        .arg(minutes, 2, 10, zero)
        .arg(seconds, 2, 10, zero)
        .arg(rest, 3, 10, zero);
}

QString CurrentPath()
{
    return QDir::currentPath();
}
} // namespace Helper
