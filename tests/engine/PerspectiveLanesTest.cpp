// The perspective's eight-pixel positions with the library logarithm's lanes:
// the lanes give std::log's float for every argument they take (all floats
// of their range, one by one), and the kernel gives the per-pixel walk's
// bytes for settings whose logarithm arguments fall inside and outside that
// range, odd and narrow shapes, one row, 1, 3 and 8 threads, in place or not.
#include "EngineFixture.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"

#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/kernels/mask/MP_GeometryLog.h"
#include "engine/pixels/MP_SamplerSpan.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {
using kit::Image;

float floatOf(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint32_t bitsOf(float f)
{
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

struct Settings
{
    const char* what;
    float s0, s1, zoom, px, py;
};

// Slider 0 and 1 bend the rows and columns (0.5: none), slider 2 zooms out.
const Settings settings[] = {
    {"bent both ways", 0.3f, 0.65f, 0.2f, 0.5f, 0.5f},
    {"strongest bend, off centre", 0.0f, 1.0f, 0.0f, 0.15f, 0.8f},
    {"strongest bend the other way", 1.0f, 0.0f, 0.7f, 0.9f, 0.1f},
    {"columns only, centre outside", 0.5f, 0.9f, 0.0f, -0.4f, 1.3f},
    // The logarithm's arguments run from 1 - 0.5 x 2.5 < 0 to 1 - 0.5 x 1.5:
    // those below 2^-4 are left to std::log (negative ones give no position).
    {"centre far outside", 0.2f, 1.0f, 0.0f, -1.5f, 0.5f},
};

std::unique_ptr<MP_Params> record(const Settings& s)
{
    RecordBuilder b;
    b.slider(0, s.s0).slider(1, s.s1).slider(2, s.zoom).position(3, s.px, s.py);
    b.combo(4, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b.build();
}

Image run(const Settings& s, const Image& src, int w, int h, bool inPlace)
{
    Image out = inPlace ? src : Image(src.size(), 0x5a5a);
    const auto p = record(s);
    EXPECT_EQ(MP_calcPixelPerspective(w, h, inPlace ? out.data() : src.data(), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    return out;
}

// The per-pixel walk through the scratch buffer with the scalar map and
// sampler.
struct PerPixelWalk
{
    PerPixelWalk()
    {
        mp_geometry::mappedTilesEnabled = false;
        mp_artistic::directWritesEnabled = false;
        mp_sampler::spanLanesEnabled = false;
    }
    ~PerPixelWalk()
    {
        mp_geometry::mappedTilesEnabled = true;
        mp_artistic::directWritesEnabled = true;
        mp_sampler::spanLanesEnabled = true;
    }
};

class PerspectiveLanes : public EngineTest
{
};
} // namespace

TEST(LibraryLogLanes, EveryFloatOfTheirRangeGivesTheLibrarysLogarithm)
{
#if defined(__x86_64__)
    // With AVX2 and FMA the lanes run unless their check against the library
    // failed, which this test is to show.
    ASSERT_EQ(mp_geometry::logLanes(), __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"));
#endif
    if (!mp_geometry::logLanes())
        GTEST_SKIP() << "no logarithm lanes on this processor";
    // Every float in [2^-4, 2^4), eight at a time.
    const uint32_t first = bitsOf(0x1p-4f), end = bitsOf(0x1p4f);
    uint64_t differing = 0, left = 0;
    float firstDiffering = 0.0f;
    for (uint32_t b = first; b < end; b += 8) {
        float in[8], out[8];
        for (int k = 0; k < 8; ++k)
            in[k] = floatOf(b + uint32_t(k));
        const unsigned rest = mp_geometry::logLanes8(in, out);
        left += unsigned(__builtin_popcount(rest));
        for (int k = 0; k < 8; ++k)
            if (bitsOf(out[k]) != bitsOf(std::log(in[k])) && differing++ == 0)
                firstDiffering = in[k];
    }
    EXPECT_EQ(left, 0u) << "every argument in the range is taken";
    EXPECT_EQ(differing, 0u) << "first at " << firstDiffering;
}

TEST(LibraryLogLanes, LeaveEveryArgumentOutsideTheirRangeToTheLibrary)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float below = std::nextafter(0x1p-4f, 0.0f);
    const float outside[8] = {0.0f, -1.0f, below, 0x1p4f, inf, nan, 1e-40f, -0.0f};
    float out[8];
    EXPECT_EQ(mp_geometry::logLanes8(outside, out), 0xffu);
    // Mixed: the inside lanes are taken and exact.
    const float mixed[8] = {0.5f, nan, 1.0f, 0x1p4f, 0.0625f, -3.0f, 15.999999f, 1.0000001f};
    const unsigned rest = mp_geometry::logLanes8(mixed, out);
    if (!mp_geometry::logLanes()) {
        EXPECT_EQ(rest, 0xffu);
        return;
    }
    EXPECT_EQ(rest, 0x2au);
    for (int k : {0, 2, 4, 6, 7})
        EXPECT_EQ(bitsOf(out[k]), bitsOf(std::log(mixed[k]))) << mixed[k];
    // Off with the span lanes (the comparisons' switch).
    mp_sampler::spanLanesEnabled = false;
    EXPECT_FALSE(mp_geometry::logLanes());
    EXPECT_EQ(mp_geometry::logLanes8(mixed, out), 0xffu);
    mp_sampler::spanLanesEnabled = true;
}

TEST_F(PerspectiveLanes, SameBytesAsThePerPixelWalkForEverySettingShapeAndThreadCount)
{
    // One pixel, one row, narrower than a vector, odd sizes over several
    // tiles and runs of eight.
    const int shapes[][2] = {{1, 1}, {5, 3}, {203, 1}, {7, 40}, {131, 70}, {613, 37}};
    for (const auto& shape : shapes) {
        const int w = shape[0], h = shape[1];
        const Image src = kit::random(w, h, uint32_t(w * 7 + h));
        for (const Settings& s : settings) {
            SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(w) + " x " + std::to_string(h));
            kit::restartEngine(1);
            Image reference;
            {
                PerPixelWalk perPixel;
                reference = run(s, src, w, h, false);
            }
            for (int threads : {1, 3, 8}) {
                kit::restartEngine(threads);
                for (bool inPlace : {false, true})
                    ASSERT_EQ(run(s, src, w, h, inPlace), reference) << threads << " threads" << (inPlace ? ", in place" : "");
            }
        }
    }
    kit::restartEngine(threads());
}
