// The oil paint's grid and vote, the abstract painting's iterations and
// winners, the light drawing's edges, layer and mix, and the buffer failures
// of the two kernels that allocate their own images.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"

#include <QThreadPool>

#include <cmath>

namespace {

using drawing::Image;
using ArtPaintLight = art_cells::KernelTest;

// ---- oil paint ----------------------------------------------------------------------------

TEST_F(ArtPaintLight, OilSmallestRadiusSamplesTheGridOfItsLoopStep)
{
    // A dark row on a bright ground: with loop step 1 the rows -1, 0, 1 are
    // sampled and the row becomes (3 dark + 6 bright) / 9; with step 2 only
    // rows -1 and 1, all bright, and the row disappears.
    const int w = 9, h = 7;
    const Image src = kit::make(w, h, [](int, int y, int) { return y == 3 ? 10000 : 50000; });
    RecordBuilder b = drawing::oilRecord(0.0f);
    for (int step : {1, 2}) {
        b.record().loopstep = step;
        const Image out = kit::run(drawing::oil, src, w, h, b.record());
        EXPECT_EQ(kit::at(out, w, 4, 3)[0], step == 1 ? (3 * 10000 + 6 * 50000) / 9 : 50000) << step;
        EXPECT_EQ(drawing::oilRadiusAndStep(b.record()), std::make_pair(1, step));
        EXPECT_EQ(drawing::oilRows(1, step, 3, h, false), step == 1 ? std::vector<int>({-1, 0, 1}) : std::vector<int>({-1, 1}));
    }
}

TEST_F(ArtPaintLight, OilFlatAreasAndStraightEdges)
{
    const int w = 64, h = 48;
    // Flat images of values whose mean in float (sum x 1/n) truncates a unit
    // below the value for some footprint sizes: the mean is taken exactly.
    for (int v : {3, 257, 4097, 40001, 65535}) {
        const Image flat = kit::constant(w, h, v, v, v);
        EXPECT_EQ(kit::run(drawing::oil, flat, w, h, drawing::oilRecord(0.02f).record()), flat) << v;
    }
    // The bright column on a straight edge keeps its colour.
    const Image edge = kit::stepEdge(w, h, 32, 20000, 50000);
    const Image out = kit::run(drawing::oil, edge, w, h, drawing::oilRecord(0.02f).record());
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(kit::at(out, w, 32, y)[0], 50000) << y;
}

TEST_F(ArtPaintLight, OilScalarReferenceAgreesInBothPanoramaModes)
{
    struct Size
    {
        int w, h;
        float radius;
        int step;
    };
    // radius 0.012: K = 6; on 5 x 9 the rows reach past the width.
    for (const Size z : {Size{32, 24, 0.012f, 1}, Size{32, 24, 0.012f, 2}, Size{5, 9, 0.014f, 1}}) {
        const Image src = art_cells::pictureLike(z.w, z.h);
        for (int panorama : {0, 1})
            for (int blended : {0, 1}) {
                SCOPED_TRACE(std::to_string(z.w) + " step " + std::to_string(z.step) + (panorama ? " panorama" : "") +
                             (blended ? " blend" : ""));
                MP_UI_SetPanoramaMode(panorama);
                RecordBuilder b = drawing::oilRecord(z.radius);
                b.record().loopstep = z.step;
                if (blended) {
                    MaskSetValues m;
                    m.width = 0.4f;
                    b.maskSet(2, 0, m).combo(1, 12.0f, 60.0f);
                }
                EXPECT_EQ(kit::run(drawing::oil, src, z.w, z.h, b.record()),
                          drawing::oilReference(src, z.w, z.h, b.record(), panorama));
            }
    }
    MP_UI_SetPanoramaMode(0);
}

// ---- abstract painting -----------------------------------------------------------------------

TEST_F(ArtPaintLight, AbstractOneIterationAtBrushZeroOrSmallPreview)
{
    // A ramp rising to the right: after one iteration every interior pixel
    // carries the colour of the column to its right.
    const int w = 40, h = 12;
    const Image src = kit::rampX(w, h, 2000, 1200);
    for (const auto& [brush, scale] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.1f}}) {
        const Image out = kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(brush, 0.0f, scale).record());
        for (int y = 1; y < h - 1; ++y)
            for (int x = 2; x < w - 4; ++x)
                ASSERT_EQ(kit::at(out, w, x, y)[0], kit::at(src, w, x + 1, y)[0]) << brush << " " << x << "," << y;
    }
    // More iterations move the colour further.
    const Image two = kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(1.5f / 49.0f, 0.0f).record());
    EXPECT_EQ(kit::at(two, w, 10, 5)[0], kit::at(src, w, 12, 5)[0]);
}

TEST_F(ArtPaintLight, AbstractHardSmoothingTakesExactlyTheWinnersColour)
{
    const int w = 30, h = 20;
    Image src = kit::random(w, h, 21, 0, 30000);
    // A bright local maximum of the plane keeps its colour through every iteration.
    uint16_t* peak = &src[(size_t(10) * w + 12) * 3];
    peak[0] = 65000;
    peak[1] = 64000;
    peak[2] = 2000;
    const Image one = kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(0.0f, 0.0f).record());
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = std::equal(kit::at(one, w, x, y), kit::at(one, w, x, y) + 3, kit::at(src, w, x + dx, y + dy));
            EXPECT_TRUE(found) << x << "," << y;
        }
    const Image many = kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(1.0f, 0.0f).record());
    EXPECT_TRUE(std::equal(peak, peak + 3, kit::at(many, w, 12, 10)));
    // Soft smoothing keeps a share of the pixel's own colour.
    EXPECT_NE(kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(0.0f, 0.7f).record()), one);
}

TEST_F(ArtPaintLight, AbstractNarrowImagesComeBackUnchanged)
{
    for (const auto& [w, h] : {std::pair{2, 5}, std::pair{5, 2}, std::pair{1, 1}}) {
        const Image src = kit::random(w, h, 4);
        EXPECT_EQ(kit::run(drawing::abstract, src, w, h, drawing::abstractRecord(1.0f, 0.3f).record()), src)
            << w << " x " << h;
    }
}

// ---- light drawing -------------------------------------------------------------------------

// The edge image: the source times the rescaled gradient of the channel means.
Image edgeReference(const Image& src, int w, int h, float k)
{
    Image out(src.size());
    const auto mean = [&](int x, int y) {
        const uint16_t* p = kit::at(src, w, std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
        return float(int(p[0]) + int(p[1]) + int(p[2])) / 3.0f * MP_INV65535;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float gy = (mean(x - 1, y - 1) + 3.0f * mean(x, y - 1) + mean(x + 1, y - 1)) -
                             (mean(x - 1, y + 1) + 3.0f * mean(x, y + 1) + mean(x + 1, y + 1));
            const float gx = (mean(x - 1, y - 1) + 3.0f * mean(x - 1, y) + mean(x - 1, y + 1)) -
                             (mean(x + 1, y - 1) + 3.0f * mean(x + 1, y) + mean(x + 1, y + 1));
            const float H = std::clamp((std::sqrt(gx * gx + gy * gy) - k) / (1.0f - k), 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(int(float(kit::at(src, w, x, y)[c]) * H));
        }
    return out;
}

TEST_F(ArtPaintLight, LightWithoutSmoothingIsTheWeightedEdgeImage)
{
    // One iteration, no blur; saturation in the middle, no source share:
    // min(1, c x layer) with layer = trunc(edge x 0.3 s^0.85), borders
    // taking their own row or column for missing neighbours.
    const int w = 37, h = 23;
    const Image src = art_cells::pictureLike(w, h);
    for (float s : {1.0f, 0.5f}) {
        RecordBuilder b = drawing::lightRecord(0.75f, 0.25f, 0.5f, 0.0f, 0.0f, s);
        const Image out = kit::run(drawing::light, src, w, h, b.record());
        const Image edges = edgeReference(src, w, h, 0.25f * 0.95f);
        const float weight = std::pow(s, 0.85f) * (0.3f - 0.0f * 0.01f);
        const float c = (1.0f - s * 0.3f) * (0.75f * 6.0f);
        for (size_t i = 0; i < src.size(); ++i) {
            const int layer = std::min(65535, int(float(edges[i]) * weight + 0.0f));
            const float e = std::min(1.0f, c * (float(layer) * MP_INV65535));
            ASSERT_EQ(out[i], e == float(src[i]) * MP_INV65535 ? src[i] : int(e * 65535.0f)) << s << " " << i;
        }
    }
}

TEST_F(ArtPaintLight, LightHighestContrastKeepsOnlySteepEdges)
{
    // A gentle ramp (gradient 0.11) and a hard step of full height.
    const int w = 40, h = 10;
    const Image src = kit::make(w, h, [](int x, int, int) { return x < 30 ? x * 500 : 65535; });
    const Image out = kit::run(drawing::light, src, w, h, drawing::lightRecord(0.75f, 1.0f, 0.5f, 0.0f).record());
    for (int y = 0; y < h; ++y) {
        for (int x = 1; x < 28; ++x)
            ASSERT_EQ(kit::at(out, w, x, y)[0], 0) << x;
        EXPECT_GT(kit::at(out, w, 30, y)[0], 0);
    }
}

TEST_F(ArtPaintLight, LightZeroIntensityIsBlackAndFlatImagesKeepTheSourceShare)
{
    const int w = 21, h = 13;
    const Image src = art_cells::pictureLike(w, h);
    const Image black = kit::run(drawing::light, src, w, h, drawing::lightRecord(0.0f, 0.25f, 0.5f, 0.5f, 0.0f).record());
    EXPECT_TRUE(std::all_of(black.begin(), black.end(), [](uint16_t v) { return v == 0; }));
    const Image flat = kit::constant(w, h, 10000, 30000, 65535);
    const Image out = kit::run(drawing::light, flat, w, h, drawing::lightRecord(0.75f, 0.25f, 0.3f, 0.5f, 0.4f).record());
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_EQ(out[i], int(0.4f * (float(flat[i]) * MP_INV65535) * 65535.0f)) << i;
}

// ---- buffers ---------------------------------------------------------------------------------

TEST_F(ArtPaintLight, EachBufferFailureReturnsMinusOneAndLeavesTheTarget)
{
    // 4000 x 3000: the plane takes 24 MB, each image 72 MB.
    const int w = 4000, h = 3000;
    const Image src(size_t(w) * h * 3, 1000);
    struct Case
    {
        const char* name;
        size_t headroomMB;
    };
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    for (const Case& k : {Case{drawing::abstract, 8}, Case{drawing::abstract, 50}, Case{drawing::abstract, 120},
                          Case{drawing::light, 8}, Case{drawing::light, 100}}) {
        const MP_Params p = k.name == drawing::light ? drawing::lightRecord().record() : drawing::abstractRecord().record();
        const Image warm = kit::random(16, 16, 1);
        kit::run(k.name, warm, 16, 16, p);
        Image dst(src.size(), 7);
        bool limited = false;
        const int r = kit::withLimitedMemory(k.headroomMB << 20, &limited, [&] {
            return MP_CalcKernelByName(k.name, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.name << " " << k.headroomMB;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << k.name;
    }
}

} // namespace
