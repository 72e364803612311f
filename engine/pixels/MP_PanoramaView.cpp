#include "MP_PanoramaView.h"

#include "MP_ViewRender.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace mp_panorama_view {

// The bands end at multiples of this many rows, so every tile lies inside one band.
constexpr int kPanoramaBandRows = 32;
constexpr float kPanoramaPi = 3.14159265358979323846f;

struct ViewRay
{
    float x, y, z;
};

struct SourcePosition
{
    float x, y;
};

struct PanoramaJob
{
    ViewRay corner[2][2] = {}; // [top, bottom][left, right] of the view
    int W = 0, H = 0, S = 0;
    int Wp = 0, Hp = 0;
    int tile = 16;
    const uint16_t* panorama = nullptr;
    uint32_t* out = nullptr;
    bool exactOnly = false;
};

// The ray through plane point (u, v) of a view turned by yaw and pitch; the
// plane lies at distance 0.7 from the eye.
ViewRay panoramaPlaneRay(float sy, float cy, float sp, float cp, float u, float v)
{
    return {sy * sp * u + cy * v - 0.7f * sy * cp, -cp * u - 0.7f * sp, sy * v - cy * sp * u + 0.7f * cy * cp};
}

ViewRay panoramaLerp(const ViewRay& a, const ViewRay& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The ray of view pixel (row r, column c), interpolated between the corner rays.
ViewRay panoramaRayAt(const PanoramaJob& j, int r, int c)
{
    const float down = float(r) / float(j.H);
    const ViewRay start = panoramaLerp(j.corner[0][0], j.corner[1][0], down);
    const ViewRay end = panoramaLerp(j.corner[0][1], j.corner[1][1], down);
    return panoramaLerp(start, end, float(c) / float(j.W));
}

// Longitude and latitude of the ray as a position in the panorama.
SourcePosition panoramaSourceOf(const PanoramaJob& j, int r, int c)
{
    const ViewRay ray = panoramaRayAt(j, r, c);
    const float longitude = std::atan2(ray.z, ray.x);
    const float length = std::sqrt(ray.x * ray.x + ray.y * ray.y + ray.z * ray.z);
    const float latitude = std::asin(MP_clampf(ray.y / length, -1.0f, 1.0f));
    return {(0.5f - longitude / (2.0f * kPanoramaPi)) * float(j.Wp), (0.5f - latitude / kPanoramaPi) * float(j.Hp)};
}

void exactTile(const PanoramaJob& j, int r, int c, int cols)
{
    for (int i = 0; i < j.tile; ++i) {
        uint32_t* out = j.out + size_t(r + i) * size_t(j.S) + size_t(c);
        for (int k = 0; k < cols; ++k) {
            const SourcePosition p = panoramaSourceOf(j, r + i, c + k);
            const MP_Float3 v = MP_fetchRGB16Wrapped(p.x, p.y, j.Wp, j.Hp, j.panorama);
            out[k] = 0xFF000000u | ((uint32_t(int(v.x * 65535.0f)) >> 8) << 16) |
                     ((uint32_t(int(v.y * 65535.0f)) >> 8) << 8) | (uint32_t(int(v.z * 65535.0f)) >> 8);
        }
    }
}

// The tile's source positions are interpolated between its four exact
// corners: down the left and the right edge, then across the row. Stepping
// from only three corners would leave out the change of the row step down the
// tile, which near the poles shifts the far corner by many pixels and tears
// neighbouring tiles apart; with all four, tiles meet exactly along their
// shared edges. Every position is clamped into the panorama.
void interpolatedTile(const PanoramaJob& j, int r, int c, int cols, const SourcePosition (&p)[4])
{
    const float t = float(j.tile);
    const float leftDownX = (p[2].x - p[0].x) / t;
    const float leftDownY = (p[2].y - p[0].y) / t;
    const float rightDownX = (p[3].x - p[1].x) / t;
    const float rightDownY = (p[3].y - p[1].y) / t;
    const float lastX = float(j.Wp - 1);
    const float lastY = float(j.Hp - 1);
    for (int i = 0; i < j.tile; ++i) {
        uint32_t* out = j.out + size_t(r + i) * size_t(j.S) + size_t(c);
        const float startX = p[0].x + float(i) * leftDownX;
        const float startY = p[0].y + float(i) * leftDownY;
        const float stepX = (p[1].x + float(i) * rightDownX - startX) / t;
        const float stepY = (p[1].y + float(i) * rightDownY - startY) / t;
        for (int k = 0; k < cols; ++k) {
            const int x = int(MP_clampf(startX + float(k) * stepX, 0.0f, lastX));
            const int y = int(MP_clampf(startY + float(k) * stepY, 0.0f, lastY));
            const uint16_t* s = j.panorama + (size_t(y) * size_t(j.Wp) + size_t(x)) * 3;
            out[k] = MP_DisplayPixel(s[0], s[1], s[2]);
        }
    }
}

// Linear interpolation is safe when the tile neither crosses the seam nor
// comes within 5 % of a pole (and no corner is undefined).
bool interpolationFits(const PanoramaJob& j, const SourcePosition (&p)[4])
{
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const SourcePosition& q : p) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y))
            return false;
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return maxX - minX < float(j.Wp) * 0.5f && minY > 0.05f * float(j.Hp) && maxY < 0.95f * float(j.Hp);
}

void panoramaTile(const PanoramaJob& j, int r, int c)
{
    const int cols = std::min(j.tile, j.W - c);
    if (!j.exactOnly) {
        const SourcePosition corners[4] = {panoramaSourceOf(j, r, c), panoramaSourceOf(j, r, c + j.tile),
                                           panoramaSourceOf(j, r + j.tile, c),
                                           panoramaSourceOf(j, r + j.tile, c + j.tile)};
        if (interpolationFits(j, corners)) {
            interpolatedTile(j, r, c, cols, corners);
            return;
        }
    }
    exactTile(j, r, c, cols);
}

// Rows in blocks of 32: the band runner cuts the blocks, so every band begins
// and ends at a multiple of 32 rows and the tiles lie on one grid for every
// thread count.
void panoramaBlocks(const PanoramaJob& j, int firstBlock, int endBlock)
{
    for (int r = firstBlock * kPanoramaBandRows; r < endBlock * kPanoramaBandRows; r += j.tile)
        for (int c = 0; c < j.W; c += j.tile)
            panoramaTile(j, r, c);
}

void fillPanoramaBackground(int W, int H, int S, uint32_t* output)
{
    const uint32_t background = 0xFF000000u | (uint32_t(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < H; ++y)
        std::fill_n(output + size_t(y) * size_t(S), size_t(W), background);
}

void renderPanorama(float yaw, float pitch, float zoom, int W, int H, int S, int Wp, int Hp, const uint16_t* panorama,
                    uint32_t* output, bool exactOnly)
{
    if (!panorama || !output || W <= 0 || H <= 0 || S < W)
        return;
    if (Wp <= 0 || Hp <= 0) {
        fillPanoramaBackground(W, H, S, output);
        return;
    }
    PanoramaJob job;
    job.W = W;
    job.H = H;
    job.S = S;
    job.Wp = Wp;
    job.Hp = Hp;
    job.tile = W < 1600 ? 16 : 32;
    job.panorama = panorama;
    job.out = output;
    job.exactOnly = exactOnly;
    const float sp = std::sin(pitch);
    const float cp = std::cos(pitch);
    const float sy = std::sin(yaw);
    const float cy = std::cos(yaw);
    const float u[2] = {-0.5f / zoom, 0.5f / zoom};
    const float v[2] = {-1.0f / zoom, 1.0f / zoom};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            job.corner[row][col] = panoramaPlaneRay(sy, cy, sp, cp, u[row], v[col]);
    MP_RunViewBands<PanoramaJob, panoramaBlocks>(job, 0, H / kPanoramaBandRows, MP_UI_GetThreadCount());
}

} // namespace mp_panorama_view

void MP_RenderPanoramaView(float yaw, float pitch, float zoom, int W, int H, int S, int panoramaWidth,
                           int panoramaHeight, const uint16_t* panorama, uint32_t* output)
{
    mp_panorama_view::renderPanorama(yaw, pitch, zoom, W, H, S, panoramaWidth, panoramaHeight, panorama, output,
                                     false);
}

void MP_RenderPanoramaViewExact(float yaw, float pitch, float zoom, int W, int H, int S, int panoramaWidth,
                                int panoramaHeight, const uint16_t* panorama, uint32_t* output)
{
    mp_panorama_view::renderPanorama(yaw, pitch, zoom, W, H, S, panoramaWidth, panoramaHeight, panorama, output,
                                     true);
}
