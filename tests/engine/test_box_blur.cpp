/*
 * Checks the engine's box blur forms against a direct window-sum reference, `referenceBlur`, and
 * pins their exact fixed-point behaviour, edge handling, result codes and thread independence.
 * Small tables wrap each form in one shared call signature, so every loop pushes every form
 * through the same sizes and radii. Unsigned RGB48, unsigned and signed 16-bit planes, float,
 * seamless (wrap-around) and glow forms are covered. The last two arguments of each call are 6 for
 * three-channel 16-bit data, 2 for one 16-bit plane, and 12 and 4 for float RGB and a float plane,
 * each the byte size of one pixel. The zero-radius, result-code, abort and thread-count tests call
 * the forms directly.
 */
#include "BlurReference.h"
#include "EngineFixture.h"

#include "engine/steps/MP_BoxBlur.h"

#include <cstring>
#include <functional>

namespace {
using Plane = std::vector<uint16_t>;
using SPlane = std::vector<int16_t>;

// Builds a zeroed record holding only the size in p[0][0] and the pass count in p[1][0]. The
// Params and seamless forms take their radius from these two values, e.g. size 1 over 2 passes
// gives radius 0. The memset keeps every other field at zero.
MP_Params sizeAndPasses(float size, float passes)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.p[0][0] = size;
    p.p[1][0] = passes;
    return p;
}

// An unsigned 16-bit form under test: (s, n, w, h, source, target) -> result.
using U16Form = std::function<int(int, int, int, int, const uint16_t*, uint16_t*)>;
// One unsigned form for the table loops: its name for failure messages, its channel count for
// sizing buffers (3 for RGB48, 1 for a plane), and the call itself.
struct NamedU16Form
{
    const char* name;
    int channels;
    U16Form run;
};

// Forms that share size s evenly over n passes, so each is checked against radius s / n in every
// pass.
std::vector<NamedU16Form> evenU16Forms()
{
    // One temporary shared by both Tmp forms. withTmp reallocates and zeroes it on each call, so a
    // pointer from one call is only good until the next.
    static std::vector<uint16_t> tmp;
    auto withTmp = [](size_t n) {
        tmp.assign(n, 0);
        return tmp.data();
    };
    return {
        {"RGB48Buffer", 3,
         [](int s, int n, int w, int h, const uint16_t* a, uint16_t* b) {
             return MP_MT_BlurRGB48Buffer(s, n, w, h, a, b, 6, 6);
         }},
        {"RGB48BufferTmp", 3,
         [withTmp](int s, int n, int w, int h, const uint16_t* a, uint16_t* b) {
             // The caller's temporary holds one whole RGB image, w * h * 3 values.
             return MP_MT_BlurRGB48BufferTmp(s, n, w, h, a, b, 6, 6, withTmp(size_t(w) * h * 3));
         }},
        {"KernelSizeTmp", 1,
         [withTmp](int s, int n, int w, int h, const uint16_t* a, uint16_t* b) {
             return MP_MT_BlurUnsignedShortBufferKernelSizeTmp(s, n, w, h, a, b, 2, 2, withTmp(size_t(w) * h));
         }},
    };
}

struct NamedS16Form
{
    const char* name;
    std::function<int(int, int, int, int, const int16_t*, int16_t*)> run;
};

// Signed forms. The Params form gets s and n as floats through a record and otherwise matches the
// two buffer forms.
std::vector<NamedS16Form> signedForms()
{
    static std::vector<int16_t> tmp;
    return {
        {"ShortBuffer",
         [](int s, int n, int w, int h, const int16_t* a, int16_t* b) {
             return MP_MT_BlurShortBuffer(s, n, w, h, a, b, 2, 2);
         }},
        {"ShortBufferTmp",
         [](int s, int n, int w, int h, const int16_t* a, int16_t* b) {
             // Negative sizes are clamped to 0 first, so a negative width cannot turn into a huge
             // size_t allocation.
             tmp.assign(size_t(std::max(w, 0)) * std::max(h, 0), 0);
             return MP_MT_BlurShortBufferTmp(s, n, w, h, a, b, 2, 2, tmp.data());
         }},
        {"ShortParams",
         [](int s, int n, int w, int h, const int16_t* a, int16_t* b) {
             const MP_Params p = sizeAndPasses(float(s), float(n));
             return MP_BlurShortParams(w, h, a, b, 2, 2, &p);
         }},
    };
}

// Fixture for every box blur test below; setThreads comes from EngineTest.
class BoxBlur : public EngineTest
{};
} // namespace

// A constant loses a little to the fixed-point normaliser in each direction.
TEST_F(BoxBlur, ConstantLosesTheNormaliserShareInEachDirection)
{
    struct Case { uint16_t value; uint16_t afterRows; uint16_t afterColumns; };
    // Each direction sums a window of three, drops 8 bits, multiplies by 21845 and drops 8 bits
    // more. For 1000: 3000 >> 8 = 11, and 11 * 21845 >> 8 = 938 after rows. Then 938 * 3 >> 8 =
    // 10, and 10 * 21845 >> 8 = 853 after columns. Zero stays zero.
    const Case cases[] = {{1000, 938, 853}, {30000, 29951, 29866}, {0, 0, 0}};
    const int w = 9, h = 5;
    for (const Case& c : cases) {
        Plane img(size_t(w) * h * 3, c.value), rows(img.size()), both(img.size());
        ASSERT_EQ(MP_MT_BlurRGB48Horizontal(1, w, h, img.data(), rows.data()), MP_SUCCESS);
        ASSERT_EQ(MP_MT_BlurRGB48Vertical(1, w, h, rows.data(), both.data()), MP_SUCCESS);
        EXPECT_EQ(rows, Plane(img.size(), c.afterRows));
        EXPECT_EQ(both, Plane(img.size(), c.afterColumns));
        for (const NamedU16Form& f : evenU16Forms()) {
            Plane in(size_t(w) * h * f.channels, c.value), out(in.size(), 7);
            // s = 3 over n = 3 gives radius 1 in each of three passes, so the same loss is applied
            // three times.
            ASSERT_EQ(f.run(3, 3, w, h, in.data(), out.data()), MP_SUCCESS) << f.name;
            // three passes of radius 1
            uint16_t v = c.value;
            for (int k = 0; k < 3; ++k)
                v = uint16_t(((((uint32_t(v) * 3 >> 8) * 21845) >> 8) * 3 >> 8) * 21845 >> 8);
            EXPECT_EQ(out, Plane(in.size(), v)) << f.name;
        }
    }
    for (const NamedS16Form& f : signedForms()) {
        struct SCase { int16_t value; int16_t expected; };
        // Arithmetic shifts round toward minus infinity. So -1000 goes -3000 >> 8 = -12, then -12
        // * 21845 >> 8 = -1024, and the columns keep -1024. A negative constant therefore grows in
        // size, while a positive one shrinks.
        for (const SCase& c : {SCase{1000, 853}, SCase{30000, 29866}, SCase{-1000, -1024}}) {
            SPlane in(size_t(w) * h, c.value), out(in.size(), 7);
            ASSERT_EQ(f.run(1, 1, w, h, in.data(), out.data()), MP_SUCCESS) << f.name;
            EXPECT_EQ(out, SPlane(in.size(), c.expected)) << f.name << " " << c.value;
        }
    }
}

// Every integer form against a direct window sum, including radii close to
// and above the width (limited to w - 1) and wrap-around for the seamless forms.
TEST_F(BoxBlur, IntegerFormsMatchTheDirectWindowSums)
{
    struct Size { int w, h; };
    // Widths 1 and 5 with s up to 30 push the radius past the image, where the forms limit it to w
    // - 1.
    for (Size sz : {Size{13, 7}, Size{5, 9}, Size{1, 4}, Size{40, 3}, Size{70, 5}, Size{70, 40}}) {
        const int w = sz.w, h = sz.h;
        for (int s : {2, 4, 9, 30}) {
            const int n = 2;
            // Every pass gets s / n with truncation, e.g. s = 9, n = 2 gives radii 4 and 4.
            const std::vector<int> even(size_t(n), s / n);
            for (const NamedU16Form& f : evenU16Forms()) {
                const Plane img = randomPixels(size_t(w) * h * f.channels, 11u + unsigned(s));
                Plane out(img.size(), 0);
                ASSERT_EQ(f.run(s, n, w, h, img.data(), out.data()), MP_SUCCESS);
                EXPECT_EQ(out, referenceBlur(img, w, h, f.channels, even)) << f.name << " " << w << "x" << h << " s" << s;
            }
            // Values stay in 0..32767, so they fit int16_t unchanged and the unsigned reference
            // can check the signed forms.
            const Plane img = randomPixels(size_t(w) * h, 5u + unsigned(s), 0, 32767);
            for (const NamedS16Form& f : signedForms()) {
                SPlane in(img.begin(), img.end()), out(img.size(), 0);
                ASSERT_EQ(f.run(s, n, w, h, in.data(), out.data()), MP_SUCCESS);
                const Plane expected = referenceBlur(img, w, h, 1, even);
                EXPECT_EQ(Plane(out.begin(), out.end()), expected) << f.name << " s" << s;
            }
            // seamless: signed with radius s / n, unsigned spread as (s + 1) / n
            const MP_Params p = sizeAndPasses(float(s), float(n));
            // The signed seamless form uses the same even radii as the buffer forms, with
            // wrap-around at the edges.
            SPlane in(img.begin(), img.end()), sout(img.size(), 0);
            ASSERT_EQ(MP_BlurShortSeamless(w, h, in.data(), sout.data(), 2, 2, &p), MP_SUCCESS);
            EXPECT_EQ(Plane(sout.begin(), sout.end()), referenceBlur(img, w, h, 1, even, true)) << "s" << s;
            Plane uout(img.size(), 0);
            ASSERT_EQ(MP_BlurUnsignedShortSeamless(w, h, img.data(), uout.data(), 2, 2, &p), MP_SUCCESS);
            // The unsigned seamless form spreads s + 1. For s = 9: per = 5, so radii 5 and min(9 -
            // 5, 5) = 4. For s = 2: per = 1, so radii 1 and 1.
            const int per = (s + 1) / n;
            EXPECT_EQ(uout, referenceBlur(img, w, h, 1, {std::min(s, per), std::max(0, std::min(s - per, per))}, true));
        }
    }
}

TEST_F(BoxBlur, KernelSizeSpreadsTheSizeOverThePasses)
{
    const int w = 17, h = 11;
    const Plane img = randomPixels(size_t(w) * h, 3);
    struct Case { int s, n; std::vector<int> radii; };
    // Each pass takes s / n rounded up until the size is used up. 10 over 3 gives 4, 4 and the
    // remaining 2. 2 over 3 gives 1 and 1, then nothing is left. 1 over 4 gives a single pass.
    const Case cases[] = {{10, 3, {4, 4, 2}}, {2, 3, {1, 1}}, {9, 3, {3, 3, 3}}, {1, 4, {1}}};
    for (const Case& c : cases) {
        Plane out(img.size(), 0);
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.s, c.n, w, h, img.data(), out.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ(out, referenceBlur(img, w, h, 1, c.radii)) << c.s << "/" << c.n;
    }
    // The seamless form spreads (s + 1) / n: 10 over 2 is 5 and 5, 11 over 2 is 6 and 5.
    for (const Case& c : {Case{10, 2, {5, 5}}, Case{11, 2, {6, 5}}}) {
        const MP_Params p = sizeAndPasses(float(c.s), float(c.n));
        Plane out(img.size(), 0);
        ASSERT_EQ(MP_BlurUnsignedShortSeamless(w, h, img.data(), out.data(), 2, 2, &p), MP_SUCCESS);
        EXPECT_EQ(out, referenceBlur(img, w, h, 1, c.radii, true)) << c.s << "/" << c.n;
    }
}

TEST_F(BoxBlur, SeamlessFormsMixTheOppositeEdges)
{
    const int w = 10, h = 6;
    // Only the left column is lit, so any light reaching the right column must have wrapped
    // around.
    Plane img(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        img[size_t(y) * w] = 60000;
    const MP_Params p = sizeAndPasses(1.0f, 1.0f);
    Plane wrapped(img.size()), replicated(img.size());
    ASSERT_EQ(MP_BlurUnsignedShortSeamless(w, h, img.data(), wrapped.data(), 2, 2, &p), MP_SUCCESS);
    // The kernel-size form with radius 1 repeats edge pixels instead of wrapping. Column w - 1
    // lies nine pixels from the lit column, so it stays 0.
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(1, 1, w, h, img.data(), replicated.data(), 2, 2), MP_SUCCESS);
    for (int y = 0; y < h; ++y) {
        EXPECT_GT(wrapped[size_t(y) * w + w - 1], 0);
        // Wrapping also mixes the dark right column into the left one, so the left column drops
        // below its source value.
        EXPECT_LT(wrapped[size_t(y) * w], 60000);
        EXPECT_EQ(replicated[size_t(y) * w + w - 1], 0);
    }
}

TEST_F(BoxBlur, ZeroRadiusCopiesTheSourceInEveryForm)
{
    const int w = 6, h = 4;
    const Plane rgb = randomPixels(size_t(w) * h * 3, 1);
    const Plane grey = randomPixels(size_t(w) * h, 2, 0, 32767);
    // The truncating division leaves every pass with radius 0.
    const MP_Params small = sizeAndPasses(1.0f, 2.0f); // 1 / 2 = 0
    std::vector<uint16_t> tmp(rgb.size());
    struct Case { const char* name; std::function<int(uint16_t*)> run; bool isRgb; };
    const Case cases[] = {
        {"RGB48Buffer", [&](uint16_t* o) { return MP_MT_BlurRGB48Buffer(3, 4, w, h, rgb.data(), o, 6, 6); }, true},
        {"RGB48BufferTmp", [&](uint16_t* o) { return MP_MT_BlurRGB48BufferTmp(1, 2, w, h, rgb.data(), o, 6, 6, tmp.data()); }, true},
        {"Horizontal", [&](uint16_t* o) { return MP_MT_BlurRGB48Horizontal(0, w, h, rgb.data(), o); }, true},
        {"Vertical", [&](uint16_t* o) { return MP_MT_BlurRGB48Vertical(-3, w, h, rgb.data(), o); }, true},
        {"KernelSize", [&](uint16_t* o) { return MP_MT_BlurUnsignedShortBufferKernelSize(0, 2, w, h, grey.data(), o, 2, 2); }, false},
        {"KernelSizeTmp", [&](uint16_t* o) { return MP_MT_BlurUnsignedShortBufferKernelSizeTmp(1, 2, w, h, grey.data(), o, 2, 2, tmp.data()); }, false},
        {"UnsignedSeamless", [&](uint16_t* o) { const MP_Params z = sizeAndPasses(0.0f, 2.0f); return MP_BlurUnsignedShortSeamless(w, h, grey.data(), o, 2, 2, &z); }, false},
        {"ShortBuffer", [&](uint16_t* o) { return MP_MT_BlurShortBuffer(1, 2, w, h, reinterpret_cast<const int16_t*>(grey.data()), reinterpret_cast<int16_t*>(o), 2, 2); }, false},
        {"ShortBufferTmp", [&](uint16_t* o) { return MP_MT_BlurShortBufferTmp(1, 2, w, h, reinterpret_cast<const int16_t*>(grey.data()), reinterpret_cast<int16_t*>(o), 2, 2, reinterpret_cast<int16_t*>(tmp.data())); }, false},
        {"ShortParams", [&](uint16_t* o) { return MP_BlurShortParams(w, h, reinterpret_cast<const int16_t*>(grey.data()), reinterpret_cast<int16_t*>(o), 2, 2, &small); }, false},
        {"ShortSeamless", [&](uint16_t* o) { return MP_BlurShortSeamless(w, h, reinterpret_cast<const int16_t*>(grey.data()), reinterpret_cast<int16_t*>(o), 2, 2, &small); }, false},
        // one pixel wide: every radius is limited to 0
        {"OneColumn", [&](uint16_t* o) { return MP_MT_BlurUnsignedShortBufferKernelSize(9, 1, 1, w * h, grey.data(), o, 2, 2); }, false},
    };
    for (const Case& c : cases) {
        const Plane& src = c.isRgb ? rgb : grey;
        // The target starts as 4321, so a form that skipped writing would not match the source.
        Plane out(src.size(), 4321);
        ASSERT_EQ(c.run(out.data()), MP_SUCCESS) << c.name;
        EXPECT_EQ(out, src) << c.name;
    }
    // A 4 x 1 picture: four values as a plane, twelve as RGB.
    const float fsrc[12] = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f};
    // Both float forms share one signature, so one table entry type holds either.
    const struct
    {
        decltype(&MP_BlurFloatPlaneSmoke) form;
        int values;
    } floatForms[] = {{MP_BlurFloatPlaneSmoke, 4}, {MP_MT_BlurFloatRGBBuffer, 12}};
    for (const auto& f : floatForms) {
        float out[12] = {};
        // Size 1 over 2 passes is radius 0, so the float forms must copy their 4 or 12 values
        // exactly.
        ASSERT_EQ(f.form(1, 2, 4, 1, fsrc, out, 4, 4), MP_SUCCESS);
        EXPECT_EQ(std::vector<float>(out, out + f.values), std::vector<float>(fsrc, fsrc + f.values));
    }
}

TEST_F(BoxBlur, ResultCodesForEmptyImagesZeroPassesAndMissingBuffers)
{
    uint16_t px[6] = {1, 2, 3, 4, 5, 6}, out[6] = {};
    uint16_t tmp[6];
    // RGB48 forms other than the glow form refuse an empty image.
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(3, 1, 0, 1, px, out, 6, 6), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurRGB48BufferTmp(3, 1, 1, 0, px, out, 6, 6, nullptr), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurRGB48Horizontal(1, 0, 1, px, out), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurRGB48Vertical(1, 1, -1, px, out), MP_EMPTYIMAGE);
    // The glow form and the kernel-size form accept an empty image and report success, unlike the
    // other RGB48 forms.
    EXPECT_EQ(MP_MT_BlurRGB48BufferGlow(3, 1, 0, 1, px, out, 6, 6), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 1, 0, 5, px, out, 2, 2), MP_SUCCESS);
    // Zero passes.
    const MP_Params none = sizeAndPasses(4.0f, 0.5f);
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(3, 0, 1, 1, px, out, 6, 6), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurRGB48BufferGlow(3, 0, 1, 1, px, out, 6, 6), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 0, 6, 1, px, out, 2, 2), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTmp(3, -1, 6, 1, px, out, 2, 2, tmp), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_BlurUnsignedShortSeamless(6, 1, px, out, 2, 2, &none), MP_EMPTYIMAGE);
    EXPECT_EQ(MP_BlurShortParams(6, 1, reinterpret_cast<int16_t*>(px), reinterpret_cast<int16_t*>(out), 2, 2, &none),
              MP_EMPTYIMAGE);
    // With zero passes the buffers are never touched, so null pointers still only produce
    // MP_EMPTYIMAGE.
    EXPECT_EQ(MP_BlurFloatPlaneSmoke(3, 0, 1, 1, nullptr, nullptr, 4, 4), MP_EMPTYIMAGE);
    // The caller's temporary buffer is missing.
    EXPECT_EQ(MP_MT_BlurRGB48BufferTmp(2, 1, 2, 1, px, out, 6, 6, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTmp(2, 1, 6, 1, px, out, 2, 2, nullptr), MP_OUTOFMEMORY);
    // out was zeroed and every call above returned an error code, so all six values must still be
    // 0.
    EXPECT_EQ(std::vector<uint16_t>(out, out + 6), std::vector<uint16_t>(6, 0));
    // In place, an image too large to allocate a temporary for: nothing is written.
    EXPECT_EQ(MP_MT_BlurRGB48Buffer(4, 1, 1 << 30, 1 << 20, out, out, 6, 6), MP_OUTOFMEMORY);
    EXPECT_EQ(std::vector<uint16_t>(out, out + 6), std::vector<uint16_t>(6, 0));
}

TEST_F(BoxBlur, GlowLeavesGreenBitIdenticalAndBlursRedAndBlue)
{
    const int w = 12, h = 9;
    const Plane img = randomPixels(size_t(w) * h * 3, 8);
    // Size 4 over 2 passes gives radius 2 twice, applied to all three channels; only red and blue
    // are compared with it.
    Plane expected = referenceBlur(img, w, h, 3, {2, 2});
    Plane out(img.size(), 0);
    // Green in the target is set to a known pattern, to show that the glow form never writes that
    // channel.
    for (size_t i = 1; i < out.size(); i += 3)
        out[i] = uint16_t(i * 7);
    ASSERT_EQ(MP_MT_BlurRGB48BufferGlow(4, 2, w, h, img.data(), out.data(), 6, 6), MP_SUCCESS);
    Plane inPlace = img;
    // In place, green keeps the source value because it is left untouched; red and blue still
    // match the separate-buffer result.
    ASSERT_EQ(MP_MT_BlurRGB48BufferGlow(4, 2, w, h, inPlace.data(), inPlace.data(), 6, 6), MP_SUCCESS);
    for (size_t i = 0; i < img.size(); ++i) {
        if (i % 3 == 1) {
            EXPECT_EQ(out[i], uint16_t(i * 7));
            EXPECT_EQ(inPlace[i], img[i]);
        } else {
            EXPECT_EQ(out[i], expected[i]);
            EXPECT_EQ(inPlace[i], expected[i]);
        }
    }
}

TEST_F(BoxBlur, FloatFormsKeepConstantsAndSmokeNeverGoesNegative)
{
    const int w = 8, h = 6;
    // A constant of 0.25 must come through unchanged, within float rounding, because the float
    // forms do not use the integer normaliser.
    std::vector<float> rgb(size_t(w) * h * 3, 0.25f), out(rgb.size());
    ASSERT_EQ(MP_MT_BlurFloatRGBBuffer(4, 2, w, h, rgb.data(), out.data(), 12, 12), MP_SUCCESS);
    for (float v : out)
        EXPECT_NEAR(v, 0.25f, 1e-6f);
    std::vector<float> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (i % 3 == 0) ? -5.0f : 1.0f;
    std::vector<float> smoke(plane.size());
    ASSERT_EQ(MP_BlurFloatPlaneSmoke(2, 1, w, h, plane.data(), smoke.data(), 4, 4), MP_SUCCESS);
    for (float v : smoke)
        EXPECT_GE(v, 0.0f);
    std::vector<float> c(plane.size(), 3.0f);
    // The in-place smoke form keeps a positive constant.
    ASSERT_EQ(MP_BlurFloatPlaneSmoke(6, 2, w, h, c.data(), c.data(), 4, 4), MP_SUCCESS);
    for (float v : c)
        EXPECT_NEAR(v, 3.0f, 1e-5f);
}

// Banded forms: the same result for 1 and 8 threads, in place and apart.
TEST_F(BoxBlur, SameResultForAnyThreadCountAndInPlace)
{
    const int w = 37, h = 29;
    const Plane rgb = randomPixels(size_t(w) * h * 3, 21);
    const Plane grey = randomPixels(size_t(w) * h, 22);
    std::vector<float> frgb(rgb.begin(), rgb.end());
    auto runAll = [&](bool inPlace) {
        std::vector<Plane> results;
        auto run = [&](const Plane& src, const std::function<int(const uint16_t*, uint16_t*)>& f) {
            // In place, the source is first copied into the target and then passed as both
            // arguments.
            Plane out = inPlace ? src : Plane(src.size(), 0);
            EXPECT_EQ(f(inPlace ? out.data() : src.data(), out.data()), MP_SUCCESS);
            results.push_back(out);
        };
        Plane tmp(rgb.size());
        run(rgb, [&](const uint16_t* a, uint16_t* b) { return MP_MT_BlurRGB48Buffer(9, 3, w, h, a, b, 6, 6); });
        run(rgb, [&](const uint16_t* a, uint16_t* b) { return MP_MT_BlurRGB48BufferTmp(8, 2, w, h, a, b, 6, 6, tmp.data()); });
        run(rgb, [&](const uint16_t* a, uint16_t* b) { return MP_MT_BlurRGB48BufferGlow(6, 2, w, h, a, b, 6, 6); });
        // The glow form leaves green as it was, apart or in place, so its green is zeroed before
        // the results are compared.
        for (size_t i = 1; i < results.back().size(); i += 3) // green is not the glow form's
            results.back()[i] = 0;
        run(grey, [&](const uint16_t* a, uint16_t* b) { return MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, a, b, 2, 2); });
        run(grey, [&](const uint16_t* a, uint16_t* b) { return MP_MT_BlurShortBuffer(6, 2, w, h, reinterpret_cast<const int16_t*>(a), reinterpret_cast<int16_t*>(b), 2, 2); });
        std::vector<float> f = frgb, fo(frgb.size());
        EXPECT_EQ(MP_MT_BlurFloatRGBBuffer(6, 2, w, h, f.data(), inPlace ? f.data() : fo.data(), 12, 12), MP_SUCCESS);
        const std::vector<float>& fr = inPlace ? f : fo;
        Plane bits(fr.size());
        // Float results become 16-bit values, scaled by three and truncated, so they can join the
        // same comparison vector as the integer results.
        for (size_t i = 0; i < fr.size(); ++i)
            bits[i] = uint16_t(fr[i] * 3.0f);
        results.push_back(bits);
        return results;
    };
    // The single-thread results, computed apart, are the baseline for 8 and 64 threads, both apart
    // and in place.
    setThreads(1);
    const auto one = runAll(false);
    setThreads(8);
    EXPECT_EQ(runAll(false), one);
    EXPECT_EQ(runAll(true), one);
    setThreads(64);
    EXPECT_EQ(runAll(true), one);
}

TEST_F(BoxBlur, AbortIsReportedAndLeavesTheTargetUnchanged)
{
    const int w = 16, h = 16;
    const Plane img = randomPixels(size_t(w) * h * 3, 4);
    Plane out(img.size(), 9);
    // The abort flag is set before the call and cleared right after it, so later tests run
    // normally.
    MP_UI_SetAbort(1);
    const int rc = MP_MT_BlurRGB48Buffer(4, 2, w, h, img.data(), out.data(), 6, 6);
    MP_UI_SetAbort(0);
    EXPECT_EQ(rc, MP_ABORTED);
    // An aborted blur writes nothing: every target value keeps its starting 9.
    EXPECT_EQ(out, Plane(img.size(), 9));
}

// Wide images go through the blur in column strips narrower than a band; the
// strips must join without a seam, in place or not, for any thread count.
TEST_F(BoxBlur, WideRadiusInColumnStripsMatchesTheDirectSums)
{
    const int w = 1200, h = 420;
    const Plane img = randomPixels(size_t(w) * h * 3, 31);
    // A single pass of radius 50 over a 1200 x 420 image, which the strips must reproduce exactly.
    const Plane expected = referenceBlur(img, w, h, 3, {50});
    for (int threads : {1, 3, 8}) {
        setThreads(threads);
        Plane out(img.size());
        ASSERT_EQ(MP_MT_BlurRGB48Buffer(50, 1, w, h, img.data(), out.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(out, expected) << threads;
        Plane inPlace = img;
        // The in-place run must match too, so no strip may read pixels that another strip has
        // already overwritten.
        ASSERT_EQ(MP_MT_BlurRGB48Buffer(50, 1, w, h, inPlace.data(), inPlace.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(inPlace, expected) << threads;
    }
}
