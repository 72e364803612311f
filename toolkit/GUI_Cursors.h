#pragma once
// The application's own cursors, shared by the image views. They exist for the
// whole run and hold Qt's arrow cursor until the cursor pictures are loaded.
#include <QCursor>

namespace GUI {
extern QCursor g_cursorPipette;
extern QCursor g_cursorCross;
extern QCursor g_cursorClosedHand;
extern QCursor g_cursorOpenHand;
extern QCursor g_cursorDragDirection;
extern QCursor g_cursorFill;
} // namespace GUI
