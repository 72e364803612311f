// Luminance contrast: each pixel's luminance overlaid with a blurred,
// inverted luminance plane rescales the pixel, a gamma curve restricted by
// a mask curve brightens or darkens it, and the outcome is screened over the
// pixel's own colour by the strength.
#include "MP_ColourAvx2.h"
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

using namespace mp_colour;

namespace {

// The gamma curve lives in the shared float table, the mask curve in the
// shared curve table.
const float* const contrastGammaTable = MP_SharedLUT;
// The mask curve is indexed by luminance and gives how far the gamma result replaces the pixel.
const float* const contrastMaskCurve = MP_CurveLUT;

// The plane holds 15-bit values (0..32767), so this scale maps it to 0..1.
constexpr float contrastPlaneScale = 1.0f / 32767.0f;

// The result of a pixel c (0..1) whose neighbourhood's blurred plane value
// is m (0..1).
MP_COLOUR_INLINE void contrastPixel(const MP_KernelJobContext& c, const MP_Params* p, const float s[3], float m,
                                    float out[3])
{
    const float strength = c.values.lumContrast.strength;
    const float d = c.values.lumContrast.screen;
    // sign is -2·strength, so f = (1 - 2s) + 2s·v / lum; at strength 0, f is always 1.
    const float sign = (1.0f - strength) * 2.0f - 2.0f;
    const float lum = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
    // This is an overlay of the luminance with the plane value. With m = 0.5 both branches give v
    // = lum, so f ≈ 1 and the pixel keeps its level. Example: lum = 0.25 and m = 0.5 give v =
    // 0.25.
    const float v = lum < 0.5f ? 2.0f * lum * m : 1.0f - 2.0f * (1.0f - lum) * (1.0f - m);
    // The 0.001 keeps black pixels from dividing by zero, and the factor can go negative when 1 -
    // 2s < 0.
    float f = (1.0f + sign) + std::fabs(sign) * v / (lum + 0.001f);
    if (f < 0.0f)
        f = 0.0f;
    const float k = contrastMaskCurve[lowBitsIndex(lum * 65535.0f)];
    for (int i = 0; i < 3; ++i) {
        const float c1 = std::clamp(f * s[i], 0.0f, 1.0f);
        // k blends between the pixel and the gamma curve read at the rescaled channel.
        const float t = (1.0f - k) * s[i] + k * contrastGammaTable[clampedIndex(c1 * 65535.0f)];
        // The result is a screen of t over the pixel, mixed back with the pixel by d, the square
        // root of the strength.
        out[i] = d * (1.0f - (1.0f - t) * (1.0f - s[i])) + (1.0f - d) * s[i];
    }
}

#ifdef MP_COLOUR_AVX2_WALK
// contrastPixel and the stores for groups of eight pixels, in the scalar
// order of operations; returns how many it did.
__attribute__((target("avx2"))) size_t contrastPixels8(const MP_KernelJobContext& c, const MP_Params* p,
                                                        const int16_t* plane, const uint16_t* src, uint16_t* dst,
                                                        size_t pixels)
{
    const float strength = c.values.lumContrast.strength;
    const float sign = (1.0f - strength) * 2.0f - 2.0f;
    const __m256 d = _mm256_set1_ps(c.values.lumContrast.screen);
    const __m256 oneMinusD = _mm256_set1_ps(1.0f - c.values.lumContrast.screen);
    const __m256 base = _mm256_set1_ps(1.0f + sign), weight = _mm256_set1_ps(std::fabs(sign));
    const __m256 wr = _mm256_set1_ps(p->lumr), wg = _mm256_set1_ps(p->lumg), wb = _mm256_set1_ps(p->lumb);
    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f), half = _mm256_set1_ps(0.5f);
    const __m256 zero = _mm256_setzero_ps(), scale = _mm256_set1_ps(65535.0f), unit = _mm256_set1_ps(MP_INV65535);
    const __m256i top = _mm256_set1_epi32(65535);
    size_t i = 0;
    // Only whole groups of eight are done here; the caller hands the remaining pixels to the
    // scalar path.
    for (; i + 8 <= pixels; i += 8) {
        const Pixels8 in = loadPixels8(src + 3 * i);
        const __m256i ch[3] = {in.r, in.g, in.b};
        __m256 s[3];
        for (int k = 0; k < 3; ++k)
            s[k] = _mm256_mul_ps(_mm256_cvtepi32_ps(ch[k]), unit);
        // The eight plane values are 16-bit signed and are widened to 32 bits before conversion,
        // as the scalar path reads them.
        const __m256 m = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + i)))),
            _mm256_set1_ps(contrastPlaneScale));
        const __m256 lum =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(wr, s[0]), _mm256_mul_ps(wg, s[1])), _mm256_mul_ps(wb, s[2]));
        const __m256 low = _mm256_mul_ps(_mm256_mul_ps(two, lum), m);
        const __m256 high = _mm256_sub_ps(
            one, _mm256_mul_ps(_mm256_mul_ps(two, _mm256_sub_ps(one, lum)), _mm256_sub_ps(one, m)));
        // The mask picks the low overlay branch where lum < 0.5, which matches the scalar
        // comparison.
        const __m256 v = _mm256_blendv_ps(high, low, _mm256_cmp_ps(lum, half, _CMP_LT_OQ));
        __m256 f = _mm256_add_ps(base, _mm256_div_ps(_mm256_mul_ps(weight, v),
                                                      _mm256_add_ps(lum, _mm256_set1_ps(0.001f))));
        // Negative factors are set to zero, as in the scalar clamp.
        f = _mm256_blendv_ps(f, zero, _mm256_cmp_ps(f, zero, _CMP_LT_OQ));
        const __m256 k = _mm256_i32gather_ps(contrastMaskCurve, lowBitsIndex8(_mm256_mul_ps(lum, scale)), 4);
        const __m256 oneMinusK = _mm256_sub_ps(one, k);
        __m256i out[3];
        for (int j = 0; j < 3; ++j) {
            // Not a number falls to entry 0, as clampedIndex gives it.
            const __m256 c1 = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(f, s[j]), zero), one);
            // Truncation with an upper limit of 65535 keeps the gather index inside the table.
            const __m256i index = _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(c1, scale)), top);
            const __m256 g = _mm256_i32gather_ps(contrastGammaTable, index, 4);
            const __m256 t = _mm256_add_ps(_mm256_mul_ps(oneMinusK, s[j]), _mm256_mul_ps(k, g));
            const __m256 screen =
                _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(one, t), _mm256_sub_ps(one, s[j])));
            out[j] = storeUnit8(_mm256_add_ps(_mm256_mul_ps(d, screen), _mm256_mul_ps(oneMinusD, s[j])), ch[j]);
        }
        storePixels8(dst + 3 * i, {out[0], out[1], out[2]});
    }
    // i is a multiple of eight and counts the pixels already written.
    return i;
}
#endif

MP_COLOUR_INLINE float contrastPlaneAt(const MP_KernelJobContext& c, int x, int y)
{
    // This path reads by whole-image coordinates, unlike the plain slice, which offsets the plane
    // to its first row.
    return float(static_cast<const int16_t*>(c.work)[size_t(y) * size_t(c.width) + size_t(x)]) * contrastPlaneScale;
}

// Kb = 2 (int)(max(W, H) (p[1][0] + 0.001) 0.125), held to the int range.
int contrastBlurSize(int width, int height, float details)
{
    // Example: 4000 by 3000 with details 0.5 gives k = 250.5 and a size of 500; any k below 1
    // gives size 0.
    const float k = float(std::max(width, height)) * (details + 0.001f) * 0.125f;
    return k >= 1.0f ? 2 * int(std::min(k, 1.0e9f)) : 0;
}

} // namespace

void MP_calcLuminanceContrastPlaneSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const FixedWeights w = fixedWeightsOf(t.params);
    const bool inverted = c.values.lumContrast.inverted != 0;
    auto* plane = static_cast<int16_t*>(c.work);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* src = c.source + size_t(y) * size_t(c.width) * 3;
        int16_t* row = plane + size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x, src += 3) {
            const int64_t l = std::clamp<int64_t>(
                (int64_t(src[0]) * w.r + int64_t(src[1]) * w.g + int64_t(src[2]) * w.b) >> 15, 0, 32767);
            // The driver sets inverted whenever the strength is above 0, so darker surroundings
            // then give larger plane values.
            row[x] = int16_t(inverted ? 32767 - l : l);
        }
    }
}

void MP_calcLuminanceContrastSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    // The walked indices count pixels from the slice's first row, so the plane pointer is moved
    // there first.
    const int16_t* plane = static_cast<const int16_t*>(c.work) + size_t(t.ystart) * size_t(c.width);
    plainRowsWalked(
        t,
        [&](const uint16_t* src, uint16_t* dst, size_t pixels) -> size_t {
#ifdef MP_COLOUR_AVX2_WALK
            if (useAvx2Walk())
                return contrastPixels8(c, t.params, plane, src, dst, pixels);
#endif
            (void)src, (void)dst, (void)pixels;
            // Returning 0 leaves every pixel to the scalar lambda.
            return 0;
        },
        [&](size_t i, const uint16_t* src, uint16_t* dst) {
            float s[3], o[3];
            unitPixel(src, s);
            contrastPixel(c, t.params, s, float(plane[i]) * contrastPlaneScale, o);
            for (int k = 0; k < 3; ++k)
                dst[k] = storeUnit(o[k], src[k]);
        });
}

void MP_calcLuminanceContrastBlendSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    blendRowsAt(t, [&](int x, int y, const float s[3], float e[3]) {
        contrastPixel(c, t.params, s, contrastPlaneAt(c, x, y), e);
    });
}

int MP_calcPixelLuminanceContrast(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<int16_t[]> plane(new (std::nothrow) int16_t[pixels]);
    if (!plane)
        return MP_OUTOFMEMORY;

    // The plane is taken from the caller's picture; the result passes work on
    // the destination, which gets the picture first when the two differ.
    MP_KernelJobContext& c = beginJob(width, height, source, destination, params);
    const float s = params->p[0][0];
    const float b = (1.0f - params->p[2][0]) * 2.0f;
    // p[2][0] = 0.5 gives b = 1 and gamma 1; p[2][0] = 0 gives b = 2 and gamma 8; p[2][0] = 1
    // gives gamma 0.1.
    const float gamma = b <= 1.0f ? b * 0.9f + 0.1f : b * b * b;
    c.values.lumContrast.strength = s;
    c.values.lumContrast.screen = std::pow(s, 0.5f);
    // This holds exactly when s > 0, the same condition under which the factor's sign term is
    // negative.
    c.values.lumContrast.inverted = (1.0f - s) * 2.0f - 2.0f < 0.0f;
    c.work = plane.get();
    if (const int r = prepareLayer(c, 4, params); r != MP_SUCCESS)
        return r;
    MP_PowerTableJob job;
    job.power = gamma;
    // Both tables are built before any row pass that reads them.
    runTablePass(MP_calcPowerTableSlice, TableBands::PerThread, &job);
    runTablePass(MP_calcCurveLUTSliceP3, TableBands::PerThread, nullptr);
    if (const int r = runRowPasses(MP_calcLuminanceContrastPlaneSlice, MP_ProgressCadence::Never); r != MP_SUCCESS)
        return r;

    const int kb = contrastBlurSize(width, height, params->p[1][0]);
    // Both blur branches run in place on the plane with size kb and 3; the panorama branch passes
    // these in a zeroed record.
    if (MP_UI_GetPanoramaMode()) {
        auto blur = std::make_unique<MP_Params>();
        std::memset(blur.get(), 0, sizeof(MP_Params));
        blur->p[0][0] = float(kb);
        blur->p[1][0] = 3.0f;
        MP_BlurShortSeamless(width, height, plane.get(), plane.get(), 2, 2, blur.get());
    } else {
        MP_MT_BlurShortBuffer(kb, 3, width, height, plane.get(), plane.get(), 2, 2);
    }
    // The abort is checked only after the blur, so the plane pass and the blur always finish.
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    // pixels·6 bytes is three 16-bit channels per pixel.
    if (destination != source)
        std::memcpy(destination, source, pixels * 6);
    c.source = destination;
    // The last pass reads the destination, which by now holds the picture, and the plane blurred
    // from it.
    return runRowPasses(workerFor(c, MP_calcLuminanceContrastSlice, MP_calcLuminanceContrastBlendSlice));
}
