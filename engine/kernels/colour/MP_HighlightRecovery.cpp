// Highlight recovery and protection. Recovery darkens bright parts under a
// blurred highlight mask in four fixed-point iterations, keeping the colour
// ratios of nearly grey pixels; protection compresses bright pixels towards
// a colour-preserving curve, repeated a chosen number of times.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// Recovery: the mask table TM in the red channel table, the square table TS
// in the shared integer table (both value i / 65535 to the 0..65535 scale).
int32_t* const recoverMaskTable = MP_ChannelTables[0];
int32_t* const recoverSquareTable = MP_SharedIntTable;
// Protection: the colour table filled by the intensity kernel's table worker.
const float* const protectColourTable = MP_SharedLUT;

MP_COLOUR_INLINE int32_t unitPowerToScale(int i, float exponent)
{
    return int32_t(std::pow(float(i) * MP_INV65535, exponent) * 65535.0f);
}

// One channel's step towards its square: q moves c towards TS[c] by d, then
// c' moves c towards q by v (all 14-bit weights).
MP_COLOUR_INLINE int64_t recoveredChannel(int64_t c, int64_t d, int64_t v)
{
    const int64_t q = (int64_t(recoverSquareTable[c]) * d + (16384 - d) * c) >> 14;
    return (v * q + (16384 - v) * c) >> 14;
}

// Protection of one pixel s (channels on 0..1) into e; false where the pixel
// passes through (black, white, or a luminance the weights put just below 1
// on a pixel with no room left below white).
MP_COLOUR_INLINE void protectedPixel(const float s[3], float e[3], const MP_Params* p, float strength)
{
    const float r = s[0], g = s[1], b = s[2];
    const float l = p->lumr * r + p->lumg * g + p->lumb * b;
    const float room = (1.0f - r) + (1.0f - g) + (1.0f - b);
    if (!(l > 0.0f && l < 1.0f) || !(room > 0.0f)) {
        e[0] = r, e[1] = g, e[2] = b;
        return;
    }
    const float l3 = l * l * l;
    const float i = strength * l3;
    const float hs = ((1.0f - r) * r + (1.0f - g) * g + (1.0f - b) * b) / room * i / l + (1.0f - i);
    const float t[3] = {protectColourTable[clampedIndex(r * 65535.0f)], protectColourTable[clampedIndex(g * 65535.0f)],
                        protectColourTable[clampedIndex(b * 65535.0f)]};
    const float sum = t[0] + t[1] + t[2];
    const float k = sum > 0.0f ? (r + g + b) / sum : 1.0f;
    for (int c = 0; c < 3; ++c)
        e[c] = (1.0f - l3) * hs * s[c] + l3 * std::min(1.0f, k * t[c]);
}

// The 14-bit recovery strength from the slider (0 where it is not a number
// or far out of range).
int32_t recoverStrength(float v)
{
    const float s = v * 16384.0f;
    return (s > -1073741824.0f && s < 1073741824.0f) ? int32_t(s) : 0;
}

// The blur kernel size K = 2 (int)(max(w, h) (smoothing^2 0.15 + 0.001) 0.5).
int recoverBlurSize(int width, int height, float smoothing)
{
    const float half = float(std::max(width, height)) * (smoothing * smoothing * 0.15f + 0.001f) * 0.5f;
    return half > 0.0f ? 2 * int(std::min(half, 1073741823.0f)) : 0;
}

// The plane blurred in place in two passes, wrapping at the left and right
// edges in panorama mode. A failing blur leaves the plane as it was.
void blurRecoverPlane(int width, int height, uint16_t* plane, int size)
{
    if (MP_UI_GetPanoramaMode()) {
        std::unique_ptr<MP_Params> record(new (std::nothrow) MP_Params{});
        if (!record)
            return;
        record->p[0][0] = float(size);
        record->p[1][0] = 2.0f;
        MP_BlurUnsignedShortSeamless(width, height, plane, plane, 2, 2, record.get());
    } else {
        MP_MT_BlurUnsignedShortBufferKernelSize(size, 2, width, height, plane, plane, 2, 2);
    }
}

// Repetitions of the protection: (int)(9 p0 + 1), kept to the slider's 1..10
// so that a destination is always written and the colour exponent's root
// stays real.
int protectRepetitions(float v)
{
    const float n = 9.0f * v + 1.0f;
    return n >= 1.0f ? int(std::min(n, 10.0f)) : 1;
}

} // namespace

// ---- recovery workers ------------------------------------------------------------

void MP_calcHighlightRecoverTableSlice(TaskFuncParams t)
{
    const float exponent = contextOf(t).values.recover.maskExponent;
    const int end = std::min(t.yend, MP_LUT_SIZE);
    for (int i = t.ystart; i < end; ++i) {
        recoverMaskTable[i] = unitPowerToScale(i, exponent);
        recoverSquareTable[i] = unitPowerToScale(i, 2.0f);
    }
}

void MP_calcHighlightRecoverLumSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const FixedWeights w = fixedWeightsOf(t.params);
    uint16_t* plane = static_cast<uint16_t*>(c.further[0]);
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* src = c.source + first * 3;
    for (size_t i = first; i < end; ++i, src += 3)
        plane[i] = uint16_t(recoverMaskTable[std::clamp(fixedLuminance(src, w), 0, 65535)]);
}

void MP_calcHighlightRecoverSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const int64_t strength = c.values.recover.strength;
    const uint16_t* plane = static_cast<const uint16_t*>(c.further[0]);
    const size_t first = size_t(t.ystart) * size_t(c.width);
    const size_t end = size_t(t.yend) * size_t(c.width);
    const uint16_t* in = c.values.recover.input + first * 3;
    uint16_t* out = c.values.recover.output + first * 3;
    for (size_t i = first; i < end; ++i, in += 3, out += 3) {
        const int64_t r = in[0], g = in[1], b = in[2];
        const int64_t d = (strength * plane[i]) >> 16;
        const int64_t v = int64_t(MP_SqrtTable[(r + 2 * g + b) >> 2] * 16384.0f);
        const int64_t rr = recoveredChannel(r, d, v), gg = recoveredChannel(g, d, v), bb = recoveredChannel(b, d, v);
        const float mx = float(std::max(rr, std::max(gg, bb)));
        const float mn = float(std::min(rr, std::min(gg, bb)));
        const float h = std::sqrt((mx - mn) / std::max(1.0f, mx));
        const float u = std::max(0.001f, float(r + g + b) * 0.3333f);
        const float mean = float(rr + gg + bb) * 0.3333f;
        const int64_t before[3] = {r, g, b}, after[3] = {rr, gg, bb};
        for (int k = 0; k < 3; ++k) {
            const float o = float(before[k]) * (1.0f / u) * (1.0f - h) * mean + float(after[k]) * h;
            out[k] = storeRaw(std::min(65535.0f, o), uint16_t(before[k]));
        }
    }
}

// ---- protection worker -------------------------------------------------------------

void MP_calcHighlightProtectSlice(TaskFuncParams t)
{
    const MP_Params* p = t.params;
    const float strength = contextOf(t).values.intensity.strength;
    blendRows(t, [p, strength](const float s[3], float e[3]) { protectedPixel(s, e, p, strength); });
}

// ---- drivers ---------------------------------------------------------------------

int MP_calcPixelHighlightRecover(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    size_t workBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &workBytes))
        return MP_OUTOFMEMORY;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[pixels]);
    if (!plane)
        return MP_OUTOFMEMORY;
    uint16_t* work = static_cast<uint16_t*>(MP_GetBuffer(workBytes));
    if (!work)
        return MP_OUTOFMEMORY;

    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    c.values.recover.strength = recoverStrength(params->p[0][0]);
    c.values.recover.maskExponent = 1.0f + params->p[2][0];
    c.work = work;
    c.further[0] = plane.get();
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcHighlightRecoverTableSlice, TableBands::UpTo16);
    if (const int r = runSingleRound(MP_calcHighlightRecoverLumSlice, roundBands(), false); r != MP_SUCCESS)
        return r;
    blurRecoverPlane(width, height, plane.get(), recoverBlurSize(width, height, params->p[1][0]));
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    for (int round = 0; round < 4; ++round) {
        c.values.recover.input = round == 0 ? source : work;
        c.values.recover.output = round == 3 && !c.blend ? destination : work;
        if (const int r = runRowPasses(MP_calcHighlightRecoverSlice, MP_ProgressCadence::Never); r != MP_SUCCESS)
            return r;
        MP_ReportKernelProgress(float(round + 1) * 0.25f);
    }
    return c.blend ? MP_calcEffectBlendSlice(c, params, 4) : MP_SUCCESS;
}

int MP_calcPixelHighlightProtect(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const int repetitions = protectRepetitions(params->p[0][0]);
    const float colour = std::sqrt(float(20 - repetitions) / 20.0f);
    const float e = strengthExponent(0.45f * colour * params->p[2][0] + 0.25f);
    c.values.intensity.exponent = e;
    c.values.intensity.factor = 1.0f / std::pow(std::log(2.0f), e);
    c.values.intensity.strength = params->p[1][0];
    if (const int r = prepareLayer(c, 3, params); r != MP_SUCCESS)
        return r;
    runTablePass(MP_calcColorIntensityTableSlice, TableBands::PerThread);
    // The first repetition reads the source, every later one the previous
    // result, so separate buffers give what a run in place gives.
    for (int n = 0; n < repetitions; ++n) {
        if (const int r = runRowPasses(MP_calcHighlightProtectSlice, MP_ProgressCadence::Never); r != MP_SUCCESS)
            return r;
        c.source = destination;
    }
    return MP_SUCCESS;
}
