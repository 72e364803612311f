#include "MP_ColorModuleTables.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"

#include <cstdio>
#include <cstdlib>

uint16_t MP_CM_HSVTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS * 3];
uint16_t MP_CM_RGBTable[MP_CM_LEVELS * MP_CM_LEVELS * MP_CM_LEVELS];

namespace {
void* createMaskBuffer = nullptr;
int createMaskWidth = 0;
int createMaskHeight = -1;
} // namespace

void MP_CM_InitHSVTable()
{
    const float step = 0.007874016f; // 1/127
    uint16_t* cell = MP_CM_HSVTable;
    for (int i = 0; i < MP_CM_LEVELS; ++i)
        for (int j = 0; j < MP_CM_LEVELS; ++j)
            for (int k = 0; k < MP_CM_LEVELS; ++k, cell += 3) {
                float h, s, v;
                MP_RGBtoHSV(float(i) * step, float(j) * step, float(k) * step, &h, &s, &v);
                cell[0] = uint16_t(h * 65535.0f);
                cell[1] = uint16_t(s * 65535.0f);
                cell[2] = uint16_t(v * 65535.0f);
            }
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(createMaskBuffer);
    createMaskBuffer = nullptr;
    createMaskWidth = 0;
    createMaskHeight = -1;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

int MP_UI_GetCreateMaskBufferWidth() { return createMaskWidth; }
int MP_UI_GetCreateMaskBufferHeight() { return createMaskHeight; }
