// A camera RAW file opens as bright as the camera's embedded preview, with its
// highlights; the search behind it lands on its target or stops at a clamp.
#include "ModelFixture.h"
#include "engine/core/MP_Maths.h"
#include "engine/pixels/MP_Statistics.h"
#include "model/exposure/CExposure.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/RawExposureMatch.h"
#include "model/series/CImageLoader.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// Real camera files of the Debian package rawtran-doc (scripts/setup installs it).
struct RealRaw
{
    const char* path;
    const char* maker;
};
const RealRaw realRaws[] = {
    {"/usr/share/doc/rawtran/IMG_5952.CR2", "Canon"},
};

struct LumStats
{
    float mean = 0.0f;
    float p99 = 0.0f;
    float deviation = 0.0f;
};

// Mean, 99th percentile and standard deviation of the luminance with the
// engine's weights.
LumStats lumStats(const uint16_t* pixels, int w, int h)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    std::vector<float> l(size_t(w) * size_t(h));
    double sum = 0.0;
    for (size_t i = 0; i < l.size(); ++i) {
        const uint16_t* p = pixels + 3 * i;
        l[i] = (r * p[0] + g * p[1] + b * p[2]) / 65535.0f;
        sum += l[i];
    }
    const double mean = sum / double(l.size());
    double squares = 0.0;
    for (const float v : l)
        squares += (double(v) - mean) * (double(v) - mean);
    const size_t k = size_t(0.99 * double(l.size() - 1));
    std::nth_element(l.begin(), l.begin() + ptrdiff_t(k), l.end());
    return {float(mean), l[k], float(std::sqrt(squares / double(l.size())))};
}

// The embedded preview through FreeImage's own preview load, its 8-bit sRGB
// values brought to the 16-bit scale the loader gives.
LumStats previewStats(const char* path)
{
    FIBITMAP* preview = FreeImage_Load(FIF_RAW, path, RAW_PREVIEW);
    EXPECT_NE(preview, nullptr);
    if (!preview)
        return {};
    const int w = int(FreeImage_GetWidth(preview)), h = int(FreeImage_GetHeight(preview));
    std::vector<uint16_t> rgb(size_t(w) * size_t(h) * 3);
    EXPECT_TRUE(FiBitmapToRGB48(preview, rgb.data(), false));
    FreeImage_Unload(preview);
    return lumStats(rgb.data(), w, h);
}

// A linear grey ramp bottom..top from left to right.
std::vector<uint16_t> ramp(int w, int h, float top, float bottom = 0.0f)
{
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t(std::lround(65535.0f * (bottom + (top - bottom) * float(x) / float(w - 1))));
    return out;
}

class RawBrightness : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        forced = MP_UI_GetCalcForceMode();
        verbose = MP_UI_GetVerbose();
        MP_UI_SetCalcForceMode(1);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_UI_SetVerbose(verbose);
        MP_UI_SetCalcForceMode(forced);
        ModelTest::TearDown();
    }

    // Opens the file through the program's loader into a prepared exposure.
    bool open(CExposure& e, const char* file, bool match, std::string* log = nullptr)
    {
        SExposureOptions options;
        options.bRAWjpgprvlum = match;
        e.SetOptions(options);
        CImageLoader loader(options);
        loader.add(QString::fromUtf8(file), true);
        ::testing::internal::CaptureStdout();
        loader.run();
        bool ok = !loader.m_vBitmaps.isEmpty() && loader.m_vBitmaps.first();
        if (ok) {
            FIBITMAP* bitmap = loader.m_vBitmaps.first();
            ok = e.LoadFile(QString::fromUtf8(file), bitmap) && e.Prepare(bitmap, loader.m_vRAWPrvLum.first());
        }
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (log)
            *log = out;
        return ok;
    }

    int forced = 0;
    int verbose = 0;
};

bool haveRealRaws()
{
    for (const RealRaw& r : realRaws)
        if (!QFileInfo::exists(QString::fromUtf8(r.path)))
            return false;
    return true;
}
} // namespace

TEST_F(RawBrightness, ARealRawOpensAsBrightAsItsPreviewWithItsHighlights)
{
    if (!haveRealRaws())
        GTEST_SKIP() << "no camera RAW files: the package rawtran-doc is not installed (scripts/setup installs it)";
    for (const RealRaw& raw : realRaws) {
        SCOPED_TRACE(raw.path);
        CExposure e;
        std::string log;
        ASSERT_TRUE(open(e, raw.path, true, &log));
        const LumStats preview = previewStats(raw.path);
        const LumStats ours = lumStats(e.m_pImage, e.m_iWidth, e.m_iHeight);
        // The chain has no tone curve at load: the contrast stays below the
        // camera's, which is why the deviation is reported and not required.
        std::printf("%s (%s): preview mean %.4f p99 %.4f sd %.4f, ours mean %.4f p99 %.4f sd %.4f\n", raw.path,
                    raw.maker, double(preview.mean), double(preview.p99), double(preview.deviation), double(ours.mean),
                    double(ours.p99), double(ours.deviation));
        EXPECT_NEAR(ours.mean, preview.mean, 0.05f * preview.mean);
        EXPECT_GE(ours.p99, 0.8f * preview.p99);

        // The log line reports the final mean and value.
        float target = 0.0f, before = 0.0f, after = 0.0f, value = 0.0f;
        const size_t at = log.find("RAWlum (");
        ASSERT_NE(at, std::string::npos) << log;
        ASSERT_EQ(std::sscanf(log.c_str() + at, "RAWlum (%f): %f -> %f (%f)", &target, &before, &after, &value), 4);
        EXPECT_NEAR(after, e.m_fAvgLuminance, 1e-4f);
        EXPECT_NEAR(after, target, 0.05f * target);
        EXPECT_GE(value, kRawMatchLowest);
        EXPECT_LE(value, kRawMatchHighest);
        EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f) << "the matched pixels count as the image as loaded";

        // The adjust window shows the preview image and applies to the full
        // one: both start from the same matched brightness.
        const LumStats small = lumStats(e.m_pPreviewImage, e.m_iPreviewWidth, e.m_iPreviewHeight);
        EXPECT_NEAR(small.mean, ours.mean, 0.01f);
    }
}

TEST_F(RawBrightness, WithoutThePreviewMatchARealRawLoadsLinear)
{
    if (!haveRealRaws())
        GTEST_SKIP() << "no camera RAW files: the package rawtran-doc is not installed (scripts/setup installs it)";
    const RealRaw& raw = realRaws[0];
    CExposure e;
    std::string log;
    ASSERT_TRUE(open(e, raw.path, false, &log));
    EXPECT_EQ(log.find("RAWlum ("), std::string::npos);
    FIBITMAP* linear = FreeImage_Load(FIF_RAW, raw.path, RAW_DEFAULT);
    ASSERT_NE(linear, nullptr);
    ASSERT_EQ(int(FreeImage_GetWidth(linear)), e.m_iWidth);
    ASSERT_EQ(int(FreeImage_GetHeight(linear)), e.m_iHeight);
    std::vector<uint16_t> expected(size_t(e.m_iWidth) * size_t(e.m_iHeight) * 3);
    ASSERT_TRUE(FiBitmapToRGB48(linear, expected.data(), false));
    FreeImage_Unload(linear);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), e.m_pImage)) << "the pixels as decoded";
}

TEST_F(RawBrightness, TheSearchLandsOnItsTargetWithinThreePercent)
{
    // The power curve of the re-exposure reaches means between about a
    // third and seven tenths on a full ramp: each target gets a ramp that
    // puts it in reach, and a first estimate that misses it.
    struct Case
    {
        float bottom, top, target;
    };
    for (const Case c : {Case{0.0f, 0.25f, 0.1f}, Case{0.0f, 0.5f, 0.35f}, Case{0.3f, 1.0f, 0.7f},
                         Case{0.0f, 0.2f, 0.35f}}) {
        SCOPED_TRACE(testing::Message() << "ramp " << c.bottom << ".." << c.top << ", target " << c.target);
        const int w = 256, h = 32;
        const std::vector<uint16_t> image = ramp(w, h, c.top, c.bottom);
        const float first = RawMatchFirstEstimate(c.target, MP_MT_GetAverageLuminance(float(w), float(h), image.data()));
        const SRawMatch m = RefineRawExposure(image.data(), w, h, c.target, first);
        EXPECT_NEAR(m.luminance, c.target, kRawMatchTolerance * c.target);
        EXPECT_LE(m.runs, kRawMatchMaxRuns);
        EXPECT_GT(m.value, kRawMatchLowest);
        EXPECT_LT(m.value, kRawMatchHighest);
        EXPECT_EQ(image, ramp(w, h, c.top, c.bottom)) << "the searched image stays as it was";
    }
    // The first estimate alone misses by far: the search is what lands.
    const std::vector<uint16_t> half = ramp(256, 32, 0.5f);
    const float first = RawMatchFirstEstimate(0.35f, 0.25f);
    const SRawMatch once = RefineRawExposure(half.data(), 256, 32, 0.35f, first);
    EXPECT_GT(once.runs, 1);
    EXPECT_NE(once.value, first);
}

TEST_F(RawBrightness, AnUnreachableTargetStopsAtTheClamp)
{
    struct Case
    {
        float target, first, clamp;
    };
    const std::vector<uint16_t> image = ramp(256, 32, 1.0f);
    for (const Case c : {Case{0.95f, 0.6f, kRawMatchHighest}, Case{0.05f, 0.4f, kRawMatchLowest},
                         Case{0.95f, kRawMatchHighest, kRawMatchHighest}}) {
        SCOPED_TRACE(testing::Message() << "target " << c.target << " from " << c.first);
        const SRawMatch m = RefineRawExposure(image.data(), 256, 32, c.target, c.first);
        EXPECT_FLOAT_EQ(m.value, c.clamp);
        EXPECT_LE(m.runs, 2) << "no search past the clamp";
    }
}

TEST_F(RawBrightness, TheWhiteLevelIgnoresHotPixelsAndTheStretchFillsTheRange)
{
    std::vector<uint16_t> image = ramp(200, 100, 0.3f);
    EXPECT_NEAR(RawWhiteLevel(image.data(), 200, 100), 0.3f, 0.002f);
    image[3 * 5050] = image[3 * 5050 + 1] = 65535; // one hot pixel
    EXPECT_NEAR(RawWhiteLevel(image.data(), 200, 100), 0.3f, 0.002f);
    for (size_t i = 0; i < image.size(); i += 3)
        image[i + 2] = 39321; // a blue cast at 0.6: the brightest channel sets the level
    EXPECT_NEAR(RawWhiteLevel(image.data(), 200, 100), 0.6f, 0.002f);
    const std::vector<uint16_t> black(300, 0);
    EXPECT_EQ(RawWhiteLevel(black.data(), 10, 10), 0.0f);

    std::vector<uint16_t> stretched = ramp(200, 100, 0.3f);
    StretchToWhiteLevel(stretched.data(), 200, 100, 0.3f);
    EXPECT_GE(stretched[3 * 199], 65500);
    EXPECT_NEAR(stretched[3 * 100], 0.3f * 100.0f / 199.0f / 0.3f * 65535.0f, 200.0f);
    EXPECT_EQ(stretched[0], 0);
    std::vector<uint16_t> full = ramp(200, 100, 1.0f);
    StretchToWhiteLevel(full.data(), 200, 100, 1.0f);
    EXPECT_EQ(full, ramp(200, 100, 1.0f)) << "a decode that reaches white is left alone";
}

TEST_F(RawBrightness, WithoutAPreviewLuminanceThePixelsStayAsDecoded)
{
    SExposureOptions options;
    options.bRAWjpgprvlum = true;
    CExposure e(options);
    FIBITMAP* b = makeRGB16(200, 150, [](int x, int, int) { return uint16_t(x * 100); });
    ASSERT_TRUE(e.LoadFile("/pictures/camera.cr2", b));
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.find("RAWlum ("), std::string::npos);
    EXPECT_EQ(e.m_pImage[3 * 150], 15000);
    EXPECT_EQ(e.m_pImage[3 * 10 + 2], 1000);
}
