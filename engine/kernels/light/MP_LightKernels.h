#pragma once
// The drivers of the light, scene and structure kernels that the dispatcher
// reaches by name, their band workers, and the values the drivers derive from
// their sliders (exposed so that tests can check them).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"
#include "MP_LightStructureKernels.h"

#include <memory>

// Time of day: recolours the image for an hour of the day through three
// 65536-entry tables. Slider p[0] (hour), mask spline p[1], layer p[2],
// area masks p[3].
int MP_calcPixelDaytime(int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelDaytime_LUTSlice(TaskFuncParams task);
void MP_calcPixelDaytime_Slice(TaskFuncParams task);
void MP_calcPixelDaytime_BlendSlice(TaskFuncParams task);

// Season: runs the palette, colour temperature and light/shadow kernels with
// seasonal settings on a temporary image and lays the result over the source.
// Slider p[0] (day of the year), layer p[1], area masks p[2].
int MP_calcPixelYeartime(int width, int height, const uint16_t* source, uint16_t* destination,
                         int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// Rainbow: a circular band of spectral colours added above a centre 0.3
// image heights below the chosen point. Sliders p[0] (intensity), p[1]
// (radius), p[2] (width), p[3] (left cut), p[4] (right end), position p[5],
// layer p[6], area masks p[7]. The table pass fills MP_CurveLUT.
int MP_calcPixelRegenbogen(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelRegenbogen_LUTSlice(TaskFuncParams task);
void MP_calcPixelRegenbogen_Slice(TaskFuncParams task);
void MP_calcPixelRegenbogen_BlendSlice(TaskFuncParams task);

// Lens flare (twenty discs, rings and halos on the line from the light source
// through the image centre) and lens glow (one glow around the source).
// Sliders p[0] (intensity), p[1] (size), p[2] (shape), p[3] (rays), p[4]
// (ray strength), position p[5] (light source), colour p[6], layer p[7], area
// masks p[8].
int MP_calcPixelLensFlare(int width, int height, const uint16_t* source, uint16_t* destination,
                          int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelLensGlow(int width, int height, const uint16_t* source, uint16_t* destination,
                         int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelLensFlare_Slice(TaskFuncParams task);
void MP_calcPixelLensGlow_Slice(TaskFuncParams task);

namespace mp_light {

// The rainbow's colour at spectral position k (0 violet edge .. 22 red edge),
// channels 0..1. A k outside 0..22 (float rounding at the band's edges) is
// held to the table's ends.
void rainbowSpectrum(float k, float rgb[3]);

// The hour of a slider value and what the hour tables give for it.
struct DaytimeSettings
{
    float hour = 0.0f;
    int lower = 0;              // the lower table entry, 0..23
    float light = 0.0f;         // t: the light colour's place on the temperature scale
    float brightness = 0.0f;    // b
    float brightnessExponent = 1.0f; // g
    float kelvin = 0.0f;
    float r = 1.0f, g = 1.0f, b = 1.0f; // the light colour
};
DaytimeSettings daytimeSettings(float slider);
// e = (m - 0.5) x 1.7 + 1 for the image's average luminance m.
float daytimeContrastExponent(float averageLuminance);

// The seasonal settings of a slider value, interpolated between the table's
// seasons.
struct YeartimeSeason
{
    float palette[8] = {}; // red, orange, yellow, green, sky blue, royal blue, purple, magenta
    float temperature = 0.0f;
    float highlights = 0.0f;
};
YeartimeSeason yeartimeSeason(float slider);

// The three colour kernels the season runs, by default the catalogue's
// drivers; tests may replace them to watch what they are handed.
struct YeartimeSteps
{
    MP_KernelDriver palette;
    MP_KernelDriver temperature;
    MP_KernelDriver lightShadow;
};
YeartimeSteps& yeartimeSteps();
YeartimeSteps defaultYeartimeSteps();

} // namespace mp_light

// Water reflection: the rows below a horizon show a rippled, stretched mirror
// image of the rows above it, fading with depth. Sliders p[0] (intensity),
// p[1] (angle: vertical scale), p[2] (ripple), position p[3] (horizon y in
// p[3][1]), layer p[4], area masks p[5]. The workers take vertical strips
// (xstart..xend, all rows), since every output row reads another row.
int MP_calcPixelReflection(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelReflection_Slice(TaskFuncParams task);
void MP_calcPixelReflection_BlendSlice(TaskFuncParams task);

// ---- glow kernels --------------------------------------------------------------

// The direction pass of the glow kernels: rows [ystart, yend) of the field
// (horizontal pull, relative contrast, vertical pull) from the context's
// source, lumplane, radius and the record's footprint.
void MP_calcGlowDirectionSlice(TaskFuncParams task);
// Pixel (x, y) of the context's source (width x height) to position
// x x height + y of dest, for the source rows of the band, and back.
void MP_TransposeRGB48Slice(TaskFuncParams task);
void MP_TransposeBackRGB48Slice(TaskFuncParams task);

// Kirlian glow: strokes of light out of the structure of the smoothed image.
// Sliders p[0] (smoothing), p[1] (length), p[2] (glow), p[3] (original),
// p[4] (base), p[5] (cohesion), p[6] (unrest), colour p[7], layer p[8], area
// masks p[9].
int MP_calcPixelKirlian(int width, int height, const uint16_t* source, uint16_t* destination,
                        int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelKirlian_StrokeSlice(TaskFuncParams task);
void MP_calcPixelKirlian_Slice(TaskFuncParams task);
void MP_calcPixelKirlian_BlendSlice(TaskFuncParams task);

// Soft Kirlian blur and liquify: the mean colour along each pixel's
// streamline. Sliders p[0] (smoothing), p[1] (length), p[2] (cohesion),
// layer p[3], area masks p[4].
int MP_calcPixelSoftKirlian(int width, int height, const uint16_t* source, uint16_t* destination,
                            int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelFluidKirlian(int width, int height, const uint16_t* source, uint16_t* destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelSoftKirlian_FieldSlice(TaskFuncParams task);
void MP_calcPixelFluidKirlian_FieldSlice(TaskFuncParams task);
void MP_calcPixelSoftKirlian_TraceSlice(TaskFuncParams task);
void MP_calcPixelFluidKirlian_TraceSlice(TaskFuncParams task);
void MP_calcPixelSoftKirlian_BlendSlice(TaskFuncParams task);
void MP_calcPixelFluidKirlian_BlendSlice(TaskFuncParams task);

namespace mp_light {

// What the Kirlian glow derives from its sliders.
struct KirlianSettings
{
    float decay = 0.0f;
    float strokeweight = 0.0f;
    float target = 0.0f; // G: the brightest deposit after normalisation
    float intensity = 0.0f;
    float wind = 0.0f;
    float steering = 0.0f;
    float unrest = 0.0f;
    float colr = 0.0f, colg = 0.0f, colb = 0.0f;
};
KirlianSettings kirlianSettings(const MP_Params* params);
// The record of the edge-preserving pre-smoothing, a copy of the operator's.
std::unique_ptr<MP_Params> kirlianSmoothingRecord(const MP_Params* params);
// The noise pairs of `pixels` pixels from the fixed seed.
void kirlianNoiseField(int16_t* field, size_t pixels);

// What the soft Kirlian blur and liquify derive from their sliders.
struct SmearSettings
{
    int length = 1;        // L, samples per streamline
    float cohesion = 0.0f; // c, -1..1
};
SmearSettings smearSettings(const MP_Params* params);

} // namespace mp_light
