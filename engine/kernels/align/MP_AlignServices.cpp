/*
 * Gives the de-ghosting entry points fixed results. The reference bitmap is filled with 1 and both
 * shares are set to 0.5, the local variant forwards to it, the weight routine only checks its
 * buffers, and both brush routines leave their maps untouched.
 */
#include "MP_AlignServices.h"

#include "engine/core/MP_Types.h"

#include <algorithm>
#include <cmath>
#include <cstring>


void MP_CalcDeGhostReferenceMTB(const uint16_t*, uint8_t* bitmap, int width, int height, float* lower, float* upper)
{
    if (bitmap && width > 0 && height > 0)
        std::memset(bitmap, 1, size_t(width) * size_t(height));
    if (lower)
        *lower = 0.5f;
    if (upper)
        *upper = 0.5f;
}

void MP_CalcDeGhostReferenceMTBLocal(const uint16_t* image, uint8_t* bitmap, int width, int height, float* lower,
                                     float* upper)
{
    MP_CalcDeGhostReferenceMTB(image, bitmap, width, height, lower, upper);
}

// Returns -1 when any of the four buffers is null and 0 otherwise; neither map is ever written.
int MP_CalcDeGhostWeights(int, int, int, int, const uint16_t* preview, const uint8_t* referenceBitmap,
                          uint16_t* previewMap, uint16_t* fullMap, float)
{
    if (!preview || !referenceBitmap || !previewMap || !fullMap)
        return -1;
    return 0;
}

void MP_StampBrushToMask16(int, int, float, float, uint16_t*, float, float) {}
void MP_SmoothBrushMask16(int, int, float, float, uint16_t*, float) {}

