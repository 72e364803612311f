// The main window's commands: every action with its icon, text, initial
// state and slot, the logo button and the chooser of sibling applications.
// Placing them in menus and tool bars is left to the menus and tool bars.
#include "HDRMainWindow.h"

#include "app/HDRAboutWindow.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"
#include "app/WebAddresses.h"
#include "presets/HDRPresetsDockWidget.h"
#include "tools/HDRBenchmarkWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QPushButton>
#include <QUrl>

#include <iostream>

namespace {
// The screen width from which the tall variants of the controls are used.
constexpr int kWideScreenWidth = 3840;

// One row per action: the member that receives the new QAction, the untranslated text, the theme
// icon name, the slot for triggered, and the initial checkable, enabled and visible flags. A null
// slot creates the action but leaves connecting it to the caller.
struct SMainWindowActionRow
{
    // Member pointer that CreateMainWindowActionRows writes the new action through, so a table row
    // fills the window's own field directly.
    QAction* HDRMainWindow::*member;
    // Marked with QT_TRANSLATE_NOOP in the context "HDRMainWindow" and translated only at creation
    // by HDRMainWindow::tr, which uses the same context; changing either context would leave the
    // text untranslated.
    const char* text;
    // Looked up with QIcon::fromTheme; an unknown name gives an empty icon, not an error.
    const char* icon;
    // Argument-free slot; null only for loadImageAct, which createActions connects itself.
    void (HDRMainWindow::*slot)();
    // Checkable rows still start unchecked, because the creator calls setChecked(false) on every
    // row.
    bool checkable;
    // Rows with this off stay disabled until something calls setEnabled on the action; in the
    // tables these are the project-save, result, undo and view-toggle actions.
    bool enabled;
    // In the three tables only sendResultImageToPelionAct and sendResultImageToAct start hidden.
    bool visible;
};

using W = HDRMainWindow;
// Names for the three flag columns, so a row reads as a line of on/off switches.
constexpr bool kOn = true;
constexpr bool kOff = false;

// From newProjectAct to sendResultImageToPelionAct; all start unchecked.
const SMainWindowActionRow kActionsBeforeChooser[] = {
    {&W::newProjectAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Startseite"), "newProject", &W::newProjectFromAction, kOff, kOn, kOn},
    {&W::openProjectAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt öffnen..."), "openProject", &W::openProjectFromAction, kOff, kOn, kOn},
    {&W::example1Act, QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), "Example1", &W::exampleProject, kOff, kOn, kOn},
    {&W::example2Act, QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), "Example2", &W::exampleProject, kOff, kOn, kOn},
    {&W::example3Act, QT_TRANSLATE_NOOP("HDRMainWindow", "Beispiel laden"), "Example3", &W::exampleProject, kOff, kOn, kOn},
    {&W::saveProjectAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt speichern"), "saveProject", &W::saveProject, kOff, kOff, kOn},
    {&W::saveProjectAsAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Projekt speichern unter..."), "saveProjectAs", &W::saveProjectAs, kOff, kOff, kOn},
    // Opens the single-image dialog; connected apart, since its slot takes arguments.
    {&W::loadImageAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Bild laden..."), "loadImage", nullptr, kOff, kOn, kOn},
    {&W::loadVideoAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Video einladen..."), "loadVideo", &W::loadVideo, kOff, kOn, kOn},
    {&W::exposureSeriesBrowseAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten-Browser..."), "batchbrowser", &W::exposureSeriesBrowse, kOff, kOn, kOn},
    {&W::batchProcessingAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Stapelverarbeitung..."), "batchprocessing", &W::batchProcessing, kOff, kOn, kOn},
    {&W::batchProcessingHDR32Act, QT_TRANSLATE_NOOP("HDRMainWindow", "HDR 32-Bit Stapelverarbeitung..."), "batchprocessinghdr32", &W::batchProcessingHDR32, kOff, kOn, kOn},
    {&W::saveResultImageAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild speichern..."), "saveResultImage", &W::saveResultImage, kOff, kOff, kOn},
    {&W::saveResultVideoAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Video speichern..."), "saveVideo", &W::saveVideo, kOff, kOff, kOn},
    {&W::printResultImageAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild drucken..."), "ErgebnisbildDrucken", &W::printResultImage, kOff, kOff, kOn},
    {&W::clipboardResultImageAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild in die Zwischenablage..."), "Clipboard", &W::clipboardResultImage, kOff, kOff, kOn},
    {&W::sendResultImageToPelionAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'pelion'-Produktfamilie."), "sendResultImageToPelion", &W::sendResultImageToPelion, kOff, kOff, kOff},
};

// From sendResultImageToAct to showHistogramMenuAct; the style and font size
// actions follow, then kAddonActions.
const SMainWindowActionRow kActionsAfterChooser[] = {
    {&W::sendResultImageToAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Ergebnisbild extern öffnen"), "sendResultImageTo", &W::sendResultImageToAction, kOff, kOff, kOff},
    {&W::setUndoAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Undopunkt setzen"), "UndoSpeichern", &W::setUndo, kOff, kOff, kOn},
    {&W::getUndoAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Undopunkt holen"), "UndoLaden", &W::getUndo, kOff, kOff, kOn},
    {&W::timelineWindowAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Timeline"), "Timeline", &W::OnTimelineWindowAct, kOn, kOff, kOn},
    {&W::sequencePlayerAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Bildsequenz Player"), "SequencePlayer", &W::sequencePlayer, kOff, kOff, kOn},
    {&W::panoramaViewAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Panorama Viewer"), "panorama", &W::panoramaView, kOff, kOn, kOn},
    {&W::compareWindowAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Compare Window"), "CompareWindow", &W::OnCompareWindowAct, kOn, kOn, kOn},
    {&W::exitAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Beenden"), "ProgramQuit", &W::exit, kOff, kOn, kOn},
    {&W::postProcessingAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Tonemapping/Post-Processing"), "postProcessing", &W::postProcessing, kOn, kOff, kOn},
    {&W::rawModuleAct, QT_TRANSLATE_NOOP("HDRMainWindow", "RAW-Entwicklung..."), "rawdevelopment", &W::rawModule, kOff, kOff, kOn},
    {&W::restoreDefaultWindowStateAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Fenster zurücksetzen"), "ResetWindowPositions", &W::resetWindowState, kOff, kOn, kOn},
    {&W::propertiesAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Einstellungen..."), "properties", &W::properties, kOff, kOn, kOn},
    {&W::resetInterfaceSettingsAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Interface"), "GlobalReset_Interface", &W::resetInterfaceSettings, kOff, kOn, kOn},
    {&W::resetGfxCalcSettingsAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Berechnungseinstellungen"), "GlobalReset_Calc", &W::resetGfxCalcSettings, kOff, kOn, kOn},
    {&W::helpAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Hilfe"), "help", &W::help, kOff, kOn, kOn},
    {&W::homepageAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Neutral Homepage"), "Web", &W::homepage, kOff, kOn, kOn},
    {&W::statisticAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Statistik"), "Statistic", &W::statistic, kOff, kOn, kOn},
    {&W::benchmarkAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Benchmark"), "Benchmark", &W::benchmark, kOff, kOn, kOn},
    {&W::updateCheckAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Updateprüfung"), "UpdateCheck", &W::updateCheckOnMenu, kOff, kOn, kOn},
    {&W::aboutAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Über dieses Programm..."), "About", &W::about, kOff, kOn, kOn},
    {&W::shortcutAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Shortcut Window..."), "ShortCutWindow", &W::shortcut, kOff, kOn, kOn},
    {&W::showInfoAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Informationsfenster"), "help", &W::showInfoClicked, kOn, kOff, kOn},
    {&W::showExifAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Exif"), "showExifInfo", &W::showExifClicked, kOn, kOff, kOn},
    {&W::showHistogramAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Histogramm"), "histogramm", &W::showHistogramClicked, kOn, kOff, kOn},
    {&W::showFullscreenAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Interface ein/ausblenden"), "HideInterface", &W::showFullscreenClicked, kOn, kOff, kOn},
    {&W::showHistogramMenuAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Histogramm"), "histogramm", &W::showHistogramClicked, kOn, kOff, kOn},
};

// Created last, after createStyleActions, so they follow the style actions in creation order.
const SMainWindowActionRow kAddonActions[] = {
    {&W::importAddonAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Addon importieren"), "AddonImport", &W::importAddonClicked, kOff, kOn, kOn},
    {&W::removeAddonAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Addon entfernen"), "AddonRemove", &W::removeAddonClicked, kOff, kOn, kOn},
    {&W::infoAddonAct, QT_TRANSLATE_NOOP("HDRMainWindow", "Addon Informationen"), "AddonInfo", &W::infoAddonClicked, kOff, kOn, kOn},
};

// Wraps a sentence as an H4 paragraph plus an empty paragraph; "Hallo" becomes
// "<H4><p>Hallo</p></H4><p></p>". The tags make Qt show the text as rich text, in the larger
// heading font.
QString WrapAsMainWindowTip(const QString& sentence)
{
    return "<H4><p>" + sentence + "</p></H4><p></p>";
}

// The array size is a template parameter, so each table passes as a fixed-size array reference and
// is walked with range-for without a separate count.
template <std::size_t N>
void CreateMainWindowActionRows(HDRMainWindow* window, const SMainWindowActionRow (&rows)[N])
{
    for (const SMainWindowActionRow& row : rows) {
        // The empty QIcon fallback means a missing theme icon yields an action without an icon.
        const QIcon icon = QIcon::fromTheme(QString::fromLatin1(row.icon), QIcon());
        // The window is the parent, so Qt deletes the action with the window.
        auto* action = new QAction(icon, HDRMainWindow::tr(row.text), window);
        // Fills the member now; createActions reads loadImageAct and sendResultImageToPelionAct
        // right after the first table, so they must be set here.
        window->*row.member = action;
        action->setCheckable(row.checkable);
        // Explicit even for checkable rows such as timelineWindowAct and postProcessingAct: every
        // action starts unchecked.
        action->setChecked(false);
        action->setEnabled(row.enabled);
        action->setVisible(row.visible);
        // Skips rows whose slot is null instead of connecting a null member pointer.
        if (row.slot)
            QObject::connect(action, &QAction::triggered, window, row.slot);
    }
}
} // namespace

// The order matters: the first table must run before loadImageAct is connected and the Pelion text
// is wrapped, and hideEntriesWithoutAddress needs homepageAct and updateCheckAct, which only the
// second table creates. Style and add-on actions follow in that order.
void HDRMainWindow::createActions()
{
    // Wide means a screen at least 3840 pixels across; 3840 counts as wide, 2560 does not.
    const bool wide = MP_UI_GetScreenWidth() >= kWideScreenWidth;
    logoButton = new QPushButton(QIcon::fromTheme("NeutralLogo", QIcon()), QString(), this);
    logoButton->setCheckable(false);
    logoButton->setEnabled(true);
    // Always 68 pixels wide; 46 tall on wide screens, 38 otherwise.
    logoButton->setFixedSize(68, wide ? 46 : 38);
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::pardellLogo);

    CreateMainWindowActionRows(this, kActionsBeforeChooser);
    // The lambda ignores triggered's checked flag and calls the slot with an empty string and
    // true; the window is the connection's context, so the connection ends with the window.
    connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(QString(), true); });
    // The only text with markup; wrapped after translation.
    sendResultImageToPelionAct->setText(WrapAsMainWindowTip(sendResultImageToPelionAct->text()));
    // Builds the hidden chooser of sibling applications between the two tables, as the table
    // comments describe.
    createSiblingChooser();
    CreateMainWindowActionRows(this, kActionsAfterChooser);
    createStyleActions();
    CreateMainWindowActionRows(this, kAddonActions);
    // Must stay after the second table, since it reads homepageAct and updateCheckAct.
    hideEntriesWithoutAddress();
}

// Overrides the visible flag the table gave these two actions, which is on for both.
void HDRMainWindow::hideEntriesWithoutAddress()
{
    // An entry whose page or server is not configured would do nothing.
    homepageAct->setVisible(!Program::HomepageAddress().isEmpty());
    // Same rule for the update check: no download server, no menu entry.
    updateCheckAct->setVisible(!Program::DownloadServerAddress().isEmpty());
}

// Builds the parentless combo box of sibling application names, sizes it to its content, restores
// the saved choice, and only then listens for changes.
void HDRMainWindow::createSiblingChooser()
{
    // Never shown: it only holds the chosen sibling application.
    selectedPelionComboBox = new GUI::CComboBox(nullptr, false);
    // std::as_const keeps the range-for from detaching the shared QStringList; an empty list
    // leaves the combo box empty.
    for (const QString& name : std::as_const(m_slPelionApplications))
        selectedPelionComboBox->addItem(QIcon(), name);
    selectedPelionComboBox->setToolTip(
        WrapAsMainWindowTip(tr("Wählen Sie eine Anwendung der 'pelion'-Produktfamilie für die Übertragung.")));
    // adjustSize then fixing the width freezes it at the width the entries needed at creation; it
    // does not grow later.
    selectedPelionComboBox->adjustSize();
    selectedPelionComboBox->setFixedWidth(selectedPelionComboBox->width());
    // 32 pixels tall on wide screens, 24 otherwise, using the same 3840 threshold.
    selectedPelionComboBox->setFixedHeight(MP_UI_GetScreenWidth() >= kWideScreenWidth ? 32 : 24);
    // Up to 30 entries show in the popup before it scrolls.
    selectedPelionComboBox->setMaxVisibleItems(30);
    // Restored before the connection, so the restore does not count as a choice.
    restoreSelectedSiblingProduct();
    // From here on, every index change reaches SelectedPelionComboBoxChanged.
    connect(selectedPelionComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedPelionComboBoxChanged);
}

// Slots that hand their work to the windows and services that own it.
void HDRMainWindow::countOpened(const char* counter)
{
    // Without a statistic object the count is dropped; the key is the counter's name and the
    // increment is 1.
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update(counter, 1);
}

void HDRMainWindow::about()
{
    countOpened("m_iAboutOpened");
    trackEvent("0505_AboutWindow");
    // Modal; when the window is missing only the count and the tracking event happen.
    if (m_pAboutWindow)
        m_pAboutWindow->exec();
}

// Unlike the other dialogs here, opening the statistics window is neither counted nor tracked.
void HDRMainWindow::statistic()
{
    if (m_pStatisticWindow)
        m_pStatisticWindow->exec();
}

void HDRMainWindow::benchmark()
{
    countOpened("m_iBenchmarkOpened");
    trackEvent("0580_Benchmark");
    // The post-processing view is read from the checked state of postProcessingAct; a null action
    // counts as not active.
    const bool postProcessingView = postProcessingAct && postProcessingAct->isChecked();
    // Prints 1 or 0 to stdout, whether or not verbose output is on.
    std::cout << "IsPostProcessingModeActive(): " << (postProcessingView ? 1 : 0) << std::endl;
    // The benchmark needs the machine to itself: the preset previews pause.
    if (postProcessingView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->stopPreviewCalculation();
    // exec is modal, so the previews restart only after the benchmark window closes.
    if (m_pBenchmarkWindow)
        m_pBenchmarkWindow->exec();
    // Same condition as the pause, so previews are recalculated only if they were stopped above.
    if (postProcessingView && m_pPresetsDockWidget)
        m_pPresetsDockWidget->recalculatePreviews(true);
}

// Builds the manual's path from the current folder, the "help" subfolder, a fixed name prefix,
// "help2_", the locale and ".pdf"; with locale "de" the file name ends in "help2_de.pdf".
void HDRMainWindow::help()
{
    // The start-up makes the application folder the current folder.
    const QString path = QDir::currentPath() + "/help/" + "zavaverudiz" + QStringLiteral("help%1_").arg(2) +
                         CProgramState::Instance()->m_strLocale + ".pdf";
    // Counted before the file is opened, so a missing manual still counts.
    countOpened("m_iHelpOpened");
    // Only in verbose mode; the path goes out as Latin-1, so characters outside it are replaced.
    if (MP_UI_GetVerbose())
        std::cout << (QStringLiteral("Öffne: ") + path).toLatin1().constData() << std::endl;
    // A missing manual, or no program for PDF files, is named in a warning.
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}

// Forwards to homepage, so this path is counted and tracked as well.
void HDRMainWindow::OpenHomepage()
{
    homepage();
}

void HDRMainWindow::shortcut()
{
    // Tracked but not counted in the statistics.
    trackEvent("0507_ShowShortcutList");
    if (m_pShortcutWindow)
        m_pShortcutWindow->exec();
}

void HDRMainWindow::homepage()
{
    countOpened("m_iHomepageOpened");
    trackEvent("0508_Homepage");
    // The address is a build setting; without one nothing is opened.
    const QString address = homepageUrl();
    // An empty address opens nothing, but the count and event above have already been recorded.
    if (!address.isEmpty())
        GUI::OpenUrl(QUrl(address));
}

// The menu entry passes true, so the user always gets a box, even when no update is known.
void HDRMainWindow::updateCheckOnMenu()
{
    trackEvent("0502_UpdateCheck");
    showUpdateInformation(true);
}

// Shows the stored update message; with no message it shows a "current version" box only when
// bShowWhenCurrent is true. Button sizes depend on the case and on the screen width.
void HDRMainWindow::showUpdateInformation(bool bShowWhenCurrent)
{
    const bool wide = MP_UI_GetScreenWidth() >= kWideScreenWidth;
    // Empty means no update message is known.
    QString text = m_strUpdateMessage;
    QString style;
    if (text.isEmpty()) {
        // Calls with false, such as an automatic check, stay silent when the version is current.
        if (!bShowWhenCurrent)
            return;
        // Fixed dark green centred text at font size 5.
        text = "<center><p><font size=\"5\" color=\"#001f00\">" + tr("Sie benutze die aktuelle Version") +
               "</font></center>";
        // Current-version case: buttons at least 110 by 30 on wide screens, 80 by 20 otherwise.
        style = wide ? "QPushButton {min-width:110px; min-height: 30px}" : "QPushButton {min-width:80px; min-height: 20px}";
    } else {
        // Update-message case: smaller buttons, 80 by 30 on wide screens, 50 by 20 otherwise.
        style = wide ? "QPushButton {min-width:80px; min-height: 30px}" : "QPushButton {min-width:50px; min-height: 20px}";
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
    // The grey box background and the chosen button style go into one style sheet, so both apply.
    box.setStyleSheet("QMessageBox { background-color: #5f5f5f; } " + style);
    GUI::ExecMessageBox(box);
}
