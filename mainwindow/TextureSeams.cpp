// The edge-matching methods of user textures made from an image.
#include "TextureSeams.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/stencil/MP_Stencil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {
// Square kSeamSide texture, three uint16 values per pixel, rows packed without padding; kSeamOne
// is 1.0 in the 14-bit fixed point of every blend.
constexpr int kSeamSide = kTextureSeamEdge;
constexpr int kSeamHalf = kSeamSide / 2;
constexpr int kSeamOne = 16384;
constexpr size_t kSeamRowValues = size_t(kSeamSide) * 3;

// A(d) of the mirror blend: 0.5 at the edge, 1 in the middle.
int seamMirrorWeight(int position)
{
    // Distance to the nearer end of the line: position 128 gives d = 128, sqrt(0.25) = 0.5 and a
    // weight of 0.75 * 16384 = 12288, while position 1023 gives d = 1.
    const int d = position < kSeamHalf ? position : kSeamSide - position;
    return int((0.5 + 0.5 * std::sqrt(double(d) / kSeamHalf)) * kSeamOne);
}

uint16_t seamBlend(uint32_t own, uint32_t other, int weight)
{
    // The two weights sum to 16384, so the largest sum is 65535 * 16384, which fits in 32 bits,
    // and the shift by 14 divides by kSeamOne.
    return uint16_t((own * uint32_t(weight) + other * uint32_t(kSeamOne - weight)) >> 14);
}

// The stencil search for every point in order, then one apply of all patches.
void seamRepair(uint16_t* image, const STextureSeamPoints& points, const std::function<void(int)>& searched)
{
    float sourceX[200] = {};
    float sourceY[200] = {};
    for (int k = 0; k < points.count; ++k) {
        MP_StencilSetSearchPreset(100);
        MP_StencilFindBestMatch(1.0f, points.count, k, points.x, points.y, points.radius, kSeamSide, kSeamSide,
                                image, &sourceX[k], &sourceY[k]);
        searched(k);
    }
    MP_StencilApply(points.count, points.x, points.y, points.radius, sourceX, sourceY, kSeamSide, kSeamSide, image,
                    image);
}
} // namespace

void TextureHalfShift(const uint16_t* src, uint16_t* dst, bool inX, bool inY)
{
    const int dx = inX ? kSeamHalf : 0;
    for (int y = 0; y < kSeamSide; ++y) {
        // Row y takes source row (y + 512) % 1024 when inY; within a row the pixels from dx on go
        // first and the first dx pixels go to the end. With dx = 0 the second copy is empty; src
        // and dst must not overlap, as memcpy needs.
        const uint16_t* from = src + size_t((y + (inY ? kSeamHalf : 0)) % kSeamSide) * kSeamRowValues;
        uint16_t* to = dst + size_t(y) * kSeamRowValues;
        const size_t tail = size_t(kSeamSide - dx) * 3;
        std::memcpy(to, from + size_t(dx) * 3, tail * 2);
        std::memcpy(to + tail, from, size_t(dx) * 3 * 2);
    }
}

namespace {
// Each pass reads one buffer and writes the other, since in place a pixel's mirror partner would
// already be overwritten.
struct SSeamBands
{
    uint16_t* image;
    uint16_t* work;
};

// J(y, x) = I(y, x) and I(y, 1023 - x) blended by the weight of x.
void seamMirrorRows(TaskFuncParams t)
{
    const auto* c = static_cast<const SSeamBands*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const uint16_t* row = c->image + size_t(y) * kSeamRowValues;
        uint16_t* out = c->work + size_t(y) * kSeamRowValues;
        for (int x = 0; x < kSeamSide; ++x) {
            const int a = seamMirrorWeight(x);
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] = seamBlend(row[3 * x + ch], row[3 * (kSeamSide - 1 - x) + ch], a);
        }
    }
}

// I(y, x) = J(y, x) and J(1023 - y, x) blended by the weight of y.
void seamMirrorColumns(TaskFuncParams t)
{
    const auto* c = static_cast<const SSeamBands*>(t.context);
    for (int y = t.ystart; y < t.yend; ++y) {
        const int a = seamMirrorWeight(y);
        const uint16_t* own = c->work + size_t(y) * kSeamRowValues;
        // Row 1023 - y may belong to another band, so this pass needs the whole rows pass already
        // finished in work.
        const uint16_t* mirrored = c->work + size_t(kSeamSide - 1 - y) * kSeamRowValues;
        uint16_t* out = c->image + size_t(y) * kSeamRowValues;
        for (size_t i = 0; i < kSeamRowValues; ++i)
            out[i] = seamBlend(own[i], mirrored[i], a);
    }
}

// I = I and the half-shifted J cross-faded by distance and angle from the centre.
void seamRadialRows(TaskFuncParams t)
{
    const auto* c = static_cast<const SSeamBands*>(t.context);
    constexpr double quarter = std::numbers::pi / 4.0;
    for (int y = t.ystart; y < t.yend; ++y) {
        for (int x = 0; x < kSeamSide; ++x) {
            const double dx = double(kSeamHalf - x);
            const double dy = double(kSeamHalf - y);
            const double r = std::sqrt(dx * dx + dy * dy) / kSeamHalf;
            // Folded into 0..pi/2, so all four quadrants get the same weights; pi/4 is a diagonal.
            double angle = std::atan2(std::abs(dy) / kSeamHalf, dx / kSeamHalf);
            if (angle > std::numbers::pi / 2.0)
                angle = std::numbers::pi - angle;
            const double base = r < 0.5 ? 1.0 : (r <= 1.0 ? 2.0 * (1.0 - r) : 0.0);
            // The exponent is 1.5 on the diagonals and 0.15 on the axes. At r = 0.75 the base is
            // 0.5: a diagonal gives d ≈ 5793, an axis d ≈ 14760, so the own image holds further
            // out along the axes.
            const double exponent = 1.5 - 1.35 * std::abs(quarter - angle) / quarter;
            const int d = int(std::pow(base, exponent) * kSeamOne);
            const size_t at = (size_t(y) * kSeamSide + size_t(x)) * 3;
            for (int ch = 0; ch < 3; ++ch)
                c->image[at + ch] = seamBlend(c->image[at + ch], c->work[at + ch], d);
        }
    }
}

void runSeamBands(MP_TaskFunc worker, uint16_t* image, uint16_t* work)
{
    SSeamBands bands{image, work};
    TaskFuncParams task;
    task.xend = kSeamSide;
    task.context = &bands;
    MP_MT_RunSinglePass(worker, &task, kSeamSide);
}
} // namespace

void TextureSeamSymmetric(uint16_t* image, uint16_t* work)
{
    runSeamBands(seamMirrorRows, image, work);
    runSeamBands(seamMirrorColumns, image, work);
}

void TextureSeamRadial(uint16_t* image, uint16_t* work)
{
    // Work's opposite borders hold neighbouring original pixels (x = 0 and 1023 of work are x =
    // 512 and 511 of the image), and the radial weight falls to about 0 at every border, so the
    // tile wraps without a jump.
    TextureHalfShift(image, work, true, true);
    runSeamBands(seamRadialRows, image, work);
}

STextureSeamPoints TextureSeamStencilPoints(float structure)
{
    STextureSeamPoints points;
    // n = 0.75 / structure, at most 100, so at most 200 entries. Structure 0.25 gives n = 3, w =
    // 0.2, 0.5, 0.8 and v = 0, 0.025, 0: six points along both lines of the cross.
    const int n = std::min(100, int(1.5f / structure * 0.5f));
    for (int k = 0; k < n; ++k) {
        const float half = float(n) / 2.0f;
        const float v = 0.15f * structure * (1.0f - std::abs(half - float(k)) / half) * (k % 2 == 0 ? -1.0f : 1.0f);
        const float w = 0.8f * structure + (1.0f - 1.6f * structure) * float(k) / float(std::max(1, n - 1));
        const int i = points.count;
        points.x[i] = 0.5f + v;
        points.y[i] = w;
        points.x[i + 1] = w;
        points.y[i + 1] = 0.5f - v;
        points.radius[i] = points.radius[i + 1] = structure;
        points.count += 2;
    }
    return points;
}

void TextureSeamStencil(uint16_t* image, uint16_t* work, float structure, const std::function<void(float)>& progress)
{
    // The full half shift brings the tile's borders to the cross through work's centre; shifting
    // back restores the layout, since two half shifts are the identity.
    TextureHalfShift(image, work, true, true);
    progress(0.5f);
    const STextureSeamPoints points = TextureSeamStencilPoints(structure);
    seamRepair(work, points, [&](int k) { progress(0.5f + 0.28f * float(k + 1) / float(points.count)); });
    TextureHalfShift(work, image, true, true);

    // The seam points stop short of the border: one more repair at each seam end.
    STextureSeamPoints centre;
    centre.count = 1;
    centre.x[0] = centre.y[0] = 0.5f;
    centre.radius[0] = structure;
    // With only y shifted, work's centre is where the horizontal seam of the full shift ended at
    // the border; the x-only shift below does the same for the vertical seam.
    TextureHalfShift(image, work, false, true);
    seamRepair(work, centre, [&](int) { progress(0.79f); });
    TextureHalfShift(work, image, false, true);
    TextureHalfShift(image, work, true, false);
    seamRepair(work, centre, [&](int) { progress(0.8f); });
    TextureHalfShift(work, image, true, false);
}
