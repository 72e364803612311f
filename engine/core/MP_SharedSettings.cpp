#include "MP_SharedSettings.h"

MP_StencilSearchSettingsRecord MP_StencilSearchSettings = {0, {0.0f, 0.0f, 0.0f}};
MP_ShakeReductionConstantsRecord MP_ShakeReductionConstants = {50, 53};
