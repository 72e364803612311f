#pragma once
// Fitting a top-level window, its frame and title bar included, into the
// available area of its screen. Before the window system has framed a window
// its frame is unknown, so room for a title bar and borders is always kept.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace GUI {
// What the frame adds around the window's inside: the window system's frame
// where it told one, at least room for a common title bar and borders.
QMargins FrameMarginsOf(const QWidget* window);

// The available area of the primary screen; empty without a screen.
QRect AvailableScreenArea();

// The largest inside of the window whose frame fits the area.
QSize InsideRoom(const QWidget* window, const QRect& area);

// The frame's top-left corner that centres the framed size in the area, kept
// inside the area (its top-left corner wins where the frame is larger).
QPoint CentredFramePosition(const QSize& inside, const QMargins& frame, const QRect& area);
} // namespace GUI
