// Analog grain: a grain template from a texture is stamped, with a random
// sign, strength and offset, once per cell of a regular grid into seven
// layers of shrinking grain size; the layers' sum is added to the image.
// Stamps wrap around the image edges, so the field tiles seamlessly, and each
// layer owns one generator, so the field does not depend on the thread count.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"
#include "MP_GrainPixel.h"

#include "engine/core/MP_Buffers.h"
#include "engine/pixels/MP_Textures.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace mp_blur {
namespace {

MP_KernelContext analogContext;
constexpr int MP_ANALOG_LAYERS = 7;
constexpr int MP_ANALOG_ZERO = 32639;

const MP_KernelContext& analogContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

// The grain sum of pixel i: the seven layers less their zeros.
MP_BLUR_INLINE int grainSum(const MP_KernelContext& c, size_t i)
{
    const uint16_t* l = c.layers + i * MP_ANALOG_LAYERS;
    int q = 0;
    for (int k = 0; k < MP_ANALOG_LAYERS; ++k)
        q += l[k];
    return q - MP_ANALOG_LAYERS * MP_ANALOG_ZERO;
}

// The per-channel grain (Q t_c) >> 14, the product in 64 bits.
MP_BLUR_INLINE void tintedGrain(const MP_KernelContext& c, size_t i, int n[3])
{
    const int64_t Q = grainSum(c, i);
    for (int k = 0; k < 3; ++k)
        n[k] = int((Q * int64_t(int(c.tint[k] * 16384.0f))) >> 14);
}

void analogRGBRows(const MP_KernelContext& c, int ystart, int yend, bool blend)
{
    grainRows(
        c, ystart, yend, blend,
        [&c](size_t i, const uint16_t* src, uint16_t* out) {
            int n[3];
            tintedGrain(c, i, n);
            rgbGrainPlain(src, n, grainIndex(src, c.grainWeights), out);
        },
        [&c](size_t i, const uint16_t* src, const float*, float e[3]) {
            int n[3];
            tintedGrain(c, i, n);
            rgbGrainEffect(src, n, grainIndex(src, c.grainWeights), e);
        });
}

// The HSV and HSL forms: the grain grows with the value; the change is tinted.
template <GrainSpace space>
MP_BLUR_INLINE int analogSpacePixel(const MP_KernelContext& c, size_t i, const uint16_t* src, float c2[3])
{
    const float Q = float(grainSum(c, i));
    float moved[3];
    const int index =
        spaceGrain<space>(src, [Q](float v) { return (v + 1.0f) * 0.5f * 4.0f * Q / 7.0f * 3.0518509e-05f + v; }, moved);
    for (int k = 0; k < 3; ++k)
        c2[k] = (1.0f - c.tint[k]) * float(src[k]) / 65535.0f + c.tint[k] * moved[k];
    return index;
}

// Where the grain sum is 0 the pixel keeps its samples: the colour-space
// round trip would otherwise cost it a unit.
template <GrainSpace space>
void analogSpaceRows(const MP_KernelContext& c, int ystart, int yend, bool blend)
{
    grainRows(
        c, ystart, yend, blend,
        [&c](size_t i, const uint16_t* src, uint16_t* out) {
            if (grainSum(c, i) == 0) {
                copyPixel(src, out);
                return;
            }
            float c2[3];
            spaceGrainPlain(src, c2, analogSpacePixel<space>(c, i, src, c2), out);
        },
        [&c](size_t i, const uint16_t* src, const float c0[3], float e[3]) {
            if (grainSum(c, i) == 0) {
                std::copy(c0, c0 + 3, e);
                return;
            }
            float c2[3];
            spaceGrainEffect(c0, c2, analogSpacePixel<space>(c, i, src, c2), e);
        });
}

struct AnalogSpec
{
    MP_TaskFunc plain, blend;
};

// The tint: (0, 0, 0) stands for (1, 1, 1); otherwise the largest component
// becomes 1.
void analogTint(const MP_Params* p, float tint[3])
{
    const float r = p->p[5][2], g = p->p[5][3], b = p->p[5][4];
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        tint[0] = tint[1] = tint[2] = 1.0f;
        return;
    }
    const float m = std::max({r, g, b});
    tint[0] = r / m;
    tint[1] = g / m;
    tint[2] = b / m;
}

int runAnalog(const AnalogSpec& spec, int width, int height, const uint16_t* source, uint16_t* destination,
              const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const int slot = int(params->p[0][0] * 17.0f + 0.05f) + 900;
    const float iso = std::pow(params->p[1][0], 0.5f);
    const float size = std::pow(params->p[2][0], 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    const int Z = int(params->p[3][0] * 1000.0f) + int(253.0f * iso);

    // A slot without RGB48 pixels cannot give a template: 6-byte texels read
    // from an 8-bit texture would run past its block.
    int tw = 0, th = 0;
    const uint16_t* texels = MP_UI_GetTextureRGB48(slot, &tw, &th);
    if (!texels)
        return MP_OUTOFMEMORY;
    size_t templateBytes = 0, layerBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(tw), uint64_t(th), 2, &templateBytes)
        || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2 * MP_ANALOG_LAYERS, &layerBytes))
        return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, decltype(&std::free)> grainTemplate(static_cast<uint16_t*>(std::malloc(templateBytes)),
                                                                  &std::free);
    auto* layers = static_cast<uint16_t*>(MP_GetBuffer(layerBytes));
    if (!grainTemplate || !layers)
        return MP_OUTOFMEMORY;
    if (MP_prepareGeometry(width, height, 7, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = analogContext;
    beginContext(c, width, height, source, destination, params, 6);
    c.intensity = iso / 7.0f;
    c.grainSize = size;
    c.textureWidth = tw;
    c.textureHeight = th;
    c.grainTemplate = grainTemplate.get();
    c.layers = layers;
    analogTint(params, c.tint);
    grainWeights(params, c.grainWeights);
    TaskFuncParams job = jobFor(c, params);
    runTableSlices(MP_calcPixelAnalogGrain_LUTSlice, job, std::max(1, MP_UI_GetThreadCount()));

    for (size_t i = 0; i < size_t(tw) * size_t(th); ++i)
        grainTemplate.get()[i] = texels[i * 3 + 1];

    seedGrainGenerator(0);
    uint32_t states[MP_ANALOG_LAYERS];
    seedBandGenerators(MP_ANALOG_LAYERS, Z, states);
    c.bandStates = states;
    std::memset(layers, 127, layerBytes);

    job.bandcount = MP_ANALOG_LAYERS;
    for (int k = 0; k < MP_ANALOG_LAYERS; ++k) {
        job.band = k;
        MP_MT_RunTask(MP_calcPixelAnalogGrain_StampLayer, &job);
    }
    MP_MT_WaitAll();
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    return runWaves(blend ? spec.blend : spec.plain, job, height, MP_ProgressCadence::Every8th);
}

} // namespace
} // namespace mp_blur

void MP_calcPixelAnalogGrain_LUTSlice(TaskFuncParams t) { mp_blur::grainTableSlice(t.ystart, t.yend, t.params->p[4]); }

// Layer k (the band index): one stamp per grid cell of size 2f, f the grain
// radius of the layer, from a copy of generator k's state.
void MP_calcPixelAnalogGrain_StampLayer(TaskFuncParams t)
{
    const auto& c = mp_blur::analogContextOf(t);
    const int k = t.band;
    uint32_t state = c.bandStates[k];
    float f = c.grainSize;
    for (int i = 0; i <= k; ++i)
        f = f * 0.9f + 0.1f;
    const float m = f * 6.1035156e-05f;
    const float A = c.intensity * (1.0f / 65535.0f) * 32639.0f;
    const float Fx = float(c.textureWidth) * 0.5f, Fy = float(c.textureHeight) * 0.5f;
    const float gx = Fx / f, gy = Fy / f;
    // The template column of each box column, sized by the widest box.
    std::vector<int> columns(size_t(2.0f * f) + 4);
    const auto wrap = [](int v, int n) {
        v %= n;
        return v < 0 ? v + n : v;
    };
    for (float yc = -f; yc < float(c.height) + f; yc += 2.0f * f)
        for (float xc = -f; xc < float(c.width) + f; xc += 2.0f * f) {
            const int jx = mp_blur::drawFrom(state) - 16383;
            const int jy = mp_blur::drawFrom(state) - 16383;
            const int ji = mp_blur::drawFrom(state) - 16383;
            const float cx = float(jx) * m + xc, cy = float(jy) * m + yc;
            const int z = int(float(ji) * A);
            const int x0 = int(cx - f), x1 = int(cx + f), y0 = int(cy - f), y1 = int(cy + f);
            if (size_t(x1 - x0 + 1) > columns.size())
                columns.resize(size_t(x1 - x0 + 1));
            float tx = (cx - float(x0)) * gx + Fx;
            for (int x = x0; x <= x1; ++x, tx -= gx)
                columns[size_t(x - x0)] = std::clamp(int(tx), 0, c.textureWidth - 1);
            float ty = (cy - float(y0)) * gy + Fy;
            for (int y = y0; y <= y1; ++y, ty -= gy) {
                const uint16_t* trow = c.grainTemplate + size_t(std::clamp(int(ty), 0, c.textureHeight - 1))
                                                             * size_t(c.textureWidth);
                uint16_t* row = c.layers + size_t(wrap(y, c.height)) * size_t(c.width) * mp_blur::MP_ANALOG_LAYERS;
                for (int x = x0; x <= x1; ++x) {
                    uint16_t& v = row[size_t(wrap(x, c.width)) * mp_blur::MP_ANALOG_LAYERS + size_t(k)];
                    v = uint16_t(v + uint16_t((int(trow[columns[size_t(x - x0)]]) * z) >> 14));
                }
            }
        }
}

MP_GRAIN_WORKER_PAIR(AnalogGrain, mp_blur::analogRGBRows, mp_blur::analogContextOf)
MP_GRAIN_WORKER_PAIR(AnalogHSVGrain, mp_blur::analogSpaceRows<mp_blur::GrainSpace::HSV>, mp_blur::analogContextOf)
MP_GRAIN_WORKER_PAIR(AnalogHSLGrain, mp_blur::analogSpaceRows<mp_blur::GrainSpace::HSL>, mp_blur::analogContextOf)

int MP_calcPixelAnalogGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                            const MP_Params* params)
{
    return mp_blur::runAnalog({MP_calcPixelAnalogGrain_Plain, MP_calcPixelAnalogGrain_Blend}, width, height, source,
                              destination, params);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_blur::runAnalog({MP_calcPixelAnalogHSVGrain_Plain, MP_calcPixelAnalogHSVGrain_Blend}, width, height,
                              source, destination, params);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    return mp_blur::runAnalog({MP_calcPixelAnalogHSLGrain_Plain, MP_calcPixelAnalogHSLGrain_Blend}, width, height,
                              source, destination, params);
}
