/*
 * Checks the start values of shared GUI globals and shows that the application cursors act as
 * arrow cursors until a QCursor is assigned, after which they carry its bitmap and hot spot.
 */
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_SharedObjects.h"

#include "tests/common/QtTestApp.h"

#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

TEST(SharedObjects, StartValues)
{
    EXPECT_EQ(GUI::g_colorElementDefaultColor, QColor(0, 0, 0, 255));
    for (const QRect* r : {&g_rectProgressWindowPosition, &g_rectProgressWindowFirstGeometry})
    {
        EXPECT_EQ(r->left(), -1);
        EXPECT_EQ(r->top(), -1);
        // QRect(-1, -1, -1, -1) has right = left + width - 1 = -3, and likewise bottom.
        EXPECT_EQ(r->right(), -3);
        EXPECT_EQ(r->bottom(), -3);
        EXPECT_LT(r->width(), 0); // no position remembered yet
    }
}

TEST(SharedObjects, CursorsAreArrowsUntilLoaded)
{
    EnsureQtApp();
    QWidget widget;
    for (const GUI::CApplicationCursor* c : {&GUI::g_cursorPipette, &GUI::g_cursorCross, &GUI::g_cursorClosedHand,
                                            &GUI::g_cursorOpenHand, &GUI::g_cursorDragDirection, &GUI::g_cursorFill})
    {
        widget.setCursor(*c);
        EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
    }
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    // Assigning a bitmap cursor with hot spot (10, 21) replaces the default arrow, and Get returns
    // that cursor.
    GUI::g_cursorFill = QCursor(picture, 10, 21);
    widget.setCursor(GUI::g_cursorFill);
    EXPECT_EQ(widget.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(GUI::g_cursorFill.Get().hotSpot(), QPoint(10, 21));
}
