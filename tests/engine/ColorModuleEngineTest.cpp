// The colour module's engine: the cube table, the value and selection
// tables, both masks and the layer pass, on small images of solid patches.
#include "EngineFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_ColorModule.h"
#include "engine/steps/MP_ColorModuleTables.h"
#include "engine/steps/MP_LUT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <vector>

namespace color_module_engine_test {

namespace {

using Rgb = std::array<uint16_t, 3>;
// Side of each square patch; every patch image is one patch high.
constexpr int patch = 4;

// One square patch per colour, side by side.
struct PatchImage
{
    int width = 0;
    int height = patch;
    std::vector<uint16_t> pixels;

    // Pixel (x, y) takes colours[x / patch], so colour i fills columns 4i..4i+3.
    explicit PatchImage(const std::vector<Rgb>& colours)
        : width(int(colours.size()) * patch), pixels(size_t(width) * patch * 3)
    {
        for (int y = 0; y < patch; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    pixels[(size_t(y) * width + x) * 3 + c] = colours[size_t(x / patch)][size_t(c)];
    }
    // Reads row 2, column index * patch + 1, a pixel inside patch index away from its left edge.
    Rgb at(int index) const
    {
        const size_t o = (size_t(patch / 2) * width + size_t(index * patch + 1)) * 3;
        return {pixels[o], pixels[o + 1], pixels[o + 2]};
    }
};

// Channels are truncated, not rounded, to 16 bits.
Rgb hsvColour(float h, float s, float v)
{
    float r, g, b;
    MP_HSVtoRGB(h, s, v, &r, &g, &b);
    return {uint16_t(r * 65535.0f), uint16_t(g * 65535.0f), uint16_t(b * 65535.0f)};
}

// Keeps the top 7 bits of each channel (>> 9 gives 0..127) and forms (r * 128 + g) * 128 + b, the
// layout of MP_CM_HSVTable and MP_CM_RGBTable; red 65535 gives 127 * 16384 = 2080768.
size_t cubeCell(const Rgb& c) { return ((size_t(c[0] >> 9) << 7) + (c[1] >> 9)) * 128 + (c[2] >> 9); }

// One layer over the default red window with a hard edge.
MP_CMParams redLayer(const uint16_t* src, uint16_t* dst, int w, int h)
{
    MP_CMParams p;
    p.width = uint32_t(w);
    p.height = uint32_t(h);
    p.source = src;
    p.destination = dst;
    p.active[0] = 1;
    // hueMin above hueMax: this window wraps through hue 0, covering 0.95..1 and 0..0.05.
    p.hueMin[0] = 0.95f;
    p.hueMax[0] = 0.05f;
    p.satMin[0] = 0.8f;
    p.satMax[0] = 1.0f;
    p.srcValue[0] = 1.0f;
    p.softness[0] = 0.0f;
    // A destination hue of 1/3 turns the selected reds green in
    // LayerOverRedTurnsRedGreenAndLeavesOthers.
    p.dstHue[0] = 1.0f / 3.0f;
    p.dstSat[0] = 1.0f;
    p.dstValue[0] = 1.0f;
    p.dstSatContrast[0] = 0.5f;
    p.dstValContrast[0] = 0.5f;
    p.mode = 2;
    return p;
}

// A pseudo-random image (fixed seed) with every cube region represented.
std::vector<uint16_t> noiseImage(int w, int h)
{
    std::vector<uint16_t> px(size_t(w) * h * 3);
    uint32_t s = 12345u;
    for (uint16_t& v : px) {
        // Linear congruential step; each sample takes bits 16..31 of the state, so the image is
        // the same on every run.
        s = s * 1664525u + 1013904223u;
        v = uint16_t(s >> 16);
    }
    return px;
}

class ColorModuleEngine : public EngineTest
{
protected:
    // Saves verbosity and silences output so timing lines do not flood the test log.
    void SetUp() override
    {
        EngineTest::SetUp();
        savedVerbose = MP_UI_GetVerbose();
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        // The abort flag is cleared here so a test that sets it, such as
        // StopRequestReturnsAbortAndWritesNothing, cannot affect later tests.
        MP_UI_SetAbort(0);
        MP_UI_SetVerbose(savedVerbose);
        EngineTest::TearDown();
    }
    int savedVerbose = 1;
    // Restarts the engine with a thread count while swallowing its output, then sets verbosity to
    // 0 again.
    void reinit(int threads)
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Init("", threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
    }
};

} // namespace

TEST_F(ColorModuleEngine, CubeTableHoldsTheHSVOfEveryLevelColour)
{
    const uint16_t* red = MP_CM_HSVTable + size_t(127 * 128 * 128) * 3;
    EXPECT_EQ(red[0], 0);
    EXPECT_EQ(red[1], 65535);
    EXPECT_EQ(red[2], 65535);
    // The pure green cell (0, 127, 0) holds hue 21845 and the pure blue cell (0, 0, 127) holds
    // 43689.
    EXPECT_EQ(MP_CM_HSVTable[size_t(127 * 128) * 3], 21845);
    EXPECT_EQ(MP_CM_HSVTable[size_t(127) * 3], 43689);
    const uint16_t* grey = MP_CM_HSVTable + ((size_t(64) * 128 + 64) * 128 + 64) * 3;
    EXPECT_EQ(grey[0], 0);
    EXPECT_EQ(grey[1], 0);
    // Level 64 stands for 64 / 127, about 0.50394, times 65535 gives 33025.
    EXPECT_EQ(grey[2], 33025);

    // Built in bands: every thread count gives the whole table.
    for (int threads : {1, 3, 8}) {
        reinit(threads);
        // Every cell is overwritten with 12345 first, so a cell the rebuild misses shows up as
        // wrong.
        std::fill(MP_CM_HSVTable, MP_CM_HSVTable + std::size(MP_CM_HSVTable), uint16_t(12345));
        MP_CM_InitHSVTable();
        size_t wrong = 0;
        for (int i = 0; i < 128; ++i)
            for (int j = 0; j < 128; ++j)
                for (int k = 0; k < 128; ++k) {
                    float h, s, v;
                    // Level i stands for i / 127 (0.007874016 = 1/127); the table must hold the
                    // truncated HSV of that colour.
                    MP_RGBtoHSV(float(i) * 0.007874016f, float(j) * 0.007874016f, float(k) * 0.007874016f, &h, &s,
                                &v);
                    const uint16_t* cell = MP_CM_HSVTable + ((size_t(i) * 128 + j) * 128 + k) * 3;
                    wrong += cell[0] != uint16_t(h * 65535.0f) || cell[1] != uint16_t(s * 65535.0f)
                             || cell[2] != uint16_t(v * 65535.0f);
                }
        EXPECT_EQ(wrong, 0u) << threads << " threads";
    }
}

TEST_F(ColorModuleEngine, ValueTableFadesBelowTheThreshold)
{
    std::fill(MP_SharedLUT, MP_SharedLUT + MP_LUT_SIZE, std::numeric_limits<float>::quiet_NaN());
    // Threshold 0: every entry must be 1.
    MP_CM_CreateValueTable(0.0f);
    for (int i = 0; i < MP_LUT_SIZE; ++i)
        ASSERT_EQ(MP_SharedLUT[i], 1.0f) << i;

    MP_CM_CreateValueTable(1.0f);
    EXPECT_EQ(MP_SharedLUT[0], 0.0f);
    // Threshold 1: entry i is 1 - (1 - i/65535)^4; at 32768 this is 1 - 0.499992^4, about 0.9375.
    const float half = 1.0f - std::pow(1.0f - 32768.0f / 65535.0f, 4.0f);
    EXPECT_NEAR(MP_SharedLUT[32768], 0.9375f, 1e-4f);
    EXPECT_NEAR(MP_SharedLUT[32768], half, 1e-6f);
    EXPECT_EQ(MP_SharedLUT[65535], 1.0f);
}

TEST_F(ColorModuleEngine, SelectionMaskOfSolidPatches)
{
    const Rgb red{65535, 0, 0};
    const Rgb orange = hsvColour(0.08f, 1.0f, 1.0f);
    // Hue 0.06 lies 0.01 beyond the window end 0.05; orange at 0.08 lies further out.
    const Rgb nearRed = hsvColour(0.06f, 1.0f, 1.0f);
    const PatchImage img({red, orange, nearRed});
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 7);
    auto maskAt = [&](int index) { return mask[size_t(patch / 2) * img.width + size_t(index * patch + 1)]; };

    struct Case
    {
        float softness;
        int inverted;
        uint16_t redMask, orangeMask;
    };
    // With a hard edge red gets 65535 and orange 0; inverting the selection swaps them.
    for (const Case& c : {Case{0.0f, 0, 65535, 0}, Case{0.0f, 1, 0, 65535}}) {
        ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, c.softness, c.inverted,
                                                    img.pixels.data(), mask.data(), img.width, img.height),
                  MP_SUCCESS);
        EXPECT_EQ(maskAt(0), c.redMask) << c.inverted;
        EXPECT_EQ(maskAt(1), c.orangeMask) << c.inverted;
    }

    // A hue just outside the window lies on the soft edge.
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.5f, 0, img.pixels.data(),
                                                mask.data(), img.width, img.height),
              MP_SUCCESS);
    EXPECT_GT(maskAt(2), 0);
    EXPECT_LT(maskAt(2), 65535);
    EXPECT_EQ(maskAt(0), 65535);
}

TEST_F(ColorModuleEngine, SourceValueOneWeightsBySelectedValue)
{
    const std::vector<Rgb> reds = {{65535, 0, 0}, {52428, 0, 0}, {32768, 0, 0}, {13107, 0, 0}};
    const PatchImage img(reds);
    std::vector<uint16_t> mask(size_t(img.width) * img.height);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.0f, 0, img.pixels.data(),
                                                mask.data(), img.width, img.height),
              MP_SUCCESS);
    for (size_t i = 0; i < reds.size(); ++i) {
        // Value read from the quantized cube cell; for 32768 the level is 64, v = 64/127, about
        // 0.504, and the mask is about 0.94 * 65535.
        const float v = float(MP_CM_HSVTable[cubeCell(reds[i]) * 3 + 2]) / 65535.0f;
        const float expected = (1.0f - std::pow(1.0f - v, 4.0f)) * 65535.0f;
        // Reads column 0 of patch i in row 2.
        EXPECT_NEAR(mask[size_t(patch / 2) * img.width + i * patch], expected, 1.0f) << i;
    }
}

TEST_F(ColorModuleEngine, HardWindowTableAgreesWithDirectWeight)
{
    struct Window
    {
        float hueMin, hueMax, satMin, satMax;
        int inverted;
    };
    // Cells whose quantized hue or saturation lies within two 16-bit steps of a window end are
    // skipped, since the stored table value may round to the other side.
    const float margin = 2.0f / 65535.0f;
    for (const Window& w : {Window{0.2f, 0.4f, 0.3f, 0.7f, 0}, Window{0.95f, 0.05f, 0.1f, 0.9f, 1},
                            Window{0.6f, 0.98f, 0.5f, 1.0f, 0}}) {
        MP_CM_CreateValueTable(0.0f);
        MP_CM_CreateRGBTable(w.hueMin, w.hueMax, w.satMin, w.satMax, 0.0f, 0.0f, w.inverted);
        size_t disagree = 0, compared = 0;
        for (size_t cell = 0; cell < size_t(128 * 128 * 128); ++cell) {
            const float h = MP_CM_HSVTable[cell * 3] / 65535.0f;
            const float s = MP_CM_HSVTable[cell * 3 + 1] / 65535.0f;
            auto nearEnd = [&](float x, float e) {
                const float d = std::fabs(x - e);
                // Circular distance on the hue ring: 0.99 and 0.01 are 0.02 apart.
                return std::fmin(d, 1.0f - d) <= margin;
            };
            if (nearEnd(h, w.hueMin) || nearEnd(h, w.hueMax) || std::fabs(s - w.satMin) <= margin
                || std::fabs(s - w.satMax) <= margin)
                continue;
            // Splits the cell back into levels the way cubeCell composes them: r = cell >> 14, g =
            // (cell >> 7) & 127, b = cell & 127.
            const float r = float(cell >> 14) * 0.007874016f;
            const float g = float((cell >> 7) & 127) * 0.007874016f;
            const float b = float(cell & 127) * 0.007874016f;
            const float direct = MP_CM_GetColorWeight(r, g, b, w.hueMin, w.hueMax, w.satMin, w.satMax, 0.0f,
                                                      0.0f, w.inverted, 0);
            const uint16_t table = MP_CM_RGBTable[cell];
            ++compared;
            // With softness 0 the direct weight must be 0 or 1, matching table entries 0 or 65535.
            disagree += !((direct == 0.0f && table == 0) || (direct == 1.0f && table == 65535));
        }
        EXPECT_EQ(disagree, 0u) << w.hueMin << ".." << w.hueMax;
        // Of the 2097152 cells, more than 2000000 must lie far enough from the edges to be
        // compared.
        EXPECT_GT(compared, 2000000u);
    }
}

TEST_F(ColorModuleEngine, DirectWeightPrintsItsDebugLines)
{
    ::testing::internal::CaptureStdout();
    // The last argument 1 makes the direct weight print its inputs and the HSV of the colour.
    const float w = MP_CM_GetColorWeight(1.0f, 0.0f, 0.0f, 0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.5f, 0, 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(w, 1.0f);
    EXPECT_NE(out.find("In -> h:(0.950000,0.050000), s:(0.800000,1.000000), v:1.000000 - sm:0.500000"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("   -> rgb(1.000000,0.000000,0.000000) -> hsv(0.000000,1.000000,1.000000)"), std::string::npos);
}

TEST_F(ColorModuleEngine, NoActiveLayerCopiesAndLeavesInPlaceUntouched)
{
    const PatchImage img({{65535, 0, 0}, {100, 200, 300}, {40000, 40000, 1}});
    std::vector<uint16_t> dst(img.pixels.size(), 9);
    MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
    // With no active layer the pass copies source to destination; in place the buffer must stay
    // unchanged.
    p.active[0] = 0;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(dst, img.pixels);

    std::vector<uint16_t> inPlace = img.pixels;
    p.source = inPlace.data();
    p.destination = inPlace.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(inPlace, img.pixels);
}

TEST_F(ColorModuleEngine, LayerOverRedTurnsRedGreenAndLeavesOthers)
{
    const PatchImage img({{65535, 0, 0}, {0, 0, 65535}, {20000, 30000, 40000}, {0, 0, 0}, {65535, 65535, 65535}});
    std::vector<uint16_t> dst(img.pixels.size(), 9);
    MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // Only the red patch, columns 0..3, may change; blue, mid-grey, black and white lie outside
    // the hue or saturation window and must be copied exactly.
    for (size_t i = 0; i < dst.size(); i += 3) {
        const size_t x = (i / 3) % size_t(img.width);
        if (x < patch) {
            EXPECT_LE(dst[i], 1);
            EXPECT_GE(dst[i + 1], 65534);
            EXPECT_LE(dst[i + 2], 1);
        } else {
            ASSERT_EQ(dst[i], img.pixels[i]) << x;
            ASSERT_EQ(dst[i + 1], img.pixels[i + 1]) << x;
            ASSERT_EQ(dst[i + 2], img.pixels[i + 2]) << x;
        }
    }
}

TEST_F(ColorModuleEngine, DestinationEqualToSourceChangesNoPixelByMoreThanOne)
{
    const int w = 64, h = 48;
    const std::vector<uint16_t> src = noiseImage(w, h);
    std::vector<uint16_t> dst(src.size());
    MP_CMParams p;
    p.width = w;
    p.height = h;
    p.source = src.data();
    p.destination = dst.data();
    struct Window
    {
        float hueMin, hueMax, satMin, satMax, value;
    };
    int l = 0;
    for (const Window& win : {Window{0.2f, 0.4f, 0.3f, 0.7f, 0.5f}, Window{0.9f, 0.1f, 0.1f, 1.0f, 1.0f}}) {
        p.active[l] = 1;
        p.hueMin[l] = win.hueMin;
        p.hueMax[l] = win.hueMax;
        p.satMin[l] = win.satMin;
        p.satMax[l] = win.satMax;
        p.srcValue[l] = win.value;
        p.softness[l] = 0.5f;
        // For the wrapping window the centre is (0.1 + 1 + 0.9) / 2 = 1.0, which fmod wraps to
        // 0.0.
        p.dstHue[l] = win.hueMin > win.hueMax ? std::fmod((win.hueMax + 1.0f + win.hueMin) * 0.5f, 1.0f)
                                              : (win.hueMin + win.hueMax) * 0.5f;
        p.dstSat[l] = (win.satMin + win.satMax) * 0.5f;
        // Destination hue, saturation and value at the window centre and source value, with
        // contrasts 0.5, so each layer should leave pixels within one unit.
        p.dstValue[l] = win.value;
        p.dstSatContrast[l] = 0.5f;
        p.dstValContrast[l] = 0.5f;
        ++l;
    }
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    int worst = 0;
    for (size_t i = 0; i < src.size(); ++i)
        worst = std::max(worst, std::abs(int(dst[i]) - int(src[i])));
    EXPECT_LE(worst, 1);
}

TEST_F(ColorModuleEngine, SingleColoursThroughOneLayer)
{
    struct Case
    {
        const char* what;
        Rgb in;
        void (*layer)(MP_CMParams&);
        Rgb out;
        int tolerance;
    };
    const Case cases[] = {
        {"saturation contrast 0 gives saturation 0.5", {65535, 0, 0},
         [](MP_CMParams& p) {
             p.dstHue[0] = 0.0f;
             // Red has saturation 1 and the window 0.8..1 has centre 0.9, so a destination of 0.9
             // adds no shift.
             p.dstSat[0] = 0.9f; // the window's centre: no saturation shift
             p.dstSatContrast[0] = 0.0f;
         },
         {65535, 32767, 32767}, 1},
        {"a hue shift onto exactly 1 gives hue 0", {0, 65535, 65535},
         [](MP_CMParams& p) {
             p.hueMin[0] = 0.45f;
             p.hueMax[0] = 0.55f;
             // Cyan at hue 0.5 lies in 0.45..0.55; a destination of 1.0 is the same hue as 0, so
             // the result is pure red.
             p.dstHue[0] = 1.0f;
             p.dstSat[0] = 0.9f;
         },
         {65535, 0, 0}, 0},
        {"destination value 0.5 below source value 1 halves the value", {65535, 0, 0},
         [](MP_CMParams& p) {
             p.dstHue[0] = 0.0f;
             p.dstSat[0] = 0.9f;
             p.dstValue[0] = 0.5f;
         },
         {32767, 0, 0}, 0},
        {"a contrast that is no number passes the pixel through", {65535, 0, 0},
         [](MP_CMParams& p) { p.dstValContrast[0] = std::numeric_limits<float>::quiet_NaN(); }, {65535, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        const PatchImage img({c.in});
        std::vector<uint16_t> dst(img.pixels.size());
        MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
        c.layer(p);
        ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS) << c.what;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(dst[size_t(i)], c.out[size_t(i)], c.tolerance) << c.what << " channel " << i;
    }
}

TEST_F(ColorModuleEngine, SecondLayerReadsTheFirstOnesOutput)
{
    const PatchImage img({{65535, 0, 0}});
    std::vector<uint16_t> dst(img.pixels.size());
    MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
    // Layer 1 turns green into blue; alone it leaves red alone.
    p.active[1] = 1;
    p.hueMin[1] = 0.3f;
    p.hueMax[1] = 0.37f;
    p.satMin[1] = 0.8f;
    p.satMax[1] = 1.0f;
    p.srcValue[1] = 1.0f;
    // The window centre is 0.335, so the shift is 1/3: green at 1/3 moves to 2/3, blue.
    p.dstHue[1] = 0.3f + 2.0f / 6.0f + 0.035f;
    p.dstSat[1] = 0.9f;
    p.dstValue[1] = 1.0f;
    p.dstSatContrast[1] = 0.5f;
    p.dstValContrast[1] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // Layer 0 turns red green and layer 1 then turns that green blue, which shows layer 1 works on
    // layer 0's output.
    EXPECT_LE(dst[0], 2);
    EXPECT_LE(dst[1], 2);
    EXPECT_GE(dst[2], 65533);

    p.active[0] = 0;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // With layer 0 off, red never enters layer 1's window and the image is copied unchanged.
    EXPECT_EQ(dst, img.pixels);
}

TEST_F(ColorModuleEngine, PickableMask)
{
    const Rgb grey{13107, 13107, 13107}; // value 0.2: saturation 0.005
    const PatchImage img({{0, 0, 0}, grey, {52428, 32768, 26214}, {65535, 0, 0}});
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 7);
    auto maskAt = [&](int index) { return mask[size_t(patch / 2) * img.width + size_t(index * patch + 1)]; };
    struct Case
    {
        float satMin, satMax, valMin, valMax;
        uint16_t black, grey, mid, red;
    };
    // A pixel inside both the saturation and value ranges gets 0 and one outside gets 65535; case
    // 1 rejects black and grey by saturation, case 2 accepts only grey, case 3 accepts only black.
    for (const Case& c : {Case{0.1f, 1.0f, 0.1f, 1.0f, 65535, 65535, 0, 0},
                          Case{0.004f, 0.006f, 0.0f, 1.0f, 65535, 0, 65535, 65535},
                          Case{0.0f, 0.0f, 0.0f, 0.0f, 0, 65535, 65535, 65535}}) {
        ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(c.satMin, c.satMax, c.valMin, c.valMax, img.pixels.data(),
                                                      mask.data(), img.width, img.height),
                  MP_SUCCESS);
        EXPECT_EQ(maskAt(0), c.black) << c.satMin;
        EXPECT_EQ(maskAt(1), c.grey) << c.satMin;
        EXPECT_EQ(maskAt(2), c.mid) << c.satMin;
        EXPECT_EQ(maskAt(3), c.red) << c.satMin;
    }
}

TEST_F(ColorModuleEngine, SameParamsIgnoresModeOnly)
{
    std::vector<uint16_t> a(12), b(12);
    const MP_CMParams base = redLayer(a.data(), a.data(), 2, 2);
    MP_CMParams other = base;
    other.mode = 3;
    // The two records differ only in mode, and they must compare equal.
    EXPECT_TRUE(MP_CM_IsSameParams(base, other));

    struct Change
    {
        const char* what;
        void (*apply)(MP_CMParams&, uint16_t*);
    };
    const Change changes[] = {
        {"NaN value", [](MP_CMParams& p, uint16_t*) { p.dstHue[0] = std::numeric_limits<float>::quiet_NaN(); }},
        {"other source", [](MP_CMParams& p, uint16_t* o) { p.source = o; }},
        {"other destination", [](MP_CMParams& p, uint16_t* o) { p.destination = o; }},
        {"width", [](MP_CMParams& p, uint16_t*) { p.width = 3; }},
        {"inverted in layer 5", [](MP_CMParams& p, uint16_t*) { p.inverted[5] = 1; }},
        {"softness in layer 3", [](MP_CMParams& p, uint16_t*) { p.softness[3] = 0.25f; }},
        {"value contrast", [](MP_CMParams& p, uint16_t*) { p.dstValContrast[0] = 0.75f; }},
    };
    for (const Change& c : changes) {
        MP_CMParams changed = base;
        c.apply(changed, b.data());
        EXPECT_FALSE(MP_CM_IsSameParams(base, changed)) << c.what;
        // Each change must be seen from either side of the comparison.
        EXPECT_FALSE(MP_CM_IsSameParams(changed, base)) << c.what;
    }
    MP_CMParams withNaN = base;
    withNaN.srcValue[2] = std::numeric_limits<float>::quiet_NaN();
    // A record holding NaN does not equal even itself, as any comparison with NaN is false.
    EXPECT_FALSE(MP_CM_IsSameParams(withNaN, withNaN));
}

TEST_F(ColorModuleEngine, ThreadCountsGiveIdenticalTablesAndImages)
{
    const int w = 53, h = 37;
    const std::vector<uint16_t> src = noiseImage(w, h);
    struct Result
    {
        std::vector<float> values;
        std::vector<uint16_t> table, selection, pickable, image;
    };
    std::vector<Result> results;
    // Tables, masks and the layer image are built under 1, 3 and 16 threads and compared
    // afterwards.
    for (int threads : {1, 3, 16}) {
        reinit(threads);
        Result r;
        MP_CM_CreateValueTable(0.7f);
        r.values.assign(MP_SharedLUT, MP_SharedLUT + MP_LUT_SIZE);
        MP_CM_CreateRGBTable(0.1f, 0.4f, 0.2f, 0.9f, 0.7f, 0.6f, 0);
        r.table.assign(MP_CM_RGBTable, MP_CM_RGBTable + 128 * 128 * 128);
        r.selection.assign(size_t(w) * h, 7);
        EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.2f, 0.3f, 1.0f, 0.5f, 0.4f, 1, src.data(),
                                                    r.selection.data(), w, h),
                  MP_SUCCESS);
        r.pickable.assign(size_t(w) * h, 7);
        EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, src.data(), r.pickable.data(), w, h),
                  MP_SUCCESS);
        r.image.assign(src.size(), 7);
        MP_CMParams p = redLayer(src.data(), r.image.data(), w, h);
        p.softness[0] = 0.5f;
        p.active[2] = 1;
        p.hueMin[2] = 0.5f;
        p.hueMax[2] = 0.8f;
        p.satMin[2] = 0.1f;
        p.satMax[2] = 1.0f;
        p.softness[2] = 1.0f;
        p.dstHue[2] = 0.1f;
        p.dstSat[2] = 0.3f;
        p.dstValue[2] = 0.6f;
        p.dstSatContrast[2] = 0.2f;
        p.dstValContrast[2] = 0.9f;
        EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        results.push_back(std::move(r));
    }
    // Every entry and every pixel was written.
    for (float v : results[0].values)
        ASSERT_FALSE(std::isnan(v));
    size_t sentinelRows = 0;
    for (int y = 0; y < h; ++y)
        sentinelRows += results[0].selection[size_t(y) * w] == 7 && results[0].pickable[size_t(y) * w] == 7;
    EXPECT_EQ(sentinelRows, 0u);
    for (size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i].values, results[0].values) << i;
        EXPECT_EQ(results[i].table, results[0].table) << i;
        EXPECT_EQ(results[i].selection, results[0].selection) << i;
        EXPECT_EQ(results[i].pickable, results[0].pickable) << i;
        EXPECT_EQ(results[i].image, results[0].image) << i;
    }
    // The layers must change the noise image, or the equality checks above would prove nothing.
    EXPECT_NE(results[0].image, src);
}

TEST_F(ColorModuleEngine, StopRequestReturnsAbortAndWritesNothing)
{
    const PatchImage img({{65535, 0, 0}, {1000, 2000, 3000}});
    std::vector<uint16_t> dst(img.pixels.size(), 9);
    std::vector<uint16_t> mask(size_t(img.width) * img.height, 9);
    MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
    // With the abort flag set, every entry point must return MP_ABORTED before writing; TearDown
    // clears the flag.
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ABORTED);
    p.active[0] = 0; // the plain copy is skipped too
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ABORTED);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, img.pixels.data(),
                                                mask.data(), img.width, img.height),
              MP_ABORTED);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, img.pixels.data(), mask.data(),
                                                  img.width, img.height),
              MP_ABORTED);
    EXPECT_EQ(dst, std::vector<uint16_t>(img.pixels.size(), 9));
    EXPECT_EQ(mask, std::vector<uint16_t>(mask.size(), 9));
}

TEST_F(ColorModuleEngine, BadSizesAndNullPointersAreRefused)
{
    std::vector<uint16_t> src(4 * 4 * 3, 1000), dst(4 * 4 * 3, 9), mask(16, 9);
    struct Size
    {
        int w, h;
    };
    for (const Size s : {Size{0, 4}, Size{4, 0}, Size{-3, 4}, Size{4, -1}}) {
        MP_CMParams p = redLayer(src.data(), dst.data(), 4, 4);
        // Negative sizes become huge unsigned values here; -3 becomes 4294967293 and must still be
        // refused.
        p.width = uint32_t(s.w);
        p.height = uint32_t(s.h);
        EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_NORESOLUTION) << s.w << "x" << s.h;
        p.active[0] = 0;
        EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_NORESOLUTION) << s.w << "x" << s.h;
        EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, src.data(), mask.data(),
                                                    s.w, s.h),
                  MP_NORESOLUTION);
        EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, src.data(), mask.data(), s.w, s.h),
                  MP_NORESOLUTION);
    }
    // The refused calls must leave both buffers at their fill value 9.
    EXPECT_EQ(dst, std::vector<uint16_t>(dst.size(), 9));
    EXPECT_EQ(mask, std::vector<uint16_t>(mask.size(), 9));

    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    MP_CMParams p = redLayer(nullptr, dst.data(), 4, 4);
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    p = redLayer(src.data(), nullptr, 4, 4);
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, nullptr, mask.data(), 4, 4),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.0f, 0, src.data(), nullptr, 4, 4),
              MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, nullptr, mask.data(), 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, src.data(), nullptr, 4, 4), MP_ZEROPOINTER);
}

TEST_F(ColorModuleEngine, VerboseLinesNameEveryLayer)
{
    const PatchImage img({{65535, 0, 0}});
    std::vector<uint16_t> dst(img.pixels.size());
    MP_CMParams p = redLayer(img.pixels.data(), dst.data(), img.width, img.height);
    // Layer 4 is active with its other fields as the record holds them; the log must name layers 0
    // and 4 but not inactive layer 1.
    p.active[4] = 1;
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    const std::string out = ::testing::internal::GetCapturedStdout();
    for (const char* line : {"ms - Time since last MP_UI_CalcCMEffects", " Layer  0: ", " Layer  4: ",
                             "ms - MP_CM_CreateRGBTable", "ms - MP_CM_CalcCMLayer", "ms - MP_UI_CalcCMEffects Full"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_EQ(out.find(" Layer  1: "), std::string::npos);
}

} // namespace color_module_engine_test
