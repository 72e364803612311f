#pragma once
// The usage counters of the program, kept in "statistic.ini" of the per-user
// folder. Code all over the program raises a counter by its name; three
// counters are maxima that keep the largest value ever passed. Every accepted
// update rewrites the whole file at once (atomically), so nothing is written
// at shutdown.
#include <QMutex>
#include <QString>

#include <array>

class HDRStatistic
{
public:
    static constexpr int CounterCount = 104;

    // Loads the file of the folder (which ends with "/") when it exists and
    // writes it back, so a first start creates it with every counter 0.
    explicit HDRStatistic(QString folder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    // Raises the named counter by value (which may be negative) and saves. A
    // maximum takes value only when it is larger than the stored one, and
    // nothing is saved otherwise. A key that names no counter changes nothing
    // but the file is rewritten. Safe to call from worker threads.
    void Update(const QString& key, int value);
    // The counter's value; 0 for a key that names no counter.
    int Value(const QString& key) const;

    // Builds the report of the statistic window from the current counters
    // (HTML) and returns it; the text stays until the next report.
    const QString& ToHtml();

    // The counter keys in file order.
    static const std::array<const char*, CounterCount>& Keys();
    QString FilePath() const { return m_sFolder + "statistic.ini"; }

private:
    void Load();
    void Save();
    int CounterLocked(const char* key) const;

    QString m_sFolder;
    QString m_sHtml;
    std::array<int, CounterCount> m_aCounters{};
    mutable QMutex m_mutex;
};
