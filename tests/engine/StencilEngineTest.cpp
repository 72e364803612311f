#include "engine/core/MP_SharedSettings.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/stencil/MP_Stencil.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"
#include "StencilSearchReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace stencil_engine_test {

namespace {

class StencilEngine : public PixelEngineTest
{
};

TEST_F(StencilEngine, SearchPresetsSetRingsOuterFactorAndDensity)
{
    EXPECT_EQ(MP_StencilSearch.iRings, 5) << "the engine start leaves quality 1";
    const struct
    {
        int quality, rings;
        float outer, density;
    } cases[] = {{-1, 3, 1.0f, 0.2f}, {0, 3, 1.0f, 0.2f},  {100, 3, 1.0f, 0.2f}, {1, 5, 1.0f, 0.25f},
                 {2, 7, 1.0f, 0.3f},  {3, 9, 1.1f, 0.35f}, {4, 11, 1.2f, 0.4f},  {99, 2, 1.0f, 0.1f},
                 {5, 2, 1.0f, 0.1f},  {4, 11, 1.2f, 0.4f}, {5, 11, 1.2f, 0.4f},  {98, 11, 1.2f, 0.4f}};
    for (const auto& c : cases) {
        MP_StencilSetSearchPreset(c.quality);
        EXPECT_EQ(MP_StencilSearch.iRings, c.rings) << c.quality;
        EXPECT_FLOAT_EQ(MP_StencilSearch.fOuter, c.outer) << c.quality;
        EXPECT_FLOAT_EQ(MP_StencilSearch.fDensity, c.density) << c.quality;
        EXPECT_FLOAT_EQ(MP_StencilSearch.fInner, 0.75f) << c.quality;
    }
}

TEST_F(StencilEngine, CircleMarkingIsStrict)
{
    const int w = 10, h = 10;
    std::vector<uint8_t> mask(size_t(w) * h, 0);
    // R = 2 px around (5, 5): offsets with dx² + dy² < 4 only.
    ASSERT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 0.2f, w, h, mask.data()), MP_SUCCESS);
    int marked = 0;
    for (uint8_t m : mask)
        marked += m;
    EXPECT_EQ(marked, 9);
    EXPECT_EQ(mask[5 * w + 7], 0) << "distance 2 is on the rim";
    EXPECT_EQ(mask[6 * w + 6], 1);

    std::vector<uint8_t> dot(size_t(w) * h, 0);
    MP_StencilMarkCircle(0.35f, 0.72f, 0.0f, w, h, dot.data());
    EXPECT_EQ(dot[7 * w + 3], 1);
    int dots = 0;
    for (uint8_t m : dot)
        dots += m;
    EXPECT_EQ(dots, 1);
    EXPECT_EQ(MP_StencilMarkCircle(0.5f, 0.5f, 0.2f, w, h, nullptr), MP_ZEROPOINTER);
}

TEST_F(StencilEngine, ACircleCopyTakesTheSourceAtItsCentreAndKeepsTheRim)
{
    const int w = 100, h = 100;
    Image destination = constantRGB48(w, h, 0, 0, 0);
    const Image source = constantRGB48(w, h, 4096, 4096, 4096);
    // R = 8 px.
    ASSERT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.08f, 0.2f, 0.2f, w, h, destination.data(), source.data()), MP_SUCCESS);
    EXPECT_EQ(pixelAt(destination, w, 50, 50)[0], 4096);
    EXPECT_EQ(pixelAt(destination, w, 54, 50)[1], 3840) << "d/R = 0.5 weighs 3840 of 4096";
    EXPECT_EQ(pixelAt(destination, w, 58, 50)[2], 0) << "the rim keeps the destination";
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.08f, 0.2f, 0.2f, w, h, nullptr, source.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_StencilCopyCircle(0.5f, 0.5f, 0.08f, 0.2f, 0.2f, w, h, destination.data(), nullptr), MP_ZEROPOINTER);
}

TEST_F(StencilEngine, ApplyReadsTheUntouchedImageAndSkipsSourcesOutsideTheImage)
{
    const int w = 80, h = 60;
    const Image original = rampRGB48(w, h);
    // Entry 0 copies from a source that overlaps its own target; entry 1 has
    // its source outside; entry 2 overlaps entry 0's target and comes later.
    const float tx[] = {0.5f, 0.2f, 0.55f}, ty[] = {0.5f, 0.5f, 0.5f}, r[] = {0.1f, 0.1f, 0.1f};
    const float sx[] = {0.55f, 1.2f, 0.3f}, sy[] = {0.5f, 0.5f, 0.3f};

    Image inPlace = original;
    MP_StencilApply(3, tx, ty, r, sx, sy, w, h, inPlace.data(), inPlace.data());

    Image expected = original;
    MP_StencilCopyCircle(tx[0], ty[0], r[0], sx[0], sy[0], w, h, expected.data(), original.data());
    MP_StencilCopyCircle(tx[2], ty[2], r[2], sx[2], sy[2], w, h, expected.data(), original.data());
    EXPECT_EQ(inPlace, expected);
    EXPECT_EQ(pixelAt(inPlace, w, 16, 30)[0], pixelAt(original, w, 16, 30)[0]) << "entry 1 was skipped";
    EXPECT_NE(inPlace, original);

    // A missing array changes nothing.
    Image untouched = original;
    MP_StencilApply(3, tx, ty, r, nullptr, sy, w, h, untouched.data(), original.data());
    EXPECT_EQ(untouched, original);
}

// ---- the search ----

// A texture with a period of 32 px in both directions, carrying one dark
// spot of 3 x 3 px at (spotX, spotY).
Image PeriodicTexture(int w, int h, int spotX, int spotY)
{
    Image image = makeRGB48(w, h, [](int x, int y, int c) {
        const float a = float(x % 32) / 32.0f * 6.2831853f, b = float(y % 32) / 32.0f * 6.2831853f;
        return int(30000 + 12000 * std::sin(a + float(c)) + 9000 * std::cos(b - float(c)));
    });
    for (int y = spotY - 1; y <= spotY + 1; ++y)
        for (int x = spotX - 1; x <= spotX + 1; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = 500;
    return image;
}

struct SearchResult
{
    int code;
    float x, y;
    std::string log;
};

SearchResult Search(const Image& image, int w, int h, float tx, float ty, float radius, int quality = 1)
{
    SearchResult r{0, 7.0f, 7.0f, {}};
    MP_StencilSetSearchPreset(quality);
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    r.code = MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &radius, w, h, image.data(), &r.x, &r.y);
    r.log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    return r;
}

TEST_F(StencilEngine, TheSearchFindsAWholePeriodAwayWithNoErrorOnEveryThreadCount)
{
    const int w = 256, h = 256;
    const Image image = PeriodicTexture(w, h, 128, 128);
    const float tx = 128.0f / 256.0f, ty = 128.0f / 256.0f, radius = 0.03f;
    SearchResult reference;
    for (int threads : {1, 3, 8, 64}) {
        startEngine(threads);
        const SearchResult r = Search(image, w, h, tx, ty, radius);
        ASSERT_EQ(r.code, MP_SUCCESS) << threads;
        const int dx = int(std::lround(r.x * w)) - 128, dy = int(std::lround(r.y * h)) - 128;
        EXPECT_EQ(dx % 32, 0) << threads << " threads: " << dx;
        EXPECT_EQ(dy % 32, 0) << threads << " threads: " << dy;
        EXPECT_FALSE(dx == 0 && dy == 0);
        EXPECT_NE(r.log.find(" ms - MP_StencilFindBestMatch - r=0.030 - ME: 0.000000 - Circle: 5 \n"),
                  std::string::npos)
            << r.log;
        if (threads == 1)
            reference = r;
        EXPECT_EQ(r.x, reference.x) << threads;
        EXPECT_EQ(r.y, reference.y) << threads;
    }
}

TEST_F(StencilEngine, TheSearchKeepsClearOfTheStencilsOwnCircleOnly)
{
    const int w = 96, h = 96;
    // A flat image: every admissible candidate matches without error, so band
    // 0 (columns 0, 64, ...) wins with its first candidate in scan order.
    const Image image = constantRGB48(w, h, 20000, 20000, 20000);
    const float radius = 0.05f; // 4.8 px, reach 4
    const SearchResult r = Search(image, w, h, 0.25f, 0.5f, radius);
    ASSERT_EQ(r.code, MP_SUCCESS);
    EXPECT_FLOAT_EQ(r.x, 64.0f / 96.0f) << "band 0's first admissible column";
    EXPECT_FLOAT_EQ(r.y, 4.0f / 96.0f) << "the first admissible row";

    // A target just below that candidate excludes the circle of
    // 2r + 1/96 (10.6 px) around it, and no more: rows 4..18 of column 64
    // are inside it, row 19 is the first outside.
    const SearchResult moved = Search(image, w, h, 64.0f / 96.0f, 8.0f / 96.0f, radius);
    ASSERT_EQ(moved.code, MP_SUCCESS);
    EXPECT_FLOAT_EQ(moved.x, 64.0f / 96.0f);
    EXPECT_FLOAT_EQ(moved.y, 19.0f / 96.0f);
}

TEST_F(StencilEngine, SearchFailuresReportTheirCodes)
{
    const int w = 64, h = 64;
    const Image image = constantRGB48(w, h, 20000, 20000, 20000);
    float x = 7.0f, y = 7.0f;
    const float inside = 0.5f, outside = 1.5f, radius = 0.05f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &outside, &inside, &radius, w, h, image.data(), &x, &y), MP_NOMATCH);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, -1.0f);
    x = y = 7.0f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, nullptr, &inside, &radius, w, h, image.data(), &x, &y),
              MP_ZEROPOINTER);
    EXPECT_EQ(x, 7.0f) << "outputs untouched";
    // An image shorter than 2E + 1 px has no admissible position.
    const float big = 0.6f; // E = 7 on a 64 x 12 image: 2E + 1 > 12
    const Image flat = constantRGB48(64, 12, 100, 100, 100);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &inside, &inside, &big, 64, 12, flat.data(), &x, &y), MP_NOMATCH);
    EXPECT_EQ(x, -1.0f);
    // A target touching the border still finds a source.
    const float border = 0.0f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &border, &inside, &radius, w, h, image.data(), &x, &y), MP_SUCCESS);
    // A pending stop: no match, outputs -1.
    MP_UI_SetAbort(1);
    x = y = 7.0f;
    const int stopped = MP_StencilFindBestMatch(1.0f, 1, 0, &inside, &inside, &radius, w, h, image.data(), &x, &y);
    MP_UI_SetAbort(0);
    EXPECT_EQ(stopped, MP_NOMATCH);
    EXPECT_EQ(x, -1.0f);
}

TEST_F(StencilEngine, AReducedSearchAnswersInFractionsOfTheWholeImage)
{
    const int w = 256, h = 256;
    const Image image = PeriodicTexture(w, h, 128, 128);
    float tx = 0.5f, ty = 0.5f, radius = 0.03f, x = -7.0f, y = -7.0f;
    MP_StencilSetSearchPreset(1);
    ASSERT_EQ(MP_StencilFindBestMatch(0.5f, 1, 0, &tx, &ty, &radius, w, h, image.data(), &x, &y), MP_SUCCESS);
    EXPECT_GE(x, 0.0f);
    EXPECT_LE(x, 1.0f);
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 1.0f);
}

// Smooth waves with fine seeded noise, so that candidates differ as in a
// photo and the pruning of the search has work to do.
Image PhotoLike(int w, int h)
{
    uint32_t s = 97;
    return makeRGB48(w, h, [&s](int x, int y, int c) {
        s = s * 1664525u + 1013904223u;
        return int(28000.0f + 9000.0f * std::sin(float(x) * 0.13f + float(c)) +
                   7000.0f * std::cos(float(y) * 0.21f - float(c))) +
               int(s >> 22);
    });
}

TEST_F(StencilEngine, TheSearchAnswersAsThePlainSearchOnEveryThreadCount)
{
    // Touched: the periodic texture with one ring point of the target (ring
    // 0 of sample 0, e pixels below it) brightened, so that every
    // whole-period candidate has the same error above 0, in two bands.
    enum Kind { Photo, Periodic, Touched, Flat, Noise };
    const struct
    {
        const char* name;
        Kind kind;
        int w, h;
        float scale;
        std::vector<float> x, y, radius;
        int index, quality;
    } cases[] = {
        {"photo, wide, quality 1", Photo, 700, 120, 1.0f, {0.4f}, {0.5f}, {0.05f}, 0, 1},
        {"photo, rings beyond the circle", Photo, 700, 120, 1.0f, {0.6f}, {0.4f}, {0.05f}, 0, 4},
        {"photo, outer factor 1.1", Photo, 700, 120, 1.0f, {0.3f}, {0.55f}, {0.08f}, 0, 3},
        {"photo, reduced", Photo, 700, 120, 0.6f, {0.45f}, {0.5f}, {0.05f}, 0, 1},
        {"photo, portrait, target on the border", Photo, 130, 170, 1.0f, {0.0f}, {0.4f}, {0.06f}, 0, 100},
        {"periodic, exact ties", Periodic, 256, 256, 1.0f, {0.5f}, {0.5f}, {0.03f}, 0, 0},
        {"periodic, three stencils", Periodic, 700, 130, 1.0f, {0.2f, 0.5f, 0.52f}, {0.5f, 0.45f, 0.7f},
         {0.04f, 0.05f, 0.03f}, 1, 2},
        {"flat, every candidate without error", Flat, 600, 100, 1.0f, {0.5f}, {0.5f}, {0.05f}, 0, 1},
        {"flat, band 0's first column covered", Flat, 600, 100, 1.0f, {64.0f / 600.0f}, {0.1f}, {0.05f}, 0, 1},
        // Band 0's columns 64 .. 512 are covered in the first rows, so its
        // first candidate is in the last chunk of columns, searched after
        // equal ones further down the others.
        {"flat, band 0's first candidate in the last chunk", Flat, 640, 100, 1.0f,
         {0.5f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f},
         {0.5f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f},
         {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f}, 0, 1},
        {"touched, equal errors in two bands", Touched, 640, 120, 1.0f, {0.5f}, {0.5f}, {0.05f}, 0, 1},
        // One chunk of columns, scanned in order: band 48 meets the common
        // error in row 22, band 16 (its candidate there covered by the
        // second stencil) only in row 54, and still wins as the lower band.
        {"touched, narrow, the higher band first", Touched, 64, 200, 1.0f, {0.75f, 0.25f}, {0.75f, 0.11f},
         {0.05f, 0.05f}, 0, 1},
        {"noise, target in a corner", Noise, 300, 200, 1.0f, {0.02f}, {0.97f}, {0.04f}, 0, 99},
        // Candidates near the border compare fewer points, so their sums are
        // small while their mean errors are not.
        {"noise, rings beyond the circle", Noise, 300, 200, 1.0f, {0.5f}, {0.5f}, {0.05f}, 0, 4},
        {"noise, outer factor 1.1", Noise, 300, 200, 1.0f, {0.3f}, {0.6f}, {0.08f}, 0, 3},
    };
    for (const auto& c : cases) {
        Image image = c.kind == Photo ? PhotoLike(c.w, c.h)
                      : c.kind == Flat ? constantRGB48(c.w, c.h, 20000, 31000, 9000)
                      : c.kind == Noise ? noiseRGB48(c.w, c.h, 5)
                                        : PeriodicTexture(c.w, c.h, c.w / 2, c.h / 2);
        if (c.kind == Touched) {
            const int e = int(c.radius[size_t(c.index)] * float(std::min(c.w, c.h)));
            const int tx = int(float(c.w) * c.x[size_t(c.index)]), ty = int(float(c.h) * c.y[size_t(c.index)]);
            for (int ch = 0; ch < 3; ++ch)
                image[(size_t(ty + e) * size_t(c.w) + size_t(tx)) * 3 + size_t(ch)] += 2000;
        }
        const int count = int(c.x.size());
        MP_StencilSetSearchPreset(c.quality);
        const StencilReferenceMatch expected = StencilReferenceSearch(
            c.scale, count, c.index, c.x.data(), c.y.data(), c.radius.data(), c.w, c.h, image.data());
        ASSERT_EQ(expected.code, MP_SUCCESS) << c.name;
        char meanError[32];
        std::snprintf(meanError, sizeof meanError, "ME: %8.6f ", double(expected.meanError));
        for (int threads : {1, 3, 8}) {
            startEngine(threads);
            MP_StencilSetSearchPreset(c.quality);
            MP_UI_SetVerbose(1);
            float x = 7.0f, y = 7.0f;
            ::testing::internal::CaptureStdout();
            const int code = MP_StencilFindBestMatch(c.scale, count, c.index, c.x.data(), c.y.data(),
                                                     c.radius.data(), c.w, c.h, image.data(), &x, &y);
            const std::string log = ::testing::internal::GetCapturedStdout();
            MP_UI_SetVerbose(0);
            EXPECT_EQ(code, expected.code) << c.name << ", " << threads << " threads";
            EXPECT_EQ(x, expected.x) << c.name << ", " << threads << " threads";
            EXPECT_EQ(y, expected.y) << c.name << ", " << threads << " threads";
            EXPECT_NE(log.find(meanError), std::string::npos) << c.name << ", " << threads << " threads: " << log;
        }
    }
}

// A target at x or y = 1 lies on the first pixel past the image; its rings
// must still read the image only. The image is followed in memory by rows of
// one guard value or another: the answer does not depend on them.
TEST_F(StencilEngine, ATargetOnTheFarEdgeReadsOnlyTheImage)
{
    const int w = 200, h = 150;
    const Image noise = noiseRGB48(w, h, 3);
    const struct
    {
        float x, y, radius;
        int quality;
    } cases[] = {{0.4f, 1.0f, 0.08f, 1}, {0.4f, 1.0f, 0.15f, 4}, {1.0f, 1.0f, 0.08f, 0}, {1.0f, 0.6f, 0.08f, 2}};
    for (const auto& c : cases) {
        MP_StencilSetSearchPreset(c.quality);
        const StencilReferenceMatch expected =
            StencilReferenceSearch(1.0f, 1, 0, &c.x, &c.y, &c.radius, w, h, noise.data());
        for (int guard : {0, 65535}) {
            Image guarded = noise;
            guarded.resize(noise.size() + size_t(w) * 3 * 4, uint16_t(guard));
            float x = 7.0f, y = 7.0f;
            const int code = MP_StencilFindBestMatch(1.0f, 1, 0, &c.x, &c.y, &c.radius, w, h, guarded.data(), &x, &y);
            EXPECT_EQ(code, expected.code) << c.x << ", " << c.y << " guard " << guard;
            EXPECT_EQ(x, expected.x) << c.x << ", " << c.y << " guard " << guard;
            EXPECT_EQ(y, expected.y) << c.x << ", " << c.y << " guard " << guard;
        }
    }
}

// ---- variation view ----

TEST_F(StencilEngine, TheVariationViewShowsGradientsAndKeepsFlatImagesFlat)
{
    const int w = 40, h = 30;
    for (float intensity : {0.0f, 1.0f}) {
        Image flat = constantRGB48(w, h, 30000, 30000, 30000);
        MP_StencilShowVariation(intensity, w, h, flat.data(), flat.data());
        for (size_t i = 1; i < flat.size(); ++i)
            ASSERT_EQ(flat[i], flat[0]) << "intensity " << intensity;
    }
    // A flat image has no gradient: intensity 1 leaves nothing of it (all
    // black), intensity 0 keeps 11/256 of it before the stretch.
    Image full = constantRGB48(w, h, 30000, 30000, 30000);
    MP_StencilShowVariation(1.0f, w, h, full.data(), full.data());
    EXPECT_EQ(full[0], 0);
    Image kept = constantRGB48(w, h, 30000, 30000, 30000);
    MP_StencilShowVariation(0.0f, w, h, kept.data(), kept.data());
    EXPECT_NEAR(kept[0], (30000 * 11) >> 8, 2);

    // An edge stands out against the flat parts.
    Image edge = makeRGB48(w, h, [](int x, int, int) { return x < 20 ? 10000 : 50000; });
    MP_StencilShowVariation(1.0f, w, h, edge.data(), edge.data());
    EXPECT_GT(pixelAt(edge, w, 20, 15)[0], pixelAt(edge, w, 5, 15)[0]);
    EXPECT_GT(pixelAt(edge, w, 19, 15)[1], pixelAt(edge, w, 35, 15)[1]);
}

} // namespace

} // namespace stencil_engine_test
