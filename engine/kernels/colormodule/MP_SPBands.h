#pragma once
// Row bands of the selective painter's routines: as many bands as the engine
// has threads, every band always run (a mask is never left half edited), the
// job record owned by the call.

#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"

template <typename Job, void (*Rows)(const Job&, int, int)>
void MP_SPRunBands(const Job& job, int first, int end)
{
    MP_RunViewBands<Job, Rows>(job, first, end, MP_UI_GetThreadCount());
}
