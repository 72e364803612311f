/*
 * Checks the histogram dock on its own, built without a parent in each test: the starting text,
 * check state, style sheet and tooltip frame of its five check boxes, one updateHistogram signal
 * per toggle, one showHistogram signal for any mouse button on the picture label, the pixmap given
 * to setHistogramPixmap appearing on that label, a label size fixed by the screen width set on the
 * fixture's m_screen, and one closeClicked signal on close. The dock's widgets are reached through
 * its members and driven with QTest input, with QSignalSpy counting the signals.
 */
#include "views/HDRHistogramDockWidget.h"

#include "DockFixture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

using HistogramDockTest = DockTest;

TEST_F(HistogramDockTest, TheFiveSwitchesStartAsTheHistogramShowsThem)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
    // Each row names a check box with the text, checked state and style sheet it must start with;
    // only the channel boxes carry a colour, and the cumulative box starts unchecked with a
    // smaller font.
    const struct
    {
        QCheckBox* box;
        const char* text;
        bool checked;
        const char* style;
    } cases[] = {
        {dock.m_pLuminanceCheckBox, "Luminanz", true, "QCheckBox { font: 16px; }"},
        {dock.m_pRedCheckBox, "R", true, "QCheckBox { color: red; font: 16px; }"},
        {dock.m_pGreenCheckBox, "G", true, "QCheckBox { color: green; font: 16px; }"},
        {dock.m_pBlueCheckBox, "B", true, "QCheckBox { color: blue; font: 16px; }"},
        {dock.m_pCumulativeCheckBox, "kumulativ", false, "QCheckBox { font: 14px; }"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.box->text(), c.text);
        EXPECT_EQ(c.box->isChecked(), c.checked) << c.text;
        EXPECT_EQ(c.box->styleSheet(), c.style);
        // Only the start and end of the tooltip are fixed, so any help text may sit between them;
        // the whole tooltip is printed when the start differs.
        EXPECT_TRUE(c.box->toolTip().startsWith("<H4><p>tooltip Histogramm")) << c.box->toolTip().toStdString();
        EXPECT_TRUE(c.box->toolTip().endsWith("</p></H4><p></p>"));
    }
    EXPECT_TRUE(dock.features().testFlag(QDockWidget::DockWidgetClosable));
    EXPECT_EQ(dock.minimumHeight(), dock.maximumHeight()) << "the dock's height is fixed";
    // The dock is exactly 25 pixels taller than its content widget.
    EXPECT_EQ(dock.height(), dock.contentWidget()->height() + 25);
    QString help = "unchanged";
    // infoText leaves the string it is given as it was, so this dock adds no help text.
    dock.infoText(help);
    EXPECT_EQ(help, "unchanged");
}

TEST_F(HistogramDockTest, EveryToggleAsksForOneNewPicture)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
    dock.show();
    QSignalSpy updates(&dock, &HDRHistogramDockWidget::updateHistogram);
    int expected = 0;
    for (QCheckBox* box : {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox, dock.m_pBlueCheckBox,
                           dock.m_pCumulativeCheckBox}) {
        // The click lands 4 pixels in from the left edge, halfway down the box.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        // expected is raised before the comparison, so after the n-th box exactly n signals must
        // have arrived: one per toggle and none extra.
        EXPECT_EQ(updates.count(), ++expected) << box->text().toStdString();
    }
    // Each box was clicked once, so the cumulative box, which started unchecked, is now checked,
    // and the red box, which started checked, is not.
    EXPECT_TRUE(dock.m_pCumulativeCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pRedCheckBox->isChecked());
}

TEST_F(HistogramDockTest, AnyButtonOnThePictureAsksForTheEnlargedHistogram)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
    QSignalSpy shows(&dock, &HDRHistogramDockWidget::showHistogram);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(dock.m_pImageLabel, button);
    // One signal per click, whichever of the three buttons was used.
    EXPECT_EQ(shows.count(), 3);
    QPixmap picture(10, 10);
    picture.fill(Qt::red);
    dock.setHistogramPixmap(picture);
    // Pixel (3, 3) of the 10 x 10 red pixmap reads back red from the label.
    EXPECT_EQ(dock.m_pImageLabel->pixmap().toImage().pixel(3, 3), QColor(Qt::red).rgb());
}

TEST_F(HistogramDockTest, ThePictureGrowsWithTheScreenClass)
{
    const struct
    {
        int screen;
        QSize size;
    } cases[] = {{1920, {298, 187}}, {2560, {348, 225}}, {3840, {398, 262}}};
    for (const auto& c : cases) {
        // The width is set before the dock is built in the same iteration, so each dock is made
        // under its own screen width.
        m_screen.Set(c.screen);
        HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
        // Minimum and maximum are both compared, so the label's size is fixed for each screen
        // width.
        EXPECT_EQ(dock.m_pImageLabel->minimumSize(), c.size) << c.screen;
        EXPECT_EQ(dock.m_pImageLabel->maximumSize(), c.size) << c.screen;
    }
}

TEST_F(HistogramDockTest, ClosingIsReported)
{
    HDRHistogramDockWidget dock("HDR-Histogramm", nullptr);
    dock.show();
    QSignalSpy closes(&dock, &HDRHistogramDockWidget::closeClicked);
    EXPECT_TRUE(dock.close());
    // close() returns true, emits closeClicked exactly once and leaves the dock hidden.
    EXPECT_EQ(closes.count(), 1);
    EXPECT_FALSE(dock.isVisible());
}
