#pragma once
// The iterative tone mapping: the driver shared by its two kernels, the local
// pass it repeats, its final mask-curve mix, and the table through which it
// reaches its two sub-passes (replaceable by tests that record the records).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Params.h"

#include <cstdint>

enum class MP_TMiterVariant { Contrast, Brilliance };

// Allocates the working image, grey plane, colour map and blur temporary once,
// then per iteration runs a local pass and the variant's sub-pass, mixes the
// result with the source by the operator's mask curve and lays it over the
// source by its layer mode, opacity and area masks. MP_OUTOFMEMORY (nothing
// written, no progress) when a buffer cannot be had; MP_ABORTED when the abort
// flag stopped it (no further iteration starts).
int MP_calcPixelTMiter(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,
                       int bytesPerPixelOut, const MP_Params* params, MP_TMiterVariant variant);

// One local tone-mapping pass of the frame on the caller's grey plane and
// colour map (width x height and width x height x 3 16-bit values); input may
// be the output. -1 when either buffer is missing.
int MP_calcPixelTMiter_LocalPass(int width, int height, const uint16_t* input, uint16_t* output,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                 uint16_t* luminance, uint16_t* colourMap);
// Its row workers (blend, general, 3 x 3) and its table worker.
void MP_calcPixelTMiter_LocalRowsBlend(TaskFuncParams task);
void MP_calcPixelTMiter_LocalRows(TaskFuncParams task);
void MP_calcPixelTMiter_LocalRows3x3(TaskFuncParams task);
void MP_calcPixelTMiter_LocalTables(TaskFuncParams task);

// Mixes the working image with the source by the mask curve of p[5] over the
// source pixel's luminance; nothing when all six curve values exceed 0.999.
void MP_calcPixelTMiter_CurveMix(int width, int height, const uint16_t* source, uint16_t* working,
                                 const MP_Params* params);
void MP_calcPixelTMiter_CurveMixRows(TaskFuncParams task);

// The sub-passes the driver calls (the blur family's in-place passes).
using MP_TMiterSubPass = int (*)(int width, int height, const uint16_t* source, uint16_t* image,
                                 int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params,
                                 int16_t* plane, uint16_t* colourMap, int16_t* temporary);
struct MP_TMiterSubPasses
{
    MP_TMiterSubPass softDetail = nullptr;   // contrast variant
    MP_TMiterSubPass softContrast = nullptr; // brilliance variant
};
// Tests only: replaces the table (null restores the real passes).
void MP_TMiterSetSubPassesForTest(const MP_TMiterSubPasses* passes);
