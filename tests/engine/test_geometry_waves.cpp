// Wave distortion, structured glass and dissolve: scalar references of the
// waves and of the dissolve driver, the glass texture's placement and
// lighting, the reproducible random scattering, and the frame's promises for
// all three.
#include "EngineFixture.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LimitedRun.h"
#include "TextureSlotFixture.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_AreaMasks.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace geometry_waves_test {

namespace {
using kit::Image;

constexpr const char* WAVE = "MP_calcPixelWaveDistort";
constexpr const char* GLASS = "MP_calcPixelGlasStruct";
constexpr const char* DISSOLVE = "MP_calcPixelDissolve";

Image smooth(int w, int h)
{
    return kit::make(w, h, [=](int x, int y, int c) {
        return int(30000 + 9000 * std::sin(x * 0.21 + c) + 8000 * std::cos(y * 0.17 - c));
    });
}

// ---- records ------------------------------------------------------------------------------

std::unique_ptr<MP_Params> waveRecord(float fx = 0.3f, float fy = 0.3f, float ax = 0.3f, float ay = 0.3f,
                                      float zoom = 0.0f, float reflection = 1.0f)
{
    // Sliders 0 to 4 carry the two frequencies, the two amplitudes and the zoom, spline 5 the
    // reflection curve, and combo 6 the slot after which the frame test places its area-mask set.
    RecordBuilder b;
    b.slider(0, fx).slider(1, fy).slider(2, ax).slider(3, ay).slider(4, zoom);
    // All six points share one value, so the curve is flat. Only reflection 0 is compared with
    // waveReference, which never reads the spline.
    b.spline(5, {{0.0f, reflection}, {0.2f, reflection}, {0.4f, reflection}, {0.6f, reflection}, {0.8f, reflection},
                 {1.0f, reflection}});
    b.combo(6, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    // Copies the engine's current luminance weights into the record instead of leaving them unset.
    MP_UI_GetLuminanceWeights(&b.record().lumr, &b.record().lumg, &b.record().lumb);
    return b.build();
}

std::unique_ptr<MP_Params> glassRecord(float structure = 0.2f, float refraction = 0.5f, float lx = 0.9f,
                                       float ly = 0.1f)
{
    RecordBuilder b;
    // Slot 2 holds the light position as an x, y pair. Combo 3 is the glass kernel's mask slot,
    // the value its frame-test case uses.
    b.slider(0, structure).slider(1, refraction).position(2, lx, ly).combo(3, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b.build();
}

// With the defaults the dissolve runs 3 passes of 5 draws per generator, the values
// DissolveMatchesTheScalarReference checks against.
std::unique_ptr<MP_Params> dissolveRecord(float radius = 0.041f, float chance = 0.05f, float smoothing = 0.5f)
{
    RecordBuilder b;
    b.slider(0, radius).slider(1, chance).slider(2, smoothing).combo(3, 0.0f, 100.0f);
    b.record().previewscalingfactor = 1.0f;
    return b.build();
}

// An RGB48 glass texture in slot 2 whose channels are r(x, y), 30000, b(x, y).
void putGlass(int tw, int th, const std::function<int(int, int)>& r, const std::function<int(int, int)>& b)
{
    // Six bytes per texel: three 16-bit channels stored row after row, so texel (x, y) starts at
    // element (y * tw + x) * 3.
    MP_UI_AllocTexture(2, tw, th, 6, 0);
    auto* t = static_cast<uint16_t*>(MP_UI_GetTextureData(2));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint16_t* px = t + (size_t(y) * tw + x) * 3;
            px[0] = uint16_t(r(x, y));
            px[1] = 30000;
            px[2] = uint16_t(b(x, y));
        }
}
void putRippledGlass()
{
    // Red and blue swing 32768 ± 12000, so they stay between 20768 and 44768 and both vary across
    // the texture.
    putGlass(64, 48, [](int x, int y) { return int(32768 + 12000 * std::sin(x * 0.4 + y * 0.1)); },
             [](int x, int y) { return int(32768 + 12000 * std::cos(y * 0.5 - x * 0.2)); });
}

// ---- references -------------------------------------------------------------------------

// Steps 1 to 4 of the waves: the displaced bilinear sample, black outside.
Image waveReference(const Image& src, int w, int h, const MP_Params& p, float tv)
{
    // Both tables hold 65536 entries and are indexed through tableIndex16, the same lookup the
    // kernel is expected to use, so both sides land on identical table values.
    std::vector<float> SIN(65536), COS(65536);
    for (int i = 0; i < 65536; ++i) {
        const float a = float(i) * 1.5259022e-05f * 3.1415927f * 2.0f;
        SIN[size_t(i)] = std::sin(a);
        COS[size_t(i)] = std::cos(a);
    }
    const float pi = 3.1415927f;
    // At tv 0 the sine term vanishes, so fx = slider × 6π; 0.3 gives 5.654867. The cosine terms of
    // fy and ay do not vanish at tv 0: they add 0.27 and 0.009.
    const float fx = p.p[0][0] * 3.0f * 2.0f * pi + std::sin(tv * 0.29f * pi) * 0.09f * 3.0f;
    const float fy = p.p[1][0] * 3.0f * 2.0f * pi + std::cos(tv * 0.23f * pi) * 0.09f * 3.0f;
    const float ax = p.p[2][0] * 0.1f + std::sin(tv * 0.37f * pi) * 0.09f * 0.1f;
    const float ay = p.p[3][0] * 0.1f + std::cos(tv * 0.43f * pi) * 0.09f * 0.1f;
    // Zoom slider 0 gives z = 1 and no zoom. Slider 0.2 gives 1/1.2 ≈ 0.833, which pulls every
    // sample coordinate toward the image centre.
    const float z = 1.0f / (p.p[4][0] + 1.0f);
    const float W = float(w), H = float(h), t = p.anim_count;
    // Turns the phase advance per pixel into table-index units, so one index step corresponds to a
    // fixed phase fraction whatever the width.
    const float F1 = (1.0f / W) * fx / 6.2831855f * 65535.0f;
    const float F1y = (1.0f / H) * fy / 6.2831855f * 65535.0f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Displace x by W·ax·sin, with the phase taken along the diagonal x + y and advancing
            // 5 per counter step. Normalise, scale about the centre by z, and convert back to
            // pixels. sy uses y − x and −6.7 per step.
            const float sx =
                (((W * ax * SIN[size_t(mp_geometry::tableIndex16((float(x + y) + t * 5.0f) * F1))] + float(x)) *
                      (1.0f / W) -
                  0.5f) * z +
                 0.5f) * W;
            const float sy =
                (((H * ay * COS[size_t(mp_geometry::tableIndex16((float(y - x) - t * 6.7f) * F1y))] + float(y)) *
                      (1.0f / H) -
                  0.5f) * z +
                 0.5f) * H;
            uint16_t* o = &out[(size_t(y) * w + x) * 3];
            // Written as a negated range test so that a NaN coordinate also counts as outside and
            // turns black.
            if (!(sx >= 0.0f && sx < W && sy >= 0.0f && sy < H)) {
                o[0] = o[1] = o[2] = 0;
                continue;
            }
            float c[3];
            // The sampler yields values that are scaled back by 65535 and truncated, not rounded.
            // The kernel has to truncate the same way for an exact match.
            MP_sampleBilinearRGB16Float(sx, sy, w, h, src.data(), &c[0], &c[1], &c[2]);
            for (int k = 0; k < 3; ++k)
                o[k] = uint16_t(int(c[k] * 65535.0f));
        }
    return out;
}

// 32-bit linear congruential generator. next() advances the state and returns its bits 16 to 30, a
// value from 0 to 32767.
struct Lcg
{
    uint32_t s;
    int next()
    {
        s = s * 214013u + 2531011u;
        return (int32_t(s) >> 16) & 0x7FFF;
    }
    // Joins two 15-bit draws into a new state. Bits 15 and 31 therefore stay zero: hi 1 and lo 2
    // give 65538.
    uint32_t twoDraws()
    {
        const uint32_t hi = uint32_t(next());
        const uint32_t lo = uint32_t(next());
        return (hi << 16) + lo;
    }
};

// The dissolve driver and worker written plainly: n passes, k draws per
// generator, smoothing slider s, `frames` reseeds of the engine generator.
Image dissolveReference(const Image& src, int w, int h, int n, int k, float s, int frames)
{
    // Fixed starting seed. Each video frame replaces the state with one twoDraws result; frames 0
    // leaves the state unchanged.
    Lcg engine{305419896u};
    for (int f = 0; f < frames; ++f)
        engine.s = engine.twoDraws();
    // The blend weight is the smoothing slider × 64, truncated: 0.25 gives 16, 0.3 gives 19, 0.5
    // gives 32 and 1 gives 64.
    const int c = int(std::pow(s, 1.0f) * 0.25f * 256.0f);
    // Offsets are picked by 3 bits. 0 appears twice, so each axis stays put with probability 2/8,
    // and no offset exceeds 3.
    static const int O[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    Image from = src;
    for (int i = 0; i < n; ++i) {
        // Each pass draws 16 band seeds in order. Each seed seeds a fresh generator from the
        // engine, which is then advanced k times, so the engine moves on 32 draws per pass
        // whatever k is.
        uint32_t seeds[16];
        for (uint32_t& seed : seeds) {
            Lcg g{engine.twoDraws()};
            for (int d = 0; d < k; ++d)
                g.s = g.twoDraws();
            seed = g.s;
        }
        Image to(src.size());
        int start = 0;
        for (int j = 1; j <= 16; ++j) {
            // Band j ends at floor(j·h/16), capped at h. With h = 10, band 1 ends at 0 and is
            // empty, and band 2 ends at 1. An empty band is skipped, but its seed was already
            // drawn, so later bands keep the seed of their own index.
            const int end = std::min(int(float(j) * float(h) * 0.0625f), h);
            if (end <= start)
                continue;
            Lcg g{seeds[j - 1]};
            for (int y = start; y < end; ++y)
                for (int x = 0; x < w; ++x) {
                    // Two draws per pixel, first x then y. The offset comes from state bits 16 to
                    // 18, not from the value next() returns.
                    g.next();
                    const int ox = O[(g.s >> 16) & 7];
                    g.next();
                    const int oy = O[(g.s >> 16) & 7];
                    // Offsets that leave the image are clamped to the nearest edge pixel.
                    const int sx = std::clamp(x + ox, 0, w - 1), sy = std::clamp(y + oy, 0, h - 1);
                    for (int ch = 0; ch < 3; ++ch) {
                        const int S = from[(size_t(sy) * w + sx) * 3 + ch];
                        const int own = from[(size_t(y) * w + x) * 3 + ch];
                        // With c = 0 the scattered sample is copied as it is. Otherwise the two
                        // are blended in 8-bit fixed point: S 1000, own 2000, c 64 give (192000 +
                        // 128000) >> 8 = 1250.
                        to[(size_t(y) * w + x) * 3 + ch] = uint16_t(c == 0 ? S : (S * (256 - c) + own * c) >> 8);
                    }
                }
            start = end;
        }
        // Every read in a pass comes from `from`, so writes within the pass never feed later
        // pixels. The next pass then reads this output.
        from = to;
    }
    return from;
}

// Each pixel names its own position: red 100 x + 50, green 100 y + 50.
Image positions(int w, int h)
{
    // Blue is fixed at 7. Any output pixel decodes back to its source position as ((value − 50) /
    // 100).
    return kit::make(w, h, [](int x, int y, int c) { return c == 0 ? 100 * x + 50 : (c == 1 ? 100 * y + 50 : 7); });
}

class GeometryWaves : public EngineTest
{
protected:
    // Clears the abort flag and the video state, so each test starts as a still image that is not
    // aborted.
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetVideoFPS(0.0f);
        MP_UI_SetVideoFrameIndex(0);
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(GeometryWaves, NoLongerStandIns)
{
    for (const char* name : {WAVE, GLASS, DISSOLVE})
        EXPECT_FALSE(MP_IsKernelStandIn(name)) << name;
}

TEST_F(GeometryWaves, WavesWithoutReflectionMatchTheScalarReference)
{
    // Sizes that are not multiples of any block width, so edge handling is compared as well.
    const int w = 57, h = 43;
    const Image src = smooth(w, h);
    // Counters 0 and 3 with reflection 0, the case the reference covers. tv stays 0 because no
    // video rate is set here.
    for (float anim : {0.0f, 3.0f}) {
        auto p = waveRecord(0.3f, 0.6f, 0.8f, 0.5f, 0.2f, 0.0f);
        p->anim_count = anim;
        EXPECT_EQ(kit::run(WAVE, src, w, h, *p), waveReference(src, w, h, *p, 0.0f)) << anim;
    }
    // On video the wobble follows the time.
    MP_UI_SetVideoFPS(25.0f);
    // At 25 fps, frame 40 gives a nonzero video time. The reference takes that time from the
    // engine itself.
    MP_UI_SetVideoFrameIndex(40);
    const auto p = waveRecord(0.5f, 0.2f, 0.4f, 0.7f, 0.0f, 0.0f);
    EXPECT_EQ(kit::run(WAVE, src, w, h, *p), waveReference(src, w, h, *p, MP_UI_GetVideoTime()));
    // The reflection curve brightens the crests.
    MP_UI_SetVideoFrameIndex(0);
    EXPECT_NE(kit::run(WAVE, src, w, h, *waveRecord(0.5f, 0.2f, 0.4f, 0.7f, 0.0f, 1.0f)),
              kit::run(WAVE, src, w, h, *p));
}

TEST_F(GeometryWaves, WavesMoveWithTheCounterAndTheVideoFrame)
{
    const int w = 40, h = 30;
    const Image src = smooth(w, h);
    auto p = waveRecord();
    // Two runs of one record must match exactly: the waves carry no hidden randomness.
    const Image still = kit::run(WAVE, src, w, h, *p);
    EXPECT_EQ(kit::run(WAVE, src, w, h, *p), still);
    p->anim_count = 1.0f;
    const Image moved = kit::run(WAVE, src, w, h, *p);
    EXPECT_NE(moved, still);
    EXPECT_EQ(kit::run(WAVE, src, w, h, *p), moved);
    p->anim_count = 0.0f;
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetVideoFrameIndex(7);
    const Image frame7 = kit::run(WAVE, src, w, h, *p);
    EXPECT_NE(frame7, still);
    EXPECT_EQ(kit::run(WAVE, src, w, h, *p), frame7);
    MP_UI_SetVideoFrameIndex(8);
    EXPECT_NE(kit::run(WAVE, src, w, h, *p), frame7);

    // A huge counter on a narrow image: the table indices leave the int
    // range; they wrap by their low 16 bits as everywhere else.
    MP_UI_SetVideoFrameIndex(0);
    const int nw = 8, nh = 12;
    const Image narrow = smooth(nw, nh);
    auto big = waveRecord(0.9f, 0.9f, 0.5f, 0.5f, 0.0f, 0.0f);
    // With a counter of 1e7 the phase times F1 overflows int, yet the kernel must still equal the
    // reference and repeat exactly.
    big->anim_count = 1.0e7f;
    const Image a = kit::run(WAVE, narrow, nw, nh, *big);
    EXPECT_EQ(a, waveReference(narrow, nw, nh, *big, 0.0f));
    EXPECT_EQ(kit::run(WAVE, narrow, nw, nh, *big), a);
}

TEST_F(GeometryWaves, GlassWithoutRefractionReturnsTheSource)
{
    const int w = 45, h = 33;
    const Image src = kit::random(w, h, 12);
    putRippledGlass();
    // Refraction 0 must give back the source bit for bit even on rippled glass; 0.5 must change
    // it.
    EXPECT_EQ(kit::run(GLASS, src, w, h, *glassRecord(0.4f, 0.0f)), src);
    EXPECT_NE(kit::run(GLASS, src, w, h, *glassRecord(0.4f, 0.5f)), src);
}

TEST_F(GeometryWaves, FlatGlassLitFromAboveBrightensByHalfTheSquaredRefraction)
{
    const int w = 30, h = 20;
    const Image src = kit::random(w, h, 13, 0, 65535);
    // Texture flat at 32768 in red and blue, with the light at the centre (0.5, 0.5).
    putGlass(64, 48, [](int, int) { return 32768; }, [](int, int) { return 32768; });
    for (float b : {0.3f, 1.0f}) {
        const Image out = kit::run(GLASS, src, w, h, *glassRecord(0.2f, b, 0.5f, 0.5f));
        for (size_t i = 0; i < out.size(); ++i) {
            // Gain 1 + b²/2: b 0.3 gives 1.045 and b 1 gives 1.5, capped at 65535. The tolerance
            // allows one step plus 1e-4 relative.
            const double expected = std::min(65535.0, double(src[i]) * (1.0 + 0.5 * b * b));
            ASSERT_LE(std::fabs(double(out[i]) - expected), 1.0 + 1e-4 * expected) << b << " at " << i;
        }
    }
}

TEST_F(GeometryWaves, GlassTextureCornerSitsAtTheCentreAndRepeats)
{
    // "Struktur" 0.76 gives s = 2: the 64 x 48 texture spans 128 x 96 twice,
    // one texel per pixel, so its marked corner texel (0, 0) shows at the
    // centre (64, 48) and once more a texture period away, (0, 0), (64, 0), (0, 48).
    const int w = 128, h = 96;
    const Image src = smooth(w, h);
    putGlass(64, 48, [](int, int) { return 32768; }, [](int, int) { return 32768; });
    // The unmarked run is the baseline. Only pixels showing texel (0, 0) may differ from it.
    const Image flat = kit::run(GLASS, src, w, h, *glassRecord(0.76f, 1.0f));
    putGlass(64, 48, [](int x, int y) { return x == 0 && y == 0 ? 65535 : 32768; },
             [](int x, int y) { return x == 0 && y == 0 ? 0 : 32768; });
    const Image marked = kit::run(GLASS, src, w, h, *glassRecord(0.76f, 1.0f));
    int found[4] = {};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (std::memcmp(kit::at(marked, w, x, y), kit::at(flat, w, x, y), 6) == 0)
                continue;
            // Snaps each differing pixel to the nearest of the grid 0/64/128 × 0/48/96 and allows
            // one pixel of spread. A snap to 128 or 96 fails the test.
            const int cx = x < 32 ? 0 : (x < 96 ? 64 : 128), cy = y < 24 ? 0 : (y < 72 ? 48 : 96);
            ASSERT_LE(std::abs(x - cx), 1) << x << "," << y;
            ASSERT_LE(std::abs(y - cy), 1) << x << "," << y;
            ASSERT_TRUE(cx < 128 && cy < 96) << x << "," << y;
            // Cells 0 to 3 stand for corners (0, 0), (64, 0), (0, 48) and (64, 48). Each must show
            // the mark at least once.
            ++found[(cx / 64) + 2 * (cy / 48)];
        }
    for (int n : found)
        EXPECT_GT(n, 0);
}

TEST_F(GeometryWaves, GlassNeedsAnRGB48TextureInSlotTwo)
{
    const int w = 20, h = 16;
    const Image src = smooth(w, h);
    int r = 0;
    // With slot 2 as the fixture leaves it, the run must report MP_OUTOFMEMORY and return an image
    // filled with 0x1111 everywhere.
    EXPECT_EQ(kit::run(GLASS, src, w, h, *glassRecord(), false, &r, 0x1111), Image(src.size(), 0x1111));
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    // A slot with 3 bytes per texel instead of 6 must be refused the same way.
    const TestTextureSlot bytes(2, 64, 48, 3);
    ASSERT_TRUE(bytes.ready());
    EXPECT_EQ(kit::run(GLASS, src, w, h, *glassRecord(), false, &r, 0x1111), Image(src.size(), 0x1111));
    EXPECT_EQ(r, MP_OUTOFMEMORY);
}

TEST_F(GeometryWaves, DissolveMatchesTheScalarReference)
{
    // n = 3 passes, k = 5 draws, "Glättung" 0.5.
    {
        const int w = 23, h = 37;
        const Image src = kit::random(w, h, 21);
        EXPECT_EQ(kit::run(DISSOLVE, src, w, h, *dissolveRecord()), dissolveReference(src, w, h, 3, 5, 0.5f, 0));
    }
    // "Radius" 0 at preview scale 1: one pass; "Zufall" 0 is reproducible.
    {
        const int w = 31, h = 29;
        const Image src = kit::random(w, h, 22);
        const Image once = kit::run(DISSOLVE, src, w, h, *dissolveRecord(0.0f, 0.0f, 0.25f));
        // Radius 0 gives one pass and chance 0 gives zero draws, so the seeds come straight from
        // the engine generator.
        EXPECT_EQ(once, dissolveReference(src, w, h, 1, 0, 0.25f, 0));
        EXPECT_EQ(kit::run(DISSOLVE, src, w, h, *dissolveRecord(0.0f, 0.0f, 0.25f)), once);
    }
    // Ten rows: the empty bands are skipped, the others keep their index's seed.
    {
        const int w = 23, h = 10;
        const Image src = kit::random(w, h, 23);
        // Ten rows leave some of the 16 bands empty. Radius 0.03 and chance 0.3 are expected to
        // mean 2 passes of 30 draws.
        EXPECT_EQ(kit::run(DISSOLVE, src, w, h, *dissolveRecord(0.03f, 0.3f, 0.0f)),
                  dissolveReference(src, w, h, 2, 30, 0.0f, 0));
    }
}

TEST_F(GeometryWaves, DissolveSmoothingAndPureScatter)
{
    const int w = 32, h = 32;
    // "Glättung" 1 keeps 64/256 of the pixel's own colour per pass: a lone
    // bright pixel keeps at least a quarter of itself.
    const Image dot = kit::impulse(w, h, 16, 16, 0, 65535);
    const Image soft = kit::run(DISSOLVE, dot, w, h, *dissolveRecord(0.0f, 0.3f, 1.0f));
    // Here c = 64, and the scattered term is never negative, so the centre keeps at least (65535 ·
    // 64) >> 8 = 16383.
    EXPECT_GE(kit::at(soft, w, 16, 16)[0], 65535 * 64 / 256);
    EXPECT_EQ(soft, dissolveReference(dot, w, h, 1, 30, 1.0f, 0));
    // "Glättung" 0 scatters purely: every pixel is a source pixel at most 3
    // away, and a constant image stays constant.
    const Image pos = positions(w, h);
    const Image scattered = kit::run(DISSOLVE, pos, w, h, *dissolveRecord(0.0f, 0.3f, 0.0f));
    bool moved = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Decodes the source position of each output pixel from its red and green values.
            const int sx = (kit::at(scattered, w, x, y)[0] - 50) / 100, sy = (kit::at(scattered, w, x, y)[1] - 50) / 100;
            ASSERT_LE(std::abs(sx - x), 3);
            ASSERT_LE(std::abs(sy - y), 3);
            moved |= sx != x || sy != y;
        }
    EXPECT_TRUE(moved);
    // Scatter and blend of equal values give the same values back, with or without smoothing.
    const Image flat = kit::constant(w, h, 1234, 40000, 65535);
    EXPECT_EQ(kit::run(DISSOLVE, flat, w, h, *dissolveRecord(0.3f, 0.5f, 0.0f)), flat);
    EXPECT_EQ(kit::run(DISSOLVE, flat, w, h, *dissolveRecord(0.3f, 0.5f, 0.7f)), flat);
}

TEST_F(GeometryWaves, DissolveBandsHaveTheirOwnGenerators)
{
    // 64 rows: bands of 4 rows. Row 3 of band 0 and row 3 of band 8 are
    // reached after the same number of draws; equal generators would move
    // them alike.
    const int w = 16, h = 64;
    const Image out = kit::run(DISSOLVE, positions(w, h), w, h, *dissolveRecord(0.0f, 0.2f, 0.0f));
    int differ = 0;
    // Columns 3 to w−4 keep every x offset inside the image. Row 35 is row 3 of band 8, since
    // bands are 64/16 = 4 rows.
    for (int x = 3; x < w - 3; ++x) {
        const uint16_t* a = kit::at(out, w, x, 3);
        const uint16_t* b = kit::at(out, w, x, 35);
        // Subtracting each row's own green base leaves 50 + 100 × its y offset, so equal
        // generators would make both sides equal.
        differ += a[0] != b[0] || int(a[1]) - 300 != int(b[1]) - 3500;
    }
    EXPECT_GT(differ, 0);
}

TEST_F(GeometryWaves, DissolveFollowsTheVideoFrame)
{
    const int w = 24, h = 20;
    const Image src = kit::random(w, h, 31);
    // Expected to mean 2 passes of 10 draws at smoothing 0.3.
    const auto p = dissolveRecord(0.03f, 0.1f, 0.3f);
    const Image still = kit::run(DISSOLVE, src, w, h, *p);
    EXPECT_EQ(still, dissolveReference(src, w, h, 2, 10, 0.3f, 0));
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetVideoFrameIndex(0);
    EXPECT_EQ(kit::run(DISSOLVE, src, w, h, *p), still) << "frame 0 does not reseed";
    MP_UI_SetVideoFrameIndex(5);
    const Image f5 = kit::run(DISSOLVE, src, w, h, *p);
    EXPECT_EQ(kit::run(DISSOLVE, src, w, h, *p), f5);
    // Reseeds int(25 × time) times, the frame count that the rate and time give.
    EXPECT_EQ(f5, dissolveReference(src, w, h, 2, 10, 0.3f, int(25.0f * MP_UI_GetVideoTime())));
    MP_UI_SetVideoFrameIndex(6);
    EXPECT_NE(kit::run(DISSOLVE, src, w, h, *p), f5);
}

// What the frame promises, for all three.
TEST_F(GeometryWaves, FramePromisesForAllThree)
{
    const int w = 47, h = 39;
    const Image src = smooth(w, h);
    struct Case
    {
        const char* name;
        int combo;
        std::function<std::unique_ptr<MP_Params>()> record;
    } cases[] = {
        {WAVE, 6, [] { return waveRecord(0.4f, 0.5f, 0.6f, 0.5f, 0.1f, 0.7f); }},
        {GLASS, 3, [] {
             // The record factory reinstalls the rippled texture on every call, so each glass run
             // finds its texture in slot 2.
             putRippledGlass();
             return glassRecord(0.3f, 0.6f);
         }},
        {DISSOLVE, 3, [] { return dissolveRecord(0.05f, 0.2f, 0.3f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(kit::sameForEveryRun(c.name, src, w, h, [&c] { return *c.record(); }));
        // One area-mask set in the middle: the corners keep the exact source.
        auto masked = c.record();
        // Places the mask set one slot after the kernel's combo slot.
        setMaskSet(*masked, c.combo + 1, 0, 1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f);
        const Image out = kit::run(c.name, src, w, h, *masked);
        // Prepares the same mask geometry, then asks it per pixel. Any pixel of opacity 0 or below
        // must match the source in all 6 bytes.
        ASSERT_EQ(MP_prepareGeometry(w, h, c.combo + 1, masked.get()), MP_SUCCESS);
        int outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (MP_calcGeometryMethodOpacity(x, y, w, h, c.combo + 1, masked.get()) <= 0.0f) {
                    ++outside;
                    ASSERT_EQ(std::memcmp(kit::at(out, w, x, y), kit::at(src, w, x, y), 6), 0) << x << "," << y;
                }
        EXPECT_GT(outside, 0);
        EXPECT_NE(out, src);
        // Abort before the call: MP_ABORTED and the target untouched.
        const auto p = c.record();
        Image target(src.size(), 0x1234);
        // The abort flag is set before the call, so the kernel must return MP_ABORTED without
        // writing into the 0x1234 target.
        MP_UI_SetAbort(1);
        EXPECT_EQ(MP_CalcKernelByName(c.name, w, h, src.data(), target.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(target, Image(src.size(), 0x1234));
    }
}

TEST_F(GeometryWaves, MissingBuffersLeaveTheTarget)
{
    // No scratch buffer for the waves and the glass.
    {
        // 3000 × 2000 × 6 bytes = 36 MB per image.
        const int w = 3000, h = 2000;
        const Image src = kit::rampDiagonal(w, h, 0, 10);
        putRippledGlass();
        for (const char* name : {WAVE, GLASS}) {
            const auto p = std::string(name) == WAVE ? waveRecord() : glassRecord();
            Image target(src.size(), 0x4321);
            bool limited = false;
            const int code = kit::withLimitedMemory(size_t(1) << 20, &limited, [&] {
                // Frees the scratch buffer inside the limited run, so the kernel has to allocate
                // it again under the limit.
                MP_FreeScratchBuffer();
                return MP_CalcKernelByName(name, w, h, src.data(), target.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
            });
            // The limit could not be applied on this system, so the test is skipped instead of
            // failing.
            if (!limited)
                GTEST_SKIP() << AddressSpaceLimit::skipReason();
            EXPECT_EQ(code, MP_OUTOFMEMORY) << name;
            EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](uint16_t v) { return v == 0x4321; })) << name;
        }
    }
    // Either working image of the dissolve (36 MB each, above the largest
    // block malloc serves from its heap, so each needs a fresh mapping) missing.
    const int w = 3000, h = 2000;
    const Image src = kit::rampDiagonal(w, h, 0, 10);
    Image target(src.size(), 7);
    // 20 MiB leaves room for neither 36 MB image. 50 MiB fits one but not both, so each allocation
    // fails in turn.
    for (size_t headroom : {size_t(20) << 20, size_t(50) << 20}) {
        bool limited = false;
        const int r = runWithHeadroom(DISSOLVE, w, h, src, target, *dissolveRecord(), headroom, &limited);
        if (!limited)
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        EXPECT_EQ(r, MP_OUTOFMEMORY) << headroom;
        EXPECT_TRUE(std::all_of(target.begin(), target.end(), [](uint16_t v) { return v == 7; })) << headroom;
    }
}

} // namespace geometry_waves_test
