// The device helpers of the OpenCL program against their CPU reference, on
// whatever OpenCL device is present (PoCL on machines without a GPU).
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include "PixelTestFixture.h"
#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_Blend.h"
#include "engine/steps/MP_Spline.h"

#include <QFile>
#include <QLibrary>

#include <cmath>
#include <vector>

// Outside any namespace, as the resource initialiser requires.
static void loadProgramResources() { Q_INIT_RESOURCE(resources); }

namespace {
// Appended after the engine source, so the helpers these kernels call must be defined in that
// source. blendTest takes 8 floats per work item (base rgb, effect rgb, mode, opacity) and writes
// 3. maskTest writes one opacity per pixel in row-major order. splineTest evaluates the curve at
// i/255 for item i.
const char* const testKernels = R"CL(
__kernel void blendTest(__global const float* in, __global float* out)
{
    const int i = get_global_id(0);
    __global const float* v = in + 8 * i;
    const float3 c = MP_calcLayerMethodOpacity((float3)(v[0], v[1], v[2]), (float3)(v[3], v[4], v[5]),
                                               (int)v[6], v[7]);
    out[3 * i] = c.x;
    out[3 * i + 1] = c.y;
    out[3 * i + 2] = c.z;
}
__kernel void maskTest(int width, int height, int slot, __global const struct Params* p, __global float* out)
{
    const int x = get_global_id(0), y = get_global_id(1);
    out[y * width + x] = MP_calcGeometryMethodOpacity(x, y, width, height, slot, p);
}
__kernel void splineTest(__global const struct Params* p, __global float* out)
{
    const int i = get_global_id(0);
    out[i] = MP_cubicSplineFromCoefficients((float)i / 255.0f, p);
}
)CL";

// The few OpenCL entry points the test needs, resolved at run time as the
// program does.
struct Device
{
    // The library is loaded by its base name, so the test binary does not link against OpenCL.
    QLibrary lib{"OpenCL"};
    // decltype gives each pointer the exact signature of its OpenCL declaration, so the cast in
    // resolve() produces a correctly typed call; all pointers stay null until open().
    decltype(&clGetPlatformIDs) getPlatformIDs = nullptr;
    decltype(&clGetDeviceIDs) getDeviceIDs = nullptr;
    decltype(&clCreateContext) createContext = nullptr;
    decltype(&clCreateCommandQueue) createQueue = nullptr;
    decltype(&clCreateProgramWithSource) createProgram = nullptr;
    decltype(&clBuildProgram) buildProgram = nullptr;
    decltype(&clGetProgramBuildInfo) buildInfo = nullptr;
    decltype(&clCreateKernel) createKernel = nullptr;
    decltype(&clCreateBuffer) createBuffer = nullptr;
    decltype(&clSetKernelArg) setArg = nullptr;
    decltype(&clEnqueueNDRangeKernel) enqueue = nullptr;
    decltype(&clEnqueueReadBuffer) read = nullptr;
    decltype(&clReleaseMemObject) releaseMem = nullptr;
    decltype(&clReleaseKernel) releaseKernel = nullptr;
    decltype(&clReleaseProgram) releaseProgram = nullptr;
    decltype(&clReleaseCommandQueue) releaseQueue = nullptr;
    decltype(&clReleaseContext) releaseContext = nullptr;
    // These handles are created by open() and build(), and the destructor releases those that were
    // created.
    cl_device_id device = nullptr;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    // Holds the first error only; an empty string means every step so far succeeded.
    std::string failure;

    template <typename F>
    void resolve(F& f, const char* name)
    {
        // A missing symbol leaves its pointer null, and only the first missing name is recorded.
        f = reinterpret_cast<F>(lib.resolve(name));
        if (!f && failure.empty())
            failure = std::string("missing ") + name;
    }

    bool open()
    {
        // Every symbol is resolved before any pointer is called, because calling a null pointer
        // would crash.
        if (!lib.load()) {
            failure = "no OpenCL library";
            return false;
        }
        resolve(getPlatformIDs, "clGetPlatformIDs");
        resolve(getDeviceIDs, "clGetDeviceIDs");
        resolve(createContext, "clCreateContext");
        resolve(createQueue, "clCreateCommandQueue");
        resolve(createProgram, "clCreateProgramWithSource");
        resolve(buildProgram, "clBuildProgram");
        resolve(buildInfo, "clGetProgramBuildInfo");
        resolve(createKernel, "clCreateKernel");
        resolve(createBuffer, "clCreateBuffer");
        resolve(setArg, "clSetKernelArg");
        resolve(enqueue, "clEnqueueNDRangeKernel");
        resolve(read, "clEnqueueReadBuffer");
        resolve(releaseMem, "clReleaseMemObject");
        resolve(releaseKernel, "clReleaseKernel");
        resolve(releaseProgram, "clReleaseProgram");
        resolve(releaseQueue, "clReleaseCommandQueue");
        resolve(releaseContext, "clReleaseContext");
        if (!failure.empty())
            return false;
        cl_platform_id platform = nullptr;
        cl_uint count = 0;
        // Takes the first platform and its first device of any type; a count of 0 means none
        // exists even when the call itself succeeds.
        if (getPlatformIDs(1, &platform, &count) != CL_SUCCESS || count == 0 ||
            getDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, &count) != CL_SUCCESS || count == 0) {
            failure = "no OpenCL device";
            return false;
        }
        cl_int err = 0;
        context = createContext(nullptr, 1, &device, nullptr, nullptr, &err);
        // The queue is created only when the context was; both failures share one message.
        if (err == CL_SUCCESS)
            queue = createQueue(context, device, 0, &err);
        if (err != CL_SUCCESS) {
            failure = "no OpenCL context";
            return false;
        }
        return true;
    }

    // Builds the program as the engine does: the feature defines, then the source.
    std::string build(const QByteArray& source)
    {
        QByteArray text;
        // Each define is prepended, so the text ends up in reverse list order:
        // FEATURE_FILTERLIST_LAYEREFFECT first, GEOMETRY last, then the source, then the test
        // kernels.
        for (const char* d : {"FEATURE_FILTERLIST_GEOMETRY", "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL",
                              "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV", "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
                              "FEATURE_FILTERLIST_LAYEREFFECT_EXT", "FEATURE_FILTERLIST_LAYEREFFECT"})
            text = "#define " + QByteArray(d) + " \r\n" + text;
        text += source + testKernels;
        const char* s = text.constData();
        const size_t len = size_t(text.size());
        cl_int err = 0;
        // The program is stored in a member even if its build fails, so the destructor still
        // releases it.
        program = createProgram(context, 1, &s, &len, &err);
        if (err != CL_SUCCESS)
            return "program not created";
        // -cl-mad-enable lets the device fuse multiply-add at reduced accuracy, which is why the
        // results below are compared with a tolerance.
        if (buildProgram(program, 1, &device, "-cl-mad-enable", nullptr, nullptr) != CL_SUCCESS) {
            // The log is cut off at 64 KiB, and the zero-filled vector keeps data() a terminated
            // string even if the query fails.
            std::vector<char> log(65536);
            buildInfo(program, device, CL_PROGRAM_BUILD_LOG, log.size(), log.data(), nullptr);
            return std::string("build failed: ") + log.data();
        }
        return {};
    }

    cl_mem buffer(size_t bytes, const void* data)
    {
        cl_int err = 0;
        // With data, the buffer is read-only and holds a copy of the host data taken at creation;
        // without data, it is a write-only output. The error code is not checked here.
        return createBuffer(context, data ? CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR : CL_MEM_WRITE_ONLY, bytes,
                            const_cast<void*>(data), &err);
    }

    // Runs kernel `name` over `range` with the given arguments and reads `out` back.
    bool run(const char* name, std::vector<std::pair<size_t, const void*>> args, size_t dims, const size_t* range,
             cl_mem outBuffer, std::vector<float>& out)
    {
        cl_int err = 0;
        // A kernel is created on each call and released at the end whatever the outcome.
        cl_kernel k = createKernel(program, name, &err);
        if (err != CL_SUCCESS)
            return false;
        for (cl_uint i = 0; i < args.size(); ++i)
            err |= setArg(k, i, args[i].first, args[i].second);
        if (err == CL_SUCCESS)
            err = enqueue(queue, k, cl_uint(dims), nullptr, range, nullptr, 0, nullptr, nullptr);
        if (err == CL_SUCCESS)
            err = read(queue, outBuffer, CL_TRUE, 0, out.size() * sizeof(float), out.data(), 0, nullptr, nullptr);
        releaseKernel(k);
        return err == CL_SUCCESS;
    }

    ~Device()
    {
        // Release runs program, queue, context, the reverse of creation.
        if (program)
            releaseProgram(program);
        if (queue)
            releaseQueue(queue);
        if (context)
            releaseContext(context);
    }
};

// Skips when no OpenCL device is usable, but fails outright, showing the log, when the engine
// program does not build.
class DeviceHelpers : public PixelEngineTest
{
protected:
    Device dev;
    void SetUp() override
    {
        PixelEngineTest::SetUp();
        // The resources must be registered before QFile can open the ":/" path.
        loadProgramResources();
        if (!dev.open())
            GTEST_SKIP() << "OpenCL not usable here: " << dev.failure;
        QFile file(":/kernels/MP_calc.cl");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string error = dev.build(file.readAll());
        ASSERT_TRUE(error.empty()) << error;
    }
};

// Truncates to a 16-bit sample value, so 0.5 becomes 32767; results are compared in these units.
inline int store(float v) { return int(v * 65535.0f); }
} // namespace

TEST_F(DeviceHelpers, BlendModesMatchTheCpu)
{
    // The last colour lies outside 0..1 and is used only as an effect, never as a base.
    const float colours[][3] = {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f}, {0.2f, 0.5f, 0.9f},
                                {0.9f, 0.1f, 0.4f}, {0.49f, 0.51f, 0.25f}, {1.2f, -0.1f, 0.6f}};
    std::vector<float> in;
    // Modes -1 to 70, 6 valid bases × 7 effects × 3 opacities: 126 cases per mode, 9072 cases in
    // all.
    for (int mode = -1; mode <= 70; ++mode)
        for (const auto& b : colours)
            for (const auto& e : colours)
                for (float o : {0.0f, 0.35f, 1.0f}) {
                    if (b[0] > 1.0f || b[1] < 0.0f)
                        continue; // bases come from 16-bit samples
                    in.insert(in.end(), {b[0], b[1], b[2], e[0], e[1], e[2], float(mode), o});
                }
    // One work item per 8-float case.
    const size_t n = in.size() / 8;
    std::vector<float> out(3 * n);
    cl_mem inBuf = dev.buffer(in.size() * sizeof(float), in.data());
    cl_mem outBuf = dev.buffer(out.size() * sizeof(float), nullptr);
    ASSERT_TRUE(dev.run("blendTest", {{sizeof(cl_mem), &inBuf}, {sizeof(cl_mem), &outBuf}}, 1, &n, outBuf, out));
    dev.releaseMem(inBuf);
    dev.releaseMem(outBuf);
    for (size_t i = 0; i < n; ++i) {
        const float* v = &in[8 * i];
        // The CPU function writes its result into the effect array c, taking the base from the
        // first three floats of v.
        float c[3] = {v[3], v[4], v[5]};
        MP_calcLayerMethodOpacity(v, c, int(v[6]), v[7]);
        // Device and CPU may differ by at most one 16-bit step per channel.
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_LE(std::abs(store(c[ch]) - store(out[3 * i + ch])), 1)
                << "mode " << v[6] << " opacity " << v[7] << " case " << i << " channel " << ch;
    }
}

TEST_F(DeviceHelpers, AreaMasksMatchTheCpu)
{
    constexpr int W = 120, H = 80, slot = 7;
    MP_Params p = emptyRecord();
    // Three sets plus a fourth at index 4 are written into slot 7, so the device and the CPU see
    // the same sets.
    setMaskSet(p, slot, 0, 1, 0.2f, 0.3f, 0.3f, 0.7f, 0.9f, 0.4f, 0.6f);
    setMaskSet(p, slot, 1, 1, 0.3f, 0.2f, 0.8f, 0.1f, 0.6f, 0.97f, 0.3f);
    setMaskSet(p, slot, 2, 2, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f);
    setMaskSet(p, slot, 4, 3, 0.1f, 0.1f, 0.5f, 0.2f, 0.5f, 0.45f, 0.6f); // neither positive nor negative
    // Both the global panorama mode and the record's own field are set, so the two sides agree.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        p.panoramamode = panorama;
        // The geometry must be prepared before the CPU reference is evaluated per pixel below.
        ASSERT_EQ(MP_prepareGeometry(W, H, slot, &p), MP_SUCCESS);
        std::vector<float> out(size_t(W) * H);
        // The whole record is copied byte for byte as struct Params, so the host and device
        // layouts must match.
        cl_mem pBuf = dev.buffer(sizeof p, &p);
        cl_mem outBuf = dev.buffer(out.size() * sizeof(float), nullptr);
        // Dimension 0 is x over the width and dimension 1 is y over the height, matching
        // get_global_id in maskTest.
        const size_t range[2] = {W, H};
        // setArg needs the addresses of lvalues, hence these local copies of the constants.
        const int w = W, h = H, s = slot;
        ASSERT_TRUE(dev.run("maskTest",
                            {{sizeof(int), &w}, {sizeof(int), &h}, {sizeof(int), &s}, {sizeof(cl_mem), &pBuf},
                             {sizeof(cl_mem), &outBuf}},
                            2, range, outBuf, out));
        dev.releaseMem(pBuf);
        dev.releaseMem(outBuf);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_NEAR(out[size_t(y) * W + x], MP_calcGeometryMethodOpacity(x, y, W, H, slot, &p), 2e-5f)
                    << x << "," << y << " panorama " << panorama;
    }
}

// The coefficients are computed on the CPU into p and uploaded; the device evaluates from them,
// while the reference evaluates MP_cubicSpline directly from the same ten values.
TEST_F(DeviceHelpers, SplineCoefficientsMatchTheCpu)
{
    MP_Params p = emptyRecord();
    MP_calcSplineCoefficients(0.2f, 0.4f, 0.4f, 0.8f, 0.1f, 0.3f, 0.7f, 0.5f, 0.9f, 1.0f, &p);
    std::vector<float> out(256);
    cl_mem pBuf = dev.buffer(sizeof p, &p);
    cl_mem outBuf = dev.buffer(out.size() * sizeof(float), nullptr);
    // 256 items, so i/255 covers 0 to 1 inclusive.
    const size_t n = out.size();
    ASSERT_TRUE(dev.run("splineTest", {{sizeof(cl_mem), &pBuf}, {sizeof(cl_mem), &outBuf}}, 1, &n, outBuf, out));
    dev.releaseMem(pBuf);
    dev.releaseMem(outBuf);
    for (int i = 0; i < 256; ++i) {
        const float cpu = MP_cubicSpline(float(i) / 255.0f, 0, 0.2f, 0.4f, 0.4f, 0.8f, 1, 0.1f, 0.3f, 0.7f, 0.5f,
                                         0.9f, 1.0f, 1);
        ASSERT_NEAR(out[i], cpu, 2e-5f) << i;
    }
}
