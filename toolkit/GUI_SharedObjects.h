#pragma once
// Process-wide objects of the toolkit's widgets, built before main: they hold
// unscaled, untranslated start values.
#include <QColor>
#include <QRect>

namespace GUI {
// The colour a colour element starts with: opaque black.
extern const QColor g_colorElementDefaultColor;
} // namespace GUI

// Placement of the progress window over the whole run. Both start invalid
// (negative width and height): no position remembered yet.
extern QRect g_rectProgressWindowPosition;      // where the user last had it
extern QRect g_rectProgressWindowFirstGeometry; // its first frame geometry
