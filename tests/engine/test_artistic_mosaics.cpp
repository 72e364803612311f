// The photo and theme mosaics: flat pictures through the tile search, the
// nearest of a synthetic theme sheet's tiles by the cell distance, narrow
// images and cut cells, an empty slot, threads, in place, area masks, and
// the missing-buffer result of every texture kernel.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"

#include "engine/kernels/artistic/MP_Mosaics.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Textures.h"

#include <QThreadPool>

#include <array>
#include <climits>
#include <cmath>
#include <memory>

namespace {

using drawing::Image;
using ArtMosaics = art_cells::KernelTest;

// Kernel names passed to kit::run, art_cells::call and MP_CalcKernelByName. Both kernels are also
// covered by the memory-limit case at the end.
const char* const rizi = "MP_calcPixelRiziMosaik";
const char* const theme = "MP_calcPixelThemeMosaik";

// Puts fineness, sections and toning in sliders 0 to 2 and sets combo 3 to 0 and 100. The defaults
// are the record used by the out-of-memory case.
RecordBuilder riziRecord(float fineness = 0.75f, float sections = 0.56f, float tone = 0.5f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, fineness).slider(1, sections).slider(2, tone).combo(3, 0.0f, 100.0f);
    return b;
}

// Holds slider 0 at 0 and puts fineness in slider 1 and toning in slider 2. The nearest-tile test
// rebuilds the tile size from this fineness.
RecordBuilder themeRecord(float fineness = 0.75f, float tone = 0.5f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, 0.0f).slider(1, fineness).slider(2, tone).combo(3, 0.0f, 100.0f);
    return b;
}

// Modulo then offset keeps every value in 2000..61999, so it fits a uint16 word. For example, cell
// 0, channel 0 gives 3000 % 60000 + 2000 = 5000.
int sheetColour(int cell, int c) { return (cell * 1777 + c * 9001 + 3000) % 60000 + 2000; }

// A 36 x 36 sheet of 6 x 6 flat colours in slot 540.
struct Sheet
{
    // Texels are numbered row by row in cells of 6 x 6, so cell = (y / 6) * 6 + x / 6. Texel (13,
    // 7) lies in cell 1 * 6 + 2 = 8.
    Sheet()
    {
        // Six bytes per texel match the three uint16 words written for each texel below.
        MP_UI_AllocTexture(540, 36, 36, 6, 0);
        uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(540));
        for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 36; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * 36 + x) * 3 + c] = uint16_t(sheetColour((y / 6) * 6 + x / 6, c));
    }
    ~Sheet() { MP_UI_FreeTexture(540); }
};

TEST_F(ArtMosaics, TileTLayoutIsSectionPowerVariant)
{
    // Four quadrants (n = 2) of a ramp picture: tile t is section t / 20, at
    // gamma number (t mod 20) / 4, in variant t mod 4.
    const int w = 40, h = 30, tw = 6, th = 5, n = 2;
    // Every pixel and channel gets a different value, so a tile taken from the wrong section,
    // mirrored the wrong way or at the wrong gamma fails the comparison.
    const Image src = kit::make(w, h, [](int x, int y, int c) { return 3000 + x * 1400 + y * 700 + c * 5000; });
    const size_t tileSamples = size_t(tw) * th * 3;
    // one is scratch space for a single tile. store holds 20 tiles for each of the n * n sections.
    std::vector<uint16_t> one(tileSamples), store(tileSamples * 20 * n * n);
    int count = 0;
    // makeTiles returns the running count, and passing it back in appends. Sections go row by row,
    // i then j, so section index = i * n + j; line-by-line decoding below relies on this order.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            count = mp_artistic::mosaic::makeTiles(count, tw, th, src.data(), w, h, float(w) * (float(j) / n),
                                                   float(h) * (float(i) / n), float(w) * (float(j + 1) / n),
                                                   float(h) * (float(i + 1) / n), one.data(), store.data(), true);
    // Four sections of 20 tiles each: 5 gammas times 4 variants.
    ASSERT_EQ(count, 80);
    const float gammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
    for (int t = 0; t < count; ++t) {
        // Worked example: t = 47 is section 2 (i = 1, j = 0, the lower-left quadrant), power 7 / 4
        // = 1 (gamma 0.5) and variant 3 (both axes mirrored).
        const int section = t / 20, power = (t % 20) / 4, variant = t % 4;
        std::vector<uint16_t> scaled(tileSamples);
        const int i = section / n, j = section % n;
        // The reference is the section cropped and scaled to tw x th. The stored tile must equal
        // this after mirroring and gamma.
        MP_MT_CropAndScaleRGB48(float(tw), float(th), float(tw), float(w), float(h), float(w) * (float(j) / n),
                                float(h) * (float(i) / n), float(w) * (float(j + 1) / n), float(h) * (float(i + 1) / n),
                                src.data(), scaled.data());
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (int c = 0; c < 3; ++c) {
                    // Bit 0 of the variant flips rows and bit 1 flips columns.
                    const int sy = variant & 1 ? th - 1 - y : y, sx = variant & 2 ? tw - 1 - x : x;
                    const float v = float(scaled[(size_t(sy) * tw + sx) * 3 + c]) * MP_INV65535;
                    // The expected word truncates pow(v, gamma) * 65535 through int, so rounding
                    // differs from the kernel only if it truncates differently.
                    ASSERT_EQ(store[size_t(t) * tileSamples + (size_t(y) * tw + x) * 3 + c],
                              uint16_t(int(std::pow(v, gammas[power]) * 65535.0f)))
                        << "tile " << t;
                }
    }
    // Without the mirrored variants: five tiles per section.
    EXPECT_EQ(mp_artistic::mosaic::makeTiles(0, tw, th, src.data(), w, h, 0, 0, float(w), float(h), one.data(),
                                             store.data(), false),
              5);
}

TEST_F(ArtMosaics, FlatPicturesComeBackThroughTheirOwnTiles)
{
    // Toning 0 shows the tile: the flat section at gamma 1 is nearest.
    struct Size
    {
        int w, h;
    };
    // The two small sizes cover pictures narrower than a tile and cells cut at the right and
    // bottom edges. Sections 0 and 1 cover both ends of that slider.
    for (const Size s : {Size{60, 45}, Size{3, 4}, Size{13, 7}})
        for (float sections : {0.0f, 1.0f}) {
            const Image flat = kit::constant(s.w, s.h, 30000, 12000, 50000);
            EXPECT_EQ(kit::run(rizi, flat, s.w, s.h, riziRecord(0.75f, sections, 0.0f).record()), kit::rt(flat))
                << s.w << " x " << s.h << " sections " << sections;
        }
    // A black picture stays black at full toning (L = 0.001).
    const Image black = kit::constant(20, 20, 0, 0, 0);
    // Compared with black itself, not with kit::rt(black).
    EXPECT_EQ(kit::run(rizi, black, 20, 20, riziRecord(0.75f, 0.5f, 1.0f).record()), black);
}

TEST_F(ArtMosaics, ThemeCellsShowTheNearestTile)
{
    const Sheet sheet;
    const int w = 40, h = 30;
    const Image src = art_cells::pictureLike(w, h);
    // Toning 0 leaves each cell showing its tile's colour unchanged, so the output can be checked
    // against tile values.
    RecordBuilder b = themeRecord(0.75f, 0.0f);
    const Image out = kit::run(theme, src, w, h, b.record());
    // Tiles: 36 flat colours at gammas 0.25, 0.5, 1, 2, 4, in that order.
    std::vector<std::array<int, 3>> tiles;
    // Tile index is k * 5 + gamma index, so ties fall to the lower sheet cell and then the lower
    // gamma.
    for (int k = 0; k < 36; ++k)
        for (float g : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
            std::array<int, 3> t{};
            for (int c = 0; c < 3; ++c)
                t[c] = int(std::pow(float(sheetColour(k, c)) * MP_INV65535, g) * 65535.0f);
            tiles.push_back(t);
        }
    // f = 0.25 * 0.026 + 0.004 = 0.0105. That makes 40 * f and 30 * f both below 1, so the minimum
    // of 5 gives 5 x 5 cells: 8 x 6 of them, none cut.
    const float f = (1.0f - 0.75f) * 0.026f + 0.004f;
    const int tw = std::max(5, int(float(w) * f)), th = std::max(5, int(float(h) * f));
    for (int y = 0; y < h; y += th)
        for (int x = 0; x < w; x += tw) {
            const int cw = std::min(tw, w - x), rows = std::min(th, h - y);
            // Strict less-than below keeps the first tile among equal distances.
            int best = INT_MAX, index = 0;
            for (size_t k = 0; k < tiles.size(); ++k) {
                int D = 0;
                for (int r = 0; r < rows; ++r) {
                    int s = 0;
                    for (int i = 0; i < cw; ++i)
                        for (int c = 0; c < 3; ++c)
                            s += std::abs(int(kit::at(src, w, x + i, y + r)[c]) - tiles[k][c]);
                    // Each row's sum is shifted right by 8 before it is added, so a row sum of
                    // 1000 counts as 3. The truncation per row must be repeated here or near ties
                    // could choose a different tile.
                    D += s >> 8;
                }
                if (D < best) {
                    best = D;
                    index = int(k);
                }
            }
            // Only the top-left pixel of each cell is checked, within one step.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(kit::at(out, w, x, y)[c], tiles[size_t(index)][c], 1) << x << "," << y;
        }
    // Without the sheet: -1, target untouched.
    MP_UI_FreeTexture(540);
    Image none;
    // art_cells::call with fill value 7 lets the next line prove nothing was written.
    EXPECT_EQ(art_cells::call(theme, src, none, w, h, b.record(), 7), MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](uint16_t v) { return v == 7; }));
}

TEST_F(ArtMosaics, SameBytesForEveryThreadCountInPlaceAndUnderMasks)
{
    const int w = 61, h = 150;
    const Image src = art_cells::pictureLike(w, h);
    // The blended pass adds a mask set in slot 4 and moves combo 3 to 12 and 60.
    for (int blended : {0, 1}) {
        const auto prepare = [&](RecordBuilder b) {
            if (blended) {
                MaskSetValues m;
                m.width = 0.5f;
                b.maskSet(4, 0, m).combo(3, 12.0f, 60.0f);
            }
            return b;
        };
        // The record is rebuilt for every run through the lambda.
        EXPECT_TRUE(kit::sameForEveryRun(rizi, src, w, h, [&] { return prepare(riziRecord(0.5f, 0.2f)).record(); }));
        RecordBuilder t = prepare(themeRecord(0.5f));
        // The factory makes a fresh Sheet for each run, so slot 540 is filled again every time.
        EXPECT_TRUE(drawing::sameForEveryRunWithTextures(theme, src, w, h, t.record(),
                                                         [] { return std::make_unique<Sheet>(); }));
    }
    RecordBuilder r = riziRecord(0.5f, 0.2f);
    EXPECT_TRUE(drawing::sourceKeptOutsideTheMask(rizi, src, w, h, r, 4));
    // The theme kernel fails without its sheet, so slot 540 is filled before the mask check.
    const Sheet sheet;
    RecordBuilder t = themeRecord(0.5f);
    EXPECT_TRUE(drawing::sourceKeptOutsideTheMask(theme, src, w, h, t, 4));
}

TEST_F(ArtMosaics, AMissingBufferGivesMinusOneForEveryTextureKernel)
{
    // 3000 x 2000: 36 MB for the effect image or the scratch buffer.
    const int w = 3000, h = 2000;
    // 3000 * 2000 * 3 words of 2 bytes is 36 MB, far above the 1 MB limit set below.
    const Image src(size_t(w) * h * 3, 1000);
    // An expiry timeout of -1 keeps pool threads from expiring, so threads started by the warm-up
    // runs stay alive under the memory limit.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    const Sheet sheet;
    // Slots 360 and 3 stay filled for all four cases and are freed after the loop.
    MP_UI_AllocTexture(360, 8, 6, 3, 0);
    MP_UI_AllocTexture(3, 64, 512, 6, 0);
    struct Case
    {
        const char* name;
        // A plain function pointer: the captureless lambdas below convert to it.
        RecordBuilder (*record)();
    };
    const Case cases[] = {
        {rizi, [] { return riziRecord(); }},
        {theme, [] { return themeRecord(); }},
        {"MP_calcPixelFlags",
         [] {
             RecordBuilder b = drawing::base();
             return std::move(b.slider(1, 0.5f).combo(2, 0.0f, 100.0f));
         }},
        {"MP_calcPixelCubify",
         [] {
             RecordBuilder b = drawing::base();
             return std::move(b.slider(0, 0.43f).combo(4, 0.0f, 100.0f));
         }},
    };
    for (const Case& k : cases) {
        const MP_Params p = k.record().record();
        // A small warm-up run with the same parameters before memory is limited.
        kit::run(k.name, kit::random(16, 16, 1), 16, 16, p);
        Image dst(src.size(), 7);
        bool limited = false;
        // The limit is 1 MB. limited reports whether it took effect; without it the check below
        // cannot fail for memory, so the test is skipped.
        const int r = kit::withLimitedMemory(size_t(1) << 20, &limited, [&] {
            return MP_CalcKernelByName(k.name, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.name;
        // dst was prefilled with 7, so every word still being 7 shows the failed call wrote
        // nothing.
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << k.name;
    }
    MP_UI_FreeTexture(360);
    MP_UI_FreeTexture(3);
}

} // namespace
