#pragma once
// Runs a kernel call with 1, 3 and 16 engine threads, into a separate buffer
// and in place, and expects the same bytes every time, a zero result and the
// caller's record byte for byte as it was.

#include "PixelTestSupport.h"

#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

// run(source, target) makes one call on the record `record` points to.
using KernelCall = std::function<int(const uint16_t* source, uint16_t* target)>;

// Restarts the engine quietly with another thread count.
inline void restartEngineWithThreads(int threads)
{
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    MP_UI_Init(nullptr, threads, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
}

// Returns the result of the first run (empty when it failed).
inline Image expectThreadAndPlaceIndependent(const KernelCall& run, const Image& source, const MP_Params* record,
                                             std::initializer_list<int> threadCounts = {1, 3, 16})
{
    const int startThreads = MP_UI_GetThreadCount();
    std::vector<unsigned char> recordBefore(sizeof(MP_Params));
    std::memcpy(recordBefore.data(), record, sizeof(MP_Params));
    auto recordUnchanged = [&] { return std::memcmp(recordBefore.data(), record, sizeof(MP_Params)) == 0; };

    Image reference;
    for (int threads : threadCounts) {
        restartEngineWithThreads(threads);
        for (bool inPlace : {false, true}) {
            Image out;
            int r;
            if (inPlace) {
                out = source;
                r = run(out.data(), out.data());
            } else {
                // A target full of something else shows rows left unwritten.
                out.assign(source.size(), 0xA5A5);
                r = run(source.data(), out.data());
            }
            EXPECT_EQ(r, 0) << threads << " threads" << (inPlace ? ", in place" : "");
            EXPECT_TRUE(recordUnchanged()) << threads << " threads" << (inPlace ? ", in place" : "");
            if (reference.empty())
                reference = out;
            else
                EXPECT_TRUE(out == reference) << threads << " threads" << (inPlace ? ", in place" : "");
        }
    }
    restartEngineWithThreads(startThreads);
    return reference;
}
