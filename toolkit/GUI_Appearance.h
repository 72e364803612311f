#pragma once
// The compiled-in look of the program: the main style sheet with its pictures,
// the cursor pictures and the icon theme "silk" sit in the resources library,
// which a static build registers only when asked. Everything that reads them
// goes through here first.
#include <QString>

namespace GUI {
// Registers the style, cursor and icon resources; repeating it is harmless.
void InitAppearanceResources();
// Icon themes are looked up in ":/icons" first; the theme "silk" is selected.
void SelectIconTheme();
// The main style sheet ":/styles/style_flat_kx.css" with its placeholders;
// a null string when the resource does not open.
QString MainStyleSheetText();
} // namespace GUI
