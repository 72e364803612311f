// The pencil twin on the OpenCL CPU device against the CPU driver, whole and
// in forced strips, with and without the panorama flag, with an area mask
// and a blend mode.
#include "ArtisticCellRecords.h"
#include "DrawingKernelRecords.h"
#include "OpenCLDeviceFixture.h"

#include "engine/steps/MP_AreaMasks.h"

#include <cstdio>
#include <cstdlib>

namespace {

using ArtPencilDevice = DeviceTest;

struct Differences
{
    int inside = 0;  // largest where the area-mask opacity is 0 or 1
    int rim = 0;     // largest on the soft rim between
    size_t ones = 0; // samples that differ by exactly 1
};

// The device computes the area-mask opacity per pixel, the CPU reads it from
// its prepared tables: on the soft rim of a mask the two may part a little.
Differences compare(const Image& a, const Image& b, int w, int h, const MP_Params& p)
{
    MP_prepareGeometry(w, h, 4, &p);
    Differences d;
    for (int y = 0; y < h; ++y) {
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            const float o = MP_preparedGeometryNeeded() ? MP_geometryOpacity(x, row) : 1.0f;
            int& most = o <= 0.0f || o >= 1.0f ? d.inside : d.rim;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const int diff = std::abs(int(a[i]) - int(b[i]));
                most = std::max(most, diff);
                d.ones += diff == 1;
            }
        }
    }
    return d;
}

TEST_F(ArtPencilDevice, TwinAgreesWithTheCpuWithinOne)
{
    const char* const pencil = drawing::pencil;
    const int w = 96, h = 1100;
    const Image src = art_cells::pictureLike(w, h);
    for (bool panorama : {false, true})
        for (int blended : {0, 1, 2, 3}) {
            const std::string what = std::string(panorama ? "panorama" : "plain") + " case " + std::to_string(blended);
            SCOPED_TRACE(what);
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            RecordBuilder b = drawing::pencilRecord(0.75f, 0.5f, 1.0f);
            drawing::curve(b.record(), 2, {0.0f, 0.2f, 0.3f, 0.9f, 0.5f, 0.6f, 0.7f, 1.0f, 0.9f, 0.5f, 1.0f, 0.8f});
            // 1: a blend mode; 2: an area mask; 3: both.
            if (blended & 1)
                b.combo(3, 12.0f, 70.0f);
            if (blended & 2) {
                MaskSetValues m;
                m.width = 0.4f;
                m.height = 0.3f;
                b.maskSet(4, 0, m);
            }
            MP_Params& p = b.record();

            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            Image cpu(src.size(), 1);
            ASSERT_EQ(manager->executeKernel(pencil, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
            EXPECT_NE(cpu, src);

            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            Image whole(src.size(), 1);
            ASSERT_EQ(manager->executeKernel(pencil, w, h, src.data(), whole.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
            const Differences onWhole = compare(whole, cpu, w, h, p);
            EXPECT_LE(onWhole.inside, 1);
            EXPECT_LE(onWhole.rim, 2);

            Image strips = src;
            const int K = std::max(2, int(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier));
            ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, pencil, w, h, strips.data(), strips.data(), 6,
                                                 6, &p, K, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            const Differences inStrips = compare(strips, cpu, w, h, p);
            EXPECT_LE(inStrips.inside, 1) << "in strips";
            EXPECT_LE(inStrips.rim, 2) << "in strips";
            std::printf("pencil twin, %s: %zu of %zu samples differ by 1 whole, %zu in strips; rim at most %d\n",
                        what.c_str(), onWhole.ones, src.size(), inStrips.ones, std::max(onWhole.rim, inStrips.rim));
        }
    MP_UI_SetPanoramaMode(0);
}

} // namespace
