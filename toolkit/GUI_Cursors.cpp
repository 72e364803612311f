#include "GUI_Cursors.h"

namespace GUI {
QCursor g_cursorPipette;
QCursor g_cursorCross;
QCursor g_cursorClosedHand;
QCursor g_cursorOpenHand;
QCursor g_cursorDragDirection;
QCursor g_cursorFill;
} // namespace GUI
