// The composite layers of the selective painter: overlay images laid over the
// picture through their masks.
#include "MP_SPComposite.h"
#include "MP_SPEffects.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstdlib>

namespace {
struct SPCompositeTableBand
{
    float gamma;
};

// Here the band range is table indices, not image rows. Each band fills entries ystart to yend-1
// of the shared table with the same curve.
void spCompositeTableEntries(TaskFuncParams t)
{
    const float gamma = static_cast<const SPCompositeTableBand*>(t.context)->gamma;
    for (int i = t.ystart; i < t.yend; ++i)
        MP_SharedIntTable[i] = int32_t(std::pow(float(i) * (1.0f / 65535.0f), gamma) * 65535.0f);
}

// Placement and colour of one layer, fixed for the call.
struct SPCompositePlacement
{
    const SSePa_EffectJob* job;
    const uint16_t* mask;
    const uint16_t* overlay;
    int x0, x1;
    const int32_t* colMap;
    const int32_t* rowMap;
    // fx and fy are the horizontal and vertical sampling scales (reciprocal zoom multiplied or
    // divided by the aspect). sx and sy are the scroll offsets, in the same units as the centred
    // position.
    float fx, fy, sx, sy;
    // contrast and saturation are 10-bit fixed point (1024 = unchanged contrast, 0 = unchanged
    // saturation). weightBase is the opacity with 16384 as full.
    int contrast, saturation, weightBase;
    bool tiling;
};

// Maps each image position, taken about the centre, into overlay coordinates at mask size: X = ((i
// / W - 0.5) x fx + 0.5 - sx) x Mw. For example, the centre column with sx = 0 maps to X = 0.5 x
// Mw, whatever the zoom.
void spCompositeRows(TaskFuncParams t)
{
    const auto& p = *static_cast<const SPCompositePlacement*>(t.context);
    const SSePa_EffectJob& job = *p.job;
    const int Mw = int(job.maskWidth);
    const int Mh = int(job.maskHeight);
    const float W = float(job.imageWidth);
    const float H = float(job.imageHeight);
    for (int j = t.ystart; j < t.yend; ++j) {
        const float Y = ((float(j) / H - 0.5f) * p.fy + 0.5f - p.sy) * float(Mh);
        // The negated comparison also treats a NaN Y as outside.
        const bool rowOutside = !(Y >= 0.0f) || Y > float(Mh - 1);
        // With tiling, an outside row still proceeds because the seamless sampler wraps the
        // coordinate.
        if (rowOutside && !p.tiling)
            continue;
        // The mask value is looked up at the nearest mask pixel through rowMap and colMap, so the
        // mask follows the image and not the overlay's placement.
        const uint16_t* maskRow = p.mask + size_t(p.rowMap[j]) * size_t(Mw);
        uint16_t* d = job.resultImage + (size_t(j) * size_t(job.imageWidth) + size_t(p.x0)) * 3;
        for (int i = p.x0; i < p.x1; ++i, d += 3) {
            const int k = maskRow[p.colMap[i]];
            // A mask value of 0 leaves the pixel untouched, and the overlay is not sampled there.
            if (k == 0)
                continue;
            const float X = ((float(i) * (1.0f / W) - 0.5f) * p.fx + 0.5f - p.sx) * float(Mw);
            int r, g, b;
            if (p.tiling) {
                if (!std::isfinite(X) || !std::isfinite(Y))
                    continue;
                MP_sampleBilinearRGB16SeamlessToInt(X, Y, Mw, Mh, p.overlay, &r, &g, &b);
            } else {
                if (!(X >= 0.0f) || X > float(Mw - 1))
                    continue;
                MP_sampleBilinearRGB16ToInt(X, Y, Mw, Mh, p.overlay, &r, &g, &b);
            }
            MP_SPCompositeAdjustColor(r, g, b, p.contrast, p.saturation, &r, &g, &b);
            // Mask weight times opacity, in 14-bit scale. For example, k = 65535 with full opacity
            // gives (65535 x 16384) >> 16 = 16383, so the old value gets weight 0. The overlay
            // then gets (16383 x T) >> 14, just under T.
            const int w = int((int64_t(k) * p.weightBase) >> 16);
            const int rgb[3] = {r, g, b};
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(((16383 - w) * int(d[c]) + w * MP_SharedIntTable[rgb[c]]) >> 14);
        }
    }
}
} // namespace

void MP_SPCompositeAdjustColor(int r, int g, int b, int l, int h, int* outR, int* outG, int* outB)
{
    // The contrast change acts fully at mid-grey and fades toward black and white.
    auto contrast = [l](int x) {
        // Weight f runs from 1024 at mid-grey to 0 at 0 and 65536. For example, x = 16384 gives
        // 16384 >> 5 = 512.
        const int f = (32768 - std::abs(32768 - x)) >> 5;
        // Blends the stretched value l x (x - 32768) / 1024 + 32768 with x by f / 1024. For
        // example, l = 2048 and x = 49152 give a stretched value of 65536 and f = 512, so the
        // result is (65536 x 512 + 512 x 49152) >> 10 = 57344.
        return ((((l * (x - 32768)) >> 10) + 32768) * f + (1024 - f) * x) >> 10;
    };
    const int c[3] = {contrast(r), contrast(g), contrast(b)};
    // Saturation moves each channel away from the channel mean by h / 1024. h = -1024 makes all
    // three equal to the mean (grey), and the results are clamped to 16 bits.
    const int mean = (c[0] + c[1] + c[2]) / 3;
    int* out[3] = {outR, outG, outB};
    for (int i = 0; i < 3; ++i)
        *out[i] = std::clamp(c[i] + ((h * (c[i] - mean)) >> 10), 0, 65535);
}

void MP_CalcSPCompositeTable(const SSePa_EffectJob* job, int n)
{
    // Gamma comes from p = 2 - luminance. It is p squared above 1, and 0.75 x (p - 1) + 1
    // otherwise. Luminance 1 gives gamma 1 (identity), 0.5 gives 2.25 (darker), and 1.5 gives
    // 0.625 (lighter).
    const float p = 2.0f - job->compositeLuminance[n];
    SPCompositeTableBand band{p > 1.0f ? p * p : (p - 1.0f) * 0.75f + 1.0f};
    TaskFuncParams task;
    task.context = &band;
    MP_SPRunBands(spCompositeTableEntries, task, 0, MP_LUT_SIZE, std::max(1, MP_UI_GetThreadCount()));
}

void MP_CalcSPCompositeMask(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1,
                            const int32_t* colMap, const int32_t* rowMap)
{
    // The zoom is raised to the fifth power, and its reciprocal is the sampling step. For example,
    // zoom 0.5 gives z = 0.03125 and zeta = 32.
    const float z = std::pow(job->compositeZoom[n], 5.0f);
    const float zeta = 1.0f / z;
    // Contrast 0.5 maps to 1024 (unchanged). Values below 1024 are compressed to l x 0.8 + 204, so
    // contrast 0 gives 204 rather than a flat result.
    int l = MP_SPTrunc(job->compositeContrast[n] * 2.0f * 1024.0f);
    if (l < 1024)
        l = l * 80 / 100 + 204;
    // Saturation 0.5 maps to h = 0. Positive values are doubled, so 1.0 gives 2048, while 0 gives
    // -1024 (grey).
    int h = MP_SPTrunc((job->compositeSaturation[n] - 0.5f) * 2.0f * 1024.0f);
    if (h > 0)
        h = 2 * h;
    float a = job->compositeAspect[n];
    // With automatic aspect, a = sqrt(maskAspect / imageAspect). Since fx = a x zeta and fy = zeta
    // / a, the ratio fx / fy equals maskAspect / imageAspect. A manual aspect is squared above 1
    // and square-rooted below 1.
    if (job->compositeAutoAspect[n] == 1) {
        const float maskAspect = float(std::max<uint32_t>(job->maskWidth, 1)) / float(std::max<uint32_t>(job->maskHeight, 1));
        const float imageAspect = float(std::max(job->compositeImageWidth[n], 1)) /
                                  float(std::max(job->compositeImageHeight[n], 1));
        a = std::sqrt(maskAspect / imageAspect);
    } else if (a > 1.0f) {
        a = a * a;
    } else if (a < 1.0f) {
        a = std::sqrt(a);
    }
    SPCompositePlacement p{job, job->compositeMask[n], job->compositeImage[n], X0, X1, colMap, rowMap,
                           a * zeta, zeta / a, 0.0f, 0.0f,
                           std::clamp(l, -4096, 4096), std::clamp(h, -4096, 4096),
                           std::clamp(MP_SPTrunc(job->compositeOpacity[n] * 16384.0f), 0, 16384),
                           job->compositeTiling[n] != 0};
    // Scroll is scaled by the axis factor and halved. For example, scroll 1 with fx 1 shifts the
    // sampling by half the overlay width.
    p.sx = job->compositeScrollH[n] * p.fx * 0.5f;
    p.sy = job->compositeScrollV[n] * p.fy * 0.5f;
    // No placement exists for a zoom or aspect of 0 or below.
    if (!(z > 0.0f) || !(a > 0.0f) || !std::isfinite(p.fx) || !std::isfinite(p.fy) || !std::isfinite(p.sx) ||
        !std::isfinite(p.sy))
        return;
    TaskFuncParams task;
    task.context = &p;
    MP_SPRunBands(spCompositeRows, task, Y0, Y1, MP_SPEffectBands());
}

bool MP_SPApplyCompositeLayers(const MP_SPLayerCall& call)
{
    const SSePa_EffectJob* job = call.job;
    // Layers apply in index order, each over the result of the previous one. The shared table is
    // rebuilt for every layer because all layers use the same table.
    for (int n = 0; n < MP_SP_COMPOSITE_COUNT; ++n) {
        // A NaN or non-positive opacity skips the layer, as does a missing mask or image or an
        // inactive flag.
        if (!job->compositeMask[n] || !job->compositeImage[n] || job->compositeActive[n] != 1 ||
            !(job->compositeOpacity[n] > 0.0f))
            continue;
        double stamp = MP_GetTimeStamp();
        MP_CalcSPCompositeTable(job, n);
        MP_SPTiming(stamp, " ms - Composite create table \r\n");
        stamp = MP_GetTimeStamp();
        MP_CalcSPCompositeMask(job, n, call.rect.x0, call.rect.y0, call.rect.x1, call.rect.y1, call.colMap,
                               call.rowMap);
        MP_SPTiming(stamp, " ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n", n,
                    job->compositeActive[n], double(job->compositeZoom[n]), double(job->compositeScrollH[n]),
                    double(job->compositeScrollV[n]));
    }
    // Abort is checked only once, after all layers; the loop itself does not stop early.
    return !MP_UI_GetAbort();
}
