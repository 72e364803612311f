// OpenCL set-up: the runtime library, the device check and the program build.
#include "OpenCLManager.h"

#include "engine/core/MP_State.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

// Created by the first instance() call and cleared again by release().
OpenCLManager* g_OpenCLManager = nullptr;

namespace {
// All diagnostics of this file go to stdout through printf; the set-up calls flush it before they
// return.
void line(const char* text) { std::printf("%s\n", text); }
void separator() { line("_____________________________________________________________"); }
void status(cl_int st) { std::printf("%d\n", int(st)); }

// Every mode other than MP_CALCMODE_OPENCL_CPU asks for a GPU device type.
cl_device_type deviceType(int mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

// The define block, in table order; init puts each line in front of the text
// so far, so the finished program starts with the last one.
const char* const defineTable[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT", "FEATURE_FILTERLIST_LAYEREFFECT_EXT", "FEATURE_FILTERLIST_LAYEREFFECT_EXT2",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV", "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL", "FEATURE_FILTERLIST_GEOMETRY",
    "CL_COMPILE_ALG_TONEMAPPING", "CL_DISABLE_PixelTMmeanlog", "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMsigmoid", "CL_DISABLE_PixelTMmeandiff", "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMgradlum", "CL_DISABLE_PixelTMconstgradlum", "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMintense", "CL_DISABLE_PixelRadialBlur", "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelDirBlur", "CL_DISABLE_PixelRotate", "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelWaxPaint", "CL_DISABLE_PixelLightTuner", "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelFocus", "CL_DISABLE_PixelUHDLumSharpen", "CL_DISABLE_PixelHDLumSharpen",
    "CL_DISABLE_PixelHDSharpen", "CL_DISABLE_PixelSharpen", "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSkySmooth", "CL_DISABLE_PixelColorSmooth", "CL_DISABLE_PixelDeNoiseFlatten",
    "CL_DISABLE_PixelColorContrast", "CL_DISABLE_PixelLocalContour", "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContrast", "CL_DISABLE_PixelVeilingGlare", "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelChannelSmooth", "CL_DISABLE_PixelColorPencilPaint", "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelColorIntensity", "CL_DISABLE_PixelLocalWhitebalance", "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelDeNoiseLumIterHD", "CL_DISABLE_PixelDeNoiseLumUHD", "CL_DISABLE_PixelDeNoiseLumU2HD",
    "CL_DISABLE_PixelDeNoiseUHD", "CL_DISABLE_PixelDeNoiseU2HD", "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelArtworkEnhance", "CL_DISABLE_PixelColorEnhance", "CL_DISABLE_PixelEnhance",
};
// The build fails unless the table holds exactly 54 entries.
static_assert(sizeof(defineTable) / sizeof(defineTable[0]) == 54);
} // namespace

QByteArray OpenCLProgramDefines()
{
    QByteArray text;
    // Prepending reverses the table, so the text begins with CL_DISABLE_PixelEnhance and ends with
    // FEATURE_FILTERLIST_LAYEREFFECT; each line ends in CR LF.
    for (const char* d : defineTable)
        text.prepend(QByteArray("#define ") + d + " \r\n");
    return text;
}

const char* OpenCLModeName(int mode)
{
    static const char* const names[] = {"none", "CPU", "OCL_CPU", "OCL_GPU"};
    // A negative mode or one above 3 gives "none" instead of reading past the array.
    return (mode >= 0 && mode <= 3) ? names[mode] : "none";
}

// kernel_events has inline room for 256 events; reserving 1024 up front moves it to heap storage
// once.
OpenCLManager::OpenCLManager() { kernel_events.reserve(1024); }

OpenCLManager::~OpenCLManager()
{
    // loaded is set only after every entry point resolved, and init refuses to run without it, so
    // an unloaded manager holds no OpenCL object to release.
    if (!loaded)
        return;
    // The device images and events go first, before the contexts they were created in are
    // released.
    releaseDeviceImages();
    releaseEvents();
    releaseDevice(cpu, "clReleaseContext");
    // The second name only tells the GPU context apart from the CPU one in error messages.
    releaseDevice(gpu, "clReleaseContext2");
}

void OpenCLManager::releaseDevice(Device& d, const char* contextName)
{
    // Releases program, queue and context in that order, each only if set. The reset to Device()
    // then also clears the missing-kernel set and restores work sizes of 1.
    if (d.program)
        checkErr(cl.clReleaseProgram(d.program), "clReleaseProgram");
    if (d.queue)
        checkErr(cl.clReleaseCommandQueue(d.queue), "clReleaseCommandQueue");
    if (d.context)
        checkErr(cl.clReleaseContext(d.context), contextName);
    d = Device();
}

OpenCLManager* OpenCLManager::instance()
{
    // Created lazily on the first call; every later call returns the same object until release().
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::release()
{
    // Deleting null is allowed, so a second release() does nothing, and a later instance() builds
    // a fresh manager.
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

bool OpenCLManager::checkErr(cl_int code, const char* name)
{
    // Returns true on CL_SUCCESS; otherwise it prints the call name and code and returns false,
    // leaving the reaction to the caller.
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkErr: %s (%d)\n", name, int(code));
    return false;
}

bool OpenCLManager::checkBuildErr(cl_int code, const char* name, cl_device_id device, cl_program program)
{
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name, int(code));
    size_t size = 0;
    // Asks for the log size first, then fetches the log into a zero-filled buffer of that size; no
    // program or an empty log prints just an empty line.
    if (program && cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS &&
        size > 0) {
        QByteArray log(qsizetype(size), '\0');
        if (cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) == CL_SUCCESS)
            std::printf("%s\n", log.constData());
    } else {
        line("");
    }
    return false;
}

bool OpenCLManager::checkFuncPtr(QFunctionPointer pointer, const char* name)
{
    // Logs each pointer, resolved or not, and reports only whether it is non-null.
    std::printf("%scheckFuncPtr: %s %p\n", pointer ? "SUCCESS " : "ERROR ", name,
                reinterpret_cast<void*>(pointer));
    return pointer != nullptr;
}

void OpenCLManager::calcKernelWidths(int radius, MP_Params* params) { MP_calcKernelWidths(radius, params); }

bool OpenCLManager::loadLibrary()
{
    // The runtime's file name is set on library before it is loaded.
    OpenCLSetRuntimeName(library);
    if (!library.load()) {
        line("OpenCL.dll could not be loaded");
        return false;
    }
    line("OpenCL.dll loaded");
    // Stops at the first entry point that does not resolve, leaving loaded false so every later
    // set-up call returns -1.
    for (int i = 0; i < OpenCLEntryPointCount; ++i)
        if (!checkFuncPtr(OpenCLResolveEntryPoint(library, cl, i), OpenCLEntryPointName(i)))
            return false;
    loaded = true;
    std::fflush(stdout);
    return true;
}

int OpenCLManager::setMaxMemAllocSize(int mode)
{
    separator();
    line("OpenCLManager::setMaxMemAllocSize");
    // The limit is zeroed first, so every early return, including the 0 for an unusable device,
    // leaves the mode without an allocation limit; only the last step sets it.
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    if (!loaded)
        return -1;
    const cl_device_type type = deviceType(mode);
    std::printf("Device Type: %d\n", int(type));

    cl_uint numPlatforms = 0;
    line("call clGetPlatformIDs(0, NULL, &num_platforms)");
    // The first call only counts platforms; the second fetches at most two, and only platforms[0]
    // is used from here on.
    err = cl.clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::printf("%d - num_platforms:%u\n", int(err), numPlatforms);
    if (!checkErr(err, "clGetPlatformIDs"))
        return -1;
    cl_platform_id platforms[2] = {};
    line("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    err = cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    status(err);
    if (!checkErr(err, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    line("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    // At most two devices are fetched; only devices[0] is examined.
    err = cl.clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
    status(err);
    if (!checkErr(err, "clGetDeviceIDs") || numDevices == 0)
        return -1;

    cl_bool available = CL_FALSE;
    cl_bool compilerAvailable = CL_FALSE;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    status(err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
         "&compileravailable, NULL)");
    err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                             &compilerAvailable, nullptr);
    status(err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    // An unavailable device or one without a compiler returns 0 rather than -1, but its limit
    // stays 0, so init of this mode still fails.
    if (!available || !compilerAvailable)
        return 0;

    cl_ulong maxAlloc = 131072;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
         "&max_mem_alloc_size, NULL)");
    err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    status(err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;
    char version[512] = {};
    size_t versionSize = 0;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
         "&device_version_size_ret)");
    // One byte less than the buffer is requested, so the zero-filled array stays terminated for
    // strncmp.
    err = cl.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, &versionSize);
    status(err);
    if (!checkErr(err, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    // A device reporting OpenCL 1.0 is refused with -1 and keeps a zero limit.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0)
        return -1;
    // The usable limit is the device maximum less 131072 bytes: a maximum of 1073741824 gives
    // 1073610752.
    MP_UI_SetMaxMemAllocSize(mode, double(maxAlloc) - 131072.0);
    std::fflush(stdout);
    return 0;
}

OpenCLManager::Device* OpenCLManager::deviceOf(int mode)
{
    // Only the two OpenCL modes own a device; every other mode gives null.
    return mode == MP_CALCMODE_OPENCL_CPU ? &cpu : (mode == MP_CALCMODE_OPENCL_GPU ? &gpu : nullptr);
}

const OpenCLManager::Device* OpenCLManager::deviceOf(int mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? &cpu : (mode == MP_CALCMODE_OPENCL_GPU ? &gpu : nullptr);
}

bool OpenCLManager::isReady(int mode) const
{
    const Device* d = deviceOf(mode);
    // initWithSource releases the device when the build or the queue fails, so a half-built mode
    // never counts as ready.
    return loaded && d && d->context && d->queue && d->program;
}

bool OpenCLManager::isKnownMissing(int mode, const char* name) const
{
    const Device* d = deviceOf(mode);
    // Without a device the answer is false, so non-OpenCL modes never report a missing kernel.
    return d && d->missingKernels.contains(QByteArray(name));
}

int OpenCLManager::init(int mode)
{
    // Registers the embedded Qt resource so the kernel source path below can be opened.
    Q_INIT_RESOURCE(resources);
    QByteArray text;
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    // When the resource cannot be read, the error is logged and the build goes on with the defines
    // alone.
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    else
        checkErr(-1, "MP_calc.cl");
    return initWithSource(mode, text);
}

int OpenCLManager::initWithSource(int mode, const QByteArray& programText)
{
    const double stamp = MP_GetTimeStamp();
    separator();
    line("OpenCLManager::init");
    const bool forCpu = mode == MP_CALCMODE_OPENCL_CPU;
    line(forCpu ? "Initializing OpenCL: CPU" : "Initializing OpenCL: GPU");
    Device* d = deviceOf(mode);
    // Every exit goes through finish, which logs the milliseconds since entry and flushes stdout
    // before returning the result.
    auto finish = [&](int result) {
        std::printf("%d ms - OpenCL Init\n", int(MP_GetElapsedMs(stamp)));
        std::fflush(stdout);
        return result;
    };
    // Returns -1 without the runtime or for a mode that has no device.
    if (!loaded || !d)
        return finish(-1);
    // A second init of the mode starts from nothing.
    releaseDevice(*d, "clReleaseContext");

    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    line("call clGetPlatformIDs(num_entries, platforms, &num_platforms)");
    err = cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    checkErr(err, "clGetPlatformIDs");
    if (err == CL_SUCCESS && numPlatforms > 0) {
        // Queries five consecutive platform parameters starting at 0x0900 on the first platform;
        // the values are discarded, and only failures are logged.
        for (cl_uint i = 0; i < 5; ++i) {
            char value[512];
            size_t size = 0;
            line("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                 "&param_value_size_ret)");
            checkErr(cl.clGetPlatformInfo(platforms[0], 0x0900 + i, sizeof(value), value, &size),
                     "clGetPlatformInfo");
        }
    }
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    line("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)");
    // When the platform lookup failed, the device lookup is skipped and treated as
    // CL_DEVICE_NOT_FOUND.
    err = (err == CL_SUCCESS && numPlatforms > 0)
              ? cl.clGetDeviceIDs(platforms[0], deviceType(mode), 2, devices, &numDevices)
              : CL_DEVICE_NOT_FOUND;
    // Needs a positive limit from setMaxMemAllocSize, so that call must come first for this mode;
    // a zero or never-set limit ends init with -1.
    if (err != CL_SUCCESS || numDevices == 0 || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0))
        return finish(-1);
    d->platform = platforms[0];
    d->device = devices[0];

    cl_uint computeUnits = 0, dims = 0;
    cl_ulong maxAlloc = 0, globalMem = 0, constBuffer = 0, localMem = 0;
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
         "&max_compute_units, NULL)");
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(computeUnits), &computeUnits,
                                    nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS"))
        std::printf("Compute units: %u\n", computeUnits);
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(max_work_item_dimensions), "
         "&max_work_item_dimensions, NULL)");
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS"))
        std::printf("Max. workitem dimensions: %u\n", dims);
    size_t sizes[16] = {};
    // dims is capped at 16 to fit sizes, and only the first three sizes are stored, each at least
    // 1.
    dims = std::min<cl_uint>(dims, 16);
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, max_work_item_dimensions*sizeof(size_t), "
         "max_work_item_sizes, NULL)");
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_WORK_ITEM_SIZES, dims * sizeof(size_t), sizes, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES")) {
        std::printf("Max. workitem sizes: ");
        for (cl_uint i = 0; i < dims; ++i)
            std::printf(i ? "/%zu" : "%zu", sizes[i]);
        line("");
        for (cl_uint i = 0; i < std::min<cl_uint>(dims, 3); ++i)
            d->maxWorkItemSizes[i] = std::max<size_t>(1, sizes[i]);
    }
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
         "&max_work_group_size, NULL)");
    size_t groupSize = 1;
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE")) {
        std::printf("Max. workgroup size: %zu\n", groupSize);
        // Kept at least 1 even if the device reports 0; on a failed query the default of 1 stays.
        d->maxWorkGroupSize = std::max<size_t>(1, groupSize);
    }
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
         "&max_mem_alloc_size, NULL)");
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        std::printf("Max. memory allocsize: %g MB\n", double(float(double(maxAlloc) / 1048576.0)));
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), &global_mem_size, "
         "NULL)");
    // Global, constant and local memory sizes are queried, but their values are not used; only
    // failures are logged.
    checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr),
             "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(max_constant_buffer_size), "
         "&max_constant_buffer_size, NULL)");
    checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constBuffer), &constBuffer,
                                nullptr),
             "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), &local_mem_size, NULL)");
    checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr),
             "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
    char name[512] = {};
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, &device_name_size_ret)");
    if (checkErr(cl.clGetDeviceInfo(d->device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_NAME"))
        std::printf("Device: %s\n", name);
    char cversion[512] = {};
    line("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
         "device_opencl_version, &device_opencl_version_size_ret)");
    // device_opencl_version changes only when this query succeeds; otherwise the value from an
    // earlier init stays.
    if (cl.clGetDeviceInfo(d->device, CL_DEVICE_OPENCL_C_VERSION, sizeof(cversion) - 1, cversion, nullptr) ==
        CL_SUCCESS) {
        line(cversion);
        device_opencl_version = QByteArray(cversion);
    }

    line("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)");
    // The property list names the chosen platform and ends with 0.
    cl_context_properties props[] = {CL_CONTEXT_PLATFORM, cl_context_properties(d->platform), 0};
    d->context = cl.clCreateContext(props, 1, &d->device, nullptr, nullptr, &err);
    checkErr(err, "clCreateContext");
    if (d->context) {
        // An out-of-order queue is requested first; a device that rejects that property gets an
        // in-order queue instead.
        d->queue = cl.clCreateCommandQueue(d->context, d->device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &err);
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            line(forCpu ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)"
                        : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)");
            d->queue = cl.clCreateCommandQueue(d->context, d->device, 0, &err);
        }
        checkErr(err, "clCreateCommandQueue");
    }

    // The defines are put in front of the program text, so they come before every line of it.
    const QByteArray text = OpenCLProgramDefines() + programText;

    line("Creating program from source");
    line(forCpu ? "call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)"
                : "call clCreateProgramWithSource(gpu_context, 1, strings, lengths, &err)");
    const char* strings[] = {text.constData()};
    // The explicit length means the text needs no terminating null; text must stay alive until the
    // program is created.
    const size_t lengths[] = {size_t(text.size())};
    if (d->context) {
        d->program = cl.clCreateProgramWithSource(d->context, 1, strings, lengths, &err);
        checkErr(err, "clCreateProgramWithSource");
    }
    std::printf("%d ms - clCreateProgramWithSource\n", int(MP_GetElapsedMs(stamp)));

    // Lets the compiler fuse multiply and add, which trades some precision for speed.
    const char* options = "-cl-mad-enable";
    if (!forCpu)
        std::printf("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", options);
    // Without a program the build is skipped and reported as CL_INVALID_PROGRAM, so checkBuildErr
    // still logs the failure.
    err = d->program ? cl.clBuildProgram(d->program, 1, &d->device, options, nullptr, nullptr) : CL_INVALID_PROGRAM;
    const bool built = checkBuildErr(err, "clBuildProgram", d->device, d->program);
    if (!built || !d->queue) {
        // Neither device mode may be chosen without a built program.
        releaseDevice(*d, "clReleaseContext");
        // With the limit at 0, a later init of this mode fails at the limit check until
        // setMaxMemAllocSize runs again.
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
        return finish(-1);
    }
    return finish(0);
}

void OpenCLManager::calcPixelPerKernelPack()
{
    separator();
    line("Calculating PixelPerKernelPack");
    // The pack size is a fixed 8192 pixels, whatever device was set up.
    MP_UI_SetMaxPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n", MP_UI_GetMaxPixelPerKernelPack());
    separator();
}
