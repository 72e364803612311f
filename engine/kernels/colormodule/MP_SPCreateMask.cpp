// Picking a mask: every pixel whose distance in colour, luminance or detail to
// the picked place lies within the tolerance gets a value falling linearly
// from 65535 at distance 0. The selection is global, not connected.
#include "MP_SPBands.h"
#include "MP_SPMaskEngine.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_ColorModuleTables.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
enum class SPPickKind { Colour, Luminance, Detail };

struct SPPickJob
{
    SPPickKind kind;
    // When true the pick replaces the mask value; when false the mask keeps the larger of the old
    // and new values.
    bool overwrite;
    int reference[3];
    size_t width;
    const uint16_t* buffer; // the working buffer
    uint16_t* mask;
    // Value of distance k for k below its size; 0 beyond.
    const std::vector<uint16_t>* similarity;
};

// Colour: summed absolute differences with green doubled, shifted down by 4, so at most 262140 >>
// 4 = 16383. Luminance: difference of the (r + 2g + b) / 4 lumas, shifted down by 2, also at most
// 16383. Detail: mean absolute difference, up to 65535.
int SPPickDistance(SPPickKind kind, const int* ref, const uint16_t* p)
{
    switch (kind) {
    case SPPickKind::Colour:
        return (std::abs(ref[0] - p[0]) + 2 * std::abs(ref[1] - p[1]) + std::abs(ref[2] - p[2])) >> 4;
    case SPPickKind::Luminance:
        return std::abs(((ref[2] + 2 * ref[1] + ref[0]) >> 2) - ((p[2] + 2 * p[1] + p[0]) >> 2)) >> 2;
    case SPPickKind::Detail:
        break;
    }
    return (std::abs(ref[0] - p[0]) + std::abs(ref[1] - p[1]) + std::abs(ref[2] - p[2])) / 3;
}

void SPPickRows(const SPPickJob& job, int first, int end)
{
    const std::vector<uint16_t>& table = *job.similarity;
    // Rows are processed as a flat run of pixel indices from first x width to end x width, with 3
    // values per pixel in the buffer.
    const size_t from = size_t(first) * job.width;
    const size_t to = size_t(end) * job.width;
    for (size_t i = from; i < to; ++i) {
        const size_t k = size_t(SPPickDistance(job.kind, job.reference, job.buffer + i * 3));
        // Any distance at or beyond the table's size scores 0.
        const uint16_t value = k < table.size() ? table[k] : 0;
        job.mask[i] = job.overwrite ? value : std::max(job.mask[i], value);
    }
}

// T[k] = (n x 65535 - k x 65535) / n for k < n, n = max(trunc(tolerance^2 x
// 16383), 1). Distances never exceed 65535, so at most 65536 entries are kept.
bool SPBuildSimilarityTable(float tolerance, std::vector<uint16_t>* table)
{
    // Tolerance 1 gives n = 16383, which covers the whole colour and luminance distance range.
    // Tolerance 0.5 gives 4095.75, so n = 4095. A NaN or tiny tolerance gives n = 1, which selects
    // exact matches only.
    const double scaled = double(tolerance * tolerance * 16383.0f);
    // The cap at 1e12 keeps n x 65535 within int64 range.
    const int64_t n = scaled >= 1.0 ? int64_t(std::min(scaled, 1e12)) : 1;
    try {
        table->resize(size_t(std::min<int64_t>(n, 65536)));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (size_t k = 0; k < table->size(); ++k)
        (*table)[k] = uint16_t((n * 65535 - int64_t(k) * 65535) / n);
    return true;
}

const char* SPPickName(SPPickKind kind)
{
    switch (kind) {
    case SPPickKind::Colour:
        return "MP_UI_CreateMaskAtPosFromColor";
    case SPPickKind::Luminance:
        return "MP_UI_CreateMaskAtPosFromLuminance";
    case SPPickKind::Detail:
        break;
    }
    return "MP_UI_CreateMaskAtPosFromDetail";
}

int SPCreateMask(SPPickKind kind, int mode, int x, int y, int width, int height, uint16_t* mask,
                 const uint16_t* image, float tolerance)
{
    // A null pointer is reported before a bad size.
    if (!mask || !image)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    size_t bytes = 0;
    // Only the scratch buffer's availability matters: the picks run where it can be had.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes) || !MP_GetBuffer(bytes))
        return MP_OUTOFMEMORY;
    std::vector<uint16_t> similarity;
    if (!SPBuildSimilarityTable(tolerance, &similarity))
        return MP_OUTOFMEMORY;
    const int form = kind == SPPickKind::Colour      ? MP_CREATEMASK_CHROMATICITY
                     : kind == SPPickKind::Luminance ? MP_CREATEMASK_PLAIN
                                                     : MP_CREATEMASK_DETAIL;
    const uint16_t* buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, form);
    if (!buffer)
        return MP_OUTOFMEMORY;
    // Out-of-range pick positions are clamped onto the nearest edge pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Mode 1 overwrites the mask; any other mode keeps the maximum.
    SPPickJob job{kind, mode == 1, {0, 0, 0}, size_t(width), buffer, mask, &similarity};
    // Detail takes the single pixel as reference. Colour and luminance use the mean of the 7 x 7
    // window of radius 3 around it.
    if (kind == SPPickKind::Detail) {
        const uint16_t* p = buffer + (size_t(y) * size_t(width) + size_t(x)) * 3;
        std::copy_n(p, 3, job.reference);
    } else {
        MP_CalcRGB48WindowMean(x, y, width, height, buffer, 3, &job.reference[0], &job.reference[1],
                               &job.reference[2]);
    }
    // Every row is scored against the reference, so the selection ignores connectivity.
    MP_SPRunBands<SPPickJob, SPPickRows>(job, 0, height);
    return MP_SUCCESS;
}

int SPCreateMaskTimed(SPPickKind kind, int mode, int x, int y, int width, int height, uint16_t* mask,
                      const uint16_t* image, float tolerance)
{
    const double started = MP_GetTimeStamp();
    const int result = SPCreateMask(kind, mode, x, y, width, height, mask, image, tolerance);
    // The timing line prints only on success and when verbose is exactly 1.
    if (result == MP_SUCCESS && MP_UI_GetVerbose() == 1)
        std::printf("%s %10.4f ms \r\n", SPPickName(kind), MP_GetElapsedMs(started));
    return result;
}
} // namespace

// Averages a (2 x radius + 1)^2 window. Positions off the image are clamped onto edge pixels, so
// the divisor is always the full window count (49 for radius 3). A null buffer or bad size yields
// means of 0, and null outputs are skipped.
void MP_CalcRGB48WindowMean(int x, int y, int width, int height, const uint16_t* buffer, int radius, int* mean0,
                            int* mean1, int* mean2)
{
    int64_t sums[3] = {0, 0, 0};
    radius = std::clamp(radius, 0, 32767);
    const int64_t count = int64_t(2 * radius + 1) * int64_t(2 * radius + 1);
    if (buffer && width > 0 && height > 0)
        for (int j = y - radius; j <= y + radius; ++j) {
            const size_t row = size_t(std::clamp(j, 0, height - 1)) * size_t(width);
            for (int i = x - radius; i <= x + radius; ++i) {
                const uint16_t* p = buffer + (row + size_t(std::clamp(i, 0, width - 1))) * 3;
                for (int k = 0; k < 3; ++k)
                    sums[k] += p[k];
            }
        }
    int* outputs[3] = {mean0, mean1, mean2};
    for (int k = 0; k < 3; ++k)
        if (outputs[k])
            *outputs[k] = int(sums[k] / count);
}

int MP_UI_CreateMaskAtPosFromColor(int mode, int x, int y, int width, int height, uint16_t* mask,
                                   const uint16_t* image, float tolerance)
{
    return SPCreateMaskTimed(SPPickKind::Colour, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int mode, int x, int y, int width, int height, uint16_t* mask,
                                       const uint16_t* image, float tolerance)
{
    return SPCreateMaskTimed(SPPickKind::Luminance, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(int mode, int x, int y, int width, int height, uint16_t* mask,
                                    const uint16_t* image, float tolerance)
{
    return SPCreateMaskTimed(SPPickKind::Detail, mode, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPos(int kind, int addFlag, int x, int y, int width, int height, uint16_t* mask,
                          const uint16_t* image, float tolerance)
{
    // addFlag 1 selects mode 0, which takes the maximum and so adds to the existing mask; anything
    // else replaces it.
    const int mode = addFlag == 1 ? 0 : 1;
    // Kind 0 is luminance and 1 is colour, the reverse of the order in SPPickKind.
    switch (kind) {
    case 0:
        return MP_UI_CreateMaskAtPosFromLuminance(mode, x, y, width, height, mask, image, tolerance);
    case 1:
        return MP_UI_CreateMaskAtPosFromColor(mode, x, y, width, height, mask, image, tolerance);
    case 2:
        return MP_UI_CreateMaskAtPosFromDetail(mode, x, y, width, height, mask, image, tolerance);
    default:
        return MP_UNKNOWNMASKKIND;
    }
}
