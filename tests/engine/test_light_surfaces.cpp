// The surface structures (cloth, cracks, linen, stone, paper, metal, waves,
// puzzle, film frame, projection, vignette) and the micro-structure on
// small synthetic textures: neutral settings, the relief's shift and tiling,
// the light, the stretched textures, the micro-structure against a scalar
// reference, and for all twelve the failures, progress, independence of
// threads and buffers and the device.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightStructureKit.h"
#include "OpenCLDeviceFixture.h"
#include "StarvedRun.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/kernels/light/MP_LightTexture.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace light_surfaces_test {

namespace {

using kit::Image;
using Texel = LightTexel;

// A relief / normal map with some of everything: waves in all channels.
int bumps(int x, int y, int c) { return 128 + int(100.0 * std::sin(x * 0.37 + c) * std::cos(y * 0.29 - c)); }

// One row per kernel under test: the catalogue name used for lookup and for kit::run, the first
// texture slot its textures go into, the parameter slot that takes the combo (and, in the blending
// tests, the mask at comboSlot + 1) and the driver the failure tests call directly.
struct Kernel
{
    const char* name;
    int slot; // "Typ" 0
    // defaults() puts combo 0 / 100 here; for the micro-structure (slot 9) the reference reads
    // these back as the layer type and the opacity in percent.
    int comboSlot;
    MP_KernelDriver driver;
};
// Twelve entries; the micro-structure's seven textures take slots 1000 to 1006, clear of every
// other entry's single slot.
const Kernel kernels[] = {
    {"MP_calcPixelStructureCloth", 4, 4, MP_calcPixelStructureCloth},
    {"MP_calcPixelStructureCrack", 11, 4, MP_calcPixelStructureCrack},
    {"MP_calcPixelStructureLinen", 46, 4, MP_calcPixelStructureLinen},
    {"MP_calcPixelStructureStone", 200, 6, MP_calcPixelStructureStone},
    {"MP_calcPixelStructurePaper", 18, 4, MP_calcPixelStructurePaper},
    {"MP_calcPixelStructureMetal", 25, 5, MP_calcPixelStructureMetal},
    {"MP_calcPixelStructureWave", 400, 4, MP_calcPixelStructureWave},
    {"MP_calcPixelStructurePuzzle", 33, 4, MP_calcPixelStructurePuzzle},
    {"MP_calcPixelStructureFilmframe", 300, 2, MP_calcPixelStructureFilmframe},
    {"MP_calcPixelStructureProjection", 340, 4, MP_calcPixelStructureProjection},
    {"MP_calcPixelStructureVignette", 240, 4, MP_calcPixelStructureVignette},
    {"MP_calcPixelAddMicroStructure", 1000, 9, MP_calcPixelAddMicroStructure},
};

// Linear search by name; an unknown name aborts the process, so a mistyped kernel name in a case
// table cannot run against some other kernel.
const Kernel& kernel(const std::string& name)
{
    for (const Kernel& k : kernels)
        if (name == k.name)
            return k;
    std::abort();
}

// k.name is a const char*, so the comparison goes through std::string to compare characters rather
// than pointers.
bool is(const Kernel& k, const char* name) { return std::string(k.name) == name; }

// The micro-structure's seven textures (grainy greens), or one texture.
void putKernelTexture(const Kernel& k, const Texel& texel = bumps, int size = 32)
{
    // Only the micro-structure takes seven textures; texture i samples the same texel function
    // shifted by (3i, 5i), so the seven differ from one another while sharing one size.
    const int n = is(k, "MP_calcPixelAddMicroStructure") ? 7 : 1;
    for (int i = 0; i < n; ++i)
        putTexture(k.slot + i, size, size, 3,
                   [&texel, i](int x, int y, int c) { return texel(x + 3 * i, y + 5 * i, c); });
}

void freeKernelTexture(const Kernel& k)
{
    // Frees exactly the slots putKernelTexture fills, one or seven.
    const int n = is(k, "MP_calcPixelAddMicroStructure") ? 7 : 1;
    for (int i = 0; i < n; ++i)
        MP_UI_FreeTexture(k.slot + i);
}

// The catalogue defaults (the micro-structure: middle values).
RecordBuilder defaults(const Kernel& k)
{
    // Each call builds a fresh record, so a test's later slider changes never reach another test's
    // copy.
    RecordBuilder b;
    b.lumWeights(0.299f, 0.587f, 0.114f);
    // Scale 1 makes the micro-structure's weight factor sqrt(scale) equal 1; the reference test
    // sets 0.7 to exercise it.
    b.record().previewscalingfactor = 1.0f;
    const std::string n = k.name;
    // Cloth, Crack and Linen have no branch of their own and take the final else.
    if (n == "MP_calcPixelStructureStone")
        b.slider(1, 0.25f).slider(2, 0.5f).slider(3, 0.25f).slider(4, 0.0f).position(5, 0.5f, 0.5f);
    else if (n == "MP_calcPixelStructurePaper")
        b.slider(1, 0.1f).slider(2, 0.5f).colour(3, 1, 1, 1);
    else if (n == "MP_calcPixelStructureMetal")
        b.slider(1, 0.1f).slider(2, 0.5f).slider(3, 0.25f).position(4, 0.75f, 0.25f);
    else if (n == "MP_calcPixelStructureWave")
        b.slider(1, 0.5f).slider(2, 0.5f).position(3, 0.75f, 0.25f);
    else if (n == "MP_calcPixelStructurePuzzle")
        b.slider(1, 0.0f).slider(2, 0.5f).position(3, 0.9f, 0.1f);
    else if (n == "MP_calcPixelStructureFilmframe")
        b.slider(1, 0.7f);
    else if (n == "MP_calcPixelStructureProjection")
        b.slider(1, 0.498f).slider(2, 0.7f).slider(3, 1.0f);
    else if (n == "MP_calcPixelStructureVignette")
        b.slider(1, 0.75f).slider(2, 0.0f).position(3, 0.5f, 0.5f);
    else if (n == "MP_calcPixelAddMicroStructure")
        b.slider(1, 0.8f).slider(2, 0.5f).slider(3, 0.6f).slider(4, 0.6f).slider(5, 0.6f).slider(6, 0.6f).slider(
            7, 0.6f).slider(8, 0.6f);
    else
        b.slider(1, 0.1f).slider(2, 0.5f).slider(3, 0.25f);
    // Layer type 0 at opacity 100: the reference turns 100 into 1.0 by multiplying with 0.01.
    b.combo(k.comboSlot, 0.0f, 100.0f);
    return b;
}

// Shared fixture: every test may leave textures or the abort flag behind, and TearDown undoes both
// before the base fixture tears down.
class LightSurface : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // Cleared first, in case a failed assertion left the abort flag set between
        // MP_UI_SetAbort(1) and MP_UI_SetAbort(0).
        MP_UI_SetAbort(0);
        // Frees every kernel's slots, so each test starts with empty slots; the refusal tests
        // depend on a slot being truly empty.
        for (const Kernel& k : kernels)
            freeKernelTexture(k);
        PixelEngineTest::TearDown();
    }
};

// Points at the three interleaved channels of pixel (x, y) in an image w pixels wide.
const uint16_t* px(const Image& img, int w, int x, int y) { return kit::at(img, w, x, y); }

} // namespace

// ---- neutral settings -------------------------------------------------------------------

TEST_F(LightSurface, NeutralSettingsKeepTheImage)
{
    constexpr int w = 70, h = 50;
    const Image src = kit::random(w, h, 41);
    // tolerance is the largest channel difference allowed against the source; the vignette must
    // reproduce it exactly.
    struct Case
    {
        const char* kernel;
        std::function<void(RecordBuilder&)> set;
        int tolerance;
    } cases[] = {
        {"MP_calcPixelStructureCloth", [](RecordBuilder& b) { b.slider(2, 0.0f).slider(3, 0.0f); }, 1},
        {"MP_calcPixelStructureCrack", [](RecordBuilder& b) { b.slider(2, 0.0f).slider(3, 0.0f); }, 1},
        {"MP_calcPixelStructureLinen", [](RecordBuilder& b) { b.slider(2, 0.0f).slider(3, 0.0f); }, 1},
        {"MP_calcPixelStructureStone", [](RecordBuilder& b) { b.slider(2, 0.0f).slider(3, 0.0f); }, 1},
        {"MP_calcPixelStructurePaper", [](RecordBuilder& b) { b.slider(2, 0.0f); }, 1},
        {"MP_calcPixelStructureMetal", [](RecordBuilder& b) { b.slider(2, 0.0f); }, 1},
        {"MP_calcPixelStructureWave", [](RecordBuilder& b) { b.slider(1, 0.0f); }, 1},
        {"MP_calcPixelStructureFilmframe", [](RecordBuilder& b) { b.slider(1, 0.0f); }, 1},
        {"MP_calcPixelAddMicroStructure", [](RecordBuilder& b) { b.slider(1, 0.0f); }, 1},
        {"MP_calcPixelStructureVignette", [](RecordBuilder& b) { b.slider(1, 0.5f).slider(2, 0.6f); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Kernel& k = kernel(c.kernel);
        // The texture is put again for every case so each kernel has its own slot filled before
        // its run.
        putKernelTexture(k);
        // Catalogue defaults first, then the case's override of just the sliders that switch the
        // effect off.
        RecordBuilder b = defaults(k);
        c.set(b);
        const Image out = kit::run(k.name, src, w, h, b.record());
        EXPECT_LE(kit::maxDiff(out, src), c.tolerance);
    }
}

// ---- embossing --------------------------------------------------------------------------

TEST_F(LightSurface, ReliefShiftsTheImageSampleAlongTheDiagonal)
{
    // The ramp makes a horizontal shift readable: a pixel's value tells which column it was read
    // from.
    constexpr int w = 80, h = 60;
    const Kernel& k = kernel("MP_calcPixelStructureCloth");
    const Image ramp = kit::rampX(w, h, 5000, 300);
    // "Prägung" 0 (no shading), "Unschärfe" 0.25: displacement 5 pixels.
    const float disp = 20.0f * 0.25f;
    struct Case
    {
        int texel;
        // Texel values are expanded by 256 and mapped to [-1, 1]: 255 gives (2 x 65280 / 65535 -
        // 1) x 5 ≈ 4.98, 0 gives -5 and 128 gives about +0.0001.
        float shift; // d
    } cases[] = {{255, (2.0f * 65280.0f / 65535.0f - 1.0f) * disp}, {0, -disp}, {128, (2.0f * 32768.0f / 65535.0f - 1.0f) * disp}};
    for (const Case& c : cases) {
        // A uniform texture gives every pixel the same shift, so one pixel stands for the whole
        // image.
        putTexture(k.slot, 16, 16, 3, [&c](int, int, int) { return c.texel; });
        RecordBuilder b = defaults(k);
        b.slider(2, 0.0f).slider(3, 0.25f);
        const Image out = kit::run(k.name, ramp, w, h, b.record());
        // S is read at x - d: the ramp falls by d x 300.
        const int x = 40;
        // Example: texel 0 gives d = -5, so pixel 40 reads column 45 and shows 5000 + 45 x 300 =
        // 18500.
        EXPECT_NEAR(px(out, w, x, 30)[0], 5000.0f + (float(x) - c.shift) * 300.0f, 2.0f) << c.texel;
    }
}

TEST_F(LightSurface, TilesFollowTheFinenessAndStaySquare)
{
    constexpr int w = 360, h = 240;
    // A flat source leaves only the relief's shading to show the tiles.
    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    // A checker relief of 2 x 2 fields per texture.
    auto checker = [](int x, int y, int) { return ((x / 16) + (y / 16)) % 2 ? 230 : 30; };
    struct Case
    {
        const char* kernel;
        float fineness;
        // Cloth goes from 240 pixels per texture (the image height) at fineness 0 to 40 at
        // fineness 1; Stone from 480 to 120.
        int period; // image pixels per texture
    } cases[] = {
        {"MP_calcPixelStructureCloth", 0.0f, 240}, {"MP_calcPixelStructureCloth", 1.0f, 40},
        {"MP_calcPixelStructureStone", 0.0f, 480}, {"MP_calcPixelStructureStone", 1.0f, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.fineness));
        const Kernel& k = kernel(c.kernel);
        putTexture(k.slot, 32, 32, 3, checker);
        RecordBuilder b = defaults(k);
        // Full embossing and no blur, so the fields show as light and shade without being
        // displaced.
        b.slider(1, c.fineness).slider(2, 1.0f).slider(3, 0.0f);
        const Image out = kit::run(k.name, grey, w, h, b.record());
        // A texture corner at the image centre; one field is half a period.
        const int cx = w / 2 + c.period / 4, cy = h / 2 + c.period / 4;
        const int half = c.period / 2;
        // Checks that run past the image are skipped; for Stone at fineness 0 cx + half = 300 +
        // 240 exceeds 360, so only the vertical-period check below runs.
        if (cx + half < w && cy + half < h) {
            EXPECT_NE(px(out, w, cx, cy)[0], px(out, w, cx + half, cy)[0]);
            EXPECT_NE(px(out, w, cx, cy)[0], px(out, w, cx, cy + half)[0]);
            // Both points lie in the opposite-coloured field, one across in x and one across in y,
            // so equal values mean equal field sizes in both directions.
            EXPECT_EQ(px(out, w, cx + half, cy)[0], px(out, w, cx, cy + half)[0]); // square fields
        }
        if (cx + c.period < w) {
            // One whole period on, the same texel comes back, up to 1 for the wrapped coordinate.
            EXPECT_NEAR(px(out, w, cx, cy)[0], px(out, w, cx + c.period, cy)[0], 1);
        }
        if (cy - c.period >= 0) {
            EXPECT_NEAR(px(out, w, cx, cy)[0], px(out, w, cx, cy - c.period)[0], 1);
        }
    }
}

TEST_F(LightSurface, StoneTurnsItsTextureByTheAngle)
{
    constexpr int w = 200, h = 200;
    const Kernel& k = kernel("MP_calcPixelStructureStone");
    // Stripes that vary only with x, so the turn shows as which axis carries the variation.
    putTexture(k.slot, 32, 32, 3, [](int x, int, int) { return (x / 8) % 2 ? 230 : 30; }); // vertical stripes
    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    // Largest difference from the centre pixel along row 100 and along column 100, over 20 to 179.
    auto variation = [&](float angle) {
        RecordBuilder b = defaults(k);
        // Fine tiling, full embossing, no blur; slider 4 is the angle.
        b.slider(1, 1.0f).slider(2, 1.0f).slider(3, 0.0f).slider(4, angle);
        const Image out = kit::run(k.name, grey, w, h, b.record());
        int alongX = 0, alongY = 0;
        for (int i = 20; i < 180; ++i) {
            alongX = std::max(alongX, std::abs(int(px(out, w, i, 100)[0]) - int(px(out, w, 100, 100)[0])));
            alongY = std::max(alongY, std::abs(int(px(out, w, 100, i)[0]) - int(px(out, w, 100, 100)[0])));
        }
        return std::pair{alongX, alongY};
    };
    const auto [x0, y0] = variation(0.0f);
    EXPECT_GT(x0, 10000);
    EXPECT_LT(y0, 200);
    // At 0.5 the stripes are expected to run the other way, so the variation moves from x to y.
    const auto [x90, y90] = variation(0.5f);
    EXPECT_LT(x90, 200);
    EXPECT_GT(y90, 10000);
}

TEST_F(LightSurface, StonePositionPutsATextureCornerAtTheCentre)
{
    constexpr int w = 240, h = 200;
    const Kernel& k = kernel("MP_calcPixelStructureStone");
    putTexture(k.slot, 32, 32, 3, [](int x, int y, int) { return ((x / 16) + (y / 16)) % 2 ? 230 : 30; });
    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    auto run = [&](float x) {
        RecordBuilder b = defaults(k);
        // Only the horizontal position varies; 0.5 centres the texture.
        b.slider(1, 0.0f).slider(2, 1.0f).slider(3, 0.0f).position(5, x, 0.5f);
        return kit::run(k.name, grey, w, h, b.record());
    };
    const Image centred = run(0.5f);
    const int cx = w / 2, cy = h / 2;
    // Fields meet at the centre: diagonal neighbours alike, side neighbours not.
    // (Two texels = 25 pixels away, clear of the bilinear blend at the corner.)
    EXPECT_EQ(px(centred, w, cx + 25, cy + 25)[0], px(centred, w, cx - 25, cy - 25)[0]);
    EXPECT_NE(px(centred, w, cx + 25, cy + 25)[0], px(centred, w, cx - 25, cy + 25)[0]);
    // Half a texture to the side swaps the fields; a whole one looks the same
    // (up to the rounding of the wrapped coordinate).
    EXPECT_NE(px(run(1.0f), w, cx + 25, cy + 25)[0], px(centred, w, cx + 25, cy + 25)[0]);
    // Moving by 1.0 must match the centred run within 8, which allows for the rounding the remark
    // above mentions.
    EXPECT_LE(kit::maxDiff(run(1.5f), centred), 8);
}

TEST_F(LightSurface, PaperWithBlackTintEqualsWhite)
{
    constexpr int w = 64, h = 48;
    const Kernel& k = kernel("MP_calcPixelStructurePaper");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 42);
    RecordBuilder white = defaults(k), black = defaults(k);
    // Only the tint colour differs from the white default; the whole images are compared exactly.
    black.colour(3, 0, 0, 0);
    EXPECT_EQ(kit::run(k.name, src, w, h, black.record()), kit::run(k.name, src, w, h, white.record()));
}

TEST_F(LightSurface, MaximumBlurReadsTheEdgePixelNeverBeyond)
{
    constexpr int w = 60, h = 40;
    const Kernel& k = kernel("MP_calcPixelStructureCloth");
    // Texel 255 deflects by about +19.84 pixels at blur 1.
    putTexture(k.slot, 16, 16, 3, [](int, int, int) { return 255; }); // d = +displacement
    const Image ramp = kit::rampX(w, h, 20000, 300);
    RecordBuilder b = defaults(k);
    b.slider(2, 0.0f).slider(3, 1.0f); // 20 pixels
    const Image out = kit::run(k.name, ramp, w, h, b.record());
    // For x up to 14, x - 19.84 is negative, so every such pixel must show column 0's value of
    // 20000 rather than anything beyond it.
    for (int x = 0; x < 15; ++x)
        EXPECT_NEAR(px(out, w, x, 5)[0], 20000, 1) << x; // x - d < 0 reads column 0
}

// ---- lighting ---------------------------------------------------------------------------

TEST_F(LightSurface, PuzzleAndMetalUnderFlatTexels)
{
    constexpr int w = 50, h = 40;
    // Distinct channel levels so the 1.2 factor can be checked per channel, including the clip at
    // 65535.
    const Image src = kit::constant(w, h, 30000, 50000, 60000);
    // Puzzle at "Prägung" 0: every table entry 1.2.
    const Kernel& puzzle = kernel("MP_calcPixelStructurePuzzle");
    // The bumpy texture shows the result does not depend on the texels when the embossing is 0.
    putTexture(puzzle.slot, 32, 32, 3, bumps);
    RecordBuilder p0 = defaults(puzzle);
    p0.slider(2, 0.0f);
    const Image brighter = kit::run(puzzle.name, src, w, h, p0.record());
    for (int i = 0; i < w * h; ++i) {
        // 30000 x 1.2 = 36000 and 50000 x 1.2 = 60000; 60000 x 1.2 = 72000 clips to 65535.
        ASSERT_EQ(brighter[size_t(i) * 3], 36000);
        ASSERT_EQ(brighter[size_t(i) * 3 + 1], 60000);
        ASSERT_EQ(brighter[size_t(i) * 3 + 2], 65535);
    }
    // The default light on a flat texel at "Prägung" 0.5: 1.2 x cosine^2.
    putTexture(puzzle.slot, 32, 32, 3, [](int, int, int) { return 128; });
    RecordBuilder p5 = defaults(puzzle);
    // Worked: cos² = 4 / 5.28 ≈ 0.7576, so the expected red value is 1.2 x 0.7576 x 30000 ≈ 27273.
    const float cosine = 2.0f / std::sqrt(4.0f * 1.32f);
    const Image lit = kit::run(puzzle.name, src, w, h, p5.record());
    EXPECT_NEAR(lit[0], 1.2f * cosine * cosine * 30000.0f, 30.0f);
    // Metal: a flat texel under a light at the centre has the cosine 1:
    // K = 1 - i + g i + A with g = 0 for a green of 128.
    const Kernel& metal = kernel("MP_calcPixelStructureMetal");
    putTexture(metal.slot, 32, 32, 3, [](int, int, int) { return 128; });
    RecordBuilder m = defaults(metal);
    // Light moved to the centre and slider 2 kept at 0.5, which gives i = 0.4 x 0.5 below.
    m.position(4, 0.5f, 0.5f).slider(2, 0.5f);
    const float i = 0.4f * 0.5f;
    const Image shone = kit::run(metal.name, kit::constant(w, h, 20000, 20000, 20000), w, h, m.record());
    // Pixel (25, 20) is the image centre. Worked: 20000 x (1 - 0.2 + sqrt(0.5)) ≈ 30142.
    EXPECT_NEAR(shone[(20 * w + 25) * 3], 20000.0f * (1.0f - i + std::sqrt(i / 0.4f)), 20.0f);
}

TEST_F(LightSurface, WaveOnBlackStaysBlackAndPuzzleRepeatsFourTimes)
{
    constexpr int w = 80, h = 60;
    const Kernel& wave = kernel("MP_calcPixelStructureWave");
    putKernelTexture(wave);
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = defaults(wave);
    b.slider(1, 1.0f).slider(2, 1.0f);
    // Exact equality: with full fineness and full second slider, black input must give all zeros.
    EXPECT_EQ(kit::run(wave.name, black, w, h, b.record()), black);

    const Kernel& puzzle = kernel("MP_calcPixelStructurePuzzle");
    // Green is fixed at 128 while red and blue carry a ramp, so the pattern varies across the
    // texture.
    putTexture(puzzle.slot, 64, 64, 3, [](int x, int y, int c) { return c == 1 ? 128 : (x * 4 + y * 2) & 255; });
    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    RecordBuilder p = defaults(puzzle);
    // Fineness 1 is expected to repeat the texture every w / 4 = 20 pixels.
    p.slider(1, 1.0f);
    const Image out = kit::run(puzzle.name, grey, w, h, p.record());
    // Rows in steps of 7 and columns in steps of 3, each compared with the pixel one period to the
    // right that still lies inside the image.
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x + w / 4 < w; x += 3)
            ASSERT_NEAR(px(out, w, x, y)[0], px(out, w, x + w / 4, y)[0], 2) << x << "," << y;
    // Half a period away (10 pixels) must differ, so the periodic match above cannot come from a
    // constant output.
    EXPECT_NE(px(out, w, 3, 3)[0], px(out, w, 3 + w / 8, 3)[0]);
}

// ---- stretched textures -----------------------------------------------------------------

TEST_F(LightSurface, FilmFrameProjectionAndVignette)
{
    constexpr int w = 64, h = 48;
    const Image src = kit::random(w, h, 43);
    // The film frame at "Intensität" 1 with a white texture scales by 65280 / 65535.
    const Kernel& film = kernel("MP_calcPixelStructureFilmframe");
    putTexture(film.slot, 32, 32, 3, [](int, int, int) { return 255; });
    RecordBuilder f = defaults(film);
    // Full intensity with a white texture: each value is scaled by 65280 / 65535, checked on every
    // channel within 1.
    f.slider(1, 1.0f);
    const Image framed = kit::run(film.name, src, w, h, f.record());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(framed[i], float(src[i]) * 65280.0f / 65535.0f, 1.0f) << i;

    // Projection at "Belichtung" 0 still shows the surface (intensity 0.1).
    const Kernel& proj = kernel("MP_calcPixelStructureProjection");
    // Red texel 200, green 0: t0 feeds the surface term, and a green of 0 matters for the mirrored
    // case below.
    putTexture(proj.slot, 32, 32, 3, [](int, int, int c) { return c == 0 ? 200 : 0; }); // t0 = 200, t1 = 0
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder p = defaults(proj);
    p.slider(1, 0.0f);
    // t0 = 51200 / 65535; scaled back, the expected value at (10, 10) is 0.9 x 51200 = 46080.
    const float t0 = 200.0f * 256.0f / 65535.0f;
    const Image surface = kit::run(proj.name, black, w, h, p.record());
    EXPECT_NEAR(px(surface, w, 10, 10)[0], 0.9f * t0 * 1.0f * 65535.0f, 2.0f);
    // Mirror on, "Perspektive" 1, green 0: the left column shows only the surface.
    RecordBuilder m = defaults(proj);
    // Worked: intensity 0.8 x 0.8 + 0.1 = 0.74, so column 0 must show 0.26 x 51200 = 13312 on
    // every row.
    m.slider(1, 0.8f).slider(2, 1.0f).slider(3, 1.0f);
    const Image mirrored = kit::run(proj.name, src, w, h, m.record());
    const float intensity = 0.8f * 0.8f + 0.1f;
    for (int y = 0; y < h; ++y)
        EXPECT_NEAR(px(mirrored, w, 0, y)[0], (1.0f - intensity) * t0 * 65535.0f, 2.0f) << y;

    // The vignette at "Vignette" 1: texture values below 0.5 turn pixels black.
    const Kernel& vig = kernel("MP_calcPixelStructureVignette");
    // The left half of the texture at 60 (below half of 255), the right half at 250.
    putTexture(vig.slot, 64, 64, 3, [](int x, int, int) { return x < 32 ? 60 : 250; });
    RecordBuilder v = defaults(vig);
    v.slider(1, 1.0f);
    const Image dark = kit::run(vig.name, src, w, h, v.record());
    EXPECT_EQ(px(dark, w, 2, 20)[0], 0); // the left: texture 60 / 255
    // The sum of three channels only needs to be above 0 to show the right side was not blackened.
    EXPECT_GT(px(dark, w, w - 3, 20)[0] + px(dark, w, w - 3, 20)[1] + px(dark, w, w - 3, 20)[2], 0);
    // "Rundung" 0: the table maps linearly.
    RecordBuilder r = defaults(vig);
    // The run's output is discarded; it is made so that MP_SharedLUT holds this record's table for
    // the checks below.
    kit::run(vig.name, src, w, h, r.record());
    for (int i : {0, 1000, 32768, 65535})
        EXPECT_FLOAT_EQ(MP_SharedLUT[i], float(i) * 1.5259022e-05f);
}

// ---- micro-structure --------------------------------------------------------------------

namespace {
// The micro-structure written from its description, one pixel at a time.
Image microReference(const Image& src, int w, int h, const MP_Params& p, const std::vector<const uint8_t*>& tex,
                     int tw, int th, bool blend)
{
    // Kept in the same interleaved 16-bit layout as the source so it can be compared with maxDiff.
    Image out(src.size());
    const float k = 1.5259022e-05f;
    // Longest side over 2000: 4000 pixels give 2, as checked in MicroStructureNeutralCases; 71 x
    // 53 gives 0.0355.
    const float fineness = float(std::max(w, h)) / 2000.0f;
    // With p.p[1][0] at the default 0.8: 3 x 0.8^1.5 ≈ 2.15.
    const float amount = 3.0f * std::pow(p.p[1][0], 1.5f);
    const float e = std::sqrt(p.previewscalingfactor);
    // Seven weights, each six times its slider times sqrt(preview scale); at the defaults 6 x 0.6
    // = 3.6 for the bands and 3.0 for weight[0].
    const float weight[7] = {6.0f * p.p[2][0] * e, 6.0f * p.p[3][0] * e, 6.0f * p.p[4][0] * e, 6.0f * p.p[5][0] * e,
                             6.0f * p.p[6][0] * e, 6.0f * p.p[7][0] * e, 6.0f * p.p[8][0] * e};
    // Each texture is sampled at three scales, and the sums are centred below.
    const float scales[7][3] = {{1.01f, 0.43f, 2.71f}, {0.97f, 0.59f, 2.93f}, {1.07f, 0.53f, 2.77f},
                                {1.03f, 0.47f, 2.63f}, {0.89f, 0.37f, 3.13f}, {1.09f, 0.31f, 2.91f},
                                {1.13f, 0.61f, 3.07f}};
    const float q = fineness / float(std::min(w, h));
    // Sampling starts at the image centre: cx and cy subtract the centre's coordinate. Example: 71
    // x 53 with 40-texel textures gives q ≈ 0.00067 and sx ≈ 0.0268.
    const float sx = float(tw) * q, sy = float(th) * q, cx = float(w) * 0.5f * sx, cy = float(h) * 0.5f * sy;
    // Sum of the three green samples of texture t; 98304 is 3 x 32768, so the sum is taken
    // relative to three mid-level samples.
    auto value = [&](int t, int x, int y) {
        int sum = 0;
        for (float a : scales[t])
            sum += MP_sampleBilinearGreen8SeamlessInt(float(x) * sx * a - cx, float(y) * sy * a - cy, tw, th, tex[size_t(t)]);
        return sum - 98304;
    };
    const int layertype = int(p.p[9][0]);
    // The combo's second value is a percentage, so 60 becomes 0.6.
    const float layeropa = p.p[9][1] * 0.01f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* sp = kit::at(src, w, x, y);
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            float J = 1.0f;
            // Geometry is only consulted when blending; a weight J of 0 or less copies the source
            // pixel unchanged.
            if (blend && p.geometry_needed) {
                J = MP_calcGeometryMethodOpacity(x, y, w, h, 10, &p);
                if (J <= 0.0f) {
                    std::copy(sp, sp + 3, o);
                    continue;
                }
            }
            const float s[3] = {sp[0] * k, sp[1] * k, sp[2] * k};
            const float g0 = (s[0] + s[1] + s[2]) * 0.333333f;
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy)
                        continue;
                    // The eight neighbours are clamped to the image, so edge pixels repeat their
                    // border values.
                    const uint16_t* n = kit::at(src, w, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1));
                    const float d = float(n[0] + n[1] + n[2]) * 0.333333f * k - g0;
                    sum += d * d;
                }
            // RMS deviation of the eight neighbours' grey from the centre's.
            const float sd = std::sqrt(0.125f * sum);
            // sd 0 gives ao 0 and sd 0.5 gives 1, so flat areas get almost no structure; see the
            // flat-area remark in MicroStructureNeutralCases.
            const float ao = std::sqrt(1.0f - std::fabs(0.5f - sd) * 2.0f);
            float hue, S, V;
            MP_RGBtoHSV(s[0], s[1], s[2], &hue, &S, &V);
            const float H = hue * 360.0f;
            // Neutral term: 1 - S^(1/8) is 1 for grey (S = 0) and 0 at full saturation.
            float N = amount * weight[0] * (1.0f - std::sqrt(std::sqrt(std::sqrt(S)))) * float(value(0, x, y));
            const float centres[6] = {0.0f, 60.0f, 120.0f, 180.0f, 240.0f, 300.0f};
            for (int b = 0; b < 6; ++b) {
                float wgt = 0.0f;
                // The red band wraps around 0: H = 30 and H = 330 both give 1 - 30 / 55 ≈ 0.45;
                // anything between 55 and 305 falls under 0.001 and is skipped.
                if (b == 0) {
                    if (H < 55.0f)
                        wgt = 1.0f - H / 55.0f;
                    else if (H > 305.0f)
                        wgt = 1.0f - (360.0f - H) / 55.0f;
                    if (wgt < 0.001f)
                        continue;
                } else {
                    // The other bands take hues within 55 of their centre; H = 60 gives only the
                    // band at 60 with weight 1, the case the yellow test relies on.
                    if (!(H > centres[b] - 55.0f && H < centres[b] + 55.0f))
                        continue;
                    wgt = 1.0f - std::fabs(centres[b] - H) / 55.0f;
                }
                // Band b uses weight[b + 1] and is scaled by sqrt(S), so a grey pixel gets no band
                // term at all.
                N += wgt * amount * weight[b + 1] * std::sqrt(S) * float(value(b + 1, x, y));
            }
            // N is in sample units; the factor k brings it to the [0, 1] value scale.
            const float V1 = V + N * std::sqrt(V) * ao * k;
            const float ee = std::sqrt(std::fabs(V1 - V));
            // Pulls V1 back towards V by the square root of the change. Example: V = 0.5, V1 =
            // 0.54 gives ee = 0.2 and V2 = 0.8 x 0.54 + 0.2 x 0.5 = 0.532.
            const float V2 = MP_clampf((1.0f - ee) * V1 + ee * V, 0.0f, 1.0f);
            float r[3];
            // Hue and saturation are kept; only the value changes.
            MP_HSVtoRGB(H / 360.0f, S, V2, &r[0], &r[1], &r[2]);
            if (blend) {
                // The layer method with its opacity comes first, then the geometry weight J, on
                // the same r.
                MP_calcLayerMethodOpacity(s, r, layertype, layeropa);
                MP_calcGeometryMethodBlend(s, r, J);
            }
            for (int c = 0; c < 3; ++c)
                o[c] = uint16_t(int(std::clamp(r[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}
} // namespace

TEST_F(LightSurface, MicroStructureMatchesTheReference)
{
    constexpr int w = 71, h = 53;
    const Kernel& k = kernel("MP_calcPixelAddMicroStructure");
    // Forty-texel textures with an uneven pattern, so the bilinear samples and the seven offsets
    // all matter.
    putKernelTexture(k, [](int x, int y, int) { return (x * 37 + y * 91 + (x * y) % 17) & 255; }, 40);
    const Image src = kit::random(w, h, 44);
    std::vector<const uint8_t*> tex;
    // The reference samples the very data the kernel reads from the texture slots.
    for (int i = 0; i < 7; ++i)
        tex.push_back(static_cast<const uint8_t*>(MP_UI_GetTextureData(k.slot + i)));
    for (bool blending : {false, true}) {
        RecordBuilder b = defaults(k);
        // A scale other than 1 makes sqrt(scale) enter the weights.
        b.record().previewscalingfactor = 0.7f;
        // Blending adds layer type 12 at 60 % and a left-half mask in slot 10, so some pixels are
        // blended and some copied.
        if (blending)
            b.combo(9, 12.0f, 60.0f).maskSet(10, 0, leftHalfMask());
        const MP_Params& p = b.record();
        const Image out = kit::run(k.name, src, w, h, p);
        // The reference calls MP_calcGeometryMethodOpacity for slot 10, and the geometry is
        // prepared here for that call.
        ASSERT_EQ(MP_prepareGeometry(w, h, 10, &p), MP_SUCCESS);
        EXPECT_EQ(kit::maxDiff(out, microReference(src, w, h, p, tex, 40, 40, blending)), 0) << blending;
        // Guards against both sides leaving the image unchanged and matching trivially.
        EXPECT_GT(kit::maxDiff(out, src), 100);
    }
}

TEST_F(LightSurface, MicroStructureNeutralCases)
{
    constexpr int w = 40, h = 30;
    const Kernel& k = kernel("MP_calcPixelAddMicroStructure");
    // Mid-grey textures add nothing: only the HSV round trip remains.
    putKernelTexture(k, [](int, int, int) { return 128; });
    const Image src = kit::random(w, h, 45);
    RecordBuilder b = defaults(k);
    const Image out = kit::run(k.name, src, w, h, b.record());
    EXPECT_LE(kit::maxDiff(out, src), 1);
    // A flat area hardly changes, whatever the textures: its neighbourhood
    // differences are 0 up to the float rounding of the two ways the mean
    // is formed (about 1e-8), which leaves ao near 1e-4 instead of 0.
    putKernelTexture(k, bumps);
    const Image flat = kit::constant(w, h, 20000, 35000, 50000);
    // Noise around 35000 gives neighbour differences and so a non-zero ao.
    const Image noisy = kit::noise(w, h, 52, 35000, 3000.0);
    const int flatChange = kit::maxDiff(kit::run(k.name, flat, w, h, b.record()), flat);
    EXPECT_LE(flatChange, 40);
    // The noisy image must change more than ten times as much as the flat one, using 1 when the
    // flat change is 0.
    EXPECT_GT(kit::maxDiff(kit::run(k.name, noisy, w, h, b.record()), noisy), 10 * std::max(flatChange, 1));
    // Only a grey pixel's neutral term: with every band weight at 0 a grey
    // noise image changes the same as with them.
    const Image greyNoise = kit::make(w, h, [](int x, int y, int) { return 20000 + ((x * 7 + y * 13) % 11) * 2000; });
    RecordBuilder noBands = defaults(k);
    // Sliders 3 to 8 feed weight[1] to weight[6], the six hue bands.
    for (int i = 3; i <= 8; ++i)
        noBands.slider(i, 0.0f);
    const Image withBands = kit::run(k.name, greyNoise, w, h, b.record());
    EXPECT_EQ(kit::run(k.name, greyNoise, w, h, noBands.record()), withBands);
    // The neutral term alone still changes grey noise.
    EXPECT_NE(withBands, greyNoise);
    // H = 60 (yellow) takes the yellow band alone.
    const Image yellow = kit::make(w, h, [](int x, int y, int c) {
        const int v = 30000 + ((x * 7 + y * 13) % 11) * 2000;
        return c == 2 ? v / 3 : v;
    });
    RecordBuilder onlyYellow = defaults(k), allBands = defaults(k);
    // The neutral weight is off in both runs, so only band terms can differ.
    onlyYellow.slider(2, 0.0f);
    allBands.slider(2, 0.0f);
    // Slider 4 is left on: it feeds weight[2], the band centred on 60.
    for (int i : {3, 5, 6, 7, 8})
        onlyYellow.slider(i, 0.0f);
    const Image yellowOnly = kit::run(k.name, yellow, w, h, onlyYellow.record());
    EXPECT_EQ(yellowOnly, kit::run(k.name, yellow, w, h, allBands.record()));
    // With every weight at 0 the result must differ, so the yellow band did change the image.
    EXPECT_NE(yellowOnly, kit::run(k.name, yellow, w, h, [&] {
                  RecordBuilder none = defaults(k);
                  for (int i = 2; i <= 8; ++i)
                      none.slider(i, 0.0f);
                  return none.record();
              }()));
    // 4000 pixels on the longer side: fineness 2.
    const Image wide = kit::random(4000, 4, 46);
    kit::run(k.name, wide, 4000, 4, b.record());
    // Read back from the structure file's context after the run.
    EXPECT_FLOAT_EQ(mp_light::structureFile().context.fineness, 2.0f);
}

TEST_F(LightSurface, MicroStructureRefusesIncompleteOrMixedSets)
{
    constexpr int w = 30, h = 20;
    const Kernel& k = kernel("MP_calcPixelAddMicroStructure");
    const Image src = kit::random(w, h, 47);
    // A sentinel fill: any write by a refused run would show as a difference.
    const Image fill(src.size(), 0x1234);
    RecordBuilder b = defaults(k);
    Image out = fill;
    // No textures at all are put yet, and the driver must refuse.
    EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
    putKernelTexture(k);
    // Six of seven present must still be refused.
    MP_UI_FreeTexture(k.slot + 4);
    EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
    // All seven present but one with another size must be refused as well.
    putTexture(k.slot + 4, 16, 32, 3, bumps); // another size
    EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
    // Checked once after all three refusals: none of them wrote to the destination.
    EXPECT_EQ(out, fill);
}

// ---- all twelve -------------------------------------------------------------------------

TEST_F(LightSurface, EmptyForeignAbortAndNoScratchLeaveTheDestination)
{
    // The starved runs expect their allocations to need new address space,
    // which the heap other tests left behind can serve instead.
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    // Large enough that the scratch memory exceeds the starved limit below.
    constexpr int w = 900, h = 700;
    const Image src = kit::random(w, h, 48);
    const Image fill(src.size(), 0x1234);
    for (const Kernel& k : kernels) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = defaults(k);
        const MP_Params& p = b.record();
        Image out = fill;
        // With the kernel's texture slots empty the driver must fail before writing.
        freeKernelTexture(k);
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        // Six channels where an 8-bit texture is expected must fail the same way.
        putTexture(k.slot, 16, 16, 6, [](int, int, int) { return 100; }); // RGB48 in an 8-bit family
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        putKernelTexture(k);
        // The flag is set before the call and cleared right after it, so the starved run that
        // follows is not aborted.
        MP_UI_SetAbort(1);
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, fill);
        // limited tells whether the starved limit could be applied; the result is only checked
        // when it was.
        bool limited = false;
        const int r = runStarved(
            1 << 20, &limited,
            [&] {
                // Runs before the starved call: restores the sentinel and clears the engine's
                // buffer.
                out = fill;
                MP_ClearBuffer();
            },
            [&] { return k.driver(w, h, src.data(), out.data(), 6, 6, &p); });
        if (limited) {
            EXPECT_EQ(r, MP_OUTOFMEMORY);
            EXPECT_EQ(out, fill);
        }
    }
}

TEST_F(LightSurface, SameBytesForEveryThreadCountAndInPlaceWithTheRecordUnchanged)
{
    // Narrow and tall so the rows split into several bands across threads.
    constexpr int w = 45, h = 280;
    const Image src = kit::random(w, h, 49);
    for (const Kernel& k : kernels)
        for (bool blending : {false, true}) {
            // Rebuilds the textures and the record for every run, so each run starts from the same
            // state.
            auto prepare = [&k, blending] {
                putKernelTexture(k);
                RecordBuilder b = defaults(k);
                // Blending with a left-half mask, so both blended and copied pixels are compared.
                if (blending)
                    b.combo(k.comboSlot, 3.0f, 70.0f).maskSet(k.comboSlot + 1, 0, leftHalfMask());
                return b.record();
            };
            EXPECT_TRUE(kit::sameForEveryRun(k.name, src, w, h, prepare))
                << k.name << (blending ? " blending" : " plain");
            // A second copy is kept to byte-compare the record after the run.
            const MP_Params before = prepare();
            MP_Params p = before;
            const Image out = kit::run(k.name, src, w, h, p);
            EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << k.name;
            // Shows each kernel changes the image at its defaults.
            EXPECT_NE(out, src) << k.name;
        }
}

TEST_F(LightSurface, ProgressAfterEveryFourthPass)
{
    constexpr int w = 32, h = 2000;
    const Image src = kit::random(w, h, 50);
    // Passes of 64 rows per thread, at least 1. Example: 4 threads give 2000 / 256 = 7 passes, so
    // (7 + 3) / 4 = 2 reports.
    const int passes = std::max(1, h / (MP_UI_GetThreadCount() * 64));
    for (const Kernel& k : kernels) {
        SCOPED_TRACE(k.name);
        putKernelTexture(k);
        RecordBuilder b = defaults(k);
        Image out(src.size());
        // Records the fractions reported under id 3, the value passed to MP_CalcKernelByName
        // below.
        kit::ProgressRecorder rec(3);
        ASSERT_EQ(MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), 3, 0.0f, 1.0f),
                  MP_SUCCESS);
        // One report per four passes, rounded up.
        ASSERT_EQ(rec.fractions.size(), size_t((passes + 3) / 4));
        // Report i must equal the end row of pass 4i over the height.
        for (size_t i = 0; i < rec.fractions.size(); ++i)
            EXPECT_NEAR(rec.fractions[i], float(MP_MT_BandEnd(int(i) * 4, MP_MT_BandCount(MP_UI_GetThreadCount()),
                                                               MP_MT_BandCount(MP_UI_GetThreadCount()), passes, h)) /
                                              float(h),
                        1e-6f);
    }
}

using LightSurfaceDevice = DeviceTest;

TEST_F(LightSurfaceDevice, DeviceModeRunsTheCpuDriver)
{
    constexpr int w = 57, h = 41;
    const Image src = kit::random(w, h, 51);
    for (const Kernel& k : kernels) {
        putKernelTexture(k);
        RecordBuilder b = defaults(k);
        // Blending with a default mask set, so the blend path runs on both routes.
        b.combo(k.comboSlot, 12.0f, 80.0f).maskSet(k.comboSlot + 1, 0, MaskSetValues());
        MP_Params& p = b.record();
        // Different fills (1 for the device, 2 for the CPU) make equality prove both runs wrote
        // every value.
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(k.name, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << k.name;
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(k.name, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(device, cpu) << k.name;
        // Freed per kernel so the next kernel's textures go into empty slots.
        freeKernelTexture(k);
    }
}

} // namespace light_surfaces_test
