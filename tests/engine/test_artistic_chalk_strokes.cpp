// The chalk drawing, the hatching and the ornament: chalk colours, paper,
// texture period and failures; hatching weights, the untouched last row and
// source, and a scalar reference; the ornament's symmetry, untouched pixels
// and a scalar reference; and what all three share (thread counts, repeated
// runs, in place, area masks, abort).
#include "AddressSpaceLimit.h"
#include "ArtisticMaskCheck.h"
#include "ArtisticStrokeReferences.h"
#include "KernelRunCheck.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"
#include "StarvedRun.h"
#include "TextureSlotFixture.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_AreaMasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace artistic_chalk_strokes_test {

namespace {

using art_cells::run;
using ArtStrokes = art_cells::KernelTest;

// Returns a pointer to the three interleaved channels of pixel (x, y) in an RGB image w pixels
// wide, so x and y must lie inside the image.
const uint16_t* pixel(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

// An RGB24 texture in a slot whose green follows g(x, y), emptied at the end.
class ChalkTexture
{
public:
    // Keeps the slot number only so the destructor can free the same slot.
    ChalkTexture(int slot, int w, int h, const std::function<int(int, int)>& g) : slot_(slot) { fill(slot, w, h, g); }
    // Restarting the engine empties the slots: fill one again.
    static void fill(int slot, int w, int h, const std::function<int(int, int)>& g)
    {
        // Three channels a pixel, and fill writes the same g(x, y) into each of them, so the
        // texture is grey.
        MP_UI_AllocTexture(slot, w, h, 3, 0);
        // If the allocation gives no data, the loop guard skips all writes and the slot stays
        // unfilled.
        auto* data = static_cast<uint8_t*>(MP_UI_GetTextureData(slot));
        for (int y = 0; data && y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    data[(size_t(y) * w + x) * 3 + c] = uint8_t(g(x, y));
    }
    // Freeing the slot at scope end leaves slot 510 empty for later tests, which the failure test
    // relies on.
    ~ChalkTexture() { MP_UI_FreeTexture(slot_); }
    // Copying is deleted so each slot is freed exactly once.
    ChalkTexture(const ChalkTexture&) = delete;
    ChalkTexture& operator=(const ChalkTexture&) = delete;

private:
    int slot_;
};

// Slider 0 picks the texture index (0, 1/3 and 2/3 give indices 0, 1 and 2), slider 3 bleaches
// strokes to white at 1, slider 4 is the source share on a flat image, and colour 5 is the paper
// tint; combo 6 is mode 0 at 100 %.
RecordBuilder chalkRecord(float type = 0.0f, float bleach = 1.0f, float mix = 0.0f)
{
    RecordBuilder b;
    b.slider(0, type).slider(1, 0.75f).slider(2, 0.5f).slider(3, bleach).slider(4, mix);
    b.colour(5, 0.05f, 0.25f, 0.2f).combo(6, 0.0f, 100.0f).lumWeights(0.299f, 0.587f, 0.114f);
    b.record().previewscalingfactor = 1.0f;
    return b;
}

// ---- chalk ----------------------------------------------------------------------------

TEST_F(ArtStrokes, ChalkStrokesAreWhiteOrTheHueAtFullBrightness)
{
    // A texture of 255 everywhere adds no pattern, so only the strokes vary.
    const ChalkTexture texture(510, 32, 32, [](int, int) { return 255; });
    // With an odd width of 21 the line at x = 10 has ten pixels on each side.
    const int w = 21, h = 12;
    // A one-pixel line differs from both sides, so it carries the strongest
    // stroke, which the normalising turns into full chalk (the paper is gone).
    auto warm = [](int c) { return c == 0 ? 40000 : c == 1 ? 20000 : 10000; };
    // The two images are mirror cases: a black line on warm ground and a warm line on black, so
    // the stroke strength cannot depend on which side is brighter.
    const Image blackLine = kit::make(w, h, [&](int x, int, int c) { return x == 10 ? 0 : warm(c); });
    const Image warmLine = kit::make(w, h, [&](int x, int, int c) { return x == 10 ? warm(c) : 0; });
    RecordBuilder white = chalkRecord(0.0f, 1.0f);
    // Bleach 0 keeps the stroke's hue instead of turning it white.
    RecordBuilder coloured = chalkRecord(0.0f, 0.0f);
    for (const Image* src : {&blackLine, &warmLine}) {
        const Image chalk = run("MP_calcPixelChalkPaint", *src, w, h, white.record());
        for (int y = 0; y < h; ++y)
            for (int c = 0; c < 3; ++c)
                EXPECT_GE(pixel(chalk, w, 10, y)[c], 65532) << "white chalk, row " << y;
    }
    const Image black = run("MP_calcPixelChalkPaint", blackLine, w, h, coloured.record());
    for (int c = 0; c < 3; ++c)
        EXPECT_GE(pixel(black, w, 10, 5)[c], 65532) << "a black pixel's stroke is white";
    const Image hue = run("MP_calcPixelChalkPaint", warmLine, w, h, coloured.record());
    const uint16_t* o = pixel(hue, w, 10, 5);
    EXPECT_GE(o[0], 65532);
    // The warm colour 40000, 20000, 10000 is scaled until red is full, so green and blue keep
    // ratios 0.5 and 0.25.
    EXPECT_NEAR(double(o[1]) / o[0], 0.5, 0.01);
    EXPECT_NEAR(double(o[2]) / o[0], 0.25, 0.01);
}

TEST_F(ArtStrokes, ChalkOnAFlatImageIsThePaper)
{
    // A varied texture shows that without strokes the texture leaves no trace.
    const ChalkTexture texture(510, 32, 32, [](int x, int y) { return (x * 7 + y * 3) & 0xFF; });
    const int w = 24, h = 16;
    const Image src = kit::constant(w, h, 30000, 12000, 50000);
    const float m = 0.3f, tint[3] = {0.05f, 0.25f, 0.2f};
    RecordBuilder b = chalkRecord(0.0f, 1.0f, m);
    // With mix 0.3 the red channel is 30000 * 0.3 + 0.7 * 0.05 * 65535 = 11293.7, truncated to
    // 11293.
    const Image out = run("MP_calcPixelChalkPaint", src, w, h, b.record());
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[size_t(i) * 3 + c],
                      uint16_t(int((float(src[size_t(i) * 3 + c]) * m + (1.0f - m) * tint[c] * 65535.0f) * 1.0f)))
                << i;
    // A single pixel: every neighbour is the pixel itself.
    const Image one = kit::constant(1, 1, 1000, 2000, 3000);
    const Image single = run("MP_calcPixelChalkPaint", one, 1, 1, b.record());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(single[c], uint16_t(int(float(one[c]) * m + (1.0f - m) * tint[c] * 65535.0f)));
}

// The mean distance of the rising edges of the strokes along a row.
double stripePeriod(const Image& out, int w, int y)
{
    // Collects each x where green rises through 40000 from the left neighbour.
    std::vector<int> at;
    for (int x = 1; x < w; ++x)
        if (pixel(out, w, x - 1, y)[1] < 40000 && pixel(out, w, x, y)[1] >= 40000)
            at.push_back(x);
    // Mean spacing between the first and last edge, e.g. edges at 10, 93 and 176 give 166 / 2 =
    // 83; fewer than two edges give 0.
    return at.size() < 2 ? 0.0 : double(at.back() - at.front()) / double(at.size() - 1);
}

TEST_F(ArtStrokes, ChalkTexturesOneAndTwoTileLarger)
{
    // Stripes along x in every slot; a one-pixel checkerboard gives the same
    // stroke everywhere, so the picture shows the texture.
    auto stripes = [](int x, int) { return x < 16 ? 255 : 40; };
    // The same stripes in all three slots, so a different period can only come from how large each
    // index is tiled.
    const ChalkTexture t0(510, 32, 32, stripes), t1(511, 32, 32, stripes), t2(512, 32, 32, stripes);
    // The width of 1000 is the longer side, which sets the stripe count.
    const int w = 1000, h = 20;
    // Neighbours always differ on a checkerboard, so every pixel gets the same stroke and the
    // texture shows through.
    const Image board = kit::make(w, h, [](int x, int y, int) { return (x + y) % 2 ? 50000 : 10000; });
    std::vector<double> periods;
    for (float type : {0.0f, 1.0f / 3.0f, 2.0f / 3.0f}) {
        RecordBuilder b = chalkRecord(type);
        // Measures the middle row, y = 10.
        periods.push_back(stripePeriod(run("MP_calcPixelChalkPaint", board, w, h, b.record()), w, h / 2));
    }
    // B = 12 stripes across the longer side for index 0, 4.8 for 1 and 2.
    EXPECT_NEAR(periods[0], 1000.0 / 12.0, 1.5);
    // 12 / 4.8 = 2.5 times the spacing for index 1.
    EXPECT_NEAR(periods[1] / periods[0], 2.5, 0.05);
    // Exact equality, since indices 1 and 2 tile at the same size over the same stripes.
    EXPECT_EQ(periods[1], periods[2]);
}

TEST_F(ArtStrokes, ChalkFailuresLeaveTheTargetUntouched)
{
    const int w = 20, h = 10;
    const Image src = kit::random(w, h, 3);
    RecordBuilder b = chalkRecord();
    // 4321 is a sentinel: any value other than it means the kernel wrote the target.
    Image out(src.size(), 4321);
    // Slot 510 is empty.
    EXPECT_EQ(MP_CalcKernelByName("MP_calcPixelChalkPaint", w, h, src.data(), out.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));

    // Room for the kernel's own 16 bytes a pixel, not for the pre-pass's plane.
    const ChalkTexture texture(510, 32, 32, [](int, int) { return 200; });
    const int W = 3000, H = 2000;
    const Image big = art_cells::pictureLike(W, H);
    Image bigOut(big.size(), 4321);
    Image small(size_t(4) * 4 * 3, 1000);
    // A small in-place run must succeed first, so the large run's failure is due to its size.
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelChalkPaint", 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              0);
    bool limited = false;
    // The budget is 17 bytes a pixel; the first callback refills the sentinel before the call, and
    // limited tells whether a limit could be set.
    const int r = runStarved(
        size_t(W) * H * 17, &limited, [&] { std::fill(bigOut.begin(), bigOut.end(), uint16_t(4321)); },
        [&] {
            return MP_CalcKernelByName("MP_calcPixelChalkPaint", W, H, big.data(), bigOut.data(), 6, 6, &b.record(),
                                       -1, 0.0f, 1.0f);
        });
    // Without an address-space limit the run cannot be starved, so the test is skipped.
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(bigOut.begin(), bigOut.end(), [](uint16_t v) { return v == 4321; }));
}

// ---- hatching ---------------------------------------------------------------------------

TEST_F(ArtStrokes, HatchingAtIntensityZeroOnlyScalesByTheWeights)
{
    const int w = 60, h = 40, v = 50000;
    const Image src = kit::constant(w, h, v, v, v);
    // The last argument is the intensity, 0 here.
    RecordBuilder b = art_strokes::hatchingRecord(0.495f, 0.7f, 0.28f, 0.0f);
    const Image out = run("MP_calcPixelHatching", src, w, h, b.record());
    std::set<int> chain;
    // Each step scales by 16383 / 16384 and truncates, e.g. 50000 to 49996; 200 steps cover every
    // value the weights can produce from 50000.
    for (int x = v; chain.size() < 200; x = (x * 16383) >> 14)
        chain.insert(x);
    int passed = 0, kept = 0;
    for (uint16_t s : out) {
        // Each output value must equal the source after some number of weight steps.
        EXPECT_TRUE(chain.count(s)) << s;
        passed += s < v;
        kept += s == v;
    }
    // Both counts must be nonzero: some pixels darkened and some kept at 50000.
    EXPECT_GT(passed, 0);
    EXPECT_GT(kept, 0);
    // No stroke reaches the last row.
    EXPECT_TRUE(std::equal(src.end() - w * 3, src.end(), out.end() - w * 3));
}

TEST_F(ArtStrokes, HatchingMatchesAScalarReferenceAndLeavesTheSourceAlone)
{
    const int w = 64, h = 48;
    const Image src = art_cells::pictureLike(w, h);
    // At a preview scale of 100 many strokes are too long to be drawn at all.
    for (auto [length, scale] : {std::pair{0.7f, 1.0f}, std::pair{1.0f, 1.0f}, std::pair{1.0f, 100.0f}}) {
        RecordBuilder b = art_strokes::hatchingRecord(0.495f, length, 0.8f, 0.9f);
        b.record().previewscalingfactor = scale;
        // A copy of the source shows whether the kernel wrote into its input.
        const Image before = src;
        const Image out = run("MP_calcPixelHatching", src, w, h, b.record());
        EXPECT_EQ(src, before);
        // The reference is built from the same record, so any scaling or length setting must agree
        // byte for byte.
        const Image expect = art_strokes::hatchingReference(src, w, h, b.record());
        EXPECT_EQ(out, expect) << "length " << length;
        // The output must differ from the source, so the comparison is not between two untouched
        // images.
        EXPECT_NE(out, src);
    }
}

TEST_F(ArtStrokes, HatchingInPlaceWithoutItsCopyPaintsNothing)
{
    // In place the blend needs the unpainted copy; without it nothing is painted.
    const int w = 3000, h = 2000;
    Image img = art_cells::pictureLike(w, h);
    const Image before = img;
    RecordBuilder b = art_strokes::hatchingRecord(0.01f);
    // Mode 0 at 60 % requires a blend with the unpainted copy.
    b.combo(4, 0.0f, 60.0f);
    Image small(size_t(4) * 4 * 3, 1000);
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelHatching", 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              0);
    // Frees the scratch memory from the small run, so the large run must allocate its copy under
    // the limit.
    MP_FreeScratchBuffer();
    int r = 0;
    {
        // A limit of 1 MiB, lifted when the block ends so the checks that follow can allocate.
        AddressSpaceLimit limit(size_t(1) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = MP_CalcKernelByName("MP_calcPixelHatching", w, h, img.data(), img.data(), 6, 6, &b.record(), -1, 0.0f,
                                1.0f);
    }
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    // The image must match the copy taken before the call, byte for byte.
    EXPECT_TRUE(img == before);
}

// ---- ornament ----------------------------------------------------------------------------

TEST_F(ArtStrokes, OrnamentMatchesAScalarReference)
{
    // A square, a wide and a tall size, so both axes are checked.
    for (auto [w, h] : {std::pair{48, 48}, std::pair{64, 40}, std::pair{36, 56}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const Image src = art_cells::pictureLike(w, h);
        RecordBuilder b = art_strokes::ornamentRecord(0.3f, 0.1f, 0.35f, 0.3f);
        // Colour 7 is set away from its default so the colour step is exercised.
        b.colour(7, 0.9f, 0.2f, 0.4f);
        const Image out = run("MP_calcPixelOrnament", src, w, h, b.record());
        const art_strokes::OrnamentPlane plane = art_strokes::ornamentPlaneReference(w, h, b.record());
        EXPECT_EQ(out, art_strokes::ornamentColour(src, plane, b.record()));
        // At least one covered pixel, so the comparison includes ornament pixels.
        EXPECT_GT(std::count_if(plane.plane.begin(), plane.plane.end(), [](uint16_t v) { return v > 0; }), 0);
    }
}

TEST_F(ArtStrokes, OrnamentIsSymmetricAndKeepsUncoveredPixels)
{
    const int w = 50, h = 34;
    RecordBuilder b = art_strokes::ornamentRecord(0.3f, 0.1f, 0.35f, 0.3f);
    // A black source makes the output show only the ornament.
    const Image black(size_t(w) * h * 3, 0);
    const Image out = run("MP_calcPixelOrnament", black, w, h, b.record());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // Mirror across the vertical centre line.
                ASSERT_EQ(pixel(out, w, x, y)[c], pixel(out, w, w - 1 - x, y)[c]) << x << "," << y;
                // Mirror across the horizontal centre line.
                ASSERT_EQ(pixel(out, w, x, y)[c], pixel(out, w, x, h - 1 - y)[c]) << x << "," << y;
            }
    const Image src = kit::random(w, h, 9);
    const Image coloured = run("MP_calcPixelOrnament", src, w, h, b.record());
    const art_strokes::OrnamentPlane plane = art_strokes::ornamentPlaneReference(w, h, b.record());
    int uncovered = 0;
    for (size_t i = 0; i < plane.plane.size(); ++i)
        if (plane.plane[i] == 0) {
            ++uncovered;
            EXPECT_TRUE(std::equal(&src[i * 3], &src[i * 3] + 3, &coloured[i * 3])) << i;
        }
    // There must be uncovered pixels, or the check above tests nothing.
    EXPECT_GT(uncovered, 0);
}

TEST_F(ArtStrokes, OrnamentWithoutItsPlaneLeavesTheTargetUntouched)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    const int w = 3000, h = 2000;
    const Image src = art_cells::pictureLike(w, h);
    RecordBuilder b = art_strokes::ornamentRecord(0.01f);
    Image small(size_t(4) * 4 * 3, 1000);
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelOrnament", 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              0);
    // Frees the scratch memory from the small run, so the large run must allocate its plane under
    // the limit.
    MP_FreeScratchBuffer();
    Image out(src.size(), 4321);
    int r = 0;
    {
        // A limit of 1 MiB, lifted when the block ends.
        AddressSpaceLimit limit(size_t(1) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = MP_CalcKernelByName("MP_calcPixelOrnament", w, h, src.data(), out.data(), 6, 6, &b.record(), -1, 0.0f,
                                1.0f);
    }
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4321; }));
}

// ---- shared ------------------------------------------------------------------------------

struct StrokeKernel
{
    const char* name;
    // A factory, so each test builds a fresh record it can change.
    std::function<RecordBuilder()> record;
    // The slots where each kernel takes its blend mode and its area mask.
    int comboSlot, geometrySlot;
};

const std::vector<StrokeKernel>& strokeKernels()
{
    // Built once on first use and shared by the tests below.
    static const std::vector<StrokeKernel> all = {
        {"MP_calcPixelChalkPaint", [] { return chalkRecord(0.0f, 0.3f, 0.2f); }, 6, 7},
        {"MP_calcPixelHatching", [] { return art_strokes::hatchingRecord(); }, 4, 5},
        {"MP_calcPixelOrnament", [] { return art_strokes::ornamentRecord(0.3f, 0.1f, 0.35f, 0.3f); }, 8, 9},
    };
    return all;
}

using art_masks::smallMask;

TEST_F(ArtStrokes, SameBytesForEveryThreadCountRepeatedAndInPlace)
{
    const ChalkTexture texture(510, 32, 32, [](int x, int y) { return (x * 11 + y * 5) & 0xFF; });
    // An odd width and 140 rows, so the rows split unevenly across the thread counts.
    const int w = 61, h = 140;
    const Image src = art_cells::pictureLike(w, h);
    for (const StrokeKernel& k : strokeKernels())
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (blended ? ", mode 12 at 60 % with a mask" : ""));
            RecordBuilder b = k.record();
            if (blended)
                b.combo(k.comboSlot, 12.0f, 60.0f).maskSet(k.geometrySlot, 0, smallMask());
            // p refers into b, so b must outlive each call below.
            const MP_Params& p = b.record();
            auto call = [&](const uint16_t* s, uint16_t* d) {
                // A restart of the engine empties the slots, so slot 510 is refilled before each
                // call.
                if (!MP_UI_GetTextureData(510))
                    ChalkTexture::fill(510, 32, 32, [](int x, int y) { return (x * 11 + y * 5) & 0xFF; });
                return MP_CalcKernelByName(k.name, w, h, s, d, 6, 6, &p, -1, 0.0f, 1.0f);
            };
            const Image first = expectThreadAndPlaceIndependent(call, src, &p, {1, 2, 3, 4, 16});
            // A second round in the reverse order must repeat the first bytes, so no state left by
            // earlier runs changes the result.
            const Image again = expectThreadAndPlaceIndependent(call, src, &p, {16, 1});
            EXPECT_EQ(first, again);
            // The output must differ from the source, so the comparison is not between two
            // untouched images.
            EXPECT_NE(first, src);
        }
}

TEST_F(ArtStrokes, AreaMaskOpacityZeroKeepsTheSourceAndAbortWritesNothing)
{
    const ChalkTexture texture(510, 32, 32, [](int x, int y) { return (x * 11 + y * 5) & 0xFF; });
    const int w = 70, h = 50;
    const Image src = art_cells::pictureLike(w, h);
    for (const StrokeKernel& k : strokeKernels()) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = k.record();
        b.maskSet(k.geometrySlot, 0, smallMask());
        const Image out = run(k.name, src, w, h, b.record());
        // Checks that pixels outside the mask keep the source and counts the kept and changed
        // pixels.
        const art_masks::MaskedCount n = art_masks::expectSourceWhereMasked(src, out, w, h);
        EXPECT_GT(n.kept, 0);
        EXPECT_GT(n.changed, 0);

        Image untouched(src.size(), 4321);
        // The abort flag is set before the call, so the kernel must return without writing.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(k.name, w, h, src.data(), untouched.data(), 6, 6, &b.record(), -1, 0.0f,
                                          1.0f);
        // Clearing the flag keeps the later kernels and tests from being aborted.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED);
        EXPECT_TRUE(std::all_of(untouched.begin(), untouched.end(), [](uint16_t v) { return v == 4321; }));
    }
}

} // namespace

} // namespace artistic_chalk_strokes_test
