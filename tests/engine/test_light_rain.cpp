// Rain: full transparency, a sequential drawing of the drops in their
// phases, vertical streaks, streaks that draw nothing, narrow images, wrapping
// streaks, blending by area masks, independence of threads and buffers,
// progress and failures.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightTestKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightGlow.h"
#include "engine/kernels/light/MP_LightKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace light_rain_test {

namespace {

using kit::Image;
using lightkit::leftHalfMask;
// Name used by kit::run and MP_CalcKernelByName for the rain kernel.
constexpr const char* kRain = "MP_calcPixelRain";

// "Dichte" p[0], "Länge" p[1], "Richtung" p[2], "Transparenz" p[3], layer p[4], masks p[5].
RecordBuilder rainRecord(float density = 0.495f, float length = 0.4f, float slant = 0.39f, float transparency = 0.5f)
{
    RecordBuilder b;
    // Four sliders, then the plain layer combo 0 at 100 in slot 4; the mask set, when used, goes
    // into slot 5.
    b.slider(0, density).slider(1, length).slider(2, slant).slider(3, transparency).combo(4, 0.0f, 100.0f);
    return b;
}

// The drops drawn one after another as written: quarter groups, half groups,
// the rest, each in ascending index.
Image referenceRain(const Image& src, int w, int h, const MP_Params& p, int* wrapped = nullptr)
{
    // Count, base length and slant come from the engine's own rainSettings, so the reference works
    // from the same derived values as the kernel.
    const mp_light::RainSettings rs = mp_light::rainSettings(w, h, &p);
    const int N = rs.count;
    std::vector<float> X(N), P(N), Len(N);
    std::vector<int> group(N);
    // Reseeding and then drawing r1, r2, r3 per drop in index order gives the reference the same
    // drops the kernel must produce for the equality checks to hold.
    MP_SetRandomSeed(0x12345678u);
    for (int i = 0; i < N; ++i) {
        const float r1 = float(MP_Random()), r2 = float(MP_Random()), r3 = float(MP_Random());
        X[i] = r1 * (float(w) / 32768.0f);
        // The phase scales with 1 minus transparency. At transparency 1 every P is 0, so gg and
        // both weights are 0 and each sample stays (s * 16384) >> 14 = s, which is why full
        // transparency leaves the image.
        P[i] = r2 * (1.0f - p.p[3][0]) * 1.2207031e-05f;
        // Length is the base length times a random factor, never below 1. At Len 1 the inner loop
        // runs once with t = 0, so f = 0 and both weights are 0, and the drop draws nothing.
        Len[i] = std::max(1.0f, (r3 / 32768.0f * 0.5f + 0.5f) * rs.length);
        group[i] = mp_light::rainGroup(w, X[i], Len[i]);
    }
    Image img = src;
    // The groups are drawn in this fixed order: the quarter groups 0 to 3, the half groups 10 and
    // 11, then -1. Within a group, drops go by ascending index, and a drop in any other group is
    // never drawn.
    for (int g : {0, 1, 2, 3, 10, 11, -1})
        for (int v = 0; v < N; ++v) {
            if (group[v] != g)
                continue;
            // Start rows spread the drops evenly down the image; for example, with N = 100 and h =
            // 50, drop v starts at row v / 2.
            int row = int(float(v) * (float(h) / float(N))) % h;
            // A drop counts as wrapping only if it has a nonzero phase and its streak runs past
            // the last row.
            if (wrapped && P[v] > 0.0f && row + int(Len[v]) > h)
                ++*wrapped;
            float x = X[v];
            for (int i = 0; i < int(Len[v]); ++i) {
                const float t = float(i) / Len[v];
                // The weight rises linearly to 1 at t = 0.8 and then falls to 0 at t = 1; for
                // example, t = 0.4 gives 0.5 and t = 0.9 gives 0.5.
                const float f = t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f;
                // Before the column is taken, x is brought back into [0, w) by adding or
                // subtracting one width.
                if (x < 0.0f)
                    x += float(w);
                if (x >= float(w))
                    x -= float(w);
                const int c = int(x);
                const float phi = x - float(c);
                const float gg = P[v] * 16384.0f;
                // The weight is split between column c and the next column by the fraction phi.
                // For example, x = 10.25 puts three quarters of f * gg on column 10 and one
                // quarter on column 11.
                const int wt[2] = {int((1.0f - phi) * f * gg), int(phi * f * gg)};
                // At the right edge the neighbour column wraps to column 0.
                const int cols[2] = {c, c + 1 < w ? c + 1 : 0};
                for (int k = 0; k < 2; ++k)
                    for (int ch = 0; ch < 3; ++ch) {
                        uint16_t& s = img[(size_t(row) * w + cols[k]) * 3 + ch];
                        // A 14-bit fixed-point blend moves each channel by wt out of 16384 toward
                        // the constant 52428; the int64 products keep the multiply from
                        // overflowing.
                        s = uint16_t((int64_t(s) * (16384 - wt[k]) + int64_t(wt[k]) * 52428) >> 14);
                    }
                // The row wraps to 0 after the last row, which the wrapped counter observes.
                row = row + 1 < h ? row + 1 : 0;
                // Each row step moves x by the slant, so a slant of 0 keeps the streak in its
                // start columns.
                x += rs.slant;
            }
        }
    return img;
}

class LightRain : public PixelEngineTest
{
};

} // namespace

TEST_F(LightRain, FullTransparencyLeavesTheImage)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 1);
    EXPECT_EQ(kit::run(kRain, src, w, h, rainRecord(0.5f, 0.4f, 0.39f, 1.0f).record()), src);
}

TEST_F(LightRain, DrawsTheDropsInTheirPhasesAndOrder)
{
    // The cases include a three-column image, where every drop falls in group -1, and an eight-row
    // image with full length, where streaks wrap past the bottom.
    struct Case
    {
        int w, h;
        float length, slant;
    } cases[] = {{64, 48, 0.4f, 0.39f}, {57, 40, 1.0f, 0.9f}, {3, 30, 0.8f, 0.2f}, {30, 8, 1.0f, 0.5f}};
    // The count is summed over all four cases and checked only once at the end.
    int wrapped = 0;
    for (const Case& c : cases) {
        const Image src = kit::random(c.w, c.h, uint32_t(c.w));
        RecordBuilder b = rainRecord(0.6f, c.length, c.slant);
        const Image out = kit::run(kRain, src, c.w, c.h, b.record());
        // The kernel's output must equal the sequential reference byte for byte, whatever thread
        // split the kernel uses.
        EXPECT_EQ(out, referenceRain(src, c.w, c.h, b.record(), &wrapped)) << c.w << " x " << c.h;
        EXPECT_NE(out, src) << c.w << " x " << c.h;
    }
    // Some streaks run past the last row and go on at the top.
    EXPECT_GT(wrapped, 0);
    // Below four columns every quarter bound is 0: one group, -1.
    for (float x : {0.0f, 1.5f, 2.9f})
        EXPECT_EQ(mp_light::rainGroup(3, x, 1.0f), -1);
}

TEST_F(LightRain, MiddleSlantDrawsVerticalStreaks)
{
    // A direction slider of exactly 0.5 must give a slant of exactly 0.0.
    EXPECT_EQ(mp_light::rainSettings(50, 50, &rainRecord(0.5f, 0.4f, 0.5f).record()).slant, 0.0f);
    constexpr int w = 50, h = 40;
    const Image flat = kit::constant(w, h, 1000, 1000, 1000);
    // A low density keeps the drops few. The reference with slant 0 leaves x fixed, so each streak
    // stays in its start columns.
    const Image out = kit::run(kRain, flat, w, h, rainRecord(0.05f, 0.6f, 0.5f).record());
    // Each streak keeps its start columns down all its rows.
    EXPECT_EQ(out, referenceRain(flat, w, h, rainRecord(0.05f, 0.6f, 0.5f).record()));
}

TEST_F(LightRain, UnitLengthDropsDrawNothing)
{
    // height 4: L = 4^0.6 x 0.307 < 1, every drop is raised to length 1.
    constexpr int w = 30, h = 4;
    const Image src = kit::random(w, h, 7);
    EXPECT_EQ(kit::run(kRain, src, w, h, rainRecord(0.8f, 0.3f).record()), src);
}

TEST_F(LightRain, ZeroMaskOpacityKeepsTheSourceVerbatim)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 23, 0, 40000);
    // Density 1 and transparency 0 give the strongest rain, so the masked-in part must visibly
    // change while the zero-opacity part stays.
    RecordBuilder b = rainRecord(1.0f, 0.8f, 0.3f, 0.0f);
    b.maskSet(5, 0, leftHalfMask());
    const MP_Params& p = b.record();
    lightkit::expectMaskedOutVerbatim(src, kit::run(kRain, src, w, h, p), w, h, p, 5);
}

TEST_F(LightRain, SameBytesForEveryThreadCountAndInPlace)
{
    constexpr int w = 81, h = 120;
    const Image src = kit::random(w, h, 5);
    for (bool blending : {false, true})
        EXPECT_TRUE(kit::sameForEveryRun(kRain, src, w, h, [blending] {
            RecordBuilder b = rainRecord(0.7f, 0.7f, 0.3f, 0.2f);
            if (blending)
                b.combo(4, 3.0f, 70.0f).maskSet(5, 0, leftHalfMask());
            return b.record();
        })) << blending;
}

TEST_F(LightRain, ProgressOnceAfterTheBlendAndFailures)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 3);
    // Without blending the kernel reports no progress; with blending it reports exactly one
    // fraction, equal to 1.0.
    for (bool blending : {false, true}) {
        RecordBuilder b = rainRecord();
        if (blending)
            b.combo(4, 0.0f, 80.0f);
        kit::ProgressRecorder rec(5);
        Image out(src.size());
        ASSERT_EQ(MP_CalcKernelByName(kRain, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
                  MP_SUCCESS);
        if (blending) {
            ASSERT_EQ(rec.fractions.size(), 1u);
            EXPECT_FLOAT_EQ(rec.fractions[0], 1.0f);
        } else {
            EXPECT_TRUE(rec.fractions.empty());
        }
    }
    // In place with blending, the unchanged copy or a drop array cannot be
    // had: -1, nothing drawn.
    RecordBuilder b = rainRecord();
    b.combo(4, 0.0f, 80.0f);
    // Each fault value is tried on its own. Every one must return MP_OUTOFMEMORY and leave the
    // in-place image unchanged, and the fault is cleared before the image is compared.
    for (int fault : {1, 2, 5}) {
        Image image = src;
        mp_light::glowAllocationFault() = fault;
        EXPECT_EQ(MP_calcPixelRain(w, h, image.data(), image.data(), 6, 6, &b.record()), MP_OUTOFMEMORY) << fault;
        mp_light::glowAllocationFault() = 0;
        EXPECT_EQ(image, src) << fault;
    }
    Image out(src.size(), 0x1234);
    // A destination prefilled with 0x1234 must survive an abort that is set before the call.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_calcPixelRain(w, h, src.data(), out.data(), 6, 6, &rainRecord().record()), MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
}

} // namespace light_rain_test
