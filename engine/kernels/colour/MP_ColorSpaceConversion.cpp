// Colour space conversion: every pixel through two 3 x 3 matrices, RGB to
// XYZ and XYZ to the target RGB, in fixed point (coefficients in 1/1024
// steps). The exposure pre-pass passes the matrices of the loaded image's
// colour space; there is no layer, area mask or progress.
#include "MP_ColourFrame.h"
#include "MP_ColourKernels.h"

#include <algorithm>
#include <cmath>

using namespace mp_colour;

int32_t MP_colorSpaceCoefficient(float m)
{
    // (int)(m x 1024) truncated; a record may hold anything, so the value is
    // held to +-2^20 (NaN gives 0), which keeps every sum within 64 bits.
    const float v = m * 1024.0f;
    constexpr float limit = float(MP_COLOR_SPACE_COEFFICIENT_LIMIT);
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(v, -limit, limit));
}

void MP_calcColorSpaceConversionSlice(TaskFuncParams t)
{
    int64_t a[9], b[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = MP_colorSpaceCoefficient(t.params->p[3][i]);
        b[i] = MP_colorSpaceCoefficient(t.params->p[4][i]);
    }
    plainRows(t, [&a, &b](const uint16_t* src, uint16_t* dst) {
        const int64_t R = src[0], G = src[1], B = src[2];
        const int64_t X = (a[0] * R + a[1] * G + a[2] * B) >> 8;
        const int64_t Y = (a[3] * R + a[4] * G + a[5] * B) >> 8;
        const int64_t Z = (a[6] * R + a[7] * G + a[8] * B) >> 8;
        dst[0] = storeFixed((b[0] * X + b[1] * Y + b[2] * Z) >> 12);
        dst[1] = storeFixed((b[3] * X + b[4] * Y + b[5] * Z) >> 12);
        dst[2] = storeFixed((b[6] * X + b[7] * Y + b[8] * Z) >> 12);
    });
}

int MP_calcPixelColorSpaceConversion(int width, int height, const uint16_t* source, uint16_t* destination, int,
                                     int, const MP_Params* params)
{
    if (!hasPixels(width, height))
        return MP_SUCCESS;
    beginJob(width, height, source, destination, params);
    return runRowPasses(MP_calcColorSpaceConversionSlice, MP_ProgressCadence::Never);
}
