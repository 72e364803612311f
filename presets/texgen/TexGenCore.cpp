/*
 * Shared helpers of the texture generator: pixel writes with rounding, lattice value noise and its
 * octave sum, cellular noise, HSV conversion, the name seed, normal-map building and corner
 * fading. Every random value comes from hash or rnd of integer lattice coordinates and a seed, and
 * lattice indices pass through wrap, so the patterns repeat over the unit square and no state is
 * kept between calls.
 */
#include "TexGenCore.h"

void TexImage::set(int x, int y, float r, float g, float b)
{
    uint16_t* p = at(x, y);
    // Clamps, then scales with +0.5 rounding: 0.5 becomes 32768.
    p[0] = uint16_t(texgen::clamp01(r) * 65535.0f + 0.5f);
    p[1] = uint16_t(texgen::clamp01(g) * 65535.0f + 0.5f);
    p[2] = uint16_t(texgen::clamp01(b) * 65535.0f + 0.5f);
}

namespace texgen {

float tileNoise(float u, float v, int cx, int cy, uint32_t seed)
{
    const float x = u * float(cx), y = v * float(cy);
    const float fx0 = std::floor(x), fy0 = std::floor(y);
    const int x0 = wrap(int(fx0), cx), y0 = wrap(int(fy0), cy);
    // At the last cell the right and lower neighbours wrap to 0, so u = 1 meets u = 0 seamlessly.
    const int x1 = x0 + 1 == cx ? 0 : x0 + 1, y1 = y0 + 1 == cy ? 0 : y0 + 1;
    float tx = x - fx0, ty = y - fy0;
    // The fade 3t² − 2t³ has zero slope at 0 and 1, so the noise shows no creases at cell borders.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = rnd(uint32_t(x0), uint32_t(y0), seed), b = rnd(uint32_t(x1), uint32_t(y0), seed);
    const float c = rnd(uint32_t(x0), uint32_t(y1), seed), d = rnd(uint32_t(x1), uint32_t(y1), seed);
    return mix(mix(a, b, tx), mix(c, d, tx), ty);
}

float tileFbm(float u, float v, int cells, int octaves, uint32_t seed)
{
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Each octave offsets the seed by 7919 so the layers differ. Doubling the cell count keeps
        // it an integer, so every octave still tiles.
        sum += amp * tileNoise(u, v, cells, cells, seed + uint32_t(o) * 7919u);
        norm += amp;
        amp *= 0.5f;
        cells *= 2;
    }
    // Divided by the weight sum so the result stays on 0..1; three octaves weigh 0.5 + 0.25 +
    // 0.125 = 0.875.
    return sum / norm;
}

Cellular tileCells(float u, float v, int cells, uint32_t seed)
{
    const float x = u * float(cells), y = v * float(cells);
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    // Large sentinels make the first candidate point always the nearest.
    Cellular r{1e9f, 1e9f, 0};
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            const uint32_t wx = uint32_t(wrap(gx, cells)), wy = uint32_t(wrap(gy, cells));
            // The position uses the unwrapped cell so distances across the border are true, while
            // the jitter uses the wrapped cell, so cell −1 matches cell cells − 1.
            const float px = float(gx) + rnd(wx, wy, seed), py = float(gy) + rnd(wx, wy, seed + 1u);
            const float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
            if (d < r.f1) {
                r.f2 = r.f1;
                r.f1 = d;
                r.id = hash(wx, wy, seed);
            } else if (d < r.f2) {
                r.f2 = d;
            }
        }
    return r;
}

std::array<float, 3> hsv(float h, float s, float v)
{
    // Keeps only the fraction of the hue, so 1.25 acts as 0.25.
    h = h - std::floor(h);
    const float c = v * s, hp = h * 6.0f, x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    const float m = v - c;
    const int k = int(hp) % 6;
    const float t[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    return {t[k][0] + m, t[k][1] + m, t[k][2] + m};
}

uint32_t seedOf(const char* text)
{
    // FNV-1a offset basis and prime, folding in each byte up to the terminator.
    uint32_t h = 2166136261u;
    for (; *text; ++text) {
        h ^= uint8_t(*text);
        h *= 16777619u;
    }
    return h;
}

void heightToNormalMap(const std::vector<float>& height, TexImage& out, float strength)
{
    const int w = out.width, h = out.height;
    for (int y = 0; y < h; ++y) {
        // Neighbours wrap around at the edges, so the slopes of a tiling height field tile too.
        const int yu = y == 0 ? h - 1 : y - 1, yd = y + 1 == h ? 0 : y + 1;
        for (int x = 0; x < w; ++x) {
            const int xl = x == 0 ? w - 1 : x - 1, xr = x + 1 == w ? 0 : x + 1;
            const float dx = height[size_t(y) * w + xr] - height[size_t(y) * w + xl];
            const float dy = height[size_t(yd) * w + x] - height[size_t(yu) * w + x];
            // A flat area gives red and blue 0.5; strength scales the slope before clamping.
            out.set(x, y, 0.5f + dx * strength, height[size_t(y) * w + x], 0.5f + dy * strength);
        }
    }
}

void blackCorners(TexImage& img)
{
    const float reach = 0.06f * float(std::min(img.width, img.height));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float dx = float(std::min(x, img.width - 1 - x)), dy = float(std::min(y, img.height - 1 - y));
            // A row at least reach away from both the top and bottom edges has no texel near a
            // corner, so x jumps to the end of that row.
            if (dy >= reach) {
                x = img.width;
                continue;
            }
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= reach)
                continue;
            // The factor is 0 at the corner texel and rises to 1 at distance reach; a 512 x 512
            // picture has a reach of 30.72.
            const float f = smooth(0.0f, reach, d);
            uint16_t* p = img.at(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(float(p[c]) * f);
        }
}

} // namespace texgen
