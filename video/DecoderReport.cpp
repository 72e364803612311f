#include "DecoderReport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <iostream>

namespace {
// A source damaged throughout repeats its complaints: the first ones tell enough.
constexpr qint64 kReadLimit = 64 * 1024;
// ffmpeg's level of errors: what a decoder says when it cannot make a frame
// as it was meant to be.
constexpr int kErrorLevel = 16;
} // namespace

CDecoderReport::CDecoderReport(const QString& folder, EForm form, const QString& logPrefix)
    : m_file((folder.isEmpty() ? QDir::tempPath() : folder) + "/decoder-XXXXXX.log"), m_eForm(form),
      m_strLogPrefix(logPrefix)
{
    m_bOpen = m_file.open();
    // The program writes the file itself; it only has to exist until then.
    if (m_bOpen)
        m_file.close();
}

QString CDecoderReport::Path() const
{
    return m_bOpen ? m_file.fileName() : QString();
}

QString CDecoderReport::ReportSetting() const
{
    if (Path().isEmpty())
        return QString();
    // The file name is quoted for ffmpeg's option parser, which ends an
    // unquoted value at a ':'; inside, a '%' would start a name pattern.
    QString name = Path();
    name.replace(QLatin1Char('%'), QLatin1String("%%"));
    name.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QStringLiteral("file='%1':level=%2").arg(name).arg(kErrorLevel);
}

QStringList CDecoderReport::Lines() const
{
    QStringList lines;
    QFile file(Path());
    if (Path().isEmpty() || !file.open(QIODevice::ReadOnly))
        return lines;
    QList<QByteArray> text = file.read(kReadLimit).split('\n');
    // A report begins with the program's command line, written as one line
    // (its arguments' line breaks escaped) below "Command line:".
    if (m_eForm == eREPORT_FILE && !text.isEmpty() && text.first().trimmed() == "Command line:")
        text.remove(0, std::min<qsizetype>(2, text.size()));
    for (const QByteArray& line : text) {
        const QString trimmed = QString::fromUtf8(line).trimmed();
        if (trimmed.isEmpty())
            continue;
        lines << trimmed;
        std::cout << m_strLogPrefix.toStdString() << trimmed.toStdString() << std::endl;
    }
    return lines;
}
