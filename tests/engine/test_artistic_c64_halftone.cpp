// The 16-colour cells and the halftone dots: cell sizes, the palette and its
// ties, area masks, the dot sizes, intensities and the threshold, against
// references written from the rules.
#include "ArtisticCellRecords.h"
#include "PixelTestFixture.h"
#include "ProgressRecorder.h"

#include "engine/core/MP_Progress.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using art_cells::run;

using ArtCells = art_cells::KernelTest;

// Tests the 16-colour cell kernel and the halftone kernel against references restated from their
// rules. c64Reference averages cells twice as wide as tall and paints each cell with its nearest
// palette entry. halftoneReference lays a staggered grid of dots sized by each cell's darkness.
// colourfulImage gives varied input, so a wrong cell size changes the output. Further checks cover
// palette ties, area masks whose opacities are read back after a run, progress reports, and the
// limits of dot size and intensity.
const int c64Colours[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178},
                               {111, 61, 134},  {88, 141, 67},   {53, 40, 121},   {184, 199, 111},
                               {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
                               {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};

// Cells of 2c x c, averaged, nearest entry (first of equals), written x 256.
Image c64Reference(const Image& src, int w, int h, int c)
{
    Image out(src.size());
    for (int y0 = 0; y0 < h; y0 += c)
        for (int x0 = 0; x0 < w; x0 += 2 * c) {
            const int y1 = std::min(h, y0 + c), x1 = std::min(w, x0 + 2 * c);
            long long s[3] = {};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        s[k] += pixelAt(src, w, x, y)[k];
            // n counts only the pixels of the clipped cell.
            const long long n = (long long)(x1 - x0) * (y1 - y0);
            int best = 0, bestD = 1 << 30;
            for (int i = 0; i < 16; ++i) {
                int d = 0;
                for (int k = 0; k < 3; ++k) {
                    // The mean is truncated twice, once by n and once to 8 bits by /256, before it
                    // is compared with the 8-bit palette.
                    const int diff = int(s[k] / n) / 256 - c64Colours[i][k];
                    d += diff * diff;
                }
                // Strict < keeps the lowest index among equal distances.
                if (d < bestD) {
                    bestD = d;
                    best = i;
                }
            }
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        out[(size_t(y) * w + x) * 3 + k] = uint16_t(c64Colours[best][k] * 256);
        }
    return out;
}

// Gradients across the image with noise on top, so neighbouring cells of
// every size average to different colours.
Image colourfulImage(int w, int h)
{
    return makeRGB48(w, h, [=](int x, int y, int c) {
        // Hash noise of up to 11999 is added, so neighbouring cells of any size average
        // differently.
        const uint32_t hash = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u) ^ (uint32_t(c) * 97u);
        const int noise = int((hash >> 7) % 12000);
        if (c == 0)
            return x * 60000 / std::max(1, w - 1) + noise / 2;
        if (c == 1)
            return y * 60000 / std::max(1, h - 1) + noise / 2;
        return (x + y) * 50000 / std::max(1, w + h - 2) + noise;
    });
}

TEST_F(ArtCells, C64CellSizesFollowTheRaster)
{
    const int w = 47, h = 23; // edge cells are cut for every size
    const Image src = colourfulImage(w, h);
    struct Case
    {
        float raster;
        int cellHeight;
    };
    // Raster 0, 0.2222 and 1 must give cells 1, 3 and 10 rows tall, each twice as wide as it is
    // tall.
    for (const Case& k : {Case{0.0f, 1}, Case{0.2222f, 3}, Case{1.0f, 10}}) {
        SCOPED_TRACE(k.raster);
        const Image out = run("MP_calcPixelC64", src, w, h, art_cells::c64Record(k.raster).record());
        EXPECT_EQ(out, c64Reference(src, w, h, k.cellHeight));
        // The neighbouring sizes give other pictures, so the size is seen.
        EXPECT_NE(out, c64Reference(src, w, h, k.cellHeight + 1));
        // Height 1 has no smaller size to compare with.
        if (k.cellHeight > 1) {
            EXPECT_NE(out, c64Reference(src, w, h, k.cellHeight - 1));
        }
    }
}

TEST_F(ArtCells, C64PaletteEndsAndTies)
{
    struct Case
    {
        int grey;
        int expected;
    };
    // White is 255 x 256; 22528 >> 8 = 88 lies exactly between entries 11 (68)
    // and 12 (108): the lower index wins.
    for (const Case& k : {Case{65535, 65280}, Case{0, 0}, Case{22528, 17408}, Case{22784, 17408 + 10240}}) {
        // The last case: 22784 >> 8 = 89 lies nearer 108 than 68, so entry 12 gives 108 x 256 =
        // 17408 + 10240.
        SCOPED_TRACE(k.grey);
        const Image src = constantRGB48(13, 7, k.grey, k.grey, k.grey);
        const Image out = run("MP_calcPixelC64", src, 13, 7, art_cells::c64Record().record());
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](uint16_t v) { return v == k.expected; }));
    }
}

TEST_F(ArtCells, C64AreaMaskKeepsTheSourceWhereItsOpacityIsZero)
{
    const int w = 60, h = 40;
    const Image src = colourfulImage(w, h);
    RecordBuilder b = art_cells::c64Record();
    MaskSetValues set;
    set.width = 0.3f;
    set.height = 0.4f;
    set.sharpness = 1.0f;
    b.maskSet(2, 0, set);
    const Image out = run("MP_calcPixelC64", src, w, h, b.record());
    // The unmasked picture, made of cells 3 rows tall, as the default record gives.
    const Image plain = c64Reference(src, w, h, 3);
    int outside = 0, inside = 0;
    for (int y = 0; y < h; ++y) {
        // The geometry state still holds the mask the kernel prepared, so the opacities are read
        // after the run.
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            const float a = MP_geometryOpacity(x, row);
            const size_t i = (size_t(y) * w + x) * 3;
            for (int k = 0; k < 3; ++k) {
                // Partial opacities between 0 and 1 are not checked.
                if (a <= 0.0f) {
                    EXPECT_EQ(out[i + k], src[i + k]) << x << "," << y;
                    ++outside;
                } else if (a >= 1.0f) {
                    EXPECT_EQ(out[i + k], plain[i + k]) << x << "," << y;
                    ++inside;
                }
            }
        }
    }
    EXPECT_GT(outside, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(ArtCells, C64ReportsWhereBlockRowsEndOnMultiplesOf1024)
{
    // Raster 0 gives 1-row cells, so there are 2048 block rows, and 0.5 is reported once, at row
    // 1024.
    const int w = 8, h = 2048;
    const Image src = rampRGB48(w, h);
    ProgressRecorder recorder;
    Image out(src.size());
    // Passing step 4 lets the kernel's reports be picked out of the recorder.
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelC64", w, h, src.data(), out.data(), 6, 6,
                                  &art_cells::c64Record(0.0f).record(), 4, 0.0f, 1.0f),
              0);
    std::vector<float> own;
    for (const auto& r : recorder.reports)
        if (r.step == 4)
            own.push_back(r.fraction);
    // Block rows of one pixel: rows 1024 and 2048 end a block row; the
    // dispatcher's own reports come at 0 and 1.
    EXPECT_EQ(std::count(own.begin(), own.end(), 0.5f), 1);
}

// ---- halftone ------------------------------------------------------------------------

// The dots as the rules draw them, reading the source and painting a copy.
Image halftoneReference(const Image& src, int w, int h, float size, float intensity, float sharpness, float psf)
{
    // Dots read src but write a copy, so a later dot that overlaps an earlier one overwrites it
    // and does not darken it further.
    Image out = src;
    // Size 0.49 at scale 1 gives z = 25.52 and a half-spacing l of 25.
    const float z = size * 48.0f * psf + 2.0f;
    const int l = int(z + 0.05f);
    // The darkness exponent: sharpness 0.5 gives 2.25.
    const float e = (sharpness + 1.0f) * (sharpness + 1.0f);
    int row = 0;
    // Rows of centres lie 2l apart and start above the top. Even rows start at -l and odd rows at
    // -2l, so alternate rows are shifted by l.
    for (int u = -2 * l; u < h + 2 * l; u += 2 * l, ++row)
        for (int D = row % 2 == 0 ? -l : -2 * l; D < w + 2 * l; D += 2 * l) {
            long long s = 0, n = 0;
            for (int y = std::max(0, u - l); y <= std::min(h - 1, u + l); ++y)
                for (int x = std::max(0, D - l); x <= std::min(w - 1, D + l); ++x) {
                    const uint16_t* p = pixelAt(src, w, x, y);
                    // Brightness is weighted as (r + 2g + b) / 4.
                    s += (p[0] + 2 * p[1] + p[2]) >> 2;
                    ++n;
                }
            if (n == 0)
                continue;
            // The dot radius K is the darkness raised to e, times z x 1.414, so a black cell
            // reaches about 1.414 z.
            const float K = powf(float(65535 - int(s / n)) * 1.5259022e-05f, e) * (z * 1.414f);
            // A dot no larger than the preview scale is skipped; white has K = 0, so it is never
            // painted.
            if (!(K > psf))
                continue;
            const int L = int(K), Q = int(K * K);
            // Each pixel is scaled by f / 16384 with f = d2 x P + U. At the centre f = U, which is
            // 0 at intensity 1; towards the rim d2 nears K squared and f nears 16384.
            const float P = (1.0f / (K * K)) * intensity * 16384.0f, U = (1.0f - intensity) * 16384.0f;
            for (int y = std::max(0, u - L); y <= std::min(h - 1, u + L); ++y)
                for (int x = std::max(0, D - L); x <= std::min(w - 1, D + L); ++x) {
                    const int d2 = (x - D) * (x - D) + (y - u) * (y - u);
                    if (d2 >= Q)
                        continue;
                    const int f = int(float(d2) * P + U);
                    for (int k = 0; k < 3; ++k)
                        out[(size_t(y) * w + x) * 3 + k] = uint16_t((pixelAt(src, w, x, y)[k] * f) >> 14);
                }
        }
    return out;
}

TEST_F(ArtCells, HalftoneMatchesTheDotRules)
{
    const int w = 71, h = 53;
    const Image src = colourfulImage(w, h);
    struct Case
    {
        float size, intensity, sharpness, psf;
    };
    for (const Case& k : {Case{0.49f, 0.5f, 0.5f, 1.0f}, Case{0.1f, 0.9f, 0.0f, 1.0f}, Case{0.3f, 1.0f, 1.0f, 0.5f}}) {
        SCOPED_TRACE(k.size);
        RecordBuilder b = art_cells::halftoneRecord(k.size, k.intensity, k.sharpness);
        // The preview scale is set on the built record after halftoneRecord.
        b.record().previewscalingfactor = k.psf;
        const Image out = run("MP_calcPixelHalftone", src, w, h, b.record());
        const Image expected = halftoneReference(src, w, h, k.size, k.intensity, k.sharpness, k.psf);
        EXPECT_EQ(out, expected);
        EXPECT_NE(out, src);
    }
}

TEST_F(ArtCells, HalftoneWhiteAndZeroIntensityChangeNothing)
{
    const int w = 64, h = 48;
    const Image white = constantRGB48(w, h, 65535, 65535, 65535);
    EXPECT_EQ(run("MP_calcPixelHalftone", white, w, h, art_cells::halftoneRecord().record()), white);
    const Image src = noiseRGB48(w, h, 5);
    EXPECT_EQ(run("MP_calcPixelHalftone", src, w, h, art_cells::halftoneRecord(0.49f, 0.0f).record()), src);
}

TEST_F(ArtCells, HalftoneFullIntensityBlackensEveryDotCentre)
{
    const int w = 160, h = 120;
    const Image src = constantRGB48(w, h, 30000, 30000, 30000);
    // At grey 30000 the darkness 0.542 raised to 2.25 is about 0.25, so K is about 9. The centre
    // gets f = 0, and the next pixel gets f = 16384 / 82.7 = 198, which gives about 360.
    const Image out = run("MP_calcPixelHalftone", src, w, h, art_cells::halftoneRecord(0.49f, 1.0f).record());
    const int l = int(0.49f * 48.0f + 2.0f + 0.05f); // 25
    int centres = 0;
    int row = 0;
    for (int u = -2 * l; u < h + 2 * l; u += 2 * l, ++row)
        for (int D = row % 2 == 0 ? -l : -2 * l; D < w + 2 * l; D += 2 * l) {
            // Only centres inside the image count; with l = 25 on 160 x 120 there are 11.
            if (u < 0 || u >= h || D < 0 || D >= w)
                continue;
            ++centres;
            EXPECT_EQ(pixelAt(out, w, D, u)[0], 0) << D << "," << u;
            if (D + 1 < w) {
                EXPECT_GT(pixelAt(out, w, D + 1, u)[0], 0) << D << "," << u;
            }
        }
    EXPECT_GE(centres, 6);
}

TEST_F(ArtCells, HalftoneDotsCoverADarkImage)
{
    // Near black every dot reaches about z x 1.414 and the discs overlap.
    const int w = 97, h = 83;
    // Grey 1000 gives K of about 35, while no pixel is more than about 31 from a centre. Every
    // pixel is therefore inside a disc, and an f below 16384 keeps it under 1000.
    const Image src = constantRGB48(w, h, 1000, 1000, 1000);
    const Image out = run("MP_calcPixelHalftone", src, w, h, art_cells::halftoneRecord().record());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v < 1000; }));
}

TEST_F(ArtCells, HalftoneDotsAtOrBelowThePreviewScaleAreNotPainted)
{
    const int w = 40, h = 30;
    for (float psf : {1.0f, 2.0f})
        for (int grey = 50000; grey <= 65000; grey += 250) {
            const float z = 0.49f * 48.0f * psf + 2.0f;
            // The same K as in the rules, with exponent 2.25 for the default sharpness; at scale 2
            // both z and the threshold grow.
            const float K = powf(float(65535 - grey) * 1.5259022e-05f, 2.25f) * (z * 1.414f);
            RecordBuilder b = art_cells::halftoneRecord();
            b.record().previewscalingfactor = psf;
            const Image src = constantRGB48(w, h, grey, grey, grey);
            const bool painted = run("MP_calcPixelHalftone", src, w, h, b.record()) != src;
            EXPECT_EQ(painted, K > psf) << "grey " << grey << ", scale " << psf << ", K " << K;
        }
}

} // namespace
