/*
 * Resolves the OpenCL entry points one at a time from a run-time loaded library into an
 * OpenCLEntryPoints table. Index i selects the name from a table and the member in a switch, so
 * the names array, the switch cases and the member order of the struct must agree.
 */
#include "OpenCLEntryPoints.h"

namespace {

// Stores whatever resolve returns into the typed member, null included, and also returns it so the
// caller can tell that the lookup failed.
template <typename F>
QFunctionPointer store(QLibrary& library, const char* name, F& slot)
{
    QFunctionPointer p = library.resolve(name);
    slot = reinterpret_cast<F>(p);
    return p;
}

// The order must match the switch below: index 22, clReleaseEvent, is the last of the 23.
const char* const names[OpenCLEntryPointCount] = {
    "clGetPlatformIDs",      "clGetPlatformInfo",      "clGetDeviceIDs",      "clGetDeviceInfo",
    "clCreateContext",       "clReleaseContext",       "clCreateProgramWithSource", "clBuildProgram",
    "clGetProgramBuildInfo", "clReleaseProgram",       "clCreateCommandQueue", "clReleaseCommandQueue",
    "clEnqueueWriteBuffer",  "clEnqueueReadBuffer",    "clCreateBuffer",      "clReleaseMemObject",
    "clCreateKernel",        "clSetKernelArg",         "clEnqueueNDRangeKernel", "clReleaseKernel",
    "clFlush",               "clFinish",               "clReleaseEvent",
};
} // namespace

// An index outside 0..OpenCLEntryPointCount-1 yields an empty string rather than reading past the
// array.
const char* OpenCLEntryPointName(int i) { return (i >= 0 && i < OpenCLEntryPointCount) ? names[i] : ""; }

QFunctionPointer OpenCLResolveEntryPoint(QLibrary& library, OpenCLEntryPoints& e, int i)
{
    const char* n = OpenCLEntryPointName(i);
    // An out-of-range index reaches default and returns null without touching any member.
    switch (i) {
    case 0: return store(library, n, e.clGetPlatformIDs);
    case 1: return store(library, n, e.clGetPlatformInfo);
    case 2: return store(library, n, e.clGetDeviceIDs);
    case 3: return store(library, n, e.clGetDeviceInfo);
    case 4: return store(library, n, e.clCreateContext);
    case 5: return store(library, n, e.clReleaseContext);
    case 6: return store(library, n, e.clCreateProgramWithSource);
    case 7: return store(library, n, e.clBuildProgram);
    case 8: return store(library, n, e.clGetProgramBuildInfo);
    case 9: return store(library, n, e.clReleaseProgram);
    case 10: return store(library, n, e.clCreateCommandQueue);
    case 11: return store(library, n, e.clReleaseCommandQueue);
    case 12: return store(library, n, e.clEnqueueWriteBuffer);
    case 13: return store(library, n, e.clEnqueueReadBuffer);
    case 14: return store(library, n, e.clCreateBuffer);
    case 15: return store(library, n, e.clReleaseMemObject);
    case 16: return store(library, n, e.clCreateKernel);
    case 17: return store(library, n, e.clSetKernelArg);
    case 18: return store(library, n, e.clEnqueueNDRangeKernel);
    case 19: return store(library, n, e.clReleaseKernel);
    case 20: return store(library, n, e.clFlush);
    case 21: return store(library, n, e.clFinish);
    case 22: return store(library, n, e.clReleaseEvent);
    default: return nullptr;
    }
}

// QLibrary pairs the base name with major version 1 to build the platform's versioned file name.
void OpenCLSetRuntimeName(QLibrary& library) { library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1); }
