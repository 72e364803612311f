// The moon: a disc textured with the moon picture of slot 1, lit from a
// direction that follows the phase, tinted, surrounded by a glow and added
// to the image as light.
#include "MP_LightFrame.h"
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Filled by the driver, with radius and reach reset by moonPass before each pass; the workers only
// read it. L is the light direction, and moon is the 16-bit RGB layer that the disc pass writes
// and the glow pass adds to.
struct MoonJob
{
    int cx = 0, cy = 0;
    int reach = 0;      // I: the rows and columns -I .. I - 1 around the centre
    float radius = 1.0f; // rho of the current pass
    float L[3] = {};
    float tint[3] = {1.0f, 1.0f, 1.0f};
    const uint8_t* texture = nullptr;
    int tw = 0, th = 0;
    float glow = 0.0f;  // g
    float phase = 0.0f; // p[1][0]
    uint16_t* moon = nullptr;
    bool panorama = false;
};
MoonJob moonJob;

// The sphere's shade at (dx, dy) for radius rho; false off the disc or on
// its dark side. r' is the relative distance.
inline bool moonShade(const MoonJob& m, float dx, float dy, float& shade, float& rr)
{
    // rr is the distance over rho, and only points with a negative normal-dot-L are lit. At the
    // centre with phase 0.5, L is about (0, 0, -2), giving dot -2 and shade 2 / 2 x 0.99 + 0.01 =
    // 1. At phase 0, L = (0, 0, 2) makes dot positive everywhere, so nothing is drawn.
    const float rho = m.radius;
    rr = std::sqrt(dx * dx + dy * dy) / rho;
    if (!(rr < 1.0f))
        return false;
    const float z = std::sqrt(1.0f - rr);
    const float n[3] = {dx / rho, dy / rho, z};
    const float dot = n[0] * m.L[0] + n[1] * m.L[1] + n[2] * m.L[2];
    if (!(dot < 0.0f))
        return false;
    const float nn = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
    const float ll = m.L[0] * m.L[0] + m.L[1] * m.L[1] + m.L[2] * m.L[2];
    shade = -dot / std::sqrt(nn * ll) * z * 0.99f + 0.01f;
    return true;
}

// Runs visit(dx, image column) for the columns of one relative row: wrapped
// around the width in panorama mode, otherwise only those inside.
template <class Visit>
void moonColumns(const MoonJob& m, int width, Visit visit)
{
    // Covers columns -reach .. reach - 1. In panorama mode, C++ % keeps the sign: -3 % 100 is -3,
    // and adding 100 gives 97.
    for (int dx = -m.reach; dx < m.reach; ++dx) {
        int x = m.cx + dx;
        if (m.panorama) {
            x %= width;
            x += x < 0 ? width : 0;
        } else if (x < 0 || x >= width) {
            continue;
        }
        visit(dx, x);
    }
}

// The disc or glow rows: relative rows [ystart, yend) - I.
template <bool Glow>
void moonRows(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const MoonJob& m = moonJob;
    for (int row = task.ystart; row < task.yend; ++row) {
        // Task rows 0 .. 2 x reach - 1 map to dy = -reach .. reach - 1. Rows outside the image are
        // skipped in every mode; only columns wrap.
        const int dy = row - m.reach;
        const int y = m.cy + dy;
        if (y < 0 || y >= c.height)
            continue;
        uint16_t* line = m.moon + size_t(y) * size_t(c.width) * 3;
        moonColumns(m, c.width, [&](int dx, int x) {
            float shade = 0.0f, rr = 0.0f;
            if (!moonShade(m, float(dx), float(dy), shade, rr))
                return;
            uint16_t* p = line + size_t(x) * 3;
            if (Glow) {
                // The glow factor is 1 at phase 0.5 and 0 at phases 0 and 1, and it fades with rr
                // and shade. It adds to the disc pass's output with a cap at 65535, so the disc
                // pass must run first.
                const float f = (1.0f - std::fabs(m.phase - 0.5f) * 2.0f) * 1.5f * (1.0f - rr) * shade;
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = uint16_t(std::min(65535, int(p[ch]) + int(f * m.tint[ch] * 65535.0f * m.glow * 0.25f)));
                return;
            }
            const float I = float(m.reach);
            float t[3];
            MP_sampleBilinearRGB8((float(dx) / I * 0.5f + 0.5f) * float(m.tw), (float(dy) / I * 0.5f + 0.5f) * float(m.th),
                                  m.tw, m.th, m.texture, &t[0], &t[1], &t[2]);
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = uint16_t(std::min(65535.0f, float(int(t[ch] * m.tint[ch] * 65535.0f * shade))));
        });
    }
}

// The disc or glow pass over the relative rows -I .. I - 1, in the passes the
// image height gives.
int moonPass(mp_light::KernelFile& file, MP_TaskFunc worker, float radius, int height)
{
    // reach is radius + 1, truncated and capped at 1e6 so that 2 x reach fits in int. Radius 101
    // gives reach 102 and rows -102..101.
    moonJob.radius = radius;
    moonJob.reach = int(std::min(radius + 1.0f, 1.0e6f));
    const int threads = MP_UI_GetThreadCount();
    return MP_MT_RunPassesOf(worker, &file.task, 2 * moonJob.reach, threads, MP_MT_PassCount(height, threads),
                             MP_ProgressCadence::Never);
}

} // namespace

namespace mp_light {

// c runs from 0 to 2: white at 0, (255, 240, 96) / 255 at 1 and (255, 96, 32) / 255 at 2, with red
// always 1 and linear steps between.
void moonTint(float c, float tint[3])
{
    tint[0] = 1.0f;
    if (c < 1.0f) {
        tint[1] = (c * 240.0f + (1.0f - c) * 255.0f) / 255.0f;
        tint[2] = (c * 96.0f + (1.0f - c) * 255.0f) / 255.0f;
    } else {
        const float F = c - 1.0f;
        tint[1] = ((1.0f - F) * 240.0f + F * 96.0f) / 255.0f;
        tint[2] = ((1.0f - F) * 96.0f + F * 32.0f) / 255.0f;
    }
}

} // namespace mp_light

void MP_calcPixelMoon_DiscSlice(TaskFuncParams task) { moonRows<false>(task); }
void MP_calcPixelMoon_GlowSlice(TaskFuncParams task) { moonRows<true>(task); }

void MP_calcPixelMoon_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    // A 14-bit fixed-point mix, ((m + s) kk + (16384 - kk) s) >> 14, reduces to s + m x k, so the
    // moon is added as light. With k = 0.5, s = 1000 and m = 2000: (3000 x 8192 + 8192 x 1000) >>
    // 14 = 2000. The products are 64-bit.
    const int64_t kk = int64_t(c.intensity * 16384.0f);
    const size_t first = size_t(task.ystart) * size_t(c.width) * 3, end = size_t(task.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i) {
        const int64_t s = c.source[i], m = c.effect[i];
        c.dest[i] = uint16_t(std::min<int64_t>(65535, ((m + s) * kk + (16384 - kk) * s) >> 14));
    }
}

// Computes the same s + m x k in float, capped at 1, then blends it over the source with the
// pixel's geometry opacity.
void MP_calcPixelMoon_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const float k = c.intensity;
    for (int y = task.ystart; y < task.yend; ++y) {
        const MP_GeometryRow masks = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        for (int x = 0; x < c.width; ++x) {
            const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
            float e[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float s = float(c.source[i + ch]) * MP_INV65535, m = float(c.effect[i + ch]) * MP_INV65535;
                e[ch] = std::min(1.0f, (1.0f - k) * s + (m + s) * k);
            }
            mp_light::blendEffectPixel(c, c.geometry ? MP_geometryOpacity(x, masks) : 1.0f, c.source + i, e,
                                       c.dest + i);
        }
    }
}

int MP_calcPixelMoon(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                     const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    const uint8_t* texture = mp_light::sceneTexture8(1, 1, 1);
    size_t bytes = 0;
    uint16_t* moon = nullptr;
    // A missing moon texture or an oversized layer both return MP_OUTOFMEMORY. bytes receives the
    // layer size used to zero it.
    if (texture && MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        moon = static_cast<uint16_t*>(mp_light::glowScratch(width, height, 6));
    if (!moon)
        return MP_OUTOFMEMORY;

    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;
    // The layer must start black, because the disc pass writes only disc pixels and the glow pass
    // adds.
    std::memset(moon, 0, bytes);

    MoonJob& m = moonJob;
    m = MoonJob();
    m.texture = texture;
    m.tw = MP_TextureSlotTable[1].width;
    m.th = MP_TextureSlotTable[1].height;
    m.moon = moon;
    m.panorama = MP_UI_GetPanoramaMode() != 0;
    m.cx = int(float(width) * params->p[5][0]);
    m.cy = int(float(height) * params->p[5][1]);
    m.phase = params->p[1][0];
    m.glow = params->p[4][0] * 3.0f;
    const float theta = params->p[1][0] * 2.0f * 3.1415927f;
    // As the phase turns, L circles in the x-z plane with a slight y tilt, moving the lit side
    // across the disc.
    m.L[0] = 2.0f * std::sin(theta);
    m.L[1] = -0.4f * std::sin(theta);
    m.L[2] = 2.0f * std::cos(theta);
    mp_light::moonTint(params->p[3][0] * 2.0f, m.tint);
    // The +1 keeps R at least 1, so moonShade never divides by zero.
    const float R = params->p[0][0] * float(std::min(width, height)) * 0.5f + 1.0f;

    if (const int r = moonPass(file, MP_calcPixelMoon_DiscSlice, R, height); r != MP_SUCCESS)
        return r;
    // The glow radius is R x (2g + 1): glow 0 keeps the disc radius, and p[4][0] = 1 gives g = 3
    // and 7R.
    if (const int r = moonPass(file, MP_calcPixelMoon_GlowSlice, R * (2.0f * m.glow + 1.0f), height); r != MP_SUCCESS)
        return r;

    c.source = source;
    c.effect = moon;
    c.dest = destination;
    c.intensity = params->p[2][0];
    // The final pass adds the layer to the source with strength p[2][0].
    return mp_light::runRowPasses(file, blend ? MP_calcPixelMoon_BlendSlice : MP_calcPixelMoon_Slice,
                                  MP_ProgressCadence::Every8th);
}
