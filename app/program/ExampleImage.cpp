// Writes the program's example photograph: a landscape at low sun, with a
// sky gradient, a bright sun and its glow (sunlit highlights near white),
// distant hills and a dark, textured foreground. It is made by this program
// at build time, so the image is ours and the same on every machine.
// Usage: ExampleImage <path.jpg> [width height]
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
// A repeatable hash noise in 0..1.
float Noise(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth noise of a grid cell size, bilinear between the corners.
float SmoothNoise(float x, float y, float cell)
{
    const float gx = x / cell;
    const float gy = y / cell;
    const int ix = int(std::floor(gx));
    const int iy = int(std::floor(gy));
    const float fx = gx - float(ix);
    const float fy = gy - float(iy);
    const float top = Noise(ix, iy) * (1.0f - fx) + Noise(ix + 1, iy) * fx;
    const float bottom = Noise(ix, iy + 1) * (1.0f - fx) + Noise(ix + 1, iy + 1) * fx;
    return top * (1.0f - fy) + bottom * fy;
}

float Mix(float a, float b, float t)
{
    return a + (b - a) * t;
}

struct Colour
{
    float r, g, b;
};

Colour Pixel(int x, int y, int width, int height)
{
    const float u = float(x) / float(width);
    const float v = float(y) / float(height); // 0 at the top
    const float horizon = 0.58f + 0.06f * std::sin(u * 6.2f) + 0.03f * std::sin(u * 17.0f + 1.3f);
    const float hills = 0.66f + 0.05f * std::sin(u * 3.1f + 0.7f) + 0.02f * SmoothNoise(float(x), 0.0f, 23.0f);
    const float sunX = 0.72f;
    const float sunY = 0.42f;
    const float aspect = float(width) / float(height);
    const float d = std::sqrt((u - sunX) * (u - sunX) * aspect * aspect + (v - sunY) * (v - sunY));

    Colour c;
    if (v < horizon) {
        // Sky: deep blue above, warm haze towards the horizon, the sun and its glow.
        const float t = v / horizon;
        c = {Mix(0.10f, 0.95f, t * t), Mix(0.22f, 0.72f, t * t), Mix(0.55f, 0.50f, t)};
        const float glow = std::exp(-d * 7.0f);
        c.r += 0.9f * glow;
        c.g += 0.75f * glow;
        c.b += 0.45f * glow;
        if (d < 0.035f)
            c = {1.0f, 0.99f, 0.94f};
        const float cloud = SmoothNoise(float(x), float(y) * 3.0f, 60.0f);
        if (cloud > 0.72f && t < 0.8f) {
            const float k = (cloud - 0.72f) * 2.5f;
            c = {Mix(c.r, 1.0f, k), Mix(c.g, 0.93f, k), Mix(c.b, 0.85f, k)};
        }
    } else if (v < hills) {
        // Distant hills, lit from the side of the sun.
        const float light = 0.35f + 0.25f * (1.0f - std::fabs(u - sunX));
        const float n = SmoothNoise(float(x), float(y), 9.0f);
        c = {0.20f * light + 0.05f * n, 0.28f * light + 0.06f * n, 0.30f * light + 0.04f * n};
    } else {
        // Dark foreground: grass texture, stones and sunlit tips.
        const float depth = (v - hills) / (1.0f - hills);
        const float coarse = SmoothNoise(float(x), float(y), 14.0f);
        const float fine = Noise(x, y);
        const float blades = 0.5f + 0.5f * std::sin(float(x) * 0.9f + coarse * 6.0f);
        float g = 0.05f + 0.10f * coarse + 0.06f * fine * blades;
        g *= 1.0f - 0.5f * depth;
        c = {g * 0.8f, g * 1.1f, g * 0.5f};
        if (fine > 0.985f && depth < 0.5f)
            c = {0.85f, 0.75f, 0.45f}; // sunlit tips
    }
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f)};
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ExampleImage <path.jpg> [width height]\n");
        return 2;
    }
    const int width = argc >= 4 ? std::atoi(argv[2]) : 1200;
    const int height = argc >= 4 ? std::atoi(argv[3]) : 800;
    if (width <= 0 || height <= 0)
        return 2;
    FreeImage_Initialise(FALSE);
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    if (!bitmap)
        return 1;
    for (int y = 0; y < height; ++y) {
        // FreeImage stores the bottom row first.
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const Colour c = Pixel(x, y, width, height);
            line[FI_RGBA_RED] = BYTE(c.r * 255.0f + 0.5f);
            line[FI_RGBA_GREEN] = BYTE(c.g * 255.0f + 0.5f);
            line[FI_RGBA_BLUE] = BYTE(c.b * 255.0f + 0.5f);
            line += 3;
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, argv[1], JPEG_QUALITYSUPERB) != 0;
    FreeImage_Unload(bitmap);
    FreeImage_DeInitialise();
    return saved ? 0 : 1;
}
