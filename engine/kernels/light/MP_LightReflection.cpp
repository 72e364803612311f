// The water reflection of the scene kernels: below the horizon every row
// mixes the source with a bilinear sample of a row above the horizon, at a
// distance scaled by the stretch and moved by a ripple.
#include "MP_LightFrame.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/exposure/MP_ScratchRGB48.h"
#include "engine/pixels/MP_Samplers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The mirror row of output row y and its fade; below the horizon only.
struct ReflectionRow
{
    bool mirrored = false;
    float mirrorRow = 0.0f;
    float fade = 0.0f;
};

ReflectionRow reflectionRow(const mp_light::MP_KernelJobContext& c, int y, bool moving)
{
    ReflectionRow row;
    const float h = float(c.height);
    const float Y = c.horizonY;
    if (float(y) < Y)
        return row;
    const float depth = (float(y) - Y) / h;
    const float u = float(y) / h * std::numbers::pi_v<float>;
    const float p2 = c.ripple;
    // The plain worker's ripple moves with the video time; blending keeps a
    // still ripple of half the amplitude.
    const float r = moving ? (std::sin(u * 67.7352066f * p2 + c.videoTime * 0.89f) +
                              std::cos(u * 91.5632477f * p2 - c.videoTime * 1.07f)) *
                                 0.1f
                           : (std::sin(u * 67.7352066f * p2) + std::cos(u * 91.5632477f * p2)) * 0.05f;
    const float S = c.stretchMinusOne + 1.0f;
    const float m = Y - (r * h * (std::fabs(Y - float(y)) / h) * p2 * (depth * 3.0f) / h + depth) * S * h;
    row.mirrored = true;
    row.mirrorRow = std::clamp(m, 0.0f, h - 1.0f);
    row.fade = (1.0f - std::sqrt(depth)) * c.intensity;
    return row;
}

// The effect of one pixel below the horizon, channels 0..1.
inline void reflectionEffect(const mp_light::MP_KernelJobContext& c, const ReflectionRow& row, int x,
                             const uint16_t* src, float out[3])
{
    float m[3];
    MP_sampleBilinearRGB16Float(float(x), row.mirrorRow, c.width, c.height, c.source, &m[0], &m[1], &m[2]);
    const float keep = 1.0f - c.intensity;
    for (int k = 0; k < 3; ++k)
        out[k] = keep * float(src[k]) * MP_INV65535 + row.fade * m[k];
}

inline uint16_t reflectionWord(float v) { return uint16_t(int(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

// The effect pixel in 16 bits: above the horizon the source itself, after the
// same float round trip as the mirrored rows.
inline void reflectionPixel(const mp_light::MP_KernelJobContext& c, const ReflectionRow& row, int x,
                            const uint16_t* src, uint16_t out[3])
{
    float e[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    if (row.mirrored)
        reflectionEffect(c, row, x, src, e);
    out[0] = reflectionWord(e[0]);
    out[1] = reflectionWord(e[1]);
    out[2] = reflectionWord(e[2]);
}

} // namespace

void MP_calcPixelReflection_Slice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = 0; y < c.height; ++y) {
        const ReflectionRow row = reflectionRow(c, y, true);
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = task.xstart; x < task.xend; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            uint16_t* dst = c.dest + (base + size_t(x)) * 3;
            reflectionPixel(c, row, x, src, dst);
        }
    }
}

void MP_calcPixelReflection_BlendSlice(TaskFuncParams task)
{
    const mp_light::MP_KernelJobContext& c = *static_cast<const mp_light::MP_KernelJobContext*>(task.context);
    for (int y = 0; y < c.height; ++y) {
        const ReflectionRow row = reflectionRow(c, y, false);
        const MP_GeometryRow masks = c.geometry ? MP_geometryRow(y) : MP_GeometryRow();
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = task.xstart; x < task.xend; ++x) {
            const uint16_t* src = c.source + (base + size_t(x)) * 3;
            uint16_t effect[3];
            reflectionPixel(c, row, x, src, effect);
            mp_light::blendPixel(c, masks, x, src, effect, c.dest + (base + size_t(x)) * 3);
        }
    }
}

int MP_calcPixelReflection(int width, int height, const uint16_t* source, uint16_t* destination,
                           int /*bytesPerPixelIn*/, int /*bytesPerPixelOut*/, const MP_Params* params)
{
    bool empty = false;
    if (const int r = mp_light::enterDriver(width, height, source, destination, params, empty);
        r != MP_SUCCESS || empty)
        return r;

    // The output is built apart from the source, since every row reads rows
    // that other strips write, and copied out only after the last pass.
    return MP_runThroughScratchRGB48(width, height, source, destination, params, [&](uint16_t* scratch) {
        mp_light::KernelFile& file = mp_light::sceneFile();
        mp_light::beginJob(file, params, width, height);
        mp_light::MP_KernelJobContext& c = file.context;
        c.source = source;
        c.dest = scratch;
        c.intensity = params->p[0][0];
        c.stretchMinusOne = params->p[1][0] * 2.0f - 0.5f;
        c.ripple = params->p[2][0];
        c.horizonY = params->p[3][1] * float(height);
        c.videoTime = MP_UI_GetVideoTime();
        bool blend = false;
        if (const int prepared = mp_light::prepareBlend(c, params, 4, 5, blend); prepared != MP_SUCCESS)
            return prepared;
        return mp_light::runStripPasses(file,
                                        blend ? MP_calcPixelReflection_BlendSlice : MP_calcPixelReflection_Slice);
    });
}
