// The turn's eight-pixel lanes against its scalar map: the same float bits for
// every pixel of a 6000 x 4000 image's rows, for turns, twists, zooms and
// centres on and between pixels, and the lanes decide nearly all of them.
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/kernels/mask/MP_GeometryTurn.h"
#include "engine/pixels/MP_SamplerSpan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {
using mp_geometry::Turn;
using mp_geometry::TurnRow;

struct TurnCase
{
    const char* what;
    float cx, cy, angle, twist, zoom;
    bool twisted;
};

// Rotate's angle for its slider a: (1 - a - 0.75) x 2 pi.
float rotateAngle(float a) { return (1.0f - a - 0.75f) * 2.0f * 3.1415927f; }

const TurnCase turnCases[] = {
    {"no turn, centred", 3000.0f, 2000.0f, rotateAngle(0.5f), 0.0f, mp_geometry::rotationZoom(1.0f), false},
    {"90 degrees", 3000.0f, 2000.0f, rotateAngle(0.25f), 0.0f, mp_geometry::rotationZoom(1.0f), false},
    {"-30 degrees", 3000.0f, 2000.0f, rotateAngle(0.5f + 30.0f / 360.0f), 0.0f, mp_geometry::rotationZoom(1.0f),
     false},
    {"137 degrees, centre between pixels", 1811.37f, 2417.8f, rotateAngle(0.5f - 137.0f / 360.0f), 0.0f,
     mp_geometry::rotationZoom(1.4f), false},
    {"twisted and zoomed", 1800.0f, 2400.0f, rotateAngle(0.42f), 0.002f, mp_geometry::rotationZoom(1.4f), true},
    {"twisted backwards, centre outside", -250.5f, 4100.25f, rotateAngle(0.61f), -0.004f,
     mp_geometry::rotationZoom(2.0f), true},
    // Indices beyond the int range: the scalar map decides them.
    {"twist far beyond the table", 3000.0f, 2000.0f, rotateAngle(0.3f), 90.0f, mp_geometry::rotationZoom(1.0f), true},
};

std::vector<float> randomSineTable()
{
    std::mt19937 g(7);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> table(65536);
    for (float& v : table)
        v = d(g);
    return table;
}
} // namespace

TEST(TurnPositions, LanesGiveTheScalarMapsFloatsOnEveryPixel)
{
    // A table of distinct random entries: a neighbouring index shows at once.
    const std::vector<float> sine = randomSineTable();
    constexpr int W = 6000, H = 4000;
    for (const TurnCase& k : turnCases) {
        SCOPED_TRACE(k.what);
        Turn t;
        t.cx = k.cx;
        t.cy = k.cy;
        t.angle = k.angle;
        t.twist = k.twist;
        t.zoom = k.zoom;
        t.twisted = k.twisted;
        t.sine = sine.data();
        long decided = 0, pixels = 0;
        // Every 7th row and the rows through the centre (dy = 0 on a whole centre).
        std::vector<int> rows;
        for (int y = 0; y < H; y += 7)
            rows.push_back(y);
        rows.push_back(int(k.cy));
        for (int y : rows) {
            const TurnRow row(t, y);
            // Runs of every length up to 64 at the row's start, then 64-wide runs.
            int x0 = 0;
            for (int n = 1; x0 < W; x0 += n, n = std::min(64, n + 1)) {
                n = std::min(n, W - x0);
                float sx[64], sy[64];
                const uint64_t rest = mp_geometry::turnPositionsLanes(row, x0, n, sx, sy);
                decided += n - std::popcount(rest);
                pixels += n;
                mp_geometry::turnPositions(row, x0, n, sx, sy);
                for (int i = 0; i < n; ++i) {
                    float ex, ey;
                    row.at(x0 + i, ex, ey);
                    ASSERT_EQ(std::bit_cast<uint32_t>(sx[i]), std::bit_cast<uint32_t>(ex)) << x0 + i << ", " << y;
                    ASSERT_EQ(std::bit_cast<uint32_t>(sy[i]), std::bit_cast<uint32_t>(ey)) << x0 + i << ", " << y;
                }
            }
        }
        if (mp_sampler::spanLanes() && k.twist < 1.0f) {
            EXPECT_GT(double(decided), 0.9 * double(pixels)) << "the lanes left most pixels to the scalar map";
        }
    }
}

TEST(TurnPositions, WithoutLanesEveryPixelIsLeftToTheScalarMap)
{
    const std::vector<float> sine = randomSineTable();
    Turn t;
    t.cx = 10.0f;
    t.cy = 5.0f;
    t.sine = sine.data();
    const TurnRow row(t, 3);
    float sx[64], sy[64];
    mp_sampler::spanLanesEnabled = false;
    EXPECT_EQ(mp_geometry::turnPositionsLanes(row, 0, 64, sx, sy), ~uint64_t(0));
    EXPECT_EQ(mp_geometry::turnPositionsLanes(row, 0, 13, sx, sy), (uint64_t(1) << 13) - 1);
    mp_sampler::spanLanesEnabled = true;
}

// The angle intervals in 512-bit registers (where the processor has them) and
// in two 256-bit halves: each gives the scalar map's floats on every pixel.
TEST(TurnPositions, BothIntervalFormsGiveTheScalarMapsFloats)
{
    const std::vector<float> sine = randomSineTable();
    constexpr int W = 6000, H = 4000;
    for (bool wide : {true, false}) {
        mp_geometry::turnWideLanesEnabled = wide;
        for (const TurnCase& k : turnCases) {
            SCOPED_TRACE(std::string(k.what) + (wide ? ", wide" : ", halves"));
            const Turn t{k.cx, k.cy, k.angle, k.twist, k.zoom, k.twisted, sine.data()};
            long decided = 0, pixels = 0;
            for (int y = 3; y < H; y += 13) {
                const TurnRow row(t, y);
                for (int x0 = 0; x0 < W; x0 += 64) {
                    const int n = std::min(64, W - x0);
                    float sx[64], sy[64];
                    decided += n - std::popcount(mp_geometry::turnPositionsLanes(row, x0, n, sx, sy));
                    pixels += n;
                    mp_geometry::turnPositions(row, x0, n, sx, sy);
                    float ex[64], ey[64];
                    for (int i = 0; i < n; ++i)
                        row.at(x0 + i, ex[i], ey[i]);
                    // Bit for bit (memcmp: also NaN against NaN).
                    ASSERT_EQ(std::memcmp(sx, ex, size_t(n) * 4), 0) << "row " << y << " from " << x0;
                    ASSERT_EQ(std::memcmp(sy, ey, size_t(n) * 4), 0) << "row " << y << " from " << x0;
                }
            }
            if (mp_sampler::spanLanes() && k.twist < 1.0f) {
                EXPECT_GT(double(decided), 0.9 * double(pixels));
            }
        }
    }
    mp_geometry::turnWideLanesEnabled = true;
}
