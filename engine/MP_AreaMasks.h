#pragma once
// Area masks: the per-set tables the CPU path builds for one kernel call.

// Frees every area-mask table and resets the sizes to 0.
void MP_freeGeometryTables();
