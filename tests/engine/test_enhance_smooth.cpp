// The edge enhancers and the bilateral smoothers: neutral settings, tables,
// the scalar reference, the tone match, what they do to an image, threads,
// in place, blending and area masks.
#include "EnhanceSmoothReference.h"
#include "KernelRunKit.h"
#include "MaskedRunCheck.h"

#include "engine/kernels/blur/MP_EnhancePixel.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_LUT.h"
#include "engine/steps/MP_LuminancePlanes.h"

#include <cmath>

namespace enhance_smooth_test {

using namespace mp_blur;
using enhance_reference::Kernel;

namespace {
constexpr const char* ENHANCE = "MP_calcPixelEnhance";
constexpr const char* COLOR_ENHANCE = "MP_calcPixelColorEnhance";
constexpr const char* ARTWORK_ENHANCE = "MP_calcPixelArtworkEnhance";
constexpr const char* CHANNEL_SMOOTH = "MP_calcPixelChannelSmooth";
constexpr const char* IMAGE_SMOOTH = "MP_calcPixelImageSmooth";

// One kernel under test: the name the runner looks it up by, the scalar reference's kernel, the
// two parameter slots that the blended and masked runs write into, and a builder that makes its
// record for a given radius.
struct KernelCase
{
    const char* name;
    Kernel kernel;
    int comboSlot, geometrySlot;
    std::function<std::unique_ptr<MP_Params>(float radius)> record;
};

const std::vector<KernelCase>& allKernels()
{
    // Built once and kept for the whole test binary, but every call to record makes a fresh
    // MP_Params, so a test that edits its record never changes another test's record.
    static const std::vector<KernelCase> cases = {
        {ENHANCE, Kernel::Enhance, 4, 5, [](float r) { return enhanceRecord(r); }},
        // A warm tone colour that the test images match in places.
        {COLOR_ENHANCE, Kernel::ColorEnhance, 4, 5,
         [](float r) { return colorEnhanceRecord(r, 0.5f, 0.2f, 1.0f, 0.8f, 0.6f); }},
        {ARTWORK_ENHANCE, Kernel::ArtworkEnhance, 2, 3, [](float r) { return artworkEnhanceRecord(r); }},
        {CHANNEL_SMOOTH, Kernel::ChannelSmooth, 4, 5, [](float r) { return channelSmoothRecord(r, 0.3f, 0.6f, 1.0f); }},
        {IMAGE_SMOOTH, Kernel::ImageSmooth, 3, 4, [](float r) { return imageSmoothRecord(r, 0.4f); }},
    };
    return cases;
}

// Warm colours of varied brightness with texture: some pixels match the warm
// tone colour, others do not.
Image16 warmTexture(int w, int h, uint32_t seed)
{
    // Fixed seeds make each image repeat from run to run. Red follows the brightness, green is
    // about 0.8 of it and blue about 0.6, each give or take 0.25. For b = 0.5 and no tint the
    // pixel is (32767, 26214, 19660).
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> bright(0.05f, 0.95f), tint(-0.25f, 0.25f);
    Image16 img(size_t(w) * size_t(h) * 3);
    for (size_t i = 0; i < img.size() / 3; ++i) {
        const float b = bright(rng);
        const float dir[3] = {1.0f, 0.8f + tint(rng), 0.6f + tint(rng)};
        for (int c = 0; c < 3; ++c)
            img[i * 3 + size_t(c)] = uint16_t(std::clamp(b * dir[c] * 65535.0f, 0.0f, 65535.0f));
    }
    return img;
}

// The luminance of the sum of absolute 4-neighbour Laplacians.
double laplacianSum(const Image16& img, int w, int h)
{
    // Rows 0 and h-1 and columns 0 and w-1 are skipped, because the 4-neighbour stencil needs a
    // pixel on every side. i counts pixels, not samples, so a row up or down is a step of w. Any
    // constant area adds 0.
    double s = 0.0;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            s += std::fabs(4.0 * luminanceAt(img, i) - luminanceAt(img, i - 1) - luminanceAt(img, i + 1)
                           - luminanceAt(img, i - size_t(w)) - luminanceAt(img, i + size_t(w)));
        }
    return s;
}

double meanLuminance(const Image16& img)
{
    double s = 0.0;
    for (size_t i = 0; i < img.size() / 3; ++i)
        s += luminanceAt(img, i);
    return s / double(img.size() / 3);
}
} // namespace

using EnhanceSmooth = EngineTest;

TEST_F(EnhanceSmooth, NeutralSettings)
{
    const int w = 40, h = 30;
    const Image16 photo = sceneImage(w, h);
    const Image16 flat = kit::constant(w, h, 30000, 24000, 18000);
    struct Case
    {
        const char* what;
        const char* kernel;
        std::unique_ptr<MP_Params> record;
        const Image16& source;
        Image16 expected;
        int tolerance;
    };
    // Each case is a setting under which a kernel should leave the image alone. The enhancers'
    // cases with the photo are compared with kit::rt of the photo, the smoothers' cases with the
    // photo itself. The constant-image cases allow a difference of 1.
    Case cases[] = {
        {"Enhance, macro detail 0", ENHANCE, enhanceRecord(0.02f, 0.0f, 0.4f), photo, kit::rt(photo), 0},
        {"Enhance, masking spline 0", ENHANCE, enhanceRecord(0.02f, 0.8f, 0.4f, 0.0f), photo, kit::rt(photo), 0},
        {"Enhance, constant image", ENHANCE, enhanceRecord(0.02f), flat, flat, 1},
        {"ColorEnhance, constant image", COLOR_ENHANCE, colorEnhanceRecord(0.02f, 0.5f, 0.2f, 1.0f, 0.8f, 0.6f), flat,
         flat, 1},
        {"ArtworkEnhance, constant image", ARTWORK_ENHANCE, artworkEnhanceRecord(0.02f, 0.9f), flat, flat, 1},
        {"ChannelSmooth, all amounts 0", CHANNEL_SMOOTH, channelSmoothRecord(0.02f, 0.0f, 0.0f, 0.0f), photo, photo, 0},
        {"ImageSmooth, constant image", IMAGE_SMOOTH, imageSmoothRecord(0.02f), flat, flat, 1},
        {"ImageSmooth, masking spline 0", IMAGE_SMOOTH, imageSmoothRecord(0.02f, 0.25f, 0.0f), photo, photo, 0},
    };
    // The kernel names are passed as the same pointers for every case, so each lookup goes through
    // the runner by name.
    for (Case& c : cases) {
        const Image16 out = runKernel(c.kernel, c.source, w, h, *c.record);
        EXPECT_LE(maxDifference(out, c.expected), c.tolerance) << c.what;
    }
    // The masking spline at 1 smooths.
    const Image16 noisy = kit::noise(w, h, 5, 30000, 2000.0);
    // On noise with a spread of 2000, the default ImageSmooth record must move some value by more
    // than 1000. This shows that the spline-0 case above passes because of its setting, and not
    // because the kernel never does anything.
    EXPECT_GT(maxDifference(runKernel(IMAGE_SMOOTH, noisy, w, h, *imageSmoothRecord(0.02f)), noisy), 1000);
}

TEST_F(EnhanceSmooth, ImageSmoothAtNoSharpnessIsSkippedByTheRunner)
{
    const int w = 24, h = 16;
    const Image16 src = kit::noise(w, h, 3, 30000, 3000.0);
    // Both OpenCL modes get a zero allocation size before executeKernel is called directly.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    // The skip threshold lies between 0.001 and 0.002. At 0.001 or less the destination keeps its
    // 4242 fill. At 0.002 it must equal an ordinary runKernel result, bit for bit.
    for (float sharpness : {0.0f, 0.001f, 0.002f}) {
        auto p = imageSmoothRecord(0.02f, sharpness);
        Image16 dst(src.size(), 4242);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(OpenCLManager::instance()->executeKernel(IMAGE_SMOOTH, w, h, src.data(), dst.data(), 6, 6, p.get(),
                                                           -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ::testing::internal::GetCapturedStdout();
        if (sharpness <= 0.001f)
            EXPECT_EQ(dst, Image16(src.size(), 4242)) << sharpness;
        else
            EXPECT_EQ(dst, runKernel(IMAGE_SMOOTH, src, w, h, *p)) << sharpness;
    }
}

TEST_F(EnhanceSmooth, ChannelSmoothWithRedOnly)
{
    const int w = 36, h = 28;
    const Image16 src = kit::random(w, h, 17);
    // Red amount 1, green and blue 0. Green and blue must come through bit for bit, and red must
    // lie within 2 of the scalar reference for k = 3 without panorama.
    auto p = channelSmoothRecord(radiusFor(3), 1.0f, 0.0f, 0.0f);
    const Image16 out = runKernel(CHANNEL_SMOOTH, src, w, h, *p);
    const Image16 ref = enhance_reference::run(Kernel::ChannelSmooth, src, w, h, 3, *p, false);
    int worst = 0;
    for (size_t i = 0; i < src.size() / 3; ++i) {
        ASSERT_EQ(out[i * 3 + 1], src[i * 3 + 1]) << i;
        ASSERT_EQ(out[i * 3 + 2], src[i * 3 + 2]) << i;
        worst = std::max(worst, std::abs(int(out[i * 3]) - int(ref[i * 3])));
    }
    EXPECT_LE(worst, 2);
    // The red channel must really have been smoothed. Without this check, a kernel that copied its
    // input would also pass the checks above.
    EXPECT_GT(maxDifference(out, src), 1000);
}

TEST_F(EnhanceSmooth, AgreesWithTheScalarReference)
{
    const int w = 48, h = 32;
    // The cases cover every kernel in allKernels, kernel sizes 4 and 9, and panorama off and on: 5
    // × 2 × 2 = 20 runs.
    for (const KernelCase& kc : allKernels())
        for (int k : {4, 9})
            for (bool panorama : {false, true}) {
                // ColorEnhance gets the warm texture, so that some pixels match its tone colour
                // and others do not. The others get random values in 2000..63000.
                const Image16 src = kc.kernel == Kernel::ColorEnhance ? warmTexture(w, h, 7 + uint32_t(k))
                                                                      : kit::random(w, h, 40 + uint32_t(k), 2000, 63000);
                auto p = kc.record(radiusFor(k));
                // Panorama is a global mode. It is reset right after the engine run, so the
                // reference, which takes panorama as an argument, and every later test see it off.
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                const Image16 out = runKernel(kc.name, src, w, h, *p);
                MP_UI_SetPanoramaMode(0);
                Image16 alternative(src.size());
                const Image16 ref = enhance_reference::run(kc.kernel, src, w, h, k, *p, panorama, &alternative);
                // Only ArtworkEnhance has a second valid reference result. For the other kernels
                // the alternative is the reference itself, so the min below reduces to the
                // distance from ref.
                if (kc.kernel != Kernel::ArtworkEnhance)
                    alternative = ref;
                int worst = 0;
                for (size_t i = 0; i < out.size(); ++i)
                    worst = std::max(worst, std::min(std::abs(out[i] - ref[i]), std::abs(out[i] - alternative[i])));
                EXPECT_LE(worst, 2) << kc.name << " k " << k << (panorama ? " panorama" : "");
                // Each run must also change the image by more than 100, so the agreement is not
                // just two copies of the source.
                EXPECT_GT(maxDifference(out, src), 100) << kc.name << " k " << k;
            }
}

TEST_F(EnhanceSmooth, ColorEnhanceToneMatch)
{
    // T holds toneCurve at every one of the 65536 levels, the table that toneMatch reads from.
    std::vector<float> T(65536);
    for (int i = 0; i < 65536; ++i)
        T[size_t(i)] = toneCurve(i);
    MP_Float3 white{1.001f, 1.001f, 1.001f}, u{};
    // Normalising (1.001, 1.001, 1.001) gives a unit grey tone, about 0.577 in each channel.
    MP_normalize3(&u, &white);
    const float tone[3] = {u.x, u.y, u.z};
    const auto unit = [](int r, int g, int b) {
        return std::array<float, 3>{r * MP_INV65535, g * MP_INV65535, b * MP_INV65535};
    };
    // A bright neutral matches the grey tone almost fully. A saturated red and a near-black pixel
    // score 0 or less.
    EXPECT_NEAR(toneMatch(tone, unit(60000, 60000, 60000).data(), T.data()), 1.0f, 0.01f);
    EXPECT_LE(toneMatch(tone, unit(60000, 3000, 3000).data(), T.data()), 0.0f);
    EXPECT_LE(toneMatch(tone, unit(100, 100, 100).data(), T.data()), 0.0f);

    // In the kernel those two come out as their round trip, among textured
    // bright neutral pixels that do change.
    const int w = 20, h = 12;
    // The background is a bright grey texture from 40000 to 55000 in steps of 1500: (0,0) is 40000
    // and (1,0) is 40000 + 7·1500 = 50500.
    Image16 src = kit::make(w, h, [](int x, int y, int) { return 40000 + ((x * 7 + y * 13) % 11) * 1500; });
    const auto put = [&](int x, int y, int r, int g, int b) {
        uint16_t* px = &src[(size_t(y) * w + size_t(x)) * 3];
        px[0] = uint16_t(r), px[1] = uint16_t(g), px[2] = uint16_t(b);
    };
    put(5, 5, 60000, 3000, 3000);
    put(12, 6, 100, 100, 100);
    const Image16 out = runKernel(COLOR_ENHANCE, src, w, h, *colorEnhanceRecord(0.01f, 0.5f, 0.2f));
    for (auto [x, y] : {std::pair{5, 5}, std::pair{12, 6}})
        for (int c = 0; c < 3; ++c) {
            const size_t i = (size_t(y) * w + size_t(x)) * 3 + size_t(c);
            EXPECT_EQ(out[i], kit::rt(src[i])) << x << "," << y;
        }
    // The textured neutral pixels around them must change by more than 500, so the two exact
    // results are not just a kernel that did nothing.
    EXPECT_GT(maxDifference(out, src), 500);
}

TEST_F(EnhanceSmooth, BlackPixelStaysBlack)
{
    const int w = 24, h = 18;
    Image16 src = kit::random(w, h, 23, 10000, 60000);
    // Pixel (11, 9) is set to black in all three channels; its first sample is (9·24 + 11)·3 =
    // 681.
    std::fill_n(src.begin() + (size_t(9) * w + 11) * 3, 3, uint16_t(0));
    for (const char* name : {ENHANCE, COLOR_ENHANCE, ARTWORK_ENHANCE}) {
        std::unique_ptr<MP_Params> p;
        // name is compared by pointer. That works only because the loop walks over these very
        // constants.
        if (name == ENHANCE)
            p = enhanceRecord(0.01f, 1.0f, 1.0f);
        else if (name == COLOR_ENHANCE)
            p = colorEnhanceRecord(0.01f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f);
        else
            p = artworkEnhanceRecord(0.01f, 1.0f);
        const Image16 out = runKernel(name, src, w, h, *p);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[(size_t(9) * w + 11) * 3 + size_t(c)], 0) << name;
        // Each enhancer must change the rest of the image, so the black pixel's result is not a
        // run that did nothing.
        EXPECT_NE(out, kit::rt(src)) << name;
    }
}

TEST_F(EnhanceSmooth, Tables)
{
    const int w = 16, h = 12;
    const Image16 src = kit::random(w, h, 2);
    // The tables are globals that each kernel run fills again. Each group of checks therefore
    // follows the run of the kernel it checks, and the order of the groups matters. Entry 65536 +
    // d holds difference d, for d from -65535 to 65535.
    runKernel(IMAGE_SMOOTH, src, w, h, *imageSmoothRecord(0.01f, 0.25f));
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536], 20.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 + 65535], 1.0f / 1.05f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 - 65535], 1.0f / 1.05f);
    // For setting 0.25 the power is (0.24975 + 0.001)·2 = 0.5015. So d = 32768 gives about
    // 0.5^0.5015 ≈ 0.706, the same for -d.
    const float power = (0.25f * 0.999f + 0.001f) * 2.0f;
    for (int d : {1, 300, 32768, 65535}) {
        EXPECT_EQ(MP_DiffTableB[65536 + d], MP_DiffTableB[65536 - d]) << d;
        EXPECT_NEAR(MP_DiffTableB[65536 + d], std::pow(d / 65535.0, double(power)), 1e-6) << d;
    }
    // ChannelSmooth fills table A with the same ends as ImageSmooth: 20 at d = 0 and 1/1.05 at d =
    // -65535 (index 1).
    runKernel(CHANNEL_SMOOTH, src, w, h, *channelSmoothRecord(0.01f));
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536], 20.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[1], 1.0f / 1.05f);

    // Enhance: Q falls with d, R is 1000 at d = 0.
    runKernel(ENHANCE, src, w, h, *enhanceRecord(0.01f));
    EXPECT_FLOAT_EQ(MP_DiffTableB[65536], 1000.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 + 65535], -1.0f);
    EXPECT_FLOAT_EQ(MP_DiffTableA[65536 - 65535], 1.0f);
    // 16384/65535 is about 0.25, so this entry is about -0.5: A is minus the signed square root of
    // d/65535.
    EXPECT_NEAR(MP_DiffTableA[65536 + 16384], -std::sqrt(16384.0 / 65535.0), 1e-6);

    // The artwork enhancer's radial weights are all but 1 inside its footprint.
    auto art = artworkEnhanceRecord(radiusFor(9));
    runKernel(ARTWORK_ENHANCE, src, w, h, *art);
    for (int ky = -9; ky <= 9; ++ky) {
        // lx gives the half-width of row ky of the footprint, stored from offset 500. radialRow is
        // read with negative kx as well as positive.
        const int l = art->lx[500 + ky];
        for (int kx = -l; kx <= l; ++kx)
            ASSERT_NEAR(radialRow(ky)[kx], 1.0f, 0.00005f) << kx << "," << ky;
    }
    // ColorEnhance's tone curve and power table.
    runKernel(COLOR_ENHANCE, src, w, h, *colorEnhanceRecord(0.01f, 0.5f));
    EXPECT_FLOAT_EQ(MP_CurveLUT[65535], 1.0f);
    // (32768/65535)^24 is about 0.5^24 ≈ 6e-8, so the curve keeps only values near white. Table B
    // is (|d|/65535)^0.75 with the opposite sign of d: about ∓0.178 at d = ±6554.
    EXPECT_NEAR(MP_CurveLUT[32768], std::pow(32768.0 / 65535.0, 24.0), 1e-9);
    EXPECT_NEAR(MP_DiffTableB[65536 + 6554], -std::pow(6554.0 / 65535.0, 0.75), 1e-6);
    EXPECT_NEAR(MP_DiffTableB[65536 - 6554], std::pow(6554.0 / 65535.0, 0.75), 1e-6);

    // The colour enhancer's plane worker writes the plane of the enhancer's.
    const int pw = 37, ph = 5;
    const Image16 img = kit::random(pw, ph, 9);
    auto p = enhanceRecord();
    // a starts at 0 and b at 1, so an entry that one worker failed to write shows up as a
    // mismatch.
    std::vector<uint16_t> a(size_t(pw) * ph), b(a.size(), 1);
    for (auto [worker, plane] : {std::pair{&MP_calcLumPlane16, &a}, std::pair{&MP_calcPixelColorEnhance_LumPlane, &b}}) {
        MP_LumPlaneContext lc;
        lc.width = pw;
        lc.source = img.data();
        lc.lumPlane16 = plane->data();
        TaskFuncParams t;
        t.params = p.get();
        t.context = &lc;
        // Each worker runs as a single pass over the ph = 5 rows of the 37-pixel-wide image.
        MP_MT_RunSinglePass(worker, &t, ph);
    }
    EXPECT_EQ(a, b);
}

TEST_F(EnhanceSmooth, EmptyFootprintKeepsThePixel)
{
    // Loop step 2 lowers k to 0 and raises it to 1: rows -1 and 1 only, none
    // of them inside a one-row image.
    const int w = 9, h = 1;
    const Image16 src = kit::random(w, h, 31, 1000, 64000);
    for (const KernelCase& kc : allKernels()) {
        auto p = kc.record(0.0f);
        p->loopstep = 2;
        const Image16 out = runKernel(kc.name, src, w, h, *p);
        // With no rows in the footprint, the smoothers return the source exactly, and the
        // enhancers return kit::rt of it.
        const bool smoother = kc.kernel == Kernel::ChannelSmooth || kc.kernel == Kernel::ImageSmooth;
        EXPECT_EQ(out, smoother ? src : kit::rt(src)) << kc.name;
    }
}

TEST_F(EnhanceSmooth, SameForEveryThreadCountInPlaceAndWhenBlended)
{
    const int w = 70, h = 150;
    const Image16 src = warmTexture(w, h, 3);
    for (const KernelCase& kc : allKernels()) {
        const float radius = radiusFor(5);
        // Each call of the builder returns a fresh copy of the record, so no run sees a record
        // that an earlier run used.
        EXPECT_TRUE(kit::sameForEveryRun(kc.name, src, w, h, [&] { return *kc.record(radius); }));
        const auto blended = [&] {
            MP_Params p = *kc.record(radius);
            // The blended variant sets the combo slot to 12 and 60 and adds an area mask at the
            // geometry slot. Pixels outside the mask must then be bit-exact.
            p.p[kc.comboSlot][0] = 12.0f;
            p.p[kc.comboSlot][1] = 60.0f;
            addAreaMask(p, kc.geometrySlot, 0.4f, 0.5f, 0.2f);
            return p;
        };
        EXPECT_TRUE(kit::sameForEveryRun(kc.name, src, w, h, blended));
        EXPECT_TRUE(outsideMasksBitExact(kc.name, src, w, h, blended(), kc.geometrySlot));
    }
}

TEST_F(EnhanceSmooth, AbortBeforeTheCallLeavesTheDestination)
{
    const int w = 30, h = 20;
    const Image16 src = warmTexture(w, h, 5);
    for (const KernelCase& kc : allKernels()) {
        auto p = kc.record(0.02f);
        Image16 dst(src.size(), 7);
        // The abort flag is cleared straight after the call, before the checks, so a failing check
        // cannot leave later tests aborted.
        MP_UI_SetAbort(1);
        const int r = MP_CalcKernelByName(kc.name, w, h, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_ABORTED) << kc.name;
        // An abort before any work must return MP_ABORTED and leave the 7 fill in every sample.
        EXPECT_EQ(dst, Image16(src.size(), 7)) << kc.name;
    }
}

TEST_F(EnhanceSmooth, EnhanceRaisesDetailAndKeepsTheMean)
{
    const int w = 160, h = 120;
    Image16 src = sceneImage(w, h);
    const Image16 grain = kit::noise(w, h, 8, 0, 600.0);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = uint16_t(std::clamp(int(src[i]) + int(grain[i]) - 0, 0, 65535));
    const Image16 out = runKernel(ENHANCE, src, w, h, *enhanceRecord(radiusFor(12)));
    // The 4-neighbour Laplacian sum must rise by more than 5 %, while the mean luminance stays
    // within 2 %.
    EXPECT_GT(laplacianSum(out, w, h), 1.05 * laplacianSum(src, w, h));
    EXPECT_NEAR(meanLuminance(out), meanLuminance(src), 0.02 * meanLuminance(src));
}

TEST_F(EnhanceSmooth, ImageSmoothHalvesNoiseAndKeepsAnEdge)
{
    const int w = 96, h = 64;
    // Noise on a flat left half, a step of 30000 at the middle column.
    Image16 src = kit::noise(w, h, 12, 20000, 800.0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + size_t(x)) * 3 + size_t(c)] += 30000;
    const Image16 out = runKernel(IMAGE_SMOOTH, src, w, h, *imageSmoothRecord(radiusFor(6)));
    // Standard deviation of the green channel over rows 8..h-9 and columns 8..w/2-11. That keeps
    // it clear of the borders and of the step at column 48.
    const auto sigma = [&](const Image16& img) {
        double s = 0.0, s2 = 0.0;
        int n = 0;
        for (int y = 8; y < h - 8; ++y)
            for (int x = 8; x < w / 2 - 10; ++x) {
                const double v = img[(size_t(y) * w + size_t(x)) * 3 + 1];
                s += v, s2 += v * v, ++n;
            }
        return std::sqrt(s2 / n - (s / n) * (s / n));
    };
    EXPECT_LT(sigma(out), 0.5 * sigma(src));
    // Mean red difference across the step, between columns 49 and 46. For a step of about 30000,
    // the output must keep at least about 27000.
    const auto height = [&](const Image16& img) {
        double d = 0.0;
        for (int y = 0; y < h; ++y)
            d += double(img[(size_t(y) * w + size_t(w / 2 + 1)) * 3]) - img[(size_t(y) * w + size_t(w / 2 - 2)) * 3];
        return d / h;
    };
    EXPECT_GE(height(out), 0.9 * height(src));
}

} // namespace enhance_smooth_test
