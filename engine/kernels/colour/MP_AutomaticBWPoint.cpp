// The automatic black and white point: a point table that maps the measured
// luminance range onto the full range, applied per channel.
#include "MP_ColourKernels.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <algorithm>

namespace {

// One entry per possible 16-bit sample value, so every uint16 source sample indexes the table
// directly with no range check.
constexpr int bwPointTableEntries = 65536;

// State for one run. The driver fills it, the table workers write the table, and the row workers
// then only read it. Workers reach it through the task's context pointer.
struct BWPointJob
{
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* table = nullptr;
    float lummin = 0.0f;
    float lummax = 1.0f;
    // Passed to MP_calcLayerMethodOpacity; any value above 0 selects the blending worker.
    int blendMode = 0;
    // A fraction made from a percent parameter: 50 becomes 0.5.
    float opacity = 1.0f;
    // True when the prepared geometry needs a per-pixel area opacity.
    bool geometry = false;
};

const BWPointJob& bwPointJobOf(const TaskFuncParams& t) { return *static_cast<const BWPointJob*>(t.context); }

} // namespace

void MP_calcbwpointTableSlice(TaskFuncParams task)
{
    const BWPointJob& j = bwPointJobOf(task);
    const float d = j.lummax - j.lummin;
    // A band may end past the table; this clamp keeps every write inside its 65536 entries.
    const int end = std::min(task.yend, bwPointTableEntries);
    // An empty or inverted range would divide by zero or flip the image, so the table stays the
    // identity instead.
    if (d <= 0.0f) {
        for (int i = task.ystart; i < end; ++i)
            j.table[i] = uint16_t(i);
        return;
    }
    const float k = 1.0f / d;
    for (int i = task.ystart; i < end; ++i) {
        const float v = std::clamp(k * (float(i) * (1.0f / 65535.0f) - j.lummin), 0.0f, 1.0f);
        j.table[i] = uint16_t(int(v * 65535.0f));
    }
}

// Looks up every sample of rows ystart..yend, three per pixel, in the table. The table pass must
// have finished before this runs.
void MP_calcbwpointSlice(TaskFuncParams task)
{
    const BWPointJob& j = bwPointJobOf(task);
    const uint16_t* T = j.table;
    const size_t first = size_t(task.ystart) * size_t(j.width) * 3;
    const size_t end = size_t(task.yend) * size_t(j.width) * 3;
    for (size_t i = first; i < end; ++i)
        j.destination[i] = T[j.source[i]];
}

void MP_calcautomaticbwpointBlendSlice(TaskFuncParams task)
{
    const BWPointJob& j = bwPointJobOf(task);
    for (int y = task.ystart; y < task.yend; ++y) {
        MP_GeometryRow areas;
        // Row areas are fetched only with geometry; without it, every pixel gets opacity 1.
        if (j.geometry)
            areas = MP_geometryRow(y);
        for (int x = 0; x < j.width; ++x) {
            const size_t i = (size_t(y) * size_t(j.width) + size_t(x)) * 3;
            const uint16_t* src = j.source + i;
            uint16_t* out = j.destination + i;
            const float o = j.geometry ? MP_geometryOpacity(x, areas) : 1.0f;
            // Pixels outside every area keep their source samples exactly, skipping the round trip
            // through floats.
            if (o <= 0.0f) {
                out[0] = src[0];
                out[1] = src[1];
                out[2] = src[2];
                continue;
            }
            float c0[3], e[3];
            for (int c = 0; c < 3; ++c) {
                c0[c] = float(src[c]) * MP_INV65535;
                e[c] = float(j.table[src[c]]) * MP_INV65535;
            }
            // Both calls leave their result in e, which is what gets stored.
            MP_calcLayerMethodOpacity(c0, e, j.blendMode, j.opacity);
            if (o < 1.0f)
                MP_calcGeometryMethodBlend(c0, e, o);
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t(int(e[c] * 65535.0f));
        }
    }
}

int MP_calcPixelautomaticbwpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    // Null pointers fail with MP_ZEROPOINTER. An empty image succeeds without touching either
    // buffer.
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // Reporting success without a table would leave the image unstretched
    // while the caller believes it done.
    auto* table = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(bwPointTableEntries) * sizeof(uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 1, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    BWPointJob j;
    j.width = width;
    j.source = source;
    j.destination = destination;
    j.table = table;
    j.lummin = params->lummin;
    j.lummax = params->lummax;
    j.blendMode = int(params->p[0][0]);
    j.opacity = params->p[0][1] * 0.01f;
    j.geometry = MP_preparedGeometryNeeded() != 0;

    TaskFuncParams task;
    task.params = params;
    task.context = &j;
    // At least one band, even if the UI reports no threads.
    const int threads = std::max(1, MP_UI_GetThreadCount());
    // The whole table is built before the row pass starts, because any pixel can read any entry.
    MP_MT_RunTableBands(MP_calcbwpointTableSlice, &task, bwPointTableEntries, threads, 64);
    // The plain lookup needs no layer method, full opacity and no geometry. Any one of the three
    // selects the blending worker.
    const bool blend = j.blendMode > 0 || j.opacity < 1.0f || j.geometry;
    MP_MT_RunSinglePass(blend ? MP_calcautomaticbwpointBlendSlice : MP_calcbwpointSlice, &task, height,
                        MP_MT_BandCount(threads));
    return MP_SUCCESS;
}
