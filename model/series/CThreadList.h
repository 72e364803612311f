#pragma once
// Runs a list of engine jobs in insertion order, in batches of at most
// m_iMaxThreads at once (64 with series multithreading on, else one after
// another), each batch waited for before the next starts. The calling
// thread blocks without processing events. The list owns its jobs.

#include "CAlignmentThread.h"

#include <vector>

class CThreadList
{
public:
    // The count is the caller's estimate for its diagnostics; the limit comes
    // from the series multithreading switch alone.
    explicit CThreadList(int count);
    ~CThreadList();
    CThreadList(const CThreadList&) = delete;
    CThreadList& operator=(const CThreadList&) = delete;

    CAlignmentThread* AddJob(int kind);
    // 64 row jobs of a kind over a context of `height` rows: job k = 1..64
    // ends at min(height, int(k x height / 64)) where the previous one ended.
    void AddRowJobs(int kind, MP_HDRMergeRecord* record, int height);
    void StartAndWait();

    int size() const { return int(m_vThreads.size()); }
    CAlignmentThread* at(int i) const { return m_vThreads[size_t(i)]; }
    const std::vector<CAlignmentThread*>& jobs() const { return m_vThreads; }

    int m_iMaxThreads;
    std::vector<CAlignmentThread*> m_vThreads;

private:
    bool allFinished() const;
};
