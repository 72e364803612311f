// The device twin of the median denoise against the CPU workers, whole and
// in strips, in both panorama modes, on the OpenCL CPU device (PoCL where no
// GPU is present).
#include "DenoiseTestSupport.h"
#include "OpenCLDeviceFixture.h"

using DenoiseMedianDevice = DeviceTest;

TEST_F(DenoiseMedianDevice, TwinAgreesWithTheCpuWithinOne)
{
    // The strip run below is asked for 2 strips over these 600 rows.
    constexpr int W = 64, H = 600; // two strips
    kit::Image in = kit::noise(W, H, 41, 30000, 5000.0);
    // Indices step by 97 modulo the pixel count and the channel cycles 0, 1, 2, which scatters 200
    // samples at the 16-bit maximum; for example, i = 5 sets pixel 485, channel 2.
    for (int i = 0; i < 200; ++i) // hot pixels
        in[(size_t(i * 97) % (size_t(W) * H)) * 3 + size_t(i % 3)] = 65535;
    struct Case
    {
        const char* what;
        float strength, mode, opacity;
        bool masks;
    };
    const Case cases[] = {{"half strength", 0.5f, 0.0f, 100.0f, false},
                          {"full strength", 1.0f, 0.0f, 100.0f, false},
                          {"mode 12 at 60 %", 0.5f, 12.0f, 60.0f, false},
                          {"area mask", 1.0f, 0.0f, 100.0f, true}};
    for (bool panorama : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (panorama ? ", panorama" : ""));
            // Panorama mode is global state, so it is set for every case and reset to 0 after both
            // loops.
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            MP_Params p = dn::operatorRecord(c.strength, 1.0f, c.mode, c.opacity);
            dn::wavySpline(p, 1);
            if (c.masks)
                setMaskSet(p, 3, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);

            // No forced mode and a zero allocation limit for the OpenCL CPU device; the assertion
            // after the call expects this run to be done by the CPU workers.
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            kit::Image cpu(in.size(), 1);
            ASSERT_EQ(manager->executeKernel("MP_calcPixelDeNoiseMedian", W, H, in.data(), cpu.data(), 6, 6, &p, -1,
                                             0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
            // The reference must differ from the input, so agreement below cannot come from two
            // untouched copies.
            EXPECT_NE(cpu, in);

            // The device limit is restored before forcing the device, so the whole-image run takes
            // place on it.
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            kit::Image whole(in.size(), 1);
            ASSERT_EQ(manager->executeKernel("MP_calcPixelDeNoiseMedian", W, H, in.data(), whole.data(), 6, 6, &p,
                                             -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
            // Device and CPU may differ by at most one 16-bit step in any sample.
            EXPECT_LE(kit::maxDiff(whole, cpu), 1);

            // The strip run works in place: the copy is both source and destination.
            kit::Image strips = in;
            ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, "MP_calcPixelDeNoiseMedian", W, H,
                                                 strips.data(), strips.data(), 6, 6, &p, 2, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_LE(kit::maxDiff(strips, cpu), 1) << "in strips";
        }
    MP_UI_SetPanoramaMode(0);
}
