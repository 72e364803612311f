#pragma once
// The non-local-means denoise kernels: four on luminance (a candidate's
// weight comes from the luminance of its patch, all three channels are
// averaged with it) and three on the channels (each channel weighted by its
// own patch); the sharpen kernels push a pixel away from the same estimate,
// three on luminance and one on the channels. They share one float copy of the image, one weight table and
// one curve table; every driver writes the destination directly, may run in
// place and returns MP_SUCCESS, MP_OUTOFMEMORY (nothing prepared or written)
// or MP_ABORTED.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_DENOISE_HD_DRIVER(name)                                                                           \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseLumHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseLumUHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseLumU2HD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseLumIterHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseUHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelDeNoiseU2HD);
MP_DENOISE_HD_DRIVER(MP_calcPixelHDLumSharpen);
MP_DENOISE_HD_DRIVER(MP_calcPixelUHDLumSharpen);
MP_DENOISE_HD_DRIVER(MP_calcPixelU2HDLumSharpen);
MP_DENOISE_HD_DRIVER(MP_calcPixelHDSharpen);
// The luminance denoise (or sharpen) limited by a detail mask or the 8 x 8
// block mask, with the mask display; an abort returns MP_ABORTED before the
// destination is touched.
MP_DENOISE_HD_DRIVER(MP_calcPixelMaskDeNoiseLumHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelMaskDeNoiseArtifactsLumHD);
MP_DENOISE_HD_DRIVER(MP_calcPixelMaskHDLumSharpen);

#undef MP_DENOISE_HD_DRIVER

// Workers (TaskFuncParams::context is the driver's HD job context).
void MP_calcHDWeightTableSlice(TaskFuncParams t);     // weight table, curve of p[2]
void MP_calcHDWeightTableSliceSlot(TaskFuncParams t); // weight table, curve of the context's spline slot
void MP_calcHDFloatRGBRows(TaskFuncParams t);         // R, G, B floats
void MP_calcHDFloatRGBLRows(TaskFuncParams t);        // R, G, B and the weighted luminance
void MP_calcHDLumDenoiseRows1(TaskFuncParams t);
void MP_calcHDLumDenoiseRows2(TaskFuncParams t);
void MP_calcHDLumDenoiseRowsBlend1(TaskFuncParams t);
void MP_calcHDLumDenoiseRowsBlend2(TaskFuncParams t);
void MP_calcHDChromaDenoiseRows(TaskFuncParams t);
void MP_calcHDChromaDenoiseRowsBlend(TaskFuncParams t);
void MP_calcHDLumSharpenRows1(TaskFuncParams t);
void MP_calcHDLumSharpenRows2(TaskFuncParams t);
void MP_calcHDLumSharpenRowsBlend1(TaskFuncParams t);
void MP_calcHDLumSharpenRowsBlend2(TaskFuncParams t);
void MP_calcHDChromaSharpenRows(TaskFuncParams t);
void MP_calcHDChromaSharpenRowsBlend(TaskFuncParams t);

// The window sizes of a kernel at a quality position: patch radius K, search
// radius L (for the channel kernels as the slider gives it, before the
// workers cap it at 20) and the factor on the luminance kernels' rounds.
enum class MP_HDSize { HD, UHD, U2HD, IterHD };
struct MP_HDRadii
{
    int K = 1;
    int L = 1;
    int roundFactor = 1;
};
MP_HDRadii MP_HDLumRadii(MP_HDSize size, float position);
MP_HDRadii MP_HDChromaRadii(MP_HDSize size, float position);

// The filter strength h of slider position s at preview scale psf.
float MP_HDLumStrength(float s, float psf);
float MP_HDChromaStrength(float s, float psf);

// Rounds of the luminance row pass: sqrt(width x height) / (threads x 64),
// at least 1, times the round factor.
int MP_HDLumRounds(int width, int height, int threads, int roundFactor);

// Whether the workers may take the interior road (on by default); off runs the
// general, clipped steps for every pixel, for comparisons.
void MP_HDSetInteriorRoad(bool on);
// Whether the interior road's distance sweep may take AVX2 lanes on machines
// that have them (on by default). Both give the same images.
void MP_HDSetVectorLanes(bool on);

// The mask values of the masked kernels: strength s, mask strength d, blur
// radius rho = p3 x 50 x scale, luminance amount c = sign(p4 - 0.5) (2 |p4 -
// 0.5|)^2, invert flag (int)(p5 + 0.4) and overlay strength (int)(p6 x 16384).
struct MP_HDMaskSettings
{
    float strength = 0.0f;
    float detail = 0.0f;
    float radius = 0.0f;
    float luminance = 0.0f;
    int invert = 0;
    int overlay = 0;
};
MP_HDMaskSettings MP_HDMaskSettingsOf(const MP_Params* params);

// The mix of the masked kernels: per channel, in integers, g = ((int)(gain x
// 256) x mask) >> 10 and out = src + (((result - src) x g) >> 14), clamped to
// 0..65535. A mask of 0 keeps the source.
struct MP_HDMaskMixJob
{
    int width = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    const uint16_t* result = nullptr;
    const uint16_t* mask = nullptr;
    float gain = 1.0f;
};
void MP_calcHDMaskMixRows(TaskFuncParams t);
