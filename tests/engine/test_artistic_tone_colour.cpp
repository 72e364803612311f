// Posterize, Pop-Art, Psychedelic, under-water, black-and-white, solarize,
// Sin City and the border: the staircase, the hue turns and cells, the depth
// factors, the neighbourhood percentile against a sorting reference, the fold,
// the key weights and the frame geometry.
#include "ArtisticToneRecords.h"
#include "KernelRunKit.h"
#include "PixelTestFixture.h"

#include "engine/core/MP_State.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace artistic_tone_colour_test {

namespace {

using art_cells::run;
using art_tone::angleDistance;
using art_tone::hueOf;
using ArtTone = art_cells::KernelTest;

// Returns a pointer to the three channels of (x, y) in an interleaved image of width w.
const uint16_t* pixel(const Image& img, int w, int x, int y) { return &img[(size_t(y) * w + x) * 3]; }

// ---- Posterize -----------------------------------------------------------------------

float staircase(int i, float s)
{
    // Index 0 returns 0 at once, which also avoids dividing by b = 0 below.
    if (i == 0)
        return 0.0f;
    const float b = float(i) * 1.5259022e-05f;
    // Takes the share of b that lies on the step at or below it, scaled by 0.99, plus 0.005. At b
    // = 1.5 s this is 0.99/1.5 + 0.005 ≈ 0.665. Below the first step, fmod equals b and only 0.005
    // is left.
    return ((b - fmodf(b, s)) / b) * 0.99f + 0.005f;
}

TEST_F(ArtTone, PosterizeStaircaseEntries)
{
    const Image src(4 * 3 * 3, 20000);
    // The run fills MP_SharedLUT, which the test then reads entry by entry.
    run("MP_calcPixelPosterize", src, 4, 3, art_tone::posterizeRecord(0.0f).record());
    // The step width at step slider 0 is 0.3 × 0.99 + 0.005 = 0.302.
    const float s = (0.3f - 0.3f * 0.0f) * 0.99f + 0.005f;
    EXPECT_EQ(MP_SharedLUT[0], 0.0f);
    // There are three probes. Index 1000 (b ≈ 0.015) lies under the first step, the first index
    // past s sits just on it, and 1.5 s lies halfway to the second step.
    const int below = 1000, onStep = int(std::ceil(s * 65535.0f)), between = int(1.5f * s * 65535.0f);
    EXPECT_FLOAT_EQ(MP_SharedLUT[below], 0.005f);
    EXPECT_NEAR(MP_SharedLUT[onStep], 0.995f, 1e-4f);
    EXPECT_NEAR(MP_SharedLUT[between], 0.99f / 1.5f + 0.005f, 1e-3f);
    for (int i : {0, 1, below, onStep, between, 40000, 65535})
        EXPECT_EQ(MP_SharedLUT[i], staircase(i, s)) << i;
}

TEST_F(ArtTone, PosterizeGreyRampFallsIntoFourBands)
{
    const int w = 256, h = 2;
    // A grey ramp of 0..65535 across the 256 columns.
    const Image src = kit::make(w, h, [](int x, int, int) { return x * 257; });
    RecordBuilder pb = art_tone::posterizeRecord(0.0f);
    const MP_Params& p = pb.record();
    const Image out = run("MP_calcPixelPosterize", src, w, h, p);
    const float s = 0.3f * 0.99f + 0.005f;
    // The same 14-bit weights the table is indexed with.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    std::set<int> bands;
    for (int x = 0; x < w; ++x) {
        const uint16_t* v = pixel(src, w, x, 0);
        const int idx = (wr * v[0] + wg * v[1] + wb * v[2]) >> 14;
        const float f = staircase(idx, s);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(pixel(out, w, x, 1)[c], uint16_t(int(std::min(float(v[c]) * f, 65535.0f)))) << x;
        // What is left after the 0.005 share: 0.99 x a multiple of the step.
        const float level = (float(pixel(out, w, x, 0)[0]) - 0.005f * float(v[0])) / 65535.0f / (0.99f * s);
        EXPECT_NEAR(level, std::round(level), 2e-3f) << x;
        bands.insert(int(std::round(level)));
    }
    // With s ≈ 0.302 the ramp crosses three steps, so exactly the levels 0 to 3 appear.
    EXPECT_EQ(bands, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(ArtTone, PosterizeIndexZeroTurnsBlackAndHeavyWeightsStayInTheTable)
{
    const Image src = kit::constant(3, 2, 3, 0, 0); // luminance index 0
    const Image out = run("MP_calcPixelPosterize", src, 3, 2, art_tone::posterizeRecord().record());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0; }));

    // Weights summing to 3 would index far past the table; the index is held.
    RecordBuilder b = art_tone::posterizeRecord(1.0f);
    // Weights summing to 3 would give white an index near 3 × 65535.
    b.lumWeights(1.0f, 1.0f, 1.0f);
    const Image white = kit::constant(3, 2, 65535, 65535, 65535);
    const Image held = run("MP_calcPixelPosterize", white, 3, 2, b.record());
    // Step slider 1 gives s = 0.005, and the index held at 65535 yields this value.
    const uint16_t expect = uint16_t(int(std::min(65535.0f * staircase(65535, 0.005f), 65535.0f)));
    EXPECT_TRUE(std::all_of(held.begin(), held.end(), [&](uint16_t v) { return v == expect; }));
}

// ---- Pop-Art ---------------------------------------------------------------------------

TEST_F(ArtTone, PopartCellsTurnTheHue)
{
    const int w = 40, h = 40;
    const Image red = kit::constant(w, h, 60000, 0, 0);
    // One cell at "Anzahl" 0: -144 degrees plus the hue slider (+36 at 0.6).
    {
        const Image out = run("MP_calcPixelPopart", red, w, h, art_tone::popartRecord(0.0f, 0.6f).record());
        for (int y = 0; y < h; y += 13)
            for (int x = 0; x < w; x += 13)
                EXPECT_LT(angleDistance(hueOf(pixel(out, w, x, y)), -144.0f + 36.0f), 0.5f) << x << "," << y;
    }
    // The defaults: four cells turned by -144, -72, 0 and 72 degrees.
    {
        const Image out = run("MP_calcPixelPopart", red, w, h, art_tone::popartRecord().record());
        const struct
        {
            int x, y;
            float hue;
        } cells[] = {{10, 10, -144.0f}, {30, 10, -72.0f}, {10, 30, 0.0f}, {30, 30, 72.0f}};
        for (const auto& c : cells)
            EXPECT_LT(angleDistance(hueOf(pixel(out, w, c.x, c.y)), c.hue), 0.5f) << c.x << "," << c.y;
    }
    // "Anzahl" 1: ten by ten cells, each 0.8 / 100 of a turn further.
    {
        const Image out = run("MP_calcPixelPopart", red, w, h, art_tone::popartRecord(1.0f).record());
        std::set<int> hues;
        for (int cy = 0; cy < 10; ++cy)
            for (int cx = 0; cx < 10; ++cx) {
                // Cell index cx + 10 cy turns by 0.008 of a turn each, starting from -0.4 turns:
                // cell 0 sits at -144 degrees and cell 99 at 141.1.
                const float expect = (float(cx + 10 * cy) * 0.008f - 0.4f) * 360.0f;
                const float hue = hueOf(pixel(out, w, cx * 4 + 2, cy * 4 + 2));
                EXPECT_LT(angleDistance(hue, expect), 0.5f) << cx << "," << cy;
                // Hues are rounded to tenths of a degree so that the distinct hues can be counted.
                hues.insert(int(std::lround(hue * 10.0f)));
            }
        // All hundred cells must land on different hues.
        EXPECT_EQ(hues.size(), 100u);
    }
}

TEST_F(ArtTone, PopartKeepsBlackAndColoursAGreyWithAPositiveSaturation)
{
    const int w = 8, h = 6;
    const Image black = kit::constant(w, h, 0, 0, 0);
    // A saturation argument of 1 still leaves black black.
    const Image out = run("MP_calcPixelPopart", black, w, h, art_tone::popartRecord(0.0f, 0.5f, 1.0f).record());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 0; }));

    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    const Image tinted = run("MP_calcPixelPopart", grey, w, h, art_tone::popartRecord(0.0f, 0.5f, 1.0f).record());
    const uint16_t* c = pixel(tinted, w, 3, 3);
    // Grey must gain a spread of more than 10000 between channels and take cell 0's hue, which is
    // -144 degrees at hue slider 0.5.
    EXPECT_GT(int(std::max({c[0], c[1], c[2]})) - int(std::min({c[0], c[1], c[2]})), 10000);
    EXPECT_LT(angleDistance(hueOf(c), 0.0f - 144.0f), 0.5f);
}

// ---- Psychedelic -------------------------------------------------------------------

TEST_F(ArtTone, PsychedelicWithoutDistanceTurnsByTheSliderAlone)
{
    const int w = 32, h = 24;
    const Image src = kit::random(w, h, 7);
    // Slider 0.75 with distance 0 must turn each hue by 90 degrees.
    const Image out = run("MP_calcPixelPsycho", src, w, h, art_tone::psychoRecord(0.75f, 0.5f, 0.0f).record());
    int checked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = pixel(src, w, x, y);
            const int mx = std::max({s[0], s[1], s[2]}), mn = std::min({s[0], s[1], s[2]});
            // Dark or nearly grey pixels are skipped, since their hue is unstable.
            if (mx < 16000 || mx - mn < 8000)
                continue;
            ++checked;
            EXPECT_LT(angleDistance(hueOf(pixel(out, w, x, y)), hueOf(s) + 90.0f), 0.5f) << x << "," << y;
        }
    // At least 200 pixels must take part so that the check carries weight.
    EXPECT_GT(checked, 200);
}

TEST_F(ArtTone, PsychedelicMaskingCurveZeroReturnsTheSource)
{
    const int w = 20, h = 14;
    const Image src = kit::random(w, h, 11);
    // A masking curve of 0 gives back kit::rt of the source.
    EXPECT_EQ(run("MP_calcPixelPsycho", src, w, h, art_tone::psychoRecord(0.3f, 0.8f, 0.6f, 0.0f).record()),
              kit::rt(src));
}

// ---- under water -------------------------------------------------------------------

TEST_F(ArtTone, UnderWaterTakesRedThenGreenThenBlue)
{
    const int w = 16, h = 50;
    const Image src = kit::random(w, h, 3, 1000, 65535);
    {
        const Image out = run("MP_calcPixelUnderWater", src, w, h, art_tone::underWaterRecord(0.0f).record());
        // At depth 0 the top row is copied unchanged.
        EXPECT_TRUE(std::equal(src.begin(), src.begin() + w * 3, out.begin()));
        // The last row's depth is 49/50 × 0.2 = 0.196, so red is scaled by 16384 - int(0.294 ×
        // 16384) = 11568 over 16384, while green and blue pass.
        const float d = float(h - 1) / float(h) * 0.2f;
        const int m = 16384 - int(std::clamp(d * 1.5f, 0.0f, 1.0f) * 16384.0f);
        EXPECT_LT(m, 16384);
        for (int x = 0; x < w; ++x) {
            const uint16_t *s = pixel(src, w, x, h - 1), *o = pixel(out, w, x, h - 1);
            EXPECT_EQ(o[0], (s[0] * m) >> 14);
            EXPECT_EQ(o[1], s[1]);
            EXPECT_EQ(o[2], s[2]);
        }
    }
    {
        const Image out = run("MP_calcPixelUnderWater", src, w, h, art_tone::underWaterRecord(1.0f).record());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // At depth 1, red and green go to 0 everywhere.
                EXPECT_EQ(pixel(out, w, x, y)[0], 0);
                EXPECT_EQ(pixel(out, w, x, y)[1], 0);
            }
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(pixel(out, w, x, 0)[2], (pixel(src, w, x, 0)[2] * 4096) >> 14);
    }
}

// ---- black and white ----------------------------------------------------------------

// The Part's disc walk with the percentile picked by sorting the samples.
Image blackWhiteReference(const Image& src, int w, int h, const MP_Params& p, int r, int q, float wp, bool panorama)
{
    std::vector<int> plane(size_t(w) * h);
    const int kr = int(p.lumr * 16384.0f), kg = int(p.lumg * 16384.0f), kb = int(p.lumb * 16384.0f);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = (((kr * src[i * 3] + kg * src[i * 3 + 1] + kb * src[i * 3 + 2]) >> 14) & 0xFFFF) >> 8;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<int> samples;
            // In panorama the first row is clipped to the top. Otherwise rows start at -r and step
            // by q until inside, so sampled rows stay on multiples of q from -r.
            int dy = panorama ? std::max(-r, -y) : -r;
            while (!panorama && y + dy < 0)
                dy += q;
            for (; dy <= std::min(r, h - 1 - y); dy += q) {
                // Half-width of row dy, from the record's table.
                const int L = p.lx[500 + dy];
                int i = -L;
                // Outside panorama, columns likewise step by q from -L to the first one inside the
                // image.
                while (!panorama && x + i < 0)
                    i += q;
                // Panorama takes the full row and wraps its columns; otherwise the row ends at the
                // right edge.
                for (; i <= (panorama ? L : std::min(L, w - 1 - x)); i += q)
                    samples.push_back(plane[size_t(y + dy) * w + (((x + i) % w) + w) % w]);
            }
            std::sort(samples.begin(), samples.end());
            const int n = int(samples.size());
            // The percentile position is floor(n × wp). J is that sample's bin plus 1, or 256 when
            // the position reaches n, as at white point 1.
            const int t = int(float(n) * wp);
            const int J = t < n ? samples[size_t(t)] + 1 : 256;
            const uint16_t* s = &src[(size_t(y) * w + x) * 3];
            const float l = s[0] * 1.5259022e-05f * p.lumr + s[1] * 1.5259022e-05f * p.lumg
                            + s[2] * 1.5259022e-05f * p.lumb;
            // A pixel turns black when J/256 exceeds its float luminance. A flat area at 30000
            // lies in bin 117, and J/256 = 0.461 > 0.458, so it turns black.
            const uint16_t v = float(J) * 0.00390625f > l ? 0 : 65535;
            std::fill_n(&out[(size_t(y) * w + x) * 3], 3, v);
        }
    return out;
}

TEST_F(ArtTone, BlackWhiteMatchesASortingReference)
{
    const int w = 23, h = 17;
    const Image src = kit::random(w, h, 5);
    const float radius = 3.0f / 500.0f;
    for (int q : {1, 2})
        for (bool panorama : {false, true})
            for (float wp : {0.5f, 0.2f}) {
                SCOPED_TRACE(testing::Message() << "q " << q << (panorama ? ", panorama" : "") << ", wp " << wp);
                RecordBuilder b = art_tone::blackWhiteRecord(radius, wp, 1.0f, q);
                // Panorama is set only for the kernel run and reset at once; the reference takes
                // the mode as an argument.
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                const Image out = run("MP_calcPixelBlackWhite", src, w, h, b.record());
                MP_UI_SetPanoramaMode(0);
                // Radius 3 is trimmed to a multiple of q: 3 for q 1 and 2 for q 2.
                const int r = std::max(1, 3 - 3 % q);
                EXPECT_EQ(out, blackWhiteReference(src, w, h, b.record(), r, q, wp, panorama));
            }
}

TEST_F(ArtTone, BlackWhiteFlatAreasAndWhitePoints)
{
    const int w = 12, h = 9;
    // A flat area at white point 0.5 turns black.
    const Image flat = kit::constant(w, h, 30000, 30000, 30000);
    const Image black = run("MP_calcPixelBlackWhite", flat, w, h, art_tone::blackWhiteRecord(0.01f).record());
    EXPECT_TRUE(std::all_of(black.begin(), black.end(), [](uint16_t v) { return v == 0; }));

    // At white point 0 a pixel above the darkest occupied bin turns white; on
    // a ramp in x with a disc wider than the image that is every pixel but
    // those of the darkest bin.
    const Image ramp = kit::make(w, h, [](int x, int, int) { return 2000 + x * 5000; });
    const Image zero = run("MP_calcPixelBlackWhite", ramp, w, h, art_tone::blackWhiteRecord(0.05f, 0.0f).record());
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(pixel(zero, w, x, 4)[0], x == 0 ? 0 : 65535) << x;

    // At white point 1 only pixels of luminance 1 stay white.
    RecordBuilder one = art_tone::blackWhiteRecord(0.01f, 1.0f);
    one.lumWeights(0.25f, 0.5f, 0.25f);
    // Every third diagonal is white, and the rest stay at or below 45000, well under white.
    const Image mixed = kit::make(w, h, [](int x, int y, int) { return (x + y) % 3 == 0 ? 65535 : 1000 + 4000 * x; });
    const Image top = run("MP_calcPixelBlackWhite", mixed, w, h, one.record());
    for (size_t i = 0; i < top.size(); ++i)
        EXPECT_EQ(top[i], mixed[i - i % 3] == 65535 ? 65535 : 0) << i / 3;
}

TEST_F(ArtTone, BlackWhiteMaskZeroAndRadiusAboveTheTable)
{
    const int w = 21, h = 13;
    const Image src = kit::random(w, h, 17);
    // A mask argument of 0 gives back kit::rt of the source.
    EXPECT_EQ(run("MP_calcPixelBlackWhite", src, w, h, art_tone::blackWhiteRecord(0.01f, 0.5f, 0.0f).record()),
              kit::rt(src));

    // A radius of 1000 is held to the table's 500.
    RecordBuilder big = art_tone::blackWhiteRecord(1.0f);
    // Doubling the preview scaling asks for a radius of 1000, and the output must equal the run at
    // 500.
    big.record().previewscalingfactor = 2.0f;
    const Image atLimit = run("MP_calcPixelBlackWhite", src, w, h, art_tone::blackWhiteRecord(1.0f).record());
    EXPECT_EQ(run("MP_calcPixelBlackWhite", src, w, h, big.record()), atLimit);
}

// ---- solarize ----------------------------------------------------------------------

TEST_F(ArtTone, SolarizeFoldsTheLuminanceAndKeepsTheHue)
{
    const int w = 3, h = 1;
    RecordBuilder b = art_tone::solarizeRecord();
    b.lumWeights(0.25f, 0.5f, 0.25f);
    // Luminance 0.3 exactly: channels 0.5, 0.2, 0.3.
    const Image src = {32767, 13107, 19661, 65535, 65535, 65535, 0, 0, 0};
    const Image out = run("MP_calcPixelColorSolarize", src, w, h, b.record());
    const float l = 0.25f * 32767 / 65535.0f + 0.5f * 13107 / 65535.0f + 0.25f * 19661 / 65535.0f;
    // The brightest output channel must be the folded luminance 0.3 × 1.999, with the hue kept
    // within half a degree.
    EXPECT_NEAR(float(std::max({out[0], out[1], out[2]})), l * 1.999f * 65535.0f, 1.0f);
    EXPECT_LT(angleDistance(hueOf(&out[0]), hueOf(&src[0])), 0.5f);
    // Luminance 1 folds to about 0.001.
    for (int c = 3; c < 6; ++c)
        EXPECT_NEAR(out[c], 0.001f * 65535.0f, 2.0f);
    // Black stays black.
    EXPECT_EQ(out[6] + out[7] + out[8], 0);
}

// ---- Sin City ----------------------------------------------------------------------

struct SinCityExpect
{
    // delta is the mean absolute difference between the unit key and pixel directions, w is the
    // weight, kept is the curved colour, and grey is the curve value at the pixel's luminance.
    float delta, w, kept[3], grey;
};

// The grey curve of a record's spline slot 0 at a luminance.
float greyCurve(const MP_Params& p, float l)
{
    // The buffer is static and reused; the table is rebuilt from slot 0 on every call.
    static std::vector<float> table(65536);
    MP_calcSplineLUTFromSlot(0, 65536, table.data(), p.p[0]);
    // Luminance is mapped to a 16-bit index and masked to the table's range.
    return table[size_t(int(l * 65535.0f) & 0xFFFF)];
}

// The key weights from the rules, with the colour curve computed directly.
SinCityExpect sinCityExpect(const uint16_t* px, const float key[3], bool inverse, const MP_Params& p)
{
    const float s[3] = {px[0] * 1.5259022e-05f, px[1] * 1.5259022e-05f, px[2] * 1.5259022e-05f};
    // 0.001 is added to both key and pixel so that black still has a direction.
    float n[3] = {key[0] + 0.001f, key[1] + 0.001f, key[2] + 0.001f};
    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    float v[3] = {s[0] + 0.001f, s[1] + 0.001f, s[2] + 0.001f};
    const float a = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    SinCityExpect e{};
    for (int i = 0; i < 3; ++i)
        e.delta += std::fabs(n[i] / nl - v[i] / a);
    // A red key against a blue of 52000 differs by almost 1 in red and in blue, giving about 2/3 ≈
    // 0.666.
    e.delta *= 0.333333f;
    // This scale makes the cube of ln(1 + s) equal 1 at s = 1.
    const float scale = 1.0f / float(std::pow(std::log(2.0), 3));
    float c[3], sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        c[i] = std::pow(std::log(s[i] + 1.0f), 3.0f) * scale;
        sum += c[i];
    }
    // k restores the source's channel sum; black has a sum of 0 and takes k = 1.
    const float k = sum > 0.0f ? (s[0] + s[1] + s[2]) / sum : 1.0f;
    for (int i = 0; i < 3; ++i)
        e.kept[i] = std::min(c[i] * k, 1.0f);
    e.grey = greyCurve(p, p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]);
    if (!inverse) {
        // Normal mode uses w = (1 - delta)^8, so delta 2/3 gives (1/3)^8 ≈ 0.00015.
        e.w = std::pow(1.0f - e.delta, 8.0f);
    } else {
        // In inverse mode K stays 0 up to delta 1/6, so w = 1 there. Delta 2/3 gives K = 0.6 and w
        // = 0.4^4 = 0.0256.
        const float K = std::max(e.delta * 1.2f - 0.2f, 0.0f);
        e.w = std::pow(1.0f - K, 4.0f);
    }
    return e;
}

void expectSinCity(const uint16_t* out, const SinCityExpect& e, bool inverse)
{
    for (int i = 0; i < 3; ++i) {
        // Normal mode gives w to the kept colour and 1 - w to grey; inverse mode gives w to grey.
        const float v = inverse ? (1.0f - e.w) * e.kept[i] + e.w * e.grey : e.kept[i] * e.w + (1.0f - e.w) * e.grey;
        EXPECT_NEAR(out[i], v * 65535.0f, 3.0f) << i;
    }
}

TEST_F(ArtTone, SinCityKeepsTheKeyAndGreysTheRest)
{
    const float key[3] = {1.0f, 0.0f, 0.0f};
    // In the key direction, and pure blue (delta near 2/3).
    const Image src = {65535, 0, 0, 0, 0, 52000};
    RecordBuilder b = art_tone::sinCityRecord(key[0], key[1], key[2]);
    for (bool inverse : {false, true}) {
        const char* name = inverse ? "MP_calcPixelInvSinCity" : "MP_calcPixelSinCity";
        const Image out = run(name, src, 2, 1, b.record());
        const SinCityExpect onKey = sinCityExpect(&src[0], key, inverse, b.record());
        const SinCityExpect far = sinCityExpect(&src[3], key, inverse, b.record());
        EXPECT_NEAR(onKey.delta, 0.0f, 1e-5f);
        EXPECT_NEAR(far.delta, 2.0f / 3.0f, 2e-3f);
        if (!inverse) {
            EXPECT_NEAR(onKey.w, 1.0f, 1e-4f);
            EXPECT_LT(far.w, 0.0002f);
        } else {
            EXPECT_NEAR(onKey.w, 1.0f, 1e-4f); // fully grey
            EXPECT_NEAR(far.w, 0.026f, 0.001f);
        }
        expectSinCity(&out[0], onKey, inverse);
        expectSinCity(&out[3], far, inverse);
    }
}

TEST_F(ArtTone, InverseSinCityGreysNearColoursAndBlackTakesTheCurveAtZero)
{
    const int w = 40, h = 30;
    const Image src = kit::random(w, h, 21);
    // The key the test assumes for sinCityRecord's defaults.
    const float key[3] = {0.43f, 0.2f, 0.2f};
    RecordBuilder keyed = art_tone::sinCityRecord();
    const Image out = run("MP_calcPixelInvSinCity", src, w, h, keyed.record());
    int near = 0;
    for (int i = 0; i < w * h; ++i) {
        const SinCityExpect e = sinCityExpect(&src[size_t(i) * 3], key, true, keyed.record());
        // Colours with delta below 1/6 take K = 0 and w = 1, so their inverse output is pure grey.
        // The 1e-3 margin leaves out borderline pixels.
        if (e.delta > 1.0f / 6.0f - 1e-3f)
            continue;
        ++near;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[size_t(i) * 3 + c], e.grey * 65535.0f, 3.0f) << i;
    }
    // At least one pixel must be near enough to check.
    EXPECT_GT(near, 0);

    // Black on a grey curve lifted to 0.3: (1 - w) g and w g.
    const Image black(3, 0);
    RecordBuilder lifted = art_tone::sinCityRecord();
    art_tone::flatCurve(lifted, 0, 0.3f);
    for (bool inverse : {false, true}) {
        const Image o =
            run(inverse ? "MP_calcPixelInvSinCity" : "MP_calcPixelSinCity", black, 1, 1, lifted.record());
        const SinCityExpect e = sinCityExpect(black.data(), key, inverse, lifted.record());
        EXPECT_NEAR(e.grey, 0.3f, 1e-6f);
        // Black's kept colour is 0, since every c is 0, so only the grey share of 0.3 remains.
        const float v = inverse ? e.w * 0.3f : (1.0f - e.w) * 0.3f;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(o[c], v * 65535.0f, 2.0f) << inverse;
    }
}

TEST_F(ArtTone, SinCityBlendClampsBeforeTheAreaMask)
{
    const int w = 30, h = 20;
    const Image src = kit::random(w, h, 31, 20000, 60000);
    RecordBuilder plainRecord = art_tone::sinCityRecord();
    const Image effect = run("MP_calcPixelSinCity", src, w, h, plainRecord.record());
    RecordBuilder b = art_tone::sinCityRecord();
    MaskSetValues m;
    m.width = 0.6f;
    m.height = 0.6f;
    m.sharpness = 0.2f;
    // Blend mode 6 at 100 goes in combo slot 2, with a soft 0.6 × 0.6 area mask in slot 3.
    b.combo(2, 6.0f, 100.0f).maskSet(3, 0, m);
    const Image out = run("MP_calcPixelSinCity", src, w, h, b.record());
    int partial = 0, clamped = 0;
    for (int y = 0; y < h; ++y) {
        // Opacity is read per row and column through the geometry helpers after the run.
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            const float a = MP_geometryOpacity(x, row);
            const size_t i = (size_t(y) * w + x) * 3;
            // The negated test counts both zero and NaN opacity as outside, and there the source
            // must pass unchanged.
            if (!(a > 0.0f)) {
                EXPECT_TRUE(std::equal(src.begin() + i, src.begin() + i + 3, out.begin() + i));
                continue;
            }
            float S[3], E[3];
            for (int c = 0; c < 3; ++c) {
                S[c] = src[i + c] * 1.5259022e-05f;
                E[c] = effect[i + c] * 1.5259022e-05f;
            }
            // Applies blend method 6 to the effect; E is overwritten with the blended value.
            MP_calcLayerMethod(S, E, 6);
            for (int c = 0; c < 3; ++c) {
                // Counts channels where the blend exceeds 1 at partial opacity; only these cases
                // tell clamping before the mix from clamping after it.
                clamped += E[c] > 1.0f && a < 1.0f;
                // The blend is clamped first and then mixed by opacity.
                const float v = (1.0f - a) * S[c] + a * std::clamp(E[c], 0.0f, 1.0f);
                EXPECT_NEAR(out[i + c], v * 65535.0f, 3.0f) << x << "," << y;
            }
            partial += a < 1.0f;
        }
    }
    EXPECT_GT(partial, 0);
    // Both counts must be nonzero, so that the mask's soft edge and the clamp really take part.
    EXPECT_GT(clamped, 0);
}

// ---- border ------------------------------------------------------------------------

// Rows (or columns) from each edge, along the middle line, that hold the frame colour.
struct Thickness
{
    int top = 0, bottom = 0, left = 0, right = 0;
};

// Walks the middle column from the top and from the bottom, and the middle row from each side,
// counting pixels that carry the frame grey on all channels.
Thickness frameThickness(const Image& out, int w, int h, uint16_t frame)
{
    auto isFrame = [&](int x, int y) {
        const uint16_t* p = pixel(out, w, x, y);
        return p[0] == frame && p[1] == frame && p[2] == frame;
    };
    Thickness t;
    while (t.top < h && isFrame(w / 2, t.top))
        ++t.top;
    while (t.bottom < h && isFrame(w / 2, h - 1 - t.bottom))
        ++t.bottom;
    while (t.left < w && isFrame(t.left, h / 2))
        ++t.left;
    while (t.right < w && isFrame(w - 1 - t.right, h / 2))
        ++t.right;
    return t;
}

TEST_F(ArtTone, BorderThicknessFollowsTheLongerSide)
{
    {
        const int w = 3000, h = 2000;
        const Image src = kit::constant(w, h, 20000, 20000, 20000);
        const Thickness t = frameThickness(run("MP_calcPixelBorder", src, w, h,
                                               art_tone::borderRecord(0.4f, 0.0f).record()),
                                           w, h, 65535);
        // 0.001 x 3000 = 3 pixels; the rows where the term lands on 0 fall
        // either way in single precision.
        for (int side : {t.top, t.bottom, t.left, t.right}) {
            EXPECT_GE(side, 2);
            EXPECT_LE(side, 4);
        }
        // The four sides together must give 11 to 13 rows.
        EXPECT_EQ(t.top + t.bottom + t.left + t.right >= 11 && t.top + t.bottom + t.left + t.right <= 13, true);
    }
    const Image landscape = kit::constant(300, 200, 20000, 20000, 20000);
    const Image portrait = kit::constant(200, 300, 20000, 20000, 20000);
    RecordBuilder pb = art_tone::borderRecord(0.0f, 0.1f);
    const MP_Params& p = pb.record();
    const Thickness a = frameThickness(run("MP_calcPixelBorder", landscape, 300, 200, p), 300, 200, 65535);
    const Thickness b = frameThickness(run("MP_calcPixelBorder", portrait, 200, 300, p), 200, 300, 65535);
    // Width slider 0.1 gives 300 × (0.1 × 0.32 + 0.001) = 9.9, about 10 rows, taken from the
    // longer side in both orientations.
    EXPECT_NEAR(a.top, 300 * (0.1f * 0.32f + 0.001f), 1.01f);
    for (int side : {a.top, a.bottom, a.left, a.right, b.top, b.bottom, b.left, b.right})
        EXPECT_NEAR(side, a.top, 1);
}

TEST_F(ArtTone, BorderWithoutRoundingCopiesTheInside)
{
    const int w = 60, h = 40;
    const Image src = kit::random(w, h, 41);
    const Image out = run("MP_calcPixelBorder", src, w, h, art_tone::borderRecord(0.0f, 0.2f, 0.2f, 0.4f, 0.6f).record());
    // The frame colour comes from the three colour sliders: 0.2, 0.4 and 0.6.
    const uint16_t frame[3] = {uint16_t(int(0.2f * 65535.0f)), uint16_t(int(0.4f * 65535.0f)),
                               uint16_t(int(0.6f * 65535.0f))};
    int inside = 0;
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* o = &out[size_t(i) * 3];
        const bool isSource = std::equal(o, o + 3, &src[size_t(i) * 3]);
        inside += isSource;
        // Without rounding, every pixel is either the source or the frame colour, with nothing in
        // between.
        EXPECT_TRUE(isSource || std::equal(o, o + 3, frame)) << i;
    }
    // Some of the inside must remain visible.
    EXPECT_GT(inside, 0);
}

TEST_F(ArtTone, BorderAtFullWidth)
{
    RecordBuilder pb = art_tone::borderRecord(0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    const MP_Params& p = pb.record();
    const Image wide = kit::constant(400, 200, 30000, 30000, 30000);
    const Image all = run("MP_calcPixelBorder", wide, 400, 200, p);
    // At width 1 each side is 400 × 0.321 ≈ 128 pixels, more than half of the 200 rows, so the
    // black frame covers everything.
    EXPECT_TRUE(std::all_of(all.begin(), all.end(), [](uint16_t v) { return v == 0; }));

    const int w = 3000, h = 2000;
    const Image src = kit::constant(w, h, 30000, 30000, 30000);
    const Image out = run("MP_calcPixelBorder", src, w, h, p);
    int strip = 0;
    for (int y = 0; y < h; ++y)
        strip += pixel(out, w, w / 2, y)[0] == 30000;
    // At 3000 × 2000 each side is 3000 × 0.321 ≈ 963 rows, leaving 2000 - 2 × 963 = 74 source
    // pixels in the middle column.
    EXPECT_NEAR(strip, 74, 2);
}

} // namespace

} // namespace artistic_tone_colour_test
