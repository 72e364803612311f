#pragma once
// Look-up tables built once by MP_UI_Init and read by kernels of many families.

#include <cstdint>

constexpr int MP_TABLE_SIZE = 65536;

extern float MP_ExpTable[MP_TABLE_SIZE];        // exp(-i/65535)
extern float MP_SqrtTable[MP_TABLE_SIZE];       // sqrt(i/65535)
extern float MP_FourthRootTable[MP_TABLE_SIZE]; // sqrt(sqrt(i/65535))
extern float MP_Log2Table[MP_TABLE_SIZE];       // log2(1 + i/65535), entry 0 is 0.001
// j clamped to -32767..32767 at index j + 65536, j = -65536..65535.
extern int16_t MP_SignedClampTable[2 * MP_TABLE_SIZE];
// Unit colour direction per 5-bit r, g, b cell: index r * 1024 + g * 32 + b.
extern int MP_ColorDirectionTable[32 * 32 * 32];

constexpr int MP_COLORWHEEL_SIZE = 80;
constexpr int MP_FRACTAL_SIZE = 250;
extern uint16_t MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
extern uint16_t MP_FractalPicture[MP_FRACTAL_SIZE * MP_FRACTAL_SIZE * 3];

void MP_UI_CalcFunctionTables();
void MP_UI_CalcSignedClampTable();
void MP_UI_CalcColorDirectionTable();
void MP_UI_CalcColorWheelPicture();
