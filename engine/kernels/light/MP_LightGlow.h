#pragma once
// The machinery the glow kernels share (private to this folder): their
// buffers, the direction field of an image (luminance plane, distance
// weights, direction pass, field blur), its conditioning for fixed-point
// tracing, the transposed frame, the step budget and stroke length, the
// stroke-pass schedule with its progress split, and the deposits of the
// tracers, which sum to the same bytes for every thread count.

#include "MP_LightFrame.h"

#include "engine/core/MP_Kernel.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace mp_light {

// Heap and scratch buffers of the glow and scene drivers. Both go through one
// counter that tests set to make the n-th following request fail (0: none
// fails).
int& glowAllocationFault();
template <class T>
std::unique_ptr<T[]> glowAlloc(size_t count)
{
    int& fault = glowAllocationFault();
    if (fault > 0 && --fault == 0)
        return nullptr;
    if (count > SIZE_MAX / sizeof(T))
        return nullptr;
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}
// width x height x bytes of the engine's scratch buffer, or null.
void* glowScratch(int width, int height, int bytesPerPixel);
// width x height x channels elements, or 0 when that overflows.
size_t glowCount(int width, int height, int channels);

// The footprint radius r = max(1, trunc(psf x 25 x u)), at most 500, and
// the field blur b = trunc(sqrt(psf) x p[0][0] x 25).
int glowRadius(const MP_Params* params);
int glowFieldBlur(const MP_Params* params);

// The per-step decay sqrt(length) x sqrt(psf) x 0.01 + 0.989 and the start
// weight w0 = weight / sqrt(psf) x 2 x 0.006 + 0.001 of the glow strokes.
float glowDecay(float length, float psf);
float glowStrokeWeight(float weight, float psf);
// The colour of parameter k scaled to unit length: (r, g, b) x
// 1 / sqrt(max(g^2 + r^2 + b^2, 0.001)).
void glowUnitColour(const MP_Params* params, int k, float& r, float& g, float& b);

// Writes both distance-weight tables for every offset a footprint of radius
// r reads: -m..m with m = max(r, lx_max), at most 500, all by the formula
// with r.
void glowDistanceWeights(int r, const MP_Params* params);

// The direction field of `image` into `field`: luminance plane in `lumplane`
// (width x height floats), distance weights, direction pass and, when b > 0,
// the blur of both pulls. MP_ABORTED when the abort flag stopped it.
int glowDirectionField(KernelFile& file, int width, int height, const uint16_t* image, float* lumplane,
                       uint16_t* field, int r, int b, const MP_Params* params);

// A conditioned pull: 32769 + trunc(((v - 32767) x s x 1/65535 - o) x 32767),
// held to 0..65535.
inline uint16_t conditionPull(uint16_t v, float s, float o)
{
    const float t = (float(int(v) - 32767) * s * MP_INV65535 - o) * 32767.0f;
    const int r = 32769 + int(t);
    return uint16_t(r < 0 ? 0 : (r > 65535 ? 65535 : r));
}
// Conditions channels 0 and 2 of the field rows [first, end).
void conditionFieldRows(uint16_t* field, int width, int first, int end, float s0, float o0, float s2, float o2);

// The frame that fixed-point tracers can address: both sides below 32767.
inline bool glowFixedPoint(int width, int height) { return width < 32767 && height < 32767; }

// Transposes `source` (width x height) into `target` (height x width) and
// back, in one pass of bands each.
int glowTranspose(KernelFile& file, int width, int height, const uint16_t* source, uint16_t* target);
int glowTransposeBack(KernelFile& file, int width, int height, const uint16_t* source, uint16_t* target);

// Visits pixel (x, y) of the rows [first, end) of a width-pixel image in
// tiles of columns: a plane in the transposed layout (x x height + y) then
// stays in the cache while the rows of the tile go by.
template <class Visit>
void glowTransposedTiles(int first, int end, int width, Visit visit)
{
    constexpr int tile = 32;
    for (int x0 = 0; x0 < width; x0 += tile) {
        const int x1 = std::min(width, x0 + tile);
        for (int y = first; y < end; ++y)
            for (int x = x0; x < x1; ++x)
                visit(x, y);
    }
}

// Steps of a stroke of start weight w0 whose weight shrinks by `decay` per
// step until it falls below 1e-4, at most `cap`.
int glowStepBudget(float w0, float decay, int cap);

// The stroke passes over `rows` rows with D = `divisor`: every task gets all
// rows of a pass, band index m x bandStep and band count N x bandStep.
// Progress end / rows after every pass. MP_ABORTED when the abort flag
// stopped them.
int runStrokePasses(KernelFile& file, MP_TaskFunc worker, int rows, int divisor, int bandStep = 1);

// The record of a glow kernel's sub-kernel (smoothing or local contrast): a
// copy of the operator's with sliders 0 and 1 set, a flat masking spline,
// normal blend at full opacity and no area masks.
std::unique_ptr<MP_Params> glowSubKernelRecord(const MP_Params* params, float slider0, float slider1);
// Runs a sub-kernel under the progress split's first tenth; an abort that
// stopped it counts as MP_ABORTED.
int runGlowSubKernel(MP_KernelDriver driver, int width, int height, const uint16_t* source, uint16_t* target,
                     const MP_Params* record);

// The progress split around a sub-kernel: while alive, the sub-kernel reports
// in the first tenth of the kernel's range (begin), and the driver in the rest
// after afterSubKernel(). The kernel's settings are restored on leaving.
class GlowProgressSplit
{
public:
    GlowProgressSplit();
    ~GlowProgressSplit();
    GlowProgressSplit(const GlowProgressSplit&) = delete;
    GlowProgressSplit& operator=(const GlowProgressSplit&) = delete;
    void afterSubKernel();

private:
    int step_;
    float offset_;
    float scale_;
};

// What a glow driver with a pre-pass holds from its start.
struct GlowStart
{
    size_t samples = 0;                // width x height x 3
    std::unique_ptr<uint16_t[]> image; // the pre-processed image (smoothed or contrast-enhanced)
    float* lumplane = nullptr;         // the scratch buffer: the luminance plane
    std::unique_ptr<uint16_t[]> field; // the direction field
};
// The entry checks; the pre-processed image by `driver` on the record that
// makeRecord derives from the operator's, in the split's first tenth; then
// the scratch luminance plane and the field. A failure code with the
// destination untouched, or MP_SUCCESS (`empty` set for an image without
// pixels, nothing else done).
int glowStart(GlowStart& s, GlowProgressSplit& progress, MP_KernelDriver driver,
              std::unique_ptr<MP_Params> (*makeRecord)(const MP_Params*), int width, int height,
              const uint16_t* source, const uint16_t* destination, const MP_Params* params, bool& empty);
// The blend choice of layer slot 8 with the area masks of slot 9, then the
// direction field of the pre-processed image, blurred by b.
int glowPrePassField(KernelFile& file, GlowStart& s, const MP_Params* params, int width, int height, int b,
                     bool& blend);

// The tracers' deposits: one 64-bit integer per value at scale 2^32, added
// with relaxed atomic adds. Integer addition is exact and associative, so the
// sums do not depend on which task added first.
class GlowDeposits
{
public:
    static constexpr double scale = 4294967296.0;

    // count values, all 0. False when they cannot be had.
    bool allocate(size_t count);
    // One deposit as the integer it adds.
    static int64_t fixed(float v) { return v > 0.0f || v < 0.0f ? int64_t(double(v) * scale) : 0; }
    void add(size_t i, float v) { addFixed(i, fixed(v)); }
    void addFixed(size_t i, int64_t q)
    {
        if (q != 0)
            std::atomic_ref<int64_t>(values_[i]).fetch_add(q, std::memory_order_relaxed);
    }
    float value(size_t i) const { return float(double(values_[i]) * (1.0 / scale)); }
    // The largest value, at least 0.
    float maximum() const;
    void release() { values_.reset(); count_ = 0; }
    // Turns the sums into floats x gain in place (the storage is reused) and
    // returns them; the deposits are gone afterwards.
    float* toFloats(float gain);

private:
    std::unique_ptr<int64_t[]> values_;
    size_t count_ = 0;
};

// The deposits of one stroke: consecutive deposits on the same pixel are
// summed as integers first and added once when the stroke moves on, which
// gives the same sums with far fewer atomic adds.
template <int Channels>
class GlowDepositRun
{
public:
    explicit GlowDepositRun(GlowDeposits& deposits) : deposits_(deposits) {}
    ~GlowDepositRun() { flush(); }
    GlowDepositRun(const GlowDepositRun&) = delete;
    GlowDepositRun& operator=(const GlowDepositRun&) = delete;

    void add(size_t pixel, const float v[Channels])
    {
        if (pixel != pixel_) {
            flush();
            pixel_ = pixel;
        }
        for (int c = 0; c < Channels; ++c)
            pending_[c] += GlowDeposits::fixed(v[c]);
    }
    void flush()
    {
        if (pixel_ == SIZE_MAX)
            return;
        for (int c = 0; c < Channels; ++c) {
            deposits_.addFixed(pixel_ * Channels + size_t(c), pending_[c]);
            pending_[c] = 0;
        }
        pixel_ = SIZE_MAX;
    }

private:
    GlowDeposits& deposits_;
    size_t pixel_ = SIZE_MAX;
    int64_t pending_[Channels] = {};
};

// The stroke length from the contrast S of the start pixel:
// (2 x |S / 65535 - 0.5| - q) x f x m, times the start's area-mask opacity.
// 0 when below 1 (no stroke), else at most the step budget n.
inline float glowStrokeLength(uint16_t S, float q, float f, float m, float opacity, int n)
{
    float l = (2.0f * std::fabs(float(S) * MP_INV65535 - 0.5f) - q) * f * m;
    l = l * opacity;
    if (!(l >= 1.0f))
        return 0.0f;
    return std::min(l, float(n));
}

// A coloured stroke of length l: its colour runs from the start pixel's to
// the target in l steps while its weight shrinks by `decay` per step.
struct GlowStroke
{
    float c[3], dc[3];
    float P;
    int count;

    void begin(float l, const uint16_t* colour, const float target[3], float w0)
    {
        count = int(l);
        const float inv = 1.0f / l;
        for (int ch = 0; ch < 3; ++ch) {
            c[ch] = float(colour[ch]) * MP_INV65535;
            dc[ch] = (target[ch] - c[ch]) * inv;
        }
        P = w0;
    }
    // Deposits c x P at pixel i and moves colour and weight on by one step.
    void deposit(GlowDepositRun<3>& run, size_t i, float decay)
    {
        const float v[3] = {c[0] * P, c[1] * P, c[2] * P};
        run.add(i, v);
        c[0] += dc[0];
        c[1] += dc[1];
        c[2] += dc[2];
        P *= decay;
    }
};

} // namespace mp_light
