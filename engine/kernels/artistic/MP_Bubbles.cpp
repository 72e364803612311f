// Bubbles on the picture. Bubble tea: every raster cell becomes a shaded
// sphere sized by the cell's brightness, the higher surface winning where
// spheres overlap, all on the caller's thread. Air and soap bubbles: six
// bubble textures scattered around an emitter by the engine's seeded
// generator; air bubbles rise a little and add grey light where their texture
// is bright, soap bubbles add their own colours. They are drawn into the
// target on a copy of the source; the source stays untouched and serves as
// the picture under the blend.
#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// ---- bubble tea ---------------------------------------------------------------------------------

struct SphereJob
{
    int width = 0, height = 0;
    // At least 3 as set by sphereDriver, so c is at least 3 too.
    float cf = 3.0f;  // cell size as a float
    int c = 3;        // cell size
    float a = 0.5f;   // structure: share of the picture in the sphere's colour
    // x and y from the light slider centred on 0.5, z fixed at 1.
    float light[3] = {};
    const uint16_t* source = nullptr;
    // Scratch image the spheres are painted into; zeroed before painting.
    uint16_t* effect = nullptr;
    // One value per pixel: the highest sphere surface painted there so far, 0 where none.
    float* heights = nullptr;
    // Blending: layer mode, opacity, prepared area masks.
    bool blend = false;
    int mode = 0;
    float opacity = 1.0f;
    int masks = 0;
};

// Where the blend left a channel exactly at the source value, the source's own 16-bit sample is
// written, so untouched channels do not lose precision through the float round trip.
MP_ART_INLINE void sphereStore(const float S[3], float E[3], const uint16_t* src, uint16_t* out)
{
    for (int k = 0; k < 3; ++k)
        out[k] = E[k] == S[k] ? src[k] : uint16_t(int(E[k] * 65535.0f));
}

// The spheres of all raster cells, row by row, left to right.
void paintSpheres(const SphereJob& j)
{
    // step guards the loops against a cell size of 0 or less.
    const int w = j.width, h = j.height, c = j.c, step = std::max(1, c);
    const float fc = float(c);
    const float lx = j.light[0], ly = j.light[1], lz = j.light[2];
    // The squared length of the light vector, used as the divisor of the shading below.
    const float lightLength = lx * lx + ly * ly + lz * lz;
    for (int by = 0; by < h; by += step) {
        // Cells at the right and bottom edge are clipped to the image; count below uses the
        // clipped size.
        const int y1 = std::min(by + c, h);
        for (int bx = 0; bx < w; bx += step) {
            const int x1 = std::min(bx + c, w);
            int64_t sum[3] = {};
            for (int y = by; y < y1; ++y)
                for (int x = bx; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += j.source[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)];
            const float count = float((x1 - bx) * (y1 - by));
            float m[3];
            for (int k = 0; k < 3; ++k)
                m[k] = float(sum[k]) * MP_INV65535 / count;
            // Radius from the mean brightness: with cf = 10, a black cell gives about 1.7 pixels
            // and a white one about 11.7, so bright spheres reach over their neighbours.
            const float rho = (m[1] + m[0] + m[2] + 0.5f) * 0.3333f * j.cf;
            // How far, in cell sizes, the search box reaches past the cell on each side: rho 11.7
            // with cf 10 gives 0.58, a box from bx - 5 to bx + 15.
            const float kappa = (rho / j.cf) * 0.5f;
            const int cx = (x1 + bx) >> 1, cy = (y1 + by) >> 1;
            const int sx0 = std::max(0, bx - int(fc * kappa)), sx1 = std::min(w, int((kappa + 1.0f) * fc) + bx);
            const int sy0 = std::max(0, by - int(fc * kappa)), sy1 = std::min(h, int((kappa + 1.0f) * fc) + by);
            // The 0.001 keeps the division finite even if rho were 0.
            const float inv = 1.0f / (rho + 0.001f);
            for (int y = sy0; y < sy1; ++y) {
                const float dy = float(y - cy);
                const float rem = rho * rho - dy * dy;
                // Rows farther than the radius are skipped; rem is the squared half-width of the
                // sphere on this row.
                if (!(rem > 0.0f))
                    continue;
                const MP_GeometryRow row = j.masks ? MP_geometryRow(y) : MP_GeometryRow{};
                for (int x = sx0; x < sx1; ++x) {
                    const float dx = float(x - cx);
                    if (!(dx * dx < rem))
                        continue;
                    const size_t i = size_t(y) * size_t(w) + size_t(x);
                    // 1 at the sphere centre falling to 0 at its rim.
                    const float hgt = 1.0f - std::sqrt(dx * dx + dy * dy) * inv;
                    // The higher surface wins where spheres overlap; heights start at 0, so any
                    // point inside a sphere beats an empty pixel.
                    if (!(hgt > j.heights[i]))
                        continue;
                    const uint16_t* src = j.source + i * 3;
                    uint16_t* out = j.effect + i * 3;
                    const float D = j.masks ? MP_geometryOpacity(x, row) : 1.0f;
                    // With no mask weight the pixel keeps the source, and its height is not
                    // recorded.
                    if (j.blend && !(D > 0.0f)) {
                        mp_artistic::copyPixel(src, out);
                        continue;
                    }
                    j.heights[i] = hgt;
                    // The square root of the height serves as the z of the surface normal, with nx
                    // and ny the offset in cell sizes.
                    const float hz = std::sqrt(hgt);
                    const float nx = dx * (1.0f / fc), ny = dy * (1.0f / fc);
                    float s = (nx * lx + ny * ly + hz * lz) / (std::sqrt(nx * nx + ny * ny + hz * hz) * lightLength);
                    s = s * s;
                    s = s * s;
                    // s is raised to the 16th power for a tight highlight (0.9 becomes about
                    // 0.185), then the height shading is added.
                    s = s * s;
                    s = s * s + hz;
                    const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535,
                                        float(src[2]) * MP_INV65535};
                    float E[3];
                    for (int k = 0; k < 3; ++k)
                        E[k] = ((1.0f - j.a) * m[k] + j.a * S[k]) * s;
                    if (!j.blend) {
                        for (int k = 0; k < 3; ++k)
                            out[k] = uint16_t(int(std::min(1.0f, E[k]) * 65535.0f));
                        continue;
                    }
                    MP_calcLayerMethodOpacity(S, E, j.mode, j.opacity);
                    if (D < 1.0f)
                        MP_calcGeometryMethodBlend(S, E, D);
                    sphereStore(S, E, src, out);
                }
            }
        }
        // Progress is reported every eighth row of cells.
        if (by % (8 * step) == 0)
            MP_ReportKernelProgress(float(by) / float(h));
    }
}

// Blending: black laid over the source wherever no sphere was painted.
void paintBackground(const SphereJob& j)
{
    for (int y = 0; y < j.height; ++y) {
        const MP_GeometryRow row = j.masks ? MP_geometryRow(y) : MP_GeometryRow{};
        for (int x = 0; x < j.width; ++x) {
            const size_t i = size_t(y) * size_t(j.width) + size_t(x);
            // Pixels a sphere covered were already stored by paintSpheres.
            if (j.heights[i] != 0.0f)
                continue;
            const uint16_t* src = j.source + i * 3;
            uint16_t* out = j.effect + i * 3;
            const float D = j.masks ? MP_geometryOpacity(x, row) : 1.0f;
            if (!(D > 0.0f)) {
                mp_artistic::copyPixel(src, out);
                continue;
            }
            const float S[3] = {float(src[0]) * MP_INV65535, float(src[1]) * MP_INV65535, float(src[2]) * MP_INV65535};
            float E[3] = {0.0f, 0.0f, 0.0f};
            MP_calcLayerMethodOpacity(S, E, j.mode, j.opacity);
            MP_calcGeometryMethodBlend(S, E, D);
            sphereStore(S, E, src, out);
        }
    }
}

int sphereDriver(int width, int height, const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    int started = MP_SUCCESS;
    size_t samples = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    // Spheres go into a scratch image and read only the source, so the target is written only at
    // the end, which also lets source and destination be the same buffer.
    auto* effect = static_cast<uint16_t*>(MP_GetBuffer(samples * sizeof(uint16_t)));
    if (!effect)
        return MP_OUTOFMEMORY;
    // Value-initialised, so every height starts at 0.
    std::unique_ptr<float[]> heights(new (std::nothrow) float[samples / 3]());
    if (!heights)
        return MP_OUTOFMEMORY;
    mp_artistic::BlendChoice choice;
    const int r = mp_artistic::decideBlend(width, height, 3, 4, *params, choice);
    if (r != MP_SUCCESS)
        return r;
    // Unblended, pixels no sphere covers stay black; blended, paintBackground overwrites them.
    std::memset(effect, 0, samples * sizeof(uint16_t));
    const MP_Params& p = *params;
    SphereJob j;
    j.width = width;
    j.height = height;
    // Cell size from the shorter side: slider 0 gives 3 pixels, slider 1 on 1000x800 gives 800 *
    // 0.05 + 3 = 43.
    j.cf = MP_minf(float(width), float(height)) * mp_artistic::unitSlider(p.p[0][0]) * 0.05f + 3.0f;
    j.c = int(j.cf + 0.05f);
    j.a = mp_artistic::unitSlider(p.p[1][0]);
    j.light[0] = p.p[2][0] - 0.5f;
    j.light[1] = p.p[2][1] - 0.5f;
    j.light[2] = 1.0f;
    j.source = source;
    j.effect = effect;
    j.heights = heights.get();
    j.blend = choice.blend;
    j.mode = choice.mode;
    j.opacity = choice.opacity;
    j.masks = choice.masks;
    paintSpheres(j);
    if (j.blend)
        paintBackground(j);
    // On abort the target is left as it was.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    MP_MT_CopyRGB48(effect, destination, width, height);
    return MP_SUCCESS;
}

// ---- air and soap bubbles -------------------------------------------------------------------------

constexpr int BUBBLE_FIRST_SLOT = 40;
constexpr int BUBBLE_SLOTS = 6;

// The six bubble pictures, all of slot 40's size and RGB48; null when one is
// missing or differs.
struct BubbleTextures
{
    const uint16_t* pixels[BUBBLE_SLOTS] = {};
    int width = 0;
    int height = 0;
    bool ready = false;
};

BubbleTextures bubbleTextures()
{
    BubbleTextures t;
    // Slot 40 sets the size all six must share.
    const MP_TextureSlot& first = MP_TextureSlotTable[BUBBLE_FIRST_SLOT];
    t.width = first.width;
    t.height = first.height;
    if (t.width < 1 || t.height < 1)
        return t;
    for (int k = 0; k < BUBBLE_SLOTS; ++k) {
        const MP_TextureSlot& s = MP_TextureSlotTable[BUBBLE_FIRST_SLOT + k];
        // Any slot missing, not 6 bytes per pixel or of another size leaves ready false, so no
        // bubbles are drawn.
        if (!s.pixels || s.bytesPerPixel != 6 || s.width != t.width || s.height != t.height)
            return t;
        t.pixels[k] = static_cast<const uint16_t*>(s.pixels);
    }
    t.ready = true;
    return t;
}

struct BubbleStamp
{
    float x, y; // centre as fractions of the image
    int radius;
    int slot;   // 0..5
};

// Adds one bubble's texture around its centre: rows clamped to the image,
// columns wrapped once in panorama mode. add(pixel, texel) changes a pixel.
template <bool UpsideDown, class Add>
void bubbleStamp(uint16_t* image, int w, int h, const BubbleTextures& t, const BubbleStamp& b, bool panorama,
                 Add&& add)
{
    const int R = b.radius;
    if (R <= 0)
        return;
    // Centre in pixels from the fractions; the centre may lie outside the image.
    const int bx = int(float(w) * b.x), by = int(float(h) * b.y);
    const int tw = t.width, th = t.height;
    // Pixel offsets -R..R map to texel offsets of about half the texture less one. Example texture
    // 128 wide, R = 20: fx = 63 / 20 = 3.15, so offset 20 reaches texel 127 and offset -20 texel
    // 1.
    const float fy = float((th >> 1) - 1) / float(R), fx = float((tw >> 1) - 1) / float(R);
    const uint16_t* tex = t.pixels[b.slot];
    for (int j = std::max(0, by - R); j <= std::min(h - 1, by + R); ++j) {
        // UpsideDown mirrors the texture vertically: with th = 128, offset 0 reads row 63 instead
        // of 64, and offset 63 reads row 0.
        const int ty = UpsideDown ? th - int(float(j - by) * fy) - (th >> 1) - 1 : int(float(j - by) * fy) + (th >> 1);
        if (ty < 0 || ty >= th)
            continue;
        for (int i = bx - R; i <= bx + R; ++i) {
            int col = i;
            if (panorama)
                col = col < 0 ? col + w : (col >= w ? col - w : col);
            if (col < 0 || col >= w)
                continue;
            const int tx = int(float(i - bx) * fx) + (tw >> 1);
            if (tx < 0 || tx >= tw)
                continue;
            add(image + (size_t(j) * size_t(w) + size_t(col)) * 3, tex + (size_t(ty) * size_t(tw) + size_t(tx)) * 3);
        }
    }
}

// Saturates at 65535 instead of wrapping.
MP_ART_INLINE uint16_t bubbleAdd(uint16_t v, int add) { return uint16_t(std::min(65535, int(v) + add)); }

// The low 11 bits of a generator value as 0..1: 0 gives 0, 2047 gives 1.
float bubbleUnit(int r) { return float(r & 2047) / 2047.0f; }

void drawAirBubbles(uint16_t* image, int w, int h, const BubbleTextures& t, const MP_Params& p, bool panorama)
{
    // Roughly 10 bubbles at the lowest slider up to 1000 at the highest.
    const int K = int((mp_artistic::unitSlider(p.p[0][0]) * 0.99f + 0.01f) * 1000.0f);
    const float sigma = mp_artistic::unitSlider(p.p[1][0]) * 0.99f + 0.01f;
    // Intensity as a 14-bit fraction: the additions are shifted right by 14, so 16383 adds almost
    // the full texel value.
    const int I = int(mp_artistic::unitSlider(p.p[2][0]) * 16383.0f);
    const float e = mp_artistic::unitSlider(p.p[3][0]);
    // A fixed seed, and seven draws per bubble, so the same parameters always give the same
    // bubbles.
    MP_SetRandomSeed(305419896u);
    for (int k = 0; k < K; ++k) {
        const int r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random(), r5 = MP_Random(),
                  r6 = MP_Random(), r7 = MP_Random();
        BubbleStamp b;
        // Centres scattered around the emitter point in p[4], at most a quarter of e away on each
        // axis.
        b.x = (bubbleUnit(r1) - 0.5f) * (e * 0.5f) + p.p[4][0];
        b.y = (bubbleUnit(r2) - 0.5f) * (e * 0.5f) + p.p[4][1];
        float vx = (bubbleUnit(r3) - 0.5f) * 0.002f;
        float vy = (bubbleUnit(r4) + 0.1f) * 0.001f;
        // Drift of up to 255 steps: right by a slowing vx, up by a growing vy. With vy starting at
        // 0.0006, 100 steps lift the bubble by 0.06 + 0.495, about 0.555 of the image height.
        for (int s = 0; s < (r5 & 255); ++s) {
            b.x = b.x + vx;
            vx = vx * 0.99f;
            b.y = b.y - vy;
            vy = vy + 0.0001f;
        }
        // Radius from the low 8 bits as a share of 256, times sigma, the preview scaling and the
        // texture width: 128 of 256 with sigma 1, scaling 1 and a 128-wide texture gives 64
        // pixels.
        b.radius = int(float(r6 & 255) * 0.00390625f * sigma * p.previewscalingfactor * float(t.width));
        b.slot = r7 % BUBBLE_SLOTS;
        bubbleStamp<false>(image, w, h, t, b, panorama, [I](uint16_t* q, const uint16_t* texel) {
            // Texel luminance as (R + 2G + B) / 4; only texels above 128 add grey light, weighted
            // by I.
            const int l = (int(texel[2]) + 2 * int(texel[1]) + int(texel[0])) >> 2;
            if (l > 128) {
                const int add = (l * I) >> 14;
                q[0] = bubbleAdd(q[0], add);
                q[1] = bubbleAdd(q[1], add);
                q[2] = bubbleAdd(q[2], add);
            }
        });
        // Progress every 256 bubbles.
        if (k % 256 == 0)
            MP_ReportKernelProgress(float(k) / float(K));
    }
}

// Unlike air bubbles: a spread of the full e around the emitter, twice the radius, textures upside
// down, no drift, and each texel channel added in its own colour.
void drawSoapBubbles(uint16_t* image, int w, int h, const BubbleTextures& t, const MP_Params& p, bool panorama)
{
    const int K = int((mp_artistic::unitSlider(p.p[0][0]) * 0.99f + 0.01f) * 1000.0f);
    const float sigma = mp_artistic::unitSlider(p.p[1][0]) * 0.99f + 0.01f;
    const int I = int(mp_artistic::unitSlider(p.p[2][0]) * 16383.0f);
    const float e = mp_artistic::unitSlider(p.p[3][0]);
    // Its own fixed seed, four draws per bubble.
    MP_SetRandomSeed(2251379321u);
    for (int k = 0; k < K; ++k) {
        const int r1 = MP_Random(), r2 = MP_Random(), r3 = MP_Random(), r4 = MP_Random();
        BubbleStamp b;
        b.x = (bubbleUnit(r1) - 0.5f) * e + p.p[4][0];
        b.y = (bubbleUnit(r2) - 0.5f) * e + p.p[4][1];
        b.radius = int(float(r3 & 255) * 0.00390625f * sigma * p.previewscalingfactor * float(t.width) * 2.0f);
        b.slot = r4 % BUBBLE_SLOTS;
        bubbleStamp<true>(image, w, h, t, b, panorama, [I](uint16_t* q, const uint16_t* texel) {
            for (int c = 0; c < 3; ++c)
                q[c] = bubbleAdd(q[c], (int(texel[c]) * I) >> 14);
        });
        if (k % 128 == 0)
            MP_ReportKernelProgress(float(k) / float(K));
    }
}

using BubbleDraw = void (*)(uint16_t*, int, int, const BubbleTextures&, const MP_Params&, bool);

int bubbleDriver(BubbleDraw draw, int width, int height, const uint16_t* source, uint16_t* destination,
                 const MP_Params* params)
{
    int started = MP_SUCCESS;
    size_t samples = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    // The picture under the blend: the caller's source, or (in place) a copy
    // of it in the scratch buffer, without which nothing is drawn.
    const uint16_t* under = source;
    if (source == destination) {
        auto* copy = static_cast<uint16_t*>(MP_GetBuffer(samples * sizeof(uint16_t)));
        if (!copy)
            return MP_OUTOFMEMORY;
        std::memcpy(copy, source, samples * sizeof(uint16_t));
        under = copy;
    } else {
        // Not in place: bubbles are drawn on a copy in the target, and the untouched source serves
        // as the picture under the blend.
        MP_MT_CopyRGB48(source, destination, width, height);
    }
    const BubbleTextures t = bubbleTextures();
    // Without all six textures the target keeps the plain copy of the picture.
    if (t.ready)
        draw(destination, width, height, t, *params, MP_UI_GetPanoramaMode() != 0);
    if (MP_UI_GetAbort())
        return MP_ABORTED;

    mp_artistic::BlendChoice choice;
    const int r = mp_artistic::decideBlend(width, height, 5, 6, *params, choice);
    // Without a blend the drawn target stands as it is.
    if (r != MP_SUCCESS || !choice.blend)
        return r;
    // A local copy, so geometry_needed is set without changing the caller's parameters.
    MP_Params local = *params;
    local.geometry_needed = choice.masks;
    MP_BlendImages images;
    images.source = under;
    // Effect and result share the target buffer.
    images.effect = destination;
    images.destination = destination;
    return MP_calcEffectBlendSlice6(width, height, images, &local, 5);
}

} // namespace

// The byte counts are not used; all three drivers work on RGB48 images.
MP_ARTISTIC_DRIVER(MP_calcPixelBubble)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return sphereDriver(width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelAirBubbles)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return bubbleDriver(drawAirBubbles, width, height, source, destination, params);
}

MP_ARTISTIC_DRIVER(MP_calcPixelSoapBubbles)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    return bubbleDriver(drawSoapBubbles, width, height, source, destination, params);
}
