/*
 * Installs a message sink and a title sink in the progress module when built and clears both when
 * destroyed. Each sink appends under the mutex, so the accessors can read while messages still
 * arrive. A second recorder would replace the first one's sinks, and destroying either recorder
 * clears them.
 */
#pragma once
// Records the progress messages that reach the progress window while the
// object lives, with the overall fraction of each, and the titles.
#include "toolkit/HDRProgress.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <utility>
#include <vector>

class ProgressRecorder
{
public:
    ProgressRecorder()
    {
        ProgressSetMessageSink([this](const SMessage& message, float overall) {
            QMutexLocker lock(&m_mutex);
            m_messages.emplace_back(message, overall);
        });
        ProgressSetTitleSink([this](const QString& title) {
            QMutexLocker lock(&m_mutex);
            m_titles << title;
        });
    }
    ~ProgressRecorder()
    {
        // Empty sinks detach the lambdas, which capture this and would dangle after destruction.
        ProgressSetMessageSink({});
        ProgressSetTitleSink({});
    }
    ProgressRecorder(const ProgressRecorder&) = delete;
    ProgressRecorder& operator=(const ProgressRecorder&) = delete;

    // Returns a copy taken under the lock, so callers can inspect it while recording goes on.
    std::vector<std::pair<SMessage, float>> Messages()
    {
        QMutexLocker lock(&m_mutex);
        return m_messages;
    }
    QStringList Titles()
    {
        QMutexLocker lock(&m_mutex);
        return m_titles;
    }
    float LastOverall()
    {
        QMutexLocker lock(&m_mutex);
        // -1 marks that no message has arrived yet.
        return m_messages.empty() ? -1.0f : m_messages.back().second;
    }

private:
    QMutex m_mutex;
    std::vector<std::pair<SMessage, float>> m_messages;
    QStringList m_titles;
};
