// Area-mask opacity of prepared sets.
#include "PixelTestFixture.h"
#include "engine/steps/MP_AreaMasks.h"

namespace area_masks_test {

namespace {
constexpr int W = 200;
constexpr int H = 100;
constexpr int slot = 7;

class AreaMasks : public PixelEngineTest
{
protected:
    // Preparing before each lookup lets a changed record or panorama mode take effect; EXPECT
    // rather than ASSERT lets the lookup still run after a failed preparation.
    float opacityAt(const MP_Params& p, int x, int y)
    {
        EXPECT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
        return MP_calcGeometryMethodOpacity(x, y, W, H, slot, &p);
    }
};
} // namespace

TEST_F(AreaMasks, NoSetsGiveFullOpacity)
{
    MP_Params p = emptyRecord();
    ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
    // With no sets, preparation reports that no geometry is needed, and every pixel keeps full
    // opacity.
    EXPECT_EQ(MP_preparedGeometryNeeded(), 0);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(10, 10, W, H, slot, &p), 1.0f);
}

TEST_F(AreaMasks, SetOpacityCases)
{
    struct Set
    {
        // Mode 1 adds to the positive list and mode 2 to the negative one; cx and cy are centre
        // fractions, so 0.5, 0.5 lands on pixel 100, 50 of the 200 x 100 image.
        float mode, intensity, cx, cy;
    };
    struct Case
    {
        const char* what;
        std::vector<Set> sets;
        int x, y;
        float expected;
    };
    // Inside a positive set the result is its intensity and outside it is 0. Inside a negative set
    // it is 1 - intensity (0.6 gives 0.4) and outside it is 1. Overlapping positives take the
    // maximum, and a 0.25 negative over a full positive leaves 0.75.
    const Case cases[] = {
        {"positive centre", {{1, 0.8f, 0.5f, 0.5f}}, 100, 50, 0.8f},
        {"positive outside", {{1, 0.8f, 0.5f, 0.5f}}, 5, 50, 0.0f},
        {"positive, other rows", {{1, 0.8f, 0.5f, 0.5f}}, 100, 2, 0.0f},
        {"negative centre", {{2, 0.6f, 0.5f, 0.5f}}, 100, 50, 0.4f},
        {"negative outside", {{2, 0.6f, 0.5f, 0.5f}}, 5, 50, 1.0f},
        {"overlap takes the larger", {{1, 0.5f, 0.5f, 0.5f}, {1, 0.7f, 0.5f, 0.5f}}, 100, 50, 0.7f},
        {"negative cuts positive", {{1, 1.0f, 0.5f, 0.5f}, {2, 0.25f, 0.5f, 0.5f}}, 100, 50, 0.75f},
        {"below low clipping", {{1, 0.002f, 0.5f, 0.5f}}, 100, 50, 0.0f},
        {"intensity caps", {{1, 0.5f, 0.5f, 0.5f}}, 100, 50, 0.5f},
        {"other mode counts in no list", {{3, 0.5f, 0.5f, 0.5f}}, 100, 50, 1.0f},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty record, so no sets carry over from the previous case.
        MP_Params p = emptyRecord();
        int i = 0;
        for (const Set& s : c.sets)
            setMaskSet(p, slot, i++, s.mode, 0.1f, 0.2f, 0.5f, 0.5f, s.intensity, s.cx, s.cy);
        // The case name is printed with any failure, so a broken row can be found in the table.
        EXPECT_NEAR(opacityAt(p, c.x, c.y), c.expected, 1e-6f) << c.what;
    }
}

TEST_F(AreaMasks, SoftEdgeFallsOffMonotonically)
{
    MP_Params p = emptyRecord();
    setMaskSet(p, slot, 0, 1, 0.25f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f);
    ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
    // The first value is 2.0, above any opacity, so the first comparison always passes.
    float last = 2.0f;
    for (int x = 100; x < W; ++x) {
        const float a = MP_calcGeometryMethodOpacity(x, 50, W, H, slot, &p);
        EXPECT_LE(a, last) << x;
        last = a;
    }
    // By the right border the falloff has reached exactly 0.
    EXPECT_EQ(last, 0.0f);
}

TEST_F(AreaMasks, PanoramaWrapsHorizontally)
{
    MP_Params p = emptyRecord();
    // The set is centred at x fraction 0.02, about 4 pixels from the left edge, so the rightmost
    // column is far from it unless distance is measured across the seam.
    setMaskSet(p, slot, 0, 1, 0.05f, 0.2f, 1.0f, 0.5f, 1.0f, 0.02f, 0.5f);
    EXPECT_EQ(opacityAt(p, W - 1, 50), 0.0f);
    // Panorama mode is global state; opacityAt prepares again, so the new mode is used.
    MP_UI_SetPanoramaMode(1);
    EXPECT_GT(opacityAt(p, W - 1, 50), 0.5f);
    // No vertical wrap.
    setMaskSet(p, slot, 0, 1, 0.05f, 0.05f, 1.0f, 0.5f, 1.0f, 0.5f, 0.02f);
    EXPECT_EQ(opacityAt(p, 100, H - 1), 0.0f);
}

TEST_F(AreaMasks, PreparationLeavesRecordAndRepeats)
{
    MP_Params p = emptyRecord();
    setMaskSet(p, slot, 0, 1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f);
    setMaskSet(p, slot, 3, 2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f);
    // A byte copy, compared by memcmp below, proves that preparation never writes into the record.
    const MP_Params before = p;
    std::vector<float> first, second;
    // Preparing twice over the same record must give identical opacities, so nothing from the
    // first preparation may leak into the second.
    for (auto* out : {&first, &second}) {
        ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
        for (int y = 0; y < H; y += 3)
            for (int x = 0; x < W; x += 3)
                out->push_back(MP_calcGeometryMethodOpacity(x, y, W, H, slot, &p));
    }
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    EXPECT_EQ(first, second);
}

TEST_F(AreaMasks, ThreadCountDoesNotChangeOpacity)
{
    MP_Params p = emptyRecord();
    setMaskSet(p, slot, 0, 1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f);
    setMaskSet(p, slot, 1, 1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f);
    setMaskSet(p, slot, 2, 2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f);
    std::vector<float> results[2];
    // The engine is restarted with 1 and then 7 threads; the two full opacity grids must match bit
    // for bit.
    const int threads[2] = {1, 7};
    for (int k = 0; k < 2; ++k) {
        startEngine(threads[k]);
        ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                results[k].push_back(MP_calcGeometryMethodOpacity(x, y, W, H, slot, &p));
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(AreaMasks, MaskOverlayRows)
{
    constexpr int w = 4, h = 2;
    uint16_t image[w * h * 3];
    uint16_t lum[w * h], mask[w * h];
    // A flat curve of 1.0 at each of the 65536 levels.
    std::vector<float> curve(65536, 1.0f);
    for (int i = 0; i < w * h; ++i) {
        image[3 * i] = 257;
        image[3 * i + 1] = 1000;
        image[3 * i + 2] = 65535;
        lum[i] = uint16_t(i * 1000);
        mask[i] = 16384;
    }
    MP_Params p = emptyRecord();
    MP_MaskBlendJob job;
    job.width = w;
    job.height = h;
    job.image = image;
    job.luminance = lum;
    job.mask = mask;
    job.curve = curve.data();
    // The task spans rows 0 to h and columns up to w, so one call covers the whole 4 x 2 image.
    TaskFuncParams task;
    task.ystart = 0;
    task.yend = h;
    task.xend = w;
    task.params = &p;
    task.context = &job;
    // Strength 0 leaves every sample as it is.
    MP_calcMaskBlendRows(task);
    EXPECT_EQ(image[0], 257);
    EXPECT_EQ(image[1], 1000);
    // Full strength replaces the channels by the grey level M = 16383 * 16384 >> 14.
    job.strength = 16384;
    MP_calcMaskBlendRows(task);
    for (int i = 0; i < w * h * 3; ++i)
        EXPECT_NEAR(image[i], 16383, 1) << i;
}

TEST_F(AreaMasks, WholeRowsMatchSinglePixels)
{
    // Overlapping positive and negative sets, some reaching past the borders,
    // with and without the horizontal wrap.
    MP_Params p = emptyRecord();
    // Twelve sets: every third one (i % 3 == 2) is negative, intensities run from 0.3 to 0.85, and
    // centres reach x 0.88 and y 0.99.
    for (int i = 0; i < 12; ++i)
        setMaskSet(p, slot, i, i % 3 == 2 ? 2 : 1, 0.05f + 0.03f * float(i % 5), 0.1f + 0.05f * float(i % 4),
                   0.2f * float(i % 6), 0.15f * float(i % 7), 0.3f + 0.05f * float(i), 0.08f * float(i), 0.09f * float(i));
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
        // scratch is working space for the row function; row receives one opacity per column.
        std::vector<float> row(W), scratch(W);
        int differing = 0, partial = 0;
        for (int y = 0; y < H; ++y) {
            // The same row lists feed both the whole-row path and the single-pixel path.
            const MP_GeometryRow lists = MP_geometryRow(y);
            MP_geometryRowOpacities(lists, row.data(), scratch.data(), W);
            for (int x = 0; x < W; ++x) {
                // The comparison is exact: the row path must equal the per-pixel path bit for bit.
                differing += row[size_t(x)] != MP_geometryOpacity(x, lists);
                partial += row[size_t(x)] > 0.0f && row[size_t(x)] < 1.0f;
            }
        }
        EXPECT_EQ(differing, 0) << panorama;
        // More than a tenth of the pixels must be strictly between 0 and 1, so the soft edges are
        // really exercised.
        EXPECT_GT(partial, W * H / 10) << panorama;
    }
    // Panorama mode is global, so it is put back to 0 for later tests.
    MP_UI_SetPanoramaMode(0);
}

} // namespace area_masks_test
