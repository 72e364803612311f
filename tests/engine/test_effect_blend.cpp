// The ten effect-blend names and the frame's finish of kernels that draw an
// effect image of their own.
#include "KernelRecordBuilder.h"
#include "KernelRunCheck.h"
#include "PixelTestFixture.h"
#include "PixelTestSupport.h"
#include "TextureSlotFixture.h"

#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/steps/MP_EffectBlend.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace effect_blend_test {

namespace {
// Pairs a label with a blend function and the record slot whose mask set that function is given.
// "4" and "4b", "5" and "5b", and "7" and "7b" share a slot.
struct Name
{
    const char* name;
    MP_EffectBlendName call;
    int slot;
};

// The ten entries are built once, as a function-local static.
const std::vector<Name>& names()
{
    static const std::vector<Name> n = {
        {"2", MP_calcEffectBlendSlice2, 2},   {"3", MP_calcEffectBlendSlice3, 3},
        {"4", MP_calcEffectBlendSlice4, 4},   {"4b", MP_calcEffectBlendSlice4b, 4},
        {"5", MP_calcEffectBlendSlice5, 5},   {"5b", MP_calcEffectBlendSlice5b, 5},
        {"6", MP_calcEffectBlendSlice6, 6},   {"7", MP_calcEffectBlendSlice7, 7},
        {"7b", MP_calcEffectBlendSlice7b, 7}, {"8", MP_calcEffectBlendSlice8, 8},
    };
    return n;
}

// Layer mode and opacity live in slot 0 for every record here, apart from the slot that holds the
// mask set.
constexpr int comboSlot = 0;
// The same mask values are placed in whichever slot a name reads, so the names' records differ
// only in that slot.
const MaskSetValues maskSet{1.0f, 0.6f, 0.5f, 0.4f, 0.3f, 0.9f, 0.45f, 0.55f};

// Layer mode 12 at 70 % and one area-mask set in the name's slot.
std::unique_ptr<MP_Params> recordFor(int slot)
{
    RecordBuilder b;
    b.combo(comboSlot, 12.0f, 70.0f).maskSet(slot, 0, maskSet);
    return b.build();
}

// Bundles the three pointers the blend names take. The destination may alias the source or the
// effect image, as the tests below do.
MP_BlendImages images(const uint16_t* source, const uint16_t* effect, uint16_t* destination)
{
    MP_BlendImages im;
    im.source = source;
    im.effect = effect;
    im.destination = destination;
    return im;
}

using EffectBlend = PixelEngineTest;
} // namespace

// With each name reading its own slot, all ten must give identical bytes. The shared result must
// differ from both the source and the effect image, so a plain copy of either cannot pass.
TEST_F(EffectBlend, TheTenNamesGiveTheSameBytesForTheirSlot)
{
    const int w = 45, h = 33;
    const Image src = noiseRGB48(w, h, 21);
    const Image eff = rampRGB48(w, h);
    Image first;
    for (const Name& n : names()) {
        const auto p = recordFor(n.slot);
        Image out(src.size(), 1);
        ASSERT_EQ(n.call(w, h, images(src.data(), eff.data(), out.data()), p.get(), comboSlot), MP_SUCCESS)
            << n.name;
        // The first name's output becomes the reference that the other nine, and each in-place
        // run, are compared with.
        if (first.empty()) {
            first = out;
            EXPECT_NE(first, src);
            EXPECT_NE(first, eff);
        } else {
            EXPECT_EQ(out, first) << n.name;
        }
        // The target may be the source or the effect image itself.
        Image inSource = src;
        ASSERT_EQ(n.call(w, h, images(inSource.data(), eff.data(), inSource.data()), p.get(), comboSlot), 0);
        EXPECT_EQ(inSource, first) << n.name << " into the source";
        Image inEffect = eff;
        ASSERT_EQ(n.call(w, h, images(src.data(), inEffect.data(), inEffect.data()), p.get(), comboSlot), 0);
        EXPECT_EQ(inEffect, first) << n.name << " into the effect";
    }
}

TEST_F(EffectBlend, ANameReadsOnlyItsOwnSlot)
{
    // A set in slot 3 acts for the name of slot 3 and not for that of slot 8.
    const int w = 40, h = 30;
    const Image src = noiseRGB48(w, h, 2);
    // The constant effect colour is far from the noisy source, so the two names' outputs differ
    // clearly where the slot-3 set applies.
    const Image eff = constantRGB48(w, h, 60000, 100, 30000);
    const auto p = recordFor(3);
    Image own(src.size()), other(src.size());
    ASSERT_EQ(MP_calcEffectBlendSlice3(w, h, images(src.data(), eff.data(), own.data()), p.get(), comboSlot), 0);
    ASSERT_EQ(MP_calcEffectBlendSlice8(w, h, images(src.data(), eff.data(), other.data()), p.get(), comboSlot), 0);
    EXPECT_NE(own, other);
    // Outside the shape the own name keeps the source words.
    EXPECT_TRUE(std::equal(own.begin(), own.begin() + 3, src.begin()));
}

// Each name must give the same bytes whatever the thread count and whether it writes in place or
// to a separate buffer. The source varies per call while the effect image stays fixed, and 700
// rows give a tall image.
TEST_F(EffectBlend, EveryNameIsIndependentOfThreadsAndBuffers)
{
    const int w = 31, h = 700;
    const Image src = noiseRGB48(w, h, 4);
    const Image eff = noiseRGB48(w, h, 5);
    for (const Name& n : names()) {
        const auto p = recordFor(n.slot);
        const Image result = expectThreadAndPlaceIndependent(
            [&](const uint16_t* s, uint16_t* d) {
                return n.call(w, h, images(s, eff.data(), d), p.get(), comboSlot);
            },
            src, p.get());
        // An empty result would mean the helper returned no reference image.
        EXPECT_FALSE(result.empty()) << n.name;
    }
}

// Layer mode 0.5 at 100 % with no mask set: finishEffect must write the effect image unchanged
// into out.
TEST_F(EffectBlend, FinishCopiesTheEffectWhenNothingBlends)
{
    const int w = 20, h = 12;
    const Image src = noiseRGB48(w, h, 6);
    const Image eff = noiseRGB48(w, h, 7);
    RecordBuilder b;
    b.combo(comboSlot, 0.5f, 100.0f);
    Image out(src.size());
    ASSERT_EQ(mp_artistic::finishEffect(MP_calcEffectBlendSlice4, comboSlot, 4, w, h, src.data(), eff.data(),
                                        out.data(), &b.record()),
              0);
    EXPECT_EQ(out, eff);
}

// The reference comes from calling the slot-6 name directly with the mask set announced.
// finishEffect then gets the same record with geometry_needed cleared, must produce the same
// bytes, and must leave the flag at 0.
TEST_F(EffectBlend, FinishBlendsWithTheMasksInItsSlotEvenWhenTheRecordDoesNotAnnounceThem)
{
    const int w = 50, h = 40;
    const Image src = noiseRGB48(w, h, 8);
    const Image eff = rampRGB48(w, h);
    const auto announced = recordFor(6);
    Image expected(src.size());
    ASSERT_EQ(MP_calcEffectBlendSlice6(w, h, images(src.data(), eff.data(), expected.data()), announced.get(),
                                       comboSlot),
              0);

    auto silent = recordFor(6);
    silent->geometry_needed = 0;
    Image out(src.size());
    ASSERT_EQ(mp_artistic::finishEffect(MP_calcEffectBlendSlice6, comboSlot, 6, w, h, src.data(), eff.data(),
                                        out.data(), silent.get()),
              0);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(silent->geometry_needed, 0);
}

// For 6 and then 3 bytes per pixel, a TestTextureSlot fills slot 17 at 8 x 5 with that depth.
// After its scope ends, the slot's data must be null again.
TEST_F(EffectBlend, TextureSlotHelperFillsAndEmptiesTheSlot)
{
    for (int bpp : {6, 3}) {
        {
            TestTextureSlot slot(17, 8, 5, bpp);
            ASSERT_TRUE(slot.ready());
            EXPECT_EQ(MP_UI_GetTextureWidth(17), 8);
            EXPECT_EQ(MP_UI_GetTextureHeight(17), 5);
            EXPECT_EQ(MP_TextureSlotTable[17].bytesPerPixel, bpp);
        }
        EXPECT_EQ(MP_UI_GetTextureData(17), nullptr);
    }
}

TEST_F(EffectBlend, NormalModeMixWithoutMasksFollowsTheBlendArithmetic)
{
    // Sizes with and without a partial chunk at the end of a band.
    for (auto [w, h] : {std::pair{32, 9}, std::pair{33, 7}, std::pair{1, 1}}) {
        const Image src = noiseRGB48(w, h, 30);
        const Image eff = noiseRGB48(w, h, 31);
        for (float opacity : {70.0f, 0.5f, 99.9f}) {
            RecordBuilder b;
            b.combo(comboSlot, 0.0f, opacity);
            // Opacity is a percentage, so 70 becomes 0.7 and 0.5 becomes 0.005.
            const float o = opacity * 0.01f;
            Image expected(src.size());
            // Expected words follow the normal mix S*(1-o) + E*o on normalised values, clamped to
            // 0..1, scaled by 65535 and truncated. For example, S = 0, E = 1 and o = 0.7 give
            // 45874.5, which truncates to 45874.
            for (size_t i = 0; i < src.size(); ++i) {
                const float S = float(src[i]) * MP_INV65535;
                const float E = float(eff[i]) * MP_INV65535;
                expected[i] = uint16_t(std::clamp(S * (1.0f - o) + E * o, 0.0f, 1.0f) * 65535.0f);
            }
            Image out(src.size());
            ASSERT_EQ(MP_calcEffectBlendSlice5(w, h, images(src.data(), eff.data(), out.data()), &b.record(),
                                               comboSlot),
                      0);
            EXPECT_EQ(out, expected) << w << "x" << h << " at " << opacity;
            // Writing into the source buffer, and then into the effect buffer, must give the same
            // expected bytes as a separate destination.
            Image inSource = src;
            MP_calcEffectBlendSlice5(w, h, images(inSource.data(), eff.data(), inSource.data()), &b.record(),
                                     comboSlot);
            EXPECT_EQ(inSource, expected);
            Image inEffect = eff;
            MP_calcEffectBlendSlice5(w, h, images(src.data(), inEffect.data(), inEffect.data()), &b.record(),
                                     comboSlot);
            EXPECT_EQ(inEffect, expected);
        }
    }
}

} // namespace effect_blend_test
