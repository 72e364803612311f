// De-ghosting: three-level bitmaps of an exposure and of the reference, the
// block comparison that stamps differing regions into the exposure's signed
// ghost-weight maps, the brush stamp and the blur brush for those maps.

#include "MP_AlignServices.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Tables.h"
#include "engine/core/MP_Types.h"
#include "engine/steps/MP_BoxBlur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Size of the luminance histogram and of the class table: 14-bit bins with indices 0..16383.
constexpr int kBins = 16384;

// The engine's luminance weights as 14-bit fixed point, where 1.0 becomes 16384.
struct LumWeights
{
    int r, g, b;
};

// The engine's luminance weights in 14 bits.
LumWeights lumWeights14()
{
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    // Truncates toward zero, so a weight of 0.299 becomes int(4898.8) = 4898.
    return {int(r * 16384.0f), int(g * 16384.0f), int(b * 16384.0f)};
}

inline int lumBin(const uint16_t* p, const LumWeights& w)
{
    // A 16-bit channel times a 14-bit weight needs 30 bits, and the shift by 16 leaves 14. For
    // white with weights summing to 16384, 65535 * 16384 >> 16 = 16383. The clamp catches weights
    // that sum above 1 or are negative.
    const int64_t v = (int64_t(p[0]) * w.r + int64_t(p[1]) * w.g + int64_t(p[2]) * w.b) >> 16;
    return int(std::clamp<int64_t>(v, 0, kBins - 1));
}

// ---- local bitmap -------------------------------------------------------------

constexpr int kLocalRadius[4] = {4, 6, 5, 4};

// Turns a pixel into a value 0..255 for the local classes. Method 0 is weighted luminance shifted
// by 22 (16 + 14 - 8 bits), capped at 255. Method 1 is (R + 2G + B) >> 10, whose maximum is 4 *
// 65535 >> 10 = 255. Method 2 is the high byte of the largest channel. Any other method gives the
// high byte of the spread between largest and smallest channel.
inline int localValue(const uint16_t* p, int method, const LumWeights& w)
{
    switch (method) {
    case 0: return int(std::min<int64_t>(255, (int64_t(p[0]) * w.r + int64_t(p[1]) * w.g + int64_t(p[2]) * w.b) >> 22));
    case 1: return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 10;
    case 2: return std::max({p[0], p[1], p[2]}) >> 8;
    default: return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8;
    }
}

// The class of v in its window from the counts of window values at most v
// (atMost) and below v (below): v lies below the first bin whose running
// count exceeds 45 % exactly when the count up to v does not exceed it, and
// above the 55 % bin exactly when the count below v already exceeds it.
inline uint8_t localClass(int v, int n, int atMost, int below, int method)
{
    // Integer percentiles of the window count. A full radius-4 diamond has n = 41, so t45 = 18 and
    // t55 = 22.
    const int t45 = n * 45 / 100, t55 = n * 55 / 100;
    // Class 0 is dark, class 1 is bright and class 2 is the undecided middle band. With method 0,
    // near-black values (8 or less) cannot be dark and near-white values (248 or more) cannot be
    // bright, so clipped pixels fall to 2.
    if (atMost <= t45 && !(method == 0 && v <= 8))
        return 0;
    if (below > t55 && !(method == 0 && v >= 248))
        return 1;
    return 2;
}

// For every pixel, counts the values in a diamond window (|dx| + |dy| <= r) that are at most and
// strictly below the centre value. Cost is O(r^2) per pixel. The value callback either reads a
// precomputed plane or recomputes from RGB; both give the same bitmap.
template <typename Value>
void localBitmap(uint8_t* bitmap, int width, int height, int method, Value value)
{
    const int r = kLocalRadius[method];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int v = value(x, y);
            int n = 0, atMost = 0, below = 0;
            for (int k = -r; k <= r; ++k) {
                const int yy = y + k;
                if (yy < 0 || yy >= height)
                    continue;
                // Horizontal half-extent for row offset k, which shapes the diamond: with r = 4, k
                // = +-4 gives one pixel and k = 0 gives nine.
                const int e = r - std::abs(k);
                const int x0 = std::max(0, x - e), x1 = std::min(width - 1, x + e);
                for (int xx = x0; xx <= x1; ++xx) {
                    const int u = value(xx, yy);
                    atMost += u <= v;
                    below += u < v;
                }
                // n counts only pixels inside the image, so near a border the percentile
                // thresholds shrink with the clipped window.
                n += x1 - x0 + 1;
            }
            bitmap[size_t(y) * size_t(width) + size_t(x)] = localClass(v, n, atMost, below, method);
        }
}

// ---- brush shapes ----------------------------------------------------------------

// Integer square root (floor).
int isqrt(int v)
{
    // The floating-point estimate may be off by one after rounding; the two loops correct it to
    // the exact floor (v = 24 gives 4).
    int s = int(std::sqrt(double(v)));
    while (s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s;
}

// The rows of a brush shape of integer radius E and the half width of each.
struct BrushRows
{
    // Inclusive range of row offsets dy that a shape covers.
    int first, last;
};

// Shape 3 (diamond) loses its outermost rows. Shapes 4 and 8 are half and eighth height. Shapes 6
// and 7 are triangles over dy = -e/2..e/2-1 (e = 10 gives -5..4). All other shapes span -e..e.
BrushRows brushRows(int shape, int e)
{
    switch (shape) {
    case 3: return {-(e - 1), e - 1};
    case 4: return {-(e / 2), e / 2};
    case 6:
    case 7: return {-(e >> 1), (e >> 1) - 1};
    case 8: return {-(e / 8), e / 8};
    default: return {-e, e};
    }
}

// Half width per row. Shape 0 is a circle (e = 5, dy = 3 gives isqrt(16) = 4), 3 a diamond, 5 and
// 9 narrow bands of e/2 and e/8. Shape 6 widens as dy grows from its top row and 7 narrows. Every
// other shape spans the full width e.
int brushHalfWidth(int shape, int e, int dy)
{
    switch (shape) {
    case 0: return isqrt(e * e - dy * dy);
    case 3: return e - 1 - std::abs(dy);
    case 5: return e / 2;
    case 6: return dy + (e >> 1);
    case 7: return (e >> 1) - dy;
    case 9: return e / 8;
    default: return e;
    }
}

// Calls f(dx, dy, x, y) for every pixel of the brush at (X, Y) inside the map;
// nothing when the brush square lies wholly outside.
template <typename F>
void forBrushPixels(int shape, int width, int height, int X, int Y, int e, F f)
{
    // The rejection uses the bounding square of side 2e+1, which holds every shape's rows and half
    // widths.
    if (X + e < 0 || Y + e < 0 || X - e >= width || Y - e >= height)
        return;
    const BrushRows rows = brushRows(shape, e);
    for (int dy = rows.first; dy <= rows.last; ++dy) {
        const int y = Y + dy;
        if (y < 0 || y >= height)
            continue;
        const int hw = brushHalfWidth(shape, e, dy);
        const int x0 = std::max(0, X - hw), x1 = std::min(width - 1, X + hw);
        for (int x = x0; x <= x1; ++x)
            f(x - X, dy, x, y);
    }
}

// m / r for the pyramid shapes; a radius of 0 leaves only the centre (m 0).
inline float overRadius(int m, float r)
{
    // For e = 0 the brush is only the centre pixel, and this keeps the pyramid shapes from
    // dividing by zero there.
    return r > 0.0f ? float(m) / r : 0.0f;
}

// The value the stamp adds at (dx, dy) before truncation.
float stampValue(int shape, int dx, int dy, int e, float r, float s)
{
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (shape) {
    case 0: {
        // A paraboloid whose peak 32767 * s * e^2 / r^2 falls to 0 at distance e. For r = 10 and s
        // = 1 the centre gets 32767; a fractional r gives a slightly lower peak, since e = int(r).
        const float l = r > 0.0f ? 32767.0f * s / (r * r) : 32767.0f * s;
        return float(e * e - dy * dy - dx * dx) * l;
    }
    // Pyramids fall linearly from s * 32767 at the centre to 0 at distance r. Shapes 4/5 and 8/9
    // scale one axis by 2 or 8 to match their narrowed rows or half widths.
    case 1: return (1.0f - overRadius(std::max(ax, ay), r)) * s * 32767.0f;
    case 3: return (1.0f - float(ax + ay) / float(e)) * s * 0.5f * 32767.0f;
    case 4: return (1.0f - overRadius(std::max(ax, 2 * ay), r)) * s * 32767.0f;
    case 5: return (1.0f - overRadius(std::max(2 * ax, ay), r)) * s * 32767.0f;
    case 8: return (1.0f - overRadius(std::max(ax, 8 * ay), r)) * s * 32767.0f;
    case 9: return (1.0f - overRadius(std::max(8 * ax, ay), r)) * s * 32767.0f;
    // Flat shapes add a quarter of full strength everywhere in the brush.
    default: return s * 0.25f * 32767.0f; // 2, 6, 7: flat
    }
}

// The blur brush's blend weight at (dx, dy).
float smoothWeight(int shape, int dx, int dy, int e, float r)
{
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (shape) {
    // The circle's weight drops from about 1 at the centre to 0 at the rim. Every other shape
    // peaks at 0.5, so the smoothed value never fully replaces the map there.
    case 0: return r > 0.0f ? float(e * e - dy * dy - dx * dx) / (r * r) : 1.0f;
    case 1: return (1.0f - overRadius(std::max(ax, ay), r)) * 0.5f;
    case 3: return (1.0f - float(ax + ay) / float(e)) * 0.5f;
    case 4: return (1.0f - overRadius(std::max(ax, 2 * ay), r)) * 0.5f;
    case 5: return (1.0f - overRadius(std::max(2 * ax, ay), r)) * 0.5f;
    case 8: return (1.0f - overRadius(std::max(ax, 8 * ay), r)) * 0.5f;
    case 9: return (1.0f - overRadius(std::max(8 * ax, ay), r)) * 0.5f;
    default: return 0.5f;
    }
}

// Any shape code outside 0..9 falls back to the circle.
inline int validShape(int shape)
{
    return shape >= 0 && shape <= 9 ? shape : 0;
}

// The stamp with its shape as an argument, so that parallel de-ghosting jobs
// never touch the engine's brush-shape setting.
void stampBrush(int shape, int width, int height, float x, float y, int16_t* map, float r, float strength)
{
    if (!map || width <= 0 || height <= 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r))
        return;
    shape = validShape(shape);
    // Clamping keeps a single stamp's contribution within +-32767 per pixel.
    const float s = std::clamp(strength, -1.0f, 1.0f);
    // A negative radius gives e = 0, which is the centre pixel only. int() truncates toward zero,
    // so x = -0.5 still lands on column 0.
    const int e = std::max(0, int(r));
    forBrushPixels(shape, width, height, int(x), int(y), e, [&](int dx, int dy, int px, int py) {
        int16_t& m = map[size_t(py) * size_t(width) + size_t(px)];
        const int add = int(stampValue(shape, dx, dy, e, r, s));
        // The old value plus the contribution is looked up in MP_SignedClampTable, offset by
        // MP_TABLE_SIZE so that negative sums index below that offset rather than below 0.
        m = MP_SignedClampTable[int(m) + add + MP_TABLE_SIZE];
    });
}

} // namespace

void MP_CalcDeGhostReferenceMTB(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                float* upper)
{
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    const LumWeights w = lumWeights14();
    std::unique_ptr<int32_t[]> hist(new int32_t[kBins]());
    // Samples about 400 x 400 pixels whatever the image size. For 4000 x 3000, sx = 10 and sy = 7,
    // giving 400 columns, 429 rows and n = 171600.
    const int sy = std::max(1, height / 400), sx = std::max(1, width / 400);
    int64_t n = 0;
    for (int y = 0; y < height; y += sy)
        for (int x = 0; x < width; x += sx, ++n)
            ++hist[size_t(lumBin(image + (size_t(y) * size_t(width) + size_t(x)) * 3, w))];
    const int64_t t45 = n * 45 / 100, t55 = n * 55 / 100;
    float low = 0.0f, high = 1.0f;
    int64_t count = hist[0];
    // count is the running total through bin i. low and high become the bin just before the one
    // where the total reaches 45 % and 55 % of n. If the first bin alone already reaches a
    // threshold, the test never fires and the default 0 or 1 stays.
    for (int i = 0; i < kBins - 1; ++i) {
        const int64_t next = count + hist[size_t(i) + 1];
        if (count < t45 && t45 <= next)
            low = float(i) / 16383.0f;
        if (count < t55 && t55 <= next)
            high = float(i) / 16383.0f;
        count = next;
    }
    const int lo = int(low * 16383.0f), hi = int(high * 16383.0f);
    uint8_t table[kBins];
    for (int i = 0; i < kBins; ++i)
        table[i] = i < lo ? 0 : (i > hi ? 1 : 2);
    // Every pixel through the table; while the weights sum below 65537 the
    // weighted sum fits 32 unsigned bits.
    const size_t pixels = size_t(width) * size_t(height);
    // Any other weights take the slower 64-bit path through lumBin, which clamps both ways. In the
    // fast path the sum is unsigned, so only the upper bin limit needs checking.
    if (w.r >= 0 && w.g >= 0 && w.b >= 0 && int64_t(w.r) + w.g + w.b < 65537) {
        const uint32_t wr = uint32_t(w.r), wg = uint32_t(w.g), wb = uint32_t(w.b);
        for (size_t i = 0; i < pixels; ++i) {
            const uint16_t* p = image + i * 3;
            const uint32_t bin = (p[0] * wr + p[1] * wg + p[2] * wb) >> 16;
            bitmap[i] = table[bin < uint32_t(kBins) ? bin : uint32_t(kBins - 1)];
        }
    } else {
        for (size_t i = 0; i < pixels; ++i)
            bitmap[i] = table[lumBin(image + i * 3, w)];
    }
    // The shares are thresholds as fractions of the bin range, not pixel counts.
    if (lower)
        *lower = low;
    if (upper)
        *upper = high;
}

// Classes here come from per-window percentiles, so the shares reported are the fixed 45 % and 55
// % rather than measured thresholds.
void MP_CalcDeGhostReferenceMTBLocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                     float* upper)
{
    MP_CalcDeGhostLocalBitmap(image, bitmap, width, height, true);
    if (lower)
        *lower = 0.45f;
    if (upper)
        *upper = 0.55f;
}

// Chooses the value method and window radius from the engine's setting. When workPlane is set and
// the allocation succeeds, each pixel's value is computed once into a 16-bit plane; otherwise
// every window sample recomputes it from RGB.
void MP_CalcDeGhostLocalBitmap(const uint16_t* image, uint8_t* bitmap, int width, int height, bool workPlane)
{
    if (!image || !bitmap || width <= 0 || height <= 0)
        return;
    const size_t pixels = size_t(width) * size_t(height);
    const int method = MP_UI_GetDeGhostLocalMethod();
    if (method < 0 || method > 3) {
        // No value and no window for other methods: no pixel votes.
        std::memset(bitmap, 2, pixels);
        return;
    }
    const LumWeights w = lumWeights14();
    // nothrow: a failed allocation falls through to the recomputing branch instead of failing.
    std::unique_ptr<uint16_t[]> plane(workPlane ? new (std::nothrow) uint16_t[pixels] : nullptr);
    if (plane) {
        for (size_t i = 0; i < pixels; ++i)
            plane[i] = uint16_t(localValue(image + i * 3, method, w));
        const uint16_t* values = plane.get();
        localBitmap(bitmap, width, height, method,
                    [=](int x, int y) { return int(values[size_t(y) * size_t(width) + size_t(x)]); });
    } else {
        localBitmap(bitmap, width, height, method, [=](int x, int y) {
            return localValue(image + (size_t(y) * size_t(width) + size_t(x)) * 3, method, w);
        });
    }
}

int MP_CalcDeGhostWeights(int bitmapWidth, int bitmapHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                          const uint8_t* referenceBitmap, int16_t* previewMap, int16_t* fullMap, float strength)
{
    // Null or empty inputs report the same code as a failed allocation, which callers treat as "no
    // memory".
    if (!preview || !referenceBitmap || !previewMap || !fullMap || bitmapWidth <= 0 || bitmapHeight <= 0)
        return MP_OUTOFMEMORY;
    const int bw = bitmapWidth, bh = bitmapHeight;
    // The exposure's own bitmap. It is overwritten with 2 wherever a block is stamped, so the
    // stamped pixels count as undecided in every later, smaller block.
    std::unique_ptr<uint8_t[]> own(new (std::nothrow) uint8_t[size_t(bw) * size_t(bh)]);
    if (!own)
        return MP_OUTOFMEMORY;
    const bool local = MP_UI_GetDeGhostLocal() != 0;
    float low = 0.0f, high = 0.0f, minError;
    if (local) {
        MP_CalcDeGhostReferenceMTBLocal(preview, own.get(), bw, bh, &low, &high);
        // Local mode needs more disagreement: at strength 1 the threshold is 0.12 in local mode
        // against 0.08 in global mode.
        minError = 0.18f - 0.06f * strength;
    } else {
        MP_CalcDeGhostReferenceMTB(preview, own.get(), bw, bh, &low, &high);
        minError = 0.14f - 0.06f * strength;
    }
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(low), double(high));
    // A threshold within 0.02 of either end means the histogram is too lopsided to split, so
    // nothing is stamped. The local bitmap always reports 0.45 and 0.55 and never stops here.
    if (low <= 0.02f || low >= 0.98f || high <= 0.02f || high >= 0.98f)
        return 0;

    static constexpr int kSizes[] = {16, 14, 12, 10, 8, 6, 4, 2, 1};
    const int method = MP_UI_GetDeGhostLocalMethod();
    // Methods 0..2 try the first seven sizes (16 down to 4) and method 3 all nine. Any other
    // method tries none, so the result stays 0.
    const int sizes = method == 3 ? 9 : (method >= 0 && method <= 2 ? 7 : 0);
    // The full map's scale; an unusable engine factor gives way to the sizes'
    // own ratio.
    float j = MP_UI_GetPreviewScalingFactor();
    if (!(j > 0.0f) || !std::isfinite(j))
        j = fullWidth > 0 ? float(bw) / float(fullWidth) : 1.0f;
    // A panorama wraps horizontally. Each stamp is repeated one width to the left and right, so a
    // brush crossing the seam also appears at the other edge.
    const bool panorama = MP_UI_GetDeGhostPanorama() == 1;
    int result = 0;
    uint8_t* mine = own.get();
    for (int k = 0; k < sizes; ++k) {
        const int b = kSizes[k];
        for (int by = 0; by < bh; by += b)
            for (int bx = 0; bx < bw; bx += b) {
                // Blocks tile the bitmap, and the last block in each row and column is clipped to
                // the edge.
                const int ey = std::min(bh, by + b), ex = std::min(bw, bx + b);
                int n = 0, d = 0, x = 0;
                for (int yy = by; yy < ey; ++yy) {
                    const size_t row = size_t(yy) * size_t(bw);
                    for (int xx = bx; xx < ex; ++xx) {
                        // A 2 on either side counts as undecided (x). Otherwise d counts pixels
                        // that are dark in one bitmap and bright in the other.
                        const uint8_t a = mine[row + size_t(xx)], r = referenceBitmap[row + size_t(xx)];
                        ++n;
                        if (a == 2 || r == 2)
                            ++x;
                        else
                            d += a != r;
                    }
                }
                // A 16 x 16 block (n = 256) with minError 0.08 needs d >= 21 (0.082) and x <= 166
                // (0.648; 167 gives 0.652).
                if (n <= 0 || !(float(d) / float(n) > minError) || !(float(x) / float(n) < 0.65f))
                    continue;
                for (int yy = by; yy < ey; ++yy)
                    std::memset(mine + size_t(yy) * size_t(bw) + size_t(bx), 2, size_t(ex - bx));
                result = 1;
                // Larger blocks paint larger brushes: b = 16 gives 66, and b = 8 gives 66 *
                // 0.5^0.8, about 37.9.
                const float radius = 66.0f * std::pow(float(b) / 16.0f, 0.8f);
                // Negative for positive strength, scaled by the fourth root of the disagreement
                // share: d/n = 0.0625 at strength 1 gives -0.5.
                const float sigma = -strength * std::pow(float(d) / float(n), 0.25f);
                // The centre uses the full block size, so for a clipped edge block it may lie
                // beyond the pixels actually compared.
                const float cx = float(bx + b / 2), cy = float(by + b / 2);
                // Shape 0 is passed explicitly, so the block stamps are always circles whatever
                // the engine's brush setting.
                stampBrush(0, bw, bh, cx, cy, previewMap, radius, sigma);
                const float fx = cx / j, fy = cy / j, fr = radius / j;
                stampBrush(0, fullWidth, fullHeight, fx, fy, fullMap, fr, sigma);
                if (panorama) {
                    stampBrush(0, bw, bh, cx + float(bw), cy, previewMap, radius, sigma);
                    stampBrush(0, bw, bh, cx - float(bw), cy, previewMap, radius, sigma);
                    stampBrush(0, fullWidth, fullHeight, fx + float(fullWidth), fy, fullMap, fr, sigma);
                    stampBrush(0, fullWidth, fullHeight, fx - float(fullWidth), fy, fullMap, fr, sigma);
                }
            }
    }
    return result;
}

void MP_StampBrushToMask16(int width, int height, float x, float y, int16_t* map, float radius, float strength)
{
    // Unlike the block stamps, this routine reads the engine's brush-shape setting at every call.
    stampBrush(MP_DeGhostBrushShape, width, height, x, y, map, radius, strength);
}

void MP_SmoothBrushMask16(int width, int height, float x, float y, int16_t* map, float radius)
{
    // A negative radius would make the patch smaller than its margins.
    if (!map || width <= 0 || height <= 0 || !(radius >= 0.0f) || !std::isfinite(x) || !std::isfinite(y))
        return;
    const int shape = validShape(MP_DeGhostBrushShape);
    const int e = int(radius), X = int(x), Y = int(y);
    if (X + e < 0 || Y + e < 0 || X - e >= width || Y - e >= height)
        return;
    // The patch adds a 35-pixel margin on each side of the brush square, matching the 35 passed to
    // the blur; e = 10 gives a 90 x 90 patch.
    const int n = 2 * e + 70;
    std::unique_ptr<int16_t[]> patch(new (std::nothrow) int16_t[size_t(n) * size_t(n)]);
    if (!patch)
        return;
    const int left = X - e - 35, top = Y - e - 35;
    // When the whole patch lies inside the map, rows are copied directly; otherwise each sample is
    // fetched with edge handling.
    if (left >= 0 && left + n < width && top >= 0 && top + n < height) {
        for (int i = 0; i < n; ++i)
            std::memcpy(patch.get() + size_t(i) * size_t(n), map + size_t(top + i) * size_t(width) + size_t(left),
                        size_t(n) * sizeof(int16_t));
    } else {
        const bool panorama = MP_UI_GetDeGhostPanorama() == 1;
        for (int i = 0; i < n; ++i) {
            const int sy = std::clamp(top + i, 0, height - 1);
            for (int k = 0; k < n; ++k) {
                int sx = left + k;
                if (panorama) {
                    // The C++ remainder keeps the sign, hence the correction: width 1000 and sx =
                    // -5 give -5, then 995.
                    sx %= width;
                    if (sx < 0)
                        sx += width;
                } else {
                    sx = std::clamp(sx, 0, width - 1);
                }
                patch[size_t(i) * size_t(n) + size_t(k)] = map[size_t(sy) * size_t(width) + size_t(sx)];
            }
        }
    }
    // A zeroed record with only the two settings this blur uses; it runs in place on the patch.
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    MP_BlurShortParams(n, n, patch.get(), patch.get(), 2, 2, &params);
    forBrushPixels(shape, width, height, X, Y, e, [&](int dx, int dy, int px, int py) {
        const float q = smoothWeight(shape, dx, dy, e, radius);
        // The patch origin is (X - e - 35, Y - e - 35), so brush offset (dx, dy) maps to patch
        // index (dx + e + 35, dy + e + 35).
        const float b = float(patch[size_t(dy + e + 35) * size_t(n) + size_t(dx + e + 35)]);
        int16_t& m = map[size_t(py) * size_t(width) + size_t(px)];
        // Linear blend toward the blurred value: q = 0.5, m = 1000 and b = 200 give 600.
        m = int16_t(std::clamp(int((1.0f - q) * float(m) + q * b), -32767, 32767));
    });
}
