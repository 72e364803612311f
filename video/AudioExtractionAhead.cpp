#include "AudioExtractionAhead.h"

#include "CBin.h"
#include "toolkit/Helper_Events.h"

namespace {
constexpr int kAheadWaitStepMs = 100;
} // namespace

CAudioExtractionAhead::CAudioExtractionAhead(QObject* parent) : QObject(parent)
{
    m_pRunner = new CFFmpegBin(this);
    // Queued: the runner records the end of a run before the next one starts.
    connect(m_pRunner->m_pProcess, &QProcess::finished, this, &CAudioExtractionAhead::Advance, Qt::QueuedConnection);
}

CAudioExtractionAhead::~CAudioExtractionAhead()
{
    Kill();
}

void CAudioExtractionAhead::Disarm()
{
    Kill();
    m_Runs.clear();
    m_bArmed = false;
    m_bBegun = false;
}

void CAudioExtractionAhead::Begin(const std::vector<QStringList>& runs)
{
    if (!m_bArmed || m_bBegun)
        return;
    m_bBegun = true;
    for (const QStringList& arguments : runs)
        m_Runs.push_back({arguments});
    Advance();
}

bool CAudioExtractionAhead::Take(const QStringList& arguments, bool* succeeded)
{
    size_t index = m_Runs.size();
    for (size_t i = 0; i < m_Runs.size() && index == m_Runs.size(); ++i) {
        if (m_Runs[i].arguments == arguments)
            index = i;
    }
    if (index == m_Runs.size())
        return false;
    // The runner's process object serves the next run as soon as one ends,
    // so the wait is for this run's end, in steps of at most 100 ms with the
    // events processed; a kill meanwhile ends every run, and the wait.
    while (index < m_Runs.size() && !m_Runs[index].ended) {
        if (IsRunning())
            m_pRunner->m_pProcess->waitForFinished(kAheadWaitStepMs);
        Helper::ProcessPendingEvents();
        Advance();
    }
    *succeeded = index < m_Runs.size() && m_Runs[index].succeeded;
    return true;
}

bool CAudioExtractionAhead::IsRunning() const
{
    return m_pRunner->m_pProcess->state() != QProcess::NotRunning;
}

void CAudioExtractionAhead::Kill()
{
    RecordEnd();
    m_pRunner->Kill();
    for (SRun& run : m_Runs) {
        if (run.ended)
            continue;
        run.started = true;
        run.ended = true;
        run.succeeded = false;
    }
    m_iCurrent = -1;
}

void CAudioExtractionAhead::RecordEnd()
{
    if (m_iCurrent < 0 || IsRunning())
        return;
    SRun& ended = m_Runs[size_t(m_iCurrent)];
    ended.ended = true;
    ended.succeeded = m_pRunner->m_bSuccess;
    m_iCurrent = -1;
}

void CAudioExtractionAhead::Advance()
{
    RecordEnd();
    for (size_t i = 0; i < m_Runs.size() && m_iCurrent < 0; ++i) {
        SRun& run = m_Runs[i];
        if (run.started)
            continue;
        run.started = true;
        if (m_pRunner->Run(run.arguments, false, false))
            m_iCurrent = int(i);
        else
            run.ended = true; // could not start: failed
    }
}
