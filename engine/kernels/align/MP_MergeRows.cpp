// Row routines over the HDR merge record and the signed map scaling. The row
// routines touch only their own rows, so the series runs them as parallel jobs.
#include "MP_AlignServices.h"

#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {
struct MergeRowRange
{
    int first = 0;
    int end = 0;
};

// Clamps a job's requested rows to 0..height: for height 100, rows 90..120 become 90..100, and a
// span whose first row is not below its end runs no rows.
MergeRowRange clampMergeRows(const MP_HDRMergeRecord& r, int firstRow, int endRow)
{
    return {std::max(0, firstRow), std::min(int(r.height), endRow)};
}

// The false-colour ramp: entry i lies at s = i / 256 x 5 between the six key
// colours magenta, blue, cyan, green, yellow and red.
std::array<std::array<uint16_t, 3>, 256> luminanceRamp()
{
    static const float keys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    std::array<std::array<uint16_t, 3>, 256> ramp{};
    for (int i = 0; i < 256; ++i) {
        // Example: i = 128 gives s = 2.5, d = 2 and l = 0.5, halfway from cyan to green, so the
        // entry is (0, 65535, 32767); s stays below 5, so d + 1 never passes the last key.
        const float s = float(i) / 256.0f * 5.0f;
        const int d = int(std::floor(s));
        const float l = s - float(d);
        for (int c = 0; c < 3; ++c)
            ramp[size_t(i)][size_t(c)] = uint16_t(int((l * keys[d + 1][c] + (1.0f - l) * keys[d][c]) * 65535.0f));
    }
    return ramp;
}
} // namespace

void MP_CalcLuminanceMapRows(MP_HDRMergeRecord* record, int firstRow, int endRow)
{
    // A record without exposures has nothing to render.
    if (!record || record->planes.empty() || !record->planes.front().image || !record->output || record->width <= 0)
        return;
    // Built once, on first use; a function-local static is initialised thread-safely, so parallel
    // row jobs may all reach this line.
    static const auto ramp = luminanceRamp();
    const MergeRowRange rows = clampMergeRows(*record, firstRow, endRow);
    const size_t rowSamples = size_t(record->width) * 3;
    for (int y = rows.first; y < rows.end; ++y) {
        const uint16_t* s = record->planes.front().image + size_t(y) * rowSamples;
        uint16_t* d = record->output + size_t(y) * rowSamples;
        for (int x = 0; x < record->width; ++x, s += 3, d += 3) {
            // The channel mean of the first plane, 0..65535, shifted down 8 bits picks one of the
            // 256 entries; white (65535 in each channel) picks entry 255, almost pure red.
            const auto& colour = ramp[size_t(((int(s[0]) + int(s[1]) + int(s[2])) / 3) >> 8)];
            d[0] = colour[0];
            d[1] = colour[1];
            d[2] = colour[2];
        }
    }
}

void MP_BlendMergeRows(MP_HDRMergeRecord* record, int firstRow, int endRow)
{
    if (!record || record->planes.empty() || !record->planes.front().image || !record->output || record->width <= 0)
        return;
    const MP_MergePlanes& planes = record->planes.front();
    const MergeRowRange rows = clampMergeRows(*record, firstRow, endRow);
    const size_t width = size_t(record->width);
    for (int y = rows.first; y < rows.end; ++y) {
        const size_t row = size_t(y) * width;
        const uint16_t* s = planes.image + row * 3;
        uint16_t* d = record->output + row * 3;
        for (size_t x = 0; x < width; ++x, s += 3, d += 3) {
            // A missing weight plane counts as 0, and a missing ghost plane as 0, which reads the
            // middle entry of the signed curve table.
            const int64_t mapWeight = planes.weight ? int64_t(planes.weight[row + x]) : 0;
            const int ghost = planes.ghost ? int(planes.ghost[row + x]) : 0;
            // The floor keeps the normalisation away from a division by zero.
            const int64_t w = std::max<int64_t>(32, mapWeight + 2 * int64_t(MP_SignedCurveLUT[ghost + 32768]));
            // norm is 2^31 / w truncated, so w x norm is 2^31 or just below it, and each sample
            // lands on its source value or a little under; for w = 32, norm is 67108864 and v
            // equals s exactly.
            const int64_t norm = (int64_t(1) << 31) / w;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = (int64_t(s[c]) * w * norm) >> 31;
                d[c] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
            }
        }
    }
}

void MP_BlendMergeRowsIfOutput(MP_HDRMergeRecord* record, int firstRow, int endRow)
{
    // Forwards only when there is an output image; the blend checks the planes itself.
    if (record && record->output)
        MP_BlendMergeRows(record, firstRow, endRow);
}

void MP_CalcMergeWeightRows(MP_HDRMergeRecord* record, int firstRow, int endRow, int invert)
{
    // The weight sums the plane was once meant to hold never reach it: the
    // plane is a constant, so only the constant is written.
    if (!record || !record->outputPlane || record->width <= 0)
        return;
    // Only the clamped rows are filled, each across its full width, so parallel jobs write
    // disjoint parts of the plane.
    const MergeRowRange rows = clampMergeRows(*record, firstRow, endRow);
    const int16_t value = invert ? int16_t(-1) : int16_t(0); // -1 is 0xFFFF in every sample
    const size_t width = size_t(record->width);
    for (int y = rows.first; y < rows.end; ++y)
        std::fill_n(record->outputPlane + size_t(y) * width, width, value);
}

// Box-averages the source region x0..x1, y0..y1 into a grid whose rows lie targetStride samples
// apart, while source rows lie sourceWidth samples apart; the float sizes are truncated to int.
void MP_CropAndScaleGrey16(float targetWidth, float targetHeight, float targetStride, float sourceWidth,
                           float sourceHeight, float x0, float y0, float x1, float y1, const int16_t* source,
                           int16_t* target)
{
    if (!source || !target || !(targetWidth > 0.0f) || !(targetHeight > 0.0f))
        return;
    const int tw = int(targetWidth), th = int(targetHeight), stride = int(targetStride);
    const int sw = int(sourceWidth), sh = int(sourceHeight);
    if (tw <= 0 || th <= 0 || stride < tw)
        return;
    // rx and ry are source pixels per target pixel, and hx and hy are half a box; y0 = 0, y1 = 100
    // and targetHeight 50 give ry = 2 and hy = 1, so target row 10 centres on source row 20 and
    // averages rows 19..21.
    const float ry = (y1 - y0) / targetHeight, rx = (x1 - x0) / targetWidth;
    const int hy = int(ry * 0.5f), hx = int(rx * 0.5f);
    for (int i = 0; i < th; ++i) {
        const int cy = int(y0) + int(float(i) * ry);
        const int top = std::max(0, cy - hy), bottom = std::min(sh - 1, cy + hy);
        int16_t* out = target + size_t(i) * size_t(stride);
        for (int k = 0; k < tw; ++k) {
            const int cx = int(x0) + int(float(k) * rx);
            const int left = std::max(0, cx - hx), right = std::min(sw - 1, cx + hx);
            // A centre outside the source leaves an empty clamped window, and that sample becomes
            // 0 rather than an average over no pixels.
            if (top > bottom || left > right) {
                out[k] = 0;
                continue;
            }
            int64_t sum = 0;
            for (int y = top; y <= bottom; ++y) {
                const int16_t* s = source + size_t(y) * size_t(sw);
                for (int x = left; x <= right; ++x)
                    sum += s[x];
            }
            // The box size after clamping, so edge boxes average only the pixels they cover; the
            // mean is truncated toward zero.
            const int count = (right - left + 1) * (bottom - top + 1);
            out[k] = int16_t(int((1.0f / float(count)) * float(sum)));
        }
    }
}
