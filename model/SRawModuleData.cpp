/*
 * Maps value ids onto the members of a packed value block and names each id after its enumerator;
 * those names become keys under Param in a QSettings file. Reading and writing consult
 * RawModuleContent's active lists, so only a value whose control is active is stored. Anything
 * inactive is skipped on write and taken from a fallback record on read. Comparison and storage
 * both clamp values to 0..1 first, and Load resets the record before reading, so no field of an
 * earlier profile survives.
 */
#include "SRawModuleData.h"

#include "RawModuleContent.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace {
// Indexed by id: the order must follow EValueFloat exactly, because each entry becomes the
// settings key of that id.
const char* const kFloatNames[SRawModuleData::eVALUEFLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE", "eWHITEBALANCE_RED", "eWHITEBALANCE_GREEN", "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY", "eDENOISE_NOISE", "eDENOISE_COLOR", "eDENOISE_COLORCLOUDS", "eDENOISE_BANDING",
    "eDENOISE_SMOOTH", "eDENOISE_HOTPIXEL", "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR", "eCOLORBALANCE_MG", "eCOLORBALANCE_YB", "eCOLORBALANCE_WHITE", "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG", "eCOLORBALANCE_WHITE_YB", "eCOLORBALANCE_BLACK", "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG", "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV", "eEXPOSE_EV_FINE", "eEXPOSE_BRILLIANCE", "eEXPOSE_GAMMA", "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST", "eEXPOSE_SHADOWS", "eEXPOSE_LIGHTS", "eEXPOSE_SOFTCONTRAST", "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS", "eEXPOSE_BLACKPOINT", "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY", "eDETAIL_CLARITY_SHADOWS", "eDETAIL_CLARITY_MIDTONES", "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL", "eDETAIL_MICRODETAIL_SHADOWS", "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS", "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN", "eCOLOR_CA_BLUE", "eCOLOR_CA_RED", "eCOLOR_ABERRATION", "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY", "eCOLOR_SHADOWS", "eCOLOR_LIGHTS", "eCOLOR_PASTELL", "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED", "eCOLOR_GAMMA_GREEN", "eCOLOR_GAMMA_BLUE", "eCOLOR_HUE",
    "ePALETTE_RED", "ePALETTE_ORANGE", "ePALETTE_YELLOW", "ePALETTE_GREEN", "ePALETTE_CYAN", "ePALETTE_BLUE",
    "ePALETTE_PURPLE", "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE", "eDISTORTION_LENS", "eDISTORTION_ROTATE", "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL", "eDISTORTION_ZOOM", "eDISTORTION_TRAPEZH", "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV", "eDISTORTION_STRETCHH", "eDISTORTION_ASPECT", "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG", "eFX_HIGHLIGHTS", "eFX_VEILINGGLARE", "eFX_POLFILTER", "eFX_GAUSS_BLUR", "eFX_AURA", "eFX_SEPIA",
    "eFX_GRAIN", "eFX_FRACTALGRAIN", "eFX_ND_TOP", "eFX_ND_BOTTOM", "eFX_ND_LEFT", "eFX_ND_RIGHT",
    "eCOLORFILTER_RED", "eCOLORFILTER_ORANGE", "eCOLORFILTER_YELLOW", "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN", "eCOLORFILTER_CYAN", "eCOLORFILTER_BLUE", "eCOLORFILTER_PURPLE"};
const char* const kBoolNames[SRawModuleData::eVALUEBOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};
const char* const kUnknown = "___UNKNOWN___";

// The tolerance of the toolkit's Helper::FuzzyEqual: the model sits below it.
constexpr float kEqualTolerance = 1.1920929e-6f;

// Clamped to 0..1; a missing member or a value that is no number counts as 0.
float clamped(const float* value)
{
    // The NaN test comes first because std::clamp compares with < and would pass NaN through
    // unchanged; 1.4 becomes 1, -0.2 becomes 0 and NaN becomes 0.
    if (!value || std::isnan(*value))
        return 0.0f;
    return std::clamp(*value, 0.0f, 1.0f);
}

// A null pointer, as returned for an id outside EValueBool, counts as unset.
bool isSet(const int32_t* flag)
{
    return flag && *flag != 0;
}

void skipping(const QString& name)
{
    std::cout << "  SRawModuleData::WriteToSettings() -> Skipping unused value '" << name.toStdString() << "'."
              << std::endl;
}

// For example, eEXPOSE_EV gives the key Param/eEXPOSE_EV.
QString paramKey(const QString& name)
{
    return QStringLiteral("Param/") + name;
}
} // namespace

SRawModuleData::SRawModuleData()
{
    Reset();
}

SRawModuleData::SRawModuleData(const SRawModuleData& other)
    : m_Values(other.m_Values), strName(other.strName), strHash(other.strHash), iType(other.iType),
      iVersionMajor(other.iVersionMajor), iVersionMinor(other.iVersionMinor)
{
}

SRawModuleData& SRawModuleData::operator=(const SRawModuleData& other)
{
    m_Values = other.m_Values;
    strName = other.strName;
    strHash = other.strHash;
    iType = other.iType;
    iVersionMajor = other.iVersionMajor;
    iVersionMinor = other.iVersionMinor;
    return *this;
}

// Value-initialising the block zeroes every float and flag before the one non-zero head field is
// set.
void SRawModuleData::Reset()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    m_Values = SValues{};
    m_Values.fHead2 = 0.05f;
}

// The range tests run in ascending order, so each branch only sees ids above the previous bound
// and subtracts its own range's first id: id 70 lands on f67to79[3], id 85 on f84to85[1], and ids
// 93 to 100 fall through to f93to100.
const float* SRawModuleData::ValueFloat(int id) const
{
    const SValues& v = m_Values;
    if (id < 0 || id >= eVALUEFLOAT_COUNT)
        return nullptr;
    if (id <= 66)
        return &v.f0to66[id];
    if (id <= 79)
        return &v.f67to79[id - 67];
    if (id <= 83)
        return &v.f80to83[id - 80];
    if (id <= 85)
        return &v.f84to85[id - 84];
    if (id <= 88)
        return &v.f86to88[id - 86];
    if (id <= 92)
        return &v.f89to92[id - 89];
    return &v.f93to100[id - 93];
}

// Reuses the const lookup; the pointer it returns points into this object's own block, and this
// object is not const here.
float* SRawModuleData::ValueFloat(int id)
{
    return const_cast<float*>(std::as_const(*this).ValueFloat(id));
}

// The two flags sit apart in the value block, so each id is mapped by hand rather than by an
// offset.
const int32_t* SRawModuleData::ValueBool(int id) const
{
    switch (id) {
    case eDISTORTION_AUTOFIT:
        return &m_Values.iAutoFit;
    case ePANORAMA_MODE:
        return &m_Values.iPanorama;
    default:
        return nullptr;
    }
}

int32_t* SRawModuleData::ValueBool(int id)
{
    return const_cast<int32_t*>(std::as_const(*this).ValueBool(id));
}

QString SRawModuleData::ValueFloatName(int id)
{
    return QString::fromLatin1(id >= 0 && id < eVALUEFLOAT_COUNT ? kFloatNames[id] : kUnknown);
}

QString SRawModuleData::ValueBoolName(int id)
{
    return QString::fromLatin1(id >= 0 && id < eVALUEBOOL_COUNT ? kBoolNames[id] : kUnknown);
}

// Values are clamped before they are compared, so 1.3 and 1.0 count as equal and a NaN equals 0;
// two values differ once they are at least kEqualTolerance apart. Flags compare only as set or
// unset, so 1 and 7 are equal.
bool SRawModuleData::IsEqual(const SRawModuleData& other) const
{
    for (int id = 0; id < eVALUEFLOAT_COUNT; ++id)
        if (!(std::fabs(clamped(other.ValueFloat(id)) - clamped(ValueFloat(id))) < kEqualTolerance))
            return false;
    for (int id = 0; id < eVALUEBOOL_COUNT; ++id)
        if (isSet(other.ValueBool(id)) != isSet(ValueBool(id)))
            return false;
    return true;
}

// Every id is visited in enum order; an inactive id only logs its name, so an older key of that
// name already in the file stays as it was.
void SRawModuleData::WriteToSettings(QSettings& settings) const
{
    for (int id = 0; id < eVALUEFLOAT_COUNT; ++id) {
        const QString name = ValueFloatName(id);
        if (!IsActiveFloat(id)) {
            skipping(name);
            continue;
        }
        // Written as a plain decimal number, not as a binary float variant.
        settings.setValue(paramKey(name), double(clamped(ValueFloat(id))));
    }
    for (int id = 0; id < eVALUEBOOL_COUNT; ++id) {
        const QString name = ValueBoolName(id);
        if (!IsActiveBool(id)) {
            skipping(name);
            continue;
        }
        settings.setValue(paramKey(name), isSet(ValueBool(id)));
    }
}

// Each value starts as the fallback's value, clamped. An active value then reads its key with that
// as the default, so a missing key also yields the fallback. The result is clamped again, so an
// out-of-range stored number never enters the block.
void SRawModuleData::ReadFromSettings(QSettings& settings, const SRawModuleData& fallback)
{
    for (int id = 0; id < eVALUEFLOAT_COUNT; ++id) {
        float value = clamped(fallback.ValueFloat(id));
        if (IsActiveFloat(id)) {
            const float read = settings.value(paramKey(ValueFloatName(id)), double(value)).toFloat();
            value = clamped(&read);
        }
        *ValueFloat(id) = value;
    }
    for (int id = 0; id < eVALUEBOOL_COUNT; ++id) {
        bool value = isSet(fallback.ValueBool(id));
        if (IsActiveBool(id))
            value = settings.value(paramKey(ValueBoolName(id)), value).toBool();
        *ValueBool(id) = value ? 1 : 0;
    }
}

// The header goes under Header/ with the same key names that Load reads back, and the active
// values follow.
void SRawModuleData::Store(QSettings& settings) const
{
    settings.setValue("Header/iVersionMajor", iVersionMajor);
    settings.setValue("Header/iVersionMinor", iVersionMinor);
    settings.setValue("Header/strName", strName);
    settings.setValue("Header/strHash", strHash);
    settings.setValue("Header/iType", iType);
    std::cout << "SRawModuleData::Store() -> File: " << settings.fileName().toStdString() << std::endl;
    WriteToSettings(settings);
}

// Missing header keys read as 0 or empty, so a file without them fails ValidateHeader, on its
// empty name or on a major version below 1.
void SRawModuleData::Load(QSettings& settings, const SRawModuleData& fallback)
{
    Reset();
    iVersionMajor = settings.value("Header/iVersionMajor", 0).toInt();
    iVersionMinor = settings.value("Header/iVersionMinor", 0).toInt();
    iType = settings.value("Header/iType", 0).toInt();
    strName = settings.value("Header/strName", QString()).toString();
    strHash = settings.value("Header/strHash", QString()).toString();
    ReadFromSettings(settings, fallback);
}

// The checks run in a fixed order and stop at the first failure, so only one reason is printed:
// name and hash present, then type, then hash match, then a major version of at least 1.
bool SRawModuleData::ValidateHeader(const QString& expectedHash, int expectedType) const
{
    if (strName.isEmpty() || strHash.isEmpty()) {
        std::cout << "strName isn't valid: " << strName.toStdString() << std::endl;
        return false;
    }
    if (iType != expectedType) {
        std::cout << "iType isn't valid: " << iType << " - Expected: " << expectedType << std::endl;
        return false;
    }
    if (strHash != expectedHash) {
        std::cout << "strHash isn't valid: " << strHash.toStdString() << std::endl;
        return false;
    }
    if (iVersionMajor < 1) {
        std::cout << "iVersionMajor isn't valid: " << iVersionMajor << std::endl;
        return false;
    }
    return true;
}
