/*
 * Builds kernel records and scalar per-pixel references for the drawing kernels. Each record
 * builder starts from base() and fills sliders, a combo and curves; those with footprints also get
 * their widths through widthsFor(). slotsOf() maps a kernel name to its combo and area-mask slots,
 * which forEachPixel() reads to choose between direct output and blendInto(). The references build
 * a fixed-point luminance plane with lumPlane(), sample the footprint with walk() or oilRows(),
 * and write 16-bit results comparable to kit::run output. The two check helpers run the real
 * kernel through kit, restarting the engine when thread counts vary.
 */
#pragma once
// The records of the pencil, coloured-pencil, comic, oil-paint, abstract
// painting and light-drawing kernels at their catalogue defaults (footprint
// widths filled for the radius the kernel runner would use), and scalar
// references of the footprint kernels written from their rules: the walk,
// the tables, the tails and the blend step.

#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace drawing {

using kit::Image;

// slotsOf() compares these against a std::string, so the text matters, not the pointer.
inline const char* const pencil = "MP_calcPixelPencilPaint";
inline const char* const colorPencil = "MP_calcPixelColorPencilPaint";
inline const char* const comic = "MP_calcPixelComicPaint";
inline const char* const oil = "MP_calcPixelOilpaint";
inline const char* const abstract = "MP_calcPixelPointilize";
inline const char* const light = "MP_calcPixelLightPaint";

inline RecordBuilder base(float scale = 1.0f)
{
    // cpu_loopstep_mulitplier and loopstep feed MP_calcLoopstep in oilRadiusAndStep().
    RecordBuilder b;
    b.lumWeights(0.299f, 0.587f, 0.114f);
    MP_Params& p = b.record();
    p.previewscalingfactor = scale;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    return b;
}

// The runner's footprint radius: max(1, trunc(max(1, R) x unit multiplier)).
inline void widthsFor(MP_Params& p, int R)
{
    // Example: R = 25 with multiplier 1 gives 25, and R = 0 gives 1. The widths for that radius
    // are written into p.
    MP_calcKernelWidths(std::max(1, int(float(std::max(1, R)) * p.unit_kernel_multiplier)), &p);
}

// Six curve points (x, y) into slot k.
inline void curve(MP_Params& p, int k, const float (&xy)[12])
{
    // Slot k takes six (x, y) pairs in p.p[k][0..11].
    for (int i = 0; i < 12; ++i)
        p.p[k][i] = xy[i];
}

// The masking curve flat at `mask`.
inline RecordBuilder pencilRecord(float line = 0.75f, float hardness = 0.5f, float mask = 1.0f, float scale = 1.0f)
{
    RecordBuilder b = base(scale);
    // Slider 0 is the line, slider 1 the hardness, and combo slot 3 gets mode 0 and opacity 100,
    // the slot pencilReference reads.
    b.slider(0, line).slider(1, hardness).combo(3, 0.0f, 100.0f);
    curve(b.record(), 2, {0.0f, mask, 0.2f, mask, 0.4f, mask, 0.6f, mask, 0.8f, mask, 1.0f, mask});
    // At scale 1 the radius is 25, the same as K in pencilReference.
    widthsFor(b.record(), int(scale * 25.0f));
    return b;
}

inline RecordBuilder comicRecord(float radius = 0.5f, float line = 0.2f, float solar = 0.15f, float steps = 0.48f,
                                 float scale = 1.0f)
{
    RecordBuilder b = base(scale);
    b.slider(0, radius).slider(1, line).slider(2, solar).slider(3, steps).colour(4, 0.01f, 0.01f, 0.01f);
    b.combo(5, 0.0f, 100.0f);
    // The defaults give int(0.5·50) = 25, the same as K in comicReference.
    widthsFor(b.record(), int(radius * 50.0f * scale));
    return b;
}

inline RecordBuilder oilRecord(float radius = 0.25f, float scale = 1.0f)
{
    RecordBuilder b = base(scale);
    b.slider(0, radius).combo(1, 0.0f, 100.0f);
    // The default 0.25 gives a radius of 125 before oilRadiusAndStep() caps it and rounds it to
    // the step.
    widthsFor(b.record(), int(radius * 500.0f * scale));
    return b;
}

inline RecordBuilder abstractRecord(float brush = 0.505f, float smoothing = 0.0f, float scale = 1.0f)
{
    RecordBuilder b = base(scale);
    // No widths are filled here, unlike the footprint records.
    b.slider(0, brush).slider(1, smoothing).combo(2, 0.0f, 100.0f);
    return b;
}

inline RecordBuilder lightRecord(float intensity = 0.75f, float contrast = 0.25f, float saturation = 0.5f,
                                 float smooth = 0.223f, float share = 0.0f, float scale = 1.0f)
{
    RecordBuilder b = base(scale);
    b.slider(0, intensity).slider(1, contrast).slider(2, saturation).slider(3, smooth).slider(4, share);
    b.combo(5, 0.0f, 100.0f);
    return b;
}

// Combo and area-mask slots of each kernel.
struct Slots
{
    int combo, geometry;
};
inline Slots slotsOf(const std::string& name)
{
    // Any name not listed falls back to {2, 3}, which is the abstract kernel's layout.
    if (name == pencil || name == colorPencil)
        return {3, 4};
    if (name == comic || name == light || name == "MP_calcPixelMandelbrot" || name == "MP_calcPixelKaleidoskop")
        return {5, 6};
    if (name == oil)
        return {1, 2};
    if (name == "MP_calcPixelPolygonize")
        return {8, 9};
    if (name == "MP_calcPixelBubble")
        return {3, 4};
    return {2, 3};
}

// The same bytes for threads {1, 3, 16}, separate and in place, for kernels
// that read texture slots: an engine restart empties the slots, so
// fill() puts them back before every run (its result lives for the run).
template <class Fill>
::testing::AssertionResult sameForEveryRunWithTextures(const char* name, const Image& src, int w, int h,
                                                       const MP_Params& p, Fill&& fill)
{
    // The first run's output becomes the reference. All six runs still happen, but only the first
    // mismatch is reported.
    Image reference;
    std::string failure;
    for (int threads : {1, 3, 16})
        for (bool inPlace : {false, true}) {
            kit::restartEngine(threads);
            // Held until the next iteration, so the textures outlive their run.
            const auto textures = fill();
            const Image out = kit::run(name, src, w, h, p, inPlace);
            if (reference.empty())
                reference = out;
            else if (out != reference && failure.empty())
                failure = std::string(name) + " differs at " + std::to_string(threads) + " threads" +
                          (inPlace ? ", in place" : "");
        }
    // The engine is left at 4 threads for whatever runs next.
    kit::restartEngine(4);
    if (!failure.empty())
        return ::testing::AssertionFailure() << failure;
    return ::testing::AssertionSuccess();
}

// Runs `name` with a small area-mask set added in `slot` and checks that the
// source words stay wherever the set's opacity is 0 (and that such pixels exist).
inline ::testing::AssertionResult sourceKeptOutsideTheMask(const char* name, const Image& src, int w, int h,
                                                           RecordBuilder& b, int slot)
{
    MaskSetValues m;
    m.width = 0.3f;
    m.height = 0.3f;
    // Apart from its 0.3 width and height, set 0 keeps MaskSetValues' defaults.
    b.maskSet(slot, 0, m);
    const Image out = kit::run(name, src, w, h, b.record());
    // Prepared after the kernel run, so the opacity queries below use this record's slot.
    MP_prepareGeometry(w, h, slot, &b.record());
    int outside = 0;
    for (int y = 0; y < h; ++y) {
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            if (MP_geometryOpacity(x, row) > 0.0f)
                continue;
            ++outside;
            // All three words of a pixel must equal the source.
            if (!std::equal(kit::at(out, w, x, y), kit::at(out, w, x, y) + 3, kit::at(src, w, x, y)))
                return ::testing::AssertionFailure() << name << " changed the source at " << x << "," << y;
        }
    }
    // Stops a vacuous pass when the set covers the whole image.
    if (outside == 0)
        return ::testing::AssertionFailure() << "no pixel outside the mask";
    return ::testing::AssertionSuccess();
}

// ---- scalar references -------------------------------------------------------------------

// The blend step: effect E laid over the source by mode and opacity, mixed by
// the area-mask opacity (masks prepared by the caller); untouched samples kept.
inline void blendInto(const uint16_t* src, float E[3], int mode, float opacity, float a, uint16_t* out)
{
    // The negated tests also catch NaN, and both then copy the source.
    if (!(a > 0.0f) || !(opacity > 0.0f)) {
        std::copy(src, src + 3, out);
        return;
    }
    const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    MP_calcLayerMethodOpacity(S, E, mode, opacity);
    // The area-mask mix is applied only when coverage is partial.
    if (a < 1.0f)
        MP_calcGeometryMethodBlend(S, E, a);
    for (int k = 0; k < 3; ++k)
        out[k] = E[k] == S[k] ? src[k] : uint16_t(int(E[k] * 65535.0f));
}

// Calls f(x, y, blend, a) for every pixel with the call's blend decision and
// the pixel's area-mask opacity.
inline void forEachPixel(int w, int h, const MP_Params& p, Slots s,
                         const std::function<void(int, int, bool, float)>& f)
{
    MP_prepareGeometry(w, h, s.geometry, &p);
    const int masks = MP_preparedGeometryNeeded();
    const float mode = p.p[s.combo][0];
    // Decided once per call: mode of 1 or more, opacity below 100, or any area mask forces the
    // blend path; mode 0 at 100 with no masks writes directly.
    const bool blend = mode >= 1.0f || p.p[s.combo][1] * 0.01f < 1.0f || masks > 0;
    for (int y = 0; y < h; ++y) {
        // Rows are fetched only when masks exist; otherwise every opacity is 1.
        const MP_GeometryRow row = masks ? MP_geometryRow(y) : MP_GeometryRow{};
        for (int x = 0; x < w; ++x)
            f(x, y, blend, masks ? MP_geometryOpacity(x, row) : 1.0f);
    }
}

// The footprint: rows clamped; columns clamped or wrapped for any offset;
// every `step`-th row and column from the start of each range.
inline int walk(int w, int h, const MP_Params& p, int K, bool panorama, int step, int x, int y,
                const std::function<void(int, int)>& sample)
{
    int n = 0;
    // Rows are clamped to the image and each range starts at its clamped edge: y = 1, K = 4, step
    // 2 gives ky = -1, 1, 3.
    for (int ky = std::max(-K, -y); ky <= std::min(K, h - 1 - y); ky += step) {
        // ky may be negative, so the width table is indexed from MP_MAX_KERNEL_HEIGHT.
        const int half = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
        const int a = panorama ? -half : std::max(-half, -x), b = panorama ? half : std::min(half, w - 1 - x);
        for (int kx = a; kx <= b; kx += step) {
            // The double modulo wraps negative columns: x + kx = -2 with w = 5 gives 3. Without
            // panorama the range is already clamped.
            sample(y + ky, ((x + kx) % w + w) % w);
            ++n;
        }
    }
    // The sample count is the divisor of the callers' means.
    return n;
}

inline std::vector<int> lumPlane(const Image& src, const MP_Params& p)
{
    // The weights become fixed point ×16384 and are truncated; 0.299, 0.587 and 0.114 become 4898,
    // 9617 and 1867, so a white pixel gives 65535·16382 >> 14 = 65527.
    const uint32_t r = uint32_t(int(p.lumr * 16384.0f)), g = uint32_t(int(p.lumg * 16384.0f)),
                   b = uint32_t(int(p.lumb * 16384.0f));
    std::vector<int> plane(src.size() / 3);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = int(uint32_t(src[3 * i]) * r + uint32_t(src[3 * i + 1]) * g + uint32_t(src[3 * i + 2]) * b) >> 14;
    return plane;
}

inline int index16(float v)
{
    // Clamps to 0..65535 by truncation; 0.5 gives 32767 and NaN gives 0.
    const float s = v * 65535.0f;
    return s >= 65535.0f ? 65535 : (s > 0.0f ? int(s) : 0);
}

// Clamps to 0..1, with NaN becoming 0.
inline float sliderOf(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

// Pencil (colour = false) or coloured pencil.
inline Image pencilReference(const Image& src, int w, int h, const MP_Params& p, bool panorama, bool colour)
{
    const std::vector<int> plane = lumPlane(src, p);
    const float power = 1.0f - (sliderOf(p.p[0][0]) * 0.16f + 0.74f) + 0.001f;
    const float strength = (1.0f - sliderOf(p.p[1][0])) * 0.5f + 0.4f;
    std::vector<float> curve(65536);
    MP_calcSplineLUTFromSlot(0, 65536, curve.data(), p.p[2]);
    // At least 2; at scale 1 this is 25.
    const int K = std::max(2, int(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier));
    Image out(src.size());
    const Slots s = slotsOf(colour ? colorPencil : pencil);
    forEachPixel(w, h, p, s, [&](int x, int y, bool blend, float a) {
        const int lum0 = plane[size_t(y) * w + x];
        float sum = 0.0f;
        const int n = walk(w, h, p, K, panorama, 1, x, y, [&](int r, int c) {
            sum += std::pow(float(std::abs(plane[size_t(r) * w + c] - lum0)) * MP_INV65535, power);
        });
        // A mean difference of 0.4 maps to 0 and 1.0 maps to about 1.
        const float F = (sum / float(n) - 0.4f) * 1.66666f;
        // Negative values give 0; the rest is quantised to 16 bits before the power.
        const float f = F < 0.0f ? 0.0f : std::pow(float(index16(F)) * MP_INV65535, strength);
        // The masking curve is indexed by the centre luminance.
        const float v = curve[lum0];
        const uint16_t* sp = &src[(size_t(y) * w + x) * 3];
        uint16_t* o = &out[(size_t(y) * w + x) * 3];
        float E[3];
        for (int k = 0; k < 3; ++k) {
            const float sv = float(sp[k]) * MP_INV65535;
            // Coloured: the f-tinted colour is mixed with the source by v. Grey: at v = 1 the
            // output is a flat 1 − f.
            E[k] = colour ? MP_clampf((sv * f + (1.0f - f)) * v + sv * (1.0f - v), 0.0f, 1.0f)
                          : sv * (1.0f - v) + (1.0f - f) * v;
        }
        if (blend)
            blendInto(sp, E, int(p.p[s.combo][0]), p.p[s.combo][1] * 0.01f, a, o);
        else
            for (int k = 0; k < 3; ++k)
                o[k] = colour ? uint16_t(int(E[k] * 65535.0f))
                              : uint16_t(std::min(65535, int(float(sp[k]) * (1.0f - v) + (1.0f - f) * 65535.0f * v)));
    });
    return out;
}

inline Image comicReference(const Image& src, int w, int h, const MP_Params& p, bool panorama)
{
    const std::vector<int> plane = lumPlane(src, p);
    const float power = 1.0f - (sliderOf(p.p[1][0]) * 0.08f + 0.82f) + 0.001f;
    const float strength = sliderOf(p.p[2][0]) * 2.0f + 1.0f;
    const float steps = (0.3f - sliderOf(p.p[3][0]) * 0.3f) * 0.99f + 0.005f;
    const int K = std::max(1, int(sliderOf(p.p[0][0]) * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const Slots s = slotsOf(comic);
    Image out(src.size());
    forEachPixel(w, h, p, s, [&](int x, int y, bool blend, float a) {
        const uint16_t* sp = &src[(size_t(y) * w + x) * 3];
        // The blend path recomputes the centre luminance in float instead of taking it from the
        // fixed-point plane, so the two paths can differ by a step.
        const int lum0 = blend ? index16(float(sp[0]) * MP_INV65535 * p.lumr + float(sp[1]) * MP_INV65535 * p.lumg +
                                         float(sp[2]) * MP_INV65535 * p.lumb)
                               : plane[size_t(y) * w + x];
        float sum = 0.0f;
        long long colour[3] = {};
        // Every second row and column.
        const int n = walk(w, h, p, K, panorama, 2, x, y, [&](int r, int c) {
            sum += std::pow(float(std::abs(plane[size_t(r) * w + c] - lum0)) * MP_INV65535, power);
            for (int k = 0; k < 3; ++k)
                colour[k] += src[(size_t(r) * w + c) * 3 + k];
        });
        MP_Float3 m{float(colour[0]) / float(n) / 65535.0f, float(colour[1]) / float(n) / 65535.0f,
                    float(colour[2]) / float(n) / 65535.0f};
        const float x0 = float(lum0) * MP_INV65535;
        // Folds into a 0..1..0 triangle: x0 = 0.9 at strength 1.3 gives 1.17, which becomes 0.83.
        float S = std::fmod(x0 * strength, 2.0f);
        if (S > 1.0f)
            S = 2.0f - S;
        // The mean colour's direction is scaled so that its largest channel equals S.
        if (S > 0.0f && lum0 > 0) {
            MP_Float3 u;
            MP_normalize3(&u, &m);
            const float top = std::max(u.x, std::max(u.y, u.z));
            m = MP_Float3{u.x / top * S, u.y / top * S, u.z / top * S};
        }
        // V weighs the mean colour against the line colour held in slot 4 at entries 2 to 4;
        // strong edges push o towards 1 and V towards 0.
        const float E0 = (sum / float(n) - 0.5f) * 2.0f;
        const float o = E0 < 0.0f ? 0.0f : std::pow(E0, 0.25f);
        const float V = (1.0f - o) * (1.0f - o);
        // Posterises: x0 = 0.5 with step 0.15944 gives 0.47832/0.5 = 0.95664. The 0.001 floors
        // keep black from dividing by zero.
        const float ratio = std::max(0.001f, x0 - std::fmod(x0, steps)) / std::max(0.001f, x0);
        const float mean[3] = {m.x, m.y, m.z};
        float E[3];
        for (int k = 0; k < 3; ++k)
            E[k] = (V * std::log2(1.0f + float(index16(mean[k])) * MP_INV65535) + (1.0f - V) * p.p[4][2 + k]) *
                   ratio;
        uint16_t* out3 = &out[(size_t(y) * w + x) * 3];
        if (blend)
            blendInto(sp, E, int(p.p[s.combo][0]), p.p[s.combo][1] * 0.01f, a, out3);
        else
            for (int k = 0; k < 3; ++k)
                out3[k] = uint16_t(int(MP_clampf(E[k], 0.0f, 1.0f) * 65535.0f));
    });
    return out;
}

// The oil paint's radius K and loop step L.
inline std::pair<int, int> oilRadiusAndStep(const MP_Params& p)
{
    int K = std::min(500, int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const int L = std::max(1, MP_calcLoopstep(p.loopstep, K, p.cpu_loopstep_mulitplier));
    // K is rounded down to a multiple of L and is then at least 1.
    K -= K % L;
    return {std::max(1, K), L};
}

// The rows the oil paint visits around row y (not only those inside).
inline std::vector<int> oilRows(int K, int L, int y, int h, bool panorama)
{
    std::vector<int> rows;
    int k0 = std::max(-K, -y);
    // Without panorama, the start is the first −K + m·L that is at least −y: K = 6, L = 4, y = 1
    // gives 2.
    if (!panorama)
        for (k0 = -K; k0 < -y; k0 += L) {
        }
    for (int ky = k0; ky <= std::min(K, h - 1 - y); ky += L)
        rows.push_back(ky);
    return rows;
}

inline Image oilReference(const Image& src, int w, int h, const MP_Params& p, bool panorama)
{
    const auto [K, L] = oilRadiusAndStep(p);
    const Slots s = slotsOf(oil);
    Image out(src.size());
    forEachPixel(w, h, p, s, [&](int x, int y, bool blend, float a) {
        const uint16_t* sp = &src[(size_t(y) * w + x) * 3];
        // The centre brightness is the sum of its three channels; the blend path takes it through
        // a float round trip.
        const int below = blend ? int((float(sp[0]) * MP_INV65535 + float(sp[1]) * MP_INV65535 +
                                       float(sp[2]) * MP_INV65535) * 65535.0f)
                                : sp[0] + sp[1] + sp[2];
        long long sum[3] = {};
        int n = 0, j = 0;
        for (int ky : oilRows(K, L, y, h, panorama)) {
            const int half = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
            for (int kx = -half; kx <= half; kx += L) {
                // Outside columns are skipped, not clamped, and n counts only the samples visited.
                if (!panorama && (x + kx < 0 || x + kx >= w))
                    continue;
                const uint16_t* q = &src[(size_t(y + ky) * w + size_t(((x + kx) % w + w) % w)) * 3];
                for (int k = 0; k < 3; ++k)
                    sum[k] += q[k];
                ++n;
                // j counts the samples darker than the centre.
                j += q[0] + q[1] + q[2] < below;
            }
        }
        // The mean is used unless j lies strictly between n/4 and 3n/4: with n = 20, a j from 6 to
        // 14 keeps the source.
        const bool mean = !((n >> 2) < j && j < ((3 * n) >> 2));
        uint16_t* o = &out[(size_t(y) * w + x) * 3];
        if (!blend) {
            for (int k = 0; k < 3; ++k)
                o[k] = mean ? uint16_t(sum[k] / n) : sp[k];
            return;
        }
        float E[3];
        for (int k = 0; k < 3; ++k)
            E[k] = mean ? float(sum[k]) / 65535.0f / float(n) : float(sp[k]) * MP_INV65535;
        blendInto(sp, E, int(p.p[s.combo][0]), p.p[s.combo][1] * 0.01f, a, o);
    });
    return out;
}

} // namespace drawing
