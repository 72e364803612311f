/*
 * Finds the best match for one target by brute force. The search image is first shrunk when scale
 * is below 1. Circles around every target are then marked as excluded, and a table of ring offsets
 * is built. For each of the 64 bands, every allowed candidate in that band's columns is scored
 * with StencilReferencePointError, sample by sample against the target's rings, and a candidate is
 * dropped once its sum reaches the band's best so far. The band whose winner has the lowest mean
 * error gives the returned StencilReferenceMatch.
 */
#pragma once
// The stencil best-match search written out plainly: one thread, every
// candidate compared point by point straight from the search image, the 64
// column bands one after the other. The engine's search must give exactly
// its answer, however it is organised.
#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/stencil/MP_Stencil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Result of StencilReferenceSearch; the defaults are what it returns when there is no match.
struct StencilReferenceMatch
{
    int code = MP_NOMATCH;
    float x = -1.0f, y = -1.0f;
    float meanError = 0.0f; // of the chosen band
};

// The score of one pixel pair is the sum of absolute channel differences plus 256 times the summed
// differences of the three byte fields of each pixel's MP_ColorDirectionTable entry. The table is
// indexed by the top five bits of each channel, so 0xFFFF gives 31 in each place.
inline int StencilReferencePointError(const uint16_t* p, const uint16_t* q)
{
    auto direction = [](const uint16_t* v) {
        return MP_ColorDirectionTable[(v[0] >> 11) * 1024 + (v[1] >> 11) * 32 + (v[2] >> 11)];
    };
    const int a = direction(p), b = direction(q);
    int colour = 0;
    for (int shift : {16, 8, 0})
        colour += std::abs(((a >> shift) & 0xFF) - ((b >> shift) & 0xFF));
    return std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) + std::abs(int(p[2]) - int(q[2])) +
           256 * colour;
}

inline StencilReferenceMatch StencilReferenceSearch(float scale, int count, int index, const float* targetX,
                                                    const float* targetY, const float* radius, int width, int height,
                                                    const uint16_t* image)
{
    StencilReferenceMatch result;
    // A target outside the unit square gives no match before any work is done.
    if (targetX[index] < 0.0f || targetX[index] > 1.0f || targetY[index] < 0.0f || targetY[index] > 1.0f)
        return result;
    float ws = float(width), hs = float(height);
    if (scale < 1.0f)
        while (ws * hs > (0.1f + 0.9f * scale) * float(width) * float(height)) {
            ws *= 0.99f;
            hs *= 0.99f;
        }
    const int w = int(ws), h = int(hs);
    std::vector<uint16_t> search(size_t(w) * size_t(h) * 3);
    // With scale 1 or more the image is copied unchanged, so it must hold width * height * 3
    // values.
    if (scale < 1.0f)
        MP_MT_CropAndScaleRGB48(float(w), float(h), float(w), float(width), float(height), 0.0f, 0.0f, float(width),
                                float(height), image, search.data());
    else
        search.assign(image, image + search.size());
    std::vector<uint8_t> mask(size_t(w) * size_t(h), 0);
    // Cells set here are skipped as candidates. The radius is the sum of the two target radii plus
    // one pixel of the smaller full dimension, and the target's own circle is included.
    for (int i = 0; i < count; ++i)
        MP_StencilMarkCircle(targetX[i], targetY[i], radius[i] + radius[index] + 1.0f / float(std::min(width, height)),
                             w, h, mask.data());

    // Ring geometry: offsets by sample and ring, ring 0 outermost.
    const int t = MP_StencilSearch.iRings;
    // rp is the radius in search pixels, and e is the margin a candidate must keep from every
    // border.
    const float rp = radius[index] * float(std::min(w, h));
    const int e = int(rp);
    // The sample count grows with the circumference times fDensity and is never below one.
    const float o = std::max(1.0f, MP_StencilSearch.fDensity * 6.2831853f * rp);
    const int n = int(o);
    std::vector<int> dx(size_t(n) * size_t(t)), dy(size_t(n) * size_t(t));
    for (int k = 0; k < n; ++k) {
        const float theta = float(k) / o * 6.2831853f;
        for (int j = 0; j < t; ++j) {
            // Ring j runs from fOuter * rp at j = 0 to fInner * rp at j = t - 1; the division by t
            // - 1 needs at least two rings.
            const float a = MP_StencilSearch.fOuter * rp * float(t - j - 1) / float(t - 1) +
                            MP_StencilSearch.fInner * rp * float(j) / float(t - 1);
            dx[size_t(k * t + j)] = int(a * std::sin(theta));
            dy[size_t(k * t + j)] = int(a * std::cos(theta));
        }
    }
    // A target at 1 is taken on the last column or row.
    const int tx = std::min(int(float(w) * targetX[index]), w - 1);
    const int ty = std::min(int(float(h) * targetY[index]), h - 1);
    auto inImage = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    auto pixel = [&](int x, int y) { return search.data() + (size_t(y) * size_t(w) + size_t(x)) * 3; };

    float bandX[64], bandY[64], bandError[64];
    for (int band = 0; band < 64; ++band) {
        // Each band starts from this bound; a candidate replaces the band's best only if its full
        // sum is strictly below it.
        float bound = float(t) * o * 3.0f * 65535.0f;
        int bestX = -1, bestY = -1, bestPoints = 0;
        for (int y = 0; y < h; ++y)
            for (int x = band; x < w; x += 64) {
                if (y - e < 0 || y + e >= h || x - e < 0 || x + e >= w || mask[size_t(y) * size_t(w) + size_t(x)])
                    continue;
                float sum = 0.0f;
                int points = 0;
                bool abandoned = false;
                for (int k = 0; k < n && !abandoned; ++k) {
                    const int* ox = &dx[size_t(k * t)];
                    const int* oy = &dy[size_t(k * t)];
                    // Only the outermost point of a sample is checked against the image bounds,
                    // for both the target and the candidate.
                    if (!inImage(tx + ox[0], ty + oy[0]) || !inImage(x + ox[0], y + oy[0]))
                        continue;
                    int error = 0;
                    for (int j = 0; j < t; ++j)
                        error += StencilReferencePointError(pixel(tx + ox[j], ty + oy[j]), pixel(x + ox[j], y + oy[j]));
                    points += t;
                    sum += float(error);
                    // Once a candidate's running sum reaches the bound it cannot win, so its
                    // remaining samples are skipped.
                    abandoned = sum >= bound;
                }
                // Because the test is strict, the first candidate in scan order (lowest y, then
                // lowest x) wins a tie within a band.
                if (!abandoned && sum < bound) {
                    bound = sum;
                    bestX = x;
                    bestY = y;
                    bestPoints = points;
                }
            }
        bandX[band] = bestX < 0 ? -1.0f : float(bestX) / float(w);
        bandY[band] = bestY < 0 ? -1.0f : float(bestY) / float(h);
        // The error becomes a mean per point and channel on a 0..1 scale. A band with no winner
        // keeps the raw bound; a winner that scored no points keeps bound, which is then its zero
        // sum.
        bandError[band] = bestPoints > 0 ? bound / 65535.0f / 3.0f / float(bestPoints) : bound;
    }
    int chosen = -1;
    // The strict comparison gives a tie to the lower band.
    for (int band = 0; band < 64; ++band)
        if (bandX[band] >= 0.0f && bandY[band] >= 0.0f && (chosen < 0 || bandError[band] < bandError[chosen]))
            chosen = band;
    if (chosen < 0)
        return result;
    return {MP_SUCCESS, bandX[chosen], bandY[chosen], bandError[chosen]};
}
