#include "MP_ImageCodec.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_TargetClones.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

// The byte-plane step names bytes by their place in memory, and the stored
// files are little-endian.
static_assert(std::endian::native == std::endian::little, "the side-file codec assumes a little-endian host");

namespace {
constexpr int kRowDifferences = 2;
constexpr int kBytePlanes = 1;
constexpr int kPlanarDCT = 4;
constexpr int kGroupedDCT = 8;
constexpr float kHalfSqrt2 = 0.70710677f;

// The block transforms are built twice, for AVX2 and for the x86-64
// baseline, and the loader picks one per machine; the block routines are
// inlined into them. Both give the same values (no reassociation, no
// contraction).
#define MP_CODEC_WORKER MP_AVX2_CLONES
#define MP_CODEC_INLINE __attribute__((always_inline)) inline

// Row-major place (v * 8 + u) of the coefficient at each zigzag position.
constexpr int kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                             12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                             35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                             58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Eight neighbouring values of a block row or column. The lanes take the
// same steps as scalar code would, one after another, so values do not
// depend on the width of the machine's vectors.
typedef int32_t Int8 __attribute__((vector_size(32)));
typedef float Float8 __attribute__((vector_size(32)));

// The cosine weights of one call: bySample[x][u] = byFrequency[u][x] =
// Ti[u(2x+1)], tf[v][y] = Tf[v(2y+1)], tg[v][y] = Tg[v(2y+1)] with the v = 0
// row of tg already carrying its 1/sqrt(2).
struct CodecWeights
{
    Int8 bySample[8];
    Int8 byFrequency[8];
    float tf[8][8];
    float tg[8][8];
};

CodecWeights makeWeights()
{
    int32_t ti[106];
    float tf[106];
    float tg[106];
    for (int n = 0; n < 106; ++n) {
        const float c = std::cos(float(n) * 3.1415927f * 0.0625f);
        ti[n] = int32_t(c * 2048.0f);
        tf[n] = c * 0.25f * 0.015625f * 0.00048828125f;
        tg[n] = c * 0.00048828125f * 0.25f * 64.0f;
    }
    CodecWeights w{};
    for (int f = 0; f < 8; ++f)
        for (int s = 0; s < 8; ++s) {
            const int n = f * (2 * s + 1);
            w.byFrequency[f][s] = ti[n];
            w.bySample[s][f] = ti[n];
            w.tf[f][s] = tf[n];
            w.tg[f][s] = f == 0 ? tg[0] * kHalfSqrt2 : tg[n];
        }
    return w;
}

// Each lane clamped to low..high, plus `add`, truncated toward zero and
// stored as a 16-bit value.
MP_CODEC_INLINE void storeLanes(const Float8& v, float low, float high, float add, uint16_t* out)
{
    const Float8 lo = Float8{} + low, hi = Float8{} + high;
    Float8 c = v < lo ? lo : v;
    c = c > hi ? hi : c;
    const Int8 q = __builtin_convertvector(c + add, Int8);
    for (int i = 0; i < 8; ++i)
        out[i] = uint16_t(q[i]);
}

// One block: reads all 64 values before it writes, so source and
// destination may be the same place. Every sum runs over its index in
// ascending order.
MP_CODEC_INLINE void forwardBlock(const CodecWeights& w, const uint16_t* src, uint16_t* dst, size_t stride)
{
    Float8 r[8]; // r[y], lane u: the exact integer row sums as floats
    for (int y = 0; y < 8; ++y) {
        const uint16_t* row = src + size_t(y) * stride;
        Int8 s = {};
        for (int x = 0; x < 8; ++x)
            s += int32_t(row[x]) * w.bySample[x];
        r[y] = __builtin_convertvector(s, Float8);
    }
    // The 1/sqrt(2) of u = 0 after that of v = 0; a factor of 1 changes nothing.
    const Float8 columnScale = {kHalfSqrt2, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int v = 0; v < 8; ++v) {
        Float8 m = {};
        for (int y = 0; y < 8; ++y)
            m += r[y] * w.tf[v][y];
        m = m * (v == 0 ? kHalfSqrt2 : 1.0f) * columnScale;
        storeLanes(m, -32767.0f, 32767.0f, 32767.5f, dst + size_t(v) * stride);
    }
}

MP_CODEC_INLINE void inverseBlock(const CodecWeights& w, const uint16_t* src, uint16_t* dst, size_t stride)
{
    Float8 g[8]; // g[v], lane x
    for (int v = 0; v < 8; ++v) {
        const uint16_t* s = src + size_t(v) * stride;
        Int8 acc = {};
        for (int u = 1; u < 8; ++u)
            acc += (int32_t(s[u]) - 32767) * w.byFrequency[u];
        const float dc = float(2048 * (int32_t(s[0]) - 32767)) * kHalfSqrt2;
        g[v] = __builtin_convertvector(acc, Float8) + dc;
    }
    for (int y = 0; y < 8; ++y) {
        Float8 p = {};
        for (int v = 0; v < 8; ++v)
            p += g[v] * w.tg[v][y];
        storeLanes(p, 0.0f, 65535.0f, 0.0f, dst + size_t(y) * stride);
    }
}

// `blocks` neighbouring blocks of one block row.
MP_CODEC_WORKER void transformBlockRun(const CodecWeights& w, const uint16_t* src, uint16_t* dst, size_t stride, int blocks,
                                       bool forward)
{
    for (int b = 0; b < blocks; ++b) {
        const size_t at = size_t(b) * 8;
        if (forward)
            forwardBlock(w, src + at, dst + at, stride);
        else
            inverseBlock(w, src + at, dst + at, stride);
    }
}

// ---- bands ------------------------------------------------------------------

struct BandJob
{
    const std::function<void(int, int)>* rows;
    std::atomic<uint8_t>* done;
};

void bandTask(TaskFuncParams t)
{
    const auto* job = static_cast<const BandJob*>(t.context);
    (*job->rows)(t.ystart, t.yend);
    job->done[t.band].store(1);
}

// rows(first, end) over 0..count in bands of the given task group; bands the
// runner did not start (a raised abort flag) run here, so a step is never
// left half done.
void runBands(int count, int group, const std::function<void(int, int)>& rows)
{
    if (count <= 0)
        return;
    const int bands = group < 0 ? 1 : std::clamp(MP_MT_BandCount(MP_UI_GetThreadCount()), 1, count);
    if (bands == 1) {
        rows(0, count);
        return;
    }
    std::vector<std::atomic<uint8_t>> done(static_cast<size_t>(bands));
    std::vector<int> ends(size_t(bands) + 1, 0);
    for (int b = 1; b <= bands; ++b)
        ends[size_t(b)] = MP_MT_BandEnd(0, b, bands, 1, count);
    BandJob job{&rows, done.data()};
    TaskFuncParams t;
    t.context = &job;
    t.bandcount = bands;
    for (int b = 0; b < bands; ++b) {
        t.band = b;
        t.ystart = ends[size_t(b)];
        t.yend = ends[size_t(b) + 1];
        if (t.yend > t.ystart)
            MP_MT_RunTaskInGroup(bandTask, &t, group);
    }
    MP_MT_WaitGroup(group);
    for (int b = 0; b < bands; ++b)
        if (!done[size_t(b)].load() && ends[size_t(b) + 1] > ends[size_t(b)])
            rows(ends[size_t(b)], ends[size_t(b) + 1]);
}

// ---- the image and its planes -------------------------------------------------

struct Image
{
    uint16_t* pixels;  // interleaved R, G, B
    uint16_t* scratch; // as large as the image
    int w;
    int h;
    int group;

    size_t planeSize() const { return size_t(w) * size_t(h); }
    int w8() const { return w / 8 * 8; }
    int h8() const { return h / 8 * 8; }
    int blockColumns() const { return w / 8; }
    int blockRows() const { return h / 8; }
    // Row groups of eight rows; the last may be shorter.
    int rowGroups() const { return (h + 7) / 8; }

    void copy(uint16_t* to, const uint16_t* from) const
    {
        const size_t row = size_t(w) * 3;
        runBands(h, group, [&](int y0, int y1) {
            std::memcpy(to + size_t(y0) * row, from + size_t(y0) * row, size_t(y1 - y0) * row * 2);
        });
    }
};

void rowDifferences(const Image& im, bool encode)
{
    const size_t w = size_t(im.w);
    runBands(im.h, im.group, [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            uint16_t* row = im.pixels + size_t(y) * w * 3;
            if (encode) {
                int32_t previous[3] = {row[0], row[1], row[2]};
                for (size_t x = 1; x < w; ++x)
                    for (size_t c = 0; c < 3; ++c) {
                        const int32_t current = row[x * 3 + c];
                        row[x * 3 + c] = uint16_t((current >> 1) - (previous[c] >> 1) + 32768);
                        previous[c] = current;
                    }
            } else {
                uint32_t r[3] = {row[0], row[1], row[2]};
                for (size_t x = 1; x < w; ++x)
                    for (size_t c = 0; c < 3; ++c) {
                        r[c] = (r[c] + 2u * row[x * 3 + c]) & 0xFFFFu;
                        row[x * 3 + c] = uint16_t(r[c]);
                    }
            }
        }
    });
}

// Low bytes of R, G, B, then high bytes of R, G, B: plane p holds byte
// kPlaneByte[p] of every 6-byte pixel.
constexpr size_t kPlaneByte[6] = {0, 2, 4, 1, 3, 5};

void bytePlanes(const Image& im, bool encode)
{
    auto* pixels = reinterpret_cast<uint8_t*>(im.pixels);
    auto* planes = reinterpret_cast<uint8_t*>(im.scratch);
    const size_t n = im.planeSize();
    const size_t w = size_t(im.w);
    runBands(im.h, im.group, [&](int y0, int y1) {
        const size_t first = size_t(y0) * w, end = size_t(y1) * w;
        uint8_t* plane[6];
        for (size_t p = 0; p < 6; ++p)
            plane[p] = planes + p * n;
        if (encode) {
            for (size_t i = first; i < end; ++i) {
                const uint8_t* px = pixels + i * 6;
                for (size_t p = 0; p < 6; ++p)
                    plane[p][i] = px[kPlaneByte[p]];
            }
        } else {
            for (size_t i = first; i < end; ++i) {
                uint8_t* px = planes + i * 6;
                for (size_t p = 0; p < 6; ++p)
                    px[kPlaneByte[p]] = pixels[p * n + i];
            }
        }
    });
    im.copy(im.pixels, im.scratch);
}

// Bits 2 and 1 in one pass over the image: the row differences are formed
// (or summed up again) while the bytes go to (or come from) their planes.
// Gives what the two steps give one after the other.
void rowDifferencesInBytePlanes(const Image& im, bool encode)
{
    const size_t n = im.planeSize();
    const size_t w = size_t(im.w);
    runBands(im.h, im.group, [&](int y0, int y1) {
        if (encode) {
            auto* planes = reinterpret_cast<uint8_t*>(im.scratch);
            for (int y = y0; y < y1; ++y) {
                const uint16_t* row = im.pixels + size_t(y) * w * 3;
                const size_t first = size_t(y) * w;
                for (size_t c = 0; c < 3; ++c) {
                    uint8_t* low = planes + c * n + first;
                    uint8_t* high = planes + (3 + c) * n + first;
                    uint32_t value = row[c];
                    low[0] = uint8_t(value);
                    high[0] = uint8_t(value >> 8);
                    for (size_t x = 1; x < w; ++x) {
                        value = uint32_t((int32_t(row[x * 3 + c]) >> 1) - (int32_t(row[(x - 1) * 3 + c]) >> 1) + 32768);
                        low[x] = uint8_t(value);
                        high[x] = uint8_t(value >> 8);
                    }
                }
            }
        } else {
            const auto* planes = reinterpret_cast<const uint8_t*>(im.pixels);
            for (int y = y0; y < y1; ++y) {
                uint16_t* row = im.scratch + size_t(y) * w * 3;
                const size_t first = size_t(y) * w;
                for (size_t c = 0; c < 3; ++c) {
                    const uint8_t* low = planes + c * n + first;
                    const uint8_t* high = planes + (3 + c) * n + first;
                    uint32_t r = uint32_t(low[0]) | uint32_t(high[0]) << 8;
                    row[c] = uint16_t(r);
                    for (size_t x = 1; x < w; ++x) {
                        r = (r + 2u * (uint32_t(low[x]) | uint32_t(high[x]) << 8)) & 0xFFFFu;
                        row[x * 3 + c] = uint16_t(r);
                    }
                }
            }
        }
    });
    im.copy(im.pixels, im.scratch);
}

// Rows [y0, y1) of the interleaved image into (or back from) the three planes.
void splitRows(const Image& im, const uint16_t* from, uint16_t* to, int y0, int y1)
{
    const size_t n = im.planeSize();
    for (size_t i = size_t(y0) * size_t(im.w); i < size_t(y1) * size_t(im.w); ++i)
        for (size_t c = 0; c < 3; ++c)
            to[c * n + i] = from[i * 3 + c];
}

void joinRows(const Image& im, const uint16_t* from, uint16_t* to, int y0, int y1)
{
    const size_t n = im.planeSize();
    for (size_t i = size_t(y0) * size_t(im.w); i < size_t(y1) * size_t(im.w); ++i)
        for (size_t c = 0; c < 3; ++c)
            to[i * 3 + c] = from[c * n + i];
}

// The blocks of block row `by` of every plane of `planes`, in place.
void transformBlockRow(const CodecWeights& wt, const Image& im, uint16_t* planes, int by, bool forward)
{
    const size_t n = im.planeSize();
    const size_t stride = size_t(im.w);
    for (size_t c = 0; c < 3; ++c) {
        uint16_t* row = planes + c * n + size_t(by) * 8 * stride;
        transformBlockRun(wt, row, row, stride, im.blockColumns(), forward);
    }
}

// Row group j of the three planes between block layout and the layout
// grouped by frequency: coefficient k of block b at k x blocks + b, then the
// right margins of the first H8 rows, then the bottom rows in place.
void regroupRows(const Image& im, const uint16_t* from, uint16_t* to, int j, bool group)
{
    const size_t n = im.planeSize();
    const size_t w = size_t(im.w);
    const size_t bw = size_t(im.blockColumns());
    const size_t blocks = bw * size_t(im.blockRows());
    const size_t margin = w - size_t(im.w8());
    const int y0 = j * 8;
    const int y1 = std::min(im.h, y0 + 8);
    for (size_t c = 0; c < 3; ++c) {
        const uint16_t* src = from + c * n;
        uint16_t* dst = to + c * n;
        if (y1 - y0 < 8) { // the bottom rows keep their place
            std::memcpy(dst + size_t(y0) * w, src + size_t(y0) * w, size_t(y1 - y0) * w * 2);
            continue;
        }
        // One group at a time: the grouped side runs along the block row.
        for (size_t k = 0; k < 64; ++k) {
            const size_t inBlock = (size_t(y0) + size_t(kZigzag[k] / 8)) * w + size_t(kZigzag[k] % 8);
            const size_t grouped = k * blocks + size_t(j) * bw;
            if (group)
                for (size_t bx = 0; bx < bw; ++bx)
                    dst[grouped + bx] = src[inBlock + bx * 8];
            else
                for (size_t bx = 0; bx < bw; ++bx)
                    dst[inBlock + bx * 8] = src[grouped + bx];
        }
        for (int y = y0; y < y1; ++y) {
            const size_t inPlane = size_t(y) * w + size_t(im.w8());
            const size_t grouped = 64 * blocks + size_t(y) * margin;
            if (group)
                std::memcpy(dst + grouped, src + inPlane, margin * 2);
            else
                std::memcpy(dst + inPlane, src + grouped, margin * 2);
        }
    }
}

// The pixels split into planes in the scratch buffer with their full blocks
// transformed there.
void forwardPlanes(const CodecWeights& wt, const Image& im)
{
    runBands(im.rowGroups(), im.group, [&](int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            splitRows(im, im.pixels, im.scratch, j * 8, std::min(im.h, j * 8 + 8));
            if (j < im.blockRows())
                transformBlockRow(wt, im, im.scratch, j, true);
        }
    });
}

// The scratch planes' full blocks transformed back and joined into the pixels.
void inversePlanes(const CodecWeights& wt, const Image& im)
{
    runBands(im.rowGroups(), im.group, [&](int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            if (j < im.blockRows())
                transformBlockRow(wt, im, im.scratch, j, false);
            joinRows(im, im.scratch, im.pixels, j * 8, std::min(im.h, j * 8 + 8));
        }
    });
}

void planarDCT(const Image& im, bool encode)
{
    const CodecWeights wt = makeWeights();
    if (encode) {
        forwardPlanes(wt, im);
        im.copy(im.pixels, im.scratch);
    } else {
        im.copy(im.scratch, im.pixels);
        inversePlanes(wt, im);
    }
}

void groupedDCT(const Image& im, bool encode)
{
    const CodecWeights wt = makeWeights();
    if (encode) {
        forwardPlanes(wt, im);
        runBands(im.rowGroups(), im.group, [&](int j0, int j1) {
            for (int j = j0; j < j1; ++j)
                regroupRows(im, im.scratch, im.pixels, j, true);
        });
    } else {
        runBands(im.rowGroups(), im.group, [&](int j0, int j1) {
            for (int j = j0; j < j1; ++j)
                regroupRows(im, im.pixels, im.scratch, j, false);
        });
        inversePlanes(wt, im);
    }
}

void transformBlocks(const uint16_t* source, uint16_t* destination, int width, int height, int group, bool forward)
{
    if (!source || !destination || width < 8 || height < 8)
        return;
    const CodecWeights wt = makeWeights();
    const size_t stride = size_t(width);
    runBands(height / 8, group, [&](int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            const size_t at = size_t(j) * 8 * stride;
            transformBlockRun(wt, source + at, destination + at, stride, width / 8, forward);
        }
    });
}

constexpr int kScratchSteps = kBytePlanes | kPlanarDCT | kGroupedDCT;

// Runs the codec with a scratch buffer taken before the first step.
bool withScratch(uint16_t* image, int width, int height, int mode, int group, void* scratch,
                 const std::function<void(const Image&)>& steps)
{
    if (width <= 0 || height <= 0)
        return true;
    if (!image)
        return false;
    void* owned = nullptr;
    if (!scratch && (mode & kScratchSteps) != 0) {
        const size_t bytes = MP_CodecScratchBytes(width, height, mode);
        owned = bytes ? std::malloc(bytes) : nullptr;
        if (!owned)
            return false;
        scratch = owned;
    }
    steps(Image{image, static_cast<uint16_t*>(scratch), width, height, group});
    std::free(owned);
    return true;
}
} // namespace

size_t MP_CodecScratchBytes(int width, int height, int mode)
{
    size_t bytes = 0;
    if ((mode & kScratchSteps) == 0 || width <= 0 || height <= 0 ||
        !MP_SafeBufferSize(uint64_t(width), uint64_t(height), 6, &bytes))
        return 0;
    return bytes;
}

bool MP_EncodeRGB48(uint16_t* image, int width, int height, int mode, int group, void* scratch)
{
    return withScratch(image, width, height, mode, group, scratch, [mode](const Image& im) {
        if ((mode & (kRowDifferences | kBytePlanes)) == (kRowDifferences | kBytePlanes))
            rowDifferencesInBytePlanes(im, true);
        else if (mode & kRowDifferences)
            rowDifferences(im, true);
        else if (mode & kBytePlanes)
            bytePlanes(im, true);
        if (mode & kPlanarDCT)
            planarDCT(im, true);
        if (mode & kGroupedDCT)
            groupedDCT(im, true);
    });
}

bool MP_DecodeRGB48(uint16_t* image, int width, int height, int mode, int group, void* scratch)
{
    return withScratch(image, width, height, mode, group, scratch, [mode](const Image& im) {
        if (mode & kGroupedDCT)
            groupedDCT(im, false);
        if (mode & kPlanarDCT)
            planarDCT(im, false);
        if ((mode & (kRowDifferences | kBytePlanes)) == (kRowDifferences | kBytePlanes))
            rowDifferencesInBytePlanes(im, false);
        else if (mode & kBytePlanes)
            bytePlanes(im, false);
        else if (mode & kRowDifferences)
            rowDifferences(im, false);
    });
}

void MP_ForwardDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height, int group)
{
    transformBlocks(source, destination, width, height, group, true);
}

void MP_InverseDCT8x8(const uint16_t* source, uint16_t* destination, int width, int height, int group)
{
    transformBlocks(source, destination, width, height, group, false);
}
