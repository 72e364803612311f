// The foil twin on the OpenCL CPU device against the CPU driver, whole and in
// forced 500-row strips, with and without the panorama flag, with an area mask
// and a blend mode.
#include "ArtisticCellRecords.h"
#include "OpenCLDeviceFixture.h"

#include "engine/core/MP_Params.h"
#include "engine/steps/MP_AreaMasks.h"

#include <cstdlib>

namespace {

// The largest difference where the area-mask opacity is 0 or 1, and the
// largest on the soft rim between. The device computes the opacity per pixel,
// the CPU reads it from its prepared tables; the foil's effect lies far from
// the source (its light goes up to 1.6), so the rim shows that difference.
std::pair<int, int> diffsInsideAndOnRim(const Image& a, const Image& b, int w, int h, const MP_Params& p)
{
    MP_prepareGeometry(w, h, 4, &p);
    int inside = 0, rim = 0;
    for (int y = 0; y < h; ++y) {
        const MP_GeometryRow row = MP_geometryRow(y);
        for (int x = 0; x < w; ++x) {
            const float o = MP_preparedGeometryNeeded() ? MP_geometryOpacity(x, row) : 1.0f;
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const int d = std::abs(int(a[i]) - int(b[i]));
                (o <= 0.0f || o >= 1.0f ? inside : rim) = std::max(o <= 0.0f || o >= 1.0f ? inside : rim, d);
            }
        }
    }
    return {inside, rim};
}

using ArtPlasticsDevice = DeviceTest;

const char* const plastics = "MP_calcPixelPlastics";

TEST_F(ArtPlasticsDevice, TwinAgreesWithTheCpuWithinOne)
{
    const int w = 96, h = 1100;
    const Image src = art_cells::pictureLike(w, h);
    for (bool panorama : {false, true})
        for (int blended : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(panorama ? "panorama" : "plain") + " case " + std::to_string(blended));
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            RecordBuilder b;
            b.slider(0, 0.5f).slider(1, 0.6f).position(2, 0.75f, 0.25f).lumWeights(0.299f, 0.587f, 0.114f);
            b.combo(3, 0.0f, 100.0f);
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
            p.previewscalingfactor = 1.0f;
            p.kernel_exponent = 2.0f;

            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            Image cpu(src.size(), 1);
            ASSERT_EQ(manager->executeKernel(plastics, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
            EXPECT_NE(cpu, src);

            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
            MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
            Image whole(src.size(), 1);
            ASSERT_EQ(manager->executeKernel(plastics, w, h, src.data(), whole.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            ASSERT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
            const auto [inside, rim] = diffsInsideAndOnRim(whole, cpu, w, h, p);
            EXPECT_LE(inside, 1);
            EXPECT_LE(rim, 3);

            Image strips = src;
            const int ks = std::max(1, int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
            ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, plastics, w, h, strips.data(), strips.data(),
                                                 6, 6, &p, ks + 1, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            const auto [stripInside, stripRim] = diffsInsideAndOnRim(strips, cpu, w, h, p);
            EXPECT_LE(stripInside, 1) << "in strips";
            EXPECT_LE(stripRim, 3) << "in strips";
        }
    MP_UI_SetPanoramaMode(0);
}

} // namespace
