#pragma once
// Starts the engine quietly for a test (with a chosen thread count for tests
// of banded routines) and releases it afterwards.
#include "MP_Params.h"
#include "MP_State.h"

#include <gtest/gtest.h>

#include <cstring>

class EngineTest : public ::testing::Test
{
protected:
    static void startEngine(int threads) { ASSERT_EQ(MP_UI_Init(nullptr, threads, 1920, 1080), 0); }
    void SetUp() override
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Init("", threads(), 1920, 1080);
        initLog = ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
    }
    virtual int threads() const { return 8; }

    static MP_Params emptyRecord()
    {
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        return p;
    }

    std::string initLog;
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
