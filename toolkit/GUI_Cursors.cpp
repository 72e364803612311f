#include "GUI_Cursors.h"

namespace GUI {
CApplicationCursor g_cursorPipette;
CApplicationCursor g_cursorCross;
CApplicationCursor g_cursorClosedHand;
CApplicationCursor g_cursorOpenHand;
CApplicationCursor g_cursorDragDirection;
CApplicationCursor g_cursorFill;
} // namespace GUI
