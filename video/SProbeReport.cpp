#include "SProbeReport.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <utility>

namespace {
// Enough for the format, stream and audio reports of a job.
constexpr qsizetype kParsedReportsKept = 32;

// The escapes of an INI value: backslash sequences, and a quoted value whose
// quotes are taken off.
QString unescapeIniValue(const QString& raw)
{
    QString value = raw.trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '0':
            out += QChar(0);
            break;
        default:
            out += next; // \\, \", \=, \;, \# and the like stand for themselves
            break;
        }
    }
    return out;
}
} // namespace

SProbeReport SProbeReport::Read(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return SProbeReport();
    // Reports are a few kilobytes; a larger file is not one of ours.
    const QByteArray text = file.read(4 * 1024 * 1024);
    // A video job reads the same few reports many times over: a report
    // whose text has not changed is not parsed again.
    static QMutex mutex;
    static QHash<QString, std::pair<QByteArray, SProbeReport>> parsed;
    QMutexLocker lock(&mutex);
    const auto known = parsed.constFind(path);
    if (known != parsed.constEnd() && known->first == text)
        return known->second;
    SProbeReport report = Parse(text);
    if (parsed.size() >= kParsedReportsKept)
        parsed.clear();
    parsed.insert(path, {text, report});
    return report;
}

SProbeReport SProbeReport::Parse(const QByteArray& text)
{
    SProbeReport report;
    report.m_bLoaded = true;
    QStringList open; // the blocks from the outermost to the current one
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed().toLower();
            if (name.startsWith(QLatin1Char('/'))) {
                const qsizetype at = open.lastIndexOf(name.mid(1));
                if (at >= 0)
                    open.resize(at);
            } else {
                open << name;
            }
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString section = open.isEmpty() ? QString() : open.last();
        const QString key = line.left(equals).trimmed().toLower();
        QHash<QString, QString>& keys = report.m_values[section];
        if (!keys.contains(key))
            keys.insert(key, unescapeIniValue(line.mid(equals + 1)));
    }
    return report;
}

QString SProbeReport::Value(const QString& section, const QString& key) const
{
    const auto keys = m_values.constFind(section.toLower());
    if (keys == m_values.constEnd())
        return QString();
    const QString value = keys->value(key.toLower());
    if (value.isEmpty() || value == QLatin1String("N/A"))
        return QString();
    return value;
}
