#pragma once
// The usage counters of the program, kept in "statistic.ini" of the per-user
// folder. Each update is written at once.
#include <QString>

class HDRStatistic
{
public:
    // userFolder ends with a separator.
    explicit HDRStatistic(const QString& userFolder);

    // Raises the counter by the value; the maxima keep the larger value.
    void Update(const QString& key, int value);
    int Value(const QString& key) const;

private:
    QString m_strPath;
};
