// The brush drawing: regions grown from ring seeds by the bounded fill, each
// painted in its exact mean colour; panorama wrapping left and right only.
#include "ArtisticCellRecords.h"
#include "PixelTestFixture.h"

#include <algorithm>

namespace {

using art_cells::run;
using ArtPainting = PixelEngineTest;

const char* const painting = "MP_calcPixelPainting";

TEST_F(ArtPainting, SmallestBrushReturnsTheSource)
{
    const int w = 37, h = 29;
    const Image src = noiseRGB48(w, h, 3);
    EXPECT_EQ(run(painting, src, w, h, art_cells::paintingRecord(0.0f, 1.0f).record()), src);
}

TEST_F(ArtPainting, ZeroSharpnessJoinsOnlyEqualColours)
{
    // Colours one unit apart in one channel: any tolerance would mix them.
    const int w = 31, h = 23;
    const Image src = makeRGB48(w, h, [](int x, int y, int c) {
        const int base = 30000 + 1000 * c;
        return ((x * 7 + y * 3) % 5 == 0 && c == int(unsigned(x + y) % 3u)) ? base + 1 : base;
    });
    EXPECT_EQ(run(painting, src, w, h, art_cells::paintingRecord(1.0f, 0.0f).record()), src);
    EXPECT_NE(run(painting, src, w, h, art_cells::paintingRecord(1.0f, 0.01f).record()), src);
}

TEST_F(ArtPainting, LargeFlatImageKeepsItsColourExactly)
{
    const int w = 2000, h = 1500;
    const Image src = constantRGB48(w, h, 40001, 123, 65535);
    EXPECT_EQ(run(painting, src, w, h, art_cells::paintingRecord(1.0f, 0.5f).record()), src);
}

TEST_F(ArtPainting, RegionsAndMeansOfASmallImage)
{
    // Tolerance 393: the two near greys join, the light one stays apart. The
    // centre seed (2, 1) takes the light pixels; the ring-1 seed (1, 0) takes
    // all seven near-grey pixels, whose mean is (4 x 10000 + 3 x 10100) / 7.
    const int A = 10000, a = 10100, B = 50000;
    const int layout[3][4] = {{A, a, B, B}, {a, A, B, B}, {A, A, a, B}};
    const Image src = makeRGB48(4, 3, [&](int x, int y, int) { return layout[y][x]; });
    const int mean = (4 * A + 3 * a) / 7; // 10042
    const Image expected = makeRGB48(4, 3, [&](int x, int y, int) { return layout[y][x] == B ? B : mean; });
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        EXPECT_EQ(run(painting, src, 4, 3, art_cells::paintingRecord(1.0f, 0.01f).record()), expected) << panorama;
    }
}

TEST_F(ArtPainting, RegionsCrossOnlyTheLeftAndRightEdgesInPanorama)
{
    // Left and right columns are near greys apart from a light middle.
    const int w = 5, h = 2;
    const Image src = makeRGB48(w, h, [](int x, int, int) { return x == 0 ? 20000 : (x == w - 1 ? 20200 : 60000); });
    RecordBuilder record = art_cells::paintingRecord(1.0f, 0.01f);
    MP_UI_SetPanoramaMode(0);
    EXPECT_EQ(run(painting, src, w, h, record.record()), src);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = makeRGB48(w, h, [](int x, int, int) { return x == 0 || x == w - 1 ? 20100 : 60000; });
    EXPECT_EQ(run(painting, src, w, h, record.record()), wrapped);

    // The same turned: top and bottom rows never join, in either mode.
    const Image tall = makeRGB48(2, 5, [](int, int y, int) { return y == 0 ? 20000 : (y == 4 ? 20200 : 60000); });
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        EXPECT_EQ(run(painting, tall, 2, 5, record.record()), tall) << panorama;
    }
}

TEST_F(ArtPainting, OnePixelWideOrHighImagesAreCovered)
{
    struct Size
    {
        int w, h;
    };
    for (const Size s : {Size{1, 37}, Size{41, 1}, Size{1, 1}, Size{2, 1}}) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        const Image src = noiseRGB48(s.w, s.h, 11);
        EXPECT_EQ(run(painting, src, s.w, s.h, art_cells::paintingRecord(0.0f, 0.5f).record()), src);
        // Every pixel gets the mean of a region: inside the source's range.
        const Image out = run(painting, src, s.w, s.h, art_cells::paintingRecord(1.0f, 1.0f).record());
        for (int c = 0; c < 3; ++c) {
            int lo = 65535, hi = 0;
            for (size_t i = size_t(c); i < src.size(); i += 3) {
                lo = std::min(lo, int(src[i]));
                hi = std::max(hi, int(src[i]));
            }
            for (size_t i = size_t(c); i < out.size(); i += 3) {
                EXPECT_GE(out[i], lo);
                EXPECT_LE(out[i], hi);
            }
        }
    }
}

} // namespace
