/*
 * Fills the engine's shared look-up tables and the colour-wheel picture. Each fill function writes
 * its whole array from scratch, so calling one again rebuilds the same table. The function tables
 * sample x = i/65535 over 0..1, the signed table clamps indices to the 16-bit range, and the
 * direction table and wheel store packed or 16-bit colours.
 */
#include "MP_Tables.h"

#include "engine/steps/MP_ColorWheel.h"

#include <algorithm>
#include <cmath>

float MP_ExpTable[MP_TABLE_SIZE];
float MP_SqrtTable[MP_TABLE_SIZE];
float MP_FourthRootTable[MP_TABLE_SIZE];
float MP_Log2Table[MP_TABLE_SIZE];
int16_t MP_SignedClampTable[2 * MP_TABLE_SIZE];
int MP_ColorDirectionTable[32 * 32 * 32];
uint16_t MP_ColorWheelPicture[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
uint16_t MP_FractalPicture[MP_FRACTAL_SIZE * MP_FRACTAL_SIZE * 3];

void MP_UI_CalcFunctionTables()
{
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        // The division runs in float before widening, so a table argument has only float
        // precision; i = 65535 gives exactly 1.
        const double x = double(float(i) / 65535.0f);
        MP_ExpTable[i] = float(std::exp(-x));
        MP_SqrtTable[i] = float(std::sqrt(x));
        MP_FourthRootTable[i] = float(std::sqrt(std::sqrt(x)));
        MP_Log2Table[i] = float(std::log2(1.0 + x));
    }
    MP_Log2Table[0] = 0.001f;
}

void MP_UI_CalcSignedClampTable()
{
    // Index j + 65536 covers j = -65536..65535; -65536 stores -32767.
    for (int j = -MP_TABLE_SIZE; j < MP_TABLE_SIZE; ++j)
        MP_SignedClampTable[j + MP_TABLE_SIZE] = int16_t(std::clamp(j, -32767, 32767));
}

void MP_UI_CalcColorDirectionTable()
{
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 32; ++k) {
                const float a = float(i) / 32.0f;
                const float b = float(j) / 32.0f;
                const float c = float(k) / 32.0f;
                // The 0.001 keeps the black cell finite, where it yields 0. For cell (16,0,0), a =
                // 0.5 and e is about 1.996, so red is 254 and the entry is 254 << 16.
                const float e = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
                MP_ColorDirectionTable[i * 1024 + j * 32 + k] =
                    (int(255.0f * a * e) << 16) + (int(255.0f * b * e) << 8) + int(255.0f * c * e);
            }
}

void MP_UI_CalcColorWheelPicture()
{
    for (int k = 0; k < MP_COLORWHEEL_SIZE; ++k)
        for (int l = 0; l < MP_COLORWHEEL_SIZE; ++l) {
            float r, g, b;
            // Dividing by 80, the picture size, maps the pixel coordinates to 0..79/80.
            MP_ColorWheelToRGB(float(l) / 80.0f, float(k) / 80.0f, &r, &g, &b);
            uint16_t* p = MP_ColorWheelPicture + (k * MP_COLORWHEEL_SIZE + l) * 3;
            p[0] = uint16_t(65535.0f * r);
            p[1] = uint16_t(65535.0f * g);
            p[2] = uint16_t(65535.0f * b);
        }
}
