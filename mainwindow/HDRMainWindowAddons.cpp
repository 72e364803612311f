// The menu "Addons": import of a package, removal, and the information box.
// Both changes take effect at the next start; until then the add-on table
// stays as loaded and the run's two lists say what waits for a restart.
#include "HDRMainWindow.h"

#include "DialogStartFolder.h"
#include "OkWarningBox.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "tools/AddonImport.h"
#include "tools/AddonInformationText.h"
#include "tools/AddonRemoval.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QDir>

namespace {
// Gives "Addon (*.praddon)", used both as the filter list and as the selected filter.
QString AddonDialogFilter()
{
    return QStringLiteral("Addon") + " (*" + ".praddon" + ")";
}

// A name appears once, at the end.
void MoveAddonNameToEnd(QStringList& list, const QString& name)
{
    // Removing every copy first keeps one entry: {a, b, a} with name a becomes {b, a}.
    list.removeAll(name);
    list.append(name);
}
} // namespace

void HDRMainWindow::importAddonClicked()
{
    // The last dialog folder is the default start folder.
    QString start = HDRLastSettings::getLastSetting("lastDialogPath");
    if (g_pHDROptionsWindow && !g_pHDROptionsWindow->resultsPath().isEmpty())
        start = g_pHDROptionsWindow->presetsPath();
    QString filter = AddonDialogFilter();
    // A cancelled dialog gives an empty path, which importAddon rejects before anything is
    // counted.
    importAddon(GUI::ExecOpenFileDialog(this, tr("Addon importieren"), UsableDialogFolder(start), AddonDialogFilter(),
                                        &filter, {}));
}

// Returns true only for Installed; each other outcome shows its own warning and returns false
// without recording the package name.
bool HDRMainWindow::importAddon(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Counted before any check, so refused packages count too.
    countOpened("m_iAddonImported");
    trackEvent("0601_AddonImport");
    // Installs into the user folder; the result carries the outcome, the package's required
    // version and any failed files.
    const SAddonImportResult result = ImportAddonPackage(path, userFolder());
    switch (result.eOutcome) {
    case EAddonImportOutcome::Incompatible:
        ShowOkWarning(this, tr("Dieses Addon ist nicht kompatibel zu") + " " + AddonProgramDisplayName());
        return false;
    case EAddonImportOutcome::NeedsNewerProgram:
        // The required version prints as major.minor.build; 3, 1 and 250 give "V3.1.250".
        ShowOkWarning(this, tr("Dieses Addon benötigt mindestens die Programmversion") + " V"
                                + QString::asprintf("%lld.%lld.%lld", result.info.iMajor, result.info.iMinor,
                                                    result.info.iBuild)
                                + "\r\n\r\n" + tr("Ihre Programmversion ist") + " " + kAddonProgramVersionText);
        return false;
    case EAddonImportOutcome::InvalidPaths:
        ShowOkWarning(this, tr("Dieses Addon enthält ungültige Pfadangaben."));
        return false;
    case EAddonImportOutcome::Incomplete:
        // The list is written all the same, so that a removal can clean up.
        ShowOkBox(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Das Addon konnte nicht vollständig importiert werden:") + "\r\n\r\n"
                      + result.failedFiles.join("\r\n"),
                  Qt::PlainText);
        return false;
    case EAddonImportOutcome::Installed:
        break;
    }
    ShowOkBox(this, QMessageBox::Information, tr("Addon importiert"),
              tr("Das Addon wurde erfolgtreich importiert.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:")
                  + "\r\n\r\n"
                  + tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    // Appended to the run's import list so the information box shows it as waiting for a restart;
    // importing the same package twice lists it once.
    MoveAddonNameToEnd(m_listAddonFiles, result.strPackageFile);
    return true;
}

void HDRMainWindow::removeAddonClicked()
{
    const QString addons = AddonFolder(userFolder());
    // Stops when the loaded table shows no add-on or the add-on folder holds no .praddon file;
    // either one alone is enough.
    if (AddonShownCount(m_aAddonInfo) == 0
        || QDir(addons).entryList({"*.praddon"}, QDir::Files, QDir::Name).isEmpty()) {
        ShowOkWarning(this, tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString filter = AddonDialogFilter();
    // The dialog opens in the add-on folder.
    QString path = GUI::ExecOpenFileDialog(this, tr("Addon entfernen"), addons, AddonDialogFilter(), &filter, {});
    if (path.isEmpty())
        return;
    // Counted once a file is chosen, even if the question below is answered with no.
    countOpened("m_iAddonDeleted");
    trackEvent("0602_AddonDelete");
    // Turns backslashes into slashes so the name is found on either separator: "C:\x\a.praddon"
    // gives "a.praddon".
    path.replace('\\', '/');
    // Only the name counts: the package is always the installed one.
    const QString packageFile = path.mid(path.lastIndexOf('/') + 1);

    HDRMessageBox question(this, QMessageBox::Question, tr("Addon entfernen"),
                           packageFile + "\r\n\r\n" + tr("Wollen Sie das Addon wirklich entfernen?"), tr("Ja"),
                           tr("Nein"));
    // Plain text, so a file name is never read as markup.
    question.setTextFormat(Qt::PlainText);
    // Larger buttons at 3840 pixels and above, matching the other boxes.
    question.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                         : "QPushButton{min-width:110px; min-height: 30px}");
    GUI::ExecMessageBox(question);
    // Any answer but "Ja" ends here and nothing is removed.
    if (!question.acceptClicked())
        return;

    const SAddonRemoveResult result = RemoveAddonPackage(packageFile, userFolder());
    // On incomplete removal the warning lists the files that remain.
    if (result.bComplete)
        ShowOkBox(this, QMessageBox::Information, tr("Addon entfernt"),
                  tr("Das Addon wurde erfolgtreich entfernt.") + "\r\n\r\n\r\n" + tr("NEUSTART erforderlich:")
                      + "\r\n\r\n" + tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    else
        ShowOkBox(this, QMessageBox::Warning, tr("Warnung"),
                  tr("Das Addon konnte nicht vollständig entfernt werden:") + "\r\n\r\n"
                      + result.remaining.join("\r\n"),
                  Qt::PlainText);
    // Listed either way: the next start's clean-up tries again.
    MoveAddonNameToEnd(m_listAddonRemove, packageFile);
}

void HDRMainWindow::infoAddonClicked()
{
    // Rich text built from the loaded table plus this run's import and removal lists.
    ShowOkBox(this, QMessageBox::Information, tr("Addon Information"),
              AddonInformationText(m_aAddonInfo, m_listAddonFiles, m_listAddonRemove), Qt::RichText);
}
