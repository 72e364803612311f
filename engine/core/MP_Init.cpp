// Engine start and release.
#include "MP_State.h"

#include "engine/steps/MP_AreaMasks.h"
#include "engine/steps/MP_BoxBlur.h"
#include "MP_Buffers.h"
#include "engine/steps/MP_ColorModuleTables.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/kernels/artistic/MP_ArtisticKernels.h"
#include "engine/kernels/colormodule/MP_SPEffects.h"
#include "MP_Maths.h"
#include "MP_SharedSettings.h"
#include "MP_Tables.h"
#include "engine/pixels/MP_Textures.h"
#include "engine/pixels/MP_ZoomTable.h"
#include "engine/kernels/align/MP_AlignParams.h"

#include <cstdio>
#include <cstring>

// Defined beside the parameter block's storage.
void MP_State_ApplyDefaults(int idealThreadCount, int width, int height);
void MP_State_ApplyLoggingDefaults();

namespace {
int renderFractalPicture()
{
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 0.0241f;
    params.p[2][0] = 0.25f;
    params.p[3][0] = 0.5f;
    params.p[3][1] = 0.5f;
    params.p[4][2] = 0.5f;
    params.p[4][3] = 0.7f;
    params.p[4][4] = 0.7f;
    params.p[5][1] = 100.0f;
    return MP_calcPixelMandelbrot(MP_FRACTAL_SIZE, MP_FRACTAL_SIZE, MP_FractalPicture, MP_FractalPicture, 6, 6,
                                  &params);
}

// The HSV cube and the start-up fractal depend on nothing a caller sets, so a
// restart (another thread count, a new screen) keeps them; a failed render
// is tried again at the next start.
bool constantPicturesBuilt = false;

int buildConstantPictures()
{
    if (constantPicturesBuilt)
        return MP_SUCCESS;
    MP_CM_InitHSVTable();
    const int result = renderFractalPicture();
    constantPicturesBuilt = result == MP_SUCCESS;
    return result;
}
} // namespace

int MP_UI_Init(const char* /*dataPath: not used by the engine*/, int idealThreadCount, int screenWidth,
               int screenHeight)
{
    MP_State_ApplyDefaults(idealThreadCount, screenWidth, screenHeight);
    MP_TimerStart();
    MP_ResetLuminanceWeights();
    MP_State_ApplyLoggingDefaults();

    MP_StencilSearch = {5, 0.75f, 1.0f, 0.25f};
    MP_ShakeReductionConstants = {50, 93};
    MP_UI_SetAlignQuality(1);
    MP_freeGeometryTables();
    MP_UI_ClearTextureSlots();

    MP_UI_CalcFunctionTables();
    MP_UI_CalcSignedClampTable();
    MP_UI_CalcColorDirectionTable();
    MP_UI_CalcZoomTable(1);
    MP_UI_CalcColorWheelPicture();
    return buildConstantPictures();
}

void MP_UI_Release()
{
    if (!MP_UI_GetVideoProcessing())
        MP_FreeScratchBuffer();
    MP_UI_FreeAllTextures();
    MP_freeGeometryTables();
    MP_FreePreviewConversionBuffer();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_UI_FreeMaskBuffers();
    MP_FreeBlurTemporary();
    MP_SPReleaseEffectBuffers();
    MP_GiveBackKeptBlocks();
}
