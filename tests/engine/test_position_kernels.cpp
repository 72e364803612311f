// Kernels whose effect depends on where a pixel lies: vignette and centre
// light, the colour and brightness gradients along a line, and the chromatic
// zoom.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>

namespace position_kernels_test {

namespace {
class PositionKernels : public ColourKernelTest
{
};

ColourRecord vignetteRecord(float strength = 0.45f, float sharpness = 0.1f, float aspect = 0.5f, float px = 0.5f,
                            float py = 0.5f, float tr = 1.0f, float tg = 1.0f, float tb = 1.0f)
{
    ColourRecord r(5);
    r.slider(0, strength).slider(1, sharpness).slider(2, aspect).colour(4, tr, tg, tb);
    r->p[3][0] = px;
    r->p[3][1] = py;
    return r;
}

ColourRecord centerLightRecord(float centre = 0.6f, float edges = 0.4f, float aspect = 0.5f, float px = 0.5f,
                               float py = 0.5f)
{
    ColourRecord r(4);
    r.slider(0, centre).slider(1, edges).slider(2, aspect);
    r->p[3][0] = px;
    r->p[3][1] = py;
    return r;
}

ColourRecord lineRecord(int layerSlot, float a, float b, float x1, float y1, float x2, float y2)
{
    ColourRecord r(layerSlot);
    r.slider(0, a).slider(1, b);
    r->p[2][0] = x1;
    r->p[2][1] = y1;
    r->p[2][2] = x2;
    r->p[2][3] = y2;
    return r;
}

ColourRecord tiltColorRecord(float width, float intensity, float x1 = 0.1f, float y1 = 0.4f, float x2 = 0.9f,
                             float y2 = 0.6f)
{
    ColourRecord r = lineRecord(4, width, intensity, x1, y1, x2, y2);
    return r.colour(3, 0.9f, 0.8f, 0.45f);
}

ColourRecord tiltGammaRecord(float brightness, float softness = 0.5f, float x1 = 0.1f, float y1 = 1.0f,
                             float x2 = 0.9f, float y2 = 1.0f)
{
    return lineRecord(3, brightness, softness, x1, y1, x2, y2);
}

ColourRecord zoomRecord(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    ColourRecord r(5);
    r.slider(0, green).slider(1, blue).slider(2, red);
    r->p[4][0] = cx;
    r->p[4][1] = cy;
    return r;
}

bool eachValueOrOneBelow(const Image& src, const Image& out)
{
    for (size_t i = 0; i < src.size(); ++i)
        if (!(out[i] == src[i] || out[i] + 1 == src[i]))
            return false;
    return true;
}

const uint16_t* at(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }
} // namespace

TEST_F(PositionKernels, NeutralSettingsKeepThePicture)
{
    const Image src = everyValueImage();
    const int n = everyValueSide;
    // Vignette at strength 0: every value, black lifted to 1 by the plain worker.
    const Image vignette = runKernel(MP_calcPixelVignette, vignetteRecord(0.5f), src, n, n);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(vignette[i], std::max<uint16_t>(1, src[i])) << i;
    EXPECT_TRUE(eachValueOrOneBelow(src, runKernel(MP_calcPixelCenterLight, centerLightRecord(0.5f, 0.5f), src, n, n)));
    EXPECT_TRUE(eachValueOrOneBelow(src, runKernel(MP_calcPixelChromaticZoom, zoomRecord(0.5f, 0.5f, 0.5f), src, n, n)));
    const Image gamma = runKernel(MP_calcPixelTiltGamma, tiltGammaRecord(0.5f), src, n, n);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(gamma[i] == src[i] || gamma[i] + 1 == src[i] || (src[i] == 0 && gamma[i] <= 1)) << i;
}

// ---- vignette ---------------------------------------------------------------------------

TEST_F(PositionKernels, VignetteKeepsThePositionAndDarkensTheCorners)
{
    // Pixel (16, 32) of a 64 x 64 picture lies exactly at (0.25, 0.5).
    const int n = 64;
    const Image src = constantImage(n, n, 40000, 30000, 20000);
    for (float strength : {0.0f, 0.3f, 0.8f, 1.0f})
        for (const float tint : {1.0f, 0.2f}) {
            const ColourRecord r = vignetteRecord(strength, 0.3f, 0.5f, 0.25f, 0.5f, tint, 0.5f, 0.9f);
            const Image out = runKernel(MP_calcPixelVignette, r, src, n, n);
            EXPECT_EQ(std::vector<uint16_t>(at(out, n, 16, 32), at(out, n, 16, 32) + 3),
                      (std::vector<uint16_t>{40000, 30000, 20000}))
                << strength << ", " << tint;
        }
    // The defaults on a square picture: the top-left pixel keeps 76 %.
    const Image out = runKernel(MP_calcPixelVignette, vignetteRecord(), src, n, n);
    EXPECT_NEAR(at(out, n, 0, 0)[0] / 40000.0, 0.76, 0.01);
    // A grey tint acts as white.
    EXPECT_TRUE(runKernel(MP_calcPixelVignette, vignetteRecord(0.2f, 0.1f, 0.5f, 0.5f, 0.5f, 0.4f, 0.4f, 0.4f), src, n,
                          n) == runKernel(MP_calcPixelVignette, vignetteRecord(0.2f, 0.1f, 0.5f), src, n, n));
}

TEST_F(PositionKernels, VignetteIsSymmetricAboutTheCentre)
{
    const int n = 100;
    const Image src = constantImage(n, n, 50000, 50000, 50000);
    const Image out = runKernel(MP_calcPixelVignette, vignetteRecord(0.2f, 0.1f, 1.0f), src, n, n);
    for (int y = 1; y < n; y += 7)
        for (int x = 1; x < n; x += 5) {
            EXPECT_NEAR(at(out, n, x, y)[0], at(out, n, n - x, y)[0], 1) << x << ", " << y;
            EXPECT_NEAR(at(out, n, x, y)[0], at(out, n, x, n - y)[0], 1) << x << ", " << y;
        }
    for (int x = n / 2 + 1; x < n; ++x)
        EXPECT_LE(at(out, n, x, n / 2)[0], at(out, n, x - 1, n / 2)[0]) << "darker further out, column " << x;
    EXPECT_LT(at(out, n, n - 1, n / 2)[0], at(out, n, n / 2, n / 2)[0]);
}

TEST_F(PositionKernels, UnboundedGainKeepsChannelsItCannotCompute)
{
    // Brightening at full sharpness: the falloff is 0 far from the position.
    const int w = 64, h = 64;
    const Image src = makeRGB48(w, h, [](int x, int, int c) { return c == 2 ? 0 : 1000 + 10 * x; });
    const Image plain = runKernel(MP_calcPixelVignette, vignetteRecord(1.0f, 1.0f, 0.5f, 0.0f, 0.0f), src, w, h);
    const uint16_t* far = at(plain, w, w - 1, h - 1);
    EXPECT_EQ(far[0], 65535);
    EXPECT_EQ(far[2], 65535) << "a black channel lifted to 1 and brightened without bound";
    // A zero tint component would give 0 x infinity: that channel keeps its value.
    const Image tinted =
        runKernel(MP_calcPixelVignette, vignetteRecord(1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f), src, w, h);
    EXPECT_EQ(at(tinted, w, w - 1, h - 1)[1], at(src, w, w - 1, h - 1)[1]);
    // The blending worker: a black channel keeps 0.
    ColourRecord blending = vignetteRecord(1.0f, 1.0f, 0.5f, 0.0f, 0.0f);
    blending.layer(5, 12.0f, 60.0f);
    const Image blended = runKernel(MP_calcPixelVignette, blending, src, w, h);
    EXPECT_EQ(at(blended, w, w - 1, h - 1)[2], 0);
}

// ---- centre light -----------------------------------------------------------------------

TEST_F(PositionKernels, CenterLightExponents)
{
    // Full centre amount: exponent 0 at the position, black included.
    const int w = 40, h = 40;
    const Image black = constantImage(w, h, 0, 0, 0);
    const Image lit = runKernel(MP_calcPixelCenterLight, centerLightRecord(1.0f, 0.5f), black, w, h);
    EXPECT_EQ(at(lit, w, 20, 20)[0], 65535);
    // The default edge amount: exponent 1.2^3 at distance 1 or more.
    const Image grey = constantImage(w, h, 40000, 40000, 40000);
    const Image edge = runKernel(MP_calcPixelCenterLight, centerLightRecord(0.5f, 0.4f, 0.5f, 0.0f, 0.0f), grey, w, h);
    EXPECT_NEAR(at(edge, w, w - 1, h - 1)[0], std::pow(40000 / 65535.0, 1.728) * 65535.0, 2.0);
}

TEST_F(PositionKernels, CenterLightZoneFollowsTheAspect)
{
    // Centre amount only: pixels inside the zone (d < 0.5) brighten, the
    // others keep their value.
    const int w = 200, h = 100;
    const Image grey = constantImage(w, h, 30000, 30000, 30000);
    auto changed = [&](const Image& out, int x, int y) { return at(out, w, x, y)[0] != 30000; };
    // Aspect 1: the zone reaches half the width and half the height.
    const Image motif = runKernel(MP_calcPixelCenterLight, centerLightRecord(1.0f, 0.5f, 1.0f), grey, w, h);
    EXPECT_TRUE(changed(motif, 100 + 90, 50));
    EXPECT_TRUE(changed(motif, 100, 50 + 45));
    EXPECT_FALSE(changed(motif, 100 + 90, 50 + 45)) << "the corner lies outside the ellipse";
    // Aspect 0: a circle of radius min(W, H) / 2 = 50 pixels.
    const Image circle = runKernel(MP_calcPixelCenterLight, centerLightRecord(1.0f, 0.5f, 0.0f), grey, w, h);
    EXPECT_TRUE(changed(circle, 100 + 40, 50));
    EXPECT_TRUE(changed(circle, 100, 50 + 40));
    EXPECT_FALSE(changed(circle, 100 + 60, 50));
    EXPECT_FALSE(changed(circle, 100 + 90, 50));
}

// ---- gradients --------------------------------------------------------------------------

TEST_F(PositionKernels, TiltColorOnTheLineAndAway)
{
    // A horizontal line through row 20 of 40 on a grey of luminance 0.5.
    const int w = 80, h = 40;
    const uint16_t half = 32768;
    const Image grey = constantImage(w, h, half, half, half);
    ColourRecord full = tiltColorRecord(0.5f, 1.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    const Image out = runKernel(MP_calcPixelTiltColor, full.exactWeights(), grey, w, h);
    const double l = half / 65535.0;
    EXPECT_NEAR(at(out, w, 40, 20)[0], half * (l / (l + 0.001)), 1.0) << "about 0.2 % lost on the line";
    // n = 0: the plain mix of the colour and the tint at the pixel's
    // luminance, by M = min(1, 4 x 0.5 x distance).
    ColourRecord plainMix = tiltColorRecord(0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    const Image mix = runKernel(MP_calcPixelTiltColor, plainMix.exactWeights(), grey, w, h);
    for (int y : {0, 5, 12, 30}) {
        const double m = std::min(1.0, 2.0 * std::fabs(y / 40.0 - 0.5));
        EXPECT_NEAR(at(mix, w, 40, y)[0], (1 - m) * half + m * l * 0.9 * 65535.0, 2.0) << y;
        EXPECT_NEAR(at(mix, w, 40, y)[2], (1 - m) * half + m * l * 0.45 * 65535.0, 2.0) << y;
    }
    // Black stays black; coinciding ends make it radial.
    EXPECT_EQ(onePixel(MP_calcPixelTiltColor, tiltColorRecord(1.0f, 0.5f), 0, 0, 0), (std::array<int, 3>{0, 0, 0}));
    const int n = 60;
    const Image square = constantImage(n, n, 40000, 30000, 20000);
    const Image radial = runKernel(MP_calcPixelTiltColor, tiltColorRecord(0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f), square, n, n);
    for (int d = 3; d < 30; d += 5) {
        EXPECT_NEAR(at(radial, n, 30 + d, 30)[2], at(radial, n, 30, 30 + d)[2], 1) << d;
        EXPECT_NEAR(at(radial, n, 30 - d, 30)[2], at(radial, n, 30, 30 - d)[2], 1) << d;
    }
    EXPECT_LT(at(radial, n, 30 + 25, 30)[2], at(radial, n, 30 + 3, 30)[2]) << "more tint further out";
}

TEST_F(PositionKernels, TiltGammaCurveWeights)
{
    // g = 0.1 on a line whose distance makes K = 1 at the top row.
    const int w = 20, h = 20;
    const Image black = constantImage(w, h, 0, 0, 0);
    const Image plain = runKernel(MP_calcPixelTiltGamma, tiltGammaRecord(1.0f), black, w, h);
    EXPECT_EQ(at(plain, w, 5, 0)[0], 21618);
    ColourRecord blending = tiltGammaRecord(1.0f);
    blending.layer(3, 0.0f, 99.0f);
    EXPECT_EQ(at(runKernel(MP_calcPixelTiltGamma, blending, black, w, h), w, 5, 0)[0], 0);

    // The default line on the last row: K = 0.25 half-way up, 1 only at the top.
    const int n = 101;
    const Image grey = constantImage(n, n, 20000, 20000, 20000);
    const ColourRecord r = tiltGammaRecord(0.0f); // g = 6.859: a dark curve
    const Image out = runKernel(MP_calcPixelTiltGamma, r, grey, n, n);
    const double curve = std::pow(20000 / 65535.0, std::pow(1.9, 3.0)) * 65535.0;
    const double k = std::pow(50.0 / 101.0 - 1.0, 2.0);
    EXPECT_NEAR(at(out, n, 50, 50)[0], (1 - k) * 20000 + k * curve, 3.0);
    EXPECT_NEAR(at(out, n, 50, 0)[0], curve, 3.0);
    EXPECT_GT(at(out, n, 50, 1)[0], at(out, n, 50, 0)[0] + 100);

    // At the default brightness plain and blending agree within 5 on a ramp.
    const Image ramp = greyRamp(300, 30);
    ColourRecord def = tiltGammaRecord(0.25f), defBlend = tiltGammaRecord(0.25f);
    defBlend.layer(3, 0.0f, 99.999f);
    const Image a = runKernel(MP_calcPixelTiltGamma, def, ramp, 300, 30);
    const Image b = runKernel(MP_calcPixelTiltGamma, defBlend, ramp, 300, 30);
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], 5) << i;
}

// ---- chromatic zoom ---------------------------------------------------------------------

TEST_F(PositionKernels, ChromaticZoomScalesChannelsApart)
{
    // Vertical stripes: column x has red = green = blue = 1000 x (x mod 10).
    const int w = 201, h = 101;
    const Image src = makeRGB48(w, h, [](int x, int, int) { return 1000 * (x % 10) + 5000; });
    // Red pushed outwards: red changes, and the zoom (1.015 at 1) moves the others too.
    const Image out = runKernel(MP_calcPixelChromaticZoom, zoomRecord(0.5f, 0.5f, 1.0f), src, w, h);
    int redMoved = 0, greenMoved = 0;
    for (int x = 0; x < w; ++x) {
        redMoved += std::abs(at(out, w, x, 50)[0] - at(src, w, x, 50)[0]) > 2;
        greenMoved += std::abs(at(out, w, x, 50)[1] - at(src, w, x, 50)[1]) > 2;
    }
    EXPECT_GT(redMoved, w / 3);
    EXPECT_GT(greenMoved, w / 4) << "the zoom enlarges every channel";
    // Below 0.5 there is no zoom: green and blue stay.
    const Image in = runKernel(MP_calcPixelChromaticZoom, zoomRecord(0.5f, 0.5f, 0.0f), src, w, h);
    for (int x = 0; x < w; ++x)
        ASSERT_NEAR(at(in, w, x, 50)[1], at(src, w, x, 50)[1], 1) << x;
    // Sample points beyond the border give 0 in that channel only: with the
    // centre at a corner, red pushed outwards beyond what the zoom covers
    // samples outside at the opposite corner.
    const Image corner = runKernel(MP_calcPixelChromaticZoom, zoomRecord(0.5f, 0.5f, 1.0f, 0.0f, 0.0f), src, w, h);
    const uint16_t* far = at(corner, w, w - 1, h - 1);
    EXPECT_EQ(far[0], 0);
    EXPECT_GT(far[1], 0);
    EXPECT_GT(far[2], 0);
}

TEST_F(PositionKernels, ChromaticZoomIsSymmetricAboutTheCentre)
{
    const int w = 200, h = 120;
    const Image src = makeRGB48(w, h, [w](int x, int y, int c) {
        const int m = std::min(x, w - x);
        return 3000 + ((m * 137 + y * 31 + c * 7919) % 60000);
    });
    const Image out = runKernel(MP_calcPixelChromaticZoom, zoomRecord(0.9f, 0.2f, 0.7f), src, w, h);
    for (int y = 10; y < h - 10; y += 9)
        for (int x = 10; x < w / 2; x += 7)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(at(out, w, x, y)[c], at(out, w, w - x, y)[c], 1) << x << ", " << y << ", " << c;
}

// ---- the contract -----------------------------------------------------------------------

TEST_F(PositionKernels, DriverContract)
{
    struct Case
    {
        const char* name;
        MP_KernelDriver driver;
        ColourRecord record;
        int layerSlot;
        size_t bytes;
    };
    const Case cases[] = {
        {"Vignette", MP_calcPixelVignette, vignetteRecord(0.3f, 0.4f, 0.7f, 0.4f, 0.6f, 0.9f, 0.5f, 0.2f), 5, 0},
        {"CenterLight", MP_calcPixelCenterLight, centerLightRecord(0.8f, 0.3f, 0.4f, 0.6f, 0.4f), 4, 0},
        {"TiltColor", MP_calcPixelTiltColor, tiltColorRecord(0.7f, 0.6f), 4, 0},
        {"TiltGamma", MP_calcPixelTiltGamma, tiltGammaRecord(0.8f, 0.3f, 0.0f, 0.2f, 1.0f, 0.8f), 3, 0},
        {"ChromaticZoom", MP_calcPixelChromaticZoom, zoomRecord(0.8f, 0.3f, 0.6f, 0.4f, 0.6f), 5, 48000},
    };
    for (const Case& k : cases) {
        expectDriverContract(k.driver, k.record, k.layerSlot, k.name, k.bytes, 12.0f, 60.0f);
        expectMaskedOutPixelsKeepTheSource(k.driver, k.record, k.layerSlot, k.name);
    }
}

} // namespace position_kernels_test
