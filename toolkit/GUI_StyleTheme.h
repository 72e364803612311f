#pragma once
// The colour theme behind every style sheet: style texts are written with
// placeholders ("#STYLE_BACKGROUND+2", "STYLE_BORDERRADIUS", ...) and expanded
// here before they reach QWidget::setStyleSheet. A theme is computed from one
// base colour, never stored: the main window owns the settings and delegates
// its applyStylePlaceholders to the one process-wide theme object.
#include <QString>

namespace GUI {
// Group mask bits of CStyleTheme::replaceStyleColors.
enum EStyleGroup : int {
    eSTYLE_BACKGROUND = 0x1,
    eSTYLE_BORDERCOLOR = 0x2,
    eSTYLE_BOXCOLOR = 0x4,
    eSTYLE_BORDERRADIUS = 0x8,
    eSTYLE_TEXTCOLOR = 0x10,
    eSTYLE_MAINCOLOR = 0x20,
    eSTYLE_PROBARTEXTCOL = 0x40,
    eSTYLE_SELECTCOLOR = 0x80,
    eSTYLE_ENGINECOLORS = 0x8000000, // hand background and accent to the engine
    eSTYLE_ALLGROUPS = 0x7FFFFFFF,
};

class CStyleTheme
{
public:
    // 0..6 are the preset themes, 99 the free colour.
    static constexpr int FreeColorCode = 99;

    int m_iStyleCode = 0;
    int m_iStyleColor = 0x585565; // 0xRRGGBB, read with style code 99 only
    bool m_bBorder = false;       // rounded corners, honoured with style code 99 only
    int m_iFontSizeLevel = 2;     // 0..4
    QString m_strFontFamily;      // empty: the system's default family

    // Expands colours, radii, font sizes and the font family of the current settings.
    QString applyStylePlaceholders(QString text, int groups) const;
    // Colour, fixed-value and radius placeholders of the selected groups; bit 27
    // also sets the engine's background and accent colours.
    static QString replaceStyleColors(QString text, int red, int green, int blue, bool border, int groups);
    // Each channel times factor (single precision), truncated, clamped to 0..255.
    static QString colorToHex(int red, int green, int blue, float factor);      // "00000f"
    static QString colorToRGBString(int red, int green, int blue, float factor); // "182,182,182"

    // The base colour (0xRRGGBB) and the border flag the settings stand for.
    int baseColor() const;
    bool effectiveBorder() const;
};

// The process-wide theme; the main window's settings live in it.
CStyleTheme& StyleTheme();
} // namespace GUI
