#pragma once
// The 3 x 3 median denoise ("Entrauschen (Median)") and the iterative
// gap-fill filter ("Entrauschen (Gap Fill)") that shares its nine-value
// median and window rule. Both take the common driver arguments, may run in
// place and return MP_SUCCESS, MP_OUTOFMEMORY (nothing written, nothing left
// allocated) or MP_ABORTED (the destination keeps what it held).

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

int MP_calcPixelDeNoiseMedian(int width, int height, const uint16_t* source, uint16_t* destination,
                              int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);
int MP_calcPixelDeNoiseGapfill(int width, int height, const uint16_t* source, uint16_t* destination,
                               int bytesPerPixelIn, int bytesPerPixelOut, const MP_Params* params);

// Their band workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelDeNoiseMedian_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseMedian_RowsBlend(TaskFuncParams t);
void MP_calcPixelDeNoiseMedian_RowsPano(TaskFuncParams t);
void MP_calcPixelDeNoiseMedian_RowsBlendPano(TaskFuncParams t);
void MP_calcPixelDeNoiseGapfill_Rows(TaskFuncParams t);
void MP_calcPixelDeNoiseGapfill_RowsPano(TaskFuncParams t);
void MP_calcPixelDeNoiseGapfill_RowsMasked(TaskFuncParams t);
void MP_calcPixelDeNoiseGapfill_RowsMaskedPano(TaskFuncParams t);
void MP_calcPixelDeNoiseGapfill_BlendRows(TaskFuncParams t);

// The number of gap-fill passes of an "Iterationen" position: 1..10.
int MP_gapfillPasses(float position);

// Whether the median runs take their AVX2 lanes on machines that have them
// (on by default). Both give the same images; off serves comparisons.
void MP_DNSetMedianLanes(bool on);
