#pragma once
// The three per-channel float tables of the channel curves (private to this
// folder): where they live, the power-table worker that fills them, and the
// row walks that read each channel through its own table.

#include "MP_ChannelTables16.h"
#include "MP_ColourFrame.h"

#include "engine/steps/MP_LUT.h"

namespace mp_colour {

// T_R, T_G and T_B: engine tables, valid from a kernel's table pass to the
// end of its row passes.
inline float* const channelTableOf[3] = {MP_SharedLUT, MP_CurveLUT, MP_SharedFloatTable3};

// The plain rows: each channel value v becomes T_c[v], clamped to 0..1; an
// entry that is not a number keeps the source sample.
inline void channelTablePlainRows(const TaskFuncParams& t)
{
    const float* tr = channelTableOf[0];
    const float* tg = channelTableOf[1];
    const float* tb = channelTableOf[2];
    plainRows(t, [tr, tg, tb](const uint16_t* src, uint16_t* dst) {
        dst[0] = storeUnit(tr[src[0]], src[0]);
        dst[1] = storeUnit(tg[src[1]], src[1]);
        dst[2] = storeUnit(tb[src[2]], src[2]);
    });
}

// The plain rows' stores of every value into MP_ChannelTables16, for
// channelTable16Rows: storeUnit(T_c[v], v) as the plain rows store it.
inline void channelTables16Slice(TaskFuncParams t)
{
    for (int ch = 0; ch < 3; ++ch) {
        const float* table = channelTableOf[ch];
        for (int v = t.ystart; v < t.yend; ++v)
            MP_ChannelTables16[ch][v] = storeUnit(table[v], uint16_t(v));
    }
}

// The blending rows with T_c[v] as the effect (the source value where the
// entry is not a number).
inline void channelTableBlendRows(const TaskFuncParams& t)
{
    blendRows(t, [](const float s[3], float e[3], const uint16_t* src) {
        for (int i = 0; i < 3; ++i) {
            const float v = channelTableOf[i][src[i]];
            e[i] = v == v ? v : s[i];
        }
    });
}

} // namespace mp_colour
