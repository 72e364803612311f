// The light drawing: the source's colour where the gradient of its channel
// means is strong and black elsewhere, spread by repeated box blurs while
// the blurred stages add up in a light layer (saturating at 65535); the
// layer's saturation and intensity are adjusted and a share of the source
// added. The last pass cuts every row into column-interleaved tasks.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Filled anew by each call of MP_calcPixelLightPaint and reached by every task through
// TaskFuncParams::context. Because it sits at namespace scope, it outlives the tasks that hold its
// address.
mp_artistic::KernelJobContext lightContext;

// Slots of c.values. The threshold is set before the edge pass and the weight before each
// accumulation round. The last three are set only before the final pass, which is their only
// reader.
enum LightValue { LightThreshold, LightWeight, LightDesaturation, LightIntensity, LightSourceShare };
// Slots of c.pointers: the edge image, which is blurred in place between rounds, and the light
// layer, which collects the rounds and then holds the result.
enum LightPointer { LightEdges, LightLayer };

inline float lightMean(const uint16_t* p)
{
    // Channel mean scaled to 0..1; for example (65535, 0, 0) gives 1/3.
    return float(int(p[0]) + int(p[1]) + int(p[2])) / 3.0f * MP_INV65535;
}

// The source colour times the clamped, rescaled gradient of the channel means
// (1-3-1 weights; neighbours outside the image are taken from the nearest row
// or column inside).
void lightEdgeRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const int w = c.width, h = c.height;
    // At most 0.95 as set by the driver, so the divisor 1 - k below stays at least 0.05.
    const float k = c.values[LightThreshold];
    uint16_t* edges = static_cast<uint16_t*>(c.pointers[LightEdges]);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* up = c.source + size_t(std::max(0, y - 1)) * size_t(w) * 3;
        const uint16_t* mid = c.source + size_t(y) * size_t(w) * 3;
        const uint16_t* down = c.source + size_t(std::min(h - 1, y + 1)) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) {
            // Left and right neighbours clamp to the first and last column, just as up and down
            // clamp to the first and last row.
            const size_t l = size_t(std::max(0, x - 1)) * 3, m = size_t(x) * 3, r = size_t(std::min(w - 1, x + 1)) * 3;
            const float UL = lightMean(up + l), U = lightMean(up + m), UR = lightMean(up + r);
            const float L = lightMean(mid + l), R = lightMean(mid + r);
            const float DL = lightMean(down + l), D = lightMean(down + m), DR = lightMean(down + r);
            // Vertical and horizontal differences of the 1-3-1 weighted rows and columns; each
            // lies in -5..5 because every mean is in 0..1.
            const float gy = (UL + 3.0f * U + UR) - (DL + 3.0f * D + DR);
            const float gx = (UL + 3.0f * L + DL) - (UR + 3.0f * R + DR);
            // Gradient length above the threshold, rescaled so the threshold maps to 0. With k =
            // 0.5, a length of 0.75 gives 0.5; lengths at or below k give 0, and lengths of 1 and
            // more give 1.
            const float H = std::clamp((std::sqrt(gx * gx + gy * gy) - k) / (1.0f - k), 0.0f, 1.0f);
            uint16_t* e = edges + (size_t(y) * size_t(w) + size_t(x)) * 3;
            // Source colour scaled by H, so flat areas become black and strong edges keep their
            // colour.
            for (int i = 0; i < 3; ++i)
                e[i] = uint16_t(int(float(mid[m + i]) * H));
        }
    }
}

void lightAccumulateRows(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const float weight = c.values[LightWeight];
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3, end = size_t(t.yend) * size_t(c.width) * 3;
    const uint16_t* edges = static_cast<const uint16_t*>(c.pointers[LightEdges]);
    uint16_t* layer = static_cast<uint16_t*>(c.pointers[LightLayer]);
    // Rows [ystart, yend) are handled as one flat run of samples, three per pixel. Weighted edges
    // are added to the layer, and sums above 65535 stay at 65535, so repeated rounds saturate
    // rather than wrap.
    for (size_t i = first; i < end; ++i)
        layer[i] = uint16_t(std::min(65535, int(float(edges[i]) * weight + float(layer[i]))));
}

// Columns xstart, xstart + bandcount, ... of rows [ystart, yend): the light
// layer turned into the result in place. The area-mask opacity enters the mix
// and then the blend once more.
void lightFinalColumns(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const float d = c.values[LightDesaturation], ci = c.values[LightIntensity], e = c.values[LightSourceShare];
    uint16_t* layer = static_cast<uint16_t*>(c.pointers[LightLayer]);
    // A bandcount of 0 still advances one column at a time.
    const int stride = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y) {
        const MP_GeometryRow lists = mp_artistic::maskRow(c, y);
        for (int x = t.xstart; x < c.width; x += stride) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            const uint16_t* src = c.source + i;
            uint16_t* out = layer + i;
            // Area-mask opacity of the pixel, or 1 when no masks are in use. A value not above 0,
            // NaN included, leaves the source pixel as it is.
            const float A = c.masks ? MP_geometryOpacity(x, lists) : 1.0f;
            if (!(A > 0.0f)) {
                mp_artistic::copyPixel(src, out);
                continue;
            }
            const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
            const float lights[3] = {float(out[0]) * MP_INV65535, float(out[1]) * MP_INV65535,
                                     float(out[2]) * MP_INV65535};
            // Grey share of the light. d = 1 gives pure grey, d = 0 leaves the light unchanged,
            // and d = -1 gives 2 * light - mean, which raises its saturation.
            const float m = (lights[0] + lights[1] + lights[2]) * 0.3333f * d;
            float E[3];
            for (int k = 0; k < 3; ++k)
                E[k] = std::min(1.0f, (1.0f - A) * S[k] + A * (ci * ((1.0f - d) * lights[k] + m) + e * S[k]));
            MP_calcLayerMethodOpacity(S, E, c.mode, c.opacity);
            if (A < 1.0f)
                MP_calcGeometryMethodBlend(S, E, A);
            for (int k = 0; k < 3; ++k)
                out[k] = E[k] == S[k] ? src[k] : uint16_t(int(E[k] * 65535.0f));
        }
    }
}

// P passes of whole rows; in each, one task per band takes every
// bands-th column.
int lightFinalPass(TaskFuncParams& task, int height)
{
    const int threads = MP_UI_GetThreadCount();
    const int passes = MP_MT_PassCount(height, threads);
    const int bands = MP_MT_BandCount(threads);
    for (int q = 0; q < passes; ++q) {
        TaskFuncParams t = task;
        // Row range of pass q; the last pass always ends at height, so rounding drops no rows.
        // Height 10 in 3 passes gives rows 0-3, 3-6 and 6-10.
        t.ystart = std::min(height, int(float(q) / float(passes) * float(height)));
        t.yend = q + 1 == passes ? height : std::min(height, int(float(q + 1) / float(passes) * float(height)));
        t.bandcount = bands;
        for (int l = 0; l < bands; ++l) {
            t.xstart = l;
            t.band = l;
            MP_MT_RunTask(lightFinalColumns, &t);
        }
        // Every band of a pass finishes before abort is checked and the next pass starts.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelLightPaint)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    size_t samples = 0;
    // When this is false, started holds the code to return; otherwise samples is the buffer length
    // in 16-bit samples.
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    auto layer = mp_artistic::ownSamples(samples);
    // The edge buffer is requested only once the layer exists.
    auto edges = layer ? mp_artistic::ownSamples(samples) : nullptr;
    if (!layer || !edges)
        return MP_OUTOFMEMORY;

    mp_artistic::BlendChoice choice;
    int r = mp_artistic::decideBlend(width, height, 5, 6, *params, choice);
    if (r != MP_SUCCESS)
        return r;
    const MP_Params& p = *params;
    const float s = p.previewscalingfactor;
    mp_artistic::KernelJobContext& c = lightContext;
    c = mp_artistic::KernelJobContext{};
    c.width = width;
    c.height = height;
    c.mode = choice.mode;
    c.opacity = choice.opacity;
    c.masks = choice.masks;
    c.params = params;
    c.source = source;
    c.pointers[LightEdges] = edges.get();
    c.pointers[LightLayer] = layer.get();
    // Threshold slider p[1] mapped to 0..0.95.
    c.values[LightThreshold] = mp_artistic::unitSlider(p.p[1][0]) * 0.95f;
    TaskFuncParams task;
    task.xend = width;
    task.params = params;
    task.context = &c;

    // All edge rows are finished before accumulation, which reads the whole edge image.
    r = mp_artistic::runPasses(lightEdgeRows, task, height, MP_ProgressCadence::Never);
    if (r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(0.25f);

    // Zeroed because each round adds onto the layer.
    std::memset(layer.get(), 0, samples * sizeof(uint16_t));
    // Round count 1..10 from slider p[3]; a slider of 0.5 gives int(5.5) = 5.
    const int N = std::clamp(int(mp_artistic::unitSlider(p.p[3][0]) * 9.0f + 1.0f), 1, 10);
    const float scale = std::pow(s, 0.85f);
    // Blur size is 30 per unit of preview scale, with the scale capped at 1000. A scale not above
    // 0, NaN included, gives 0.
    const int blur = s > 0.0f ? int(std::min(s, 1000.0f) * 30.0f) : 0;
    for (int j = 0; j < N; ++j) {
        // Weight falls by 0.01 per round: 0.3 * scale in round 0 and 0.21 * scale in round 9.
        c.values[LightWeight] = scale * (0.3f - float(j) * 0.01f);
        r = mp_artistic::runPasses(lightAccumulateRows, task, height, MP_ProgressCadence::Never);
        if (r != MP_SUCCESS)
            return r;
        // A blur that cannot get its temporary buffer leaves the edges as they are.
        if (j + 1 < N && MP_MT_BlurRGB48Buffer(blur, 2, width, height, edges.get(), edges.get(), 6, 6) == MP_ABORTED)
            return MP_ABORTED;
        // Progress runs from 0.25 to 0.75 over the rounds.
        MP_ReportKernelProgress(float(j + 1) * 0.5f / float(N) + 0.25f);
    }

    // Slider p[2] becomes d in -1..1: a slider of 0 gives 1 (grey), 0.5 gives 0 and 1 gives -1.
    c.values[LightDesaturation] = (1.0f - mp_artistic::unitSlider(p.p[2][0])) * 2.0f - 1.0f;
    // Up to six times the light at slider 1, reduced by 0.3 per unit of preview scale; a scale of
    // 1 gives 4.2.
    c.values[LightIntensity] = (1.0f - s * 0.3f) * (mp_artistic::unitSlider(p.p[0][0]) * 6.0f);
    c.values[LightSourceShare] = mp_artistic::unitSlider(p.p[4][0]);
    r = lightFinalPass(task, height);
    if (r != MP_SUCCESS)
        return r;
    MP_ReportKernelProgress(1.0f);
    // The destination is written only here, so it may be the very source that every pass above
    // reads.
    MP_MT_CopyRGB48(layer.get(), destination, width, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
