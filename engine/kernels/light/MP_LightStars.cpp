// The starry sky: random stars drawn into a black star image replace the
// photograph above a horizon where it is dark and close in hue to the sky
// colour, most at the top. The stars twinkle with the video time.
#include "MP_LightFrame.h"
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Caps the star count and sizes the twinkle table.
constexpr int starsMax = 10000;

// The sky rows' weight of the star image at pixel s (0..1 channels): fade by
// height, hue closeness to the sky colour and darkness.
struct SkyRow
{
    MP_Float3 sky;
    float lum[3];
    float fade;
};

// fade is 1 at row 0 and falls to 0 at the horizon, e.g. horizon 400, row 100 gives 0.75; the
// 0.001 keeps a black colour from being a zero vector.
SkyRow skyRow(const mp_light::MP_KernelJobContext& c, const MP_Params* p, int y)
{
    SkyRow r;
    MP_Float3 v = {c.colr + 0.001f, c.colg + 0.001f, c.colb + 0.001f};
    MP_normalize3(&r.sky, &v);
    r.sky = v;
    r.lum[0] = p->lumr;
    r.lum[1] = p->lumg;
    r.lum[2] = p->lumb;
    r.fade = (c.horizonY - float(y)) / c.horizonY;
    return r;
}

// The effect colour of a sky pixel.
inline void skyPixel(const SkyRow& r, const uint16_t* src, const uint16_t* star, float e[3])
{
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    MP_Float3 a = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f};
    MP_Float3 n;
    MP_normalize3(&n, &a);
    // Mean absolute channel difference from the sky colour, turned into closeness by 1 - diff
    // before the curve lookup.
    const float diff = (std::fabs(r.sky.x - a.x) + std::fabs(r.sky.y - a.y) + std::fabs(r.sky.z - a.z)) * 0.33333f;
    // The clamp keeps the curve index within 0..65535.
    const float T = MP_CurveLUT[uint16_t(int(std::clamp((1.0f - diff) * 65535.0f, 0.0f, 65535.0f)))];
    const float lum = s[0] * r.lum[0] + s[1] * r.lum[1] + s[2] * r.lum[2];
    // Weight of the star image: height fade times hue closeness times darkness; a black pixel with
    // T 1 at fade 0.75 takes 75 % star.
    const float w = r.fade * T * (1.0f - lum * lum);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (1.0f - w) * s[ch] + w * (float(star[ch]) * MP_INV65535);
}

} // namespace

void MP_calcPixelStars_LUTSlice(TaskFuncParams task)
{
    // Curve exponent from 1 to 47; higher values narrow the hue match.
    const float P = task.params->p[2][0] * 46.0f + 1.0f;
    for (int i = task.ystart; i < task.yend; ++i)
        MP_CurveLUT[i] = std::pow(float(i) / 65535.0f, P);
}

void MP_calcPixelStars_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width) * 3;
        // Rows at or below the horizon are copied, or left alone when the image is processed in
        // place.
        if (!(float(y) < c.horizonY)) {
            if (c.dest != c.source)
                std::memcpy(c.dest + base, c.source + base, size_t(c.width) * 6);
            continue;
        }
        const SkyRow r = skyRow(c, task.params, y);
        for (int x = 0; x < c.width; ++x) {
            float e[3];
            skyPixel(r, c.source + base + size_t(x) * 3, c.effect + base + size_t(x) * 3, e);
            uint16_t* d = c.dest + base + size_t(x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = uint16_t(int(e[ch] * 65535.0f));
        }
    }
}

void MP_calcPixelStars_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = task.ystart; y < task.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width) * 3;
        const MP_GeometryRow masks = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const bool sky = float(y) < c.horizonY;
        // Ground rows use the source as the effect, so only the layer and geometry blend touches
        // them.
        const SkyRow r = sky ? skyRow(c, task.params, y) : SkyRow();
        for (int x = 0; x < c.width; ++x) {
            const uint16_t* src = c.source + base + size_t(x) * 3;
            float e[3];
            if (sky)
                skyPixel(r, src, c.effect + base + size_t(x) * 3, e);
            else
                for (int ch = 0; ch < 3; ++ch)
                    e[ch] = float(src[ch]) * MP_INV65535;
            const float h = c.geometry ? MP_geometryOpacity(x, masks) : 1.0f;
            mp_light::blendEffectPixel(c, h, src, e, c.dest + base + size_t(x) * 3);
        }
    }
}

namespace {

// Draws the stars into the star image; a star's pixels wrap around the
// image edges by the remainder, so stars wider than the image stay inside.
void drawStars(uint16_t* stars, int width, int height, int n, float S, const float* twinkle)
{
    const float t = MP_UI_GetVideoTime();
    // A fixed seed keeps star positions, sizes and colours the same each frame; only the twinkle
    // changes the radius.
    MP_SetRandomSeed(305419896u);
    for (int j = 0; j < n; ++j) {
        const float fx = float(MP_Random()) / 32767.0f;
        const float fy = float(MP_Random()) / 32767.0f;
        const float ox = float(MP_Random()) / 32767.0f;
        const float oy = float(MP_Random()) / 32767.0f;
        // A discarded draw, which keeps the later draws in their order.
        MP_Random();
        const float z = float(MP_Random() & 0x3fff);
        const float q = float(MP_Random() & 0x3fff) / 16383.0f * 2.0f;
        const float tw = std::sin(t * twinkle[2 * j + 1] * 2.2f + twinkle[2 * j]);
        // Radius from z, size and twinkle, e.g. z 8192, S 1, tw 0 gives 0.5 * 0.75 * 40 = 15 plus
        // 0.001.
        const float rho = z / 16384.0f * S * ((tw + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
        const float D = q < 1.0f ? q : 2.0f - q;
        const float redBase = q < 1.0f ? 0.2f : 0.5f, blueBase = q < 1.0f ? 0.5f : 0.2f;
        // q 0 gives (26214, 39321, 65535), q 1 clamps to white, and q near 2 gives the red-tinted
        // (65535, 39321, 26214).
        const float colour[3] = {std::min(65535.0f, ((1.0f - D) * redBase + D) * 131070.0f),
                                 std::min(65535.0f, ((1.0f - D) * 0.3f + D) * 131070.0f),
                                 std::min(65535.0f, ((1.0f - D) * blueBase + D) * 131070.0f)};
        const int cx = int(float(width) * fx), cy = int(float(height) * fy);
        const int r = int(rho + 1.0f);
        // Falloff is (1 - distance / rho) cubed, and the max keeps the brightest star where stars
        // overlap.
        for (int v = -r; v < r; ++v)
            for (int u = -r; u < r; ++u) {
                const float du = float(u) + ox, dv = float(v) + oy;
                const float dist2 = du * du + dv * dv;
                if (!(dist2 < rho * rho))
                    continue;
                const float f = 1.0f - std::sqrt(dist2) / rho;
                const float w = f * f * f;
                // C++ % keeps the sign of the left side, so negative remainders are lifted by one
                // width or height.
                int px = (cx + u) % width, py = (cy + v) % height;
                px += px < 0 ? width : 0;
                py += py < 0 ? height : 0;
                uint16_t* p = stars + (size_t(py) * size_t(width) + size_t(px)) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = std::max(p[ch], uint16_t(int(w * colour[ch])));
            }
    }
}

} // namespace

int MP_calcPixelStars(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    size_t bytes = 0;
    std::unique_ptr<float[]> twinkle = mp_light::glowAlloc<float>(2 * starsMax);
    uint16_t* stars = nullptr;
    // The star image is requested only when the twinkle table exists and the image size does not
    // overflow.
    if (twinkle && MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        stars = static_cast<uint16_t*>(mp_light::glowScratch(width, height, 6));
    if (!stars)
        return MP_OUTOFMEMORY;

    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 5, 6, blend); r != MP_SUCCESS)
        return r;
    if (const int r = mp_light::runTablePass(file, MP_calcPixelStars_LUTSlice); r != MP_SUCCESS)
        return r;

    // The count grows with the square of p[0][0], e.g. 0.5 gives 2500 stars.
    const int n = std::clamp(int(params->p[0][0] * params->p[0][0] * 10000.0f), 0, starsMax);
    // A seed of its own makes twinkle phases and rates independent of the star draws.
    MP_SetRandomSeed(1450709556u);
    for (int j = 0; j < n; ++j) {
        twinkle[2 * j] = float(MP_Random()) / 32767.0f * 3.1415927f * 2.0f;
        twinkle[2 * j + 1] = float(MP_Random()) / 32767.0f;
    }
    const float H = params->p[3][1] * float(height);
    // The horizon rounded up and held to 1..height; only these rows of the star image are cleared.
    const int skyRows = std::max(1, std::min(height, int(std::clamp(std::ceil(H), 0.0f, float(height)))));
    std::memset(stars, 0, size_t(skyRows) * size_t(width) * 6);
    // The star size is scaled by the preview factor.
    drawStars(stars, width, height, n, params->p[1][0] * params->previewscalingfactor, twinkle.get());

    c.source = source;
    c.dest = destination;
    c.effect = stars;
    c.colr = params->p[4][2];
    c.colg = params->p[4][3];
    c.colb = params->p[4][4];
    c.horizonY = H;
    return mp_light::runRowPasses(file, blend ? MP_calcPixelStars_BlendSlice : MP_calcPixelStars_Slice,
                                  MP_ProgressCadence::Every8th);
}
