// The halftone raster: dots on a grid of spacing 2l, every other row shifted
// by l, each dot the larger the darker the window under it and darkening the
// picture towards its centre. The dots are painted on the caller's thread;
// only the final blend runs in bands.
#include "MP_ArtFrame.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"

#include <algorithm>
#include <cmath>

namespace {

struct HalftoneDots
{
    const uint16_t* read = nullptr; // windows and colours come from here
    uint16_t* paint = nullptr;      // the dots go here
    int width = 0;
    int height = 0;
    float size = 0.0f;      // z
    int half = 1;           // l
    float exponent = 1.0f;  // e
    float intensity = 0.0f; // I
    float threshold = 0.0f; // previewscalingfactor
};

// Paints the dot centred on (D, u) when the window under it is dark enough.
void halftoneDot(const HalftoneDots& h, int D, int u)
{
    const int l = h.half;
    const int r0 = std::max(0, u - l), r1 = std::min(h.height - 1, u + l);
    const int c0 = std::max(0, D - l), c1 = std::min(h.width - 1, D + l);
    if (r0 > r1 || c0 > c1)
        return;
    const size_t stride = size_t(h.width) * 3;
    int64_t s = 0;
    for (int y = r0; y <= r1; ++y) {
        const uint16_t* p = h.read + size_t(y) * stride + size_t(c0) * 3;
        for (int x = c0; x <= c1; ++x, p += 3)
            s += (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2;
    }
    const int64_t n = int64_t(r1 - r0 + 1) * int64_t(c1 - c0 + 1);
    const int mean = int(s / n);
    const float K = powf(float(65535 - mean) * 1.5259022e-05f, h.exponent) * (h.size * 1.414f);
    if (!(K > h.threshold))
        return;
    const int L = int(K);
    const int Q = int(K * K);
    const float P = (1.0f / (K * K)) * h.intensity * 16384.0f;
    const float U = (1.0f - h.intensity) * 16384.0f;
    const int y0 = std::max(0, u - L), y1 = std::min(h.height - 1, u + L);
    const int x0 = std::max(0, D - L), x1 = std::min(h.width - 1, D + L);
    for (int y = y0; y <= y1; ++y) {
        const int dy2 = (y - u) * (y - u);
        const uint16_t* p = h.read + size_t(y) * stride;
        uint16_t* q = h.paint + size_t(y) * stride;
        for (int x = x0; x <= x1; ++x) {
            const int d2 = (x - D) * (x - D) + dy2;
            if (d2 >= Q)
                continue;
            const int f = int(float(d2) * P + U);
            for (int k = 0; k < 3; ++k)
                q[size_t(x) * 3 + k] = uint16_t((int(p[size_t(x) * 3 + k]) * f) >> 14);
        }
    }
}

// The dot rows top to bottom; MP_ABORTED when the abort flag stopped them.
int halftoneRows(const HalftoneDots& h)
{
    const int l = h.half;
    int row = 0;
    for (int u = -2 * l; u < h.height + 2 * l; u += 2 * l, ++row) {
        for (int D = (row % 2 == 0) ? -l : -2 * l; D < h.width + 2 * l; D += 2 * l)
            halftoneDot(h, D, u);
        if (u % 1024 == 0)
            MP_ReportKernelProgress(float(u) / float(h.height));
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}

// A slider value that is not a number counts as 0; sliders stay within 0..1.
float halftoneSlider(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelHalftone)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    if (!mp_artistic::callStarts(width, height, source, destination, params, &started))
        return started;
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    mp_artistic::BlendChoice choice;
    const int r = mp_artistic::decideBlend(width, height, 3, 4, *params, choice);
    if (r != MP_SUCCESS)
        return r;

    HalftoneDots h;
    h.width = width;
    h.height = height;
    h.threshold = params->previewscalingfactor;
    const float scale = h.threshold > 0.0f ? h.threshold : 0.0f;
    // A damaged preview scale must not make dots whose squared radius overflows.
    h.size = std::min(halftoneSlider(params->p[0][0]) * 48.0f * scale + 2.0f, 4096.0f);
    h.half = std::max(1, int(h.size + 0.05f));
    const float e = halftoneSlider(params->p[2][0]) + 1.0f;
    h.exponent = e * e;
    h.intensity = halftoneSlider(params->p[1][0]);
    if (choice.blend) {
        // The dots go into the scratch image, laid over the source at the end.
        MP_MT_CopyRGB48(source, scratch, width, height);
        h.read = source;
        h.paint = scratch;
    } else if (source == destination) {
        // In place the windows must not see dots painted before them.
        MP_MT_CopyRGB48(source, scratch, width, height);
        h.read = scratch;
        h.paint = destination;
    } else {
        MP_MT_CopyRGB48(source, destination, width, height);
        h.read = source;
        h.paint = destination;
    }
    const int painted = halftoneRows(h);
    if (painted != MP_SUCCESS || !choice.blend)
        return painted;
    const int blended = mp_artistic::finishEffect(MP_calcEffectBlendSlice4, 3, 4, width, height, source, scratch,
                                                  destination, params);
    if (blended == MP_SUCCESS)
        MP_ReportKernelProgress(1.0f);
    return blended;
}
