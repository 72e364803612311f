// The chalk drawing: the edges of a denoised copy grown into cones whose
// radius follows the edge strength, modulated by a chalk texture, normalised,
// and painted in a bleached full-brightness colour over a paper of tint and
// photograph. The cones of neighbouring bands overlap, so every stroke update
// is an atomic maximum.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/denoise/MP_DeNoiseMinMax.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

using mp_artistic::KernelJobContext;

// The row workers reach these file-scope records through chalkTask.context, and each call resets
// both before its passes run.
KernelJobContext chalkContext;
TaskFuncParams chalkTask;

// The enumerators index c.values, c.ints and c.pointers, so each pass reads its inputs by name
// from the shared context.
enum ChalkValue { ChalkBleach, ChalkPower, ChalkReach, ChalkTextureScale, ChalkPaperMix, ChalkTintR, ChalkTintG, ChalkTintB };
enum ChalkInt { ChalkTextureWidth, ChalkTextureHeight };
enum ChalkPointer { ChalkWorking, ChalkChroma, ChalkEdges, ChalkStrokes, ChalkTexture };

template <class T>
T* chalkSlot(const KernelJobContext& c, ChalkPointer p)
{
    return static_cast<T*>(c.pointers[p]);
}

// The working pixel moved towards white by "Bleichen", then scaled to full
// brightness keeping its hue.
void chalkChromaRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    // Bleach becomes a 14-bit weight; 0.25 gives 4096.
    const int b = int(c.values[ChalkBleach] * 16384.0f);
    const uint16_t* in = chalkSlot<const uint16_t>(c, ChalkWorking);
    uint16_t* out = chalkSlot<uint16_t>(c, ChalkChroma);
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        float v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = float(((int(in[i * 3 + k]) * (16384 - b) + b * 65535) >> 14) + 1) / 65535.0f;
        const float length = sqrtf(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        for (float& x : v)
            x /= length;
        // Dividing by the largest channel cancels the earlier length normalisation, so only the
        // hue survives; (0.5, 0.25, 0.25) becomes (65535, 32767, 32767).
        const float scale = 65535.0f / std::max(v[0], std::max(v[1], v[2]));
        for (int k = 0; k < 3; ++k)
            out[i * 3 + k] = uint16_t(int(v[k] * scale));
    }
}

// T[i] = max(0, (i / 65535)^k - 0.2) / 0.8 x 65535.
void chalkPowerSlice(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    // Slices of the 65536-entry shared table are filled by index range; inputs below 0.2^(1/k) map
    // to 0 and input 65535 maps to 65535.
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::max(0.0f, powf(float(i) / 65535.0f, c.values[ChalkPower]) - 0.2f) / 0.8f * 65535.0f;
}

// The summed channel differences to the eight neighbours (clamped at the
// borders) through the power table.
void chalkEdgeRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const uint16_t* in = chalkSlot<const uint16_t>(c, ChalkWorking);
    uint16_t* edges = chalkSlot<uint16_t>(c, ChalkEdges);
    const int w = c.width, h = c.height;
    auto sum = [&](int x, int y) {
        const uint16_t* p = in + (size_t(y) * size_t(w) + size_t(x)) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const int s = sum(x, y);
            // D adds eight absolute differences of channel sums, each at most 3 × 65535, so (D >>
            // 3) / 3 takes the mean per-channel difference back to a table index in 0..65535.
            int D = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy)
                        D += std::abs(s - sum(std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)));
            edges[size_t(y) * size_t(w) + size_t(x)] = uint16_t(int(MP_SharedLUT[(D >> 3) / 3]));
        }
}

void chalkConeRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const uint16_t* edges = chalkSlot<const uint16_t>(c, ChalkEdges);
    uint16_t* strokes = chalkSlot<uint16_t>(c, ChalkStrokes);
    const int w = c.width, h = c.height;
    const float reach = c.values[ChalkReach];
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const int u = edges[size_t(y) * size_t(w) + size_t(x)];
            // The radius grows with edge strength: edge 65535 reaches the full reach in pixels,
            // and any edge below 65535 / reach gives r 0 and draws nothing.
            const int r = int(float(u) * (1.0f / 65535.0f) * reach);
            if (r <= 0)
                continue;
            // Each cone peaks at u in its centre and falls to 0 at radius r as 1 − d²/r².
            const float inv = 1.0f / float(r * r);
            // The loop bounds clip each cone to the image, so neither the row nor the column index
            // leaves the buffer.
            for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
                uint16_t* row = strokes + size_t(y + dy) * size_t(w);
                for (int dx = std::max(-r, -x); dx <= std::min(r, w - 1 - x); ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 < r * r)
                        mp_artistic::raiseAtomic(row[x + dx], uint16_t(int((1.0f - float(d2) * inv) * float(u))));
                }
            }
        }
}

void chalkTextureRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    uint16_t* strokes = chalkSlot<uint16_t>(c, ChalkStrokes);
    const uint8_t* tex = chalkSlot<const uint8_t>(c, ChalkTexture);
    const int tw = c.ints[ChalkTextureWidth], th = c.ints[ChalkTextureHeight];
    const float M = float(std::max(c.width, c.height));
    const float B = c.values[ChalkTextureScale];
    for (int y = t.ystart; y < t.yend; ++y) {
        // Both texture axes are scaled by the longer image side, so the texture keeps its
        // proportions whatever the image shape.
        const float v = (float(y) / M - 0.5f) * float(th) * B;
        float u = -0.5f * float(tw) * B;
        const float du = float(tw) * B / M;
        uint16_t* row = strokes + size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x, u += du) {
            const int s = MP_sampleBilinearGreen8SeamlessInt(u, v, tw, th, tex);
            // The texture sample scales the stroke by (s >> 2) / 16384.
            row[x] = uint16_t(((s >> 2) * int(row[x])) >> 14);
        }
    }
}

// The paper (source mixed with the tint) under the chroma colour by the stroke.
void chalkColourRows(TaskFuncParams t)
{
    const KernelJobContext& c = *static_cast<const KernelJobContext*>(t.context);
    const uint16_t* strokes = chalkSlot<const uint16_t>(c, ChalkStrokes);
    const uint16_t* chroma = chalkSlot<const uint16_t>(c, ChalkChroma);
    uint16_t* out = chalkSlot<uint16_t>(c, ChalkWorking);
    const float m = c.values[ChalkPaperMix];
    const float tint[3] = {c.values[ChalkTintR], c.values[ChalkTintG], c.values[ChalkTintB]};
    for (size_t i = size_t(t.ystart) * size_t(c.width); i < size_t(t.yend) * size_t(c.width); ++i) {
        // Stroke coverage runs 0..1: at 0 the paper shows and at 1 the chroma colour shows.
        const float cov = float(strokes[i]) * MP_INV65535;
        for (int k = 0; k < 3; ++k)
            out[i * 3 + k] = uint16_t(int((float(c.source[i * 3 + k]) * m + (1.0f - m) * tint[k] * 65535.0f)
                                              * (1.0f - cov)
                                          + float(chroma[i * 3 + k]) * cov));
    }
}

struct ChalkBuffers
{
    // The working and chroma buffers hold three words per pixel; the edge and stroke buffers hold
    // one.
    std::unique_ptr<uint16_t[]> working, chroma, edges, strokes;
};

int chalkPasses(MP_TaskFunc worker, MP_ProgressCadence cadence = MP_ProgressCadence::Never)
{
    return mp_artistic::runPasses(worker, chalkTask, chalkContext.height, cadence);
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelChalkPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    const MP_Params& p = *params;

    // A damaged slider still names one of the four chalk slots.
    const int e = std::clamp(int(p.p[0][0] * 3.0f + 0.05f), 0, 3);
    const void* texture = MP_UI_GetTextureData(510 + e);
    const int tw = MP_UI_GetTextureWidth(510 + e), th = MP_UI_GetTextureHeight(510 + e);
    // A missing or empty texture is reported as out of memory.
    if (!texture || tw <= 0 || th <= 0)
        return MP_OUTOFMEMORY;

    size_t pixels = 0;
    // The SIZE_MAX / 6 limit keeps the byte count of a three-word buffer, pixels × 6, from
    // overflowing.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 1, &pixels) || pixels > SIZE_MAX / 6)
        return MP_OUTOFMEMORY;
    ChalkBuffers buffers;
    // Each allocation is tried only when the one before succeeded, so the single test of strokes
    // covers all four.
    buffers.working.reset(new (std::nothrow) uint16_t[pixels * 3]);
    buffers.chroma.reset(buffers.working ? new (std::nothrow) uint16_t[pixels * 3] : nullptr);
    buffers.edges.reset(buffers.chroma ? new (std::nothrow) uint16_t[pixels] : nullptr);
    buffers.strokes.reset(buffers.edges ? new (std::nothrow) uint16_t[pixels] : nullptr);
    if (!buffers.strokes)
        return MP_OUTOFMEMORY;

    // The denoise pre-pass on a local record: full strength, a flat curve at 1,
    // normal layer at 100 %, no area masks. Without it the later passes would
    // read an unwritten image.
    {
        // The denoise settings go on a copy, so the caller's record stays untouched.
        auto local = std::make_unique<MP_Params>(p);
        local->p[0][0] = 1.0f;
        for (int i = 0; i < 6; ++i) {
            local->p[1][2 * i] = 0.2f * float(i);
            local->p[1][2 * i + 1] = 1.0f;
        }
        local->p[2][0] = 0.0f;
        local->p[2][1] = 100.0f;
        std::memset(local->p[3], 0, sizeof(local->p[3]));
        local->geometry_needed = 0;
        const int r = MP_calcPixelDeNoiseMinMax(width, height, source, buffers.working.get(), 6, 6, local.get());
        if (r != MP_SUCCESS)
            return r == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    }

    KernelJobContext& c = chalkContext;
    c = KernelJobContext{};
    c.width = width;
    c.height = height;
    c.params = params;
    c.source = source;
    c.values[ChalkBleach] = p.p[3][0];
    // The edge power runs from 0.9 at slider 0 down to 0.25 at slider 1; slider 0.25 gives 0.5 ×
    // 0.65 + 0.25 = 0.575.
    c.values[ChalkPower] = (1.0f - powf(p.p[1][0], 0.5f)) * 0.65f + 0.25f;
    // The reach is 2 % of the longer side but at least 7 pixels, then scaled by 0.5..1; a
    // 2000-pixel side at slider 0 gives 40.
    c.values[ChalkReach] = std::max(7.0f, float(std::max(width, height)) * 0.02f) * ((1.0f - p.p[2][0]) * 0.5f + 0.5f);
    // The texture scale runs 2..22 and is cut to 40 % for chalk slots 1 and 2.
    c.values[ChalkTextureScale] = (p.p[2][0] * 20.0f + 2.0f) * (e == 1 || e == 2 ? 0.4f : 1.0f);
    c.values[ChalkPaperMix] = p.p[4][0];
    c.values[ChalkTintR] = p.p[5][2];
    c.values[ChalkTintG] = p.p[5][3];
    c.values[ChalkTintB] = p.p[5][4];
    c.ints[ChalkTextureWidth] = tw;
    c.ints[ChalkTextureHeight] = th;
    c.pointers[ChalkWorking] = buffers.working.get();
    c.pointers[ChalkChroma] = buffers.chroma.get();
    c.pointers[ChalkEdges] = buffers.edges.get();
    c.pointers[ChalkStrokes] = buffers.strokes.get();
    c.pointers[ChalkTexture] = const_cast<void*>(texture);
    chalkTask = TaskFuncParams{};
    chalkTask.xend = width;
    chalkTask.params = params;
    chalkTask.context = &c;

    // The order is required: the power table must exist before the edge pass reads it, and the
    // strokes must be zeroed before the cones take maxima into them.
    int r = chalkPasses(chalkChromaRows);
    mp_artistic::runTablePass(chalkPowerSlice, chalkTask);
    if (r == MP_SUCCESS)
        r = chalkPasses(chalkEdgeRows);
    // This clears one 2-byte word per pixel.
    std::memset(buffers.strokes.get(), 0, pixels * 2);
    if (r == MP_SUCCESS)
        r = chalkPasses(chalkConeRows, MP_ProgressCadence::EveryPass);
    if (r == MP_SUCCESS)
        r = chalkPasses(chalkTextureRows);
    if (r != MP_SUCCESS)
        return r;

    uint16_t* strokes = buffers.strokes.get();
    // The brightest stroke is stretched to 65535; a top of 32768 gives inv ≈ 2. When there are no
    // strokes, f falls back to 0.001 so the division stays finite.
    const uint16_t top = *std::max_element(strokes, strokes + pixels);
    float f = float(top) / 65535.0f;
    if (f <= 0.0f)
        f = 0.001f;
    const float inv = 1.0f / f;
    for (size_t i = 0; i < pixels; ++i)
        strokes[i] = uint16_t(std::min(int(float(strokes[i]) * inv), 65535));

    r = chalkPasses(chalkColourRows);
    if (r != MP_SUCCESS)
        return r;
    return mp_artistic::finishEffect(MP_calcEffectBlendSlice7b, 6, 7, width, height, source, buffers.working.get(),
                                     destination, params);
}
