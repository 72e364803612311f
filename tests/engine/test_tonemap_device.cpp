// The device twin of the Fattal operator against the CPU frame, whole and in
// strips, on the OpenCL CPU device (PoCL where no GPU is present).
#include "OpenCLDeviceFixture.h"
#include "ToneMapTestSupport.h"

namespace tonemap_device_test {

namespace {
constexpr const char* fattal = "MP_calcPixelTMfattal";

int maxDifference(const Image16& a, const Image16& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

struct Case
{
    const char* what;
    float radius, opacity, mode;
    bool masks, panorama, edges;
};
} // namespace

using ToneMapDevice = DeviceTest;

TEST_F(ToneMapDevice, FattalTwinAgreesWithTheCpuWithinOne)
{
    // With the 500-row strips used below, 1130 rows split as 500 + 500 + 130, so the last strip is
    // a short one.
    const int w = 61, h = 1130; // three strips
    Image16 in = sceneImage(w, h);
    const Image16 noise = randomImage(w, h, 17, 0, 4000);
    // The sum is taken in int and capped at 65535 before the cast, so bright scene samples
    // saturate instead of wrapping around to dark values.
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = uint16_t(std::min(65535, in[i] + noise[i]));
    // Each case switches one thing away from the plain 3x3 setting: a radius, an opacity below
    // 100, a mode, area masks, panorama wrap or edge protection.
    const Case cases[] = {
        {"3x3", 0.0f, 100.0f, 0.0f, false, false, false},   {"general", 0.02f, 100.0f, 0.0f, false, false, true},
        {"blend", 0.0f, 50.0f, 0.0f, false, false, false},  {"mode", 0.01f, 100.0f, 5.0f, false, false, false},
        {"masks", 0.0f, 100.0f, 0.0f, true, false, false},  {"panorama", 0.03f, 100.0f, 0.0f, false, true, false},
        {"panorama 3x3", 0.0f, 100.0f, 0.0f, false, true, false},
    };
    for (const Case& c : cases) {
        // Panorama mode and edge protection are global settings, so they are set again for every
        // case and reset once the loop ends.
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        MP_UI_SetTMEdgeProtect(c.edges ? 0.6f : 0.0f);
        auto p = toneMapRecord(c.radius, 0.7f, 0.6f);
        // Six x,y pairs with x at the even slots, so the mask curve is not flat and its mix step
        // gets exercised.
        const float curve[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.7f};
        std::copy(curve, curve + 12, p->p[5]);
        p->p[6][0] = c.mode;
        p->p[6][1] = c.opacity;
        if (c.masks) {
            const float set[8] = {1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
            std::copy(set, set + 8, p->p[7]);
        }
        // The CPU frame through the runner.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        // Forcing no mode and allowing the OpenCL CPU device no memory makes the runner compute on
        // the CPU; the calc-mode assertion below confirms that.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        Image16 cpu(in.size(), 1);
        ASSERT_EQ(manager->executeKernel(fattal, w, h, in.data(), cpu.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        // Guards against a trivial pass: if the operator left the image unchanged, every later
        // comparison would agree anyway.
        EXPECT_NE(cpu, in) << c.what;
        // The whole image on the device.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        Image16 whole(in.size(), 1);
        ASSERT_EQ(manager->executeKernel(fattal, w, h, in.data(), whole.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU) << c.what;
        // Device and CPU frame must agree within one code value on every sample.
        EXPECT_LE(maxDifference(whole, cpu), 1) << c.what;
        // Strips of 500 rows with the footprint's margin, in place.
        Image16 strips = in;
        // The row margin is the radius in pixels (radius × 500, truncated, at least 1) plus one,
        // e.g. radius 0.03 gives 15 + 1 = 16 and radius 0 gives 2.
        const int R = std::max(1, int(c.radius * 500.0f)) + 1;
        // The same buffer is passed as source and destination, so the strips run in place over a
        // copy of the input.
        ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, fattal, w, h, strips.data(), strips.data(), 6, 6,
                                             p.get(), R, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_LE(maxDifference(strips, cpu), 1) << c.what << " in strips";
    }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTMEdgeProtect(0.0f);
}

TEST_F(ToneMapDevice, OptionWordKeepsFattalOnTheCpu)
{
    const int w = 32, h = 24;
    const Image16 in = randomImage(w, h, 5);
    // Option bit 1 must keep the operator on the CPU even though the device is available; the bits
    // are cleared again before the image check.
    MP_UI_SetOptionBits(1);
    auto p = toneMapRecord();
    Image16 out(in.size(), 1);
    EXPECT_EQ(manager->executeKernel(fattal, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    MP_UI_SetOptionBits(0);
    // The CPU run must still have produced a changed image.
    EXPECT_NE(out, in);
}

} // namespace tonemap_device_test
