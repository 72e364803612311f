/*
 * Runs a caller's slice function over all MP_LUT_SIZE table entries in one pass, with at least one
 * band.
 */
#include "MP_GeometryConventions.h"

#include "engine/core/MP_BandRunner.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>

namespace mp_geometry {

void fillSineTable(MP_TaskFunc slice, int bands)
{
    TaskFuncParams task;
    MP_MT_RunSinglePass(slice, &task, MP_LUT_SIZE, std::max(1, bands));
}

} // namespace mp_geometry
