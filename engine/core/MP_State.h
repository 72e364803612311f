#pragma once
// The engine's process-wide parameter block: one-line getters and setters over
// static storage, clamping where a range exists. MP_UI_Init sets the defaults.

#include "MP_Types.h"

#include <cstddef>
#include <cstdint>

// ---- initialisation and release -------------------------------------------
int MP_UI_Init(const char* dataPath, int idealThreadCount, int screenWidth, int screenHeight);
void MP_UI_Release();

// ---- calculation resources ------------------------------------------------
int MP_UI_GetThreadCount();
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
double MP_UI_GetMaxPictureSize(int mode);
void MP_UI_SetMaxPixelPerKernelPack(int pixels);
int MP_UI_GetMaxPixelPerKernelPack();
int MP_UI_GetScreenWidth();
int MP_UI_GetScreenHeight();
float MP_UI_GetSizeRatio(int w1, int h1, int w2, int h2);
// Bands per thread; drivers multiply it with the thread count.
int MP_UI_GetJobsPerThread();
// Sets the bands per thread (limited to 1..16); MP_UI_Init resets it to 1.
void MP_UI_SetJobsPerThread(int jobs);

// ---- kernel quality settings ----------------------------------------------
int MP_UI_GetLoopstep();
void MP_UI_SetKernelExponent(float e);
float MP_UI_GetKernelExponent();
void MP_UI_SetUnitKernelMultiplier(float m);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetLoopstepMultiplier(float m);
float MP_UI_GetLoopstepMultiplier();
float MP_UI_SetTMEdgeProtect(float s);
float MP_UI_GetTMEdgeProtectMul();
float MP_UI_GetTMEdgeProtectExp();
void MP_UI_SetOptionBits(int bits);
int MP_UI_GetOptionBits();
void MP_UI_SetPanoramaMode(int on);
int MP_UI_GetPanoramaMode();
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
float MP_UI_GetPreviewMegapixel();
void MP_UI_SetPreviewScalingFactor(float f);
float MP_UI_GetPreviewScalingFactor();
void MP_UI_GetIterativeTMSettings(int* i0, float* f1, float* f2, float* f3, float* f4, float* f5,
                                  float* f6, float* f7, float* f8, float* f9, float* f10,
                                  float* f11, float* f12);
void MP_UI_SetTM3dValue(int v);
int MP_UI_GetTM3dValue();
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetFilmTypPrePost(int v);
int MP_UI_GetFilmTypPrePost();
float MP_UI_GetOptimizeLatitudeExponent();
int MP_UI_GetLuminanceMapMode();

// ---- alignment and de-ghosting --------------------------------------------
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignRepeat(int on);
int MP_UI_GetAlignRepeat();
void MP_UI_SetDeGhostLocal(int on);
int MP_UI_GetDeGhostLocal();
void MP_UI_SetDeGhostLocalMethod(int method);
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostPanorama(int on);
int MP_UI_GetDeGhostPanorama();
int MP_UI_GetDeGhostOptimizing();

// Engine values without accessors that other routines read directly.
extern int MP_DetailAlignSmoothDisplacement; // detail alignment smooths its displacements
extern int MP_DeGhostBrushShape;             // shape of the de-ghost brush stamps
extern float MP_ExposureWeightFloor;         // fusion weights w as (1 - floor) * w + floor

// ---- image import and project data ----------------------------------------
void MP_UI_SetGamma(float g);
float MP_UI_GetGamma();
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetCompressionLevel();
void MP_UI_SetCompressData(int on);
int MP_UI_GetCompressData();
void MP_UI_SetUndoSave(int on);
int MP_UI_GetUndoSave();
void MP_UI_SetSeriesMultiThreading(int on);
int MP_UI_GetSeriesMultiThreading();
void MP_UI_SetRAWDevelopmentMode(int on);
int MP_UI_GetRAWDevelopmentMode();
void MP_UI_SetAskSaveProject(int on);
int MP_UI_GetAskSaveProject();
void MP_UI_SetCommandLineLoading(int on);
int MP_UI_GetCommandLineLoading();
void MP_UI_LimitImageSize(int w, int h, int* outW, int* outH);
int MP_UI_GetImageDivisor();

// ---- run state ------------------------------------------------------------
void MP_UI_SetAbort(int on);
int MP_UI_GetAbort();
void MP_UI_SetProcessingActive(int on);
int MP_UI_GetProcessingActive();
void MP_UI_SetBatchMode(int on);
int MP_UI_GetBatchMode();
void MP_UI_SetRealtimePreview(int v);
int MP_UI_GetRealtimePreview();
void MP_UI_SetEscapePressed(int on);
int MP_UI_GetEscapePressed();
void MP_UI_SetEditMode(int on);
int MP_UI_GetEditMode();
void MP_UI_SetVerbose(int on);
int MP_UI_GetVerbose();
float MP_UI_SetProgress(float x);
float MP_UI_GetProgress();
void MP_UI_ResetProgress();
void MP_UI_SetBrowserMode(int mode);
int MP_UI_GetBrowserMode();
void MP_UI_SetBrowserProgress(float p);
float MP_UI_GetBrowserProgress();
void MP_UI_SetBrowserTime(float ms);
float MP_UI_GetBrowserTime();
void MP_UI_SetStencilActive(int on);
int MP_UI_GetStencilActive();
void MP_UI_SetShowLimits(int on);
int MP_UI_GetShowLimits();
int MP_UI_GetSmoothPreview();
void MP_UI_SetMarkerSize(int size);
int MP_UI_GetMarkerSize();
// Half-size in pixels of the picker image's point handles (and the picker's
// hit tolerance, twice that); the same setting as the marker size above.
void MP_UI_SetHandleSize(unsigned size);
unsigned MP_UI_GetHandleSize();
// Hit radius in pixels of the position picker's handles, set by the main
// window by the screen width.
void MP_UI_SetPickerHandleRadius(int pixels);
int MP_UI_GetPickerHandleRadius();

// ---- video ----------------------------------------------------------------
void MP_UI_SetVideoProcessing(int on);
int MP_UI_GetVideoProcessing();
void MP_UI_SetVideoFrameIndex(int index);
int MP_UI_GetVideoFrameIndex();
void MP_UI_SetVideoFPS(float fps);
float MP_UI_GetVideoFPS();
float MP_UI_GetVideoTime();
int MP_UI_GetVideoResolutionModulo();
void MP_UI_SetProgressBarUpdateDelayTime(int ms);
int MP_UI_GetProgressBarUpdateDelayTime();

// ---- interface colours (0x00RRGGBB) ----------------------------------------
void MP_UI_SetBackgroundColor(int rgb);
int MP_UI_GetBackgroundColor();
int MP_UI_GetHighlightColor();
void MP_UI_SetAccentColor(int rgb);
int MP_UI_GetAccentColor(int level);
int MP_UI_GetBackgroundColorScaled(int percent);

// ---- values stored for callers ----------------------------------------------
void MP_UI_SetSourceIsFloat(int on);
void MP_UI_SetHDRDone(int on);
void MP_UI_SetMergeState(int state);
void MP_UI_SetRealtimePreviewTime(float ms);
void MP_UI_SetSliderValue(float v);
void MP_UI_SetRadiusDisplay(int on);
int MP_UI_GetRadiusDisplay();
void MP_UI_SetPostProcessingRun(int on);
void MP_UI_SetMainWindowState(int state);
void MP_UI_SetMainWindowReset(int state);
void MP_UI_SetStencilBusy(int busy);
int MP_UI_GetStencilBusy();
void MP_UI_SetForegroundColor(int rgb);
void MP_UI_SetShadeFactor(float f);
void MP_UI_SetDimmedColor(int rgb);
void MP_UI_SetBaseColor(int rgb);
void MP_UI_SetMidGreyColor(int rgb);
void MP_UI_SetDarkGreyColor(int rgb);
void MP_UI_SetFloatFusionMode(int mode);
int MP_UI_GetFloatFusionMode();
void MP_UI_SetFusionLevel(float x);
float MP_UI_GetFusionLevel();

// ---- services ---------------------------------------------------------------
// The shared scratch buffer: grows only, owned by the engine.
extern uint64_t MP_buffer_size;
void* MP_GetBuffer(uint64_t size);
void MP_ClearBuffer();

void MP_UI_AllocMaskBuffers(int width, int height);
void MP_UI_FreeMaskBuffers();
uint16_t* MP_UI_GetMaskOriginalImage();
uint16_t* MP_UI_GetMaskBuffer();
uint16_t* MP_UI_GetMaskWorkBuffer();
int MP_UI_GetMaskBufferWidth();
int MP_UI_GetMaskBufferHeight();

void MP_SetRandomSeed(uint32_t seed);
int MP_Random();
void MP_ReseedRandom();
void MP_SetRandomSeedAt(int i, uint32_t seed);
int MP_RandomAt(int i);

void MP_TimerStart();
double MP_TimerElapsedMs();
double MP_GetTimeStamp();
double MP_GetElapsedMs(double stamp);

void MP_UI_GetMemoryStatus(float* totalMB, float* availableMB);
void MP_UI_GetDiskSpace(const char* path, double* totalGB, double* freeGB);
int MP_UI_CalcImageBufferCount(int width, int height, int channels);
