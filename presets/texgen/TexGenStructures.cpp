// Structures: the cube sheet, the normal maps (glass, brushed metal, waves,
// puzzle pieces) and the seamless reliefs (cloth, cracks, linen, stone,
// chalk grain, paper). Everything that tiles is built from lattices that
// repeat over the picture, so the wrap edge shows no seam.
#include "TexGen.h"

#include <cstring>

using namespace texgen;

// Draws eight isometric cubes of growing size down the left edge of a cleared black image, each in
// its own 64-row band. Cube S has half-size Q = 2S + 1, so S = 1 fills a 6-pixel square at row 0
// and S = 8 a 34-pixel square starting at row 448. The loop bounds skip pixels outside the image,
// so a short image simply loses the lower cubes.
void TexGenCubeSheet(TexImage& img)
{
    std::fill(img.rgb.begin(), img.rgb.end(), uint16_t(0));
    for (int S = 1; S <= 8; ++S) {
        const int Q = 2 * S + 1, top = 64 * (S - 1);
        const float cx = float(Q), cy = float(Q);
        // A cube seen from a corner: a hexagon standing on a point, its three
        // faces meeting in the middle.
        const float R = float(Q) - 1.0f, halfWidth = R * 0.8660254f;
        for (int y = 0; y < 2 * Q && top + y < img.height; ++y)
            for (int x = 0; x < 2 * Q && x < img.width; ++x) {
                const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
                // The two tests cut a hexagon with a point at top and bottom: |dx| bounds the two
                // upright sides at R·cos 30°, and |dy| + |dx|·tan 30° bounds the four slanted
                // ones; for S = 1, R = 2 and the half-width is about 1.73.
                if (std::fabs(dx) > halfWidth || std::fabs(dy) + std::fabs(dx) * 0.57735f > R)
                    continue;
                const float angle = std::atan2(-dy, dx) * 180.0f / PI; // up is positive
                float shade;
                // The angle splits the hexagon into three 120° sectors: 30° to 150° is the top
                // face, beyond 150° or below −90° the left face, and −90° to 30° the right face.
                if (angle >= 30.0f && angle <= 150.0f)
                    shade = 1.2f; // top face
                else if (angle > 150.0f || angle < -90.0f)
                    shade = 0.85f; // left face
                else
                    shade = 0.6f; // right face
                // A thin darker edge between the faces.
                const float edge = std::min({std::fabs(angle - 30.0f), std::fabs(angle - 150.0f),
                                             std::fabs(angle + 90.0f)});
                // Pixels within 4° of any of the three face boundaries darken by a fifth, except
                // inside radius 1, where all three boundaries meet.
                if (edge < 4.0f && std::sqrt(dx * dx + dy * dy) > 1.0f)
                    shade *= 0.8f;
                // Shade maps linearly onto two thirds of full scale: 1.0 gives 43690, the top
                // face's 1.2 gives 52428, and an edge pixel of the right face gives 0.48 × 43690 ≈
                // 20971.
                const uint16_t word = uint16_t(std::min(65535.0f, shade * 43690.0f));
                uint16_t* p = img.at(x, top + y);
                p[0] = p[1] = p[2] = word;
            }
    }
}

namespace {

// A puzzle edge's knob: a round tongue in the middle of the edge, pointing one way or the other.
float knob(float t, float direction)
{
    // A Gaussian bump centred on the middle of the edge, 0.22 cell widths high and 0.11 wide: at t
    // = 0.5 the edge moves 0.22 cells, at t = 0.61 about 0.081, and near the corners almost
    // nothing, so the corners stay on the straight grid.
    const float d = (t - 0.5f) / 0.11f;
    return direction * 0.22f * std::exp(-d * d);
}

// Builds a height field of puzzle pieces about 128 pixels wide, each starting at 0.25 on its
// outline and rising with the pixel distance to the nearest knob-bent edge over a 7-pixel bevel.
// The column and row counts are whole, so w = 500 gives 3 columns of 166.67 pixels, and a picture
// narrower than 128 pixels is a single column.
std::vector<float> puzzleHeight(int w, int h, uint32_t seed)
{
    const int cols = std::max(1, w / 128), rows = std::max(1, h / 128);
    const float cw = float(w) / float(cols), ch = float(h) / float(rows);
    const float bevel = 7.0f;
    std::vector<float> height(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / cw, v = float(y) / ch;
            const int i = int(u), j = int(v);
            const float fu = u - float(i), fv = v - float(j);
            // Nearest vertical and horizontal edge, each with its knob.
            const int ve = fu < 0.5f ? i : i + 1, he = fv < 0.5f ? j : j + 1;
            // A knob's direction is keyed by the edge's own index and the cell row, so the cells
            // on both sides of an edge (one sees ve = i + 1, the other ve = i) get the same
            // result. Wrapping the indices makes the last edge repeat the first, which keeps the
            // tile seamless.
            const float vd = rnd(uint32_t(wrap(ve, cols)), uint32_t(wrap(j, rows)), seed) < 0.5f ? -1.0f : 1.0f;
            // Horizontal edges use seed + 5, so a horizontal and a vertical edge with the same
            // indices do not share a direction.
            const float hd = rnd(uint32_t(wrap(i, cols)), uint32_t(wrap(he, rows)), seed + 5u) < 0.5f ? -1.0f : 1.0f;
            // The offset from the edge bent by the knob, in cell units, scaled back to pixels by
            // the cell size so that the bevel is the same width along both axes.
            const float dv = std::fabs((u - float(ve)) - knob(fv, vd)) * cw;
            const float dh = std::fabs((v - float(he)) - knob(fu, hd)) * ch;
            const float d = std::min(dv, dh);
            height[size_t(y) * w + x] = 0.25f + 0.5f * smooth(0.0f, bevel, d);
        }
    return height;
}
} // namespace

// Fills a height field by kind and turns it into a normal map with a strength chosen per kind. Any
// kind other than puzzle, wave or metal, a misspelt one included, produces glass.
void TexGenNormalMap(TexImage& img, const char* kind, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    std::vector<float> height(size_t(w) * h);
    float strength = 4.0f;
    if (std::strcmp(kind, "puzzle") == 0) {
        height = puzzleHeight(w, h, seed);
        strength = 1.5f;
    } else if (std::strcmp(kind, "wave") == 0) {
        // Waves with whole periods across the picture.
        const int k1 = 3 + variant, k2 = 5 + 2 * variant;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = float(x) / float(w), v = float(y) / float(h);
                // All four frequencies are whole numbers, so each sine completes whole periods
                // over u and v in [0, 1) and meets itself at the wrap. Variant 0 gives sin 2π(3u +
                // v) and sin(2π(u − 5v) + 1.3).
                const float a = std::sin(2.0f * PI * (float(k1) * u + float(variant % 2 + 1) * v));
                const float b = std::sin(2.0f * PI * (float(variant + 1) * u - float(k2) * v) + 1.3f);
                const float n = tileFbm(u, v, 4, 3, seed);
                height[size_t(y) * w + x] = 0.5f + 0.22f * a + 0.14f * b + 0.12f * (n - 0.5f);
            }
        strength = 6.0f;
    } else if (std::strcmp(kind, "metal") == 0) {
        // Brushed or hammered metal, by variant.
        const bool hammered = variant % 3 == 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = float(x) / float(w), v = float(y) / float(h);
                float value;
                if (hammered) {
                    const Cellular c = tileCells(u, v, 10 + variant, seed);
                    value = 0.35f + 0.4f * clamp01(c.f1) + 0.1f * tileNoise(u, v, 32, 32, seed + 3u);
                } else {
                    // Long streaks: many cells across the brushing, few along it.
                    const float streak = tileNoise(u, v, 4 + variant, 192, seed) * 0.6f +
                                         tileNoise(u, v, 8, 384, seed + 1u) * 0.4f;
                    value = 0.3f + 0.4f * streak + 0.15f * tileNoise(u, v, 3, 3, seed + 2u);
                }
                height[size_t(y) * w + x] = value;
            }
        // Hammered dents get a stronger relief than brushed streaks.
        strength = hammered ? 3.0f : 2.0f;
    } else { // glass
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = float(x) / float(w), v = float(y) / float(h);
                height[size_t(y) * w + x] = 0.2f + 0.6f * tileFbm(u, v, 6, 3, seed);
            }
        strength = 10.0f;
    }
    heightToNormalMap(height, img, strength);
}

// Writes a relief per pixel chosen by kind: grey for every kind except paper, which writes a
// faintly tinted colour. An unknown kind leaves every pixel at 0.5 grey. The kind is compared
// again for each pixel; only the paper test is made once, outside the loops.
void TexGenSeamlessRelief(TexImage& img, const char* kind, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    const bool paper = std::strcmp(kind, "paper") == 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / float(w), v = float(y) / float(h);
            float value = 0.5f;
            if (std::strcmp(kind, "fabric") == 0) {
                // Woven threads: over and under in a checker of whole periods.
                const int threads = 48 + 16 * (variant % 4);
                const float tu = u * float(threads), tv = v * float(threads);
                const bool over = (int(tu) + int(tv)) % 2 == 0;
                // Each thread is a half-sine bump, 0 at its borders and 1 at its middle. The
                // middle of an over thread gives 0.5 + 0.3 × 0.4 = 0.62 and any thread border
                // gives 0.32, before the fibre noise is added.
                const float warp = std::sin(PI * (tu - std::floor(tu))), weft = std::sin(PI * (tv - std::floor(tv)));
                const float fibre = tileNoise(u, v, threads * 2, threads / 2, seed);
                value = 0.5f + 0.3f * ((over ? warp : weft) - 0.6f) + 0.1f * (fibre - 0.5f);
            } else if (std::strcmp(kind, "linen") == 0) {
                const int threads = 96 + 32 * (variant % 3);
                const float a = std::sin(2.0f * PI * u * float(threads) + 2.0f * tileNoise(u, v, 6, 40, seed));
                const float b = std::sin(2.0f * PI * v * float(threads) + 2.0f * tileNoise(u, v, 40, 6, seed + 1u));
                value = 0.5f + 0.12f * a + 0.12f * b + 0.15f * (tileNoise(u, v, 64, 8, seed + 2u) - 0.5f);
            } else if (std::strcmp(kind, "crack") == 0) {
                const Cellular c = tileCells(u, v, 5 + variant, seed);
                const float edge = c.f2 - c.f1;
                const float n = tileFbm(u, v, 8, 3, seed + 9u);
                // Darkens by up to 0.45 where f2 − f1 falls below a threshold of 0.06, 0.07 or
                // 0.08, chosen by variant % 3.
                value = 0.5f - 0.45f * (1.0f - smooth(0.0f, 0.06f + 0.01f * float(variant % 3), edge)) +
                        0.08f * (n - 0.5f);
            } else if (std::strcmp(kind, "stone") == 0) {
                const Cellular c = tileCells(u, v, 3 + variant % 7, seed);
                const float edge = smooth(0.0f, 0.08f, c.f2 - c.f1);
                const float n = tileFbm(u, v, 6 + variant % 4, 4, seed + 11u);
                // Between 3 and 9 cells by variant; each cell gets its own tint of up to ±0.04,
                // keyed by its id.
                const float cell = rnd(c.id, 3u);
                value = 0.5f + (edge - 0.6f) * 0.35f + 0.25f * (n - 0.5f) + 0.08f * (cell - 0.5f);
            } else if (std::strcmp(kind, "chalk") == 0) {
                const float n = tileFbm(u, v, 64 + 32 * variant, 2, seed);
                const float paperGrain = tileNoise(u, v, 24, 24, seed + 1u);
                value = 0.3f + 0.55f * n + 0.15f * paperGrain;
            } else if (paper) {
                const float fibres = tileFbm(u, v, 16 + 8 * variant, 4, seed);
                const float fine = tileNoise(u, v, 128, 128, seed + 1u);
                const float shift = tileNoise(u, v, 8, 8, seed + 2u) - 0.5f;
                const float shade = 0.45f + 0.3f * fibres + 0.1f * fine;
                // Paper alone writes three channels: shift moves red and blue in opposite
                // directions by up to ±0.04, and the continue skips the grey write below.
                img.set(x, y, 0.5f + 0.08f * shift, shade, 0.5f - 0.08f * shift + 0.05f * (fine - 0.5f));
                continue;
            }
            img.setGrey(x, y, value);
        }
}
