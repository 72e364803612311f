/*
 * Defines the shared stencil-search and shake-reduction settings with their start values.
 */
#include "MP_SharedSettings.h"

MP_StencilSearchValues MP_StencilSearch = {0, 0.0f, 0.0f, 0.0f};
MP_ShakeReductionConstantsRecord MP_ShakeReductionConstants = {50, 53};
