/*
 * Checks the engine's luminance-plane workers against exact expectations: the radial weight table
 * and how its rows are split into bands, the plain and colour-map-weighted 16-bit planes, the
 * float plane and the colour enhancer's plane. Workers are driven through MP_MT_RunSinglePass or
 * MP_MT_RunInclusiveRows with a TaskFuncParams whose context is an MP_LumPlaneContext holding
 * width, source, optional colour map and destination planes. planesOf reuses one context across
 * its passes, swapping only the 16-bit destination. The radial tests share the global
 * MP_RadialWeightTable, so each one either refills it with a -1 sentinel or reads it right after
 * its own computation.
 */
#include "BlurReference.h"
#include "EngineFixture.h"

#include "engine/steps/MP_LuminancePlanes.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Tables.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {
class LuminancePlanes : public EngineTest
{};

// The table is square with row stride MP_RADIAL_TABLE_SIZE, and both offsets are shifted by
// MP_MAX_KERNEL_HEIGHT so that (0,0) is the centre; dy = -R lands on row MP_MAX_KERNEL_HEIGHT - R.
float& radial(int dy, int dx)
{
    return MP_RadialWeightTable[size_t(dy + MP_MAX_KERNEL_HEIGHT) * MP_RADIAL_TABLE_SIZE + size_t(dx + MP_MAX_KERNEL_HEIGHT)];
}

// Zeroes the record first so that only the three luminance weights differ from zero in the workers
// under test.
MP_Params weights(float r, float g, float b)
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.lumr = r;
    p.lumg = g;
    p.lumb = b;
    return p;
}

struct Planes
{
    std::vector<uint16_t> plain, weighted;
    std::vector<float> floats;
};

// Runs the plain pass, then points lumPlane16 at the second buffer for the weighted pass, then
// runs the float pass; each pass covers all h rows. A null map leaves colorMap null.
Planes planesOf(const std::vector<uint16_t>& img, const std::vector<uint16_t>* map, int w, int h, const MP_Params& p)
{
    Planes out{std::vector<uint16_t>(size_t(w) * h), std::vector<uint16_t>(size_t(w) * h),
               std::vector<float>(size_t(w) * h)};
    MP_LumPlaneContext c;
    c.width = w;
    c.source = img.data();
    c.colorMap = map ? map->data() : nullptr;
    c.lumPlaneFloat = out.floats.data();
    TaskFuncParams t;
    t.params = &p;
    t.context = &c;
    c.lumPlane16 = out.plain.data();
    MP_MT_RunSinglePass(MP_calcLumPlane16, &t, h);
    c.lumPlane16 = out.weighted.data();
    MP_MT_RunSinglePass(MP_calcLumPlane16Weighted, &t, h);
    MP_MT_RunSinglePass(MP_calcLumPlaneFloat, &t, h);
    return out;
}
} // namespace

TEST_F(LuminancePlanes, RadialWeightsFollowTheExponentialTable)
{
    struct Case { int R; bool unitScale; };
    for (const Case c : {Case{0, true}, Case{1, true}, Case{7, true}, Case{500, true}, Case{3, false}}) {
        // With s = 65535 / (2R²), the corner's squared distance 2R² maps to index 65535 and an
        // axis end R² maps to 32767.5, truncated to 32767; for R = 500, s = 0.13107. A scale of 0
        // makes every weight exp(0) = 1.
        const float s = c.unitScale && c.R > 0 ? 65535.0f / float(2 * c.R * c.R) : 0.0f;
        MP_MT_CalcRadialWeightTable(c.R, s, 8);
        EXPECT_EQ(radial(0, 0), 1.0f) << c.R;
        if (!c.unitScale) {
            for (int dy = -c.R; dy <= c.R; ++dy)
                for (int dx = -c.R; dx <= c.R; ++dx)
                    EXPECT_EQ(radial(dy, dx), 1.0f);
            continue;
        }
        if (c.R == 0)
            continue;
        const float corner = radial(c.R, c.R);
        // Index 65534 is also accepted because the float product for the corner can land just
        // below 65535; the top of the table sits near exp(-1).
        EXPECT_TRUE(corner == MP_ExpTable[65535] || corner == MP_ExpTable[65534]) << c.R;
        EXPECT_NEAR(corner, 0.36787945f, 1e-5f);
        EXPECT_EQ(radial(0, c.R), MP_ExpTable[32767]) << c.R;
        EXPECT_EQ(radial(-c.R, 0), MP_ExpTable[32767]) << c.R;
    }
}

// Every row of the square is written for any band count, nothing outside it,
// and a radius above 500 is held at the table's half size.
TEST_F(LuminancePlanes, RadialBandsCoverEveryRowAndStayInTheTable)
{
    for (int bands : {1, 3, 8, 64, 200}) {
        for (int R : {0, 2, 9}) {
            // The -1 sentinel shows which entries were written: after the call, exactly the
            // (2R+1)² square is non-negative, and the ring one step outside it is still -1. Band
            // counts up to 200 exceed the 19 rows of R = 9.
            std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), -1.0f);
            MP_MT_CalcRadialWeightTable(R, 1000.0f, bands);
            for (int dy = -R - 1; dy <= R + 1; ++dy)
                for (int dx = -R - 1; dx <= R + 1; ++dx) {
                    const bool inside = std::abs(dy) <= R && std::abs(dx) <= R;
                    EXPECT_EQ(radial(dy, dx) >= 0.0f, inside) << bands << " " << R << " " << dy << "," << dx;
                }
        }
    }
    // A radius of 800 is clamped to 500, so with a scale of 0 the table's far corners at ±500 hold
    // 1.
    MP_MT_CalcRadialWeightTable(800, 0.0f, 8);
    EXPECT_EQ(radial(500, 500), 1.0f);
    EXPECT_EQ(radial(-500, -500), 1.0f);
    // The worker itself holds a radius above 500 (and rows beyond it) to the table.
    std::fill(std::begin(MP_RadialWeightTable), std::end(MP_RadialWeightTable), -1.0f);
    MP_LumPlaneContext c;
    c.radius = 900;
    c.scale = 0.0f;
    TaskFuncParams t;
    t.context = &c;
    t.ystart = -900;
    t.yend = 900;
    // The worker is called directly over rows -900..900; since every table entry ends at 1, the
    // clamped square fills the whole table and nothing beyond it is touched.
    MP_calcRadialWeightRows(t);
    for (float v : MP_RadialWeightTable)
        ASSERT_EQ(v, 1.0f);
}

// Rows whose band ends are both included (the radial weight rows): each row is
// written by exactly one band, whatever the band count, and a single row works.
TEST_F(LuminancePlanes, InclusiveRowsGoToExactlyOneBand)
{
    struct Case { int first, last; };
    const Case cases[] = {{0, 0}, {-1, 1}, {-2, 2}, {-9, 9}, {-500, 500}, {3, 3}};
    for (const Case& r : cases)
        for (int bands : {1, 2, 3, 8, 16, 64, 2000}) {
            const int rows = r.last - r.first + 1;
            std::vector<std::atomic<int>> seen(static_cast<size_t>(rows));
            std::atomic<int> started{0};
            struct Count { std::vector<std::atomic<int>>* seen; std::atomic<int>* started; int first; };
            // The lambda has no captures so that it converts to the runner's function type, which
            // is why the counters travel through the task's context.
            Count count{&seen, &started, r.first};
            TaskFuncParams task;
            task.context = &count;
            MP_MT_RunInclusiveRows(
                [](TaskFuncParams t) {
                    auto* c = static_cast<Count*>(t.context);
                    c->started->fetch_add(1);
                    for (int y = t.ystart; y <= t.yend; ++y)
                        (*c->seen)[size_t(y - c->first)].fetch_add(1);
                },
                &task, r.first, r.last, bands);
            // Runs never exceed one band per row: -1..1 with 8 bands starts 3 bands, and -500..500
            // with 2000 bands starts 1001.
            EXPECT_EQ(started.load(), std::min(rows, bands)) << r.first << ".." << r.last << " bands " << bands;
            for (int i = 0; i < rows; ++i)
                ASSERT_EQ(seen[size_t(i)].load(), 1)
                    << r.first << ".." << r.last << " bands " << bands << " row " << r.first + i;
        }
}

TEST_F(LuminancePlanes, WhiteAndBlackWithTheWeightPresets)
{
    struct Case { float r, g, b; uint16_t white; };
    // Weights are truncated to multiples of 1/16384, so white falls short of 65535. For example,
    // 0.299, 0.587 and 0.114 become 4898 + 9617 + 1867 = 16382, and 65535 × 16382 >> 14 = 65527;
    // the 0.2125 set sums to 16383, giving 65531.
    const Case cases[] = {{0.3333f, 0.3334f, 0.3333f, 65527}, {0.299f, 0.587f, 0.114f, 65527},
                          {0.2125f, 0.7154f, 0.0721f, 65531}};
    const std::vector<uint16_t> img = {65535, 65535, 65535, 0, 0, 0};
    for (const Case& c : cases) {
        const Planes p = planesOf(img, nullptr, 2, 1, weights(c.r, c.g, c.b));
        EXPECT_EQ(p.plain, (std::vector<uint16_t>{c.white, 0}));
        EXPECT_EQ(p.weighted, p.plain);
        // The float plane is the 16-bit value scaled by about 1/65535.
        EXPECT_EQ(p.floats, (std::vector<float>{float(c.white) * 1.5259022e-5f, 0.0f}));
    }
}

TEST_F(LuminancePlanes, WeightedPlaneUsesTheColorMapOnlyWithPositiveOptionBits)
{
    const int w = 7, h = 5;
    const auto img = randomPixels(size_t(w) * h * 3, 3);
    std::vector<uint16_t> map(img.size());
    // The three map entries of every pixel sum to 32767, just under 2^15, so the map acts as
    // per-channel weights and a shift by 15 keeps the result in 16 bits.
    for (size_t i = 0; i < map.size(); i += 3) {
        map[i] = uint16_t(i % 9000);
        map[i + 1] = uint16_t(20000 - i % 9000);
        map[i + 2] = 12767;
    }
    const MP_Params p = weights(0.2125f, 0.7154f, 0.0721f);
    // Option bits of 0 or a negative value leave the map unused, and bit 0x100 without a map also
    // falls back to the plain plane.
    for (int option : {0, -5}) {
        MP_UI_SetOptionBits(option);
        const Planes planes = planesOf(img, &map, w, h, p);
        EXPECT_EQ(planes.weighted, planes.plain) << option;
    }
    MP_UI_SetOptionBits(0x100);
    EXPECT_EQ(planesOf(img, nullptr, w, h, p).weighted, planesOf(img, nullptr, w, h, p).plain);
    const Planes planes = planesOf(img, &map, w, h, p);
    for (size_t i = 0; i < planes.weighted.size(); ++i) {
        const uint32_t sum = uint32_t(img[i * 3]) * map[i * 3] + uint32_t(img[i * 3 + 1]) * map[i * 3 + 1]
                           + uint32_t(img[i * 3 + 2]) * map[i * 3 + 2];
        EXPECT_EQ(planes.weighted[i], uint16_t(sum >> 15));
    }
}

TEST_F(LuminancePlanes, PlaneIsTheFixedPointFormulaAtEveryWidthAndWeight)
{
    // Widths around the groups of eight pixels; normalised weights and
    // weights beyond 1 whose 32-bit sums wrap, as the formula defines.
    const MP_Params records[] = {weights(0.299f, 0.587f, 0.114f), weights(0.25f, 0.5f, 0.25f),
                                 weights(1.7f, 2.3f, -0.4f)};
    uint32_t seed = 5;
    for (const MP_Params& p : records)
        for (int w : {1, 7, 8, 9, 15, 16, 17, 33, 100}) {
            constexpr int h = 3;
            std::vector<uint16_t> img(size_t(w) * h * 3);
            // A linear congruential generator whose upper 16 bits give reproducible pixels without
            // a shared random source.
            for (uint16_t& v : img)
                v = uint16_t((seed = seed * 1664525u + 1013904223u) >> 16);
            const Planes planes = planesOf(img, nullptr, w, h, p);
            // Weights are truncated through int32, so -0.4 becomes -6553 and wraps as an unsigned
            // value; the products and sums then wrap modulo 2^32 before being read as int32 and
            // shifted by 14.
            const uint32_t wr = uint32_t(int32_t(p.lumr * 16384.0f)), wg = uint32_t(int32_t(p.lumg * 16384.0f)),
                           wb = uint32_t(int32_t(p.lumb * 16384.0f));
            for (size_t i = 0; i < size_t(w) * h; ++i) {
                const int32_t sum = int32_t(img[i * 3] * wr + img[i * 3 + 1] * wg + img[i * 3 + 2] * wb);
                ASSERT_EQ(planes.plain[i], uint16_t(sum >> 14)) << "width " << w << " pixel " << i;
            }
        }
}

TEST_F(LuminancePlanes, EnhancersPlaneIsTheFixedPointPlane)
{
    constexpr int w = 37, h = 5;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    uint32_t seed = 9;
    for (uint16_t& v : img)
        v = uint16_t((seed = seed * 1664525u + 1013904223u) >> 16);
    const MP_Params p = weights(0.299f, 0.587f, 0.114f);
    // The 0x5a5a fill exposes any pixel the enhancer leaves unwritten; a width of 37 leaves 5
    // pixels after four groups of eight.
    std::vector<uint16_t> enhance(size_t(w) * h, 0x5a5a);
    MP_LumPlaneContext c;
    c.width = w;
    c.source = img.data();
    c.lumPlane16 = enhance.data();
    TaskFuncParams t;
    t.params = &p;
    t.context = &c;
    MP_MT_RunSinglePass(MP_calcPixelColorEnhance_LumPlane, &t, h);
    EXPECT_TRUE(enhance == planesOf(img, nullptr, w, h, p).plain);
}
