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

// Lightning: a wandering, forking bolt along the line p[6], added as light
// with an aura. Sliders p[0] (width), p[1] (energy), p[2] (forking), p[3]
// (aura), p[4] (dynamics), p[5] (variation), colour p[7], layer p[8], area
// masks p[9] (they thin the streaks).
int MP_calcPixelFlash(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                      int bytesPerPixelOut, const MP_Params* params);
// One streak from (x, y) along (dx, dy) and, recursively, its forks, into the
// light buffer (three floats per pixel).
void MP_calcFlashStreak(float* light, int main, float D, float W, float E, float L, float c0, float g, float x,
                        float y, float dx, float dy, float R, float G, float B, int width, int height,
                        const MP_Params* params);
void MP_calcPixelFlash_AddSlice(TaskFuncParams task);
void MP_calcPixelFlash_BlendSlice(TaskFuncParams task);

// Starry sky: stars replace the dark, sky-coloured photograph above the
// horizon. Sliders p[0] (density), p[1] (size), p[2] (sky sharpness),
// horizon position p[3], sky colour p[4], layer p[5], area masks p[6].
int MP_calcPixelStars(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                      int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelStars_LUTSlice(TaskFuncParams task);
void MP_calcPixelStars_Slice(TaskFuncParams task);
void MP_calcPixelStars_BlendSlice(TaskFuncParams task);

// Fog band: textured fog along the line p[4], from the 8-bit fog texture in
// slot 520 + trunc(p[0] x 7 + 0.05). Sliders p[0] (type), p[1] (width), p[2]
// (density), p[3] (structure), colour p[5], layer p[6], area masks p[7].
int MP_calcPixelTiltFog(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                        int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelTiltFog_Slice(TaskFuncParams task);
void MP_calcPixelTiltFog_BlendSlice(TaskFuncParams task);

namespace mp_light {
// The fog texture's slot, 520..527.
int fogTextureSlot(const MP_Params* params);
// The pixels of an 8-bit RGB texture slot of at least the given size, or
// null when the slot is empty or of another form.
const uint8_t* sceneTexture8(int slot, int minWidth, int minHeight);
} // namespace mp_light

// Moon: a shaded, tinted disc of the moon texture in slot 1 with a glow,
// added as light. Sliders p[0] (size), p[1] (phase), p[2] (intensity), p[3]
// (colour), p[4] (glow), position p[5], layer p[6], area masks p[7].
int MP_calcPixelMoon(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                     int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelMoon_DiscSlice(TaskFuncParams task);
void MP_calcPixelMoon_GlowSlice(TaskFuncParams task);
void MP_calcPixelMoon_Slice(TaskFuncParams task);
void MP_calcPixelMoon_BlendSlice(TaskFuncParams task);

namespace mp_light {
// The moon's tint for c = "Farbe" x 2: white, over (255, 240, 96) at 1, to
// (255, 96, 32) at 2, as fractions of 255.
void moonTint(float c, float tint[3]);
} // namespace mp_light

// Rain: slanted grey streaks wrapping around the image. Sliders p[0]
// (density), p[1] (length), p[2] (direction), p[3] (transparency), layer
// p[4], area masks p[5]. The draw worker draws the drops of the group in the
// band index field.
int MP_calcPixelRain(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                     int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelRain_DrawSlice(TaskFuncParams task);

namespace mp_light {
struct RainSettings
{
    int count = 0;       // N drops
    float length = 1.0f; // L
    float slant = 0.0f;  // s, columns per row
};
RainSettings rainSettings(int width, int height, const MP_Params* params);
// The column group of a drop: 0..3 (quarters), 10, 11 (halves) or -1.
int rainGroup(int width, float x, float length);
} // namespace mp_light

// Snow: ten layers of flakes from the RGB48 sprite atlas of slot 32 (at least
// 576 x 640). Sliders p[0] (density), p[1] (size), p[2] (intensity), layer
// p[3], area masks p[4].
int MP_calcPixelSnow(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                     int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelSnow_DrawSlice(TaskFuncParams task);

namespace mp_light {
// Flakes per layer, n = trunc((p[0] x 0.99 + 0.01) x 40000 x psf).
int snowFlakesPerLayer(const MP_Params* params);
// The atlas of slot 32 and its width, or null when the slot holds no RGB48
// picture of at least 576 x 640.
const uint16_t* snowAtlas(int& stride);
} // namespace mp_light

// Polar light: a curtain of light strokes hanging from the line p[4].
// Sliders p[0] (intensity), p[1] (height), p[2] (fluctuation), p[3]
// (variant), colour p[5], layer p[6], area masks p[7].
int MP_calcPixelPolarLight(int width, int height, const uint16_t* source, uint16_t* destination,
                           int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelPolarLight_DrawSlice(TaskFuncParams task);

namespace mp_light {
// The nine wave factors f1..f9 of a "Variante" value.
void polarFrequencies(float variant, float f[9]);
} // namespace mp_light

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

// Fire: flames rise from the structure of a contrast-enhanced copy. Sliders
// p[0] (flames), p[1] (length, hidden), p[2] (heat), p[3] (aura), p[4]
// (wind), p[5] (cohesion), p[6] (unused), colour p[7], layer p[8], area
// masks p[9].
int MP_calcPixelFire(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                     int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelFire_StrokeSlice(TaskFuncParams task);
void MP_calcPixelFire_Slice(TaskFuncParams task);
void MP_calcPixelFire_BlendSlice(TaskFuncParams task);

// Smoke: paths of density rise and swirl from the structure of a
// contrast-enhanced copy. Sliders p[0] (smoothing), p[1] (unused), p[2]
// (density), p[3] (wind), p[4] (cohesion), p[5] (swirl), p[6] (variation),
// colour p[7], layer p[8], area masks p[9].
int MP_calcPixelSmoke(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                      int bytesPerPixelOut, const MP_Params* params);
void MP_calcPixelSmoke_StrokeSlice(TaskFuncParams task);
void MP_calcPixelSmoke_BlendSlice(TaskFuncParams task);

namespace mp_light {

// What fire derives from its sliders.
struct FireSettings
{
    float decay = 0.0f;
    float strokeweight = 0.0f;
    float target = 0.0f;         // G: the brightest flame value after normalisation
    float flameIntensity = 0.0f; // weight of the flame pass
    float auraIntensity = 0.0f;  // weight of the aura pass
    float wind = 0.0f;
    float steering = 0.0f; // k
    float colr = 0.0f, colg = 0.0f, colb = 0.0f;
};
FireSettings fireSettings(const MP_Params* params);
// The aura's blur radius a = trunc(sqrt(psf) x (height + width) x 0.2).
int fireAuraRadius(int width, int height, float psf);

// What smoke derives from its sliders.
struct SmokeSettings
{
    float strokeweight = 0.0f;
    float decay = 0.0f;
    float wind = 0.0f;
    float pull = 0.0f;  // k
    float swirl = 0.0f; // s
    int reseeds = 9;    // V
};
SmokeSettings smokeSettings(const MP_Params* params);
// The six swirl frequencies G1..G6 after the reseedings.
void smokeFrequencies(const SmokeSettings& s, int width, int height, float g[6]);
// Set by tests: the wave table's allocation fails, the swirl is computed
// directly.
bool& smokeWaveTableFault();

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
