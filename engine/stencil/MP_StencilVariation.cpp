/*
 * Produces a local-variation view of a 16-bit RGB image. A grey plane is box-blurred, and each
 * pixel's root-mean-square difference to its eight neighbours is shaped by a power curve and
 * blended over the input. The result is then stretched to the full range by the automatic black
 * and white point. Each stage runs as row bands over the UI thread count, and MP_CurveLUT is
 * shared state that must be filled before the variation pass reads it.
 */
#include "MP_Stencil.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/pixels/MP_Statistics.h"
#include "engine/steps/MP_BoxBlur.h"
#include "engine/steps/MP_LUT.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace mp_stencil_variation {

struct GreyJob
{
    const uint16_t* input;
    int16_t* grey;
    int width;
};

// (R + 2G + B) >> 3: 0..32767, so the plane fits the signed blur.
void GreyRows(const GreyJob& job, int first, int end)
{
    for (int y = first; y < end; ++y)
        for (int x = 0; x < job.width; ++x) {
            const size_t p = size_t(y) * size_t(job.width) + size_t(x);
            const uint16_t* c = job.input + p * 3;
            // White (65535, 65535, 65535) gives (65535 + 131070 + 65535) >> 3 = 32767, the top of
            // the range.
            job.grey[p] = int16_t((int(c[0]) + 2 * int(c[1]) + int(c[2])) >> 3);
        }
}

struct CurveJob
{
    float exponent;
};

void CurveEntries(const CurveJob& job, int first, int end)
{
    // Entry i is (i / 65535) raised to the exponent and scaled back, so an exponent below 1 lifts
    // small values: with 0.6, entry 6554 (0.1) becomes about 16460.
    for (int i = first; i < end; ++i)
        MP_CurveLUT[i] = std::pow(float(i) / 65535.0f, job.exponent) * 65535.0f;
}

struct VariationJob
{
    const int16_t* grey;
    const uint16_t* input;
    uint16_t* output;
    int width, height, beta;
};

void VariationRows(const VariationJob& job, int first, int end)
{
    // For grey values in 0..32767, the eight squared differences total at most 8 · 32767², so sum
    // * norm stays within 0..1 and v within 0..65535.
    const float norm = 1.0f / (8.0f * 32767.0f * 32767.0f);
    for (int y = first; y < end; ++y)
        for (int x = 0; x < job.width; ++x) {
            const float g = float(job.grey[size_t(y) * size_t(job.width) + size_t(x)]);
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // Neighbours past the border clamp onto the border row or column, so at an
                    // edge some differences are taken against the pixel itself and add zero.
                    const int nx = std::clamp(x + dx, 0, job.width - 1);
                    const int ny = std::clamp(y + dy, 0, job.height - 1);
                    const float d = g - float(job.grey[size_t(ny) * size_t(job.width) + size_t(nx)]);
                    sum += d * d;
                }
            const float v = std::sqrt(sum * norm) * 65535.0f;
            const int t = int(MP_CurveLUT[std::clamp(int(v), 0, 65535)]);
            const size_t p = (size_t(y) * size_t(job.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                job.output[p + size_t(c)] =
                    uint16_t(((256 - job.beta) * int(job.input[p + size_t(c)]) + job.beta * t) >> 8);
        }
}

// The Part's bands: band k of P ends at min(k * n / P, n); empty bands are
// not started.
template <typename Job, void (*Rows)(const Job&, int, int)>
void RunVariationBands(const Job& job, int n)
{
    MP_RunViewBands<Job, Rows>(job, 0, n, MP_UI_GetThreadCount());
}

} // namespace mp_stencil_variation

void MP_StencilShowVariation(float intensity, int width, int height, const uint16_t* input, uint16_t* output)
{
    using namespace mp_stencil_variation;
    // Invalid input leaves output untouched.
    if (!input || !output || width <= 0 || height <= 0)
        return;
    std::vector<int16_t> grey(size_t(width) * size_t(height)), blurred(grey.size());
    RunVariationBands<GreyJob, GreyRows>(GreyJob{input, grey.data(), width}, height);
    // A box of half-width 3, applied twice.
    MP_MT_BlurShortBuffer(6, 2, width, height, grey.data(), blurred.data(), 2, 2);
    // The exponent is 2(0.8 − 0.5 · intensity): 1.6 at intensity 0 and 0.6 at intensity 1.
    RunVariationBands<CurveJob, CurveEntries>(CurveJob{2.0f * (0.8f - 0.5f * intensity)}, 65536);
    // The curve value's blend weight in 1/256 steps runs from 245 at intensity 0 to 256 at
    // intensity 1, where the input drops out entirely.
    const int beta = int(256.0f * (0.96f + 0.04f * intensity));
    RunVariationBands<VariationJob, VariationRows>(VariationJob{blurred.data(), input, output, width, height, beta},
                                                   height);

    // Stretched to the full range.
    MP_Params params;
    // Every field the stretch is not given below stays zero.
    std::memset(&params, 0, sizeof params);
    params.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    MP_GetLuminanceMinMax(float(width), float(height), output, &params.lummin, &params.lummax);
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = 0.0f;
    params.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(width, height, output, output, 6, 6, &params);
}
