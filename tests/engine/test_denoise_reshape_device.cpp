// Motion-blur reduction under the OpenCL calculation mode: its device twin
// is switched off, so the kernel runner takes the CPU driver and the result
// equals the dispatcher's to the bit.
#include "DenoiseTestSupport.h"
#include "OpenCLDeviceFixture.h"

using DenoiseReshapeDevice = DeviceTest;

TEST_F(DenoiseReshapeDevice, MotionBlurRunsOnTheCpuUnderTheDeviceMode)
{
    constexpr int W = 64, H = 48;
    const kit::Image in = kit::random(W, H, 41, 2000, 63000);
    MP_Params p = dn::baseRecord();
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.4f, p.p[1][1] = 0.55f, p.p[1][2] = 0.6f, p.p[1][3] = 0.45f;
    dn::flatSpline(p, 2, 1.0f);
    p.p[3][1] = 100.0f;

    kit::Image device(in.size(), 1);
    ASSERT_EQ(manager->executeKernel("MP_calcPixelDirSharpen", W, H, in.data(), device.data(), 6, 6, &p, -1, 0.0f,
                                     1.0f),
              MP_SUCCESS);
    kit::Image cpu(in.size(), 2);
    ASSERT_EQ(MP_CalcKernelByName("MP_calcPixelDirSharpen", W, H, in.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_NE(cpu, in);
    EXPECT_EQ(device, cpu);
}
