// The window title, the refusals of the filter plug-in mode, the welcome
// window and the usage-event hook.
#include "HDRMainWindow.h"

#include "app/HDRWelcomeWindow.h"
#include "app/ProgramIdentity.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_UsageEvents.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCoreApplication>

// Exact, case-sensitive match: any other plug-in type, or none, counts as stand-alone use.
bool HDRMainWindow::isFilterPlugin() const
{
    return m_strPluginType == "FILTER";
}

QString HDRMainWindow::getSourceApplication() const
{
    return m_strImportApplication;
}

// Builds the part after the program name from the first case that applies: nothing in filter
// plug-in mode, then the loaded video's path, then the project path (prefixed with "*" while the
// save action is enabled), and otherwise the master exposure's path and how many other exposures
// the series holds.
QString HDRMainWindow::windowTitleDocument() const
{
    if (isFilterPlugin())
        return QString();
    if (m_bVideoIsLoaded && !m_strVideoFilePath.isEmpty())
        return " - " + m_strVideoFilePath;
    if (!m_strProjectPath.isEmpty())
        return QStringLiteral(" - ") + (saveProjectAct && saveProjectAct->isEnabled() ? "*" : "") + m_strProjectPath;
    QString document;
    if (m_pExposureSeries) {
        if (m_pExposureSeries->m_pMaster)
            document += " - " + m_pExposureSeries->m_pMaster->GetFilePath();
        const int count = int(m_pExposureSeries->m_vExposures.size());
        // Four exposures give " - <master path> (+3)"; a single one gives the path alone, and no
        // series gives an empty string.
        if (count > 1)
            document += QStringLiteral(" (+%1)").arg(count - 1);
    }
    return document;
}

void HDRMainWindow::updateWindowTitle()
{
    // In batch mode the title is left untouched.
    if (MP_UI_GetBatchMode() != 0)
        return;
    const auto program = [](const char* key) { return QCoreApplication::translate(Program::TranslationContext, key); };
    // All eight placeholders are filled in one pass, so a "%" inside a path is not substituted
    // again; an empty name or edition translation leaves doubled blanks that the loop below
    // removes.
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(program(Program::NameNeutralKey), program(Program::EditionKey),
                             "(" + tr("64-Bit") + ")", QString(), Program::VersionLabel(), QString(), QString(),
                             windowTitleDocument());
    // Five rounds make runs of up to 32 blanks one blank.
    for (int round = 0; round < 5; ++round)
        title.replace("  ", " ");
    setWindowTitle(title);
}

// The code indexes the table, so 0 is the refusal of size changes, and a code outside the table
// shows nothing. The texts are only marked for translation here and are translated by tr() when
// shown.
void HDRMainWindow::showFilterPluginModeInfo(int code)
{
    static const char* const kFilterPluginTexts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
                   "schließen Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden."),
    };
    if (code < 0 || code >= int(std::size(kFilterPluginTexts)))
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(kFilterPluginTexts[code]), QString(), tr("Ok"));
    // Screens narrower than 3840 pixels get the smaller button minimums.
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                    : "QPushButton{min-width:80px; min-height: 30px}");
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecMessageBox(box);
}

void HDRMainWindow::showWelcomeWindow()
{
    // Shown at most once, because the flag is set before show(); the window is non-modal, so the
    // main window stays usable.
    if (m_bWelcomeShown != 0 || !m_pWelcomeWindow)
        return;
    m_bWelcomeShown = 1;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::trackEvent(const QString& eventId)
{
    GUI::TrackUsageEvent(eventId);
}
