// What the non-local-means kernels share: the window sizes and filter
// strengths, the table and float-copy workers, and the driver's start, row
// passes and end.
#include "MP_DNHDFrame.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace mp_denoise {
namespace {

// The quality index of HD and UHD, bounded to the ten-entry tables.
int hdQualityIndex(float position)
{
    // Adding 0.1 before truncating lifts values just under a whole number. For example, position
    // 1/3 gives 3.1, which is index 3, and position 1 gives 9.1, which is index 9. NaN or a
    // negative position fails the test and gives index 0.
    const float q = position * 9.0f + 0.1f;
    if (!(q >= 0.0f))
        return 0;
    return std::min(9, int(q));
}

// The search radius of U2HD: (position x 49 + 1) + 0.001, bounded to 1..50.
int hdU2Radius(float position)
{
    // Position 0.5 gives 25.501, which truncates to 25. Position 1 gives 50.001, which caps at 50.
    // NaN or a negative result fails the first test and gives 1.
    const float v = (position * 49.0f + 1.0f) + 0.001f;
    if (!(v >= 1.0f))
        return 1;
    return v >= 50.0f ? 50 : int(v);
}

// Both switches start on. The setters further down store them, and the readers load them with
// relaxed order.
std::atomic<bool> g_hdInteriorRoad{true};
std::atomic<bool> g_hdVectorLanes{true};

// A reported thread count of zero or less still yields one thread, so the divisions by thread and
// band counts stay defined.
int hdThreads() { return std::max(1, MP_UI_GetThreadCount()); }

// The template holds only the record and the context. Callers fill in the row, column and band
// fields before each run, and workers get the context back through hdContextOf.
TaskFuncParams hdTemplate(const HDJobContext* c, const MP_Params* params)
{
    TaskFuncParams t;
    t.params = params;
    t.context = const_cast<HDJobContext*>(c);
    return t;
}

// Entries [ystart, yend) of the weight table exp(-(i / 65535)^2 / h^2).
void hdWeightSlice(const TaskFuncParams& t)
{
    const HDJobContext& c = hdContextOf(t);
    // The index is scaled by kUnit twice, so entry i holds exp(-(i·kUnit)²/h²). Entry 0 is 1, and
    // the weights fall as the distance index grows.
    const float inv = 1.0f / (c.h * c.h);
    for (int i = t.ystart; i < t.yend; ++i) {
        const float f = float(i);
        MP_SharedLUT[i] = std::exp(-(((f * kUnit) * f) * kUnit) * inv);
    }
}

} // namespace
} // namespace mp_denoise

// K is the patch radius and L the search radius. HD at position 0 gives K 1 and L 1, and at
// position 1 gives K 2 and L 10. UHD keeps K 2 with L from 11 to 20. U2HD takes L from hdU2Radius.
// IterHD keeps K 1 with L from 1 to 10.
MP_HDRadii MP_HDLumRadii(MP_HDSize size, float position)
{
    static constexpr int kHD[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    MP_HDRadii r;
    switch (size) {
    case MP_HDSize::HD:
        r.K = kHD[mp_denoise::hdQualityIndex(position)];
        r.L = mp_denoise::hdQualityIndex(position) + 1;
        break;
    case MP_HDSize::UHD:
        r.K = 2;
        r.L = mp_denoise::hdQualityIndex(position) + 11;
        break;
    case MP_HDSize::U2HD:
        r.K = 2;
        r.L = mp_denoise::hdU2Radius(position);
        break;
    case MP_HDSize::IterHD:
        r.K = 1;
        r.L = mp_denoise::hdQualityIndex(position) + 1;
        break;
    }
    // Only UHD and U2HD set the round factor here. For example, L 20 gives 2, L 50 gives 6, and
    // any L below 16 gives 1.
    if (size == MP_HDSize::UHD || size == MP_HDSize::U2HD)
        r.roundFactor = std::max(1, r.L / 8);
    return r;
}

MP_HDRadii MP_HDChromaRadii(MP_HDSize size, float position)
{
    // Chroma maps IterHD onto the HD table, so its K follows kHD rather than staying 1. The round
    // factor is always 1.
    MP_HDRadii r = MP_HDLumRadii(size == MP_HDSize::IterHD ? MP_HDSize::HD : size, position);
    r.roundFactor = 1;
    return r;
}

// At psf 1 the root term is 0 and the first factor is 1, so the result is s²·0.09 + 1e-6. The
// small constant keeps h above zero when s or psf is 0, so 1/h² in the weight table stays finite.
float MP_HDLumStrength(float s, float psf)
{
    return (1.0f - std::pow(1.0f - psf, 0.5f)) * ((s * s * psf) * 0.09f) + 0.000001f;
}

float MP_HDChromaStrength(float s, float psf)
{
    // This is the same shape as the luminance strength with three times the factor (0.27 against
    // 0.09).
    return 0.000001f + 0.27f * (s * s) * psf * (1.0f - std::pow(1.0f - psf, 0.5f));
}

// For a 4000 × 3000 image on 8 threads, √12e6 ≈ 3464, and 3464/512 truncates to 6. A round factor
// of 2 then gives 12 rounds.
int MP_HDLumRounds(int width, int height, int threads, int roundFactor)
{
    const float root = std::sqrt(float(width) * float(height));
    const int R = std::max(1, int(root / float(std::max(1, threads) * 64)));
    return R * std::max(1, roundFactor);
}

void MP_calcHDWeightTableSlice(TaskFuncParams t)
{
    mp_denoise::hdWeightSlice(t);
    // The spline LUT is filled over the same slice of entries as the weight table, from parameter
    // slot 2.
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[2]);
}

void MP_calcHDWeightTableSliceSlot(TaskFuncParams t)
{
    mp_denoise::hdWeightSlice(t);
    // The context's slot is clamped to a valid parameter index before p[] is read.
    const int slot = std::clamp(mp_denoise::hdContextOf(t).splineSlot, 0, MP_MAX_PARAMETER - 1);
    MP_calcSplineLUTFromSlot(t.ystart, t.yend, MP_CurveLUT, t.params->p[slot]);
}

void MP_calcHDFloatRGBRows(TaskFuncParams t)
{
    const mp_denoise::HDJobContext& c = mp_denoise::hdContextOf(t);
    // Each pixel has three samples, so the element range of a row slice is rows × width × 3.
    const size_t begin = size_t(t.ystart) * size_t(c.width) * 3, end = size_t(t.yend) * size_t(c.width) * 3;
    for (size_t i = begin; i < end; ++i)
        c.copy[i] = float(c.source[i]) * mp_denoise::kUnit;
}

void MP_calcHDFloatRGBLRows(TaskFuncParams t)
{
    const mp_denoise::HDJobContext& c = mp_denoise::hdContextOf(t);
    const size_t begin = size_t(t.ystart) * size_t(c.width), end = size_t(t.yend) * size_t(c.width);
    // The copy holds four floats per pixel: R, G, B and the weighted luminance. The luminance is
    // also written to the separate plane when one exists.
    for (size_t p = begin; p < end; ++p) {
        const uint16_t* s = c.source + p * 3;
        float* f = c.copy + p * 4;
        const float R = float(s[0]) * mp_denoise::kUnit, G = float(s[1]) * mp_denoise::kUnit, B = float(s[2]) * mp_denoise::kUnit;
        f[0] = R;
        f[1] = G;
        f[2] = B;
        f[3] = (c.lumg * G + c.lumr * R) + c.lumb * B;
        if (c.lumPlane)
            c.lumPlane[p] = f[3];
    }
}

void MP_HDSetInteriorRoad(bool on) { mp_denoise::g_hdInteriorRoad.store(on); }
void MP_HDSetVectorLanes(bool on) { mp_denoise::g_hdVectorLanes.store(on); }

namespace mp_denoise {

bool hdInteriorRoad() { return g_hdInteriorRoad.load(std::memory_order_relaxed); }

bool hdVectorLanes()
{
#if defined(__x86_64__) && defined(__GNUC__)
    // The CPU check runs once. Vector lanes are used only when AVX2 is present and the switch is
    // on.
    static const bool has = __builtin_cpu_supports("avx2");
#else
    static const bool has = false;
#endif
    return has && g_hdVectorLanes.load(std::memory_order_relaxed);
}

HDPatchWeights hdPatchWeights(int K, float a)
{
    HDPatchWeights g;
    // K is clamped to the table size. With a = 1, as beginHDCall sets it, the centre weight is 1
    // and offset (1, 0) weighs e⁻¹.
    g.K = std::clamp(K, 0, kHDMaxK);
    const float inv = 1.0f / (a * a);
    for (int v = -g.K; v <= g.K; ++v)
        for (int u = -g.K; u <= g.K; ++u)
            g.w[v + g.K][u + g.K] = std::exp(-float(u * u + v * v) * inv);
    return g;
}

int beginHDCall(HDJobContext& c, bool* blend, const HDCallSetup& setup, int width, int height,
                const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    // For example, four floats plus the plane gives five floats, or 20 bytes per pixel, with
    // kHDVectorSlack floats added at the end. Each sum is checked against SIZE_MAX before it is
    // formed.
    const uint64_t floats = uint64_t(setup.floatsPerPixel) + (setup.lumPlane ? 1 : 0);
    size_t copyBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), floats * 4, &copyBytes) ||
        copyBytes > SIZE_MAX - kHDVectorSlack * sizeof(float))
        return MP_OUTOFMEMORY;
    copyBytes += kHDVectorSlack * sizeof(float);
    size_t extraBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), uint64_t(std::max(0, setup.extraBytes)), &extraBytes) ||
        extraBytes > SIZE_MAX - copyBytes)
        return MP_OUTOFMEMORY;
    // One buffer holds the float copy, then the luminance plane inside copyBytes, then the extra
    // bytes.
    auto* copy = static_cast<float*>(MP_GetBuffer(copyBytes + extraBytes));
    if (!copy)
        return MP_OUTOFMEMORY;

    // One distance array per band, taken here so that a band never finds
    // itself without one.
    const int bands = MP_MT_BandCount(hdThreads());
    // The window side is 2L + 1. Each band's distance array holds side² candidates plus slack,
    // times the distances per candidate.
    const size_t side = size_t(2 * setup.L + 1);
    const size_t stride = (side * side + kHDVectorSlack) * size_t(setup.distancesPerCandidate);
    // The window's runs of eight for the vector sweep of the luminance kernels.
    const int jobs = setup.lumPlane ? int(side) * int((side + 7) / 8) : 0;
    size_t distanceBytes = 0;
    if (!MP_SafeBufferSize(uint64_t(stride), uint64_t(bands), sizeof(float), &distanceBytes) ||
        distanceBytes > SIZE_MAX - size_t(jobs) * sizeof(HDVectorJob) - alignof(HDVectorJob))
        return MP_OUTOFMEMORY;
    // The distance bytes are rounded up to HDVectorJob's alignment so the job array can follow the
    // distances in the same malloc block.
    const size_t jobsAt = (distanceBytes + alignof(HDVectorJob) - 1) / alignof(HDVectorJob) * alignof(HDVectorJob);
    auto* distances = static_cast<float*>(std::malloc(jobsAt + size_t(jobs) * sizeof(HDVectorJob)));
    if (!distances)
        return MP_OUTOFMEMORY;
    auto* vectorJobs = reinterpret_cast<HDVectorJob*>(reinterpret_cast<char*>(distances) + jobsAt);
    int jobCount = 0;
    if (setup.lumPlane) {
        // Jobs cover the diamond |dx| + |dy| ≤ L in runs of at most eight per row, and k is the
        // candidate's index in window order. For L = 2 the row dy = 0 gives one run of 5, and the
        // whole window holds 13 candidates.
        int k = 0;
        for (int dy = -setup.L; dy <= setup.L; ++dy) {
            const int r = setup.L - std::abs(dy);
            for (int dx = -r; dx <= r; dx += 8) {
                const int count = std::min(8, r - dx + 1);
                vectorJobs[jobCount++] = {long(dy) * long(width) + long(dx), k, count};
                k += count;
            }
        }
    }
    // On failure only the distance block is freed here.
    if (MP_prepareGeometry(width, height, setup.maskSlot, params) != MP_SUCCESS) {
        std::free(distances);
        return MP_OUTOFMEMORY;
    }

    c.width = width;
    c.height = height;
    c.source = source;
    c.output = destination;
    c.copy = copy;
    // The plane starts after width·height·floatsPerPixel floats. Its slack is zeroed so reads past
    // the last pixel see zeros.
    c.lumPlane = setup.lumPlane ? copy + size_t(width) * size_t(height) * size_t(setup.floatsPerPixel) : nullptr;
    if (c.lumPlane)
        std::fill(c.lumPlane + size_t(width) * size_t(height),
                  c.lumPlane + size_t(width) * size_t(height) + kHDVectorSlack, 0.0f);
    c.h = setup.h;
    c.a = 1.0f;
    c.K = setup.K;
    c.L = setup.L;
    const Layer layer = layerOf(params, setup.layerSlot);
    c.blendMode = layer.mode;
    c.opacity = layer.opacity;
    c.maskSlot = setup.maskSlot;
    c.splineSlot = setup.splineSlot;
    c.masks = MP_preparedGeometryNeeded() > 0;
    c.lumr = params->lumr;
    c.lumg = params->lumg;
    c.lumb = params->lumb;
    c.distances = distances;
    c.distanceStride = stride;
    c.vectorJobs = vectorJobs;
    c.vectorJobCount = jobCount;
    c.extra = extraBytes > 0 ? reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(copy) + copyBytes) : nullptr;
    *blend = blendCondition(layer, c.masks);

    TaskFuncParams t = hdTemplate(&c, params);
    // The table is built first and the float copy second. The row passes read both.
    MP_MT_RunTableBands(setup.tableWorker, &t, MP_LUT_SIZE, hdThreads());
    MP_MT_RunSinglePass(setup.copyWorker, &t, height);
    return MP_SUCCESS;
}

void runInterleavedRounds(MP_TaskFunc worker, const HDJobContext* c, const MP_Params* params, int rounds)
{
    const int bands = MP_MT_BandCount(hdThreads());
    const int h = c->height;
    TaskFuncParams t = hdTemplate(c, params);
    for (int r = 0; r < rounds; ++r) {
        // For example, h = 1000 in 3 rounds gives the slices 0–333, 333–666 and 666–1000. Progress
        // is reported after every round, even an empty one.
        const int first = std::max(0, int(float(r) / float(rounds) * float(h)));
        const int end = std::min(h, int(float(r + 1) / float(rounds) * float(h)));
        if (end > first) {
            t.ystart = first;
            t.yend = end;
            t.xend = c->width;
            t.bandcount = bands;
            // Each band gets its own index as its first column and as its distance array, with the
            // band count as bandcount.
            for (int i = 0; i < bands; ++i) {
                t.band = i;
                t.xstart = i;
                MP_MT_RunTask(worker, &t);
            }
            MP_MT_WaitAll();
        }
        MP_ReportKernelProgress(float(r + 1) / float(rounds));
    }
}

void runShortRounds(MP_TaskFunc worker, const HDJobContext* c, const MP_Params* params, bool everyRound)
{
    const int threads = hdThreads();
    const int bands = MP_MT_BandCount(threads);
    const int h = c->height;
    // For example, 1000 rows on 8 threads give 1000/128, or 7 rounds.
    const int rounds = std::max(1, h / (threads * 16));
    TaskFuncParams t = hdTemplate(c, params);
    t.xend = c->width;
    t.bandcount = bands;
    int start = 0;
    for (int k = 0; k < rounds; ++k) {
        for (int l = 1; l <= bands; ++l) {
            // start carries over from one range to the next, so the ranges join up across bands
            // and rounds, and empty ranges are skipped.
            const int end = MP_MT_BandEnd(k, l, bands, rounds, h);
            if (end <= start)
                continue;
            t.ystart = start;
            t.yend = end;
            t.band = l - 1;
            MP_MT_RunTask(worker, &t);
            start = end;
        }
        MP_MT_WaitAll();
        // Unless every round reports, progress is reported in rounds 0, 4, 8 and so on.
        if (everyRound || k % 4 == 0)
            MP_ReportKernelProgress(float(start) / float(h));
    }
}

int endHDCall(HDJobContext& c)
{
    // Only the distance block is freed. The float copy came from MP_GetBuffer.
    std::free(c.distances);
    c.distances = nullptr;
    // An abort flag set during the passes turns the result into MP_ABORTED even when every round
    // ran.
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace mp_denoise
