// The grain kernels: the added grain's noise hash and seeds, the fractal
// layers, the analog stamps and tints, and what all seven share: threads, in
// place, blending, area masks, failures and abort.
#include "GrainTestSupport.h"
#include "KernelRunKit.h"
#include "MaskedRunCheck.h"
#include "TextureSlotFixture.h"

#include "engine/kernels/blur/MP_BlurFrame.h"
#include "engine/kernels/blur/MP_GrainPixel.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"

#include <set>

namespace grain_test {

using namespace mp_blur;

namespace {
// The names used most often below; the table in grainKernels lists all seven kernels.
constexpr const char* ADD = "MP_calcPixelAddGrain";
constexpr const char* FRACTAL = "MP_calcPixelFractalGrain";
constexpr const char* ANALOG = "MP_calcPixelAnalogGrain";

// The generator states the grain kernels start their bands from, found with
// the engine's generator functions: the global generator from the grain seed
// (after `discard` draws), then `count` generators each reseeded z times.
std::vector<uint32_t> bandStates(int count, int discard, int z)
{
    // The fixed grain seed, the same value handed to addGrainNoise below.
    MP_SetRandomSeed(305419896u);
    for (int i = 0; i < discard; ++i)
        MP_Random();
    std::vector<uint32_t> states(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        // Each band's 32-bit seed is two global draws, the first shifted up 16 bits.
        const uint32_t r1 = uint32_t(MP_Random());
        uint32_t s = (r1 << 16) + uint32_t(MP_Random());
        // The band generator i is reseeded z times, each time from two of its own draws.
        for (int k = 0; k < z; ++k) {
            MP_SetRandomSeedAt(i, s);
            const uint32_t q1 = uint32_t(MP_RandomAt(i));
            s = (q1 << 16) + uint32_t(MP_RandomAt(i));
        }
        states[size_t(i)] = s;
    }
    return states;
}

// One linear congruential step; the expected values below advance a band's state with it pixel by
// pixel.
uint32_t nextState(uint32_t s) { return s * 214013u + 2531011u; }
// Takes bits 16 to 30 of the state, a draw from 0 to 32767.
int drawOf(uint32_t s) { return int(s >> 16) & 32767; }

// comboSlot and geometrySlot are the parameter indices of the blending combo and the area-mask
// geometry for that kernel. record builds a fresh record on each call.
struct GrainCase
{
    const char* name;
    int comboSlot, geometrySlot;
    std::function<std::unique_ptr<MP_Params>()> record;
};

const std::vector<GrainCase>& grainKernels()
{
    // Built once; add grain uses slots 3 and 4, the fractal kernels 4 and 5, the analog kernels 6
    // and 7.
    static const std::vector<GrainCase> cases = {
        {"MP_calcPixelAddGrain", 3, 4, [] { return addGrainRecord(0.6f, 0.05f); }},
        {"MP_calcPixelFractalGrain", 4, 5, [] { return fractalGrainRecord(0.3f, 0.5f, 0.1f); }},
        {"MP_calcPixelFractalHSVGrain", 4, 5, [] { return fractalGrainRecord(0.3f, 0.5f, 0.1f); }},
        {"MP_calcPixelFractalHSLGrain", 4, 5, [] { return fractalGrainRecord(0.3f, 0.5f, 0.1f); }},
        {"MP_calcPixelAnalogGrain", 6, 7, [] { return analogGrainRecord(0.0f, 0.5f); }},
        {"MP_calcPixelAnalogHSVGrain", 6, 7, [] { return analogGrainRecord(0.0f, 0.5f); }},
        {"MP_calcPixelAnalogHSLGrain", 6, 7, [] { return analogGrainRecord(0.0f, 0.5f); }},
    };
    return cases;
}

class Grain : public EngineTest
{
protected:
    // Video FPS and frame index are engine-wide settings; resetting them here keeps a test that
    // failed midway from leaving video mode on for the next one.
    void TearDown() override
    {
        MP_UI_SetVideoFPS(0.0f);
        MP_UI_SetVideoFrameIndex(0);
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(Grain, AddedNoiseAtHandComputedPixels)
{
    // f g 51379 passes 2^31 at every one of these pixels.
    struct Case
    {
        int x, y, noise;
    } cases[] = {{0, 0, -909}, {1, 0, -575}, {5, 3, 378}, {100, 50, -614}, {3000, 2000, 869}, {5999, 3999, -399}};
    for (const Case& c : cases)
        EXPECT_EQ(addGrainNoise(c.x, c.y, 305419896u, 1000), c.noise) << c.x << "," << c.y;
    // Amplitude is 32767 at strength 1 and 1 at strength 0, with no extra growth from the 4000 ×
    // 3000 size at strength 1.
    EXPECT_EQ(addGrainAmplitude(4000, 3000, 1.0f), 32767);
    EXPECT_EQ(addGrainAmplitude(4000, 3000, 0.0f), 1);
    EXPECT_EQ(addGrainAmplitude(2000, 100, 0.5f), 8192);
}

TEST_F(Grain, AddedNoiseAtNoGrainIsMinusOneOrZero)
{
    const int w = 40, h = 30;
    // Prefilled with 99, so a row the worker skips would leave 99 in the set.
    std::vector<int16_t> noise(size_t(w) * h, 99);
    MP_KernelContext c;
    c.width = w;
    c.height = h;
    c.seed = 305419896u;
    // Strength 0 gives amplitude 1 (as checked above), so every noise value must be -1 or 0.
    c.amplitude = addGrainAmplitude(w, h, 0.0f);
    c.noise = noise.data();
    auto p = addGrainRecord(0.0f);
    TaskFuncParams t = jobFor(c, p.get());
    // One job covers rows 0 to h, so the single call fills the whole buffer.
    t.ystart = 0;
    t.yend = h;
    MP_calcPixelAddGrain_NoiseRows(t);
    EXPECT_EQ(std::set<int16_t>(noise.begin(), noise.end()), (std::set<int16_t>{-1, 0}));
}

TEST_F(Grain, AddedGrainEqualsItsSteps)
{
    // The plain worker from the noise, the plane blur and the weights, for
    // "Glättung" 0 (one pass of radius 1) and the default.
    const int w = 200, h = 40;
    const Image16 src = kit::random(w, h, 5, 2000, 63000);
    for (float smoothing : {0.0f, 1.0f}) {
        auto p = addGrainRecord(0.7f, smoothing, 0.5f);
        const Image16 out = runKernel(ADD, src, w, h, *p);
        const int a = addGrainAmplitude(w, h, 0.7f);
        std::vector<int16_t> noise(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                noise[size_t(y) * w + size_t(x)] = addGrainNoise(x, y, 305419896u, a);
        // Worked for w = 200: smoothing 0 gives max(-1, 1) = 1, so radius 1 with one pass;
        // smoothing 1 gives 200 × 0.05 × 0.48 − 1 = 3.8, so radius 3 with three passes.
        const float ks = std::max(float(w) * (smoothing * 0.05f) * 0.48f - 1.0f, 1.0f);
        const int passes = ks >= 3.0f ? 3 : (ks >= 2.0f ? 2 : 1);
        // The noise plane is blurred in place, as the kernel does before adding it.
        ASSERT_EQ(MP_MT_BlurShortBuffer(int(ks), passes, w, h, noise.data(), noise.data(), 2, 2), MP_SUCCESS);
        const int wl[3] = {int(p->lumr * 16383.0f), int(p->lumg * 16383.0f), int(p->lumb * 16383.0f)};
        for (size_t i = 0; i < noise.size(); ++i) {
            const int L = (src[i * 3] * wl[0] + src[i * 3 + 1] * wl[1] + src[i * 3 + 2] * wl[2]) >> 14;
            ASSERT_LE(L, 65535);
            // The record's third value 0.5 becomes 8192 of 16384 in 14-bit fixed point.
            const int wt = int(0.5f * 16384.0f);
            for (int k = 0; k < 3; ++k) {
                const int c = src[i * 3 + size_t(k)];
                const int g = std::clamp(c + noise[i], 0, 65535);
                // Noise is added and clamped first, then blended with the source. For example c =
                // 30000, noise 100: (30100 × 8192 + 30000 × 8192) >> 14 = 30050.
                ASSERT_EQ(out[i * 3 + size_t(k)], (g * wt + c * (16384 - wt)) >> 14) << i << " " << smoothing;
            }
        }
    }
}

TEST_F(Grain, StillImagesRepeatAndVideoFramesDiffer)
{
    const int w = 48, h = 32;
    const Image16 src = kit::constant(w, h, 30000, 30000, 30000);
    for (const GrainCase& g : grainKernels()) {
        // There is no texture in slot 900 here, and the analog kernels need one; they are tested
        // below.
        if (std::string(g.name).find("Analog") != std::string::npos)
            continue; // no texture here; the analog case below
        auto p = g.record();
        const Image16 still = runKernel(g.name, src, w, h, *p);
        // A still image must give the same grain on every run.
        EXPECT_EQ(runKernel(g.name, src, w, h, *p), still) << g.name;
        EXPECT_NE(still, src) << g.name;
        MP_UI_SetVideoFPS(30.0f);
        MP_UI_SetVideoFrameIndex(1);
        const Image16 one = runKernel(g.name, src, w, h, *p);
        MP_UI_SetVideoFrameIndex(2);
        const Image16 two = runKernel(g.name, src, w, h, *p);
        EXPECT_EQ(runKernel(g.name, src, w, h, *p), two) << g.name;
        MP_UI_SetVideoFrameIndex(1);
        // Going back to frame 1 must give frame 1's grain again, so each frame's seed depends only
        // on the frame index.
        EXPECT_EQ(runKernel(g.name, src, w, h, *p), one) << g.name;
        EXPECT_NE(one, still) << g.name;
        EXPECT_NE(two, one) << g.name;
        // Reset inside the loop, so the next kernel's first run is a still again.
        MP_UI_SetVideoFPS(0.0f);
        MP_UI_SetVideoFrameIndex(0);
    }
}

TEST_F(Grain, MaskingSplineAndClipping)
{
    const int w = 40, h = 30;
    const Image16 src = kit::random(w, h, 8);
    // A blend weight of 0 returns the source unchanged for both added and fractal grain.
    EXPECT_EQ(runKernel(ADD, src, w, h, *addGrainRecord(0.8f, 0.1f, 0.0f)), src);
    EXPECT_EQ(runKernel(FRACTAL, src, w, h, *fractalGrainRecord(0.3f, 0.5f, 0.1f, 0.0f)), src);
    // White pixels clip before the weighting: grain pushes them no higher and
    // never wraps to dark values.
    const Image16 white = kit::constant(w, h, 65535, 65535, 65535);
    const Image16 out = runKernel(ADD, white, w, h, *addGrainRecord(0.8f, 0.0f, 0.5f));
    const int a = addGrainAmplitude(w, h, 0.8f);
    size_t kept = 0;
    for (uint16_t v : out) {
        // Negative noise may lower white by at most the amplitude, and no value wraps around to
        // dark.
        ASSERT_GE(int(v), 65535 - a);
        kept += v == 65535;
    }
    // Some samples stay at white and some drop, so clipping happened and noise both ways was
    // applied.
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, out.size());
}

TEST_F(Grain, FractalSingleLayerIsTheBandNoise)
{
    // N = 0: one full-size layer of amplitude A0 from the 8 band generators.
    const int w = 37, h = 29;
    const Image16 src = kit::constant(w, h, 32768, 32768, 32768);
    auto p = fractalGrainRecord(0.2f, 0.003f, 0.0f);
    const Image16 out = runKernel(FRACTAL, src, w, h, *p);
    // A 0.003 scale leaves one layer, numbered 0.
    EXPECT_EQ(MP_FractalGrainLastLayers(), std::vector<int>{0});
    // A0 = 0.2^0.75 × 32766 + 1, about 9800. The noise ((draw × A0) >> 14) − A0 then runs from −A0
    // to about +A0.
    const int A0 = int(std::pow(0.2f, 0.75f) * 32766.0f + 1.0f);
    // Eight band generators after 17351 discarded global draws, each reseeded three times.
    const std::vector<uint32_t> states = bandStates(8, 17351, 3);
    for (int l = 0; l < 8; ++l) {
        uint32_t s = states[size_t(l)];
        // Band l covers rows from int(l × h / 8) up to int((l + 1) × h / 8). For h = 29 band 0 is
        // rows 0 to 2 and band 1 rows 3 to 6. Each band walks its rows in order with its own
        // state.
        for (int y = std::max(0, int(float(l) * 0.125f * h)); y < std::min(h, int(float(l + 1) * 0.125f * h)); ++y)
            for (int x = 0; x < w; ++x) {
                s = nextState(s);
                const int n = ((drawOf(s) * A0) >> 14) - A0;
                const size_t i = (size_t(y) * w + size_t(x)) * 3;
                ASSERT_EQ(int(out[i]) - 32768, n) << x << "," << y;
                // Green equals red: all channels take the same noise.
                ASSERT_EQ(out[i + 1], out[i]);
            }
    }
}

TEST_F(Grain, FractalLayersAndRandomness)
{
    const Image16 small = kit::random(15, 15, 3);
    // A 15 × 15 image is left unchanged and no layers are recorded.
    EXPECT_EQ(runKernel(FRACTAL, small, 15, 15, *fractalGrainRecord(0.5f)), small);
    EXPECT_TRUE(MP_FractalGrainLastLayers().empty());

    const int w = 600, h = 400;
    runKernel(FRACTAL, kit::constant(w, h, 20000, 20000, 20000), w, h, *fractalGrainRecord(0.2f, 0.5f, 1.0f));
    std::vector<int> expected;
    for (int m = 24; m >= 0; --m)
        expected.push_back(m);
    // At 600 × 400 with third value 1.0 the layers run from 24 down to 0, twenty-five in all.
    EXPECT_EQ(MP_FractalGrainLastLayers(), expected);

    const Image16 src = kit::constant(64, 48, 25000, 25000, 25000);
    const Image16 a = runKernel(FRACTAL, src, 64, 48, *fractalGrainRecord(0.3f, 0.0f, 0.1f));
    const Image16 b = runKernel(FRACTAL, src, 64, 48, *fractalGrainRecord(0.3f, 0.5f, 0.1f));
    // Only the second value differs, and it changes the grain; the repeat below shows that equal
    // records still give equal images.
    EXPECT_NE(a, b);
    EXPECT_EQ(runKernel(FRACTAL, src, 64, 48, *fractalGrainRecord(0.3f, 0.0f, 0.1f)), a);
}

TEST_F(Grain, HsvAndHslFormsKeepHueAndSaturation)
{
    const int w = 48, h = 32;
    // The c × 9000 term sets the channels about 9000 apart, so every pixel has a hue and a
    // saturation to keep.
    const Image16 src = kit::make(w, h, [](int x, int y, int c) { return 12000 + c * 9000 + (x * 131 + y * 71) % 3000; });
    for (const char* name : {"MP_calcPixelFractalHSVGrain", "MP_calcPixelFractalHSLGrain"}) {
        // Character 21 of the name is 'V' in the HSV kernel and 'L' in the HSL one.
        const bool hsv = name[21] == 'V';
        const Image16 out = runKernel(name, src, w, h, *fractalGrainRecord(0.02f, 0.5f, 0.1f));
        int changed = 0;
        for (size_t i = 0; i < out.size() / 3; ++i) {
            float h0, s0, v0, h1, s1, v1;
            const auto model = [hsv](const uint16_t* px, float* hh, float* ss, float* vv) {
                if (hsv)
                    MP_RGBtoHSV(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, hh, ss, vv);
                else
                    MP_RGBtoHSL(px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f, hh, ss, vv);
            };
            model(&src[i * 3], &h0, &s0, &v0);
            model(&out[i * 3], &h1, &s1, &v1);
            ASSERT_NEAR(h1, h0, 0.002f) << name << " " << i;
            ASSERT_NEAR(s1, s0, 0.003f) << name << " " << i;
            changed += std::fabs(v1 - v0) > 0.0005f;
        }
        // More than half the pixels must change value or lightness, so the kept hue and saturation
        // are not just an unchanged image.
        EXPECT_GT(changed, w * h / 2) << name;
    }
    // A black pixel gets grain only where the field is positive: it never
    // goes below black, and some pixels rise.
    const Image16 black = kit::constant(w, h, 0, 0, 0);
    const Image16 out = runKernel("MP_calcPixelFractalHSVGrain", black, w, h, *fractalGrainRecord(0.2f, 0.5f, 0.0f));
    size_t raised = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        // Grain on black stays grey: the channels are equal.
        ASSERT_EQ(out[i], out[i + 1]);
        raised += out[i] > 0;
    }
    // Between a quarter and all of the pixels rise: some, but not every one.
    EXPECT_GT(raised, out.size() / 3 / 4);
    EXPECT_LT(raised, out.size() / 3);
}

TEST_F(Grain, AnalogSlotsTintsAndIso)
{
    const int w = 40, h = 30;
    const Image16 src = kit::random(w, h, 12, 15000, 50000);
    // Texture slots 900 and 917 hold textures of different sizes; analog values 0.0 and 1.0 pick
    // the first and the last.
    TestTextureSlot first(900, 9, 9, 6), last(917, 5, 11, 6);
    ASSERT_TRUE(first.ready() && last.ready());
    const Image16 atFirst = runKernel(ANALOG, src, w, h, *analogGrainRecord(0.0f, 0.5f));
    const Image16 atLast = runKernel(ANALOG, src, w, h, *analogGrainRecord(1.0f, 0.5f));
    EXPECT_NE(atFirst, src);
    EXPECT_NE(atLast, src);
    EXPECT_NE(atFirst, atLast);
    {
        TestTextureSlot same(917, 9, 9, 6);
        // With slot 917 holding a texture the size of slot 900's, the last-slot run equals the
        // first-slot run, so the output follows the texture and not the slot number.
        EXPECT_EQ(runKernel(ANALOG, src, w, h, *analogGrainRecord(1.0f, 0.5f)), atFirst);
    }

    const auto tinted = [&](float r, float g, float b) {
        return runKernel(ANALOG, src, w, h, *analogGrainRecord(0.0f, 0.5f, 0.251f, 0.5f, r, g, b));
    };
    // A black tint and a mid-grey tint both leave the untinted result.
    EXPECT_EQ(tinted(0.0f, 0.0f, 0.0f), atFirst);
    EXPECT_EQ(tinted(0.5f, 0.5f, 0.5f), atFirst);
    // Doubling every tint component gives the same image, so only the tint's proportions count.
    EXPECT_EQ(tinted(0.5f, 0.25f, 0.0f), tinted(1.0f, 0.5f, 0.0f));
    EXPECT_NE(tinted(1.0f, 0.5f, 0.0f), atFirst);

    for (const char* name : {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSLGrain"})
        EXPECT_EQ(runKernel(name, src, w, h, *analogGrainRecord(0.0f, 0.0f)), src) << name;
}

TEST_F(Grain, AnalogRefusesMissingOrEightBitTextures)
{
    const int w = 20, h = 10;
    const Image16 src = kit::random(w, h, 2);
    Image16 dst(src.size(), 7);
    // With no texture in slot 900 the kernel refuses with MP_OUTOFMEMORY.
    EXPECT_EQ(MP_CalcKernelByName(ANALOG, w, h, src.data(), dst.data(), 6, 6, analogGrainRecord().get(), -1, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    // A three-channel texture is refused the same way as a missing one.
    TestTextureSlot eightBit(900, 8, 8, 3);
    ASSERT_TRUE(eightBit.ready());
    EXPECT_EQ(MP_CalcKernelByName(ANALOG, w, h, src.data(), dst.data(), 6, 6, analogGrainRecord().get(), -1, 0.0f, 1.0f),
              MP_OUTOFMEMORY);
    // Neither refusal writes to the destination.
    EXPECT_EQ(dst, Image16(src.size(), 7));
}

TEST_F(Grain, AnalogLayersTileAcrossTheEdges)
{
    // Layer 0 against stamps made on a canvas wider than the image and then
    // folded back onto it: a stamp across the right edge must continue at
    // the left edge of the same layer, and likewise top and bottom.
    const int w = 23, h = 17, tw = 7, th = 9;
    TestTextureSlot slot(900, tw, th, 6);
    ASSERT_TRUE(slot.ready());
    auto p = analogGrainRecord(0.0f, 1.0f, 1.0f, 0.0f);
    p->previewscalingfactor = 0.6f; // grain radius of layer 0 about 6.3
    runKernel(ANALOG, kit::constant(w, h, 30000, 30000, 30000), w, h, *p);
    // The scratch buffer holds 14 bytes, seven 16-bit layers, per pixel; layer 0 is every seventh
    // value.
    const auto* layers = static_cast<const uint16_t*>(MP_GetBuffer(size_t(w) * h * 14));

    const auto* texels = static_cast<const uint16_t*>(MP_UI_GetTextureData(900));
    const float iso = 1.0f, intensity = iso / 7.0f;
    // At ISO 1 the band generators are reseeded 253 times.
    const int Z = 0 + int(253.0f * iso);
    uint32_t s = bandStates(7, 0, Z)[0];
    // With 1^1.5 = 1 the radius is 10 × 0.6 + 1 = 7, then 7 × 0.9 + 0.1 = 6.4.
    float f = std::pow(1.0f, 1.5f) * 10.0f * 0.6f + 1.0f;
    f = f * 0.9f + 0.1f;
    const float m = f * 6.1035156e-05f, A = intensity * (1.0f / 65535.0f) * 32639.0f;
    // Fx and Fy are half the texture size, and gx, gy the texture step per image pixel across one
    // stamp.
    const float Fx = tw * 0.5f, Fy = th * 0.5f, gx = Fx / f, gy = Fy / f;
    std::vector<int> expected(size_t(w) * h, 0);
    // Stamp centres lie on a grid 2f apart, from −f to past the far edge, so stamps at the border
    // reach outside the image.
    for (float yc = -f; yc < float(h) + f; yc += 2.0f * f)
        for (float xc = -f; xc < float(w) + f; xc += 2.0f * f) {
            int d[3];
            for (int& v : d) {
                s = nextState(s);
                // Three draws centred on zero: two jitter the centre, the third sets the stamp's
                // signed strength.
                v = drawOf(s) - 16383;
            }
            const float cx = d[0] * m + xc, cy = d[1] * m + yc;
            const int z = int(float(d[2]) * A);
            const int x0 = int(cx - f), y0 = int(cy - f);
            float ty = (cy - float(y0)) * gy + Fy;
            for (int y = y0; y <= int(cy + f); ++y, ty -= gy) {
                float tx = (cx - float(x0)) * gx + Fx;
                // The texture coordinate falls as x rises, starting from the stamp's far side.
                for (int x = x0; x <= int(cx + f); ++x, tx -= gx) {
                    // Coordinates are clamped to the texture, and each texel's second value is
                    // read.
                    const int v = texels[(size_t(std::clamp(int(ty), 0, th - 1)) * tw
                                          + size_t(std::clamp(int(tx), 0, tw - 1)))
                                             * 3
                                         + 1];
                    // Wraps positive and negative coordinates back into the image, which is the
                    // folding the test expects of the kernel.
                    const int xx = ((x % w) + w) % w, yy = ((y % h) + h) % h;
                    expected[size_t(yy) * w + size_t(xx)] += (v * z) >> 14;
                }
            }
        }
    int stampedAcross = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Layer values are stored around 32639, and each stamp adds (texel × strength) >> 14.
        ASSERT_EQ(layers[i * 7], uint16_t(32639 + expected[i])) << i % w << "," << i / w;
        // Counts stamped pixels in the first and last columns, so the wrap is surely exercised.
        stampedAcross += expected[i] != 0 && (i % w == 0 || i % w == size_t(w - 1));
    }
    EXPECT_GT(stampedAcross, 0);
}

TEST_F(Grain, SameForEveryRunBlendedAndMasked)
{
    const int w = 60, h = 140;
    const Image16 src = kit::random(w, h, 4, 3000, 62000);
    // The engine's restarts empty the texture slots: each run fills slot 900.
    std::unique_ptr<TestTextureSlot> slot;
    // Refills slot 900 only when a restart has emptied it.
    const auto texture = [&slot] {
        if (!MP_UI_GetTextureData(900)) {
            slot.reset();
            slot = std::make_unique<TestTextureSlot>(900, 11, 13, 6);
        }
    };
    for (const GrainCase& g : grainKernels()) {
        EXPECT_TRUE(kit::sameForEveryRun(g.name, src, w, h, [&] {
            texture();
            return *g.record();
        }));
        const auto blended = [&] {
            texture();
            MP_Params p = *g.record();
            // Sets the blending combo to 12 and 60 and adds an area mask, so blended and masked
            // runs are checked too.
            p.p[g.comboSlot][0] = 12.0f;
            p.p[g.comboSlot][1] = 60.0f;
            addAreaMask(p, g.geometrySlot, 0.4f, 0.5f, 0.2f);
            return p;
        };
        EXPECT_TRUE(kit::sameForEveryRun(g.name, src, w, h, blended));
        // Pixels outside the masks must match an unblended run bit for bit.
        EXPECT_TRUE(outsideMasksBitExact(g.name, src, w, h, blended(), g.geometrySlot));
    }
}

TEST_F(Grain, AbortBeforeTheCallLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image16 src = kit::random(w, h, 6);
    TestTextureSlot slot(900, 11, 13, 6);
    for (const GrainCase& g : grainKernels()) {
        Image16 dst(src.size(), 7);
        // Abort is set before the call, so each kernel must stop before it writes.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(g.name, w, h, src.data(), dst.data(), 6, 6, g.record().get(), -1, 0.0f, 1.0f);
        // Cleared before the checks, so a failing check does not leave abort set for the next
        // kernel.
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << g.name;
        EXPECT_EQ(dst, Image16(src.size(), 7)) << g.name;
    }
}

} // namespace grain_test
