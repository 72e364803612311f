/*
 * Sets up one shared OpenCL CPU device for the test program and a fixture that forces engine
 * calculations onto it. OpenCLTestDevice::get starts the device on first use and keeps the
 * outcome, the allocation limit and the captured setup output. DeviceTest::SetUp skips when no
 * device can be had and fails with the setup log when the build failed. Otherwise it sets the
 * limits and the forced mode, which TearDown resets.
 */
#pragma once
// Tests on the OpenCL CPU device (PoCL on machines without a GPU). The
// library is loaded and the kernel program built once per test program; where
// no device can be had the tests are skipped with the reason.
#include "EngineFixture.h"

#include "engine/opencl/OpenCLManager.h"

#include <string>

struct OpenCLTestDevice
{
    enum State { Unknown, Ready, Unavailable, BuildFailed };
    // The state stays Unknown only until the first get. start never runs again, so later tests
    // reuse the first outcome.
    State state = Unknown;
    std::string reason;
    std::string setupLog;
    double limit = 0.0;

    static OpenCLTestDevice& get()
    {
        static OpenCLTestDevice device;
        if (device.state == Unknown)
            device.start();
        return device;
    }

private:
    void start()
    {
        ::testing::internal::CaptureStdout();
        OpenCLManager* m = OpenCLManager::instance();
        if (!m->loadLibrary()) {
            state = Unavailable;
            reason = "the OpenCL library could not be loaded";
        } else if (m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
                   !(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0)) {
            state = Unavailable;
            reason = "no usable OpenCL CPU device (install pocl-opencl-icd)";
        } else {
            // limit keeps the device's allocation size, so each SetUp can restore it after a
            // TearDown has set it to 0.
            limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
            state = m->init(MP_CALCMODE_OPENCL_CPU) == 0 ? Ready : BuildFailed;
        }
        setupLog = ::testing::internal::GetCapturedStdout();
    }
};

class DeviceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        OpenCLTestDevice& d = OpenCLTestDevice::get();
        if (d.state == OpenCLTestDevice::Unavailable)
            GTEST_SKIP() << "OpenCL device test skipped: " << d.reason;
        ASSERT_EQ(d.state, OpenCLTestDevice::Ready) << "the kernel program did not build:\n" << d.setupLog;
        manager = OpenCLManager::instance();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, d.limit);
        // The GPU limit is set to 0 and the mode is forced to the CPU device.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    }
    void TearDown() override
    {
        // manager is still null when SetUp skipped or failed first, so device images are released
        // only after a full setup.
        if (manager)
            manager->releaseDeviceImages();
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        EngineTest::TearDown();
    }

    OpenCLManager* manager = nullptr;
};
