// The texture framework of the structure kernels and the two-stage light
// overlays: the slot rule over every family, the format check, preparation
// and turn, the stretch, the colour step, the overlay rows against a scalar
// reference, the two stages, progress, failures and independence of threads
// and buffers.
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightStructureKit.h"
#include "LightOverlayReference.h"
#include "StarvedRun.h"
#include "TextureSlotFixture.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/kernels/light/MP_LightTexture.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace light_overlays_test {

namespace {

using kit::Image;

// Tests the texture framework behind the five light-structure kernels in members, both through
// their drivers and by calling mp_light steps directly on structureFile(). It covers slot choice
// with textureSlot, widening and turning with widenTexture and prepareTexture, the stretch
// workers, the colour step overlayColour, and the overlay rows against overlay_ref. The step
// helpers call beginJob on the shared file first, then set context fields and run the table pass,
// prepareBlend and the row passes. The stage tests rebuild a driver's output from these steps,
// with stage 0 over the sharp effect and stage 1 over a blurred one, and demand identical bytes.
// TestTextureSlot fills a slot for its scope, and LightOverlay clears the abort flag on tear-down.
struct Member
{
    const char* kernel;
    int slot;       // the slot of "Typ" 0
    int comboSlot;  // layer combo
    int splineSlot; // masking curve
};
// slot is the first texture slot of each kernel's family, the one Typ 0 picks. The light window
// uses combo 6 and curve 5, the others combo 8 and curve 7, and tests put the mask set at
// comboSlot + 1.
const Member members[] = {
    {"MP_calcPixelLightBorder", 630, 8, 7},   {"MP_calcPixelStructureLaser", 930, 8, 7},
    {"MP_calcPixelFaultExposure", 680, 8, 7}, {"MP_calcPixelLightWindow", 790, 6, 5},
    {"MP_calcPixelStructureGlow", 600, 8, 7},
};

// Any name not listed falls through to the glow driver, so a new member needs its own branch here.
MP_KernelDriver driverOf(const std::string& kernel)
{
    if (kernel == "MP_calcPixelLightBorder")
        return MP_calcPixelLightBorder;
    if (kernel == "MP_calcPixelStructureLaser")
        return MP_calcPixelStructureLaser;
    if (kernel == "MP_calcPixelFaultExposure")
        return MP_calcPixelFaultExposure;
    if (kernel == "MP_calcPixelLightWindow")
        return MP_calcPixelLightWindow;
    return MP_calcPixelStructureGlow;
}

// A rising curve over the luminance: dark pixels get less of the light.
void risingCurve(RecordBuilder& b, int k)
{
    b.spline(k, {{0.0f, 0.1f}, {0.2f, 0.3f}, {0.4f, 0.6f}, {0.6f, 0.8f}, {0.8f, 0.9f}, {1.0f, 1.0f}});
}

// The operator's record at the catalogue's defaults with the given
// intensity and aura (the glow has no aura slider).
RecordBuilder memberRecord(const Member& m, float intensity = 0.75f, float aura = 0.5f)
{
    // Typ slider 0 at 0 selects the family's base slot. The glow has a position at slider 6 and no
    // aura slider, and the window sets nothing past slider 4.
    RecordBuilder b;
    b.lumWeights(0.299f, 0.587f, 0.114f).slider(0, 0.0f);
    const std::string k = m.kernel;
    if (k == "MP_calcPixelStructureGlow") {
        b.slider(1, 0.3f).slider(2, 0.5f).slider(3, intensity).slider(4, 0.55f).slider(5, 0.6f).position(6, 0.4f,
                                                                                                         0.6f);
    } else if (k == "MP_calcPixelLightWindow") {
        b.slider(1, 0.1f).slider(2, 0.0f).slider(3, intensity).slider(4, aura);
    } else {
        b.slider(1, 0.2f).slider(2, 0.0f).slider(3, intensity).slider(4, aura).slider(5, 0.6f).slider(6, 0.7f);
    }
    risingCurve(b, m.splineSlot);
    b.combo(m.comboSlot, 0.0f, 100.0f);
    return b;
}

// A soft light texture: bright towards the centre, tinted.
int lightTexel(int x, int y, int c, int w, int h)
{
    // dx and dy run from -1 to 1 across the texture. So v = 1 - (dx² + dy²) is 1 at the centre and
    // 0 on and outside the inscribed ellipse, where the channels are 250, 200 and 120 at the
    // centre.
    const float dx = (float(x) - w * 0.5f) / (w * 0.5f), dy = (float(y) - h * 0.5f) / (h * 0.5f);
    const float v = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
    return int(v * (c == 0 ? 250.0f : (c == 1 ? 200.0f : 120.0f)));
}

// Clears the abort flag after each test, so a test that aborts and then fails an assertion cannot
// leave later runs aborting.
class LightOverlay : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        PixelEngineTest::TearDown();
    }
};

const uint16_t* px(const Image& img, int w, int x, int y) { return kit::at(img, w, x, y); }

} // namespace

// ---- slots ------------------------------------------------------------------------------

TEST(LightTexture, SlotRuleOverEveryFamily)
{
    // All 23 families obey the same rule: 0 picks base, 1 picks base + count, and values far out
    // of range or NaN give -1.
    const auto families = mp_light::textureFamilies();
    ASSERT_EQ(families.size(), 23u);
    for (const mp_light::TextureFamily& f : families) {
        SCOPED_TRACE(f.kernel);
        const float n = float(f.count);
        EXPECT_EQ(mp_light::textureSlot(0.0f, f.base, f.count), f.base);
        EXPECT_EQ(mp_light::textureSlot(1.0f, f.base, f.count), f.base + f.count);
        // The step from base to base + 1 falls between 0.94 and 0.96 of one slot's width, not at
        // the half.
        EXPECT_EQ(mp_light::textureSlot(0.96f / n, f.base, f.count), f.base + 1);
        EXPECT_EQ(mp_light::textureSlot(0.94f / n, f.base, f.count), f.base);
        EXPECT_EQ(mp_light::textureSlot(1e12f, f.base, f.count), -1);
        EXPECT_EQ(mp_light::textureSlot(-1e12f, f.base, f.count), -1);
        EXPECT_EQ(mp_light::textureSlot(std::nanf(""), f.base, f.count), -1);
        // Lookup by kernel name returns the very table entry, compared by address.
        EXPECT_EQ(&mp_light::textureFamily(f.kernel), &f);
    }
    // Beyond the table's last slot.
    EXPECT_EQ(mp_light::textureSlot(1.0f, 1270, 55), -1);
}

TEST_F(LightOverlay, EmptyOrForeignSlotGivesMinusOneAndLeavesTheDestination)
{
    constexpr int w = 40, h = 30;
    const Image src = kit::random(w, h, 3);
    for (const Member& m : members) {
        SCOPED_TRACE(m.kernel);
        RecordBuilder b = memberRecord(m);
        // Sentinel fill: every failure below must leave out equal to it.
        const Image fill(src.size(), 0x1234);
        Image out = fill;
        // Nothing is in the slot yet, so the driver fails with out of memory.
        EXPECT_EQ(driverOf(m.kernel)(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        {
            // RGB48 texels in a slot of an 8-bit family.
            TestTextureSlot foreign(m.slot, 16, 16, 6);
            ASSERT_TRUE(foreign.ready());
            EXPECT_EQ(driverOf(m.kernel)(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
            EXPECT_EQ(out, fill);
        }
        // A Typ far beyond the slider's range picks no slot at all.
        TestTextureSlot texture(m.slot, 16, 16, 3);
        // 1e12 is a value that textureSlot maps to -1, as the slot rule test shows.
        b.slider(0, 1e12f);
        EXPECT_EQ(driverOf(m.kernel)(w, h, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        // A size of 0 succeeds at once.
        b.slider(0, 0.0f);
        // Width 0 returns success without touching out.
        EXPECT_EQ(driverOf(m.kernel)(0, h, src.data(), out.data(), 6, 6, &b.record()), MP_SUCCESS);
        EXPECT_EQ(out, fill);
    }
}

// ---- preparation ------------------------------------------------------------------------

TEST(LightTexture, WideningMakesAnEightBit255Into65280)
{
    // A 4 x 3 RGB texture of 255, except for its first two bytes, 0 and 1.
    std::vector<uint8_t> texels(4 * 3 * 3, 255);
    texels[0] = 0;
    texels[1] = 1;
    mp_light::TextureView v;
    v.pixels = texels.data();
    v.width = 4;
    v.height = 3;
    v.bytesPerPixel = 3;
    const mp_light::HeapImage wide = mp_light::widenTexture(v);
    ASSERT_TRUE(wide);
    // Widening multiplies each byte by 256: 1 becomes 256 and 255 becomes 65280, not 65535.
    EXPECT_EQ(wide[0], 0);
    EXPECT_EQ(wide[1], 256);
    for (size_t i = 2; i < texels.size(); ++i)
        EXPECT_EQ(wide[i], 65280);
}

TEST_F(LightOverlay, TurnKeepsAConstantAndTurnsClockwise)
{
    constexpr int n = 64;
    // Quadrants: red top left, green top right, blue bottom right, white bottom left.
    std::vector<uint8_t> quad(size_t(n) * n * 3), flat(size_t(n) * n * 3, 180);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            uint8_t* t = &quad[(size_t(y) * n + size_t(x)) * 3];
            const bool right = x >= n / 2, bottom = y >= n / 2;
            // Bottom left sets all three channels and is white; each other quadrant sets one
            // channel.
            t[0] = uint8_t(!right && !bottom ? 255 : (!right && bottom ? 255 : 0));
            t[1] = uint8_t(right && !bottom ? 255 : (!right && bottom ? 255 : 0));
            t[2] = uint8_t(right && bottom ? 255 : (!right && bottom ? 255 : 0));
        }
    auto view = [](const std::vector<uint8_t>& t) {
        mp_light::TextureView v;
        v.pixels = t.data();
        v.width = v.height = n;
        v.bytesPerPixel = 3;
        return v;
    };
    mp_light::HeapImage out;
    // Angle 0.5 leaves the texture unturned, so a constant 180 must come out as 180 x 256 = 46080,
    // within 1.
    ASSERT_EQ(mp_light::prepareTexture(view(flat), 0.5f, out), MP_SUCCESS);
    for (size_t i = 0; i < size_t(n) * n * 3; ++i)
        ASSERT_NEAR(out[i], 180 * 256, 1) << i;

    // The light frame's "Winkel" 0.25 is the angle argument 1 - (0.25 + 0.5).
    ASSERT_EQ(mp_light::prepareTexture(view(quad), 1.0f - (0.25f + 0.5f), out), MP_SUCCESS);
    auto at = [&](int x, int y, int c) { return int(out[(size_t(y) * n + size_t(x)) * 3 + size_t(c)]); };
    // q = 16 and r = 48 are the centres of the quadrants' columns and rows.
    const int q = n / 4, r = 3 * n / 4;
    // Red moved from the top left to the top right, white to the top left.
    EXPECT_GT(at(r, q, 0), 60000);
    EXPECT_LT(at(r, q, 1), 1000);
    EXPECT_GT(at(q, q, 1), 60000);
    EXPECT_GT(at(q, q, 2), 60000);
    EXPECT_GT(at(r, r, 1), 60000); // green now bottom right
    EXPECT_LT(at(r, r, 0), 1000);
    EXPECT_GT(at(q, r, 2), 60000); // blue bottom left
    EXPECT_LT(at(q, r, 1), 1000);

    // 45 degrees leaves the corners black.
    ASSERT_EQ(mp_light::prepareTexture(view(flat), 0.5f - 0.125f, out), MP_SUCCESS);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{n - 1, 0}, std::pair{0, n - 1}, std::pair{n - 1, n - 1}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(at(x, y, c), 0) << x << "," << y;
    EXPECT_NEAR(at(n / 2, n / 2, 0), 180 * 256, 1);
}

// ---- stretch ----------------------------------------------------------------------------

namespace {
// Runs a stretch worker of the structure file over the rectangle with the
// given prepared texture; the effect image it leaves.
Image stretchTexture(MP_TaskFunc worker, int w, int h, const uint16_t* tex, int tw, int th, int x0, int x1, int y0,
                     int y1)
{
    static MP_Params record{};
    // The effect starts black, so any pixel the worker does not write reads 0.
    Image effect(size_t(w) * h * 3, 0);
    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, &record, w, h);
    int r0 = 0, r1 = 0;
    // Yields the rows r0..r1 to run and the columns colfirst..colend, which become the task's x
    // bounds.
    mp_light::placeRectangle(file.context, x0, x1, y0, y1, r0, r1);
    file.context.texwidth = file.context.samplewidth = tw;
    file.context.texheight = file.context.sampleheight = th;
    file.context.texture = tex;
    file.context.dest = effect.data();
    file.task.xstart = file.context.colfirst;
    file.task.xend = file.context.colend;
    EXPECT_EQ(mp_light::runClippedRows(file, worker, r0, r1), MP_SUCCESS);
    return effect;
}

// The same with a constant texture of 40000.
Image stretch(MP_TaskFunc worker, int w, int h, int tw, int th, int x0, int x1, int y0, int y1)
{
    // A constant 40000 makes every drawn pixel read exactly 40000, so a drawn pixel can be told
    // from a black one.
    const std::vector<uint16_t> tex(size_t(tw) * th * 3, 40000);
    return stretchTexture(worker, w, h, tex.data(), tw, th, x0, x1, y0, y1);
}
} // namespace

TEST_F(LightOverlay, StretchLeavesTheFirstColumnAndTheLastRowsBlack)
{
    // With w = 50 over tw = 10, tx = 0.2 x: column 0 stays black, and column 49 has tx = 9.8,
    // which is not below 9. With h = 40 over th = 8, ty = 0.2 y, so rows 0 to 34 (ty up to 6.8)
    // are drawn and rows 35 to 39 (ty from 7.0) are not.
    constexpr int w = 50, h = 40, tw = 10, th = 8;
    const Image e = stretch(MP_calcTextureStretchSlice, w, h, tw, th, 0, w, 0, h);
    for (int y = 0; y < h; ++y) {
        const float ty = float(y) / float(h) * float(th);
        const bool rowDrawn = ty < float(th - 1);
        EXPECT_EQ(px(e, w, 0, y)[0], 0) << y;
        EXPECT_EQ(px(e, w, 1, y)[0], rowDrawn ? 40000 : 0) << y;
        EXPECT_EQ(px(e, w, w - 1, y)[0], 0) << y; // tx = 9.8 is not below tw - 1
    }
    EXPECT_EQ(px(e, w, 1, h - 1)[0], 0);
    // The light leak's form draws the first column and every column.
    const Image f = stretch(MP_calcPixelFaultExposure_StretchSlice, w, h, tw, th, 0, w, 0, h);
    EXPECT_EQ(px(f, w, 0, 0)[0], 40000);
    EXPECT_EQ(px(f, w, w - 1, 0)[0], 40000);
    // The fault exposure worker draws column 0 and the last column, but its last row stays black
    // as well.
    EXPECT_EQ(px(f, w, 0, h - 1)[0], 0);
    // A rectangle wholly outside draws nothing.
    for (MP_TaskFunc worker : {MP_calcTextureStretchSlice, MP_calcPixelFaultExposure_StretchSlice}) {
        // One rectangle lies to the right of the image, the other above and to the left of it.
        EXPECT_EQ(stretch(worker, w, h, tw, th, w + 5, w + 40, 3, 20), Image(size_t(w) * h * 3, 0));
        EXPECT_EQ(stretch(worker, w, h, tw, th, -60, -10, -30, -2), Image(size_t(w) * h * 3, 0));
    }
}

// ---- colour step ------------------------------------------------------------------------

TEST(LightTexture, ColourStepCases)
{
    // Each case gives the input colour, the hue and the saturation, and the result expected to
    // within 1e-5.
    struct Case
    {
        float in[3];
        float hue, saturation;
        float out[3];
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, {0.5f, 0.499f, 0.499f}}, // S = 0.002 tints grey
        {{0.0f, 0.0f, 0.0f}, 0.3f, 0.5f, {0.0f, 0.0f, 0.0f}},     // black stays black
        {{1.0f, 0.0f, 0.0f}, 0.5f, 0.0f, {0.0f, 1.0f, 1.0f}},     // hue slider 1.0: red to cyan
        {{0.0f, 1.0f, 0.0f}, -0.5f, 0.0f, {1.0f, 0.0f, 1.0f}},    // green to magenta
    };
    for (const Case& c : cases) {
        float v[3] = {c.in[0], c.in[1], c.in[2]};
        mp_light::overlayColour(v, c.hue, c.saturation, true);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(v[k], c.out[k], 1e-5f) << k;
    }
    // Saturation above 0 lets the unconverted colour through by its mean.
    const float in[3] = {0.8f, 0.5f, 0.3f};
    float more[3] = {in[0], in[1], in[2]}, conv[3] = {in[0], in[1], in[2]};
    mp_light::overlayColour(more, 0.1f, 0.3f, true);
    mp_light::overlayColour(conv, 0.1f, 0.3f, false); // the conversion alone
    // m is the colour's mean and the share of the input kept against the converted colour: 0.8 +
    // 0.5 + 0.3 = 1.6 gives m ≈ 0.533.
    const float m = (in[0] + in[1] + in[2]) * 0.33333f;
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(more[k], (1.0f - m) * conv[k] + m * in[k], 1e-6f);
    // And the step agrees with the reference over a grid of colours.
    for (int r = 0; r <= 10; ++r)
        for (int g = 0; g <= 10; ++g)
            for (int b = 0; b <= 10; b += 2)
                for (float sat : {-0.6f, 0.0f, 0.4f}) {
                    // 11 x 11 x 6 colours under three saturations, 2178 cases, must match the
                    // reference exactly, not within a tolerance.
                    float a[3] = {r * 0.1f, g * 0.1f, b * 0.1f}, e[3] = {a[0], a[1], a[2]};
                    mp_light::overlayColour(a, 0.37f, sat, true);
                    overlay_ref::colour(e, 0.37f, sat);
                    ASSERT_TRUE(a[0] == e[0] && a[1] == e[1] && a[2] == e[2]) << r << g << b << sat;
                }
}

// ---- overlay rows -----------------------------------------------------------------------

namespace {
// Fills the tables and runs the overlay rows of the structure file on an
// effect image; the rows' output.
Image overlayRows(const Image& src, const Image& effect, int w, int h, const MP_Params& p,
                  const overlay_ref::Overlay& o)
{
    // The 0x5a5a fill shows any pixel the row workers leave unwritten.
    Image out(src.size(), 0x5a5a);
    mp_light::KernelFile& file = mp_light::structureFile();
    mp_light::beginJob(file, &p, w, h);
    mp_light::MP_KernelJobContext& c = file.context;
    c.power = o.power;
    c.power2 = o.power2;
    c.hue = o.hue;
    c.saturation = o.saturation;
    c.intensity = o.intensity;
    // The window has its own table worker; every other member uses the shared overlay table.
    EXPECT_EQ(mp_light::runTablePass(file, o.window ? MP_calcPixelLightWindow_LUTSlice
                                                    : MP_calcTextureOverlayLUTSlice),
              MP_SUCCESS);
    c.source = src.data();
    c.dest = out.data();
    c.effect = effect.data();
    bool blend = false;
    // prepareBlend reads the combo in slot 6 for the window or slot 8 otherwise, plus the mask set
    // at the geometry slot. It reports through blend whether the blending workers are needed,
    // which must agree with o.blend.
    EXPECT_EQ(mp_light::prepareBlend(c, &p, o.window ? 6 : 8, o.geometrySlot, blend), MP_SUCCESS);
    EXPECT_EQ(blend, o.blend);
    // Four workers: window or overlay, each in a blending and a plain variant.
    MP_TaskFunc worker = o.window ? (blend ? MP_calcPixelLightWindow_BlendSlice : MP_calcPixelLightWindow_Slice)
                                  : (blend ? MP_calcTextureOverlayBlendSlice : MP_calcTextureOverlaySlice);
    // MP_ProgressCadence::Never keeps these direct passes from reporting progress.
    EXPECT_EQ(mp_light::runRowPasses(file, worker, MP_ProgressCadence::Never), MP_SUCCESS);
    return out;
}
} // namespace

TEST_F(LightOverlay, OverlayRowsMatchTheReferenceBitForBit)
{
    constexpr int w = 97, h = 71;
    const Image src = kit::random(w, h, 21);
    const Image effect = kit::random(w, h, 22);
    for (bool window : {false, true})
        for (bool blending : {false, true}) {
            SCOPED_TRACE(std::string(window ? "window" : "overlay") + (blending ? " blending" : " plain"));
            RecordBuilder b;
            b.lumWeights(0.299f, 0.587f, 0.114f);
            // The window's curve and mask sit two slots lower than the overlay's: curve 5 and
            // geometry 7, against 7 and 9.
            risingCurve(b, window ? 5 : 7);
            overlay_ref::Overlay o;
            o.splineSlot = window ? 5 : 7;
            o.geometrySlot = window ? 7 : 9;
            o.window = window;
            o.power = 1.7f;
            o.power2 = 1.4f;
            o.intensity = 0.8f;
            o.hue = window ? 0.0f : 0.15f;
            o.saturation = window ? 0.0f : 0.3f;
            if (blending) {
                b.combo(window ? 6 : 8, 12.0f, 60.0f).maskSet(o.geometrySlot, 0, leftHalfMask());
                o.blend = true;
                // Layer type 12 matches the combo's first argument.
                o.layertype = 12;
                o.layeropa = 60.0f * 0.01f; // as the combo's percent arrives
            } else {
                b.combo(window ? 6 : 8, 0.0f, 100.0f);
            }
            const MP_Params& p = b.record();
            const Image out = overlayRows(src, effect, w, h, p, o);
            // Geometry is prepared before the reference rows and the opacity queries read the mask
            // for this record.
            ASSERT_EQ(MP_prepareGeometry(w, h, o.geometrySlot, &p), MP_SUCCESS);
            const Image ref = overlay_ref::rows(src, effect, w, h, p, o);
            EXPECT_EQ(kit::maxDiff(out, ref), 0);
            if (blending) {
                int outside = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (MP_calcGeometryMethodOpacity(x, y, w, h, o.geometrySlot, &p) <= 0.0f) {
                            ++outside;
                            // Outside the mask the blended rows must return the source unchanged,
                            // not its round trip.
                            ASSERT_TRUE(std::equal(px(out, w, x, y), px(out, w, x, y) + 3, px(src, w, x, y)));
                        }
                EXPECT_GT(outside, 0);
            }
        }
}

TEST_F(LightOverlay, CurveOfZeroKeepsTheSourceAndOfOneTheFullLight)
{
    constexpr int w = 33, h = 21;
    const Image src = kit::random(w, h, 5, 0, 60000);
    overlay_ref::Overlay o;
    o.power = 2.0f;
    o.intensity = 1.0f;
    RecordBuilder zero;
    // A single-point curve at 0 gives weight 0 everywhere, so the output is the source's round
    // trip whatever the effect holds.
    zero.lumWeights(0.299f, 0.587f, 0.114f).spline(7, {{0.0f, 0.0f}}).combo(8, 0.0f, 100.0f);
    EXPECT_EQ(overlayRows(src, kit::random(w, h, 6), w, h, zero.record(), o), kit::rt(src));
    // A red overlay under a curve of 1: red passes the colour step as 1, and
    // o = 1 gives 1 + P[s], held to 1; green and blue (o = 0) keep s.
    RecordBuilder one;
    one.lumWeights(0.299f, 0.587f, 0.114f).spline(7, {{0.0f, 1.0f}}).combo(8, 0.0f, 100.0f);
    const Image red = kit::constant(w, h, 65535, 0, 0);
    const Image lit = overlayRows(src, red, w, h, one.record(), o);
    for (size_t i = 0; i < lit.size(); i += 3) {
        ASSERT_EQ(lit[i], 65535) << i;
        ASSERT_NEAR(lit[i + 1], src[i + 1], 1) << i;
    }
}

// ---- the two stages ---------------------------------------------------------------------

namespace {
// The effect image a member stretches its texture to, built from the
// framework's own steps; `blurKernel`/`passes` blur it as stage 1 sees it.
struct StageInputs
{
    Image sharp, aura;
};

// Fetches from the light border's family with Typ (slot - 630) / 23; the only call uses slot 630,
// so Typ is 0 and the base slot is read.
Image prepared(int slot, float angle)
{
    mp_light::TextureView v;
    EXPECT_TRUE(mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelLightBorder"),
                                       float(slot - 630) / 23.0f, v));
    mp_light::HeapImage t;
    EXPECT_EQ(mp_light::prepareTexture(v, angle, t), MP_SUCCESS);
    // Copies the prepared values, width x height x 3, out of the HeapImage into an Image.
    return Image(t.get(), t.get() + size_t(v.width) * v.height * 3);
}
} // namespace

TEST_F(LightOverlay, LightBorderAtHalfOpacityMatchesTheStagesOneByOne)
{
    constexpr int w = 120, h = 90, tw = 40, th = 30;
    TestTextureSlot texture(630, tw, th, 3, [](int x, int y, int c) { return lightTexel(x, y, c, tw, th); });
    const Image src = kit::random(w, h, 9);
    const Member& m = members[0];
    for (float aura : {0.5f, 0.02f}) { // the second blur kernel is below its 4 passes
        SCOPED_TRACE(aura);
        RecordBuilder b = memberRecord(m, 0.6f, aura);
        // Half opacity with the mask makes stage 0 a blending pass; stage 1 below runs at full
        // opacity.
        b.combo(8, 0.0f, 50.0f).maskSet(9, 0, leftHalfMask());
        const MP_Params& p = b.record();
        const Image out = kit::run(m.kernel, src, w, h, p);

        // Stage by stage: the texture turned by "Winkel" 0, stretched to
        // 1.1 times the image, centred.
        const Image tex = prepared(630, 0.5f);
        // s = 0.2 x 0.5 + 1 = 1.1 from slider 1. For 120 x 90 and a 40 x 30 texture, hx = 66 and
        // hy = 49.5, so the rectangle runs from x -6 to 126 and from y -4 to 94, past every edge
        // of the image.
        const float s = 0.2f * 0.5f + 1.0f;
        const float hx = float(tw) * 0.5f * (float(w) * s / float(tw));
        const float hy = float(th) * 0.5f * (float(h) * s / float(th));
        const Image effect = stretchTexture(MP_calcTextureStretchSlice, w, h, tex.data(), tw, th, int(w * 0.5f - hx),
                                            int(hx + w * 0.5f), int(h * 0.5f - hy), int(hy + h * 0.5f));
        ASSERT_EQ(MP_prepareGeometry(w, h, 9, &p), MP_SUCCESS);
        overlay_ref::Overlay o;
        // Stage 0 settings come from the record: power 0.6 x 1.2 + 1 = 1.72 from the intensity,
        // hue 0.6 - 0.5 = 0.1 from slider 5, and saturation 2 x 0.7 - 1 = 0.4 from slider 6.
        o.power = 0.6f * 1.2f + 1.0f;
        o.hue = 0.6f - 0.5f;
        o.saturation = 2.0f * 0.7f - 1.0f;
        o.intensity = 0.6f;
        o.blend = true;
        o.layeropa = 50.0f * 0.01f;
        const Image stage0 = overlay_ref::rows(src, effect, w, h, p, o);
        const float a = aura * 3.0f;
        // a = aura x 3. With min(w, h) = 90 the kernel is int(90 x 0.15 x a): aura 0.5 gives 20,
        // and aura 0.02 gives int(0.81) = 0, below the 4 passes, so the blur leaves the effect
        // unchanged.
        const int kernel = int(float(std::min(w, h)) * 0.3f * 0.5f * a);
        Image blurred = effect;
        ASSERT_EQ(MP_MT_BlurRGB48Buffer(kernel, 4, w, h, blurred.data(), blurred.data(), 6, 6), MP_SUCCESS);
        if (kernel < 4)
            EXPECT_EQ(blurred, effect); // the aura stays sharp
        else
            EXPECT_NE(blurred, effect);
        // Stage 1 lights the result of stage 0 with the blurred effect, at intensity a and full
        // opacity.
        o.intensity = a;
        o.layeropa = 1.0f;
        const Image stage1 = overlay_ref::rows(stage0, blurred, w, h, p, o);
        EXPECT_EQ(kit::maxDiff(out, stage1), 0);
        EXPECT_NE(out, kit::rt(src));
    }
}

TEST_F(LightOverlay, GlowKeepsItsOpacityInStageOne)
{
    constexpr int w = 100, h = 80, tw = 30, th = 30;
    TestTextureSlot texture(600, tw, th, 3, [](int x, int y, int c) { return lightTexel(x, y, c, tw, th); });
    const Image src = kit::random(w, h, 10);
    RecordBuilder b = memberRecord(members[4], 0.7f);
    // Half opacity without a mask set; slot 9 is still prepared for the reference.
    b.combo(8, 0.0f, 50.0f);
    const MP_Params& p = b.record();
    const Image out = kit::run("MP_calcPixelStructureGlow", src, w, h, p);

    // Turned by 1 - "Winkel" (0.5: unturned), 0.3 x 2.49 + 0.01 of the
    // larger side wide at (0.4, 0.6).
    mp_light::TextureView v;
    ASSERT_TRUE(mp_light::fetchTexture(mp_light::textureFamily("MP_calcPixelStructureGlow"), 0.0f, v));
    mp_light::HeapImage tex;
    ASSERT_EQ(mp_light::prepareTexture(v, 0.5f, tex), MP_SUCCESS);
    // scale = 100 x 0.757 / 30 ≈ 2.52, so hx = hy ≈ 37.9 around (40, 48), and the rectangle runs
    // from x 2 to 77 and from y 10 to 85.
    const float scale = float(std::max(w, h)) * (0.3f * 2.49f + 0.01f) / float(tw);
    const float cx = float(w) * 0.4f, cy = float(h) * 0.6f;
    const float hx = float(tw) * 0.5f * scale, hy = float(th) * 0.5f * scale;
    Image effect = stretchTexture(MP_calcTextureStretchSlice, w, h, tex.get(), tw, th, int(cx - hx), int(hx + cx),
                                  int(cy - hy), int(hy + cy));
    ASSERT_EQ(MP_prepareGeometry(w, h, 9, &p), MP_SUCCESS);
    overlay_ref::Overlay o;
    // Power 0.7 x 1.2 + 1 = 1.84, hue 0.05 from slider 4, and saturation 0.2 from slider 5.
    o.power = 0.7f * 1.2f + 1.0f;
    o.hue = 0.55f - 0.5f;
    o.saturation = 2.0f * 0.6f - 1.0f;
    o.intensity = 0.7f;
    o.blend = true;
    o.layeropa = 50.0f * 0.01f;
    const Image stage0 = overlay_ref::rows(src, effect, w, h, p, o);
    // Blurs the effect in place with kernel int(80 x 0.48) = 38 over 3 passes. Stage 1 then reuses
    // o unchanged, so the glow keeps intensity 0.7 and half opacity in both stages.
    ASSERT_EQ(MP_MT_BlurRGB48Buffer(int(float(std::min(w, h)) * 0.48f), 3, w, h, effect.data(), effect.data(), 6, 6),
              MP_SUCCESS);
    const Image stage1 = overlay_ref::rows(stage0, effect, w, h, p, o);
    EXPECT_EQ(kit::maxDiff(out, stage1), 0);
}

TEST_F(LightOverlay, NearZeroIntensityAlmostKeepsTheImageButTheWindowStillDarkens)
{
    constexpr int w = 80, h = 60, tw = 32, th = 32;
    const Image src = kit::random(w, h, 12, 2000, 60000);
    for (const Member& m : members) {
        SCOPED_TRACE(m.kernel);
        const bool window = std::string(m.kernel) == "MP_calcPixelLightWindow";
        // The window light gets a black texture: nothing but the darkening.
        TestTextureSlot texture(m.slot, tw, th, 3,
                                [window](int x, int y, int c) { return window ? 0 : lightTexel(x, y, c, tw, th); });
        // Intensity 0.0005 and aura 0 make the light almost vanish.
        RecordBuilder b = memberRecord(m, 0.0005f, 0.0f);
        const Image out = kit::run(m.kernel, src, w, h, b.record());
        if (window) {
            // The image goes toward s^power2 under the curve.
            long darker = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                ASSERT_LE(out[i], src[i]) << i;
                darker += out[i] < src[i];
            }
            // More than half the samples must get darker, and none brighter.
            EXPECT_GT(darker, long(src.size() / 2));
        } else {
            // Every other member stays within 60 units of the source.
            EXPECT_LE(kit::maxDiff(out, src), 60);
        }
    }
    // The window light at its catalogue defaults still darkens.
    TestTextureSlot texture(790, tw, th, 3, [](int x, int y, int c) { return lightTexel(x, y, c, tw, th); });
    RecordBuilder b;
    // Only the intensity slider, at 0.25, is set besides weights, combo and curve; the other
    // sliders keep the record's defaults.
    b.lumWeights(0.299f, 0.587f, 0.114f).slider(3, 0.25f).combo(6, 0.0f, 100.0f);
    risingCurve(b, 5);
    const Image out = kit::run("MP_calcPixelLightWindow", src, w, h, b.record());
    EXPECT_LT(px(out, w, 0, 0)[1], px(src, w, 0, 0)[1]); // a corner far from the light
}

TEST_F(LightOverlay, GlowWhollyOutsideDrawsNothing)
{
    constexpr int w = 60, h = 50;
    TestTextureSlot texture(600, 20, 20, 3, [](int x, int y, int c) { return lightTexel(x, y, c, 20, 20); });
    const Image src = kit::random(w, h, 13);
    RecordBuilder b = memberRecord(members[4]);
    // Size 0 and a centre at (5, -3), five widths to the right and three heights above, put the
    // glow wholly outside.
    b.slider(1, 0.0f).position(6, 5.0f, -3.0f);
    const MP_Params& p = b.record();
    const Image out = kit::run("MP_calcPixelStructureGlow", src, w, h, p);
    // Nothing is drawn: both stages see a black overlay (y = s), and only
    // the float arithmetic of the curve weighting, (1 - M) s + M s, and the
    // two conversions move a sample, by at most 2 units.
    EXPECT_LE(kit::maxDiff(out, src), 2);
    overlay_ref::Overlay o;
    o.power = 0.75f * 1.2f + 1.0f;
    o.hue = 0.55f - 0.5f;
    o.saturation = 2.0f * 0.6f - 1.0f;
    o.intensity = 0.75f;
    const Image black(src.size(), 0);
    // Both stages over black with o's defaults, and no blending, must reproduce out exactly.
    EXPECT_EQ(out, overlay_ref::rows(overlay_ref::rows(src, black, w, h, p, o), black, w, h, p, o));
}

TEST_F(LightOverlay, LightLeakHoldsItsSizeTo150Percent)
{
    constexpr int w = 70, h = 50;
    TestTextureSlot texture(680, 24, 24, 3, [](int x, int y, int c) { return lightTexel(x, y, c, 24, 24); });
    const Image src = kit::random(w, h, 14);
    // Sizes 1 and 2 must give the same image, as must -1 and 0, so the leak's size slider acts as
    // if held to 0 to 1.
    RecordBuilder a = memberRecord(members[2]), b = memberRecord(members[2]), c = memberRecord(members[2]);
    a.slider(1, 1.0f);
    b.slider(1, 2.0f);
    c.slider(1, -1.0f);
    const Image full = kit::run("MP_calcPixelFaultExposure", src, w, h, a.record());
    EXPECT_EQ(kit::run("MP_calcPixelFaultExposure", src, w, h, b.record()), full);
    RecordBuilder d = memberRecord(members[2]);
    d.slider(1, 0.0f);
    EXPECT_EQ(kit::run("MP_calcPixelFaultExposure", src, w, h, c.record()),
              kit::run("MP_calcPixelFaultExposure", src, w, h, d.record()));
    // The light frame has no such limit.
    RecordBuilder e = memberRecord(members[0]), f = memberRecord(members[0]);
    TestTextureSlot frame(630, 24, 24, 3, [](int x, int y, int c) { return lightTexel(x, y, c, 24, 24); });
    e.slider(1, 1.0f);
    f.slider(1, 2.0f);
    EXPECT_NE(kit::run("MP_calcPixelLightBorder", src, w, h, e.record()),
              kit::run("MP_calcPixelLightBorder", src, w, h, f.record()));
}

TEST_F(LightOverlay, ProgressAtTheFourFixedFractions)
{
    constexpr int w = 64, h = 300;
    const Image src = kit::random(w, h, 15);
    for (const Member& m : members) {
        SCOPED_TRACE(m.kernel);
        TestTextureSlot texture(m.slot, 16, 16, 3, [](int x, int y, int c) { return lightTexel(x, y, c, 16, 16); });
        RecordBuilder b = memberRecord(m);
        Image out(src.size());
        kit::ProgressRecorder rec(7);
        ASSERT_EQ(MP_CalcKernelByName(m.kernel, w, h, src.data(), out.data(), 6, 6, &b.record(), 7, 0.2f, 0.4f),
                  MP_SUCCESS);
        // The four fractions equal 0.2 + 0.4 x k / 4 for k = 1 to 4; for example, k = 1 gives 0.2
        // + 0.1 = 0.3.
        const std::vector<float> want = {0.3f, 0.4f, 0.5f, 0.6f};
        ASSERT_EQ(rec.fractions.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(rec.fractions[i], want[i], 1e-6f) << i;
    }
}

TEST_F(LightOverlay, SameBytesForEveryThreadCountAndInPlaceWithTheRecordUnchanged)
{
    constexpr int w = 45, h = 280;
    const Image src = kit::random(w, h, 16);
    for (const Member& m : members) {
        for (bool blending : {false, true}) {
            // The runner restarts the engine, which empties the slots, so
            // the texture is put back for every call.
            auto prepare = [&m, blending] {
                MP_UI_AllocTexture(m.slot, 40, 36, 3, 0);
                auto* t = static_cast<uint8_t*>(MP_UI_GetTextureData(m.slot));
                for (int y = 0; y < 36; ++y)
                    for (int x = 0; x < 40; ++x)
                        for (int c = 0; c < 3; ++c)
                            t[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)] = uint8_t(lightTexel(x, y, c, 40, 36));
                RecordBuilder b = memberRecord(m);
                // Slider 2 is raised to 0.2 from memberRecord's 0.
                b.slider(2, 0.2f);
                if (blending)
                    b.combo(m.comboSlot, 3.0f, 70.0f).maskSet(m.comboSlot + 1, 0, leftHalfMask());
                return b.record();
            };
            EXPECT_TRUE(kit::sameForEveryRun(m.kernel, src, w, h, prepare))
                << m.kernel << (blending ? " blending" : " plain");
            // A fresh record from the same lambda. After a run, p must be byte-identical to it, so
            // the driver may not write into the record.
            const MP_Params before = prepare();
            MP_Params p = before;
            const Image out = kit::run(m.kernel, src, w, h, p);
            EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << m.kernel;
            EXPECT_NE(out, kit::rt(src)) << m.kernel;
            // The lambda allocated the slot, so it is freed here by hand.
            MP_UI_FreeTexture(m.slot);
        }
    }
}

TEST_F(LightOverlay, AbortAndFailedAllocationsLeaveTheDestination)
{
    constexpr int w = 1000, h = 800;
    const Image src = kit::random(w, h, 17);
    const Image fill(src.size(), 0x1234);
    for (const Member& m : members) {
        SCOPED_TRACE(m.kernel);
        RecordBuilder b = memberRecord(m);
        const MP_Params& p = b.record();
        const MP_KernelDriver driver = driverOf(m.kernel);
        Image out = fill;
        {
            // Scoped so the slot is freed before big fills the same slot below.
            TestTextureSlot texture(m.slot, 64, 64, 3, [](int x, int y, int c) { return lightTexel(x, y, c, 64, 64); });
            MP_UI_SetAbort(1);
            EXPECT_EQ(driver(w, h, src.data(), out.data(), 6, 6, &p), MP_ABORTED);
            MP_UI_SetAbort(0);
            EXPECT_EQ(out, fill);
            // No scratch buffer.
            bool limited = false;
            // The first lambda resets out and empties the scratch buffer before the starved call,
            // so the driver must allocate the scratch buffer itself under the 1 MiB limit.
            int r = runStarved(
                1 << 20, &limited, [&] {
                    out = fill;
                    MP_ClearBuffer();
                }, [&] { return driver(w, h, src.data(), out.data(), 6, 6, &p); });
            if (limited) {
                EXPECT_EQ(r, MP_OUTOFMEMORY);
                EXPECT_EQ(out, fill);
            }
            // The scratch buffer is there, the effect image is not.
            r = runStarved(
                1 << 20, &limited,
                [&] {
                    out = fill;
                    MP_ClearBuffer();
                    // Pre-allocating w x h x 6 bytes, one RGB48 image of 4.8 MB, leaves only the
                    // effect image to allocate.
                    MP_GetBuffer(uint64_t(w) * h * 6);
                },
                [&] { return driver(w, h, src.data(), out.data(), 6, 6, &p); });
            if (limited) {
                EXPECT_EQ(r, MP_OUTOFMEMORY);
                EXPECT_EQ(out, fill);
            }
        }
        // Scratch buffer and effect image fit, the prepared texture does not.
        TestTextureSlot big(m.slot, 1500, 1500, 3);
        constexpr int sw = 200, sh = 150;
        const Image small = kit::random(sw, sh, 18);
        const Image smallFill(small.size(), 0x4321);
        Image o2 = smallFill;
        // 2 MB: no room for the widened copy; 20 MB: room for the copy but
        // not for the turn's own.
        for (size_t headroom : {size_t(2) << 20, size_t(20) << 20}) {
            bool limited = false;
            const int r = runStarved(
                headroom, &limited,
                [&] {
                    o2 = smallFill;
                    MP_ClearBuffer();
                    MP_GetBuffer(uint64_t(sw) * sh * 6);
                },
                [&] { return driver(sw, sh, small.data(), o2.data(), 6, 6, &p); });
            if (limited) {
                EXPECT_EQ(r, MP_OUTOFMEMORY) << headroom;
                EXPECT_EQ(o2, smallFill);
            }
        }
    }
}

} // namespace light_overlays_test
