#pragma once
// A kernel runner for the post-processing run's tests that records every pass
// (name, device flags, progress span, the first rows of the record, engine
// state) and acts like a kernel: it adds g_step to every sample (mask kernels
// close the left half of the accumulated mask instead), honours the abort
// flag as the engine's runner does, and can stop or fail a chosen pass.

#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pprecord {
constexpr int RECORDED_ROWS = 11;
constexpr int RECORDED_VALUES = 16;

struct Call
{
    std::string kernel;
    bool upload;
    bool download;
    int step;
    float offset;
    float scale;
    float p00, p10, p20, p30, p40;
    float p31;
    int optionBits;
    int panorama;
    int forceMode;
    bool fromImage; // source is the working buffer
    std::array<std::array<float, RECORDED_VALUES>, RECORDED_ROWS> rows;
    float engineLum[3]; // the engine's luminance weights during the pass
    float recordLum[3]; // the record's
    bool maskBuffers;   // the engine's mask buffers exist during the pass

    float at(int row, int value = 0) const { return rows[size_t(row)][size_t(value)]; }
};

inline std::vector<Call> g_calls;
inline int g_abortAtCall = -1; // 1-based call number that is stopped half-way
inline int g_failAtCall = -1;  // 1-based call number that fails without writing
inline uint16_t g_step = 1;    // what one recorded pass adds to every sample

inline void reset()
{
    g_calls.clear();
    g_abortAtCall = -1;
    g_failAtCall = -1;
    g_step = 1;
}

inline int recorder(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination, int, int,
                    MP_Params* p, int step, float offset, float scale, bool upload, bool download)
{
    if (MP_UI_GetAbort())
        return MP_ABORTED;
    Call call{kernel,
              upload,
              download,
              step,
              offset,
              scale,
              p->p[0][0],
              p->p[1][0],
              p->p[2][0],
              p->p[3][0],
              p->p[4][0],
              p->p[3][1],
              MP_UI_GetOptionBits(),
              MP_UI_GetPanoramaMode(),
              MP_UI_GetCalcForceMode(),
              source == destination,
              {},
              {},
              {p->lumr, p->lumg, p->lumb},
              MP_UI_GetMaskBuffer() != nullptr};
    for (int r = 0; r < RECORDED_ROWS; ++r)
        for (int v = 0; v < RECORDED_VALUES; ++v)
            call.rows[size_t(r)][size_t(v)] = p->p[r][v];
    MP_UI_GetLuminanceWeights(&call.engineLum[0], &call.engineLum[1], &call.engineLum[2]);
    g_calls.push_back(call);
    if (int(g_calls.size()) == g_failAtCall)
        return MP_OUTOFMEMORY;
    const size_t row = size_t(width) * 3;
    if (MP_isMaskKernel(kernel))
    {
        uint16_t* mask = MP_UI_GetMaskBuffer();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width / 2; ++x)
                mask[size_t(y) * size_t(width) + size_t(x)] = 0;
        return MP_SUCCESS;
    }
    const bool abortHere = int(g_calls.size()) == g_abortAtCall;
    const int rows = abortHere ? height / 2 : height;
    for (size_t i = 0; i < size_t(rows) * row; ++i)
        destination[i] = uint16_t(source[i] + g_step);
    if (abortHere)
    {
        MP_UI_SetAbort(1);
        return MP_ABORTED;
    }
    return MP_SUCCESS;
}

inline std::vector<std::string> kernels()
{
    std::vector<std::string> out;
    for (const Call& c : g_calls)
        out.push_back(c.kernel);
    return out;
}
} // namespace pprecord
