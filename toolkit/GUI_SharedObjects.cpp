/*
 * Defines shared globals: a black default colour and two rectangles with negative width and
 * height, which QRect treats as invalid.
 */
#include "GUI_SharedObjects.h"

namespace GUI {
const QColor g_colorElementDefaultColor(0, 0, 0);
} // namespace GUI

QRect g_rectProgressWindowPosition(-1, -1, -1, -1);
QRect g_rectProgressWindowFirstGeometry(-1, -1, -1, -1);
