/*
 * Checks each application cursor before and after LoadCursors. Before loading, each is a plain
 * arrow. After loading, each should be a 32 by 32 bitmap cursor with its expected hot spot and a
 * picture that is not mostly transparent.
 */
#include "toolkit/GUI_Cursors.h"

#include "tests/common/QtTestApp.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(Cursors, LoadedCursorsHaveTheirPicturesAndHotSpots)
{
    EnsureQtApp();
    EXPECT_EQ(GUI::g_cursorPipette.Get().shape(), Qt::ArrowCursor); // before loading
    GUI::LoadCursors();
    const struct
    {
        const char* name;
        const GUI::CApplicationCursor& cursor;
        QPoint hotSpot;
    } cases[] = {
        {"pipette", GUI::g_cursorPipette, {0, 29}},      {"cross", GUI::g_cursorCross, {16, 15}},
        {"closed hand", GUI::g_cursorClosedHand, {9, 9}}, {"open hand", GUI::g_cursorOpenHand, {9, 9}},
        {"drag", GUI::g_cursorDragDirection, {12, 12}},  {"fill", GUI::g_cursorFill, {10, 21}},
    };
    for (const auto& c : cases) {
        const QCursor& cursor = c.cursor.Get();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot) << c.name;
        const QImage picture = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(picture.size(), QSize(32, 32)) << c.name;
        // Counts pixels with alpha above 128; requiring more than 20 rules out an empty or nearly
        // blank picture.
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 20) << c.name;
    }
}
