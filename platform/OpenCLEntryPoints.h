#pragma once
// The OpenCL runtime is never linked: it is loaded at run time and every entry
// point is looked up by name, so the program starts on machines without it.
// The Khronos headers give the types only.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QLibrary>

struct OpenCLEntryPoints
{
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
    // Beyond the 22 above: lets the runner free the events of its launches.
    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;
};

constexpr int OpenCLEntryPointCount = 23;

// Name of entry point i (0 .. OpenCLEntryPointCount-1), in member order.
const char* OpenCLEntryPointName(int i);
// Looks entry point i up in the loaded library and stores it; returns it
// (null when the library lacks it).
QFunctionPointer OpenCLResolveEntryPoint(QLibrary& library, OpenCLEntryPoints& entries, int i);
// Gives the library the platform's name of the OpenCL runtime ("OpenCL",
// major version 1, so the versioned file is found without the development link).
void OpenCLSetRuntimeName(QLibrary& library);
