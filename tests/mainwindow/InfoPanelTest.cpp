/*
 * Tests the main window's info panel with a real window shown on an EngineScreen. The first two
 * tests check how the info dock and an HDRInfoDialog's own panel take turns, and that
 * setInfoPanelChecked moves the info action without emitting toggled. The last test checks that
 * style placeholders and usage events go through objects shared with the rest of the program.
 */
#include "mainwindow/HDRMainWindow.h"

#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRInfoDialog.h"
#include "views/HDRInfoDockWidget.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/UsageEventRecorder.h"

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {
// Each test creates its own HDRMainWindow. SetUp makes sure the Qt application exists first, and
// m_screen lasts for the whole test.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};
} // namespace

TEST_F(MainWindowTest, InfoDockFollowsTheDialogsPanel)
{
    HDRMainWindow window(0, QString(), QString());
    EXPECT_EQ(g_pMainWindow, &window);
    window.setGeometry(50, 60, 1000, 700);
    HDRInfoDockWidget* info = window.m_pInfoDockWidget;
    window.show();
    info->show();
    info->setInfoText("<p>Optionen-Hilfe</p>");
    ASSERT_TRUE(window.infoAction()->isChecked());
    ASSERT_TRUE(info->isVisible());

    auto* dialog = new HDRInfoDialog(&window);
    dialog->createInfoPanel();
    dialog->show();
    EXPECT_FALSE(info->isVisible());
    EXPECT_TRUE(dialog->infoButton()->isChecked());
    EXPECT_TRUE(dialog->infoBrowser()->isVisible());
    EXPECT_TRUE(dialog->infoBrowser()->toPlainText().contains("Optionen-Hilfe"));
    // The dialog is placed so that its frame is centred on the main window.
    EXPECT_EQ(dialog->frameGeometry().center(), window.geometry().center());

    // The panel's toggle reaches the main window's action through its slot.
    dialog->infoButton()->setChecked(false);
    // setChecked emits toggled but not clicked, so the slot is called directly, as a user's click
    // would call it.
    dialog->infoButtonClicked();
    EXPECT_FALSE(window.infoAction()->isChecked());
    dialog->done(0);
    EXPECT_FALSE(info->isVisible());

    // Switched on again: closing the dialog brings the dock back.
    dialog->show();
    dialog->infoButton()->setChecked(true);
    dialog->infoButtonClicked();
    dialog->done(0);
    EXPECT_TRUE(window.infoAction()->isChecked());
    EXPECT_TRUE(info->isVisible());
}

TEST_F(MainWindowTest, SetInfoPanelCheckedBlocksTheActionsSignals)
{
    HDRMainWindow window(0, QString(), QString());
    HDRInfoDockWidget* info = window.m_pInfoDockWidget;
    window.show();
    info->show();
    int toggled = 0;
    QObject::connect(window.infoAction(), &QAction::toggled, [&] { ++toggled; });
    window.setInfoPanelChecked(false);
    EXPECT_EQ(toggled, 0);
    EXPECT_FALSE(info->isVisible());
    window.infoAction()->setEnabled(false);
    window.setInfoPanelChecked(true);
    EXPECT_TRUE(window.infoAction()->isChecked());
    EXPECT_FALSE(info->isVisible()); // a disabled action keeps the dock hidden
    // This is the only call in the test that lets toggled through, so the count goes from 0 to 1.
    window.showInfoClickedExternal(false);
    EXPECT_EQ(toggled, 1);
}

TEST_F(MainWindowTest, StylesAndUsageEventsGoThroughTheSharedObjects)
{
    HDRMainWindow window(0, QString(), QString());
    // StyleTheme is shared, so with style code 3 the background placeholder becomes "#989898". The
    // code is set back to 0 afterwards so that later tests do not inherit it.
    GUI::StyleTheme().m_iStyleCode = 3;
    EXPECT_EQ(window.applyStylePlaceholders("#STYLE_BACKGROUND", GUI::eSTYLE_ALLGROUPS), "#989898");
    GUI::StyleTheme().m_iStyleCode = 0;
    UsageEventRecorder events;
    window.trackEvent("0502_UpdateCheck");
    EXPECT_EQ(events.events, QStringList{"0502_UpdateCheck"});
}
