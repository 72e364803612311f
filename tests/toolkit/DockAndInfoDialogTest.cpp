/*
 * Tests the dock widget and the info dialog against a fake info dock and a fake main window.
 * HelpDock supplies a help text only when given one. FakeMainWindow registers itself as the main
 * window link for its lifetime and counts how often the info action's state is set. The tests
 * check dock widths per screen width, the highlight title and help text, and how the info dialog
 * mirrors the info dock and hands its toggle state back when it ends.
 */
#include "toolkit/HDRDockWidget.h"
#include "toolkit/HDRInfoDialog.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/FakeInfoDock.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include "toolkit/GUI_AppLinks.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
class HelpDock : public HDRDockWidget
{
public:
    HelpDock(const QString& help) : HDRDockWidget("Belichtung", nullptr), m_help(help) {}
    // Leaves the text untouched when m_help is empty; the highlight test expects that to clear the
    // info dock.
    void infoText(QString& text) override
    {
        if (!m_help.isEmpty())
            text = m_help;
    }

private:
    QString m_help;
};

class FakeMainWindow : public GUI::IMainWindowLink
{
public:
    // Registers in the constructor and clears in the destructor, so the link only points at a live
    // object.
    FakeMainWindow() { GUI::SetMainWindowLink(this); }
    ~FakeMainWindow() override { GUI::ClearMainWindowLink(this); }
    // Fixed geometry used by the centring check in the info dialog test.
    QRect mainWindowGeometry() const override { return QRect(100, 200, 801, 601); }
    bool infoActionChecked() const override { return checked; }
    void setInfoWindowChecked(bool c) override
    {
        checked = c;
        ++setterCalls;
    }
    bool checked = true;
    int setterCalls = 0;
};
} // namespace

TEST(Docks, WidthFollowsTheScreenClass)
{
    EnsureQtApp();
    EngineScreen screen;
    const struct
    {
        int screenWidth, dock;
    } cases[] = {{2559, 332}, {2560, 382}, {3839, 382}, {3840, 432}, {1024, 332}};
    for (const auto& c : cases) {
        screen.Set(c.screenWidth);
        HelpDock dock("");
        EXPECT_EQ(dock.width(), c.dock) << c.screenWidth;
        EXPECT_EQ(dock.minimumWidth(), c.dock);
        // The content is expected to be 10 pixels narrower than the dock.
        EXPECT_EQ(dock.contentWidget()->width(), c.dock - 10);
        EXPECT_EQ(dock.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    }
}

TEST(Docks, HighlightShowsTheHelpTextInTheInfoDock)
{
    EnsureQtApp();
    EngineScreen screen;
    FakeInfoDock info;
    HelpDock dock("<p>Hilfe</p>");
    // Highlighting wraps the title in >> << and sends the help text to the info dock;
    // unhighlighting restores the title but leaves the text in place.
    dock.setHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), ">> Belichtung <<");
    EXPECT_EQ(info.current, "<p>Hilfe</p>");
    dock.setHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Belichtung");
    EXPECT_EQ(info.current, "<p>Hilfe</p>");

    // A dock without help text clears the info dock.
    HelpDock silent("");
    silent.setHighlighted(true);
    EXPECT_EQ(info.current, "");
}

TEST(InfoDialog, PanelMirrorsTheInfoDockWhileShown)
{
    EnsureQtApp();
    EngineScreen screen;
    FakeInfoDock info;
    FakeMainWindow mainWindow;
    info.setInfoText("<p>Dockhilfe</p>");
    info.browser.show();

    HDRInfoDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    // createInfoPanel must run before infoBrowser() and infoButton() are used.
    dialog.createInfoPanel();
    ASSERT_NE(dialog.infoBrowser(), nullptr);
    EXPECT_EQ(dialog.infoBrowser()->width(), 300);
    EXPECT_EQ(dialog.infoButton()->size(), QSize(34, 34));

    mainWindow.checked = true;
    // With the main window's action checked, showing takes over the info text, hides the info
    // dock's own browser and centres the dialog on the main window.
    dialog.show();
    EXPECT_TRUE(dialog.infoButton()->isChecked());
    EXPECT_TRUE(dialog.infoBrowser()->isVisible());
    EXPECT_FALSE(dialog.infoButton()->isVisible());
    EXPECT_TRUE(dialog.infoBrowser()->toPlainText().contains("Dockhilfe"));
    EXPECT_FALSE(info.browser.isVisible());
    EXPECT_EQ(dialog.frameGeometry().center(), mainWindow.mainWindowGeometry().center());

    // The toggle's state goes back to the main window when the dialog ends.
    dialog.infoButton()->setChecked(false);
    // infoButtonClicked is called directly because setChecked does not emit clicked.
    dialog.infoButtonClicked();
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    // Ending the dialog writes the toggle state back to the main window exactly once.
    dialog.done(0);
    EXPECT_EQ(mainWindow.setterCalls, 1);
    EXPECT_FALSE(mainWindow.checked);

    // Shown again with the action off: the browser stays hidden.
    dialog.show();
    EXPECT_FALSE(dialog.infoButton()->isChecked());
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    dialog.done(0);
}

TEST(InfoDialog, WithoutPanelOrNeighboursNothingBreaks)
{
    EnsureQtApp();
    EngineScreen screen;
    // Without createInfoPanel and without main window or info dock fakes, show and done still work
    // and done's code is kept.
    HDRInfoDialog dialog(nullptr);
    dialog.show();
    dialog.done(1);
    EXPECT_EQ(dialog.result(), 1);
}
