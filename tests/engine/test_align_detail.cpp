/*
 * Tests the mesh alignment MP_AlignDetail and MP_AlignMikro, which pull an exposure toward a
 * master under a smooth displacement, and MP_CalcMeshLayout, which derives the mesh from image
 * size and settings. Every alignment call needs a bitmap of the master built beforehand; with none
 * the call returns MP_OUTOFMEMORY. The call rewrites the exposure in place and reports scores
 * before and after. Failing or no-op cases must leave the exposure bit for bit as given, and runs
 * on several threads with their own scratch must equal serial ones. MP_WarpMeshRGB48 is checked
 * for reads outside the image.
 */
#include "AlignTestImages.h"
#include "EngineFixture.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/align/MP_AlignBitmaps.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/kernels/align/MP_AlignSearch.h"
#include "engine/kernels/align/MP_AlignServices.h"

#include <cmath>
#include <thread>

namespace align_detail_test {

namespace {

constexpr int W = 480, H = 320;

std::vector<uint8_t> bitmapOf(const std::vector<uint16_t>& image, int w = W, int h = H)
{
    return alignBitmap(image, w, h);
}

// The scene under a smooth displacement field of at most `amount` pixels.
std::vector<uint16_t> displacedScene(float amount, int w = W, int h = H)
{
    return alignRender(w, h, [=](float x, float y) {
        const float dx = amount * std::sin(x / float(w) * 3.14159f) * std::cos(y / float(h) * 2.0f);
        const float dy = amount * std::sin(y / float(h) * 3.14159f) * std::sin(x / float(w) * 2.5f + 0.3f);
        return std::pair<float, float>(x + dx, y + dy);
    });
}

// Sentinel defaults -99 and -7 show when a call never set the code or a score.
struct Result
{
    int code = -99;
    float before = -7, after = -7;
};

// Aligns with fixed settings 0.5, 1.0, 64 and 0.9, group -1 and no scratch unless given; the
// exposure is changed in place.
Result detail(const std::vector<uint16_t>& master, std::vector<uint16_t>& exposure, const uint8_t* bitmap,
              int group = -1, uint8_t* scratch = nullptr, int w = W, int h = H, int interpolation = 1)
{
    Result r;
    r.code = MP_AlignDetail(group, scratch, master.data(), exposure.data(), w, h, interpolation, 0.5f, 1.0f, 64, 0.9f,
                            &r.before, &r.after, bitmap);
    return r;
}

} // namespace

using AlignDetail = EngineTest;

TEST_F(AlignDetail, DerivedMeshValues)
{
    // Expected layouts, compared with exact float equality; f 1.0 must give 0.99999988, just under
    // 1, and a 90 x 60 image gets only 2 points.
    const struct
    {
        int w, h;
        float q, rf;
        int B;
        float f;
        int points, halfSize, radius;
        float minEqual;
    } cases[] = {
        {6000, 4000, 0.0f, 0.0f, 64, 0.9f, 76, 10, 4, 0.9f},
        {6000, 4000, 0.0f, 0.0f, 10, 0.9f, 101, 10, 4, 0.9f},
        {6000, 4000, 1.0f, 1.0f, 64, 0.5f, 76, 64, 54, 0.8f},
        {6000, 4000, 2.0f, 0.0f, 64, 1.0f, 76, 64, 4, 0.99999988f},
        {90, 60, 0.5f, 0.0f, 64, 0.9f, 2, 37, 4, 0.9f},
        // A block size below 1 counts as 1.
        {300, 200, 0.0f, 0.0f, 0, 0.9f, 101, 10, 4, 0.9f},
        {300, 200, 0.0f, 0.0f, -5, 0.9f, 101, 10, 4, 0.9f},
    };
    for (const auto& c : cases) {
        const MP_MeshLayout m = MP_CalcMeshLayout(c.w, c.h, c.q, c.rf, c.B, c.f);
        EXPECT_EQ(m.points, c.points) << c.w << " B " << c.B;
        EXPECT_EQ(m.halfSize, c.halfSize) << c.q;
        EXPECT_EQ(m.radius, c.radius) << c.rf;
        EXPECT_EQ(m.minEqual, c.minEqual) << c.f;
    }
}

TEST_F(AlignDetail, SmoothlyDisplacedExposureIsStraightened)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    // Each pass builds a fresh displaced exposure, because the previous pass rewrote its own; the
    // error within a 30-pixel border must fall below 75 % of the unaligned error.
    for (int interpolation : {1, 0}) {
        auto exposure = displacedScene(3.0f);
        const double unaligned = alignMeanError(master, exposure, W, 30, 30, W - 30, H - 30);
        Result r;
        r.code = MP_AlignDetail(-1, nullptr, master.data(), exposure.data(), W, H, interpolation, 0.5f, 1.0f, 64,
                                0.9f, &r.before, &r.after, bitmap.data());
        ASSERT_EQ(r.code, MP_SUCCESS) << interpolation;
        EXPECT_GT(r.after, r.before + 0.001f);
        EXPECT_LT(alignMeanError(master, exposure, W, 30, 30, W - 30, H - 30), unaligned * 0.75) << interpolation;
    }
    auto micro = displacedScene(1.5f);
    Result m;
    m.code = MP_AlignMikro(-1, nullptr, master.data(), micro.data(), W, H, 1, &m.before, &m.after, bitmap.data());
    EXPECT_EQ(m.code, MP_SUCCESS);
    EXPECT_GT(m.after, m.before + 0.001f);
}

// At 90 x 60 the mesh has 2 points, too few to align: MP_NOIMPROVEMENT, equal scores and an
// untouched exposure.
TEST_F(AlignDetail, ImageUnderTwoBlocksKeepsItsFourCornersAndIsUnchanged)
{
    const int w = 90, h = 60;
    const auto master = alignRender(w, h);
    const auto bitmap = bitmapOf(master, w, h);
    const auto input = displacedScene(2.0f, w, h);
    auto exposure = input;
    const Result r = detail(master, exposure, bitmap.data(), -1, nullptr, w, h);
    EXPECT_EQ(r.code, MP_NOIMPROVEMENT);
    EXPECT_EQ(r.after, r.before);
    EXPECT_EQ(exposure, input);
}

TEST_F(AlignDetail, BadInputLeavesTheExposureAlone)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    const auto input = displacedScene(3.0f);
    auto exposure = input;
    float b = 0, a = 0;
    EXPECT_EQ(MP_AlignDetail(-1, nullptr, nullptr, exposure.data(), W, H, 1, 0, 0, 64, 0.9f, &b, &a, bitmap.data()),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_AlignMikro(-1, nullptr, master.data(), nullptr, W, H, 1, &b, &a, bitmap.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_AlignDetail(-1, nullptr, master.data(), exposure.data(), W, H, 1, 0, 0, 64, 0.9f, &b, &a, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(exposure, input);
    // An exposure equal to the master returns MP_NOALIGNNEEDED and stays equal.
    auto same = master;
    EXPECT_EQ(detail(master, same, bitmap.data()).code, MP_NOALIGNNEEDED);
    EXPECT_EQ(same, master);
}

// Serial runs use group -1 without scratch; parallel runs give each thread its own group and 8 * W
// * H bytes of scratch. Each thread writes only its own result and exposure, so master and bitmap
// are the only data they share, and both are only read.
TEST_F(AlignDetail, FourGroupsAtOnceAndCallerScratchEqualOneAfterAnother)
{
    const auto master = alignRender(W, H);
    const auto bitmap = bitmapOf(master);
    std::vector<std::vector<uint16_t>> serial;
    for (float amount : {3.0f, 2.0f, -2.5f, 1.5f})
        serial.push_back(displacedScene(amount));
    auto parallel = serial, scratched = serial;
    Result s[4], p[4];
    for (int i = 0; i < 4; ++i)
        s[i] = detail(master, serial[size_t(i)], bitmap.data());
    std::vector<std::vector<uint8_t>> scratch(4, std::vector<uint8_t>(size_t(8) * W * H));
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] { p[i] = detail(master, parallel[size_t(i)], bitmap.data(), i, scratch[size_t(i)].data()); });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].code, s[i].code) << i;
        EXPECT_EQ(p[i].after, s[i].after) << i;
        EXPECT_EQ(parallel[size_t(i)], serial[size_t(i)]) << i;
    }
    EXPECT_EQ(s[0].code, MP_SUCCESS);
}

TEST_F(AlignDetail, MeshWarpKeepsEverySamplePositionInsideTheImage)
{
    // A 3 x 3 mesh whose centre point is pulled far outside the image: the
    // nearest-pixel warp reads only edge pixels there instead of memory
    // beyond the buffer.
    const int w = 40, h = 30;
    const auto src = alignRender(w, h);
    float x[9], y[9], dx[9], dy[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Mesh points at x 0, 20, 40 and y 0, 15, 29, the last row held to h - 1; the targets
            // start equal to the points.
            x[i * 3 + j] = dx[i * 3 + j] = float(j) * w / 2.0f;
            y[i * 3 + j] = dy[i * 3 + j] = std::min(float(i) * h / 2.0f, float(h - 1));
        }
    // Only the centre target moves, to x 5000, far beyond the 40-pixel width.
    dx[4] = 5000.0f;
    for (int interpolation : {0, 1}) {
        std::vector<uint16_t> dst(src.size(), 1);
        MP_WarpMeshRGB48(3, 3, x, y, dx, dy, src.data(), dst.data(), w, h, interpolation);
        int changed = 0;
        for (size_t i = 0; i < dst.size(); i += 3)
            if (dst[i] != 1) {
                // Every written pixel is one of the source's (or a blend of them).
                EXPECT_GE(dst[i + 1], 3000) << i;
                ++changed;
            }
        // More than half the pixels must be written in both interpolation modes.
        EXPECT_GT(changed, w * h / 2);
    }
    // Nothing moved: nothing written.
    std::vector<uint16_t> dst(src.size(), 1);
    // Targets equal to the points, so dst must keep its fill of 1.
    MP_WarpMeshRGB48(3, 3, x, y, x, y, src.data(), dst.data(), w, h, 0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 1));
}

} // namespace align_detail_test
