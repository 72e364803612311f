// The film-type and underwater chains of a post-processing run, fed through
// a test implementation of the dock's panel values: which passes run, with
// which rows and device flags, the progress of step 46, the engine state they
// borrow, and both chains end to end with the real kernels.
#include "ModelFixture.h"
#include "PPRunRecorder.h"

#include "engine/core/MP_Maths.h"
#include "engine/kernels/mask/MP_MaskKernels.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/IPPPanelValues.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pp_chains_test {

using namespace pprecord;

namespace {
using FilmRecord = std::array<float, IPPPanelValues::FILM_RECORD_SIZE>;
using UnderwaterValues = std::array<float, IPPPanelValues::UNDERWATER_VALUES>;

// Film-type record fields by catalogue attribute.
enum
{
    F_GRADATION = 0,
    F_BRIGHTNESS = 1,
    F_CONTRAST = 2,
    F_DENOISESHARP = 3,
    F_SATURATION = 4,
    F_TEMPERATURE = 5,
    F_GRAINSIZE = 7,
    // F_PAL_RED begins eight palette values, F_PAL_RED to F_PAL_RED + 7, which neutralFilm puts at
    // 0.5.
    F_PAL_RED = 8,
    F_INFRARED = 16,
    F_COLORIZE_I = 17,
    // F_COLORIZE_R and the two indices after it hold three colorize values. everyStepFilm sets
    // them to 0.2, 0.3 and 0.4, and the ColorMix pass receives them in row 1.
    F_COLORIZE_R = 18,
    F_AURA = 21,
    F_VIGNETTE = 22,
    F_BLACKPOINT = 23,
    F_WHITEPOINT = 24
};

// Underwater values by hand-over position.
enum
{
    U_NOISE = 0,
    U_COLOR_NOISE = 1,
    U_BANDING = 2,
    U_HOTPIXEL = 3,
    U_ABERRATION = 4,
    U_DEPTH = 5,
    U_DISTANCE = 6,
    U_RED = 7,
    U_GREEN = 8,
    U_BLUE = 9,
    U_COLOR_TEMP = 10,
    U_TONEMAPPING = 11,
    U_HIGHLIGHT = 12,
    U_BRIGHTNESS = 13,
    U_CONTRAST = 14,
    U_COLOR = 15,
    U_DETAILS = 16,
    U_AURA = 17,
    U_SHARPEN = 18,
    // From U_PAL_RED up to the last index the values are palette values, and neutralUnderwater
    // sets each one to 0.5.
    U_PAL_RED = 19,
    U_PAL_YELLOW = 20,
    U_PAL_ORANGE = 21,
    U_PAL_GREEN = 22
};

// With this record the film chain runs no pass: middle values of 0.5, temperature 0.36, white
// point 1 and everything else zero. Tests move single fields away from these to make single passes
// run.
FilmRecord neutralFilm()
{
    FilmRecord f{};
    f[F_BRIGHTNESS] = f[F_CONTRAST] = f[F_SATURATION] = 0.5f;
    f[F_TEMPERATURE] = 0.36f;
    for (int i = 0; i < 8; ++i)
        f[size_t(F_PAL_RED + i)] = 0.5f;
    f[F_WHITEPOINT] = 1.0f;
    return f;
}

// At these slider positions the underwater chain runs no pass, as
// NeutralSlidersRunNoPassButReportEveryStep checks. The colour temperature's neutral spot is
// 0.35385.
UnderwaterValues neutralUnderwater()
{
    UnderwaterValues v{};
    v[U_RED] = v[U_GREEN] = v[U_BLUE] = 0.5f;
    v[U_COLOR_TEMP] = 0.35385f;
    v[U_BRIGHTNESS] = v[U_CONTRAST] = v[U_COLOR] = v[U_DETAILS] = 0.5f;
    for (int i = U_PAL_RED; i < IPPPanelValues::UNDERWATER_VALUES; ++i)
        v[size_t(i)] = 0.5f;
    return v;
}

// An IPPPanelValues whose values the tests set as plain fields. Only filmTypeIndex logs the thread
// it is called on.
class TestPanel : public IPPPanelValues
{
public:
    int filmTypeIndex() const override
    {
        readOn.insert(std::this_thread::get_id());
        return index;
    }
    float filmIntensity() const override { return intensity; }
    float filmGraining() const override { return graining; }
    // An index missing from the table returns false. With that the chain runs no film pass, not
    // even grain, as WhatRunsAtTheEdges checks.
    bool filmTypeRecord(int i, float out[FILM_RECORD_SIZE]) const override
    {
        const auto it = table.find(i);
        if (it == table.end())
            return false;
        std::copy(it->second.begin(), it->second.end(), out);
        return true;
    }
    // Only slots with a non-null pointer are written, so a caller can ask for a subset of the
    // values.
    void underwaterValues(float* out[UNDERWATER_VALUES]) const override
    {
        for (int i = 0; i < UNDERWATER_VALUES; ++i)
            if (out[i])
                *out[i] = underwater[size_t(i)];
    }

    int index = 0;
    float intensity = 1.0f;
    float graining = 0.0f;
    std::map<int, FilmRecord> table;
    UnderwaterValues underwater = neutralUnderwater();
    // The threads the panel was read on (by its film-type combo).
    mutable std::set<std::thread::id> readOn;
};

// The fractions of step 46 and whether the engine's mask buffers existed at
// each report.
class UnderwaterProgress : public RecordingProgress
{
public:
    // Every report is forwarded to RecordingProgress first, so that its records stay complete.
    // Step-46 reports are also kept here, together with whether the engine's mask buffer existed
    // at that moment.
    void ProgressSendMessage(int stepId, const QString& text, int type, float fraction) override
    {
        RecordingProgress::ProgressSendMessage(stepId, text, type, fraction);
        if (stepId == 46)
        {
            fractions.push_back(fraction);
            masks.push_back(MP_UI_GetMaskBuffer() != nullptr);
        }
    }
    std::vector<float> fractions;
    std::vector<bool> masks;
};

// Fractions k/18 for k from `from` to `to` inclusive, so eighteenths(1, 16) holds sixteen values,
// 1/18 to 16/18. Tests compare these with exact float equality.
std::vector<float> eighteenths(int from, int to)
{
    std::vector<float> out;
    for (int k = from; k <= to; ++k)
        out.push_back(float(k) / 18.0f);
    return out;
}

// A stack entry with no parameter slots. It is enough to show where the stack's pass falls
// relative to the two chains.
SPPOperator negative()
{
    SPPOperator e;
    e.Kernel = QStringLiteral("MP_calcPixelNegative");
    e.Name = QStringLiteral("Negative");
    return e;
}

class PPChainTest : public ModelTest
{
protected:
    // The recorder replaces the exposure kernel runner, so passes are recorded, and the run hooks
    // are emptied. Film type runs before the stack (pre/post 0) until a test says otherwise. Both
    // result buffers exist at 64 × 48 before any Process.
    void SetUp() override
    {
        ModelTest::SetUp();
        ProgressSetCurrent(&uwProgress);
        reset();
        SetExposureKernelRunner(recorder);
        CPostProcessing::setRunHooks({});
        CPostProcessing::setPanelValues(&panel);
        MP_UI_SetFilmTypPrePost(0);
        prepare(64, 48);
    }
    // The panel pointer is cleared first because panel is a member that dies with the fixture. The
    // recorder is removed and the pre/post order put back to 0 for the next test.
    void TearDown() override
    {
        CPostProcessing::setPanelValues(nullptr);
        SetExposureKernelRunner(nullptr);
        CPostProcessing::freeResultBuffers();
        MP_UI_SetFilmTypPrePost(0);
        ModelTest::TearDown();
    }
    // Fills every channel of the source with one value and prepares both result buffers from it,
    // the final one (false) and the preview one (true). The tests expect each recorded pass to
    // raise the first word by one, so 1000 becomes 1012 after twelve passes.
    void prepare(int w, int h, uint16_t value = 1000)
    {
        width = w;
        height = h;
        source.assign(size_t(w) * size_t(h) * 3, value);
        CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, false);
        CPostProcessing::prepareResultBuffer(source.data(), w, h, 0, 0, true);
    }
    // Index 3 by default. The record is stored under the same index the combo reports, so the
    // lookup succeeds.
    void useFilm(const FilmRecord& f, int index = 3)
    {
        panel.index = index;
        panel.table[index] = f;
    }
    // Recorder and step-46 lists are cleared before each Process, so every run's records stand
    // alone.
    void run(bool preview = false)
    {
        reset();
        uwProgress.fractions.clear();
        uwProgress.masks.clear();
        pp.Process(width, height, preview);
    }

    TestPanel panel;
    UnderwaterProgress uwProgress;
    CPostProcessing pp;
    std::vector<uint16_t> source;
    int width = 0;
    int height = 0;
};

// One expected value of a recorded pass.
struct RowValue
{
    // Row and value index as the recorder lays them out, plus the value expected there.
    int row;
    int value;
    float expected;
};

// Lays out a six-point curve in one row: point i puts x = 0.2·i at value 2i and its height at
// value 2i + 1. For example, spline(3, {0, 0.8, …}) yields (3, 0, 0), (3, 1, 0), (3, 2, 0.2), (3,
// 3, 0.8) and so on.
std::vector<RowValue> spline(int row, std::initializer_list<float> heights)
{
    std::vector<RowValue> out;
    int i = 0;
    for (float y : heights)
    {
        out.push_back({row, 2 * i, float(i) * 0.2f});
        out.push_back({row, 2 * i + 1, y});
        ++i;
    }
    return out;
}

// A curve at height 1 everywhere.
std::vector<RowValue> flatMask(int row) { return spline(row, {1, 1, 1, 1, 1, 1}); }
// Blend mode 0 at opacity 100, and no area masks in the row after.
std::vector<RowValue> normal(int row) { return {{row, 0, 0.0f}, {row, 1, 100.0f}, {row + 1, 0, 0.0f}}; }

std::vector<RowValue> join(std::initializer_list<std::vector<RowValue>> parts)
{
    std::vector<RowValue> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every recorded value equals its expectation, and every other value of the
// rows named is zero. The film chain clears all eleven rows before each pass,
// so there every row not named must be zero too; the underwater chain only
// overwrites the rows it names.
enum class Rows
{
    Named,
    All
};
// Every expected cell is checked within 1e-4 and marked. Then, in the rows chosen by `which`, each
// unmarked cell must read exactly 0. A cell named twice is checked against both expectations.
void expectRows(const Call& call, const std::vector<RowValue>& expected, Rows which = Rows::Named)
{
    std::array<std::array<bool, RECORDED_VALUES>, RECORDED_ROWS> named{};
    std::array<bool, RECORDED_ROWS> rowNamed{};
    for (const RowValue& e : expected)
    {
        named[size_t(e.row)][size_t(e.value)] = true;
        rowNamed[size_t(e.row)] = true;
        EXPECT_NEAR(call.at(e.row, e.value), e.expected, 1e-4f)
            << call.kernel << " row " << e.row << " value " << e.value;
    }
    for (int r = 0; r < RECORDED_ROWS; ++r)
    {
        if (which == Rows::Named && !rowNamed[size_t(r)])
            continue;
        for (int v = 0; v < RECORDED_VALUES; ++v)
        {
            if (!named[size_t(r)][size_t(v)])
            {
                EXPECT_EQ(call.at(r, v), 0.0f) << call.kernel << " row " << r << " value " << v;
            }
        }
    }
}
} // namespace

using PPFilmChain = PPChainTest;
using PPUnderwaterChain = PPChainTest;

namespace {
// A film type that switches every step of the chain on at intensity 1.
FilmRecord everyStepFilm()
{
    // Every field here moves away from its neutralFilm value, so each pass of the film chain has a
    // setting that makes it run.
    FilmRecord f = neutralFilm();
    f[F_INFRARED] = 0.6f;
    f[F_PAL_RED] = 0.75f;
    f[F_COLORIZE_I] = 0.5f;
    f[F_COLORIZE_R] = 0.2f;
    f[F_COLORIZE_R + 1] = 0.3f;
    f[F_COLORIZE_R + 2] = 0.4f;
    f[F_VIGNETTE] = 0.4f;
    f[F_GRADATION] = 0.1f;
    f[F_BRIGHTNESS] = 0.6f;
    f[F_CONTRAST] = 0.55f;
    f[F_DENOISESHARP] = 0.3f;
    f[F_SATURATION] = 0.7f;
    f[F_TEMPERATURE] = 0.5f;
    f[F_GRAINSIZE] = 0.4f;
    f[F_AURA] = 0.5f;
    f[F_BLACKPOINT] = 0.02f;
    f[F_WHITEPOINT] = 0.98f;
    return f;
}
} // namespace

TEST_F(PPFilmChain, EveryStepInTableOrderWithItsRows)
{
    const FilmRecord f = everyStepFilm();
    useFilm(f);
    panel.intensity = 1.0f;
    panel.graining = 0.2f;
    run();

    // g is the gradation field. The expected gradation curve shifts the inner points by it, giving
    // heights 0, 0.1, 0.35, 0.65, 0.9, 1.
    const float g = 0.1f;
    // The expected first palette value for the red palette field 0.75 is 0.25 raised to 0.75, plus
    // 0.5, about 0.8536.
    const float P = std::pow(0.25f, 0.75f) + 0.5f;
    ASSERT_NEAR(P, 0.8536f, 1e-4f);
    struct Pass
    {
        const char* kernel;
        std::vector<RowValue> rows;
    };
    // The record's fields can be traced in the rows. ColorMix gets colorize intensity 0.5 and the
    // three colorize values, and BasicTools gets brightness 0.6 and contrast 0.55. Sharpen gets
    // 0.3, ColorIntensity the saturation 0.7 and ColorTemperature 0.5. AddGrain gets the graining
    // 0.2 and grain size 0.4, GaussAura the aura 0.5, and manualbwpoint the two points.
    const std::vector<Pass> expected = {
        {"MP_calcPixelHueExpose",
         join({{{0, 0, 0.2f}, {1, 0, 0.44f}, {2, 0, 0.8f}, {3, 0, 0.26f}, {4, 0, 0.2f}, {5, 0, 0.2f}}, normal(6)})},
        {"MP_calcPixelColorPalette",
         join({{{0, 0, P}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.5f}, {5, 0, 0.5f}, {6, 0, 0.5f},
                {7, 0, 0.5f}},
               normal(8)})},
        {"MP_calcPixelColorMix", join({{{0, 0, 0.5f}, {1, 2, 0.2f}, {1, 3, 0.3f}, {1, 4, 0.4f}}, normal(2)})},
        {"MP_calcPixelVignette",
         join({{{0, 0, 0.7f}, {1, 0, 0.1f}, {2, 0, 1.0f}, {3, 0, 0.5f}, {3, 1, 0.5f}, {4, 2, 1.0f}, {4, 3, 1.0f},
                {4, 4, 1.0f}},
               normal(5)})},
        {"MP_calcPixelGradationLagrange",
         join({spline(0, {0.0f, 0.2f - g, 0.4f - g / 2, 0.6f + g / 2, 0.8f + g, 1.0f}), normal(1)})},
        {"MP_calcPixelBasicTools", join({{{0, 0, 0.6f}, {1, 0, 0.55f}, {2, 0, 0.5f}}, flatMask(3), normal(4)})},
        {"MP_calcPixelSharpen", join({{{0, 0, 0.3f}}, flatMask(1), normal(2)})},
        {"MP_calcPixelColorIntensity", join({{{0, 0, 0.7f}}, flatMask(1), normal(2)})},
        {"MP_calcPixelColorTemperature", join({{{0, 0, 0.5f}}, flatMask(1), normal(2)})},
        {"MP_calcPixelAddGrain",
         join({{{0, 0, 0.2f}, {1, 0, 0.4f}}, spline(2, {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f}), normal(3)})},
        {"MP_calcPixelGaussAura", join({{{0, 0, 0.2f}, {1, 0, 0.5f}, {2, 0, 0.125f}}, normal(3)})},
        {"MP_calcPixelmanualbwpoint", join({{{0, 0, 0.02f}, {1, 0, 0.98f}}, normal(2)})},
    };
    // Exactly twelve passes run in this order. Each takes its input from the image, uploads and
    // downloads, and has step -1.
    ASSERT_EQ(g_calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const Call& c = g_calls[i];
        EXPECT_EQ(c.kernel, expected[i].kernel) << i;
        expectRows(c, expected[i].rows, Rows::All);
        EXPECT_EQ(c.step, -1) << c.kernel;
        EXPECT_TRUE(c.upload && c.download) << c.kernel;
        EXPECT_TRUE(c.fromImage) << c.kernel;
    }
    // The film fields keep what the panel gave: index 3 and graining 0.2.
    EXPECT_EQ(pp.filmType(), 3);
    EXPECT_FLOAT_EQ(pp.filmGraining(), 0.2f);
    EXPECT_EQ(CPostProcessing::resultBuffer()[0], 1012) << "the twelve passes worked on the result buffer";
}

// The sign of the denoise-sharpen field picks the kernel, and its magnitude goes into p00. Values
// as small as ±0.0009 run neither kernel.
TEST_F(PPFilmChain, DenoiseOrSharpenBySign)
{
    struct Case
    {
        float d;
        std::vector<std::string> kernels;
    };
    const Case cases[] = {
        {-0.3f, {"MP_calcPixelDeNoiseAverage"}},
        {0.3f, {"MP_calcPixelSharpen"}},
        {0.0009f, {}},
        {-0.0009f, {}},
    };
    for (const Case& c : cases)
    {
        FilmRecord f = neutralFilm();
        f[F_DENOISESHARP] = c.d;
        useFilm(f);
        run();
        ASSERT_EQ(kernels(), c.kernels) << c.d;
        if (!g_calls.empty())
        {
            EXPECT_FLOAT_EQ(g_calls[0].p00, std::fabs(c.d)) << c.d;
        }
    }
}

// With intensity 0, the black and white point pass still runs, and grain too when graining is
// above zero. The infrared cut lies between 0.005, which runs nothing, and 0.0051. Film type 0 or
// a missing record runs nothing even with grain, while a preview run still runs the film chain.
TEST_F(PPFilmChain, WhatRunsAtTheEdges)
{
    const FilmRecord all = everyStepFilm();
    FilmRecord infrared = neutralFilm();
    infrared[F_INFRARED] = 0.005f;
    FilmRecord infraredAbove = neutralFilm();
    infraredAbove[F_INFRARED] = 0.0051f;
    FilmRecord whiteOnly = neutralFilm();
    whiteOnly[F_WHITEPOINT] = 0.9f;

    struct Case
    {
        const char* what;
        FilmRecord record;
        int index;      // what the combo says
        float intensity;
        float graining;
        bool preview;
        std::vector<std::string> kernels;
    };
    const std::vector<Case> cases = {
        {"intensity 0 with grain", all, 3, 0.0f, 0.2f, false, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
        {"intensity 0 without grain", all, 3, 0.0f, 0.0f, false, {"MP_calcPixelmanualbwpoint"}},
        {"intensity 0, white point only", whiteOnly, 3, 0.0f, 0.0f, false, {"MP_calcPixelmanualbwpoint"}},
        {"infrared 0.005", infrared, 3, 1.0f, 0.0f, false, {}},
        {"infrared above 0.005", infraredAbove, 3, 1.0f, 0.0f, false, {"MP_calcPixelHueExpose"}},
        {"film type 0", all, 0, 1.0f, 0.2f, false, {}},
        {"film type the table lacks", all, 9, 1.0f, 0.2f, false, {}},
        {"preview run", whiteOnly, 3, 1.0f, 0.2f, true, {"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}},
    };
    for (const Case& c : cases)
    {
        // The table is cleared for each case, so index 3 is its only entry and index 9 misses.
        panel.table.clear();
        panel.table[3] = c.record;
        panel.index = c.index;
        panel.intensity = c.intensity;
        panel.graining = c.graining;
        run(c.preview);
        EXPECT_EQ(kernels(), c.kernels) << c.what;
    }
}

TEST_F(PPFilmChain, OrderDecidesBeforeOrAfterTheStack)
{
    // A neutral film with graining 0.5 runs only AddGrain, and the underwater noise runs only
    // DeNoiseLumHD, around the one stack entry. Order 0 puts the grain before the stack and order
    // 1 puts it after the underwater pass. The underwater pass follows the stack either way.
    FilmRecord f = neutralFilm();
    useFilm(f);
    panel.graining = 0.5f;
    panel.underwater[U_NOISE] = 0.5f;
    pp.operators() = {negative()};

    MP_UI_SetFilmTypPrePost(0);
    run();
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelNegative",
                                                   "MP_calcPixelDeNoiseLumHD"}));
    MP_UI_SetFilmTypPrePost(1);
    run();
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelNegative", "MP_calcPixelDeNoiseLumHD",
                                                   "MP_calcPixelAddGrain"}));
}

TEST_F(PPFilmChain, NoProviderLeavesTheFilmFieldsAndRunsNothing)
{
    // The first run takes film type 2, intensity 0.4 and graining 0.3 into pp. Without a provider
    // the second run records no pass and no step-46 report. Those fields keep the first run's
    // values although the panel now says 5 and 0.9.
    FilmRecord f = neutralFilm();
    f[F_GRADATION] = 0.2f;
    useFilm(f, 2);
    panel.intensity = 0.4f;
    panel.graining = 0.3f;
    panel.underwater[U_NOISE] = 0.5f;
    run();
    ASSERT_FALSE(g_calls.empty());
    ASSERT_EQ(pp.filmType(), 2);

    CPostProcessing::setPanelValues(nullptr);
    panel.index = 5;
    panel.intensity = 0.9f;
    run();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(uwProgress.fractions.empty());
    EXPECT_EQ(pp.filmType(), 2);
    EXPECT_FLOAT_EQ(pp.filmIntensity(), 0.4f);
    EXPECT_FLOAT_EQ(pp.filmGraining(), 0.3f);
}

TEST_F(PPFilmChain, AFailedPassEndsTheChain)
{
    // The preview Process runs the gradation, colour intensity and black point passes, which
    // leaves the preview buffer at 1003. It also fills the film fields that applyFilmType then
    // reads. Failing the second call keeps the first pass's change, still records the failed pass,
    // and stops the black point from running.
    FilmRecord f = neutralFilm();
    f[F_GRADATION] = 0.2f;
    f[F_SATURATION] = 0.8f;
    f[F_BLACKPOINT] = 0.1f;
    useFilm(f);
    pp.Process(width, height, true); // fills the film fields
    reset();
    g_failAtCall = 2;
    pp.applyFilmType(width, height, true, CPostProcessing::previewResultBuffer(), width, height);
    EXPECT_EQ(kernels(),
              (std::vector<std::string>{"MP_calcPixelGradationLagrange", "MP_calcPixelColorIntensity"}));
    EXPECT_EQ(CPostProcessing::previewResultBuffer()[0], 1003 + 1) << "the first pass's work stays";
}

TEST_F(PPUnderwaterChain, PreviewRunDoesNothing)
{
    // The underwater chain does nothing on a preview run, not even its step-46 reports, although
    // both noise and depth are set.
    panel.underwater[U_NOISE] = 0.5f;
    panel.underwater[U_DEPTH] = 1.0f;
    run(true);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(uwProgress.fractions.empty());
}

TEST_F(PPUnderwaterChain, NeutralSlidersRunNoPassButReportEveryStep)
{
    // Neutral sliders still report 1/18 to 16/18 on step 46. Without colour correction no mask
    // buffer exists at any report or afterwards.
    run();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 16));
    for (bool mask : uwProgress.masks)
        EXPECT_FALSE(mask) << "no mask buffers without colour correction";
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
}

TEST_F(PPUnderwaterChain, NoiseAlone)
{
    panel.underwater[U_NOISE] = 0.6f;
    run();
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"}));
    const Call& c = g_calls[0];
    // A noise slider of 0.6 gives 0.36 in row 0 and 0.223 in row 1, followed by the flat mask and
    // the blend rows.
    expectRows(c, join({{{0, 0, 0.36f}, {1, 0, 0.223f}}, flatMask(2), normal(3)}));
    EXPECT_TRUE(c.upload);
    EXPECT_TRUE(c.download) << "no further pass of the group follows";
    EXPECT_EQ(c.step, -1);
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 16));
}

TEST_F(PPUnderwaterChain, DenoiseGroupDeviceFlags)
{
    // Within the denoise group, a pass uploads only if it is first or follows a CPU-only kernel.
    // It downloads only if it is last or a CPU-only kernel comes next. Colour noise alone already
    // runs two kernels.
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, float>> sliders;
        std::vector<std::string> kernels;
    };
    const std::vector<Case> cases = {
        {"colour noise", {{U_COLOR_NOISE, 0.4f}}, {"MP_calcPixelDeNoiseColor", "MP_calcPixelColorClouds"}},
        {"colour noise and banding",
         {{U_COLOR_NOISE, 0.4f}, {U_BANDING, 0.3f}},
         {"MP_calcPixelDeNoiseColor", "MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding"}},
        {"noise and hot pixels",
         {{U_NOISE, 0.4f}, {U_HOTPIXEL, 0.3f}},
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"}},
        {"all five",
         {{U_NOISE, 0.4f}, {U_COLOR_NOISE, 0.4f}, {U_BANDING, 0.3f}, {U_HOTPIXEL, 0.3f}},
         {"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelColorClouds",
          "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseMedian"}},
    };
    const auto cpu = [](const std::string& k) { return MP_isCPUOnlyKernel(k.c_str()) != 0; };
    for (const Case& c : cases)
    {
        // Sliders go back to neutral for each case, so only the case's own sliders are set.
        panel.underwater = neutralUnderwater();
        for (const auto& [slider, value] : c.sliders)
            panel.underwater[size_t(slider)] = value;
        run();
        ASSERT_EQ(kernels(), c.kernels) << c.what;
        for (size_t i = 0; i < g_calls.size(); ++i)
        {
            const bool download = i + 1 < g_calls.size() ? cpu(g_calls[i + 1].kernel) : true;
            const bool upload = i == 0 ? true : cpu(g_calls[i - 1].kernel);
            EXPECT_EQ(g_calls[i].download, download) << c.what << " pass " << i;
            EXPECT_EQ(g_calls[i].upload, upload) << c.what << " pass " << i;
        }
        EXPECT_EQ(uwProgress.fractions, eighteenths(1, 16)) << c.what;
    }
    // The group's rows: median keeps its mask in row 1, the others in row 2.
    const Call& median = g_calls.back();
    // After the loop, g_calls holds the "all five" run, so the median pass is last.
    expectRows(median, join({{{0, 0, 0.3f}}, flatMask(1), normal(2)}));
    // In row 1, the denoise-colour pass carries the colour noise 0.4, the colour-clouds pass 0.4
    // as well and the banding pass 0.3.
    expectRows(g_calls[0], join({{{0, 0, 1.0f}, {1, 0, 0.4f}}, flatMask(2), normal(3)}));
    expectRows(g_calls[2], join({{{0, 0, 0.25f}, {1, 0, 0.4f}}, flatMask(2), normal(3)}));
    expectRows(g_calls[3], join({{{0, 0, 0.1f}, {1, 0, 0.3f}}, flatMask(2), normal(3)}));
}

TEST_F(PPUnderwaterChain, DepthWorksInsideTheBlueShareMask)
{
    // Depth runs two greyscale passes inside the mask buffers and a shadow-light balance outside
    // them. w = 0.5^0.75 ≈ 0.5946 enters the expectations raised to further powers.
    panel.underwater[U_DEPTH] = 1.0f;
    run();
    const float w = std::pow(0.5f, 0.75f);
    ASSERT_NEAR(w, 0.5946f, 1e-4f);
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelGreyscale", "MP_calcPixelGreyscale",
                                                   "MP_calcPixelBalanceRGBShadowLight"}));
    const std::vector<RowValue> grey = {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 0}, {5, 0, 1}};
    // The first greyscale pass expects w^0.75 · 25, about 16.93, as value 1 of row 6. The second
    // expects a fixed 50.
    expectRows(g_calls[0], join({grey, {{6, 0, 38.0f}, {6, 1, std::pow(w, 0.75f) * 25.0f}}}));
    EXPECT_NEAR(g_calls[0].at(6, 1), 16.93f, 0.01f);
    expectRows(g_calls[1], join({grey, {{6, 0, 37.0f}, {6, 1, 50.0f}}}));
    EXPECT_TRUE(g_calls[0].maskBuffers && g_calls[1].maskBuffers) << "inside the mask";
    EXPECT_FALSE(g_calls[2].maskBuffers);
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr) << "the mask buffers are gone afterwards";
    // The balance expects 0.5 · w^0.25 in rows 1, 3 and 5, and w^0.33 · 100 as value 1 of row 6.
    const float lifted = 0.5f * std::pow(w, 0.25f);
    expectRows(g_calls[2], {{0, 0, 0.5f},
                            {1, 0, lifted},
                            {2, 0, 0.5f},
                            {3, 0, lifted},
                            {4, 0, 0.5f},
                            {5, 0, lifted},
                            {6, 0, 0.0f},
                            {6, 1, std::pow(w, 0.33f) * 100.0f}});
    // With colour correction the reports run to 18/18. The mask exists at the seventh report
    // (index 6) and is gone by the ninth (index 8).
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 18)) << "the tone-mapping step reports 9/18";
    EXPECT_TRUE(uwProgress.masks[6]) << "7/18 inside the colour correction";
    EXPECT_FALSE(uwProgress.masks[8]);
}

TEST_F(PPUnderwaterChain, BrightnessSplinesUseEqualLuminanceWeights)
{
    // Unequal weights let the test tell the pass's thirds apart from the weights that must come
    // back after it.
    MP_UI_SetLuminanceWeights(0.3f, 0.59f, 0.11f);
    struct Case
    {
        float brightness;
        std::vector<float> heights;
    };
    const Case cases[] = {
        {0.25f, {0.0f, 0.125f, 0.28f, 0.47f, 0.705f, 1.0f}},
        {0.75f, {0.0f, 0.28f, 0.505f, 0.695f, 0.87f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        panel.underwater = neutralUnderwater();
        panel.underwater[U_BRIGHTNESS] = c.brightness;
        run();
        ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelGradationLagrange"})) << c.brightness;
        const Call& call = g_calls[0];
        std::vector<RowValue> rows = normal(1);
        for (int i = 0; i < 6; ++i)
        {
            rows.push_back({0, 2 * i, float(i) * 0.2f});
            rows.push_back({0, 2 * i + 1, c.heights[size_t(i)]});
        }
        expectRows(call, rows);
        for (int k = 0; k < 3; ++k)
        {
            // During the pass the engine's weights are within 1e-5 of a third, and the record
            // carries 0.33333.
            EXPECT_NEAR(call.engineLum[k], 0.33333f, 1e-5f);
            EXPECT_FLOAT_EQ(call.recordLum[k], 0.33333f);
        }
        float r = 0, g = 0, b = 0;
        MP_UI_GetLuminanceWeights(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, 0.3f);
        EXPECT_FLOAT_EQ(g, 0.59f);
        EXPECT_FLOAT_EQ(b, 0.11f);
    }

    // A failing brightness pass restores the weights and ends the chain.
    panel.underwater[U_CONTRAST] = 0.8f;
    // Brightness stays at 0.75 from the last case, and contrast 0.8 is added. Failing the first
    // call stops the chain at the gradation pass, with reports only up to 10/18.
    reset();
    g_failAtCall = 1;
    uwProgress.fractions.clear();
    pp.Process(width, height, false);
    EXPECT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelGradationLagrange"}));
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 10)) << "nothing after the failed pass";
    float r = 0, g = 0, b = 0;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3f);
    EXPECT_FLOAT_EQ(g, 0.59f);
    EXPECT_FLOAT_EQ(b, 0.11f);
}

TEST_F(PPUnderwaterChain, ToolsInTheirOrderWithTheirRows)
{
    UnderwaterValues& v = panel.underwater;
    v[U_TONEMAPPING] = 0.4f;
    v[U_COLOR_TEMP] = 0.5f;
    v[U_ABERRATION] = 0.2f;
    v[U_CONTRAST] = 0.8f;
    v[U_COLOR] = 0.3f;
    v[U_DETAILS] = 0.8f;
    v[U_SHARPEN] = 0.6f;
    v[U_PAL_YELLOW] = 0.7f;
    v[U_PAL_ORANGE] = 0.2f;
    v[U_AURA] = 0.5f;
    // Ten moved sliders run ten passes in a fixed order.
    run();
    const std::vector<std::string> expected = {
        "MP_calcPixelTMfattal",         "MP_calcPixelColorTemperature", "MP_calcPixelChromaticAberration",
        "MP_calcPixelBasicTools",       "MP_calcPixelColorVibrance",    "MP_calcPixelLocalContrast",
        "MP_calcPixelSoftDetail",       "MP_calcPixelKernelRGBSharpen", "MP_calcPixelColorPalette",
        "MP_calcPixelGaussAura"};
    ASSERT_EQ(kernels(), expected);
    // The tone-mapping pass expects the slider 0.4 as 40 in value 1 of row 6.
    expectRows(g_calls[0], join({{{0, 0, 0}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0}, {4, 0, 0}}, flatMask(5),
                                 {{6, 0, 0.0f}, {6, 1, 40.0f}}}));
    expectRows(g_calls[1], join({{{0, 0, 0.5f}}, flatMask(1), normal(2)}));
    expectRows(g_calls[2], join({{{0, 0, 0.3f}, {1, 0, 0.2f}}, normal(2)}));
    // BasicTools receives the contrast and the arched curve 0, 0.8, 1, 1, 0.8, 0 in row 3. The
    // local contrast pass shares that curve, and the soft-detail pass uses a lower arch.
    expectRows(g_calls[3], join({{{0, 0, 0.5f}, {1, 0, 0.65f}, {2, 0, 0.5f}},
                                 spline(3, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}), normal(4)}));
    expectRows(g_calls[4], join({{{0, 0, 0.3f}}, flatMask(1), normal(2)}));
    expectRows(g_calls[5], join({{{0, 0, 0.25f}, {1, 0, 0.55f}}, spline(2, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}),
                                 normal(3)}));
    expectRows(g_calls[6], join({{{0, 0, 0.5f}, {1, 0, 0.65f}}, spline(2, {0.0f, 0.6f, 0.9f, 0.9f, 0.6f, 0.0f}),
                                 normal(3)}));
    expectRows(g_calls[7], join({{{0, 0, 0.2f}, {1, 0, 0.0f}, {2, 0, 0.6f}, {3, 0, 0.35f}, {4, 0, 0.5f},
                                  {5, 0, 0.75f}, {6, 0, 0.9f}},
                                 normal(7)}));
    // The palette pass carries yellow 0.7 and orange 0.2 in rows 1 and 2, and the other palette
    // rows stay at 0.5.
    expectRows(g_calls[8], join({{{0, 0, 0.5f}, {1, 0, 0.7f}, {2, 0, 0.2f}, {3, 0, 0.5f}, {4, 0, 0.5f},
                                  {5, 0, 0.5f}, {6, 0, 0.5f}, {7, 0, 0.5f}},
                                 normal(8)}));
    expectRows(g_calls[9], join({{{0, 0, 0.15f}, {1, 0, 0.4f}, {2, 0, 0.06f}}, normal(3)}));
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 16)) << "the aura reports nothing";
    // Every pass here uploads, downloads, has step -1 and reads from the image.
    for (const Call& c : g_calls)
        EXPECT_TRUE(c.upload && c.download && c.step == -1 && c.fromImage) << c.kernel;

    // Details below the middle take half the slider for the local contrast.
    v = neutralUnderwater();
    v[U_DETAILS] = 0.2f;
    run();
    // With only details at 0.2, two passes run, and the second gets 0.35 in p10.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_FLOAT_EQ(g_calls[0].p10, 0.1f);
    EXPECT_FLOAT_EQ(g_calls[1].p10, 0.35f);
}

TEST_F(PPUnderwaterChain, RedWorksInsideTheMaskAndFailureStillFreesIt)
{
    panel.underwater[U_RED] = 0.7f;
    // Red 0.7 runs one sigmoid colour pass inside the mask buffers, with reports to 18/18. Failing
    // that pass stops the reports at 7/18 and still leaves no mask buffer.
    run();
    ASSERT_EQ(kernels(), (std::vector<std::string>{"MP_calcPixelSigmoidColor"}));
    expectRows(g_calls[0],
               join({{{0, 0, 0.7f}, {1, 0, 0.0f}, {2, 0, 0.5f}, {3, 0, 0.0f}, {4, 0, 0.5f}, {5, 0, 0.0f}}, normal(6)}));
    EXPECT_TRUE(g_calls[0].maskBuffers);
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 18));

    reset();
    g_failAtCall = 1;
    uwProgress.fractions.clear();
    pp.Process(width, height, false);
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(uwProgress.fractions, eighteenths(1, 7)) << "the chain ends at the failed pass";
}

namespace {
// A photograph-like scene: blue water above, warm sand below, a red fish.
uint32_t reefScene(int x, int y)
{
    // t runs from 0 at the top to 1 at row 120, so blue falls from 200 to 80 while red climbs from
    // about 30 to 180. A disc of radius about 17 around (100, 50) is the red fish.
    const double t = double(y) / 120.0;
    double r = 30 + 150 * t + 20 * std::sin(x * 0.05);
    double g = 90 + 60 * t + 15 * std::cos(y * 0.07);
    double b = 200 - 120 * t;
    if ((x - 100) * (x - 100) + (y - 50) * (y - 50) < 300)
        r = 220, g = 60, b = 40;
    auto c = [](double v) { return uint32_t(std::clamp(v, 0.0, 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}
} // namespace

TEST_F(PPUnderwaterChain, RedSliderEndToEndOnlyInsideTheBlueShareMask)
{
    FIBITMAP* photo = makeRGB8(160, 120, reefScene);
    const QString file = path(QStringLiteral("reef.jpg"));
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, file, JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);
    panel.underwater[U_RED] = 0.7f;
    // The photograph goes through an empty stack with the panel's film type at 0, so the red
    // slider at 0.7 is the only setting away from neutral.
    const StackRun run = runPictureThroughStack(file, {});
    ASSERT_FALSE(run.output.empty());
    const int w = run.width, h = run.height;

    // The mask the chain works in, from the same rows on the same input.
    MP_UI_AllocMaskBuffers(w, h);
    auto rec = std::make_unique<MP_Params>();
    PrepareExposureParams(rec.get());
    rec->loopstep = MP_UI_GetLoopstep();
    const float rows[5] = {0.37f, 0.0f, 0.5f, 1.0f, 0.0f};
    for (int r = 0; r < 5; ++r)
        rec->p[r][0] = rows[r];
    rec->p[5][1] = 100.0f;
    std::vector<uint16_t> scratch = run.input;
    ASSERT_EQ(MP_calcPixelMaskChannelB(w, h, scratch.data(), scratch.data(), 6, 6, rec.get()), MP_SUCCESS);
    const std::vector<uint16_t> mask(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + size_t(w) * size_t(h));
    MP_UI_FreeMaskBuffers();

    // Every pixel with mask value 0 must be unchanged in all three words. More than a tenth of all
    // pixels must have changed.
    size_t closed = 0, changed = 0;
    for (size_t i = 0; i < mask.size(); ++i)
    {
        const bool same = std::equal(run.input.begin() + long(3 * i), run.input.begin() + long(3 * i + 3),
                                     run.output.begin() + long(3 * i));
        if (mask[i] == 0)
        {
            ++closed;
            EXPECT_TRUE(same) << "pixel " << i << " outside the mask";
        }
        changed += same ? 0 : 1;
    }
    EXPECT_GT(closed, 0u) << "the scene has pixels outside the blue-share mask";
    EXPECT_GT(changed, mask.size() / 10) << "the red correction changed the water";
    // The chain leaves no mask buffer behind.
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
}

TEST_F(PPFilmChain, FilmTypeChangesAPhotoInAPreviewRun)
{
    FIBITMAP* photo = makeRGB8(160, 120, reefScene);
    const QString file = path(QStringLiteral("reef.jpg"));
    ASSERT_TRUE(saveBitmap(photo, FIF_JPEG, file, JPEG_QUALITYSUPERB));
    FreeImage_Unload(photo);
    FIBITMAP* loaded = FreeImage_Load(FIF_JPEG, QFile::encodeName(file).constData(), 0);
    ASSERT_NE(loaded, nullptr);
    const int w = int(FreeImage_GetWidth(loaded)), h = int(FreeImage_GetHeight(loaded));
    std::vector<uint16_t> input(size_t(w) * size_t(h) * 3);
    ASSERT_TRUE(FiBitmapToRGB48(loaded, input.data(), false));
    FreeImage_Unload(loaded);

    // The kernels run for real on the CPU here, since the recorder is removed. The JPEG is read
    // back so that input holds the decoded pixels, and only the preview buffer is prepared from
    // it.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, true);
    // Gradation 0.15, saturation 0.2, grain size 0.5 and graining 0.4 make the film chain run on
    // this preview.
    FilmRecord f = neutralFilm();
    f[F_GRADATION] = 0.15f;
    f[F_SATURATION] = 0.2f;
    f[F_GRAINSIZE] = 0.5f;
    useFilm(f);
    panel.graining = 0.4f;
    pp.Process(w, h, true);
    int pw = 0, ph = 0;
    CPostProcessing::previewResultSize(&pw, &ph);
    ASSERT_EQ(pw, w);
    const uint16_t* out = CPostProcessing::previewResultBuffer();
    size_t changed = 0;
    double saturationIn = 0, saturationOut = 0;
    for (size_t i = 0; i < size_t(w) * size_t(h); ++i)
    {
        const uint16_t* a = input.data() + 3 * i;
        const uint16_t* b = out + 3 * i;
        changed += (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) ? 1 : 0;
        // The spread between the largest and smallest channel stands in for colourfulness, and its
        // sum over all pixels must drop.
        saturationIn += std::max({a[0], a[1], a[2]}) - std::min({a[0], a[1], a[2]});
        saturationOut += std::max({b[0], b[1], b[2]}) - std::min({b[0], b[1], b[2]});
    }
    EXPECT_GT(changed, size_t(w) * size_t(h) / 2);
    EXPECT_LT(saturationOut, saturationIn) << "the film type takes colour out";
}

TEST_F(PPFilmChain, AStackRunOnAWorkerReadsThePanelsPinnedOnTheGuiThread)
{
    FilmRecord f = neutralFilm();
    f[F_GRADATION] = 0.2f;
    useFilm(f, 2);
    panel.intensity = 0.4f;
    panel.graining = 0.3f;
    panel.underwater[U_NOISE] = 0.5f;
    // The batch window copies the panels into the run's stack before its worker starts.
    pp.pinPanelValues();
    // The user moves on meanwhile: another film type, other sliders.
    panel.index = 0;
    panel.intensity = 0.9f;
    panel.underwater[U_NOISE] = 0.0f;
    panel.readOn.clear();
    reset();
    std::thread worker([&] { pp.Process(width, height, false); });
    worker.join();
    EXPECT_TRUE(panel.readOn.empty()) << "the worker read the panel";
    EXPECT_EQ(pp.filmType(), 2);
    EXPECT_FLOAT_EQ(pp.filmIntensity(), 0.4f);
    EXPECT_FLOAT_EQ(pp.filmGraining(), 0.3f);
    // The first pass comes from the pinned gradation 0.2 and the last from the pinned noise 0.5,
    // though the panel's noise is now 0.
    const std::vector<std::string> ran = kernels();
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), "MP_calcPixelGradationLagrange");
    EXPECT_EQ(ran.back(), "MP_calcPixelDeNoiseLumHD") << "the pinned underwater noise";

    // A stack that is not pinned reads the panels at each run, on the GUI thread.
    CPostProcessing live;
    // A fresh CPostProcessing that was never pinned calls filmTypeIndex on this thread and takes
    // the panel's current type, 0.
    live.Process(width, height, false);
    EXPECT_EQ(panel.readOn, std::set<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(live.filmType(), 0);
}

} // namespace pp_chains_test
