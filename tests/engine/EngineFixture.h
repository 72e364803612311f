#pragma once
// Starts the engine quietly for a test and releases it afterwards.
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Init("", threads(), 1920, 1080);
        initLog = ::testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        ::testing::internal::CaptureStdout();
        MP_UI_Release();
        ::testing::internal::GetCapturedStdout();
    }
    virtual int threads() const { return 8; }

    std::string initLog;
};
