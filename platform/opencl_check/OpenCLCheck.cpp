// OpenCLCheck: tells the start-up whether OpenCL may be set up in this
// process environment. Exit code 0 when the runtime library loads, every
// entry point resolves, a platform with a GPU device exists and a trivial
// kernel builds, runs and returns the right numbers; a distinct non-zero code
// for each failure. Without a GPU device it ends at once: the start-up would
// not take the GPU mode anyway, and building a kernel for a CPU device costs
// seconds. An optional argument names the library file to try instead of the
// platform's OpenCL runtime. ZR_OPENCLCHECK_ANY_DEVICE=1 in the environment
// lets any device type through (tests drive the kernel check on a CPU device).

#include "platform/OpenCLEntryPoints.h"

#include <QtGlobal>

#include <cstdio>
#include <vector>

namespace {
enum Exit { Ok = 0, NoLibrary = 1, NoEntryPoint = 2, NoDevice = 3, NoBuild = 4, NoRun = 5, WrongResult = 6 };

const char* const source = "__kernel void probe(__global const int* in, __global int* out)\n"
                           "{ size_t i = get_global_id(0); out[i] = in[i] * 3 + 1; }\n";

int fail(int code, const char* what, cl_int status)
{
    std::fprintf(stderr, "OpenCLCheck: %s (%d)\n", what, int(status));
    return code;
}

struct Probe
{
    OpenCLEntryPoints cl;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    cl_kernel kernel = nullptr;
    cl_mem in = nullptr;
    cl_mem out = nullptr;

    ~Probe()
    {
        if (kernel) cl.clReleaseKernel(kernel);
        if (in) cl.clReleaseMemObject(in);
        if (out) cl.clReleaseMemObject(out);
        if (program) cl.clReleaseProgram(program);
        if (queue) cl.clReleaseCommandQueue(queue);
        if (context) cl.clReleaseContext(context);
    }

    int run()
    {
        cl_uint count = 0;
        cl_int st = cl.clGetPlatformIDs(0, nullptr, &count);
        if (st != CL_SUCCESS || count == 0)
            return fail(NoDevice, "no platform", st);
        std::vector<cl_platform_id> platforms(count);
        st = cl.clGetPlatformIDs(count, platforms.data(), nullptr);
        if (st != CL_SUCCESS)
            return fail(NoDevice, "no platform", st);
        const cl_device_type wanted = qEnvironmentVariableIntValue("ZR_OPENCLCHECK_ANY_DEVICE") == 1
                                          ? cl_device_type(CL_DEVICE_TYPE_ALL)
                                          : cl_device_type(CL_DEVICE_TYPE_GPU);
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        for (cl_platform_id candidate : platforms) {
            cl_uint devices = 0;
            if (cl.clGetDeviceIDs(candidate, wanted, 1, &device, &devices) == CL_SUCCESS && devices > 0) {
                platform = candidate;
                break;
            }
        }
        if (!platform)
            return fail(NoDevice, "no GPU device", CL_DEVICE_NOT_FOUND);

        cl_context_properties props[] = {CL_CONTEXT_PLATFORM, cl_context_properties(platform), 0};
        context = cl.clCreateContext(props, 1, &device, nullptr, nullptr, &st);
        if (st != CL_SUCCESS)
            return fail(NoDevice, "clCreateContext", st);
        queue = cl.clCreateCommandQueue(context, device, 0, &st);
        if (st != CL_SUCCESS)
            return fail(NoDevice, "clCreateCommandQueue", st);
        const char* text = source;
        program = cl.clCreateProgramWithSource(context, 1, &text, nullptr, &st);
        if (st != CL_SUCCESS)
            return fail(NoBuild, "clCreateProgramWithSource", st);
        st = cl.clBuildProgram(program, 1, &device, "", nullptr, nullptr);
        if (st != CL_SUCCESS)
            return fail(NoBuild, "clBuildProgram", st);
        kernel = cl.clCreateKernel(program, "probe", &st);
        if (st != CL_SUCCESS)
            return fail(NoBuild, "clCreateKernel", st);

        constexpr size_t n = 64;
        std::vector<cl_int> data(n), result(n, 0);
        for (size_t i = 0; i < n; ++i)
            data[i] = cl_int(i) - 7;
        in = cl.clCreateBuffer(context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, n * sizeof(cl_int), data.data(), &st);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clCreateBuffer", st);
        out = cl.clCreateBuffer(context, CL_MEM_WRITE_ONLY, n * sizeof(cl_int), nullptr, &st);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clCreateBuffer", st);
        st = cl.clSetKernelArg(kernel, 0, sizeof(cl_mem), &in);
        st |= cl.clSetKernelArg(kernel, 1, sizeof(cl_mem), &out);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clSetKernelArg", st);
        const size_t global = n;
        st = cl.clEnqueueNDRangeKernel(queue, kernel, 1, nullptr, &global, nullptr, 0, nullptr, nullptr);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clEnqueueNDRangeKernel", st);
        st = cl.clEnqueueReadBuffer(queue, out, CL_TRUE, 0, n * sizeof(cl_int), result.data(), 0, nullptr, nullptr);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clEnqueueReadBuffer", st);
        st = cl.clFinish(queue);
        if (st != CL_SUCCESS)
            return fail(NoRun, "clFinish", st);
        for (size_t i = 0; i < n; ++i)
            if (result[i] != data[i] * 3 + 1)
                return fail(WrongResult, "wrong kernel result", 0);
        return Ok;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QLibrary library;
    if (argc > 1)
        library.setFileName(QString::fromLocal8Bit(argv[1]));
    else
        OpenCLSetRuntimeName(library);
    if (!library.load())
        return fail(NoLibrary, "the OpenCL library could not be loaded", 0);

    Probe probe;
    for (int i = 0; i < OpenCLEntryPointCount; ++i)
        if (!OpenCLResolveEntryPoint(library, probe.cl, i))
            return fail(NoEntryPoint, OpenCLEntryPointName(i), 0);
    return probe.run();
}
