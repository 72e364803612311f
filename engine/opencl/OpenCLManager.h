#pragma once
// The process-wide owner of everything OpenCL: loads the runtime by name,
// derives the allocation limit of a device, builds the kernel program with its
// defines, and runs kernels by name on a device or on the CPU (the kernel
// runner). Every failure leaves the CPU path in charge.

#include "engine/core/MP_Params.h"
#include "platform/OpenCLEntryPoints.h"

#include <QByteArray>
#include <QLibrary>
#include <QSet>
#include <QVarLengthArray>

#include <cstdint>

class OpenCLManager
{
public:
    static OpenCLManager* instance();
    static void release();

    // ---- set-up --------------------------------------------------------------
    bool loadLibrary();
    // 0 or -1; sets MP_UI_SetMaxMemAllocSize(mode, device maximum - 131072).
    int setMaxMemAllocSize(int mode);
    // Context, queue and program of the mode's device; 0 or -1.
    int init(int mode);
    // As init, building the given program text in place of the resource
    // ":/kernels/MP_calc.cl" (the defines are put in front of it as well).
    int initWithSource(int mode, const QByteArray& programText);
    void calcPixelPerKernelPack();

    bool checkErr(cl_int code, const char* name);
    bool checkBuildErr(cl_int code, const char* name, cl_device_id device, cl_program program);
    bool checkFuncPtr(QFunctionPointer pointer, const char* name);
    void calcKernelWidths(int radius, MP_Params* params);

    // ---- the kernel runner -------------------------------------------------
    // Runs a kernel by name: 0 when skipped or run on OpenCL, MP_ABORTED when
    // the abort flag stopped it (destination untouched), else the CPU
    // dispatcher's result. OpenCL failures fall back to the CPU.
    int executeKernel(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                      int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params, int progressStep,
                      float progressOffset, float progressScale, bool uploadSource = true,
                      bool downloadResult = true);
    int executeKernelSingle(const char* name, int width, int height, const uint16_t* source,
                            uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params,
                            int progressStep, float progressOffset, float progressScale, bool uploadSource,
                            bool downloadResult);
    // Launches `kernel` over rows firstRow .. firstRow+rows-1 of the device
    // buffers in bands of about workItemBudget work items; 0 or -6.
    int enqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int workItemBudget,
                      cl_command_queue queue, int progressStep, float progressOffset, float progressScale);

    // The two device paths of the runner, for a mode whose program is built:
    // the whole image (keeping it on the device between chained calls) and
    // strips of 500 rows. Both return 0, MP_ABORTED, -1 (allocation) or -6;
    // on failure the destination is untouched and the caller computes on the
    // CPU. They do not consult the catalogue's CPU-only answer.
    int runWholeOnDevice(int mode, const char* name, int width, int height, const uint16_t* source,
                         uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params,
                         int progressStep, float progressOffset, float progressScale, bool uploadSource,
                         bool downloadResult);
    int runStripsOnDevice(int mode, const char* name, int width, int height, const uint16_t* source,
                          uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params,
                          int R, int progressStep, float progressOffset, float progressScale);

    // ---- the speed table ---------------------------------------------------
    int compareKernelSpeed(const char* name, int width, int height, const uint16_t* source,
                           uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params,
                           bool uploadSource, bool downloadResult, double copyTime);
    void compareKernelSpeeds();

    // ---- state -------------------------------------------------------------
    // True when the mode's context, queue and program exist.
    bool isReady(int mode) const;
    // Whether the built program of the mode lacks the kernel (known after the
    // first attempt to create it).
    bool isKnownMissing(int mode, const char* name) const;
    // The image pair kept on the device between chained calls.
    bool hasDeviceImages() const { return buffers[0] || buffers[1]; }
    void releaseDeviceImages();
    uint32_t inputIndex() const { return input_index; }
    uint32_t outputIndex() const { return output_index; }
    // Whole images copied to and read back from the device since start.
    int imageUploads() const { return uploads; }
    int imageReadBacks() const { return readBacks; }
    const QByteArray& deviceOpenCLVersion() const { return device_opencl_version; }
    cl_int lastError() const { return err; }

private:
    OpenCLManager();
    ~OpenCLManager();

    struct Device
    {
        cl_platform_id platform = nullptr;
        cl_device_id device = nullptr;
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
        size_t maxWorkItemSizes[3] = {1, 1, 1};
        size_t maxWorkGroupSize = 1;
        QSet<QByteArray> missingKernels;
    };
    Device* deviceOf(int mode);
    const Device* deviceOf(int mode) const;
    void releaseDevice(Device& d, const char* contextName);

    // CPU path of the runner: reads the chain's device image back first when
    // it is newer than the host copy.
    int runOnCpu(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                 int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params, int progressStep,
                 float progressOffset, float progressScale, bool uploadSource);
    // The mode choice of the runner for a call needing `bytes` of device memory.
    void chooseMode(const char* name, int width, int height, double bytes);
    // Reads the chain's device image (newer than the host copy) into
    // destination; false when there is none of that size or the read failed.
    bool fetchDeviceImage(int width, int height, int bytesPerPixel, uint16_t* destination);
    void releaseDeviceImagesIfNewer();
    cl_kernel createKernel(Device& d, const char* name);
    cl_mem ensureImageBuffer(Device& d, int index, size_t bytes, bool* created);
    void releaseEvents();
    void releaseMem(cl_mem& m);
    void logLine(const char* name, const char* cut, int R, int result);

    cl_int err = 0;
    Device cpu;
    Device gpu;
    cl_mem buffers[2] = {nullptr, nullptr};
    size_t bufferBytes[2] = {0, 0};
    uint32_t input_index = 0;
    uint32_t output_index = 1;
    // The last whole-image call kept its result on the device: the host copy
    // is older than buffers[input_index].
    bool deviceImageNewer = false;
    int deviceImagesMode = MP_CALCMODE_NONE; // the device that holds buffers
    QVarLengthArray<cl_event, 256> wait_events;
    QVarLengthArray<cl_event, 256> kernel_events;
    QByteArray device_opencl_version;
    QLibrary library;
    OpenCLEntryPoints cl;
    bool loaded = false;
    int uploads = 0;
    int readBacks = 0;
    char kernelName[256] = {};
    char singleKernelName[256] = {};
};

extern OpenCLManager* g_OpenCLManager;

// The define block that init puts in front of the program text, in the order
// it ends up in the text.
QByteArray OpenCLProgramDefines();
// Mode names of the runner's log line: "none", "CPU", "OCL_CPU", "OCL_GPU".
const char* OpenCLModeName(int mode);
