// Larger pictures: film frames, motifs and flags that the photograph is
// multiplied by, projections, vignettes, light on black, toning gradients,
// double-exposure scenes, the moon and fog.
#include "TexGen.h"

#include <cstring>

using namespace texgen;

namespace {
// Signed distance from (dx, dy) to a rectangle centred at the origin with half-extents hw, hh and
// corners rounded by r. It is negative inside, zero on the outline and positive outside. For
// example, with hw = hh = 0.4 and r = 0.1, the centre gives qx = qy = -0.3 and a result of -0.3 -
// 0.1 = -0.4. The point (0.5, 0) gives qx = 0.2 and a result of 0.2 - 0.1 = 0.1.
float roundedBox(float dx, float dy, float hw, float hh, float r)
{
    // The box is first shrunk by r on each side, so that subtracting r at the end adds the corner
    // arcs back.
    const float qx = std::fabs(dx) - hw + r, qy = std::fabs(dy) - hh + r;
    return std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f)) +
           std::min(std::max(qx, qy), 0.0f) - r;
}

// Adds a soft light of colour c at (x, y) with radius r (texels) to the picture.
void addGlow(std::vector<float>& acc, int w, int h, float x, float y, float r, std::array<float, 3> c, float gain)
{
    // Only texels within three radii are visited, clipped to the image. Beyond that distance the
    // weight exp(-9) is about 0.0001 and is dropped.
    const int x0 = std::max(0, int(x - 3 * r)), x1 = std::min(w - 1, int(x + 3 * r));
    const int y0 = std::max(0, int(y - 3 * r)), y1 = std::min(h - 1, int(y + 3 * r));
    // Dividing by r squared measures distances in units of the radius, so d2 = 9 is exactly the
    // three-radius cut-off.
    const float k = 1.0f / (r * r);
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i) {
            const float d2 = ((float(i) - x) * (float(i) - x) + (float(j) - y) * (float(j) - y)) * k;
            if (d2 > 9.0f)
                continue;
            // The weight equals gain at the centre and gain/e (about 0.37·gain) one radius out.
            const float f = gain * std::exp(-d2);
            // acc is interleaved RGB, three floats per texel in rows of w. The light is added
            // rather than assigned, so overlapping glows sum.
            float* p = acc.data() + (size_t(j) * w + i) * 3;
            p[0] += c[0] * f;
            p[1] += c[1] * f;
            p[2] += c[2] * f;
        }
}

// Converts the unbounded accumulator to image colours with 1 - exp(-a) per channel: 0 stays 0, 1
// becomes 0.63 and 2 becomes 0.86, and no finite value reaches 1. acc must hold width·height·3
// floats of img.
void fromAccumulator(const std::vector<float>& acc, TexImage& img)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float* p = acc.data() + (size_t(y) * img.width + x) * 3;
            // A soft shoulder keeps strong light from clipping flat.
            img.set(x, y, 1.0f - std::exp(-p[0]), 1.0f - std::exp(-p[1]), 1.0f - std::exp(-p[2]));
        }
}
} // namespace

// Draws a grey strip of film: a white window with rounded corners on a dark, noisy base,
// perforations along both long edges, and small marks beside the window.
void TexGenFilmFrame(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // Odd variants swap u and v, so the perforations run along the other pair of edges. For
    // example, variant 5 is vertical, with border 0.12, strip 0.084, corner 0.07 and 8 holes.
    const bool vertical = variant % 2 == 1;
    const float border = 0.1f + 0.02f * float(variant % 4);
    const float strip = border * 0.7f;
    const float corner = 0.01f + 0.03f * float(variant % 3);
    const float tone = 0.04f + 0.1f * rnd(uint32_t(variant), seed);
    const int holes = 8 + variant % 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
            if (vertical)
                std::swap(u, v);
            // The picture window: white, with rounded corners.
            const float window = roundedBox(u - 0.5f, v - 0.5f, 0.5f - border, 0.5f - border * 0.8f, corner);
            // Outside the window the base brightness is tone, modulated by tiled noise at 40×40.
            float value = window < 0.0f ? 1.0f : tone * (0.8f + 0.4f * tileNoise(u, v, 40, 40, seed));
            // Perforations along the two long edges.
            const float edge = v < 0.5f ? v : 1.0f - v;
            if (edge < strip && window >= 0.0f) {
                // holes equal cells along u. fu is the position within a cell, centred on 0 and
                // running from -0.5 to 0.5.
                const float cell = u * float(holes);
                const float fu = cell - std::floor(cell) - 0.5f;
                // Each hole is a rounded box 0.44 cells wide and 0.44·strip tall, centred halfway
                // across the strip.
                const float hole = roundedBox(fu, edge - strip * 0.5f, 0.22f, strip * 0.22f, 0.004f);
                if (fu > -0.22f && fu < 0.22f && hole < 0.0f)
                    value = 0.85f;
            }
            // Frame numbers: small bright marks beside the window.
            if (edge > strip && window >= 0.0f && std::fabs(u - 0.1f - 0.05f * float(variant % 3)) < 0.02f &&
                std::fabs(edge - strip * 1.2f) < 0.004f)
                value = 0.6f;
            img.setGrey(x, y, value);
        }
}

// Paints 5 to 8 round figures on a white field. The halloween flag selects pumpkins, moons and
// bats; otherwise balls, badges and stars are drawn. Each pixel tests every figure, and later
// figures overwrite earlier ones where they overlap.
void TexGenMotif(TexImage& img, int variant, uint32_t seed, bool halloween)
{
    const int w = img.width, h = img.height;
    // Figures along the picture's edges, white where the photograph shows.
    const int count = 5 + variant % 4;
    struct Figure
    {
        float x, y, r;
        int kind;
    };
    std::vector<Figure> figures;
    for (int i = 0; i < count; ++i) {
        const float t = (float(i) + 0.5f) / float(count);
        // side 0 places the figure on the top edge, 1 on the bottom, 2 on the left and 3 on the
        // right. t spreads the figures evenly along their edges in index order.
        const int side = int(hash(uint32_t(i), uint32_t(variant), seed) % 4u);
        const float r = 0.06f + 0.05f * rnd(uint32_t(i), uint32_t(variant), seed + 1u);
        // The centre sits 0.8·r from its edge, so 0.2·r of each figure is cut off by the picture
        // border.
        const float along = t, off = r * 0.8f;
        Figure f{side < 2 ? along : (side == 2 ? off : 1.0f - off), side < 2 ? (side == 0 ? off : 1.0f - off) : along,
                 r, int(hash(uint32_t(i), seed + 2u) % 3u)};
        figures.push_back(f);
    }
    // Horizontal offsets are scaled by the aspect ratio so that distances are in picture heights
    // and the figures stay round on non-square images.
    const float aspect = float(w) / float(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
            std::array<float, 3> c = {1.0f, 1.0f, 1.0f};
            for (const Figure& f : figures) {
                const float dx = (u - f.x) * aspect, dy = v - f.y;
                // d is 0 at a figure's centre and 1 on its outline. Pixels beyond the outline keep
                // their current colour.
                const float d = std::sqrt(dx * dx + dy * dy) / f.r;
                if (d > 1.0f)
                    continue;
                if (halloween) {
                    if (f.kind == 0) { // pumpkin with a carved face
                        c = {0.95f, 0.45f, 0.05f};
                        // Eyes lie 0.35 radii either side of the centre and 0.2 radii above it (v
                        // grows downward). The mouth is a band 0.35 radii below.
                        const bool eye = (std::fabs(dx / f.r - 0.35f) < 0.15f || std::fabs(dx / f.r + 0.35f) < 0.15f) &&
                                         std::fabs(dy / f.r + 0.2f) < 0.12f;
                        const bool mouth = std::fabs(dy / f.r - 0.35f) < 0.08f && std::fabs(dx / f.r) < 0.5f;
                        if (eye || mouth)
                            c = {0.15f, 0.05f, 0.0f};
                    } else if (f.kind == 1) { // moon
                        c = d < 0.9f ? std::array<float, 3>{0.98f, 0.93f, 0.6f} : std::array<float, 3>{0.6f, 0.5f, 0.2f};
                    } else { // bat: a dark wing shape
                        // The bat is a wavy band, |dy/r + 0.3·cos(6·dx/r)| < 0.25. Parts of the
                        // disc outside the band keep the colour already there.
                        const float wing = std::fabs(dy / f.r + 0.3f * std::cos(dx / f.r * 6.0f));
                        if (wing < 0.25f)
                            c = {0.08f, 0.05f, 0.1f};
                    }
                } else {
                    if (f.kind == 0) { // ball: white with dark patches
                        const float a = std::atan2(dy, dx);
                        // Dark patches are the centre (d < 0.35) and five lobes in the outer ring
                        // where cos(5a) > 0.6. The dark outline starts at d > 0.93.
                        const bool patch = d < 0.35f || (d > 0.6f && std::cos(a * 5.0f) > 0.6f);
                        c = patch ? std::array<float, 3>{0.1f, 0.1f, 0.1f} : std::array<float, 3>{0.97f, 0.97f, 0.97f};
                        if (d > 0.93f)
                            c = {0.2f, 0.2f, 0.2f};
                    } else if (f.kind == 1) { // pitch-green badge with a white line
                        c = std::fabs(dy / f.r) < 0.08f ? std::array<float, 3>{0.9f, 0.9f, 0.9f}
                                                        : std::array<float, 3>{0.1f, 0.55f, 0.15f};
                    } else { // star in team colours
                        const float a = std::atan2(dy, dx);
                        // |cos(2.5a)|³ peaks five times around the circle, giving a five-pointed
                        // star whose radius varies between 0.5 and 1 of the figure. The star
                        // colour's hue is variant/10.
                        if (d < 0.5f + 0.5f * std::pow(std::fabs(std::cos(a * 2.5f)), 3.0f))
                            c = hsv(float(variant) / 10.0f, 0.8f, 0.9f);
                    }
                }
            }
            img.set(x, y, c[0], c[1], c[2]);
        }
}

// Fills the image with one of eight designs chosen by variant % 8, using three colours derived
// from variant and seed.
void TexGenFlag(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // Our own designs: stripes, crosses, discs, triangles and diagonals in a
    // palette of three colours chosen per variant.
    std::array<float, 3> colours[3];
    // Each colour takes its hue, saturation and value from separate rnd draws. The saturation is
    // 0.55 plus up to 0.4 times rnd, and the value is 0.5 plus up to 0.45 times rnd.
    for (int i = 0; i < 3; ++i)
        colours[i] = hsv(rnd(uint32_t(variant), uint32_t(i), seed), 0.55f + 0.4f * rnd(uint32_t(variant), uint32_t(i), seed + 1u),
                         0.5f + 0.45f * rnd(uint32_t(variant), uint32_t(i), seed + 2u));
    const int design = variant % 8;
    // There are 2 to 4 bands, used by designs 0 and 1.
    const int stripes = 2 + variant % 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
            // k selects a palette entry and must stay between 0 and 2. The modulo and the 0/1/2
            // results of every case ensure this.
            int k = 0;
            switch (design) {
            // With four stripes the colours repeat as 0, 1, 2, 0. For example, v = 0.8 gives
            // int(3.2) = 3, and 3 % 3 = 0.
            case 0: k = int(v * float(stripes)) % 3; break;
            case 1: k = int(u * float(stripes)) % 3; break;
            // An off-centre cross in colour 1 on colour 0: a vertical bar at u = 0.35 and a
            // horizontal bar at v = 0.5.
            case 2: k = (std::fabs(u - 0.35f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? 1 : 0; break;
            // An ellipse in colour 2, narrowed in u by the factor 1.78, over a top half in colour
            // 0 and a bottom half in colour 1.
            case 3: k = (u - 0.5f) * (u - 0.5f) * 1.78f + (v - 0.5f) * (v - 0.5f) < 0.06f ? 2 : (v < 0.5f ? 0 : 1); break;
            // A triangle from the left edge, its tip at u = 0.4 on the centre line, over two
            // horizontal halves. int(v·2) is 0 or 1 because v < 1.
            case 4: k = u < 0.4f * (1.0f - std::fabs(v - 0.5f) * 2.0f) ? 2 : int(v * 2.0f); break;
            // A diagonal band in colour 2 along u = v. The triangles above and below it take
            // colours 0 and 1.
            case 5: k = std::fabs(u - v) < 0.12f ? 2 : (u > v ? 0 : 1); break;
            // A 6×4 checkerboard in colours 0 and 1, crossed by a horizontal band in colour 2 at
            // mid-height.
            case 6: k = (int(u * 6.0f) + int(v * 4.0f)) % 2 == 0 ? 0 : 1; if (std::fabs(v - 0.5f) < 0.05f) k = 2; break;
            // A diamond in colour 2 over left and right halves.
            default: k = std::fabs(u - 0.5f) + std::fabs(v - 0.5f) < 0.3f ? 2 : int(u * 2.0f); break;
            }
            const auto& c = colours[k];
            img.set(x, y, c[0], c[1], c[2]);
        }
}

// Writes brightness to red, depth to green and their average to blue, for one of three surfaces
// chosen by variant % 3.
void TexGenProjection(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w), v = (float(y) + 0.5f) / float(h);
            float bright, depth;
            switch (variant % 3) {
            case 0: { // a room: walls, floor and ceiling towards a far wall
                const float dx = std::fabs(u - 0.5f), dy = std::fabs(v - 0.5f);
                // m is the Chebyshev distance from the centre, so depth is 1 at the centre and 0
                // on the border. The far wall (m < 0.2) and the floor and ceiling get brightness
                // 0.9; the side walls (dx > dy) get 0.86.
                const float m = std::max(dx, dy);
                depth = clamp01(1.0f - m * 2.0f);
                bright = 0.4f + 0.5f * (m < 0.2f ? 1.0f : 0.6f + 0.4f * (dx > dy ? 0.8f : 1.0f));
                break;
            }
            case 1: { // a curved screen
                // Depth is 1 at the centre column and falls to 0.5 at the left and right edges,
                // because cos(±π/2) = 0. Brightness follows it, from 0.9 down to 0.7.
                depth = clamp01(0.5f + 0.5f * std::cos((u - 0.5f) * PI));
                bright = 0.5f + 0.4f * depth;
                break;
            }
            default: { // rough rock wall
                const float n = tileFbm(u, v, 4, 4, seed + uint32_t(variant));
                depth = n;
                bright = 0.35f + 0.6f * n;
                break;
            }
            }
            img.set(x, y, bright, depth, 0.5f * (bright + depth));
        }
}

// Builds a grey vignette mask: near 1 around a slightly displaced centre, falling to 0.15 outward.
void TexGenVignette(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // The centre moves by up to 0.05 in each axis when rnd lies between 0 and 1.
    const float cx = 0.5f + 0.1f * (rnd(uint32_t(variant), seed) - 0.5f), cy = 0.5f + 0.1f * (rnd(uint32_t(variant), seed + 1u) - 0.5f);
    const int shape = variant % 5;
    const float softness = 0.2f + 0.05f * float(variant % 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (float(x) + 0.5f) / float(w) - cx, dy = (float(y) + 0.5f) / float(h) - cy;
            float d;
            switch (shape) {
            // Shape 0 is a circle with d = 1 at distance 0.5. Shape 1 is an ellipse wider than it
            // is tall. Shape 2 is a diamond, and shape 3 is a square.
            case 0: d = std::sqrt(dx * dx + dy * dy) * 2.0f; break;
            case 1: d = std::sqrt(dx * dx * 0.6f + dy * dy * 1.6f) * 2.0f; break;
            case 2: d = (std::fabs(dx) + std::fabs(dy)) * 1.5f; break;
            case 3: d = std::max(std::fabs(dx), std::fabs(dy)) * 2.0f; break;
            // The rounded box measures -0.2 at the centre, so adding 0.2 makes d start at 0 there.
            default: d = (roundedBox(dx, dy, 0.3f, 0.2f, 0.1f) + 0.2f) * 2.5f; break;
            }
            // The darkening runs over d from 0.6 - softness to 1.1 and reaches 0.85 at most. For
            // example, variant 0 has softness 0.2, so it starts at d = 0.4.
            const float v = 1.0f - smooth(0.6f - softness, 1.1f, d) * 0.85f;
            img.setGrey(x, y, v);
        }
}

// Builds a light overlay on black for the named kind. Every branch writes into a linear RGB
// accumulator, which is then compressed into the image by fromAccumulator and passed to
// blackCorners. An unrecognised kind falls through to the last branch.
void TexGenLightOverlay(TexImage& img, const char* kind, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    std::vector<float> acc(size_t(w) * h * 3, 0.0f);
    const float S = float(std::min(w, h));
    // R(i, k) gives each light i and each property k its own draw, for this variant and seed.
    const auto R = [&](uint32_t i, uint32_t k) { return rnd(uint32_t(variant), i, seed + k); };
    if (std::strcmp(kind, "glow") == 0) {
        // Draws 1 to 4 glows inside the central 60% of the picture, each with a radius of 8% to
        // 23% of the shorter side.
        const int n = 1 + variant % 4;
        for (int i = 0; i < n; ++i)
            addGlow(acc, w, h, float(w) * (0.2f + 0.6f * R(i, 1)), float(h) * (0.2f + 0.6f * R(i, 2)),
                    S * (0.08f + 0.15f * R(i, 3)), hsv(R(i, 4), 0.5f, 1.0f), 1.2f);
    } else if (std::strcmp(kind, "lightborder") == 0) {
        const float width = S * (0.03f + 0.04f * R(0, 1));
        const auto c = hsv(R(0, 2), 0.4f + 0.4f * R(0, 3), 1.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // d is the distance in texels to the nearest border. The light decays by 1/e every
                // width texels and is rippled between 0.7 and 1.0 along the diagonal.
                const float d = float(std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)));
                const float f = std::exp(-d / width) * (0.7f + 0.3f * std::sin(float(x + y) * 0.01f + float(variant)));
                float* p = acc.data() + (size_t(y) * w + x) * 3;
                // This branch assigns rather than adds. At the border f can reach 1, giving 2,
                // which fromAccumulator turns into 0.86.
                for (int k = 0; k < 3; ++k)
                    p[k] = c[size_t(k)] * f * 2.0f;
            }
    } else if (std::strcmp(kind, "lierr") == 0 || std::strcmp(kind, "lightleak") == 0) {
        // Warm light bleeding in from one or two edges.
        const int side = variant % 4;
        const int n = 3 + variant % 3;
        for (int i = 0; i < n; ++i) {
            const float t = R(i, 1);
            // Side 0 lights the left edge and side 1 the right edge, with y chosen by t. Side 2
            // lights the top edge and side 3 the bottom edge, with x chosen by t.
            const float x = side == 0 ? 0.0f : side == 1 ? float(w) : float(w) * t;
            const float y = side == 2 ? 0.0f : side == 3 ? float(h) : float(h) * t;
            // The hue is limited to 0 to 0.12, with high saturation, for 3 to 5 glows.
            addGlow(acc, w, h, x, y, S * (0.12f + 0.2f * R(i, 2)), hsv(0.0f + 0.12f * R(i, 3), 0.85f, 1.0f), 1.5f);
        }
    } else if (std::strcmp(kind, "window") == 0) {
        // The window has 2 to 4 columns and 2 to 4 rows. Rows step with variant/3, so columns and
        // rows vary independently over nine variants.
        const int cols = 2 + variant % 3, rows = 2 + (variant / 3) % 3;
        const float skew = 0.3f * (R(0, 1) - 0.5f);
        const auto c = hsv(0.1f + 0.05f * R(0, 2), 0.35f, 1.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The skew shears u in proportion to the distance from mid-height, slanting the
                // window.
                const float v = float(y) / float(h), u = float(x) / float(w) + skew * (v - 0.5f);
                // The window spans u from 0.2 to 0.8 and v from 0.15 to 0.85. Texels outside it
                // stay black.
                const float fu = (u - 0.2f) / 0.6f, fv = (v - 0.15f) / 0.7f;
                if (fu < 0.0f || fu > 1.0f || fv < 0.0f || fv > 1.0f)
                    continue;
                const float cu = fu * float(cols) - std::floor(fu * float(cols)), cv = fv * float(rows) - std::floor(fv * float(rows));
                // cu and cv are positions within one pane. The product of the four smooth terms
                // darkens strips up to about 0.1 pane wide along every pane edge, leaving the bars
                // between panes black.
                const float pane = smooth(0.04f, 0.1f, cu) * smooth(0.04f, 0.1f, 1.0f - cu) * smooth(0.04f, 0.1f, cv) *
                                   smooth(0.04f, 0.1f, 1.0f - cv);
                float* p = acc.data() + (size_t(y) * w + x) * 3;
                for (int k = 0; k < 3; ++k)
                    p[k] = c[size_t(k)] * pane * 1.6f;
            }
    } else if (std::strcmp(kind, "laser") == 0) {
        const int n = 2 + variant % 5;
        for (int i = 0; i < n; ++i) {
            const float a = R(i, 1) * PI, px = float(w) * R(i, 2), py = float(h) * R(i, 3);
            // (nx, ny) is the unit normal of a line at angle a through (px, py), so the dot
            // product below is the perpendicular distance in texels.
            const float nx = -std::sin(a), ny = std::cos(a);
            const auto c = hsv(R(i, 4), 0.9f, 1.0f);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float d = std::fabs((float(x) - px) * nx + (float(y) - py) * ny);
                    // At 40 texels the halo term 0.5·exp(-4) is below 0.01, so farther texels are
                    // skipped.
                    if (d > 40.0f)
                        continue;
                    // A narrow Gaussian core of strength 2 plus a wide exponential halo of
                    // strength 0.5. Beams are added, so crossings get brighter.
                    const float f = std::exp(-d * d / 4.0f) * 2.0f + std::exp(-d / 10.0f) * 0.5f;
                    float* p = acc.data() + (size_t(y) * w + x) * 3;
                    for (int k = 0; k < 3; ++k)
                        p[k] += c[size_t(k)] * f;
                }
        }
    } else if (std::strcmp(kind, "spot") == 0) {
        const float cx = float(w) * (0.3f + 0.4f * R(0, 1)), cy = float(h) * (0.3f + 0.4f * R(0, 2));
        // The spot is an ellipse with horizontal radius rx and vertical radius ry between 0.6 and
        // 1.1 times rx.
        const float rx = S * (0.15f + 0.15f * R(0, 3)), ry = rx * (0.6f + 0.5f * R(0, 4));
        // A saturation of at most 0.25 keeps the spot close to white.
        const auto c = hsv(R(0, 5), 0.25f * R(0, 6), 1.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (float(x) - cx) / rx, dy = (float(y) - cy) / ry;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Full light up to 0.7 of the ellipse radius, fading by 1.0, plus an exponential
                // haze that also lights the surroundings.
                const float f = (1.0f - smooth(0.7f, 1.0f, d)) * 1.5f + std::exp(-d * 1.5f) * 0.4f;
                float* p = acc.data() + (size_t(y) * w + x) * 3;
                for (int k = 0; k < 3; ++k)
                    p[k] = c[size_t(k)] * f;
            }
    } else if (std::strcmp(kind, "firework") == 0) {
        const int bursts = 1 + variant % 3;
        for (int b = 0; b < bursts; ++b) {
            // There are 1 to 3 bursts. Their centres lie between 0.2 and 0.6 of the height, in the
            // upper part of the picture.
            const float cx = float(w) * (0.25f + 0.5f * R(uint32_t(b), 1)), cy = float(h) * (0.2f + 0.4f * R(uint32_t(b), 2));
            const float radius = S * (0.15f + 0.15f * R(uint32_t(b), 3));
            const auto c = hsv(R(uint32_t(b), 4), 0.8f, 1.0f);
            const int rays = 40 + variant * 3;
            for (int r = 0; r < rays; ++r) {
                // Ray angles are evenly spaced, each moved forward by up to one spacing through
                // its own random draw.
                const float a = 2.0f * PI * (float(r) + R(uint32_t(b * 100 + r), 5)) / float(rays);
                // Each ray is drawn as 20 small glows at t = 4/24 to 23/24 of the radius. The t²
                // term makes the ray droop downward toward its tip.
                for (int s = 4; s < 24; ++s) {
                    const float t = float(s) / 24.0f;
                    addGlow(acc, w, h, cx + std::cos(a) * radius * t, cy + std::sin(a) * radius * t + radius * 0.2f * t * t,
                            1.5f + 1.5f * t, c, 0.9f * (1.0f - t * 0.6f));
                }
            }
        }
    } else { // light leak of the "an" family: soft colour from a corner band
        // A single large orange glow centred at 5% of the height, at a random horizontal position.
        addGlow(acc, w, h, float(w) * R(0, 1), float(h) * 0.05f, S * 0.3f, hsv(0.05f, 0.8f, 1.0f), 1.4f);
    }
    fromAccumulator(acc, img);
    blackCorners(img);
}

void TexGenToning(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // Colour a has value 0.9 and colour b has value 0.5, so the gradient runs from the lighter
    // colour to the darker one.
    const auto a = hsv(rnd(uint32_t(variant), seed), 0.6f, 0.9f), b = hsv(rnd(uint32_t(variant), seed + 1u), 0.7f, 0.5f);
    const bool radial = variant % 2 == 1;
    const float angle = PI * rnd(uint32_t(variant), seed + 2u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w) - 0.5f, v = (float(y) + 0.5f) / float(h) - 0.5f;
            // In the radial case t is 0 at the centre and reaches 1 at a distance of 0.625, short
            // of the corners. In the linear case t is 0.5 at the centre and runs along the
            // direction angle, which lies between 0 and π.
            const float t = radial ? clamp01(std::sqrt(u * u + v * v) * 1.6f)
                                   : clamp01(0.5f + u * std::cos(angle) + v * std::sin(angle));
            img.set(x, y, mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t));
        }
}

// Draws a two-colour silhouette scene column by column: sky above a per-column height top and land
// below it. variant % 3 picks mountains, a city or a forest.
void TexGenDoubleExposureScene(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    const auto sky = hsv(0.55f + 0.1f * rnd(uint32_t(variant), seed), 0.4f, 0.95f);
    const auto land = hsv(0.25f + 0.2f * rnd(uint32_t(variant), seed + 1u), 0.5f, 0.3f);
    const int scene = variant % 3;
    for (int x = 0; x < w; ++x) {
        const float u = (float(x) + 0.5f) / float(w);
        // top is the v where land begins, so a larger top means a lower skyline.
        float top;
        if (scene == 0) // mountains
            top = 0.45f + 0.2f * tileFbm(u, 0.0f, 3, 4, seed + uint32_t(variant));
        else if (scene == 1) // city skyline
            top = 0.35f + 0.4f * rnd(uint32_t(u * 24.0f), uint32_t(variant), seed + 3u);
        else // forest: spiky tree tops
            top = 0.5f + 0.15f * std::fabs(std::sin(u * PI * 30.0f)) + 0.1f * tileNoise(u, 0.0f, 5, 1, seed);
        for (int y = 0; y < h; ++y) {
            const float v = (float(y) + 0.5f) / float(h);
            if (v < top) {
                // The sky darkens downward, to 0.6 at the bottom.
                const float g = 1.0f - 0.4f * v;
                img.set(x, y, sky[0] * g, sky[1] * g, sky[2] * g);
            } else {
                // The land is brightest next to the skyline and darkens toward the bottom to 0.7.
                const float g = 0.7f + 0.3f * (1.0f - v);
                img.set(x, y, land[0] * g, land[1] * g, land[2] * g);
            }
        }
    }
}

// Draws a grey lunar surface one scanline at a time. Each row buffer starts from noise-based maria
// and fine texture, then every crater touching the row is added, and the row is written out.
void TexGenMoon(TexImage& img, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // The square is mapped onto the disc, so the surface fills it: maria, craters with rims.
    struct Crater
    {
        float x, y, r;
    };
    std::vector<Crater> craters;
    // 120 craters. The cube of rnd biases the radii toward small ones, between 0.005 and 0.065 of
    // the picture.
    for (int i = 0; i < 120; ++i)
        craters.push_back({rnd(uint32_t(i), seed), rnd(uint32_t(i), seed + 1u),
                           0.005f + 0.06f * std::pow(rnd(uint32_t(i), seed + 2u), 3.0f)});
    std::vector<float> row(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        const float v = (float(y) + 0.5f) / float(h);
        for (int x = 0; x < w; ++x) {
            const float u = (float(x) + 0.5f) / float(w);
            const float maria = smooth(0.45f, 0.6f, tileFbm(u, v, 3, 4, seed + 7u));
            // The plain surface is 0.75, darkened by up to 0.3 in the maria, plus fine noise
            // around zero.
            row[size_t(x)] = 0.75f - 0.3f * maria + 0.08f * (tileNoise(u, v, 64, 64, seed + 8u) - 0.5f);
        }
        for (const Crater& c : craters) {
            const float dy = (v - c.y) / c.r;
            // 1.3 radii is the outer edge of the rim, so rows farther from the centre are skipped.
            if (std::fabs(dy) > 1.3f)
                continue;
            // The crater's horizontal span is clipped to the image. Craters near a side are cut
            // off, not continued on the opposite side.
            const int x0 = std::max(0, int((c.x - 1.3f * c.r) * float(w))), x1 = std::min(w - 1, int((c.x + 1.3f * c.r) * float(w)));
            for (int x = x0; x <= x1; ++x) {
                const float dx = ((float(x) + 0.5f) / float(w) - c.x) / c.r;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < 1.0f)
                    row[size_t(x)] -= 0.12f * (1.0f - d) - 0.05f * dx; // bowl, lit from the left
                else if (d < 1.3f)
                    row[size_t(x)] += 0.1f * (1.0f - (d - 1.0f) / 0.3f); // rim
            }
        }
        for (int x = 0; x < w; ++x)
            img.setGrey(x, y, row[size_t(x)]);
    }
}

void TexGenFog(TexImage& img, int variant, uint32_t seed)
{
    const int w = img.width, h = img.height;
    // Each variant raises the fog start by 0.05, lowering the fog line in the picture.
    const float level = 0.3f + 0.05f * float(variant);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = float(x) / float(w), v = float(y) / float(h);
            const float n = tileFbm(u, v * 0.5f, 3 + variant % 3, 4, seed);
            // Density rises downward from v = level - 0.2 to v = level + 0.5. The noise factor
            // from 0.5 to 1.2 breaks it up before it is clamped to 0..1.
            const float density = clamp01(smooth(level - 0.2f, level + 0.5f, v) * (0.5f + 0.7f * n));
            img.setGrey(x, y, density);
        }
}
