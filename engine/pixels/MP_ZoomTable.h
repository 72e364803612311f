#pragma once
// The 256-entry interpolation weight table (14-bit fixed point) read by the
// table samplers.
extern int MP_ZoomTable[256];
void MP_UI_CalcZoomTable(int type);
