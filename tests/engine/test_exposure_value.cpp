// Exposure value: the gain and gamma table into a float image, the stretch
// after darkening with levels from the whole image, and the driver contract.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>

namespace {
class ExposureValue : public ColourKernelTest
{
};

// Both sliders at 0.5 + 0.5 E give the exposure E (the fine slider weighs a
// tenth, the sum is divided by 1.1).
ColourRecord exposureRecord(float e)
{
    ColourRecord r(2);
    return r.slider(0, 0.5f + 0.5f * e).slider(1, 0.5f + 0.5f * e);
}

// The exposed value of a 16-bit sample at exposure E, as the float the
// kernel computes.
float exposedValue(int v, float e)
{
    const float m = e >= 0.0f ? 1.0f + 5.5f * std::fabs(e) : 1.0f / (1.0f + 3.75f * std::fabs(e));
    const float sign = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
    const float k = 1.0f / (1.0f + 0.5f * sign * e * e);
    return std::pow(m * float(v) / 65535.0f, k);
}

// The stretched image at E < 0 in double precision: levels from the channel
// sums of the whole image, then 10 |E| % of the stretched value.
std::vector<double> stretchedReference(const Image& src, float e)
{
    std::vector<double> x(src.size());
    double lo = 1e9, hi = 0.0;
    for (size_t i = 0; i < src.size(); i += 3) {
        double sum = 0.0;
        for (int c = 0; c < 3; ++c)
            sum += x[i + c] = exposedValue(src[i + c], e);
        lo = std::min(lo, sum / 3.0);
        hi = std::max(hi, sum / 3.0);
    }
    lo = std::max(lo, 0.0);
    hi = std::min(hi, 1.0);
    if (lo >= hi)
        hi = lo + 0.001;
    const double s = 0.1 * std::fabs(e);
    for (double& v : x)
        v = std::clamp((v - lo) * s / (hi - lo) + v * (1.0 - s), 0.0, 1.0);
    return x;
}
} // namespace

TEST_F(ExposureValue, NeutralSlidersKeepEachValueOrOneBelow)
{
    const Image src = everyValueImage();
    const Image out = runKernel(MP_calcPixelExposureValue, exposureRecord(0.0f), src, everyValueSide, everyValueSide);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << "sample " << i << ": " << out[i];
}

TEST_F(ExposureValue, BrighteningClipsAtWhiteWithoutStretch)
{
    const Image src = everyValueImage();
    for (float e : {0.2f, 1.0f}) {
        const Image out = runKernel(MP_calcPixelExposureValue, exposureRecord(e), src, everyValueSide, everyValueSide);
        size_t clipped = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            const float x = exposedValue(src[i], e);
            if (x > 1.0f) {
                ++clipped;
                ASSERT_EQ(out[i], 65535) << e << ", sample " << i;
            } else {
                ASSERT_NEAR(out[i], int(x * 65535.0f), 1) << e << ", sample " << i;
            }
        }
        EXPECT_GT(clipped, src.size() / 10) << e;
    }
}

TEST_F(ExposureValue, DarkestSettingFollowsTheStretchReference)
{
    const int w = 97, h = 61;
    const Image src = seededImage(w, h, 5);
    // Both sliders at 0: E = -1, x = (v / 65535 / 4.75)^2 before the stretch.
    const Image out = runKernel(MP_calcPixelExposureValue, exposureRecord(-1.0f), src, w, h);
    const std::vector<double> ref = stretchedReference(src, -1.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        const double unstretched = std::pow(src[i] / 65535.0 / 4.75, 2.0);
        ASSERT_NEAR(exposedValue(src[i], -1.0f), unstretched, 1e-5);
        ASSERT_NEAR(out[i], ref[i] * 65535.0, 1.0) << "sample " << i;
    }
}

TEST_F(ExposureValue, GreysStayGreyAndRampsStayOrdered)
{
    const int w = 300, h = 4;
    const Image ramp = greyRamp(w, h);
    for (float e : {-1.0f, -0.5f, 0.5f, 1.0f}) {
        const Image out = runKernel(MP_calcPixelExposureValue, exposureRecord(e), ramp, w, h);
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &out[size_t(x) * 3];
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << e << ", column " << x;
            if (x > 0) {
                ASSERT_GE(p[0], out[size_t(x - 1) * 3]) << e << ", column " << x;
            }
        }
    }
    // A uniform grey darkened: hi = lo + 0.001, and the grey sits at lo, so
    // only the unstretched share (1 - s) x T[v] remains.
    for (float e : {-1.0f, -0.3f})
        for (int v : {1000, 30000, 65535}) {
            const auto out = onePixel(MP_calcPixelExposureValue, exposureRecord(e), v, v, v);
            const double s = 0.1 * std::fabs(e);
            EXPECT_NEAR(out[0], (1.0 - s) * exposedValue(v, e) * 65535.0, 1.0) << e << ", " << v;
            EXPECT_TRUE(out[0] == out[1] && out[1] == out[2]) << e << ", " << v;
        }
}

TEST_F(ExposureValue, LevelsComeFromTheWholeImageUnderAreaMasks)
{
    // A dark left half and a bright right half: levels from the left half
    // alone would differ.
    const int w = 120, h = 60;
    const Image src = makeRGB48(w, h, [](int x, int y, int c) { return x < 60 ? 3000 + 40 * y + 500 * c : 60000 - 9 * x; });
    const ColourRecord plain = exposureRecord(-0.8f);
    ColourRecord masked = plain;
    masked.maskSet(3, 0, 1, 0.5f, 1.2f, 1.0f, 1.0f, 2.0f, 0.0f, 0.5f);
    const Image reference = runKernel(MP_calcPixelExposureValue, plain, src, w, h);
    const Image out = runKernel(MP_calcPixelExposureValue, masked, src, w, h);
    ColourRecord probe = masked;
    ASSERT_EQ(MP_prepareGeometry(w, h, 3, probe.get()), MP_SUCCESS);
    size_t full = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            if (MP_calcGeometryMethodOpacity(x, y, w, h, 3, probe.get()) < 1.0f)
                continue;
            ++full;
            const size_t i = (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[i + c], reference[i + c], 1) << x << ", " << y;
        }
    EXPECT_GT(full, size_t(w / 2) * h / 2) << "most of the left half lies under the set";
}

TEST_F(ExposureValue, DriverContract)
{
    for (float e : {0.6f, -0.7f}) {
        SCOPED_TRACE(e);
        expectDriverContract(MP_calcPixelExposureValue, exposureRecord(e), 2, "ExposureValue", 96000, 12.0f, 60.0f);
        expectMaskedOutPixelsKeepTheSource(MP_calcPixelExposureValue, exposureRecord(e), 2, "ExposureValue");
    }
}
