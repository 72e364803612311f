#pragma once
// What the colour module's widgets share in their look: the size class of
// the screen, the wrapped tool tips and the icons of the theme.

#include <QIcon>
#include <QString>

namespace ColorModule {

// 150 from a screen width of 3840, 100 from 2560, else 50.
int LayerWidthClass();
// GUI::ScaleToScreen(n, 1).
int S(int n);
// The rows of a layer and its sliders.
int LayerRowWidth();
int LayerSliderWidth();

// "<H4><p>" + text + "</p></H4><p></p>"
QString CMToolTip(const QString& text);
QIcon CMIcon(const char* name);

} // namespace ColorModule
