// What every driver of the points, light-and-shadow and intensity kernels
// must hold: the same bytes for every thread count and in place, plain and
// blending over two overlapping area masks; the abort flag; no memory.
#include "ColourTestFixture.h"

#include "engine/kernels/colour/MP_ColourKernels.h"

#include <vector>

namespace point_light_intensity_runs_test {

namespace {
class PointLightIntensityRuns : public ColourKernelTest
{
};

int lightShadowIterative(int w, int h, const uint16_t* s, uint16_t* d, int bi, int bo, const MP_Params* p)
{
    // The variant only tests its plane and colour map for null.
    static const uint16_t plane[1] = {}, map[3] = {};
    return MP_calcPixelLightShadow_TMiter(w, h, s, d, bi, bo, p, plane, map);
}

struct Driver
{
    const char* name;
    MP_KernelDriver driver;
    int layerSlot; // -1: no layer
    void (*settings)(ColourRecord&);
    bool ownTable = false; // a point table or histogram of its own
};

void stretch(ColourRecord& r)
{
    r->lummin = 0.2f;
    r->lummax = 0.7f;
}
void manualPoints(ColourRecord& r) { r.slider(0, 0.3f).slider(1, 0.6f); }
void percentiles(ColourRecord& r) { r.slider(0, 0.6f).slider(1, 0.4f).slider(2, 0.8f); }
void lightShadowSliders(ColourRecord& r) { r.slider(0, 0.8f).slider(1, 0.3f).slider(2, 0.2f).slider(3, 0.7f); }
void colouring(ColourRecord& r) { r.slider(0, 0.8f).slider(1, 0.2f); }
void intensity(ColourRecord& r)
{
    r.slider(0, 0.7f).spline(1, {{0, 0.2f}, {0.2f, 0.5f}, {0.4f, 0.9f}, {0.6f, 1.0f}, {0.8f, 0.6f}, {1, 0.3f}});
}
void weakIntensity(ColourRecord& r)
{
    intensity(r);
    r.slider(0, 0.3f);
}

const Driver drivers[] = {
    {"bwpoint", MP_calcPixelbwpoint, -1, stretch, true},
    {"bwpointHalf", MP_calcPixelbwpointHalf, -1, stretch, true},
    {"manualbwpoint", MP_calcPixelmanualbwpoint, 2, manualPoints, true},
    {"automaticbwpoint", MP_calcPixelautomaticbwpoint, 0, stretch, true},
    {"percentbwpoint", MP_calcPixelpercentbwpoint, 3, percentiles, true},
    {"LightShadow", MP_calcPixelLightShadow, 4, lightShadowSliders},
    {"LightShadow_TMiter", lightShadowIterative, 4, lightShadowSliders},
    {"ColorLightShadow", MP_calcPixelColorLightShadow, 2, colouring},
    {"ColorIntensity", MP_calcPixelColorIntensity, 2, intensity},
    {"ColorVibrance", MP_calcPixelColorVibrance, 2, intensity},
    {"ColorVibrance below half", MP_calcPixelColorVibrance, 2, weakIntensity},
    {"SmartColorVibrance", MP_calcPixelSmartColorVibrance, 2, intensity},
    {"SmartColorVibrance below half", MP_calcPixelSmartColorVibrance, 2, weakIntensity},
};

ColourRecord plainRecord(const Driver& d)
{
    ColourRecord r(d.layerSlot < 0 ? 0 : d.layerSlot);
    d.settings(r);
    return r;
}

ColourRecord blendingRecord(const Driver& d)
{
    ColourRecord r = plainRecord(d);
    r.layer(d.layerSlot, 5.0f, 70.0f).twoOverlappingMasks(d.layerSlot + 1);
    return r;
}
} // namespace

TEST_F(PointLightIntensityRuns, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const int w = 173, h = 211;
    const Image src = seededImage(w, h, 11);
    for (const Driver& d : drivers) {
        const ColourRecord plain = plainRecord(d);
        EXPECT_FALSE(runKernel(d.driver, plain, src, w, h) == src) << d.name << " changes the image";
        expectThreadAndInPlaceIndependent(d.driver, plain, src, w, h, d.name);
        if (d.layerSlot >= 0)
            expectThreadAndInPlaceIndependent(d.driver, blendingRecord(d), src, w, h, d.name);
    }
}

TEST_F(PointLightIntensityRuns, AbortBeforeTheCallLeavesTheDestination)
{
    for (const Driver& d : drivers) {
        expectAbortLeavesDestination(d.driver, plainRecord(d), d.name);
        if (d.layerSlot >= 0)
            expectAbortLeavesDestination(d.driver, blendingRecord(d), d.name);
    }
}

TEST_F(PointLightIntensityRuns, TablesThatCannotBeHadWriteNothing)
{
    // The point tables (128 KiB) and the percentile histogram (256 KiB).
    for (const Driver& d : drivers) {
        if (!d.ownTable)
            continue;
        SCOPED_TRACE(d.name);
        expectOutOfMemoryLeavesDestination(d.driver, plainRecord(d), 131072);
        if (d.layerSlot >= 0)
            expectOutOfMemoryLeavesDestination(d.driver, blendingRecord(d), 131072);
    }
}

TEST_F(PointLightIntensityRuns, AreaMaskTablesThatCannotBeHadWriteNothing)
{
    // Kernels without buffers of their own need memory only for the area
    // masks of a large image.
    for (const Driver& d : drivers) {
        if (d.layerSlot < 0)
            continue;
        SCOPED_TRACE(d.name);
        expectOutOfMemoryLeavesDestination(d.driver, blendingRecord(d), 65536, 20000, 2);
    }
}

} // namespace point_light_intensity_runs_test
