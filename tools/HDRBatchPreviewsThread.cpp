/*
 * Emits one preview index per series, counting up from 0, and stops early once abort is set; the
 * destructor aborts and then waits.
 */
#include "HDRBatchPreviewsThread.h"

HDRBatchPreviewsThread::HDRBatchPreviewsThread(quint32 count, QObject* parent) : QThread(parent), m_uiCount(count) {}

HDRBatchPreviewsThread::~HDRBatchPreviewsThread()
{
    abort();
    wait();
}

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiCount && !m_bAbort.load(); ++i)
        emit calculatePreview(i);
}
