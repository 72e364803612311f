/*
 * Works out the layer row and slider widths from the screen's size class and scaled spacing, and
 * wraps tool tip text and theme icon lookups for the colour module's widgets.
 */
#include "CColorModuleLook.h"

#include "toolkit/GUI_Screen.h"

namespace ColorModule {

int LayerWidthClass() { return GUI::PerScreenClass(50, 100, 150); }

int S(int n) { return GUI::ScaleToScreen(n, 1.0f); }
int LayerRowWidth() { return LayerWidthClass() - S(32) + 380; }
int LayerSliderWidth() { return LayerWidthClass() - S(58) + 380; }

QString CMToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

QIcon CMIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); }

} // namespace ColorModule
