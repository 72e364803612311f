#pragma once
// The plain rows of a kernel whose stored result depends on one channel value
// and constants (private to this folder): its table pass writes the finished
// 16-bit result of every value into MP_ChannelTables16 with the arithmetic of
// its per-pixel form, and the rows only look the samples up, so the result
// is the per-pixel form's bit for bit.

#include "MP_ColourFrame.h"

#include "engine/steps/MP_LUT.h"

namespace mp_colour {

// Off only for comparisons with the per-pixel forms.
inline bool channelTables16Enabled = true;

// Each sample v of channel c becomes MP_ChannelTables16[c][v].
inline void channelTable16Rows(TaskFuncParams t)
{
    const uint16_t* tr = MP_ChannelTables16[0];
    const uint16_t* tg = MP_ChannelTables16[1];
    const uint16_t* tb = MP_ChannelTables16[2];
    plainRows(t, [tr, tg, tb](const uint16_t* src, uint16_t* dst) {
        const uint16_t r = tr[src[0]], g = tg[src[1]], b = tb[src[2]];
        dst[0] = r;
        dst[1] = g;
        dst[2] = b;
    });
}

// The same where all three channels share table 0.
inline void sharedTable16Rows(TaskFuncParams t)
{
    const MP_KernelJobContext& c = contextOf(t);
    const size_t first = size_t(t.ystart) * size_t(c.width) * 3;
    const size_t samples = size_t(t.yend - t.ystart) * size_t(c.width) * 3;
    const uint16_t* table = MP_ChannelTables16[0];
    const uint16_t* src = c.source + first;
    uint16_t* dst = c.destination + first;
    for (size_t i = 0; i < samples; ++i)
        dst[i] = table[src[i]];
}

} // namespace mp_colour
