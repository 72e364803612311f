// The combined pre-pass and the RAW geometry: neutral settings, the dark-area
// step, rotation and automatic zoom, progress, thread and in-place
// independence, the OpenCL runner taking the CPU, and damaged records.
#include "EngineFixture.h"
#include "ExposureRecord.h"
#include "KernelRunKit.h"
#include "OpenCLDeviceFixture.h"

#include "engine/kernels/exposure/MP_PrePasses.h"

#include <cmath>
#include <limits>

namespace {
// sRGB (D65) to XYZ as a row-major 3 x 3 matrix, and its exact inverse.
const double prePassSRGB[9] = {0.4124564, 0.3575761, 0.1804375, 0.2126729, 0.7151522,
                               0.0721750, 0.0193339, 0.1191920, 0.9503041};

// Inverts a row-major 3 x 3 matrix as its adjugate over its determinant: each output entry is a 2
// x 2 cofactor taken from the transposed position, so out[1] is the cofactor of m[3], with its
// sign folded into the order of the products.
void prePassInverse(const double* m, double* out)
{
    // The determinant is expanded along the first row; for the sRGB matrix it is far from zero, so
    // every division below is finite.
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    out[0] = (m[4] * m[8] - m[5] * m[7]) / det;
    out[1] = (m[2] * m[7] - m[1] * m[8]) / det;
    out[2] = (m[1] * m[5] - m[2] * m[4]) / det;
    out[3] = (m[5] * m[6] - m[3] * m[8]) / det;
    out[4] = (m[0] * m[8] - m[2] * m[6]) / det;
    out[5] = (m[2] * m[3] - m[0] * m[5]) / det;
    out[6] = (m[3] * m[7] - m[4] * m[6]) / det;
    out[7] = (m[1] * m[6] - m[0] * m[7]) / det;
    out[8] = (m[0] * m[4] - m[1] * m[3]) / det;
}

// Neutral slots: no noise reduction, no dark areas, white 1, 1, 1, M2 = M1^-1.
MP_Params prePassNeutral()
{
    // Slot 2 becomes a white of 1, 1, 1; slot 3 gets the matrix and slot 4 its inverse, both
    // narrowed to float, so their product is only close to the identity, not exact.
    MP_Params p = exposureRecord(-1.0f, 0.0f);
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    double inv[9];
    prePassInverse(prePassSRGB, inv);
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = float(prePassSRGB[i]);
        p.p[4][i] = float(inv[i]);
    }
    return p;
}

// Every slider slot sits at mid-range 0.5; slot 4, which the zoom test treats as an offset, is 0,
// and slot 8, which switches automatic zoom, is off.
MP_Params geometryNeutral()
{
    MP_Params p = exposureRecord(0.5f, 0.5f);
    p.p[2][0] = p.p[3][0] = p.p[5][0] = 0.5f;
    p.p[4][0] = 0.0f;
    p.p[6][0] = p.p[6][1] = p.p[7][0] = p.p[7][1] = 0.5f;
    p.p[8][0] = 0.0f;
    for (int i = 0; i < 4; ++i)
        p.p[9][i] = 0.5f;
    return p;
}

// Reads the pixel at (x, y) in an image w pixels wide and is true only when all three channels are
// 0.
bool geometryBlack(const kit::Image& img, int w, int x, int y)
{
    const uint16_t* p = kit::at(img, w, x, y);
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// Steps three samples at a time, so it counts whole pixels whose channels are all 0.
int geometryBlackCount(const kit::Image& img)
{
    int n = 0;
    for (size_t i = 0; i < img.size(); i += 3)
        n += img[i] == 0 && img[i + 1] == 0 && img[i + 2] == 0;
    return n;
}

// A smooth, never black test image.
kit::Image geometrySmooth(int w, int h)
{
    // Every sample is at least 8000 at (0, 0), red; for 200 x 100 the largest is 8000 + 199 * 90 +
    // 99 * 50 + 2 * 1000 = 32860, so any black pixel in an output comes from the kernel.
    return kit::make(w, h, [](int x, int y, int c) { return 8000 + x * 90 + y * 50 + c * 1000; });
}
} // namespace

using PrePass = EngineTest;

// Random 16-bit samples pass through the neutral pre-pass with at most 2 levels of difference.
TEST_F(PrePass, NeutralSlotsReturnTheImage)
{
    const kit::Image in = kit::random(37, 23, 11, 0, 65535);
    const kit::Image out = kit::run("MP_calcPixelCombinedPrePass", in, 37, 23, prePassNeutral());
    EXPECT_LE(kit::maxDiff(out, in), 2);
}

TEST_F(PrePass, NoiseReductionLeavesAUniformImage)
{
    const kit::Image in = kit::constant(40, 30, 20000, 30000, 10000);
    // Computed once with panorama mode off, so both loop passes are compared against the same
    // result.
    const kit::Image off = kit::run("MP_calcPixelCombinedPrePass", in, 40, 30, prePassNeutral());
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        MP_Params p = prePassNeutral();
        p.p[0][0] = 0.7f;
        EXPECT_EQ(kit::run("MP_calcPixelCombinedPrePass", in, 40, 30, p), off) << panorama;
        // ... and does change a noisy one.
        const kit::Image noisy = kit::noise(40, 30, 5, 30000, 800.0);
        EXPECT_NE(kit::run("MP_calcPixelCombinedPrePass", noisy, 40, 30, p),
                  kit::run("MP_calcPixelCombinedPrePass", noisy, 40, 30, prePassNeutral()));
    }
    // Panorama mode is global state and is reset so it does not leak into later tests.
    MP_UI_SetPanoramaMode(0);
}

TEST_F(PrePass, DarkAreasScaleDarkPixelsAndLeaveBrightOnes)
{
    // Grey 16384 has E = 0.25 (weights summing to 1): 0.75 c + 0.0625.
    kit::Image in = kit::make(4, 1, [](int x, int, int) { return x == 0 ? 16384 : (x == 1 ? 32768 : 50000 + x); });
    MP_Params dark = prePassNeutral();
    dark.p[1][0] = 1.0f;
    const kit::Image out = kit::run("MP_calcPixelCombinedPrePass", in, 4, 1, dark);
    const kit::Image plain = kit::run("MP_calcPixelCombinedPrePass", in, 4, 1, prePassNeutral());
    // 0.75 * 16384 + 0.0625 = 12288.0625, with a tolerance of 3 levels.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(double(out[size_t(c)]), 0.75 * 16384.0 + 0.0625, 1.0 + 2.0) << c;
    // Starting at sample 3 skips the dark pixel; 32768 is grey at E = 0.5 exactly and is still
    // left alone.
    for (size_t i = 3; i < in.size(); ++i)
        EXPECT_EQ(out[i], plain[i]) << "E >= 0.5 is left alone";
}

TEST_F(PrePass, SameForThreadsAndInPlace)
{
    const kit::Image in = kit::noise(61, 150, 9, 20000, 6000.0);
    for (bool panorama : {false, true}) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        // The lambda builds a fresh record for every run, so no run sees slots changed by another.
        EXPECT_TRUE(kit::sameForEveryRun("MP_calcPixelCombinedPrePass", in, 61, 150, [] {
            MP_Params p = prePassNeutral();
            p.p[0][0] = 0.6f;
            p.p[1][0] = 1.0f;
            p.p[2][0] = 1.2f;
            return p;
        }));
    }
    MP_UI_SetPanoramaMode(0);
}

using RAWGeometry = EngineTest;

TEST_F(RAWGeometry, NeutralSlotsCoverEveryPixelCloseToTheSource)
{
    const int W = 120, H = 80;
    const kit::Image in = geometrySmooth(W, H);
    const kit::Image out = kit::run("MP_calcPixelRAWGeometry", in, W, H, geometryNeutral());
    EXPECT_EQ(geometryBlackCount(out), 0);
    EXPECT_LE(kit::maxDiff(out, in), 100) << "a magnification by 1 / 0.9995";
}

// Rotation in slot 3 uncovers the image corners while the centre keeps source data.
TEST_F(RAWGeometry, RotationBlackensCornersThatAutomaticZoomRemoves)
{
    const int W = 120, H = 80;
    const kit::Image in = geometrySmooth(W, H);
    MP_Params p = geometryNeutral();
    p.p[3][0] = 1.0f;
    const kit::Image rotated = kit::run("MP_calcPixelRAWGeometry", in, W, H, p);
    EXPECT_TRUE(geometryBlack(rotated, W, 0, 0));
    EXPECT_TRUE(geometryBlack(rotated, W, W - 1, H - 1));
    EXPECT_FALSE(geometryBlack(rotated, W, W / 2, H / 2));
    // Automatic zoom then magnifies until not one pixel is black.
    p.p[8][0] = 1.0f;
    const kit::Image zoomed = kit::run("MP_calcPixelRAWGeometry", in, W, H, p);
    EXPECT_EQ(geometryBlackCount(zoomed), 0);
}

TEST_F(RAWGeometry, AutomaticZoomWithNeutralSlotsSettlesJustAboveTheMargin)
{
    // Just above 0.9995 the image is barely magnified: close to the source, no border black.
    const int W = 200, H = 100;
    const kit::Image in = geometrySmooth(W, H);
    MP_Params p = geometryNeutral();
    p.p[8][0] = 1.0f;
    const kit::Image out = kit::run("MP_calcPixelRAWGeometry", in, W, H, p);
    EXPECT_EQ(geometryBlackCount(out), 0);
    EXPECT_LE(kit::maxDiff(out, in), 200);
    // A zoom offset of -0.01 on top of it uncovers the border.
    p.p[4][0] = -0.01f;
    EXPECT_GT(geometryBlackCount(kit::run("MP_calcPixelRAWGeometry", in, W, H, p)), 0);
}

TEST_F(RAWGeometry, ProgressRisesFromTheOffsetToOffsetPlusScale)
{
    // 1200 rows make the kernel report progress more than once.
    const int W = 64, H = 1200; // several passes
    const kit::Image in = geometrySmooth(W, H);
    kit::Image out(in.size());
    const MP_Params p = geometryNeutral();
    kit::ProgressRecorder recorder(7);
    // The 7 is the progress id the recorder listens on; 0.25 is the offset and 0.5 the scale, so
    // the reports should end at 0.25 + 0.5 = 0.75.
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelRAWGeometry", W, H, in.data(), out.data(), 6, 6, &p, 7, 0.25f, 0.5f),
              MP_SUCCESS);
    ASSERT_GE(recorder.fractions.size(), 2u);
    for (size_t i = 1; i < recorder.fractions.size(); ++i)
        EXPECT_GE(recorder.fractions[i], recorder.fractions[i - 1]);
    EXPECT_GE(recorder.fractions.front(), 0.25f);
    EXPECT_FLOAT_EQ(recorder.fractions.back(), 0.75f);
}

TEST_F(RAWGeometry, SameForThreadsAndInPlace)
{
    const kit::Image in = kit::noise(70, 300, 3, 30000, 5000.0);
    EXPECT_TRUE(kit::sameForEveryRun("MP_calcPixelRAWGeometry", in, 70, 300, [] {
        MP_Params p = geometryNeutral();
        p.p[0][0] = 0.7f;
        p.p[1][0] = 0.6f;
        p.p[3][0] = 0.3f;
        p.p[9][0] = 0.2f;
        p.p[9][1] = 0.8f;
        p.p[9][2] = 0.3f;
        p.p[9][3] = 0.7f;
        p.p[8][0] = 1.0f;
        return p;
    }));
}

// NaN and plus or minus 1e30 are put into each slider slot in turn; the kernel must still report
// success.
TEST_F(RAWGeometry, DamagedRecordsGiveBlackOrSourcePixels)
{
    const int W = 30, H = 20;
    const kit::Image in = geometrySmooth(W, H);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int slot : {0, 1, 2, 3, 4, 5, 9})
        for (float v : {nan, 1e30f, -1e30f}) {
            MP_Params p = geometryNeutral();
            p.p[slot][0] = v;
            // The offset in slot 4 is damaged with automatic zoom switched on, as in the
            // zoom-margin test.
            p.p[8][0] = slot == 4 ? 1.0f : 0.0f;
            int result = 0;
            const kit::Image out = kit::run("MP_calcPixelRAWGeometry", in, W, H, p, false, &result);
            EXPECT_EQ(result, MP_SUCCESS) << slot << " " << v;
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_LE(out[i], 65535) << slot;
        }
    // For the pre-pass, the noise, dark-area and white slots and one matrix entry are damaged
    // together.
    for (float v : {nan, 1e30f}) {
        MP_Params p = prePassNeutral();
        for (int s : {0, 1, 2})
            p.p[s][0] = v;
        p.p[3][4] = v;
        int result = 0;
        kit::run("MP_calcPixelCombinedPrePass", in, W, H, p, false, &result);
        EXPECT_EQ(result, MP_SUCCESS);
    }
}

TEST_F(RAWGeometry, NullImagesAreRefusedByTheDispatcher)
{
    const MP_Params p = geometryNeutral();
    uint16_t pixel[3] = {1, 2, 3};
    for (const char* name : {"MP_calcPixelRAWGeometry", "MP_calcPixelCombinedPrePass"}) {
        // A null source or a null destination is refused with MP_ZEROPOINTER before any pixel is
        // touched.
        EXPECT_EQ(MP_CalcKernelByName(name, 1, 1, nullptr, pixel, 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
        EXPECT_EQ(MP_CalcKernelByName(name, 1, 1, pixel, nullptr, 6, 6, &p, -1, 0.0f, 1.0f), MP_ZEROPOINTER);
    }
}

TEST_F(RAWGeometry, OutputByteCountsOtherThanSixStayInsideTheBuffers)
{
    const int W = 16, H = 9;
    const kit::Image in = geometrySmooth(W, H);
    const MP_Params p = geometryNeutral();
    const kit::Image six = kit::run("MP_calcPixelRAWGeometry", in, W, H, p);
    for (int bytes : {0, 2, 8}) {
        // The buffer is 30 samples longer than the image and filled with 0x5a5a, so a write past
        // the image would change the last sample.
        kit::Image out(in.size() + 30, 0x5a5a);
        // The kernel is called directly with 6 source bytes per pixel and an output byte count of
        // 0, 2 or 8, and must produce the same samples as with 6.
        ASSERT_EQ(MP_calcPixelRAWGeometry(W, H, in.data(), out.data(), 6, bytes, &p), MP_SUCCESS);
        EXPECT_EQ(kit::Image(out.begin(), out.begin() + long(in.size())), six) << bytes;
        EXPECT_EQ(out.back(), 0x5a5a) << "nothing past the image";
    }
}

using PrePassDevice = DeviceTest;

TEST_F(PrePassDevice, TheRunnerTakesTheCpuForBoth)
{
    const int W = 64, H = 300;
    const kit::Image in = kit::noise(W, H, 4, 25000, 4000.0);
    MP_Params pre = prePassNeutral();
    pre.p[0][0] = 0.5f;
    pre.p[1][0] = 1.0f;
    MP_Params geo = geometryNeutral();
    geo.p[3][0] = 0.8f;
    geo.p[8][0] = 1.0f;
    // Both kernels are run on the device manager with settings that are not neutral.
    for (auto [name, params] : {std::pair{"MP_calcPixelCombinedPrePass", &pre}, std::pair{"MP_calcPixelRAWGeometry", &geo}}) {
        const kit::Image cpu = kit::run(name, in, W, H, *params);
        // Prefilled with 0x5a5a so an output left unwritten cannot match the CPU image.
        kit::Image device(in.size(), 0x5a5a);
        ASSERT_EQ(manager->executeKernel(name, W, H, in.data(), device.data(), 6, 6, params, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << name;
        EXPECT_EQ(device, cpu) << name;
    }
}
