#pragma once
// The usage counters of the application, kept in "statistic.ini" in the
// per-user folder. Callers raise a counter by its name; a few counters are
// maxima that keep the larger value. The file is rewritten after every change.
#include <QString>

class HDRStatistic
{
public:
    explicit HDRStatistic(const QString& userFolder);

    void Update(const QString& key, int value);
    // The stored counter, 0 when it was never raised.
    int Value(const QString& key) const;

private:
    QString m_strFile;
};
