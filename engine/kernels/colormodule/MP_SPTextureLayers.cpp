// The texture layers of the selective painter: the highlight and tint
// tables, the lit relief applied through each layer's mask, and the order in
// which the entry runs them over one shared relief of the image.
#include "MP_SPEffects.h"
#include "MP_SPPixel.h"
#include "MP_SPTexture.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>

namespace {
// The highlight exponent P and the three tint exponents, read by every band of the table fill.
struct SPPhongBand
{
    float highlight, red, green, blue;
};

// Entry i stands for u = i / 65535. The highlight table is offset by 0.5, so it runs from 0.5 up
// to 1.5 when P > 0. A tint exponent of 0 gives 1 everywhere.
void spPhongEntries(TaskFuncParams t)
{
    const auto& b = *static_cast<const SPPhongBand*>(t.context);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float u = float(i) * (1.0f / 65535.0f);
        MP_SharedLUT[i] = std::pow(u, b.highlight) + 0.5f;
        MP_CurveLUT[i] = std::pow(u, b.red);
        MP_SharedFloatTable3[i] = std::pow(u, b.green);
        MP_SharedFloatTable4[i] = std::pow(u, b.blue);
    }
}

// The values of one layer that stay fixed over its pixels.
struct SPTextureLayer
{
    const SSePa_EffectJob* job;
    const uint16_t* mask;
    const int32_t* colMap;
    const int32_t* rowMap;
    // Copies of the relief regions; their data points into the call's scratch buffer.
    MP_SPRegion plane, slopes;
    MP_SPTexture texture;
    MP_SPQualityPattern pattern;
    int x0, x1, y0, y1, strength;
    // W and H are the image size, delta is the spacing of the supersamples, and norm is 1 /
    // (samples x 65535).
    float W, H, delta, norm;
    float S, slopeFactor, lift, brightness, contrast, fx, fy, ox, oy, dx, dy, mix;
};

// Values wrap instead of clamping: 65535 stays at 65535, 65536 gives 0 and -1 gives 65535.
int spTableIndex(float v)
{
    return int(uint32_t(MP_SPTrunc(v)) & 0xFFFFu); // trunc(v) mod 65536
}

// Each task covers every row of its own columns xstart..xend, so no two tasks write the same
// pixel.
void spTextureColumns(TaskFuncParams t)
{
    const auto& L = *static_cast<const SPTextureLayer*>(t.context);
    const SSePa_EffectJob& job = *L.job;
    const size_t width = job.imageWidth;
    const size_t maskWidth = job.maskWidth;
    for (int y = L.y0; y < L.y1; ++y) {
        // rowMap and colMap pick the mask pixel for each image pixel, so the mask may have another
        // size than the image.
        const uint16_t* maskRow = L.mask + size_t(L.rowMap[y]) * maskWidth;
        for (int x = t.xstart; x < t.xend; ++x) {
            const uint32_t m = maskRow[L.colMap[x]];
            // A zero mask value leaves the pixel as it is and skips the sampling.
            if (m == 0)
                continue;
            uint16_t* d = job.resultImage + (size_t(y) * width + size_t(x)) * 3;
            // For example m = 65535 and strength 16384 give (65535 x 16384) >> 14 = 65535, so s =
            // 1.
            const float s = MP_SPFraction(m, L.strength);
            float c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = float(d[k]) * MP_INV65535;
            // The blurred luminance at the pixel; the plane region must cover the update
            // rectangle.
            const float l = float(*L.plane.at(x, y));
            // Luminance shifts the texture position, scaled by the distortion factors and moved by
            // the offsets.
            const float bx = l * L.dx + L.ox;
            const float by = l * L.dy + L.oy;
            int sums[5] = {0, 0, 0, 0, 0};
            const int rows = L.pattern.rows;
            // Row j samples 2 x half + 1 points. At level 3 the half-widths {0,1,2,1,0} give
            // 1+3+5+3+1 = 13 samples, which matches pattern.samples.
            for (int j = -rows; j <= rows; ++j) {
                const int half = L.pattern.halfWidths[j + rows];
                for (int i = -half; i <= half; ++i) {
                    const float xs = float(x) + float(i) * L.delta;
                    const float ys = float(y) + float(j) * L.delta;
                    // The position is centred on the image middle, scaled into texels and moved by
                    // the luminance shift.
                    const float u = (xs - L.W * 0.5f) * L.fx - bx;
                    const float v = (ys - L.H * 0.5f) * L.fy - by;
                    // A skipped sample adds nothing to the sums, yet norm still divides by the
                    // full sample count.
                    if (std::isfinite(u) && std::isfinite(v))
                        MP_sampleSeamlessRGB8Accumulate(u, v, L.texture.width, L.texture.height, L.texture.texels,
                                                        L.texture.relief, sums);
                }
            }
            float tex[3];
            for (int k = 0; k < 3; ++k) {
                tex[k] = float(sums[k]) * L.norm;
                tex[k] = std::clamp(tex[k] + (tex[k] - 0.5f) * L.contrast, 0.0f, 1.0f);
            }
            // sums[3] and sums[4] are normalised like the colour and used as the texture's
            // horizontal and vertical slope.
            const float ax = float(sums[3]) * L.norm;
            const float ay = float(sums[4]) * L.norm;
            // The tint, then the picture's and the material's brightness.
            float tint[3] = {MP_CurveLUT[spTableIndex(tex[0] * 65535.0f)],
                             MP_SharedFloatTable3[spTableIndex(tex[1] * 65535.0f)],
                             MP_SharedFloatTable4[spTableIndex(tex[2] * 65535.0f)]};
            // The material brightness rises with the blurred luminance (x1.5), the specularity
            // lift and the brightest picture channel.
            const float V = (l * MP_INV65535 * 1.5f + L.lift + std::max({c[0], c[1], c[2]})) * L.brightness;
            for (float& v : tint)
                v *= V;
            float sum = c[0] + c[1] + c[2];
            // A non-positive or NaN sum becomes 0.001, so the division below never divides by
            // zero.
            if (!(sum > 0.0f))
                sum = 0.001f;
            // alpha scales the picture's own colour by the tint-to-picture ratio, weighted by 1 -
            // mix.
            const float alpha = (1.0f - L.mix) * (tint[0] + tint[1] + tint[2]) / sum;
            // The surface normal from the image's and the texture's slopes.
            const uint16_t* pair = L.slopes.at(x, y);
            // Image slopes are centred on 32768. A texture slope of 0.5 adds 0, so a flat texture
            // leaves the normal unchanged.
            const float nx = (float(pair[0]) - 32768.0f) * L.slopeFactor + (1.0f - 2.0f * ax);
            const float ny = (float(pair[1]) - 32768.0f) * L.slopeFactor + (1.0f - 2.0f * ay);
            // A flat normal gives index 65535, the table's top entry (1.5 for P > 0). Steeper
            // normals give lower indices, down towards 0.5.
            const float h = MP_SharedLUT[spTableIndex(65535.0f / (nx * nx + ny * ny + 1.0f))];
            // With S = 0 the highlight drops out and light equals s.
            const float light = (L.S * h + (1.0f - L.S)) * s;
            for (int k = 0; k < 3; ++k) {
                const float mixed = alpha * c[k] + L.mix * tint[k];
                // The pixel keeps 1 - s of its colour and adds the lit mix, capped at 1 and stored
                // truncated.
                d[k] = MP_SPStore(std::min((1.0f - s) * c[k] + light * mixed, 1.0f));
            }
        }
    }
}

// The stretch of a texture axis: (2v + 1)^2 above 0, (v + 1) x 0.9 + 0.1 below.
float spStretch(float v)
{
    return v >= 0.0f ? (2.0f * v + 1.0f) * (2.0f * v + 1.0f) : (v + 1.0f) * 0.9f + 0.1f;
}
} // namespace

MP_SPQualityPattern MP_SPQuality(int level)
{
    static const MP_SPQualityPattern patterns[5] = {
        {0, {0}, 1}, {1, {0, 1, 0}, 5}, {1, {1, 1, 1}, 9}, {2, {0, 1, 2, 1, 0}, 13}, {2, {1, 2, 2, 2, 1}, 21}};
    // An out-of-range level picks the nearest pattern, 0 or 4.
    return patterns[std::clamp(level, 0, 4)];
}

void MP_CalcSPPhongTable(const SSePa_EffectJob* job, int n)
{
    // ratio is image pixels per mask pixel; the + 1 keeps an empty mask from dividing by zero.
    const float ratio = float(uint64_t(job->imageHeight) * job->imageWidth) /
                        float(uint64_t(job->maskHeight) * job->maskWidth + 1);
    // Specularity 1 gives e = 0, so P = 0.2 x ratio + 1, which is 1.2 at ratio 1. Specularity 256
    // gives e = 1.
    const float e = std::pow((job->textureSpecularity[n] - 1.0f) / 255.0f, 1.5f);
    const float P = (e * 255.0f + 1.0f) * ratio * 0.2f + 1.0f;
    const float tints[3] = {job->textureGammaR[n], job->textureGammaG[n], job->textureGammaB[n]};
    float g[3], d[3], x[3];
    for (int k = 0; k < 3; ++k) {
        // A tint of 1 gives an exponent of 0.005, 0.5 gives 1.0 and 0 gives 1.995.
        g[k] = (1.0f - tints[k]) * 1.99f + 0.005f;
        d[k] = std::fabs(1.0f - g[k]);
    }
    // Each channel's exponent is lowered by how far the other two are from neutral.
    for (int k = 0; k < 3; ++k)
        x[k] = std::clamp(g[k] - (d[(k + 1) % 3] + d[(k + 2) % 3]) * 0.5f, 0.0f, 4.0f);
    SPPhongBand band{P, x[0], x[1], x[2]};
    TaskFuncParams task;
    task.context = &band;
    // Every table entry is rebuilt; the tables are shared, so each layer fills them just before it
    // is drawn.
    MP_SPRunBands(spPhongEntries, task, 0, MP_LUT_SIZE, std::max(1, MP_UI_GetThreadCount()));
}

void MP_CalcSPTextureMask(const SSePa_EffectJob* job, int n, int X0, int Y0, int X1, int Y1, int W, int H,
                          const int32_t* colMap, const int32_t* rowMap, const MP_SPRegion* plane,
                          const MP_SPRegion* slopes, const MP_SPTexture* texture)
{
    // plane and slopes are not checked here; the caller must pass regions that cover the
    // rectangle.
    if (!texture || !texture->texels || !texture->relief || X1 <= X0 || Y1 <= Y0)
        return;
    SPTextureLayer L{};
    L.job = job;
    L.mask = job->textureMask[n];
    L.colMap = colMap;
    L.rowMap = rowMap;
    L.plane = *plane;
    L.slopes = *slopes;
    L.texture = *texture;
    L.pattern = MP_SPQuality(job->textureQuality[n]);
    L.x0 = X0;
    L.x1 = X1;
    L.y0 = Y0;
    L.y1 = Y1;
    L.W = float(W);
    L.H = float(H);
    // M is the half-width of the middle row. At level 3, delta = (1 - 1/5) x 0.5 / 2 = 0.2. At
    // level 0, M = 0 gives delta 0 and a single sample at the pixel.
    const int M = L.pattern.halfWidths[L.pattern.rows];
    L.delta = (1.0f - 1.0f / float(2 * M + 1)) * 0.5f / float(std::max(L.pattern.rows, 1));
    L.norm = 1.0f / (float(L.pattern.samples) * 65535.0f);
    const float spec = job->textureSpecularity[n];
    const float structure = job->textureStructure[n];
    const float scale = job->textureScale[n];
    // S is the larger of sqrt((spec - 1) / 255) and sqrt(structure / 2), with each operand clamped
    // at 0 first.
    L.S = std::max(std::sqrt(std::max((spec - 1.0f) / 255.0f, 0.0f)), std::sqrt(std::max(structure * 0.5f, 0.0f)));
    L.slopeFactor = structure * 1000.0f / 65535.0f;
    L.lift = spec / 2048.0f;
    // Luminance 2 gives brightness 2, and luminance 1 gives about 0.707.
    L.brightness = 2.0f * std::pow(job->textureLuminance[n] * 0.5f, 1.5f);
    const float contrast = job->textureContrast[n];
    L.contrast = contrast >= 0.0f ? contrast * 2.0f : contrast * 0.75f;
    const float Z = std::pow(scale, 1.1f);
    const float longer = float(std::max(W, H));
    // At scale 1 and stretch 1, the texture width maps onto the image's longer side once.
    L.fx = float(texture->width) / longer * Z * spStretch(job->textureScaleH[n]);
    L.fy = float(texture->height) / longer * Z * spStretch(job->textureScaleV[n]);
    L.ox = float(texture->width) * job->textureOffsetH[n];
    L.oy = float(texture->height) * job->textureOffsetV[n];
    // The shift per luminance unit, which grows with the texture scale.
    L.dx = float(texture->width) * (1.0f / 65535.0f) * job->textureDistortH[n] * (scale * 0.25f + 1.0f);
    L.dy = float(texture->height) * (1.0f / 65535.0f) * job->textureDistortV[n] * (scale * 0.25f + 1.0f);
    L.mix = job->textureColorSource[n];
    L.strength = MP_SPStrength(job->textureAmount[n]);
    // One task per engine thread, each over all rows of its own block of
    // columns: disjoint writes, and no two tasks share a cache line but at
    // the blocks' borders.
    const int tasks = std::clamp(MP_UI_GetThreadCount(), 1, MP_MT_TASKGROUPS);
    TaskFuncParams task;
    task.context = &L;
    task.bandcount = tasks;
    MP_SPForEachBand(X0, X1, tasks, [&](int begin, int end, int index) {
        task.xstart = begin;
        task.xend = end;
        task.band = index;
        MP_MT_RunTask(spTextureColumns, &task);
    });
    // L lives on this stack frame, so every task must finish before the return.
    MP_MT_WaitAll();
}

bool MP_SPApplyTextureLayers(const MP_SPLayerCall& call)
{
    const SSePa_EffectJob* job = call.job;
    const int W = int(job->imageWidth);
    const int H = int(job->imageHeight);
    bool reliefMade = false;
    MP_SPRegion plane;
    MP_SPRegion slopes;
    // A layer is skipped for a null mask, an inactive flag, an amount that is not above 0 (NaN
    // included), or a slot outside 0..1279.
    for (int n = 0; n < MP_SP_TEXTURE_COUNT; ++n) {
        if (!job->textureMask[n] || job->textureActive[n] != 1 || !(job->textureAmount[n] > 0.0f) ||
            job->textureSlot[n] < 0 || job->textureSlot[n] >= 1280)
            continue;
        // The relief is made lazily, so a call without a usable layer does no luminance work.
        if (!reliefMade) {
            // The image's relief, made once for every layer of the call: the
            // plane covers the slopes' rectangle (the update square plus 1)
            // with their neighbours and the blur's reach.
            const int k = MP_SPTrunc(0.02f * float(std::max(W, H)));
            double stamp = MP_GetTimeStamp();
            plane.data = call.scratch;
            MP_CalcSPLuminanceMap(job, &plane, call.rect.x0, call.rect.y0, call.rect.x1, call.rect.y1, k + 2);
            MP_SPTiming(stamp, " ms - MP_CalcSPLuminanceMap \r\n");
            stamp = MP_GetTimeStamp();
            const bool blurred = !MP_UI_GetAbort() &&
                                 MP_MT_BlurUnsignedShortBufferKernelSize(k, 2, plane.width(), plane.height(), plane.data,
                                                                         plane.data, 2, 2) == MP_SUCCESS;
            MP_SPTiming(stamp, " ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n");
            if (!blurred)
                return !MP_UI_GetAbort(); // no relief: no texture layer can be lit
            stamp = MP_GetTimeStamp();
            // For example a 4000-pixel image over a 2000-pixel mask gives ratio 2, pow(2, 0.9) is
            // about 1.87, and the clamp makes it 1.
            const float ratio = float(std::max(W, H)) / float(std::max(job->maskWidth, job->maskHeight));
            const float scale = std::clamp(std::pow(ratio, 0.9f), 0.001f, 1.0f);
            // The slopes follow the plane directly in scratch, so scratch must hold the plane plus
            // two values per slope pixel.
            slopes.data = plane.data + size_t(plane.width()) * size_t(plane.height());
            MP_CalcGradientFromLuminanceMap(job, &plane, call.rect.x0, call.rect.y0, call.rect.x1, call.rect.y1, 1,
                                            scale, &slopes);
            MP_SPTiming(stamp, " ms - MP_CalcGradientFromLuminanceMap \r\n");
            reliefMade = true;
        }
        double stamp = MP_GetTimeStamp();
        // The tables are shared, so they are rebuilt for each layer.
        MP_CalcSPPhongTable(job, n);
        MP_SPTiming(stamp, " ms - Phongtable \r\n");
        stamp = MP_GetTimeStamp();
        MP_SPTexture texture;
        // A slot without pixels, or a buffer that cannot be had, skips the layer, but its timing
        // line is still printed.
        const bool textured = MP_CalcSPTextureUVMap(job, n, &texture) != nullptr;
        MP_SPTiming(stamp, " ms - Create UV-Map \r\n");
        stamp = MP_GetTimeStamp();
        if (textured)
            MP_CalcSPTextureMask(job, n, call.rect.x0, call.rect.y0, call.rect.x1, call.rect.y1, W, H, call.colMap,
                                 call.rowMap, &plane, &slopes, &texture);
        MP_SPTiming(stamp, " ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n", n, job->textureSlot[n],
                    double(job->textureScale[n]), double(job->textureSpecularity[n]));
    }
    // The final result reports only whether the run was aborted.
    return !MP_UI_GetAbort();
}
