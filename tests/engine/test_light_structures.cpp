// The spot light, firework, toning, light, double exposure and dust
// structure kernels: neutral settings, what each does to small synthetic
// textures, their rows against scalar references, and for all six the
// failures, progress, independence of threads and buffers and the device.
#include "engine/core/MP_Buffers.h"
#include "KernelRecordBuilder.h"
#include "KernelRunKit.h"
#include "LightStructureKit.h"
#include "LightOverlayReference.h"
#include "OpenCLDeviceFixture.h"
#include "StarvedRun.h"
#include "TextureSlotFixture.h"
#include "tests/common/FreshProcessRun.h"

#include "engine/core/MP_State.h"
#include "engine/kernels/light/MP_LightKernels.h"
#include "engine/kernels/light/MP_LightTexture.h"
#include "engine/pixels/MP_Resample.h"
#include "engine/pixels/MP_Samplers.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_Spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace light_structures_test {

namespace {

using kit::Image;
using Texel = LightTexel;

// A bright disc, 8-bit.
int disc(int x, int y, int, int w, int h)
{
    // Normalised offsets from the centre, so the value falls from 255 at the centre to 0 on the
    // ellipse inscribed in w x h. For example x = 0 gives dx = -1 and therefore 0.
    const float dx = (float(x) - w * 0.5f) / (w * 0.5f), dy = (float(y) - h * 0.5f) / (h * 0.5f);
    return int(std::max(0.0f, 1.0f - (dx * dx + dy * dy)) * 255.0f);
}

// Quadrants of an RGB48 texture: red top left, green top right, blue bottom
// right, white bottom left.
int quadrant(int x, int y, int c, int w, int h)
{
    const bool right = x >= w / 2, bottom = y >= h / 2;
    // q numbers the quadrants 0..3. For q 0..2 only channel q is lit, so the top-left quadrant is
    // red (channel 0 at 60000, the others at 2000).
    const int q = bottom ? (right ? 2 : 3) : (right ? 1 : 0);
    // The bottom-left quadrant lights all three channels, which makes it white.
    if (q == 3)
        return 60000;
    return c == q ? 60000 : 2000;
}

// A 512 x 512 dust sheet (RGB48): in each tile a dark disc of radius 40 on white.
int dustSheet(int x, int y, int)
{
    // Tiles of 128 pixels, each with a disc of radius 40 around the tile centre (64, 64). The
    // 512-pixel sheet therefore holds 4 x 4 tiles.
    const int tx = x % 128 - 64, ty = y % 128 - 64;
    return tx * tx + ty * ty < 40 * 40 ? 1000 : 65535;
}

// One row of the table below. slot is the texture slot the kernel reads, and bpp is its texel size
// (3 or 6 bytes). comboSlot receives the combo, with the mask set at comboSlot + 1. driver is
// called directly by the failure tests.
struct Kernel
{
    const char* name;
    int slot;
    int bpp;
    int texW, texH;
    int comboSlot;
    MP_KernelDriver driver;
};
const Kernel kernels[] = {
    {"MP_calcPixelStructureSpot", 740, 3, 600, 600, 7, MP_calcPixelStructureSpot}, // the family's size
    {"MP_calcPixelStructureFirework", 720, 3, 64, 64, 8, MP_calcPixelStructureFirework},
    {"MP_calcPixelStructureTone", 140, 6, 32, 32, 8, MP_calcPixelStructureTone},
    {"MP_calcPixelStructureLight", 110, 6, 64, 64, 6, MP_calcPixelStructureLight},
    {"MP_calcPixelStructureDouble", 281, 3, 48, 48, 6, MP_calcPixelStructureDouble},
    {"MP_calcPixelStructureDust", 61, 6, 512, 512, 6, MP_calcPixelStructureDust},
};

// Dust gets the tiled dust sheet, the other RGB48 kernels get the quadrants, and the 8-bit kernels
// get the disc. All textures use the size from the table.
void putKernelTexture(const Kernel& k)
{
    const std::string name = k.name;
    if (name == "MP_calcPixelStructureDust")
        putTexture(k.slot, k.texW, k.texH, 6, dustSheet);
    else if (k.bpp == 6)
        putTexture(k.slot, k.texW, k.texH, 6, [&k](int x, int y, int c) { return quadrant(x, y, c, k.texW, k.texH); });
    else
        putTexture(k.slot, k.texW, k.texH, 3, [&k](int x, int y, int c) { return disc(x, y, c, k.texW, k.texH); });
}

// Six (x, y) points, with x at even and y at odd indices, as toneReference hands them to
// MP_cubicSpline. x steps 0, 0.2 … 1 while y rises 0.1, 0.3, 0.6, 0.8, 0.9, 1.0.
void risingCurve(MP_Params& p, int k)
{
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, p.p[k]);
}
// Same six x positions, but all at height v, so the spline is constant. flatCurve(…, 1.0f) makes
// the spline mix take the effect fully everywhere.
void flatCurve(MP_Params& p, int k, float v)
{
    const float curve[12] = {0.0f, v, 0.2f, v, 0.4f, v, 0.6f, v, 0.8f, v, 1.0f, v};
    std::copy(curve, curve + 12, p.p[k]);
}

// Each kernel's record at its catalogue defaults (Double at type 1, so that
// its own slot is not rewritten).
RecordBuilder defaults(const Kernel& k)
{
    // The luminance weights are the Rec. 601 ones. The combo is set to layer type 0 at opacity
    // 100, which leaves blending off.
    RecordBuilder b;
    b.lumWeights(0.299f, 0.587f, 0.114f);
    const std::string n = k.name;
    if (n == "MP_calcPixelStructureSpot") {
        b.slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f).slider(4, 0.5f).position(5, 0.5f, 0.25f).colour(6, 1, 1, 1);
    } else if (n == "MP_calcPixelStructureFirework") {
        b.slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f).slider(4, 0.5f).slider(5, 0.5f).slider(6, 0.5f).position(
            7, 0.5f, 0.25f);
    } else if (n == "MP_calcPixelStructureTone") {
        b.slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f).slider(4, 0.5f).slider(5, 0.1f).slider(6, 0.1f);
        risingCurve(b.record(), 7);
    } else if (n == "MP_calcPixelStructureLight") {
        b.slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f).position(4, 0.5f, 0.5f);
        risingCurve(b.record(), 5);
    } else if (n == "MP_calcPixelStructureDouble") {
        // 1/11 over the eleven steps of the 280..291 "Typ" range selects 281, the slot listed in
        // the kernel table.
        b.slider(0, 1.0f / 11.0f).slider(1, 0.5f).slider(2, 0.5f).slider(3, 0.5f).position(4, 0.5f, 0.5f);
        risingCurve(b.record(), 5);
    } else {
        // Dust at its catalogue defaults: "Dichte" 0.40, "Größe" 0.25, "Intensität" 0.90, "Zufall"
        // 0.50.
        b.slider(1, 0.4f).slider(2, 0.25f).slider(3, 0.9f).slider(4, 0.5f).position(5, 0.5f, 0.5f);
    }
    b.combo(k.comboSlot, 0.0f, 100.0f);
    return b;
}

// Aborts on an unknown name, so a mistyped kernel stops the binary instead of returning a
// reference to nothing.
const Kernel& kernel(const std::string& name)
{
    for (const Kernel& k : kernels)
        if (name == k.name)
            return k;
    std::abort();
}

class LightStructure : public PixelEngineTest
{
protected:
    void TearDown() override
    {
        // Clears the abort flag so a test that failed while it was set cannot abort the tests that
        // follow. Slot 280 is freed as well, because Double at type 0 writes into it.
        MP_UI_SetAbort(0);
        for (const Kernel& k : kernels)
            MP_UI_FreeTexture(k.slot);
        MP_UI_FreeTexture(280);
        PixelEngineTest::TearDown();
    }
};

const uint16_t* px(const Image& img, int w, int x, int y) { return kit::at(img, w, x, y); }

} // namespace

// The worker fills MP_CurveLUT from the spline in p[5] over the rows ystart..yend. Here those rows
// span the whole table, and the result must match a direct evaluation of the same slot.
TEST_F(LightStructure, SplineWorkerFillsTheCurveTableFromP5)
{
    RecordBuilder b;
    risingCurve(b.record(), 5);
    TaskFuncParams t;
    t.params = &b.record();
    t.ystart = 0;
    t.yend = MP_LUT_SIZE;
    MP_calcSplineLUTWorker(t);
    std::vector<float> want(MP_LUT_SIZE);
    MP_calcSplineLUTFromSlot(0, MP_LUT_SIZE, want.data(), b.record().p[5]);
    EXPECT_TRUE(std::equal(want.begin(), want.end(), MP_CurveLUT));
    // The first spline point is (0, 0.1), so level 0 maps to about 0.1.
    EXPECT_NEAR(MP_CurveLUT[0], 0.1f, 0.02f);
    EXPECT_NEAR(MP_CurveLUT[65535], 1.0f, 0.01f); // the spline ends at 1.01
}

// ---- neutral settings -------------------------------------------------------------------

TEST_F(LightStructure, NeutralSettingsKeepTheImage)
{
    // Each case picks a setting that should turn its kernel into a no-op. For the firework, a tiny
    // intensity still leaves up to 8 levels of difference.
    constexpr int w = 90, h = 70;
    const Image src = kit::random(w, h, 31, 1000, 64000);
    struct Case
    {
        const char* kernel;
        std::function<void(RecordBuilder&)> set;
        int tolerance; // 0: bit-identical
    } cases[] = {
        {"MP_calcPixelStructureSpot", [](RecordBuilder& b) { b.colour(6, 0, 0, 0); }, 0},
        {"MP_calcPixelStructureSpot", [](RecordBuilder& b) { b.slider(3, 0.0f); }, 0},
        {"MP_calcPixelStructureDust", [](RecordBuilder& b) { b.slider(2, 0.0f); }, 0},
        {"MP_calcPixelStructureDust", [](RecordBuilder& b) { b.slider(3, 0.5f).slider(2, 1.0f); }, 0},
        {"MP_calcPixelStructureFirework", [](RecordBuilder& b) { b.slider(3, 0.00002f); }, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const Kernel& k = kernel(c.kernel);
        putKernelTexture(k);
        RecordBuilder b = defaults(k);
        // Slider 1 is pushed near the top so that a neutral setting which failed to suppress the
        // texture would clearly show.
        b.slider(1, std::string(c.kernel) == "MP_calcPixelStructureDust" ? 1.0f : 0.9f);
        c.set(b);
        const Image out = kit::run(c.kernel, src, w, h, b.record());
        if (c.tolerance == 0)
            EXPECT_EQ(out, src);
        else
            EXPECT_LE(kit::maxDiff(out, src), c.tolerance);
    }
}

// ---- spot -------------------------------------------------------------------------------

TEST_F(LightStructure, SpotAddsTheLightBelowThePositionAndHoldsWhite)
{
    constexpr int w = 120, h = 120;
    const Kernel& k = kernel("MP_calcPixelStructureSpot");
    putTexture(k.slot, 600, 600, 3, [](int x, int y, int c) { return disc(x, y, c, 600, 600); });
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = defaults(k);
    // A small spot at full intensity, placed at (0.5, 0.3) on a black image, so every lit pixel
    // comes from the light.
    b.slider(1, 0.3f).slider(3, 1.0f).position(5, 0.5f, 0.3f);
    const Image out = kit::run(k.name, black, w, h, b.record());
    // The light's centre of brightness lies straight below the position.
    double sum = 0, sx = 0, sy = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = px(out, w, x, y)[1];
            sum += v, sx += v * x, sy += v * y;
        }
    ASSERT_GT(sum, 0.0);
    // Brightness-weighted centroid of the green channel. On 120 rows the y centroid must lie more
    // than 10 rows below the position's row 36, so past 46.
    EXPECT_NEAR(sx / sum, 0.5 * w, 2.0);
    EXPECT_GT(sy / sum, 0.3 * h + 10.0);
    // White light over white stays at the top.
    const Image white = kit::constant(w, h, 65535, 65535, 65535);
    EXPECT_EQ(kit::run(k.name, white, w, h, b.record()), white);
    // A square wholly outside changes nothing.
    b.slider(1, 0.0f).position(5, 3.0f, -2.0f);
    EXPECT_EQ(kit::run(k.name, black, w, h, b.record()), black);
}

// The table entry for level 65280 must equal (65280/65535)^power x 65535, truncated. Sharpness 0
// gives power 1 and sharpness 1 gives power 4, about 0.9846 of full scale, so it stays below
// 65535.
TEST_F(LightStructure, SpotSharpnessTable)
{
    const Kernel& k = kernel("MP_calcPixelStructureSpot");
    putKernelTexture(k);
    const Image src = kit::random(20, 20, 3);
    for (auto [sharpness, power] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 4.0f}}) {
        RecordBuilder b = defaults(k);
        b.slider(4, sharpness);
        kit::run(k.name, src, 20, 20, b.record());
        EXPECT_EQ(MP_SharedIntTable[65280], int(std::pow(65280.0f * 1.5259022e-05f, power) * 65535.0f));
        EXPECT_LT(MP_SharedIntTable[65280], 65535);
    }
    // The table keeps the values from the last run, power 4, after the kernel returns.
    EXPECT_EQ(MP_SharedIntTable[65280], int(std::pow(65280.0f * 1.5259022e-05f, 4.0f) * 65535.0f));
}

// The texture is twice the family's 600 x 600. The run must still succeed and still change the
// image.
TEST_F(LightStructure, SpotWithALargeTextureStaysOnItsCanvas)
{
    const Kernel& k = kernel("MP_calcPixelStructureSpot");
    putTexture(k.slot, 1200, 1200, 3, [](int x, int y, int c) { return disc(x, y, c, 1200, 1200); });
    const Image src = kit::random(64, 48, 4);
    RecordBuilder b = defaults(k);
    int r = -2;
    const Image out = kit::run(k.name, src, 64, 48, b.record(), false, &r);
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_NE(out, src);
}

// ---- firework ---------------------------------------------------------------------------

TEST_F(LightStructure, FireworkVariantsAreRepeatableAndDiffer)
{
    constexpr int w = 100, h = 80;
    const Kernel& k = kernel("MP_calcPixelStructureFirework");
    // A grid texture with a line every 6 pixels, so every variant leaves visible structure.
    putTexture(k.slot, 64, 64, 3, [](int x, int y, int) { return (x % 6 == 0 || y % 6 == 0) ? 255 : 0; });
    const Image src = kit::random(w, h, 5, 0, 20000);
    // Slider 6 is "Zufall", which selects the variant. The same value must repeat exactly, and
    // other values must differ.
    auto run = [&](float variant) {
        RecordBuilder b = defaults(k);
        b.slider(1, 0.9f).position(7, 0.5f, 0.5f).slider(6, variant);
        return kit::run(k.name, src, w, h, b.record());
    };
    const Image a = run(0.3f);
    EXPECT_EQ(run(0.3f), a);
    EXPECT_NE(run(0.7f), a);
    EXPECT_NE(run(0.0f), a);
    EXPECT_NE(a, src);
}

// Drives the firework's passes by hand with chosen context values: begin the job, build the power
// table, prepare the blend, fill the context, run the rows. The result is compared with
// overlay_ref::rows, which bypasses the driver's mapping from sliders to parameters.
TEST_F(LightStructure, FireworkRowsMatchTheReference)
{
    constexpr int w = 73, h = 51;
    const Image src = kit::random(w, h, 6);
    const Image effect = kit::random(w, h, 7);
    for (bool blending : {false, true}) {
        RecordBuilder b;
        b.lumWeights(0.299f, 0.587f, 0.114f);
        overlay_ref::Overlay o;
        flatCurve(b.record(), 7, 1.0f); // the reference's curve of 1 leaves y as it is
        // The power is 1.52 x 1.2 + 1 = 2.824, and the intensity 0.8 x 1.9 = 1.52.
        o.power = 0.8f * 1.9f * 1.2f + 1.0f;
        o.intensity = 0.8f * 1.9f; // above 1
        o.hue = 0.2f;
        o.saturation = -0.3f;
        if (blending) {
            // Layer type 12 at opacity 60 in the combo, which the reference receives as 0.6, plus
            // the left-half mask at slot 9.
            b.combo(8, 12.0f, 60.0f).maskSet(9, 0, leftHalfMask());
            o.blend = true;
            o.layertype = 12;
            o.layeropa = 60.0f * 0.01f;
        } else {
            b.combo(8, 0.0f, 100.0f);
        }
        const MP_Params& p = b.record();
        Image out(src.size(), 1);
        mp_light::KernelFile& file = mp_light::structureFile();
        mp_light::beginJob(file, &p, w, h);
        MP_PowerTableJob job;
        job.power = o.power;
        TaskFuncParams table;
        table.context = &job;
        // Builds the power table over all MP_LUT_SIZE entries in bands, using the configured
        // thread count.
        MP_MT_RunTableBands(MP_calcPowerTableSlice, &table, MP_LUT_SIZE, MP_UI_GetThreadCount(), MP_MAX_THREADS);
        bool blend = false;
        // prepareBlend reads the combo at 8 and the mask at 9 to decide whether to blend. It must
        // turn blending on exactly in the blending case.
        ASSERT_EQ(mp_light::prepareBlend(file.context, &p, 8, 9, blend), MP_SUCCESS);
        ASSERT_EQ(blend, blending);
        file.context.intensity = o.intensity;
        file.context.hue = o.hue;
        file.context.saturation = o.saturation;
        file.context.source = src.data();
        file.context.dest = out.data();
        file.context.effect = effect.data();
        ASSERT_EQ(mp_light::runRowPasses(file,
                                         blend ? MP_calcPixelStructureFirework_BlendSlice
                                               : MP_calcPixelStructureFirework_Slice,
                                         MP_ProgressCadence::Never),
                  MP_SUCCESS);
        // Geometry is prepared again for the reference, which evaluates the mask opacity per pixel
        // at slot 9.
        ASSERT_EQ(MP_prepareGeometry(w, h, 9, &p), MP_SUCCESS);
        EXPECT_EQ(kit::maxDiff(out, overlay_ref::rows(src, effect, w, h, p, o)), 0) << blending;
    }
}

TEST_F(LightStructure, FireworkAtTheTopEdgeIsClipped)
{
    const Kernel& k = kernel("MP_calcPixelStructureFirework");
    putTexture(k.slot, 64, 64, 3, [](int x, int y, int c) { return disc(x, y, c, 64, 64); });
    // At the top edge the burst is clipped: the lower rows stay the source.
    constexpr int w = 200, h = 200;
    const Image src = kit::random(w, h, 8, 0, 30000);
    RecordBuilder b = defaults(k);
    // A small burst centred on the top edge. Its lower half falls outside the canvas, so the
    // bottom row stays within 3 levels of the source.
    b.slider(1, 0.2f).position(7, 0.5f, 0.0f);
    const Image out = kit::run(k.name, src, w, h, b.record());
    EXPECT_NE(out, kit::rt(src));
    for (int x = 0; x < w; ++x)
        ASSERT_LE(std::abs(int(px(out, w, x, h - 1)[0]) - int(px(src, w, x, h - 1)[0])), 3) << x;
}

// ---- toning -----------------------------------------------------------------------------

TEST(LightTexture, ToneZoomFollowsTheAngle)
{
    // The slider runs from 0 to 1 over -180..180 degrees. Any multiple of 90 degrees gives zoom
    // 0.95, and ±45 degrees gives 0.525.
    EXPECT_FLOAT_EQ(MP_structureToneZoom(0.5f), 0.95f);   // 0 degrees
    EXPECT_FLOAT_EQ(MP_structureToneZoom(0.75f), 0.95f);  // 90
    EXPECT_FLOAT_EQ(MP_structureToneZoom(1.0f), 0.95f);   // 180
    EXPECT_FLOAT_EQ(MP_structureToneZoom(0.0f), 0.95f);   // -180
    EXPECT_NEAR(MP_structureToneZoom(0.625f), 0.525f, 1e-6f); // 45
    EXPECT_NEAR(MP_structureToneZoom(0.375f), 0.525f, 1e-6f); // -45
}

namespace {
// The toning rows written from their description, one pixel at a time.
Image toneReference(const Image& src, const std::vector<uint16_t>& tex, int tw, int th, int w, int h,
                    const MP_Params& p, float intensity, float hue, float sat, float shadows, float highlights,
                    float zoom, bool blend, int layertype, float layeropa)
{
    // Per pixel: take the mask opacity J, sample the zoomed texture, colour it and scale it by the
    // source luminance K, and rescale it to luminance K·intensity. Then mix with the source, pull
    // the result toward 0.5 by the shadows or highlights amount, and finally mix with the source
    // again by the spline value M of the source luminance.
    Image out(src.size());
    const float* sp = p.p[7];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            float J = 1.0f;
            if (blend && p.geometry_needed) {
                J = MP_calcGeometryMethodOpacity(x, y, w, h, 9, &p);
                if (J <= 0.0f) {
                    std::copy(src.begin() + long(i), src.begin() + long(i) + 3, out.begin() + long(i));
                    continue;
                }
            }
            float s[3];
            for (int c = 0; c < 3; ++c)
                s[c] = float(src[i + size_t(c)]) * overlay_ref::k16;
            // The zoom is centred. At zoom 0.95, x = 0 samples at 0.025 x tw.
            const float tx = (float(x) / float(w) * zoom + 0.5f * (1.0f - zoom)) * float(tw);
            const float ty = (float(y) / float(h) * zoom + 0.5f * (1.0f - zoom)) * float(th);
            float t[3];
            MP_sampleBilinearRGB16Float(tx, ty, tw, th, tex.data(), &t[0], &t[1], &t[2]);
            const float K = s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb;
            const int L = int(K * 65535.0f);
            overlay_ref::colour(t, hue, sat, false);
            float c1[3] = {t[0] * K, t[1] * K, t[2] * K};
            const float F = c1[0] * p.lumr + c1[1] * p.lumg + c1[2] * p.lumb;
            // A black tinted colour (F ≤ 0) would divide by zero, so the gain falls back to the
            // bare intensity.
            const float g = F <= 0.0f ? intensity : K / F * intensity;
            float o[3];
            for (int c = 0; c < 3; ++c)
                o[c] = c1[c] * g + (1.0f - intensity) * s[c];
            // The small lift keeps E above zero for the division below.
            const float E = o[0] * p.lumr + o[1] * p.lumg + o[2] * p.lumb + 0.001f;
            // With shadows and highlights both 0, q reduces to 0.999 whatever E is.
            const float q = E < 0.5f ? ((1.0f - shadows) * E + shadows * 0.5f) * 0.999f / E
                                     : ((1.0f - highlights) * E + highlights * 0.5f) * 0.999f / E;
            // The luminance is truncated to a whole 16-bit level before it goes into the spline.
            const float M = MP_cubicSpline(float(L) * overlay_ref::k16, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10],
                                           sp[1], sp[3], sp[5], sp[7], sp[9], sp[11], 1);
            float r[3];
            for (int c = 0; c < 3; ++c) {
                o[c] = (o[c] + 0.001f) * q;
                r[c] = o[c] * M + (1.0f - M) * s[c];
                // Only the blend path clips above 1 before the layer and mask blends.
                if (blend && r[c] > 1.0f)
                    r[c] = 1.0f;
            }
            if (blend) {
                MP_calcLayerMethodOpacity(s, r, layertype, layeropa);
                MP_calcGeometryMethodBlend(s, r, J);
            }
            for (int c = 0; c < 3; ++c)
                out[i + size_t(c)] = uint16_t(int(std::clamp(r[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}
} // namespace

TEST_F(LightStructure, ToneRowsMatchTheReference)
{
    constexpr int w = 67, h = 45, tw = 32, th = 32;
    const Kernel& k = kernel("MP_calcPixelStructureTone");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 9);
    for (bool blending : {false, true}) {
        RecordBuilder b = defaults(k);
        // Intensity 0.7, hue 0.6 → 0.1, saturation 0.3 → -0.4, shadows 0.3, highlights 0.2. Angle
        // 0.5 is 0 degrees, which gives zoom 0.95.
        b.slider(2, 0.5f).slider(3, 0.6f).slider(4, 0.3f).slider(5, 0.3f).slider(6, 0.2f).slider(1, 0.7f);
        if (blending)
            b.combo(8, 12.0f, 60.0f).maskSet(9, 0, leftHalfMask());
        const MP_Params& p = b.record();
        const Image out = kit::run(k.name, src, w, h, p);
        // The texture at angle 0.5 is turned by the turn's own resampling.
        std::vector<uint16_t> turned(size_t(tw) * th * 3);
        ASSERT_EQ(MP_MT_RotateZoomRGB48(tw, th, static_cast<const uint16_t*>(MP_UI_GetTextureData(k.slot)),
                                        turned.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0),
                  MP_SUCCESS);
        ASSERT_EQ(MP_prepareGeometry(w, h, 9, &p), MP_SUCCESS);
        const Image ref = toneReference(src, turned, tw, th, w, h, p, 0.7f, 0.6f - 0.5f, 2.0f * 0.3f - 1.0f, 0.3f, 0.2f,
                                        0.95f, blending, 12, 60.0f * 0.01f);
        EXPECT_EQ(kit::maxDiff(out, ref), 0) << blending;
    }
}

TEST_F(LightStructure, ToneNeutralAndBleaching)
{
    constexpr int w = 50, h = 40;
    const Kernel& k = kernel("MP_calcPixelStructureTone");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 10);
    RecordBuilder b = defaults(k);
    // Intensity 0 gives o = s, and shadows and highlights at 0 give q = 0.999. With the flat
    // curve, M = 1, so each channel becomes min(1, (s + 0.001) x 0.999).
    b.slider(1, 0.0f).slider(5, 0.0f).slider(6, 0.0f);
    flatCurve(b.record(), 7, 1.0f);
    const Image out = kit::run(k.name, src, w, h, b.record());
    for (size_t i = 0; i < src.size(); ++i) {
        const float s = float(src[i]) * 1.5259022e-05f;
        ASSERT_NEAR(out[i], std::min(1.0f, (s + 0.001f) * 0.999f) * 65535.0f, 1.0) << i;
    }
    // Black stays black before the bleaching.
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder z = defaults(k);
    z.slider(5, 0.0f).slider(6, 0.0f);
    flatCurve(z.record(), 7, 1.0f);
    for (uint16_t v : kit::run(k.name, black, w, h, z.record()))
        ASSERT_EQ(v, int(0.001f * 0.999f * 65535.0f)); // only the offsets' tiny lift
    // With shadows 1 every grey pixel below middle grey sits at luminance
    // 0.5 x 0.999 (grey, so that no channel clips).
    const Image dark = kit::make(w, h, [](int x, int y, int) { return 200 + (x * 97 + y * 31) % 30000; });
    RecordBuilder s = defaults(k);
    s.slider(1, 0.0f).slider(5, 1.0f).slider(6, 0.0f);
    flatCurve(s.record(), 7, 1.0f);
    const Image lifted = kit::run(k.name, dark, w, h, s.record());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* o = px(lifted, w, x, y);
            const float lum = (o[0] * 0.299f + o[1] * 0.587f + o[2] * 0.114f) / 65535.0f;
            ASSERT_NEAR(lum, 0.5f * 0.999f, 0.0002f) << x << "," << y;
        }
}

// ---- light ------------------------------------------------------------------------------

TEST_F(LightStructure, LightAtIntensityZeroStillStretchesAndKeepsTheRecord)
{
    // Even at intensity 0 the output is stretched to the full range. The record must be
    // byte-identical after the run, and a second run from it must give the same image.
    constexpr int w = 60, h = 40;
    const Kernel& k = kernel("MP_calcPixelStructureLight");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 12, 10000, 50000);
    RecordBuilder b = defaults(k);
    b.slider(1, 0.0f);
    const MP_Params before = b.record();
    MP_Params p = before;
    const Image out = kit::run(k.name, src, w, h, p);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    EXPECT_EQ(kit::run(k.name, src, w, h, p), out);
    // The black and white point stretched the result to the full range.
    float lo = 2.0f, hi = 0.0f;
    for (int i = 0; i < w * h; ++i) {
        const float l = (out[size_t(i) * 3] * 0.299f + out[size_t(i) * 3 + 1] * 0.587f + out[size_t(i) * 3 + 2] * 0.114f) /
                        65535.0f;
        lo = std::min(lo, l), hi = std::max(hi, l);
    }
    EXPECT_LT(lo, 0.02f);
    EXPECT_GT(hi, 0.98f);
}

TEST_F(LightStructure, LightPositionPicksTheHalfOfTheTexture)
{
    constexpr int w = 40, h = 40;
    const Kernel& k = kernel("MP_calcPixelStructureLight");
    putKernelTexture(k);
    const Image black = kit::constant(w, h, 0, 0, 0);
    RecordBuilder b = defaults(k);
    flatCurve(b.record(), 5, 1.0f);
    b.slider(1, 1.0f);
    // Position (0, 0): the lower right quarter-area, the blue quadrant.
    const MP_Params p0 = [&] {
        b.position(4, 0.0f, 0.0f);
        return b.record();
    }();
    mp_light::KernelFile& file = mp_light::structureFile();
    Image out(black.size());
    // Reproduces the driver's passes on a black image with intensity 1 and the offsets taken from
    // the position slot p[4]. The spline pass runs first so that MP_CurveLUT holds the flat curve
    // before the rows read it.
    auto rows = [&](const MP_Params& p) {
        mp_light::beginJob(file, &p, w, h);
        mp_light::runTablePass(file, MP_calcSplineLUTWorker);
        file.context.source = black.data();
        file.context.dest = out.data();
        file.context.texture = MP_UI_GetTextureData(k.slot);
        file.context.samplewidth = k.texW;
        file.context.sampleheight = k.texH;
        file.context.intensity = 1.0f;
        file.context.offsetx = p.p[4][0];
        file.context.offsety = p.p[4][1];
        mp_light::runRowPasses(file, MP_calcPixelStructureLight_Slice, MP_ProgressCadence::Never);
        return out;
    };
    const Image lower = rows(p0);
    EXPECT_GT(px(lower, w, 20, 20)[2], 50000);
    EXPECT_LT(px(lower, w, 20, 20)[0], 10000);
    // Position (0.5, 0.5): the middle, all four quadrants.
    b.position(4, 0.5f, 0.5f);
    const Image middle = rows(b.record());
    EXPECT_GT(px(middle, w, 5, 5)[0], 50000);        // red top left
    EXPECT_GT(px(middle, w, 35, 5)[1], 50000);       // green top right
    EXPECT_GT(px(middle, w, 35, 35)[2], 50000);      // blue bottom right
    EXPECT_GT(px(middle, w, 5, 35)[1], 50000);       // white bottom left
}

// ---- double exposure --------------------------------------------------------------------

TEST_F(LightStructure, DoubleExposureContrastIntensityAndItsFirstType)
{
    constexpr int w = 64, h = 48;
    const Kernel& k = kernel("MP_calcPixelStructureDouble");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 13);
    // "Kontrast" 0: a flat grey second exposure; "Intensität" 1 keeps a
    // quarter of the source.
    RecordBuilder b = defaults(k);
    // "Kontrast" 0 makes every texel 0.5. At "Intensität" 1 the weight is a = 0.75, so each
    // channel becomes 0.25 x s + 0.375.
    b.slider(2, 0.0f).slider(1, 1.0f);
    flatCurve(b.record(), 5, 1.0f);
    const Image out = kit::run(k.name, src, w, h, b.record());
    for (size_t i = 0; i < src.size(); ++i) {
        const float s = float(src[i]) * 1.5259022e-05f;
        ASSERT_NEAR(out[i], (0.25f * s + 0.75f * 0.5f) * 65535.0f, 1.0) << i;
    }
    // Type 0 writes the image, scaled, into slot 280 (high bytes).
    putTexture(280, 32, 24, 3, [](int, int, int) { return 7; });
    const Image flat = kit::constant(w, h, 40000, 20000, 1000);
    RecordBuilder t = defaults(k);
    t.slider(0, 0.0f);
    kit::run(k.name, flat, w, h, t.record());
    const auto* texels = static_cast<const uint8_t*>(MP_UI_GetTextureData(280));
    for (int i = 0; i < 32 * 24; ++i) {
        ASSERT_EQ(texels[i * 3], 40000 >> 8) << i;
        ASSERT_EQ(texels[i * 3 + 1], 20000 >> 8) << i;
        ASSERT_EQ(texels[i * 3 + 2], 1000 >> 8) << i;
    }
}

namespace {
// Samples a window half the texture's size, offset by (1 - o) / 2. For example ox 0.3 starts at
// 0.35 x tw. Saturation is applied but hue is not, and the contrast is applied around 0.5. Without
// blending the mix is clamped before the spline mix; with blending it is clipped only above 1.
Image doubleReference(const Image& src, const uint8_t* tex, int tw, int th, int w, int h, const MP_Params& p,
                      float a, float contrast, float sat, float ox, float oy, bool blend, int layertype,
                      float layeropa)
{
    Image out(src.size());
    const float* sp = p.p[5];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            float J = 1.0f;
            if (blend && p.geometry_needed) {
                J = MP_calcGeometryMethodOpacity(x, y, w, h, 7, &p);
                if (J <= 0.0f) {
                    std::copy(src.begin() + long(i), src.begin() + long(i) + 3, out.begin() + long(i));
                    continue;
                }
            }
            float s[3];
            for (int c = 0; c < 3; ++c)
                s[c] = float(src[i + size_t(c)]) * overlay_ref::k16;
            const float tx = (float(x) * (0.5f / float(w)) + (1.0f - ox) * 0.5f) * float(tw);
            const float ty = (float(y) / float(h) * 0.5f + (1.0f - oy) * 0.5f) * float(th);
            float t[3];
            MP_sampleBilinearRGB8(tx, ty, tw, th, tex, &t[0], &t[1], &t[2]);
            const int L = int((s[0] * p.lumr + s[1] * p.lumg + s[2] * p.lumb) * 65535.0f);
            overlay_ref::colour(t, 0.0f, sat, false);
            const float M = MP_cubicSpline(float(L) * overlay_ref::k16, sp[0], sp[2], sp[4], sp[6], sp[8], sp[10],
                                           sp[1], sp[3], sp[5], sp[7], sp[9], sp[11], 1);
            float r[3];
            for (int c = 0; c < 3; ++c) {
                const float c2 = (t[c] - 0.5f) * contrast + 0.5f;
                if (blend) {
                    r[c] = (1.0f - M) * s[c] + M * ((1.0f - a) * s[c] + a * c2);
                    if (r[c] > 1.0f)
                        r[c] = 1.0f;
                } else {
                    const float v = std::clamp((1.0f - a) * s[c] + a * c2, 0.0f, 1.0f);
                    r[c] = (1.0f - M) * s[c] + M * v;
                }
            }
            if (blend) {
                MP_calcLayerMethodOpacity(s, r, layertype, layeropa);
                MP_calcGeometryMethodBlend(s, r, J);
            }
            for (int c = 0; c < 3; ++c)
                out[i + size_t(c)] = uint16_t(int(std::clamp(r[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}
} // namespace

TEST_F(LightStructure, DoubleExposureRowsMatchTheReferenceAlsoBeyondTheRange)
{
    constexpr int w = 61, h = 47;
    const Kernel& k = kernel("MP_calcPixelStructureDouble");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 14);
    for (bool blending : {false, true}) {
        RecordBuilder b = defaults(k);
        // Contrast 1.9 lies beyond the slider's nominal range, a = 0.675, saturation 0.4, position
        // (0.3, 0.6).
        b.slider(1, 0.9f).slider(2, 0.95f).slider(3, 0.7f).position(4, 0.3f, 0.6f); // contrast 1.9
        if (blending)
            b.combo(6, 12.0f, 60.0f).maskSet(7, 0, leftHalfMask());
        const MP_Params& p = b.record();
        const Image out = kit::run(k.name, src, w, h, p);
        ASSERT_EQ(MP_prepareGeometry(w, h, 7, &p), MP_SUCCESS);
        const Image ref = doubleReference(src, static_cast<const uint8_t*>(MP_UI_GetTextureData(k.slot)), k.texW,
                                          k.texH, w, h, p, 0.75f * 0.9f, 2.0f * 0.95f, 2.0f * 0.7f - 1.0f, 0.3f, 0.6f,
                                          blending, 12, 60.0f * 0.01f);
        EXPECT_EQ(kit::maxDiff(out, ref), 0) << blending;
    }
}

// ---- dust -------------------------------------------------------------------------------

TEST_F(LightStructure, DustParticlesPatternAndStamps)
{
    constexpr int w = 300, h = 200;
    const Kernel& k = kernel("MP_calcPixelStructureDust");
    putKernelTexture(k);
    const Image src = kit::constant(w, h, 30000, 30000, 30000);
    // Slider 1 is "Dichte", 4 "Zufall", 2 "Größe" and 3 "Intensität". Density 0 yields 1 particle
    // and density 1 yields 128.
    auto run = [&](float density, float variant, float size = 0.25f, float intensity = 0.9f) {
        RecordBuilder b = defaults(k);
        b.slider(1, density).slider(4, variant).slider(2, size).slider(3, intensity);
        return kit::run(k.name, src, w, h, b.record());
    };
    run(0.0f, 0.5f);
    EXPECT_EQ(mp_light::structureFile().context.particles, 1);
    const Image full = run(1.0f, 0.5f);
    EXPECT_EQ(mp_light::structureFile().context.particles, 128);
    EXPECT_EQ(run(1.0f, 0.5f), full);
    EXPECT_NE(run(1.0f, 0.51f), full);
    EXPECT_NE(full, src);
    // A black dust texel at full dark intensity makes the pixel black; at
    // full white intensity the channel becomes 65000 + c, held to 65535.
    putTexture(k.slot, 512, 512, 6, [](int, int, int) { return 0; });
    // On the -100..100 scale, 1.0 is full dark (black stamp) and 0.0 is full white. Both stamps
    // land at the first particle's position from the context.
    const Image black = run(0.0f, 0.5f, 0.5f, 1.0f);
    const Image white = run(0.0f, 0.5f, 0.5f, 0.0f);
    const mp_light::MP_KernelJobContext& c = mp_light::structureFile().context;
    const int x = c.posx[0], y = c.posy[0];
    EXPECT_EQ(px(black, w, x, y)[0], 0);
    EXPECT_EQ(px(white, w, x, y)[0], 65535);
    // 300 + 65000 stays below 65535, so this checks the addition rather than the hold at 65535.
    const Image dim = kit::constant(w, h, 300, 300, 300);
    RecordBuilder b = defaults(k);
    b.slider(1, 0.0f).slider(2, 0.5f).slider(3, 0.0f);
    EXPECT_EQ(px(kit::run(k.name, dim, w, h, b.record()), w, x, y)[0], 65300);
}

TEST_F(LightStructure, DustAtTheRightEdgeIsClippedNotWrapped)
{
    constexpr int w = 200, h = 150;
    const Kernel& k = kernel("MP_calcPixelStructureDust");
    putTexture(k.slot, 512, 512, 6, [](int, int, int) { return 0; });
    const Image src = kit::constant(w, h, 30000, 30000, 30000);
    // One particle: find where it lands, then push it to the right edge.
    RecordBuilder b = defaults(k);
    b.slider(1, 0.0f).slider(2, 0.3f).slider(3, 1.0f).position(5, 0.0f, 0.0f);
    kit::run(k.name, src, w, h, b.record());
    const int x0 = mp_light::structureFile().context.posx[0];
    // Shifts the position by the distance from the particle to the last column, plus 0.001 x w =
    // 0.2 pixels, so the particle ends at or near w - 1.
    b.position(5, float(w - 1 - x0) / float(w) + 0.001f, 0.0f);
    const Image out = kit::run(k.name, src, w, h, b.record());
    ASSERT_GE(mp_light::structureFile().context.posx[0], w - 3);
    const int y = mp_light::structureFile().context.posy[0];
    EXPECT_EQ(px(out, w, w - 1, y)[0], 0); // stamped at the edge
    EXPECT_EQ(px(out, w, 0, y)[0], 30000); // nothing wrapped to the left
}

TEST_F(LightStructure, DustRefusesASheetSmallerThanItsTiles)
{
    const Kernel& k = kernel("MP_calcPixelStructureDust");
    // A 256 x 256 sheet, smaller than the 512 x 512 the dust tiles expect. The kernel must refuse
    // it with MP_OUTOFMEMORY before writing anything.
    putTexture(k.slot, 256, 256, 6, dustSheet);
    const Image src = kit::random(30, 20, 15);
    RecordBuilder b = defaults(k);
    Image out(src.size(), 0x1234);
    EXPECT_EQ(MP_calcPixelStructureDust(30, 20, src.data(), out.data(), 6, 6, &b.record()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 0x1234));
}

// ---- all six ----------------------------------------------------------------------------

TEST_F(LightStructure, EmptyForeignAbortAndFailedAllocationLeaveTheDestination)
{
    // The starved runs expect their allocations to need new address space,
    // which the heap other tests left behind can serve instead.
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    // A large image, so the buffers each kernel allocates are big enough to be refused when the
    // address space is starved.
    constexpr int w = 900, h = 700;
    const Image src = kit::random(w, h, 16);
    const Image fill(src.size(), 0x1234);
    for (const Kernel& k : kernels) {
        SCOPED_TRACE(k.name);
        RecordBuilder b = defaults(k);
        const MP_Params& p = b.record();
        Image out = fill;
        // Empty slot: each driver must return MP_OUTOFMEMORY and leave the destination untouched.
        MP_UI_FreeTexture(k.slot);
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        // Wrong texel size: 6-byte kernels get a 3-byte texture and the others a 6-byte one.
        putTexture(k.slot, k.texW, k.texH, k.bpp == 6 ? 3 : 6, [](int, int, int) { return 100; });
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_OUTOFMEMORY);
        EXPECT_EQ(out, fill);
        putKernelTexture(k);
        MP_UI_SetAbort(1);
        EXPECT_EQ(k.driver(w, h, src.data(), out.data(), 6, 6, &p), MP_ABORTED);
        MP_UI_SetAbort(0);
        EXPECT_EQ(out, fill);
        // Light has no buffer of its own but the black and white point's
        // table of 128 KB (LightWithoutThePointTable); Tone only its small
        // turned texture.
        const std::string n = k.name;
        if (n == "MP_calcPixelStructureTone" || n == "MP_calcPixelStructureLight")
            continue;
        bool limited = false;
        // Runs the driver under a 1 MB limit. The reset refills the destination and frees the
        // scratch buffer before each try. The result is checked only when the limit actually took
        // hold.
        const int r = runStarved(
            1 << 20, &limited, [&] {
                    out = fill;
                    MP_FreeScratchBuffer();
                }, [&] { return k.driver(w, h, src.data(), out.data(), 6, 6, &p); });
        if (limited) {
            EXPECT_EQ(r, MP_OUTOFMEMORY);
            EXPECT_EQ(out, fill);
        }
    }
}

TEST_F(LightStructure, LightWithoutThePointTableFailsBeforeWriting)
{
    if (!InAFreshProcess())
        return; // this process checked the child, which ran the body
    constexpr int w = 64, h = 48;
    const Kernel& k = kernel("MP_calcPixelStructureLight");
    putKernelTexture(k);
    const Image src = kit::random(w, h, 20);
    RecordBuilder b = defaults(k);
    // The first run starts the pool's threads before the address space is lowered.
    kit::run(k.name, src, w, h, b.record()); // the pool's threads started
    // The table (128 KB) comes from mmap, which the lowered address space
    // refuses.
    Image out(src.size(), 7);
    bool limited = false;
    const int r = runStarved(
        16u << 10, &limited, [&] {
            std::fill(out.begin(), out.end(), uint16_t(7));
            MP_FreeScratchBuffer();
        },
        [&] {
            // Where the heap still has room for the table the case cannot be made.
            if (void* probe = std::malloc(size_t(MP_LUT_SIZE) * 2)) {
                std::free(probe);
                return 1;
            }
            return k.driver(w, h, src.data(), out.data(), 6, 6, &b.record());
        });
    if (r == 1)
        GTEST_SKIP() << "the heap keeps room for the 128 KB table here";
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(r, MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(src.size(), 7));
}

// A tall image of 280 rows, so row bands differ between thread counts. prepare rebuilds the
// texture and the record for every run.
TEST_F(LightStructure, SameBytesForEveryThreadCountAndInPlaceWithTheRecordUnchanged)
{
    constexpr int w = 45, h = 280;
    const Image src = kit::random(w, h, 17);
    for (const Kernel& k : kernels)
        for (bool blending : {false, true}) {
            auto prepare = [&k, blending] {
                putKernelTexture(k);
                RecordBuilder b = defaults(k);
                if (std::string(k.name) == "MP_calcPixelStructureDust")
                    b.slider(2, 1.0f);
                if (blending)
                    b.combo(k.comboSlot, 3.0f, 70.0f).maskSet(k.comboSlot + 1, 0, leftHalfMask());
                return b.record();
            };
            EXPECT_TRUE(kit::sameForEveryRun(k.name, src, w, h, prepare))
                << k.name << (blending ? " blending" : " plain");
            const MP_Params before = prepare();
            MP_Params p = before;
            const Image out = kit::run(k.name, src, w, h, p);
            // The driver must leave the caller's record byte-identical.
            EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << k.name;
            EXPECT_NE(out, src) << k.name;
        }
}

TEST_F(LightStructure, ProgressOfEachKernel)
{
    constexpr int w = 64, h = 1200;
    const Image src = kit::random(w, h, 18);
    for (const Kernel& k : kernels) {
        SCOPED_TRACE(k.name);
        putKernelTexture(k);
        RecordBuilder b = defaults(k);
        Image out(src.size());
        std::vector<float> got;
        {
            kit::ProgressRecorder rec(5);
            ASSERT_EQ(MP_CalcKernelByName(k.name, w, h, src.data(), out.data(), 6, 6, &b.record(), 5, 0.0f, 1.0f),
                      MP_SUCCESS);
            got = rec.fractions;
        }
        const std::string n = k.name;
        // Spot and firework report fixed fractions, and dust reports nothing.
        if (n == "MP_calcPixelStructureSpot") {
            EXPECT_EQ(got, (std::vector<float>{0.4f, 0.9f, 1.0f}));
        } else if (n == "MP_calcPixelStructureFirework") {
            EXPECT_EQ(got, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
        } else if (n == "MP_calcPixelStructureDust") {
            EXPECT_TRUE(got.empty());
        } else {
            // After passes 0, 4, 8 ...: passes = max(1, h / (threads x 64)).
            const int passes = std::max(1, h / (MP_UI_GetThreadCount() * 64));
            size_t want = size_t((passes + 3) / 4);
            if (n == "MP_calcPixelStructureLight")
                ASSERT_GE(got.size(), want); // the black and white point reports after it
            else
                ASSERT_EQ(got.size(), want);
            EXPECT_GT(got[0], 0.0f);
        }
    }
}

using LightStructureDevice = DeviceTest;

TEST_F(LightStructureDevice, DeviceModeRunsTheCpuDriver)
{
    constexpr int w = 57, h = 41;
    const Image src = kit::random(w, h, 19);
    for (const Kernel& k : kernels) {
        putKernelTexture(k);
        RecordBuilder b = defaults(k);
        // Layer type 12 at opacity 80 in the combo and default mask values, so the comparison
        // covers the blend path.
        b.combo(k.comboSlot, 12.0f, 80.0f).maskSet(k.comboSlot + 1, 0, MaskSetValues());
        MP_Params& p = b.record();
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(k.name, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << k.name;
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(k.name, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(device, cpu) << k.name;
        // The slot is freed here so each kernel's texture is gone before the next kernel's is put
        // in.
        MP_UI_FreeTexture(k.slot);
    }
}

} // namespace light_structures_test
