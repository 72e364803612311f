#pragma once
// Screen-dependent sizes: fixed pixel sizes grow on large screens.
#include <QSize>

namespace GUI {
// pixels plus a quarter (screen width from 3840) or a twelfth (from 2560) of
// itself times factor, rounded half away from zero; the screen width is the
// one the engine was started with.
int ScaleToScreen(int pixels, float factor);
// One of three sizes by the screen class: below 2560, from 2560, from 3840.
int PerScreenClass(int below2560, int from2560, int from3840);
// For sizes that must not follow the screen width.
int UnscaledPixels(int pixels);
// The largest width and the largest height over all screens; (0, 0) without one.
QSize MaxScreenSize();
} // namespace GUI
