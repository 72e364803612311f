#pragma once
// The machinery the glow kernels share (private to this folder): their
// buffers, the direction field of an image (luminance plane, distance
// weights, direction pass, field blur), its conditioning for fixed-point
// tracing, the transposed frame, the step budget and stroke length, the
// stroke-pass schedule with its progress split, and the deposits of the
// tracers, which sum to the same bytes for every thread count.

#include "MP_LightFrame.h"

#include "engine/core/MP_Types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace mp_light {

// Heap and scratch buffers of the glow drivers. Both go through one counter
// that tests set to make the n-th following request fail (0: none fails).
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

// Steps of a stroke of start weight w0 whose weight shrinks by `decay` per
// step until it falls below 1e-4, at most `cap`.
int glowStepBudget(float w0, float decay, int cap);

// The stroke passes over `rows` rows with D = `divisor`: every task gets all
// rows of a pass, band index m x bandStep and band count N x bandStep.
// Progress end / rows after every pass. MP_ABORTED when the abort flag
// stopped them.
int runStrokePasses(KernelFile& file, MP_TaskFunc worker, int rows, int divisor, int bandStep = 1);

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

// The final blend of a glow pixel: the source samples where the area-mask
// opacity h is 0, otherwise the effect r blended by the context's mode and
// opacity, mixed with the source by h below 1, truncated to 16 bits.
inline void blendGlowPixel(const MP_KernelJobContext& c, float h, const uint16_t* src, float r[3], uint16_t* dst)
{
    if (h <= 0.0f) {
        dst[0] = src[0];
        dst[1] = src[1];
        dst[2] = src[2];
        return;
    }
    const float s[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
    MP_calcLayerMethodOpacity(s, r, c.layertype, c.layeropa);
    if (h < 1.0f)
        MP_calcGeometryMethodBlend(s, r, h);
    dst[0] = uint16_t(int(r[0] * 65535.0f));
    dst[1] = uint16_t(int(r[1] * 65535.0f));
    dst[2] = uint16_t(int(r[2] * 65535.0f));
}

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

} // namespace mp_light
