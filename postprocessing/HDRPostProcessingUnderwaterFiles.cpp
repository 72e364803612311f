// The underwater settings files (".lvx"): the whole underwater panel in an
// INI file of its own behind four version keys, exported and imported by the
// panel's two file buttons.
#include "AtomicIniFile.h"
#include "HDRPostProcessingDockWidget.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "mainwindow/DialogStartFolder.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Questions.h"

#include <QPushButton>
#include <QSettings>

#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>

namespace {
// The version this program writes, also into its preset files.
constexpr int kUWFileFamily = 20;
constexpr int kUWFileMajor = 1;
constexpr int kUWFileMinor = 16;
constexpr int kUWFileBuild = 3607;

const std::array<const char*, 4> kUWVersionKeys = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};

constexpr std::int64_t UWVersionNumber(std::int64_t major, std::int64_t minor, std::int64_t build)
{
    return build + (minor + major * 100) * 100000;
}
constexpr std::int64_t kUWOwnVersion = UWVersionNumber(kUWFileMajor, kUWFileMinor, kUWFileBuild);
static_assert(kUWOwnVersion == 11603607);

const char* const kUWFileFilter = ".lvx (*.lvx)";

// One version part; none when it is no whole number of the 32-bit range.
std::optional<std::int64_t> UWVersionPart(const QVariant& stored)
{
    bool ok = false;
    const qlonglong value = stored.toString().trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return value;
}
} // namespace

QString HDRPostProcessingDockWidget::underwaterFileProposal() const
{
    QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
    if (g_pHDROptionsWindow && !g_pHDROptionsWindow->resultsPath().isEmpty())
        folder = g_pHDROptionsWindow->presetsPath();
    // Never the program's folder or the root: the pictures folder, else home.
    return UsableDialogFolder(folder) + "/" + tr("My Underwater File");
}

void HDRPostProcessingDockWidget::showUnderwaterMessage(const QString& title, const QString& text, bool suppressible)
{
    GUI::Information(this, title, text, tr("Ok"), true, suppressible);
}

void HDRPostProcessingDockWidget::UWExportButtonClicked()
{
    if (!m_pUWResetButton->isEnabled())
    {
        showUnderwaterMessage(
            tr("Unterwasser-Einstellungen unverändert"),
            tr("Die aktuellen Unterwasser-Einstellungen sind unverändert, somit ergibt ein Export keinen Sinn."), false);
        return;
    }
    QString selectedFilter = kUWFileFilter;
    const QString path = GUI::ExecSaveFileDialog(this, tr("Unterwasserdatei speichern"), underwaterFileProposal(),
                                                 kUWFileFilter, &selectedFilter, QFileDialog::Options());
    if (path.isEmpty())
        return;
    const bool written = WriteIniFileAtomically(path, [this](QSettings& settings) {
        settings.setValue("VersionFamily", kUWFileFamily);
        settings.setValue("VersionMajor", kUWFileMajor);
        settings.setValue("VersionMinor", kUWFileMinor);
        settings.setValue("VersionBuild", kUWFileBuild);
        saveUnderwaterState(settings);
    });
    if (!written)
    {
        showUnderwaterMessage(tr("Export fehlgeschlagen"), tr("Die Unterwasserdatei konnte nicht geschrieben werden."),
                              false);
        return;
    }
    showUnderwaterMessage(tr("Export erfolgreich"), tr("Die Unterwasserdatei wurde erfolgreich exportiert."), true);
}

void HDRPostProcessingDockWidget::UWImportButtonClicked()
{
    QString selectedFilter = kUWFileFilter;
    const QString path = GUI::ExecOpenFileDialog(this, tr("Unterwasserdatei importieren"), underwaterFileProposal(),
                                                 kUWFileFilter, &selectedFilter, QFileDialog::Options());
    if (path.isEmpty())
        return;
    QSettings settings(path, QSettings::IniFormat);
    // A file without the version keys (also one that is no INI file) is not
    // an underwater file: nothing happens.
    for (const char* key : kUWVersionKeys)
        if (!settings.contains(key))
            return;

    std::array<std::optional<std::int64_t>, 4> parts;
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i] = UWVersionPart(settings.value(kUWVersionKeys[i]));
    bool compatible = false;
    if (parts[0] && parts[1] && parts[2] && parts[3])
    {
        // In 64 bits, so that no file's number can overflow; a number
        // beyond our own counts as newer.
        const std::int64_t number = UWVersionNumber(*parts[1], *parts[2], *parts[3]);
        std::cout << "settingsVersion:" << number << " - Actual:" << kUWOwnVersion << std::endl;
        compatible = *parts[0] == kUWFileFamily && number <= kUWOwnVersion;
    }
    if (!compatible)
    {
        showUnderwaterMessage(tr("Unterwasserdatei inkompatibel"),
                              tr("Die Unterwasserdatei konnte aufgrund von Inkompatibilität nicht importiert werden."),
                              false);
        return;
    }

    loadUnderwaterState(settings);
    // With its signals: a file that held another main preset position runs
    // the main preset slot once, with id 0.
    m_aUWComboBoxes[0]->setCurrentIndex(0);
    updateUnderwaterAreas();
    styleUnderwaterAreaButtons();
    recomputeAfterPanelChange();
    showUnderwaterMessage(tr("Import erfolgreich"), tr("Die Unterwasserdatei wurde erfolgreich importiert."), false);
}
