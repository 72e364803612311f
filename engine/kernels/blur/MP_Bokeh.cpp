// Bokeh blur and bokeh light: the image is blurred with the shape of a lens
// aperture taken from a texture, so bright spots turn into shaped discs. Both
// work on a copy reduced to 30..50 % of the size, gather each reduced pixel
// from the turned shape (gathering with the shape turned by 180 degrees is
// scattering with the upright one), and bring the result back to full size
// in the final pass. Bokeh blur replaces the image; bokeh light adds the
// shaped highlights onto a darkened copy.
#include "MP_BlurFrame.h"
#include "MP_BlurKernels.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace mp_blur {
namespace {

MP_KernelContext bokehContext;

// Mask values below this do not count as covered when the first and last
// column of a shape row are found.
constexpr int MP_BOKEH_MASK_FLOOR = 9;

const MP_KernelContext& bokehContextOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_KernelContext*>(t.context);
}

struct ShapeSums
{
    float r = 0.0f, g = 0.0f, b = 0.0f, w = 0.0f;
};

// Gathers the weight-image pixels under the shape of diameter D (> 0) whose
// cell (G, G) lies on reduced pixel (x, y): each covered pixel weighted by the
// shape mask times its own weight. Cells outside the reduced image are left
// out; each shape row is walked only between its first and last covered
// texel, the texel column advancing in 16.16 fixed point.
MP_BLUR_INLINE ShapeSums shapeSums(const MP_KernelContext& c, int x, int y, int D)
{
    const int W = c.reducedWidth, H = c.reducedHeight;
    const int tw = c.textureWidth, th = c.textureHeight;
    const int G = D / 2;
    const float hx = float(tw) / float(D), hy = float(th) / float(D);
    const int64_t M = std::max<int64_t>(1, int64_t(hx * 65536.0f));
    const int64_t Q = int64_t(2147483648.0 / double(M));
    // Cells past the right or bottom edge are cut off. (Testing x + G > W
    // alone would let an odd diameter reach one cell past the edge.)
    const int J = std::max(0, G - x);
    const int K = std::min(D, W - (x - G));
    const int E = std::min(D, H - (y - G));
    const int O = int(float(J) * hx), S = int(float(K) * hx);
    ShapeSums m;
    for (int k = std::max(0, G - y); k < E; ++k) {
        const int v = std::min(int(float(k) * hy), th - 1);
        const int first = c.shapeFirst[v], last = c.shapeLast[v];
        if (first >= tw)
            continue;
        int b = J, a = O;
        if (O < first) {
            b = J + int((int64_t(first - O) * Q) >> 15);
            a = int(float(b) * hx);
        }
        const int e = last < S ? K - int((Q * int64_t(S - last)) >> 15) : K;
        const uint8_t* maskRow = c.shapeMask + size_t(v) * size_t(tw);
        // Pixel (x - G + col, y - G + k) of the weight image; col >= J keeps it inside.
        const ptrdiff_t rowBase = ptrdiff_t(y - G + k) * W + (x - G);
        const int64_t a16 = int64_t(a) << 16;
        for (int col = b; col < e; ++col) {
            const int tc = std::min(int((a16 + int64_t(col - b) * M) >> 16), tw - 1);
            const float* px = c.weightImage + size_t(rowBase + col) * 4;
            const float wt = float(maskRow[tc]) * px[3];
            m.r += wt * px[0];
            m.g += wt * px[1];
            m.b += wt * px[2];
            m.w += wt;
        }
    }
    return m;
}

// The saturation step of both final passes on the bilinear sample of the
// reduced result at full-size pixel (x, y): sigma 0 keeps the colour, 1 makes
// it grey, -1 doubles its differences.
MP_BLUR_INLINE void reducedSample(const MP_KernelContext& c, int x, int y, float s[3])
{
    float b[3];
    MP_sampleBilinearRGB16Float(float(x) * float(c.reducedWidth) / float(c.width),
                                float(y) * float(c.reducedHeight) / float(c.height), c.reducedWidth, c.reducedHeight,
                                c.reducedResult, &b[0], &b[1], &b[2]);
    const float grey = (b[0] + b[1] + b[2]) * 0.3333f;
    for (int k = 0; k < 3; ++k)
        s[k] = (1.0f - c.saturation) * b[k] + c.saturation * grey;
}

// Bokeh light's mix of one channel: the source darkened to T3[U] and the
// shaped highlight s added through T2.
MP_BLUR_INLINE float lightMix(float glow, float s, int U)
{
    const float dark = MP_SharedFloatTable3[U];
    return (1.0f - glow) * dark + glow * (s + s * MP_CurveLUT[U] + (1.0f - s) * dark);
}

// Walks the pixels of an interleaved job over an image `width` pixels wide:
// rows [ystart, yend), columns x with x mod bandcount = band. A pixel outside
// the area masks keeps its source; the others go to visit(x, y, src, out, o)
// with their area-mask opacity o.
template <class Visit>
MP_BLUR_INLINE void maskedPixels(const MP_KernelContext& c, const TaskFuncParams& t, int width,
                                 const uint16_t* source, uint16_t* target, Visit&& visit)
{
    const int stride = std::max(1, int(t.bandcount));
    for (int y = t.ystart; y < t.yend; ++y) {
        MP_GeometryRow areas;
        if (c.geometry)
            areas = MP_geometryRow(y);
        for (int x = t.band; x < width; x += stride) {
            const size_t i = size_t(y) * size_t(width) + size_t(x);
            const uint16_t* src = source + i * 3;
            uint16_t* out = target + i * 3;
            const float o = c.geometry ? MP_geometryOpacity(x, areas) : 1.0f;
            if (o <= 0.0f)
                copyPixel(src, out);
            else
                visit(x, y, src, out, o);
        }
    }
}

MP_BLUR_INLINE void storeUnit(const float e[3], const float c0[3], const uint16_t* src, uint16_t* out)
{
    for (int k = 0; k < 3; ++k)
        out[k] = e[k] == c0[k] ? src[k] : uint16_t(std::min(int(e[k] * 65535.0f), 65535));
}

} // namespace
} // namespace mp_blur

void MP_prepareBokehShape(const uint16_t* rotated, uint8_t* mask, uint16_t* first, uint16_t* last, int tw, int th)
{
    for (int i = 0; i < th; ++i)
        for (int j = 0; j < tw; ++j)
            mask[size_t(th - 1 - i) * size_t(tw) + size_t(tw - 1 - j)] =
                uint8_t(rotated[(size_t(i) * size_t(tw) + size_t(j)) * 3 + 1] >> 8);
    for (int i = 0; i < th; ++i) {
        const uint8_t* row = mask + size_t(i) * size_t(tw);
        int lo = tw, hi = 0;
        for (int j = 0; j < tw; ++j)
            if (row[j] >= mp_blur::MP_BOKEH_MASK_FLOOR) {
                lo = std::min(lo, j);
                hi = j;
            }
        first[i] = uint16_t(lo);
        last[i] = uint16_t(hi);
    }
}

void MP_calcPixelBokehBlur_PowerSlice(TaskFuncParams t)
{
    const float L = mp_blur::bokehContextOf(t).glow;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedLUT[i] = std::pow(float(i) / 65535.0f, 2.0f * L);
}

void MP_calcPixelBokehLight_PowerSlice(TaskFuncParams t)
{
    const float L = mp_blur::bokehContextOf(t).glow;
    for (int i = t.ystart; i < t.yend; ++i) {
        const float x = float(i) / 65535.0f;
        MP_SharedLUT[i] = std::pow(x, 8.0f * L);
        MP_CurveLUT[i] = std::pow(x, 9.0f * L + 1.0f);
        MP_SharedFloatTable3[i] = std::pow(x, 1.5f * L + 1.0f);
    }
}

void MP_calcBokehWeightPlane(TaskFuncParams t)
{
    const auto& c = mp_blur::bokehContextOf(t);
    const int64_t lr = int64_t(t.params->lumr * 16384.0f), lg = int64_t(t.params->lumg * 16384.0f),
                  lb = int64_t(t.params->lumb * 16384.0f);
    float* weights = c.weightImage;
    const size_t end = size_t(t.yend) * size_t(c.reducedWidth);
    for (size_t i = size_t(t.ystart) * size_t(c.reducedWidth); i < end; ++i) {
        const uint16_t* px = c.reducedSource + i * 3;
        const int lum = int(std::clamp<int64_t>((px[0] * lr + px[1] * lg + px[2] * lb) >> 14, 0, 65535));
        float* w = weights + i * 4;
        w[0] = float(px[0]);
        w[1] = float(px[1]);
        w[2] = float(px[2]);
        w[3] = MP_SharedLUT[lum];
    }
}

// The area masks shrink the shape by the square of their opacity.
void MP_calcPixelBokeh_Convolve(TaskFuncParams t)
{
    using namespace mp_blur;
    const auto& c = bokehContextOf(t);
    maskedPixels(c, t, c.reducedWidth, c.reducedSource, c.reducedResult,
                 [&c](int x, int y, const uint16_t* src, uint16_t* out, float o) {
                     float c0[3], e[3];
                     unitColour(src, c0);
                     std::copy(c0, c0 + 3, e);
                     const int D = int(float(c.textureWidth) * o * o * c.shapeScale) / 2 * 2;
                     if (D > 0) {
                         const ShapeSums m = shapeSums(c, x, y, D);
                         if (m.w > 0.0f) {
                             e[0] = m.r / m.w / 65535.0f;
                             e[1] = m.g / m.w / 65535.0f;
                             e[2] = m.b / m.w / 65535.0f;
                         }
                     }
                     if (o < 1.0f)
                         for (int k = 0; k < 3; ++k)
                             e[k] = (1.0f - o) * c0[k] + o * e[k];
                     storeUnit(e, c0, src, out);
                 });
}

// Bokeh light without blending: the full diameter (not rounded to even) and
// the weighted mean in 16-bit units.
void MP_calcPixelBokehLight_ConvolvePlain(TaskFuncParams t)
{
    using namespace mp_blur;
    const auto& c = bokehContextOf(t);
    const int D = int(float(c.textureWidth) * c.shapeScale);
    maskedPixels(c, t, c.reducedWidth, c.reducedSource, c.reducedResult,
                 [&c, D](int x, int y, const uint16_t* src, uint16_t* out, float) {
                     const ShapeSums m = D > 0 ? shapeSums(c, x, y, D) : ShapeSums{};
                     if (!(m.w > 0.0f)) {
                         copyPixel(src, out);
                         return;
                     }
                     out[0] = uint16_t(std::min(int(m.r / m.w), 65535));
                     out[1] = uint16_t(std::min(int(m.g / m.w), 65535));
                     out[2] = uint16_t(std::min(int(m.b / m.w), 65535));
                 });
}

// The area masks act twice: on the blurred colour before the blend and on
// the blended result.
void MP_calcPixelBokehBlur_Blend(TaskFuncParams t)
{
    using namespace mp_blur;
    const auto& c = bokehContextOf(t);
    maskedPixels(c, t, c.width, c.source, c.destination,
                 [&c](int x, int y, const uint16_t* src, uint16_t* out, float o) {
                     float c0[3], s[3], e[3];
                     unitColour(src, c0);
                     reducedSample(c, x, y, s);
                     for (int k = 0; k < 3; ++k)
                         e[k] = o * s[k] + (1.0f - o) * c0[k];
                     blendTail(c, c0, e, o, src, out);
                 });
}

void MP_calcPixelBokehLight_Plain(TaskFuncParams t)
{
    using namespace mp_blur;
    const auto& c = bokehContextOf(t);
    maskedPixels(c, t, c.width, c.source, c.destination,
                 [&c](int x, int y, const uint16_t* src, uint16_t* out, float) {
                     float s[3];
                     reducedSample(c, x, y, s);
                     for (int k = 0; k < 3; ++k)
                         out[k] = uint16_t(int(std::clamp(lightMix(c.glow, s[k], src[k]), 0.0f, 1.0f) * 65535.0f));
                 });
}

// The area mask moves the highlight toward the darkened source before the
// mix and toward the source after the blend.
void MP_calcPixelBokehLight_Blend(TaskFuncParams t)
{
    using namespace mp_blur;
    const auto& c = bokehContextOf(t);
    maskedPixels(c, t, c.width, c.source, c.destination,
                 [&c](int x, int y, const uint16_t* src, uint16_t* out, float o) {
                     float c0[3], s[3], f[3];
                     unitColour(src, c0);
                     reducedSample(c, x, y, s);
                     for (int k = 0; k < 3; ++k) {
                         const float shaped = (1.0f - o) * MP_SharedFloatTable3[src[k]] + o * s[k];
                         f[k] = std::min(lightMix(c.glow, shaped, src[k]), 1.0f);
                     }
                     blendTail(c, c0, f, o, src, out);
                 });
}

namespace {

using FreedBlock = std::unique_ptr<void, decltype(&std::free)>;

FreedBlock mallocBlock(size_t bytes) { return FreedBlock(std::malloc(bytes), &std::free); }

// Both drivers: the shape from texture slot `slot`, the reduced copy, the
// power tables, the weight plane, the convolution and the final pass.
int bokehDriver(bool light, int width, int height, const uint16_t* source, uint16_t* destination,
                const MP_Params* params)
{
    using namespace mp_blur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float p0 = params->p[0][0];
    const int slot = light ? 660 + int(p0 * 17.0f + 0.05f) : 68 + int(p0 * 31.0f + 0.05f);
    int tw = 0, th = 0;
    const uint16_t* texture = MP_UI_GetTextureRGB48(slot, &tw, &th);
    if (!texture)
        return MP_OUTOFMEMORY;
    const float q = std::clamp(params->p[5][0] * 0.2f + 0.3f, 0.01f, 1.0f);
    // A reduced side of 0 would leave nothing to sample in the final pass.
    const int W = std::max(1, int(float(width) * q)), H = std::max(1, int(float(height) * q));

    size_t shapeBytes = 0, maskBytes = 0, weightBytes = 0, reducedBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(tw), uint64_t(th), 6, &shapeBytes)
        || !MP_SafeBufferSize(uint64_t(tw) + 4, uint64_t(th), 1, &maskBytes)
        || !MP_SafeBufferSize(uint64_t(W), uint64_t(H), 4 * sizeof(float), &weightBytes)
        || !MP_SafeBufferSize(uint64_t(W), uint64_t(H), 6, &reducedBytes))
        return MP_OUTOFMEMORY;
    FreedBlock rotated = mallocBlock(shapeBytes);
    FreedBlock shape = mallocBlock(maskBytes);
    FreedBlock reducedSource = mallocBlock(reducedBytes);
    FreedBlock reducedResult = mallocBlock(reducedBytes);
    if (!rotated || !shape || !reducedSource || !reducedResult)
        return MP_OUTOFMEMORY;
    auto* weights = static_cast<float*>(MP_GetBuffer(weightBytes));
    if (!weights)
        return MP_OUTOFMEMORY;

    // The shape turned by the angle slider (0.5 would keep it upright).
    auto* turned = static_cast<uint16_t*>(rotated.get());
    const int turn = MP_MT_RotateZoomRGB48(tw, th, texture, turned, 1.0f - params->p[2][0] - 0.0166f, 0.0f, 0.0f,
                                           0.5f, 0.5f, 0);
    if (turn != MP_SUCCESS)
        return turn == MP_ABORTED ? MP_ABORTED : MP_OUTOFMEMORY;
    auto* first = static_cast<uint16_t*>(shape.get());
    uint16_t* last = first + th;
    auto* mask = reinterpret_cast<uint8_t*>(last + th);
    MP_prepareBokehShape(turned, mask, first, last, tw, th);

    auto* smallSource = static_cast<uint16_t*>(reducedSource.get());
    auto* smallResult = static_cast<uint16_t*>(reducedResult.get());
    MP_MT_CropAndScaleRGB48(float(W), float(H), float(W), float(width), float(height), 0.0f, 0.0f, float(width),
                            float(height), source, smallSource);
    if (MP_prepareGeometry(W, H, 7, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_KernelContext& c = bokehContext;
    beginContext(c, width, height, source, destination, params, 6);
    c.glow = params->p[3][0];
    c.saturation = (1.0f - params->p[4][0]) * 2.0f - 1.0f;
    c.shapeScale = params->p[1][0] * params->previewscalingfactor * 5.0f * q;
    c.textureWidth = tw;
    c.textureHeight = th;
    c.reducedWidth = W;
    c.reducedHeight = H;
    c.reducedSource = smallSource;
    c.reducedResult = smallResult;
    c.shapeMask = mask;
    c.shapeFirst = first;
    c.shapeLast = last;
    c.weightImage = weights;
    TaskFuncParams job = jobFor(c, params);

    runTableSlices(light ? MP_calcPixelBokehLight_PowerSlice : MP_calcPixelBokehBlur_PowerSlice, job,
                   std::max(1, MP_UI_GetThreadCount()));
    MP_MT_RunSinglePass(MP_calcBokehWeightPlane, &job, H);
    const bool blend = needsBlend(c.blendMode, c.opacity, c.geometry ? 1 : 0);
    int r = runInterleavedRounds(light && !blend ? MP_calcPixelBokehLight_ConvolvePlain : MP_calcPixelBokeh_Convolve,
                                 jobFor(c, params), H);
    if (r != MP_SUCCESS)
        return r;

    // The same sets again at full size for the final pass.
    if (MP_prepareGeometry(width, height, 7, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_TaskFunc finalPass = MP_calcPixelBokehBlur_Blend;
    if (light)
        finalPass = blend ? MP_calcPixelBokehLight_Blend : MP_calcPixelBokehLight_Plain;
    return runInterleavedRounds(finalPass, jobFor(c, params), height);
}

} // namespace

int MP_calcPixelBokehBlur(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                          const MP_Params* params)
{
    return bokehDriver(false, width, height, source, destination, params);
}

int MP_calcPixelBokehLight(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    return bokehDriver(true, width, height, source, destination, params);
}
