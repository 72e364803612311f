// Soft contour, soft RGB contrast and the border light; the directional,
// horizontal, vertical and radial blurs: neutral settings, planes, paths,
// references, and what all seven share.
#include "KernelRunKit.h"
#include "MaskedRunCheck.h"
#include "LimitedRun.h"
#include "BlurTestSupport.h"

#include "engine/kernels/blur/MP_BlurFrame.h"
#include "engine/kernels/blur/MP_BlurKernels.h"
#include "engine/kernels/blur/MP_LineBlurPath.h"
#include "engine/kernels/blur/MP_SoftGain.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"

#include <cmath>
#include <set>

namespace line_soft_blurs_test {

using namespace mp_blur;

namespace {
// Catalogue names; the tests compare them by pointer (kernel == BORDER), which works because every
// call passes these same constants.
constexpr const char* CONTOUR = "MP_calcPixelSoftContour";
constexpr const char* RGB = "MP_calcPixelSoftRGBContrast";
constexpr const char* BORDER = "MP_calcPixelSoftBorderlight";
constexpr const char* DIR = "MP_calcPixelDirBlur";
constexpr const char* HOR = "MP_calcPixelHorBlur";
constexpr const char* VER = "MP_calcPixelVerBlur";
constexpr const char* RADIAL = "MP_calcPixelRadialBlur";

// Smoothing goes in slot 0 and strength in slot 1. The border light also takes four levels in
// slots 2 to 5, all 0.25 here, which moves its flat curve from slot 2 to slot 6 and its combo from
// slot 3 to slot 7.
std::unique_ptr<MP_Params> softRecordOf(const char* kernel, float smoothing, float strength)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = smoothing;
    p->p[1][0] = strength;
    const bool border = kernel == BORDER;
    if (border)
        for (int k = 2; k <= 5; ++k)
            p->p[k][0] = 0.25f;
    flatCurve(*p, border ? 6 : 2, 1.0f);
    // Second combo value 100; the seven-kernel test lowers it to 60 for its blended runs.
    p->p[border ? 7 : 3][1] = 100.0f;
    return p;
}

// A line blur record: glow, the line (x1, y1)-(x2, y2), a flat mask curve.
std::unique_ptr<MP_Params> lineRecord(float glow, float x1, float y1, float x2, float y2, float mask = 1.0f)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = glow;
    // The line's ends are fractions of the width and height; the reference in
    // DirectionalMeanEqualsAScalarReference scales them by w and h.
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    // Curve in slot 2 at the given height, combo in slot 3.
    flatCurve(*p, 2, mask);
    p->p[3][1] = 100.0f;
    return p;
}

// Length in slot 0 and angle in slot 1; the radial blur has no curve, so its combo sits in slot 2.
std::unique_ptr<MP_Params> radialRecord(float length, float angle)
{
    auto p = runnerRecord(1.0f);
    p->p[0][0] = length;
    p->p[1][0] = angle;
    p->p[2][1] = 100.0f;
    return p;
}

// One of the seven kernels, with the slots a test needs to edit: the combo, and the geometry slot
// after it where addAreaMask puts a mask.
struct SevenCase
{
    const char* name;
    int comboSlot, geometrySlot;
    // A factory, so each call gives a fresh record and edits made in one run never reach the next.
    std::function<std::unique_ptr<MP_Params>()> record;
};

const std::vector<SevenCase>& sevenKernels()
{
    // Built once on first use; in every entry the geometry slot is the combo slot plus one.
    static const std::vector<SevenCase> cases = {
        {CONTOUR, 3, 4, [] { return softRecordOf(CONTOUR, 0.3f, 0.1f); }},
        {RGB, 3, 4, [] { return softRecordOf(RGB, 0.3f, 0.7f); }},
        {BORDER, 7, 8, [] { return softRecordOf(BORDER, 0.3f, 0.9f); }},
        {DIR, 3, 4, [] { return lineRecord(0.5f, 0.3f, 0.6f, 0.7f, 0.4f); }},
        {HOR, 3, 4, [] { return lineRecord(0.3f, 0.1f, 0.5f, 0.9f, 0.5f); }},
        {VER, 3, 4, [] { return lineRecord(0.3f, 0.5f, 0.1f, 0.5f, 0.9f); }},
        {RADIAL, 2, 3, [] { return radialRecord(0.3f, 0.8f); }},
    };
    return cases;
}
} // namespace

using LineSoftBlurs = EngineTest;

TEST_F(LineSoftBlurs, NeutralSettingsReturnTheSource)
{
    const int w = 40, h = 30;
    const Image16 src = sceneImage(w, h);
    auto border = softRecordOf(BORDER, 0.3f, 0.5f);
    // The second border record sets all four levels to 0.5 instead of 0.25.
    auto levels = softRecordOf(BORDER, 0.3f, 0.5f);
    for (int k = 2; k <= 5; ++k)
        levels->p[k][0] = 0.5f;
    struct Case
    {
        const char* what;
        const char* kernel;
        std::unique_ptr<MP_Params> record;
    } cases[] = {
        {"soft contour at 0 %", CONTOUR, softRecordOf(CONTOUR, 0.3f, 0.5f)},
        {"soft RGB contrast without glow", RGB, softRecordOf(RGB, 0.3f, 0.0f)},
        {"border light at s = 0", BORDER, std::move(border)},
        {"border light at s = 0, levels 0.5", BORDER, std::move(levels)},
    };
    // The soft kernels may differ from the source by at most 1 per sample at these settings.
    for (Case& c : cases)
        EXPECT_LE(kit::maxDiff(runKernel(c.kernel, src, w, h, *c.record), src), 1) << c.what;
    // Glow 0 and a line of zero length: the directional blur's result equals kit::rt of the
    // source, not the source itself.
    EXPECT_EQ(runKernel(DIR, src, w, h, *lineRecord(0.0f, 0.5f, 0.5f, 0.5f, 0.5f)), kit::rt(src));
    // The radial blur has only the blending worker, which writes a channel
    // that comes back unchanged as its source sample.
    EXPECT_EQ(runKernel(RADIAL, src, w, h, *radialRecord(0.0f, 0.8f)), src);
}

TEST_F(LineSoftBlurs, SoftContourPlane)
{
    // Runs only the soft-plane task over all rows (ystart 0, yend h) on a context that holds just
    // the source and the plane; -7 marks entries never written.
    const auto plane = [](const Image16& img, int w, int h, float s) {
        std::vector<int16_t> out(size_t(w) * h, -7);
        MP_KernelContext c;
        c.width = w;
        c.height = h;
        c.source = img.data();
        c.softPlane = out.data();
        c.strength = s;
        auto p = runnerRecord(1.0f);
        TaskFuncParams t = jobFor(c, p.get());
        t.ystart = 0;
        t.yend = h;
        MP_calcPixelSoftContour_Plane(t);
        return out;
    };
    const Image16 flat = kit::constant(12, 9, 20000, 20000, 20000);
    // A flat image gives 16384 everywhere at strength 1 and 16383 at strength -1.
    const std::vector<int16_t> upright = plane(flat, 12, 9, 1.0f);
    EXPECT_EQ(std::set<int16_t>(upright.begin(), upright.end()), std::set<int16_t>{16384});
    const std::vector<int16_t> inverted = plane(flat, 12, 9, -1.0f);
    EXPECT_EQ(std::set<int16_t>(inverted.begin(), inverted.end()), std::set<int16_t>{16383});

    // At the impulse the plane reaches 32767 at strength 1 and 0 at strength -1; the pixel to its
    // left gets 1.
    const Image16 dot = kit::impulse(11, 11, 5, 5, 10000, 50000);
    EXPECT_EQ(plane(dot, 11, 11, 1.0f)[5 * 11 + 5], 32767);
    EXPECT_EQ(plane(dot, 11, 11, -1.0f)[5 * 11 + 5], 0);
    EXPECT_EQ(plane(dot, 11, 11, 1.0f)[5 * 11 + 4], 1);

    // The corner's window is clamped into the image: only its 15 neighbours
    // count, none from the far edges (which are brighter).
    Image16 corner = kit::make(12, 12, [](int x, int y, int) { return x >= 7 || y >= 7 ? 60000 : 2000; });
    // Pixel 0's three samples become 3000, brighter than the 2000 around them, so at strength 1
    // the corner takes the top value 32767.
    std::fill_n(corner.begin(), 3, uint16_t(3000));
    EXPECT_EQ(plane(corner, 12, 12, 1.0f)[0], 32767);

    // The output of a flat image stays uniform.
    const Image16 out = runKernel(CONTOUR, flat, 12, 9, *softRecordOf(CONTOUR, 0.3f, 0.9f));
    // A single distinct sample value across all pixels and channels.
    EXPECT_EQ(std::set<uint16_t>(out.begin(), out.end()).size(), 1u);
}

TEST_F(LineSoftBlurs, SoftRGBContrastAtFullGlowOnAFlatImage)
{
    const int w = 30, h = 20;
    const int rgb[3] = {20000, 40000, 50000};
    const Image16 src = kit::constant(w, h, rgb[0], rgb[1], rgb[2]);
    auto p = softRecordOf(RGB, 0.4f, 1.0f);
    const Image16 out = runKernel(RGB, src, w, h, *p);
    // Kernel size from smoothing 0.4 on the longer side: 30 x 0.015 x 0.5 = 0.225, truncated to 0,
    // times 2 gives 0.
    const int ks = int(float(std::max(w, h)) * (0.4f * 0.025f + 0.005f) * 0.5f) * 2;
    for (int k = 0; k < 3; ++k) {
        // Each channel's soft plane starts at half its value (20000 becomes 10000) and is blurred
        // in place, as the kernel does it.
        std::vector<int16_t> plane(size_t(w) * h, int16_t(rgb[k] >> 1));
        ASSERT_EQ(MP_MT_BlurShortBuffer(ks, 2, w, h, plane.data(), plane.data(), 2, 2), MP_SUCCESS);
        for (size_t i = 0; i < plane.size(); i += 37) {
            // Expected sample: the soft overlay of c with the plane value P as a ratio to c (plus
            // 0.001, since c may be 0), doubled, less 1, held at 0 or above, scaled by c and
            // capped at 1; checked on every 37th pixel.
            const float c = rgb[k] * MP_INV65535, P = plane[i] / 32767.0f;
            const float e = std::min(std::max(2.0f * softOverlay(c, P) / (c + 0.001f) - 1.0f, 0.0f) * c, 1.0f);
            EXPECT_NEAR(out[i * 3 + size_t(k)], e * 65535.0f, 1.0f) << k;
        }
    }
}

TEST_F(LineSoftBlurs, BorderFramePlane)
{
    const auto frame = [](int w, int h) {
        // -7 marks unwritten entries; the four levels go into borders as 0.1, 0.2, 0.3 and 0.4.
        std::vector<int16_t> out(size_t(w) * h, -7);
        MP_KernelContext c;
        c.width = w;
        c.height = h;
        c.softPlane = out.data();
        c.strength = 1.0f;
        const float levels[4] = {0.1f, 0.2f, 0.3f, 0.4f};
        std::copy(levels, levels + 4, c.borders);
        auto p = runnerRecord(1.0f);
        TaskFuncParams t = jobFor(c, p.get());
        MP_calcPixelSoftBorderlight_Frame(t);
        return out;
    };
    // Each level times 32767, truncated: 0.3 gives 9830 and 0.2 gives 6553.
    const int16_t top = int16_t(0.3f * 32767.0f), right = int16_t(0.2f * 32767.0f);
    // A one-row image takes the 0.3 level at every pixel, ends included.
    const std::vector<int16_t> row = frame(9, 1);
    EXPECT_EQ(row, std::vector<int16_t>(9, top));
    const std::vector<int16_t> column = frame(1, 5);
    // A one-column image takes the 0.2 level in its middle row.
    EXPECT_EQ(column[2], right);
    const std::vector<int16_t> full = frame(5, 4);
    // In 5 x 4, the left column of row 1 gets 0.1 (3276), the interior gets 16384 and the bottom
    // row gets 0.4 (13106).
    EXPECT_EQ(full[1 * 5 + 0], int16_t(0.1f * 32767.0f));
    EXPECT_EQ(full[1 * 5 + 2], 16384);
    EXPECT_EQ(full[3 * 5 + 2], int16_t(0.4f * 32767.0f));
}

TEST_F(LineSoftBlurs, PanoramaWrapsTheSoftPlanesButNotTheBorder)
{
    const int w = 200, h = 30;
    Image16 src = kit::random(w, h, 3, 20000, 24000);
    // An 8-column band of 64000 at the right edge, on noise between 20000 and 24000, which the
    // left edge can see only when the image wraps.
    for (int y = 0; y < h; ++y)
        for (int x = w - 8; x < w; ++x)
            std::fill_n(src.begin() + (size_t(y) * w + size_t(x)) * 3, 3, uint16_t(64000));
    for (const char* name : {CONTOUR, RGB, BORDER}) {
        auto p = softRecordOf(name, 1.0f, name == RGB ? 1.0f : 0.9f);
        // Panorama mode is global and is reset before the clipped run.
        MP_UI_SetPanoramaMode(1);
        const Image16 wrapped = runKernel(name, src, w, h, *p);
        MP_UI_SetPanoramaMode(0);
        const Image16 clipped = runKernel(name, src, w, h, *p);
        // Only the border light must stay the same with wrapping; the other two must change.
        if (name == BORDER)
            EXPECT_EQ(wrapped, clipped);
        else
            EXPECT_NE(wrapped, clipped) << name;
    }
}

TEST_F(LineSoftBlurs, DirectionalPath)
{
    struct Case
    {
        float length; // pixels along x
        int N, q, l;
    } cases[] = {{40.0f, 10, 1, 10}, {2000.0f, 500, 1, 500}, {5200.0f, 250, 2, 500}};
    for (const Case& c : cases) {
        const DirBlurPath p = dirBlurPath(c.length, 0.0f, 1.0f);
        EXPECT_EQ(p.N, c.N) << c.length;
        EXPECT_EQ(p.q, c.q) << c.length;
        EXPECT_EQ(p.l, c.l) << c.length;
        EXPECT_LE(p.N, 500);
        // N times q equals l in each case, so the reference's sum x q / l is the plain mean of N
        // samples.
        EXPECT_EQ(p.N * p.q, p.l);
    }
    // Zero length still yields one sample with l = 1, so the mean is the pixel itself.
    const DirBlurPath zero = dirBlurPath(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(zero.N, 1);
    EXPECT_EQ(zero.l, 1);
}

TEST_F(LineSoftBlurs, DirectionalMeanEqualsAScalarReference)
{
    const int w = 48, h = 32;
    const Image16 src = kit::random(w, h, 14);
    for (bool panorama : {false, true}) {
        auto p = lineRecord(0.0f, 0.1f, 0.3f, 0.9f, 0.6f);
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        const Image16 out = runKernel(DIR, src, w, h, *p);
        MP_UI_SetPanoramaMode(0);
        // The line in pixels: dx = 48 x 0.8 = 38.4, dy = 32 x 0.3 = 9.6.
        const float dx = w * 0.9f - w * 0.1f, dy = h * 0.6f - h * 0.3f;
        const DirBlurPath path = dirBlurPath(dx, dy, 1.0f);
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                double sum[3] = {};
                for (int j = 0; j < path.N; ++j) {
                    // Sample j lies at the pixel plus the path's start plus j increments,
                    // truncated to int.
                    int sx = int(x + path.startX + j * path.incX), sy = int(y + path.startY + j * path.incY);
                    // x wraps around in panorama mode and is clamped otherwise; y is always
                    // clamped.
                    sx = panorama ? ((sx % w) + w) % w : std::clamp(sx, 0, w - 1);
                    sy = std::clamp(sy, 0, h - 1);
                    for (int k = 0; k < 3; ++k)
                        sum[k] += src[(size_t(sy) * w + size_t(sx)) * 3 + size_t(k)];
                }
                for (int k = 0; k < 3; ++k) {
                    // Truncated mean; one unit of difference is allowed for rounding.
                    const int expected = int(sum[k] * path.q / path.l);
                    worst = std::max(worst, std::abs(expected - out[(size_t(y) * w + size_t(x)) * 3 + size_t(k)]));
                }
            }
        EXPECT_LE(worst, 1) << panorama;
    }
}

TEST_F(LineSoftBlurs, AxisBlurs)
{
    const int w = 64, h = 40;
    const Image16 src = kit::random(w, h, 21);
    // Points 7.7 pixels apart: R = 0, only the glow acts.
    EXPECT_EQ(runKernel(HOR, src, w, h, *lineRecord(0.0f, 0.4f, 0.2f, 0.52f, 0.8f)), kit::rt(src));
    // With glow 1, the same short line must change the image.
    EXPECT_NE(runKernel(HOR, src, w, h, *lineRecord(1.0f, 0.4f, 0.2f, 0.52f, 0.8f)), kit::rt(src));
    // A vertical line gives the horizontal blur R = 0, and the reverse.
    EXPECT_EQ(runKernel(HOR, src, w, h, *lineRecord(0.0f, 0.5f, 0.1f, 0.5f, 0.9f)), kit::rt(src));
    EXPECT_EQ(runKernel(VER, src, w, h, *lineRecord(0.0f, 0.1f, 0.5f, 0.9f, 0.5f)), kit::rt(src));
    // Without glow and with the curve at 1, the box blur's image.
    Image16 blurred(src.size());
    // Horizontal radius: 64 x 0.8 = 51.2 pixels, times 0.125, truncated to 6.
    const int R = int(std::fabs(w * 0.9f - w * 0.1f) * 0.125f);
    ASSERT_EQ(MP_MT_BlurRGB48Horizontal(R, w, h, src.data(), blurred.data()), MP_SUCCESS);
    EXPECT_EQ(runKernel(HOR, src, w, h, *lineRecord(0.0f, 0.1f, 0.5f, 0.9f, 0.5f)), kit::rt(blurred));
    // Vertical radius: 40 x 0.8 = 32, times 0.125 = 4.
    const int Rv = int(std::fabs(h * 0.9f - h * 0.1f) * 0.125f);
    ASSERT_EQ(MP_MT_BlurRGB48Vertical(Rv, w, h, src.data(), blurred.data()), MP_SUCCESS);
    EXPECT_EQ(runKernel(VER, src, w, h, *lineRecord(0.0f, 0.5f, 0.1f, 0.5f, 0.9f)), kit::rt(blurred));
}

TEST_F(LineSoftBlurs, RadialBlur)
{
    const int w = 41, h = 33;
    const Image16 src = kit::random(w, h, 8);
    // Angle 0: every sample falls on one pixel next to or at the pixel.
    const Image16 still = runKernel(RADIAL, src, w, h, *radialRecord(1.0f, 0.5f));
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const size_t j = (size_t(y + dy) * w + size_t(x + dx)) * 3;
                    const size_t i = (size_t(y) * w + size_t(x)) * 3;
                    // The pixel itself comes back as its samples (the
                    // blending worker keeps a channel that is unchanged).
                    const bool self = dx == 0 && dy == 0;
                    found = true;
                    for (int k = 0; k < 3; ++k)
                        found = found && still[i + size_t(k)] == (self ? src[j + size_t(k)] : kit::rt(src[j + size_t(k)]));
                }
            ASSERT_TRUE(found) << x << "," << y;
        }

    // A reference with the table index taken modulo 65536, the sines of the
    // table computed per sample:
    // pixels left of and above the centre (negative angles) sample the right
    // arc; corner pixels average only the samples inside.
    auto p = radialRecord(0.2f, 0.9f);
    const Image16 out = runKernel(RADIAL, src, w, h, *p);
    // 40 samples per pixel from length 0.2.
    const int K = int(0.2f * 200.0f);
    // Angle 0.9 gives (1 - 0.9 - 0.5) x 2 pi, about -2.51 radians.
    const float alpha = (1.0f - 0.9f - 0.5f) * 2.0f * 3.14159265358979f;
    const int step = int(alpha * 0.002f / 1.0f * 2670136.0f);
    int worst = 0, checked = 0;
    // Only the top-left quarter is checked.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x) {
            const float cx = w * 0.5f, cy = h * 0.5f, dx = x - cx, dy = y - cy;
            const float rho = std::sqrt(dx * dx + dy * dy);
            const int theta0 = int((std::atan2(dy, dx) - 3.14159265358979f / 2.0f) * 2670136.0f);
            double sum[3] = {};
            int taken = 0;
            for (int j = 0; j < K; ++j) {
                // Index into a 65536-entry period: the running angle shifted down by 8 bits and
                // wrapped with & 0xFFFF.
                const int t = ((theta0 + j * step) >> 8) & 0xFFFF;
                const auto sine = [](int i) { return std::sin(float(i) * (1.0f / 65535.0f) * 2.0f * 3.1415927f); };
                // The cosine is the sine a quarter period (16384) further on.
                const float s = sine(t), co = sine((t + 16384) & 0xFFFF);
                const int sx = int(cx - rho * s), sy = int(rho * co + cy);
                // Samples that fall outside the image are skipped, and the mean is taken over
                // those inside.
                if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                    continue;
                ++taken;
                for (int k = 0; k < 3; ++k)
                    sum[k] += src[(size_t(sy) * w + size_t(sx)) * 3 + size_t(k)];
            }
            ASSERT_GT(taken, 0);
            ++checked;
            for (int k = 0; k < 3; ++k)
                worst = std::max(worst, std::abs(int(sum[k] / taken) - out[(size_t(y) * w + size_t(x)) * 3 + size_t(k)]));
        }
    EXPECT_GT(checked, 0);
    EXPECT_LE(worst, 1);
}

TEST_F(LineSoftBlurs, SameForEveryRunBlendedMaskedAndConstant)
{
    const int w = 60, h = 140;
    const Image16 src = sceneImage(w, h);
    const Image16 flat = kit::constant(w, h, 21000, 30000, 41000);
    for (const SevenCase& s : sevenKernels()) {
        // Each kernel must give the same bytes on every run of kit::sameForEveryRun.
        EXPECT_TRUE(kit::sameForEveryRun(s.name, src, w, h, [&] { return *s.record(); }));
        // On a flat image every pixel must come out equal to the first; the border light is left
        // out because its frame gives each edge its own level.
        if (s.name != BORDER) {
            const Image16 out = runKernel(s.name, flat, w, h, *s.record());
            for (size_t i = 3; i < out.size(); i += 3)
                ASSERT_TRUE(std::equal(out.begin(), out.begin() + 3, out.begin() + std::ptrdiff_t(i))) << s.name;
        }
        // Combo 12 / 60 and an area mask in the geometry slot switch on the blended, masked path.
        const auto blended = [&] {
            MP_Params p = *s.record();
            p.p[s.comboSlot][0] = 12.0f;
            p.p[s.comboSlot][1] = 60.0f;
            addAreaMask(p, s.geometrySlot, 0.4f, 0.5f, 0.2f);
            return p;
        };
        EXPECT_TRUE(kit::sameForEveryRun(s.name, src, w, h, blended));
        // Outside the masks the result must equal the source bit for bit.
        EXPECT_TRUE(outsideMasksBitExact(s.name, src, w, h, blended(), s.geometrySlot));
    }
}

TEST_F(LineSoftBlurs, FailuresAndAbort)
{
    const int w = 30, h = 20;
    const Image16 src = sceneImage(w, h);
    for (const SevenCase& s : sevenKernels()) {
        // Filled with 7; with abort set before the call, nothing may be written.
        Image16 dst(src.size(), 7);
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(s.name, w, h, src.data(), dst.data(), 6, 6, s.record().get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << s.name;
        EXPECT_EQ(dst, Image16(src.size(), 7)) << s.name;
    }
    // A missing plane or scratch image: -1, nothing written.
    const int W = 4, H = 1000000;
    const Image16 big = kit::random(W, H, 4, 1000, 60000);
    Image16 out(big.size(), 7);
    // The geometry tables are allocated before the limit, so only the kernel's own buffers can
    // fail.
    ASSERT_EQ(MP_allocGeometryTables(W, H), MP_SUCCESS);
    for (const SevenCase& s : sevenKernels()) {
        bool limited = false;
        const int r = runWithHeadroom(s.name, W, H, big, out, *s.record(), 4u << 20, &limited);
        // Where the limit could not be applied, the rest of the test is skipped.
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << s.name;
        // out is shared by all seven runs, so a write by any one of them would also fail the later
        // checks.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 7; })) << s.name;
    }
}

} // namespace line_soft_blurs_test
