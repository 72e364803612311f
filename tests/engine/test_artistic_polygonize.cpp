// The polygon mosaic: grid, vertices, triangles and labels on their own, the
// edge snap, one-polygon images, the merge, exact means, structure, outlines,
// relief and the buffer failures.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"
#include "ProgressRecorder.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/kernels/artistic/MP_ArtisticKernels.h"
#include "engine/kernels/artistic/MP_Polygonize.h"

#include <QThreadPool>

#include <set>

namespace {

using drawing::Image;
using ArtPolygonize = art_cells::KernelTest;
namespace pg = mp_artistic::polygon;

// Kernel name passed to kit::run and MP_CalcKernelByName by every whole-kernel test below.
const char* const polygonize = "MP_calcPixelPolygonize";

// Builds a polygon record: slider 0 held at 0, sliders 1 to 6 from the arguments, outline colour
// 0.1 grey in slot 7 and combo 8 at (0, 100); the defaults are fineness 0.505, no relief, corners
// 1, and no outline, structure or dissolve.
RecordBuilder polygonRecord(float fineness = 0.505f, float relief = 0.0f, float corners = 1.0f, float outline = 0.0f,
                            float structure = 0.0f, float dissolve = 0.0f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, 0.0f).slider(1, fineness).slider(2, relief).slider(3, corners).slider(4, outline);
    b.slider(5, structure).slider(6, dissolve).colour(7, 0.1f, 0.1f, 0.1f).combo(8, 0.0f, 100.0f);
    // Kernel widths are worked out from the record as it stands, so a caller who later changes the
    // preview scale must call this again, as the outline test does.
    MP_calcKernelWidths(1, &b.record());
    return b;
}

TEST_F(ArtPolygonize, GridVerticesTrianglesAndLabels)
{
    const int w = 100, h = 100;
    // At fineness 0 a 100 x 100 image gets 5 x 5 cells.
    const pg::Grid g = pg::gridFor(w, h, 0.0f);
    EXPECT_EQ(g.Kx, 5);
    EXPECT_EQ(g.Ky, 5);
    const std::vector<uint16_t> edges(size_t(w) * h, 0);
    std::vector<float> vx(pg::MAX_VERTICES), vy(pg::MAX_VERTICES);
    // Vertices lie on the cell corners: (5 + 1) x (5 + 1) = 36.
    EXPECT_EQ(pg::placeVertices(edges.data(), w, h, g, vx.data(), vy.data()), 36);
    std::vector<int32_t> tri(size_t(pg::MAX_TRIANGLES) * 3);
    const int n = pg::makeTriangles(g, tri.data());
    // Two triangles per cell: 5 x 5 x 2 = 50.
    EXPECT_EQ(n, 50);
    for (bool quads : {true, false}) {
        std::vector<int32_t> labels(size_t(w) * h, -1);
        // With quads each cell's two triangles share one label; the return is one less than the
        // label count checked below, 24 for 25 and 49 for 50.
        EXPECT_EQ(pg::rasterise(vx.data(), vy.data(), tri.data(), n, quads, w, h, labels.data()), quads ? 24 : 49);
        // Every pixel covered; 25 or 50 labels in use.
        EXPECT_EQ(std::count(labels.begin(), labels.end(), -1), 0);
        EXPECT_EQ(std::set<int32_t>(labels.begin(), labels.end()).size(), quads ? 25u : 50u);
    }
    // Fineness 1: 200 cells along the longer side.
    const pg::Grid fine = pg::gridFor(600, 300, 1.0f);
    EXPECT_EQ(fine.Kx, 200);
    EXPECT_EQ(fine.Ky, 100);
}

TEST_F(ArtPolygonize, BorderVerticesStayOnTheBorderAndEdgesPullVertices)
{
    const int w = 100, h = 80;
    // 100 x 80 at fineness 0 gives 5 x 4 cells, so 6 x 5 vertices.
    const pg::Grid g = pg::gridFor(w, h, 0.0f); // 5 x 4 cells
    // A vertical step at column 47: the gradient is strongest beside it.
    const Image step = kit::stepEdge(w, h, 47, 5000, 60000);
    std::vector<uint16_t> edges(size_t(w) * h, 0);
    // Strength 60000 on columns 46 and 47, 30000 on 45 and 48 and zero elsewhere, so the strongest
    // pull is on 46 and 47.
    for (int y = 0; y < h; ++y)
        for (int x = 45; x <= 48; ++x)
            edges[size_t(y) * w + x] = uint16_t(x == 46 || x == 47 ? 60000 : 30000);
    std::vector<float> vx(pg::MAX_VERTICES), vy(pg::MAX_VERTICES), fx(pg::MAX_VERTICES), fy(pg::MAX_VERTICES);
    pg::placeVertices(edges.data(), w, h, g, vx.data(), vy.data());
    const std::vector<uint16_t> flat(size_t(w) * h, 0);
    // A flat map gives each vertex's position with nothing to snap to, the reference for the
    // untouched columns.
    pg::placeVertices(flat.data(), w, h, g, fx.data(), fy.data());
    for (int l = 0; l <= g.Ky; ++l)
        for (int c = 0; c <= g.Kx; ++c) {
            // Vertices are numbered row by row, with Kx + 1 to a row.
            const int v = l * (g.Kx + 1) + c;
            if (c == 0 || c == g.Kx) {
                // Positions are normalised to 0..1, and the left and right border columns must sit
                // exactly on 0 and 1.
                EXPECT_EQ(vx[v], c == 0 ? 0.0f : 1.0f) << v;
            }
            if (l == 0 || l == g.Ky) {
                EXPECT_EQ(vy[v], l == 0 ? 0.0f : 1.0f) << v;
            }
            // Column 2's window holds the step: its vertices snap onto it.
            if (c == 2) {
                // Back to pixels through w - 1: a normalised 0.4646 becomes 0.4646 x 99 = 46.
                const int X = int(std::lround(vx[v] * float(w - 1)));
                EXPECT_TRUE(X == 46 || X == 47) << v << " at " << X;
            } else if (c != 2 && c != 3) {
                EXPECT_EQ(vx[v], fx[v]) << v; // flat: the jittered place
                EXPECT_EQ(vy[v], fy[v]) << v;
            }
        }
    (void)step;
}

TEST_F(ArtPolygonize, ImagesWithoutACellAreOnePolygonOfTheMeanColour)
{
    struct Size
    {
        int w, h;
    };
    // A 1 x 1 image and one-pixel-wide and one-pixel-high strips are included along with 10 x 100.
    for (const Size s : {Size{10, 100}, Size{1, 1}, Size{1, 7}, Size{7, 1}}) {
        const Image src = kit::random(s.w, s.h, 3);
        long long sum[3] = {};
        for (size_t i = 0; i < src.size(); ++i)
            sum[i % 3] += src[i];
        const long long n = (long long)s.w * s.h;
        // Integer division floors each channel mean.
        const Image expected = kit::make(s.w, s.h, [&](int, int, int c) { return int(sum[c] / n); });
        EXPECT_EQ(kit::run(polygonize, src, s.w, s.h, polygonRecord(0.0f).record()), expected) << s.w << " x " << s.h;
    }
}

TEST_F(ArtPolygonize, DissolveMergesOneLevelTowardsTheLowestLabel)
{
    // Means of labels 0..4; threshold 100.
    const uint16_t means[5][3] = {
        {1000, 1000, 1000}, // 0
        {1090, 1050, 1000}, // 1: within 100 of 0 in every channel -> 0
        {1180, 1100, 1000}, // 2: 180 from 0; within 100 of 1, but 1 is merged -> stays
        {1000, 1000, 1100}, // 3: exactly 100 from 0 in blue -> not merged into 0
        {1010, 1010, 1190}, // 4: within 100 of 3 -> 3
    };
    // The count argument is 4 with five rows of means, the same one-less form that rasterise
    // returns.
    std::vector<int32_t> remap(5);
    pg::dissolve(&means[0][0], 4, 100, remap.data());
    // A label merges only into a lower label that has not itself merged, and only when every
    // channel differs by strictly less than 100.
    EXPECT_EQ(remap, std::vector<int32_t>({0, 0, 2, 3, 3}));
}

TEST_F(ArtPolygonize, FlatImageKeepsItsExactValue)
{
    const int w = 1000, h = 1000;
    // Across a million pixels the mean of 1001 must come back as 1001 exactly, with no rounding
    // loss.
    const Image src = kit::constant(w, h, 1001, 1001, 1001);
    const Image out = kit::run(polygonize, src, w, h, polygonRecord(0.0f).record());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 1001; }));
}

TEST_F(ArtPolygonize, StructureRestoresTheInputLuminance)
{
    const int w = 60, h = 40;
    const Image src = kit::random(w, h, 9, 5000, 40000);
    const Image flat = kit::run(polygonize, src, w, h, polygonRecord(0.2f).record());
    // Passing structure 0 explicitly must match the default record.
    const Image same = kit::run(polygonize, src, w, h, polygonRecord(0.2f, 0.0f, 1.0f, 0.0f, 0.0f).record());
    EXPECT_EQ(flat, same);
    // At structure 1 each pixel's Rec. 601 luminance must be within 1 of the source's.
    const Image full = kit::run(polygonize, src, w, h, polygonRecord(0.2f, 0.0f, 1.0f, 0.0f, 1.0f).record());
    const auto lum = [](const uint16_t* q) { return 0.299f * float(q[0]) + 0.587f * float(q[1]) + 0.114f * float(q[2]); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_NEAR(lum(kit::at(full, w, x, y)), lum(kit::at(src, w, x, y)), 1.0f) << x << "," << y;
}

TEST_F(ArtPolygonize, OutlinesAreTwoPixelsWideAndFainterInPreviews)
{
    // Two flat halves: the polygons' boundary along the grid line shows on
    // both sides; at preview scale 0.5 the line is fainter.
    const int w = 100, h = 100;
    // The source is one flat value, so any difference from plain comes only from the outlines.
    const Image src = kit::constant(w, h, 40000, 40000, 40000);
    const Image plain = kit::run(polygonize, src, w, h, polygonRecord(0.0f).record());
    RecordBuilder full = polygonRecord(0.0f, 0.0f, 1.0f, 1.0f);
    const Image lined = kit::run(polygonize, src, w, h, full.record());
    RecordBuilder half = polygonRecord(0.0f, 0.0f, 1.0f, 1.0f);
    // After this change the widths are computed again, because polygonRecord computed them at
    // scale 1.
    half.record().previewscalingfactor = 0.5f;
    MP_calcKernelWidths(1, &half.record());
    const Image faint = kit::run(polygonize, src, w, h, half.record());
    int drawn = 0;
    // Only the red sample of each pixel is checked.
    for (size_t i = 0; i < src.size(); i += 3) {
        if (lined[i] == plain[i])
            continue;
        ++drawn;
        // 0.1 x 65535 = 6553.5, which truncates to 6553.
        EXPECT_EQ(lined[i], int(0.1f * 65535.0f)); // strength 1: the outline colour
        // At half preview scale an outline pixel lies strictly between the outline colour and the
        // plain value.
        EXPECT_GT(faint[i], lined[i]);
        EXPECT_LT(faint[i], plain[i]);
    }
    EXPECT_GT(drawn, 0);
    // Along each row, lit pixels come in pairs (both sides of a boundary).
    for (int y = 10; y < h - 10; y += 7) {
        int run = 0;
        // x runs up to w inclusive, so a run that reaches the right edge is still closed and
        // checked.
        for (int x = 0; x <= w; ++x) {
            const bool lit = x < w && kit::at(lined, w, x, y)[0] != kit::at(plain, w, x, y)[0];
            if (lit) {
                ++run;
            } else if (run > 0) {
                EXPECT_GE(run, 2) << x << "," << y;
                run = 0;
            }
        }
    }
}

TEST_F(ArtPolygonize, ReliefIsTheWaxPictureOfThePolygonImage)
{
    const int w = 80, h = 60;
    const Image src = art_cells::pictureLike(w, h);
    // Not const, because wax paint below overwrites it in place.
    Image flat = kit::run(polygonize, src, w, h, polygonRecord(0.3f).record());
    const Image relief = kit::run(polygonize, src, w, h, polygonRecord(0.3f, 0.5f).record());
    RecordBuilder wax = drawing::base();
    wax.slider(0, 0.25f).slider(1, 0.5f).position(2, 0.42f, 0.42f).combo(3, 0.0f, 100.0f);
    // int(1.0 x 12.5 x 1.0) is 12.
    MP_calcKernelWidths(int(1.0f * 12.5f * 1.0f), &wax.record());
    ASSERT_EQ(MP_calcPixelWaxPaint(w, h, flat.data(), flat.data(), 6, 6, &wax.record()), MP_SUCCESS);
    // Relief 0.5 must equal the relief-free polygon image run through wax paint with the record
    // above.
    EXPECT_EQ(relief, flat);
}

TEST_F(ArtPolygonize, AStoppedReliefEndsTheCallWithItsCode)
{
    // The abort raised at the outline's report (0.5): the relief returns
    // MP_ABORTED, which ends the call before the target is written.
    struct AbortAtHalf : ProgressRecorder
    {
        void ProgressSendMessage(int stepId, const QString& text, int value, float fraction) override
        {
            ProgressRecorder::ProgressSendMessage(stepId, text, value, fraction);
            // The check is 0.49 rather than 0.5, so a report of 0.5 that is a hair low after float
            // rounding still raises the abort.
            if (fraction >= 0.49f)
                MP_UI_SetAbort(1);
        }
    } stopper;
    const int w = 60, h = 40;
    const Image src = art_cells::pictureLike(w, h);
    // Sample value 7 marks the target, showing whether the kernel wrote to it.
    Image out(src.size(), 7);
    RecordBuilder b = polygonRecord(0.3f, 0.5f);
    const int r = MP_CalcKernelByName(polygonize, w, h, src.data(), out.data(), 6, 6, &b.record(), 4, 0.0f, 1.0f);
    // The abort flag is cleared at once so later tests are not stopped.
    MP_UI_SetAbort(0);
    EXPECT_EQ(r, MP_ABORTED);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
    // The last report is the 0.5 that raised the abort; nothing is reported after it.
    EXPECT_FLOAT_EQ(stopper.fractions().back(), 0.5f);
}

TEST_F(ArtPolygonize, EachBufferFailureReturnsMinusOne)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    // 3000 x 2000: the polygon image 36 MB, the plane and the labels 24 MB
    // each, the edges 12 MB.
    const int w = 3000, h = 2000;
    const Image src(size_t(w) * h * 3, 1000);
    // A negative expiry means pool threads never expire, so the threads started by the warm-up run
    // stay alive into the limited runs.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    const MP_Params p = polygonRecord(0.0f).record();
    // A warm-up run on a 16 x 16 image, before any limit is set.
    kit::run(polygonize, kit::random(16, 16, 1), 16, 16, p);
    // Taken in the order the comment lists them, the buffers add up to 36, 60, 84 and 96 MB; 8,
    // 50, 70 and 90 MB each fall short of a different total.
    for (size_t headroomMB : {8, 50, 70, 90}) {
        Image dst(src.size(), 7);
        bool limited = false;
        // MB to bytes: 8 << 20 = 8388608.
        const int r = kit::withLimitedMemory(headroomMB << 20, &limited, [&] {
            return MP_CalcKernelByName(polygonize, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        // If the address-space limit could not be applied, the results mean nothing, so the test
        // is skipped.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << headroomMB;
        // On failure the target must keep its sentinel value of 7.
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; })) << headroomMB;
    }
}

} // namespace
