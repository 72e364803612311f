#pragma once
// Camera-shake reduction and the adaptive gradient sharpen. The shake kernels
// estimate a blur kernel from the image itself (luminance, per channel, or
// per 2 x 2 block from patch similarity) and push every pixel away from its
// kernel-weighted average; the gradient sharpen averages along a cross that
// follows the gradient of a heavily blurred luminance. All four take the
// common driver arguments, may run in place, and return MP_SUCCESS,
// MP_OUTOFMEMORY (nothing written) or MP_ABORTED.

#include "engine/core/MP_BandRunner.h"
#include "engine/core/MP_Kernel.h"

#include <vector>

#define MP_SHAKE_DRIVER(name)                                                                                \
    int name(int width, int height, const uint16_t* source, uint16_t* destination, int bytesPerPixelIn,     \
             int bytesPerPixelOut, const MP_Params* params)

MP_SHAKE_DRIVER(MP_calcPixelKernelSharpen);
MP_SHAKE_DRIVER(MP_calcPixelKernelRGBSharpen);
MP_SHAKE_DRIVER(MP_calcPixelLocalKernelSharpen);
MP_SHAKE_DRIVER(MP_calcPixelGradientSharpen);

#undef MP_SHAKE_DRIVER

// The luminance plane worker of the shake kernels, also run by kernels of
// other families with their own buffers: TaskFuncParams::context is an
// MP_LumPlaneContext (width, source, lumPlane16, colorMap), and the rows are
// those of MP_calcLumPlane16Weighted.
void MP_calcPixelKernelSharpen_LumPlane(TaskFuncParams t);

// The level sizes of one shake call: sizes[k] = s0 x q^k by repeated
// single-precision multiplication while the next size is at least 1.4;
// `radii` holds the radius of every level that runs (a level whose truncated
// size repeats the previous one is skipped). W is the strength per level.
struct MP_ShakeLevels
{
    std::vector<float> sizes;
    std::vector<int> radii;
    int distinct = 0;
    float strength = 0.0f;
};
MP_ShakeLevels MP_shakeLevelSchedule(int width, int height, const MP_Params* params);

// The neighbour and patch radius of the local shake reduction: trunc(9 p0
// scale + 1.05), limited to the 21 x 21 weight table (1..10).
int MP_localShakeRadius(const MP_Params* params);
// The gradient radius of the gradient sharpen: 1 + trunc(24 p0 scale).
int MP_gradientSharpenRadius(const MP_Params* params);

// The shake kernel of one level after shaping: integer weights 0..255 on the
// 101 x 101 grid (offset (dx, dy) at (dy + 50) x 101 + dx + 50), the row
// extents (a row with right < left is empty), the row sums, their total, the
// first and last non-empty rows and the number m of kept entries.
struct MP_ShakeKernel
{
    static constexpr int R = 50;
    static constexpr int N = 2 * R + 1;
    int radius = 0;
    int kept = 0;
    int weights[N * N] = {};
    int left[N] = {};
    int right[N] = {};
    int rowSum[N] = {};
    int total = 0;
    int firstRow = 0, lastRow = -1;
    int& at(int dx, int dy) { return weights[(dy + R) * N + dx + R]; }
    int at(int dx, int dy) const { return weights[(dy + R) * N + dx + R]; }
};

// Shapes an estimated float grid (same layout, the square of `radius` used)
// into `kernel`: entries below the smallest positive one drop to 0, the rest
// are stretched over the range and raised to gamma, windowed, and those below
// the threshold that keeps the fraction f of the square are dropped.
void MP_shapeShakeKernel(const float* estimate, int radius, float gamma, float fraction, MP_ShakeKernel* kernel);

// The job context of the shake and gradient-sharpen workers. Each driver call
// fills its own; the noise table is the file's one (one driver at a time).
struct MP_ShakeJob
{
    int width = 0;
    int height = 0;
    int radius = 0;          // level radius v, local radius r, gradient radius r
    int sampleStep = 1;      // estimation grid step d
    float strength = 0.0f;   // W (shake), S (gradient)
    float noise = 0.0f;      // n
    float artefact = 0.0f;   // a
    float type = 0.0f;       // estimation plane selector t
    float colour = 0.0f;     // colour correction k (gradient)
    int blendMode = 0;
    float opacity = 1.0f;
    int channel = 0;         // colour shake: 0 red, 1 green, 2 blue
    bool masks = false;      // area masks prepared for this pass
    const uint16_t* source = nullptr;      // RGB48
    uint16_t* destination = nullptr;       // RGB48
    const uint16_t* processed = nullptr;   // final blend: the sharpened image
    const uint16_t* plane = nullptr;       // Grey16 luminance or channel plane
    uint16_t* planeOut = nullptr;          // channel plane pass: the plane it writes
    const uint16_t* mask = nullptr;        // Grey16 detail mask
    const uint16_t* blurred = nullptr;     // Grey16 blurred plane (gradient)
    float* estimate = nullptr;             // 101 x 101 float grid
    const MP_ShakeKernel* kernel = nullptr;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

inline const MP_ShakeJob& MP_shakeJobOf(const TaskFuncParams& t) { return *static_cast<const MP_ShakeJob*>(t.context); }

// The file's noise table T[i] = (1 - n) + n sqrt(i / 65535), filled by the
// table worker.
extern float MP_ShakeNoiseTable[65536];

// Band workers (TaskFuncParams::context is the driver's job context).
void MP_calcPixelKernelSharpen_NoiseLUTSlice(TaskFuncParams t);
void MP_calcPixelKernelSharpen_KernelRows(TaskFuncParams t);
void MP_calcPixelKernelSharpen_Rows(TaskFuncParams t);
void MP_calcPixelKernelSharpen_RowsMasked(TaskFuncParams t);
void MP_calcPixelKernelSharpen_BlendRows(TaskFuncParams t);
void MP_calcPixelKernelRGBSharpen_ChannelPlane(TaskFuncParams t);
void MP_calcPixelKernelRGBSharpen_Rows(TaskFuncParams t);
void MP_calcPixelKernelRGBSharpen_RowsMasked(TaskFuncParams t);
void MP_calcPixelLocalKernelSharpen_Tiles(TaskFuncParams t);
void MP_calcPixelGradientSharpen_Rows(TaskFuncParams t);
void MP_calcPixelGradientSharpen_RowsBlend(TaskFuncParams t);
