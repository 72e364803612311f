#pragma once
// The test program's application object is an HDRApplication: the first
// instance of a channel of its own (its key files live in the per-user folder
// of a temporary home, HdrTestAppTemp(), for the whole test process). It is
// destroyed when the tests end, so its segment goes with it.
#include "app/HDRApplication.h"
#include "app/ProgramIdentity.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

inline QString HdrTestAppTemp()
{
    static QTemporaryDir temp;
    return temp.path();
}

// The per-user folder of the home HdrTestAppTemp(): a program started with
// that home meets the test's channel.
inline QString HdrTestAppChannelFolder()
{
    return HdrTestAppTemp() + "/ZavaveRudiz 1/";
}

inline HDRApplication*& HdrTestAppPointer()
{
    static HDRApplication* app = nullptr;
    return app;
}

class HdrTestAppEnvironment : public testing::Environment
{
public:
    void TearDown() override
    {
        delete HdrTestAppPointer();
        HdrTestAppPointer() = nullptr;
    }
};

// Null when the process already has another kind of application object
// (a run of the whole test program in one process): the caller skips.
inline HDRApplication* EnsureHdrApp()
{
    if (HdrTestAppPointer())
        return HdrTestAppPointer();
    if (QCoreApplication::instance())
        return nullptr;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QDir().mkpath(HdrTestAppChannelFolder());
    static int argc = 1;
    static char name[] = "tests_app";
    static char* argv[] = {name, nullptr};
    testing::AddGlobalTestEnvironment(new HdrTestAppEnvironment);
    HdrTestAppPointer() = new HDRApplication(argc, argv, Program::InstanceKey(), HdrTestAppChannelFolder());
    return HdrTestAppPointer();
}

#define ZR_REQUIRE_HDR_APP(app)                                                                                       \
    HDRApplication* app = EnsureHdrApp();                                                                              \
    if (!app)                                                                                                          \
        GTEST_SKIP() << "another application object runs in this process; run this test on its own";
