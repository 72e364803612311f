#include "HDRStatistic.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>

namespace {
bool IsMaximumCounter(const QString& key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount")
           || key == QLatin1String("m_iHighestPPCalcTime");
}
} // namespace

HDRStatistic::HDRStatistic(const QString& userFolder) : m_strFile(userFolder + QStringLiteral("statistic.ini")) {}

int HDRStatistic::Value(const QString& key) const
{
    return QSettings(m_strFile, QSettings::IniFormat).value(key, 0).toInt();
}

void HDRStatistic::Update(const QString& key, int value)
{
    const int old = Value(key);
    const int now = IsMaximumCounter(key) ? std::max(old, value) : old + value;
    if (now == old && IsMaximumCounter(key))
        return;
    QDir().mkpath(QFileInfo(m_strFile).absolutePath());
    // Written beside the file and renamed over it: a failed write keeps the old counters.
    QTemporaryFile temp(m_strFile + QStringLiteral(".XXXXXX"));
    if (!temp.open())
        return;
    temp.close();
    {
        QSettings previous(m_strFile, QSettings::IniFormat);
        QSettings next(temp.fileName(), QSettings::IniFormat);
        for (const QString& k : previous.allKeys())
            next.setValue(k, previous.value(k));
        next.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
        next.setValue(key, now);
        next.sync();
        if (next.status() != QSettings::NoError)
            return;
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(m_strFile).constData()) == 0)
        temp.setAutoRemove(false);
}
