// The two 3 x 3 filters of a mask: a dark mean that pulls bright values
// towards darker neighbours, and the exact median. Both ping-pong between the
// mask and the engine scratch buffer, one band per thread.
#include "MP_MaskHelpers.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
struct FilterJob
{
    const uint16_t* in;
    uint16_t* out;
    int w, h;
};

// The nine values of the window around (x, y), rows and columns repeated at
// the borders, in the order of the rows above, at and below.
template <class Pixel>
void filterRows(const TaskFuncParams& t, Pixel&& pixel)
{
    const auto& j = *static_cast<const FilterJob*>(t.context);
    const size_t w = size_t(j.w);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* rows[3] = {j.in + size_t(std::max(y - 1, 0)) * w, j.in + size_t(y) * w,
                                   j.in + size_t(std::min(y + 1, j.h - 1)) * w};
        uint16_t* out = j.out + size_t(y) * w;
        for (int x = 0; x < j.w; ++x) {
            const int xl = std::max(x - 1, 0), xr = std::min(x + 1, j.w - 1);
            int v[9];
            for (int r = 0; r < 3; ++r) {
                v[r * 3] = rows[r][xl];
                v[r * 3 + 1] = rows[r][x];
                v[r * 3 + 2] = rows[r][xr];
            }
            out[x] = uint16_t(pixel(v));
        }
    }
}

void darkMeanBand(TaskFuncParams t)
{
    static const int weights[9] = {8, 16, 8, 16, 0, 16, 8, 16, 8};
    filterRows(t, [](const int* v) {
        const int c = v[4];
        int sum = 0, count = 0;
        for (int k = 0; k < 9; ++k)
            if (v[k] < c) {
                sum += v[k] * weights[k];
                count += weights[k];
            }
        return (c + sum) / (1 + count);
    });
}

inline void sortPair(int& a, int& b)
{
    const int lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

void medianBand(TaskFuncParams t)
{
    filterRows(t, [](int* p) {
        // The 19-exchange median network for nine values.
        sortPair(p[1], p[2]); sortPair(p[4], p[5]); sortPair(p[7], p[8]);
        sortPair(p[0], p[1]); sortPair(p[3], p[4]); sortPair(p[6], p[7]);
        sortPair(p[1], p[2]); sortPair(p[4], p[5]); sortPair(p[7], p[8]);
        sortPair(p[0], p[3]); sortPair(p[5], p[8]); sortPair(p[4], p[7]);
        sortPair(p[3], p[6]); sortPair(p[1], p[4]); sortPair(p[2], p[5]);
        sortPair(p[4], p[7]); sortPair(p[4], p[2]); sortPair(p[6], p[4]);
        sortPair(p[4], p[2]);
        return p[4];
    });
}

int runFilter(MP_TaskFunc worker, int passes, int width, int height, uint16_t* mask)
{
    size_t bytes = 0;
    void* scratch = nullptr;
    if (width > 0 && height > 0 && MP_SafeBufferSize(uint64_t(width), uint64_t(height), 2, &bytes))
        scratch = MP_GetBuffer(bytes);
    if (!mask)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_NORESOLUTION;
    if (!scratch)
        return MP_OUTOFMEMORY;
    auto* spare = static_cast<uint16_t*>(scratch);
    FilterJob job{mask, spare, width, height};
    TaskFuncParams task;
    task.context = &job;
    const int bands = std::clamp(MP_UI_GetThreadCount(), 1, MP_MAX_THREADS);
    for (int k = 0; k < passes; ++k) {
        job.in = (k & 1) ? spare : mask;
        job.out = (k & 1) ? mask : spare;
        MP_MT_RunSinglePass(worker, &task, height, bands);
    }
    // A stopped pass leaves the spare plane unfinished: it is not copied back.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    if (passes > 0 && (passes & 1))
        std::memcpy(mask, spare, bytes);
    return MP_SUCCESS;
}
} // namespace

int MP_MT_DarkMeanFilter3x3(int passes, int width, int height, uint16_t* mask)
{
    return runFilter(darkMeanBand, passes, width, height, mask);
}

int MP_MT_MedianFilter3x3(int passes, int width, int height, uint16_t* mask)
{
    return runFilter(medianBand, passes, width, height, mask);
}
