// The banded blend pass of kernel drivers.
#include "PixelTestFixture.h"
#include "AddressSpaceLimit.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace blend_pass_test {

namespace {
// Every image here is W x H pixels with three interleaved uint16_t samples per pixel, so a buffer
// holds 97 * 61 * 3 = 17751 samples.
constexpr int W = 97;
constexpr int H = 61;
// Row indices into MP_Params::p: the blend record sits in row blendSlot and the area-mask sets in
// row geometrySlot, and both indices are passed to MP_calcBlendPass.
constexpr int blendSlot = 6;
constexpr int geometrySlot = 7;

using Image = std::vector<uint16_t>;

// Each sample is the low 16 bits of one mt19937 draw, so a given seed always yields the same image
// and different seeds keep source and effect apart.
Image randomImage(unsigned seed)
{
    std::mt19937 rng(seed);
    Image im(size_t(W) * H * 3);
    for (uint16_t& v : im)
        v = uint16_t(rng() & 0xffff);
    return im;
}

// The blend mode goes in column 0 of the blend row and the opacity, in percent (0 to 100 in these
// tests), in column 1.
MP_Params blendRecord(float mode, float opacityPercent)
{
    MP_Params p;
    // The memset zeroes every row, so the geometry row holds no mask set unless one is added
    // later; NoBlendCopiesTheEffect depends on that zeroed row giving full cover.
    std::memset(&p, 0, sizeof p);
    p.p[blendSlot][0] = mode;
    p.p[blendSlot][1] = opacityPercent;
    return p;
}

// Writes mask sets 0, 1, 2 and 5 into the geometry row and leaves sets 3 and 4 as blendRecord
// zeroed them.
void fourMasks(MP_Params& p)
{
    setMaskSet(p, geometrySlot, 0, 1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f);
    setMaskSet(p, geometrySlot, 1, 1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.7f, 0.3f);
    setMaskSet(p, geometrySlot, 2, 2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f);
    setMaskSet(p, geometrySlot, 5, 1, 0.1f, 0.4f, 0.1f, 0.9f, 1.0f, 0.1f, 0.5f);
}

// With inPlace, the destination starts as a copy of the source and the source pointer is aimed at
// that copy, so the pass reads and writes one buffer; otherwise the destination starts zeroed.
Image runPass(const Image& source, const Image& effect, const MP_Params& p, bool inPlace = false)
{
    Image dst = inPlace ? source : Image(source.size(), 0);
    MP_BlendImages im;
    im.source = inPlace ? dst.data() : source.data();
    im.effect = effect.data();
    im.destination = dst.data();
    // EXPECT_EQ only records a failure, so the buffer is returned either way and the caller's
    // comparison still runs.
    EXPECT_EQ(MP_calcBlendPass(W, H, im, &p, blendSlot, geometrySlot), MP_SUCCESS);
    return dst;
}

class BlendPass : public PixelEngineTest
{
};
} // namespace

// With opacity 0 the output must equal the source, for four modes, out of place and in place, and
// with masks present.
TEST_F(BlendPass, OpacityZeroKeepsEverySample)
{
    Image source(size_t(W) * H * 3, 257);
    const Image effect = randomImage(1);
    for (float mode : {0.0f, 3.0f, 12.0f, 54.0f}) {
        MP_Params p = blendRecord(mode, 0.0f);
        EXPECT_EQ(runPass(source, effect, p), source) << mode;
        EXPECT_EQ(runPass(source, effect, p, true), source) << mode;
        // p is rebuilt by blendRecord at the top of each iteration, so the masks added here affect
        // only the third check of that mode.
        fourMasks(p);
        EXPECT_EQ(runPass(source, effect, p), source) << mode;
    }
}

// Mode 0 at 100 % with no masks must give the effect exactly, including when the source buffer is
// also the destination.
TEST_F(BlendPass, NoBlendCopiesTheEffect)
{
    const Image source = randomImage(1);
    Image effect(source.size(), 257);
    const MP_Params p = blendRecord(0.0f, 100.0f);
    EXPECT_EQ(runPass(source, effect, p), effect);
    EXPECT_EQ(runPass(source, effect, p, true), effect);
}

TEST_F(BlendPass, MaskOpacityZeroKeepsSourceAndFullCoverKeepsEffect)
{
    const Image source = randomImage(2);
    const Image effect = randomImage(3);
    MP_Params p = blendRecord(0.0f, 100.0f);
    // A hard-edged positive set in the middle: outside it the source, inside its core the effect.
    setMaskSet(p, geometrySlot, 0, 1, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, 48.0f / 97.0f, 30.0f / 61.0f);
    const Image out = runPass(source, effect, p);
    // The pass leaves the tables prepared: compare against the opacity of each pixel.
    int outside = 0, full = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t(y) * W + x) * 3;
            // Opacity is evaluated per pixel after the pass; pixels whose opacity lies strictly
            // between 0 and 1 are skipped, and only the two ends are checked exactly.
            const float a = MP_calcGeometryMethodOpacity(x, y, W, H, geometrySlot, &p);
            const Image* expected = a <= 0.0f ? &source : (a >= 1.0f ? &effect : nullptr);
            if (!expected)
                continue;
            (a <= 0.0f ? outside : full) += 1;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out[i + c], (*expected)[i + c]) << x << "," << y;
        }
    // More than half of the 5917 pixels, that is more than 2958, must lie fully outside the set.
    EXPECT_GT(outside, W * H / 2);
    EXPECT_GE(full, 1);
}

// Both images are flat, so every output sample must hold the same value.
TEST_F(BlendPass, ModeResultStoredByTruncation)
{
    const Image source(size_t(W) * H * 3, 32768);
    const Image effect(size_t(W) * H * 3, 16384);
    const MP_Params p = blendRecord(3.0f, 100.0f);
    const Image out = runPass(source, effect, p);
    // Normalised inputs are about 0.5 and 0.25; their product times 65535 is 32768 * 16384 /
    // 65535, about 8192.125, which converts to 8192.
    const float b = 32768 * MP_INV65535, e = 16384 * MP_INV65535;
    // The expected value is the product of the normalised samples, so mode 3 is checked as a
    // multiply at full opacity.
    const uint16_t expected = uint16_t(b * e * 65535.0f);
    for (uint16_t v : out)
        ASSERT_EQ(v, expected);
}

TEST_F(BlendPass, SameResultForEveryThreadCountAndInPlace)
{
    const Image source = randomImage(4);
    const Image effect = randomImage(5);
    MP_Params p = blendRecord(12.0f, 60.0f);
    fourMasks(p);
    // Snapshot of the record, so the memcmp below can show that the pass leaves its parameters
    // unchanged.
    const MP_Params before = p;
    startEngine(1);
    const Image one = runPass(source, effect, p);
    startEngine(7);
    // The seven-thread run, out of place and in place, must match the one-thread result sample for
    // sample.
    EXPECT_EQ(runPass(source, effect, p), one);
    EXPECT_EQ(runPass(source, effect, p, true), one);
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
    // Guards against a pass that changes nothing, which would make the equality checks above
    // meaningless.
    EXPECT_NE(one, source);
}

TEST_F(BlendPass, NullBuffersRefused)
{
    const MP_Params p = blendRecord(1.0f, 100.0f);
    // Left default-constructed, and the pass is expected to refuse it with MP_ZEROPOINTER.
    MP_BlendImages im;
    EXPECT_EQ(MP_calcBlendPass(W, H, im, &p, blendSlot, geometrySlot), MP_ZEROPOINTER);
}


TEST_F(BlendPass, FailedMaskTablesWriteNothing)
{
    // Tall enough that each set's weight table needs 8 MB.
    constexpr int w = 4, h = 1000000;
    // Four million pixels of three samples: 12 million samples, 24 MB per buffer.
    const std::vector<uint16_t> source(size_t(w) * h * 3, 1000);
    std::vector<uint16_t> dst(source.size(), 7);
    MP_Params p = blendRecord(3.0f, 50.0f);
    fourMasks(p);
    MP_BlendImages im;
    im.source = source.data();
    im.effect = source.data();
    im.destination = dst.data();
    int result = 0;
    {
        AddressSpaceLimit limit(24u << 20);
        if (!limit.active())
            GTEST_SKIP() << AddressSpaceLimit::skipReason();
        result = MP_calcBlendPass(w, h, im, &p, blendSlot, geometrySlot);
    }
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    // On MP_OUTOFMEMORY every destination sample must still hold the fill value 7.
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
    // Once memory is there again, the same call succeeds.
    EXPECT_EQ(MP_calcBlendPass(w, h, im, &p, blendSlot, geometrySlot), MP_SUCCESS);
    // The successful call must have overwritten at least one sample.
    EXPECT_FALSE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
}

} // namespace blend_pass_test
