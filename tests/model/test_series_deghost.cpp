/*
 * Checks CExposureSeries::DeGhost on grey three-channel 16-bit scenes made of a textured
 * background and a striped square, which may sit elsewhere in a second exposure. Each test builds
 * a series from exposureOf and makes the first exposure master with masterFirst. It runs DeGhost
 * with stdout captured, then reads the ghost weight maps through mapOf and lowest and the progress
 * records through lastFraction. Engine settings a test changes (MTB size, panorama mode) are reset
 * to 4 and 0 afterwards. One test rebuilds the expected maps from the engine's reference, weight
 * and blur kernels to pin the size of the blur box.
 */
#include "ModelFixture.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignServices.h"
#include "engine/steps/MP_BoxBlur.h"
#include "model/series/CExposureSeries.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace series_deghost_test {

namespace {

// At 40 px the square is narrower than the 48 px move used below, so its old place (x 100 to 139)
// and new place (x 148 to 187) do not overlap.
constexpr int W = 480, H = 320, Square = 40;

// A scene of 16 px blocks of scattered greys with a striped square whose
// top-left corner is (sx, sy).
std::vector<uint16_t> scene(int sx, int sy)
{
    std::vector<uint16_t> img(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // k depends only on the 16 px block indices, so each 16 x 16 block is one flat grey.
            uint32_t k = uint32_t(x / 16) * 73856093u ^ uint32_t(y / 16) * 19349663u;
            k = (k ^ (k >> 13)) * 0x5bd1e995u;
            // (k >> 8) % 40000 lies in 0..39999, so background greys span 10000..49999 and never
            // equal the square's 2000 or 63000.
            uint16_t v = uint16_t(10000 + (k >> 8) % 40000);
            if (x >= sx && x < sx + Square && y >= sy && y < sy + Square)
                v = (x - sx) / 4 % 2 ? 63000 : 2000;
            // All three channels get v, so every pixel is grey.
            for (int c = 0; c < 3; ++c)
                img[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] = v;
        }
    return img;
}

template <typename T>
T* copyOf(const std::vector<T>& v)
{
    // The copy is malloc'd and belongs to whoever stores the pointer.
    auto* p = static_cast<T*>(std::malloc(v.size() * sizeof(T)));
    std::memcpy(p, v.data(), v.size() * sizeof(T));
    return p;
}

// An exposure whose image and preview (of the same size) are img, with
// zeroed ghost maps.
CExposure* exposureOf(const std::vector<uint16_t>& img, const QString& name)
{
    auto* e = new CExposure;
    e->m_iWidth = e->m_iPreviewWidth = W;
    e->m_iHeight = e->m_iPreviewHeight = H;
    e->m_pImage = copyOf(img);
    e->m_pPreviewImage = copyOf(img);
    // calloc zeroes the maps, so every pixel starts with weight 0; two bytes per int16_t.
    e->m_pGhostWeightMap = static_cast<int16_t*>(std::calloc(size_t(W) * H, 2));
    e->m_pGhostWeightMapPreview = static_cast<int16_t*>(std::calloc(size_t(W) * H, 2));
    e->m_sFileName = name;
    e->m_fAvgLuminance = 0.4f;
    return e;
}

// Makes the first exposure the master, whatever the series chose.
void masterFirst(CExposureSeries& series)
{
    // Sets the flag on every exposure as well as m_pMaster, so the two agree.
    for (CExposure* e : series.m_vExposures)
        e->m_bMaster = e == series.m_vExposures.front();
    series.m_pMaster = series.m_vExposures.front();
}

std::vector<int16_t> mapOf(const int16_t* map)
{
    return std::vector<int16_t>(map, map + size_t(W) * H);
}

int16_t lowest(const std::vector<int16_t>& map, int x0, int y0, int x1, int y1)
{
    // Starting at 0 makes the result min(0, smallest value) over the half-open box [x0, x1) x [y0,
    // y1): a box with only zero or positive weights reports 0, while stamps show as negative
    // values.
    int16_t v = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            v = std::min(v, map[size_t(y) * W + size_t(x)]);
    return v;
}

// The last fraction reported on the de-ghosting step.
float lastFraction(RecordingProgress& progress)
{
    // -1 stays when no record of that step exists, so a missing report fails any comparison with
    // 1.0.
    float f = -1.0f;
    for (const ProgressRecord& r : progress.records)
        if (r.step == 8)
            f = r.fraction;
    return f;
}

} // namespace

using SeriesDeGhost = ModelTest;

// With no second exposure there is nothing to compare: both maps must come back unchanged, the MTB
// size set here must survive DeGhost, and completion must still be reported.
TEST_F(SeriesDeGhost, AMasterAloneGetsNoJobAndNoBlur)
{
    CExposureSeries series;
    series.AppendExposure(exposureOf(scene(100, 140), "a.tif"));
    masterFirst(series);
    CExposure* master = series.m_vExposures.front();
    // One marked pixel in each map: a stamp or a blur would change them.
    master->m_pGhostWeightMap[size_t(160) * W + 120] = -20000;
    master->m_pGhostWeightMapPreview[size_t(160) * W + 120] = -20000;
    const std::vector<int16_t> full = mapOf(master->m_pGhostWeightMap);
    const std::vector<int16_t> preview = mapOf(master->m_pGhostWeightMapPreview);
    // 6 differs from the 4 restored below, so the check after DeGhost shows that DeGhost leaves
    // this setting as it found it.
    MP_UI_SetAlignMTBSize(6);
    ::testing::internal::CaptureStdout();
    series.DeGhost(0.5f);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    // Put back before the expectations so later tests see 4.
    MP_UI_SetAlignMTBSize(4);
    EXPECT_EQ(mapOf(master->m_pGhostWeightMap), full);
    EXPECT_EQ(mapOf(master->m_pGhostWeightMapPreview), preview);
    EXPECT_EQ(lastFraction(progress), 1.0f);
}

TEST_F(SeriesDeGhost, AMovedSquareIsStampedAndBlurredAnIdenticalCopyIsNot)
{
    const float strength = 0.5f;
    const struct
    {
        int moveX;
        bool stamped;
    } cases[] = {{48, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveX);
        CExposureSeries series;
        series.AppendExposure(exposureOf(scene(100, 140), "a.tif"));
        series.AppendExposure(exposureOf(scene(100 + c.moveX, 140), "b.tif"));
        ASSERT_EQ(series.m_vExposures.size(), 2u);
        masterFirst(series);
        const CExposure* master = series.m_vExposures[0];
        const CExposure* other = series.m_vExposures[1];
        ::testing::internal::CaptureStdout();
        series.DeGhost(strength);
        ::testing::internal::GetCapturedStdout();
        const std::vector<int16_t> full = mapOf(other->m_pGhostWeightMap);
        const std::vector<int16_t> preview = mapOf(other->m_pGhostWeightMapPreview);
        // The master is compared against itself, so its maps stay all zero in both cases.
        for (const int16_t* m : {master->m_pGhostWeightMap, master->m_pGhostWeightMapPreview})
            EXPECT_EQ(std::count(m, m + size_t(W) * H, 0), std::ptrdiff_t(W) * H) << "the master is never stamped";
        if (!c.stamped) {
            EXPECT_EQ(std::count(full.begin(), full.end(), 0), std::ptrdiff_t(W) * H);
            EXPECT_EQ(std::count(preview.begin(), preview.end(), 0), std::ptrdiff_t(W) * H);
            continue;
        }
        // Both places must be stamped, the old one at x 100 and the new one at x 148, in the full
        // and preview maps alike; columns 420..479 lie more than 230 px right of the new square.
        for (const auto* map : {&full, &preview})
            for (int left : {100, 100 + c.moveX}) {
                EXPECT_LT(lowest(*map, left, 140, left + Square, 140 + Square), -8000) << left;
                // Far to the right of both places the map stays zero.
                EXPECT_EQ(lowest(*map, 420, 0, W, H), 0);
            }

        // The maps are the stamps softened by a box of
        // max(W, H) x (0.5 - 0.48 s) x 0.48 - 1 in two passes.
        MP_UI_SetAlignMTBSize(4);
        MP_UI_SetDeGhostLocal(0);
        std::vector<uint8_t> reference(size_t(W) * H);
        float lower = 0.0f, upper = 0.0f;
        // lower and upper are outputs this test does not check.
        MP_CalcDeGhostReferenceMTB(master->m_pPreviewImage, reference.data(), W, H, &lower, &upper);
        std::vector<int16_t> stampedFull(size_t(W) * H, 0), stampedPreview(size_t(W) * H, 0);
        // The stamp comes from the other exposure's preview; since preview and full size are both
        // W x H here, one call fills both maps, and 1 means it succeeded.
        ASSERT_EQ(MP_CalcDeGhostWeights(W, H, W, H, other->m_pPreviewImage, reference.data(), stampedPreview.data(),
                                        stampedFull.data(), strength),
                  1);
        // The map is taken by value so each call blurs a fresh copy of the stamps; p[0][0] holds
        // the box and p[1][0] the two passes.
        const auto blurred = [](std::vector<int16_t> map, float box) {
            MP_Params p;
            std::memset(&p, 0, sizeof p);
            p.p[0][0] = box;
            p.p[1][0] = 2.0f;
            MP_BlurShortParams(W, H, map.data(), map.data(), 2, 2, &p);
            return map;
        };
        // With strength 0.5: 480 x (0.5 - 0.24) = 124.8, times 0.48 is 59.904, minus 1 gives a box
        // of about 58.9.
        const float box = float(std::max(W, H)) * (0.5f - 0.48f * strength) * 0.48f - 1.0f;
        EXPECT_EQ(full, blurred(stampedFull, box));
        EXPECT_EQ(preview, blurred(stampedPreview, box));
        // A box 8 larger must give different maps, so the equalities above pin the box and not
        // just any softening.
        EXPECT_NE(full, blurred(stampedFull, box + 8.0f)) << "the reference tells the box apart";
    }
}

TEST_F(SeriesDeGhost, InPanoramaModeAStampAtTheLeftEdgeReachesTheRightEdge)
{
    // Both squares touch the left edge (x 0..39), at rows 100..139 and 160..199, so the stamps
    // cover rows 100..199 next to column 0.
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        CExposureSeries series;
        series.AppendExposure(exposureOf(scene(0, 100), "a.tif"));
        series.AppendExposure(exposureOf(scene(0, 160), "b.tif"));
        masterFirst(series);
        MP_UI_SetDeGhostPanorama(panorama);
        ::testing::internal::CaptureStdout();
        series.DeGhost(0.5f);
        ::testing::internal::GetCapturedStdout();
        // Reset before the checks so later tests run without panorama mode.
        MP_UI_SetDeGhostPanorama(0);
        const std::vector<int16_t> full = mapOf(series.m_vExposures[1]->m_pGhostWeightMap);
        EXPECT_LT(lowest(full, 0, 100, Square, 200), -8000);
        // Only the last column, rows 100..199: panorama mode treats the left and right edges as
        // joined, so the softened stamp must reach here only when it is on.
        const int16_t rightEdge = lowest(full, W - 1, 100, W, 200);
        if (panorama)
            EXPECT_LT(rightEdge, 0);
        else
            EXPECT_EQ(rightEdge, 0);
    }
}

// Buffers of a preview size no allocation can give: each step skips its
// work, and the de-ghosting still reports completion.
TEST_F(SeriesDeGhost, FailedAllocationsSkipTheWork)
{
    CExposureSeries series;
    series.AppendExposure(exposureOf(scene(100, 140), "a.tif"));
    // The square moved by 48, so with real buffers the other exposure would be stamped.
    series.AppendExposure(exposureOf(scene(148, 140), "b.tif"));
    masterFirst(series);
    CExposure* other = series.m_vExposures[1];
    // A marker value: with no bitmap buffers CalcGlobalHDRWeights must leave it as it is.
    other->m_fGlobalWeight = 0.25f;
    auto* candidate = exposureOf(scene(100, 140), "c.tif");
    // A 2^21 x 2^21 preview is 2^42 pixels, so every per-pixel allocation fails.
    constexpr int Huge = 1 << 21;
    const auto previewSize = [&](int w, int h) {
        // The candidate gets the same sizes so Similarity also fails to allocate.
        series.m_iPreviewWidth = candidate->m_iPreviewWidth = w;
        series.m_iPreviewHeight = candidate->m_iPreviewHeight = h;
    };
    previewSize(Huge, Huge);
    MP_UI_SetAlignMTBSize(6);
    ::testing::internal::CaptureStdout();
    series.DeGhost(0.5f);
    series.CalcGlobalHDRWeights(3);
    const float similarity = series.Similarity(candidate);
    ::testing::internal::GetCapturedStdout();
    // The real sizes go back before the candidate is deleted and the series is destroyed.
    previewSize(W, H);
    delete candidate;
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    MP_UI_SetAlignMTBSize(4);
    EXPECT_EQ(lastFraction(progress), 1.0f);
    EXPECT_EQ(lowest(mapOf(other->m_pGhostWeightMap), 0, 0, W, H), 0) << "no reference bitmap, no stamp";
    EXPECT_EQ(other->m_fGlobalWeight, 0.25f) << "no bitmap buffers, no weight";
    EXPECT_EQ(similarity, 0.0f);
}

} // namespace series_deghost_test
