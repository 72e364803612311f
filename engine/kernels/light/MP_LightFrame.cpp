#include "MP_LightFrame.h"

#include "engine/core/MP_State.h"

namespace mp_light {

int enterDriver(int width, int height, const uint16_t* source, const uint16_t* destination,
                const MP_Params* params, bool& empty)
{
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
    file.task.context = &file.context;
}

int runRowPasses(KernelFile& file, MP_TaskFunc worker, MP_ProgressCadence cadence)
{
    return MP_MT_RunPasses(worker, &file.task, file.context.height, MP_UI_GetThreadCount(), cadence);
}

int runTablePass(KernelFile& file, MP_TaskFunc worker, int entries)
{
    MP_MT_RunTableBands(worker, &file.task, entries, MP_UI_GetThreadCount(), MP_MAX_THREADS);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

int prepareBlend(MP_KernelJobContext& c, const MP_Params* params, int layerSlot, int geometrySlot, bool& blend)
{
    c.layertype = int(params->p[layerSlot][0]);
    c.layeropa = params->p[layerSlot][1] * 0.01f;
    c.geometrySlot = geometrySlot;
    const int r = MP_prepareGeometry(c.width, c.height, geometrySlot, params);
    c.geometry = r == MP_SUCCESS ? MP_preparedGeometryNeeded() : 0;
    blend = c.layertype > 0 || c.layeropa < 1.0f || c.geometry != 0;
    return r;
}

} // namespace mp_light
