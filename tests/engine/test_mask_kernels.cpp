// The mask operators: the tone, colour and detail pipeline against its stages
// composed by hand, the region and colour-range masks against their
// formulas, failures, and the same bytes for every thread count.
#include "EngineFixture.h"
#include "KernelRunKit.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/mask/MP_MaskHelpers.h"
#include "engine/kernels/mask/MP_MaskKernels.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace mask_kernels_test {

namespace {
using kit::Image;
using Plane = std::vector<uint16_t>;
using Driver = int (*)(int, int, const uint16_t*, uint16_t*, int, int, const MP_Params*);

struct NamedDriver
{
    const char* name;
    Driver driver;
};

// All twenty drivers with the common signature. MP_calcPixelMaskRemove takes other arguments and
// is tested on its own.
const NamedDriver allMasks[] = {
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskArtifacts", MP_calcPixelMaskArtifacts},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
};

// A record with the luminance weights of the run, preview scale 1 and the
// given slider values in p[k][0].
std::unique_ptr<MP_Params> record(std::initializer_list<float> sliders)
{
    // The record is value-initialised, so every slider and field not set below is 0.
    auto p = std::make_unique<MP_Params>(MP_Params{});
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    int k = 0;
    // Slider k goes into the first entry of slot k; slots beyond the list keep 0.
    for (float v : sliders)
        p->p[k++][0] = v;
    return p;
}

// A record that works for every mask: a line, a position, a colour, a
// horizon and a spline (p4; its first x, which the curve does not read, is
// the show slider of the tone masks). `shown` sets the overlay of every mask
// (the slots 2, 3, 4 and 5 they show through), otherwise all are 0.
std::unique_ptr<MP_Params> busyRecord(bool shown)
{
    const float show = shown ? 1.0f : 0.0f;
    auto p = record({0.4f, 0.04f, shown ? 0.7f : 0.0f, shown ? 0.3f : 0.0f, show, show});
    const float spline[12] = {show, 0.1f, 0.2f, 0.3f, 0.4f, 0.7f, 0.6f, 0.5f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::memcpy(p->p[4], spline, sizeof spline);
    p->p[3][1] = 0.3f; // the line of the gradient, the position of the vignette
    p->p[3][2] = 0.8f;
    p->p[3][3] = 0.6f;
    p->p[5][1] = 0.6f; // the picked colour
    p->p[5][2] = 0.2f;
    return p;
}

Image photo(int w, int h)
{
    // Three regions: sky above row 10, skin in the left 20 columns below it, and grass to the
    // right. Each channel carries a pattern from −4000 to +4800 in steps of 400, so no region is
    // flat.
    return kit::make(w, h, [](int x, int y, int c) {
        const int skin[3] = {52000, 36000, 27000}, sky[3] = {18000, 32000, 59000}, grass[3] = {14000, 36000, 9000};
        const int* base = y < 10 ? sky : (x < 20 ? skin : grass);
        return base[c] + ((x * 7 + y * 13 + c * 5) % 23) * 400 - 4000;
    });
}

// What one run leaves behind: the return code, the destination image, and copies of the work and
// accumulated planes taken before the state is freed.
struct MaskResult
{
    int code = 0;
    Image image;
    Plane work;
    Plane accumulated;
};

// Runs a mask on a fresh state (accumulated mask acc0 or fully open), in
// place or into a destination filled with 0x5a5a, and takes the state away.
MaskResult runMask(Driver d, const Image& src, int w, int h, const MP_Params& p, const Plane* acc0 = nullptr,
                   bool inPlace = true)
{
    // Freeing first means nothing from an earlier mask reaches this run.
    MP_UI_FreeMaskBuffers();
    MP_UI_AllocMaskBuffers(w, h);
    const size_t n = size_t(w) * h;
    // n × 2 bytes, one uint16_t per pixel.
    if (acc0)
        std::memcpy(MP_UI_GetMaskBuffer(), acc0->data(), n * 2);
    MaskResult r;
    // Out of place, the destination starts as 0x5a5a everywhere, so every pixel the driver writes
    // shows up.
    r.image = inPlace ? src : Image(src.size(), 0x5a5a);
    r.code = d(w, h, inPlace ? r.image.data() : src.data(), r.image.data(), 6, 6, &p);
    // Both planes are copied out here, before MP_UI_FreeMaskBuffers releases them.
    r.work.assign(MP_UI_GetMaskWorkBuffer(), MP_UI_GetMaskWorkBuffer() + n);
    r.accumulated.assign(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + n);
    MP_UI_FreeMaskBuffers();
    return r;
}

Plane normalised(Plane m, int w, int h)
{
    // Normalises with a null params record, which this stage accepts, as the calls in these tests
    // show.
    MP_MT_NormalizeMask(m.data(), w, h, nullptr);
    return m;
}

Plane lumPlane(const Image& src, int w, int h, const MP_Params& p)
{
    Plane plane(size_t(w) * h);
    MP_MT_CalcMaskPlane(src.data(), nullptr, plane.data(), w, h, &p);
    return plane;
}

class MaskKernels : public EngineTest
{
protected:
    // Frees the mask state even when a test stops midway, so the next test starts without one.
    void TearDown() override
    {
        MP_UI_FreeMaskBuffers();
        EngineTest::TearDown();
    }
};
} // namespace

TEST_F(MaskKernels, NoLongerStandIns)
{
    for (const NamedDriver& m : allMasks)
        EXPECT_FALSE(MP_IsKernelStandIn(m.name)) << m.name;
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelMaskRemove"));
}

TEST_F(MaskKernels, WithoutAMaskStateNothingHappens)
{
    const int w = 24, h = 18;
    const Image src = photo(w, h);
    const auto p = busyRecord(true);
    MP_UI_FreeMaskBuffers();
    // MP_buffer_size is recorded first, so any driver that allocates the shared scratch buffer
    // before failing is caught.
    const uint64_t scratch = MP_buffer_size;
    for (const NamedDriver& m : allMasks) {
        Image img = src;
        EXPECT_EQ(m.driver(w, h, img.data(), img.data(), 6, 6, p.get()), MP_ZEROPOINTER) << m.name;
        EXPECT_EQ(img, src) << m.name;
        EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
        EXPECT_EQ(MP_buffer_size, scratch) << m.name << " allocated a scratch buffer";
    }
    // A state of another size is not written either.
    MP_UI_AllocMaskBuffers(w + 1, h);
    Plane acc(size_t(w + 1) * h, 1234), work(acc.size(), 4321);
    std::memcpy(MP_UI_GetMaskBuffer(), acc.data(), acc.size() * 2);
    std::memcpy(MP_UI_GetMaskWorkBuffer(), work.data(), work.size() * 2);
    for (const NamedDriver& m : allMasks) {
        Image img = src;
        EXPECT_EQ(m.driver(w, h, img.data(), img.data(), 6, 6, p.get()), MP_ZEROPOINTER) << m.name;
        EXPECT_EQ(img, src) << m.name;
        EXPECT_EQ(Plane(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + acc.size()), acc) << m.name;
        EXPECT_EQ(Plane(MP_UI_GetMaskWorkBuffer(), MP_UI_GetMaskWorkBuffer() + work.size()), work) << m.name;
    }
}

TEST_F(MaskKernels, RemoveFreesTheState)
{
    const Image src = photo(8, 6);
    Image dst = src;
    MP_UI_AllocMaskBuffers(8, 6);
    const auto p = record({});
    // Called by name through the catalogue. It must free both the mask buffer and the saved
    // original image and leave the picture as it was.
    EXPECT_EQ(MP_CalcKernelByName("MP_calcPixelMaskRemove", 8, 6, dst.data(), dst.data(), 6, 6, p.get(), -1, 0.0f,
                                  1.0f),
              MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetMaskOriginalImage(), nullptr);
    EXPECT_EQ(dst, src);
    EXPECT_EQ(MP_calcPixelMaskRemove(8, 6, nullptr, nullptr), MP_SUCCESS) << "also without a state";
}

TEST_F(MaskKernels, AMaskPlaneThatCannotBeHadLeavesEverything)
{
    const int w = 1500, h = 1500;
    // At 1500 × 1500 the mask plane needs far more than the 1 MiB limit allows. The accumulated
    // plane is copied beforehand to show that it stays as it was.
    const Image src = kit::rampDiagonal(w, h, 0, 20);
    const auto p = record({0.5f, 0.1f, 0.5f, 0.0f, 1.0f});
    MP_UI_AllocMaskBuffers(w, h);
    const Plane acc(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + size_t(w) * h);
    Image img = src;
    bool limited = false;
    const int code = kit::withLimitedMemory(1 << 20, &limited, [&] {
        return MP_calcPixelMaskLuminance(w, h, img.data(), img.data(), 6, 6, p.get());
    });
    // Only when the limit actually took effect can MP_OUTOFMEMORY be expected.
    if (!limited)
        GTEST_SKIP() << AddressSpaceLimit::skipReason();
    EXPECT_EQ(code, MP_OUTOFMEMORY);
    EXPECT_EQ(img, src);
    EXPECT_EQ(Plane(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + acc.size()), acc);
}

// The default luminance mask is its stages composed by hand.
TEST_F(MaskKernels, LuminanceMaskAtItsDefaultsIsTheStagesComposed)
{
    const int w = 53, h = 41;
    const Image src = photo(w, h);
    const auto p = record({0.5f, 0.1f, 0.5f, 0.0f, 0.0f});
    p->previewscalingfactor = 0.6f;
    const MaskResult r = runMask(MP_calcPixelMaskLuminance, src, w, h, *p);
    ASSERT_EQ(r.code, MP_SUCCESS);

    const Plane plane = lumPlane(src, w, h, *p);
    const float eps = ((1.0f - 0.5f) * 0.99f + 0.01f) * 1e-4f;
    Plane work(plane.size());
    for (size_t i = 0; i < plane.size(); ++i)
        work[i] = uint16_t(int((float(plane[i]) * 1.5259022e-05f * (1.0f - eps) + eps) * 65535.0f));
    work = normalised(work, w, h);
    Plane tmp(work.size());
    // Blur radius is slider 0.1 × 50 × preview scale 0.6 = 3.0; the work plane is normalised both
    // before and after the blur.
    MP_BlurMaskTo(work.data(), w, h, 0.1f * 50.0f * 0.6f, tmp.data());
    work = normalised(work, w, h);
    EXPECT_EQ(r.work, work);
    EXPECT_EQ(r.accumulated, normalised(work, w, h)) << "the first mask: its working mask normalised once more";
    EXPECT_EQ(r.image, src) << "nothing is drawn";
}

TEST_F(MaskKernels, InvertAndShowSliders)
{
    const int w = 30, h = 20;
    const Image src = photo(w, h);
    auto work = [&](Driver d, float invert) {
        return runMask(d, src, w, h, *record({0.5f, 0.1f, 0.5f, invert, 0.0f})).work;
    };
    auto inverted = [](Plane m) {
        for (auto& v : m)
            v = uint16_t(65535 - v);
        return m;
    };
    // At invert 0.59 the mask is kept and at 0.6 it is inverted, so the switch lies between the
    // two.
    EXPECT_EQ(work(MP_calcPixelMaskLuminance, 0.59f), work(MP_calcPixelMaskLuminance, 0.0f));
    EXPECT_EQ(work(MP_calcPixelMaskLuminance, 0.6f), inverted(work(MP_calcPixelMaskLuminance, 0.0f)));
    // NonDetail inverts unless the slider says so.
    EXPECT_EQ(work(MP_calcPixelMaskNonDetail, 0.59f), work(MP_calcPixelMaskNonDetail, 0.0f));
    EXPECT_EQ(work(MP_calcPixelMaskNonDetail, 0.0f), inverted(work(MP_calcPixelMaskNonDetail, 0.6f)));

    const MaskResult shown = runMask(MP_calcPixelMaskLuminance, src, w, h, *record({0.5f, 0.1f, 0.5f, 0.0f, 1.0f}));
    // The show slider at 1 draws the accumulated mask into all three channels of the image.
    for (size_t i = 0; i < shown.accumulated.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(shown.image[i * 3 + c], kit::rt(shown.accumulated[i])) << i;
}

TEST_F(MaskKernels, MinMaxOpensExactlyTheValuesBetweenItsBounds)
{
    const int w = 64, h = 8;
    // Values climb by one every two pixels, from 32600 to 32855, or about 0.4974 to 0.5013 in unit
    // range, so only part of the ramp falls inside 0.4995..0.5005.
    const Image src = kit::make(w, h, [](int x, int y, int) { return 32600 + (y * w + x) / 2; });
    // black point 0.5, white point 0.4 (so hi = lo + 0.001), smoothing 0
    const auto p = record({0.5f, 0.4f, 0.0f, 0.5f, 0.0f, 0.0f});
    const MaskResult r = runMask(MP_calcPixelMaskMinMax, src, w, h, *p);
    ASSERT_EQ(r.code, MP_SUCCESS);
    const Plane plane = lumPlane(src, w, h, *p);
    int open = 0, closed = 0;
    for (size_t i = 0; i < plane.size(); ++i) {
        const float e = float(plane[i]) * 1.5259022e-05f;
        const bool inside = e >= 0.4995f && e <= 0.5005f;
        // Pixels inside become the normalised top 65532 and all others 0. Positive counts of both
        // show the window lies within the ramp.
        EXPECT_EQ(r.work[i], inside ? 65532 : 0) << plane[i];
        (inside ? open : closed)++;
    }
    EXPECT_GT(open, 0);
    EXPECT_GT(closed, 0);
}

TEST_F(MaskKernels, ABlackPixelHasNoSaturationAndNoChannelShare)
{
    const int w = 9, h = 7;
    const Image black = kit::constant(w, h, 0, 0, 0);
    const float eps = ((1.0f - 0.5f) * 0.99f + 0.01f) * 1e-4f;
    const uint16_t zeroMeasure = uint16_t(int(eps * 65535.0f)); // x = 0 at P = 1
    // A black pixel has no share and no saturation, so only eps is left: 0.505e-4 × 65535
    // truncates to 3, and normalising a flat plane leaves it as it is.
    for (Driver d : {MP_calcPixelMaskSaturation, MP_calcPixelMaskChannelR, MP_calcPixelMaskChannelG,
                     MP_calcPixelMaskChannelB}) {
        // Unsmoothed: the box blur's fixed point would round so small a value to 0.
        const MaskResult r = runMask(d, black, w, h, *record({0.5f, 0.0f, 0.5f, 0.0f, 0.0f}));
        EXPECT_EQ(r.work, Plane(size_t(w) * h, zeroMeasure));
    }
}

TEST_F(MaskKernels, TwoMasksIntersect)
{
    const int w = 40, h = 30;
    const Image src = photo(w, h);
    const auto lum = record({0.3f, 0.1f, 0.5f, 0.0f, 0.0f});
    const auto shadows = record({0.6f, 0.05f, 0.5f, 0.0f, 0.0f});
    // One state is shared by both masks, so the second mask intersects with the first.
    MP_UI_AllocMaskBuffers(w, h);
    Image img = src;
    ASSERT_EQ(MP_calcPixelMaskLuminance(w, h, img.data(), img.data(), 6, 6, lum.get()), MP_SUCCESS);
    const size_t n = size_t(w) * h;
    const Plane work1(MP_UI_GetMaskWorkBuffer(), MP_UI_GetMaskWorkBuffer() + n);
    const Plane acc1(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + n);
    EXPECT_EQ(acc1, normalised(work1, w, h));
    ASSERT_EQ(MP_calcPixelMaskShadows(w, h, img.data(), img.data(), 6, 6, shadows.get()), MP_SUCCESS);
    const Plane work2(MP_UI_GetMaskWorkBuffer(), MP_UI_GetMaskWorkBuffer() + n);
    Plane expected = acc1;
    // The second accumulated plane is the pixel-wise minimum of the first accumulated plane and
    // the second work plane, normalised again.
    for (size_t i = 0; i < n; ++i)
        expected[i] = std::min(expected[i], work2[i]);
    EXPECT_EQ(Plane(MP_UI_GetMaskBuffer(), MP_UI_GetMaskBuffer() + n), normalised(expected, w, h));
    // A fresh Shadows run gives the same work plane, so the work plane does not depend on what was
    // accumulated before.
    EXPECT_EQ(runMask(MP_calcPixelMaskShadows, src, w, h, *shadows).work, work2) << "the working mask is its own";
}

// The underwater correction's record: an inverted blue-share mask, unblurred,
// without luminance term or overlay.
TEST_F(MaskKernels, BlueShareMaskOfTheUnderwaterCorrection)
{
    const int w = 37, h = 23;
    const Image src = photo(w, h);
    const auto p = record({0.37f, 0.0f, 0.5f, 1.0f, 0.0f, 0.0f});
    p->p[5][1] = 100.0f;
    const MaskResult r = runMask(MP_calcPixelMaskChannelB, src, w, h, *p);
    ASSERT_EQ(r.code, MP_SUCCESS);
    EXPECT_EQ(r.image, src);

    const float s = 0.37f;
    const float eps = ((1.0f - s) * 0.99f + 0.01f) * 1e-4f;
    // d = (0.5 − 0.37) × 1.999 ≈ 0.26, so P = 1 + 4d² ≈ 1.27.
    const float d = (0.5f - s) * 1.999f;
    const float P = 1.0f + 4.0f * (d * d);
    Plane work(size_t(w) * h);
    for (size_t i = 0; i < work.size(); ++i) {
        const uint16_t* px = &src[i * 3];
        // The +1 keeps an all-black pixel from dividing by zero; the share is squared before eps
        // and P are applied.
        const float share = float(px[2]) / float(int(px[0]) + int(px[1]) + int(px[2]) + 1);
        work[i] = uint16_t(int(std::pow(share * share * (1.0f - eps) + eps, P) * 65535.0f));
    }
    // Normalised twice, then inverted because the invert slider is at 1.
    work = normalised(normalised(work, w, h), w, h);
    for (auto& v : work)
        v = uint16_t(65535 - v);
    EXPECT_EQ(r.work, work);
}

TEST_F(MaskKernels, GradientMasks)
{
    const int w = 48, h = 32;
    const Image src = photo(w, h);
    // A zero-length line: a radial spot around the point.
    {
        const auto p = record({0.5f, 0.0f, 0.0f});
        p->p[3][0] = p->p[3][2] = 0.3f;
        p->p[3][1] = p->p[3][3] = 0.6f;
        const MaskResult r = runMask(MP_calcPixelMaskGradient, src, w, h, *p);
        // g = 0.99 − 0.495 = 0.495 is the cut-off and P = 0.625 is the exponent on the squared
        // distance. Values under g close, and the rest are stretched over 1 − g.
        const float g = 0.99f - 0.5f * 0.99f, P = 0.5f * 0.75f + 0.25f;
        for (int y = 0; y < h; ++y) {
            float x = 0.0f;
            // x is built up by adding 1/w each step rather than computed as xp / w, so its float
            // rounding follows that running sum.
            for (int xp = 0; xp < w; ++xp, x += 1.0f / float(w)) {
                const float px = x - 0.3f, py = float(y) / float(h) - 0.6f;
                const float v = std::min(1.0f, std::pow(px * px + py * py, P));
                EXPECT_EQ(r.work[size_t(y) * w + xp], int(std::max(0.0f, 1.0f - v - g) / (1.0f - g) * 65535.0f));
            }
        }
    }
    // Extent 1 on a vertical line: 1 - d^2 with d the distance from it.
    {
        const auto p = record({1.0f, 0.0f, 0.0f});
        p->p[3][0] = p->p[3][2] = 0.5f;
        p->p[3][1] = 0.1f;
        p->p[3][3] = 0.9f;
        const MaskResult r = runMask(MP_calcPixelMaskGradient, src, w, h, *p);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = x / double(w) - 0.5;
                // Checked within 1, since the expected value is computed in double.
                EXPECT_NEAR(r.work[size_t(y) * w + x], std::trunc((1.0 - std::min(1.0, d * d)) * 65535.0), 1.0);
            }
    }
}

TEST_F(MaskKernels, VignetteAndTheAccumulatedMaskIsNotNormalised)
{
    const int w = 64, h = 32;
    const Image src = photo(w, h);
    const auto p = record({1.0f, 0.0f, 0.0f});
    // The vignette is centred at (0.5, 0.5). Its centre pixel (32, 16) is fully open, and the four
    // corners lie strictly between 0 and 65535.
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    const Plane acc0(size_t(w) * h, 40000);
    const MaskResult r = runMask(MP_calcPixelMaskVignette, src, w, h, *p, &acc0);
    EXPECT_EQ(r.work[size_t(16) * w + 32], 65535);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
        EXPECT_GT(r.work[size_t(y) * w + x], 0);
        EXPECT_LT(r.work[size_t(y) * w + x], 65535);
    }
    // The accumulated plane starts at 40000 and ends as the plain minimum with the work plane,
    // with no normalisation.
    for (size_t i = 0; i < acc0.size(); ++i)
        ASSERT_EQ(r.accumulated[i], std::min<uint16_t>(40000, r.work[i]));
}

TEST_F(MaskKernels, ColourRangeMasks)
{
    const int w = 20, h = 50;
    // A sky colour (hue 0.6, saturation 0.7) with the horizon at the top row.
    const Image sky = kit::constant(w, h, 16000, 31000, 53000);
    float hue, sat, val;
    MP_RGBtoHSV(16000 * 1.5259022e-05f, 31000 * 1.5259022e-05f, 53000 * 1.5259022e-05f, &hue, &sat, &val);
    ASSERT_GT(MP_calcSkyToneWeight(hue, sat, val, std::pow(0.5f, 0.75f)), 0.0f);
    auto p = record({0.5f, 0.0f, 0.0f, 0.0f});
    // With p[4][1] at 0 only row 0 of the sky picture may open, and every row below must stay 0.
    p->p[4][1] = 0.0f;
    const MaskResult r = runMask(MP_calcPixelMaskSky, sky, w, h, *p);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y == 0) {
                EXPECT_GT(r.work[size_t(x)], 0);
            } else {
                EXPECT_EQ(r.work[size_t(y) * w + x], 0) << y;
            }
        }
    // A grey picture is no skin, no sky and no grass.
    const Image grey = kit::constant(w, h, 30000, 30000, 30000);
    // p[4][1] is set to 1 for the grey runs and the face runs that follow.
    p->p[4][1] = 1.0f;
    for (Driver d : {MP_calcPixelMaskSkin, MP_calcPixelMaskSky, MP_calcPixelMaskGrass})
        EXPECT_EQ(runMask(d, grey, w, h, *p).work, Plane(size_t(w) * h, 0));
    // Protecting skin selects what the skin mask leaves.
    const Image face = photo(40, 30);
    const Plane skin = runMask(MP_calcPixelMaskSkin, face, 40, 30, *p).work;
    Plane others = runMask(MP_calcPixelMaskProtectSkin, face, 40, 30, *p).work;
    EXPECT_NE(skin, Plane(skin.size(), 0)) << "the picture has skin tones";
    // Inverting the protect-skin mask must give exactly the skin mask.
    for (auto& v : others)
        v = uint16_t(65535 - v);
    EXPECT_EQ(others, skin);
}

// Every mask gives the same bytes for 1, 3 and 16 threads and in place or
// not; with separate buffers the destination receives the overlay only.
TEST_F(MaskKernels, SameBytesForEveryThreadCount)
{
    const int w = 61, h = 47;
    const Image src = photo(w, h);
    for (const NamedDriver& m : allMasks) {
        for (bool inPlace : {false, true}) {
            MaskResult reference;
            for (int threads : {1, 3, 16}) {
                kit::restartEngine(threads);
                const MaskResult r = runMask(m.driver, src, w, h, *busyRecord(true), nullptr, inPlace);
                ASSERT_EQ(r.code, MP_SUCCESS) << m.name;
                // The first run becomes the reference; each later run must match its image and
                // both of its planes.
                if (reference.image.empty()) {
                    reference = r;
                    continue;
                }
                EXPECT_EQ(r.image, reference.image) << m.name << " " << threads << " " << inPlace;
                EXPECT_EQ(r.work, reference.work) << m.name << " " << threads << " " << inPlace;
                EXPECT_EQ(r.accumulated, reference.accumulated) << m.name << " " << threads << " " << inPlace;
            }
            // The overlay must change the destination, whether it started as the source or as
            // 0x5a5a.
            EXPECT_NE(reference.image, inPlace ? src : Image(src.size(), 0x5a5a)) << m.name << " shows its mask";
        }
        // With every show slider at 0, a separate destination must receive nothing at all.
        const MaskResult hidden = runMask(m.driver, src, w, h, *busyRecord(false), nullptr, false);
        EXPECT_EQ(hidden.image, Image(src.size(), 0x5a5a)) << m.name << " wrote more than the overlay";
    }
    // Restarts the engine with 8 threads once all masks have been checked.
    kit::restartEngine(8);
}

} // namespace mask_kernels_test
