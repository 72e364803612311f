// Polar light: variants, lines of length 0, vertical lines and lines drawn
// right to left, saturation, intensity 0, blending by area masks,
// independence of threads and buffers, no progress, a missing scratch buffer
// and the abort flag.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightTestKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"

#include <algorithm>
#include <set>
#include <vector>

namespace light_polar_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
// Name under which kit::run and MP_CalcKernelByName look the kernel up; the tests that call the
// kernel directly use MP_calcPixelPolarLight instead.
constexpr const char* kPolar = "MP_calcPixelPolarLight";

// "Intensität" p[0], "Höhe" p[1], "Fluktuation" p[2], "Variante" p[3], line
// p[4], "Farbton" p[5], layer p[6], masks p[7].
RecordBuilder polarRecord(float variant = 0.3f, float intensity = 0.5f)
{
    RecordBuilder b;
    // Slider 3 is the variant that VariantsRepeatAndDiffer moves, and slider 0 is the intensity
    // that the saturation and intensity-zero test sets to 1 and 0.
    b.slider(0, intensity).slider(1, 0.25f).slider(2, 0.7f).slider(3, variant);
    // The line in p[4] is written straight into the record's float array as x1, y1, x2, y2. The
    // default runs from (0.1, 0.15) to (0.9, 0.35), which is left to right and spans 80 percent of
    // the width.
    float* line = b.record().p[4];
    line[0] = 0.1f, line[1] = 0.15f, line[2] = 0.9f, line[3] = 0.35f;
    // Combo 0 at 100 is the plain case; the blending runs below switch it to 3 at 70 and add a
    // mask set at slot 7.
    b.colour(5, 0.55f, 0.98f, 0.69f).combo(6, 0.0f, 100.0f);
    return b;
}

// Overwrites the same four floats polarRecord wrote, so it must be called on a builder that
// polarRecord already filled.
void setLine(RecordBuilder& b, float x1, float y1, float x2, float y2)
{
    float* line = b.record().p[4];
    line[0] = x1, line[1] = y1, line[2] = x2, line[3] = y2;
}

// The columns in which out differs from src.
std::set<int> changedColumns(const Image& out, const Image& src, int w, int h)
{
    // A std::set counts a column once however many of its rows change, and keeps the columns
    // sorted so begin and rbegin give the smallest and largest.
    std::set<int> cols;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!std::equal(kit::at(src, w, x, y), kit::at(src, w, x, y) + 3, kit::at(out, w, x, y)))
                cols.insert(x);
    return cols;
}

// Any test that sets a glow allocation fault gets it cleared here, even when an assertion ends the
// test before its own reset runs.
class LightPolar : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // The fault is cleared before the base TearDown so nothing the base does afterwards meets
        // a forced allocation failure.
        mp_light::glowAllocationFault() = 0;
        PixelEngineTest::TearDown();
    }
};

} // namespace

TEST_F(LightPolar, VariantsRepeatAndDiffer)
{
    constexpr int w = 120, h = 90;
    const Image src = kit::constant(w, h, 3000, 4000, 8000);
    // Two builds of the same record must give byte-equal images, and variant 0.35 must give a
    // different image from 0.3.
    const Image a = kit::run(kPolar, src, w, h, polarRecord(0.3f).record());
    EXPECT_NE(a, src);
    EXPECT_EQ(kit::run(kPolar, src, w, h, polarRecord(0.3f).record()), a);
    EXPECT_NE(kit::run(kPolar, src, w, h, polarRecord(0.35f).record()), a);
    // The comparison covers the first nine floats that polarFrequencies fills; a variant step of
    // only 0.01 must already change at least one of them.
    float f0[9], f1[9];
    mp_light::polarFrequencies(0.0f, f0);
    mp_light::polarFrequencies(0.01f, f1);
    EXPECT_FALSE(std::equal(f0, f0 + 9, f1));
}

TEST_F(LightPolar, LinesOfEveryDirection)
{
    constexpr int w = 120, h = 90;
    const Image src = kit::constant(w, h, 3000, 4000, 8000);
    RecordBuilder still = polarRecord();
    // Both end points are equal, so the line has length 0 and the output must equal the source
    // exactly.
    setLine(still, 0.5f, 0.3f, 0.5f, 0.3f);
    EXPECT_EQ(kit::run(kPolar, src, w, h, still.record()), src) << "length 0";

    RecordBuilder vertical = polarRecord();
    // x1 equals x2 at 0.5, which is column 60 of 120. The light may touch that column and one
    // neighbour but no wider band.
    setLine(vertical, 0.5f, 0.2f, 0.5f, 0.6f);
    const std::set<int> cols = changedColumns(kit::run(kPolar, src, w, h, vertical.record()), src, w, h);
    ASSERT_FALSE(cols.empty());
    EXPECT_LE(cols.size(), 2u);
    // Largest minus smallest column at most 1 means the changed columns, if there are two, are
    // adjacent.
    EXPECT_LE(*cols.rbegin() - *cols.begin(), 1);

    RecordBuilder backwards = polarRecord();
    // The default line with its ends swapped runs right to left. It must still change more than
    // w/2 = 60 columns, as the forward line spans about 96 (0.1 to 0.9 of 120).
    setLine(backwards, 0.9f, 0.35f, 0.1f, 0.15f);
    EXPECT_GT(changedColumns(kit::run(kPolar, src, w, h, backwards.record()), src, w, h).size(), size_t(w / 2));
}

TEST_F(LightPolar, BrightChannelsStopAtTheTopAndIntensityZeroDrawsNothing)
{
    constexpr int w = 100, h = 80;
    const Image bright = kit::constant(w, h, 64000, 65000, 65535);
    // Every channel starts at or near 65535. At intensity 1 the light may only add, and some
    // channels below the top must end exactly at 65535, so the result stops there rather than
    // wrapping to a dark value.
    const Image out = kit::run(kPolar, bright, w, h, polarRecord(0.3f, 1.0f).record());
    int saturated = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(out[i], bright[i]);
        saturated += out[i] == 65535 && bright[i] < 65535;
    }
    EXPECT_GT(saturated, 0);
    const Image src = kit::random(w, h, 4);
    // With intensity 0 a random image must come back unchanged.
    EXPECT_EQ(kit::run(kPolar, src, w, h, polarRecord(0.3f, 0.0f).record()), src);
}

TEST_F(LightPolar, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 80, h = 60;
    const Image src = kit::random(w, h, 23, 0, 30000);
    RecordBuilder b = polarRecord(0.3f, 1.0f);
    // The mask set goes into slot 7, and the helper is told that slot so it can find the pixels
    // where the mask's opacity is zero.
    b.maskSet(7, 0, leftHalfMask());
    const MP_Params& p = b.record();
    lightkit::expectMaskedOutVerbatim(src, kit::run(kPolar, src, w, h, p), w, h, p, 7);
}

TEST_F(LightPolar, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 90, h = 200;
    const Image src = kit::random(w, h, 5, 0, 40000);
    for (bool blending : {false, true})
        EXPECT_TRUE(kit::sameForEveryRun(kPolar, src, w, h, [blending] {
            // The lambda builds a fresh record for each run it is asked for; slider 1 is raised to
            // 0.7 in both the plain and the blending case.
            RecordBuilder b = polarRecord(0.4f, 0.8f);
            b.slider(1, 0.7f);
            if (blending)
                b.combo(6, 3.0f, 70.0f).maskSet(7, 0, leftHalfMask());
            return b.record();
        })) << blending;
}

TEST_F(LightPolar, NoProgressAndFailuresLeaveTheImage)
{
    constexpr int w = 60, h = 40;
    const Image src = kit::random(w, h, 3);
    // The recorder and the MP_CalcKernelByName call share the value 5; after a successful run the
    // recorder must hold no fractions at all.
    kit::ProgressRecorder rec(5);
    Image out(src.size());
    ASSERT_EQ(MP_CalcKernelByName(kPolar, w, h, src.data(), out.data(), 6, 6, &polarRecord().record(), 5, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_TRUE(rec.fractions.empty());
    Image image = src;
    // With the fault set, the in-place call must fail with MP_OUTOFMEMORY and leave the shared
    // buffer byte-equal to the source.
    mp_light::glowAllocationFault() = 1; // the scratch copy
    EXPECT_EQ(MP_calcPixelPolarLight(w, h, image.data(), image.data(), 6, 6, &polarRecord().record()),
              MP_OUTOFMEMORY);
    mp_light::glowAllocationFault() = 0;
    EXPECT_EQ(image, src);
    // The destination is prefilled with 0x1234 so any write before the abort check would show up;
    // the abort flag is cleared straight after the call so later tests run normally.
    Image untouched(src.size(), 0x1234);
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelPolarLight(w, h, src.data(), untouched.data(), 6, 6, &polarRecord().record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(untouched, Image(src.size(), 0x1234));
}

} // namespace light_polar_test
