// The glow kernels have no device twin: asked for the OpenCL CPU device, the
// runner computes them on the CPU, with the CPU driver's bytes.
#include "KernelRecordBuilder.h"
#include "OpenCLDeviceFixture.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"

using LightGlowDevice = DeviceTest;

TEST_F(LightGlowDevice, DeviceModeRunsTheCpuDriver)
{
    const int w = 57, h = 41;
    const Image src = noiseRGB48(w, h, 37);
    struct Case
    {
        const char* kernel;
        int colourSlot, layerSlot;
    };
    for (const Case& c : {Case{"MP_calcPixelFire", 7, 8}, Case{"MP_calcPixelSmoke", 7, 8},
                          Case{"MP_calcPixelKirlian", 7, 8}, Case{"MP_calcPixelSoftKirlian", -1, 3},
                          Case{"MP_calcPixelFluidKirlian", -1, 3}}) {
        RecordBuilder b;
        for (int i = 0; i < 7; ++i)
            b.slider(i, 0.3f + 0.05f * float(i));
        if (c.colourSlot >= 0)
            b.colour(c.colourSlot, 0.7f, 0.3f, 0.1f);
        b.combo(c.layerSlot, 0.0f, 100.0f);
        MP_Params& p = b.record();
        p.previewscalingfactor = 1.0f;
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(c.kernel, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << c.kernel;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.kernel;
        // The record as the runner filled it, straight to the CPU driver.
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(c.kernel, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(device, cpu) << c.kernel;
        EXPECT_NE(device, src) << c.kernel;
    }
}
