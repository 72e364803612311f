/*
 * Runs one preview development off the GUI thread. A descriptor holds the source and result
 * buffers and the adjustment values, copied into the thread at construction. run() checks the
 * current series and the buffers, then hands everything to the series' RAW filter chain. The
 * destructor waits for the run to end and unregisters the thread from the global pointer.
 */
#include "CRawModuleCalcThread.h"

#include "model/series/CExposureSeries.h"

// Set outside this file; the destructor below only ever clears it.
CRawModuleCalcThread* g_pRawModuleCalcThread = nullptr;

CRawModuleCalcThread::SCalcDesc::SCalcDesc()
{
    data.Reset();
}

CRawModuleCalcThread::SCalcDesc::SCalcDesc(const SRawModuleBufferDesc& source, const SRawModuleBufferDesc& result,
                                           const SRawModuleData& data)
    : source(source), result(result), data(data)
{
}

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SCalcDesc& desc) : QThread(parent), m_Desc(desc) {}

CRawModuleCalcThread::~CRawModuleCalcThread()
{
    // Destroying a running thread aborts the program.
    wait();
    // Only clears the pointer if it still names this thread, so destroying an older thread never
    // unregisters a newer one.
    if (g_pRawModuleCalcThread == this)
        g_pRawModuleCalcThread = nullptr;
}

void CRawModuleCalcThread::run()
{
    // The global is read once, so the check and the call use the same series.
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    const SRawModuleBufferDesc& source = m_Desc.source;
    const SRawModuleBufferDesc& result = m_Desc.result;
    if (!source.IsValid() || !result.IsValid() || source.size != result.size)
        return;
    const SRawModuleData values = m_Desc.data;
    series->ApplyRawFilterChain(values, source.size.width(), source.size.height(), source.pData, result.pData, -1,
                                0.0f, 1.0f, 1);
}
