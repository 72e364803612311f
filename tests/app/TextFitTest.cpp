// Every text of the main window's docks, the options dialog, the shortcut,
// statistic and welcome windows, the message boxes and the progress window
// shows whole, in German and in English, on a full HD and a laptop screen.
#include "TextFitCheck.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatisticWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressWindow.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include <QTabWidget>

namespace {
using TextFitCheck::Show;
// Adds nothing to the shared fixture; each test below runs once per case of TextFitCases, as
// instantiated at the end of the file.
class TextFit : public TextFitFixture
{
};
} // namespace

TEST_P(TextFit, TheOptionsDialogShowsEveryTextWholeOnEveryPage)
{
    // Start is false in the parent process whose child already ran this case on the smaller
    // screen, so the body is skipped there without a failure.
    if (!Start())
        return;
    HDROptionsWindow* options = m_window->m_pOptionsWindow;
    ASSERT_NE(options, nullptr);
    Show(options);
    // Offenders skips widgets that are not visible, so each tab is made current and its events
    // processed before the check; otherwise only the first page's controls would be measured.
    for (int page = 0; page < options->m_pTabWidget->count(); ++page) {
        options->m_pTabWidget->setCurrentIndex(page);
        QCoreApplication::processEvents();
        // The tab's text is trimmed so that padding spaces in a tab title do not reach the
        // report's window name.
        Check("options dialog, page " + options->m_pTabWidget->tabText(page).trimmed(), options);
    }
    options->hide();
    // Offenders collected over all pages are reported together, so one run lists every clipped
    // text instead of stopping at the first.
    Report();
}

TEST_P(TextFit, TheDocksShowEveryTextWhole)
{
    if (!Start())
        return;
    Show(m_window.get());
    m_window->m_pInfoDockWidgetStart->hide();
    const struct
    {
        const char* name;
        QDockWidget* dock;
    } docks[] = {
        {"presets dock", m_window->m_pPresetsDockWidget},
        {"post-processing dock", m_window->m_pPostProcessingDockWidget},
        {"timeline dock", m_window->m_pTimelineDock},
        {"exposure dock", m_window->m_pExposureSeriesDock},
        {"EXIF dock", m_window->m_pExifDock},
        {"histogram dock", m_window->m_pHistogramDock},
        {"info dock", m_window->m_pInfoDockWidget},
        {"HDR method dock", m_window->m_pHDROperatorDock},
    };
    // Each dock is shown on its own and hidden again, so that only that dock's visible widgets are
    // measured and the next dock gets the layout space it would have alone.
    for (const auto& d : docks) {
        // An ASSERT here ends the test before Report, so offenders already found for earlier docks
        // are not printed.
        ASSERT_NE(d.dock, nullptr) << d.name;
        d.dock->show();
        QCoreApplication::processEvents();
        Check(d.name, d.dock);
        d.dock->hide();
    }
    Report();
}

TEST_P(TextFit, TheShortcutWindowMessageBoxesAndProgressWindowShowEveryTextWhole)
{
    if (!Start())
        return;
    ASSERT_NE(m_window->m_pShortcutWindow, nullptr);
    Show(m_window->m_pShortcutWindow);
    Check("shortcut window", m_window->m_pShortcutWindow);
    m_window->m_pShortcutWindow->hide();

    // The two kinds of the window's boxes with their button styles.
    HDRMessageBox question(m_window.get(), QMessageBox::Question, HDRMainWindow::tr("Warnung"),
                           HDRMainWindow::tr("Preview-Modus! Neu berechnen?"), HDRMainWindow::tr("Ja"),
                           HDRMainWindow::tr("Nein"));
    // The style sheet sets the least button size these boxes are given, so the widths measured are
    // the ones the box gets with it.
    question.setStyleSheet("QPushButton{min-width:80px; min-height: 20px}");
    Show(&question);
    Check("question box", &question);
    HDRMessageBox information(m_window.get(), QMessageBox::Information, HDRMainWindow::tr("Update-Information"),
                              HDRMainWindow::tr("Sie benutze die aktuelle Version"), QString(),
                              HDRMainWindow::tr("Ok"));
    information.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    Show(&information);
    Check("information box", &information);

    // Built without a parent, so it is checked as a top-level window of its own.
    HDRProgressWindow progress;
    Show(&progress);
    Check("progress window", &progress);
    Report();
}

TEST_P(TextFit, TheStatisticAndWelcomeWindowsShowEveryTextWhole)
{
    if (!Start())
        return;
    ASSERT_NE(m_window->m_pStatisticWindow, nullptr);
    Show(m_window->m_pStatisticWindow);
    Check("statistic window", m_window->m_pStatisticWindow);
    m_window->m_pStatisticWindow->hide();
    ASSERT_NE(m_window->m_pWelcomeWindow, nullptr);
    Show(m_window->m_pWelcomeWindow);
    Check("welcome window", m_window->m_pWelcomeWindow);
    m_window->m_pWelcomeWindow->hide();

    // The boxes of the update check and the logo button.
    HDRMessageBox news(m_window.get(), QMessageBox::Information, HDRMainWindow::tr("Neuigkeiten"), "News",
                       QString(), HDRMainWindow::tr("Ok"));
    // The body text is a literal, not a translation, so only the title and the button change with
    // the language.
    news.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}");
    Show(&news);
    Check("news box", &news);
    Report();
}

// TextFitCaseName joins locale and width, so the four cases get distinct names such as de_DE_1366.
INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(TextFitCases()), TextFitCaseName);
