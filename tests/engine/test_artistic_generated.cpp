// The Mandelbrot picture and the kaleidoscope: the derived values, a plain
// reference iteration, the real axis, the start-up picture, the turned copies
// of a bright dot, wrapping, video time, progress and buffer failures.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"
#include "ProgressRecorder.h"

#include "engine/core/MP_Tables.h"

#include <QThreadPool>

#include <cmath>

namespace {

using drawing::Image;
using ArtGenerated = art_cells::KernelTest;

// The escape colour without cycle detection: iterate until escape or N.
Image fractalReference(int w, int h, const MP_Params& p)
{
    // The iteration count comes from slider 0: the default 0.0241 gives 0.0241 * 9984 + 16 =
    // 256.6, so N is 256. A slider of 0 gives 16, and 1 gives 10000 after clamping.
    const float nf = p.p[0][0] * 9984.0f + 16.0f;
    const int N = std::clamp(int(nf), 16, 10000);
    // Zoom Z is 1 at slider 0. Position (0.5, 0.5) puts the centre at (-0.65, 0), and the window
    // is 3.3 / Z wide and 2.6 / Z high.
    const float Z = (p.p[1][0] * 9900.0f + 100.0f) / 100.0f;
    const float cx = p.p[3][0] * 3.3f - 2.3f, cy = p.p[3][1] * 2.6f - 1.3f;
    // Each step is taken from the difference of the window's two float ends divided by the pixel
    // count, not from 3.3 / Z directly.
    const float xmin = cx - 1.65f / Z, xstep = ((1.65f / Z + cx) - xmin) / float(w);
    const float ymin = cy - 1.3f / Z, ystep = ((1.3f / Z + cy) - ymin) / float(h);
    // Adding 0.001 keeps the largest hue channel m above zero. An all-black hue therefore gives
    // three equal channels, which is grey.
    const float hue[3] = {p.p[4][2] + 0.001f, p.p[4][3] + 0.001f, p.p[4][4] + 0.001f};
    const float m = std::max(std::max(hue[0], hue[1]), hue[2]);
    return kit::make(w, h, [&](int x, int y, int c) {
        const float x0 = float(x) * xstep + xmin;
        const float yr = float(y) * ystep + ymin;
        // A row within half a step of the real axis is put exactly on it, at y0 = 0.
        const float y0 = std::fabs(yr) < ystep * 0.5f ? 0.0f : yr;
        float zx = 0, zy = 0, zx2 = 0, zy2 = 0;
        int k = 0;
        // Plain escape-time iteration: stop when |z|^2 reaches 4 or after N steps, with no cycle
        // detection.
        for (; k < N && zx2 + zy2 < 4.0f; ++k) {
            zy = 2.0f * zx * zy + y0;
            zx = zx2 - zy2 + x0;
            zx2 = zx * zx;
            zy2 = zy * zy;
        }
        // Points that have not escaped after N steps are black.
        if (k >= N)
            return 0;
        // The shade is k / 256 plus twice slider 2, taken mod 2 and folded into a triangle wave
        // over [0, 1]. Example: k 64 with slider 0.25 gives 0.25 + 0.5 = 0.75, which stays 0.75.
        float s = std::fmod(float(k) * 0.00390625f + p.p[2][0] * 2.0f, 2.0f);
        if (s > 1.0f)
            s = 2.0f - s;
        // Each channel is scaled by its share of the brightest hue channel and by 1 - s, then
        // truncated to 16 bits.
        return int(hue[c] / m * (1.0f - s) * 65535.0f);
    });
}

// Defaults: N 256, zoom 0, colour offset 0.25, centre (0.5, 0.5), hue (0.5, 0.7, 0.7), and normal
// mode at 100 % in combo slot 5.
RecordBuilder fractalRecord(float iterations = 0.0241f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, iterations).slider(1, 0.0f).slider(2, 0.25f).position(3, 0.5f, 0.5f).colour(4, 0.5f, 0.7f, 0.7f);
    b.combo(5, 0.0f, 100.0f);
    return b;
}

const char* const fractal = "MP_calcPixelMandelbrot";
const char* const kaleidoscope = "MP_calcPixelKaleidoskop";

TEST_F(ArtGenerated, FractalEqualsAPlainIteration)
{
    struct Case
    {
        int w, h;
        float iterations;
    };
    // Defaults (N 256), the fewest (16) and the most (10000) iterations.
    for (const Case k : {Case{64, 48, 0.0241f}, Case{40, 30, 0.0f}, Case{16, 12, 1.0f}}) {
        const Image src = kit::random(k.w, k.h, 2);
        RecordBuilder b = fractalRecord(k.iterations);
        // The kernel must match the reference bit for bit at N 256, 16 and 10000, whatever the
        // random source holds.
        EXPECT_EQ(kit::run(fractal, src, k.w, k.h, b.record()), fractalReference(k.w, k.h, b.record())) << k.iterations;
    }
    // N 16 and N 256 differ where points escape late.
    EXPECT_NE(fractalReference(40, 30, fractalRecord(0.0f).record()), fractalReference(40, 30, fractalRecord().record()));
}

// With a black hue, random and constant sources must give the same picture. Every pixel must be
// grey, and at least one must be non-black.
TEST_F(ArtGenerated, FractalOfABlackHueIsGreyAndIgnoresTheSource)
{
    const int w = 50, h = 40;
    RecordBuilder b = fractalRecord();
    b.colour(4, 0.0f, 0.0f, 0.0f);
    const Image a = kit::run(fractal, kit::random(w, h, 1), w, h, b.record());
    const Image c = kit::run(fractal, kit::constant(w, h, 9, 9, 9), w, h, b.record());
    EXPECT_EQ(a, c);
    int shades = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        ASSERT_EQ(a[i], a[i + 1]);
        ASSERT_EQ(a[i], a[i + 2]);
        shades += a[i] > 0;
    }
    EXPECT_GT(shades, 0);
}

TEST_F(ArtGenerated, FractalRowsMirrorAboutTheRealAxis)
{
    // Height 48 puts row 24 on the real axis, so rows 24 - k and 24 + k are compared for k =
    // 1..23. At most 0.5 % of the pairs may differ.
    const int w = 64, h = 48; // even height
    const Image out = kit::run(fractal, kit::constant(w, h, 0, 0, 0), w, h, fractalRecord().record());
    int differ = 0, pairs = 0;
    for (int k = 1; h / 2 + k < h; ++k)
        for (int x = 0; x < w; ++x) {
            ++pairs;
            differ += !std::equal(kit::at(out, w, x, h / 2 - k), kit::at(out, w, x, h / 2 - k) + 3,
                                  kit::at(out, w, x, h / 2 + k));
        }
    // Rows y and h - y are not exact negatives in float: a few orbits on the
    // set's chaotic rim part (3 of 1472 pairs here).
    EXPECT_LE(differ * 200, pairs);
}

// The built-in start-up picture must equal a fresh in-place run of the kernel with the default
// values at MP_FRACTAL_SIZE square. It must also hold at least one non-black word.
TEST_F(ArtGenerated, StartUpPictureIsTheDefaultFractal)
{
    std::vector<uint16_t> direct(MP_FractalPicture, MP_FractalPicture + MP_FRACTAL_SIZE * MP_FRACTAL_SIZE * 3);
    MP_Params p = emptyRecord();
    p.p[0][0] = 0.0241f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = 0.5f;
    p.p[4][3] = p.p[4][4] = 0.7f;
    p.p[5][1] = 100.0f;
    Image fresh(direct.size(), 0);
    ASSERT_EQ(MP_CalcKernelByName(fractal, MP_FRACTAL_SIZE, MP_FRACTAL_SIZE, fresh.data(), fresh.data(), 6, 6, &p, -1,
                                  0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(direct, fresh);
    EXPECT_TRUE(std::any_of(direct.begin(), direct.end(), [](uint16_t v) { return v > 0; }));
}

// Over 2000 rows the fractal must send exactly one report per pass for the engine's current thread
// count.
TEST_F(ArtGenerated, FractalReportsAfterEveryPass)
{
    const int w = 20, h = 2000;
    ProgressRecorder recorder;
    Image out(size_t(w) * h * 3);
    RecordBuilder b = fractalRecord();
    ASSERT_EQ(MP_CalcKernelByName(fractal, w, h, out.data(), out.data(), 6, 6, &b.record(), 2, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(int(recorder.reports.size()), MP_MT_PassCount(h, MP_UI_GetThreadCount()));
}

// ---- kaleidoscope -----------------------------------------------------------------------------

RecordBuilder mirrorRecord(float corners, float cx = 0.5f, float cy = 0.5f)
{
    RecordBuilder b = drawing::base();
    b.slider(0, corners).slider(1, 0.5f).slider(2, 0.0f).slider(3, 0.0f).position(4, cx, cy);
    b.combo(5, 0.0f, 100.0f);
    return b;
}

// A bright 5 x 5 dot at distance rho and angle phi from the centre, on black.
Image dotImage(int w, int h, float cx, float cy, float rho, float phi)
{
    // The dot's centre is rounded to a whole pixel.
    const int px = int(std::lround(cx + rho * std::cos(phi))), py = int(std::lround(cy + rho * std::sin(phi)));
    return kit::make(w, h, [=](int x, int y, int) {
        // The offsets are wrapped into [-w/2, w/2), so the dot continues across the image edges.
        // Example: w 120 and x - px = -119 give ((-119 + 120 + 60) % 120) - 60 = 1.
        const int dx = ((x - px) % w + w + w / 2) % w - w / 2, dy = ((y - py) % h + h + h / 2) % h - h / 2;
        return std::abs(dx) <= 2 && std::abs(dy) <= 2 ? 65535 : 0;
    });
}

// A bright pixel within 2 px (wrapped) of (x, y).
bool brightNear(const Image& img, int w, int h, float x, float y)
{
    // Looks at the red word in a 5 x 5 window around the rounded point, wrapping at the edges, and
    // counts above 20000 as bright.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = ((int(std::lround(x)) + dx) % w + w) % w, py = ((int(std::lround(y)) + dy) % h + h) % h;
            if (kit::at(img, w, px, py)[0] > 20000)
                return true;
        }
    return false;
}

// Spots at phi + m (2 pi / n - 0.37 t) for m = 0 .. n, slightly outward.
void expectSpots(const Image& out, int w, int h, float cx, float cy, float rho, float phi, int n, float t)
{
    // Copy m is expected at angle phi + m (2 pi / n - 0.37 t) and radius rho / 0.9995^m. This
    // includes m = n, which at t 0 returns to phi slightly farther out.
    for (int m = 0; m <= n; ++m) {
        const float angle = phi + float(m) * (2.0f * 3.1415927f / float(n) - 0.37f * t);
        const float r = rho / std::pow(0.9995f, float(m));
        EXPECT_TRUE(brightNear(out, w, h, cx + r * std::cos(angle), cy + r * std::sin(angle))) << "copy " << m;
    }
    // Half-way between the first two copies nothing is lit.
    const float half = phi + 0.5f * (2.0f * 3.1415927f / float(n) - 0.37f * t);
    EXPECT_FALSE(brightNear(out, w, h, cx + rho * std::cos(half), cy + rho * std::sin(half)));
}

TEST_F(ArtGenerated, KaleidoscopeMakesOneCopyPerCorner)
{
    const int w = 120, h = 100;
    const float cx = 60.0f, cy = 50.0f, rho = 35.0f, phi = 0.3f;
    const Image src = dotImage(w, h, cx, cy, rho, phi);
    // Slider values 0, 0.25 and 1 must give 3, 6 and 16 copies.
    for (const auto& [corners, n] : {std::pair{0.0f, 3}, std::pair{0.25f, 6}, std::pair{1.0f, 16}}) {
        SCOPED_TRACE(n);
        expectSpots(kit::run(kaleidoscope, src, w, h, mirrorRecord(corners).record()), w, h, cx, cy, rho, phi, n, 0.0f);
    }
}

TEST_F(ArtGenerated, KaleidoscopeWrapsAndTurnsWithVideoTime)
{
    const int w = 90, h = 70;
    // Centre at the top left corner: pixel (40, 30) samples 120 degrees
    // back, beyond the image; the dot waits at the wrapped place.
    const float r = std::sqrt(40.0f * 40.0f + 30.0f * 30.0f) * 0.9995f;
    const float back = std::atan2(30.0f, 40.0f) - 2.0f * 3.1415927f / 3.0f;
    const float qx = r * std::cos(back), qy = r * std::sin(back);
    ASSERT_LT(qy, 0.0f); // above the image, so it wraps to the bottom
    ASSERT_TRUE(qx > 2.0f && qx < float(w) - 2.0f && qy + float(h) > 2.0f);
    // The dot is placed where that sample point wraps to, h rows farther down.
    const Image corner = dotImage(w, h, qx, qy + float(h), 0.0f, 0.0f);
    const Image wrapped = kit::run(kaleidoscope, corner, w, h, mirrorRecord(0.0f, 0.0f, 0.0f).record());
    EXPECT_TRUE(brightNear(wrapped, w, h, 40.0f, 30.0f));
    // A black source lights nothing there, so the bright spot must come from the wrapped dot.
    EXPECT_FALSE(brightNear(kit::run(kaleidoscope, kit::constant(w, h, 0, 0, 0), w, h, mirrorRecord(0.0f, 0.0f, 0.0f).record()),
                            w, h, 40.0f, 30.0f));
    // One second of video.
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetVideoFrameIndex(25);
    const Image src = dotImage(w, h, 45.0f, 35.0f, 25.0f, 0.2f);
    const Image turned = kit::run(kaleidoscope, src, w, h, mirrorRecord(0.0f).record());
    MP_UI_SetVideoFrameIndex(0);
    expectSpots(turned, w, h, 45.0f, 35.0f, 25.0f, 0.2f, 3, 1.0f);
}

TEST_F(ArtGenerated, KaleidoscopeProgressAndFailures)
{
    const int w = 40, h = 30;
    const Image src = art_cells::pictureLike(w, h);
    {
        ProgressRecorder recorder;
        Image out(src.size());
        RecordBuilder b = mirrorRecord(0.25f);
        ASSERT_EQ(MP_CalcKernelByName(kaleidoscope, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
                  MP_SUCCESS);
        std::vector<float> expected;
        // With step 5, the six mirror passes report (j + 1) * 0.8 / 6, and two more reports follow
        // at 0.9 and 1.0.
        for (int j = 0; j < 6; ++j)
            expected.push_back(float(j + 1) * 0.8f / 6.0f);
        expected.push_back(0.9f);
        expected.push_back(1.0f);
        EXPECT_EQ(recorder.fractions(), expected);
    }
    // Stopped after the last mirror pass: the contrast step's code comes
    // back and no mirror stage reaches the target.
    {
        struct AbortAtMirrorEnd : ProgressRecorder
        {
            void ProgressSendMessage(int stepId, const QString& text, int value, float fraction) override
            {
                ProgressRecorder::ProgressSendMessage(stepId, text, value, fraction);
                // Abort is set once the sixth mirror report arrives. The 0.79 threshold leaves
                // room for float error around 0.8.
                if (fraction >= 0.79f)
                    MP_UI_SetAbort(1);
            }
        } stopper;
        Image out(src.size(), 7);
        RecordBuilder b = mirrorRecord(0.25f);
        const int r = MP_CalcKernelByName(kaleidoscope, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED);
        // The target keeps its fill of 7, and the last report is the 0.8 of the final mirror pass.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; }));
        EXPECT_FLOAT_EQ(stopper.fractions().back(), 0.8f);
    }
    // A work image that cannot be had.
    const int W = 4000, H = 3000;
    const Image big(size_t(W) * H * 3, 1000);
    // An expiry of -1 keeps the global pool's threads alive, so they are not recreated while
    // memory is limited.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    const MP_Params p = mirrorRecord(0.25f).record();
    // With 8 MB and with 100 MB of headroom the work image for 4000 x 3000 cannot be had. Both
    // runs must return MP_OUTOFMEMORY and leave the target filled with 7. The test is skipped
    // where no limit could be set.
    for (size_t headroomMB : {8, 100}) {
        Image dst(big.size(), 7);
        bool limited = false;
        const int r = kit::withLimitedMemory(headroomMB << 20, &limited, [&] {
            return MP_CalcKernelByName(kaleidoscope, W, H, big.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << headroomMB;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    }
}

} // namespace
