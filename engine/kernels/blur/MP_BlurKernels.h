#pragma once
// The blur, local-contrast, grain and enhance kernels. The drivers take the
// common driver arguments and return MP_SUCCESS, MP_OUTOFMEMORY (nothing
// written to the destination) or MP_ABORTED (the abort flag stopped them).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#include <vector>

#define MP_BLUR_DRIVER(name)                                                                                 \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_BLUR_DRIVER(MP_calcPixelLocalContrast);
MP_BLUR_DRIVER(MP_calcPixelMaskLocalContrast);
MP_BLUR_DRIVER(MP_calcPixelGaussSmooth);
MP_BLUR_DRIVER(MP_calcPixelSoftContrast);
MP_BLUR_DRIVER(MP_calcPixelSoftDetail);
MP_BLUR_DRIVER(MP_calcPixelEnhance);
MP_BLUR_DRIVER(MP_calcPixelColorEnhance);
MP_BLUR_DRIVER(MP_calcPixelArtworkEnhance);
MP_BLUR_DRIVER(MP_calcPixelChannelSmooth);
MP_BLUR_DRIVER(MP_calcPixelImageSmooth);
MP_BLUR_DRIVER(MP_calcPixelAddGrain);
MP_BLUR_DRIVER(MP_calcPixelFractalGrain);
MP_BLUR_DRIVER(MP_calcPixelFractalHSVGrain);
MP_BLUR_DRIVER(MP_calcPixelFractalHSLGrain);
MP_BLUR_DRIVER(MP_calcPixelAnalogGrain);
MP_BLUR_DRIVER(MP_calcPixelAnalogHSVGrain);
MP_BLUR_DRIVER(MP_calcPixelAnalogHSLGrain);
// Dithers the image in the destination (a separate source is copied there
// first).
MP_BLUR_DRIVER(MP_calcPixelDitherFS);
// The soft kernels below work on the image in the destination; a separate
// source is read in its place.
MP_BLUR_DRIVER(MP_calcPixelSoftContour);
MP_BLUR_DRIVER(MP_calcPixelSoftRGBContrast);
MP_BLUR_DRIVER(MP_calcPixelSoftBorderlight);
MP_BLUR_DRIVER(MP_calcPixelDirBlur);
MP_BLUR_DRIVER(MP_calcPixelHorBlur);
MP_BLUR_DRIVER(MP_calcPixelVerBlur);
MP_BLUR_DRIVER(MP_calcPixelRadialBlur);
MP_BLUR_DRIVER(MP_calcPixelFocus);
MP_BLUR_DRIVER(MP_calcPixelTiltShift);
// The bokeh kernels take their shape from texture slot 68..99 (blur) or
// 660..677 (light); an empty slot, or one that is not RGB48, gives
// MP_OUTOFMEMORY with nothing written.
MP_BLUR_DRIVER(MP_calcPixelBokehBlur);
MP_BLUR_DRIVER(MP_calcPixelBokehLight);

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

// The enhancers' workers. The table slices fill MP_DiffTableA and
// MP_DiffTableB (entry 65536 + d for the difference d) and, for Enhance and
// ColorEnhance, MP_CurveLUT.
void MP_calcPixelEnhance_Plain(TaskFuncParams t);
void MP_calcPixelEnhance_Blend(TaskFuncParams t);
void MP_calcPixelEnhance_LUTSlice(TaskFuncParams t);
void MP_calcPixelColorEnhance_Plain(TaskFuncParams t);
void MP_calcPixelColorEnhance_Blend(TaskFuncParams t);
void MP_calcPixelColorEnhance_LUTSlice(TaskFuncParams t);
void MP_calcPixelArtworkEnhance_Plain(TaskFuncParams t);
void MP_calcPixelArtworkEnhance_Blend(TaskFuncParams t);
void MP_calcPixelArtworkEnhance_LUTSlice(TaskFuncParams t);

// The smoothers' workers. MP_calcPixelChannelSmooth_LUTSlice fills the range
// weights R(d) = 1 / (|d| / 65535 + 0.05) into MP_DiffTableA.
void MP_calcPixelChannelSmooth_Plain(TaskFuncParams t);
void MP_calcPixelChannelSmooth_Blend(TaskFuncParams t);
void MP_calcPixelChannelSmooth_LUTSlice(TaskFuncParams t);
void MP_calcPixelImageSmooth_Plain(TaskFuncParams t);
void MP_calcPixelImageSmooth_Blend(TaskFuncParams t);

// The job of MP_calcPixelImageSmooth_LUTSlice (TaskFuncParams::context), so
// kernels outside the family can fill the same tables: the exponent of S.
struct MP_ImageSmoothTableJob
{
    float power = 1.0f;
};
// Entries [ystart, yend) of three tables: MP_CurveLUT from the spline in slot
// 2 of the band's record, S(d) = (|d| / 65535)^power into MP_DiffTableB and
// R(d) = 1 / (|d| / 65535 + 0.05) into MP_DiffTableA (entry 65536 + d, for
// negative d too).
void MP_calcPixelImageSmooth_LUTSlice(TaskFuncParams t);
// The three tables for `power` and the record's spline slot 2, in `slices`
// slices, run and joined (the variance denoise fills them this way).
void MP_calcImageSmoothTables(float power, const MP_Params* params, int slices);

// The grain kernels' workers. The table slices fill MP_SharedLUT from the
// masking spline and MP_GrainWeightTable as its 14-bit weights.
void MP_calcPixelAddGrain_LUTSlice(TaskFuncParams t);
void MP_calcPixelAddGrain_NoiseRows(TaskFuncParams t);
void MP_calcPixelAddGrain_Plain(TaskFuncParams t);
void MP_calcPixelAddGrain_Blend(TaskFuncParams t);
void MP_calcPixelFractalGrain_LUTSlice(TaskFuncParams t);
void MP_calcPixelFractalGrain_NoiseRows(TaskFuncParams t);
void MP_calcPixelFractalGrain_AddNoise(TaskFuncParams t);
void MP_calcPixelFractalGrain_Plain(TaskFuncParams t);
void MP_calcPixelFractalGrain_Blend(TaskFuncParams t);
void MP_calcPixelFractalHSVGrain_Plain(TaskFuncParams t);
void MP_calcPixelFractalHSVGrain_Blend(TaskFuncParams t);
void MP_calcPixelFractalHSLGrain_Plain(TaskFuncParams t);
void MP_calcPixelFractalHSLGrain_Blend(TaskFuncParams t);
void MP_calcPixelAnalogGrain_LUTSlice(TaskFuncParams t);
void MP_calcPixelAnalogGrain_StampLayer(TaskFuncParams t);
void MP_calcPixelAnalogGrain_Plain(TaskFuncParams t);
void MP_calcPixelAnalogGrain_Blend(TaskFuncParams t);
void MP_calcPixelAnalogHSVGrain_Plain(TaskFuncParams t);
void MP_calcPixelAnalogHSVGrain_Blend(TaskFuncParams t);
void MP_calcPixelAnalogHSLGrain_Plain(TaskFuncParams t);
void MP_calcPixelAnalogHSLGrain_Blend(TaskFuncParams t);

// Soft contour, soft RGB contrast and border light.
void MP_calcPixelSoftContour_Plane(TaskFuncParams t);
void MP_calcPixelSoftContour_Plain(TaskFuncParams t);
void MP_calcPixelSoftContour_Blend(TaskFuncParams t);
void MP_calcPixelSoftRGBContrast_Planes(TaskFuncParams t);
void MP_calcPixelSoftRGBContrast_Plain(TaskFuncParams t);
void MP_calcPixelSoftRGBContrast_Blend(TaskFuncParams t);
void MP_calcPixelSoftBorderlight_LUTSlice(TaskFuncParams t);
void MP_calcPixelSoftBorderlight_Frame(TaskFuncParams t);
void MP_calcPixelSoftBorderlight_Plain(TaskFuncParams t);
void MP_calcPixelSoftBorderlight_Blend(TaskFuncParams t);

// The line and radial blurs. MP_calcSplineTableSliceP2 fills MP_SharedLUT with
// the spline of slot 2 of the band's record.
void MP_calcSplineTableSliceP2(TaskFuncParams t);
void MP_calcPixelDirBlur_Plain(TaskFuncParams t);
void MP_calcPixelDirBlur_Blend(TaskFuncParams t);
void MP_calcPixelLineBlur_Plain(TaskFuncParams t);
void MP_calcPixelLineBlur_Blend(TaskFuncParams t);
void MP_calcPixelRadialBlur_Blend(TaskFuncParams t);

// Focus. The table slice fills MP_DiffTableA with 1 / (|d| / 65535 + 0.25).
void MP_calcPixelFocus_Plain(TaskFuncParams t);
void MP_calcPixelFocus_Blend(TaskFuncParams t);
void MP_calcPixelFocus_LUTSlice(TaskFuncParams t);

// Tilt-shift. The table slice fills the colour curve U(t) = ln(1 + t)^c /
// ln(2)^c into MP_SharedLUT and the blur amount V(t) = t^e into MP_CurveLUT.
void MP_calcPixelTiltShift_Plain(TaskFuncParams t);
void MP_calcPixelTiltShift_Blend(TaskFuncParams t);
void MP_calcPixelTiltShift_LUTSlice(TaskFuncParams t);

// Bokeh. The shape mask (tw x th bytes) is the high byte of the green channel
// of the turned texture, turned by a further 180 degrees; first[i] and last[i]
// are the first and last column of mask row i holding at least 9 (tw and 0
// for a row without one).
void MP_prepareBokehShape(const uint16_t* rotated, uint8_t* mask, uint16_t* first, uint16_t* last, int tw, int th);
// The power tables: blur T1 = t^(2L) into MP_SharedLUT; light T1 = t^(8L),
// T2 = t^(9L + 1) and T3 = t^(1.5L + 1) into MP_SharedLUT, MP_CurveLUT and
// MP_SharedFloatTable3 (L the glow).
void MP_calcPixelBokehBlur_PowerSlice(TaskFuncParams t);
void MP_calcPixelBokehLight_PowerSlice(TaskFuncParams t);
void MP_calcBokehWeightPlane(TaskFuncParams t);
void MP_calcPixelBokeh_Convolve(TaskFuncParams t);
void MP_calcPixelBokehLight_ConvolvePlain(TaskFuncParams t);
void MP_calcPixelBokehBlur_Blend(TaskFuncParams t);
void MP_calcPixelBokehLight_Blend(TaskFuncParams t);
void MP_calcPixelBokehLight_Plain(TaskFuncParams t);

// The layers m (N down to 0) that the last fractal grain run generated, in
// order; skipped layers are not listed.
const std::vector<int>& MP_FractalGrainLastLayers();

// Which main pass the last call of the family ran.
enum class MP_BlurMainPass { None = 0, Plain = 1, Blend = 2 };
MP_BlurMainPass MP_BlurLastMainPass();

// Whether the main passes may take the AVX2 walk on machines that have it (on
// by default). Both walks give the same images; off serves comparisons.
void MP_BlurSetVectorWalk(bool on);
