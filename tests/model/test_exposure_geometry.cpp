/*
 * Tests the geometric operations on exposures and series: quarter turns, mirror, flip and crop. It
 * fills raw buffers with known patterns and compares snapshots taken before and after. The
 * single-exposure tests show that inverse pairs restore every buffer, and that crops move the
 * right pixels. The series tests show that a turn or resize updates the series sizes along with
 * every member. They also show that a failed allocation changes neither the series nor its
 * members.
 */
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "model/series/CThreadList.h"
#include "model/exposure/ExposureTransforms.h"
#include "ModelFixture.h"

#include <cstdlib>
#include <memory>
#include <cstring>
#include <vector>

namespace {
// An exposure of w x h with every buffer filled with a distinct pattern; the
// preview is a smaller picture with its own pattern.
CExposure* patterned(int w, int h, int pw, int ph, uint16_t seed = 0)
{
    auto* e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    // Generic lambda, so one filler serves both the unsigned image buffers and the signed ghost
    // maps. It allocates n * 2 bytes, matching the two-byte elements, and writes i * 7 plus the
    // salt and seed so that each buffer and each exposure differ.
    const auto fill = [seed]<typename T>(T*& b, size_t n, uint16_t salt) {
        b = static_cast<T*>(std::malloc(n * 2));
        for (size_t i = 0; i < n; ++i)
            b[i] = T(i * 7 + salt + seed);
    };
    fill(e->m_pImage, size_t(w) * h * 3, 1);
    fill(e->m_pGhostWeightMap, size_t(w) * h, 2);
    fill(e->m_pPreviewImage, size_t(pw) * ph * 3, 3);
    fill(e->m_pGhostWeightMapPreview, size_t(pw) * ph, 4);
    return e;
}

// Copies all four sizes and all four buffers, so one comparison shows whether a transform left any
// part of the exposure changed.
struct Snapshot
{
    int w, h, pw, ph;
    std::vector<uint16_t> image;
    std::vector<int16_t> ghost;
    std::vector<uint16_t> preview;
    std::vector<int16_t> ghostPreview;
    explicit Snapshot(const CExposure& e)
        : w(e.m_iWidth), h(e.m_iHeight), pw(e.m_iPreviewWidth), ph(e.m_iPreviewHeight),
          image(e.m_pImage, e.m_pImage + size_t(w) * h * 3), ghost(e.m_pGhostWeightMap, e.m_pGhostWeightMap + size_t(w) * h),
          preview(e.m_pPreviewImage, e.m_pPreviewImage + size_t(pw) * ph * 3),
          ghostPreview(e.m_pGhostWeightMapPreview, e.m_pGhostWeightMapPreview + size_t(pw) * ph)
    {
    }
    bool operator==(const Snapshot& o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && image == o.image && ghost == o.ghost &&
               preview == o.preview && ghostPreview == o.ghostPreview;
    }
};

// Writes the series sizes directly, so the series tests need no loaded files.
void setSizes(CExposureSeries& series, int w, int h, int pw, int ph)
{
    series.m_iWidth = w;
    series.m_iHeight = h;
    series.m_iPreviewWidth = pw;
    series.m_iPreviewHeight = ph;
}

using GeometryTest = ModelTest;
} // namespace

TEST_F(GeometryTest, QuarterTurnsMirrorAndFlipMapEveryPixel)
{
    // Odd, unequal sides make any mix-up between width, height and stride show up as a wrong
    // pixel.
    const int W = 7, H = 5;
    std::vector<uint16_t> source(W * H);
    for (int i = 0; i < W * H; ++i)
        source[size_t(i)] = uint16_t(i);
    std::vector<uint16_t> temp(W * H);
    struct Case
    {
        EImageTransform t;
        int newW;
        // x and y return where source pixel (x, y) must land, given the source W and H, in an
        // image newW wide.
        int (*x)(int, int, int, int);
        int (*y)(int, int, int, int);
    };
    const Case cases[] = {
        {EImageTransform::RotateLeft, H, [](int, int y, int, int) { return y; },
         [](int x, int, int w, int) { return w - 1 - x; }},
        {EImageTransform::RotateRight, H, [](int, int y, int, int h) { return h - 1 - y; },
         [](int x, int, int, int) { return x; }},
        {EImageTransform::Mirror, W, [](int x, int, int w, int) { return w - 1 - x; },
         [](int, int y, int, int) { return y; }},
        {EImageTransform::Flip, W, [](int x, int, int, int) { return x; },
         [](int, int y, int, int h) { return h - 1 - y; }},
    };
    for (const Case& c : cases)
        for (int group : {-1, 7}) {
            std::vector<uint16_t> b = source;
            // A stride of 2 bytes holds one 16-bit value per pixel.
            TransformImageBuffer(c.t, b.data(), W, H, 2, temp.data(), group);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    ASSERT_EQ(b[size_t(c.y(x, y, W, H) * c.newW + c.x(x, y, W, H))], source[size_t(y * W + x)])
                        << int(c.t) << " group " << group << " at " << x << "," << y;
        }
}

TEST_F(GeometryTest, BandedTransformsEqualTheInlineOnes)
{
    const int W = 300, H = 257;
    std::vector<uint16_t> source(size_t(W) * H * 3);
    // The values are scrambled so that neighbouring pixels differ and any misplaced move changes
    // the result.
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = uint16_t(i * 2654435761u >> 7);
    std::vector<uint16_t> temp(source.size());
    for (EImageTransform t : {EImageTransform::RotateLeft, EImageTransform::RotateRight, EImageTransform::Mirror,
                              EImageTransform::Flip}) {
        std::vector<uint16_t> inlineResult = source, banded = source;
        // A stride of 6 bytes is three 16-bit channels. The 257 rows do not split evenly into 12
        // bands, so the last band is a partial one.
        TransformImageBuffer(t, inlineResult.data(), W, H, 6, temp.data(), -1);
        TransformImageBuffer(t, banded.data(), W, H, 6, temp.data(), 12);
        EXPECT_EQ(inlineResult, banded) << int(t);
    }
}

TEST_F(GeometryTest, TransformPairsRestoreEveryBuffer)
{
    std::unique_ptr<CExposure> e(patterned(37, 23, 19, 12));
    const Snapshot original(*e);
    ASSERT_TRUE(e->RotateLeft());
    EXPECT_EQ(e->m_iWidth, 23);
    // Turning left swaps the preview's sides as well: the 19 x 12 preview becomes 12 x 19.
    EXPECT_EQ(e->m_iPreviewHeight, 19);
    ASSERT_TRUE(e->RotateRight());
    EXPECT_TRUE(Snapshot(*e) == original);
    ASSERT_TRUE(e->Mirror());
    // A single mirror must change something, which guards against a transform that does nothing
    // yet passes the pair check.
    EXPECT_FALSE(Snapshot(*e) == original);
    ASSERT_TRUE(e->Mirror());
    EXPECT_TRUE(Snapshot(*e) == original);
    ASSERT_TRUE(e->Flip(nullptr, 3));
    ASSERT_TRUE(e->Flip(nullptr, 3));
    EXPECT_TRUE(Snapshot(*e) == original);
}

TEST_F(GeometryTest, CropToTheFullRectangleKeepsPixelsAndClearsThePreviewGhostMap)
{
    std::unique_ptr<CExposure> e(patterned(200, 150, 200, 150));
    const Snapshot original(*e);
    ASSERT_TRUE(e->Crop(0, 0, 200, 150, true));
    const Snapshot after(*e);
    EXPECT_EQ(after.image, original.image);
    EXPECT_EQ(after.ghost, original.ghost);
    // The preview is the same size as the image, so a rebuilt preview equals the full image
    // instead of keeping its own pattern.
    EXPECT_EQ(after.preview, original.image) << "a 1:1 preview is rebuilt as a copy of the image";
    EXPECT_EQ(after.ghostPreview, original.ghost) << "rebuilt from the full ghost map after the clear";

    ASSERT_TRUE(e->Crop(0, 0, 200, 150, false));
    // When the last argument is false, the preview ghost map comes out all zeros.
    EXPECT_EQ(Snapshot(*e).ghostPreview, std::vector<int16_t>(200 * 150, 0));
}

TEST_F(GeometryTest, CropMovesTheRectangleAndRefusesOneOutside)
{
    std::unique_ptr<CExposure> e(patterned(50, 40, 50, 40));
    const Snapshot original(*e);
    // A right edge of 51 lies past the 50-pixel width, and a right edge equal to the left gives
    // zero width. Both are refused, and neither changes a buffer.
    EXPECT_FALSE(e->Crop(10, 5, 51, 40, false));
    EXPECT_FALSE(e->Crop(10, 5, 10, 40, false));
    EXPECT_TRUE(Snapshot(*e) == original);
    // The crop (10, 5) to (30, 25) gives 20 x 20, with pixel (0, 0) taken from source index 5 * 50
    // + 10 = 260.
    ASSERT_TRUE(e->Crop(10, 5, 30, 25, false));
    EXPECT_EQ(e->m_iWidth, 20);
    EXPECT_EQ(e->m_iHeight, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const size_t from = size_t((y + 5) * 50 + x + 10);
            ASSERT_EQ(e->m_pGhostWeightMap[y * 20 + x], original.ghost[from]);
            // Only channel 2 is checked, which is enough to show that the three-value stride is
            // kept.
            ASSERT_EQ(e->m_pImage[(y * 20 + x) * 3 + 2], original.image[from * 3 + 2]);
        }
}

TEST_F(GeometryTest, SeriesRotationTurnsEveryExposureAndSwapsItsSizes)
{
    CExposureSeries series;
    setSizes(series, 600, 400, 60, 40);
    // Different seeds give the two members different contents, so an exchange or a shared buffer
    // would be noticed.
    series.m_vExposures = {patterned(600, 400, 60, 40, 0), patterned(600, 400, 60, 40, 99)};
    const Snapshot a(*series.m_vExposures[0]), b(*series.m_vExposures[1]);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(series.RotateLeft(), 0);
    const std::string log = ::testing::internal::GetCapturedStdout();
    // The series logs the time each operation takes, under the operation's name.
    EXPECT_NE(log.find("ms RotateLeft"), std::string::npos);
    EXPECT_EQ(series.m_iWidth, 400);
    EXPECT_EQ(series.m_iHeight, 600);
    EXPECT_EQ(series.m_iPreviewWidth, 40);
    EXPECT_EQ(series.m_iPreviewHeight, 60);
    EXPECT_EQ(series.m_vExposures[1]->m_iWidth, 400);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(series.RotateRight(), 0);
    EXPECT_EQ(series.Mirror(), 0);
    EXPECT_EQ(series.Mirror(), 0);
    EXPECT_EQ(series.Flip(), 0);
    // Right undoes left, and each doubled mirror or flip cancels out, so both members must come
    // back unchanged.
    EXPECT_EQ(series.Flip(), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Snapshot(*series.m_vExposures[0]) == a);
    EXPECT_TRUE(Snapshot(*series.m_vExposures[1]) == b);
}

TEST_F(GeometryTest, SeriesResizeCropsAndRefusesABadRectangle)
{
    CExposureSeries series;
    setSizes(series, 300, 200, 300, 200);
    // The series' own buffers must exist so that Resize can be seen to keep them.
    ASSERT_TRUE(series.AllocateBuffers());
    series.m_vExposures = {patterned(300, 200, 300, 200)};
    // The first rectangle is one pixel too wide, and the second has zero width. Both are refused,
    // and neither changes any size.
    EXPECT_NE(series.Resize(0, 0, 301, 200, true), 0);
    EXPECT_NE(series.Resize(50, 0, 50, 200, true), 0);
    EXPECT_EQ(series.m_iWidth, 300);
    EXPECT_EQ(series.m_vExposures[0]->m_iWidth, 300);
    EXPECT_EQ(series.Resize(10, 20, 250, 180, true), 0);
    // The rectangle (10, 20) to (250, 180) gives 240 x 160, for the series and its member alike.
    EXPECT_EQ(series.m_iWidth, 240);
    EXPECT_EQ(series.m_iHeight, 160);
    EXPECT_EQ(series.m_iPreviewWidth, 240);
    EXPECT_EQ(series.m_vExposures[0]->m_iWidth, 240);
    EXPECT_EQ(series.m_vExposures[0]->m_iPreviewHeight, 160);
    EXPECT_NE(series.m_pImage, nullptr);
    EXPECT_NE(series.m_pPreviewImage, nullptr);
    EXPECT_TRUE(progress.texts(2).isEmpty());
}

TEST_F(GeometryTest, ATurnWithoutMemoryLeavesTheWholeSeriesAlone)
{
    CExposureSeries series;
    setSizes(series, 60, 40, 30, 20);
    auto* huge = new CExposure; // no pixels, but a size no buffer can hold
    // 2^28 by 2^20 is 2^48 pixels, far more than any allocation can hold.
    huge->m_iWidth = 1 << 28;
    huge->m_iHeight = 1 << 20;
    series.m_vExposures = {patterned(60, 40, 30, 20), huge};
    const Snapshot before(*series.m_vExposures[0]);
    // The turn fails as a whole: the series sizes and the first member, which could have turned,
    // stay as they were.
    EXPECT_EQ(series.RotateLeft(), MP_OUTOFMEMORY);
    EXPECT_EQ(series.m_iWidth, 60);
    EXPECT_EQ(series.m_iPreviewHeight, 20);
    EXPECT_TRUE(Snapshot(*series.m_vExposures[0]) == before);
    EXPECT_EQ(huge->m_iWidth, 1 << 28);
    // The failure is reported once at level 2, not once per member.
    EXPECT_EQ(progress.texts(2).size(), 1);
}

TEST_F(GeometryTest, AResizeWithoutMemoryReportsItAndChangesNothing)
{
    CExposureSeries series;
    setSizes(series, 1 << 20, 1 << 20, 100, 100);
    // A small dummy buffer whose address is checked afterwards, to show that a failed resize keeps
    // the old buffer.
    series.m_pImage = static_cast<uint16_t*>(std::malloc(16));
    uint16_t* image = series.m_pImage;
    // The crop leaves (2^20 - 1) x 2^20 pixels, which at three 16-bit channels is about 6 TiB, so
    // the new buffer cannot be allocated.
    EXPECT_EQ(series.Resize(0, 0, (1 << 20) - 1, 1 << 20, false), MP_OUTOFMEMORY);
    EXPECT_EQ(series.m_iWidth, 1 << 20);
    EXPECT_EQ(series.m_pImage, image);
    EXPECT_EQ(progress.texts(2).size(), 1);
}
