#pragma once
// A kernel that exists only to drive the artistic driver frame in tests and
// benchmarks: it inverts every channel. The plain worker writes 65535 - v (by
// rows, or by pixel while byPixel is set); the blend worker
// hands (65535 - v) / 65535 to the blend step. Combo slot 0, area masks in
// slot 1. It counts the bands each worker ran and can record their rows.

#include "engine/kernels/artistic/MP_ArtFrame.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace art_test {

inline mp_artistic::KernelJobContext context;
inline TaskFuncParams task;

inline std::atomic<int> plainBands{0};
inline std::atomic<int> blendBands{0};
inline std::atomic<bool> recordBands{false};
inline std::atomic<bool> byPixel{false};
inline std::mutex bandsMutex;
inline std::vector<std::pair<int, int>> bands;

inline void resetCounts()
{
    plainBands = 0;
    blendBands = 0;
    std::lock_guard<std::mutex> lock(bandsMutex);
    bands.clear();
}

inline void noteBand(const TaskFuncParams& t)
{
    if (!recordBands)
        return;
    std::lock_guard<std::mutex> lock(bandsMutex);
    bands.emplace_back(t.ystart, t.yend);
}

inline void invertPlain(TaskFuncParams t)
{
    plainBands.fetch_add(1);
    noteBand(t);
    mp_artistic::plainRowSpans(t, [](const mp_artistic::KernelJobContext& c, int, const uint16_t* s, uint16_t* d) {
        // Fixed chunks through a local buffer vectorise also in place.
        constexpr size_t chunk = 96;
        const size_t n = size_t(c.width) * 3;
        size_t i = 0;
        for (; i + chunk <= n; i += chunk) {
            uint16_t v[chunk];
            for (size_t j = 0; j < chunk; ++j)
                v[j] = uint16_t(65535 - s[i + j]);
            for (size_t j = 0; j < chunk; ++j)
                d[i + j] = v[j];
        }
        for (; i < n; ++i)
            d[i] = uint16_t(65535 - s[i]);
    });
}

// The same by pixel.
inline void invertPlainPixels(TaskFuncParams t)
{
    plainBands.fetch_add(1);
    noteBand(t);
    mp_artistic::plainRows(t, [](const mp_artistic::KernelJobContext&, int, int, const uint16_t* s, uint16_t* d) {
        d[0] = uint16_t(65535 - s[0]);
        d[1] = uint16_t(65535 - s[1]);
        d[2] = uint16_t(65535 - s[2]);
    });
}

inline void invertBlend(TaskFuncParams t)
{
    blendBands.fetch_add(1);
    noteBand(t);
    mp_artistic::blendRows(t, [](const mp_artistic::KernelJobContext&, int, int, const uint16_t* s, float E[3]) {
        E[0] = float(65535 - s[0]) * MP_INV65535;
        E[1] = float(65535 - s[1]) * MP_INV65535;
        E[2] = float(65535 - s[2]) * MP_INV65535;
    });
}

inline mp_artistic::DriverSpec spec(mp_artistic::Output output,
                                    MP_ProgressCadence cadence = MP_ProgressCadence::Every8th)
{
    mp_artistic::DriverSpec s;
    s.comboSlot = 0;
    s.geometrySlot = 1;
    s.output = output;
    s.cadence = cadence;
    s.plain = byPixel ? invertPlainPixels : invertPlain;
    s.blend = invertBlend;
    return s;
}

inline int invert(mp_artistic::Output output, int width, int height, const uint16_t* source, uint16_t* target,
                  const MP_Params* params, MP_ProgressCadence cadence = MP_ProgressCadence::Every8th)
{
    return mp_artistic::runDriver(spec(output, cadence), context, task, width, height, source, target, params);
}

} // namespace art_test
