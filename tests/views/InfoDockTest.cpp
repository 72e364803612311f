/*
 * Shows that a dock's help text reaches the info dock when that dock is highlighted, once the info
 * dock is registered both in g_pInfoDock and through GUI::SetInfoDock, and that both registrations
 * read null again after the info dock is destroyed. HelpDock supplies a fixed help text through
 * infoText.
 */
#include "views/HDRInfoDockWidget.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include <gtest/gtest.h>

namespace {
class HelpDock : public HDRDockWidget
{
public:
    HelpDock() : HDRDockWidget("Histogramm", nullptr) {}
    void infoText(QString& text) override { text = "<b>Histogramm-Hilfe</b>"; }
};
} // namespace

TEST(InfoDock, ShowsTheHighlightedDocksHelp)
{
    EnsureQtApp();
    EngineScreen screen;
    {
        HDRInfoDockWidget info("Info", nullptr);
        // Only the main window makes a dock the process-wide one.
        EXPECT_EQ(g_pInfoDock, nullptr);
        EXPECT_EQ(GUI::InfoDock(), nullptr);
        g_pInfoDock = &info;
        GUI::SetInfoDock(&info);

        HelpDock dock;
        dock.setHighlighted(true);
        // Highlighting copies the help text into m_strCurrentText, and infoHtml wraps it in a full
        // HTML document.
        EXPECT_EQ(info.m_strCurrentText, "<b>Histogramm-Hilfe</b>");
        EXPECT_TRUE(info.infoHtml().contains("Histogramm-Hilfe"));
        EXPECT_TRUE(info.infoHtml().startsWith("<!DOCTYPE HTML"));

        info.setInfoText("");
        EXPECT_EQ(info.m_strCurrentText, "");
        EXPECT_FALSE(info.infoHtml().contains("Histogramm-Hilfe"));
    }
    // Leaving the block destroyed the info dock; after that neither registration points to it.
    EXPECT_EQ(g_pInfoDock, nullptr);
    EXPECT_EQ(GUI::InfoDock(), nullptr);
}
