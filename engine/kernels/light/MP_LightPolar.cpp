// Polar light: a curtain of vertical light strokes hanging from a line, its
// foot wavering along the line, its height and brightness rippling by random
// wave frequencies. Every row band walks all curtain steps and writes only
// its own rows.
#include "MP_LightDrawn.h"
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <cmath>

namespace {

// Thirteen samples of a stroke's vertical weight. A row's position pp runs from 0 up to below 12,
// so entries k and k+1 stay within the table.
constexpr int polarProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// Settings for one curtain, drawn along the line from (X1, Y1) by (dx, dy). The driver fills this
// before the draw passes and resets it afterwards.
struct PolarJob
{
    float X1 = 0.0f, Y1 = 0.0f, dx = 0.0f, dy = 0.0f;
    int steps = 1; // A
    float fluctuation = 0.0f, intensity = 0.0f, heightSlider = 0.0f;
    // Wave frequencies: 0 and 1 move the foot along the line, 2 and 3 ripple the height, 4 to 6
    // ripple the brightness, and 7 and 8 shift the stroke vertically.
    float f[9] = {};
    float colour[3] = {};
    int width = 0, height = 0;
    uint16_t* image = nullptr;
};
// One global read by every row band while the driver draws.
PolarJob polarJob;

struct PolarStep
{
    float x; // foot column, unrounded
    int c;   // its column
    int H;   // stroke height
    int top; // first row of the stroke
    float U;
};

// Works out step i at fraction s = i/steps along the line. Both the driver's row-range prepass and
// every band call this, so they all see the same strokes.
PolarStep polarStep(const PolarJob& j, int i)
{
    PolarStep p;
    const float s = float(i) / float(j.steps);
    p.U = s * 3.1415927f * j.fluctuation;
    const float* f = j.f;
    p.x = std::sin(p.U * f[0]) * j.dx * 0.05f + std::sin(p.U * f[1]) * j.dx * 0.03f + (s * j.dx + j.X1);
    // Out-of-range or NaN positions give -1, which both callers reject.
    p.c = p.x > -2.0e9f && p.x < 2.0e9f ? int(p.x) : -1;
    const int r0 = int(s * j.dy + j.Y1);
    // The height shrinks toward the lower rows. Example: a foot row halfway down scales the height
    // by 1 - 0.5*0.8 = 0.6.
    const float h = (std::sin(p.U * f[3]) * 0.05f + std::sin(p.U * f[2]) * 0.1f + 0.7f) *
                    (float(j.height) * j.heightSlider) * (1.0f - float(r0) / float(j.height) * 0.8f);
    // Clamped to ±1e6 before the conversion to int, and held to at least one row.
    p.H = std::max(1, int(std::clamp(h, -1.0e6f, 1.0e6f)));
    const int r =
        r0 + int((std::sin(p.U * f[7]) * j.dy * 0.05f + std::sin(p.U * f[8]) * j.dy * 0.03f) * 0.5f * j.fluctuation);
    // Centres the stroke vertically on its shifted foot row r.
    p.top = r - (p.H >> 1);
    return p;
}

} // namespace

namespace mp_light {

// Derives nine frequencies from the variant. Starting from the fixed seed, the generator is
// reseeded once for each integer i below variant*100 (variant 0.05 gives 5 reseeds). Each
// frequency then scales its base value in c by a random factor of at least 1.
void polarFrequencies(float variant, float f[9])
{
    MP_SetRandomSeed(0x12345678u);
    for (int i = 0; float(i) < variant * 100.0f; ++i) {
        const uint32_t hi = uint32_t(MP_Random()), lo = uint32_t(MP_Random());
        MP_SetRandomSeed(hi * 32768u + lo);
    }
    const float c[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    for (int i = 0; i < 9; ++i)
        f[i] = (float(MP_Random()) / 26384.0f + 1.0f) * c[i];
}

} // namespace mp_light

// Every band walks all steps and clips each stroke to its own rows. `previous` is recomputed from
// the same step sequence in every band, so all bands skip the same steps.
void MP_calcPixelPolarLight_DrawSlice(TaskFuncParams task)
{
    const PolarJob& j = polarJob;
    const float half = float(j.steps) / 2.0f;
    float previous = j.dx > 0.0f ? -1.0e9f : (j.dx < 0.0f ? 1.0e9f : 0.0f);
    for (int i = 0; i < j.steps; ++i) {
        const PolarStep p = polarStep(j, i);
        // A step whose foot moves backwards against dx (from the waver) is skipped, and it does
        // not update `previous`.
        const bool along = j.dx > 0.0f ? p.x > previous : (j.dx < 0.0f ? p.x < previous : true);
        // Requires 1 <= c < width-1, because column c+1 is written too.
        if (!along || p.c < 1 || p.c >= j.width - 1)
            continue;
        previous = p.x;
        // q is 0 at the middle step and 1 at both ends, so 1 - q*q fades the brightness to 0 at
        // the ends of the line.
        const float q = std::fabs(half - float(i)) / half;
        const float B = (std::sin(p.U * j.f[4]) * 0.15f + std::sin(p.U * j.f[5]) * 0.1f +
                         std::sin(p.U * j.f[6]) * 0.05f + 0.4f) *
                        (1.0f - q * q);
        // Skips faint strokes. The negated form also skips a NaN.
        if (!(B * j.intensity > 0.05f))
            continue;
        const float phi = p.x - float(p.c);
        int64_t amp[2][3];
        for (int ch = 0; ch < 3; ++ch) {
            const float a = j.colour[ch] * j.intensity * B * 256.0f;
            // The fractional column phi splits the amplitude between columns c and c+1.
            amp[0][ch] = int64_t((1.0f - phi) * a);
            amp[1][ch] = int64_t(phi * a);
        }
        // first and end are offsets into the stroke, limited to the band's rows ystart..yend.
        const int first = std::max(0, task.ystart - p.top), end = std::min(p.H, task.yend - p.top);
        for (int row = first; row < end; ++row) {
            const float pp = float(row) * 12.0f / float(p.H);
            const int k = int(pp);
            const int u = int((pp - float(k)) * 256.0f);
            // The weight W interpolates two profile entries in 256ths. Since amp also carries a
            // factor of 256, the >>16 removes both factors and leaves profile*colour*intensity*B
            // added per channel.
            const int64_t W = int64_t(polarProfile[k]) * (256 - u) + int64_t(polarProfile[k + 1]) * u;
            uint16_t* px = j.image + (size_t(p.top + row) * size_t(j.width) + size_t(p.c)) * 3;
            for (int side = 0; side < 2; ++side)
                for (int ch = 0; ch < 3; ++ch) {
                    uint16_t& v = px[side * 3 + ch];
                    // The add saturates at 65535.
                    v = uint16_t(std::min<int64_t>(65535, v + ((W * amp[side][ch]) >> 16)));
                }
        }
    }
}

int MP_calcPixelPolarLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;
    // The unchanged image is always kept (in place: the scratch copy).
    mp_light::DrawnEffect drawn;
    if (!drawn.acquire(width, height, source, destination, true))
        return MP_OUTOFMEMORY;
    mp_light::KernelFile& file = mp_light::sceneFile();
    mp_light::beginJob(file, params, width, height);
    mp_light::MP_KernelJobContext& c = file.context;
    bool blend = false;
    // Blend settings come from slots 6 and 7.
    if (const int r = mp_light::prepareBlend(c, params, 6, 7, blend); r != MP_SUCCESS)
        return r;
    drawn.begin();

    PolarJob& j = polarJob;
    j = PolarJob();
    j.width = width;
    j.height = height;
    j.X1 = float(width) * params->p[4][0];
    j.Y1 = float(height) * params->p[4][1];
    j.dx = float(width) * params->p[4][2] - j.X1;
    j.dy = float(height) * params->p[4][3] - j.Y1;
    // Ten steps per pixel of line length, at least 1 and at most 1e8. Example: a 300-pixel line
    // gives 3000 steps.
    j.steps = std::max(1, int(std::min(10.0f * std::sqrt(j.dx * j.dx + j.dy * j.dy), 1.0e8f)));
    j.fluctuation = params->p[2][0] * 0.7f;
    j.intensity = params->p[0][0] * 25.0f;
    j.heightSlider = params->p[1][0];
    j.colour[0] = params->p[5][2];
    j.colour[1] = params->p[5][3];
    j.colour[2] = params->p[5][4];
    j.image = destination;
    mp_light::polarFrequencies(params->p[3][0], j.f);

    // The prepass finds the rows touched by any stroke whose column lies inside the image, so only
    // that range is split into bands. If no stroke qualifies, smallest stays at height and nothing
    // is drawn.
    int smallest = height, largest = 0;
    for (int i = 0; i < j.steps; ++i) {
        const PolarStep p = polarStep(j, i);
        if (p.c < 0 || p.c >= width)
            continue;
        smallest = std::min(smallest, p.top);
        largest = std::max(largest, p.top + p.H);
    }
    const int start = std::max(smallest, 0), stop = std::min(largest, height);
    if (stop > start)
        mp_light::runRowRange(file, MP_calcPixelPolarLight_DrawSlice, start, stop,
                              MP_MT_BandCount(MP_UI_GetThreadCount()));
    // Clears the global so it holds no pointer into destination once the call returns.
    polarJob = PolarJob();
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    // Blending, when selected, uses slot 6.
    return blend ? drawn.blend(MP_calcEffectBlendSlice7b, params, 6) : MP_SUCCESS;
}
