#pragma once
// The blur, local-contrast, grain and enhance kernels. The drivers take the
// common driver arguments and return MP_SUCCESS, MP_OUTOFMEMORY (nothing
// written to the destination) or MP_ABORTED (the abort flag stopped them).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_BLUR_DRIVER(name)                                                                                 \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_BLUR_DRIVER(MP_calcPixelLocalContrast);
MP_BLUR_DRIVER(MP_calcPixelMaskLocalContrast);
MP_BLUR_DRIVER(MP_calcPixelGaussSmooth);
MP_BLUR_DRIVER(MP_calcPixelSoftContrast);
MP_BLUR_DRIVER(MP_calcPixelSoftDetail);

#undef MP_BLUR_DRIVER

// Local contrast for the iterative tone mapping, in buffers the caller owns
// (each width x height): the detail mask (out), the colour map (may be null)
// and the image of the noise pre-pass (out). Reports no progress. -1 when the
// mask or the pre-pass image is missing or the plane cannot be had.
int MP_calcPixelLocalContrast_TMiter(int width, int height, const uint16_t* source, uint16_t* destination,
                                     int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                     uint16_t* mask, uint16_t* colourMap, uint16_t* prePass);

// The aura: the box blur of `passes` passes screened over the source darkened
// by the exponent p2 x 3 + 1, then the result's luminance range stretched to
// the full range (area masks of p[4] honoured by both). The caller's record is
// not changed.
int MP_calcPixelGaussAura(int passes, int width, int height, const uint16_t* source, uint16_t* destination,
                          int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
// The aura for the iterative tone mapping with the caller's blurred image and
// blur temporary (RGB48, width x height each). -1 when either is null.
int MP_calcPixelGaussAura_TMiter(int passes, int width, int height, const uint16_t* source, uint16_t* destination,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                 uint16_t* blurred, uint16_t* temporary);
int MP_calcPixelGaussAura_TMiterImpl(int passes, int width, int height, const uint16_t* source,
                                     uint16_t* destination, int bytesPerPixelIn, int bytesPerPixelOut,
                                     const MP_Params* params, uint16_t* blurred, uint16_t* temporary);

// Soft contrast and soft detail for the iterative tone mapping, in place on
// `image` with the caller's grey plane, colour map and blur temporary (width x
// height 16-bit values; the map width x height x 3). -1 before anything is
// written when a buffer they need is null.
int MP_calcPixelSoftContrast_TMiter(int width, int height, const uint16_t* source, uint16_t* image,
                                    int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                    int16_t* plane, uint16_t* colourMap, int16_t* temporary);
int MP_calcPixelSoftDetail_TMiter(int width, int height, const uint16_t* source, uint16_t* image,
                                  int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                  int16_t* plane, uint16_t* colourMap, int16_t* temporary);

// Band workers of the family (context: the family's job context).
void MP_calcPixelGaussSmooth_Plain(TaskFuncParams t);
void MP_calcPixelGaussSmooth_Blend(TaskFuncParams t);
void MP_calcPixelGaussAura_Plain(TaskFuncParams t);
void MP_calcPixelGaussAura_Blend(TaskFuncParams t);
void MP_calcPixelSoftContrast_Plane(TaskFuncParams t);
void MP_calcPixelSoftContrast_Plain(TaskFuncParams t);
void MP_calcPixelSoftContrast_Blend(TaskFuncParams t);
void MP_calcPixelSoftDetail_Plane(TaskFuncParams t);
void MP_calcPixelSoftDetail_Plain(TaskFuncParams t);
void MP_calcPixelSoftDetail_Blend(TaskFuncParams t);

// The edge-preserving smoothing's tables, which the variance denoise shares:
// the curve of spline slot 2 of the band's record in MP_CurveLUT, and for
// each entry i of the band, at 65536 + i and 65536 - i, the range weight
// 1 / (i / 65535 + 0.05) in MP_DiffTableA and (i / 65535)^power in
// MP_DiffTableB. TaskFuncParams::context points to an MP_ImageSmoothTableJob.
struct MP_ImageSmoothTableJob
{
    float power = 1.0f;
};
void MP_calcPixelImageSmooth_LUTSlice(TaskFuncParams t);
// The three tables for `power` and the record's spline slot 2, in `slices`
// slices, run and joined.
void MP_calcImageSmoothTables(float power, const MP_Params* params, int slices);

// Which main pass the last call of the family ran.
enum class MP_BlurMainPass { None = 0, Plain = 1, Blend = 2 };
MP_BlurMainPass MP_BlurLastMainPass();

// Whether the main passes may take the AVX2 walk on machines that have it (on
// by default). Both walks give the same images; off serves comparisons.
void MP_BlurSetVectorWalk(bool on);
