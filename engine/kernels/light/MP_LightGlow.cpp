// The glow kernels' file: its job context and band template, and the
// machinery its kernels share (MP_LightGlow.h).
#include "MP_LightGlow.h"
#include "MP_LightKernels.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_GradientMagnitude.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mp_light {

KernelFile& glowFile()
{
    // One function-local KernelFile serves every glow driver and helper that is handed it.
    static KernelFile file;
    return file;
}

int& glowAllocationFault()
{
    // This single counter is shared by glowAlloc and glowScratch.
    static int fault = 0;
    return fault;
}

size_t glowCount(int width, int height, int channels)
{
    if (width <= 0 || height <= 0 || channels <= 0)
        return 0;
    const uint64_t n = uint64_t(width) * uint64_t(height);
    // Keeps a factor of 16 in reserve, so that n x channels x 16 still fits in size_t. A larger
    // size gives 0 rather than a wrapped count.
    if (n > uint64_t(SIZE_MAX) / uint64_t(channels) / 16u)
        return 0;
    return size_t(n) * size_t(channels);
}

void* glowScratch(int width, int height, int bytesPerPixel)
{
    int& fault = glowAllocationFault();
    // Counts down per request. A fault of 3 lets two requests through, fails the third and stays
    // 0, so later requests succeed again.
    if (fault > 0 && --fault == 0)
        return nullptr;
    const size_t bytes = glowCount(width, height, bytesPerPixel);
    // A count of 0 (empty or overflowing size) gives null without asking for a buffer.
    return bytes ? MP_GetBuffer(bytes) : nullptr;
}

int glowRadius(const MP_Params* params)
{
    // int() truncates: a psf of 0.5 and a multiplier of 1 give 12. The clamp then holds it to
    // 1..MP_MAX_KERNEL_HEIGHT.
    const int r = int(params->previewscalingfactor * 25.0f * params->unit_kernel_multiplier);
    return std::clamp(r, 1, MP_MAX_KERNEL_HEIGHT);
}

int glowFieldBlur(const MP_Params* params)
{
    const float b = std::sqrt(params->previewscalingfactor) * params->p[0][0] * 25.0f;
    // Zero, negative or NaN input gives 0. The cap at 1e6 keeps the int conversion in range.
    return b > 0.0f ? int(std::min(b, 1.0e6f)) : 0;
}

void glowDistanceWeights(int r, const MP_Params* params)
{
    // The tables span the larger of r and lx_max. The direction pass takes each row's horizontal
    // reach from lx, so every offset it reads finds a weight.
    MP_fillGradientWeights(r, std::max(r, int(params->lx_max)));
}

int glowDirectionField(KernelFile& file, int width, int height, const uint16_t* image, float* lumplane,
                       uint16_t* field, int r, int b, const MP_Params* params)
{
    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = image;
    lum.lumPlaneFloat = lumplane;
    TaskFuncParams plane;
    plane.params = params;
    plane.context = &lum;
    // The direction pass reads luminance rows up to r away from its own band, so the whole plane
    // is computed first.
    MP_MT_RunSinglePass(MP_calcLumPlaneFloat, &plane, height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    glowDistanceWeights(r, params);
    // Precondition: file.task must already point at file.context (as beginJob sets it), because
    // the pass below gets only &file.task.
    MP_KernelJobContext& c = file.context;
    c.width = width;
    c.height = height;
    c.radius = r;
    c.source = image;
    c.lumplane = lumplane;
    c.dest = field;
    const int result = MP_MT_RunPasses(MP_calcGlowDirectionSlice, &file.task, height, MP_UI_GetThreadCount(),
                                       MP_ProgressCadence::Never);
    if (result != MP_SUCCESS)
        return result;
    // With b = 0 the field stays unblurred.
    if (b > 0)
        MP_MT_BlurRGB48BufferGlow(5 * b, 5, width, height, field, field, 6, 6);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

void conditionFieldRows(uint16_t* field, int width, int first, int end, float s0, float o0, float s2, float o2)
{
    // Rows [first, end) at three channels per pixel. Channel 1, the relative contrast, is left
    // untouched.
    uint16_t* p = field + size_t(first) * size_t(width) * 3;
    const size_t n = size_t(end - first) * size_t(width);
    for (size_t i = 0; i < n; ++i, p += 3) {
        p[0] = conditionPull(p[0], s0, o0);
        p[2] = conditionPull(p[2], s2, o2);
    }
}

namespace {
int transposePass(KernelFile& file, MP_TaskFunc worker, int width, int height, const uint16_t* source,
                  uint16_t* target)
{
    // Overwrites the shared file's size, source and dest. Each band gets rows of the source.
    file.context.width = width;
    file.context.height = height;
    file.context.source = source;
    file.context.dest = target;
    MP_MT_RunSinglePass(worker, &file.task, height);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}
} // namespace

int glowTranspose(KernelFile& file, int width, int height, const uint16_t* source, uint16_t* target)
{
    return transposePass(file, MP_TransposeRGB48Slice, width, height, source, target);
}

int glowTransposeBack(KernelFile& file, int width, int height, const uint16_t* source, uint16_t* target)
{
    return transposePass(file, MP_TransposeBackRGB48Slice, width, height, source, target);
}

int glowStepBudget(float w0, float decay, int cap)
{
    // The negated test also sends NaN to 0 steps.
    if (!(w0 >= 1.0e-4f))
        return 0;
    int n = 0;
    float w = w0;
    // Example: w0 = 1 and decay 0.5 pass the test for 0.5^0 through 0.5^13 (about 1.22e-4), giving
    // 14 steps. A decay of 1 or more runs to `cap`.
    while (w >= 1.0e-4f && n < cap) {
        w *= decay;
        ++n;
    }
    return n;
}

int runStrokePasses(KernelFile& file, MP_TaskFunc worker, int rows, int divisor, int bandStep)
{
    const int tasks = MP_MT_BandCount(MP_UI_GetThreadCount());
    // The pass count is rows / divisor truncated, at least 1. For 1000 rows and a divisor of 300
    // there are 3 passes, ending at rows 333, 666 and 1000.
    const int passes = std::max(1, int(float(rows) / float(std::max(1, divisor))));
    TaskFuncParams& task = file.task;
    int first = 0;
    for (int l = 1; l <= passes; ++l) {
        const int end = std::min(rows, int(float(l) / float(passes) * float(rows)));
        // An empty range is skipped, so `first` only grows.
        if (end <= first)
            continue;
        task.ystart = first;
        task.yend = end;
        task.bandcount = tasks * bandStep;
        for (int m = 0; m < tasks; ++m) {
            // Every task sees the same rows and differs only in band index. With bandStep 2 and
            // four tasks the bands are 0, 2, 4 and 6 of 8, and the odd indexes are not started
            // here.
            task.band = m * bandStep;
            MP_MT_RunTask(worker, &task);
        }
        // The pass finishes before progress is reported and before the template's row range is
        // changed for the next pass.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        MP_ReportKernelProgress(float(end) / float(rows));
        first = end;
    }
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

GlowProgressSplit::GlowProgressSplit()
    : step_(MP_GetKernelProgressStep())
    , offset_(MP_GetKernelProgressOffset())
    , scale_(MP_GetKernelProgressScale())
{
    // Same offset, a tenth of the scale: the sub-kernel reports in the first tenth of the driver's
    // range.
    MP_SetKernelProgress(step_, offset_, scale_ * 0.1f);
}

// Restores the saved settings on every exit from the driver's scope, early returns included.
GlowProgressSplit::~GlowProgressSplit() { MP_SetKernelProgress(step_, offset_, scale_); }

// For example, offset 0.2 and scale 0.5 give the sub-kernel 0.2..0.25 and the driver 0.25..0.7.
void GlowProgressSplit::afterSubKernel() { MP_SetKernelProgress(step_, offset_ + scale_ * 0.1f, scale_ * 0.9f); }

bool GlowDeposits::allocate(size_t count)
{
    values_ = glowAlloc<int64_t>(count);
    if (!values_)
        return false;
    // Zeroed here because new int64_t[] leaves the values indeterminate.
    std::memset(values_.get(), 0, count * sizeof(int64_t));
    count_ = count;
    return true;
}

float GlowDeposits::maximum() const
{
    // Starting at 0 makes an all-negative set report 0. The result leaves the 2^32 fixed point.
    int64_t m = 0;
    for (size_t i = 0; i < count_; ++i)
        m = std::max(m, values_[i]);
    return float(double(m) * (1.0 / scale));
}

} // namespace mp_light

using namespace mp_light;

void MP_calcGlowDirectionSlice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const MP_Params* p = t.params;
    const int w = c.width, h = c.height, r = c.radius;
    // Both tables are addressed from their centre, so negative offsets index them directly.
    const float* dw = MP_DistanceWeights + MP_DISTANCE_WEIGHTS_CENTRE;
    const float* da = MP_DistanceWeightsAbs + MP_DISTANCE_WEIGHTS_CENTRE;
    for (int y = t.ystart; y < t.yend; ++y) {
        // Each pixel differs from its footprint: rows up to r away, clipped to the image, each row
        // as wide as lx says, clipped to the columns. A and B are those differences weighted
        // horizontally and vertically. T is their plain sum.
        const int j0 = std::max(-r, -y), j1 = std::min(r, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* s = c.source + i * 3;
            const float L0 = float(s[0]) * MP_INV65535 * p->lumr + float(s[1]) * MP_INV65535 * p->lumg
                             + float(s[2]) * MP_INV65535 * p->lumb;
            float A = 0.0f, B = 0.0f, T = 0.0f, Wx = 0.0f, Wy = 0.0f;
            int n = 0;
            for (int j = j0; j <= j1; ++j) {
                // lx is indexed around MP_MAX_KERNEL_HEIGHT by row offset. This gives that row's
                // half-width, clamped to 0..MP_MAX_KERNEL_HEIGHT.
                const int F = std::clamp(int(p->lx[MP_MAX_KERNEL_HEIGHT + j]), 0, MP_MAX_KERNEL_HEIGHT);
                const int k0 = std::max(-F, -x), k1 = std::min(F, w - 1 - x);
                const float* row = c.lumplane + size_t(y + j) * size_t(w) + size_t(x);
                float D = 0.0f;
                for (int k = k0; k <= k1; ++k) {
                    const float d = L0 - row[k];
                    D += d;
                    A += d * dw[k];
                    Wx += da[k];
                }
                const int count = std::max(0, k1 - k0 + 1);
                B += D * dw[j];
                T += D;
                n += count;
                // Each sample of row j adds |weight j| to Wy, so B is normalised by every sample's
                // vertical weight.
                Wy += float(count) * da[j];
            }
            if (Wx > 0.0f)
                A = A * 10.0f / Wx;
            if (Wy > 0.0f)
                B = B * 10.0f / Wy;
            // An empty footprint gives q = 0, which puts S at 0.5.
            const float q = n > 0 ? 1.0f / float(n) : 0.0f;
            const float H = std::clamp(A + 0.5f, 0.0f, 1.0f);
            // The 0.001 keeps a black pixel from dividing by zero. S is the mean difference
            // relative to L0, halved around 0.5.
            const float S = std::clamp(T / (L0 + 0.001f) * q * 0.5f + 0.5f, 0.0f, 1.0f);
            const float V = std::clamp(B + 0.5f, 0.0f, 1.0f);
            uint16_t* d = c.dest + i * 3;
            // int() truncates: H = 1 gives 65535.
            d[0] = uint16_t(int(H * 65535.0f));
            d[1] = uint16_t(int(S * 65535.0f));
            d[2] = uint16_t(int(V * 65535.0f));
        }
    }
}

namespace {
// Columns per tile: a tile's target lines stay in the cache while the rows of
// the band go by.
constexpr int transposeTile = 32;
} // namespace

void MP_TransposeRGB48Slice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const size_t w = size_t(c.width), h = size_t(c.height);
    // Tiles of 32 columns are used, and each band covers source rows, so different bands write
    // disjoint positions y of every target row x.
    for (size_t x0 = 0; x0 < w; x0 += transposeTile) {
        const size_t x1 = std::min(w, x0 + transposeTile);
        for (size_t y = size_t(t.ystart); y < size_t(t.yend); ++y) {
            const uint16_t* s = c.source + (y * w + x0) * 3;
            for (size_t x = x0; x < x1; ++x, s += 3) {
                uint16_t* d = c.dest + (x * h + y) * 3;
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
}

void MP_TransposeBackRGB48Slice(TaskFuncParams t)
{
    const MP_KernelJobContext& c = *static_cast<const MP_KernelJobContext*>(t.context);
    const size_t w = size_t(c.width), h = size_t(c.height);
    for (size_t x0 = 0; x0 < w; x0 += transposeTile) {
        const size_t x1 = std::min(w, x0 + transposeTile);
        for (size_t y = size_t(t.ystart); y < size_t(t.yend); ++y) {
            // Each band writes rows of the width x height result, reading the transposed source at
            // x x height + y.
            uint16_t* d = c.dest + (y * w + x0) * 3;
            for (size_t x = x0; x < x1; ++x, d += 3) {
                const uint16_t* s = c.source + (x * h + y) * 3;
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
    }
}
