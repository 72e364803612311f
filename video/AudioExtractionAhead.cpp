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
    m_pProbeRunner = new CFFprobeBin(this);
    connect(m_pProbeRunner->m_pProcess, &QProcess::finished, this, &CAudioExtractionAhead::AdvanceProbes,
            Qt::QueuedConnection);
    // A probe past its limit is killed without a wait here; its end then
    // comes as any other.
    m_ProbeLimit.setSingleShot(true);
    connect(&m_ProbeLimit, &QTimer::timeout, this, [this] {
        if (m_iCurrentProbe >= 0)
            m_pProbeRunner->m_pProcess->kill();
    });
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

void CAudioExtractionAhead::BeginAfterProbes(const std::vector<SProbe>& probes, ProbeEnd probeEnd, RunsMaker makeRuns)
{
    if (!m_bArmed || m_bBegun || m_bProbing)
        return;
    m_Probes = probes;
    m_iNextProbe = 0;
    m_iCurrentProbe = -1;
    m_ProbeEnd = std::move(probeEnd);
    m_MakeRuns = std::move(makeRuns);
    m_bProbing = true;
    AdvanceProbes();
}

void CAudioExtractionAhead::FinishProbes()
{
    while (m_bProbing) {
        if (m_iCurrentProbe >= 0 && m_pProbeRunner->m_pProcess->state() != QProcess::NotRunning)
            m_pProbeRunner->m_pProcess->waitForFinished(kAheadWaitStepMs);
        Helper::ProcessPendingEvents();
        AdvanceProbes();
    }
}

void CAudioExtractionAhead::AdvanceProbes()
{
    if (!m_bProbing)
        return;
    if (m_iCurrentProbe >= 0) {
        if (m_pProbeRunner->m_pProcess->state() != QProcess::NotRunning)
            return;
        m_ProbeLimit.stop();
        const SProbe& ended = m_Probes[size_t(m_iCurrentProbe)];
        m_iCurrentProbe = -1;
        // The finished signal reached the runner first: its success is known.
        const bool succeeded = m_pProbeRunner->m_bSuccess;
        const QByteArray output = m_pProbeRunner->m_pProcess->readAll();
        if (m_ProbeEnd)
            m_ProbeEnd(ended, succeeded, output);
    }
    while (m_iNextProbe < m_Probes.size()) {
        const size_t index = m_iNextProbe++;
        if (m_pProbeRunner->Run(m_Probes[index].arguments, false, false)) {
            m_iCurrentProbe = int(index);
            m_ProbeLimit.start(CBin::ProbeTimeLimit());
            return;
        }
        if (m_ProbeEnd)
            m_ProbeEnd(m_Probes[index], false, QByteArray());
    }
    m_bProbing = false;
    const RunsMaker makeRuns = std::move(m_MakeRuns);
    m_MakeRuns = {};
    m_ProbeEnd = {};
    Begin(makeRuns ? makeRuns() : std::vector<QStringList>());
}

void CAudioExtractionAhead::StopProbes()
{
    // Cleared first: the kill below processes events, and an end delivered
    // meanwhile must start nothing.
    m_bProbing = false;
    m_ProbeLimit.stop();
    m_pProbeRunner->Kill();
    m_Probes.clear();
    m_iNextProbe = 0;
    m_iCurrentProbe = -1;
    m_ProbeEnd = {};
    m_MakeRuns = {};
}

bool CAudioExtractionAhead::Take(const QStringList& arguments, bool* succeeded)
{
    FinishProbes();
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
        if (RunRunning())
            m_pRunner->m_pProcess->waitForFinished(kAheadWaitStepMs);
        Helper::ProcessPendingEvents();
        Advance();
    }
    *succeeded = index < m_Runs.size() && m_Runs[index].succeeded;
    return true;
}

bool CAudioExtractionAhead::IsRunning() const
{
    return RunRunning() || m_pProbeRunner->m_pProcess->state() != QProcess::NotRunning;
}

bool CAudioExtractionAhead::RunRunning() const
{
    return m_pRunner->m_pProcess->state() != QProcess::NotRunning;
}

void CAudioExtractionAhead::Kill()
{
    StopProbes();
    // A run that has ended keeps its result; every other one fails, and all
    // of them count as started before the kill: the kill processes events,
    // and the end of the killed run delivered meanwhile must find nothing
    // left to start.
    RecordEnd();
    for (SRun& run : m_Runs) {
        if (run.ended)
            continue;
        run.started = true;
        run.ended = true;
        run.succeeded = false;
    }
    m_iCurrent = -1;
    m_pRunner->Kill();
}

void CAudioExtractionAhead::RecordEnd()
{
    if (m_iCurrent < 0 || RunRunning())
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
