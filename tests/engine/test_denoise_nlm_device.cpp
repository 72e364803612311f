// The device twins of the luminance and channel non-local-means kernels and
// of the U2HD luminance sharpen kernel against the CPU drivers, whole and in
// strips, on the OpenCL CPU device (PoCL where no GPU is present).
#include "DenoiseTestSupport.h"
#include "OpenCLDeviceFixture.h"

namespace {
// Strength and quality fill slots 0 and 1. wavy chooses a curved or a flat spline in slot 2, mode
// and opacity form the layer in slot 3, and masks adds an area mask in slot 4.
struct NLMDeviceCase
{
    const char* what;
    float strength, quality;
    bool wavy;
    float mode, opacity;
    bool masks;
};

// The kernel on the CPU, then whole and in forced strips on the device.
void nlmDeviceAgrees(OpenCLManager* manager, const char* name, const NLMDeviceCase& c, const kit::Image& edges, int W,
                     int H, int radius)
{
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = c.strength;
    p.p[1][0] = c.quality;
    if (c.wavy)
        dn::wavySpline(p, 2);
    else
        dn::flatSpline(p, 2, 1.0f);
    p.p[3][0] = c.mode;
    p.p[3][1] = c.opacity;
    if (c.masks)
        setMaskSet(p, 4, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);

    // With no forced mode and a zero allocation limit for the OpenCL CPU device, the run is
    // expected to stay on the CPU. The GetCalcMode assert below checks this.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    kit::Image cpu(edges.size(), 1);
    ASSERT_EQ(manager->executeKernel(name, W, H, edges.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // A kernel that left the image unchanged would make both device comparisons pass trivially.
    EXPECT_NE(cpu, edges);

    // The fixture's allocation limit is restored and the device is forced, so this run must report
    // the OpenCL CPU mode.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    kit::Image whole(edges.size(), 1);
    ASSERT_EQ(manager->executeKernel(name, W, H, edges.data(), whole.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
    // The whole-image device result may differ from the CPU result by at most one 16-bit step per
    // sample.
    EXPECT_LE(kit::maxDiff(whole, cpu), 1);

    // The strip run works in place, with one buffer as both source and destination, and takes the
    // kernel's radius.
    kit::Image strips = edges;
    ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, name, W, H, strips.data(), strips.data(), 6,
                                         6, &p, radius, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_LE(kit::maxDiff(strips, cpu), 1) << "in strips";
}
} // namespace

using DenoiseNLMDevice = DeviceTest;

TEST_F(DenoiseNLMDevice, TwinsAgreeWithTheCpuWithinOne)
{
    constexpr int W = 96, H = 700; // two strips
    const kit::Image in = kit::noise(W, H, 23, 28000, 4000.0);
    // Noise is overlaid with a checkerboard of 16-column by 50-row blocks that alternate between
    // +12000 and -9000, plus 700 per channel. For example, x = 20, y = 10 gives block sum 1, which
    // is odd, so +12000 is added; this gives the filter hard edges and keeps the three channels
    // distinct.
    const kit::Image edges = kit::make(W, H, [&](int x, int y, int c) {
        return int(kit::at(in, W, x, y)[c]) + ((x / 16 + y / 50) % 2 ? 12000 : -9000) + c * 700;
    });
    const NLMDeviceCase cases[] = {
        {"defaults", 0.3f, 0.223f, false, 0.0f, 100.0f, false},
        {"q 9, curve", 0.6f, 1.0f, true, 0.0f, 100.0f, false},
        {"mode 12 at 60 %", 0.5f, 0.5f, true, 12.0f, 60.0f, false},
        {"area mask", 0.5f, 0.1f, false, 0.0f, 100.0f, true},
    };
    // Each case runs on both the luminance and the channel HD kernel, with radius 80.
    for (const char* name : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseHD"})
        for (const NLMDeviceCase& c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.what);
            nlmDeviceAgrees(manager, name, c, edges, W, H, 80);
        }
}

TEST_F(DenoiseNLMDevice, U2HDSharpenTwinAgreesWithTheCpuWithinOne)
{
    constexpr int W = 96, H = 720;
    const kit::Image in = kit::noise(W, H, 29, 28000, 4000.0);
    const kit::Image edges = kit::make(W, H, [&](int x, int y, int c) {
        return int(kit::at(in, W, x, y)[c]) + ((x / 16 + y / 50) % 2 ? 12000 : -9000) + c * 700;
    });
    const NLMDeviceCase cases[] = {
        {"L 10", 0.5f, 0.195f, false, 0.0f, 100.0f, false},
        {"L 20, curve, mode 12 at 60 %, area mask", 0.7f, (20.0f - 1.0f) / 49.0f, true, 12.0f, 60.0f, true},
    };
    for (const NLMDeviceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The U2HD kernel uses strip radius 100, against 80 for the HD kernels.
        nlmDeviceAgrees(manager, "MP_calcPixelU2HDLumSharpen", c, edges, W, H, 100);
    }
}
