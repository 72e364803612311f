#pragma once
// The main window's least size where the screen has room for it; on a smaller
// screen the window's frame must still fit, so the least size gives way.
#include <QSize>

inline constexpr QSize kMainWindowLeastSize(1250, 750);
