#pragma once
// The adjustments of RAW development: 101 values normalised to 0..1, two
// flags, and the header (name, hash, type, version) they carry when saved as
// a profile. A plain value type: the RAW chain of the series and the RAW
// windows share it. Values are addressed by id through ValueFloat and
// ValueBool; the member order below differs from the id order, and the value
// block is copied as one unit. Only the values the content lists mark active
// are written to and read from settings; the others come from a fallback.
#include <QString>

#include <cstdint>

class QSettings;

struct SRawModuleData
{
    // Ids are signed 32-bit: a descriptor without a value holds -1.
    enum EValueFloat : int32_t {
        eWHITEBALANCE_TEMPERATURE, eWHITEBALANCE_RED, eWHITEBALANCE_GREEN, eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY, eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL, eDENOISE_SHARPEN,
        eCOLORBALANCE_CR, eCOLORBALANCE_MG, eCOLORBALANCE_YB, eCOLORBALANCE_WHITE, eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG, eCOLORBALANCE_WHITE_YB, eCOLORBALANCE_BLACK, eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG, eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV, eEXPOSE_EV_FINE, eEXPOSE_BRILLIANCE, eEXPOSE_GAMMA, eEXPOSE_DYN_BRIGHTNESS, eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS, eEXPOSE_LIGHTS, eEXPOSE_SOFTCONTRAST, eEXPOSE_BALANCE_SHADOWS, eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT, eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY, eDETAIL_CLARITY_SHADOWS, eDETAIL_CLARITY_MIDTONES, eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL, eDETAIL_MICRODETAIL_SHADOWS, eDETAIL_MICRODETAIL_MIDTONES, eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN, eCOLOR_CA_BLUE, eCOLOR_CA_RED, eCOLOR_ABERRATION, eCOLOR_DYNAMIC, eCOLOR_INTENSITY,
        eCOLOR_SHADOWS, eCOLOR_LIGHTS, eCOLOR_PASTELL, eCOLOR_BLEACHBYPASS, eCOLOR_GAMMA_RED, eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE, eCOLOR_HUE,
        ePALETTE_RED, ePALETTE_ORANGE, ePALETTE_YELLOW, ePALETTE_GREEN, ePALETTE_CYAN, ePALETTE_BLUE,
        ePALETTE_PURPLE, ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE, eDISTORTION_LENS, eDISTORTION_ROTATE, eDISTORTION_VERTICAL, eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM, eDISTORTION_TRAPEZH, eDISTORTION_TRAPEZV, eDISTORTION_STRETCHV, eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT, eDISTORTION_SCROLLH, eDISTORTION_SCROLLV,
        eFX_FOG, eFX_HIGHLIGHTS, eFX_VEILINGGLARE, eFX_POLFILTER, eFX_GAUSS_BLUR, eFX_AURA, eFX_SEPIA, eFX_GRAIN,
        eFX_FRACTALGRAIN, eFX_ND_TOP, eFX_ND_BOTTOM, eFX_ND_LEFT, eFX_ND_RIGHT,
        eCOLORFILTER_RED, eCOLORFILTER_ORANGE, eCOLORFILTER_YELLOW, eCOLORFILTER_YELLOGREEN, eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN, eCOLORFILTER_BLUE, eCOLORFILTER_PURPLE,
        eVALUEFLOAT_COUNT
    };
    enum EValueBool : int32_t { eDISTORTION_AUTOFIT, ePANORAMA_MODE, eVALUEBOOL_COUNT };

    // The value block in member order: the head nobody reads, ids 0-66,
    // 93-100, 67-79, the auto-fit flag, 80-83, 86-88, 84-85, 89-92, the
    // panorama flag. Flags are 0 (false) or any other value (true).
    struct SValues
    {
        int32_t iHead0;
        int32_t iHead1;
        float fHead2;
        float f0to66[67];
        float f93to100[8];
        float f67to79[13];
        int32_t iAutoFit;
        float f80to83[4];
        float f86to88[3];
        float f84to85[2];
        float f89to92[4];
        int32_t iPanorama;
    };

    SRawModuleData();
    SRawModuleData(const SRawModuleData& other);
    SRawModuleData& operator=(const SRawModuleData& other);

    // Version 1.0, type 0, empty name and hash, every value 0, flags false, head 0, 0, 0.05.
    void Reset();

    // The member of a value id; null outside the enumeration.
    float* ValueFloat(int id);
    const float* ValueFloat(int id) const;
    int32_t* ValueBool(int id);
    const int32_t* ValueBool(int id) const;
    // The enumerator names, which are the settings keys; "___UNKNOWN___" outside.
    static QString ValueFloatName(int id);
    static QString ValueBoolName(int id);

    // All values (clamped to 0..1) and both flags alike; the header does not count.
    bool IsEqual(const SRawModuleData& other) const;

    // The active values into the group "Param"; inactive ones are skipped.
    void WriteToSettings(QSettings& settings) const;
    // The active values from the group "Param", every other one from the fallback.
    void ReadFromSettings(QSettings& settings, const SRawModuleData& fallback);
    // The header and the active values; keys not written now stay in the file.
    void Store(QSettings& settings) const;
    // Reset, the header, then the values as ReadFromSettings reads them.
    void Load(QSettings& settings, const SRawModuleData& fallback);
    // Whether a loaded header belongs to a file of that hash and folder type;
    // the reason of a refusal goes to standard output.
    bool ValidateHeader(const QString& expectedHash, int expectedType) const;

    SValues m_Values;
    QString strName;
    QString strHash;
    int32_t iType = 0;
    int32_t iVersionMajor = 1;
    int32_t iVersionMinor = 0;
};
