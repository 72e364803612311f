/*
 * Checks the per-pixel samplers, bilinear and nearest, for 16-bit RGB, 8-bit RGB and single
 * channels, with clamped and seamless (wrapping) edges. It also checks the global zoom weight
 * table read by the Table samplers and the row samplers with and without a precomputed index. Many
 * tests sample one coordinate through several variants and require equal results. Tests switch the
 * global table type, so the fixture restores type 1 afterwards.
 */
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_ZoomTable.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
class Samplers : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // Later Table tests expect linear weights, so type 1 is restored whatever type a test left
        // behind.
        MP_UI_CalcZoomTable(1);
        PixelEngineTest::TearDown();
    }
};

// One row: pixel 0 black, pixel 1 white.
const Image blackWhite = makeRGB48(2, 1, [](int x, int, int) { return x == 0 ? 0 : 65535; });

TEST_F(Samplers, BilinearHalfwayBetweenBlackAndWhiteIs32767)
{
    int r, g, b;
    // x 0.5 between 0 and 65535 gives 32767.5, truncated to 32767 in every integer form.
    MP_sampleBilinearRGB16(0.5f, 0.0f, 2, 1, blackWhite.data(), &r, &g, &b);
    EXPECT_EQ(r, 32767);
    EXPECT_EQ(g, 32767);
    EXPECT_EQ(b, 32767);
    uint16_t rg[2];
    MP_sampleBilinearRG16(0.5f, 0.0f, 2, 1, blackWhite.data(), rg);
    EXPECT_EQ(rg[0], 32767);
    EXPECT_EQ(MP_sampleBilinearGreen16Int(0.5f, 0.0f, 2, 1, blackWhite.data()), 32767);
    // The float forms divide the same integer by 65535.
    EXPECT_FLOAT_EQ(MP_sampleBilinearGreen16(0.5f, 0.0f, 2, 1, blackWhite.data()), 32767.0f / 65535.0f);
}

TEST_F(Samplers, ClampRepeatsTheEdgePixels)
{
    const int w = 5, h = 3;
    const Image img = patternRGB48(w, h);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A coordinate and the pixel it must clamp to. NaN x reads column 0, +inf the last column,
    // -inf column 0, and y 1e30 the last row.
    struct Case
    {
        float x, y;
        int px, py;
    } cases[] = {
        {w + 3.7f, 1.0f, w - 1, 1}, {-2.5f, 1.0f, 0, 1},   {2.0f, -9.0f, 2, 0},        {2.0f, h + 0.5f, 2, h - 1},
        {nan, 1.0f, 0, 1},          {inf, 2.0f, w - 1, 2}, {-inf, 1e30f, 0, h - 1},
    };
    for (const Case& c : cases) {
        int r, g, b;
        MP_sampleBilinearRGB16(c.x, c.y, w, h, img.data(), &r, &g, &b);
        const uint16_t* p = pixelAt(img, w, c.px, c.py);
        EXPECT_EQ(r, p[0]) << c.x << "," << c.y;
        EXPECT_EQ(g, p[1]) << c.x << "," << c.y;
        EXPECT_EQ(b, p[2]) << c.x << "," << c.y;
        // The nearest sampler uses the same clamping.
        MP_sampleNearestRGB16(c.x, c.y, w, h, img.data(), &r, &g, &b);
        EXPECT_EQ(r, p[0]) << c.x << "," << c.y;
    }
}

TEST_F(Samplers, MembersAgreeOnOneSample)
{
    const int w = 6, h = 4;
    const Image img = patternRGB48(w, h);
    // (2.3, 1.6) has fractions in both axes, so every variant really blends four pixels.
    const float x = 2.3f, y = 1.6f;
    int r, g, b;
    MP_sampleBilinearRGB16(x, y, w, h, img.data(), &r, &g, &b);
    int ir, ig, ib;
    MP_sampleBilinearRGB16ToInt(x, y, w, h, img.data(), &ir, &ig, &ib);
    EXPECT_EQ(ir, r);
    EXPECT_EQ(ib, b);
    uint16_t s[3];
    MP_sampleBilinearRGB16ToShort(x, y, w, h, img.data(), s);
    EXPECT_EQ(s[1], g);
    float fr, fg, fb;
    MP_sampleBilinearRGB16Float(x, y, w, h, img.data(), &fr, &fg, &fb);
    EXPECT_FLOAT_EQ(fr, float(r) / 65535.0f);
    EXPECT_FLOAT_EQ(MP_sampleBilinearRed16(x, y, w, h, img.data()), fr);
    EXPECT_FLOAT_EQ(MP_sampleBilinearBlue16(x, y, w, h, img.data()), fb);
    int sums[3] = {1, 2, 3};
    // Accumulate adds onto existing values (1, 2, 3) instead of overwriting them.
    MP_sampleBilinearRGB16Accumulate(x, y, w, h, img.data(), &sums[0], &sums[1], &sums[2]);
    EXPECT_EQ(sums[0], r + 1);
    EXPECT_EQ(sums[2], b + 3);
    // The linear weight table (type 1) gives the fraction's own weight here.
    uint16_t t[3];
    // At whole coordinates both fractions are 0, so the table sampler returns pixel (2, 1)
    // exactly.
    MP_sampleBilinearRGB16Table(2.0f, 1.0f, w, h, img.data(), t);
    EXPECT_EQ(t[0], pixelAt(img, w, 2, 1)[0]);
}

TEST_F(Samplers, EightBitWhiteReadsBelowOne)
{
    const std::vector<uint8_t> white(4 * 4 * 3, 255);
    float r, g, b;
    // 8-bit 255 is widened to 255 << 8 = 65280, so white normalises to 65280 / 65535, about
    // 0.99611, below 1.
    MP_sampleBilinearRGB8(1.5f, 2.25f, 4, 4, white.data(), &r, &g, &b);
    EXPECT_NEAR(r, 0.99611f, 1e-5f);
    EXPECT_FLOAT_EQ(g, 65280.0f / 65535.0f);
    EXPECT_EQ(MP_sampleBilinearGreen8Int(0.7f, 0.2f, 4, 4, white.data()), 65280);
    // Every pixel is white, so even far seamless coordinates read 65280.
    EXPECT_EQ(MP_sampleBilinearGreen8SeamlessInt(-7.7f, 30.2f, 4, 4, white.data()), 65280);
    // This form takes only two outputs, r and g.
    MP_sampleBilinearRGB8Float(0.5f, 0.5f, 4, 4, white.data(), &r, &g);
    EXPECT_FLOAT_EQ(r, 65280.0f / 65535.0f);
}

TEST_F(Samplers, SeamlessBlendsLastAndFirstColumn)
{
    // Four columns: the first 40000, the last 0.
    const int w = 4, h = 2;
    const Image img = makeRGB48(w, h, [](int x, int, int) { return x == 0 ? 40000 : (x == 3 ? 0 : 20000); });
    int r, g, b;
    // x -0.25 wraps to 3.75, between the last column (0) and the first (40000); 0.75 of 40000 is
    // 30000.
    MP_sampleBilinearRGB16SeamlessToInt(-0.25f, 0.0f, w, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 30000); // 0.75 of the first column, 0.25 of the last
    std::vector<uint8_t> img8(size_t(w) * h * 3);
    for (size_t i = 0; i < img8.size(); ++i)
        img8[i] = uint8_t(img[i] >> 8);
    float fr, fg, fb;
    // The 8-bit copy keeps 40000 >> 8 = 156, widened back to 39936, so the expected value is 0.75
    // of that over 65535.
    MP_sampleBilinearRGB8Seamless(-0.25f, 0.0f, w, h, img8.data(), &fr, &fg, &fb);
    EXPECT_NEAR(fr, 0.75f * (40000 >> 8) * 256.0f / 65535.0f, 1e-4f);
}

TEST_F(Samplers, SeamlessReducesFarAndNonFiniteCoordinates)
{
    const int w = 4, h = 3;
    const Image img = patternRGB48(w, h);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto green = [&](float x, float y) { return MP_sampleBilinearGreen16Seamless(x, y, w, h, img.data()); };
    // Periodic within and beyond ten widths; NaN and infinities read pixel 0.
    EXPECT_FLOAT_EQ(green(0.5f + 3 * w, 1.0f), green(0.5f, 1.0f));
    // Coordinates are wrapped by whole widths and heights in both directions, including negative
    // multiples.
    EXPECT_FLOAT_EQ(green(0.5f - 9 * w, 1.0f - 8 * h), green(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(green(0.5f + 1000000.0f * w, 1.0f), green(0.5f, 1.0f));
    // 1e30 is reduced like fmod(1e30, w).
    EXPECT_FLOAT_EQ(green(1.0e30f, 2.0f), green(std::fmod(1.0e30f, float(w)), 2.0f));
    const float pixel0 = pixelAt(img, w, 0, 0)[1] / 65535.0f;
    EXPECT_FLOAT_EQ(green(nan, nan), pixel0);
    EXPECT_FLOAT_EQ(green(inf, -inf), pixel0);

    std::vector<uint8_t> a(size_t(w) * h * 3), b(a.size());
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = uint8_t(i * 7);
        b[i] = uint8_t(200 - i);
    }
    int sums[5] = {0, 0, 0, 0, 0};
    // NaN and -inf read pixel 0. Of the five sums, the first three take image a's RGB and the last
    // two take channels 0 and 2 of image b, each shifted left by 8.
    MP_sampleSeamlessRGB8Accumulate(nan, -inf, w, h, a.data(), b.data(), sums);
    EXPECT_EQ(sums[0], a[0] << 8);
    EXPECT_EQ(sums[1], a[1] << 8);
    EXPECT_EQ(sums[2], a[2] << 8);
    EXPECT_EQ(sums[3], b[0] << 8);
    EXPECT_EQ(sums[4], b[2] << 8);
}

TEST_F(Samplers, ZoomTableTypes)
{
    // The table holds 256 weights from 0 to 16384; type 4 passes near 8192 at the middle.
    MP_UI_CalcZoomTable(4);
    EXPECT_EQ(MP_ZoomTable[0], 0);
    EXPECT_EQ(MP_ZoomTable[255], 16384);
    EXPECT_NEAR(MP_ZoomTable[127], 8192, 120);
    for (int type : {1, 2, 3, 5, 6}) {
        MP_UI_CalcZoomTable(type);
        // Types 1, 2, 3, 5 and 6 must never decrease and must end at 16384.
        for (int i = 1; i < 256; ++i)
            ASSERT_GE(MP_ZoomTable[i], MP_ZoomTable[i - 1]) << type;
        EXPECT_EQ(MP_ZoomTable[255], 16384) << type;
    }
    MP_UI_CalcZoomTable(1);
    // Type 1 is linear: entry 51 is int(51 / 255 * 16384) = int(3276.8) = 3276.
    EXPECT_EQ(MP_ZoomTable[51], int(51.0f / 255.0f * 16384.0f));
}

TEST_F(Samplers, TableTypeZeroTakesTheTopLeftPixel)
{
    const int w = 5, h = 4;
    const Image img = patternRGB48(w, h);
    // Type 0 gives all the weight to the top-left pixel, so (2.9, 1.8) reads pixel (2, 1).
    MP_UI_CalcZoomTable(0);
    uint16_t out[3];
    MP_sampleBilinearRGB16Table(2.9f, 1.8f, w, h, img.data(), out);
    EXPECT_EQ(out[0], pixelAt(img, w, 2, 1)[0]);
    EXPECT_EQ(out[2], pixelAt(img, w, 2, 1)[2]);
    std::vector<uint16_t> row(size_t(w) * 3);
    // Output i reads column floor(0.7 + 0.9 * i) of row 2 (y 2.6); i = 4 reads floor(4.3) = 4.
    MP_sampleRowBilinearRGB16Table(0.7f, 0.9f, 2.6f, w, h, img.data(), row.data());
    for (int i = 0; i < w; ++i)
        EXPECT_EQ(row[size_t(i) * 3 + 1], pixelAt(img, w, int(std::floor(0.7f + i * 0.9f)), 2)[1]);
}

TEST_F(Samplers, RowSamplersAgreeAndClipLeavesOutsideColumns)
{
    const int w = 7, h = 3;
    const Image img = patternRGB48(w, h);
    const float x0 = -1.6f, dx = 1.3f, y = 1.4f;
    std::vector<MP_RowSampleIndex> index(w);
    // Each entry holds valid plus left and right offsets of 3 * column. i = 0 at x -1.6 is cell -2
    // and invalid; i = 6 at 6.2 is cell 6, whose right neighbour clamps to 3 * 6.
    MP_calcRowSampleIndex(x0, dx, w, index.data());
    std::vector<uint16_t> clip(size_t(w) * 3, 7), indexedClip(size_t(w) * 3, 7);
    // Invalid columns keep the 7 fill; valid ones must equal the single-pixel Table sampler.
    MP_sampleRowBilinearRGB16TableClip(x0, dx, y, w, h, img.data(), clip.data());
    MP_sampleRowBilinearRGB16IndexedClip(y, w, h, img.data(), indexedClip.data(), index.data());
    EXPECT_EQ(clip, indexedClip);
    for (int i = 0; i < w; ++i) {
        const float cell = std::floor(x0 + i * dx);
        const bool inside = cell >= 0 && cell < w;
        EXPECT_EQ(index[i].valid, inside ? 1 : 0) << i;
        if (!inside) {
            EXPECT_EQ(clip[size_t(i) * 3], 7) << i;
            continue;
        }
        EXPECT_EQ(index[i].left, 3 * int(cell));
        EXPECT_EQ(index[i].right, 3 * std::min(int(cell) + 1, w - 1));
        uint16_t one[3];
        MP_sampleBilinearRGB16Table(x0 + i * dx, y, w, h, img.data(), one);
        EXPECT_EQ(clip[size_t(i) * 3], one[0]) << i;
        EXPECT_EQ(clip[size_t(i) * 3 + 2], one[2]) << i;
    }
    // A row wholly inside the source: the clamped and indexed forms agree.
    std::vector<uint16_t> table(size_t(w) * 3), indexed(size_t(w) * 3);
    // Positions run from 0.25 to 5.05, all inside 7 columns, so no clamping.
    MP_sampleRowBilinearRGB16Table(0.25f, 0.8f, y, w, h, img.data(), table.data());
    MP_calcRowSampleIndex(0.25f, 0.8f, w, index.data());
    MP_sampleRowBilinearRGB16Indexed(y, w, h, img.data(), indexed.data(), index.data());
    EXPECT_EQ(table, indexed);
}
} // namespace
