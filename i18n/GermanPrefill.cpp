#include "GermanPrefill.h"

#include "TranslationRules.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

int PrefillGerman(const QString& path, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
    {
        *error = path + ": " + in.errorString();
        return -1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    in.close();

    // lupdate writes a new message as its source element, optional comment
    // elements and an empty unfinished translation; the source's text is
    // already escaped for XML and is copied as it stands (the key patterns
    // hold no character that escaping changes).
    static const QRegularExpression empty(
        QStringLiteral("(<source>([^<]*)</source>(?:\\s*<(oldsource|comment|extracomment|translatorcomment)>"
                       "[^<]*</\\3>)*\\s*)<translation type=\"unfinished\"></translation>"),
        QRegularExpression::NoPatternOption);
    QString out;
    qsizetype last = 0;
    int filled = 0;
    for (const QRegularExpressionMatch& match : empty.globalMatch(text))
    {
        out += text.mid(last, match.capturedStart() - last);
        if (LooksLikeKey(match.captured(2)) || NeedsGermanWords(match.captured(2)))
            out += match.captured();
        else
        {
            out += match.captured(1) + "<translation>" + match.captured(2) + "</translation>";
            ++filled;
        }
        last = match.capturedEnd();
    }
    out += text.mid(last);
    if (filled == 0)
        return 0;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit())
    {
        *error = path + ": " + file.errorString();
        return -1;
    }
    return filled;
}
