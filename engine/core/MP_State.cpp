/*
 * Holds the engine's process-wide settings in file-scope variables and exposes them through
 * MP_UI_Get/Set functions, most generated by MP_ACCESSORS as plain store and return. Some setters
 * clamp or snap their input to a range, and a few getters derive a value, such as a colour mix or
 * a picture size, from stored state. MP_UI_Init is expected to call MP_State_ApplyDefaults and
 * then MP_State_ApplyLoggingDefaults; until then every variable holds its load value. Only the
 * abort flag and the progress value are atomics; every other variable is a plain global with no
 * locking.
 */
#include "MP_State.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

// Load values: what each setting holds before MP_UI_Init sets its default.
namespace mp_state {
// Starts at MP_MAX_THREADS; MP_State_ApplyDefaults replaces it with the caller's ideal count
// clamped to 1..MP_MAX_THREADS.
int threadCount = 64;
int calcMode = MP_CALCMODE_NONE;
int calcForceMode = 0;
// One byte limit per calculation mode, indexed 0..3. MP_UI_SetCalcMode treats a value above 0 as a
// sign that the matching OpenCL device is usable.
double maxMemAllocSize[4] = {0.0, 0.0, 0.0, 0.0};
int maxPixelPerKernelPack = 8192;
int screenWidth = 0;
int screenHeight = 0;
int jobsPerThread = 1;

int loopstep = 1;
float kernelExponent = 1.0f;
float unitKernelMultiplier = 0.5f;
float loopstepMultiplier = 0.5f;
float tmEdgeProtectMul = 0.0f;
float tmEdgeProtectExp = 1.0f;
int optionBits = 0;
int panoramaMode = 0;
float animCount = 0.0f;
float previewMegapixel = 1.0f;
float previewScalingFactor = 1.0f;
int tm3dValue = 0;
int tonemappingMultipleMode = 0;
int filmTypPrePost = 0;
float optimizeLatitudeExponent = 1.7f;
int luminanceMapMode = 0;

int alignMTBSize = 0;
int alignRepeat = 0;
int deGhostLocal = 0;
int deGhostLocalMethod = 0;
int deGhostPanorama = 0;
int deGhostOptimizing = 0;

float importGamma = 1.0f;
int compressionLevel = 0;
int compressData = 0;
int undoSave = 0;
int seriesMultiThreading = 0;
int rawDevelopmentMode = 0;
int askSaveProject = 0;
int commandLineLoading = 0;
int imageDivisor = 1;

// Atomic with relaxed loads and stores, so it carries only the flag itself and orders no other
// data written around it.
std::atomic<int> abortFlag{0};
int processingActive = 0;
int batchMode = 0;
int realtimePreview = 0;
int escapePressed = 0;
int editMode = 0;
int verbose = 1;
// Written by a worker while the GUI thread reads it for a progress display.
std::atomic<float> progress{0.0f};
int browserMode = 0;
float browserProgress = 0.0f;
float browserTime = 0.0f;
int stencilActive = 0;
int showLimits = 0;
int smoothPreview = 0;
int markerSize = 0;
int pickerHandleRadius = 0;

int videoProcessing = 0;
int videoFrameIndex = 0;
float videoFPS = 0.0f;
int videoResolutionModulo = 0;
int progressBarUpdateDelayTime = 0;

// Colours are packed 0x00RRGGBB, one byte per channel.
int backgroundColor = 0x2E2E2E;
int accentColor = 0x8F8F8F;

int sourceIsFloat = 1;
int hdrDone = 0;
int mergeState = 0;
float realtimePreviewTime = 0.0f;
float sliderValue = 0.0f;
int radiusDisplay = 0;
int postProcessingRun = 0;
int mainWindowState = 0;
int mainWindowReset = 0;
int stencilBusy = 0;
int foregroundColor = 0xFFFFFF;
float shadeFactor = 0.0f;
int dimmedColor = 0x2E2E2E;
int baseColor = 0x5E5E5E;
int midGreyColor = 0x9F9F9F;
int darkGreyColor = 0x3F3F3F;
int floatFusionMode = 0;
float fusionLevel = 1.0f;
} // namespace mp_state

using namespace mp_state;

int MP_DetailAlignSmoothDisplacement = 0;
int MP_DeGhostBrushShape = 0;
float MP_ExposureWeightFloor = 0.0f;

// Plain accessors: a setter that stores and a getter that returns.
#define MP_ACCESSORS(Name, Type, var)                                                               \
    void MP_UI_Set##Name(Type v) { var = v; }                                                      \
    Type MP_UI_Get##Name() { return var; }

// ---- calculation resources ------------------------------------------------
int MP_UI_GetThreadCount() { return threadCount; }
int MP_UI_GetJobsPerThread() { return jobsPerThread; }
// Out-of-range requests are pulled to the nearest bound: 0 gives 1 and 20 gives 16.
void MP_UI_SetJobsPerThread(int jobs) { jobsPerThread = std::clamp(jobs, 1, 16); }

// Requests that name an OpenCL mode fall back to the best mode whose memory limit is above 0. Any
// other value, including MP_CALCMODE_NONE, leaves calcMode unchanged.
void MP_UI_SetCalcMode(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU:
        calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        // With no OpenCL CPU memory limit recorded, the request falls back to plain CPU.
        calcMode = maxMemAllocSize[MP_CALCMODE_OPENCL_CPU] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        // Tries GPU first, then OpenCL CPU, then plain CPU. For example, limits {0, 0, 2e9, 0}
        // turn a GPU request into MP_CALCMODE_OPENCL_CPU.
        if (maxMemAllocSize[MP_CALCMODE_OPENCL_GPU] > 0.0)
            calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (maxMemAllocSize[MP_CALCMODE_OPENCL_CPU] > 0.0)
            calcMode = MP_CALCMODE_OPENCL_CPU;
        else
            calcMode = MP_CALCMODE_CPU;
        break;
    default:
        break;
    }
}
int MP_UI_GetCalcMode() { return calcMode; }
MP_ACCESSORS(CalcForceMode, int, calcForceMode)

static int modeIndex(int mode) { return std::clamp(mode, 0, 3); }
void MP_UI_SetMaxMemAllocSize(int mode, double bytes) { maxMemAllocSize[modeIndex(mode)] = bytes; }
double MP_UI_GetMaxMemAllocSize(int mode) { return maxMemAllocSize[modeIndex(mode)]; }
// Converts a byte limit into megapixels at 12 bytes per pixel. For example, 1.2e9 bytes gives 100.
double MP_UI_GetMaxPictureSize(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }
MP_ACCESSORS(MaxPixelPerKernelPack, int, maxPixelPerKernelPack)
int MP_UI_GetScreenWidth() { return screenWidth; }
int MP_UI_GetScreenHeight() { return screenHeight; }
// Compares the longer sides only. A 4000x3000 first size and a 1000x800 second size give 1000 /
// 4000 = 0.25.
float MP_UI_GetSizeRatio(int w1, int h1, int w2, int h2)
{
    return float(std::max(w2, h2)) / float(std::max(w1, h1));
}

// ---- kernel quality settings ----------------------------------------------
int MP_UI_GetLoopstep() { return loopstep; }
MP_ACCESSORS(KernelExponent, float, kernelExponent)
MP_ACCESSORS(UnitKernelMultiplier, float, unitKernelMultiplier)
MP_ACCESSORS(LoopstepMultiplier, float, loopstepMultiplier)
float MP_UI_SetTMEdgeProtect(float s)
{
    const float e = 0.7f * std::pow(s, 0.4f);
    tmEdgeProtectMul = s;
    tmEdgeProtectExp = 1.0f - e;
    return e;
}
float MP_UI_GetTMEdgeProtectMul() { return tmEdgeProtectMul; }
float MP_UI_GetTMEdgeProtectExp() { return tmEdgeProtectExp; }
MP_ACCESSORS(OptionBits, int, optionBits)
MP_ACCESSORS(PanoramaMode, int, panoramaMode)
MP_ACCESSORS(AnimCount, float, animCount)
float MP_UI_GetPreviewMegapixel() { return previewMegapixel; }
// Stores the factor limited to 0..1.
void MP_UI_SetPreviewScalingFactor(float f) { previewScalingFactor = std::clamp(f, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor() { return previewScalingFactor; }
// Reports fixed values that no stored state affects. All thirteen pointers are written, so each
// must point to writable storage.
void MP_UI_GetIterativeTMSettings(int* i0, float* f1, float* f2, float* f3, float* f4, float* f5,
                                  float* f6, float* f7, float* f8, float* f9, float* f10,
                                  float* f11, float* f12)
{
    *i0 = 4;
    *f1 = 3.0f;
    *f2 = 1.0f;
    for (float* f : {f3, f4, f5, f6, f7, f8, f9, f10, f11, f12})
        *f = 0.0f;
}
// Negative values are stored as 0.
void MP_UI_SetTM3dValue(int v) { tm3dValue = std::max(v, 0); }
int MP_UI_GetTM3dValue() { return tm3dValue; }
MP_ACCESSORS(TonemappingMultipleMode, int, tonemappingMultipleMode)
MP_ACCESSORS(FilmTypPrePost, int, filmTypPrePost)
float MP_UI_GetOptimizeLatitudeExponent() { return optimizeLatitudeExponent; }
int MP_UI_GetLuminanceMapMode() { return luminanceMapMode; }

// ---- alignment and de-ghosting --------------------------------------------
void MP_UI_SetAlignMTBSize(int size)
{
    // Only 2 and 6 are kept; any other request, such as 5, becomes 4. The line is printed only
    // while verbose is set.
    alignMTBSize = (size == 2 || size == 6) ? size : 4;
    if (verbose)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", alignMTBSize);
}
int MP_UI_GetAlignMTBSize() { return alignMTBSize; }
MP_ACCESSORS(AlignRepeat, int, alignRepeat)
MP_ACCESSORS(DeGhostLocal, int, deGhostLocal)
void MP_UI_SetDeGhostLocalMethod(int method)
{
    deGhostLocalMethod = method;
    // Unlike the MTB setter, this prints whatever the verbose flag is.
    std::printf("DeGhostLocalMethod: %d\n", method);
}
int MP_UI_GetDeGhostLocalMethod() { return deGhostLocalMethod; }
MP_ACCESSORS(DeGhostPanorama, int, deGhostPanorama)
int MP_UI_GetDeGhostOptimizing() { return deGhostOptimizing; }

// ---- image import and project data ----------------------------------------
void MP_UI_SetGamma(float g) { importGamma = std::clamp(g, 0.01f, 9.99f); }
float MP_UI_GetGamma() { return importGamma; }
// Limits the compression level to 0..5.
void MP_UI_SetCompressionLevel(int level) { compressionLevel = std::clamp(level, 0, 5); }
int MP_UI_GetCompressionLevel() { return compressionLevel; }
MP_ACCESSORS(CompressData, int, compressData)
MP_ACCESSORS(UndoSave, int, undoSave)
MP_ACCESSORS(SeriesMultiThreading, int, seriesMultiThreading)
MP_ACCESSORS(RAWDevelopmentMode, int, rawDevelopmentMode)
MP_ACCESSORS(AskSaveProject, int, askSaveProject)
MP_ACCESSORS(CommandLineLoading, int, commandLineLoading)

void MP_UI_LimitImageSize(int w, int h, int* outW, int* outH)
{
    // Halves both sides with integer division until each side is at most 32767 and the area is at
    // most 536870911. When either input side is at least 120, the divisor restarts at 1 and
    // doubles with each halving, so it records the total reduction. Smaller inputs keep the
    // previous divisor unchanged. For example, 40000x30000 (1.2e9 pixels) halves once to
    // 20000x15000 and sets the divisor to 2. Odd sides lose their remainder, so 40001 becomes
    // 20000.
    int divisor = imageDivisor;
    bool doubling = false;
    if (w >= 120 || h >= 120) {
        divisor = 1;
        doubling = true;
    }
    while (w > 32767 || h > 32767 || double(w) * double(h) > 536870911.0) {
        w /= 2;
        h /= 2;
        if (doubling)
            divisor *= 2;
    }
    imageDivisor = divisor;
    *outW = w;
    *outH = h;
}
int MP_UI_GetImageDivisor() { return imageDivisor; }

// ---- run state ------------------------------------------------------------
void MP_UI_SetAbort(int on) { abortFlag.store(on, std::memory_order_relaxed); }
int MP_UI_GetAbort() { return abortFlag.load(std::memory_order_relaxed); }
MP_ACCESSORS(ProcessingActive, int, processingActive)
MP_ACCESSORS(BatchMode, int, batchMode)
MP_ACCESSORS(RealtimePreview, int, realtimePreview)
MP_ACCESSORS(EscapePressed, int, escapePressed)
MP_ACCESSORS(EditMode, int, editMode)
MP_ACCESSORS(Verbose, int, verbose)

float MP_UI_SetProgress(float x)
{
    x = std::clamp(x, 0.0f, 1.0f);
    float previous = progress.load(std::memory_order_relaxed);
    while (x > previous && !progress.compare_exchange_weak(previous, x, std::memory_order_relaxed)) {
    }
    return previous;
}
float MP_UI_GetProgress() { return std::clamp(progress.load(std::memory_order_relaxed), 0.0f, 1.0f); }
// Needed before a new run, because MP_UI_SetProgress cannot move the value down.
void MP_UI_ResetProgress() { progress.store(0.0f, std::memory_order_relaxed); }
MP_ACCESSORS(BrowserMode, int, browserMode)
MP_ACCESSORS(BrowserProgress, float, browserProgress)
MP_ACCESSORS(BrowserTime, float, browserTime)
MP_ACCESSORS(StencilActive, int, stencilActive)
MP_ACCESSORS(ShowLimits, int, showLimits)
int MP_UI_GetSmoothPreview() { return smoothPreview; }
MP_ACCESSORS(MarkerSize, int, markerSize)
void MP_UI_SetHandleSize(unsigned size) { markerSize = int(std::min(size, 1024u)); }
unsigned MP_UI_GetHandleSize() { return unsigned(std::max(markerSize, 0)); }
MP_ACCESSORS(PickerHandleRadius, int, pickerHandleRadius)

// ---- video ----------------------------------------------------------------
MP_ACCESSORS(VideoProcessing, int, videoProcessing)
MP_ACCESSORS(VideoFrameIndex, int, videoFrameIndex)
MP_ACCESSORS(VideoFPS, float, videoFPS)
float MP_UI_GetVideoTime() { return float(videoFrameIndex) / std::max(videoFPS, 0.001f); }
int MP_UI_GetVideoResolutionModulo() { return videoResolutionModulo; }
void MP_UI_SetProgressBarUpdateDelayTime(int ms)
{
    // A delay of 0 or less is replaced by 250 ms before it is stored and printed.
    progressBarUpdateDelayTime = ms <= 0 ? 250 : ms;
    std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", progressBarUpdateDelayTime);
}
int MP_UI_GetProgressBarUpdateDelayTime() { return progressBarUpdateDelayTime; }

// ---- interface colours ------------------------------------------------------
namespace {
int channel(int rgb, int shift) { return (rgb >> shift) & 0xFF; }
// Assumes each channel is already in 0..255; larger values would spill into the next byte.
int packRGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
} // namespace

MP_ACCESSORS(BackgroundColor, int, backgroundColor)
int MP_UI_GetHighlightColor()
{
    const int fixed = 0xFF8528;
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        c[i] = (30 * channel(backgroundColor, shift) + 70 * channel(fixed, shift)) / 100;
    }
    return packRGB(c[0], c[1], c[2]);
}
void MP_UI_SetAccentColor(int rgb) { accentColor = rgb; }
int MP_UI_GetAccentColor(int level)
{
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int v = channel(accentColor, 16 - 8 * i);
        switch (level) {
        case 0: c[i] = v >> 1; break;
        case 2: c[i] = std::min(v * 150 / 100, 255); break;
        case 3: c[i] = std::min(v * 300 / 100, 255); break;
        default: c[i] = v; break;
        }
    }
    return level == 0 || level == 2 || level == 3 ? packRGB(c[0], c[1], c[2]) : accentColor;
}
int MP_UI_GetBackgroundColorScaled(int percent)
{
    const int p = std::clamp(percent, 0, 1000);
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int t = (channel(backgroundColor, 16 - 8 * i) + 60) * 50 / 100;
        c[i] = std::clamp(t * p / 100, 0, 255);
    }
    return packRGB(c[0], c[1], c[2]);
}

// ---- values stored for callers ----------------------------------------------
void MP_UI_SetSourceIsFloat(int on) { sourceIsFloat = on; }
void MP_UI_SetHDRDone(int on) { hdrDone = on; }
void MP_UI_SetMergeState(int state) { mergeState = state; }
void MP_UI_SetRealtimePreviewTime(float ms) { realtimePreviewTime = ms; }
void MP_UI_SetSliderValue(float v) { sliderValue = v; }
void MP_UI_SetRadiusDisplay(int on) { radiusDisplay = on; }
int MP_UI_GetRadiusDisplay() { return radiusDisplay; }
void MP_UI_SetPostProcessingRun(int on) { postProcessingRun = on; }
void MP_UI_SetMainWindowState(int state) { mainWindowState = state; }
void MP_UI_SetMainWindowReset(int state) { mainWindowReset = state; }
MP_ACCESSORS(StencilBusy, int, stencilBusy)
void MP_UI_SetForegroundColor(int rgb) { foregroundColor = rgb; }
void MP_UI_SetShadeFactor(float f) { shadeFactor = f; }
void MP_UI_SetDimmedColor(int rgb) { dimmedColor = rgb; }
void MP_UI_SetBaseColor(int rgb) { baseColor = rgb; }
void MP_UI_SetMidGreyColor(int rgb) { midGreyColor = rgb; }
void MP_UI_SetDarkGreyColor(int rgb) { darkGreyColor = rgb; }
MP_ACCESSORS(FloatFusionMode, int, floatFusionMode)
void MP_UI_SetFusionLevel(float x) { fusionLevel = std::clamp(x, 0.0f, 31.0f); }
float MP_UI_GetFusionLevel() { return fusionLevel; }

// Defaults that MP_UI_Init applies (its step 3); kept beside the storage.
void MP_State_ApplyDefaults(int idealThreadCount, int width, int height)
{
    // Settings not assigned here keep whatever they held, including calcMode, the memory limits,
    // the edge-protect values, previewScalingFactor, the accent and grey colours, and fusionLevel.
    // The defaults also differ from some load values, for example kernelExponent 4 instead of 1
    // and loopstepMultiplier 0.65 instead of 0.5.
    threadCount = std::clamp(idealThreadCount, 1, MP_MAX_THREADS);
    screenWidth = width;
    screenHeight = height;
    jobsPerThread = 1;

    loopstep = 1;
    kernelExponent = 4.0f;
    unitKernelMultiplier = 0.5f;
    loopstepMultiplier = 0.65f;
    optionBits = 0;
    panoramaMode = 0;
    previewMegapixel = 1.0f;
    tm3dValue = 0;
    tonemappingMultipleMode = 0;
    filmTypPrePost = 1;
    optimizeLatitudeExponent = 1.7f;
    luminanceMapMode = 0;

    deGhostLocal = 1;
    deGhostPanorama = 0;
    deGhostOptimizing = 0;

    importGamma = 2.2f;
    compressionLevel = 1;
    compressData = 1;
    undoSave = 1;
    seriesMultiThreading = 1;
    rawDevelopmentMode = 1;
    askSaveProject = 1;
    commandLineLoading = 0;
    imageDivisor = 1;

    abortFlag.store(0, std::memory_order_relaxed);
    processingActive = 0;
    batchMode = 0;
    realtimePreview = 0;
    editMode = 0;
    browserMode = 0;
    stencilActive = 1;
    showLimits = 0;
    smoothPreview = 1;
    markerSize = 4;

    videoProcessing = 0;
    videoFrameIndex = 0;
    videoFPS = 30.0f;
    videoResolutionModulo = 2;

    backgroundColor = 0x2E2E2E;

    sourceIsFloat = 0;
    hdrDone = 1;
    radiusDisplay = 0;
    mainWindowState = 0;
    mainWindowReset = 0;
    stencilBusy = 0;
    foregroundColor = 0xFFFFFF;
    shadeFactor = 0.0f;

    MP_DetailAlignSmoothDisplacement = 1;
    MP_DeGhostBrushShape = 0;
    MP_ExposureWeightFloor = 0.0f;
}

// MP_UI_Init's logging step: the MTB size line depends on the verbose flag as
// it stood before the call.
void MP_State_ApplyLoggingDefaults()
{
    // Checks verbose before forcing it to 1, so the MTB line appears only if logging was already
    // on. alignMTBSize is assigned directly instead of through its setter, which would test the
    // flag after the change. The delay setter prints unconditionally.
    if (verbose)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", 4);
    alignMTBSize = 4;
    verbose = 1;
    videoResolutionModulo = 2;
    std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", 2);
    MP_UI_SetProgressBarUpdateDelayTime(250);
}
