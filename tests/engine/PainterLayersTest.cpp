// The selective painter's composite and texture layers, against the plain
// scalar reference, on the real engine with its band runner and texture slots.
#include "AddressSpaceLimit.h"
#include "FreeHeapTaken.h"
#include "PainterSceneFixture.h"
#include "TextureSlotFixture.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPComposite.h"
#include "engine/kernels/colormodule/MP_SPTexture.h"
#include "engine/steps/MP_LUT.h"

#include <malloc.h>

#include <cstring>
#include <string>

namespace painter_layers_test {

namespace {
using P = SSePa_MaskParam;

// Texture slot numbers used by these tests; the second is freed in one test to make an empty slot.
constexpr int kSlot = 700;
constexpr int kSecondSlot = 701;

// Texel of the test textures: a diagonal colour pattern with some relief.
int testTexel(int x, int y, int c)
{
    // Precedence makes this (((x x 29 + y x 13) xor (x x y)) x (c + 3)) and 0xFF, always in 0 to
    // 255.
    return ((x * 29 + y * 13) ^ (x * y)) * (c + 3) & 0xFF;
}

// The same texture as a 3-byte slot, or as a 6-byte slot whose high bytes
// hold it (the low bytes carry noise that must not matter).
std::unique_ptr<TestTextureSlot> makeTexture(int slot, int bytes, int w = 37, int h = 23)
{
    // Default size 37 x 23, used by most tests.
    if (bytes == 3)
        return std::make_unique<TestTextureSlot>(slot, w, h, 3, testTexel);
    // Six-byte texel: the 8-bit pattern shifted into the high byte, with (x x 7 + c) and 0xFF as
    // low-byte noise.
    return std::make_unique<TestTextureSlot>(slot, w, h, 6,
                                             [](int x, int y, int c) { return (testTexel(x, y, c) << 8) | ((x * 7 + c) & 0xFF); });
}

std::string capture(const std::function<void()>& call)
{
    ::testing::internal::CaptureStdout();
    call();
    return ::testing::internal::GetCapturedStdout();
}

size_t countOf(const std::string& log, const std::string& what)
{
    size_t count = 0;
    // Searches again from one past each match, so overlapping occurrences are counted too.
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
        ++count;
    return count;
}

// A scene with one composite layer of the given record over the whole image.
void addComposite(PainterScene& s, int n, const SSePa_MaskParam& p, float opacity, int maskValue = -1)
{
    // The overlay has the mask's size and random pixels; its mask and overlay seeds depend on the
    // layer index, so layers differ.
    s.setComposite(n, s.makeMask(maskValue, uint32_t(30 + n)), randomPixels(s.maskSize() * 3, uint32_t(40 + n)), p,
                   opacity);
}
} // namespace

using PainterLayers = PainterEngineTest;

// ---- composite layers -------------------------------------------------------

TEST_F(PainterLayers, CompositeDefaultsStretchTheOverlayUnchangedInColour)
{
    // Mask half the image on each axis, so the overlay is stretched by 2.
    PainterScene s(40, 30, 20, 15, 1); // Mw = W / 2, Mh = H / 2
    addComposite(s, 0, defaultMaskParam(), 1.0f, 65535);
    // Composites only, against the reference with the same group.
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
    EXPECT_EQ(s.result, s.referenceLayers(MP_SP_GROUP_COMPOSITES));
    // After the call the shared integer table holds the layer's curve; it is sampled every 97
    // entries.
    for (int i = 0; i < 65536; i += 97)
        EXPECT_NEAR(MP_SharedIntTable[i], i, 1) << "luminance 1 leaves the curve straight";
    for (int j = 0; j < 30; ++j)
        for (int i = 0; i < 40; ++i) {
            // i = 39 maps to X = 39 x 20 / 40 = 19.5, past the last overlay column 19; likewise j
            // = 29 to Y = 14.5.
            if (i == 39 || j == 29) {
                // Beyond the overlay's last column or row (X = 19.5 > Mw - 1):
                // without tiling the pixel keeps its value.
                const size_t at = (size_t(j) * 40 + size_t(i)) * 3;
                ASSERT_EQ(std::memcmp(&s.result[at], &s.source[at], 6), 0);
                continue;
            }
            int rgb[3];
            MP_sampleBilinearRGB16ToInt(float(i) * 20.0f / 40.0f, float(j) * 15.0f / 30.0f, 20, 15,
                                        s.compositeImages[0].data(), &rgb[0], &rgb[1], &rgb[2]);
            for (int c = 0; c < 3; ++c)
                // The overlay at i x Mw / W, up to the float placement's rounding
                // (a 14-bit sampling weight on each axis) and one curve step.
                ASSERT_NEAR(s.result[(size_t(j) * 40 + size_t(i)) * 3 + size_t(c)], (16383 * rgb[c]) >> 14, 9)
                    << i << "," << j;
        }
}

TEST_F(PainterLayers, CompositeFullOpacityAndMaskGiveTheCurveOfTheOverlay)
{
    SSePa_MaskParam p = defaultMaskParam();
    // Luminance 1.4 bends the curve, so the exact check below compares against its table.
    setParamValue(p, P::eCOM_LUMINANCE, 1.4f);
    PainterScene s(20, 20, 20, 20, 2);
    addComposite(s, 0, p, 1.0f, 65535);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
    const std::vector<int> T = spref::compositeTable(s.job.compositeLuminance[0]);
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i) {
            // The overlay sample where the default placement puts it.
            const float X = ((float(i) * (1.0f / 20.0f) - 0.5f) * 1.0f + 0.5f - 0.0f) * 20.0f;
            const float Y = ((float(j) / 20.0f - 0.5f) * 1.0f + 0.5f - 0.0f) * 20.0f;
            int rgb[3];
            MP_sampleBilinearRGB16ToInt(X, Y, 20, 20, s.compositeImages[0].data(), &rgb[0], &rgb[1], &rgb[2]);
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(s.result[(size_t(j) * 20 + size_t(i)) * 3 + size_t(c)], (16383 * T[size_t(rgb[c])]) >> 14);
        }
    // Every entry of the shared table equals the reference curve after the call.
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(MP_SharedIntTable[i], T[size_t(i)]);
}

TEST_F(PainterLayers, CompositeSaturationZeroGivesAGreyOverlay)
{
    SSePa_MaskParam p = defaultMaskParam();
    setParamValue(p, P::eCOM_SATURATION, 0.0f);
    PainterScene s(24, 18, 24, 18, 3);
    addComposite(s, 0, p, 1.0f, 65535);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
    // Every pixel's three channels equal.
    for (size_t i = 0; i < s.result.size(); i += 3) {
        EXPECT_EQ(s.result[i], s.result[i + 1]);
        EXPECT_EQ(s.result[i], s.result[i + 2]);
    }
    int rgb[3] = {1000, 30000, 60000};
    // The colour adjustment called directly with these arguments also makes the three channels
    // equal.
    MP_SPCompositeAdjustColor(rgb[0], rgb[1], rgb[2], 1024, -1024, &rgb[0], &rgb[1], &rgb[2]);
    EXPECT_EQ(rgb[0], rgb[1]);
    EXPECT_EQ(rgb[1], rgb[2]);
}

TEST_F(PainterLayers, CompositeZoomBelowOneCoversTheMiddleUnlessTiled)
{
    for (bool tiling : {false, true}) {
        SSePa_MaskParam p = defaultMaskParam();
        // 0.8^5 = 0.33, hence a third.
        setParamValue(p, P::eCOM_ZOOM, 0.8f); // magnified by 0.8^5: a third of the image
        p.m_bTiling = tiling;
        PainterScene s(45, 45, 45, 45, 4);
        addComposite(s, 0, p, 1.0f, 65535);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
        EXPECT_EQ(s.result, s.referenceLayers(MP_SP_GROUP_COMPOSITES)) << tiling;
        auto changed = [&](int x, int y) {
            const size_t i = (size_t(y) * 45 + size_t(x)) * 3;
            return std::memcmp(&s.result[i], &s.source[i], 6) != 0;
        };
        // The centre is always covered.
        EXPECT_TRUE(changed(22, 22));
        // Corners and a point near the left edge change only when tiled.
        for (auto [x, y] : {std::pair{0, 0}, {44, 0}, {0, 44}, {44, 44}, {3, 22}})
            EXPECT_EQ(changed(x, y), tiling) << x << "," << y;
    }
}

// Placement and colour settings over their ranges, one table: the layer equals
// the reference exactly; a mask value of 0 never changes a pixel.
TEST_F(PainterLayers, CompositeSettingsMatchTheReference)
{
    struct Case
    {
        float zoom, scrollH, scrollV, luminance, contrast, saturation, aspect;
        bool tiling, autoAspect;
        float opacity;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f, 1.0f, false, false, 0.7f},
        {1.3f, 0.4f, -0.6f, 0.3f, 0.9f, 0.2f, 1.6f, false, false, 1.0f},
        {0.6f, -0.9f, 0.8f, 1.8f, 0.1f, 0.95f, 0.2f, true, false, 0.5f},
        {0.9f, 0.2f, 0.1f, 0.7f, 0.0f, 1.0f, 1.0f, true, true, 0.9f},
        {1.1f, -0.3f, 0.5f, 1.2f, 1.0f, 0.0f, 0.4f, false, true, 0.3f},
    };
    for (const Case& c : cases) {
        SSePa_MaskParam p = defaultMaskParam();
        setParamValue(p, P::eCOM_ZOOM, c.zoom);
        setParamValue(p, P::eCOM_SCROLL_H, c.scrollH);
        setParamValue(p, P::eCOM_SCROLL_V, c.scrollV);
        setParamValue(p, P::eCOM_LUMINANCE, c.luminance);
        setParamValue(p, P::eCOM_CONTRAST, c.contrast);
        setParamValue(p, P::eCOM_SATURATION, c.saturation);
        setParamValue(p, P::eCOM_ASPECT, c.aspect);
        p.m_bTiling = c.tiling;
        p.m_bAutoAspect = c.autoAspect;
        // Image dimensions in the record, set for every case including those with automatic
        // aspect.
        p.m_iImageWidth = 1600;
        p.m_iImageHeight = 900;
        PainterScene s(53, 37, 31, 22, 5);
        // Two layers, 2 with the case's settings and 5 with defaults, both compared with the
        // reference in one call.
        addComposite(s, 2, p, c.opacity);
        addComposite(s, 5, defaultMaskParam(), 0.6f);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
        EXPECT_EQ(s.result, s.referenceLayers(MP_SP_GROUP_COMPOSITES)) << c.zoom << " " << c.aspect;
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 53; ++x) {
                const size_t i = (size_t(y) * 53 + size_t(x)) * 3;
                // Pixels where both layers' masks are 0 must keep the source bit for bit.
                if (spref::maskAt(s.job, s.job.compositeMask[2], x, y) == 0 &&
                    spref::maskAt(s.job, s.job.compositeMask[5], x, y) == 0) {
                    ASSERT_EQ(std::memcmp(&s.result[i], &s.source[i], 6), 0);
                }
            }
    }
}

TEST_F(PainterLayers, CompositeWithoutPlacementLeavesTheImage)
{
    // Zero or negative zoom or aspect, written straight into the job after the record was set.
    for (auto [zoom, aspect] : {std::pair{0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, -0.5f}, {-1.0f, 1.0f}}) {
        PainterScene s(16, 12, 16, 12, 6);
        addComposite(s, 0, defaultMaskParam(), 1.0f, 65535);
        s.job.compositeZoom[0] = zoom;
        s.job.compositeAspect[0] = aspect;
        for (int tiling : {0, 1}) {
            s.job.compositeTiling[0] = tiling;
            // Repeated calls on the same scene; each must still leave the source unchanged.
            ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_COMPOSITES), MP_SUCCESS);
            EXPECT_EQ(s.result, s.source) << zoom << " " << aspect;
        }
    }
}

// ---- texture layers ---------------------------------------------------------

TEST_F(PainterLayers, TextureDefaultTintsMakeIdentityTables)
{
    PainterScene s(20, 20, 20, 20, 7);
    s.setTexture(3, s.makeMask(65535), defaultMaskParam(kSlot), 1.0f);
    // Builds the three float tables for layer 3 directly, without the entry.
    MP_CalcSPPhongTable(&s.job, 3);
    for (int i = 0; i < 65536; ++i) {
        const float u = float(i) / 65535.0f;
        // Each table must be u = i / 65535 within 2e-6.
        ASSERT_NEAR(MP_CurveLUT[i], u, 2e-6f) << i;
        ASSERT_NEAR(MP_SharedFloatTable3[i], u, 2e-6f) << i;
        ASSERT_NEAR(MP_SharedFloatTable4[i], u, 2e-6f) << i;
    }
    // A tint away from neutral bends its channel and lowers the others' exponents.
    SSePa_MaskParam p = defaultMaskParam(kSlot);
    // Red tint 0.2: the red curve leaves the diagonal and another table rises above 0.5 at the
    // midpoint.
    setParamValue(p, P::eTXT_GAMMA_R, 0.2f);
    s.setTexture(3, s.makeMask(65535), p, 1.0f);
    MP_CalcSPPhongTable(&s.job, 3);
    EXPECT_GT(std::fabs(MP_CurveLUT[32768] - 0.5f), 0.05f);
    EXPECT_GT(MP_SharedFloatTable3[32768], 0.5f);
}

TEST_F(PainterLayers, TextureWithoutSpecularityAndStructureIgnoresTheHighlight)
{
    auto slot = makeTexture(kSlot, 3);
    ASSERT_TRUE(slot->ready());
    SSePa_MaskParam p = defaultMaskParam(kSlot);
    // With structure 0 the highlight table must not matter.
    setParamValue(p, P::eTXT_IMAGE_STRUCTURE, 0.0f); // specularity stays 1: S = 0, light = s
    auto run = [&](bool spoilHighlight) {
        PainterScene s(33, 27, 33, 27, 8);
        s.setTexture(0, s.makeMask(-1), p, 0.8f);
        // Destination starts from the source before the reference is taken.
        s.result = s.source;
        const auto want = s.referenceLayers(MP_SP_GROUP_TEXTURES);
        // One buffer holds the luminance plane in its first 33 x 27 values and the slopes after
        // it.
        std::vector<uint16_t> scratch(size_t(33) * 27 * 3);
        MP_SPRegion plane{scratch.data(), 0, 0, 0, 0, 1};
        // The relief steps are run by hand in the entry's order: luminance plane, its blur in
        // place, slopes, then the highlight table.
        MP_CalcSPLuminanceMap(&s.job, &plane, 0, 0, 33, 27, 0);
        MP_MT_BlurUnsignedShortBufferKernelSize(0, 2, 33, 27, plane.data, plane.data, 2, 2);
        MP_SPRegion slopes{scratch.data() + 33 * 27, 0, 0, 0, 0, 2};
        MP_CalcGradientFromLuminanceMap(&s.job, &plane, 0, 0, 33, 27, 1, 1.0f, &slopes);
        MP_CalcSPPhongTable(&s.job, 0);
        if (spoilHighlight)
            std::fill(MP_SharedLUT, MP_SharedLUT + 65536, 1000.0f);
        MP_SPTexture texture;
        EXPECT_NE(MP_CalcSPTextureUVMap(&s.job, 0, &texture), nullptr);
        // Identity column and row maps because mask and image share the same size.
        std::vector<int32_t> cm(33), rm(27);
        for (int i = 0; i < 33; ++i)
            cm[size_t(i)] = i;
        for (int j = 0; j < 27; ++j)
            rm[size_t(j)] = j;
        MP_CalcSPTextureMask(&s.job, 0, 0, 0, 33, 27, 33, 27, cm.data(), rm.data(), &plane, &slopes, &texture);
        EXPECT_LE(maxDifference(s.result, want), 1);
        return s.result;
    };
    // A result that depends on the highlight would differ between the two runs.
    EXPECT_EQ(run(false), run(true));
}

TEST_F(PainterLayers, TextureSlotOutsideTheTableIsNeverAppliedAndAnEmptySlotChangesNothing)
{
    struct Case
    {
        int slot;
        bool appliedAsNoChange;
    };
    // The second slot is freed so it is empty for the last case.
    MP_UI_FreeTexture(kSecondSlot);
    // Slots -1, 1280 and 5000 lie outside the table and are never applied; the freed slot is
    // applied yet changes nothing.
    for (Case c : {Case{-1, false}, Case{1280, false}, Case{5000, false}, Case{kSecondSlot, true}}) {
        PainterScene s(30, 20, 30, 20, 9);
        s.setTexture(1, s.makeMask(65535), defaultMaskParam(c.slot), 1.0f);
        int code = 0;
        MP_UI_SetVerbose(1);
        const std::string log = capture([&] { code = MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES); });
        MP_UI_SetVerbose(0);
        EXPECT_EQ(code, MP_SUCCESS);
        EXPECT_EQ(s.result, s.source) << c.slot;
        // One "Texturemask: 1" log line only for the empty slot.
        EXPECT_EQ(countOf(log, "Texturemask: 1"), c.appliedAsNoChange ? 1u : 0u) << log;
    }
}

TEST_F(PainterLayers, TheSameTextureInThreeAndSixByteSlotsGivesTheSameResult)
{
    std::vector<uint16_t> results[2];
    for (int bytes : {3, 6}) {
        auto slot = makeTexture(kSlot, bytes);
        ASSERT_TRUE(slot->ready());
        SSePa_MaskParam p = defaultMaskParam(kSlot);
        setParamValue(p, P::eTXT_COLOR_SOURCE, 0.9f);
        setParamValue(p, P::eTXT_SCALE, 3.0f);
        PainterScene s(41, 29, 41, 29, 10);
        s.setTexture(0, s.makeMask(-1), p, 0.9f);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES), MP_SUCCESS);
        EXPECT_LE(maxDifference(s.result, s.referenceLayers(MP_SP_GROUP_TEXTURES)), 1) << bytes;
        EXPECT_NE(s.result, s.source);
        // Index 0 for the 3-byte run, 1 for the 6-byte run.
        results[bytes == 6] = s.result;
    }
    // The low noise bytes of the 6-byte slot must have no effect.
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(PainterLayers, TwoTextureLayersShareOneReliefOfTheImage)
{
    auto first = makeTexture(kSlot, 3);
    // A 6-byte 19 x 31 texture in the second slot.
    auto second = makeTexture(kSecondSlot, 6, 19, 31);
    PainterScene s(60, 44, 30, 22, 11);
    SSePa_MaskParam p = defaultMaskParam(kSlot);
    setParamValue(p, P::eTXT_IMAGE_STRUCTURE, 1.6f);
    s.setTexture(2, s.makeMask(-1, 1), p, 1.0f);
    s.setTexture(9, s.makeMask(-1, 2), defaultMaskParam(kSecondSlot), 0.7f);
    const auto want = s.referenceLayers(MP_SP_GROUP_TEXTURES);
    MP_UI_SetVerbose(1);
    int code = 0;
    const std::string log = capture([&] { code = MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES); });
    MP_UI_SetVerbose(0);
    EXPECT_EQ(code, MP_SUCCESS);
    // One luminance map and one gradient serve both layers, while each layer builds its own
    // highlight table and UV map.
    EXPECT_EQ(countOf(log, " ms - MP_CalcGradientFromLuminanceMap \r\n"), 1u) << log;
    EXPECT_EQ(countOf(log, " ms - MP_CalcSPLuminanceMap \r\n"), 1u);
    EXPECT_EQ(countOf(log, " ms - Phongtable \r\n"), 2u);
    EXPECT_EQ(countOf(log, " ms - Create UV-Map \r\n"), 2u);
    // Layer 9's log line names the second slot.
    EXPECT_NE(log.find(" ms - Texturemask: 9 - Index:701 - Scale:1.000000 - Phong:1.000000 \r\n"), std::string::npos);
    EXPECT_LE(maxDifference(s.result, want), 1);
}

// Settings over their ranges and every quality level, in both slot sizes:
// within 1 of the reference.
TEST_F(PainterLayers, TextureSettingsAndQualitiesMatchTheReference)
{
    struct Case
    {
        float scale, scaleH, scaleV, offH, offV, lum, contrast, gR, gG, gB, source, spec, structure, distH, distV;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 0.4f, 0.0f, 0.0f},
        {4.5f, 0.6f, -0.4f, 0.3f, -0.7f, 1.5f, 0.6f, 0.2f, 0.8f, 0.5f, 0.1f, 40.0f, 1.2f, 0.5f, -0.3f},
        {12.0f, -0.9f, 0.9f, -1.0f, 1.0f, 0.3f, -0.8f, 1.0f, 0.0f, 0.3f, 1.0f, 256.0f, 2.0f, -1.0f, 1.0f},
    };
    for (int bytes : {3, 6}) {
        auto slot = makeTexture(kSlot, bytes, 64, 48);
        // q advances after each run and wraps at 5, giving qualities 0, 1, 2, 3, 4, 0 across the
        // six runs of each slot size.
        int q = 0;
        for (const Case& c : cases)
            for (int i = 0; i < 2; ++i, q = (q + 1) % 5) {
                SSePa_MaskParam p = defaultMaskParam(kSlot);
                p.m_uTextureQuality = uint32_t(q);
                setParamValue(p, P::eTXT_SCALE, c.scale);
                setParamValue(p, P::eTXT_SCALE_H, c.scaleH);
                setParamValue(p, P::eTXT_SCALE_V, c.scaleV);
                setParamValue(p, P::eTXT_OFFSET_H, c.offH);
                setParamValue(p, P::eTXT_OFFSET_V, c.offV);
                setParamValue(p, P::eTXT_LUMINANCE, c.lum);
                setParamValue(p, P::eTXT_CONTRAST, c.contrast);
                setParamValue(p, P::eTXT_GAMMA_R, c.gR);
                setParamValue(p, P::eTXT_GAMMA_G, c.gG);
                setParamValue(p, P::eTXT_GAMMA_B, c.gB);
                setParamValue(p, P::eTXT_COLOR_SOURCE, c.source);
                setParamValue(p, P::eTXT_SPECULARITY, c.spec);
                setParamValue(p, P::eTXT_IMAGE_STRUCTURE, c.structure);
                setParamValue(p, P::eTXT_DISTORT_H, c.distH);
                setParamValue(p, P::eTXT_DISTORT_V, c.distV);
                PainterScene s(57, 43, 57, 43, uint32_t(12 + q));
                s.setTexture(4, s.makeMask(-1, uint32_t(q)), p, 0.85f);
                ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES), MP_SUCCESS);
                EXPECT_LE(maxDifference(s.result, s.referenceLayers(MP_SP_GROUP_TEXTURES)), 1)
                    << "bytes " << bytes << " quality " << q << " scale " << c.scale;
            }
    }
    // Quality levels beyond 4 give the same 21 samples as level 4.
    EXPECT_EQ(MP_SPQuality(1).samples, 5);
    EXPECT_EQ(MP_SPQuality(4).samples, 21);
    EXPECT_EQ(MP_SPQuality(9).samples, 21);
}

// Squares at the corners and in the middle read only relief this call made:
// they equal the reference, which makes the relief over the whole image.
TEST_F(PainterLayers, SquareCallsEqualTheWholeImageReference)
{
    auto slot = makeTexture(kSlot, 3);
    struct Spot
    {
        int x, y, r;
    };
    // Spots at the top-left corner, the bottom-right corner of the 150 x 100 image, the middle and
    // near the top-right corner.
    for (Spot spot : {Spot{0, 0, 5}, Spot{149, 99, 6}, Spot{75, 50, 4}, Spot{140, 3, 9}}) {
        PainterScene s(150, 100, 150, 100, 20);
        SSePa_MaskParam p = defaultMaskParam(kSlot);
        setParamValue(p, P::eTXT_IMAGE_STRUCTURE, 1.8f);
        s.setTexture(0, s.makeMask(-1, 1), p, 0.9f);
        addComposite(s, 1, defaultMaskParam(), 0.8f);
        s.setEffect(MP_SP_DETAILS, s.makeMask(-1, 3), 0.7f);
        s.setBrush(spot.x, spot.y, spot.r);
        // All three groups in one call, with a texture, a composite and an effect layer.
        const int all = MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES;
        const auto want = s.referenceLayers(all);
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, all), MP_SUCCESS);
        EXPECT_LE(maxDifference(s.result, want), 1) << spot.x << "," << spot.y;
    }
}

TEST_F(PainterLayers, ThreadCountsGiveIdenticalResults)
{
    auto slot = makeTexture(kSlot, 6, 50, 40);
    auto run = [](int threads, bool square) {
        setThreads(threads);
        MP_UI_SetVerbose(0);
        PainterScene s(97, 71, 97, 71, 21);
        SSePa_MaskParam p = defaultMaskParam(kSlot);
        p.m_uTextureQuality = 2;
        s.setTexture(0, s.makeMask(-1, 1), p, 0.9f);
        s.setTexture(7, s.makeMask(-1, 2), defaultMaskParam(kSlot), 0.5f);
        addComposite(s, 3, defaultMaskParam(), 0.8f);
        s.setEffect(MP_SP_SHARPEN, s.makeMask(-1, 4), 0.7f);
        if (square)
            s.setBrush(80, 10, 12);
        // The same group value for every run, so only the thread count differs.
        EXPECT_EQ(MP_UI_CalcSPEffects(&s.job, 13), MP_SUCCESS);
        return s.result;
    };
    for (bool square : {false, true}) {
        const auto base = run(1, square);
        EXPECT_EQ(run(3, square), base) << square;
        EXPECT_EQ(run(16, square), base) << square;
    }
}

// Without the wrap table the texture's slopes are flat (128), whatever the
// shared scratch buffer held before.
TEST_F(PainterLayers, AFailedWrapTableLeavesTheTextureSlopesFlat)
{
    auto slot = makeTexture(kSlot, 3, 37, 23);
    // Three 32-bit values per texture column: 3 x 37 x 4 = 444 bytes, the one request the
    // allocator below refuses.
    const size_t wrapBytes = size_t(3) * 37 * sizeof(int32_t);
    // Fills the shared scratch buffer with 0x5A so stale contents would show in the relief.
    std::memset(MP_GetBuffer(37 * 23 * 3), 0x5A, 37 * 23 * 3);
    static size_t failing;
    failing = wrapBytes;
    MP_SPSetEffectAllocator([](size_t bytes) -> void* { return bytes == failing ? nullptr : std::malloc(bytes); });
    PainterScene s(45, 33, 45, 33, 22);
    SSePa_MaskParam p = defaultMaskParam(kSlot);
    setParamValue(p, P::eTXT_IMAGE_STRUCTURE, 0.0f);
    s.setTexture(0, s.makeMask(65535), p, 1.0f);
    MP_SPTexture texture;
    const uint8_t* relief = MP_CalcSPTextureUVMap(&s.job, 0, &texture);
    ASSERT_NE(relief, nullptr);
    // Each texel's first and third relief bytes must be the flat 128, and the middle byte the
    // integer mean of its three texture channels.
    for (size_t i = 0; i < size_t(37) * 23 * 3; i += 3) {
        ASSERT_EQ(relief[i], 128);
        ASSERT_EQ(relief[i + 2], 128);
        ASSERT_EQ(relief[i + 1], (testTexel(int(i / 3) % 37, int(i / 3) / 37, 0) + testTexel(int(i / 3) % 37, int(i / 3) / 37, 1) +
                                  testTexel(int(i / 3) % 37, int(i / 3) / 37, 2)) / 3);
    }
    // The full call must still succeed with the same allocator in place.
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, MP_SP_GROUP_TEXTURES), MP_SUCCESS);
    MP_SPSetEffectAllocator(nullptr);
    // The reference with flat texture slopes.
    spref::Image want = s.source;
    spref::TextureRef tex;
    ASSERT_TRUE(spref::textureOf(kSlot, &tex, true));
    // Reference texture read with flat slopes, applied over the whole image.
    spref::applyTexture(s.job, 0, {0, 0, 45, 33}, want, spref::imageRelief(s.job, want), tex);
    EXPECT_LE(maxDifference(s.result, want), 1);
}

// A relief blur that cannot get its temporary skips the texture layers instead
// of lighting them with the scratch map's old contents.
TEST_F(PainterLayers, AFailedReliefBlurSkipsTheTextureLayers)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    auto slot = makeTexture(kSlot, 3);
    const int W = 1024, H = 1024;
    PainterScene s(W, H, 64, 64, 23);
    s.setTexture(0, s.makeMask(65535), defaultMaskParam(kSlot), 1.0f);
    s.setEffect(MP_SP_CONTRAST, s.makeMask(65535), 1.0f);
    // First call puts the working buffers in place; the blur temporary is freed right after.
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.job, 9), MP_SUCCESS); // working buffers in place
    MP_FreeBlurTemporary();
    // The expected image is the reference for the Contrast effect alone.
    const auto contrastOnly = s.referenceLayers(1);
    const FreeHeapTaken taken;
    AddressSpaceLimit limit(1u << 20);
    if (!limit.active())
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    // With the limit the relief blur fails, so the texture layer is skipped and only Contrast
    // remains.
    EXPECT_EQ(MP_UI_CalcSPEffects(&s.job, 9), MP_SUCCESS);
    EXPECT_EQ(s.result, contrastOnly);
}

// The texture's slopes come from window column sums per band, or from direct
// window sums when that block cannot be had, and wrap narrow textures around:
// every way gives the reference's relief.
TEST_F(PainterLayers, TextureReliefIsTheSameByEveryRoute)
{
    struct Case
    {
        int tw, th;
        bool failSums;
    };
    // 37 x 23 both ways, textures narrower than a window (3 x 2, 1 x 5) and a wide 520 x 9.
    for (Case c : {Case{37, 23, false}, Case{37, 23, true}, Case{3, 2, false}, Case{1, 5, true}, Case{520, 9, false}}) {
        auto slot = makeTexture(kSlot, 3, c.tw, c.th);
        static size_t failing;
        // Size of the column-sum block: texture width x thread count x 2 x 4 bytes, 1184 for width
        // 37 with 4 threads.
        failing = c.failSums ? size_t(c.tw) * size_t(MP_UI_GetThreadCount()) * 2 * sizeof(int32_t) : 0;
        MP_SPSetEffectAllocator([](size_t bytes) -> void* { return bytes == failing ? nullptr : std::malloc(bytes); });
        PainterScene s(20, 20, 20, 20, 24);
        s.setTexture(0, s.makeMask(65535), defaultMaskParam(kSlot), 1.0f);
        MP_SPTexture texture;
        const uint8_t* relief = MP_CalcSPTextureUVMap(&s.job, 0, &texture);
        // The allocator is reset as soon as the relief exists, before the checks.
        MP_SPSetEffectAllocator(nullptr);
        ASSERT_NE(relief, nullptr);
        spref::TextureRef want;
        ASSERT_TRUE(spref::textureOf(kSlot, &want));
        // Every route must give the reference's relief byte for byte.
        EXPECT_EQ(std::vector<uint8_t>(relief, relief + want.relief.size()), want.relief) << c.tw << "x" << c.th;
    }
}

} // namespace painter_layers_test
