// Shake reduction ("Verwacklungen reduzieren") and its per-channel form: at a
// series of shrinking kernel sizes, a blur kernel is estimated from how much
// the luminance (or its detail mask) differs from itself shifted by every
// offset of a square window, shaped into integer weights, and every pixel is
// multiplied by a gain that pushes it away from its kernel-weighted average.
// The levels always chain in place on the destination, so a call with
// separate buffers gives what an in-place call gives.
#include "MP_DNShakeFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/steps/MP_ColorMap.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

float MP_ShakeNoiseTable[65536];

namespace mp_denoise {
namespace {

using Kernel = MP_ShakeKernel;

// The largest kernel radius the grids hold.
int maxRadius() { return std::clamp(MP_ShakeReductionConstants.size, 1, Kernel::R); }

// Step 4: the sharpen gain of pixel (x, y). Without kept weights in reach
// (an empty sum) the pixel keeps its value.
MP_DN_INLINE float gainAt(const MP_ShakeJob& c, int x, int y)
{
    // Kernel rows are clipped to those that land inside the image. For example, at y = 0 with
    // firstRow = -3, j0 becomes 0, so only rows at or below the pixel are read.
    const Kernel& k = *c.kernel;
    const int w = c.width;
    const int j0 = std::max(k.firstRow, -y), j1 = std::min(k.lastRow, c.height - 1 - y);
    const uint16_t* centre = c.plane + size_t(y) * size_t(w) + size_t(x);
    float blur = 0.0f;
    uint32_t whole = 0;
    uint32_t nw = 0;
    // Above a total weight of 65535, the product of the whole kernel weight and the largest sample
    // (65535) comes near the 32-bit limit. So each row's integer sum, which holds only that row's
    // weights, is added to a float instead of to one shared uint32.
    const bool perRow = k.total > 65535;
    for (int dy = j0; dy <= j1; ++dy) {
        const int r = dy + Kernel::R;
        // The shaping step leaves right < left (initially v and -v) for a row with no positive
        // weight, so that row is skipped.
        if (k.right[r] < k.left[r])
            continue;
        // Columns are clipped to the image in the same way as rows, so near an edge only the
        // weights whose samples exist take part.
        const int lo = std::max(k.left[r], -x), hi = std::min(k.right[r], w - 1 - x);
        // kw points at the centre column of kernel row r, so kw[dx] is indexed directly by the
        // signed offset.
        const int* kw = k.weights + r * Kernel::N + Kernel::R;
        const uint16_t* p = centre + ptrdiff_t(dy) * w;
        uint32_t sum = 0, weight = 0;
        for (int dx = lo; dx <= hi; ++dx) {
            sum += uint32_t(kw[dx]) * p[dx];
            weight += uint32_t(kw[dx]);
        }
        // nw sums only the weights actually applied, so an edge pixel is normalised by its clipped
        // kernel rather than by kernel->total.
        nw += weight;
        if (perRow)
            blur += float(sum);
        else
            whole += sum;
    }
    if (!perRow)
        blur = float(whole);
    if (nw == 0)
        return 1.0f;
    const int S = *centre;
    // The +1 keeps a black pixel from dividing by zero. Example: S = 1000 with a weighted mean of
    // 1100 gives ratio ≈ 1.099; at strength 2, g ≈ 0.80. A pixel darker than its surroundings is
    // darkened further, which pushes it away from the blur.
    const float ratio = blur / ((float(S) + 1.0f) * float(nw));
    const float g = 1.0f - (ratio - 1.0f) * c.strength;
    // The detail mask value indexes the noise table. With noise 0 every entry is 1 and the full
    // gain applies; with noise 1, a mask value of 0 gives o = 0 and so G = 1.
    const float o = MP_ShakeNoiseTable[c.mask[size_t(y) * size_t(w) + size_t(x)]];
    const float G = g * o + (1.0f - o);
    // P is one minus the size of the change in unit terms, raised to the 16th power by four
    // squarings. Example: S = 32768 (0.5) with G = 0.8 changes the value by 0.1, so P = 0.9 and
    // P16 ≈ 0.185. With artefact 1, a large change is mostly pulled back toward a gain of 1; with
    // artefact 0, A = 1 and Q = G.
    const float P = float(1.0 - std::fabs(double(float(S) * kUnit * (G - 1.0f))));
    float P16 = P * P;
    P16 *= P16;
    P16 *= P16;
    P16 *= P16;
    const float A = P16 * c.artefact + (1.0f - c.artefact);
    const float Q = G * A + (1.0f - A);
    // A negative gain would make a negative channel value, so it stops at 0, which turns the pixel
    // black.
    return Q < 0.0f ? 0.0f : Q;
}

MP_DN_INLINE uint16_t scaled(uint16_t v, float Q)
{
    // The product is truncated and capped at 65535, so gains above 1 saturate bright channels
    // instead of wrapping around.
    const float r = float(v) * Q;
    return uint16_t(int(r < 65535.0f ? r : 65535.0f));
}

// One pixel: all three channels by the luminance gain, or only the job's
// channel (a 0 channel stays 0).
template <bool PerChannel>
MP_DN_INLINE void sharpenPixel(const MP_ShakeJob& c, int x, int y)
{
    // During the levels, source and destination are the same buffer. Each pixel reads and writes
    // only its own cells, while the gain reads the plane, which this pass never writes, so the
    // order of bands does not change the result.
    const size_t i = (size_t(y) * size_t(c.width) + size_t(x)) * 3;
    if constexpr (PerChannel) {
        const uint16_t v = c.source[i + size_t(c.channel)];
        // A zero sample stays zero whatever the gain, because scaling 0 would give 0 anyway, and
        // this way the gain computation is skipped for it.
        c.destination[i + size_t(c.channel)] = v == 0 ? 0 : scaled(v, gainAt(c, x, y));
    } else {
        // One luminance gain scales all three channels, so their ratios hold until a channel
        // reaches the 65535 cap.
        const float Q = gainAt(c, x, y);
        const uint16_t r = c.source[i], g = c.source[i + 1], b = c.source[i + 2];
        c.destination[i] = scaled(r, Q);
        c.destination[i + 1] = scaled(g, Q);
        c.destination[i + 2] = scaled(b, Q);
    }
}

// The plain variant: blocks of 8 columns from 8 x band in steps of 8 x bands.
template <bool PerChannel>
void sharpenRows(const TaskFuncParams& t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    // Clamping the band count to at least 1 keeps the column step above zero.
    const int B = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y)
        for (int x0 = 8 * t.band; x0 < c.width; x0 += 8 * B) {
            const int x1 = std::min(c.width, x0 + 8);
            for (int x = x0; x < x1; ++x)
                sharpenPixel<PerChannel>(c, x, y);
        }
}

// The area-mask variant: columns band, band + bands, ...; pixels outside the
// masks keep their values (the final blend mixes them).
template <bool PerChannel>
void sharpenRowsMasked(const TaskFuncParams& t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    const int B = std::max(1, t.bandcount);
    for (int y = t.ystart; y < t.yend; ++y) {
        // The geometry row is fetched once per image row and then queried for each column.
        const MP_GeometryRow row = MP_geometryRow(y);
        // Here bands interleave single columns: band i takes columns i, i + B, i + 2B, and so on.
        for (int x = t.band; x < c.width; x += B)
            if (!(MP_geometryOpacity(x, row) < 0.001f))
                sharpenPixel<PerChannel>(c, x, y);
    }
}

// ---- the driver -------------------------------------------------------------------------

// The buffers of a call (besides the scratch buffer), freed on every road.
struct ShakeBuffers
{
    // plane, mask and colorMap are aliases of the buffers that planes takes. The destructor frees
    // only estimate and kernel itself.
    ShakePlanes planes; // the luminance or channel plane, the detail mask, the colour map
    float* estimate = nullptr;
    Kernel* kernel = nullptr;
    uint16_t* plane = nullptr;
    uint16_t* mask = nullptr;
    uint16_t* colorMap = nullptr;
    ~ShakeBuffers()
    {
        std::free(estimate);
        delete kernel;
    }
    bool take(int width, int height, bool withColorMap)
    {
        // Both byte counts are checked for overflow (2 bytes per pixel for a plane, 6 for an
        // image) before anything is allocated.
        size_t planeBytes = 0, imageBytes = 0;
        if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &planeBytes) ||
            !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
            return false;
        const bool taken = planes.take(planeBytes, imageBytes, withColorMap);
        plane = planes.first;
        mask = planes.second;
        colorMap = planes.colorMap;
        // The estimate has one float per offset of the full N×N grid, indexed as (dy + R)·N + dx +
        // R.
        estimate = static_cast<float*>(std::malloc(sizeof(float) * Kernel::N * Kernel::N));
        // Because of nothrow, a failed allocation leaves kernel null instead of throwing, and the
        // combined test below reports it. Whatever estimate and kernel hold is still freed by the
        // destructor.
        kernel = new (std::nothrow) Kernel;
        return taken && estimate && kernel;
    }
};

// Rows [first, end) of the single-round passes: band i of n ends at
// min(height, trunc(i x height / n)).
void runThreadBands(MP_TaskFunc worker, TaskFuncParams t, int height, int bands)
{
    t.ystart = 0;
    for (int i = 1; i <= bands; ++i) {
        // Example: height 10 with 3 bands ends the bands at 3, 6 and 10. With height 2 and 4 bands
        // the ends are 0, 1, 1 and 2, so the empty bands are skipped and two tasks run: [0,1) and
        // [1,2).
        const int end = std::min(height, int(float(i) * float(height) / float(bands)));
        if (end > t.ystart) {
            t.yend = end;
            MP_MT_RunTask(worker, &t);
            t.ystart = end;
        }
    }
    MP_MT_WaitAll();
}

// The estimation: kernel rows -v..v in `threads` bands (band i ends at
// min(v, trunc(i (2v + 1) / threads) - v), inclusive).
void runEstimation(TaskFuncParams t, int v, int threads)
{
    int start = -v;
    for (int i = 1; i <= threads; ++i) {
        // The ends are inclusive because the estimation worker loops dy up to and including yend.
        // Example: v = 3 with 2 threads gives [-3, 0] and [1, 3].
        const int end = std::min(v, int(float(i) * float(2 * v + 1) / float(threads)) - v);
        if (end >= start) {
            t.ystart = start;
            t.yend = end;
            MP_MT_RunTask(MP_calcPixelKernelSharpen_KernelRows, &t);
            start = end + 1;
        }
    }
    MP_MT_WaitAll();
}

struct ShakeProgress
{
    int channel = 0;
    int channels = 1;
    int level = 0; // c - 1
    int distinct = 1;
};

// The sharpen pass: L = max(1, 2 trunc(h / (T x 64))) rounds, all `bands`
// tasks of a round on the round's rows, progress after every round.
int runSharpen(MP_TaskFunc worker, TaskFuncParams t, int height, int threads, int bands, const ShakeProgress& p)
{
    // Example: height 4096 with 8 threads gives 4096 / 512 = 8, so L = 16 rounds. An image shorter
    // than threads·64 rows runs in one round.
    const int L = std::max(1, 2 * (height / (threads * 64)));
    for (int r = 0; r < L; ++r) {
        const int y0 = std::min(height, int(float(r) / float(L) * float(height)));
        // The last round ends exactly at height, so float rounding cannot leave bottom rows
        // unprocessed.
        const int y1 = r == L - 1 ? height : std::min(height, int(float(r + 1) / float(L) * float(height)));
        if (y1 > y0) {
            t.ystart = y0;
            t.yend = y1;
            t.bandcount = bands;
            for (int i = 0; i < bands; ++i) {
                t.band = i;
                MP_MT_RunTask(worker, &t);
            }
        }
        // Waiting after each round lets an abort be noticed and progress be reported between
        // rounds.
        MP_MT_WaitAll();
        if (MP_UI_GetAbort())
            return MP_ABORTED;
        const float D = float(std::max(1, p.distinct));
        // Example: level 1 of 3 distinct levels, halfway down the image, gives part = 1/3 + 0.5/3
        // = 0.5. For channel 0 of 3 that reports 0.5 / 3 ≈ 0.167.
        const float part = float(p.level) / D + float(y1) / float(height) * (1.0f / D);
        MP_ReportKernelProgress((float(p.channel) + part) / float(p.channels));
    }
    return MP_SUCCESS;
}

int shakeDriver(bool perChannel, int width, int height, const uint16_t* source, uint16_t* destination,
                int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    size_t imageBytes = 0;
    // An empty image, or one whose byte count fails the overflow check, returns success without
    // writing anything.
    if (width <= 0 || height <= 0 || !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &imageBytes))
        return MP_SUCCESS;
    // Too small for a window of radius 1 inside the image: nothing to estimate.
    if (width < 4 || height < 4) {
        if (destination != source)
            std::memcpy(destination, source, imageBytes);
        return MP_SUCCESS;
    }

    const float t = params->p[1][0];
    // gamma runs from 3 at type 0 down to 1.5 at type 1. fraction runs from 0.05 to 0.25 as p[4]
    // goes from 0 to 1.
    const float gamma = ((1.0f - t) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float fraction = 0.2f * params->p[4][0] * params->p[4][0] + 0.05f;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    int bands = MP_MT_BandCount(threads);
    if (perChannel) {
        const int64_t pixels = int64_t(width) * int64_t(height);
        // The per-channel form multiplies its bands by 2 from 2 million pixels and by 4 from 5
        // million pixels.
        bands *= pixels < 2000000 ? 1 : (pixels < 5000000 ? 2 : 4);
    }
    const bool withColorMap = !perChannel && MP_UI_GetOptionBits() > 0;

    ShakeBuffers b;
    if (!b.take(width, height, withColorMap))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(imageBytes));
    if (!scratch)
        return MP_OUTOFMEMORY;

    const MP_ShakeLevels levels = MP_shakeLevelSchedule(width, height, params);
    MP_ShakeJob c;
    c.width = width;
    c.height = height;
    c.strength = levels.strength;
    c.noise = params->p[6][0];
    c.artefact = params->p[5][0];
    c.type = t;
    // Source and destination both point at the destination, so every level sharpens the result of
    // the level before it.
    c.source = destination;
    c.destination = destination;
    c.plane = b.plane;
    // The channel-plane worker writes into the same plane that the estimation and the gain read.
    c.planeOut = b.plane;
    c.mask = b.mask;
    c.estimate = b.estimate;
    c.kernel = b.kernel;
    const Layer layer = layerOf(params, 7);
    c.blendMode = layer.mode;
    c.opacity = layer.opacity;
    TaskFuncParams task;
    task.params = params;
    task.context = &c;
    // The noise table depends on c.noise, so it is filled only after that field is set, in bands
    // over its 65536 entries.
    MP_MT_RunTableBands(MP_calcPixelKernelSharpen_NoiseLUTSlice, &task, 65536, threads, 64);

    // The scratch copy is taken before any level writes to the destination. It is the untouched
    // image that the final blend uses.
    std::memcpy(scratch, source, imageBytes);
    if (destination != source)
        std::memcpy(destination, source, imageBytes);
    MP_ReportKernelProgress(0.0f);

    MP_LumPlaneContext lum;
    lum.width = width;
    lum.source = destination;
    lum.lumPlane16 = b.plane;
    lum.colorMap = b.colorMap;
    // Only the first detail-mask call of the whole run is asked to rebuild.
    int rebuild = 1;
    ShakeProgress progress;
    progress.channels = perChannel ? 3 : 1;
    progress.distinct = levels.distinct;
    for (int channel = 0; channel < progress.channels; ++channel) {
        progress.channel = channel;
        c.channel = channel;
        // Each level rebuilds the plane, the detail mask, the estimate and the kernel from the
        // current destination, in that order, and then sharpens.
        for (size_t level = 0; level < levels.radii.size(); ++level) {
            progress.level = int(level);
            c.radius = levels.radii[level];
            if (withColorMap)
                MP_TMcalcColmap(params->p[0][0], destination, b.colorMap, width, height, bytesPerPixelIn,
                                bytesPerPixelOut);
            TaskFuncParams plane = task;
            if (perChannel) {
                runThreadBands(MP_calcPixelKernelRGBSharpen_ChannelPlane, plane, height, threads);
            } else {
                plane.context = &lum;
                runThreadBands(MP_calcPixelKernelSharpen_LumPlane, plane, height, threads);
            }
            MP_MT_CalcDetailMask(0.5f, 0.0f, 1.0f, rebuild, threads, width, height, b.plane, b.mask, params);
            rebuild = 0;
            // The estimate is cleared on every level, so cells outside the current radius read 0
            // rather than values from a larger earlier level.
            std::fill(b.estimate, b.estimate + Kernel::N * Kernel::N, 0.0f);
            // The estimation samples every sampleStep-th pixel. For example, a 3000-pixel short
            // side with a divisor of 500 samples every 6th pixel.
            c.sampleStep = std::max(1, std::min(width, height) / std::max(1, MP_ShakeReductionConstants.divisor));
            runEstimation(task, c.radius, threads);
            if (MP_UI_GetAbort())
                return MP_ABORTED;
            MP_shapeShakeKernel(b.estimate, c.radius, gamma, fraction, b.kernel);
            if (MP_prepareGeometry(width, height, 8, params) != MP_SUCCESS)
                return MP_OUTOFMEMORY;
            c.masks = MP_preparedGeometryNeeded() > 0;
            // A kernel of the centre alone (or none) changes nothing.
            if (b.kernel->kept <= 1)
                continue;
            const MP_TaskFunc worker =
                perChannel ? (c.masks ? MP_calcPixelKernelRGBSharpen_RowsMasked : MP_calcPixelKernelRGBSharpen_Rows)
                           : (c.masks ? MP_calcPixelKernelSharpen_RowsMasked : MP_calcPixelKernelSharpen_Rows);
            // The only failure runSharpen returns is an abort.
            if (runSharpen(worker, task, height, threads, bands, progress) != MP_SUCCESS)
                return MP_ABORTED;
        }
    }

    if (MP_prepareGeometry(width, height, 8, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    c.masks = MP_preparedGeometryNeeded() > 0;
    if (!blendCondition(layer, c.masks))
        return MP_SUCCESS;
    // For the final blend, the untouched scratch copy becomes the source and the sharpened
    // destination becomes processed.
    c.source = scratch;
    c.processed = destination;
    task.context = &c;
    const int passes = std::max(1, height / (threads * 64));
    return MP_MT_RunPassesOf(MP_calcPixelKernelSharpen_BlendRows, &task, height, threads, passes,
                             MP_ProgressCadence::Never);
}

} // namespace
} // namespace mp_denoise

using namespace mp_denoise;

// ---- the level schedule and the shaping --------------------------------------------------

MP_ShakeLevels MP_shakeLevelSchedule(int width, int height, const MP_Params* params)
{
    MP_ShakeLevels l;
    // Example: with a maximum radius of 21, p[0] = 0.5, a preview scale of 1 and p[3] = 0.5 (ratio
    // 0.5), the sizes are 11, 5.5 and 2.75. The next size, 1.375, falls below 1.4, so the radii
    // are {11, 5, 2} and distinct is 3.
    float s = float(maxRadius() - 1) * params->p[0][0] * params->previewscalingfactor + 1.0f;
    const float q = 0.6f * params->p[3][0] + 0.2f;
    int previous = -1;
    for (;;) {
        l.sizes.push_back(s);
        const float next = s * q;
        const int k = int(s);
        if (k >= 1 && k != previous)
            ++l.distinct;
        // A size whose whole part repeats adds no radius. The clamps can still produce equal
        // neighbouring radii; for example, width/4 = 3 turns 11 and 5 into 3 and 3.
        if (k != previous) {
            // The radius is limited to the grids and to a quarter of the image.
            const int v = std::min({std::max(k, 1), width / 4, height / 4, maxRadius()});
            l.radii.push_back(v);
        }
        previous = k;
        // A ratio of 1 or more (a damaged record) would never end.
        if (!(next >= 1.4f) || !(next < s))
            break;
        s = next;
    }
    // The strength is divided over the distinct levels, so the levels together apply roughly
    // 15·p[2].
    l.strength = 15.0f * params->p[2][0] * (1.0f / float(std::max(1, l.distinct)));
    return l;
}

void MP_shapeShakeKernel(const float* estimate, int v, float gamma, float fraction, MP_ShakeKernel* kernel)
{
    constexpr int R = Kernel::R, N = Kernel::N;
    float K[N * N];
    auto idx = [](int dx, int dy) { return (dy + R) * N + dx + R; };
    // kmin is the smallest positive estimate and kmax the largest. Entries at or below kmin become
    // weight 0 below.
    float kmin = 1.0f, kmax = 0.0f;
    for (int dy = -v; dy <= v; ++dy)
        for (int dx = -v; dx <= v; ++dx) {
            const float e = estimate[idx(dx, dy)];
            if (e > 0.0f && e < kmin)
                kmin = e;
            if (e > kmax)
                kmax = e;
        }
    float range = kmax - kmin;
    // When all entries are equal the range is 0; using 1 avoids a division by zero, and every
    // weight becomes 0.
    if (!(range > 0.0f))
        range = 1.0f;
    // The taper 1 − d² uses d = r² / (2v²), which reaches 0 at the corners. Example: v = 3, dx =
    // 3, dy = 0 gives d = 0.5 and a factor of 0.75.
    const float H = 1.0f / (2.0f * float(v) * float(v));
    for (int dy = -v; dy <= v; ++dy)
        for (int dx = -v; dx <= v; ++dx) {
            const float e = estimate[idx(dx, dy)];
            // Below the smallest positive entry (0 or a negative estimate) a
            // power of the negative difference would be NaN.
            float k = e > kmin ? std::pow((e - kmin) / range, gamma) : 0.0f;
            const float d = float(dx * dx + dy * dy) * H;
            k *= 1.0f - d * d;
            K[idx(dx, dy)] = k;
        }
    const float cells = float((2 * v + 1) * (2 * v + 1));
    // The threshold falls by 5% per step until at least `fraction` of the cells reach it, for at
    // most 200 steps. Example: v = 3 has 49 cells, so fraction 0.05 needs 3 cells.
    float T = 1.0f;
    int count = 0;
    for (int step = 0; step < 200; ++step) {
        T *= 0.95f;
        count = 0;
        for (int dy = -v; dy <= v; ++dy)
            for (int dx = -v; dx <= v; ++dx)
                count += K[idx(dx, dy)] >= T ? 1 : 0;
        if (float(count) / cells >= fraction)
            break;
    }
    std::memset(kernel->weights, 0, sizeof kernel->weights);
    std::memset(kernel->rowSum, 0, sizeof kernel->rowSum);
    kernel->radius = v;
    kernel->kept = 0;
    kernel->total = 0;
    // firstRow and lastRow start inverted, so a kernel with no positive weight leaves the row loop
    // in gainAt empty, which yields a gain of 1.
    kernel->firstRow = v + 1;
    kernel->lastRow = -v - 1;
    for (int dy = -v; dy <= v; ++dy) {
        int left = v, right = -v;
        for (int dx = -v; dx <= v; ++dx) {
            const float k = K[idx(dx, dy)];
            if (!(k >= T))
                continue;
            // kept counts every cell at or above T, even one whose weight truncates to 0. Only
            // positive weights widen the row span and add to rowSum.
            ++kernel->kept;
            // k is at most 1 (a normalised value raised to a power, times a taper between 0 and
            // 1), so ki lies in 0..255.
            const int ki = int(255.0f * k);
            kernel->at(dx, dy) = ki;
            if (ki > 0) {
                left = std::min(left, dx);
                right = std::max(right, dx);
                kernel->rowSum[dy + R] += ki;
            }
        }
        kernel->left[dy + R] = left;
        kernel->right[dy + R] = right;
        kernel->total += kernel->rowSum[dy + R];
        if (right >= left) {
            kernel->firstRow = std::min(kernel->firstRow, dy);
            kernel->lastRow = std::max(kernel->lastRow, dy);
        }
    }
}

// ---- workers ------------------------------------------------------------------------------

void MP_calcPixelKernelSharpen_NoiseLUTSlice(TaskFuncParams t)
{
    // Noise 0 fills the table with 1s; noise 1 fills it with sqrt(i·kUnit). The range is clipped
    // to the table's 65536 entries.
    const float n = MP_shakeJobOf(t).noise;
    const int end = std::min(t.yend, 65536);
    for (int i = std::max(0, t.ystart); i < end; ++i)
        MP_ShakeNoiseTable[i] = (1.0f - n) + std::sqrt(float(i) * kUnit) * n;
}

void MP_calcPixelKernelSharpen_LumPlane(TaskFuncParams t) { MP_calcLumPlane16Weighted(t); }

void MP_calcPixelKernelRGBSharpen_ChannelPlane(TaskFuncParams t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    for (int y = t.ystart; y < t.yend; ++y) {
        const size_t base = size_t(y) * size_t(c.width);
        for (int x = 0; x < c.width; ++x)
            c.planeOut[base + size_t(x)] = c.source[(base + size_t(x)) * 3 + size_t(c.channel)];
    }
}

void MP_calcPixelKernelSharpen_KernelRows(TaskFuncParams t)
{
    const MP_ShakeJob& c = MP_shakeJobOf(t);
    const int v = c.radius, d = std::max(1, c.sampleStep), w = c.width;
    // The sample grid is centred and keeps v + 1 pixels from the edges, so every shifted read
    // stays inside the image. Example: width 100, v = 3 gives hx = 46; with d = 5 there are 19
    // columns, x = 4..94.
    const int hx = c.width / 2 - v - 1, hy = c.height / 2 - v - 1;
    const int nx = hx >= 0 ? 2 * hx / d + 1 : 0, ny = hy >= 0 ? 2 * hy / d + 1 : 0;
    // When the image is too small for any sample, nx·ny is 0. The floor of 0.001 avoids a division
    // by zero, and every estimate then comes out as 1.
    const float invNs = 1.0f / std::max(0.001f, float(nx) * float(ny));
    const float t1 = 1.0f - c.type;
    // Type chooses what is compared: below 0.001 only luminance differences, above 0.999 only
    // detail-mask differences (summed exactly in int64), and in between a mix of the two weighted
    // by type.
    const int mode = c.type < 0.001f ? 0 : (c.type > 0.999f ? 1 : 2);
    for (int dy = t.ystart; dy <= t.yend; ++dy) {
        // Every offset's sum runs over the samples in the same order (rows
        // outer, columns inner), whatever the bands.
        float S[Kernel::N] = {};
        int64_t Si[Kernel::N] = {};
        for (int j = 0; j < ny; ++j) {
            const int y = c.height / 2 - hy + j * d;
            const size_t row = size_t(y) * size_t(w), shifted = size_t(y + dy) * size_t(w);
            for (int i = 0; i < nx; ++i) {
                const int x = w / 2 - hx + i * d;
                const int L0 = c.plane[row + size_t(x)], D0 = c.mask[row + size_t(x)];
                const uint16_t* lp = c.plane + shifted + size_t(x);
                const uint16_t* dp = c.mask + shifted + size_t(x);
                for (int dx = -v; dx <= v; ++dx) {
                    const int dL = int(lp[dx]) - L0, dD = int(dp[dx]) - D0;
                    float& s = S[dx + Kernel::R];
                    if (mode == 0) {
                        const float e = float(dL) * kUnit;
                        s += e * e;
                    } else if (mode == 1) {
                        Si[dx + Kernel::R] += int64_t(dD) * int64_t(dD);
                    } else {
                        const float e = float(dL) * t1 * kUnit + float(dD) * c.type * kUnit;
                        s += e * e;
                    }
                }
            }
        }
        // out points at the centre column of kernel row dy in the shared estimate, so each band
        // writes only its own rows.
        float* out = c.estimate + (dy + Kernel::R) * Kernel::N + Kernel::R;
        for (int dx = -v; dx <= v; ++dx) {
            float s = S[dx + Kernel::R];
            if (mode == 1)
                s = float(Si[dx + Kernel::R]) * kUnit * kUnit;
            // The estimate is one minus the root-mean-square difference, so offsets where the
            // shifted image matches best score highest. The zero offset scores exactly 1.
            out[dx] = 1.0f - std::sqrt(s * invNs);
        }
    }
}

// These four entry points instantiate the two row variants for the luminance form and the
// per-channel form.
void MP_calcPixelKernelSharpen_Rows(TaskFuncParams t) { sharpenRows<false>(t); }
void MP_calcPixelKernelSharpen_RowsMasked(TaskFuncParams t) { sharpenRowsMasked<false>(t); }
void MP_calcPixelKernelRGBSharpen_Rows(TaskFuncParams t) { sharpenRows<true>(t); }
void MP_calcPixelKernelRGBSharpen_RowsMasked(TaskFuncParams t) { sharpenRowsMasked<true>(t); }

void MP_calcPixelKernelSharpen_BlendRows(TaskFuncParams t)
{
    const MP_ShakeJob& j = MP_shakeJobOf(t);
    // The sharpened pixel from processed is returned as the result; blendRows then mixes it using
    // the mode and opacity set in the job.
    blendRows(blendContextOf(j), t.ystart, t.yend, [&](int x, int y, const float*, float r[3]) {
        const uint16_t* p = j.processed + (size_t(y) * size_t(j.width) + size_t(x)) * 3;
        r[0] = toUnit(p[0]);
        r[1] = toUnit(p[1]);
        r[2] = toUnit(p[2]);
    });
}

int MP_calcPixelKernelSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    // The luminance form: one gain per pixel for all channels, with an optional colour map.
    return shakeDriver(false, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params)
{
    // The per-channel form: every level runs once for each of the three channels, and a zero
    // sample stays zero.
    return shakeDriver(true, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params);
}
