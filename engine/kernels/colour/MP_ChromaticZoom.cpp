// Chromatic zoom: each colour channel scaled about a centre by its own small
// factor that grows with the distance from the centre, against lateral
// colour fringes; a channel pushed outwards enlarges the whole picture a
// little so that no rim lacks it.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Samplers.h"

#include <cmath>
#include <cstring>

using namespace mp_colour;

namespace {

// A channel's factor from its slider: (v - 0.5)^2 sign(v - 0.5) 0.1.
float chromaticFactor(float v)
{
    return std::pow(std::fabs(v - 0.5f), 2.0f) * MP_signf(v - 0.5f) * 2.0f * 0.05f;
}

using ChannelSampler = float (*)(float, float, int, int, const uint16_t*);

struct ZoomShape
{
    float cx, cy, invZoom, invDiagonal;
    float factor[3]; // red, green, blue
    int width, height;
    const uint16_t* source;

    explicit ZoomShape(const MP_KernelJobContext& c)
        : cx(c.values.zoom.cx), cy(c.values.zoom.cy), invZoom(1.0f / c.values.zoom.zoom),
          invDiagonal(1.0f / std::sqrt(float(c.width) * float(c.width) + float(c.height) * float(c.height))),
          width(c.width), height(c.height), source(c.source)
    {
        factor[0] = c.values.zoom.red;
        factor[1] = c.values.zoom.green;
        factor[2] = c.values.zoom.blue;
    }

    // The three shifted samples of pixel (x, y); 0 where a sample point
    // falls outside the image.
    MP_COLOUR_INLINE void samples(int x, int y, float out[3]) const
    {
        static constexpr ChannelSampler samplers[3] = {MP_sampleBilinearRed16, MP_sampleBilinearGreen16,
                                                       MP_sampleBilinearBlue16};
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float rn = std::sqrt(dx * dx + dy * dy) * invDiagonal;
        for (int i = 0; i < 3; ++i) {
            const float s = rn * factor[i] + 1.0f;
            const float sx = s * dx * invZoom + cx;
            const float sy = s * dy * invZoom + cy;
            const bool inside = sx >= 0.0f && sx < float(width) && sy >= 0.0f && sy < float(height);
            out[i] = inside ? samplers[i](sx, sy, width, height, source) : 0.0f;
        }
    }
};

} // namespace

void MP_calcChromaticZoomSlice(TaskFuncParams t)
{
    const ZoomShape shape(contextOf(t));
    plainRowsAt(t, [&shape](int x, int y, const uint16_t* src, uint16_t* dst) {
        float v[3];
        shape.samples(x, y, v);
        for (int i = 0; i < 3; ++i)
            dst[i] = storeUnit(v[i], src[i]);
    });
}

void MP_calcChromaticZoomBlendSlice(TaskFuncParams t)
{
    const ZoomShape shape(contextOf(t));
    blendRowsAt(t, [&shape](int x, int y, const float*, float e[3]) { shape.samples(x, y, e); });
}

int MP_calcPixelChromaticZoom(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    // The bands write RGB48 whatever the pixel sizes say.
    size_t bytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return MP_OUTOFMEMORY;
    uint16_t* temporary = static_cast<uint16_t*>(MP_GetBuffer(bytes));
    if (!temporary)
        return MP_OUTOFMEMORY;

    MP_KernelJobContext& c = beginJob(width, height, source, temporary, params);
    auto& z = c.values.zoom;
    z.green = chromaticFactor(params->p[0][0]);
    z.blue = chromaticFactor(params->p[1][0]);
    z.red = chromaticFactor(params->p[2][0]);
    float a = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float v = params->p[k][0];
        if (v > 0.5f)
            a = MP_maxf(a, std::pow(std::fabs(v - 0.5f) * 2.0f, 2.0f));
    }
    z.zoom = a * 0.015f + 1.0f;
    z.cx = float(width) * params->p[4][0];
    z.cy = float(height) * params->p[4][1];
    if (const int r = prepareLayer(c, 5, params); r != MP_SUCCESS)
        return r;
    if (const int r = runRowPasses(workerFor(c, MP_calcChromaticZoomSlice, MP_calcChromaticZoomBlendSlice));
        r != MP_SUCCESS)
        return r;
    std::memcpy(destination, temporary, bytes);
    return MP_SUCCESS;
}
