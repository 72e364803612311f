/*
 * Checks the info dock inside a shown QMainWindow: how setSizeLocked pins its width at the sides,
 * its height at the bottom and its minimum size when floating, how start page mode keeps the text
 * browser's scroll bars hidden and centred at several sizes, and the browser's settings and the
 * closeClicked signal. InfoDockWindow builds the window, and MoveTo docks the dock elsewhere by
 * hiding it, adding it to the new area and showing it again.
 */
#include "views/HDRInfoDockWidget.h"

#include "DockFixture.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace {
// QWIDGETSIZE_MAX is the maximum Qt reports for a dimension that has no upper limit.
constexpr int kNoLimit = QWIDGETSIZE_MAX;

// A main window with a central widget and the info dock on the left, shown.
struct InfoDockWindow
{
    InfoDockWindow()
    {
        // The dock starts in the left area of a 1200 x 900 window, which is waited on until
        // exposed so sizes come from a real layout.
        window.setCentralWidget(new QWidget(&window));
        window.resize(1200, 900);
        dock = new HDRInfoDockWidget("Informationen", &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    void MoveTo(Qt::DockWidgetArea area)
    {
        dock->hide();
        window.addDockWidget(area, dock);
        dock->show();
        QApplication::processEvents();
    }
    QMainWindow window;
    HDRInfoDockWidget* dock = nullptr;
};
} // namespace

using InfoDockLockTest = DockTest;

TEST_F(InfoDockLockTest, TheLockSizesTheDockByItsArea)
{
    InfoDockWindow w;
    w.dock->setSizeLocked(true);
    EXPECT_EQ(w.dock->minimumWidth(), 282);
    EXPECT_EQ(w.dock->maximumWidth(), 282);

    w.MoveTo(Qt::BottomDockWidgetArea);
    // At the bottom the lock fixes the height at 188 and frees the width from 1 upwards.
    EXPECT_EQ(w.dock->height(), 188);
    EXPECT_EQ(w.dock->minimumHeight(), 188);
    EXPECT_EQ(w.dock->maximumHeight(), 188);
    EXPECT_EQ(w.dock->minimumWidth(), 1) << "the width is free";
    EXPECT_EQ(w.dock->maximumWidth(), kNoLimit);

    w.MoveTo(Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dock->width(), 282);
    EXPECT_EQ(w.dock->maximumWidth(), 282);
    // Back at a side the width is pinned to 282 again, while the height only has a floor of 200.
    EXPECT_GE(w.dock->height(), 200);
    EXPECT_EQ(w.dock->minimumHeight(), 200);
    EXPECT_EQ(w.dock->maximumHeight(), kNoLimit);

    // Floating keeps the 282 x 200 minimum but lifts the upper width limit; the hide and show give
    // the dock a show event, as MoveTo does.
    w.dock->setFloating(true);
    w.dock->hide();
    w.dock->show();
    EXPECT_EQ(w.dock->minimumWidth(), 282);
    EXPECT_EQ(w.dock->minimumHeight(), 200);
    EXPECT_EQ(w.dock->maximumWidth(), kNoLimit);
    EXPECT_GE(w.dock->width(), 282);
    EXPECT_GE(w.dock->height(), 200);

    // Off frees everything at once, without a show event.
    w.dock->setSizeLocked(false);
    EXPECT_EQ(w.dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(w.dock->maximumSize(), QSize(kNoLimit, kNoLimit));
}

TEST_F(InfoDockLockTest, TheStartPageKeepsItsScrollBarsHiddenAndCentred)
{
    InfoDockWindow w;
    w.dock->setStartPageMode(true);
    QString page = "<p>Start</p>";
    // 200 long paragraphs make the page taller than any tested size, so the vertical bar has a
    // range even while it stays hidden.
    for (int i = 0; i < 200; ++i)
        page += "<p>Zeile " + QString::number(i) + " mit einem langen Text, der nicht in eine Zeile passt</p>";
    w.dock->setInfoText(page);
    for (const QSize size : {QSize(400, 300), QSize(500, 260), QSize(320, 420)}) {
        w.dock->setFloating(true);
        w.dock->resize(size);
        QApplication::processEvents();
        QTextBrowser* browser = w.dock->textBrowser();
        EXPECT_EQ(browser->height(), w.dock->contentWidget()->height() + 2) << size.width();
        EXPECT_EQ(browser->width(), w.dock->contentWidget()->width());
        // The content widget is 10 pixels smaller than the dock each way, and the browser has its
        // width and is 2 pixels taller.
        EXPECT_EQ(w.dock->contentWidget()->size(), w.dock->size() - QSize(10, 10));
        for (QScrollBar* bar : {browser->horizontalScrollBar(), browser->verticalScrollBar()}) {
            EXPECT_FALSE(bar->isVisible());
            // Each bar sits at half its range, truncated: a maximum of 301 would give 150.
            EXPECT_EQ(bar->value(), int(bar->maximum() * 0.5));
        }
        EXPECT_GT(browser->verticalScrollBar()->maximum(), 0) << "the long page scrolls";
    }
}

TEST_F(InfoDockLockTest, TheBrowserIsReadOnlyWithoutMenuAndClosingIsReported)
{
    InfoDockWindow w;
    EXPECT_TRUE(w.dock->textBrowser()->isReadOnly());
    EXPECT_TRUE(w.dock->textBrowser()->openExternalLinks());
    EXPECT_EQ(w.dock->textBrowser()->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(w.dock->allowedAreas(), Qt::AllDockWidgetAreas);
    // The dock's size hint is 1 x 1.
    EXPECT_EQ(w.dock->sizeHint(), QSize(1, 1));
    QSignalSpy closes(w.dock, &HDRInfoDockWidget::closeClicked);
    EXPECT_TRUE(w.dock->close());
    EXPECT_EQ(closes.count(), 1);
}
