/*
 * Holds the fixed table of HDR presets and answers lookups into it by index. Each entry pairs a
 * translation key with an operator row and five parameter fractions; most entries share one of
 * four fraction sets. The names are wrapped in QT_TRANSLATE_NOOP, which only marks them for Qt's
 * translation tools, so the table stores the untranslated keys and callers translate them in the
 * "HDROperatorDockWidget" context. entry returns a preset or a shared empty entry, and
 * offeredCount counts the leading presets whose rows fall below a given operator count.
 */
#include "HDRPresetTable.h"

#include <QtGlobal>

namespace
{
// The later methods take the fractions of the "Entropie" preset of the same
// softness.
constexpr std::array<float, 5> kSharp = {0.01f, 0.5f, 0.0f, 0.5f, 0.0f};
// Differs from kSharp only in the fifth fraction, 0.1 instead of 0.0.
constexpr std::array<float, 5> kNormal = {0.01f, 0.5f, 0.0f, 0.5f, 0.1f};
// Differs from kSharp only in the fifth fraction, 0.2.
constexpr std::array<float, 5> kSoft = {0.01f, 0.5f, 0.0f, 0.5f, 0.2f};
// Raises both the third fraction, to 0.1, and the fifth fraction, to 0.5, against kSharp.
constexpr std::array<float, 5> kVerySoft = {0.01f, 0.5f, 0.1f, 0.5f, 0.5f};

// Returned by entry for every index outside the table, so callers always get a valid reference;
// its row of -1 is the value to test for.
const SHDRPreset kNoPreset = {"", -1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};

// The initializers fill all 78 slots of kCount exactly. Adding a preset needs kCount raised,
// because extra initializers fail to compile and missing ones leave zero-filled entries with row 0
// at the end. That would break the rule that rows never decrease, which offeredCount depends on.
// Only the first entry (row 0) uses fractions of its own.
const std::array<SHDRPreset, HDRPresetTable::kCount> kPresets = {{
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), 0, {0.01f, 0.0f, 0.2f, 0.5f, 0.0f}},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"), 1, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"), 1, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"), 1, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"), 1, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"), 2, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"), 2, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"), 2, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"), 2, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"), 3, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"), 3, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"), 3, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"), 4, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"), 4, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"), 4, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"), 5, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"), 5, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"), 5, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"), 6, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"), 6, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"), 6, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum scharf"), 7, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum weich"), 7, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset logLum sehr weich"), 7, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum scharf"), 8, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum weich"), 8, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset quadLum sehr weich"), 8, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat scharf"), 9, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat weich"), 9, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Sat sehr weich"), 9, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist scharf"), 10, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist normal"), 10, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist weich"), 10, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset absDist sehr weich"), 10, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"), 11, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"), 11, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"), 11, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"), 12, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"), 12, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"), 12, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"), 13, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"), 13, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"), 13, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"), 13, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"), 14, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"), 14, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"), 14, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"), 14, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"), 15, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"), 15, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"), 15, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"), 16, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"), 16, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"), 16, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"), 17, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"), 17, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"), 17, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"), 18, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"), 18, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"), 18, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"), 19, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"), 19, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"), 19, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"), 20, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"), 20, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"), 20, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"), 21, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"), 21, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"), 21, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"), 22, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"), 22, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"), 22, kVerySoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian scharf"), 23, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian normal"), 23, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRemoveMedian weich"), 23, kSoft},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM scharf"), 24, kSharp},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM normal"), 24, kNormal},
    {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset DetailRevealLUM weich"), 24, kSoft},
}};
} // namespace

// Returns a reference into static storage, so it stays valid for the program's lifetime. Example:
// entry(-1) and entry(78) both return kNoPreset, while entry(1) returns the "Entropie scharf"
// preset with the kSharp fractions.
const SHDRPreset& HDRPresetTable::entry(int index)
{
    if (index < 0 || index >= kCount)
        return kNoPreset;
    // The size_t cast comes after the range check, so the index is never negative here.
    return kPresets[size_t(index)];
}

// Walks from the start of the table and stops at the first row that is not below operatorCount.
// Example: operatorCount 3 admits row 0 (1 entry), row 1 (4 entries) and row 2 (4 entries), so it
// returns 9. Zero or a negative count returns 0, and any count of 25 or more returns 78.
int HDRPresetTable::offeredCount(int operatorCount)
{
    int count = 0;
    // The bound is tested before the element is read, so the loop never reads past the last
    // preset.
    while (count < kCount && kPresets[size_t(count)].operatorRow < operatorCount)
        ++count;
    return count;
}
