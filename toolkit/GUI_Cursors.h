#pragma once
// The application's own cursors, shared by the image views. They exist for the
// whole run and are Qt's arrow cursor until the cursor pictures are loaded.
#include <QCursor>

#include <optional>

namespace GUI {
// A cursor object that can live from before main to after it. A QCursor built
// before the application object has no data and crashes when it is used, so
// the arrow is made on first use instead; assigning a loaded cursor replaces it.
class CApplicationCursor
{
public:
    CApplicationCursor& operator=(const QCursor& cursor)
    {
        m_cursor = cursor;
        return *this;
    }
    operator const QCursor&() const { return Get(); }
    // Needs the GUI application once it is first read.
    const QCursor& Get() const
    {
        if (!m_cursor)
            m_cursor.emplace(Qt::ArrowCursor);
        return *m_cursor;
    }

private:
    mutable std::optional<QCursor> m_cursor;
};

extern CApplicationCursor g_cursorPipette;
extern CApplicationCursor g_cursorCross;
extern CApplicationCursor g_cursorClosedHand;
extern CApplicationCursor g_cursorOpenHand;
extern CApplicationCursor g_cursorDragDirection;
extern CApplicationCursor g_cursorFill;
} // namespace GUI

namespace GUI {
// Fills the six cursors from their pictures under ":/cursor/" with their hot
// spots. A picture that does not load gives a cursor of an empty picture.
void LoadCursors();
} // namespace GUI
