// The geometry kernels: the shared conventions against their worked cases,
// each kernel at its neutral settings and in its typical cases, an
// independent reference of the rotation, and the frame's promises (threads,
// buffers, area masks, blend path, failures) for all fifteen.
#include "EngineFixture.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace geometry_kernels_test {

namespace {
using kit::Image;
using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

// The neutral record of each kernel: every slider at its neutral value,
// positions at the centre, normal mode at 100 %, no area masks.
struct Kernel
{
    // The name is used both to look the kernel up and in failure messages.
    const char* name;
    // The driver is called directly, bypassing the name dispatcher.
    Driver driver;
    int combo;                                      // combo slot; the area masks follow it
    std::function<void(RecordBuilder&)> neutral;    // neutral sliders and positions
};

// Puts position slot k at the centre of the picture.
RecordBuilder& centred(RecordBuilder& b, int k) { return b.position(k, 0.5f, 0.5f); }

const std::vector<Kernel>& kernels()
{
    // The table is built once, on the first call, and holds all fifteen kernels.
    static const std::vector<Kernel> all = {
        {"MP_calcPixelOffset", MP_calcPixelOffset, 2, [](RecordBuilder& b) { b.slider(0, 0.5f).slider(1, 0.5f); }},
        {"MP_calcPixelTrapez", MP_calcPixelTrapez, 4,
         [](RecordBuilder& b) { b.slider(0, 0.5f).slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f); }},
        {"MP_calcPixelHorMirror", MP_calcPixelHorMirror, 2, [](RecordBuilder& b) { centred(b.slider(0, 0.0f), 1); }},
        {"MP_calcPixelVerMirror", MP_calcPixelVerMirror, 2, [](RecordBuilder& b) { centred(b.slider(0, 1.0f), 1); }},
        {"MP_calcPixelHorizon", MP_calcPixelHorizon, 3, [](RecordBuilder& b) { centred(b.slider(0, 0.5f), 2); }},
        {"MP_calcPixelRotate", MP_calcPixelRotate, 4,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.5f), 3); }},
        {"MP_calcPixelAddFrame", MP_calcPixelAddFrame, 2, [](RecordBuilder& b) { centred(b.slider(0, 1.0f), 1); }},
        {"MP_calcPixelPerspective", MP_calcPixelPerspective, 4,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.5f), 3); }},
        {"MP_calcPixelScissor", MP_calcPixelScissor, 4,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.5f), 3); }},
        {"MP_calcPixelStretch", MP_calcPixelStretch, 4,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.5f), 3); }},
        {"MP_calcPixelMagnet", MP_calcPixelMagnet, 4,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.5f), 3); }},
        {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection, 2,
         [](RecordBuilder& b) { centred(b.slider(0, 0.5f), 1); }},
        {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove, 5,
         [](RecordBuilder& b) { centred(b.slider(0, 0.3f).slider(1, 1.0f), 4); }},
        {"MP_calcPixelAirbag", MP_calcPixelAirbag, 3, [](RecordBuilder& b) { centred(b.slider(0, 0.0f), 2); }},
        {"MP_calcPixelTwirl", MP_calcPixelTwirl, 4, [](RecordBuilder& b) { centred(b.slider(0, 0.5f).slider(1, 0.55f), 3); }},
    };
    return all;
}

// The record of a kernel at its neutral settings changed by `change`.
std::unique_ptr<MP_Params> record(const Kernel& k, const std::function<void(RecordBuilder&)>& change = {})
{
    RecordBuilder b;
    k.neutral(b);
    // The combo slot is set to normal mode at 100 %. The change is applied last, so it overrides
    // any neutral value.
    b.combo(k.combo, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    if (change)
        change(b);
    return b.build();
}

const Kernel& kernel(const char* name)
{
    // The lookup is linear by name. An unknown name throws logic_error.
    for (const Kernel& k : kernels())
        if (std::strcmp(k.name, name) == 0)
            return k;
    throw std::logic_error(name);
}

Image runKernel(const Kernel& k, const Image& src, int w, int h, const MP_Params& p, int* code = nullptr)
{
    // The output is prefilled with 0x5a5a, so any pixel the kernel fails to write shows.
    Image out(src.size(), 0x5a5a);
    const int r = k.driver(w, h, src.data(), out.data(), 6, 6, &p);
    if (code)
        *code = r;
    else
        EXPECT_EQ(r, MP_SUCCESS) << k.name;
    return out;
}

Image smooth(int w, int h)
{
    // Each channel has a slow sine and cosine wave around 30000, staying within about 24500 ..
    // 35500, so it never clips.
    return kit::make(w, h, [=](int x, int y, int c) {
        return int(30000 + 3000 * std::sin(x * 0.03 + c) + 2500 * std::cos(y * 0.035 - c));
    });
}

// A bilinear sample in double precision (clamped neighbours) of channel c.
double bilinear(const Image& img, int w, int h, double sx, double sy, int c)
{
    // floor keeps the fractions in 0..1 for negative positions too. Neighbours are clamped on
    // every side.
    const int ix = int(std::floor(sx)), iy = int(std::floor(sy));
    const double fx = sx - ix, fy = sy - iy;
    auto at = [&](int x, int y) {
        return double(img[(size_t(std::clamp(y, 0, h - 1)) * w + size_t(std::clamp(x, 0, w - 1))) * 3 + c]);
    };
    return (at(ix, iy) * (1 - fy) + at(ix, iy + 1) * fy) * (1 - fx)
         + (at(ix + 1, iy) * (1 - fy) + at(ix + 1, iy + 1) * fy) * fx;
}

// The samplers' 14-bit bilinear of channel c at a position computed apart.
int fixedBilinear(const Image& img, int w, int h, double sx, double sy, int c)
{
    const float fxs = float(sx), fys = float(sy);
    // int() truncates toward zero and only the upper edge is clamped below, so callers pass
    // non-negative positions.
    const int ix = int(fxs), iy = int(fys);
    const int fx = int((fxs - float(ix)) * 16384.0f), fy = int((fys - float(iy)) * 16384.0f);
    auto at = [&](int x, int y) {
        return int(img[(size_t(std::min(y, h - 1)) * w + std::min(x, w - 1)) * 3 + c]);
    };
    // Each stage shifts right by 14 and truncates. The error against the double-precision blend
    // therefore stays below one code.
    const int L = (at(ix, iy) * (16384 - fy) + at(ix, iy + 1) * fy) >> 14;
    const int R = (at(ix + 1, iy) * (16384 - fy) + at(ix + 1, iy + 1) * fy) >> 14;
    return (L * (16384 - fx) + R * fx) >> 14;
}

class GeometryKernels : public EngineTest
{
protected:
    // Abort is cleared even when a test fails midway, so later tests do not start aborted.
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(GeometryKernels, NoLongerStandIns)
{
    for (const Kernel& k : kernels())
        EXPECT_FALSE(MP_IsKernelStandIn(k.name)) << k.name;
}

TEST_F(GeometryKernels, ConventionsOfTheWorkedCases)
{
    using namespace mp_geometry;
    EXPECT_TRUE(inside(0.0f, 0.0f, 8.0f, 6.0f));
    EXPECT_TRUE(inside(7.999f, 5.999f, 8.0f, 6.0f));
    EXPECT_FALSE(inside(8.0f, 1.0f, 8.0f, 6.0f)) << "exactly W is outside";
    EXPECT_FALSE(inside(1.0f, 6.0f, 8.0f, 6.0f)) << "exactly H is outside";
    EXPECT_FALSE(inside(-0.001f, 1.0f, 8.0f, 6.0f));
    EXPECT_FALSE(inside(NAN, 1.0f, 8.0f, 6.0f));
    EXPECT_TRUE(insideLens(6.999f, 4.5f, 8.0f, 6.0f));
    EXPECT_FALSE(insideLens(7.0f, 4.5f, 8.0f, 6.0f)) << "the lens keeps W - 1 clear";
    // The rotation zoom is 0.9995 divided by the factor, while the plain zoom is just its
    // reciprocal.
    EXPECT_EQ(rotationZoom(1.0f), 0.9995f);
    EXPECT_EQ(rotationZoom(2.0f), 0.5f * 0.9995f);
    EXPECT_EQ(plainZoom(2.0f), 0.5f);
    EXPECT_EQ(toPixels(0.25f, 640.0f), 160.0f);
    // Angles: a quarter turn is 16384 entries (two's complement below 0).
    EXPECT_EQ(angleIndex(1.5707964f), 16384);
    EXPECT_EQ(angleIndex(-1.5707964f), 65536 - 16384) << "the low 16 bits of -16384";
    EXPECT_EQ(angleIndex(-0.5f), int(-0.5f * 10430.378f) & 0xFFFF);
    EXPECT_EQ(angleIndex(1e30f), 0) << "a position far outside any turn looks up entry 0";
    // Table entries equal their own index, so sineAt and cosineAt return the index they read. The
    // cosine reads a quarter turn (16384 entries) further on, wrapped to 16 bits.
    float table[65536];
    for (int i = 0; i < 65536; ++i)
        table[i] = float(i);
    const int idx = angleIndex(-0.25f);
    EXPECT_EQ(sineAt(table, idx), float(int(-0.25f * 10430.378f) & 0xFFFF));
    EXPECT_EQ(cosineAt(table, idx), float((int(-0.25f * 10430.378f) + 16384) & 0xFFFF));
}

TEST_F(GeometryKernels, SineTablesBitForBit)
{
    // The shared table must be identical to std::sin for both slice functions and for one or five
    // threads. The engine is restarted with 8 threads afterwards.
    for (int threads : {1, 5}) {
        kit::restartEngine(threads);
        mp_geometry::fillSineTable(MP_calcSinTableSlice, threads);
        for (int i : {0, 1, 16384, 32767, 65535})
            EXPECT_EQ(MP_SharedLUT[i], std::sin(float(i) * 1.5259022e-05f * 2.0f * 3.1415927f)) << i;
        mp_geometry::fillSineTable(MP_calcSinTableSliceB, threads);
        for (int i : {0, 1, 16384, 32767, 65535})
            EXPECT_EQ(MP_SharedLUT[i], std::sin(float(i) * 9.5875264e-05f)) << i;
    }
    kit::restartEngine(8);
}

TEST_F(GeometryKernels, NeutralSettings)
{
    const int w = 40, h = 30;
    const Image src = kit::random(w, h, 3);
    for (const char* name : {"MP_calcPixelOffset", "MP_calcPixelTrapez", "MP_calcPixelPerspective",
                             "MP_calcPixelScissor", "MP_calcPixelStretch"}) {
        const Kernel& k = kernel(name);
        // These five kernels must return the source exactly at their neutral settings.
        EXPECT_EQ(runKernel(k, src, w, h, *record(k)), src) << name;
    }
    for (const char* name : {"MP_calcPixelHorMirror", "MP_calcPixelVerMirror"}) {
        const Kernel& k = kernel(name);
        // A mirror at slider 0.5 moves nothing, but its output still passes through the samplers'
        // round trip.
        EXPECT_EQ(runKernel(k, src, w, h, *record(k, [](RecordBuilder& b) { b.slider(0, 0.5f); })), kit::rt(src))
            << name;
    }
    const Image rampSrc = kit::make(w, h, [](int x, int y, int c) { return 1000 + x * 90 + y * 70 + c * 100; });
    for (const char* name : {"MP_calcPixelHorizon", "MP_calcPixelRotate", "MP_calcPixelAddFrame"}) {
        const Kernel& k = kernel(name);
        const Image out = runKernel(k, rampSrc, w, h, *record(k));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // These three kernels zoom by 0.9995 about the centre (20, 15) even when neutral.
                // Each output pixel must match the 14-bit bilinear sample at that position within
                // 1.
                const double sx = (x - 20) * 0.9995 + 20, sy = (y - 15) * 0.9995 + 15;
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out[(size_t(y) * w + x) * 3 + c], fixedBilinear(rampSrc, w, h, sx, sy, c), 1.0)
                        << name << " " << x << " " << y;
            }
    }
}

TEST_F(GeometryKernels, Offset)
{
    const int w = 10, h = 6;
    const Image src = kit::random(w, h, 4);
    const Kernel& k = kernel("MP_calcPixelOffset");
    auto at = [&](float px, float py) { return runKernel(k, src, w, h, *record(k, [&](RecordBuilder& b) { b.slider(0, px).slider(1, py); })); };
    // Sliders 0 and 1 shift by −500 and +500 per mille of the width, which wrap onto the same
    // image.
    EXPECT_EQ(at(0.0f, 0.5f), at(1.0f, 0.5f)) << "-500 and +500 per mille wrap onto each other";
    const Image half = at(0.0f, 0.5f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(half[(size_t(y) * w + x) * 3 + c], src[(size_t(y) * w + (x + w / 2) % w) * 3 + c]);
    // Half a pixel on: the last column blends with the first.
    const Image shifted = at(0.45f, 0.5f);
    for (int c = 0; c < 3; ++c) {
        const int last = src[size_t(w - 1) * 3 + c], first = src[size_t(c)];
        // Half a pixel gives equal weights of 8192 out of 16384. The last column blends with the
        // first, because the offset wraps.
        EXPECT_EQ(shifted[size_t(w - 1) * 3 + c], (last * 8192 + first * 8192) >> 14);
    }
}

TEST_F(GeometryKernels, Mirrors)
{
    const int w = 8, h = 4;
    const Image src = kit::random(w, h, 5);
    const Kernel& hor = kernel("MP_calcPixelHorMirror");
    const Image left = runKernel(hor, src, w, h, *record(hor));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With the mirror at the centre of 8 columns and slider 0, columns 1..3 take columns
            // 7..5. Column 0 and columns 4..7 are kept.
            const int from = x >= 1 && x <= 3 ? 8 - x : x;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(left[(size_t(y) * w + x) * 3 + c], kit::rt(src[(size_t(y) * w + from) * 3 + c])) << x;
        }
    for (float direction : {0.0f, 1.0f}) {
        const Image still = runKernel(hor, src, w, h, *record(hor, [&](RecordBuilder& b) {
            b.slider(0, direction).position(1, 0.0f, 0.0f);
        }));
        EXPECT_EQ(still, kit::rt(src)) << "a position of 0 mirrors nothing, direction " << direction;
    }
    const Kernel& ver = kernel("MP_calcPixelVerMirror");
    const int vh = 8;
    const Image tall = kit::random(4, vh, 6);
    const Image down = runKernel(ver, tall, 4, vh, *record(ver));
    for (int y = 0; y < vh; ++y)
        for (int x = 0; x < 4; ++x) {
            // With slider 1, rows 5..7 take rows 3..1. Rows 0..4 are kept.
            const int from = y > 4 ? 8 - y : y;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(down[(size_t(y) * 4 + x) * 3 + c], kit::rt(tall[(size_t(from) * 4 + x) * 3 + c])) << y;
        }
}

TEST_F(GeometryKernels, AddFrameAtHalfAndTheInsideTest)
{
    const int w = 40, h = 20;
    const Image src = kit::constant(w, h, 30000, 40000, 50000);
    const Kernel& frame = kernel("MP_calcPixelAddFrame");
    const Image out = runKernel(frame, src, w, h, *record(frame, [](RecordBuilder& b) { b.slider(0, 0.0f); }));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The kept rectangle extends 10.5 across and 5.5 down from the centre. Pixels within
            // 1.5 of its border are skipped, since they may be blended.
            const bool middle = std::abs(x - 20 + 0.5) < 10.5 && std::abs(y - 10 + 0.5) < 5.5;
            const bool edge = std::abs(std::abs(x - 19.5) - 10) < 1.5 || std::abs(std::abs(y - 9.5) - 5) < 1.5;
            if (edge)
                continue;
            EXPECT_EQ(out[(size_t(y) * w + x) * 3], middle ? 30000 : 0) << x << " " << y;
        }
    // Stretch about the left edge: column x samples x * (1 + sh).
    const Image ramp = kit::rampX(8, 2);
    const Kernel& stretch = kernel("MP_calcPixelStretch");
    auto stretched = [&](float factor) {
        return runKernel(stretch, ramp, 8, 2, *record(stretch, [&](RecordBuilder& b) {
            // Position 0 anchors the stretch at the left edge, and the slider is shifted from 0.5
            // by factor − 1.
            b.slider(0, 0.5f - (factor - 1.0f)).position(3, 0.0f, 0.0f);
        }));
    };
    const Image twice = stretched(2.0f);
    // At factor 2, column 4 samples position 8, which equals W and is outside, so it is black.
    EXPECT_EQ(twice[size_t(4) * 3], 0) << "a position exactly at W is black";
    EXPECT_EQ(twice[size_t(3) * 3], ramp[size_t(6) * 3]);
    const Image lastColumn = stretched(1.875f);
    // At 1.875, column 4 samples 7.5. The clamped right neighbour of column 7 is column 7 itself,
    // so the blend returns that column.
    EXPECT_EQ(lastColumn[size_t(4) * 3], ramp[size_t(7) * 3]) << "7.5 blends the last column with itself";
}

// Rotate by 90 degrees against the mapping worked out apart in double
// precision (sampled with the samplers' 14-bit arithmetic); Twirl with
// no twist against the neutral Rotate.
TEST_F(GeometryKernels, RotateMatchesAnIndependentReference)
{
    const int w = 64, h = 48;
    const Kernel& rotate = kernel("MP_calcPixelRotate");
    // Rotate's neutral zoom of 0.9995 is applied about the centre (32, 24).
    const double cx = 32, cy = 24, k = 0.9995;
    // Waves along one axis each: the samplers' row blend is then exact and
    // only their last truncation (below 1) remains, plus the angle steps of
    // the sine table (a few thousandths of a pixel here, 0.1 at most).
    const Image alongX = kit::make(w, h, [](int x, int, int c) { return int(30000 + 800 * std::sin(x * 0.03 + c)); });
    const Image alongY = kit::make(w, h, [](int, int y, int c) { return int(30000 + 800 * std::cos(y * 0.03 - c)); });
    for (const Image* img : {&alongX, &alongY}) {
        const Image out =
            runKernel(rotate, *img, w, h, *record(rotate, [](RecordBuilder& b) { b.slider(0, 0.25f); }));
        int compared = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The inverse of a quarter turn about the centre: output (x, y) reads source (cx −
                // k(y − cy), cy + k(x − cx)).
                const double sx = cx - k * (y - cy), sy = cy + k * (x - cx);
                // Only positions at least one pixel inside the edges are compared. Positions over
                // half a pixel outside must be black.
                if (sx < 1 || sx > w - 2 || sy < 1 || sy > h - 2) {
                    if (sx < -0.5 || sx > w + 0.5 || sy < -0.5 || sy > h + 0.5) {
                        EXPECT_EQ(out[(size_t(y) * w + x) * 3], 0) << "outside is black";
                    }
                    continue;
                }
                ++compared;
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out[(size_t(y) * w + x) * 3 + c], bilinear(*img, w, h, sx, sy, c), 1.1)
                        << x << " " << y;
            }
        // At least a third of the pixels must have been compared, so the check cannot pass
        // vacuously.
        EXPECT_GT(compared, w * h / 3);
    }

    const Image src = smooth(w, h);
    const Kernel& twirl = kernel("MP_calcPixelTwirl");
    const Image turned = runKernel(twirl, src, w, h, *record(twirl, [](RecordBuilder& b) { b.slider(1, 0.5f); }));
    // A twirl with slider 1 at 0.5 must match the neutral Rotate within 1.
    EXPECT_LE(kit::maxDiff(turned, runKernel(rotate, src, w, h, *record(rotate))), 1);
}

TEST_F(GeometryKernels, RadialKernels)
{
    const int w = 64, h = 48;
    const Image src = smooth(w, h);
    const Kernel& magnet = kernel("MP_calcPixelMagnet");
    EXPECT_EQ(runKernel(magnet, src, w, h, *record(magnet)), src) << "strength 0.5 moves nothing";
    EXPECT_EQ(runKernel(magnet, src, w, h, *record(magnet, [](RecordBuilder& b) { b.slider(0, 0.9f).slider(1, 0.0f); })),
              src) << "size 0 moves nothing, not even the centre pixel";
    EXPECT_NE(runKernel(magnet, src, w, h, *record(magnet, [](RecordBuilder& b) { b.slider(0, 0.9f); })), src);

    const Kernel& lens = kernel("MP_calcPixelLensCorrection");
    const Image kept = runKernel(lens, src, w, h, *record(lens));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool rim = x == w - 1 || y == h - 1;
                // The neutral lens keeps every pixel except those in the last column and row,
                // which go black because insideLens keeps W − 1 clear.
                ASSERT_EQ(kept[(size_t(y) * w + x) * 3 + c], rim ? 0 : src[(size_t(y) * w + x) * 3 + c]) << x << " " << y;
            }

    const Kernel& chromatic = kernel("MP_calcPixelChromaticMove");
    // The image is a grey checkerboard of 4 × 4 squares in all channels.
    const Image grey = kit::make(w, h, [](int x, int y, int) { return 20000 + ((x / 4 + y / 4) % 2) * 30000; });
    const Image even = runKernel(chromatic, grey, w, h, *record(chromatic, [](RecordBuilder& b) {
        // Equal values in sliders 1..3 move the three channels alike, so each pixel must stay
        // grey.
        b.slider(0, 0.8f).slider(1, 0.4f).slider(2, 0.4f).slider(3, 0.4f);
    }));
    for (size_t i = 0; i < even.size(); i += 3) {
        ASSERT_EQ(even[i], even[i + 1]);
        ASSERT_EQ(even[i], even[i + 2]);
    }
    EXPECT_NE(even, grey) << "the picture shrinks towards the centre";

    const Kernel& airbag = kernel("MP_calcPixelAirbag");
    // Table steps move a sample by at most about 0.01 pixel; along a ramp in
    // x alone the sampler's row blend is exact.
    const Image ramp = kit::rampX(w, h, 2000, 40);
    EXPECT_LE(kit::maxDiff(runKernel(airbag, ramp, w, h, *record(airbag)), ramp), 1);
    const Image bulged = runKernel(airbag, ramp, w, h, *record(airbag, [](RecordBuilder& b) { b.slider(0, 1.0f); }));
    // At full bulge the pixel at the position (32, 24) maps onto itself.
    EXPECT_EQ(bulged[(size_t(24) * w + 32) * 3], ramp[(size_t(24) * w + 32) * 3]) << "the position samples itself";

    const Kernel& twirl = kernel("MP_calcPixelTwirl");
    const Image still = runKernel(twirl, src, w, h, *record(twirl, [](RecordBuilder& b) { b.slider(0, 0.0f).slider(1, 0.5f); }));
    const Image small = runKernel(twirl, src, w, h, *record(twirl, [](RecordBuilder& b) { b.slider(0, 0.0f).slider(1, 1.0f); }));
    // R = 48 × 0.001 × 0.5 = 0.024 pixel. Every pixel except the centre pixel must be the same at
    // size 1.0 and size 0.5.
    const double R = 48 * 0.001 * 0.5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::hypot(x - 32.0, y - 24.0) >= R) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(small[(size_t(y) * w + x) * 3 + c], still[(size_t(y) * w + x) * 3 + c]) << x << " " << y;
            }
}

// The Holga style calls the chromatic shift with a record of its own.
TEST_F(GeometryKernels, ChromaticMoveReadsOnlyItsSlots)
{
    const int w = 50, h = 40;
    const Image src = smooth(w, h);
    auto holga = [](float scale, float junk) {
        RecordBuilder b;
        b.slider(0, 1.0f).slider(1, 1.0f).slider(2, 0.0f).slider(3, 0.0f).position(4, 0.4f, 0.6f).combo(5, 1.0f, 70.0f);
        b.record().previewscalingfactor = scale;
        // Slots from 7 upward are filled with junk, and the scale factor differs. Matching output
        // shows the kernel reads neither.
        for (int k = 7; k < MP_MAX_PARAMETER; ++k)
            for (int i = 0; i < 8; ++i)
                b.record().p[k][i] = junk;
        return b.build();
    };
    const Image a = runKernel(kernel("MP_calcPixelChromaticMove"), src, w, h, *holga(1.0f, 0.0f));
    const Image b = runKernel(kernel("MP_calcPixelChromaticMove"), src, w, h, *holga(0.3f, 0.77f));
    EXPECT_EQ(a, b);
    Image inPlace = src;
    // Running in place must give the same image as writing into another buffer.
    ASSERT_EQ(MP_calcPixelChromaticMove(w, h, inPlace.data(), inPlace.data(), 6, 6, holga(1.0f, 0.0f).get()), MP_SUCCESS);
    EXPECT_EQ(inPlace, a);
    EXPECT_NE(a, src);
}

// What the frame promises, for all fifteen.
TEST_F(GeometryKernels, FramePromisesForAllFifteen)
{
    const int w = 53, h = 41;
    const Image src = smooth(w, h);
    // Settings that move pixels in every kernel.
    auto moving = [](const Kernel& k) {
        return [&k](RecordBuilder& b) {
            b.slider(0, 0.3f);
            // Kernels with a combo slot above 2 also get slider 1 moved.
            if (k.combo > 2)
                b.slider(1, 0.65f);
            b.record().previewscalingfactor = 1.0f;
        };
    };
    for (const Kernel& k : kernels()) {
        SCOPED_TRACE(k.name);
        // kit::sameForEveryRun must find the same image on every run it makes with this record.
        EXPECT_TRUE(kit::sameForEveryRun(k.name, src, w, h, [&] { return *record(k, moving(k)); }));

        const Image plain = runKernel(k, src, w, h, *record(k, moving(k)));
        // One area-mask set: the exact source where its opacity is 0.
        const auto masked = record(k, [&](RecordBuilder& b) {
            moving(k)(b);
            b.maskSet(k.combo + 1, 0, {1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f});
        });
        const Image withMask = runKernel(k, src, w, h, *masked);
        // The first and last pixels, 6 bytes each, lie outside the mask set and must be the exact
        // source.
        EXPECT_EQ(std::memcmp(withMask.data(), src.data(), 6), 0) << "the corner lies outside the set";
        EXPECT_EQ(std::memcmp(&withMask[withMask.size() - 3], &src[src.size() - 3], 6), 0);
        // A set that is fully open over most of the picture takes the blend
        // path; normal mode at 100 % gives the plain result there.
        const auto covered = record(k, [&](RecordBuilder& b) {
            moving(k)(b);
            b.maskSet(k.combo + 1, 0, {1.0f, 4.0f, 4.0f, 1.0f, 0.0f, 2.0f, 0.5f, 0.5f});
        });
        const Image blended = runKernel(k, src, w, h, *covered);
        // The geometry is prepared before the opacities are queried.
        ASSERT_EQ(MP_prepareGeometry(w, h, k.combo + 1, covered.get()), MP_SUCCESS);
        int open = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (MP_calcGeometryMethodOpacity(x, y, w, h, k.combo + 1, covered.get()) >= 1.0f) {
                    ++open;
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = (size_t(y) * w + x) * 3 + size_t(c);
                        ASSERT_LE(std::abs(int(blended[i]) - int(plain[i])), 1) << x << " " << y;
                    }
                }
        // More than half the pixels must be fully open, or the blend path would hardly be tested.
        EXPECT_GT(open, w * h / 2);

        // Abort before the call: MP_ABORTED and the target untouched.
        Image out(src.size(), 0x1234);
        MP_UI_SetAbort(1);
        // Abort is raised before the call, and the target must keep its 0x1234 fill.
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, record(k).get()), MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, Image(src.size(), 0x1234));
    }
}

TEST_F(GeometryKernels, NoScratchBufferLeavesTheTarget)
{
    const int w = 3000, h = 2000;
    const Image src = kit::rampDiagonal(w, h, 0, 10);
    for (const Kernel& k : kernels()) {
        Image out(size_t(8) * 8 * 3, 1);
        // A small run first, outside the limit, so that whatever the kernel sets up once is
        // already in place.
        ASSERT_EQ(k.driver(8, 8, kit::constant(8, 8, 1, 2, 3).data(), out.data(), 6, 6, record(k).get()), MP_SUCCESS);
        Image target(src.size(), 0x4321);
        bool limited = false;
        const auto p = record(k);
        const int code = kit::withLimitedMemory(size_t(1) << 20, &limited, [&] {
            // The scratch buffer is freed inside the 1 MiB limit, so the 3000 × 2000 run must
            // allocate anew and fail.
            MP_FreeScratchBuffer();
            return k.driver(w, h, src.data(), target.data(), 6, 6, p.get());
        });
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(code, MP_OUTOFMEMORY) << k.name;
        // Every target pixel must still hold 0x4321, showing that nothing was written.
        EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](uint16_t v) { return v == 0x4321; })) << k.name;
    }
}

} // namespace geometry_kernels_test
