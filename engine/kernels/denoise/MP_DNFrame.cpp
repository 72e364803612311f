// The passes of the denoise and sharpen frame on the engine's band runner.
#include "MP_DNFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

namespace mp_denoise {

namespace {
// Prepares the area masks of `slot` (the record is only read): *masks tells
// whether any set is active.
int prepareMasks(int width, int height, int slot, const MP_Params* params, bool* masks)
{
    *masks = false;
    // Any failure of the geometry preparation is reported as MP_OUTOFMEMORY, whatever its own
    // code, and *masks stays false then.
    if (MP_prepareGeometry(width, height, slot, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    *masks = MP_preparedGeometryNeeded() > 0;
    return MP_SUCCESS;
}

// The scratch buffer as width x height samples of `bytesPerPixel` bytes, or
// null when the size overflows or the memory cannot be had.
uint16_t* scratchImage(int width, int height, int bytesPerPixel)
{
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(bytesPerPixel), &bytes))
        return nullptr;
    return static_cast<uint16_t*>(MP_GetBuffer(bytes));
}

// Every pass builds its TaskFuncParams here; the const is cast away only to fit the context field,
// and the workers read it back as const through dnContextOf.
TaskFuncParams templateFor(const void* c, const MP_Params* params)
{
    TaskFuncParams t;
    t.params = params;
    t.context = const_cast<void*>(c);
    return t;
}
} // namespace

void runTablePass(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int slices)
{
    TaskFuncParams t = templateFor(c, params);
    MP_MT_RunTableBands(worker, &t, MP_LUT_SIZE, slices, 64);
}

void runSingleRound(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height)
{
    TaskFuncParams t = templateFor(c, params);
    MP_MT_RunSinglePass(worker, &t, height);
}

int runRounds(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height,
              MP_ProgressCadence cadence, int columns, int bandFactor)
{
    TaskFuncParams t = templateFor(c, params);
    // With columns 0 the band's column range keeps its default; gap-fill passes the image width,
    // so every band covers whole rows.
    if (columns > 0) {
        t.xstart = 0;
        t.xend = columns;
    }
    // The band count is threads times bandFactor, each clamped to at least 1; for example, 8
    // threads with factor 2 give 16 bands.
    return MP_MT_RunPasses(worker, &t, height, std::max(1, MP_UI_GetThreadCount()) * std::max(1, bandFactor), cadence);
}

int runRoundsOf(MP_TaskFunc worker, const DNJobContext* c, const MP_Params* params, int height, int rowsPerThread,
                MP_ProgressCadence cadence)
{
    TaskFuncParams t = templateFor(c, params);
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = MP_MT_BandCount(threads);
    // For example, height 1000 with 8 threads and 16 rows per thread gives 1000 / 128 = 7 rounds;
    // an image shorter than one round's rows still gets one round.
    const int rounds = std::max(1, height / (threads * std::max(1, rowsPerThread)));
    t.ystart = 0;
    t.yend = 0;
    for (int k = 0; k < rounds; ++k) {
        for (int l = 1; l <= bands; ++l) {
            // Band ends are clamped to the height, and a band that would not pass the last start
            // is skipped, so no row is handed out twice and every task starts where the previous
            // one stopped.
            const int end = std::min(height, MP_MT_BandEnd(k, l, bands, rounds, height));
            if (end > t.ystart) {
                t.yend = end;
                MP_MT_RunTask(worker, &t);
                t.ystart = end;
            }
        }
        // Each round is joined before the abort check and the progress report, so an abort leaves
        // only whole rounds written.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        // Every4th reports after rounds 0, 4, 8 and so on, and Never reports nothing here; the
        // fraction is the last band end over the height.
        const bool report = cadence == MP_ProgressCadence::EveryPass ||
                            (cadence == MP_ProgressCadence::Every4th && k % 4 == 0) ||
                            (cadence == MP_ProgressCadence::Every8th && k % 8 == 0);
        if (report)
            MP_ReportKernelProgress(float(t.yend) / float(height));
    }
    return MP_SUCCESS;
}

// It reads the context's width, height and source, so beginCall must have filled them first.
void runLuminancePlane(const DNJobContext& c, uint16_t* plane, const MP_Params* params)
{
    MP_LumPlaneContext lc;
    lc.width = c.width;
    lc.source = c.source;
    lc.lumPlane16 = plane;
    TaskFuncParams t = templateFor(&lc, params);
    MP_MT_RunSinglePass(MP_calcLumPlane16, &t, c.height);
}

int beginCall(DNJobContext& c, uint16_t** buffer, const CallSetup& setup, int width, int height,
              const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    bool masks = false;
    // The two mask branches exclude each other, so the masks are prepared exactly once, before or
    // after the buffer according to masksFirst.
    if (setup.masksFirst && prepareMasks(width, height, setup.maskSlot, params, &masks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    *buffer = scratchImage(width, height, setup.bufferBytesPerPixel);
    if (!*buffer)
        return MP_OUTOFMEMORY;
    if (!setup.masksFirst && prepareMasks(width, height, setup.maskSlot, params, &masks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    c.width = width;
    c.height = height;
    c.source = source;
    // With writeBuffer the workers write the scratch buffer and the plane stays null; otherwise
    // the buffer is the luminance plane, as in flattening's 2-byte setup, and the workers write
    // the destination.
    c.output = setup.writeBuffer ? *buffer : destination;
    c.plane = setup.writeBuffer ? nullptr : *buffer;
    c.masks = masks;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    // The w weights scale by 16383 and the p weights by 16384, so lumr 0.5 gives wr 8191 and pr
    // 8192.
    c.wr = int(params->lumr * 16383.0f);
    c.wg = int(params->lumg * 16383.0f);
    c.wb = int(params->lumb * 16383.0f);
    c.pr = int(params->lumr * 16384.0f);
    c.pg = int(params->lumg * 16384.0f);
    c.pb = int(params->lumb * 16384.0f);
    return MP_SUCCESS;
}

} // namespace mp_denoise
