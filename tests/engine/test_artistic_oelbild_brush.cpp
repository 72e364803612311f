// The baroque painting and the brush strokes: regions that end at single
// pixels, hand-worked regions under the relief, panorama edges, and brushes
// made by the test in their texture slots.
#include "ArtisticCellRecords.h"
#include "TextureSlotFixture.h"

#include "engine/core/MP_Params.h"

#include <algorithm>
#include <memory>

namespace {

using art_cells::run;
using ArtOelbildBrush = art_cells::KernelTest;

// Relief drives the kernel widths: relief 0.2 gives int(0.2 * 50 * 0.5) = 5. std::max keeps the
// width at least 1, so relief 0.01 gives 1 rather than 0.
RecordBuilder oelbildRecord(float relief, float brush, float sharpness)
{
    RecordBuilder b;
    b.slider(0, relief).slider(1, brush).slider(2, sharpness).position(3, 0.2f, 0.2f).combo(4, 0.0f, 100.0f);
    b.lumWeights(0.299f, 0.587f, 0.114f);
    // These fields are set on the record itself after the builder calls and before the widths are
    // computed from it.
    MP_Params& p = b.record();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(std::max(1, int(relief * 50.0f * 0.5f)), &p);
    return b;
}

// The wax picture's record as the baroque painting derives it.
std::unique_ptr<MP_Params> reliefOf(const MP_Params& p)
{
    // Starts from a full copy, so fields not overwritten below match the baroque record.
    auto r = std::make_unique<MP_Params>(p);
    r->p[1][0] = 0.5f;
    // The position slider maps into slot 2: 0.2 becomes 0.2 * 0.3 + 0.35 = 0.41 in each
    // coordinate.
    r->p[2][0] = p.p[3][0] * 0.3f + 0.35f;
    r->p[2][1] = p.p[3][1] * 0.3f + 0.35f;
    r->p[3][0] = 0.0f;
    r->p[3][1] = p.p[4][1] * 0.01f * 100.0f;
    // Slot 5 of the baroque record becomes slot 4 of the wax record.
    std::copy(p.p[5], p.p[5] + MP_MAX_PARAMETERSETS, r->p[4]);
    return r;
}

TEST_F(ArtOelbildBrush, OelbildSinglePixelRegionsLeaveOnlyTheRelief)
{
    const int w = 33, h = 21;
    const Image src = noiseRGB48(w, h, 12);
    // Both pairings set one of brush or sharpness to zero. Each must give only the relief over the
    // unchanged noise.
    for (const auto& [brush, sharpness] : {std::pair{0.0f, 0.7f}, std::pair{0.8f, 0.0f}}) {
        RecordBuilder b = oelbildRecord(0.2f, brush, sharpness);
        const Image out = run("MP_calcPixelOelbild", src, w, h, b.record());
        EXPECT_EQ(out, run("MP_calcPixelWaxPaint", src, w, h, *reliefOf(b.record())));
    }
}

TEST_F(ArtOelbildBrush, OelbildRegionsOfASmallImage)
{
    // Plane values 10000 and 10100 join (T = 393 at "Schärfe" 0.05 is far
    // above 100 for the few steps), 50000 stays apart: two regions whose
    // means are then lit by the relief.
    const int A = 10000, a = 10100, B = 50000;
    // The plane holds A at four pixels and a at three, all connected. B fills the right-hand part.
    const int layout[3][4] = {{A, a, B, B}, {a, A, B, B}, {A, A, a, B}};
    const Image src = makeRGB48(4, 3, [&](int x, int y, int) { return layout[y][x]; });
    // Integer mean of the joined region: (4 * 10000 + 3 * 10100) / 7 = 70300 / 7 = 10042.
    const int mean = (4 * A + 3 * a) / 7;
    const Image painted = makeRGB48(4, 3, [&](int x, int y, int) { return layout[y][x] == B ? B : mean; });
    RecordBuilder b = oelbildRecord(0.2f, 1.0f, 0.05f);
    EXPECT_EQ(run("MP_calcPixelOelbild", src, 4, 3, b.record()),
              run("MP_calcPixelWaxPaint", painted, 4, 3, *reliefOf(b.record())));
}

TEST_F(ArtOelbildBrush, OelbildRegionsCrossOnlyLeftAndRightInPanorama)
{
    const int w = 5, h = 2;
    // Columns 0 and 4 hold 20000 and 20200, with 60000 between them. They can only join by
    // wrapping around.
    const Image src = makeRGB48(w, h, [](int x, int, int) { return x == 0 ? 20000 : (x == w - 1 ? 20200 : 60000); });
    RecordBuilder b = oelbildRecord(0.2f, 1.0f, 0.05f);
    // In panorama the two edge columns join into one region with mean 20100.
    const Image wrapped = makeRGB48(w, h, [](int x, int, int) { return x == 0 || x == w - 1 ? 20100 : 60000; });
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        EXPECT_EQ(run("MP_calcPixelOelbild", src, w, h, b.record()),
                  run("MP_calcPixelWaxPaint", panorama ? wrapped : src, w, h, *reliefOf(b.record())))
            << panorama;
        // Top and bottom rows hold the same pair of values. They stay apart in both modes, since
        // wrapping joins only left and right.
        const Image tall = makeRGB48(2, 5, [](int, int y, int) { return y == 0 ? 20000 : (y == 4 ? 20200 : 60000); });
        EXPECT_EQ(run("MP_calcPixelOelbild", tall, 2, 5, b.record()),
                  run("MP_calcPixelWaxPaint", tall, 2, 5, *reliefOf(b.record())))
            << panorama;
    }
    // Panorama mode is global state, so it is reset for the tests that follow.
    MP_UI_SetPanoramaMode(0);
}

TEST_F(ArtOelbildBrush, OelbildOnePixel)
{
    // A single pixel is its own region, so only the relief is left.
    const Image src = constantRGB48(1, 1, 30000, 20000, 10000);
    RecordBuilder b = oelbildRecord(0.2f, 0.5f, 0.3f);
    EXPECT_EQ(run("MP_calcPixelOelbild", src, 1, 1, b.record()),
              run("MP_calcPixelWaxPaint", src, 1, 1, *reliefOf(b.record())));
}

// ---- brush strokes ----------------------------------------------------------------

RecordBuilder brushRecord(float opacity, float relief)
{
    RecordBuilder b;
    // Sliders 0 to 5 take fixed values except opacity in 3 and relief in 5. Position 6 and combo 7
    // complete the record.
    b.slider(0, 0.0f).slider(1, 0.0f).slider(2, 0.4f).slider(3, opacity).slider(4, 0.5f).slider(5, relief);
    b.position(6, 0.6f, 0.4f).combo(7, 0.0f, 100.0f).lumWeights(0.299f, 0.587f, 0.114f);
    b.record().previewscalingfactor = 0.4f; // strokes of about 15 pixels on a 16-pixel brush
    b.record().unit_kernel_multiplier = 0.5f;
    b.record().kernel_exponent = 2.0f;
    return b;
}

// Every texel's green word set to `coverage`.
void fillBrush(int slot, int coverage)
{
    // Only word 1 of each texel is written, stepping three words per texel. This matches the
    // 6-byte slots the tests allocate.
    uint16_t* t = static_cast<uint16_t*>(MP_UI_GetTextureData(slot));
    const int n = MP_UI_GetTextureWidth(slot) * MP_UI_GetTextureHeight(slot);
    for (int i = 0; i < n; ++i)
        t[size_t(i) * 3 + 1] = uint16_t(coverage);
}

TEST_F(ArtOelbildBrush, BrushEmptySlotFails)
{
    const Image src = noiseRGB48(20, 10, 3);
    for (const char* k : {"MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush"}) {
        Image out;
        // art_cells::call without a fill value leaves a target of 0x5a5a words. Checking them
        // shows a failed kernel wrote nothing.
        EXPECT_EQ(art_cells::call(k, src, out, 20, 10, brushRecord(0.6f, 0.0f).record()), MP_OUTOFMEMORY) << k;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0x5a5a; })) << k;
    }
    // An 8-bit texture is not a brush either.
    TestTextureSlot eightBit(440, 16, 16, 3);
    Image out;
    EXPECT_EQ(art_cells::call("MP_calcPixelPaintbrush", src, out, 20, 10, brushRecord(0.6f, 0.0f).record()),
              MP_OUTOFMEMORY);
}

TEST_F(ArtOelbildBrush, BrushOpacityZeroAndFaintTexelsChangeNothing)
{
    const int w = 45, h = 31;
    const Image src = noiseRGB48(w, h, 6);
    TestTextureSlot brush(440, 16, 16, 6);
    fillBrush(440, 40000);
    // "Deckkraft" 0 with a relief of exactly 0.01 (no relief).
    EXPECT_EQ(run("MP_calcPixelPaintbrush", src, w, h, brushRecord(0.0f, 0.01f).record()), src);
    // A non-zero opacity does change the picture, so the unchanged result above comes from
    // opacity, not from the brush being ignored.
    EXPECT_NE(run("MP_calcPixelPaintbrush", src, w, h, brushRecord(0.6f, 0.0f).record()), src);
    // Texels below 1024 are neither counted nor painted.
    fillBrush(440, 1023);
    EXPECT_EQ(run("MP_calcPixelPaintbrush", src, w, h, brushRecord(1.0f, 0.0f).record()), src);
}

TEST_F(ArtOelbildBrush, OpaqueBrushKeepsAFlatImageWithinEight)
{
    const int w = 40, h = 30;
    // Odd channel values and the maximum 65535 test rounding at both ends.
    const Image src = constantRGB48(w, h, 30001, 12345, 65535);
    TestTextureSlot brush(440, 16, 16, 6);
    fillBrush(440, 65535);
    const Image out = run("MP_calcPixelPaintbrush", src, w, h, brushRecord(1.0f, 0.0f).record());
    EXPECT_NE(out, src);
    // Full coverage repaints the flat colour with itself. Rounding moves each word by at most 8.
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_LE(std::abs(int(out[i]) - int(src[i])), 8) << i;
}

TEST_F(ArtOelbildBrush, WatercolourSheetStaysWhiteWhereNothingPaints)
{
    const int w = 40, h = 30;
    const Image src = noiseRGB48(w, h, 2);
    // The watercolour brush reads slot 770 rather than 440.
    TestTextureSlot brush(770, 16, 16, 6);
    RecordBuilder b;
    b.slider(0, 0.0f).slider(1, 0.5f).slider(2, 0.748f).slider(3, 0.75f).slider(4, 0.5f).slider(5, 0.25f);
    b.slider(6, 0.5f).combo(7, 0.0f, 100.0f).lumWeights(0.299f, 0.587f, 0.114f);
    b.record().previewscalingfactor = 1.0f;
    // With coverage 500 nothing paints, so the whole sheet is white 65535.
    fillBrush(770, 500);
    const Image sheet = run("MP_calcPixelAquaPaintbrush", src, w, h, b.record());
    EXPECT_TRUE(std::all_of(sheet.begin(), sheet.end(), [](uint16_t v) { return v == 65535; }));
    // Full coverage does paint, so the white result above comes from coverage alone.
    fillBrush(770, 65535);
    const Image painted = run("MP_calcPixelAquaPaintbrush", src, w, h, b.record());
    EXPECT_NE(painted, sheet);
}

} // namespace
