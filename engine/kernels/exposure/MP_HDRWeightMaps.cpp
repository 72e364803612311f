// The shared frame of the HDR weight-map kernels and the ones that weigh one
// pixel at a time through a 65536-entry table.

#include "MP_HDRWeightMaps.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Types.h"
#include "engine/core/MP_State.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>

// Named rather than anonymous: the engine builds in unity batches.
namespace hdr_pixel_maps {

// Job context of this family; one kernel runs at a time.
struct WeightMapJob
{
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* table = nullptr;
    float weight = 0.0f, daynight = 0.0f, bilateralpower = 1.0f, globalev = 1.0f;
    // The encoded value that average writes to every pixel.
    uint16_t constant = 1;
    int wr = 0, wg = 0, wb = 0; // fixed-point luminance weights
};
WeightMapJob job;

struct WeightParams
{
    float weight, daynight, bilateralpower, globalev;
};

WeightParams readParams(const MP_Params* p)
{
    const float w = p->p[2][0] * 2.0f;
    // The same mapping as the neighbourhood kernels, with span 1.99: weight (2 p[2][0])^3 and
    // bilateralpower (1 - p[1][0]) x 1.99 + 0.001.
    return {w * w * w, p->p[3][0], (1.0f - p->p[1][0]) * 1.99f + 0.001f, p->p[5][0]};
}

// The job of one call; the luminance weights as trunc(weight x lumScale).
void setJob(int width, const uint16_t* source, uint16_t* destination, const MP_Params* p, float lumScale)
{
    const WeightParams w = readParams(p);
    job.width = width;
    job.source = source;
    job.destination = destination;
    job.weight = w.weight;
    job.daynight = w.daynight;
    job.bilateralpower = w.bilateralpower;
    job.globalev = w.globalev;
    job.wr = int(p->lumr * lumScale);
    job.wg = int(p->lumg * lumScale);
    job.wb = int(p->lumb * lumScale);
}

inline int lumIndex(const uint16_t* s)
{
    // With the x16383 weights of the table kernels, a white pixel gives 65531, so the index stays
    // inside the 65536-entry table.
    return uint16_t((int(s[0]) * job.wr + int(s[1]) * job.wg + int(s[2]) * job.wb) >> 14);
}

inline int maxIndex(const uint16_t* s)
{
    // The brightest channel serves as the table index, for maxentropy and rgbabsdist.
    return std::max({s[0], s[1], s[2]});
}

// ---- tables ---------------------------------------------------------------------

inline float unit(int i)
{
    return float(i) * MP_INV65535;
}

float entropyEntry(int i)
{
    const float g = std::pow(unit(i), job.globalev);
    // Weighs by distance from white: g = 1 gives 0, and with daynight 0 a black pixel gets
    // globalev x weight.
    return (1.0f - std::fabs(job.daynight - g)) * (job.globalev * job.weight * std::fabs(1.0f - g));
}

float maxEntropyEntry(int i)
{
    // Shifts i by 0.001 before scaling so that index 0 still has a finite log2; h is then -g log2
    // g.
    const float g = std::pow((float(i) * 0.999f + 0.001f) * MP_INV65535, job.globalev);
    const float h = -(std::log2(g) * g);
    return (1.0f - std::fabs(job.daynight - h)) * h * job.weight;
}

float absDistEntry(int i)
{
    const float c = unit(i);
    // white runs from 1 to 1.5 as daynight goes from 0 to 1. With daynight 0 the entry is (1 -
    // c)^2 x weight x globalev.
    const float white = job.daynight * 0.5f + 1.0f;
    return (1.0f - std::fabs(job.daynight - c)) * job.weight * (std::fabs(white - c) * job.globalev / white);
}

float distanceEntry(int i)
{
    const float g = std::pow(unit(i), job.globalev);
    // t = log2(2 - 2|0.5 - g|): mid-grey g = 0.5 gives 1 and black or white gives 0, so mid-tones
    // weigh most.
    const float t = std::log2(1.0f - 2.0f * std::fabs(0.5f - g) + 1.0f);
    const float u = std::pow(t, job.bilateralpower);
    return (1.0f - std::fabs(job.daynight - u)) * u * job.weight;
}

template <float (*Entry)(int)>
void tableBand(TaskFuncParams t)
{
    // Each entry is encoded once, so the pixel pass is a single lookup per pixel.
    for (int i = t.ystart; i < t.yend; ++i)
        job.table[i] = MP_encodeHDRWeight(Entry(i));
}

// The rgrbgb kernel's two float tables.
void rgrbgbTables(TaskFuncParams t)
{
    for (int i = t.ystart; i < t.yend; ++i) {
        // MP_SharedLUT is indexed by the chroma value a and MP_CurveLUT by the luminance l, both
        // computed in rgrbgbRows.
        MP_SharedLUT[i] = std::pow(unit(i), job.bilateralpower);
        MP_CurveLUT[i] = (1.0f - std::fabs(job.daynight - std::pow(unit(i), job.globalev))) * job.weight;
    }
}

// ---- pixel passes ------------------------------------------------------------------

template <int (*Index)(const uint16_t*)>
void tableRows(TaskFuncParams t)
{
    const uint16_t* table = job.table;
    const size_t w = size_t(job.width);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w;
        size_t x = 0;
        // Two pixels per step, then the last pixel of an odd width.
        for (; x + 2 <= w; x += 2, s += 6) {
            const uint16_t a = table[Index(s)], b = table[Index(s + 3)];
            d[x] = a;
            d[x + 1] = b;
        }
        for (; x < w; ++x, s += 3)
            d[x] = table[Index(s)];
    }
}

void constantRows(TaskFuncParams t)
{
    const size_t w = size_t(job.width);
    // The band's rows are filled whole, and the source is never read.
    std::fill(job.destination + size_t(t.ystart) * w, job.destination + size_t(t.yend) * w, job.constant);
}

void rgrbgbRows(TaskFuncParams t)
{
    const size_t w = size_t(job.width);
    const int wr = job.wr, wg = job.wg, wb = job.wb;
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w;
        for (size_t x = 0; x < w; ++x, s += 3) {
            const int r = s[0], g = s[1], b = s[2];
            // Each difference weighs with the channel that takes no part in it.
            const int a = std::min(65535, (std::abs(r - g) * wb + std::abs(r - b) * wg + std::abs(g - b) * wr) >> 14);
            const int l = std::min(65535, (r * wr + g * wg + b * wb) >> 14);
            d[x] = MP_encodeHDRWeight(std::min(MP_SharedLUT[a] * MP_CurveLUT[l], 1.0f));
        }
    }
}

int runPixelPass(MP_TaskFunc rows, int height)
{
    TaskFuncParams task;
    task.context = &job;
    return MP_MT_RunPasses(rows, &task, height, MP_UI_GetThreadCount(), MP_ProgressCadence::Never);
}

// Table pass (one band per thread), then the pixel pass through the table.
int runTableKernel(MP_TaskFunc fill, MP_TaskFunc rows, int width, int height, const uint16_t* source,
                   uint16_t* destination, const MP_Params* params)
{
    // One 16-bit entry for every possible index.
    auto* table = static_cast<uint16_t*>(MP_GetBuffer(65536 * sizeof(uint16_t)));
    if (!table)
        return MP_OUTOFMEMORY;
    // The x16383 weights keep lumIndex inside the table.
    setJob(width, source, destination, params, 16383.0f);
    job.table = table;
    TaskFuncParams task;
    task.context = &job;
    const int threads = std::max(1, MP_UI_GetThreadCount());
    MP_MT_RunTableBands(fill, &task, 65536, threads, 64);
    // An unfinished table must not reach the map.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    // The pixel pass's result is the kernel's result.
    return runPixelPass(rows, height);
}

} // namespace hdr_pixel_maps


int MP_calcPixelHDRaverage(int width, int height, const uint16_t*, uint16_t* destination, int, int,
                           const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    hdr_pixel_maps::job.width = width;
    hdr_pixel_maps::job.destination = destination;
    // average writes the encoded p[2][0] to every pixel, with no table and no abort check.
    hdr_pixel_maps::job.constant = MP_encodeHDRWeight(params->p[2][0]);
    return runPixelPass(constantRows, height);
}

int MP_calcPixelFastHDRentropy(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    return runTableKernel(tableBand<entropyEntry>, tableRows<lumIndex>, width, height, source, destination, params);
}

int MP_calcPixelFastHDRmaxentropy(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    return runTableKernel(tableBand<maxEntropyEntry>, tableRows<maxIndex>, width, height, source, destination,
                          params);
}

int MP_calcPixelFastHDRabsdist(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                               const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    return runTableKernel(tableBand<absDistEntry>, tableRows<lumIndex>, width, height, source, destination, params);
}

int MP_calcPixelFastHDRrgbabsdist(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                  const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    return runTableKernel(tableBand<absDistEntry>, tableRows<maxIndex>, width, height, source, destination, params);
}

int MP_calcPixelFastHDRdistance(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                                const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    return runTableKernel(tableBand<distanceEntry>, tableRows<lumIndex>, width, height, source, destination,
                          params);
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, const uint16_t* source, uint16_t* destination, int, int,
                              const MP_Params* params)
{
    using namespace hdr_pixel_maps;
    // This kernel uses x16384; rgrbgbRows caps both of its indices at 65535 itself.
    setJob(width, source, destination, params, 16384.0f);
    TaskFuncParams task;
    task.context = &hdr_pixel_maps::job;
    MP_MT_RunTableBands(rgrbgbTables, &task, 65536, std::max(1, MP_UI_GetThreadCount()), 64);
    // As in runTableKernel, an aborted table fill returns before any pixel is written.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    return runPixelPass(rgrbgbRows, height);
}
