// Manual RGB points: each channel stretched linearly between its own black
// point in the lower and white point in the upper half of the range, through
// three 16-bit tables in the scratch buffer.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>

using namespace mp_colour;

namespace {

constexpr uint64_t manualRGBTableBytes = 3 * uint64_t(MP_LUT_SIZE) * sizeof(uint16_t);

const uint16_t* manualRGBTables(const MP_KernelJobContext& c) { return static_cast<const uint16_t*>(c.work); }

// The driver's copy of the record: its lummin and lummax carry each channel's
// points to the table worker, and the caller's record stays as it was. One
// driver of the family runs at a time.
MP_Params& manualRGBRecord()
{
    static MP_Params record;
    return record;
}

} // namespace

void MP_calcManualRGBpointTableSlice(TaskFuncParams t)
{
    uint16_t* table = static_cast<uint16_t*>(contextOf(t).work);
    const float lummin = t.params->lummin;
    const float d = t.params->lummax - lummin;
    const float f = d > 0.0f ? 1.0f / d : 1.0f;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i)
        table[i] = storeUnit((float(i) * MP_INV65535 - lummin) * f, uint16_t(i));
}

void MP_calcManualRGBpointSlice(TaskFuncParams t)
{
    const uint16_t* tables = manualRGBTables(contextOf(t));
    plainRows(t, [tables](const uint16_t* src, uint16_t* dst) {
        dst[0] = tables[src[0]];
        dst[1] = tables[MP_LUT_SIZE + src[1]];
        dst[2] = tables[2 * MP_LUT_SIZE + src[2]];
    });
}

void MP_calcManualRGBpointBlendSlice(TaskFuncParams t)
{
    const uint16_t* tables = manualRGBTables(contextOf(t));
    blendRows(t, [tables](const float*, float e[3], const uint16_t* src) {
        for (int i = 0; i < 3; ++i)
            e[i] = float(tables[i * MP_LUT_SIZE + src[i]]) * MP_INV65535;
    });
}

int MP_calcPixelManualRGBpoint(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    auto* tables = static_cast<uint16_t*>(MP_GetBuffer(manualRGBTableBytes));
    if (!tables)
        return MP_OUTOFMEMORY;
    MP_Params& record = manualRGBRecord();
    record = *params;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, &record);
    if (const int r = prepareLayer(c, 6, &record); r != MP_SUCCESS)
        return r;
    // The three passes share lummin and lummax, so each ends before the next.
    for (int ch = 0; ch < 3; ++ch) {
        record.lummin = params->p[2 * ch][0] * 0.499f;
        record.lummax = params->p[2 * ch + 1][0] * 0.499f + 0.501f;
        c.work = tables + size_t(ch) * MP_LUT_SIZE;
        runTablePass(MP_calcManualRGBpointTableSlice, TableBands::PerThread);
    }
    c.work = tables;
    return runSingleRound(workerFor(c, MP_calcManualRGBpointSlice, MP_calcManualRGBpointBlendSlice), roundBands(),
                          false);
}
