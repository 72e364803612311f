// The kernel runner without a device: both OpenCL limits are 0, so every call
// runs on the CPU through the dispatcher.
#include "EngineFixture.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "ExposureRecord.h"
#include "engine/opencl/OpenCLManager.h"

#include <regex>
#include <vector>

namespace {
class Runner : public EngineTest
{
protected:
    // Setting both OpenCL allocation limits to 0 with no forced mode is the condition the runner
    // tests rely on.
    void SetUp() override
    {
        EngineTest::SetUp();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        const size_t n = size_t(w) * h * 3;
        source.resize(n);
        for (size_t i = 0; i < n; ++i)
            source[i] = uint16_t((i * 2654435761u) >> 16);
    }
    static MP_Params record(float p00, float p10) { return exposureRecord(p00, p10); }
    // Captures stdout around the call so that tests can inspect the timing line the runner prints.
    // The trailing arguments are fixed for every test.
    int run(const char* name, MP_Params* p, const uint16_t* from, uint16_t* to, std::string* log = nullptr)
    {
        ::testing::internal::CaptureStdout();
        const int r = OpenCLManager::instance()->executeKernel(name, w, h, from, to, 6, 6, p, -1, 0.0f, 1.0f);
        const std::string out = ::testing::internal::GetCapturedStdout();
        if (log)
            *log = out;
        return r;
    }

    // Small odd sizes, so no kernel path can rely on even or aligned dimensions.
    const int w = 41, h = 29;
    std::vector<uint16_t> source;
};
} // namespace

TEST_F(Runner, WithoutDeviceLimitsTheResultIsTheDispatchersBitForBit)
{
    struct Case
    {
        const char* name;
        float p00, p10;
    } cases[] = {{"MP_calcPixelReExposePicture", 0.5f, 0.8f},
                 {"MP_calcPixelSyntheticExposePicture", 0.9f, 0.0f},
                 {"MP_calcPixelSyntheticExposePicture", 0.2f, 0.0f}};
    for (const Case& c : cases) {
        // The runner writes fields into the record it is given, so the direct dispatcher call gets
        // its own fresh record q.
        MP_Params p = record(c.p00, c.p10);
        std::vector<uint16_t> viaRunner(source.size()), direct(source.size());
        std::string log;
        ASSERT_EQ(run(c.name, &p, source.data(), viaRunner.data(), &log), MP_SUCCESS);
        MP_Params q = record(c.p00, c.p10);
        ASSERT_EQ(MP_CalcKernelByName(c.name, w, h, source.data(), direct.data(), 6, 6, &q, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(viaRunner, direct) << c.name;
        // The log line is a six-character padded whole part, four decimals, "ms", then the kernel
        // name, the CPU path and an error code of 0.
        const std::regex line(std::string("[ 0-9]{6}\\.[0-9]{4} ms ") + c.name + "/CPU/komplett\\(1,500\\),Err:0\n");
        EXPECT_TRUE(std::regex_search(log, line)) << log;
        // After running on the CPU path, the runner reports CPU as the current calculation mode.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    }
}

TEST_F(Runner, InPlaceRunMatchesSeparateBuffers)
{
    MP_Params p = record(0.3f, 0.9f);
    std::vector<uint16_t> separate(source.size());
    ASSERT_EQ(run("MP_calcPixelReExposePicture", &p, source.data(), separate.data()), MP_SUCCESS);
    std::vector<uint16_t> image = source;
    // The same pointer as source and target must give the same bytes as separate buffers.
    ASSERT_EQ(run("MP_calcPixelReExposePicture", &p, image.data(), image.data()), MP_SUCCESS);
    EXPECT_EQ(image, separate);
}

TEST_F(Runner, NeutralCallIsSkippedAndAbortedCallSaysSo)
{
    std::vector<uint16_t> dest(source.size(), 4242);
    MP_Params neutral = record(0.0f, 0.0f); // Sharpen with strength 0 and blend mode 0
    EXPECT_EQ(run("MP_calcPixelSharpen", &neutral, source.data(), dest.data()), MP_SUCCESS);
    // A neutral call still returns success but must not write to the target.
    EXPECT_EQ(dest, std::vector<uint16_t>(source.size(), 4242));

    MP_Params p = record(0.5f, 0.9f);
    MP_UI_SetAbort(1);
    EXPECT_EQ(run("MP_calcPixelReExposePicture", &p, source.data(), dest.data()), MP_ABORTED);
    // The abort flag is global, so it is cleared before the checks and later tests are not
    // aborted.
    MP_UI_SetAbort(0);
    EXPECT_EQ(dest, std::vector<uint16_t>(source.size(), 4242));
}

TEST_F(Runner, UnknownKernelGetsTheDispatchersCode)
{
    std::vector<uint16_t> dest(source.size(), 7);
    MP_Params p = record(0.5f, 0.5f);
    EXPECT_EQ(run("MP_calcPixelNoSuchKernel", &p, source.data(), dest.data()), MP_UNKNOWNKERNEL);
    // The unknown kernel's code comes back unchanged, and the target keeps its fill of 7.
    EXPECT_EQ(dest, std::vector<uint16_t>(source.size(), 7));
}

TEST_F(Runner, CompletesItsOwnFieldsAndKeepsTheCallersValues)
{
    MP_Params p = record(0.5f, 0.0f); // Sharpen: geometry slot 3, spline slot 1
    // Nonzero values in geometry slot 3 are what make the runner count geometry as in use.
    p.p[3][0] = 1.0f;                 // sets 0 and 5 in use
    p.p[3][40] = 2.0f;
    p.y_offset = 123;
    p.kernel_exponent = 2.0f;
    const MP_Params before = p;
    ASSERT_EQ(run("MP_calcPixelSharpen", &p, source.data(), source.data()), MP_SUCCESS);
    EXPECT_EQ(p.geometry_needed, 6);
    EXPECT_EQ(p.width, w);
    EXPECT_EQ(p.height, h);
    // The runner resets y_offset to 0 whatever the caller put there.
    EXPECT_EQ(p.y_offset, 0);
    EXPECT_FLOAT_EQ(p.unit_kernel_multiplier, 0.5f);
    EXPECT_FLOAT_EQ(p.gpu_loopstep_mulitplier, 1.0f * 0.65f * 17.5f);
    EXPECT_EQ(p.cpu_loopstep_mulitplier, p.gpu_loopstep_mulitplier);
    EXPECT_EQ(p.lx_max, 1); // radius 1 x 0.5 raised to 1
    // The caller's slot values, exponent and luminance weights must come back bit for bit.
    EXPECT_EQ(0, std::memcmp(p.p, before.p, sizeof p.p));
    EXPECT_EQ(p.kernel_exponent, before.kernel_exponent);
    EXPECT_EQ(p.lumg, before.lumg);
}

TEST(OpenCLProgram, DefineBlockStartsWithTheLastTableLine)
{
    const QByteArray defines = OpenCLProgramDefines();
    // Each define line ends in a space, a carriage return and a line feed.
    EXPECT_TRUE(defines.startsWith("#define CL_DISABLE_PixelEnhance \r\n"));
    EXPECT_TRUE(defines.endsWith("#define FEATURE_FILTERLIST_LAYEREFFECT \r\n"));
    EXPECT_EQ(defines.count("#define "), 54);
    // Of the 54 define lines, 47 are disable switches for pixel kernels.
    EXPECT_EQ(defines.count("CL_DISABLE_Pixel"), 47);
    EXPECT_STREQ(OpenCLModeName(MP_CALCMODE_OPENCL_CPU), "OCL_CPU");
    EXPECT_STREQ(OpenCLModeName(MP_CALCMODE_CPU), "CPU");
}
