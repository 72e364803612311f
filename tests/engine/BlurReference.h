#pragma once
// Helpers of the blur and colour-map tests: reproducible images, a thread
// count switch and a direct (non-running-sum) reference box blur.
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<uint16_t> randomPixels(size_t count, uint32_t seed, int lo = 0, int hi = 65535)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<uint16_t> v(count);
    for (auto& x : v)
        x = uint16_t(d(gen));
    return v;
}

// Restarts the engine with the given thread count (quietly).
inline void setThreads(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Init("", threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
}

// One stage of the reference blur along rows (vertical = false) or columns:
// out = ((S >> 8) * (65536 / window)) >> 8 with S the sum over the window
// pos - left .. pos + right, positions repeated at the edges or wrapped.
inline std::vector<uint16_t> referenceStage(const std::vector<uint16_t>& in, int w, int h, int channels, int left,
                                            int right, bool vertical, bool wrap)
{
    std::vector<uint16_t> out(in.size());
    const uint32_t m = uint32_t(65536 / (left + right + 1));
    const int n = vertical ? h : w;
    auto index = [&](int j) {
        if (wrap)
            return ((j % n) + n) % n;
        return std::clamp(j, 0, n - 1);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                uint32_t s = 0;
                for (int j = -left; j <= right; ++j) {
                    const int xx = vertical ? x : index(x + j);
                    const int yy = vertical ? index(y + j) : y;
                    s += in[(size_t(yy) * w + xx) * channels + c];
                }
                out[(size_t(y) * w + x) * channels + c] = uint16_t(((s >> 8) * m) >> 8);
            }
    return out;
}

// Passes of radius radii[i] (each limited to w - 1) with 2r + 1 windows, or
// 2r windows (x - r + 1 .. x + r) when narrow is set.
inline std::vector<uint16_t> referenceBlur(std::vector<uint16_t> img, int w, int h, int channels,
                                           const std::vector<int>& radii, bool wrap = false, bool narrow = false)
{
    for (int r : radii) {
        r = std::min(r, w - 1);
        if (r <= 0)
            continue;
        const int left = narrow ? r - 1 : r;
        img = referenceStage(img, w, h, channels, left, r, false, wrap);
        img = referenceStage(img, w, h, channels, left, r, true, wrap);
    }
    return img;
}
