// Lightning: a main streak along the user's line wanders at random and forks
// into weaker side streaks; the streaks add light into a float buffer that is
// added to the image, blurred into an aura and added once more.
#include "MP_LightFrame.h"
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Forks are made only while fewer streaks than this are open.
constexpr int flashDepthLimit = 300;

// The recursion's shared drawing state lives in a global because flashDisc reads it without
// arguments. flashRun resets and fills it before the first streak.
struct FlashDraw
{
    float* light = nullptr;
    int width = 0, height = 0;
    float invScale = 1.0f; // 1 / sqrt(psf): from streak units to pixels
    float scale = 1.0f;    // sqrt(psf)
    const MP_Params* params = nullptr;
    bool masks = false;
    // The number of streaks currently open: incremented on entry to MP_calcFlashStreak and
    // decremented on every exit.
    int depth = 0;
};
FlashDraw flashDraw;

// The pixel of a streak coordinate, false when it lies outside the range an
// int can hold (a line of length 0 gives no finite direction).
inline bool flashPixel(float v, int& p)
{
    const float f = v * flashDraw.invScale;
    // The bound 2147483520 is the largest float below 2^31, and the negated test also rejects NaN
    // and infinities.
    if (!(f > -2147483520.0f && f < 2147483520.0f))
        return false;
    p = int(f);
    return true;
}

// Adds the streak's disc at (px, py) to the light buffer.
void flashDisc(int px, int py, float W, float J, const float colour[3])
{
    const FlashDraw& d = flashDraw;
    float m = 1.0f;
    // Masks are looked up only for pixels inside the image; elsewhere the disc keeps full size.
    if (d.masks && px >= 0 && px < d.width && py >= 0 && py < d.height)
        m = MP_calcGeometryMethodOpacity(px, py, d.width, d.height, 9, d.params);
    const float rf = m * W;
    const int r = int(std::min(rf, 1.0e6f));
    // A masked disc under one pixel is dropped, except for streaks whose full width W is already
    // below 1.
    if (!(r >= 1 || W < 1.0f))
        return;
    const float inv = 1.0f / (rf * rf);
    for (int row = std::max(0, py - r); row <= std::min(d.height - 1, py + r); ++row)
        for (int col = std::max(0, px - r); col <= std::min(d.width - 1, px + r); ++col) {
            const float d2 = float((row - py) * (row - py) + (col - px) * (col - px)) * inv;
            if (!(d2 < 1.0f))
                continue;
            const float f = 1.0f - d2;
            // The falloff is (1 - d^2)^4, so at half the squared radius the weight is J x 0.0625.
            const float w = J * (f * f * f * f);
            float* l = d.light + (size_t(row) * size_t(d.width) + size_t(col)) * 3;
            l[0] += colour[0] * w;
            l[1] += colour[1] * w;
            l[2] += colour[2] * w;
        }
}

} // namespace

// Each call walks one streak until its energy E falls below 0.001 or the width W is not positive,
// adding a disc per step. It may recurse for forks, with weaker width and energy.
void MP_calcFlashStreak(float* light, int main, float D, float W, float E, float L, float c0, float g, float x,
                        float y, float dx, float dy, float R, float G, float B, int width, int height,
                        const MP_Params* params)
{
    FlashDraw& d = flashDraw;
    d.light = light;
    ++d.depth;
    if (E < 0.001f) {
        --d.depth;
        return;
    }
    const float dx0 = dx, dy0 = dy, E0 = E;
    const float colour[3] = {R, G, B};
    const float s = d.scale;
    float c = c0;
    while (W > 0.0f) {
        int px = 0, py = 0;
        const bool onGrid = flashPixel(x, px) && flashPixel(y, py);
        float J = E;
        // The main streak fades in over its first 5% of energy. At E = E0 the weight is 0, and at
        // E = 0.95 E0 it reaches 0.95 E0, joining the plain J = E.
        if (main && E > 0.95f * E0)
            J = (E0 - E) * E / (0.05f * E0);
        if (onGrid)
            flashDisc(px, py, W, J, colour);
        x += dx;
        y += dy;
        const float u = float(MP_Random());
        // A random offset centred on 16384 is scaled by D, sqrt(psf) and energy. Mixing 7/8 of the
        // current direction with 1/8 of the start direction keeps the streak heading along its
        // line.
        dx = ((u - 16384.0f) / 16384.0f * 0.5f * (E * 0.5f + 0.5f) * D * s + dx) * 0.875f + dx0 * 0.125f;
        const float v = float(MP_Random());
        dy = ((v - 16384.0f) / 16384.0f * 0.5f * (E * 0.5f + 0.5f) * D * s + dy) * 0.875f + dy0 * 0.125f;
        // Energy drops by L per step while the fork chance c grows by g.
        E -= L;
        c += g;
        if (d.depth < flashDepthLimit) {
            const int fork = MP_Random();
            // A fork happens with probability roughly c, as a share of 32767. The cap keeps the
            // int conversion in range.
            if (fork < int(std::min(c * 32767.0f, 2.0e9f))) {
                // The fork keeps a fraction f in [0.5, 0.75] of width and energy and heads between
                // the start and current directions.
                const float f = float(MP_Random()) / 32767.0f * 0.25f + 0.5f;
                MP_calcFlashStreak(light, 0, D, W * f, E * f, 0.001f, c0, g, x, y, (dx0 + dx) / 2.0f,
                                   (dy0 + dy) / 2.0f, R, G, B, width, height, params);
            }
        }
        // The negated test also ends the walk on a NaN energy.
        if (!(E >= 0.001f))
            break;
    }
    --d.depth;
}

void MP_calcPixelFlash_AddSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    // Rows are flattened to one index over all three channels. Only values above 1 are clamped
    // before conversion.
    const size_t first = size_t(task.ystart) * size_t(c.width) * 3, end = size_t(task.yend) * size_t(c.width) * 3;
    for (size_t i = first; i < end; ++i) {
        float v = float(c.source[i]) * MP_INV65535 + c.intensity * c.floatbuf[i];
        if (v > 1.0f)
            v = 1.0f;
        c.dest[i] = uint16_t(int(v * 65535.0f));
    }
}

void MP_calcPixelFlash_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    const size_t first = size_t(task.ystart) * size_t(c.width), end = size_t(task.yend) * size_t(c.width);
    for (size_t i = first; i < end; ++i) {
        const uint16_t* src = c.source + i * 3;
        const uint16_t* e = c.effect + i * 3;
        const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
        float r[3] = {float(e[0]) * MP_INV65535, float(e[1]) * MP_INV65535, float(e[2]) * MP_INV65535};
        MP_calcLayerMethodOpacity(s, r, c.layertype, c.layeropa);
        uint16_t* out = c.dest + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = uint16_t(int(r[ch] * 65535.0f));
    }
}

namespace {

// The timing lines of the lightning, when the engine is verbose.
struct FlashTimer
{
    // Each line reports the time since the previous line, then restarts the stamp.
    double stamp = MP_GetTimeStamp();
    void line(const char* what)
    {
        if (MP_UI_GetVerbose())
            std::printf("%8.2f ms %s\r\n", MP_GetElapsedMs(stamp), what);
        stamp = MP_GetTimeStamp();
    }
};

int flashRun(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params,
             uint16_t* temporary, float* light)
{
    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    bool blend = false;
    if (const int r = mp_light::prepareBlend(c, params, 8, 9, blend); r != MP_SUCCESS)
        return r;
    FlashTimer timer;
    // The light buffer is cleared because the streaks only add to it.
    std::memset(light, 0, size_t(width) * size_t(height) * 3 * sizeof(float));
    timer.line("Clear Buffer");

    MP_SetRandomSeed(305419896u);
    // p[5][0] chooses the variation: 0.25 gives 250 reseeds, each building a new seed from two
    // draws.
    const int reseeds = int(std::clamp(params->p[5][0] * 1000.0f, 0.0f, 1.0e6f));
    for (int i = 0; i < reseeds; ++i) {
        const uint32_t a = uint32_t(MP_Random()), b = uint32_t(MP_Random());
        MP_SetRandomSeed((a << 16) + b);
    }
    const float psf = params->previewscalingfactor;
    const float s = std::sqrt(psf);
    const float* line = params->p[6];
    // Line coordinates are widened so 0..1 maps to -0.02..1.02 and scaled by sqrt(psf).
    const float x1 = (line[0] * 1.04f - 0.02f) * s, y1 = (line[1] * 1.04f - 0.02f) * s;
    const float x2 = (line[2] * 1.04f - 0.02f) * s, y2 = (line[3] * 1.04f - 0.02f) * s;
    const float Dx = (x2 - x1) * float(width), Dy = (y2 - y1) * float(height);
    const float len = std::sqrt(Dx * Dx + Dy * Dy);
    FlashDraw& d = flashDraw;
    d = FlashDraw();
    d.light = light;
    d.width = width;
    d.height = height;
    d.scale = s;
    d.invScale = 1.0f / s;
    d.params = params;
    d.masks = c.geometry != 0;
    // The streak advances s / sqrt(2) streak units per step, which is 1 / sqrt(2) pixels after
    // invScale.
    const float step = s / std::sqrt(2.0f);
    // The energy loss per step is L = 0.5 s / len. Crossing the line takes len / (s / sqrt(2))
    // steps, so the main streak loses about 0.71 energy over its line. A line of length 0 makes
    // len 0, and flashPixel then rejects the positions.
    MP_calcFlashStreak(light, 1, params->p[4][0] * 2.0f, psf * (params->p[0][0] * 15.0f + 1.0f), params->p[1][0],
                       0.5f * s / len, 0.0f, std::pow(params->p[2][0], 1.5f) * 7e-5f, float(width) * x1,
                       float(height) * y1, Dx * step / len, Dy * step / len, params->p[7][2], params->p[7][3],
                       params->p[7][4], width, height, params);
    timer.line("Calc Streaks");
    MP_ReportKernelProgress(0.1f);

    c.source = source;
    c.dest = temporary;
    c.floatbuf = light;
    c.intensity = 1.0f;
    if (const int r = mp_light::runRowPasses(file, MP_calcPixelFlash_AddSlice, MP_ProgressCadence::Never);
        r != MP_SUCCESS)
        return r;
    timer.line("Add Streaks to Image");
    MP_ReportKernelProgress(0.2f);

    // The aura radius is 0.45 of the shorter side times p[3][0] and psf, capped for the int
    // conversion.
    const float aura = std::min(float(std::min(width, height)) * 0.45f * params->p[3][0] * psf, 1.0e6f);
    MP_MT_BlurFloatRGBBuffer(aura > 0.0f ? int(aura) : 0, 5, width, height, light, light, 12, 12);
    timer.line("gauss-soften Aura");
    c.source = temporary;
    // With a blend, the aura is added into the temporary image so the last pass can blend it over
    // the source.
    c.dest = blend ? temporary : destination;
    c.intensity = params->p[3][0] * 16.0f;
    if (const int r = mp_light::runRowPasses(file, MP_calcPixelFlash_AddSlice, MP_ProgressCadence::Never);
        r != MP_SUCCESS)
        return r;
    timer.line("Add Aura to Image");
    MP_ReportKernelProgress(0.9f);

    if (blend) {
        c.source = source;
        c.effect = temporary;
        c.dest = destination;
        return mp_light::runRowPasses(file, MP_calcPixelFlash_BlendSlice, MP_ProgressCadence::Never);
    }
    return MP_SUCCESS;
}

} // namespace

int MP_calcPixelFlash(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                      const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    size_t samples = 0;
    float* light = nullptr;
    std::unique_ptr<uint16_t[]> temporary;
    // The buffers are taken only when the 12-bytes-per-pixel size fits. Any failure leaves the
    // result at MP_OUTOFMEMORY.
    if (MP_SafeBufferSize(uint64_t(width), uint64_t(height), 12, &samples)) {
        light = static_cast<float*>(mp_light::glowScratch(width, height, 12));
        if (light)
            temporary = mp_light::glowAlloc<uint16_t>(size_t(width) * size_t(height) * 3);
    }
    int result = MP_OUTOFMEMORY;
    if (light && temporary)
        result = flashRun(width, height, source, destination, params, temporary.get(), light);
    // Progress is completed for every outcome except an abort.
    if (result != MP_ABORTED)
        MP_ReportKernelProgress(1.0f);
    return result;
}
