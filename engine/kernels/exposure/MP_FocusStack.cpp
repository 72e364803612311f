// Focus-stacking weight maps (single-scale and over three scales) and the
// separable box blur of one-channel planes.

#include "MP_FocusStack.h"

#include "MP_HDRWeightMaps.h"
#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

// Named rather than anonymous: the engine builds in unity batches.
namespace hdr_focus_stack {

// The four local sharpness measures, each giving a value near 0 for flat image areas that grows
// with local contrast. Mce: the root of the mean cubed difference of channel sums to the 8
// neighbours. Mse: the root mean square of the per-channel differences to the 4 edge neighbours.
// Var: the mean absolute value of those same 12 differences. Rgb: the mean absolute deviation of 5
// luminance levels from their mean.
enum class Measure { Mce, Mse, Var, Rgb };

// State for the measure, footprint and luminance passes. The workers read the single instance
// `job` directly rather than through TaskFuncParams::context, so each driver sets every field it
// needs before it starts a pass.
struct FocusJob
{
    int width = 0, height = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    // Points MP_MAX_KERNEL_HEIGHT entries into p->lx, so negative k index validly; lx[k] is the
    // half width of footprint row k.
    const int16_t* lx = nullptr; // lx[k] for k = -m..m
    // m is the vertical footprint radius; d is the length of the precomputed run sums (at least
    // 4).
    int m = 1, d = 4;
    float weight = 1.0f, threshold = 0.0f;
    // Luminance weights in 14-bit fixed point (times 16384, shifted back by 14).
    int qr = 0, qg = 0, qb = 0;
    Measure measure = Measure::Mce;
    float* measures = nullptr; // per pixel
    float* runs = nullptr;     // per pixel: the sum of d measures from x
    uint16_t* luminance = nullptr;
    uint32_t* accumulator = nullptr;
    bool absoluteMean = false; // lum: mean of |L0 - L|; lin: |L0 - mean|
};
FocusJob job;

struct Derived
{
    int m;
    float weight, threshold;
};

// Rounds the kernel radius down to a multiple of the loop step, so the footprint stays aligned
// with it. Example: slider 0.3, scale 1, multiplier 1 gives m = 15; with step 4 that becomes 15 -
// 3 = 12. A radius of 0 becomes 1.
Derived derive(const MP_Params* p, int width, int height, float factor, float exponent)
{
    int m = int(p->p[0][0] * 50.0f * p->previewscalingfactor * p->unit_kernel_multiplier);
    m = std::clamp(m, 0, MP_MAX_KERNEL_HEIGHT);
    const int step = std::max(1, MP_calcLoopstep(p->loopstep, m, p));
    m = std::max(1, m - m % step);
    // Cubed, so a slider of 0.5 gives weight 1 and a slider of 1 gives 8.
    const float w = p->p[2][0] * 2.0f;
    float t = p->p[3][0] * factor;
    const float megapixels = float(width) * float(height) / 1.0e6f;
    // Large images lower the threshold. At 16 MP with exponent 0.08 the divisor is 16^0.08, about
    // 1.25; at 1 MP or below it is left as is.
    if (megapixels > 1.0f)
        t /= std::pow(megapixels, exponent);
    return {m, w * w * w, t};
}

void setCommon(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* p,
               const Derived& d)
{
    job.width = width;
    job.height = height;
    job.source = source;
    job.destination = destination;
    job.lx = p->lx + MP_MAX_KERNEL_HEIGHT;
    job.m = d.m;
    job.weight = d.weight;
    job.threshold = d.threshold;
    job.qr = int(p->lumr * 16384.0f);
    job.qg = int(p->lumg * 16384.0f);
    job.qb = int(p->lumb * 16384.0f);
    const float e = MP_UI_GetKernelExponent();
    // The run length follows the radius. m = 120 with exponent 4 gives 120 * 0.33 / 4 = 9.9,
    // truncated to 9; m = 12 gives 0.99, which is raised to the minimum of 4. A non-positive
    // exponent counts as 4.
    job.d = std::max(4, int(float(d.m) * 0.33f / (e > 0.0f ? e : 4.0f)));
}

inline uint16_t encode(float mean)
{
    // The footprint mean is scaled by the weight and lowered by the threshold before
    // MP_encodeHDRWeight stores it as a 16-bit weight.
    return MP_encodeHDRWeight(mean * job.weight - job.threshold);
}

// ---- measures -------------------------------------------------------------------------

inline const uint16_t* pixelAt(const uint16_t* img, int w, int h, int x, int y)
{
    // Clamping the coordinates makes a neighbour outside the image repeat the nearest edge pixel.
    return img + (size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))) * 3;
}

float measureAt(const uint16_t* img, int w, int h, int x, int y)
{
    const uint16_t* c = pixelAt(img, w, h, x, y);
    switch (job.measure) {
    case Measure::Mce: {
        const int s0 = int(c[0]) + int(c[1]) + int(c[2]);
        float sum = 0.0f;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                const uint16_t* n = pixelAt(img, w, h, x + dx, y + dy);
                // The difference of channel sums divided by 3 and by 65535 lies in 0..1. Example:
                // a neighbour 0.1 brighter gives a^3 = 0.001; eight such neighbours give a mean of
                // 0.001 and a result of about 0.032.
                const float a = float(std::abs(int(n[0]) + int(n[1]) + int(n[2]) - s0)) * MP_INV65535 * 0.33333f;
                sum += a * a * a;
            }
        return std::sqrt(sum * 0.125f);
    }
    case Measure::Mse:
    case Measure::Var: {
        const int offsets[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        float sum = 0.0f;
        for (const auto& o : offsets) {
            const uint16_t* n = pixelAt(img, w, h, x + o[0], y + o[1]);
            for (int ch = 0; ch < 3; ++ch) {
                const float diff = float(int(n[ch]) - int(c[ch])) * MP_INV65535;
                sum += job.measure == Measure::Mse ? diff * diff : std::fabs(diff);
            }
        }
        // Divides by 12 because 4 neighbours times 3 channels give 12 terms.
        return job.measure == Measure::Mse ? std::sqrt(sum / 12.0f) : sum / 12.0f;
    }
    case Measure::Rgb: {
        const int offsets[5][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
        int l[5], total = 0;
        for (int i = 0; i < 5; ++i) {
            const uint16_t* n = pixelAt(img, w, h, x + offsets[i][0], y + offsets[i][1]);
            l[i] = (int(n[0]) * job.qr + int(n[1]) * job.qg + int(n[2]) * job.qb) >> 14;
            total += l[i];
        }
        // Integer mean of the five levels, truncated toward zero.
        const int mean = total / 5;
        int spread = 0;
        for (int v : l)
            spread += std::abs(v - mean);
        return float(spread) * MP_INV65535 / 5.0f;
    }
    }
    return 0.0f;
}

void measureRows(TaskFuncParams t)
{
    const int w = job.width, h = job.height, d = job.d;
    for (int y = t.ystart; y < t.yend; ++y) {
        float* mrow = job.measures + size_t(y) * size_t(w);
        float* rrow = job.runs + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            mrow[x] = measureAt(job.source, w, h, x, y);
        // Run sums are written only for x < w - d - 1, so every run x..x+d-1 ends at least two
        // columns before the row's end. rowSum's lastRun depends on this bound.
        for (int x = 0; x < w - d - 1; ++x) {
            float s = 0.0f;
            for (int i = 0; i < d; ++i)
                s += mrow[x + i];
            rrow[x] = s;
        }
    }
}

// Sum of the measures of row y over columns a..b: whole runs of d, then the rest.
inline double rowSum(int y, int a, int b)
{
    const float* mrow = job.measures + size_t(y) * size_t(job.width);
    const float* rrow = job.runs + size_t(y) * size_t(job.width);
    // Must match the loop bound in measureRows: columns past this point have no run sum written.
    const int lastRun = job.width - job.d - 2; // the last column with a run sum
    double s = 0.0;
    int x = a;
    // Takes a run only where the whole run ends at or before b and a run sum exists there; the
    // remaining columns are added one by one.
    for (; x + job.d - 1 <= b && x <= lastRun; x += job.d)
        s += rrow[x];
    for (; x <= b; ++x)
        s += mrow[x];
    return s;
}

void footprintRows(TaskFuncParams t)
{
    const int w = job.width, h = job.height, m = job.m;
    const int16_t* lx = job.lx;
    // Columns in (innerFirst, innerLast] update the previous column's sum. All other columns
    // recompute the footprint in full with clamped column ranges.
    const int innerFirst = lx[0] + 1, innerLast = w - lx[0] - 2;
    for (int y = t.ystart; y < t.yend; ++y) {
        // Rows beyond the top or bottom are dropped rather than repeated, so the footprint shrinks
        // there and count tracks the real number of samples.
        const int k0 = std::max(-m, -y), k1 = std::min(m, h - 1 - y);
        uint16_t* out = job.destination + size_t(y) * size_t(w);
        double sum = 0.0;
        int64_t count = 0;
        for (int x = 0; x < w; ++x) {
            // The first interior column builds on the full sum taken at innerFirst. count carries
            // over unchanged because each footprint row keeps its width.
            if (x > innerFirst && x <= innerLast) {
                // Away from the borders each footprint row gains the measure
                // entering on the right and loses the one leaving on the left.
                for (int k = k0; k <= k1; ++k) {
                    const float* mrow = job.measures + size_t(y + k) * size_t(w);
                    sum += double(mrow[x + lx[k]]) - double(mrow[x - lx[k] - 1]);
                }
            } else {
                // At the borders the sum is rebuilt from the run sums of each clipped row.
                sum = 0.0;
                count = 0;
                for (int k = k0; k <= k1; ++k) {
                    const int a = std::max(x - lx[k], 0), b = std::min(x + lx[k], w - 1);
                    sum += rowSum(y + k, a, b);
                    count += b - a + 1;
                }
            }
            out[x] = encode(float(sum / double(count)));
        }
    }
}

int runMeasureAndFootprint()
{
    TaskFuncParams task;
    task.context = &job;
    // The whole measure plane must exist before any footprint is taken, since a footprint band
    // reads rows up to m above and below its own.
    MP_MT_RunSinglePass(measureRows, &task, job.height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    return MP_MT_RunPasses(footprintRows, &task, job.height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
}

// ---- the drivers' bodies --------------------------------------------------------------

struct KernelSpec
{
    Measure measure;
    float factor;
};

int singleScale(const KernelSpec& k, int width, int height, const uint16_t* source, uint16_t* destination,
                const MP_Params* p)
{
    // Takes 16 bytes per pixel; the code uses two float planes from it: the measures first, then
    // the run sums.
    auto* scratch = static_cast<float*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 16));
    if (!scratch)
        return MP_OUTOFMEMORY;
    setCommon(width, height, source, destination, p, derive(p, width, height, k.factor, 0.08f));
    job.measure = k.measure;
    job.measures = scratch;
    job.runs = scratch + size_t(width) * size_t(height);
    return runMeasureAndFootprint();
}

void accumulateRows(TaskFuncParams t)
{
    const size_t w = size_t(job.width);
    for (size_t i = size_t(t.ystart) * w; i < size_t(t.yend) * w; ++i)
        job.accumulator[i] += job.destination[i];
}

void divideRows(TaskFuncParams t)
{
    const size_t w = size_t(job.width);
    for (size_t i = size_t(t.ystart) * w; i < size_t(t.yend) * w; ++i)
        job.destination[i] = uint16_t(job.accumulator[i] / 3);
}

int pyramid(const KernelSpec& k, int width, int height, const uint16_t* source, uint16_t* destination,
            const MP_Params* p)
{
    const size_t pixels = size_t(width) * size_t(height);
    // Two full-size float planes (measures and runs), reused by the smaller levels.
    auto* scratch = static_cast<float*>(MP_GetBuffer(uint64_t(pixels) * 8));
    if (!scratch)
        return MP_OUTOFMEMORY;
    // Four uint16 per full-size pixel, enough for a smaller level's RGB image followed by its
    // one-channel map. The accumulator starts at zero through value-initialisation.
    std::unique_ptr<uint16_t[]> store(new (std::nothrow) uint16_t[pixels * 4]);
    std::unique_ptr<uint32_t[]> accumulator(new (std::nothrow) uint32_t[pixels]());
    if (!store || !accumulator)
        return MP_OUTOFMEMORY;
    // Derived once from the full size, so every level uses the same m and threshold. A footprint
    // at scale 0.5 therefore spans twice the source distance.
    const Derived derived = derive(p, width, height, k.factor, 0.08f);
    // The destination is written only once every level is done: a failure or
    // an abort before leaves it untouched.
    std::unique_ptr<uint16_t[]> map(new (std::nothrow) uint16_t[pixels]);
    if (!map)
        return MP_OUTOFMEMORY;
    TaskFuncParams task;
    task.context = &job;
    for (const float scale : {1.0f, 0.5f, 0.25f}) {
        // A level is at least one pixel wide and high.
        const int lw = std::max(1, int(float(width) * scale)), lh = std::max(1, int(float(height) * scale));
        const uint16_t* levelImage = source;
        uint16_t* levelMap = map.get();
        if (scale < 1.0f) {
            // Scales the whole source (crop origin 0, full size) down to lw x lh into the start of
            // store.
            MP_MT_CropAndScaleRGB48(float(lw), float(lh), float(lw), float(width), float(height), 0.0f, 0.0f,
                                    float(width), float(height), source, store.get());
            levelImage = store.get();
            // The level's map follows its RGB data in store.
            levelMap = store.get() + size_t(lw) * size_t(lh) * 3;
        }
        setCommon(lw, lh, levelImage, levelMap, p, derived);
        job.measure = k.measure;
        job.measures = scratch;
        job.runs = scratch + size_t(lw) * size_t(lh);
        const int result = runMeasureAndFootprint();
        if (result != MP_SUCCESS)
            return result;
        if (scale < 1.0f)
            MP_MT_ResampleGrey16(float(width), float(height), float(width), float(lw), float(lh), 0.0f, 0.0f,
                                 float(lw), float(lh), levelMap, map.get());
        // setCommon set the level size; the accumulate pass needs the full size again.
        job.width = width;
        job.height = height;
        job.destination = map.get();
        job.accumulator = accumulator.get();
        // Three uint16 maps sum to at most 196605, which fits in uint32.
        MP_MT_RunSinglePass(accumulateRows, &task, height);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    // Each output pixel is the truncated mean of the three levels: 30000 + 31000 + 32002 = 93002,
    // and 93002 / 3 = 31000.
    job.destination = destination;
    MP_MT_RunSinglePass(divideRows, &task, height);
    job.accumulator = nullptr;
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

void luminanceRows(TaskFuncParams t)
{
    const size_t w = size_t(job.width);
    for (size_t i = size_t(t.ystart) * w; i < size_t(t.yend) * w; ++i) {
        const uint16_t* s = job.source + i * 3;
        // Luminance in 14-bit fixed point; the weights scaled by 16384 give the 0..65535 range
        // again after the shift.
        job.luminance[i] = uint16_t((int(s[0]) * job.qr + int(s[1]) * job.qg + int(s[2]) * job.qb) >> 14);
    }
}

void luminanceFootprintRows(TaskFuncParams t)
{
    const int w = job.width, h = job.height, m = job.m;
    for (int y = t.ystart; y < t.yend; ++y) {
        const int k0 = std::max(-m, -y), k1 = std::min(m, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const int l0 = job.luminance[size_t(y) * size_t(w) + size_t(x)];
            int64_t sum = 0, count = 0;
            // Sums every sample of the footprint directly, with no run sums, so the cost grows
            // with the footprint's area.
            for (int k = k0; k <= k1; ++k) {
                const uint16_t* row = job.luminance + size_t(y + k) * size_t(w);
                const int a = std::max(x - job.lx[k], 0), b = std::min(x + job.lx[k], w - 1);
                for (int c = a; c <= b; ++c)
                    sum += job.absoluteMean ? std::abs(l0 - int(row[c])) : int(row[c]);
                count += b - a + 1;
            }
            const double mean = double(sum) / double(count);
            // lum takes the mean of |l0 - l| over the footprint; lin takes |l0 - mean|. Example
            // for lin: l0 = 40000 with a footprint mean of 30000 gives 10000 / 65535, about 0.153,
            // before encoding.
            const double v = job.absoluteMean ? mean : std::fabs(double(l0) - mean);
            job.destination[size_t(y) * size_t(w) + size_t(x)] = encode(float(v / 65535.0));
        }
    }
}

int luminanceKernel(bool absoluteMean, float factor, float exponent, int width, int height, const uint16_t* source,
                    uint16_t* destination, const MP_Params* p)
{
    // One uint16 luminance value per pixel.
    auto* plane = static_cast<uint16_t*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    setCommon(width, height, source, destination, p, derive(p, width, height, factor, exponent));
    job.luminance = plane;
    job.absoluteMean = absoluteMean;
    TaskFuncParams task;
    task.context = &job;
    MP_MT_RunSinglePass(luminanceRows, &task, height);
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    return MP_MT_RunPasses(luminanceFootprintRows, &task, height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
}

// ---- the plane blur ---------------------------------------------------------------------

// The window mean as the integer quotient: dropping the sum's low 8 bits
// first, as a fixed-point reciprocal would, lowers even a constant plane.
// The quotient comes from a multiplication: with sum = q * 2r + rest,
// (sum + 0.5) / 2r lies at least 1 / 4r away from both q and q + 1, far more
// than a double's rounding of sums below 2^40, so truncating gives q exactly
// (an integer division per sample would cost most of the pass).
struct BoxMean
{
    // The window holds 2r samples, from x - r + 1 to x + r. Example: r = 3 with six samples of 100
    // gives 600.5 / 6 = 100.08, truncated to 100.
    double inverse;
    explicit BoxMean(int r) : inverse(1.0 / double(2 * r)) {}
    uint16_t operator()(int64_t sum) const { return uint16_t(int64_t((double(sum) + 0.5) * inverse)); }
};

// One pass of the plane blur: horizontal from src into work over bands of
// rows, then vertical from work into dst over bands of columns.
struct BlurPass
{
    int w = 0, h = 0, r = 0;
    bool wrap = false;
    const uint16_t* src = nullptr;
    uint16_t* work = nullptr;
    uint16_t* dst = nullptr;
    // Running column sums for the vertical pass; each band writes only the entries of its own
    // columns.
    int64_t* sums = nullptr; // one per column
};

void blurRowsHorizontal(TaskFuncParams t)
{
    const BlurPass& b = *static_cast<const BlurPass*>(t.context);
    const int w = b.w, r = b.r;
    const BoxMean boxMean(r);
    // In panorama mode columns wrap around the row; otherwise the edge sample repeats. Only the
    // horizontal direction wraps.
    const auto column = [&](int x) { return b.wrap ? ((x % w) + w) % w : std::clamp(x, 0, w - 1); };
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* s = b.src + size_t(y) * size_t(w);
        uint16_t* o = b.work + size_t(y) * size_t(w);
        int64_t sum = 0;
        for (int i = -r + 1; i <= r; ++i)
            sum += s[column(i)];
        // Where the window stays inside the row no sample needs its column
        // clamped or wrapped.
        const int innerEnd = std::max(0, w - r - 1);
        int x = 0;
        for (; x < w && x - r + 1 < 0; ++x) {
            o[x] = boxMean(sum);
            // After o[x] is written, the sum moves to x + 1's window by adding sample x + r + 1
            // and dropping sample x - r + 1.
            sum += int64_t(s[column(x + r + 1)]) - int64_t(s[column(x - r + 1)]);
        }
        for (; x < innerEnd; ++x) {
            o[x] = boxMean(sum);
            sum += int64_t(s[x + r + 1]) - int64_t(s[x - r + 1]);
        }
        for (; x < w; ++x) {
            o[x] = boxMean(sum);
            sum += int64_t(s[column(x + r + 1)]) - int64_t(s[column(x - r + 1)]);
        }
    }
}

// Bands of columns (ystart .. yend name columns here), each column with a
// running sum of its own.
void blurColumnsVertical(TaskFuncParams t)
{
    const BlurPass& b = *static_cast<const BlurPass*>(t.context);
    const int w = b.w, h = b.h, r = b.r, x0 = t.ystart, x1 = t.yend;
    const BoxMean boxMean(r);
    int64_t* sums = b.sums;
    for (int x = x0; x < x1; ++x)
        sums[x] = 0;
    // Builds each column's starting window, rows -r+1 .. r, with rows outside the plane clamped to
    // the first or last row.
    for (int i = -r + 1; i <= r; ++i) {
        const uint16_t* row = b.work + size_t(std::clamp(i, 0, h - 1)) * size_t(w);
        for (int x = x0; x < x1; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        const uint16_t* enter = b.work + size_t(std::clamp(y + r + 1, 0, h - 1)) * size_t(w);
        const uint16_t* leave = b.work + size_t(std::clamp(y - r + 1, 0, h - 1)) * size_t(w);
        uint16_t* o = b.dst + size_t(y) * size_t(w);
        for (int x = x0; x < x1; ++x) {
            o[x] = boxMean(sums[x]);
            sums[x] += int64_t(enter[x]) - int64_t(leave[x]);
        }
    }
}

void blurPass(BlurPass& b)
{
    TaskFuncParams task;
    task.context = &b;
    // The horizontal pass must finish first, because a column band reads work rows written by
    // every row band.
    MP_MT_RunSinglePass(blurRowsHorizontal, &task, b.h);
    // Run with the width as its count, so the bands split columns rather than rows.
    MP_MT_RunSinglePass(blurColumnsVertical, &task, b.w);
}

} // namespace hdr_focus_stack

// The factor scales the threshold slider for each measure. The bytes-per-pixel arguments are
// ignored: input is RGB48 and the output is one uint16 per pixel.
#define MP_FOCUS_SINGLE(name, measure, factor)                                                                  \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int, int, const MP_Params* p) \
    {                                                                                                           \
        return hdr_focus_stack::singleScale({hdr_focus_stack::Measure::measure, factor}, width, height, source,  \
                                            destination, p);                                                    \
    }
#define MP_FOCUS_PYRAMID(name, measure, factor)                                                                 \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int, int, const MP_Params* p) \
    {                                                                                                           \
        return hdr_focus_stack::pyramid({hdr_focus_stack::Measure::measure, factor}, width, height, source,      \
                                        destination, p);                                                        \
    }

// Single-scale drivers use the megapixel exponent 0.08.
MP_FOCUS_SINGLE(MP_calcPixelHDRfocusstackmce, Mce, 0.5f * 0.14f)
MP_FOCUS_SINGLE(MP_calcPixelHDRfocusstackmse, Mse, 0.5f * 0.27f)
MP_FOCUS_SINGLE(MP_calcPixelHDRfocusstackvar, Var, 0.5f * 0.4f)
MP_FOCUS_SINGLE(MP_calcPixelHDRfocusstackrgb, Rgb, 0.5f * 0.72f)
MP_FOCUS_PYRAMID(MP_calcPixelHDRfocusstackpyramidmce, Mce, 0.5f * 0.14f)
MP_FOCUS_PYRAMID(MP_calcPixelHDRfocusstackpyramidmse, Mse, 0.5f * 0.27f)
MP_FOCUS_PYRAMID(MP_calcPixelHDRfocusstackpyramidvar, Var, 0.5f * 0.4f)
MP_FOCUS_PYRAMID(MP_calcPixelHDRfocusstackpyramidrgb, Rgb, 0.5f * 0.72f)

int MP_calcPixelHDRfocusstacklin(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* p)
{
    // Exponent 0: the threshold does not depend on image size, since megapixels^0 = 1.
    return hdr_focus_stack::luminanceKernel(false, 0.13f, 0.0f, width, height, source, destination, p);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                 const MP_Params* p)
{
    // The lum variant averages absolute differences and thins its threshold slightly with image
    // size.
    return hdr_focus_stack::luminanceKernel(true, 0.29f, 0.01f, width, height, source, destination, p);
}

int MP_calcPixelHDRlinBlurHorVer(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                 int bytesPerPixelOut, const MP_Params* p)
{
    // An empty or null plane returns success with nothing written.
    if (!source || !destination || width <= 0 || height <= 0)
        return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);
    const float passCount = p->p[1][0];
    // No pass, or no radius (also a plane one pixel wide): a copy at most.
    const int passes = passCount >= 1.0f && passCount < 1.0e6f ? int(passCount) : 0;
    // The slider radius is split across the passes, divided by the unrounded pass count. 30 over 3
    // passes gives r = 10; 30 over a count of 2.5 gives 2 passes with r = 12.
    int r = passes > 0 ? int(p->p[0][0] / passCount) : 0;
    if (passes <= 0 || r <= 0 || width < 2) {
        // With no blur to apply, the plane is copied unchanged, and not at all when the blur runs
        // in place.
        if (source != destination)
            std::memmove(destination, source, pixels * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    // At least 2 bytes per pixel, so the uint16 work plane always fits.
    const size_t bytes = pixels * size_t(std::max(2, bytesPerPixelOut));
    std::unique_ptr<uint8_t[]> work(new (std::nothrow) uint8_t[bytes]);
    std::unique_ptr<int64_t[]> sums(new (std::nothrow) int64_t[size_t(width)]);
    if (!work || !sums)
        return MP_OUTOFMEMORY;
    hdr_focus_stack::BlurPass pass;
    pass.w = width;
    pass.h = height;
    pass.wrap = MP_UI_GetPanoramaMode() != 0;
    pass.src = source;
    pass.work = reinterpret_cast<uint16_t*>(work.get());
    pass.dst = destination;
    pass.sums = sums.get();
    for (int i = 0; i < passes; ++i) {
        // Keeps the radius at most width - 1.
        pass.r = std::min(r, width - 1);
        hdr_focus_stack::blurPass(pass);
        if (MP_UI_GetAbort())
            return MP_ABORTED;
    }
    return MP_SUCCESS;
}
