#include "HDRStatistic.h"

#include <QSettings>

#include <algorithm>

namespace {
bool IsMaximumCounter(const QString& key)
{
    return key == "m_iLargestImageLoaded" || key == "m_iSeriesHighestImageAmount" || key == "m_iHighestPPCalcTime";
}
} // namespace

HDRStatistic::HDRStatistic(const QString& userFolder) : m_strPath(userFolder + "statistic.ini") {}

int HDRStatistic::Value(const QString& key) const
{
    return QSettings(m_strPath, QSettings::IniFormat).value(key, 0).toInt();
}

void HDRStatistic::Update(const QString& key, int value)
{
    QSettings settings(m_strPath, QSettings::IniFormat);
    const int stored = settings.value(key, 0).toInt();
    settings.setValue(key, IsMaximumCounter(key) ? std::max(stored, value) : stored + value);
    settings.sync();
}
