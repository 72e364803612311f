// Shapes and small pictures: theme sheets, colour-scheme scenes, bubbles,
// brush dabs, aperture shapes, grain templates, the snow atlas and the dust
// sheet.
#include "TexGen.h"

using namespace texgen;

namespace {
// Distance-like measure of a regular polygon (n corners, rotation a): 1 on its outline.
float polygonRadius(float dx, float dy, int n, float a)
{
    // The angle is taken relative to the rotation a, and local is its offset from the middle of
    // its sector, between -sector/2 and sector/2.
    const float angle = std::atan2(dy, dx) - a;
    const float sector = 2.0f * PI / float(n);
    const float local = angle - sector * std::floor(angle / sector) - sector * 0.5f;
    // Projecting onto the sector's middle direction makes the value constant along a straight
    // edge. Dividing by cos(sector/2) puts the corners at distance 1. For example, with n = 4, a =
    // 0 and the point (1, 0), local = -π/4, which gives 1.
    return std::sqrt(dx * dx + dy * dy) * std::cos(local) / std::cos(sector * 0.5f);
}

// A small scene drawn into a cell: sky, ground and a figure, by its parameters.
void smallScene(TexImage& img, int x0, int y0, int size, float hue, float hue2, int figure, float fx, float fy,
                float horizon, float saturation)
{
    // The figure's hue is the sky hue plus 0.5. The ground uses the full saturation, and the sky
    // uses 60% of it.
    const auto sky = hsv(hue, saturation * 0.6f, 0.85f), ground = hsv(hue2, saturation, 0.45f);
    const auto fig = hsv(hue + 0.5f, saturation, 0.9f);
    // The routine writes a size×size block at (x0, y0) with no bounds checks, so the caller must
    // keep the cell inside img.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (float(x) + 0.5f) / float(size), v = (float(y) + 0.5f) / float(size);
            std::array<float, 3> c = v < horizon ? sky : ground;
            // The sky darkens downward from the top. The ground is brightest at the bottom. The
            // shade also applies to the figure.
            const float shade = v < horizon ? 1.0f - 0.3f * v : 0.8f + 0.2f * (1.0f - v);
            const float dx = u - fx, dy = v - fy;
            bool inside = false;
            switch (figure % 4) {
            // Case 0 is a disc of radius about 0.17. Case 1 is a square of half-width 0.15. Case 2
            // is a triangle pointing up, widening 0.6 per unit downward.
            case 0: inside = dx * dx + dy * dy < 0.03f; break;
            case 1: inside = std::fabs(dx) < 0.15f && std::fabs(dy) < 0.15f; break;
            case 2: inside = dy > -0.18f && dy < 0.12f && std::fabs(dx) < (dy + 0.18f) * 0.6f; break;
            // Case 3 is a pentagonal ring between polygon measures 0.07 and 0.17.
            default: inside = polygonRadius(dx, dy, 5, 0.3f) < 0.17f && polygonRadius(dx, dy, 5, 0.3f) > 0.07f; break;
            }
            if (inside)
                c = fig;
            img.set(x0 + x, y0 + y, c[0] * shade, c[1] * shade, c[2] * shade);
        }
}
} // namespace

void TexGenThemeSheet(TexImage& img, int variant, uint32_t seed)
{
    // Each sheet keeps to a palette range of its own; the cells differ in
    // hues, figure, its place and the horizon.
    const float base = 0.15f * float(variant);
    // A 6×6 grid of 64-texel cells, which needs an image of at least 384×384.
    for (int cell = 0; cell < 36; ++cell) {
        const int cx = cell % 6, cy = cell / 6;
        // Hues sweep 0.35 of the colour circle across the 36 cells, starting from 0.15·variant.
        const float hue = base + 0.35f * float(cell) / 36.0f;
        const float hue2 = hue + 0.1f + 0.3f * rnd(uint32_t(cell), seed);
        const float fx = 0.3f + 0.4f * rnd(uint32_t(cell), seed + 1u), fy = 0.3f + 0.3f * rnd(uint32_t(cell), seed + 2u);
        // The figure shape is chosen by cell + variant, so neighbouring cells and sheets cycle
        // through the four shapes. The horizon steps from 0.45 to 0.63 with cell % 7.
        smallScene(img, cx * 64, cy * 64, 64, hue, hue2, cell + variant, fx, fy, 0.45f + 0.03f * float(cell % 7),
                   0.5f + 0.4f * rnd(uint32_t(cell), seed + 3u));
    }
}

void TexGenHarmonicScene(TexImage& img, int variant)
{
    // Thirty schemes: six base hues, five relations (analogous, complementary,
    // triadic, split-complementary, monochrome).
    const float hue = float(variant % 6) / 6.0f + 0.03f * float(variant / 6);
    // relation indexes offsets[5], so variant must be between 0 and 29.
    const int relation = variant / 6;
    const float offsets[5] = {0.08f, 0.5f, 0.333f, 0.42f, 0.0f};
    const float sat = relation == 4 ? 0.35f : 0.8f;
    const int size = std::min(img.width, img.height);
    // One scene is drawn in the largest top-left square. Any remaining strip of a non-square image
    // is left as it was.
    smallScene(img, 0, 0, size, hue, hue + offsets[relation], variant, 0.62f, 0.35f, 0.55f, sat);
}

void TexGenBubble(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // R is half the shorter side minus half a texel, so the disc fits inside the image.
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f, R = float(std::min(w, h)) * 0.5f - 0.5f;
    const float hx = -0.35f + 0.1f * float(variant % 3), hy = -0.4f + 0.05f * float(variant % 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) + 0.5f - cx) / R, dy = (float(y) + 0.5f - cy) / R;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > 1.0f) {
                img.set(x, y, 0.0f, 0.0f, 0.0f);
                continue;
            }
            // Thin-film colours change with the film's thickness over the ball.
            const float film = tileNoise(float(x) / float(w), float(y) / float(h), 3, 3, seed + uint32_t(variant));
            // The hue cycles with the distance from the centre and the film noise, and variant
            // shifts it by 0.1 per step.
            const auto colour = hsv(r * 1.6f + film * 0.8f + 0.1f * float(variant), 0.7f, 1.0f);
            // r⁶ keeps the centre nearly transparent and lights the edge: r = 0.5 gives 0.016, and
            // r = 0.9 gives 0.53.
            const float rim = std::pow(r, 6.0f);
            // The highlight is a Gaussian at (hx, hy) in the upper left. It falls to 1/e at about
            // 0.16 radii and is added on top of the colour.
            const float hl = std::exp(-((dx - hx) * (dx - hx) + (dy - hy) * (dy - hy)) * 40.0f);
            const float body = 0.08f + 0.75f * rim;
            img.set(x, y, colour[0] * body + hl, colour[1] * body + hl, colour[2] * body + hl);
        }
}

void TexGenBrushDab(TexImage& img, int variant, uint32_t seed, bool watercolour)
{
    const int w = img.width, h = img.height;
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f, R = float(std::min(w, h)) * 0.5f - 2.0f;
    const float stretch = 1.0f + 0.6f * rnd(uint32_t(variant), seed), angle = PI * rnd(uint32_t(variant), seed + 1u);
    const float ca = std::cos(angle), sa = std::sin(angle);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = float(x) + 0.5f - cx, py = float(y) + 0.5f - cy;
            // Texels are rotated by angle, and v is scaled by stretch, so the dab is up to 1.6
            // times longer along the rotated u axis than across it.
            const float u = (px * ca + py * sa) / R, v = (-px * sa + py * ca) * stretch / R;
            const float r = std::sqrt(u * u + v * v);
            const float theta = std::atan2(v, u);
            // The edge radius wobbles around 0.78 with 5 to 11 lobes of random depth, plus tiled
            // noise.
            const float ragged = 0.78f + 0.18f * std::sin(theta * float(5 + variant % 7) + float(variant)) *
                                             rnd(uint32_t(variant), seed + 2u) +
                                 0.1f * tileNoise(float(x) / float(w), float(y) / float(h), 6, 6, seed + 3u);
            // Coverage is full inside 0.55 (watercolour) or 0.75 (brush) of the ragged radius and
            // reaches 0 at the ragged edge.
            float cover = 1.0f - smooth(ragged * (watercolour ? 0.55f : 0.75f), ragged, r);
            // Bristle streaks or pigment pooling at the edge.
            if (watercolour)
                cover *= 0.82f + 0.18f * smooth(0.4f, 0.9f, r / ragged);
            else
                cover *= 0.8f + 0.2f * tileNoise(float(x) / float(w), float(y) / float(h), 2, 24, seed + 4u);
            // The outermost texel ring is forced to 0, so the dab never touches the image border.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                cover = 0.0f;
            img.setGrey(x, y, cover);
        }
}

void TexGenApertureShape(TexImage& img, int variant)
{
    const int w = img.width, h = img.height;
    const float cx = float(w) * 0.5f, cy = float(h) * 0.5f, R = float(std::min(w, h)) * 0.5f - 3.0f;
    // Variant 0: a disc; then polygons of 5..9 blades; every fourth a star.
    const int kind = variant % 8;
    // kind and blades both come from variant, so the blade count changes with the shape. For
    // example, variant 3 is a star with 8 arms.
    const int blades = 5 + variant % 5;
    const float rotation = 0.17f * float(variant);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) + 0.5f - cx) / R, dy = (float(y) + 0.5f - cy) / R;
            float r;
            if (kind == 0) {
                r = std::sqrt(dx * dx + dy * dy);
            } else if (kind == 3 || kind == 7) {
                const float a = std::atan2(dy, dx) - rotation;
                // The star's radius varies between 0.6 and 1 with the angle. Dividing by it pushes
                // the shape outward where the arms point.
                const float arms = 0.6f + 0.4f * std::fabs(std::cos(a * float(blades) * 0.5f));
                r = std::sqrt(dx * dx + dy * dy) / arms;
            } else {
                r = polygonRadius(dx, dy, blades, rotation);
            }
            // A brighter rim, as out-of-focus highlights show.
            const float inside = 1.0f - smooth(0.94f, 1.0f, r);
            // The brightness is 0.82 in the middle, rises to 1 between r = 0.6 and 0.95, and is
            // cut off by 1.0. The green channel is slightly stronger than red and blue.
            const float v = inside * (0.82f + 0.18f * smooth(0.6f, 0.95f, r));
            img.set(x, y, v * 0.9f, v, v * 0.9f);
        }
}

void TexGenGrainTemplate(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // t grows from 0 at variant 0 to 1 at variant 17, widening the blob from 0.12 to 0.42 of the
    // shorter side and raising the roughness from 0.05 to 0.55.
    const float t = float(variant) / 17.0f;
    const float radius = float(std::min(w, h)) * (0.12f + 0.3f * t);
    const float rough = 0.05f + 0.5f * t;
    // One blob is added for every four variants. The first is centred; the others are offset by up
    // to half a radius and are smaller.
    const int blobs = 1 + variant / 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0.0f;
            for (int b = 0; b < blobs; ++b) {
                const float ox = b == 0 ? 0.0f : (rnd(uint32_t(b), seed) - 0.5f) * radius,
                            oy = b == 0 ? 0.0f : (rnd(uint32_t(b), seed + 1u) - 0.5f) * radius;
                const float br = b == 0 ? radius : radius * (0.4f + 0.3f * rnd(uint32_t(b), seed + 2u));
                const float dx = float(x) + 0.5f - float(w) * 0.5f - ox, dy = float(y) + 0.5f - float(h) * 0.5f - oy;
                const float n = tileNoise(float(x) / float(w), float(y) / float(h), 8 + variant, 8 + variant, seed + 3u);
                // The noise changes each blob's radius by up to ±rough/2, with finer noise at
                // higher variants.
                const float r = std::sqrt(dx * dx + dy * dy) / (br * (1.0f - rough * 0.5f + rough * n));
                v = std::max(v, 1.0f - smooth(0.5f, 1.0f, r));
            }
            // Blobs are combined by their maximum, and only the green channel is written.
            img.set(x, y, 0.0f, v, 0.0f);
        }
}

void TexGenSnowAtlas(TexImage& img, uint32_t seed)
{
    // The atlas uses cells 64 texels square: 10 rows, 8 flake columns at x 0 to 511 and a
    // modulation column at x 512 to 575. It needs at least 576×640 texels and writes only channel
    // 1.
    std::fill(img.rgb.begin(), img.rgb.end(), uint16_t(0));
    // Shape cells: class s (row) has the margin min(31, 3s); variant v (column)
    // a flake of its own, from six-armed stars to soft discs.
    for (int s = 0; s < 10; ++s) {
        // The margin grows by 3 texels per row, up to 27 at row 9, so the flake radius shrinks
        // from 31 texels to 4.
        const int margin = std::min(31, 3 * s);
        const float R = 32.0f - float(margin) - 1.0f;
        for (int v = 0; v < 8; ++v) {
            const uint32_t k = hash(uint32_t(s), uint32_t(v), seed);
            const float rotation = rnd(k) * PI;
            const bool star = v % 2 == 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const float dx = (float(x) + 0.5f - 32.0f) / R, dy = (float(y) + 0.5f - 32.0f) / R;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    if (r >= 1.0f)
                        continue;
                    float value = 1.0f - smooth(0.3f, 1.0f, r);
                    if (star) {
                        const float a = std::atan2(dy, dx) + rotation;
                        // |cos(3a)|⁸ gives six narrow peaks around the circle, the arms of
                        // even-column flakes. Odd columns stay soft discs.
                        const float arm = std::pow(std::fabs(std::cos(a * 3.0f)), 8.0f);
                        value = std::max(value * 0.5f, arm * (1.0f - r)) ;
                    }
                    img.at(v * 64 + x, s * 64 + y)[1] = uint16_t(clamp01(value) * 65535.0f);
                }
        }
        // The modulation cell of the row: soft patches.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // Each row's modulation cell holds noise scaled into 0.4 to 1.0, with a separate
                // seed for each row.
                const float m = 0.4f + 0.6f * tileNoise(float(x) / 64.0f, float(y) / 64.0f, 4, 4, seed + uint32_t(s));
                img.at(512 + x, s * 64 + y)[1] = uint16_t(m * 65535.0f);
            }
    }
}

void TexGenDustSheet(TexImage& img, uint32_t seed)
{
    // The sheet is a 4×4 grid of tiles of width/4 texels, so the height must be at least four
    // tiles.
    const int tile = img.width / 4;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.setGrey(x, y, 1.0f);
    for (int t = 0; t < 16; ++t) {
        const int ox = (t % 4) * tile, oy = (t / 4) * tile;
        // Each tile gets 6 to 25 specks, kept at least 4 texels inside the tile.
        const int specks = 6 + int(hash(uint32_t(t), seed) % 20u);
        for (int i = 0; i < specks; ++i) {
            const float sx = 4.0f + rnd(uint32_t(t), uint32_t(i), seed) * float(tile - 8);
            const float sy = 4.0f + rnd(uint32_t(t), uint32_t(i), seed + 1u) * float(tile - 8);
            const float sr = 0.8f + 2.5f * rnd(uint32_t(t), uint32_t(i), seed + 2u);
            const float dark = 0.2f + 0.5f * rnd(uint32_t(t), uint32_t(i), seed + 3u);
            for (int y = int(sy - sr - 1); y <= int(sy + sr + 1); ++y)
                for (int x = int(sx - sr - 1); x <= int(sx + sr + 1); ++x) {
                    // Texels outside the tile are skipped, so specks never bleed into neighbouring
                    // tiles.
                    if (x < 0 || y < 0 || x >= tile || y >= tile)
                        continue;
                    const float d = std::sqrt((float(x) - sx) * (float(x) - sx) + (float(y) - sy) * (float(y) - sy));
                    const float a = 1.0f - smooth(sr * 0.5f, sr, d);
                    uint16_t* p = img.at(ox + x, oy + y);
                    // The current value is read back from channel 1, and the minimum keeps the
                    // darker of the existing value and the new speck. Overlapping specks therefore
                    // do not lighten each other.
                    const float v = std::min(float(p[1]) / 65535.0f, 1.0f - a * (1.0f - dark));
                    img.setGrey(ox + x, oy + y, v);
                }
        }
        // A hair or a scratch: a curved line across part of the tile.
        const int strokes = 1 + int(hash(uint32_t(t), seed + 9u) % 2u);
        for (int k = 0; k < strokes; ++k) {
            const float x0 = rnd(uint32_t(t), uint32_t(k), seed + 4u) * float(tile);
            const float y0 = rnd(uint32_t(t), uint32_t(k), seed + 5u) * float(tile);
            const float a = rnd(uint32_t(t), uint32_t(k), seed + 6u) * 2.0f * PI;
            const float bend = (rnd(uint32_t(t), uint32_t(k), seed + 7u) - 0.5f) * 0.04f;
            // The first stroke of a tile is a hair and the second, if present, is a scratch.
            const bool scratch = k % 2 == 1;
            float px = x0, py = y0, dir = a;
            // The line advances one texel per step and turns by bend each step, for at most tile
            // steps. It stops one texel before the tile border.
            for (int step = 0; step < tile; ++step) {
                dir += bend;
                px += std::cos(dir);
                py += std::sin(dir);
                const int ix = int(px), iy = int(py);
                if (ix < 1 || iy < 1 || ix >= tile - 1 || iy >= tile - 1)
                    break;
                // Hairs are dark, scratches light grey streaks on the white.
                img.setGrey(ox + ix, oy + iy, scratch ? 0.8f : 0.35f);
            }
        }
    }
}
