/*
 * Runs the exposure kernels on an OpenCL CPU device through the fixture's manager and checks the
 * results against the same kernels run on the CPU with MP_CalcKernelByName. It covers loading the
 * runtime and its entry points, whole-image and strip launches, kernels the program lacks, and
 * chains that keep the image on the device between steps while counting uploads and read-backs. It
 * also covers falling back to the CPU when the work budget is zero or the build fails, aborting,
 * and the speed measurement. The path the runner chose is read from captured stdout. The memory
 * limit, work budget, abort flag and force-CPU flags are global, so each test that changes one
 * sets it back.
 */
#include "OpenCLDeviceFixture.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/opencl/MP_KernelSpeedTable.h"
#include "ExposureRecord.h"
#include "engine/kernels/exposure/MP_ReExpose.h"

#include <QLibrary>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace opencl_device_test {

namespace {
using Image = std::vector<uint16_t>;

// Fills every sample from a fixed multiplicative hash of its index plus the seed, then forces the
// first two samples to 0 and 65535.
Image noise(int w, int h, unsigned seed)
{
    Image v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = uint16_t(((i + seed) * 2654435761u) >> 16);
    // Include the extremes.
    v[0] = 0;
    v[1] = 65535;
    return v;
}

MP_Params record(float p00, float p10) { return exposureRecord(p00, p10); }

// Largest per-sample difference between a and b. Buffers of different sizes return 65536, which no
// tolerance below that passes.
int maxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? d : 65536;
}

// The destination starts zeroed, and a failing status is reported through EXPECT_EQ instead of
// stopping the test.
Image onCpu(const char* name, int w, int h, const Image& in, MP_Params p)
{
    Image out(in.size());
    EXPECT_EQ(MP_CalcKernelByName(name, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
    return out;
}

const char* const reExpose = "MP_calcPixelReExposePicture";
const char* const synthetic = "MP_calcPixelSyntheticExposePicture";
} // namespace

using OpenCLDevice = DeviceTest;

TEST_F(OpenCLDevice, EveryEntryPointResolvesAndTheLimitIsTheDeviceMaximumLess131072)
{
    // The setup log from the shared device must show the runtime loaded, one SUCCESS line for each
    // entry point and no ERROR line.
    const std::string& log = OpenCLTestDevice::get().setupLog;
    EXPECT_NE(log.find("OpenCL.dll loaded"), std::string::npos);
    size_t count = 0;
    for (size_t at = log.find("SUCCESS checkFuncPtr: "); at != std::string::npos;
         at = log.find("SUCCESS checkFuncPtr: ", at + 1))
        ++count;
    EXPECT_EQ(count, size_t(OpenCLEntryPointCount));
    EXPECT_EQ(log.find("ERROR checkFuncPtr"), std::string::npos);

    // Ask the device ourselves.
    QLibrary lib;
    OpenCLSetRuntimeName(lib);
    ASSERT_TRUE(lib.load());
    OpenCLEntryPoints cl;
    for (int i = 0; i < OpenCLEntryPointCount; ++i)
        ASSERT_TRUE(OpenCLResolveEntryPoint(lib, cl, i)) << OpenCLEntryPointName(i);
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    cl_uint n = 0;
    ASSERT_EQ(cl.clGetPlatformIDs(1, &platform, &n), CL_SUCCESS);
    ASSERT_EQ(cl.clGetDeviceIDs(platform, CL_DEVICE_TYPE_CPU, 1, &device, &n), CL_SUCCESS);
    cl_ulong maxAlloc = 0;
    ASSERT_EQ(cl.clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof maxAlloc, &maxAlloc, nullptr),
              CL_SUCCESS);
    EXPECT_EQ(OpenCLTestDevice::get().limit, double(maxAlloc) - 131072.0);
    EXPECT_NE(log.find("ms - OpenCL Init"), std::string::npos);
    EXPECT_TRUE(manager->isReady(MP_CALCMODE_OPENCL_CPU));
    EXPECT_FALSE(manager->deviceOpenCLVersion().isEmpty());
}

TEST_F(OpenCLDevice, ReExposureTwinAgreesWithTheCpuWholeAndInStrips)
{
    const int w = 67, h = 1130; // three strips
    const Image in = noise(w, h, 1);
    const float settings[][2] = {{0.5f, 0.5f}, {0.5f, 0.01f}, {0.5f, 1.0f}, {0.2f, 0.8f}, {0.9f, 0.3f}};
    for (const auto& s : settings) {
        const Image cpu = onCpu(reExpose, w, h, in, record(s[0], s[1]));
        // Filling with 1 rather than 0 makes any sample the device fails to write show up as a
        // difference from the CPU result.
        Image whole(in.size(), 1);
        MP_Params p = record(s[0], s[1]);
        // The two trailing true flags mark this call as both the first and the last step of a
        // chain, so it uploads the input and reads the result back within the one call.
        ASSERT_EQ(manager->runWholeOnDevice(MP_CALCMODE_OPENCL_CPU, reExpose, w, h, in.data(), whole.data(), 6, 6, &p,
                                            -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_LE(maxDifference(whole, cpu), 1) << s[0] << " -> " << s[1];
        // Strip runs with R of 1 and 37, in place, must also stay within 1 of the CPU result.
        for (int R : {1, 37}) {
            Image strips = in; // in place
            ASSERT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, reExpose, w, h, strips.data(), strips.data(),
                                                 6, 6, &p, R, -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_LE(maxDifference(strips, cpu), 1) << s[0] << " -> " << s[1] << " R " << R;
        }
    }
    // Once whole and strip runs have finished, no image may remain on the device.
    EXPECT_FALSE(manager->hasDeviceImages());
}

TEST_F(OpenCLDevice, SyntheticTwinRunsThroughTheRunnerWholeAndInForcedStrips)
{
    const int w = 64, h = 1200;
    const Image in = noise(w, h, 2);
    for (float s : {0.0f, 0.2f, 0.4f, 0.5f, 0.8f, 1.0f}) {
        const Image cpu = onCpu(synthetic, w, h, in, record(s, 0.0f));

        Image whole(in.size(), 1);
        MP_Params p = record(s, 0.0f);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(manager->executeKernel(synthetic, w, h, in.data(), whole.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("/OCL_CPU/komplett(1,500),Err:0"), std::string::npos) << log;
        EXPECT_LE(maxDifference(whole, cpu), 1) << s;

        // A limit that the image exceeds but a strip fits: 12 x 64 x 1200 bytes
        // against 2 x 251 x 12 x 64 for the memory test.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 400000.0);
        Image strips = in;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(manager->executeKernel(synthetic, w, h, strips.data(), strips.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        log = ::testing::internal::GetCapturedStdout();
        // The device's real limit is restored straight after the strip call, before any check, so
        // later tests run with it.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
        EXPECT_NE(log.find("/OCL_CPU/zerlegt(1,500),Err:0"), std::string::npos) << log;
        EXPECT_LE(maxDifference(strips, cpu), 1) << s;
        EXPECT_EQ(p.y_offset, 1000 - 1); // the last strip's block starts R rows above row 1000
    }
}

TEST_F(OpenCLDevice, KernelMissingFromTheProgramReturnsTheCpuResultAndIsLoggedOnce)
{
    const int w = 30, h = 20;
    const Image in = noise(w, h, 3);
    // The kernel is looked up by name, and the CPU result is what the manager must return when the
    // device program does not contain it.
    const char* name = "MP_calcPixelHDRfocusstacklin"; // may run on a device, but the program lacks it
    MP_Params cpuRecord = record(0.3f, 0.0f);
    const Image cpu = onCpu(name, w, h, in, cpuRecord);
    std::string log;
    // Two calls: both must give the CPU result, but the note about the missing kernel may appear
    // only once in the combined log.
    for (int i = 0; i < 2; ++i) {
        Image out(in.size(), 9);
        MP_Params p = record(0.3f, 0.0f);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(manager->executeKernel(name, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        log += ::testing::internal::GetCapturedStdout();
        // The kernel writes a one-channel weight map: w x h values.
        EXPECT_EQ(Image(out.begin(), out.begin() + w * h), Image(cpu.begin(), cpu.begin() + w * h));
    }
    EXPECT_TRUE(manager->isKnownMissing(MP_CALCMODE_OPENCL_CPU, name));
    const std::string note = std::string(name) + " is not in the OpenCL program";
    const size_t first = log.find(note);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(note, first + 1), std::string::npos) << log;
    EXPECT_NE(log.find(std::string(name) + "/CPU/komplett"), std::string::npos) << log;
}

TEST_F(OpenCLDevice, ChainUploadsOnceReadsBackOnceAndFreesItsBuffers)
{
    const int w = 48, h = 40;
    const Image in = noise(w, h, 4);
    const float s[3] = {0.7f, 0.4f, 0.6f};
    Image expected = in;
    for (float v : s)
        expected = onCpu(synthetic, w, h, expected, record(v, 0.0f));

    Image image = in;
    const int uploads = manager->imageUploads(), readBacks = manager->imageReadBacks();
    // The first step uploads and keeps the result on the device, the middle step neither uploads
    // nor reads back, and the last step reads back. The whole chain therefore makes exactly one
    // upload and one read-back.
    const bool flags[3][2] = {{true, false}, {false, false}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        MP_Params p = record(s[i], 0.0f);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(manager->executeKernel(synthetic, w, h, image.data(), image.data(), 6, 6, &p, -1, 0.0f, 1.0f,
                                         flags[i][0], flags[i][1]),
                  MP_SUCCESS);
        ::testing::internal::GetCapturedStdout();
        if (i == 0) {
            // After the first step the host buffer still holds the input, because the result has
            // stayed on the device.
            EXPECT_EQ(image, in); // still on the device
        }
        if (i == 1) {
            // After the middle step the manager reports input index 0 and output index 1, with
            // device images still held.
            EXPECT_EQ(manager->inputIndex(), 0u);
            EXPECT_EQ(manager->outputIndex(), 1u);
            EXPECT_TRUE(manager->hasDeviceImages());
        }
    }
    EXPECT_EQ(manager->imageUploads() - uploads, 1);
    EXPECT_EQ(manager->imageReadBacks() - readBacks, 1);
    EXPECT_FALSE(manager->hasDeviceImages());
    // The three device steps are compared with three CPU steps run in turn, allowing up to 3.
    EXPECT_LE(maxDifference(image, expected), 3);
}

TEST_F(OpenCLDevice, CpuStepInAChainFetchesTheDeviceImageFirst)
{
    const int w = 40, h = 30;
    const Image in = noise(w, h, 5);
    Image image = in;
    MP_Params p1 = record(0.8f, 0.0f);
    MP_Params p2 = record(0.5f, 0.9f); // re-exposure never runs on a device
    MP_Params p3 = record(0.3f, 0.0f);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(manager->executeKernel(synthetic, w, h, image.data(), image.data(), 6, 6, &p1, -1, 0, 1, true, false),
              MP_SUCCESS);
    // The re-exposure step runs on the CPU, so the manager must first read the device image back;
    // afterwards no device image is held.
    EXPECT_EQ(manager->executeKernel(reExpose, w, h, image.data(), image.data(), 6, 6, &p2, -1, 0, 1, false, false),
              MP_SUCCESS);
    EXPECT_FALSE(manager->hasDeviceImages());
    // The next step finds no input buffer and uploads the host image.
    const int uploads = manager->imageUploads();
    // This step is flagged as not first, but with no device input it must upload the host image,
    // which the upload counter confirms.
    EXPECT_EQ(manager->executeKernel(synthetic, w, h, image.data(), image.data(), 6, 6, &p3, -1, 0, 1, false, true),
              MP_SUCCESS);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(manager->imageUploads() - uploads, 1);

    Image expected = onCpu(synthetic, w, h, in, record(0.8f, 0.0f));
    expected = onCpu(reExpose, w, h, expected, record(0.5f, 0.9f));
    expected = onCpu(synthetic, w, h, expected, record(0.3f, 0.0f));
    EXPECT_LE(maxDifference(image, expected), 3);
}

TEST_F(OpenCLDevice, DeviceBuffersFollowTheImageSize)
{
    // A chain left on the device at one size, then a call of another size
    // that says the device already holds its input.
    const Image big = noise(64, 64, 6);
    Image bigOut = big;
    MP_Params p = record(0.7f, 0.0f);
    ::testing::internal::CaptureStdout();
    // The first call leaves a 64 x 64 image on the device. After the release, a second call with
    // the same flags rebuilds it.
    EXPECT_EQ(manager->executeKernel(synthetic, 64, 64, bigOut.data(), bigOut.data(), 6, 6, &p, -1, 0, 1, true, false),
              MP_SUCCESS);
    EXPECT_TRUE(manager->hasDeviceImages());
    manager->releaseDeviceImages();
    EXPECT_EQ(manager->executeKernel(synthetic, 64, 64, bigOut.data(), bigOut.data(), 6, 6, &p, -1, 0, 1, true, false),
              MP_SUCCESS);
    const Image small = noise(20, 16, 7);
    Image smallOut(small.size(), 5);
    MP_Params q = record(0.3f, 0.0f);
    // The 20 x 16 call says the device already holds its input while 64 x 64 buffers are held. It
    // matches the CPU result only if the manager does not take those buffers as the input.
    EXPECT_EQ(manager->runWholeOnDevice(MP_CALCMODE_OPENCL_CPU, synthetic, 20, 16, small.data(), smallOut.data(), 6, 6,
                                        &q, -1, 0, 1, false, true),
              MP_SUCCESS);
    ::testing::internal::GetCapturedStdout();
    EXPECT_LE(maxDifference(smallOut, onCpu(synthetic, 20, 16, small, record(0.3f, 0.0f))), 1);
    EXPECT_FALSE(manager->hasDeviceImages());
}

TEST_F(OpenCLDevice, ZeroWorkBudgetFallsBackToTheCpu)
{
    const int w = 50, h = 20;
    const Image in = noise(w, h, 8);
    // The budget is restored to 8192 right after the call, and the equality check below then shows
    // the CPU produced the output.
    MP_UI_SetMaxPixelPerKernelPack(0); // budget 0: a launch band of 0 rows
    Image out(in.size(), 3);
    MP_Params p = record(0.9f, 0.0f);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(manager->executeKernel(synthetic, w, h, in.data(), out.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetMaxPixelPerKernelPack(8192);
    EXPECT_EQ(out, onCpu(synthetic, w, h, in, record(0.9f, 0.0f))); // bit-identical: the CPU ran it
    EXPECT_NE(log.find("/CPU/komplett"), std::string::npos) << log;
}

TEST_F(OpenCLDevice, AbortBeforeTheCallLeavesTheDestination)
{
    const Image in = noise(16, 16, 9);
    // 77 fills the destination so any write would show.
    Image out(in.size(), 77);
    MP_Params p = record(0.9f, 0.0f);
    // With the abort flag set, both the runner and a direct strip launch must return MP_ABORTED
    // before touching the destination; the flag is cleared again before the check.
    MP_UI_SetAbort(1);
    EXPECT_EQ(manager->executeKernel(synthetic, 16, 16, in.data(), out.data(), 6, 6, &p, -1, 0, 1), MP_ABORTED);
    EXPECT_EQ(manager->runStripsOnDevice(MP_CALCMODE_OPENCL_CPU, synthetic, 16, 16, in.data(), out.data(), 6, 6, &p, 1,
                                         -1, 0, 1),
              MP_ABORTED);
    MP_UI_SetAbort(0);
    EXPECT_EQ(out, Image(in.size(), 77));
}

TEST_F(OpenCLDevice, FailedBuildForTheCpuDeviceFailsInitAndClosesTheMode)
{
    ::testing::internal::CaptureStdout();
    // A source that cannot compile must make init return -1, set the memory limit to 0 and mark
    // the mode not ready, with the build error in the log.
    const int failed = manager->initWithSource(MP_CALCMODE_OPENCL_CPU, "__kernel void broken( {");
    const double limitAfterFailure = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const bool readyAfterFailure = manager->isReady(MP_CALCMODE_OPENCL_CPU);
    // Build the real program again for the tests that follow.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
    const int rebuilt = manager->init(MP_CALCMODE_OPENCL_CPU);
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(limitAfterFailure, 0.0);
    EXPECT_FALSE(readyAfterFailure);
    EXPECT_NE(log.find("ERROR checkBuildErr: clBuildProgram ("), std::string::npos) << log;
    ASSERT_EQ(rebuilt, 0) << log;

    // With the mode closed, a forced call computes on the CPU.
    ::testing::internal::CaptureStdout();
    // The mode is closed again on purpose. The call must still succeed and be bit-identical to the
    // CPU, which shows the CPU ran it; the real program is rebuilt afterwards.
    manager->initWithSource(MP_CALCMODE_OPENCL_CPU, "__kernel void broken( {");
    const Image in = noise(10, 10, 10);
    Image out(in.size());
    MP_Params p = record(0.9f, 0.0f);
    EXPECT_EQ(manager->executeKernel(synthetic, 10, 10, in.data(), out.data(), 6, 6, &p, -1, 0, 1), MP_SUCCESS);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, OpenCLTestDevice::get().limit);
    const int again = manager->init(MP_CALCMODE_OPENCL_CPU);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, onCpu(synthetic, 10, 10, in, record(0.9f, 0.0f)));
    ASSERT_EQ(again, 0);
}

TEST_F(OpenCLDevice, SpeedMeasurementSetsTheFlagsAndFreesTheDeviceImages)
{
    // With no forced mode, the measurement may choose a device for each kernel. Afterwards the
    // force mode must still be NONE and verbose must be 1.
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    ::testing::internal::CaptureStdout();
    manager->compareKernelSpeeds();
    const std::string log = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Time Buffercopy: "), std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelSyntheticExposePicture --> "), std::string::npos) << log;
    EXPECT_NE(log.find("compareKernelSpeeds: "), std::string::npos) << log;
    // MP_calcPixelHDLumSharpen and MP_calcPixelDeNoiseLumHD must end up with the same force-CPU
    // flag.
    EXPECT_EQ(MP_GetKernelForceCPU("MP_calcPixelHDLumSharpen"), MP_GetKernelForceCPU("MP_calcPixelDeNoiseLumHD"));
    EXPECT_FALSE(manager->hasDeviceImages());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetVerbose(), 1);
    // Clears the force-CPU flags the measurement may have set for keys 1 to 14, so later tests are
    // not forced onto the CPU.
    for (int i = 1; i < 15; ++i)
        MP_SetKernelForceCPU(MP_KernelIniKey(i) + 9, 0);
}

TEST_F(OpenCLDevice, SkippedLastStepOfAChainStillBringsTheImageHome)
{
    const int w = 32, h = 24;
    const Image in = noise(w, h, 11);
    Image image = in;
    MP_Params p = record(0.8f, 0.0f);
    MP_Params neutral = record(0.0f, 0.0f); // Sharpen at strength 0: not effective
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(manager->executeKernel(synthetic, w, h, image.data(), image.data(), 6, 6, &p, -1, 0, 1, true, false),
              MP_SUCCESS);
    // The Sharpen step at strength 0 has no effect and is skipped, but as the last step of the
    // chain it must still read the device image back. The host image then equals the synthetic
    // exposure alone and differs from the input.
    EXPECT_EQ(manager->executeKernel("MP_calcPixelSharpen", w, h, image.data(), image.data(), 6, 6, &neutral, -1, 0,
                                     1, false, true),
              MP_SUCCESS);
    ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(manager->hasDeviceImages());
    EXPECT_LE(maxDifference(image, onCpu(synthetic, w, h, in, record(0.8f, 0.0f))), 1);
    EXPECT_NE(image, in);
}

} // namespace opencl_device_test
