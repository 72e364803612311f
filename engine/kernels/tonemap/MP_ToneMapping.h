#pragma once
// The tone-mapping kernels: ten local operators that compare each pixel with
// an edge-following (bilateral) mean of its surroundings, and the two
// multi-scale retinex kernels. All take the common driver arguments and
// return MP_SUCCESS, MP_OUTOFMEMORY (nothing written to the destination) or
// MP_ABORTED (the abort flag stopped the row passes).

#include "engine/core/MP_Kernel.h"

#define MP_TONEMAP_DRIVER(name)                                                                              \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_TONEMAP_DRIVER(MP_calcPixelTMmeandiff);
MP_TONEMAP_DRIVER(MP_calcPixelTMmeanlog);
MP_TONEMAP_DRIVER(MP_calcPixelTMmeanlin);
MP_TONEMAP_DRIVER(MP_calcPixelTMmeanexp);
MP_TONEMAP_DRIVER(MP_calcPixelTMfattal);
MP_TONEMAP_DRIVER(MP_calcPixelTMintense);
MP_TONEMAP_DRIVER(MP_calcPixelTMgradlum);
MP_TONEMAP_DRIVER(MP_calcPixelTMconstgradlum);
MP_TONEMAP_DRIVER(MP_calcPixelTMsigmoid);
MP_TONEMAP_DRIVER(MP_calcPixelTMlummeangrad);
MP_TONEMAP_DRIVER(MP_calcPixelRetinex);
MP_TONEMAP_DRIVER(MP_calcPixelLumRetinex);
// The iterative tone mapping: local passes alternating with soft-detail
// (contrast) or soft-contrast (brilliance) passes; CPU only.
MP_TONEMAP_DRIVER(MP_calcPixelTMitercontrast);
MP_TONEMAP_DRIVER(MP_calcPixelTMiterbrillance);

#undef MP_TONEMAP_DRIVER

// Which row pass the last local tone-mapping call ran: 0 none yet, 1 the
// 3 x 3 pass, 2 the general pass, 3 the blend pass.
enum class MP_TMRowPass { None = 0, Rows3x3 = 1, General = 2, Blend = 3 };
MP_TMRowPass MP_TMLastRowPass();

// Whether the general pass may take the AVX2 walk on machines that have it
// (on by default). Both walks give the same images; off serves comparisons.
void MP_TMSetVectorWalk(bool on);

// The aligned radius B and loop step L a local tone-mapping call derives from
// its record (radius slider p[0][0], preview and unit factors, loop step).
struct MP_TMRadius
{
    int radius = 1;
    int loopStep = 1;
};
MP_TMRadius MP_TMcalcRadius(const MP_Params* params);

// ---- the retinex building blocks -----------------------------------------

// Coefficients of one scale of the recursive Gaussian.
struct MP_GaussCoefs
{
    double B = 1.0;
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double b3 = 0.0;
};
MP_GaussCoefs MP_calcGaussCoefs(double sigma);

// sigma_j = 2 + (s / 2) (j / max(1, n - 1))^2 with s = int(max(w, h) / 20)
// limited to 20..250; n is limited to 1..5. Returns the number of scales.
int MP_calcRetinexScales(int width, int height, int n, float* sigmas);

// Filters one line of m samples (stride apart) in place through the
// forward and backward passes; w1 and w2 hold m + 3 values each. The filter
// runs in double precision so that wide scales keep a constant line constant.
void MP_RecursiveGaussLineStrided(float* line, int m, ptrdiff_t stride, const MP_GaussCoefs& c, double* w1,
                                  double* w2);

// What a retinex call derives from its record: the scale count (p[0][0]), the
// mixing strength (p[1][0]) and the stretch width d (p[2][0]) with the bounds
// 20 - 3d and 20 + 3d that are stretched onto 0..65535.
struct MP_RetinexSettings
{
    int scales = 1;
    float mixStrength = 0.0f;
    float stretch = 1.0f;
    float stretchLow = 0.0f;
    float stretchHigh = 0.0f;
};
MP_RetinexSettings MP_retinexSettings(const MP_Params* params, bool luminance);
