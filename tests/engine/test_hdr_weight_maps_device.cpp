// Weight maps asked of the OpenCL CPU device (the luminance-difference map
// and the focus-stacking contrast map): the program holds no such kernels, so
// the runner computes them on the CPU and the maps equal the CPU's, also on a
// second call.
#include "OpenCLDeviceFixture.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Types.h"

#include <cstring>
#include <random>
#include <vector>

using HDRWeightMapsDevice = DeviceTest;

TEST_F(HDRWeightMapsDevice, MapsAskedOfTheDeviceEqualTheCpuMaps)
{
    for (const char* kernel : {"MP_calcPixelHDRlinear", "MP_calcPixelHDRfocusstackmce"}) {
        SCOPED_TRACE(kernel);
        const int w = 96, h = 80;
        std::mt19937 rng(4);
        std::vector<uint16_t> src(size_t(w) * h * 3);
        for (auto& v : src)
            v = uint16_t(rng());
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.4f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.2f;
        p.p[5][0] = 1.0f;
        p.previewscalingfactor = 1.0f;
        p.loopstep = 1;
        MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);

        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        std::vector<uint16_t> cpu(size_t(w) * h, 0), device(cpu.size(), 0), again(cpu.size(), 0);
        MP_Params q = p;
        ASSERT_EQ(manager->executeKernel(kernel, w, h, src.data(), cpu.data(), 6, 2, &q, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        q = p;
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(
            manager->executeKernel(kernel, w, h, src.data(), device.data(), 6, 2, &q, -1, 0.0f, 1.0f),
            MP_SUCCESS);
        const std::string first = ::testing::internal::GetCapturedStdout();
        q = p;
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(
            manager->executeKernel(kernel, w, h, src.data(), again.data(), 6, 2, &q, -1, 0.0f, 1.0f),
            MP_SUCCESS);
        const std::string second = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(device, cpu);
        EXPECT_EQ(again, cpu);
        EXPECT_EQ(std::count(cpu.begin(), cpu.end(), 0), 0);
        // The second call runs straight on the CPU and logs no further device error.
        EXPECT_NE(second.find(std::string(kernel) + "/CPU/"), std::string::npos) << second;
        EXPECT_EQ(second.find("Err:-"), std::string::npos) << second;
        EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 1) << second;
        RecordProperty(std::string("first device log of ") + kernel, first);
    }
}
