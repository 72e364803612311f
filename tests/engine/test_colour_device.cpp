// The device twins of the colour space conversion and the chromatic
// aberration against their CPU drivers on the OpenCL CPU device (PoCL where
// no GPU is present): the conversion bit for bit, the aberration within one
// unit per sample, whole and in strips.
#include "KernelRunKit.h"
#include "OpenCLDeviceFixture.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Maths.h"
#include "engine/kernels/colour/MP_ColourKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace colour_device_test {

namespace {
// The names under which the runner finds the two kernels.
constexpr const char* conversion = "MP_calcPixelColorSpaceConversion";
constexpr const char* aberration = "MP_calcPixelChromaticAberration";


// Every sample is uniform over the full 16-bit range, and the seed makes the image repeatable.
Image randomImage(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    Image img(size_t(w) * size_t(h) * 3);
    for (uint16_t& v : img)
        v = uint16_t(rng() & 0xffff);
    return img;
}

// Smooth areas with hard edges and thin coloured fringes along them.
Image photographLike(int w, int h)
{
    return makeRGB48(w, h, [w, h](int x, int y, int c) {
        const float fx = float(x) / float(w), fy = float(y) / float(h);
        // The disc is centred at (0.5, 0.4) with a squared radius of 0.05, and a thin ring on its
        // border forms the fringe.
        const bool disc = (fx - 0.5f) * (fx - 0.5f) + (fy - 0.4f) * (fy - 0.4f) < 0.05f;
        const bool fringe = std::abs((fx - 0.5f) * (fx - 0.5f) + (fy - 0.4f) * (fy - 0.4f) - 0.05f) < 0.004f;
        static const int sky[3] = {22000, 34000, 52000}, ground[3] = {30000, 26000, 15000};
        // Inside the disc red, green and blue are 58000, 55000 and 52000. Outside, the sky colour
        // applies where fy < 0.6 and the ground colour beyond, both rising by up to 8000 towards
        // the right.
        const int base = disc ? 58000 - 3000 * c : (fy < 0.6f ? sky[c] : ground[c]) + int(8000.0f * fx);
        // On the ring blue gains 20000 and red loses 9000.
        const int tint = fringe ? (c == 2 ? 20000 : (c == 0 ? -9000 : 0)) : 0;
        // A fixed pattern below 1500 adds texture, and the clamp keeps every sample within 16
        // bits.
        return std::clamp(base + tint + (x * 7919 + y * 104729 + c * 31) % 1500, 0, 65535);
    });
}

class ColourDevice : public DeviceTest
{
protected:
    // The CPU driver through the runner (the device switched off for it).
    Image onCpu(const char* name, const Image& in, int w, int h, MP_Params& p)
    {
        // With no forced mode and a zero allocation limit for the OpenCL CPU device, the runner
        // falls back to the CPU driver, which the mode check confirms.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        Image out(in.size(), 1);
        EXPECT_EQ(manager->executeKernel(name, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        // The limit and the forced mode are restored so that the next onDevice call runs on the
        // device again.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        return out;
    }
    Image onDevice(const char* name, const Image& in, int w, int h, MP_Params& p)
    {
        // out starts at 1 everywhere, so any sample the kernel does not write shows in the
        // comparison.
        Image out(in.size(), 1);
        EXPECT_EQ(manager->executeKernel(name, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        // The calc mode confirms that the device produced the result, not a CPU fallback.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << name;
        return out;
    }
};

MP_Params conversionRecord()
{
    MP_Params p{};
    const float adobe[9] = {.6097559f, .2052401f, .1492240f, .3111242f, .6256560f,
                            .0632197f, .0194811f, .0608902f, .7448387f};
    const float toSrgb[9] = {3.1338561f, -1.6168667f, -.4906146f, -.9787684f, 1.9161415f,
                             .0334540f, .0719453f, -.2289914f, 1.4052427f};
    // The matrix named adobe goes into slot 3 and the one named toSrgb into slot 4.
    std::copy(adobe, adobe + 9, p.p[3]);
    std::copy(toSrgb, toSrgb + 9, p.p[4]);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    return p;
}
} // namespace

TEST_F(ColourDevice, ConversionTwinEqualsTheCpuBitForBit)
{
    const int w = 700, h = 700;
    const Image random = randomImage(w, h, 7);
    MP_Params p = conversionRecord();
    Image cpu(random.size());
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(w, h, random.data(), cpu.data(), 6, 6, &p), MP_SUCCESS);
    // The device result must equal the direct driver call exactly.
    EXPECT_EQ(onDevice(conversion, random, w, h, p), cpu);
    // Every grey value once.
    const Image greys = makeRGB48(256, 256, [](int x, int y, int) { return y * 256 + x; });
    Image cpuGreys(greys.size());
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(256, 256, greys.data(), cpuGreys.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(onDevice(conversion, greys, 256, 256, p), cpuGreys);
    // Coefficients beyond any colour space clamp alike on both.
    const float wild[9] = {40.0f, -3e9f, 0.5f, 1e30f, 2.0f, -7.0f, 0, 0, 1500.0f};
    std::copy(wild, wild + 9, p.p[3]);
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(256, 256, greys.data(), cpuGreys.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(onDevice(conversion, greys, 256, 256, p), cpuGreys);
}

TEST_F(ColourDevice, ConversionForceFlagKeepsItOnTheCpu)
{
    const int w = 40, h = 30;
    const Image in = randomImage(w, h, 3);
    MP_Params p = conversionRecord();
    // A first run on the device shows the kernel can run there, so the CPU mode that follows comes
    // from the flag.
    onDevice(conversion, in, w, h, p);
    ASSERT_TRUE(MP_SetKernelForceCPU(conversion, 1));
    Image out(in.size(), 1);
    EXPECT_EQ(manager->executeKernel(conversion, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // The flag is cleared again so it does not reach later runs.
    MP_SetKernelForceCPU(conversion, 0);
    Image cpu(in.size());
    MP_calcPixelColorSpaceConversion(w, h, in.data(), cpu.data(), 6, 6, &p);
    EXPECT_EQ(out, cpu);
}

TEST_F(ColourDevice, AberrationTwinAgreesWithTheCpuWithinOne)
{
    // 1130 rows give three strips of at most 500 rows in the strip run below.
    const int w = 61, h = 1130; // three strips
    struct Case
    {
        const char* what;
        bool photo, panorama, masks;
        float mode, opacity;
    };
    const Case cases[] = {
        {"random", false, false, false, 0.0f, 100.0f},      {"photograph", true, false, false, 0.0f, 100.0f},
        {"panorama", true, true, false, 0.0f, 100.0f},      {"random panorama", false, true, false, 0.0f, 100.0f},
        {"masks and mode", true, false, true, 12.0f, 60.0f}, {"masks panorama", true, true, true, 0.0f, 80.0f},
    };
    for (const Case& c : cases) {
        const Image in = c.photo ? photographLike(w, h) : randomImage(w, h, 19);
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        MP_Params p{};
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.kernel_exponent = MP_UI_GetKernelExponent();
        p.loopstep = 1;
        p.p[0][0] = 0.4f;
        p.p[1][0] = c.photo ? 0.8f : 0.2f;
        p.p[2][0] = c.mode;
        p.p[2][1] = c.opacity;
        if (c.masks) {
            const float set1[8] = {1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.45f};
            const float set2[8] = {2.0f, 0.2f, 0.2f, 0.7f, 0.3f, 0.8f, 0.55f, 0.5f};
            std::copy(set1, set1 + 8, p.p[3]);
            std::copy(set2, set2 + 8, p.p[3] + 8);
        }
        // Each run gets its own copy of the record, so nothing one run writes into its record
        // reaches the other.
        MP_Params cpuRecord = p;
        const Image cpu = onCpu(aberration, in, w, h, cpuRecord);
        // The CPU output must differ from the input, so a kernel that passed the image through
        // could not meet the comparisons.
        EXPECT_NE(cpu, in) << c.what;
        MP_Params deviceRecord = p;
        EXPECT_LE(kit::maxDiff(onDevice(aberration, in, w, h, deviceRecord), cpu), 1) << c.what;
        // Forced strips of 500 rows with the footprint's margin, in place.
        Image strips = in;
        MP_Params stripRecord = deviceRecord;
        // The strip margin is the kernel's footprint radius plus one row.
        const int R = MP_chromaticAberrationRadius(&stripRecord) + 1;
        // The strips run in place, with the same buffer as source and destination.
        ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, aberration, w, h, strips.data(), strips.data(), 6,
                                             6, &stripRecord, R, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_LE(kit::maxDiff(strips, cpu), 1) << c.what << " in strips";
    }
    // Panorama mode is global, so it is switched off after the last case.
    MP_UI_SetPanoramaMode(0);
}

} // namespace colour_device_test
