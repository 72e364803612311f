// The retinex cores: the input plane, the cascade of recursive Gaussians with
// the sum of their logarithms, the colour restoration and the stretch to
// 16 bits. Every pass is cut into clamp(threads, 1, 64) bands.
#include "MP_RetinexCore.h"
#include "MP_RetinexFilter.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "MP_ToneMapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace mp_tonemap {
namespace {

// Lines the filters carry side by side (for columns one cache line of floats
// and more per row), each with the arithmetic of a single line.
constexpr int columnBlock = 16;

// Computes a multi-scale retinex image into the caller's RGB48 result. multiScaleRetinex fills the
// file-scope job, then for each channel (or once for luminance) builds a float input plane. For
// each sigma it blurs the rows, then the columns, with the recursive Gaussian and adds the log of
// the blurred plane into one interleaved accumulator slot. Colour restoration then turns the
// averaged log sum into the restored value per channel, and the stretch maps it to 16 bits.
// Workers read job directly, so each field must be set before the pass that uses it. Each band
// gets its own pair of line buffers.
struct RetinexJob
{
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    const uint16_t* colourMap = nullptr;
    float* work = nullptr;        // the plane being blurred
    float* accumulator = nullptr; // three floats per pixel
    uint16_t* result = nullptr;
    int channel = 0; // the input channel, or the accumulator slot of the log passes
    // On the first scale the log pass overwrites the slot, so the accumulator needs no clearing.
    bool firstScale = true;
    // Turns the sum of logs over all scales into their mean in the restoration passes.
    float invScaleCount = 1.0f;
    float stretchLow = 0.0f;
    float stretchSpan = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    bool lumColourMap = false;
    MP_GaussCoefs coefs;
    double* lineBuffers = nullptr; // per band: two buffers of lineLength values
    // (max(width, height) + 3) x columnBlock doubles per buffer: one sample per position for every
    // line of a block, plus three border samples.
    size_t lineLength = 0;
};

RetinexJob job;

// Band t.band owns two consecutive buffers. This relies on lineBuffers being sized for the same
// band count passed to runPass.
double* bandBuffers(const TaskFuncParams& t) { return job.lineBuffers + size_t(t.band) * 2 * job.lineLength; }

// Rows, then columns, in blocks of neighbouring lines.
void rowFilterSlice(TaskFuncParams t)
{
    double* w1 = bandBuffers(t);
    double* w2 = w1 + job.lineLength;
    const ptrdiff_t w = job.width;
    for (int y = t.ystart; y < t.yend; y += columnBlock)
        recursiveGaussLines<columnBlock>(job.work + ptrdiff_t(y) * w, job.width, 1, w,
                                         std::min(columnBlock, t.yend - y), job.coefs, w1, w2);
}

// Here the item range of the pass is columns, since the pass runs over width items. Sixteen
// neighbouring columns share cache lines with each sample read.
void columnFilterSlice(TaskFuncParams t)
{
    double* w1 = bandBuffers(t);
    double* w2 = w1 + job.lineLength;
    for (int x = t.ystart; x < t.yend; x += columnBlock)
        recursiveGaussLines<columnBlock>(job.work + x, job.height, job.width, 1, std::min(columnBlock, t.yend - x),
                                         job.coefs, w1, w2);
}

void channelInputSlice(TaskFuncParams t)
{
    // value / 256 + 1 lies in [1, 257), so every later log is finite and non-negative.
    for (int p = t.ystart; p < t.yend; ++p)
        job.work[p] = float(job.source[size_t(p) * 3 + size_t(job.channel)]) / 256.0f + 1.0f;
}

void lumInputSlice(TaskFuncParams t)
{
    for (int p = t.ystart; p < t.yend; ++p) {
        const uint16_t* s = job.source + size_t(p) * 3;
        if (job.lumColourMap) {
            const uint16_t* m = job.colourMap + size_t(p) * 3;
            // The colour-map weights are 15-bit, so dividing by 32767 brings them to unit scale
            // before the same /256 + 1 mapping.
            job.work[p] = (float(s[0]) * float(m[0]) + float(s[1]) * float(m[1]) + float(s[2]) * float(m[2])) /
                              32767.0f / 256.0f +
                          1.0f;
        } else {
            job.work[p] =
                (job.lumr * float(s[0]) + job.lumg * float(s[1]) + job.lumb * float(s[2])) / 256.0f + 1.0f;
        }
    }
}

void logSlice(TaskFuncParams t)
{
    // The accumulator holds three floats per pixel; slot job.channel is written with a stride of
    // 3.
    float* acc = job.accumulator + job.channel;
    if (job.firstScale) {
        for (int p = t.ystart; p < t.yend; ++p)
            acc[size_t(p) * 3] = std::log(job.work[p]);
    } else {
        for (int p = t.ystart; p < t.yend; ++p)
            acc[size_t(p) * 3] += std::log(job.work[p]);
    }
}

void colourRestoreSlice(TaskFuncParams t)
{
    for (int p = t.ystart; p < t.yend; ++p) {
        const uint16_t* s = job.source + size_t(p) * 3;
        float* acc = job.accumulator + size_t(p) * 3;
        const float L = std::log(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        for (int c = 0; c < 3; ++c) {
            const float v = float(s[c]) + 1.0f;
            // The first factor is log(128 v) minus the log of the channel sum. The second is the
            // channel's log minus the mean log of its blurred planes. For a grey pixel of 1000 per
            // channel, the first factor is about 11.761 - 8.007 = 3.754.
            acc[c] = (std::log(128.0f * v) - L) * (std::log(v) - acc[c] * job.invScaleCount);
        }
    }
}

void lumColourRestoreSlice(TaskFuncParams t)
{
    for (int p = t.ystart; p < t.yend; ++p) {
        const uint16_t* s = job.source + size_t(p) * 3;
        float* acc = job.accumulator + size_t(p) * 3;
        const float L = std::log(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        // The luminance variant has a single blurred log sum, in slot 2, which every channel uses.
        // It is read before the loop because acc[2] is overwritten in the last iteration.
        const float u = acc[2];
        for (int c = 0; c < 3; ++c) {
            // Channel values are floored at 8 before the logs.
            const float h = std::max(float(s[c]) + 1.0f, 8.0f);
            acc[c] = (std::log(128.0f * h) - L) * (std::log(h) - u * job.invScaleCount);
        }
    }
}

void stretchSlice(TaskFuncParams t)
{
    for (int i = t.ystart; i < t.yend; ++i) {
        // Maps [stretchLow, stretchLow + stretchSpan] to 0 to 65535 over all three floats of each
        // pixel. With stretch 2 the window is 14 to 26, so 20 gives 32767.
        const float v = (job.accumulator[i] - job.stretchLow) * 65535.0f / job.stretchSpan;
        // NaN fails both tests and becomes 0.
        job.result[i] = v >= 65535.0f ? 65535 : (v > 0.0f ? uint16_t(int(v)) : 0);
    }
}

void runPass(MP_TaskFunc worker, int items, int bands)
{
    TaskFuncParams t;
    // The task carries no params or context; the workers take everything from job.
    MP_MT_RunSinglePass(worker, &t, items, bands);
}

void report(float fraction) { MP_ReportKernelProgress(fraction); }

// Blurs the work plane through the scale cascade and sums the logarithms into
// accumulator slot `slot`; progress runs from `done` to `done + share`.
void blurAndLog(const float* sigmas, int scales, int slot, int pixels, int bands, float done, float share)
{
    job.channel = slot;
    for (int j = 0; j < scales; ++j) {
        job.coefs = MP_calcGaussCoefs(double(sigmas[j]));
        runPass(rowFilterSlice, job.height, bands);
        runPass(columnFilterSlice, job.width, bands);
        // Set after the blur but before the log pass, which is the only pass that reads it.
        job.firstScale = j == 0;
        runPass(logSlice, pixels, bands);
        report(0.7f * (done + share * float(j + 1) / float(scales)));
    }
}
} // namespace

int multiScaleRetinex(const uint16_t* source, uint16_t* result, int width, int height, float stretch, int scales,
                      bool luminance, const MP_Params* params, const uint16_t* colourMap)
{
    size_t accBytes = 0, planeBytes = 0;
    // The last test keeps width x height x 3 within int, since the stretch pass counts items as
    // pixels * 3.
    if (!MP_SafeBufferSize(uint64_t(width), uint64_t(height), 12, &accBytes) ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 4, &planeBytes) || accBytes / 12 > size_t(INT32_MAX / 3))
        return MP_OUTOFMEMORY;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    const int bands = std::clamp(threads, 1, MP_MAX_THREADS);
    // Covers the longer of rows and columns, so one buffer size serves both filter directions.
    const size_t lineLength = size_t(std::max(width, height) + 3) * columnBlock;
    // The accumulator comes from MP_GetBuffer and is not freed here, unlike work and lines.
    auto* accumulator = static_cast<float*>(MP_GetBuffer(accBytes));
    auto* work = accumulator ? static_cast<float*>(std::malloc(planeBytes)) : nullptr;
    auto* lines = work ? static_cast<double*>(std::malloc(lineLength * 2 * size_t(bands) * sizeof(double))) : nullptr;
    if (!lines) {
        std::free(work);
        return MP_OUTOFMEMORY;
    }

    float sigmas[5];
    // The count may change: it is clamped to 1 to 5, which fits sigmas[5].
    scales = MP_calcRetinexScales(width, height, scales, sigmas);
    const int pixels = width * height;
    job = RetinexJob{};
    job.width = width;
    job.height = height;
    job.source = source;
    job.colourMap = colourMap;
    job.work = work;
    job.accumulator = accumulator;
    job.result = result;
    job.invScaleCount = 1.0f / float(scales);
    job.lumr = params->lumr;
    job.lumg = params->lumg;
    job.lumb = params->lumb;
    job.lumColourMap = colourMap != nullptr && MP_UI_GetOptionBits() >= 1;
    job.lineBuffers = lines;
    job.lineLength = lineLength;

    if (luminance) {
        runPass(lumInputSlice, pixels, bands);
        // Luminance uses accumulator slot 2, the slot lumColourRestoreSlice reads.
        blurAndLog(sigmas, scales, 2, pixels, bands, 0.0f, 1.0f);
    } else {
        for (int ch = 0; ch < 3; ++ch) {
            job.channel = ch;
            runPass(channelInputSlice, pixels, bands);
            blurAndLog(sigmas, scales, ch, pixels, bands, float(ch) / 3.0f, 1.0f / 3.0f);
        }
    }
    report(0.7f);
    runPass(luminance ? lumColourRestoreSlice : colourRestoreSlice, pixels, bands);
    report(0.8f);
    job.stretchLow = 20.0f - 3.0f * stretch;
    job.stretchSpan = 6.0f * stretch;
    // A zero width would divide by zero.
    if (job.stretchSpan == 0.0f)
        job.stretchSpan = 1.0f;
    runPass(stretchSlice, pixels * 3, bands);
    report(0.9f);
    std::free(lines);
    std::free(work);
    return MP_UI_GetAbort() ? MP_ABORTED : MP_SUCCESS;
}

} // namespace mp_tonemap
