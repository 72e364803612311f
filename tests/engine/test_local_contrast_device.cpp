// Local contrast has no device twin: in the OpenCL CPU mode the kernel runner
// takes the CPU path and gives the dispatcher's result.
#include "BlurTestSupport.h"
#include "OpenCLDeviceFixture.h"

using LocalContrastDevice = DeviceTest;

TEST_F(LocalContrastDevice, RunnerTakesTheCpuPathBitForBit)
{
    const int w = 61, h = 47;
    const Image16 src = sceneImage(w, h);
    for (const char* name : {"MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast"}) {
        auto viaRunner = localContrastRecord(0.03f, 0.7f, name[12] == 'M');
        Image16 out(src.size(), 1);
        ::testing::internal::CaptureStdout();
        ASSERT_EQ(manager->executeKernel(name, w, h, src.data(), out.data(), 6, 6, viaRunner.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << name;
        // The dispatcher on the record as the runner completed it.
        EXPECT_EQ(runKernel(name, src, w, h, *viaRunner), out) << name;
        EXPECT_NE(out, src) << name;
    }
}
