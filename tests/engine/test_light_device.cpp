// The light kernels have no device twin: asked for the OpenCL CPU device, the
// runner computes them on the CPU, with the CPU driver's bytes.
#include "KernelRecordBuilder.h"
#include "OpenCLDeviceFixture.h"
#include "PixelTestSupport.h"

#include "engine/catalogue/MP_Dispatcher.h"

using LightDevice = DeviceTest;

TEST_F(LightDevice, DeviceModeRunsTheCpuDriver)
{
    const int w = 57, h = 41;
    const Image src = noiseRGB48(w, h, 31);
    struct Case
    {
        const char* kernel;
        int layerSlot, geometrySlot;
    };
    for (const Case& c : {Case{"MP_calcPixelDaytime", 2, 3}, Case{"MP_calcPixelYeartime", 1, 2}}) {
        RecordBuilder b;
        // Daytime's mask spline; Yeartime's layer combo then takes slot 1.
        const float spline[12] = {0.0f, 0.3f, 0.2f, 0.6f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 0.9f, 1.0f, 0.5f};
        std::copy(spline, spline + 12, b.record().p[1]);
        b.slider(0, 0.35f).combo(c.layerSlot, 12.0f, 80.0f).maskSet(c.geometrySlot, 0, MaskSetValues());
        MP_Params& p = b.record();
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
