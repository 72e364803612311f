#pragma once
// The colour and tone kernels built so far. Each takes the common driver
// arguments (source and destination may be one buffer) and returns
// MP_SUCCESS, MP_OUTOFMEMORY (nothing written) or MP_ABORTED (the abort flag
// stopped the row passes). An image without pixels returns MP_SUCCESS at once.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#define MP_COLOUR_DRIVER(name)                                                                               \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

// Gradation curves: the six-point curve of p[0] read at each pixel's
// luminance as a gain on all three channels; layer p[1], area masks p[2].
// The logarithmic variant draws the curve through the squared points.
MP_COLOUR_DRIVER(MP_calcPixelGradationLagrange);
MP_COLOUR_DRIVER(MP_calcPixelLogGradationLagrange);

// Whether the plain workers may take the AVX2 walk on machines that have it
// (on by default). Both walks give the same images; off serves comparisons.
void MP_ColourSetVectorWalk(bool on);

// The workers of the gradation curves.
void MP_calcGradationTableSlice(TaskFuncParams task);
void MP_calcGradationLagrangeSlice(TaskFuncParams task);
void MP_calcLogGradationLagrangeSlice(TaskFuncParams task);
void MP_calcGradationBlendSlice(TaskFuncParams task);

// ---- black and white points --------------------------------------------------
// The first four stretch every channel from lummin..lummax onto 0..65535
// through one point table (the identity when lummax <= lummin). The caller's
// record is only read.

// The stretch of the record's lummin..lummax; no layer, no progress.
MP_COLOUR_DRIVER(MP_calcPixelbwpoint);
// Half the stretch: each channel becomes the mean of stretched and input
// value, rounded down. Has no kernel name; composites call it directly.
MP_COLOUR_DRIVER(MP_calcPixelbwpointHalf);
// Black point p[0] (0..0.499) and white point p[1] (0.501..1); layer p[2],
// area masks p[3]. One progress report, at the end (also without a table).
MP_COLOUR_DRIVER(MP_calcPixelmanualbwpoint);
// The lummin and lummax its caller measured on the image; layer p[0], area
// masks p[1].
MP_COLOUR_DRIVER(MP_calcPixelautomaticbwpoint);
// Shadow p[0], mid-tone p[1] and highlight p[2] as percentiles of the
// luminance histogram, bent onto 0, 0.5 and 1 by a gain on the pixel; layer
// p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelpercentbwpoint);

// The luminance histogram of percentbwpoint (65536 counters, weights x 16383,
// indices clamped to the table) into counts. MP_SUCCESS, MP_OUTOFMEMORY or
// MP_ABORTED.
int MP_calcpercentbwpointHistogram(int width, int height, const uint16_t* source, const MP_Params* params,
                                   uint32_t* counts);

void MP_calcbwpointTableSlice(TaskFuncParams task);
void MP_calcbwpointSlice(TaskFuncParams task);
void MP_calcbwpointHalfSlice(TaskFuncParams task);
void MP_calcmanualbwpointSlice(TaskFuncParams task);
void MP_calcmanualbwpointBlendSlice(TaskFuncParams task);
void MP_calcautomaticbwpointBlendSlice(TaskFuncParams task);
void MP_calcpercentbwpointHistogramSlice(TaskFuncParams task);
void MP_calcpercentbwpointSlice(TaskFuncParams task);
void MP_calcpercentbwpointBlendSlice(TaskFuncParams task);

// ---- light and shadow ----------------------------------------------------------

// Highlight clip p[0], shadow clip p[1], highlight curve p[2], shadow curve
// p[3]; layer p[4], area masks p[5].
MP_COLOUR_DRIVER(MP_calcPixelLightShadow);
// The same without the clipping, for the iterative tone mapping: one round,
// one report. plane (Grey16) and colourMap (RGB48) are the caller's; a null
// one returns MP_SUCCESS with nothing written.
int MP_calcPixelLightShadow_TMiter(int width, int height, const uint16_t* source, uint16_t* destination,
                                   int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                   const uint16_t* plane, const uint16_t* colourMap);
// Highlights p[0] and shadows p[1] more or less colourful, each pixel's
// channel sum kept; layer p[2], area masks p[3].
MP_COLOUR_DRIVER(MP_calcPixelColorLightShadow);

void MP_calcLightShadowBlendTableSlice(TaskFuncParams task);
void MP_calcLightShadowTableSlice(TaskFuncParams task);
void MP_calcLightShadowSlice(TaskFuncParams task);
void MP_calcLightShadowBlendSlice(TaskFuncParams task);
void MP_calcLightShadowTMiterSlice(TaskFuncParams task);
void MP_calcLightShadowTMiterBlendSlice(TaskFuncParams task);
void MP_calcColorLightShadowTableSlice(TaskFuncParams task);
void MP_calcColorLightShadowSlice(TaskFuncParams task);
void MP_calcColorLightShadowBlendSlice(TaskFuncParams task);

// ---- colour intensity and vibrance -----------------------------------------------

// Strength p[0], mask curve p[1] read at the luminance; layer p[2], area
// masks p[3]. The input is lifted to c / 65535 x 0.999 + 0.001 first, and
// that lifted pixel is also the base of the blend.
MP_COLOUR_DRIVER(MP_calcPixelColorIntensity);
// As intensity, weighed per pixel by saturation and hue distance from orange.
MP_COLOUR_DRIVER(MP_calcPixelColorVibrance);
// As vibrance, with a second saturation weight on top.
MP_COLOUR_DRIVER(MP_calcPixelSmartColorVibrance);

void MP_calcColorIntensityTableSlice(TaskFuncParams task);
void MP_calcColorIntensitySlice(TaskFuncParams task);
void MP_calcColorIntensityBlendSlice(TaskFuncParams task);
void MP_calcColorVibranceTableSlice(TaskFuncParams task);
void MP_calcColorVibranceSlice(TaskFuncParams task);
void MP_calcColorVibranceBlendSlice(TaskFuncParams task);
void MP_calcSmartColorVibranceSlice(TaskFuncParams task);
void MP_calcSmartColorVibranceBlendSlice(TaskFuncParams task);

// ---- channel gradation and tonal adjustment ------------------------------------

// Red, green and blue curves p[0..2], each read at the pixel's luminance as a
// gain on its own channel; layer p[3], area masks p[4]. The logarithmic
// variant draws them through the squared points (the record is only read).
MP_COLOUR_DRIVER(MP_calcPixelColorGradation);
MP_COLOUR_DRIVER(MP_calcPixelLogColorGradation);
// One luminance curve through black, the eight sliders p[0..7] at k / 9 and
// white; layer p[8], area masks p[9].
MP_COLOUR_DRIVER(MP_calcPixelAdjustLuminance);

void MP_calcColorGradationTableSlice(TaskFuncParams task);
void MP_calcColorGradationSlice(TaskFuncParams task);
void MP_calcColorGradationBlendSlice(TaskFuncParams task);
void MP_calcAdjustLuminanceSlice(TaskFuncParams task);
void MP_calcAdjustLuminanceBlendSlice(TaskFuncParams task);

// ---- automatic black and white corrections ---------------------------------------
// The composites run their sub-kernels on a private copy of the record (see
// MP_ColourComposite.h); a sub-kernel without memory or aborted ends them with
// its code and nothing more written.

// The stretch between 0.45 x spread p[0] and 1 minus that; layer p[1], area
// masks p[2]. Reports at half and at the end.
MP_COLOUR_DRIVER(MP_calcPixelWeighedBW);
// Half the stretch between percentiles of all channel values (spread p[0]).
MP_COLOUR_DRIVER(MP_calcPixelHalfWeighedBW);
// White "Weiß" p[0] and its casts p[1..3], black p[4] and its casts p[5..7],
// as gradation passes placed around the median luminance; layer p[8], area
// masks p[9].
MP_COLOUR_DRIVER(MP_calcPixelBWcorrection);
// Haze removal of strength p[0]: weighed stretch, darker highlights, local
// contrast; layer p[1], area masks p[2]. Leaves the progress scale divided by
// 3 and the offset advanced by the scale it had.
MP_COLOUR_DRIVER(MP_calcPixelReduceFog);

void MP_calcWeighedBWHistogramSlice(TaskFuncParams task);
void MP_calcWeighedBWOpacitySlice(TaskFuncParams task);

// ---- luminance composites ----------------------------------------------------------

// A fixed six-point curve of intensity p[0] and compression p[1], then the
// stretch at spread 0; layer p[2], area masks p[3]. The double variant runs
// the curve twice.
MP_COLOUR_DRIVER(MP_calcPixelDynamicLuminance);
MP_COLOUR_DRIVER(MP_calcPixelDoubleDynamicLuminance);
// Flat regions near the luminance of the base colour p[3] pulled towards a
// softened, colour-reduced image: strength p[0], smoothing p[1], brightness
// p[2]; layer p[4], area masks p[5]. Leaves the progress scale halved and
// the offset advanced by the scale.
MP_COLOUR_DRIVER(MP_calcPixelFlattenLuminance);
// The gradation curve bent towards the sampled luminance histogram by
// strength p[0]; layer p[1], area masks p[2]. An image with nothing between
// the darkest and brightest bins comes back as it is.
MP_COLOUR_DRIVER(MP_calcPixelHistogramEqualize);

// The flatness plane F (further[0]) and the grey plane Y (further[1]) of the
// context's source: the 7 x 7 window inside the image.
void MP_calcFlattenLuminanceMaskSlice(TaskFuncParams task);
// The weight table in MP_GrainWeightTable: strength x 16383 at the base
// luminance, falling to 0 at distance `width`.
void MP_calcFlattenLuminanceTable(float baseLuminance, float width, float strength);
void MP_calcFlattenLuminancePowerTableSlice(TaskFuncParams task);
void MP_calcFlattenLuminanceSlice(TaskFuncParams task);

// ---- RGB transform and weighed channels ----------------------------------------------

// Per channel a black point, gamma and white point (p[0..8] in the order
// black, gamma, white for red, green, blue); layer p[9], area masks p[10].
// MP_OUTOFMEMORY (step still reported complete) without its temporary image.
MP_COLOUR_DRIVER(MP_calcPixelRGBTransform);
// Per channel the share p[0..2] of its darkest values cut to black, the rest
// stretched; layer p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelWeighedRGB);

void MP_calcRGBTransformTableSlice(TaskFuncParams task);
void MP_calcRGBTransformSlice(TaskFuncParams task);
void MP_calcWeighedRGBSlice(TaskFuncParams task);

// ---- shadow and light normalisation ----------------------------------------------------

// Black and white levels from the darkest and brightest samples, with one
// pair of strengths p[0], p[1] (levels bent); layer p[2], area masks p[3].
MP_COLOUR_DRIVER(MP_calcPixelBalanceShadowLight);
// The same with a shadow and a light strength per channel p[0..5] (levels as
// measured); layer p[6], area masks p[7].
MP_COLOUR_DRIVER(MP_calcPixelBalanceRGBShadowLight);
// Every how many rows and columns the normalisation samples: 1, 2, 3 or 4 by
// the smaller side (up to 500, 1000, 1500, above).
int MP_calcBalanceSamplingStep(int width, int height);

void MP_calcBalanceShadowLightTableSlice(TaskFuncParams task);
void MP_calcBalanceRGBShadowLightTableSlice(TaskFuncParams task);
void MP_calcBalanceShadowLightSlice(TaskFuncParams task);
void MP_calcBalanceShadowLightBlendSlice(TaskFuncParams task);
void MP_calcBalanceRGBShadowLightBlendSlice(TaskFuncParams task);

// ---- automatic colour corrections ---------------------------------------------------------

// Polarising filter: details p[0], lights p[1], colour p[2]; layer p[3], area
// masks p[4]. Local and soft contrast, light and shadow, their colouring, a
// darkening curve and the measured black and white stretch.
MP_COLOUR_DRIVER(MP_calcPixelPolfilter);
// Pastel colours: strength p[0], detail depth p[1], detail size p[2]; layer
// p[3], area masks p[4]. A grey pixel stays grey.
MP_COLOUR_DRIVER(MP_calcPixelPastell);
// Red, green, blue and luminance curves p[0..3] around the reference colour
// p[6], smoothing p[4], diagram p[5] (from 0.5; images of at least 3 x 3);
// layer p[7], area masks p[8].
MP_COLOUR_DRIVER(MP_calcPixelToneCalibrate);
// Black and white levels from the histograms and per-channel gammas searched
// towards the brightness p[0] in 5..11 runs (p[1], at least one); layer p[2],
// area masks p[3]. Leaves the progress scale divided by the runs.
MP_COLOUR_DRIVER(MP_calcPixelAutoRGBTransform);

void MP_calcPastellSlice(TaskFuncParams task);
// ---- global tone and channel curves -------------------------------------------

// Brightness p[0], contrast p[1] and gamma p[2], weighted by the mask curve
// p[3] at the luminance; layer p[4], area masks p[5].
MP_COLOUR_DRIVER(MP_calcPixelBasicTools);
// Black (p[0], p[2], p[4]: 0..0.499) and white (p[1], p[3], p[5]:
// 0.501..1) of red, green and blue; layer p[6], area masks p[7]. Its tables
// live in the scratch buffer: without one it returns MP_OUTOFMEMORY with
// nothing written. One round, no progress; the caller's record is only read.
MP_COLOUR_DRIVER(MP_calcPixelManualRGBpoint);
// A power per channel from p[0..2] (1 at the centre, 0.005 at the high end,
// 1.995 at the low end); layer p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelGammaColor);
// A normalised S-curve per channel: value p[0], p[2], p[4] (midpoint shift)
// and spread p[1], p[3], p[5] (steepness); layer p[6], area masks p[7].
// Where a spread leaves the curve no range the samples pass through.
MP_COLOUR_DRIVER(MP_calcPixelSigmoidColor);
// Channel factors from the reference colour p[0]; layer p[1], area masks p[2].
MP_COLOUR_DRIVER(MP_calcPixelWhitebalance);
// Temperature p[0] (0.353851852 neutral) as three channel powers, weighted
// by the mask curve p[1] at the luminance; layer p[2], area masks p[3].
MP_COLOUR_DRIVER(MP_calcPixelColorTemperature);
// The axes cyan-red p[0], magenta-green p[1] and yellow-blue p[2] as
// channel powers; layer p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelColorBalance);
// Red-green p[0], red-blue p[1] and green-blue p[2] mixed in that order;
// layer p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelColorExchange);

// The three channel power tables from the context's powers:
// T_c[i] = (i / 65535)^power_c.
void MP_calcRGBPowerTableSlice(TaskFuncParams task);
void MP_calcBasicToolsSlice(TaskFuncParams task);
void MP_calcBasicToolsBlendSlice(TaskFuncParams task);
void MP_calcManualRGBpointTableSlice(TaskFuncParams task);
void MP_calcManualRGBpointSlice(TaskFuncParams task);
void MP_calcManualRGBpointBlendSlice(TaskFuncParams task);
void MP_calcGammaColorSlice(TaskFuncParams task);
void MP_calcGammaColorBlendSlice(TaskFuncParams task);
void MP_calcSigmoidColorTableSlice(TaskFuncParams task);
void MP_calcSigmoidColorSlice(TaskFuncParams task);
void MP_calcSigmoidColorBlendSlice(TaskFuncParams task);
void MP_calcWhitebalanceSlice(TaskFuncParams task);
void MP_calcWhitebalanceBlendSlice(TaskFuncParams task);
void MP_calcColorTemperatureTableSlice(TaskFuncParams task);
void MP_calcColorTemperatureSlice(TaskFuncParams task);
void MP_calcColorTemperatureBlendSlice(TaskFuncParams task);
void MP_calcColorBalanceSlice(TaskFuncParams task);
void MP_calcColorBalanceBlendSlice(TaskFuncParams task);
void MP_calcColorExchangeSlice(TaskFuncParams task);
void MP_calcColorExchangeBlendSlice(TaskFuncParams task);

// ---- exposure value, highlights and chroma balance ------------------------------------

// Exposure p[0] and its fine adjustment p[1] as a gain and gamma; after
// darkening a slight stretch between the image's darkest and brightest
// pixel; layer p[2], area masks p[3]. Its float image lives in the scratch
// buffer: without one it returns MP_OUTOFMEMORY with nothing written.
MP_COLOUR_DRIVER(MP_calcPixelExposureValue);
// Strength p[0], smoothing p[1] and mask contrast p[2] of the highlight
// mask; layer p[3], area masks p[4]. A heap plane and a scratch work image:
// without either MP_OUTOFMEMORY with nothing written. Reports progress after
// each of its four iterations.
MP_COLOUR_DRIVER(MP_calcPixelHighlightRecover);
// Repetitions p[0], strength p[1] and colour p[2]; layer p[3], area masks
// p[4]. Each repetition after the first works on the previous result, in
// place or not. No progress.
MP_COLOUR_DRIVER(MP_calcPixelHighlightProtect);
// Strength p[0], iterations p[1], mask curve p[2] at the luminance; layer
// p[3], area masks p[4]. Progress after every round.
MP_COLOUR_DRIVER(MP_calcPixelBalanceChroma);

void MP_calcExposureValueTableSlice(TaskFuncParams task);
void MP_calcExposureValueFloatSlice(TaskFuncParams task);
void MP_calcExposureValueSlice(TaskFuncParams task);
void MP_calcExposureValueBlendSlice(TaskFuncParams task);
void MP_calcHighlightRecoverTableSlice(TaskFuncParams task);
void MP_calcHighlightRecoverLumSlice(TaskFuncParams task);
void MP_calcHighlightRecoverSlice(TaskFuncParams task);
void MP_calcHighlightProtectSlice(TaskFuncParams task);
void MP_calcBalanceChromaTableSlice(TaskFuncParams task);
void MP_calcBalanceChromaSlice(TaskFuncParams task);
void MP_calcBalanceChromaBlendSlice(TaskFuncParams task);

// ---- hue, saturation and value; hue bands; palette ------------------------------------
// In the model with the hue in degrees (MP_HueConversion.h); exactly grey
// pixels keep saturation 0 and stay grey unless a saturation offset asks.

// Hue p[0], saturation p[1] and value p[2] offsets, mixed in by the mask
// curve p[3] at the luminance; layer p[4], area masks p[5].
MP_COLOUR_DRIVER(MP_calcPixelHSL);
// The same offsets p[0..2] near the picked colour p[4] with tolerance p[3];
// layer p[5], area masks p[6].
MP_COLOUR_DRIVER(MP_calcPixelAdjustHSL);
// Per hue band (red, yellow, green, cyan, blue, violet) p[0..5] a turn of
// the hue, measured on the squared channels; layer p[6], area masks p[7].
MP_COLOUR_DRIVER(MP_calcPixelHueShift);
// The same bands brightened or darkened by p[0..5]; layer p[6], area masks p[7].
MP_COLOUR_DRIVER(MP_calcPixelHueExpose);
// Saturation by likeness to eight reference colours p[0..7]; layer p[8],
// area masks p[9]. The spectrum also moves the value the other way.
MP_COLOUR_DRIVER(MP_calcPixelColorPalette);
MP_COLOUR_DRIVER(MP_calcPixelColorSpectrum);

void MP_calcHSLSlice(TaskFuncParams task);
void MP_calcHSLBlendSlice(TaskFuncParams task);
void MP_calcAdjustHSLSlice(TaskFuncParams task);
void MP_calcAdjustHSLBlendSlice(TaskFuncParams task);
void MP_calcHueShiftTableSlice(TaskFuncParams task);
void MP_calcHueShiftSlice(TaskFuncParams task);
void MP_calcHueShiftBlendSlice(TaskFuncParams task);
void MP_calcHueExposeSlice(TaskFuncParams task);
void MP_calcHueExposeBlendSlice(TaskFuncParams task);
void MP_calcColorPaletteSlice(TaskFuncParams task);
void MP_calcColorPaletteBlendSlice(TaskFuncParams task);
void MP_calcColorSpectrumSlice(TaskFuncParams task);
void MP_calcColorSpectrumBlendSlice(TaskFuncParams task);

// ---- position kernels ------------------------------------------------------------------
// Their effect depends on where a pixel lies, so they always get the whole
// image. Positions are fractions of width and height.

// Vignette of strength p[0], sharpness p[1], aspect p[2] about the position
// p[3], tinted by p[4]; layer p[5], area masks p[6]. A channel whose gain is
// unbounded on a zero term keeps its value.
MP_COLOUR_DRIVER(MP_calcPixelVignette);
// Channel powers by the distance from the position p[3]: centre p[0], edges
// p[1], aspect p[2]; layer p[4], area masks p[5].
MP_COLOUR_DRIVER(MP_calcPixelCenterLight);
// The tint p[3] faded in with the distance from the line p[2], width p[0],
// intensity p[1]; layer p[4], area masks p[5].
MP_COLOUR_DRIVER(MP_calcPixelTiltColor);
// A gamma curve of brightness p[0] faded in with the distance from the line
// p[2] (softness p[1]); layer p[3], area masks p[4].
MP_COLOUR_DRIVER(MP_calcPixelTiltGamma);
// Green p[0], blue p[1] and red p[2] scaled about the centre p[4]; layer
// p[5], area masks p[6]. Works through an RGB48 scratch image: without one
// MP_OUTOFMEMORY with nothing written; an abort skips the copy.
MP_COLOUR_DRIVER(MP_calcPixelChromaticZoom);

void MP_calcVignetteTableSlice(TaskFuncParams task);
void MP_calcVignetteSlice(TaskFuncParams task);
void MP_calcVignetteBlendSlice(TaskFuncParams task);
void MP_calcCenterLightSlice(TaskFuncParams task);
void MP_calcCenterLightBlendSlice(TaskFuncParams task);
void MP_calcTiltColorSlice(TaskFuncParams task);
void MP_calcTiltColorBlendSlice(TaskFuncParams task);
void MP_calcTiltGammaTableSlice(TaskFuncParams task);
void MP_calcTiltGammaSlice(TaskFuncParams task);
void MP_calcTiltGammaBlendSlice(TaskFuncParams task);
void MP_calcChromaticZoomSlice(TaskFuncParams task);
void MP_calcChromaticZoomBlendSlice(TaskFuncParams task);

// ---- neighbourhood kernels and the conversion ------------------------------------

// Local white balance: radius p[0], strength p[1]; layer p[2], area masks
// p[3]. Works through the RGB48 scratch image and a luminance plane on the
// heap: without either MP_OUTOFMEMORY with nothing written; an abort skips
// the copy. A pixel whose grid visits no neighbour keeps its value.
MP_COLOUR_DRIVER(MP_calcPixelLocalWhitebalance);
// Chromatic aberration: radius p[0], strength p[1]; layer p[2], area masks
// p[3]. Works through 8 bytes a pixel of scratch (plane and result).
MP_COLOUR_DRIVER(MP_calcPixelChromaticAberration);
// Colour space conversion: M1 in p[3][0..8] (RGB to XYZ), M2 in p[4][0..8]
// (XYZ to RGB), row-major; no layer, area masks or progress.
MP_COLOUR_DRIVER(MP_calcPixelColorSpaceConversion);

// The local white balance's kernel size ks and grid step, as its driver
// computes them from the record.
struct MP_WhitebalanceSize
{
    int ks, step;
};
MP_WhitebalanceSize MP_localWhitebalanceSize(const MP_Params* params);
// The aberration window's radius: (int)(p[0][0] x 30 x preview x unit), 1..500.
int MP_chromaticAberrationRadius(const MP_Params* params);
// A conversion coefficient (int)(m x 1024), held to the limit below (NaN: 0).
constexpr int32_t MP_COLOR_SPACE_COEFFICIENT_LIMIT = 1 << 20;
int32_t MP_colorSpaceCoefficient(float m);

void MP_calcLocalWhitebalanceTableSlice(TaskFuncParams task);
void MP_calcLocalWhitebalanceSlice(TaskFuncParams task);
void MP_calcLocalWhitebalanceBlendSlice(TaskFuncParams task);
void MP_calcChromaticAberrationTableSlice(TaskFuncParams task);
void MP_calcChromaticAberrationSlice(TaskFuncParams task);
void MP_calcChromaticAberrationBlendSlice(TaskFuncParams task);
void MP_calcColorSpaceConversionSlice(TaskFuncParams task);

// ---- luminance contrast and the relief kernels -----------------------------------

// Luminance contrast: strength p[0], details p[1], brightness p[2], mask
// curve p[3]; layer p[4], area masks p[5]. Works on the destination, which
// gets the source first when the two differ; without its plane on the heap
// MP_OUTOFMEMORY with nothing written.
MP_COLOUR_DRIVER(MP_calcPixelLuminanceContrast);
// Light tuner: radius p[0], light sharpness p[1], light direction p[2];
// layer p[3], area masks p[4]. Reads the record's lx for its footprint; the
// luminance plane takes the scratch buffer (none: MP_OUTOFMEMORY).
MP_COLOUR_DRIVER(MP_calcPixelLightTuner);
// Photo reflector: direction p[0], colour p[1]; layer p[2], area masks p[3].
// Footprint and plane as the light tuner's.
MP_COLOUR_DRIVER(MP_calcPixelAddReflector);

// The relief kernels' footprint rows K as their drivers compute them (1..499).
int MP_lightTunerRows(const MP_Params* params);
int MP_addReflectorRows(const MP_Params* params);

void MP_calcLuminanceContrastPlaneSlice(TaskFuncParams task);
void MP_calcLuminanceContrastSlice(TaskFuncParams task);
void MP_calcLuminanceContrastBlendSlice(TaskFuncParams task);
void MP_calcLightTunerLumSlice(TaskFuncParams task);
void MP_calcLightTunerSlice(TaskFuncParams task);
void MP_calcLightTunerBlendSlice(TaskFuncParams task);
void MP_calcAddReflectorSlice(TaskFuncParams task);
void MP_calcAddReflectorBlendSlice(TaskFuncParams task);


// ---- colour scheme ----------------------------------------------------------------

// The n x n x n colour table (index (b n + g) n + r, three floats) of an RGB48
// reference image: each channel's quantiles partly matched, a power from its
// median, and with mode 2 the hues rare or pale in the reference pulled
// towards grey. False (nothing built) for a null image, n outside 2..64 or a
// failed allocation.
bool MP_calcImagetoLUT(const uint16_t* image, int width, int height, float* table, int n, int mode);
// "Farbschema": the table of the reference texture in slot 950 + int(p0 x 29
// + .05), reshaped by p1..p6, applied by trilinear interpolation; layer p[7],
// area masks p[8]. An empty slot gives the unchanged picture.
MP_COLOUR_DRIVER(MP_calcPixelColorHarmonic);

#undef MP_COLOUR_DRIVER
