#pragma once
// What the kernel benchmarks share: one test image (gradients with a fine
// pattern) kept between benchmarks of the same size, and an engine started
// with a given thread count, restarted only when the count changes.

#include "BenchEngine.h"

#include "engine/core/MP_State.h"

#include <QThread>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <vector>

inline std::vector<uint16_t>& benchImage(int w, int h)
{
    static std::vector<uint16_t> img;
    static int iw = 0, ih = 0;
    if (iw != w || ih != h) {
        img.assign(size_t(w) * size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(size_t(y) * w + x) * 3 + c] =
                        uint16_t((x * 40000 / w + y * 20000 / h + c * 3000 + ((x * 7 + y * 13) % 97) * 50) % 65536);
        iw = w;
        ih = h;
    }
    return img;
}

// A photograph-like test image for the blur and contrast kernels: gradients,
// block edges and fine texture, kept between benchmarks of the same size.
inline std::vector<uint16_t>& benchEdgeImage(int w, int h)
{
    static std::vector<uint16_t> img;
    static int iw = 0, ih = 0;
    if (iw != w || ih != h) {
        img.assign(size_t(w) * size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int v = 8000 + x * 30000 / w + y * 15000 / h + c * 2500 + ((x * 7 + y * 13) % 97) * 60;
                    if ((x / (w / 12)) % 2 == (y / (h / 8)) % 2)
                        v += 9000;
                    img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(v, 65535));
                }
        iw = w;
        ih = h;
    }
    return img;
}

// The 144 MB copy of the 6000 x 4000 edge image, for scale.
inline void benchMemcpy144MB(benchmark::State& state)
{
    std::vector<uint16_t>& img = benchEdgeImage(6000, 4000);
    std::vector<uint16_t> out(img.size(), 1);
    for (auto _ : state) {
        std::memcpy(out.data(), img.data(), img.size() * 2);
        benchmark::DoNotOptimize(out.data());
    }
}
