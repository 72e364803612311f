/*
 * Marks and soft-copies circular patches of an interleaved RGB48 image; centres are fractions of
 * width and height, radii fractions of the shorter side. MP_StencilCopyCircle blends each source
 * pixel in with weight 1 - (d/R)^4, so the centre takes the source and the rim keeps the
 * destination. MP_StencilApply runs it for each entry whose four coordinates lie in [0, 1]; when
 * working in place, it reads from a snapshot.
 */
#include "MP_Stencil.h"

#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
bool StencilCoordinateInRange(float v)
{
    // Both ends are included; NaN fails both tests.
    return v >= 0.0f && v <= 1.0f;
}
} // namespace

int MP_StencilMarkCircle(float centreX, float centreY, float radius, int width, int height, uint8_t* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    // Example: 1000 x 600 with radius 0.05 gives r = 30. A radius of 0 or less becomes 0.001, so n
    // = 0 and only the centre pixel qualifies.
    float r = float(std::min(width, height)) * radius;
    if (r <= 0.0f)
        r = 0.001f;
    const int n = int(r);
    // The centre is truncated; a fraction of 1 lands one past the last column, and only the
    // in-image part of the circle is marked.
    const int cx = int(float(width) * centreX);
    const int cy = int(float(height) * centreY);
    for (int dy = -n; dy <= n; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= height)
            continue;
        for (int dx = -n; dx <= n; ++dx) {
            const int x = cx + dx;
            // The test is strict: for r = 30, the point (30, 0) gives 900 < 900, so it is left
            // out.
            if (x >= 0 && x < width && float(dx * dx + dy * dy) < r * r)
                mask[size_t(y) * size_t(width) + size_t(x)] = 1;
        }
    }
    return MP_SUCCESS;
}

int MP_StencilCopyCircle(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                         int height, uint16_t* destination, const uint16_t* sourceImage)
{
    if (!destination || !sourceImage)
        return MP_ZEROPOINTER;
    float r = float(std::min(width, height)) * radius;
    if (r <= 0.0f)
        r = 0.001f;
    const int n = int(r);
    const int tx = int(float(width) * targetX), ty = int(float(height) * targetY);
    const int sx = int(float(width) * sourceX), sy = int(float(height) * sourceY);
    const float r2 = r * r;
    // Within one buffer the source circle may overlap its own target: read
    // the source patch before anything is written.
    std::vector<uint16_t> patch;
    const uint16_t* from = sourceImage;
    int fromWidth = width, fromX = 0, fromY = 0;
    // The source square of side 2n + 1 is copied into patch. Squares outside the image stay zero
    // there, but they are never read, because the loop below skips source points outside the
    // image.
    if (destination == sourceImage) {
        const int side = 2 * n + 1;
        patch.assign(size_t(side) * size_t(side) * 3, 0);
        for (int dy = -n; dy <= n; ++dy)
            for (int dx = -n; dx <= n; ++dx) {
                const int u = sx + dx, v = sy + dy;
                if (u >= 0 && v >= 0 && u < width && v < height)
                    std::copy_n(sourceImage + (size_t(v) * size_t(width) + size_t(u)) * 3, 3,
                                patch.begin() + (std::ptrdiff_t(dy + n) * side + (dx + n)) * 3);
            }
        from = patch.data();
        fromWidth = side;
        // These offsets turn image coordinates into patch coordinates: u + fromX = dx + n.
        fromX = n - sx;
        fromY = n - sy;
    }
    for (int dy = -n; dy <= n; ++dy)
        for (int dx = -n; dx <= n; ++dx) {
            const int x = tx + dx, y = ty + dy, u = sx + dx, v = sy + dy;
            // A point is skipped when either its target or its source position falls outside the
            // image.
            if (x < 0 || y < 0 || x >= width || y >= height || u < 0 || v < 0 || u >= width || v >= height)
                continue;
            const float d2 = float(dx * dx + dy * dy);
            // Written as a negation so that a NaN distance is also rejected.
            if (!(d2 < r2))
                continue;
            const float q = d2 / r2;
            // The weight has 4096 as full source. At d = R/2, q = 0.25, q² = 0.0625 and j = 3840.
            const int j = int((1.0f - q * q) * 4096.0f);
            uint16_t* out = destination + (size_t(y) * size_t(width) + size_t(x)) * 3;
            const uint16_t* in = from + (size_t(v + fromY) * size_t(fromWidth) + size_t(u + fromX)) * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t((j * int(in[c]) + (4096 - j) * int(out[c])) >> 12);
        }
    return MP_SUCCESS;
}

void MP_StencilApply(int count, const float* targetX, const float* targetY, const float* radius, const float* sourceX,
                     const float* sourceY, int width, int height, uint16_t* destination, const uint16_t* sourceImage)
{
    // Any null array makes the call do nothing.
    if (!targetX || !targetY || !radius || !sourceX || !sourceY || !destination || !sourceImage)
        return;
    // Every entry reads the image as it was, never pixels already corrected.
    std::vector<uint16_t> untouched;
    // The whole image is copied so that later entries read original pixels even where earlier
    // targets overwrote them; an empty size skips the copy.
    if (destination == sourceImage && width > 0 && height > 0) {
        untouched.assign(sourceImage, sourceImage + size_t(width) * size_t(height) * 3);
        sourceImage = untouched.data();
    }
    // Entries with any coordinate outside [0, 1] are skipped silently; the radius is not checked
    // here.
    for (int i = 0; i < count; ++i)
        if (StencilCoordinateInRange(targetX[i]) && StencilCoordinateInRange(targetY[i]) &&
            StencilCoordinateInRange(sourceX[i]) && StencilCoordinateInRange(sourceY[i]))
            MP_StencilCopyCircle(targetX[i], targetY[i], radius[i], sourceX[i], sourceY[i], width, height, destination,
                                 sourceImage);
}
