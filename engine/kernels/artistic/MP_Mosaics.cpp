// The photo mosaics: tiles cut from the picture's own sections (with tonal
// and mirrored variants) or from a 6 x 6 theme sheet, and a grid of cells
// each filled with the tile nearest to the picture under it, toned towards
// the cell's mean colour. The tile search drops a tile as soon as its running
// distance reaches the best so far.
#include "MP_Mosaics.h"

#include "MP_ArtFrame.h"
#include "MP_ArtHelpers.h"
#include "MP_ArtisticKernels.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Textures.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace mp_artistic::mosaic {

namespace {

// Five exponents applied to every sample, in this order, giving five tonal copies of each cut
// tile. Below 1 they lighten and above 1 they darken: a mid sample of 32768 becomes about 55100 at
// 0.25 and about 4096 at 4.
constexpr float mosaicGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// Appends tile to the store mapped by gamma: unchanged (variant 0), flipped
// top to bottom (1), left to right (2) or both (3).
void appendVariant(const uint16_t* tile, int tw, int th, float gamma, int variant, uint16_t* slot)
{
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            // Bit 0 of the variant reverses rows and bit 1 reverses columns, so variant 3 does
            // both. The flip happens entirely in where the sample is read from.
            const int sy = variant & 1 ? th - 1 - y : y, sx = variant & 2 ? tw - 1 - x : x;
            const uint16_t* s = tile + (size_t(sy) * size_t(tw) + size_t(sx)) * 3;
            // The destination is written in plain row order, so each variant fills one whole tile
            // slot of tw x th x 3 samples.
            uint16_t* d = slot + (size_t(y) * size_t(tw) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t(int(std::pow(float(s[c]) * MP_INV65535, gamma) * 65535.0f));
        }
}

} // namespace

// The caller must give the store room for count plus 20 tiles when mirrored, or count plus 5
// otherwise. `one` is overwritten on every call.
int makeTiles(int count, int tw, int th, const uint16_t* image, int sw, int sh, float x0, float y0, float x1,
              float y1, uint16_t* one, uint16_t* store, bool mirrored)
{
    MP_MT_CropAndScaleRGB48(float(tw), float(th), float(tw), float(sw), float(sh), x0, y0, x1, y1, image, one);
    const size_t tileSamples = size_t(tw) * size_t(th) * 3;
    // The order is gamma first, then variant. Tile k of a call is therefore gamma k / 4 with
    // variant k % 4 when mirrored, or gamma k when not.
    for (float gamma : mosaicGammas)
        for (int v = 0; v < (mirrored ? 4 : 1); ++v)
            appendVariant(one, tw, th, gamma, v, store + size_t(count++) * tileSamples);
    return count;
}

} // namespace mp_artistic::mosaic

namespace {

// One context is shared by both drivers and reset by mosaicContextFor at the start of each call.
// The tile count and pointers are filled in only after the store is built.
mp_artistic::KernelJobContext mosaicContext;

// Indices into the context's ints, values and pointers arrays.
enum MosaicInt { MosaicTileW, MosaicTileH, MosaicTiles };
enum MosaicValue { MosaicTone };
enum MosaicPointer { MosaicStore, MosaicEffect };

// One row of cells starting at image row t.ystart.
void mosaicCellRow(TaskFuncParams t)
{
    const mp_artistic::KernelJobContext& c = *static_cast<const mp_artistic::KernelJobContext*>(t.context);
    const int w = c.width, h = c.height, tw = c.ints[MosaicTileW], th = c.ints[MosaicTileH];
    const int tiles = c.ints[MosaicTiles];
    const float tone = c.values[MosaicTone];
    const uint16_t* store = static_cast<const uint16_t*>(c.pointers[MosaicStore]);
    uint16_t* E = static_cast<uint16_t*>(c.pointers[MosaicEffect]);
    const size_t tileSamples = size_t(tw) * size_t(th) * 3;
    // The last cell row can be shorter than a tile (rows < th), and the last cell column narrower
    // (cw < tw). Only the tile's top-left rows x cw part is compared and painted there.
    const int y = t.ystart, rows = std::min(th, h - y);
    for (int x = 0; x < w; x += tw) {
        const int cw = std::min(tw, w - x);
        // best starts at INT_MAX so the first tile is never dropped. bestIndex 0 is kept if there
        // are no tiles.
        int best = INT_MAX, bestIndex = 0;
        for (int k = 0; k < tiles; ++k) {
            const uint16_t* tile = store + size_t(k) * tileSamples;
            int D = 0;
            bool dropped = false;
            for (int r = 0; r < rows && !dropped; ++r) {
                const uint16_t* p = c.source + (size_t(y + r) * size_t(w) + size_t(x)) * 3;
                // Tile rows are tw wide even when the cell is narrower, so q steps by the full
                // tile row.
                const uint16_t* q = tile + size_t(r) * size_t(tw) * 3;
                int32_t s = 0;
                for (int i = 0; i < cw * 3; ++i)
                    s += std::abs(int(p[i]) - int(q[i]));
                // Each row's sum of absolute differences is shifted down by 8 before it joins D.
                // Checking D after every row lets a tile stop as soon as it can no longer win.
                D += s >> 8;
                dropped = D >= best;
            }
            // The test is strict, so when two tiles have the same distance the one with the lower
            // index keeps the cell.
            if (!dropped && D < best) {
                best = D;
                bestIndex = k;
            }
        }
        // The cell's mean, exact, truncated.
        int64_t sum[3] = {};
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < cw; ++i)
                for (int ch = 0; ch < 3; ++ch)
                    sum[ch] += c.source[(size_t(y + r) * size_t(w) + size_t(x + i)) * 3 + size_t(ch)];
        // The floor of 1 keeps the division defined even if a cell has no pixels.
        const int64_t n = std::max<int64_t>(1, int64_t(rows) * cw);
        const float m[3] = {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
        // L is the cell's mean luminance in 0..1. The 0.001 floor keeps 1 / L finite on a black
        // cell.
        const float L = MP_maxf(0.001f, ((m[0] + m[1] + m[2]) / 3.0f) * MP_INV65535);
        const uint16_t* tile = store + size_t(bestIndex) * tileSamples;
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < cw; ++i) {
                const uint16_t* q = tile + (size_t(r) * size_t(tw) + size_t(i)) * 3;
                // lambda is this tile pixel's own luminance in 0..1. The toned colour scales the
                // cell mean by lambda / L, so the tile's light and dark pattern is carried onto
                // the cell's colour.
                const float lambda = (float(int(q[0]) + int(q[1]) + int(q[2])) / 3.0f) * MP_INV65535;
                uint16_t* out = E + (size_t(y + r) * size_t(w) + size_t(x + i)) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    // Example: a cell mean of (30000, 20000, 10000) gives L ≈ 0.305. A tile pixel
                    // with lambda 0.5 tones to about (49150, 32770, 16380). Brighter tile pixels
                    // are capped at 65535.
                    const float toned = std::min(65535.0f, m[ch] * lambda * (1.0f / L));
                    // tone 0 paints the raw tile and tone 1 paints only the toned colour. Values
                    // between mix the two linearly.
                    out[ch] = uint16_t(int(float(q[ch]) * (1.0f - tone) + toned * tone));
                }
            }
    }
}

// One task per row of cells, T at a time, then the blend or the copy.
int mosaicCells(mp_artistic::KernelJobContext& c, uint16_t* destination)
{
    // Tasks are issued one per cell row in batches of the thread count. The code waits for each
    // full batch before reporting progress as the fraction of rows started.
    const int threads = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams task;
    task.xend = c.width;
    task.params = c.params;
    task.context = &c;
    int pending = 0;
    for (int y = 0; y < c.height; y += c.ints[MosaicTileH]) {
        task.ystart = y;
        task.yend = std::min(c.height, y + c.ints[MosaicTileH]);
        MP_MT_RunTask(mosaicCellRow, &task);
        if (++pending == threads) {
            MP_MT_WaitAll();
            pending = 0;
            MP_ReportKernelProgress(float(y) / float(c.height));
        }
    }
    // This waits for a last, partial batch.
    if (pending)
        MP_MT_WaitAll();
    // Abort is checked only after every cell row has been painted into the effect image. The
    // effect image then goes through the shared finish step into the destination.
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    const int r = mp_artistic::finishEffect(MP_calcEffectBlendSlice4, 3, 4, c.width, c.height, c.source,
                                            static_cast<const uint16_t*>(c.pointers[MosaicEffect]), destination,
                                            c.params);
    // The final progress of 1 is reported only when the finish succeeded.
    if (r == MP_SUCCESS)
        MP_ReportKernelProgress(1.0f);
    return r;
}

// The buffers of a mosaic call: the effect image, the tile store, the one-tile buffer.
struct MosaicBuffers
{
    std::unique_ptr<uint16_t[]> effect, store, one;
    // Each buffer is requested only if the one before it was obtained. A single null check on
    // `one` therefore covers all three.
    bool allocate(size_t pixels, int tw, int th, int tiles)
    {
        const size_t tileSamples = size_t(tw) * size_t(th) * 3;
        effect = mp_artistic::ownSamples(pixels * 3);
        store = effect ? mp_artistic::ownSamples(tileSamples * size_t(tiles)) : nullptr;
        one = store ? mp_artistic::ownSamples(tileSamples) : nullptr;
        return one != nullptr;
    }
};

void mosaicContextFor(mp_artistic::KernelJobContext& c, int width, int height, const uint16_t* source,
                      const MP_Params* params, float f, float tone)
{
    // The reset clears the tile count and pointers left from an earlier call before the new values
    // are set.
    c = mp_artistic::KernelJobContext{};
    c.width = width;
    c.height = height;
    c.source = source;
    c.params = params;
    // Width and height are scaled separately, so tiles keep the picture's aspect, with at least 5
    // pixels per side. Example: 3000 x 2000 with f = 0.01 gives 30 x 20 tiles.
    c.ints[MosaicTileW] = std::max(5, int(float(width) * f));
    c.ints[MosaicTileH] = std::max(5, int(float(height) * f));
    c.values[MosaicTone] = tone;
}

} // namespace

MP_ARTISTIC_DRIVER(MP_calcPixelRiziMosaik)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    size_t samples = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    const MP_Params& p = *params;
    // The slider picks n from 1 to 10 sections per side. The 0.001 lifts values sitting exactly on
    // a step, such as 1/9, so truncation gives 2 there.
    const int n = MP_clamp(int((mp_artistic::unitSlider(p.p[1][0]) + 0.001f) * 9.0f + 1.0f), 1, 10);
    // Slider 0 gives f = 0.03 (large tiles) and slider 1 gives f = 0.008.
    const float f = (1.0f - mp_artistic::unitSlider(p.p[0][0])) * 0.022f + 0.008f;
    mp_artistic::KernelJobContext& c = mosaicContext;
    mosaicContextFor(c, width, height, source, params, f, mp_artistic::unitSlider(p.p[2][0]));
    const int tw = c.ints[MosaicTileW], th = c.ints[MosaicTileH];
    MosaicBuffers b;
    // Room for 2020 tiles: the most the loop can make is 10 x 10 sections x 20 variants = 2000.
    if (!b.allocate(samples / 3, tw, th, 2020))
        return MP_OUTOFMEMORY;
    int count = 0;
    // Section (i, j) is row i and column j of an n x n grid over the whole picture. Each section
    // adds 20 tiles, so n = 5 gives 500.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float fn = float(n);
            count = mp_artistic::mosaic::makeTiles(count, tw, th, source, width, height, float(width) * (float(j) / fn),
                              float(height) * (float(i) / fn), float(width) * (float(j + 1) / fn),
                              float(height) * (float(i + 1) / fn), b.one.get(), b.store.get(), true);
        }
    c.ints[MosaicTiles] = count;
    c.pointers[MosaicStore] = b.store.get();
    c.pointers[MosaicEffect] = b.effect.get();
    return mosaicCells(c, destination);
}

MP_ARTISTIC_DRIVER(MP_calcPixelThemeMosaik)
{
    (void)bytesPerPixelIn;
    (void)bytesPerPixelOut;
    int started = MP_SUCCESS;
    size_t samples = 0;
    if (!mp_artistic::callStartsWithSamples(width, height, source, destination, params, &samples, &started))
        return started;
    const MP_Params& p = *params;
    // The first slider picks one of the consecutive theme sheets starting at slot 540. Example: 0
    // gives 540, 0.5 gives 541 and 1 gives 542.
    const int slot = 540 + int(mp_artistic::unitSlider(p.p[0][0]) * 2.0f + 0.05f);
    const MP_TextureSlot& sheet = MP_TextureSlotTable[slot];
    // A sheet of another format, or one too small for 6 x 6 sub-images, is missing.
    if (!sheet.pixels || sheet.bytesPerPixel != 6 || sheet.width < 6 || sheet.height < 6)
        return MP_OUTOFMEMORY;
    // Slider 0 gives f = 0.03 and slider 1 gives f = 0.004, so theme tiles can get smaller than
    // photo tiles.
    const float f = (1.0f - mp_artistic::unitSlider(p.p[1][0])) * 0.026f + 0.004f;
    mp_artistic::KernelJobContext& c = mosaicContext;
    mosaicContextFor(c, width, height, source, params, f, mp_artistic::unitSlider(p.p[2][0]));
    const int tw = c.ints[MosaicTileW], th = c.ints[MosaicTileH];
    // Each of the 6 x 6 sub-images is sheet size / 6 in each direction. Leftover columns and rows
    // are never used: a sheet 605 wide gives sw = 100.
    const int sw = sheet.width / 6, sh = sheet.height / 6;
    MosaicBuffers b;
    // The sub-image buffer is requested only after the mosaic buffers succeed, so one null check
    // covers both.
    auto sub = b.allocate(samples / 3, tw, th, 180) ? mp_artistic::ownSamples(size_t(sw) * size_t(sh) * 3) : nullptr;
    if (!sub)
        return MP_OUTOFMEMORY;
    const uint16_t* pixels = static_cast<const uint16_t*>(sheet.pixels);
    int count = 0;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Sheet rows are sheet.width pixels apart, so the sub-image is gathered row by row
            // into a packed sw x sh buffer that makeTiles can read.
            for (int y = 0; y < sh; ++y)
                std::memcpy(sub.get() + size_t(y) * size_t(sw) * 3,
                            pixels + ((size_t(row) * size_t(sh) + size_t(y)) * size_t(sheet.width) + size_t(col) * size_t(sw)) * 3,
                            size_t(sw) * 3 * sizeof(uint16_t));
            // The whole sub-image becomes one tile in its five gamma variants without mirroring.
            // The 36 sub-images fill exactly the 180 allocated slots.
            count = mp_artistic::mosaic::makeTiles(count, tw, th, sub.get(), sw, sh, 0.0f, 0.0f, float(sw), float(sh), b.one.get(),
                              b.store.get(), false);
        }
    c.ints[MosaicTiles] = count;
    c.pointers[MosaicStore] = b.store.get();
    c.pointers[MosaicEffect] = b.effect.get();
    return mosaicCells(c, destination);
}
