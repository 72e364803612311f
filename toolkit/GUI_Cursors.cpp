/*
 * Defines the six shared cursor objects and fills them from resource pictures with their hot
 * spots. LoadCursors calls InitAppearanceResources before it builds any pixmap and needs the GUI
 * application; until it runs, each cursor reads as the arrow.
 */
#include "GUI_Cursors.h"

namespace GUI {
CApplicationCursor g_cursorPipette;
CApplicationCursor g_cursorCross;
CApplicationCursor g_cursorClosedHand;
CApplicationCursor g_cursorOpenHand;
CApplicationCursor g_cursorDragDirection;
CApplicationCursor g_cursorFill;
} // namespace GUI

#include "GUI_Appearance.h"

#include <QPixmap>

namespace GUI {
void LoadCursors()
{
    InitAppearanceResources();
    const struct
    {
        CApplicationCursor& cursor;
        const char* picture;
        int x, y;
    } cursors[] = {
        {g_cursorPipette, ":/cursor/Cursor_Pipette.png", 0, 29},
        {g_cursorCross, ":/cursor/Cursor_Cross.png", 16, 15},
        {g_cursorClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
        {g_cursorOpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
        {g_cursorDragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
        {g_cursorFill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    for (const auto& c : cursors)
        c.cursor = QCursor(QPixmap(c.picture), c.x, c.y);
}
} // namespace GUI
