/*
 * Lists every stored field of SLayerSettings as a settings key and a pointer to the member, so
 * that saving, loading, comparing and resetting a record all walk one table instead of naming
 * fields. Each entry sets exactly one of its three pointers, and that pointer marks the field's
 * kind. The readers test flag first, then point, and otherwise use value.
 */
#pragma once
// The 27 fields of a layer record with their settings keys, in the order they
// are stored. Every float of the record belongs to its colour settings.

#include "CLayerSettings.h"

#include <array>

namespace ColorModule {

struct SLayerField
{
    // The settings key, spelled like the member's name.
    const char* key;
    bool SLayerSettings::*flag = nullptr;
    QPointF SLayerSettings::*point = nullptr;
    float SLayerSettings::*value = nullptr;
};

inline const std::array<SLayerField, 27>& LayerFields()
{
    using S = SLayerSettings;
    // Built once, on the first call, as a function-local static; the entry order is the order in
    // which the keys are stored.
    static const std::array<SLayerField, 27> fields = {{
        {"m_bActive", &S::m_bActive},
        {"m_bSrcFirstSet", &S::m_bSrcFirstSet},
        {"m_bDstFirstSet", &S::m_bDstFirstSet},
        {"m_bShowModifiedMask", &S::m_bShowModifiedMask},
        {"m_bShowSrcBaseCtrls", &S::m_bShowSrcBaseCtrls},
        {"m_pntSrcImagePosRel", nullptr, &S::m_pntSrcImagePosRel},
        {"m_pntDstImagePosRel", nullptr, &S::m_pntDstImagePosRel},
        {"m_bInverted", &S::m_bInverted},
        {"m_fSrcHue", nullptr, nullptr, &S::m_fSrcHue},
        {"m_fSrcHueMin", nullptr, nullptr, &S::m_fSrcHueMin},
        {"m_fSrcHueMax", nullptr, nullptr, &S::m_fSrcHueMax},
        {"m_fSrcHueReset", nullptr, nullptr, &S::m_fSrcHueReset},
        {"m_fSrcSat", nullptr, nullptr, &S::m_fSrcSat},
        {"m_fSrcSatMin", nullptr, nullptr, &S::m_fSrcSatMin},
        {"m_fSrcSatMax", nullptr, nullptr, &S::m_fSrcSatMax},
        {"m_fSrcSatReset", nullptr, nullptr, &S::m_fSrcSatReset},
        {"m_fSrcVal", nullptr, nullptr, &S::m_fSrcVal},
        {"m_fSrcValReset", nullptr, nullptr, &S::m_fSrcValReset},
        {"m_fSrcSoftness", nullptr, nullptr, &S::m_fSrcSoftness},
        {"m_fDstHue", nullptr, nullptr, &S::m_fDstHue},
        {"m_fDstHueReset", nullptr, nullptr, &S::m_fDstHueReset},
        {"m_fDstSat", nullptr, nullptr, &S::m_fDstSat},
        {"m_fDstSatReset", nullptr, nullptr, &S::m_fDstSatReset},
        {"m_fDstVal", nullptr, nullptr, &S::m_fDstVal},
        {"m_fDstValReset", nullptr, nullptr, &S::m_fDstValReset},
        {"m_fDstSatContrast", nullptr, nullptr, &S::m_fDstSatContrast},
        {"m_fDstValContrast", nullptr, nullptr, &S::m_fDstValContrast},
    }};
    return fields;
}

} // namespace ColorModule
