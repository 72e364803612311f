/*
 * Owns a list of engine jobs and runs them in batches. `AddJob` and `AddRowJobs` create the jobs.
 * `StartAndWait` starts up to `m_iMaxThreads` unstarted jobs, giving each a distinct task group,
 * and waits for the whole batch before starting the next. The destructor waits for any running job
 * before deleting it.
 */
#include "CThreadList.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <bitset>

// The count argument is ignored.
CThreadList::CThreadList(int) : m_iMaxThreads(MP_UI_GetSeriesMultiThreading() != 0 ? 64 : 1) {}

CThreadList::~CThreadList()
{
    for (CAlignmentThread* job : m_vThreads) {
        if (job && job->isRunning())
            job->wait();
        MP_HandOverTo(job);
        delete job;
    }
    m_vThreads.clear();
}

CAlignmentThread* CThreadList::AddJob(int kind)
{
    auto* job = new CAlignmentThread;
    job->m_eJob = kind;
    m_vThreads.push_back(job);
    return job;
}

void CThreadList::AddRowJobs(int kind, MP_HDRMergeRecord* record, int height)
{
    int previous = 0;
    for (int k = 1; k <= 64; ++k) {
        CAlignmentThread* job = AddJob(kind);
        job->m_pRecord = record;
        job->m_iFirstRow = previous;
        // Each end is height×k/64, truncated. For height 1000, job 1 ends at 15 and job 64 at
        // 1000. Below 64 rows some ranges are empty; with height 10, job 1 covers rows 0 to 0.
        job->m_iEndRow = std::min(height, int(float(k) * float(height) * 0.015625f));
        previous = job->m_iEndRow;
    }
}

bool CThreadList::allFinished() const
{
    for (const CAlignmentThread* job : m_vThreads)
        if (!job->isFinished())
            return false;
    return true;
}

void CThreadList::StartAndWait()
{
    while (!m_vThreads.empty() && !allFinished()) {
        // The engine's task groups are unlocked: two jobs running at once must
        // never share one, and a group outside 0..63 runs its bands inline.
        std::bitset<MP_MT_TASKGROUPS> groups;
        int started = 0;
        for (CAlignmentThread* job : m_vThreads) {
            if (job->isRunning() || job->isFinished())
                continue;
            // Example: groups 0, 1, 0 in one batch leave the third at −1. The change stays on the
            // job.
            if (job->m_iGroup < 0 || job->m_iGroup >= MP_MT_TASKGROUPS || groups.test(size_t(job->m_iGroup)))
                job->m_iGroup = -1;
            else
                groups.set(size_t(job->m_iGroup));
            job->start(QThread::InheritPriority);
            // With a limit of 1 the jobs run one at a time.
            if (m_iMaxThreads > 0 && ++started >= m_iMaxThreads)
                break;
        }
        // Waiting here makes each batch end before the next begins.
        for (CAlignmentThread* job : m_vThreads)
            if (job->isRunning())
                job->wait();
    }
    for (const CAlignmentThread* job : m_vThreads)
        MP_HandOverTo(job);
}
