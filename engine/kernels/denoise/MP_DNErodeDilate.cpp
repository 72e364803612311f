// Erosion and dilation: in each pass every pixel moves toward the weighted
// mean colour of the cells of its 3 x 3 window that are darker (erosion) or
// brighter (dilation) than it. The passes run from a working copy into the
// scratch buffer, the last one fractional; a final pass blends the result.
#include "MP_DNWindow.h"
#include "MP_DenoiseReshape.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_denoise {
namespace {

// The window weights are kept in a 41 x 41 layout (radius up to 20); the
// drivers use radius 1.
constexpr int kMorphSpan = 41;
constexpr int kMorphCentre = 20;

struct MorphologyContext : DNJobContext
{
    float weights[kMorphSpan * kMorphSpan] = {};
    float fraction = 1.0f; // e, the pass fraction
};
const MorphologyContext& morphologyContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MorphologyContext*>(t.context);
}

// One pass over rows [ystart, yend): the working copy (source) and its plane
// into the scratch (output). Darker: erosion takes the cells below the
// centre's luminance, else dilation the cells above it.
template <bool Darker>
void morphologyRows(const TaskFuncParams& t)
{
    const MorphologyContext& c = morphologyContextOf(t);
    const MP_Params* p = t.params;
    const float e = c.fraction;
    for (int y = t.ystart; y < t.yend; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const size_t i = size_t(y) * size_t(c.width) + size_t(x);
            const uint16_t* src = c.source + i * 3;
            uint16_t* out = c.output + i * 3;
            const float R = float(src[0]), G = float(src[1]), B = float(src[2]);
            const float Y = G * p->lumg + R * p->lumr + B * p->lumb;
            const int a = Y > 0.0f ? (Y < 65535.0f ? int(Y) : 65535) : 0;
            const WindowSums ws = squareWindowSums(c, x, y, 1, c.weights + kMorphCentre * kMorphSpan + kMorphCentre,
                                                   kMorphSpan, [a](int P, float w) {
                                                       return (Darker ? P < a : P > a) ? w : 0.0f;
                                                   });
            const float sum = ws.w;
            if (!(sum > 0.0f)) { // no cell taken: the pixel keeps its values
                copyPixel(src, out);
                continue;
            }
            const float m = MP_CurveLUT[a];
            const float S[3] = {ws.r, ws.g, ws.b};
            const float V[3] = {R, G, B};
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = toSample16(((1.0f - m) * V[ch] + S[ch] * (m / sum)) * e + (1.0f - e) * V[ch]);
        }
    }
}

// Frees the working copy and the plane on every road out.
struct MorphologyBuffers
{
    uint16_t* work = nullptr;
    uint16_t* plane = nullptr;
    ~MorphologyBuffers()
    {
        std::free(work);
        std::free(plane);
    }
};

int morphologyDriver(bool erode, int width, int height, const uint16_t* source, uint16_t* destination,
                     const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float slider = params->p[0][0] * 10.0f;
    // A damaged record's pass count stays within what the slider gives.
    const int n = slider > 0.0f ? (slider < 10.0f ? int(slider) : 10) : 0;
    float g = slider;
    const float s = (params->p[1][0] * 0.98f * 2.0f + 1.0f) * 0.5f;
    const int threads = std::max(1, MP_UI_GetThreadCount());

    MorphologyContext c;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            c.weights[(dy + kMorphCentre) * kMorphSpan + dx + kMorphCentre] =
                std::exp(-float(dx * dx + dy * dy) * s) * kUnit;

    size_t imageBytes = 0, planeBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes))
        return MP_OUTOFMEMORY;
    MorphologyBuffers b;
    b.plane = static_cast<uint16_t*>(std::malloc(planeBytes));
    b.work = static_cast<uint16_t*>(std::malloc(imageBytes));
    if (!b.plane || !b.work)
        return MP_OUTOFMEMORY;
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 4, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.width = width;
    c.height = height;
    c.masks = MP_preparedGeometryNeeded() > 0;
    c.panorama = MP_UI_GetPanoramaMode() != 0;
    runTablePass(MP_calcCurveLUTSliceP2, &c, params, threads);
    std::memcpy(b.work, source, imageBytes);

    for (int k = 0; k <= n; ++k) {
        c.source = b.work;
        runLuminancePlane(c, b.plane, params);
        c.plane = b.plane;
        c.fraction = g > 1.0f ? 1.0f : MP_clampf(g, 0.0f, 1.0f);
        g -= 1.0f;
        c.output = scratch;
        if (runRoundsOf(erode ? MP_calcPixelErode_Rows : MP_calcPixelDilate_Rows, &c, params, height, 16,
                        MP_ProgressCadence::Never) != MP_SUCCESS)
            return MP_ABORTED;
        if (k < n)
            std::memcpy(b.work, scratch, imageBytes);
        // (k + 1) / (n + 1): never a division by zero, never beyond the share.
        MP_ReportKernelProgress(float(k + 1) / float(n + 1));
    }

    const Layer layer = fillLayer(c, params, 3);
    if (!blendCondition(layer, c.masks)) {
        std::memcpy(destination, scratch, imageBytes);
        return MP_SUCCESS;
    }
    c.source = source;
    c.result = scratch;
    c.output = destination;
    return runRounds(MP_calcPixelErodeDilate_RowsBlend, &c, params, height, MP_ProgressCadence::Never);
}

} // namespace
} // namespace mp_denoise

void MP_calcPixelErode_Rows(TaskFuncParams t) { mp_denoise::morphologyRows<true>(t); }
void MP_calcPixelDilate_Rows(TaskFuncParams t) { mp_denoise::morphologyRows<false>(t); }

void MP_calcPixelErodeDilate_RowsBlend(TaskFuncParams t)
{
    const mp_denoise::DNJobContext& c = mp_denoise::dnContextOf(t);
    mp_denoise::blendRows(c, t.ystart, t.yend, [&](int x, int y, const float*, float r[3]) {
        const uint16_t* v = c.result + (size_t(y) * size_t(c.width) + size_t(x)) * 3;
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = mp_denoise::toUnit(v[ch]);
    });
}

int MP_calcPixelErode(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    return mp_denoise::morphologyDriver(true, width, height, source, destination, params);
}

int MP_calcPixelDilate(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                       const MP_Params* params)
{
    return mp_denoise::morphologyDriver(false, width, height, source, destination, params);
}
