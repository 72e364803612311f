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

// ---- standard images of the kernel tests ------------------------------------------

// Every sample of every pixel the given value per channel.
inline Image constantRGB48(int w, int h, int r, int g, int b)
{
    const int v[3] = {r, g, b};
    return makeRGB48(w, h, [&](int, int, int c) { return v[c]; });
}

// Ramps over x: channel c runs from 0 to 65535 across the width, green
// reversed and blue at half slope, so the channels differ.
inline Image rampRGB48(int w, int h)
{
    return makeRGB48(w, h, [w](int x, int, int c) {
        const int v = w > 1 ? int(int64_t(x) * 65535 / (w - 1)) : 0;
        return c == 0 ? v : (c == 1 ? 65535 - v : v / 2);
    });
}

// Seeded noise: the same seed gives the same image on every machine.
inline Image noiseRGB48(int w, int h, uint32_t seed)
{
    uint32_t s = seed * 2654435761u + 1u;
    return makeRGB48(w, h, [&s](int, int, int) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return int(s & 0xFFFF);
    });
}

// A vertical edge: `low` left of column `edge`, `high` from it on.
inline Image stepEdgeRGB48(int w, int h, int edge, int low, int high)
{
    return makeRGB48(w, h, [=](int x, int, int) { return x < edge ? low : high; });
}

// One pixel of `value` at (x0, y0) on a `ground` background.
inline Image impulseRGB48(int w, int h, int x0, int y0, int value, int ground = 0)
{
    return makeRGB48(w, h, [=](int x, int y, int) { return x == x0 && y == y0 ? value : ground; });
}

// A 16-bit value through the kernels' float round trip: (int)(v / 65535 x 65535).
inline int rt(int v) { return int(float(v) * 1.5259022e-5f * 65535.0f); }
