// The warp twin on the OpenCL CPU device against the CPU driver: at the
// defaults, with an area mask and a blend mode, at the device's allocation
// limit and with the limit lowered so far that a kernel of short reach would
// be cut into strips (the streaks reach too far: they get the whole image).
#include "ArtisticCellRecords.h"
#include "OpenCLDeviceFixture.h"

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/opencl/MP_StripPlan.h"

namespace artistic_warp_device_test {

namespace {

using ArtWarpDevice = DeviceTest;

const char* const warp = "MP_calcPixelWarp";

TEST_F(ArtWarpDevice, TwinAgreesWithTheCpuWithinOne)
{
    const int w = 160, h = 1200; // taller than a strip and its margin
    const Image src = art_cells::pictureLike(w, h);
    struct Case
    {
        const char* what;
        bool blended;
        bool lowLimit;
    };
    for (const Case& c : {Case{"defaults", false, false}, Case{"mode 12 with a mask", true, false},
                          Case{"defaults, low limit", false, true}, Case{"mode 12 with a mask, low limit", true, true}}) {
        SCOPED_TRACE(c.what);
        RecordBuilder b = art_cells::warpRecord();
        const float wavy[12] = {0.0f, 0.2f, 0.2f, 0.9f, 0.45f, 0.3f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.7f};
        std::copy(wavy, wavy + 12, b.record().p[3]);
        if (c.blended) {
            MaskSetValues m;
            m.width = 0.4f;
            m.height = 0.3f;
            b.combo(4, 12.0f, 70.0f).maskSet(5, 0, m);
        }
        MP_Params& p = b.record();

        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        Image cpu(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(warp, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_NE(cpu, src);

        // A limit below the image: any kernel that may be cut would be.
        const double limit = c.lowLimit ? double(w) * 6.0 * 900.0 : OpenCLTestDevice::get().limit;
        if (c.lowLimit) {
            ASSERT_EQ(MP_chooseCut(MP_CALCMODE_OPENCL_CPU, false, w, h, 6, 6, 10, limit), MP_Cut::Strips);
        }
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(warp, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        EXPECT_LE(kit::maxDiff(device, cpu), 1);
        size_t differing = 0;
        for (size_t i = 0; i < cpu.size(); ++i)
            differing += device[i] != cpu[i];
        RecordProperty(std::string("differing samples, ") + c.what, int(differing));
    }
}

TEST(ArtWarpCut, StreaksAlwaysGetTheWholeImage)
{
    EXPECT_EQ(MP_isGeometryKernel(warp), 1);
    EXPECT_EQ(MP_chooseCut(MP_CALCMODE_OPENCL_CPU, MP_isGeometryKernel(warp) != 0, 6000, 4000, 6, 6, 250, 1.0e6),
              MP_Cut::Whole);
}

} // namespace

} // namespace artistic_warp_device_test
