/*
 * Expands style-sheet placeholders into colours, radii and font sizes derived from one base
 * colour. applyStylePlaceholders picks the base from the style code, splits it into channels and
 * calls replaceStyleColors. That function scales the channels by the per-placeholder factors in
 * the tables, choosing the dark or light factor by the base's grey level. Font sizes are then
 * substituted by level and screen width, followed by the font family. Replacement is plain text
 * substitution in table order, so each table lists the longer names before the prefix they
 * contain.
 */
#include "GUI_StyleTheme.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"

namespace GUI {
namespace {
// eBASE scales the base colour's channels, while eGREY scales their average, which gives a neutral
// grey.
enum ESource { eBASE, eGREY };

struct SColorPlaceholder
{
    const char* name;
    ESource source;
    // Factors used when the base is dark (grey below 128) and when it is light.
    float dark;
    float light;
};

// Variants come before the plain name: the plain name is a prefix of each.
constexpr SColorPlaceholder kBackground[] = {
    {"STYLE_BACKGROUND+9", eBASE, 1.0f, 0.89f}, {"STYLE_BACKGROUND+6", eBASE, 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", eBASE, 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", eBASE, 0.6f, 0.84f},
    {"STYLE_BACKGROUND+3", eBASE, 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", eBASE, 0.5f, 0.82f},
    {"STYLE_BACKGROUND+1", eBASE, 0.45f, 0.81f}, {"STYLE_BACKGROUND", eBASE, 0.4f, 0.8f},
};
constexpr SColorPlaceholder kBorder[] = {
    {"STYLE_BORDERCOLOR+3", eBASE, 0.38f, 0.73f}, {"STYLE_BORDERCOLOR+2", eBASE, 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", eBASE, 0.36f, 0.71f}, {"STYLE_BORDERCOLOR", eBASE, 0.25f, 0.7f},
};
constexpr SColorPlaceholder kBox[] = {
    {"STYLE_BOXCOLOR+1", eBASE, 0.51f, 0.91f},
    {"STYLE_BOXCOLOR-1", eBASE, 0.49f, 0.89f},
    {"STYLE_BOXCOLOR", eBASE, 0.5f, 0.9f},
};
constexpr SColorPlaceholder kText[] = {
    {"STYLE_TEXTCOLOR-9", eGREY, 1.55f, 0.31f}, {"STYLE_TEXTCOLOR-8", eGREY, 1.6f, 0.32f},
    {"STYLE_TEXTCOLOR-4", eGREY, 1.8f, 0.36f},  {"STYLE_TEXTCOLOR-1", eGREY, 1.95f, 0.39f},
    {"STYLE_TEXTCOLOR+1", eGREY, 2.05f, 0.41f}, {"STYLE_TEXTCOLOR+2", eGREY, 2.1f, 0.42f},
    {"STYLE_TEXTCOLOR", eGREY, 2.0f, 0.4f},
};
constexpr SColorPlaceholder kMain[] = {
    {"STYLE_MAINCOLOR-2", eBASE, 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", eBASE, 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", eBASE, 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", eBASE, 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", eBASE, 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", eBASE, 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", eBASE, 0.8f, 1.0f},
};

struct SRadius
{
    const char* name;
    const char* rounded;
    const char* square;
};
// border selects rounded, otherwise square. For example, STYLE_BORDERRADIUS becomes 6px with
// border and 1px without.
constexpr SRadius kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// Font sizes per level: the value below a screen width of 3840, then from 3840.
constexpr const char* kFontNames[4] = {"STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP",
                                       "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX"};
// Indexed as [level][placeholder][wide]. For example, level 2 on a 3840-wide screen makes
// STYLE_FONTSIZEMENU 21px.
constexpr const char* kFontSizes[5][4][2] = {
    {{"11px", "14px"}, {"10px", "16px"}, {"10px", "12px"}, {"11px", "12px"}},
    {{"14px", "17px"}, {"12px", "17px"}, {"12px", "14px"}, {"12px", "13px"}},
    {{"17px", "21px"}, {"14px", "18px"}, {"14px", "16px"}, {"13px", "14px"}},
    {{"20px", "24px"}, {"16px", "19px"}, {"15px", "18px"}, {"13px", "15px"}},
    {{"24px", "28px"}, {"18px", "20px"}, {"16px", "20px"}, {"14px", "16px"}},
};

// Base colours of the preset style codes 0..6.
constexpr int kPresetBase[7] = {0x585565, 0x64614B, 0x656565, 0xBFBFBF, 0x4F4F64, 0x644545, 0x645446};

int scaleChannel(int channel, float factor)
{
    // The product is truncated and then clamped. For example, 88 * 0.4 = 35.2 gives 35, and
    // anything above 255 gives 255.
    return MP_clamp(int(float(channel) * factor), 0, 255);
}

int scaledColor(int red, int green, int blue, float factor)
{
    // Packs the scaled channels as 0xRRGGBB; each is at most 255, so the shifted parts never
    // overlap.
    return (scaleChannel(red, factor) << 16) + (scaleChannel(green, factor) << 8) + scaleChannel(blue, factor);
}

template <size_t N>
void replaceColors(QString& text, const SColorPlaceholder (&table)[N], int red, int green, int blue, int grey,
                   bool light)
{
    for (const auto& p : table) {
        const float factor = light ? p.light : p.dark;
        const QString value = p.source == eGREY ? CStyleTheme::colorToHex(grey, grey, grey, factor)
                                                : CStyleTheme::colorToHex(red, green, blue, factor);
        // Replaces every occurrence of each name, case-sensitively and in table order.
        text.replace(QLatin1String(p.name), value);
    }
}
} // namespace

QString CStyleTheme::colorToHex(int red, int green, int blue, float factor)
{
    return QString::asprintf("%06x", scaledColor(red, green, blue, factor));
}

QString CStyleTheme::colorToRGBString(int red, int green, int blue, float factor)
{
    return QString::asprintf("%d,%d,%d", scaleChannel(red, factor), scaleChannel(green, factor),
                             scaleChannel(blue, factor));
}

int CStyleTheme::baseColor() const
{
    // The free colour keeps only its low 24 bits.
    if (m_iStyleCode == FreeColorCode)
        return m_iStyleColor & 0xFFFFFF;
    if (m_iStyleCode >= 0 && m_iStyleCode < 7)
        return kPresetBase[m_iStyleCode];
    // A hand-edited unknown code falls back to the first preset.
    return kPresetBase[0];
}

bool CStyleTheme::effectiveBorder() const
{
    // Rounded radii apply only with the free colour; presets always use the square set.
    return m_iStyleCode == FreeColorCode && m_bBorder;
}

QString CStyleTheme::replaceStyleColors(QString text, int red, int green, int blue, bool border, int groups)
{
    // The integer channel average decides the factor set. For example, base 0x585565 (88, 85, 101)
    // gives grey 91, so the dark factors apply, and STYLE_BACKGROUND becomes 35, 34, 40, that is
    // "232228".
    const int grey = (red + green + blue) / 3;
    const bool light = grey >= 128;

    if (groups & eSTYLE_BACKGROUND)
        replaceColors(text, kBackground, red, green, blue, grey, light);
    if (groups & eSTYLE_BORDERCOLOR)
        replaceColors(text, kBorder, red, green, blue, grey, light);
    if (groups & eSTYLE_ENGINECOLORS) {
        // The engine gets the colour that plain STYLE_BACKGROUND expands to, plus a fixed grey
        // accent that is darker on light themes.
        MP_UI_SetBackgroundColor(scaledColor(red, green, blue, light ? 0.8f : 0.4f));
        MP_UI_SetAccentColor(light ? 0x5F5F5F : 0xAFAFAF);
    }
    if (groups & eSTYLE_BOXCOLOR)
        replaceColors(text, kBox, red, green, blue, grey, light);
    // A fixed pair of colours; the base only chooses between the light and dark one.
    if (groups & eSTYLE_PROBARTEXTCOL)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(light ? "212121" : "f1e7df"));
    if (groups & eSTYLE_TEXTCOLOR) {
        replaceColors(text, kText, red, green, blue, grey, light);
        // The text grey is also given as decimal channels. For example, grey 91 on a dark base
        // gives "182,182,182".
        text.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), colorToRGBString(grey, grey, grey, light ? 0.4f : 2.0f));
    }
    if (groups & eSTYLE_SELECTCOLOR)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(light ? "81ff44" : "59b02f"));
    if (groups & eSTYLE_MAINCOLOR)
        replaceColors(text, kMain, red, green, blue, grey, light);
    if (groups & eSTYLE_BORDERRADIUS) {
        for (const auto& r : kRadius)
            text.replace(QLatin1String(r.name), QLatin1String(border ? r.rounded : r.square));
    }
    return text;
}

QString CStyleTheme::applyStylePlaceholders(QString text, int groups) const
{
    const int base = baseColor();
    text = replaceStyleColors(text, (base >> 16) & 0xFF, (base >> 8) & 0xFF, base & 0xFF, effectiveBorder(), groups);
    // An out-of-range level leaves the font-size placeholders unexpanded in the text.
    if (m_iFontSizeLevel >= 0 && m_iFontSizeLevel < 5) {
        const int wide = MP_UI_GetScreenWidth() >= 3840 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            text.replace(QLatin1String(kFontNames[i]), QLatin1String(kFontSizes[m_iFontSizeLevel][i][wide]));
    }
    // An empty family replaces the placeholder with nothing.
    text.replace(QLatin1String("STYLE_FONTFAMILY"), m_strFontFamily);
    return text;
}

CStyleTheme& StyleTheme()
{
    // A function-local static, built on first use and shared by the whole process.
    static CStyleTheme theme;
    return theme;
}
} // namespace GUI
