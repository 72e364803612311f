/*
 * Computes the strip layout and the cut choice of the kernel runner as plain integer and double
 * arithmetic, with no device involved.
 */
#include "MP_StripPlan.h"

#include "engine/core/MP_Types.h"

#include <algorithm>

int MP_stripCount(int height)
{
    return height > 0 ? (height + MP_KERNELSTRIPE_HEIGHT - 1) / MP_KERNELSTRIPE_HEIGHT : 0;
}

MP_Strip MP_planStrip(int s, int height, int R)
{
    MP_Strip strip;
    strip.outputRow = s * MP_KERNELSTRIPE_HEIGHT;
    strip.computeRows = std::min(MP_KERNELSTRIPE_HEIGHT, height - strip.outputRow);
    // With strips of 500 rows, height 1200, R 8 and s 2: output 1000, compute min(500, 200) = 200,
    // upload from 992 to min(1200, 1208), so 208 rows, computed from block row 8.
    strip.uploadRow = std::max(0, strip.outputRow - R);
    const int end = std::min(height, strip.outputRow + strip.computeRows + R);
    strip.uploadRows = end - strip.uploadRow;
    strip.computeRow = strip.outputRow - strip.uploadRow;
    return strip;
}

MP_Cut MP_chooseCut(int mode, bool geometryKernel, int width, int height, int bytesPerPixelIn,
                    int bytesPerPixelOut, int R, double allocationLimit)
{
    // The product is formed in double, so large images cannot overflow int.
    const double bytes = double(bytesPerPixelIn + bytesPerPixelOut) * double(width) * double(height);
    if (height < R + MP_KERNELSTRIPE_HEIGHT || geometryKernel || bytes < 0.9 * allocationLimit)
        return MP_Cut::Whole;
    const bool opencl = mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU;
    return (opencl && R <= MP_MAX_KERNEL_HEIGHT) ? MP_Cut::Strips : MP_Cut::Cpu;
}
