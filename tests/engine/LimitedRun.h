#pragma once
// Runs a kernel by name with the address space limited to `headroom` bytes
// above what is in use, the scratch block released and the heap trimmed
// first, the destination refilled with 7 before each try. Memory another
// library's threads map for a moment while the limit is set widens it; such a
// run succeeds and is tried again, up to five times. False in *limited when
// the limit cannot be lowered here.
#include "engine/core/MP_Buffers.h"
#include "AddressSpaceLimit.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

inline int runWithHeadroom(const char* kernel, int w, int h, const std::vector<uint16_t>& src,
                           std::vector<uint16_t>& dst, const MP_Params& p, size_t headroom, bool* limited)
{
    int r = MP_SUCCESS;
    *limited = true;
    for (int attempt = 0; attempt < 5 && r == MP_SUCCESS; ++attempt) {
        std::fill(dst.begin(), dst.end(), uint16_t(7));
        MP_FreeScratchBuffer();
        malloc_trim(0);
        AddressSpaceLimit limit(headroom);
        if (!limit.active()) {
            *limited = false;
            return MP_SUCCESS;
        }
        r = MP_CalcKernelByName(kernel, w, h, src.data(), dst.data(), 6, 6, &p, -1, 0.0f, 1.0f);
    }
    return r;
}
