// The device twins of colour-cloud removal, banding removal and colour
// denoise against the CPU drivers, whole and in strips, in both panorama
// modes, on the OpenCL CPU device (PoCL where no GPU is present).
#include "DenoiseTestSupport.h"
#include "OpenCLDeviceFixture.h"

#include "engine/catalogue/MP_KernelRadii.h"

using DenoiseWindowDevice = DeviceTest;

// Runs each kernel three ways on the same input and record: forced CPU, the whole image on the
// OpenCL CPU device, and strips on that device. Each device result may differ from the CPU result
// by at most one unit, for every case in both panorama modes.
TEST_F(DenoiseWindowDevice, TwinsAgreeWithTheCpuWithinOne)
{
    constexpr int W = 64, H = 700; // two strips
    std::mt19937 rng(31);
    std::normal_distribution<double> n(0.0, 2500.0);
    // A checker of 9-column by 40-row cells adds 9000 to alternate cells, each channel is offset
    // by c*1500, and Gaussian noise with sigma 2500 from a fixed seed is added. For example, x =
    // 9, y = 0 gives 9/9 + 0 = 1, which is odd, so that pixel gets 22000 + 9000 + c*1500 plus
    // noise.
    const kit::Image in = kit::make(W, H, [&](int x, int y, int c) {
        return 22000 + ((x / 9 + y / 40) % 2 ? 9000 : 0) + c * 1500 + int(std::lround(n(rng)));
    });
    struct Case
    {
        const char* what;
        float radius, strength;
        bool wavy;
        float mode, opacity;
        bool masks;
    };
    for (const char* name : {"MP_calcPixelColorClouds", "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor"}) {
        const bool colour = std::string(name) == "MP_calcPixelDeNoiseColor";
        // The defaults case uses radius 0.5 for colour clouds and 1.0 for the other two. Its
        // strength is 1.0 for colour denoise and 0.5 otherwise, the same values as the catalogue
        // slider defaults.
        const Case cases[] = {
            {"defaults", colour ? 1.0f : (std::string(name) == "MP_calcPixelColorClouds" ? 0.5f : 1.0f),
             colour ? 1.0f : 0.5f, false, 0.0f, 100.0f, false},
            {"strength 1, curve, mode 12 at 60 %", colour ? 0.5f : 0.3f, 1.0f, true, 12.0f, 60.0f, false},
            {"area mask", colour ? 1.0f : 0.4f, 1.0f, true, 0.0f, 100.0f, true},
        };
        for (bool panorama : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(name) + " " + c.what + (panorama ? ", panorama" : ""));
                // Panorama mode is global engine state, so it is set before every run and put back
                // to 0 once all loops end.
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                MP_Params p = dn::baseRecord();
                p.previewscalingfactor = colour ? 1.0f : 0.05f;
                p.kernel_exponent = 2.0f;
                p.loopstep = 1;
                p.p[0][0] = c.radius;
                p.p[1][0] = c.strength;
                if (c.wavy)
                    dn::wavySpline(p, 2);
                else
                    dn::flatSpline(p, 2, 1.0f);
                // Slot 3 holds the layer mode and opacity; the second case blends with mode 12 at
                // 60 %.
                p.p[3][0] = c.mode;
                p.p[3][1] = c.opacity;
                if (c.masks)
                    setMaskSet(p, 4, 0, 1.0f, 0.4f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f);

                // With no forced mode and a zero OpenCL CPU allocation limit, the run must go to
                // the CPU, which the assert after the run confirms.
                MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
                kit::Image cpu(in.size(), 1);
                ASSERT_EQ(manager->executeKernel(name, W, H, in.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                          MP_SUCCESS);
                ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
                // The CPU output must differ from the input, so an operator that leaves the image
                // unchanged cannot pass the comparisons trivially.
                EXPECT_NE(cpu, in);

                // The device's own limit is restored before forcing OpenCL CPU; the assert after
                // the run checks that the force took effect.
                MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
                MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
                kit::Image whole(in.size(), 1);
                ASSERT_EQ(manager->executeKernel(name, W, H, in.data(), whole.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                          MP_SUCCESS);
                ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
                EXPECT_LE(kit::maxDiff(whole, cpu), 1);

                // The strip run works in place, with source and destination both pointing at this
                // copy of the input.
                kit::Image strips = in;
                // The overlap passed to the strip runner is the kernel radius for this record,
                // raised to at least 1, plus one; for example, a radius of 3 gives R = 4.
                const int R = std::max(1, MP_getKernelRadius(name, &p)) + 1;
                ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, name, W, H, strips.data(), strips.data(),
                                                     6, 6, &p, R, -1, 0.0f, 1.0f),
                          MP_SUCCESS);
                EXPECT_LE(kit::maxDiff(strips, cpu), 1) << "in strips";
            }
    }
    MP_UI_SetPanoramaMode(0);
}
