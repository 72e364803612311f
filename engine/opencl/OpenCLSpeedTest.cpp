// The measurement behind the kernel speed table: seven kernels timed on the
// CPU and on the device, each flag set when the CPU (plus the copy of the
// image) is clearly faster.
#include "OpenCLManager.h"

#include "MP_KernelSpeedTable.h"
#include "engine/core/MP_Maths.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_State.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// Edge of the square test image for six kernels; MP_calcPixelDeNoiseLumHD is measured at 500.
constexpr int side = 700;

// Six interleaved x,y pairs from (0,0) to (1,1) in steps of 0.2, so the curve maps each value to
// itself.
void identityCurve(float* slot)
{
    for (int k = 0; k < 6; ++k) {
        slot[2 * k] = float(k) * 0.2f;
        slot[2 * k + 1] = float(k) * 0.2f;
    }
}

// Parameter set A of the measurement on a record prepared with the engine's
// settings.
void parameterSetA(MP_Params* p)
{
    // Slots 0 to 4 are set as in set A; slot 3 is cleared whole.
    p->p[0][0] = 0.4f;
    identityCurve(p->p[1]);
    p->p[2][0] = 0.0f;
    p->p[2][1] = 100.0f;
    std::memset(p->p[3], 0, sizeof(p->p[3]));
    p->p[4][0] = 0.0f;
    p->p[4][1] = 100.0f;
}

// Clears the whole record, takes the luminance weights, kernel exponent and loopstep from the
// engine, then applies set A.
void baseRecord(MP_Params* p)
{
    std::memset(p, 0, sizeof(*p));
    MP_UI_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->lummin = 0.1f;
    p->lummax = 0.9f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    parameterSetA(p);
}
} // namespace

// Times the kernel once forced to the CPU and once with no forced mode, where executeKernel picks
// the mode itself; the flag from MP_kernelSpeedFlag is returned after the previous forced mode is
// restored and verbose output set back to 1.
int OpenCLManager::compareKernelSpeed(const char* name, int width, int height, const uint16_t* source,
                                      uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                      MP_Params* params, bool uploadSource, bool downloadResult, double copyTime)
{
    const int forced = MP_UI_GetCalcForceMode();
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_TimerStart();
    executeKernel(name, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params, -1, 0.0f, 0.0f,
                  uploadSource, downloadResult);
    // executeKernel restarts this timer after its abort check, so the reading runs from that
    // point.
    const double tCPU = MP_TimerElapsedMs();
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_TimerStart();
    executeKernel(name, width, height, source, destination, bytesPerPixelIn, bytesPerPixelOut, params, -1, 0.0f, 0.0f,
                  uploadSource, downloadResult);
    const double tGPU = MP_TimerElapsedMs();
    // The device time is compared against the CPU time together with the measured copy time.
    const int flag = MP_kernelSpeedFlag(tCPU, copyTime, tGPU);
    if (flag)
        std::printf("%s --> CPU: %g vs GPU: %g\n", name, tCPU, tGPU);
    else
        std::printf("%s --> GPU: %g vs CPU: %g\n", name, tGPU, tCPU);
    MP_UI_SetVerbose(1);
    MP_UI_SetCalcForceMode(forced);
    return flag;
}

void OpenCLManager::compareKernelSpeeds()
{
    const double stamp = MP_GetTimeStamp();
    std::printf("_____________________________________________________________\n");
    std::printf("Checking kernel specific execution speeds\n");
    // 700*700 pixels at 6 bytes each give 2,940,000 bytes, filled as 1,470,000 16-bit values
    // between 0 and 32766.
    const size_t bytes = size_t(side) * side * 6;
    auto* source = static_cast<uint16_t*>(std::malloc(bytes));
    auto* target = static_cast<uint16_t*>(std::malloc(bytes));
    if (source && target) {
        for (size_t i = 0; i < bytes / 2; ++i)
            source[i] = uint16_t(std::rand() % 32767);
        MP_Params params;
        baseRecord(&params);

        const char* copyKernel = "MP_calcPixelColorIntensity";
        auto copyRun = [&](bool up, bool down) {
            parameterSetA(&params);
            executeKernel(copyKernel, side, side, source, target, 6, 6, &params, -1, 0.0f, 0.0f, up, down);
        };
        std::printf("Calulating GPU buffer copy time ...\n");
        const int forced = MP_UI_GetCalcForceMode();
        // One run under the current forced mode comes before any timing.
        copyRun(true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_TimerStart();
        copyRun(true, true);
        // t1 covers a run with both upload and download.
        const double t1 = MP_TimerElapsedMs();
        // Leaves the result on the device, so the next run needs neither upload nor download and
        // t2 covers the kernel alone.
        copyRun(true, false);
        MP_TimerStart();
        copyRun(false, false);
        const double t2 = MP_TimerElapsedMs();
        MP_UI_SetCalcForceMode(forced);
        std::printf("Time with Buffercopy: %g\nTime without Buffercopy: %g\nTime Buffercopy: %g\n", t1, t2, t1 - t2);
        // Copy cost is the difference; e.g. 12 ms with copies and 5 ms without give 7 ms.
        const double copyTime = t1 - t2;

        auto measure = [&](const char* name, int size) {
            // Without upload or download each measurement keeps working on the image left on the
            // device.
            return compareKernelSpeed(name, size, size, source, target, 6, 6, &params, false, false, copyTime);
        };
        // Each kernel gets its parameters just before it is measured.
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f;
        MP_SetKernelForceCPU("MP_calcPixelReExposePicture", measure("MP_calcPixelReExposePicture", side));
        params.p[0][0] = 0.4f;
        MP_SetKernelForceCPU("MP_calcPixelSyntheticExposePicture", measure("MP_calcPixelSyntheticExposePicture", side));
        parameterSetA(&params);
        MP_SetKernelForceCPU("MP_calcPixelColorIntensity", measure("MP_calcPixelColorIntensity", side));
        parameterSetA(&params);
        params.p[0][0] = 0.5f;
        MP_SetKernelForceCPU("MP_calcPixelDeNoiseMedian", measure("MP_calcPixelDeNoiseMedian", side));
        parameterSetA(&params);
        params.p[0][0] = 0.5f;
        MP_SetKernelForceCPU("MP_calcPixelSharpen", measure("MP_calcPixelSharpen", side));
        // The first nine entries of slot 0 are set to 0.5.
        for (int i = 0; i < 9; ++i)
            params.p[0][i] = 0.5f;
        MP_SetKernelForceCPU("MP_calcPixelColorSpaceConversion", measure("MP_calcPixelColorSpaceConversion", side));
        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.445f;
        identityCurve(params.p[2]);
        params.p[3][0] = 0.0f;
        params.p[3][1] = 100.0f;
        std::memset(params.p[4], 0, sizeof(params.p[4]));
        // A single measurement decides the flag for both the denoise and the HD sharpen kernels.
        const int lumHD = measure("MP_calcPixelDeNoiseLumHD", 500);
        MP_SetKernelForceCPU("MP_calcPixelDeNoiseLumHD", lumHD);
        MP_SetKernelForceCPU("MP_calcPixelHDLumSharpen", lumHD);
    }
    // The last runs leave their image on the device: free it.
    releaseDeviceImages();
    std::free(source);
    std::free(target);
    // Total duration of the whole measurement.
    std::printf("compareKernelSpeeds: %d ms\n", int(MP_GetElapsedMs(stamp)));
    std::fflush(stdout);
}
