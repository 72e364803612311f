// The photo styles and ageing: with recorders in the driver table, each
// chain's order, values, cleared area masks, combos, radii and progress
// against tables written from the chains; the working image, the final copy
// or blend, failures and aborts; Indian Summer's colour worker.
#include "AddressSpaceLimit.h"
#include "ArtisticCellRecords.h"
#include "ArtisticMaskCheck.h"
#include "KernelRunCheck.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/artistic/MP_PhotoStyles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace artistic_photo_styles_test {

namespace {

using K = MP_StyleKernel;
using art_cells::run;

// ---- the recorder -------------------------------------------------------------------------

struct Call
{
    // Each Call is one driver entry as the recorder saw it; kernel is the slot index the recorder
    // was installed under, so it names which driver the chain asked for.
    K kernel;
    // Both pointers are kept so the chain tests can check that only the first step reads the
    // caller's source and that every step writes the same working buffer.
    const uint16_t* source;
    uint16_t* target;
    // A copy of the record taken on entry: the style rewrites its record between steps, so only a
    // copy still holds each step's values once the chain has returned.
    std::shared_ptr<MP_Params> record;
    // The global progress offset and scale read on entry, compared with the share each step should
    // get.
    float offset, scale;
    int radius; // the last footprint row in use: the radius of the last kernel-width call
};

// Shared by every recorder instance; each recorder appends to it, so it is cleared in SetUp, in
// TearDown and by each test before a run whose calls it counts.
std::vector<Call> calls;
// Compared with the zero-based index of the call just pushed, so -1 never matches and 2 makes the
// third call fail.
int failAt = -1; // the call index that returns failResult
int failResult = MP_OUTOFMEMORY;
// Must be set to the byte size of the images the chain works on before a run: the recorder writes
// imageBytes / 2 samples into each target.
size_t imageBytes = 0;

// Reads lx[500] through lx[1000] as the right half of a footprint centred on index 500 and returns
// the largest offset with a non-zero weight; if lx[525] is the last non-zero entry the result is
// 25, and an all-zero half gives 0.
int footprintRadius(const MP_Params& p)
{
    int r = 0;
    for (int i = 0; i <= 500; ++i)
        if (p.lx[500 + i] != 0)
            r = i;
    return r;
}

// Writes target = source + 1 per sample (saturated), so every step shows.
template <int N>
int recorder(int, int, const uint16_t* source, uint16_t* target, int, int, const MP_Params* params)
{
    // The call is recorded before the failure check, so a step made to fail still counts: with
    // failAt 2 the list ends with three entries.
    calls.push_back({K(N), source, target, std::make_shared<MP_Params>(*params), MP_GetKernelProgressOffset(),
                     MP_GetKernelProgressScale(), footprintRadius(*params)});
    if (int(calls.size()) - 1 == failAt)
        return failResult;
    // Done in place on later steps, each step adds one more unit to the working image, so after n
    // steps the result is min(65535, source + n).
    for (size_t i = 0; i < imageBytes / 2; ++i)
        target[i] = uint16_t(std::min(65535, source[i] + 1));
    // 0 is the success code the chain tests compare each run against.
    return 0;
}

// The fold assigns recorder<N> to slot N for each index in the sequence, so every recorder stamps
// its own slot number as the kernel.
template <size_t... N>
void installRecorders(std::index_sequence<N...>)
{
    ((MP_photoStyleDrivers()[N] = recorder<int(N)>), ...);
}

// Replaces every entry of the driver table with a recorder for each test and puts the real drivers
// back afterwards, since the table outlives the test and other tests run the real kernels.
class PhotoStyles : public art_cells::KernelTest
{
protected:
    void SetUp() override
    {
        art_cells::KernelTest::SetUp();
        // One recorder for each of the K::Count slots.
        installRecorders(std::make_index_sequence<size_t(K::Count)>{});
        calls.clear();
        // Clears any failure left by an earlier test so every step succeeds by default.
        failAt = -1;
    }
    void TearDown() override
    {
        // MP_photoStyleDriver gives the real driver of a slot, restoring the table the recorders
        // replaced.
        for (int i = 0; i < int(K::Count); ++i)
            MP_photoStyleDrivers()[i] = MP_photoStyleDriver(K(i));
        calls.clear();
        art_cells::KernelTest::TearDown();
    }
    // Runs a style by name on src into out, with progress offset and scale passed through so the
    // progress test can check how they are shared out.
    int call(const char* name, const Image& src, Image& out, int w, int h, const MP_Params& p, float offset = 0.0f,
             float scale = 1.0f)
    {
        // Two bytes for each 16-bit sample.
        imageBytes = src.size() * 2;
        // The 0x5a5a fill shows whether the style wrote the target at all: after a failed or
        // aborted chain every sample must still hold it.
        out.assign(src.size(), 0x5a5a);
        return MP_CalcKernelByName(name, w, h, src.data(), out.data(), 6, 6, &p, 7, offset, scale);
    }
};

// ---- the expected chains ----------------------------------------------------------------

// One parameter a step sets: its values from p[k][first] on.
struct Value
{
    // p is the parameter row and first the column where v starts; rgb(1, r, g, b) checks p[1][2],
    // p[1][3] and p[1][4].
    int p, first;
    std::vector<float> v;
};
struct Expect
{
    K kernel;
    std::vector<Value> values;
    // Radii are compared only on the steps that use a kernel width, such as 25 to 500 for the
    // local-contrast steps.
    int radius = 0; // 0: not checked
};

// A single value at column 0 of row p.
Value s(int p, float v) { return {p, 0, {v}}; }
// A six-point curve stored as x, y pairs at x = 0, 0.2 through 1; c(2, M) expects p[2] = {0, 0,
// 0.2, 0.8, 0.4, 1, 0.6, 1, 0.8, 0.8, 1, 0}.
Value c(int p, std::vector<float> y)
{
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    std::vector<float> v;
    for (int i = 0; i < 6; ++i) {
        v.push_back(x[i]);
        v.push_back(y[size_t(i)]);
    }
    return {p, 0, v};
}
Value rgb(int p, float r, float g, float b) { return {p, 2, {r, g, b}}; }
Value xy(int p, float x, float y) { return {p, 0, {x, y}}; }
// Mode and opacity of the step's blend; the chain test finds this row just before the step's mask
// row.
Value cb(int p, float mode, float opacity) { return {p, 0, {mode, opacity}}; }
// M rises from 0 to 1 in the middle and falls back to 0; U holds 1 at every point.
const std::vector<float> M = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const std::vector<float> U = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

// The caller's slider values and the colour or position of a style.
struct Sliders
{
    // Up to eight slider values in the order the style reads them; colour and position are only
    // used by styles that take them.
    float v[8];
    float colour[3];
    float position[2];
};

// Brightness from slider H with no blend, a step many styles end on.
Expect dynamicLuminance(float H) { return {K::DynamicLuminance, {s(0, H), s(1, 0.0f), cb(2, 0, 100)}}; }
Expect addGrain(float Kg) { return {K::AddGrain, {s(0, Kg), s(1, 0.1f), c(2, M), cb(3, 0, 100)}}; }

// One builder for both keys: the ten shared steps, plus a final ColorTint for high key, so high
// key has 11 steps and low key 10, as the advances in styleCases expect.
std::vector<Expect> highLowKey(bool high, float I, float D, float F, float G, float B)
{
    const std::vector<float> c1 = high ? std::vector<float>{0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f}
                                       : std::vector<float>{0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f};
    // The tone curve either lifts or lowers by I; at I = 0.5 the high-key curve is 0, 0.24, 0.52,
    // 0.71, 0.865, 1.
    const std::vector<float> c2 = high ? std::vector<float>{0.0f, 0.2f + I * 0.08f, 0.4f + I * 0.24f, 0.6f + I * 0.22f,
                                                            0.8f + I * 0.13f, 1.0f}
                                       : std::vector<float>{0.0f, 0.2f - I * 0.13f, 0.4f - I * 0.22f, 0.6f - I * 0.24f,
                                                            0.8f - I * 0.08f, 1.0f};
    std::vector<Expect> e = {
        {K::ColorIntensity, {s(0, F * 0.5f), c(1, U), cb(2, 0, 100)}},
        {K::LocalContrast, {s(0, 0.05f), s(1, 0.25f - G * 0.2f), c(2, U), cb(3, 0, 100)}, 25},
        {K::LocalContrast, {s(0, 0.1f), s(1, D * 0.5f + 0.25f), c(2, c1), cb(3, 0, 100)}, 50},
        {K::GradationLagrange, {c(0, c2), cb(1, 0, 100)}},
        {K::LocalContrast, {s(0, 0.2f), s(1, D * 0.5f + 0.25f), c(2, c1), cb(3, 0, 100)}, 100},
        {K::GradationLagrange, {c(0, c2), cb(1, 0, 100)}},
        {K::LocalContrast, {s(0, 0.3f), s(1, D * 0.5f + 0.25f), c(2, c1), cb(3, 0, 100)}, 150},
        {K::GradationLagrange, {c(0, c2), cb(1, 0, 100)}},
        {K::LocalContrast, {s(0, 0.1f), s(1, 0.25f - G * 0.2f), c(2, U), cb(3, 0, 100)}, 50},
        {K::WeighedBW, {s(0, 0.0f), cb(1, 0, 100)}},
    };
    if (high)
        e.push_back({K::ColorTint, {s(0, B * 0.5f), c(1, U), cb(2, 0, 100)}});
    return e;
}

// At d = 0 the curve is the identity 0, 0.2, 0.4, 0.6, 0.8, 1, which the fixed Cross case relies
// on; at d = 1 it becomes 0, 0.395, 0.495, 0.505, 0.605, 1.
std::vector<float> crossCurve(float d)
{
    return {0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d, 0.8f - 0.195f * d, 1.0f};
}

struct StyleCase
{
    const char* kernel;
    // combo is the slot given to b.combo and geometry the slot given to maskSet; in every case
    // below geometry is combo + 1.
    int combo, geometry;
    // It equals the step count less the entries of keptAfter: Virivo has nine steps, keeps the
    // offset after step 7, and so advances 8 times at a share of 1/9.
    int advances; // offset advances up to the end
    float scale;  // progress scale of the steps
    // Lists steps after which the next step sees the same offset as this one.
    std::vector<int> keptAfter; // steps (1-based) after which the offset is kept
    // The record from the sliders, and the expected chain.
    std::function<void(RecordBuilder&, const Sliders&)> record;
    std::function<std::vector<Expect>(const Sliders&)> chain;
};

std::vector<StyleCase> styleCases()
{
    std::vector<StyleCase> all;
    // Returns a setter that writes v[0], v[1] and so on into the listed slider slots in turn.
    auto sliders = [](std::vector<int> places) {
        return [places](RecordBuilder& b, const Sliders& v) {
            int i = 0;
            for (int k : places)
                b.slider(k, v.v[i++]);
        };
    };
    // I, H, K and a colour or a position at p3.
    auto withColour = [=](RecordBuilder& b, const Sliders& v) {
        sliders({0, 1, 2})(b, v);
        b.colour(3, v.colour[0], v.colour[1], v.colour[2]);
    };
    auto withPosition = [=](RecordBuilder& b, const Sliders& v) {
        sliders({0, 1, 2})(b, v);
        b.position(3, v.position[0], v.position[1]);
    };
    // Five steps, each advancing a fifth; its colour sits at slot 2 after two sliders.
    all.push_back({"MP_calcPixelAging", 3, 4, 5, 1.0f / 5.0f, {},
                   [](RecordBuilder& b, const Sliders& v) {
                       b.slider(0, v.v[0]).slider(1, v.v[1]).colour(2, v.colour[0], v.colour[1], v.colour[2]);
                   },
                   [](const Sliders& v) {
                       // A drives the grain amounts and sepia curve, V the grain exponents, once
                       // as V and once as 1 - V.
                       const float A = v.v[0], V = v.v[1];
                       return std::vector<Expect>{
                           {K::FractalGrain, {s(0, A * 0.13f), s(1, std::pow(V, 0.81f)), s(2, A * 0.5f + 0.5f), c(3, M), cb(4, 0, 100)}},
                           {K::ColorIntensity, {s(0, 0.5f - A * 0.25f), c(1, U), cb(2, 0, 100)}},
                           {K::Sepia, {c(0, {A, 0.9f * A, 0.6f * A, 0.4f * A, 0.1f * A, 0.0f}), rgb(1, v.colour[0], v.colour[1], v.colour[2]), cb(2, 0, 100)}},
                           {K::BasicTools, {s(0, 0.5f), s(1, 0.5f - A * 0.2f), s(2, 0.5f), c(3, U), cb(4, 0, 100)}},
                           {K::FractalGrain, {s(0, A * 0.11f), s(1, std::pow(1.0f - V, 0.75f)), s(2, A * 0.5f + 0.5f), c(3, M), cb(4, 0, 100)}},
                       };
                   }});
    all.push_back({"MP_calcPixelStyleButtercream", 4, 5, 7, 1.0f / 7.0f, {},
                   withColour,
                   [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2];
                       return std::vector<Expect>{
                           {K::LightShadow, {s(0, 1.0f), s(1, 0.0f), s(2, 0.5f - I * 0.25f), s(3, I * 0.25f + 0.5f), cb(4, 0, 100)}},
                           {K::ColorMix, {s(0, I * 0.8f), rgb(1, v.colour[0], v.colour[1], v.colour[2]), cb(2, 0, 100)}},
                           {K::Sepia, {c(0, {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}), rgb(1, 0.1f, 0.1f, 0.8f), cb(2, 0, I * 100.0f)}},
                           {K::LocalContrast, {s(0, 0.1f), s(1, 0.25f - I * 0.25f), c(2, M), cb(3, 0, 100)}},
                           {K::BasicTools, {s(0, 0.5f), s(1, 0.5f), s(2, I * 0.25f + 0.5f), c(3, U), cb(4, 0, 100)}},
                           dynamicLuminance(H),
                           addGrain(Kg),
                       };
                   }});
    all.push_back({"MP_calcPixelStyleHolga", 4, 5, 6, 1.0f / 6.0f, {},
                   withPosition,
                   [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2], x = v.position[0], y = v.position[1];
                       return std::vector<Expect>{
                           {K::ChromaticMove, {s(0, 1), s(1, 1), s(2, 0), s(3, 0), xy(4, x, y), cb(5, 1, I * 100.0f)}},
                           {K::Focus, {s(0, 0.16f), s(1, 0.7f), xy(2, x, y), cb(3, 6, I * 100.0f)}},
                           {K::LightShadow, {s(0, 1), s(1, 0), s(2, 0.5f - I * 0.3f), s(3, I * 0.25f + 0.5f), cb(4, 0, 100)}},
                           {K::CenterLight, {s(0, I * 0.25f + 0.5f), s(1, 0.5f - I * 0.4f), s(2, 1), xy(3, x, y), cb(4, 0, 100)}},
                           dynamicLuminance(H),
                           addGrain(Kg),
                       };
                   }});
    all.push_back({"MP_calcPixelStyleOrton", 3, 4, 6, 1.0f / 6.0f, {}, sliders({0, 1, 2}), [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2];
                       return std::vector<Expect>{
                           {K::BasicTools, {s(0, 0.5f), s(1, 0.5f), s(2, I * 0.1f + 0.5f), c(3, M), cb(4, 0, 100)}},
                           {K::ImageSmooth, {s(0, 0.2f), s(1, 0.5f), c(2, M), cb(3, 0, I * 100.0f)}},
                           {K::LocalContrast, {s(0, 0.2f), s(1, I * 0.5f + 0.25f), c(2, M), cb(3, 0, 100)}},
                           {K::SoftRGBContrast, {s(0, 0.5f), s(1, I), c(2, {0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f}), cb(3, 0, 100)}},
                           dynamicLuminance(H),
                           addGrain(Kg),
                       };
                   }});
    all.push_back({"MP_calcPixelStyleLomo", 4, 5, 7, 1.0f / 7.0f, {},
                   withPosition,
                   [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2], x = v.position[0], y = v.position[1];
                       return std::vector<Expect>{
                           {K::CenterLight, {s(0, I * 0.15f + 0.5f), s(1, 0.5f - I * 0.5f), s(2, 1), xy(3, x, y), cb(4, 0, 100)}},
                           {K::BasicTools, {s(0, 0.5f - I * 0.05f), s(1, I * 0.25f + 0.5f), s(2, 0.5f), c(3, M), cb(4, 0, 100)}},
                           {K::Focus, {s(0, 0.2f), s(1, 0.7f), xy(2, x, y), cb(3, 6, I * 100.0f)}},
                           {K::GammaColor, {s(0, I * 0.15f + 0.5f), s(1, I * 0.1f + 0.5f), s(2, 0.5f - I * 0.075f), cb(3, 0, 100)}},
                           {K::GradationLagrange, {c(0, {0.0f, 0.2f + I * 0.04f, 0.4f + I * 0.03f, 0.6f, 0.8f, 1.0f}), cb(1, 0, 100)}},
                           dynamicLuminance(H),
                           addGrain(Kg),
                       };
                   }});
    // Nine steps at a share of 1/9; the offset stays after the DeNoiseAverage step, so the
    // following Sharpen reports the same offset.
    all.push_back({"MP_calcPixelStyleVirivo", 4, 5, 8, 1.0f / 9.0f, {7}, sliders({0, 1, 2, 3}), [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], D = v.v[2], F = v.v[3];
                       return std::vector<Expect>{
                           {K::BleachBypass, {s(0, I * 0.3f), s(1, 1.0f - F), c(2, M), cb(3, 0, 100)}},
                           {K::LocalContrast, {s(0, 0.1f), s(1, 0.25f - I * 0.125f), c(2, U), cb(3, 0, 100)}, 50},
                           {K::Enhance, {s(0, 0.1f), s(1, I * 0.1f + D * 0.5f), s(2, I), c(3, U), cb(4, 0, 100)}, 50},
                           {K::LocalContrast, {s(0, 0.3f), s(1, I * 0.5f + 0.25f), c(2, M), cb(3, 0, 100)}, 150},
                           {K::LocalContrast, {s(0, 1.0f), s(1, I * 0.5f + 0.25f), c(2, M), cb(3, 0, 100)}, 500},
                           {K::Sharpen, {s(0, I), c(1, U), cb(2, 0, 100)}},
                           {K::DeNoiseAverage, {s(0, I), c(1, U), cb(2, 0, 100)}},
                           {K::Sharpen, {s(0, I), c(1, U), cb(2, 0, 100)}},
                           dynamicLuminance(H),
                       };
                   }});
    // Seven steps at 1/7 with the offset kept after the ImageBloom step, giving six advances.
    all.push_back({"MP_calcPixelStyleLithPrint", 4, 5, 6, 1.0f / 7.0f, {5},
                   withColour,
                   [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2];
                       return std::vector<Expect>{
                           {K::GradationLagrange, {c(0, {0.0f, 0.2f - I * 0.18f, 0.4f - I * 0.12f, 0.6f + I * 0.05f, 0.8f + I * 0.1f, 1.0f}), cb(1, 0, 100)}},
                           {K::LocalContrast, {s(0, 0.1f), s(1, 0.25f - I * 0.25f), c(2, M), cb(3, 0, 100)}, 50},
                           {K::LocalContrast, {s(0, 1.0f), s(1, I * 0.5f + 0.25f), c(2, M), cb(3, 0, 100)}, 500},
                           {K::Sepia, {c(0, U), rgb(1, v.colour[0], v.colour[1], v.colour[2]), cb(2, 0, 100)}},
                           {K::ImageBloom, {s(0, 0.15f), s(1, I), s(2, 0.35385185f), c(3, {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f}), cb(4, 0, 100)}, 75},
                           dynamicLuminance(H),
                           addGrain(Kg),
                       };
                   }});
    // Six steps at 1/6; the offset stays after ImageBloom, so AddGrain shares its offset.
    all.push_back({"MP_calcPixelStyleInfrared", 3, 4, 5, 1.0f / 6.0f, {5}, sliders({0, 1, 2}), [](const Sliders& v) {
                       const float I = v.v[0], H = v.v[1], Kg = v.v[2];
                       return std::vector<Expect>{
                           {K::LocalContrast, {s(0, 0.1f), s(1, 0.25f - I * 0.25f), c(2, U), cb(3, 0, 100)}, 50},
                           dynamicLuminance(H),
                           {K::ColorFilter, {s(0, 0.0f), s(1, I * 0.5f), s(2, 0.0f), cb(3, 0, 100)}},
                           {K::ColorFilter, {s(0, 0.291f), s(1, I * 0.95f), s(2, 1.0f), cb(3, 0, 100)}},
                           {K::ImageBloom, {s(0, 0.1f), s(1, I * 0.3f), s(2, 0.348148f), c(3, {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f}), cb(4, 0, 100)}, 50},
                           addGrain(Kg),
                       };
                   }});
    // Five sliders; the fifth feeds the ColorTint that only high key appends.
    all.push_back({"MP_calcPixelStyleHighKey", 5, 6, 11, 1.0f / 11.0f, {}, sliders({0, 1, 2, 3, 4}), [](const Sliders& v) {
                       return highLowKey(true, v.v[0], v.v[1], v.v[2], v.v[3], v.v[4]);
                   }});
    all.push_back({"MP_calcPixelStyleLowKey", 4, 5, 10, 1.0f / 10.0f, {}, sliders({0, 1, 2, 3}), [](const Sliders& v) {
                       return highLowKey(false, v.v[0], v.v[1], v.v[2], v.v[3], 0.0f);
                   }});
    all.push_back({"MP_calcPixelStyleCross", 6, 7, 4, 0.25f, {}, sliders({0, 1, 2, 3, 4, 5}), [](const Sliders& v) {
                       // Each slider maps 0..1 onto -0.5..0.5, so r = g = b = 0 at the middle
                       // setting.
                       const float r = (2.0f * v.v[0] - 1.0f) * 0.5f, g = (2.0f * v.v[1] - 1.0f) * 0.5f,
                                   b = (2.0f * v.v[2] - 1.0f) * 0.5f;
                       const float vig = v.v[5];
                       // Each channel curve bends by its own value less a quarter of the other
                       // two; at the middle all three are the identity.
                       return std::vector<Expect>{
                           {K::ColorGradation, {c(0, crossCurve(r - (b + g) * 0.25f)), c(1, crossCurve(g - (b + r) * 0.25f)), c(2, crossCurve(b - (g + r) * 0.25f)), cb(3, 0, 100)}},
                           dynamicLuminance(v.v[3]),
                           addGrain(v.v[4]),
                           {K::SoftBorderlight, {s(0, 0.75f), s(1, 0.05f), s(2, vig), s(3, vig), s(4, vig), s(5, vig), c(6, U), cb(7, 0, 100)}},
                       };
                   }});
    return all;
}

// The catalogue defaults of each style in slider order, and a second setting.
Sliders defaults(const std::string& kernel)
{
    // at() throws for a name missing from this table, so every style in styleCases needs an entry.
    static const std::map<std::string, Sliders> d = {
        {"MP_calcPixelAging", {{0.5f, 0.5f}, {0.7f, 0.5f, 0.2f}, {}}},
        {"MP_calcPixelStyleButtercream", {{0.5f, 0.5f, 0.1f}, {0.63f, 0.4f, 0.4f}, {}}},
        {"MP_calcPixelStyleHolga", {{0.75f, 0.5f, 0.25f}, {}, {0.5f, 0.5f}}},
        {"MP_calcPixelStyleOrton", {{0.5f, 0.5f, 0.1f}, {}, {}}},
        {"MP_calcPixelStyleLomo", {{0.5f, 0.5f, 0.15f}, {}, {0.5f, 0.5f}}},
        {"MP_calcPixelStyleVirivo", {{0.5f, 0.5f, 0.5f, 0.5f}, {}, {}}},
        {"MP_calcPixelStyleLithPrint", {{0.75f, 0.5f, 0.4f}, {0.98f, 0.82f, 0.63f}, {}}},
        {"MP_calcPixelStyleInfrared", {{0.6f, 0.5f, 0.0f}, {}, {}}},
        {"MP_calcPixelStyleHighKey", {{0.5f, 0.25f, 0.15f, 0.5f, 0.0f}, {}, {}}},
        {"MP_calcPixelStyleLowKey", {{0.5f, 0.25f, 0.4f, 0.5f}, {}, {}}},
        {"MP_calcPixelStyleCross", {{0.5f, 0.5f, 0.5f, 0.55f, 0.2f, 0.3f}, {}, {}}},
    };
    return d.at(kernel);
}
// Eight sliders so any style can read all of its values from it, with colour and position unlike
// the defaults.
const Sliders other = {{0.83f, 0.21f, 0.37f, 0.64f, 0.12f, 0.91f, 0.45f, 0.3f}, {0.11f, 0.52f, 0.93f}, {0.27f, 0.71f}};

// Fills the sliders, sets the style's own blend to mode 0 at opacity 100 and fixes scaling factor
// 1, unit multiplier 1 and exponent 2, the settings under which the radii in the chains are
// checked.
RecordBuilder styleRecord(const StyleCase& sc, const Sliders& v)
{
    RecordBuilder b;
    sc.record(b, v);
    b.combo(sc.combo, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    b.record().unit_kernel_multiplier = 1.0f;
    b.record().kernel_exponent = 2.0f;
    return b;
}

// Every style, at its defaults and at a second setting, must call its drivers in the listed order
// with the listed values, a cleared mask row, the default blend where none is set, the expected
// radii and the working-image pointers.
TEST_F(PhotoStyles, ChainsSetTheirValuesInOrder)
{
    const int w = 12, h = 8;
    const Image src = kit::random(w, h, 5);
    for (const StyleCase& sc : styleCases())
        for (const Sliders& v : {defaults(sc.kernel), other}) {
            SCOPED_TRACE(sc.kernel);
            calls.clear();
            RecordBuilder b = styleRecord(sc, v);
            Image out;
            ASSERT_EQ(call(sc.kernel, src, out, w, h, b.record()), 0);
            const std::vector<Expect> expect = sc.chain(v);
            // Asserted so the loop below never reads past the recorded calls.
            ASSERT_EQ(calls.size(), expect.size());
            for (size_t i = 0; i < expect.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "step " << i + 1);
                const Call& got = calls[i];
                EXPECT_EQ(got.kernel, expect[i].kernel);
                // The step's area-mask row must be all zero: masking is applied once to the final
                // result, which TargetGetsTheWorkingImageOrTheMaskedBlend checks.
                const int mask = MP_photoStyleMaskSlot(got.kernel);
                EXPECT_TRUE(std::all_of(got.record->p[mask], got.record->p[mask] + 256, [](float x) { return x == 0.0f; }));
                // The combo is (0, 100) unless the chain sets it.
                bool comboSet = false;
                for (const Value& val : expect[i].values) {
                    // The combo row sits just before the mask row, so a value at mask - 1 means
                    // the chain sets that step's blend itself.
                    comboSet |= val.p == mask - 1;
                    for (size_t j = 0; j < val.v.size(); ++j)
                        EXPECT_FLOAT_EQ(got.record->p[val.p][val.first + int(j)], val.v[j]) << "p" << val.p << "[" << val.first + int(j) << "]";
                }
                if (!comboSet) {
                    EXPECT_EQ(got.record->p[mask - 1][0], 0.0f);
                    EXPECT_EQ(got.record->p[mask - 1][1], 100.0f);
                }
                if (expect[i].radius > 0) {
                    EXPECT_EQ(got.radius, expect[i].radius);
                }
                // The first step reads the caller's source; all write W, later ones in place.
                EXPECT_EQ(got.source, i == 0 ? src.data() : calls[0].target);
                EXPECT_EQ(got.target, calls[0].target);
                // The style itself makes the final copy or blend into out after the chain, so no
                // step writes the caller's target.
                EXPECT_NE(got.target, out.data());
            }
        }
}

// Starting at offset 0.2 with scale 0.6, Aging gives each of its five steps 0.6 / 5 = 0.12, at
// offsets 0.2, 0.32, 0.44, 0.56 and 0.68.
TEST_F(PhotoStyles, ProgressAdvancesByTheShareOfEachStep)
{
    const int w = 6, h = 4;
    const Image src = kit::random(w, h, 6);
    const float o = 0.2f, sc0 = 0.6f;
    for (const StyleCase& sc : styleCases()) {
        SCOPED_TRACE(sc.kernel);
        calls.clear();
        RecordBuilder b = styleRecord(sc, defaults(sc.kernel));
        Image out;
        ASSERT_EQ(call(sc.kernel, src, out, w, h, b.record(), o, sc0), 0);
        const float s = sc0 * sc.scale;
        float offset = o;
        int advances = 0;
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_FLOAT_EQ(calls[i].scale, s) << i;
            EXPECT_NEAR(calls[i].offset, offset, 1e-6f) << i;
            // An offset kept after a step means the next step starts where this one did.
            if (std::find(sc.keptAfter.begin(), sc.keptAfter.end(), int(i) + 1) == sc.keptAfter.end()) {
                offset += s;
                ++advances;
            }
        }
        EXPECT_EQ(advances, sc.advances);
        // After the run the global offset has moved by all advances: for Aging 0.2 + 5 x 0.12 =
        // 0.8.
        EXPECT_NEAR(MP_GetKernelProgressOffset(), o + float(sc.advances) * s, 1e-5f);
    }
}

TEST_F(PhotoStyles, TargetGetsTheWorkingImageOrTheMaskedBlend)
{
    const int w = 30, h = 20;
    const Image src = kit::random(w, h, 8, 0, 60000);
    for (const StyleCase& sc : styleCases()) {
        SCOPED_TRACE(sc.kernel);
        RecordBuilder b = styleRecord(sc, defaults(sc.kernel));
        // A byte copy of the caller's record, to show the style leaves it as it was although every
        // step saw altered values.
        const std::vector<unsigned char> before(reinterpret_cast<const unsigned char*>(&b.record()),
                                                reinterpret_cast<const unsigned char*>(&b.record() + 1));
        const Image copy = src;
        Image out;
        calls.clear();
        ASSERT_EQ(call(sc.kernel, src, out, w, h, b.record()), 0);
        const int n = int(calls.size());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], std::min(65535, src[i] + n)) << i;
        EXPECT_EQ(src, copy);
        EXPECT_EQ(std::memcmp(before.data(), &b.record(), sizeof(MP_Params)), 0);

        // With a small mask on the style's geometry slot the chain runs the same steps, and the
        // final blend keeps the source in part of the image and changes the rest.
        b.maskSet(sc.geometry, 0, art_masks::smallMask());
        calls.clear();
        ASSERT_EQ(call(sc.kernel, src, out, w, h, b.record()), 0);
        EXPECT_EQ(int(calls.size()), n);
        const art_masks::MaskedCount m = art_masks::expectSourceWhereMasked(src, out, w, h);
        EXPECT_GT(m.kept, 0);
        EXPECT_GT(m.changed, 0);
    }
}

TEST_F(PhotoStyles, FixedCasesOfTheChains)
{
    const int w = 6, h = 4;
    const Image src = kit::random(w, h, 9);
    Image out;
    // Buttercream at intensity 0 still runs all seven steps, Sepia at opacity 0.
    RecordBuilder butter;
    // Intensity 0 with the blend at mode 0, opacity 100.
    butter.slider(0, 0.0f).slider(1, 0.5f).slider(2, 0.1f).combo(4, 0.0f, 100.0f);
    ASSERT_EQ(call("MP_calcPixelStyleButtercream", src, out, w, h, butter.record()), 0);
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[2].kernel, K::Sepia);
    EXPECT_EQ(calls[2].record->p[2][1], 0.0f);
    // Cross at the middle hands identity channel curves.
    calls.clear();
    RecordBuilder cross;
    cross.slider(0, 0.5f).slider(1, 0.5f).slider(2, 0.5f).combo(6, 0.0f, 100.0f);
    ASSERT_EQ(call("MP_calcPixelStyleCross", src, out, w, h, cross.record()), 0);
    // All three channel curves in rows 0 to 2 must be the identity, x = y = 0.2 i.
    for (int ch = 0; ch < 3; ++ch)
        for (int i = 0; i < 6; ++i) {
            EXPECT_FLOAT_EQ(calls[0].record->p[ch][2 * i], 0.2f * float(i));
            EXPECT_FLOAT_EQ(calls[0].record->p[ch][2 * i + 1], 0.2f * float(i));
        }
}

TEST_F(PhotoStyles, FailuresAndAbortsStopTheChain)
{
    const int w = 10, h = 6;
    const Image src = kit::random(w, h, 10);
    for (int result : {MP_OUTOFMEMORY, MP_ABORTED}) {
        calls.clear();
        // The third step returns the result; the chain must stop there and never copy into out,
        // which keeps its 0x5a5a fill.
        failAt = 2;
        failResult = result;
        RecordBuilder b;
        b.slider(0, 0.5f).combo(4, 0.0f, 100.0f);
        Image out;
        EXPECT_EQ(call("MP_calcPixelStyleVirivo", src, out, w, h, b.record()), result);
        EXPECT_EQ(calls.size(), 3u);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0x5a5a; }));
    }
    // Back to no failure so the remaining runs succeed.
    failAt = -1;
    // No working image: nothing runs.
    calls.clear();
    // The working image of 3000 x 2000 takes 36 MB, far more than the 1 MB limit below.
    const int W = 3000, H = 2000;
    const Image big(size_t(W) * H * 3, 1000);
    Image bigOut(big.size(), 4321);
    RecordBuilder b;
    b.slider(0, 0.5f).combo(4, 0.0f, 100.0f);
    // A small in-place run of the same style before the limit is set, so the limited run is not
    // the first.
    Image small(size_t(4) * 4 * 3, 1000);
    // Matches the recorder's write length to the 4 x 4 image.
    imageBytes = small.size() * 2;
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelStyleLomo", 4, 4, small.data(), small.data(), 6, 6, &b.record(), -1,
                                  0.0f, 1.0f),
              0);
    calls.clear();
    int r = 0;
    {
        // The limit holds only inside this block; its end lifts it before the checks, and the test
        // is skipped where it cannot be set.
        AddressSpaceLimit limit(size_t(1) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = MP_CalcKernelByName("MP_calcPixelStyleLomo", W, H, big.data(), bigOut.data(), 6, 6, &b.record(), -1, 0.0f,
                                1.0f);
    }
    // Without a working image no step runs and bigOut keeps its 4321 fill.
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(std::all_of(bigOut.begin(), bigOut.end(), [](uint16_t v) { return v == 4321; }));
}

// ---- Indian Summer -------------------------------------------------------------------------

RecordBuilder summerRecord(float I = 0.6f, float H = 0.55f, float S = 0.65f, float Kg = 0.0f, float L = 0.0f)
{
    // Sliders 3 and 4 at zero give the colour worker alone, with no sub-kernel, as the
    // colour-worker test checks.
    RecordBuilder b;
    b.slider(0, I).slider(1, H).slider(2, S).slider(3, Kg).slider(4, L).combo(5, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    b.record().unit_kernel_multiplier = 1.0f;
    b.record().kernel_exponent = 2.0f;
    return b;
}

// A colour of hue h (degrees), saturation s and value v in 16 bits.
std::vector<uint16_t> hsv(float h, float s, float v)
{
    // The usual hue-sector form: hsv(90, 0.6, 0.75) gives c = 0.45, x = 0.225, m = 0.3 and sector
    // 1, so (0.525, 0.75, 0.3), stored as 34405, 49151, 19660.
    const float c = v * s, x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f)), m = v - c;
    float r = 0, g = 0, b = 0;
    const int sector = int(h / 60.0f) % 6;
    const float t[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    r = t[sector][0];
    g = t[sector][1];
    b = t[sector][2];
    // Each channel is scaled to 16 bits and truncated.
    return {uint16_t((r + m) * 65535.0f), uint16_t((g + m) * 65535.0f), uint16_t((b + m) * 65535.0f)};
}

// The inverse of hsv in degrees, applied below only to pixels 3 and 4, which have distinct
// channels.
float hueOf(const uint16_t* p)
{
    const float r = p[0], g = p[1], b = p[2], mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    float h = mx == r ? (g - b) / d : mx == g ? (b - r) / d + 2.0f : (r - g) / d + 4.0f;
    h *= 60.0f;
    return h < 0.0f ? h + 360.0f : h;
}

TEST_F(PhotoStyles, IndianSummerColourWorker)
{
    const float I = 0.6f;
    // Neutral brightness and saturation, so only the hue moves.
    RecordBuilder b = summerRecord(I, 0.5f, 0.5f);
    // The first three pixels must come back unchanged; pixels 3 and 4 lie in the hue window that
    // moves; the rest must convert back within one unit.
    std::vector<std::vector<uint16_t>> px = {
        {10000, 20000, 40000}, // blue dominant
        {40, 30, 20},          // darker than 0.001
        {30000, 31000, 32000}, // near grey
        hsv(90.0f, 0.6f, 0.75f), hsv(60.0f, 0.6f, 0.75f),
        hsv(10.0f, 0.7f, 0.8f), hsv(150.0f, 0.7f, 0.8f), hsv(200.0f, 0.08f, 0.8f), hsv(250.0f, 0.7f, 0.8f),
        hsv(300.0f, 0.7f, 0.8f), hsv(340.0f, 0.7f, 0.8f),
    };
    Image src;
    for (const auto& p : px)
        src.insert(src.end(), p.begin(), p.end());
    // All pixels in one row, pixel i at samples 3i to 3i + 2.
    const int w = int(px.size());
    Image out;
    ASSERT_EQ(call("MP_calcPixelStyleIndianSummer", src, out, w, 1, b.record()), 0);
    EXPECT_TRUE(calls.empty()); // no glow, no grain: no sub-kernel
    // Blue-dominant, too dark and near-grey pixels are returned exactly.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::equal(&src[size_t(i) * 3], &src[size_t(i) * 3] + 3, &out[size_t(i) * 3])) << i;
    // Pixel 3 starts at sample 9; at I = 0.6 its hue moves from 90 to 90 - 27 = 63 degrees.
    EXPECT_NEAR(hueOf(&out[9]), 90.0f - 0.5f * 90.0f * I, 0.3f);
    const float k60 = 1.0f - (75.0f - 60.0f) / 25.0f; // 0.4
    // At 60 degrees the move is weighted by 0.4: 60 - 0.5 x 60 x 0.6 x 0.4 = 52.8 degrees.
    EXPECT_NEAR(hueOf(&out[12]), 60.0f - 0.5f * 60.0f * I * k60, 0.3f);
    // Outside the window the colour converts back within 1 (blue-dominant
    // sectors are copied anyway).
    for (int i = 5; i < w; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[size_t(i) * 3 + c], src[size_t(i) * 3 + c], 1) << i;
}

TEST_F(PhotoStyles, IndianSummerWithoutBlendAllocatesNothingAndRunsItsSteps)
{
    // Room for the pool's thread stacks (100 MB), not for a 144 MB image.
    const int w = 6000, h = 4000;
    // 6000 x 4000 x 3 samples of two bytes are 144 MB, run in place with source and target the
    // same buffer.
    Image img(size_t(w) * h * 3, 30000);
    RecordBuilder b = summerRecord();
    // Set although no recorder runs with glow and grain at zero.
    imageBytes = img.size() * 2;
    int r = 0;
    {
        // Under a 100 MB limit the run still succeeds, so with no blend the worker uses no
        // image-sized buffer.
        AddressSpaceLimit limit(size_t(100) << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        r = MP_CalcKernelByName("MP_calcPixelStyleIndianSummer", w, h, img.data(), img.data(), 6, 6, &b.record(), -1,
                                0.0f, 1.0f);
    }
    EXPECT_EQ(r, 0);

    // Glow and grain: ImageBloom at radius 25 and AddGrain, in place on the target.
    const Image src = kit::random(8, 6, 4);
    // Grain 0.3 and glow 0.4, so both sub-kernels run.
    RecordBuilder both = summerRecord(0.6f, 0.55f, 0.65f, 0.3f, 0.4f);
    Image out;
    calls.clear();
    // At scale 0.9 the run splits into three equal shares of 0.3: the colour worker from 0,
    // ImageBloom from 0.3 and AddGrain from 0.6.
    ASSERT_EQ(call("MP_calcPixelStyleIndianSummer", src, out, 8, 6, both.record(), 0.0f, 0.9f), 0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kernel, K::ImageBloom);
    EXPECT_EQ(calls[0].radius, 25);
    // The bloom opacity is the glow slider times 0.75, 0.4 x 0.75 = 0.3.
    EXPECT_FLOAT_EQ(calls[0].record->p[1][0], 0.4f * 0.75f);
    EXPECT_FLOAT_EQ(calls[0].scale, 0.3f);
    EXPECT_FLOAT_EQ(calls[0].offset, 0.3f);
    EXPECT_EQ(calls[1].kernel, K::AddGrain);
    EXPECT_FLOAT_EQ(calls[1].offset, 0.6f);
    // Both steps work directly on out: bloom writes it, grain reads it.
    EXPECT_EQ(calls[0].target, out.data());
    EXPECT_EQ(calls[1].source, out.data());
}

TEST_F(PhotoStyles, SameBytesForEveryThreadCountAndInPlaceWithTheRealKernels)
{
    // The real drivers again.
    for (int i = 0; i < int(K::Count); ++i)
        MP_photoStyleDrivers()[i] = MP_photoStyleDriver(K(i));
    const int w = 48, h = 130;
    const Image src = art_cells::pictureLike(w, h);
    for (const StyleCase& sc : styleCases()) {
        SCOPED_TRACE(sc.kernel);
        RecordBuilder b = styleRecord(sc, defaults(sc.kernel));
        // A blend of mode 3 between 3 and 70 makes each style take its blending path.
        b.combo(sc.combo, 3.0f, 70.0f);
        const MP_Params& p = b.record();
        expectThreadAndPlaceIndependent(
            [&](const uint16_t* s, uint16_t* d) {
                return MP_CalcKernelByName(sc.kernel, w, h, s, d, 6, 6, &p, -1, 0.0f, 1.0f);
            },
            src, &p);
    }
    RecordBuilder summer = summerRecord(0.6f, 0.55f, 0.65f, 0.2f, 0.3f);
    expectThreadAndPlaceIndependent(
        [&](const uint16_t* s, uint16_t* d) {
            return MP_CalcKernelByName("MP_calcPixelStyleIndianSummer", w, h, s, d, 6, 6, &summer.record(), -1, 0.0f,
                                       1.0f);
        },
        src, &summer.record());
}

} // namespace

} // namespace artistic_photo_styles_test
