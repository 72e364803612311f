/*
 * Reads the list of texts that may read the same in German and English. SplitLine turns one line
 * into its unescaped quoted text and the reason after it. ReadSameInBothLanguages runs it on every
 * line that is not blank or a comment, keeps each accepted text with its reason, and adds every
 * line it cannot accept to faults with the path and line number.
 */
#include "SameInBothLanguages.h"

#include <QFile>

namespace {
// The quoted text at the start of the line and what follows it; false when
// the line does not start with a closed quote.
bool SplitLine(const QString& line, QString* text, QString* rest)
{
    if (!line.startsWith(QLatin1Char('"')))
        return false;
    text->clear();
    // The scan starts at index 1, past the opening quote. A backslash takes the next character as
    // it is, except "n", which becomes a line break, so \" adds a quote and does not end the text.
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            *rest = line.mid(i + 1).trimmed();
            return true;
        }
        // A backslash as the last character is appended as itself; the loop then ends without a
        // closing quote and returns false.
        if (c == QLatin1Char('\\') && i + 1 < line.size()) {
            const QChar next = line.at(++i);
            text->append(next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next);
            continue;
        }
        text->append(c);
    }
    return false;
}
} // namespace

SSameInBothLanguages ReadSameInBothLanguages(const QString& path)
{
    SSameInBothLanguages list;
    QFile file(path);
    if (!file.exists())
        return list;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        list.faults.append(path + ": " + file.errorString());
        return list;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The number n + 1 is the line's number in the file because split keeps empty lines. The first
    // entry of a repeated text is kept, and each later one is reported.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = path + ":" + QString::number(n + 1) + ": ";
        QString text;
        QString reason;
        if (!SplitLine(line, &text, &reason))
            list.faults.append(where + "a line must start with the quoted text");
        else if (reason.isEmpty())
            list.faults.append(where + "\"" + text + "\" needs the reason why it may read the same in German");
        else if (list.reasons.contains(text))
            list.faults.append(where + "\"" + text + "\" is listed twice");
        else
            list.reasons.insert(text, reason);
    }
    return list;
}
