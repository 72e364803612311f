// The kernel runner: runs a kernel by name on the CPU or an OpenCL device,
// whole or in strips, with the CPU dispatcher as the fall-back.
#include "OpenCLManager.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/steps/MP_Spline.h"
#include "engine/core/MP_State.h"
#include "KernelRunObserver.h"
#include "MP_StripPlan.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {
// Upper bound on width*height for picking an OpenCL mode in chooseMode; larger images keep the CPU
// mode unless a forced mode overrides it.
constexpr double maxOpenCLPixels = 715827881.0;
// Rows added to the kernel radius in executeKernel's memory estimate; radius 10, 6+6 bytes per
// pixel and width 1000 give (10+250)*12*2*1000 = 6,240,000 bytes handed to chooseMode.
constexpr int stripMemoryMargin = 250;

bool isOpenCLMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

// Cuts the name at 255 characters and always terminates it; a null name becomes the empty string.
void copyName(char (&buffer)[256], const char* name)
{
    std::strncpy(buffer, name ? name : "", sizeof(buffer) - 1);
    buffer[sizeof(buffer) - 1] = '\0';
}

// The fields of the record that the runner fills before every call.
void completeRecord(const char* name, int width, int height, MP_Params* params)
{
    // Scanning the geometry sets from the top down, geometry_needed becomes one plus the highest
    // set whose first value is nonzero; if sets 0 and 2 are in use and set 3 is zero, it ends as
    // 3, and a kernel without a geometry parameter keeps 0.
    params->geometry_needed = 0;
    const int g = MP_getGeometryParamIndex(name);
    if (g >= 0 && g < MP_MAX_PARAMETER) {
        for (int j = MP_MAX_GEOMETRYSETS - 1; j >= 0; --j) {
            if (!(params->p[g][8 * j] == 0.0f)) { // a not-a-number set counts as in use
                params->geometry_needed = j + 1;
                break;
            }
        }
    }
    // Kernels with a spline parameter hand that slot's stored values and the record to
    // MP_calcSplineCoefficients before each run.
    const int s = MP_getSplineParamIndex(name);
    if (s >= 0 && s < MP_MAX_PARAMETER) {
        const float* q = params->p[s];
        MP_calcSplineCoefficients(q[2], q[4], q[6], q[8], q[1], q[3], q[5], q[7], q[9], q[11], params);
    }
    // UI settings are read on every call, so each run sees the current values.
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    // Whole-image runs start at row 0; runStripsOnDevice overwrites y_offset for each strip.
    params->y_offset = 0;
}

// Fails for any non-positive dimension or pixel size, or when MP_SafeBufferSize rejects the
// product; on success the size is stored in bytes.
bool imageBytes(int width, int height, int bytesPerPixel, size_t* bytes)
{
    return width > 0 && height > 0 && bytesPerPixel > 0 && MP_SafeBufferSize(width, height, bytesPerPixel, bytes);
}
} // namespace

// Starts from the CPU mode, then for images within the pixel cap and kernels not marked CPU-only
// upgrades to OpenCL CPU and then OpenCL GPU whenever that device's largest allocation exceeds
// bytes; the GPU test runs last, so it wins when both fit. A nonzero forced mode replaces the
// result unless the kernel is CPU-only.
void OpenCLManager::chooseMode(const char* name, int width, int height, double bytes)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool cpuOnly = MP_isCPUOnlyKernel(name) != 0;
    if (double(width) * double(height) <= maxOpenCLPixels && !cpuOnly) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > bytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int forced = MP_UI_GetCalcForceMode();
    if (forced != 0 && !cpuOnly)
        MP_UI_SetCalcMode(forced);
}

void OpenCLManager::logLine(const char* name, const char* cut, int R, int result)
{
    if (!MP_UI_GetVerbose())
        return;
    // Elapsed time is measured from the MP_TimerStart in executeKernel; the mode shown is the one
    // in effect after the run, so a CPU fall-back is reported as CPU.
    std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_TimerElapsedMs(), name,
                OpenCLModeName(MP_UI_GetCalcMode()), cut, R, MP_KERNELSTRIPE_HEIGHT, result);
    std::fflush(stdout);
}

// Entry point: reports the call, stops on abort, skips kernels with no effect, fills the record,
// picks mode and cut, then runs the whole image, the strips on the device, or the CPU dispatcher,
// in that order of preference.
int OpenCLManager::executeKernel(const char* name, int width, int height, const uint16_t* source,
                                 uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params,
                                 int progressStep, float progressOffset, float progressScale, bool uploadSource,
                                 bool downloadResult)
{
    // Observers hear about every call, including ones that are then aborted or skipped.
    MP_NotifyKernelRun({name, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                        progressStep, uploadSource, downloadResult});
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    MP_TimerStart();
    // The rest of the call works on the member copy, cut at 255 characters.
    copyName(kernelName, name);
    if (!MP_isKernelEffective(kernelName, params)) {
        // A skipped last step of a chain still brings the chain's image home.
        if (downloadResult && deviceImageNewer) {
            // fetchDeviceImage requires the device buffer to match the input size, so when formats
            // differ nothing is copied; the device images are released either way.
            if (bytesPerPixelIn == bytesPerPixelOut)
                fetchDeviceImage(width, height, bytesPerPixelIn, destination);
            releaseDeviceImages();
        }
        return MP_SUCCESS;
    }

    completeRecord(kernelName, width, height, params);
    // The radius is kept at least 1 for both the memory estimate and R.
    const int o = std::max(1, MP_getKernelRadius(kernelName, params));
    // Estimate: (radius + margin) rows of input plus output pixels, doubled, across the width; the
    // strip cut is judged later with the real R.
    chooseMode(kernelName, width, height,
               double(o + stripMemoryMargin) * double(bytesPerPixelIn + bytesPerPixelOut) * 2.0 * double(width));

    const float unit = MP_UI_GetUnitKernelMultiplier();
    params->unit_kernel_multiplier = unit;
    params->anim_count = MP_UI_GetAnimCount();
    // The GPU multiplier is the kernel's factor times the UI multiplier times 17.5; the CPU field
    // receives the same value.
    params->gpu_loopstep_mulitplier = MP_getKernelLoopstepFactor(kernelName) * MP_UI_GetLoopstepMultiplier() * 17.5f;
    params->cpu_loopstep_mulitplier = params->gpu_loopstep_mulitplier;
    // R is the radius scaled by the unit multiplier and truncated, at least 1: radius 8 at 1.5
    // gives 12, and at 0.1 gives 0.8, truncated to 0 and raised to 1.
    const int R = std::max(1, MP_TruncToInt(float(o) * unit));
    calcKernelWidths(R, params);

    const int mode = MP_UI_GetCalcMode();
    // MP_chooseCut weighs the mode, whether the kernel is a geometry kernel, the image size, R and
    // the device's largest allocation.
    const MP_Cut cut = MP_chooseCut(mode, MP_isGeometryKernel(kernelName) != 0, width, height, bytesPerPixelIn,
                                    bytesPerPixelOut, R, MP_UI_GetMaxMemAllocSize(mode));
    // A whole-image cut lets executeKernelSingle pick the mode again from the full image size.
    if (cut == MP_Cut::Whole) {
        const int result = executeKernelSingle(kernelName, width, height, source, destination, bytesPerPixelIn,
                                               bytesPerPixelOut, params, progressStep, progressOffset, progressScale,
                                               uploadSource, downloadResult);
        logLine(kernelName, "komplett", R, result);
        return result;
    }

    // Preset to failure, so any path that skips the strip run ends on the CPU.
    int result = MP_OPENCLFAILED;
    // Strips read the host image: a chain whose newest image is on the
    // device goes through the CPU path, which fetches it first.
    if (cut == MP_Cut::Strips && !(deviceImageNewer && !uploadSource)) {
        result = runStripsOnDevice(mode, kernelName, width, height, source, destination, bytesPerPixelIn,
                                   bytesPerPixelOut, params, R, progressStep, progressOffset, progressScale);
        // Strip results other than success and abort, such as out of memory, fall through to the
        // CPU run.
        if (result == MP_SUCCESS || result == MP_ABORTED) {
            logLine(kernelName, "zerlegt", R, result);
            return result;
        }
    } else if (isOpenCLMode(mode) && R > MP_MAX_KERNEL_HEIGHT) {
        std::printf("%s: radius %d exceeds the strip margin, computing on the CPU\n", kernelName, R);
    }
    // runOnCpu fetches a newer device image first, so a chain continues correctly after a device
    // failure.
    result = runOnCpu(kernelName, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                      progressStep, progressOffset, progressScale, uploadSource);
    logLine(kernelName, "komplett", R, result);
    return result;
}

int OpenCLManager::executeKernelSingle(const char* name, int width, int height, const uint16_t* source,
                                       uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                       MP_Params* params, int progressStep, float progressOffset,
                                       float progressScale, bool uploadSource, bool downloadResult)
{
    // A separate name buffer from executeKernel's, filled from the caller's name.
    copyName(singleKernelName, name);
    // Mode chosen from the whole image: 4000x3000 with 6+6 bytes per pixel asks for 144,000,000
    // bytes, so a device whose largest allocation is smaller is not picked.
    chooseMode(singleKernelName, width, height,
               double(bytesPerPixelIn + bytesPerPixelOut) * double(width) * double(height));
    const int mode = MP_UI_GetCalcMode();
    if (isOpenCLMode(mode)) {
        const int result = runWholeOnDevice(mode, singleKernelName, width, height, source, destination,
                                            bytesPerPixelIn, bytesPerPixelOut, params, progressStep, progressOffset,
                                            progressScale, uploadSource, downloadResult);
        // Any other device result falls back to the CPU, which can still fetch the device's image.
        if (result == MP_SUCCESS || result == MP_ABORTED)
            return result;
    }
    return runOnCpu(singleKernelName, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                    progressStep, progressOffset, progressScale, uploadSource);
}

int OpenCLManager::runOnCpu(const char* name, int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, MP_Params* params, int progressStep,
                            float progressOffset, float progressScale, bool uploadSource)
{
    // The mode is set to CPU so logLine reports the path that actually ran.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const uint16_t* from = source;
    // The chain's current image may be on the device, newer than the host copy.
    if (deviceImageNewer && !uploadSource && bytesPerPixelIn == bytesPerPixelOut &&
        fetchDeviceImage(width, height, bytesPerPixelIn, destination))
        from = destination;
    // After the fetch, or when the caller's source supersedes it, the device copy is no longer
    // needed.
    releaseDeviceImagesIfNewer();
    const float unit = MP_UI_GetUnitKernelMultiplier();
    // R is derived as in executeKernel, from the radius and unit multiplier.
    calcKernelWidths(std::max(1, MP_TruncToInt(float(MP_getKernelRadius(name, params)) * unit)), params);
    return MP_CalcKernelByName(name, width, height, from, destination, bytesPerPixelIn, bytesPerPixelOut, params,
                               progressStep, progressOffset, progressScale);
}

bool OpenCLManager::fetchDeviceImage(int width, int height, int bytesPerPixel, uint16_t* destination)
{
    size_t bytes = 0;
    // Reads from the device that last held the chain images, which can differ from the current
    // mode.
    Device* d = deviceOf(deviceImagesMode);
    // Nothing is read unless a newer device image exists and the input buffer has exactly the
    // requested size.
    if (!deviceImageNewer || !d || !d->queue || !destination || !imageBytes(width, height, bytesPerPixel, &bytes) ||
        !buffers[input_index] || bufferBytes[input_index] != bytes)
        return false;
    // Blocking read from the input slot: after a device run the indices are swapped, so that slot
    // holds the newest result.
    err = cl.clEnqueueReadBuffer(d->queue, buffers[input_index], CL_TRUE, 0, bytes, destination, 0, nullptr, nullptr);
    if (!checkErr(err, "clEnqueueReadBuffer"))
        return false;
    ++readBacks;
    return true;
}

void OpenCLManager::releaseDeviceImagesIfNewer()
{
    if (deviceImageNewer)
        releaseDeviceImages();
}

// A new kernel object is created on every call and the caller releases it; names that failed once
// are kept in missingKernels and return null at once.
cl_kernel OpenCLManager::createKernel(Device& d, const char* name)
{
    if (d.missingKernels.contains(QByteArray(name)))
        return nullptr;
    cl_kernel kernel = cl.clCreateKernel(d.program, name, &err);
    if (checkErr(err, "clCreateKernel") && kernel)
        return kernel;
    // Logged once: later calls of this kernel go to the CPU directly.
    std::printf("%s is not in the OpenCL program: it runs on the CPU\n", name);
    d.missingKernels.insert(QByteArray(name));
    return nullptr;
}

// Reuses the slot only at the exact byte size; otherwise the old buffer is freed and a new one
// made, reported through created because its contents are undefined. On failure the slot is null
// with size 0 and err keeps the OpenCL code.
cl_mem OpenCLManager::ensureImageBuffer(Device& d, int index, size_t bytes, bool* created)
{
    *created = false;
    if (buffers[index] && bufferBytes[index] == bytes)
        return buffers[index];
    releaseMem(buffers[index]);
    bufferBytes[index] = 0;
    buffers[index] = cl.clCreateBuffer(d.context, CL_MEM_READ_WRITE, bytes, nullptr, &err);
    if (!checkErr(err, "clCreateBuffer")) {
        releaseMem(buffers[index]);
        return nullptr;
    }
    bufferBytes[index] = bytes;
    *created = true;
    return buffers[index];
}

// Takes the handle by reference and nulls it, so a second call on the same handle does nothing.
void OpenCLManager::releaseMem(cl_mem& m)
{
    if (m)
        checkErr(cl.clReleaseMemObject(m), "clReleaseMemObject");
    m = nullptr;
}

// Empties both event lists after releasing their handles; callers clear them before each run so
// waits refer only to that run's commands.
void OpenCLManager::releaseEvents()
{
    for (cl_event e : wait_events)
        if (e)
            cl.clReleaseEvent(e);
    for (cl_event e : kernel_events)
        if (e)
            cl.clReleaseEvent(e);
    wait_events.clear();
    kernel_events.clear();
}

// Frees both chain buffers and resets the slots to input 0, output 1 with no newer device image.
void OpenCLManager::releaseDeviceImages()
{
    for (int i = 0; i < 2; ++i) {
        releaseMem(buffers[i]);
        bufferBytes[i] = 0;
    }
    input_index = 0;
    output_index = 1;
    deviceImageNewer = false;
}

// Runs the kernel over the full image with two buffers kept between calls; with downloadResult
// false the result stays on the device and the slots swap, so the next kernel in a chain reads it
// without an upload.
int OpenCLManager::runWholeOnDevice(int mode, const char* name, int width, int height, const uint16_t* source,
                                    uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                    MP_Params* params, int progressStep, float progressOffset, float progressScale,
                                    bool uploadSource, bool downloadResult)
{
    size_t bytesIn = 0, bytesOut = 0;
    if (!isReady(mode) || !source || !destination || !imageBytes(width, height, bytesPerPixelIn, &bytesIn) ||
        !imageBytes(width, height, bytesPerPixelOut, &bytesOut))
        return MP_OPENCLFAILED;
    // Dereferenced only after isReady(mode) has succeeded.
    Device& d = *deviceOf(mode);
    // Chain images held by the other device cannot be reused here.
    if (hasDeviceImages() && deviceImagesMode != mode) {
        if (deviceImageNewer && !uploadSource)
            return MP_OPENCLFAILED; // the CPU path fetches the image from the other device
        releaseDeviceImages();
    }
    cl_kernel kernel = createKernel(d, name);
    if (!kernel)
        return MP_OPENCLFAILED;
    // Recorded before any buffer is made, so fetchDeviceImage reads from this device later.
    deviceImagesMode = mode;

    int result = MP_SUCCESS;
    bool createdIn = false, createdOut = false;
    cl_mem in = ensureImageBuffer(d, int(input_index), bytesIn, &createdIn);
    // err is saved after each call because the next call overwrites it; an allocation failure
    // gives MP_OUTOFMEMORY, any other missing buffer MP_OPENCLFAILED.
    const cl_int inStatus = err;
    cl_mem out = ensureImageBuffer(d, int(output_index), bytesOut, &createdOut);
    const cl_int outStatus = err;
    cl_mem par = cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    checkErr(err, "clCreateBuffer");
    if (inStatus == CL_MEM_OBJECT_ALLOCATION_FAILURE || outStatus == CL_MEM_OBJECT_ALLOCATION_FAILURE ||
        err == CL_MEM_OBJECT_ALLOCATION_FAILURE)
        result = MP_OUTOFMEMORY;
    else if (!in || !out || !par)
        result = MP_OPENCLFAILED;

    // Clears events left from earlier runs so the kernel waits only on this run's writes.
    releaseEvents();
    if (result == MP_SUCCESS) {
        // An input buffer made just now holds nothing yet: always fill it.
        if (uploadSource || createdIn) {
            cl_event e = nullptr;
            // Non-blocking write whose event the kernel launches wait on; source must stay valid
            // until the clFinish below.
            err = cl.clEnqueueWriteBuffer(d.queue, in, CL_FALSE, 0, bytesIn, source, 0, nullptr, &e);
            if (checkErr(err, "clEnqueueWriteBuffer")) {
                wait_events.append(e);
                ++uploads;
            } else {
                result = MP_OPENCLFAILED;
            }
        }
        cl_event e = nullptr;
        err = cl.clEnqueueWriteBuffer(d.queue, par, CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr, &e);
        if (checkErr(err, "clEnqueueWriteBuffer"))
            wait_events.append(e);
        else
            result = MP_OPENCLFAILED;
    }
    if (result == MP_SUCCESS) {
        // Arguments follow the order width, height, input, output, record; the strip path uses the
        // same order with its row count as the height.
        const cl_uint w = cl_uint(width), h = cl_uint(height);
        err = cl.clSetKernelArg(kernel, 0, sizeof(w), &w);
        // Error codes are OR-ed, so any failing argument makes err nonzero.
        err |= cl.clSetKernelArg(kernel, 1, sizeof(h), &h);
        err |= cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &in);
        err |= cl.clSetKernelArg(kernel, 3, sizeof(cl_mem), &out);
        err |= cl.clSetKernelArg(kernel, 4, sizeof(cl_mem), &par);
        if (!checkErr(err, "clSetKernelArg"))
            result = MP_OPENCLFAILED;
    }
    // enqueueKernel returns 0 both on success and when an abort stopped it, so the abort check
    // follows.
    if (result == MP_SUCCESS &&
        enqueueKernel(kernel, 0, width, height, MP_getKernelWorkItemBudget(name, params), d.queue, progressStep,
                      progressOffset, progressScale) != 0)
        result = MP_OPENCLFAILED;
    if (result == MP_SUCCESS && MP_UI_GetAbort())
        result = MP_ABORTED;
    if (result == MP_SUCCESS && downloadResult) {
        // Non-blocking read waiting on every kernel event; clFinish below completes it.
        err = cl.clEnqueueReadBuffer(d.queue, out, CL_FALSE, 0, bytesOut, destination, cl_uint(kernel_events.size()),
                                     kernel_events.isEmpty() ? nullptr : kernel_events.data(), nullptr);
        if (checkErr(err, "clEnqueueReadBuffer"))
            ++readBacks;
        else
            result = MP_OPENCLFAILED;
    }
    // Flush and finish run even after a failure, so no queued command still uses the record buffer
    // or host memory when they are released.
    err = cl.clFlush(d.queue);
    const bool flushed = checkErr(err, "clFlush");
    err = cl.clFinish(d.queue);
    if ((!checkErr(err, "clFinish") || !flushed) && result == MP_SUCCESS)
        result = MP_OPENCLFAILED;
    checkErr(cl.clReleaseKernel(kernel), "clReleaseKernel");
    releaseMem(par);
    releaseEvents();

    // A downloaded result ends the chain; otherwise the output slot becomes the input, e.g. a
    // first run writes slot 1 and the next reads slot 1 and writes slot 0.
    if (result == MP_SUCCESS) {
        if (downloadResult) {
            releaseDeviceImages();
        } else {
            std::swap(input_index, output_index);
            deviceImageNewer = true;
        }
    } else if (result == MP_ABORTED) {
        releaseDeviceImages();
    }
    // On a failure the input buffer still holds the chain's image for the CPU path.
    return result;
}

// Processes the image strip by strip as MP_planStrip lays out, uploading each strip with its
// margin rows and collecting the computed rows in a staging buffer; destination is written only
// after every strip succeeded, so failure or abort leaves it untouched for the CPU fall-back.
int OpenCLManager::runStripsOnDevice(int mode, const char* name, int width, int height, const uint16_t* source,
                                     uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                     MP_Params* params, int R, int progressStep, float progressOffset,
                                     float progressScale)
{
    size_t total = 0, ignored = 0;
    // The input size is computed only to reject sizes that overflow or are invalid.
    if (!isReady(mode) || !source || !destination || R < 0 || R > MP_MAX_KERNEL_HEIGHT ||
        !imageBytes(width, height, bytesPerPixelOut, &total) || !imageBytes(width, height, bytesPerPixelIn, &ignored))
        return MP_OPENCLFAILED;
    Device& d = *deviceOf(mode);
    // A kernel already known to be missing fails before any allocation.
    if (d.missingKernels.contains(QByteArray(name)))
        return MP_OPENCLFAILED;
    // Staging area from MP_GetBuffer sized for the whole output; it is not released here.
    auto* host = static_cast<unsigned char*>(MP_GetBuffer(total));
    if (!host)
        return MP_OUTOFMEMORY;
    // Each device buffer holds the strip height plus R rows on each side: R = 20 gives 40 +
    // MP_KERNELSTRIPE_HEIGHT rows, each 6000 bytes for width 1000 at 6 bytes per pixel.
    const size_t blockRows = size_t(2 * R + MP_KERNELSTRIPE_HEIGHT);
    const size_t rowIn = size_t(width) * size_t(bytesPerPixelIn);
    const size_t rowOut = size_t(width) * size_t(bytesPerPixelOut);

    int result = MP_SUCCESS;
    // Every allocation is attempted even after one fails, so the single clean-up at the end
    // releases whatever was made.
    cl_mem stripIn = cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, blockRows * rowIn, nullptr, &err);
    if (err == CL_MEM_OBJECT_ALLOCATION_FAILURE)
        result = MP_OUTOFMEMORY;
    checkErr(err, "clCreateBuffer");
    cl_mem stripOut = cl.clCreateBuffer(d.context, CL_MEM_WRITE_ONLY, blockRows * rowOut, nullptr, &err);
    if (err == CL_MEM_OBJECT_ALLOCATION_FAILURE)
        result = MP_OUTOFMEMORY;
    checkErr(err, "clCreateBuffer");
    cl_mem par = cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    if (err == CL_MEM_OBJECT_ALLOCATION_FAILURE)
        result = MP_OUTOFMEMORY;
    checkErr(err, "clCreateBuffer");
    if (result == MP_SUCCESS && (!stripIn || !stripOut || !par))
        result = MP_OPENCLFAILED;
    // The kernel is created only when all three buffers exist.
    cl_kernel kernel = result == MP_SUCCESS ? createKernel(d, name) : nullptr;
    if (result == MP_SUCCESS && !kernel)
        result = MP_OPENCLFAILED;

    const auto* src = reinterpret_cast<const unsigned char*>(source);
    const int budget = MP_getKernelWorkItemBudget(name, params);
    const int strips = MP_stripCount(height);
    bool aborted = false;
    for (int s = 0; s < strips && result == MP_SUCCESS; ++s) {
        const MP_Strip strip = MP_planStrip(s, height, R);
        // The record carries the strip's first uploaded image row and is sent again with each
        // strip.
        params->y_offset = strip.uploadRow;
        // Events are reset per strip so this strip's kernel waits only on its own two writes.
        releaseEvents();
        cl_event e = nullptr;
        err = cl.clEnqueueWriteBuffer(d.queue, stripIn, CL_FALSE, 0, size_t(strip.uploadRows) * rowIn,
                                      src + size_t(strip.uploadRow) * rowIn, 0, nullptr, &e);
        if (!checkErr(err, "clEnqueueWriteBuffer")) {
            result = MP_OPENCLFAILED;
            break;
        }
        wait_events.append(e);
        // e is reused; the first write's event is already stored in wait_events.
        err = cl.clEnqueueWriteBuffer(d.queue, par, CL_FALSE, 0, sizeof(MP_Params), params, 0, nullptr, &e);
        if (!checkErr(err, "clEnqueueWriteBuffer")) {
            result = MP_OPENCLFAILED;
            break;
        }
        wait_events.append(e);
        // The kernel sees the uploaded block as an image of uploadRows rows.
        const cl_uint w = cl_uint(width), rows = cl_uint(strip.uploadRows);
        err = cl.clSetKernelArg(kernel, 0, sizeof(w), &w);
        err |= cl.clSetKernelArg(kernel, 1, sizeof(rows), &rows);
        err |= cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &stripIn);
        err |= cl.clSetKernelArg(kernel, 3, sizeof(cl_mem), &stripOut);
        err |= cl.clSetKernelArg(kernel, 4, sizeof(cl_mem), &par);
        if (!checkErr(err, "clSetKernelArg") ||
            enqueueKernel(kernel, strip.computeRow, width, strip.computeRows, budget, d.queue, -1, 0.0f, 0.0f) != 0) {
            result = MP_OPENCLFAILED;
            break;
        }
        // An abort skips the read; the loop ends and the call returns MP_ABORTED with destination
        // unchanged.
        if (MP_UI_GetAbort()) {
            aborted = true;
            break;
        }
        // Reads only the computed rows and places them at their output row, leaving the margin
        // rows out.
        err = cl.clEnqueueReadBuffer(d.queue, stripOut, CL_FALSE, size_t(strip.computeRow) * rowOut,
                                     size_t(strip.computeRows) * rowOut, host + size_t(strip.outputRow) * rowOut,
                                     cl_uint(kernel_events.size()),
                                     kernel_events.isEmpty() ? nullptr : kernel_events.data(), nullptr);
        if (!checkErr(err, "clEnqueueReadBuffer"))
            result = MP_OPENCLFAILED;
        err = cl.clFlush(d.queue);
        if (!checkErr(err, "clFlush"))
            result = MP_OPENCLFAILED;
        // Waiting here fills the staging rows before the next strip's upload overwrites stripIn.
        err = cl.clFinish(d.queue);
        if (!checkErr(err, "clFinish"))
            result = MP_OPENCLFAILED;
        // Fraction of the image done after this strip: offset 0, scale 1, height 1000 and output
        // row 0 give MP_KERNELSTRIPE_HEIGHT / 1000 of the step.
        const float fraction =
            progressOffset + float(strip.outputRow + MP_KERNELSTRIPE_HEIGHT) * progressScale / float(height);
        if (progressStep >= 0)
            ProgressStepFraction(progressStep, fraction);
        MP_UI_SetProgress(fraction);
    }
    if (kernel) {
        // Waits for commands still queued when the loop ended early before the kernel and buffers
        // are released.
        cl.clFinish(d.queue);
        checkErr(cl.clReleaseKernel(kernel), "clReleaseKernel");
    }
    releaseEvents();
    releaseMem(stripIn);
    releaseMem(stripOut);
    releaseMem(par);
    if (result != MP_SUCCESS)
        return result;
    if (aborted)
        return MP_ABORTED;
    // Reached only when every strip succeeded and none was aborted.
    std::memcpy(destination, host, total);
    return MP_SUCCESS;
}

// Covers the given rows in launches of at most the work-item budget, each finished before the
// next; returns 0 on success or abort and MP_OPENCLFAILED on bad arguments, a budget too small or
// an OpenCL error.
int OpenCLManager::enqueueKernel(cl_kernel kernel, int firstRow, int width, int rows, int workItemBudget,
                                 cl_command_queue queue, int progressStep, float progressOffset, float progressScale)
{
    // An abort is not an error here; callers check the abort flag themselves.
    if (MP_UI_GetAbort())
        return 0;
    double stamp = MP_GetTimeStamp();
    // The device is identified by its queue; a queue of neither device is rejected.
    const Device* d = (queue && queue == cpu.queue) ? &cpu : ((queue && queue == gpu.queue) ? &gpu : nullptr);
    if (!d || width <= 0 || rows < 0)
        return MP_OPENCLFAILED;
    if (rows == 0)
        return 0;
    // Local width is capped by 256, the device limits and the image width; gx is the widest whole
    // number of groups, e.g. width 1000 and local 256 give gx 768 and 232 columns left for a
    // second phase.
    const size_t g = std::min<size_t>(d->maxWorkGroupSize, 256);
    const size_t lx = std::min({d->maxWorkItemSizes[0], g, size_t(width)});
    const size_t gx = (size_t(width) / lx) * lx;
    const double pixels = double(width) * double(rows);
    double done = 0.0;

    // Each launch waits on the pending writes, stores its event for the read-back and finishes
    // before returning; progress is sent to the step at most once every 100 ms.
    auto launch = [&](size_t x0, size_t y0, size_t gw, size_t gh, size_t lw) {
        const size_t offset[2] = {x0, y0};
        const size_t global[2] = {gw, gh};
        const size_t local[2] = {lw, 1};
        cl_event e = nullptr;
        err = cl.clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local, cl_uint(wait_events.size()),
                                        wait_events.isEmpty() ? nullptr : wait_events.data(), &e);
        if (!checkErr(err, "clEnqueueNDRangeKernel"))
            return false;
        kernel_events.append(e);
        done += double(gw) * double(gh);
        const float fraction = progressOffset + float(done) * progressScale / float(pixels);
        if (progressStep >= 0 && MP_GetElapsedMs(stamp) >= 100.0) {
            ProgressStepFraction(progressStep, fraction);
            stamp = MP_GetTimeStamp();
        }
        MP_UI_SetProgress(fraction);
        err = cl.clFinish(queue);
        return checkErr(err, "clFinish");
    };
    // Bands of `band` rows over the columns x0 .. x0+gw-1, then the rest.
    auto phase = [&](size_t x0, size_t gw, size_t lw, int band) {
        // An abort between bands returns true, leaving the remaining rows undone.
        int rowsDone = 0;
        while (rowsDone + band <= rows) {
            if (!launch(x0, size_t(firstRow + rowsDone), gw, size_t(band), lw))
                return false;
            rowsDone += band;
            if (MP_UI_GetAbort())
                return true;
        }
        // Rows left below a full band are launched once with the remaining count.
        if (rowsDone < rows && !MP_UI_GetAbort())
            return launch(x0, size_t(firstRow + rowsDone), gw, size_t(rows - rowsDone), lw);
        return true;
    };

    // A budget below one row of whole groups would never advance.
    const int b = std::min<int>(rows, int(std::min<int64_t>(INT_MAX, workItemBudget > 0 ? workItemBudget / int64_t(gx) : 0)));
    if (b <= 0)
        return MP_OPENCLFAILED;
    if (!phase(0, gx, lx, b))
        return MP_OPENCLFAILED;
    // The leftover columns run with a local size equal to their width, one group per row.
    if (gx < size_t(width) && !MP_UI_GetAbort()) {
        const size_t rw = size_t(width) - gx;
        // Same band rule for the leftover width: 232 columns with budget 1,000,000 give 4310 rows,
        // capped at rows.
        const int b2 = std::min<int>(rows, int(workItemBudget > 0 ? workItemBudget / int64_t(rw) : 0));
        if (b2 <= 0)
            return MP_OPENCLFAILED;
        if (!phase(gx, rw, rw, b2))
            return MP_OPENCLFAILED;
    }
    return 0;
}
