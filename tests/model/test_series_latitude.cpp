/*
 * Checks CExposureSeries::OptimizeLatitude on flat grey exposures. A series with close luminances
 * must be spread to computed targets, and without a scratch buffer no exposure may change.
 * flatExposure picks by bisection the grey value whose weighted luminance reaches a target, and
 * weighted measures the results with the same engine function. The second test frees the scratch
 * buffer, lowers the address-space limit and grabs the remaining large heap blocks so that a new
 * allocation fails.
 */
#include "engine/core/MP_Buffers.h"
#include "ModelFixture.h"
#include "tests/engine/AddressSpaceLimit.h"

#include "engine/pixels/MP_Statistics.h"
#include "model/series/CExposureSeries.h"

#include <cmath>
#include <cstdlib>

namespace series_latitude_test {

namespace {

constexpr int W = 160, H = 120;

uint16_t* filled(uint16_t v)
{
    // 6 bytes per pixel is three uint16_t channels, and all of them are set to v.
    auto* p = static_cast<uint16_t*>(std::malloc(size_t(W) * H * 6));
    std::fill(p, p + size_t(W) * H * 3, v);
    return p;
}

float weighted(const uint16_t* img)
{
    return MP_GetWeightedAverageLuminance(float(W), float(H), img);
}

// A flat grey exposure whose weighted luminance is about `target`.
CExposure* flatExposure(float target, const QString& name)
{
    // Bisection over 0..65535, assuming luminance grows with the grey value: lo stays below target
    // and hi at or above it, so after about 16 probes hi is the lowest grey that reaches target.
    uint16_t lo = 0, hi = 65535;
    while (hi - lo > 1) {
        const uint16_t mid = uint16_t((lo + hi) / 2);
        uint16_t* probe = filled(mid);
        (weighted(probe) < target ? lo : hi) = mid;
        std::free(probe);
    }
    auto* e = new CExposure;
    e->m_iWidth = e->m_iPreviewWidth = W;
    e->m_iHeight = e->m_iPreviewHeight = H;
    e->m_pImage = filled(hi);
    e->m_pPreviewImage = filled(hi);
    e->m_sFileName = name;
    // The stored average is the target itself, not a measurement.
    e->m_fAvgLuminance = target;
    return e;
}

} // namespace

using SeriesLatitude = ModelTest;

TEST_F(SeriesLatitude, NarrowSeriesIsWidenedAndEachExposureReachesItsTarget)
{
    CExposureSeries series;
    for (const auto& [l, name] : {std::pair{0.30f, "a.tif"}, std::pair{0.35f, "b.tif"}, std::pair{0.38f, "c.tif"}})
        series.AppendExposure(flatExposure(l, name));
    series.UpdateMaster();
    std::vector<float> before;
    for (const CExposure* e : series.m_vExposures)
        before.push_back(weighted(e->m_pPreviewImage));
    // Verbosity 0 going in and 1 expected after shows that OptimizeLatitude leaves it at 1.
    MP_UI_SetVerbose(0);
    ::testing::internal::CaptureStdout();
    series.OptimizeLatitude();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    EXPECT_NE(log.find("Bilder:3"), std::string::npos) << log;
    EXPECT_NE(log.find("Belichtungsdistanz vergrößern"), std::string::npos) << log;
    // The targets widen the measured ends: with about 0.30 and 0.38, 0.30^(5/3) ≈ 0.134 and
    // 0.38^0.6 ≈ 0.560, and the middle one sits at 0.134 + 0.426 x 0.5^1.7 ≈ 0.265.
    const float lmin = std::pow(before.front(), 1.6666666f), lmax = std::pow(before.back(), 0.6f);
    const float targets[3] = {lmin, lmin + (lmax - lmin) * std::pow(0.5f, 1.7f), lmax};
    float previous = 0.0f;
    for (size_t i = 0; i < 3; ++i) {
        const float now = weighted(series.m_vExposures[i]->m_pPreviewImage);
        EXPECT_NEAR(now, targets[i], 0.01f) << i;
        EXPECT_GT(now, previous) << "the order is kept";
        previous = now;
        // The full image must reach the same luminance as its preview.
        EXPECT_NEAR(weighted(series.m_vExposures[i]->m_pImage), now, 0.01f) << "the full image follows";
    }
    const QStringList texts = progress.texts(0);
    EXPECT_TRUE(texts.contains("Berechne Belichtungsreihen Optimierung"));
    EXPECT_TRUE(texts.contains("Belichtungsreihen Optimierung abgeschlossen"));
}

TEST_F(SeriesLatitude, WithoutAScratchBufferNoExposureChanges)
{
    // Previews larger than any block left free under the lowered limit.
    constexpr int BW = 640, BH = 480;
    // 640 x 480 x 3 values at 2 bytes each is 1843200 bytes per image.
    const size_t values = size_t(BW) * BH * 3;
    CExposureSeries series;
    for (const auto& [v, name] : {std::pair{15000, "a.tif"}, std::pair{20000, "b.tif"}, std::pair{25000, "c.tif"}}) {
        auto* e = new CExposure;
        e->m_iWidth = e->m_iPreviewWidth = BW;
        e->m_iHeight = e->m_iPreviewHeight = BH;
        for (uint16_t** image : {&e->m_pImage, &e->m_pPreviewImage}) {
            *image = static_cast<uint16_t*>(std::malloc(values * 2));
            std::fill(*image, *image + values, uint16_t(v));
        }
        e->m_sFileName = name;
        series.AppendExposure(e);
    }
    std::vector<uint16_t> before;
    for (const CExposure* e : series.m_vExposures)
        before.push_back(e->m_pImage[0]);
    // Freed first so OptimizeLatitude has to allocate a new scratch buffer under the limit instead
    // of reusing one.
    MP_FreeScratchBuffer();
    ::testing::internal::CaptureStdout();
    {
        AddressSpaceLimit limit(512 * 1024);
        if (!limit.active()) {
            ::testing::internal::GetCapturedStdout();
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        }
        // Free blocks the heap kept from earlier tests could serve the
        // request within the limit: take every one of a megabyte or more.
        std::vector<void*> held;
        held.reserve(16384);
        // Stops at 16384 blocks or at the first failed malloc; the blocks are freed before the
        // limit is lifted at the end of the scope.
        while (held.size() < held.capacity())
            if (void* p = std::malloc(size_t(1) << 20))
                held.push_back(p);
            else
                break;
        series.OptimizeLatitude();
        for (void* p : held)
            std::free(p);
    }
    ::testing::internal::GetCapturedStdout();
    // Every value of both images must still equal its exposure's original grey.
    for (size_t i = 0; i < series.m_vExposures.size(); ++i) {
        const CExposure* e = series.m_vExposures[i];
        for (const uint16_t* image : {e->m_pImage, e->m_pPreviewImage})
            EXPECT_EQ(std::count(image, image + values, before[i]), std::ptrdiff_t(values)) << i;
    }
    // Completion is still reported, and verbosity ends at 1 as in the first test.
    EXPECT_TRUE(progress.texts(0).contains("Belichtungsreihen Optimierung abgeschlossen"));
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
}

} // namespace series_latitude_test
