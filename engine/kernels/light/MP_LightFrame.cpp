/*
 * Entry checks, job set-up, pass schedules and the blend decision shared by the light kernel
 * drivers. A driver calls enterDriver first, then beginJob, then fills the context and calls
 * prepareBlend. Last it starts bands with runRowPasses, runStripPasses or runTablePass. The
 * template's context pointer aims into the same KernelFile, so band workers read whatever the
 * driver stored in that file's context before the pass started.
 */
#include "MP_LightFrame.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <algorithm>

namespace mp_light {

int enterDriver(int width, int height, const uint16_t* source, const uint16_t* destination,
                const MP_Params* params, bool& empty)
{
    // `empty` is written before the null checks, so it is set even when MP_ZEROPOINTER is
    // returned.
    empty = width <= 0 || height <= 0;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

void beginJob(KernelFile& file, const MP_Params* params, int width, int height)
{
    file.context = MP_KernelJobContext();
    file.context.width = width;
    file.context.height = height;
    file.task = TaskFuncParams();
    file.task.xend = width;
    file.task.params = params;
    // The template points into this same KernelFile, so the file must outlive every pass that uses
    // it.
    file.task.context = &file.context;
}

int runRowPasses(KernelFile& file, MP_TaskFunc worker, MP_ProgressCadence cadence)
{
    return MP_MT_RunPasses(worker, &file.task, file.context.height, MP_UI_GetThreadCount(), cadence);
}

int runStripPasses(KernelFile& file, MP_TaskFunc worker)
{
    const int width = file.context.width;
    const int threads = MP_UI_GetThreadCount();
    const int strips = MP_MT_BandCount(threads);
    const int passes = MP_MT_PassCount(file.context.height, threads);
    TaskFuncParams& task = file.task;
    task.ystart = 0;
    task.yend = file.context.height;
    task.xstart = 0;
    task.xend = 0;
    for (int k = 0; k < passes; ++k) {
        for (int l = 1; l <= strips; ++l) {
            const int end = std::min(width, MP_MT_BandEnd(k, l, strips, passes, width));
            // task.xstart carries across strips and passes, so a strip whose end does not pass the
            // last end is skipped and no column range runs twice.
            if (end > task.xstart) {
                task.xend = end;
                MP_MT_RunTask(worker, &task);
                task.xstart = end;
            }
        }
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        if ((k & 7) == 0)
            MP_ReportKernelProgress(float(task.xend) / float(width));
    }
    return MP_SUCCESS;
}

int runTablePass(KernelFile& file, MP_TaskFunc worker, int entries)
{
    MP_MT_RunTableBands(worker, &file.task, entries, MP_UI_GetThreadCount(), MP_MAX_THREADS);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int prepareBlend(MP_KernelJobContext& c, const MP_Params* params, int layerSlot, int geometrySlot, bool& blend)
{
    c.layertype = int(params->p[layerSlot][0]);
    // The opacity slider is in percent: 50 becomes 0.5.
    c.layeropa = params->p[layerSlot][1] * 0.01f;
    c.geometrySlot = geometrySlot;
    const int r = MP_prepareGeometry(c.width, c.height, geometrySlot, params);
    // Area masks count only when their preparation succeeded. On failure the decision rests on
    // type and opacity, and the failure code goes back to the driver.
    c.geometry = r == MP_SUCCESS ? MP_preparedGeometryNeeded() : 0;
    // For example, type 0, opacity 100 and no masks give blend false, so the effect can be written
    // as it is.
    blend = c.layertype > 0 || c.layeropa < 1.0f || c.geometry != 0;
    return r;
}

} // namespace mp_light
