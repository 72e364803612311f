#pragma once
// Starts the engine with a chosen thread count for tests of the pixel machinery
// (blend, masks, tables), whose results must not depend on it.
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <cstring>

class PixelEngineTest : public ::testing::Test
{
protected:
    // Starts (or restarts) the engine quietly with the given thread count.
    static void startEngine(int threads)
    {
        ::testing::internal::CaptureStdout();
        const int r = MP_UI_Init(nullptr, threads, 1920, 1080);
        ::testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        ASSERT_EQ(r, 0);
    }
    void SetUp() override { startEngine(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
    }

    static MP_Params emptyRecord()
    {
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        return p;
    }
};

// Writes one area-mask set into slot `slot` of the record.
inline void setMaskSet(MP_Params& p, int slot, int set, float mode, float width, float height, float sharpness,
                       float exponent, float intensity, float cx, float cy)
{
    float* v = p.p[slot] + 8 * set;
    v[0] = mode;
    v[1] = width;
    v[2] = height;
    v[3] = sharpness;
    v[4] = exponent;
    v[5] = intensity;
    v[6] = cx;
    v[7] = cy;
    if (p.geometry_needed < set + 1)
        p.geometry_needed = set + 1;
}
