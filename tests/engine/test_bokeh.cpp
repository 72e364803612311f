// Bokeh blur and bokeh light: the texture slots, the turned shape with its
// row tables, the reduced image, the glow, the spread of a bright spot, the
// area masks' shrinking of the shape and the saturation.
#include "BlurTestSupport.h"
#include "KernelRunKit.h"
#include "TextureSlotFixture.h"

#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_AreaMasks.h"

namespace {
constexpr const char* BOKEH = "MP_calcPixelBokehBlur";
constexpr const char* LIGHT = "MP_calcPixelBokehLight";
// "Winkel" that leaves the shape upright: 1 - p2 - 0.0166 = 0.5.
constexpr float UPRIGHT = 0.4834f;

std::unique_ptr<MP_Params> bokehRecord(float blur = 0.5f, float glow = 0.25f, float precision = 0.5f,
                                       float saturation = 0.5f, float angle = UPRIGHT, float type = 0.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = type;
    p->p[1][0] = blur;
    p->p[2][0] = angle;
    p->p[3][0] = glow;
    p->p[4][0] = saturation;
    p->p[5][0] = precision;
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(256, p.get());
    return p;
}

int fullSquare(int, int) { return 65535; }

// Black with a bright 2 x 2 block at (x, y): one reduced pixel at q = 0.5.
Image16 brightSpot(int w, int h, int x, int y, int value = 60000)
{
    return kit::make(w, h, [=](int px, int py, int) { return (px / 2 == x / 2 && py / 2 == y / 2) ? value : 0; });
}

// The number of columns of row y above `floor`, and of rows of column x.
int litColumns(const Image16& img, int w, int y, int floor)
{
    int n = 0;
    for (int x = 0; x < w; ++x)
        n += kit::at(img, w, x, y)[1] > floor;
    return n;
}
int litRows(const Image16& img, int w, int h, int x, int floor)
{
    int n = 0;
    for (int y = 0; y < h; ++y)
        n += kit::at(img, w, x, y)[1] > floor;
    return n;
}
} // namespace

using Bokeh = EngineTest;

TEST_F(Bokeh, TypeSelectsTheSlotAndRefusesUnusableTextures)
{
    const int w = 24, h = 16;
    const Image16 src = kit::random(w, h, 2);
    struct Case
    {
        const char* kernel;
        float type;
        int slot;
    } cases[] = {{BOKEH, 0.0f, 68}, {BOKEH, 1.0f, 99}, {LIGHT, 0.0f, 660}, {LIGHT, 1.0f, 677}};
    for (const Case& c : cases) {
        const auto p = bokehRecord(0.5f, 0.25f, 0.5f, 0.5f, UPRIGHT, c.type);
        int r = 0;
        {
            const TestTextureSlot shape(c.slot, 8, 8, fullSquare);
            const Image16 out = runKernel(c.kernel, src, w, h, *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << c.kernel << " " << c.slot;
            EXPECT_NE(out, Image16(src.size(), 7)) << c.kernel << " " << c.slot;
        }
        // The neighbouring slot is not read; an empty or 8-bit one refuses.
        const TestTextureSlot other(c.type == 0.0f ? c.slot + 1 : c.slot - 1, 8, 8, fullSquare);
        EXPECT_EQ(runKernel(c.kernel, src, w, h, *p, &r), Image16(src.size(), 7)) << c.kernel << " " << c.slot;
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        const TestTextureSlot bytes(c.slot, 8, 8, 3);
        ASSERT_TRUE(bytes.ready());
        EXPECT_EQ(runKernel(c.kernel, src, w, h, *p, &r), Image16(src.size(), 7)) << c.kernel << " " << c.slot;
        EXPECT_EQ(r, MP_OUTOFMEMORY);
    }
}

TEST_F(Bokeh, ShapeIsTurnedWithRowTables)
{
    // 4 x 3, green high bytes: row 0 = 1 2 3 4, row 1 all 8 (below 9), row 2 = 0 0 200 0.
    const int tw = 4, th = 3;
    const int hi[th][tw] = {{10, 20, 30, 40}, {8, 8, 8, 8}, {0, 0, 200, 0}};
    std::vector<uint16_t> tex(size_t(tw) * th * 3);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            tex[(size_t(y) * tw + x) * 3 + 1] = uint16_t(hi[y][x] << 8 | 0xff);
    std::vector<uint8_t> mask(size_t(tw) * th);
    std::vector<uint16_t> first(th), last(th);
    MP_prepareBokehShape(tex.data(), mask.data(), first.data(), last.data(), tw, th);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            EXPECT_EQ(mask[size_t(y) * tw + x], hi[th - 1 - y][tw - 1 - x]) << x << "," << y;
    EXPECT_EQ(first[0], 1); // the turned row 2: 0 200 0 0
    EXPECT_EQ(last[0], 1);
    EXPECT_EQ(first[1], tw); // all below 9: skipped
    EXPECT_EQ(last[1], 0);
    EXPECT_EQ(first[2], 0); // 40 30 20 10
    EXPECT_EQ(last[2], 3);

    // A shape 300 texels wide keeps columns past 255.
    const int wide = 300;
    std::vector<uint16_t> band(size_t(wide) * 3, 0);
    for (int x = 20; x < 40; ++x)
        band[size_t(x) * 3 + 1] = 0xff00;
    std::vector<uint8_t> bandMask(wide);
    uint16_t f = 0, l = 0;
    MP_prepareBokehShape(band.data(), bandMask.data(), &f, &l, wide, 1);
    EXPECT_EQ(f, 260);
    EXPECT_EQ(l, 279);
}

TEST_F(Bokeh, NoBlurGivesTheReducedImageScaledBack)
{
    const int w = 50, h = 34;
    const Image16 src = kit::random(w, h, 4, 1000, 64000);
    const TestTextureSlot shape(68, 8, 8, fullSquare);
    for (float precision : {0.0f, 1.0f}) {
        const Image16 out = runKernel(BOKEH, src, w, h, *bokehRecord(0.0f, 0.25f, precision));
        const float q = std::clamp(precision * 0.2f + 0.3f, 0.01f, 1.0f);
        const int W = int(float(w) * q), H = int(float(h) * q);
        Image16 reduced(size_t(W) * H * 3);
        MP_MT_CropAndScaleRGB48(float(W), float(H), float(W), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                src.data(), reduced.data());
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float b[3];
                MP_sampleBilinearRGB16Float(float(x) * float(W) / float(w), float(y) * float(H) / float(h), W, H,
                                            reduced.data(), &b[0], &b[1], &b[2]);
                for (int c = 0; c < 3; ++c)
                    worst = std::max(worst, std::abs(int(kit::at(out, w, x, y)[c]) - int(b[c] * 65535.0f)));
            }
        EXPECT_LE(worst, 1) << precision;
    }
}

TEST_F(Bokeh, GlowZero)
{
    const int w = 40, h = 40;
    const TestTextureSlot blurShape(68, 12, 12, fullSquare);
    const TestTextureSlot lightShape(660, 12, 12, fullSquare);
    // Bokeh light returns the source: f = T3[U] = u.
    const Image16 src = kit::random(w, h, 5);
    EXPECT_LE(kit::maxDiff(runKernel(LIGHT, src, w, h, *bokehRecord(0.5f, 0.0f)), src), 1);
    // Bokeh becomes a plain shaped average: a bright spot on black is spread
    // thin, where a glow lets it keep its brightness.
    const Image16 spot = brightSpot(w, h, 20, 20);
    const Image16 plain = runKernel(BOKEH, spot, w, h, *bokehRecord(0.5f, 0.0f, 1.0f));
    const Image16 glowing = runKernel(BOKEH, spot, w, h, *bokehRecord(0.5f, 0.5f, 1.0f));
    EXPECT_LT(*std::max_element(plain.begin(), plain.end()), 60000 / 8);
    EXPECT_GT(*std::max_element(glowing.begin(), glowing.end()), 59000);
}

TEST_F(Bokeh, BrightSpotSpreadsIntoTheShape)
{
    const int w = 120, h = 100;
    const Image16 spot = brightSpot(w, h, 60, 50);
    // A square covering the middle 5/6 of its 24-texel texture (the turn
    // blackens the outermost texels): z = blur x 5 x 0.5 = 2 gives D = 48
    // reduced pixels, of which the square covers 40.
    const auto square = [](int tw) {
        return [tw](int x, int y) { return std::min(x, y) >= tw / 12 && std::max(x, y) < tw - tw / 12 ? 65535 : 0; };
    };
    {
        const TestTextureSlot shape(68, 24, 24, square(24));
        const Image16 out = runKernel(BOKEH, spot, w, h, *bokehRecord(0.8f, 0.5f, 1.0f));
        // In full-size pixels: 40 / q, widened by the bilinear scaling.
        EXPECT_NEAR(litColumns(out, w, 50, 30000), 80, 3);
        EXPECT_NEAR(litRows(out, w, h, 60, 30000), 80, 3);
    }
    // A 300-texel texture at the same diameter: the turn's swirl (0.005
    // radian per texel of radius) twists it, but the shape stays symmetric
    // under a half turn, so the spot's row is lit evenly on both sides. Row
    // tables of one byte would cut it off past column 255.
    {
        const TestTextureSlot shape(68, 300, 300, square(300));
        const Image16 out = runKernel(BOKEH, spot, w, h, *bokehRecord(0.8f * 24.0f / 300.0f, 0.5f, 1.0f));
        int left = 0, right = 0;
        for (int x = 0; x < w; ++x)
            if (kit::at(out, w, x, 50)[1] > 30000)
                (x < 61 ? left : right) += 1;
        EXPECT_GE(left + right, 80);
        EXPECT_LE(std::abs(left - right), 3) << left << " " << right;
    }
    // An area-mask opacity of 0.5 scales the diameter by 0.25.
    const TestTextureSlot shape(68, 24, 24, fullSquare);
    auto p = bokehRecord(0.8f, 0.5f, 1.0f);
    const float set[8] = {1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    std::copy(set, set + 8, p->p[7]);
    ASSERT_EQ(MP_prepareGeometry(w, h, 7, p.get()), MP_SUCCESS);
    ASSERT_NEAR(MP_calcGeometryMethodOpacity(60, 50, w, h, 7, p.get()), 0.5f, 1e-3f);
    const Image16 masked = runKernel(BOKEH, spot, w, h, *p);
    EXPECT_NEAR(litColumns(masked, w, 50, 1000), 2 * 12, 3);
    EXPECT_NEAR(litRows(masked, w, h, 60, 1000), 2 * 12, 3);
}

TEST_F(Bokeh, SaturationLeftEndTurnsGrey)
{
    const int w = 36, h = 28;
    const Image16 src = kit::random(w, h, 7);
    const TestTextureSlot shape(68, 10, 10, fullSquare);
    const TestTextureSlot lightShape(660, 10, 10, fullSquare);
    const Image16 out = runKernel(BOKEH, src, w, h, *bokehRecord(0.5f, 0.25f, 0.5f, 0.0f));
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_LE(std::abs(int(out[i]) - int(out[i + 1])), 1) << i / 3;
        ASSERT_LE(std::abs(int(out[i]) - int(out[i + 2])), 1) << i / 3;
    }
    // Bokeh light at full glow is the grey highlight alone.
    const Image16 light = runKernel(LIGHT, src, w, h, *bokehRecord(0.5f, 1.0f, 0.5f, 0.0f));
    const Image16 coloured = runKernel(LIGHT, src, w, h, *bokehRecord(0.5f, 1.0f, 0.5f, 0.5f));
    EXPECT_NE(light, coloured);
}
