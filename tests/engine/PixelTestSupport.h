#pragma once
// RGB48 test images made from a function, for the pixel utility tests.

#include <cstdint>
#include <functional>
#include <vector>

using Image = std::vector<uint16_t>;

// fill(x, y, channel) gives each sample.
inline Image makeRGB48(int w, int h, const std::function<int(int, int, int)>& fill)
{
    Image img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(fill(x, y, c));
    return img;
}

// A pattern with different values in every channel, row and column.
inline Image patternRGB48(int w, int h)
{
    return makeRGB48(w, h, [](int x, int y, int c) { return (x * 2731 + y * 977 + c * 20011 + x * y * 13) & 0xFFFF; });
}

inline const uint16_t* pixelAt(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }
