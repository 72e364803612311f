// The presets dock's import: chosen preset files are classified, the
// acceptable ones copied into the user folder as new user presets and shown
// at once, and one message lists every file under its result.
#include "HDRPresetsDockWidget.h"

#include "HDRPresetGroupBox.h"
#include "PresetDialogFolder.h"
#include "PresetImportCheck.h"
#include "PresetUsage.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace {
// One section of the closing message.
struct SPresetImportSection
{
    QString text;
    int count = 0;
};

// The file's bytes under the new name, written whole or not at all.
bool CopyImportedPreset(const QString& source, const QString& destination)
{
    // Any failure returns false: failing to open the source, a read error, failing to open the
    // save file, a short write, or a failed commit.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    // The folder is created before QSaveFile opens the file in it. If mkpath fails, the failure
    // surfaces as a failed open on the next line.
    QDir().mkpath(QFileInfo(destination).absolutePath());
    QSaveFile out(destination);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}
} // namespace

// ClassifyPresetForImport decides the result by checking the file against two folders: the factory
// folder under the current directory and the user folder under the home directory.
// importButtonClicked compares the returned value with the ePreset constants.
int HDRPresetsDockWidget::importPresetFile(const QString& filePath) const
{
    return ClassifyPresetForImport(filePath, QDir::currentPath() + "/settings/",
                                   QDir::homePath() + "/ZavaveRudiz 1/");
}

void HDRPresetsDockWidget::importButtonClicked()
{
    const QString filter = QStringLiteral("ini (*.ini)");
    QString selectedFilter = filter;
    QStringList paths = GUI::ExecOpenFileDialogs(this, tr("Presets importieren"), PresetDialogStartFolder(), filter,
                                                 &selectedFilter, QFileDialog::Options());
    if (paths.isEmpty())
        return;

    // These values index the sections array. Their order must match the order of its initializers,
    // and eSectionCount is its size.
    enum { eImported, eExisting, eIncompatible, eFaulty, eAddon, eSectionCount };
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    std::array<SPresetImportSection, eSectionCount> sections = {{
        {"<font color=\"#5fbf5f\">" + tr("Importierte Presets:")},
        {red + tr("Bereits vorhandene Presets:")},
        {red + tr("Inkompatible Presets:")},
        {red + tr("Fehlerhafte Presets:")},
        {red + tr("Zu Addons gehörende Presets:")},
    }};
    auto add = [&sections](int section, const QString& name) {
        // Names under incompatible presets get one more space after the dash than names in the
        // other sections. Each call also raises that section's count, and the message is built
        // from those counts.
        sections[size_t(section)].text += (section == eIncompatible ? "<br/> -  " : "<br/> - ") + name;
        ++sections[size_t(section)].count;
    };

    for (QString& path : paths) {
        // Backslashes become slashes so the name after the last separator is found for either form
        // of path. For example, C:\x\a.ini gives a.ini. A path with no slash gives lastIndexOf -1,
        // so mid(0) keeps the whole string.
        path.replace('\\', '/');
        const QString name = path.mid(path.lastIndexOf('/') + 1);
        switch (importPresetFile(path)) {
        case ePresetImportable: {
            // The destination name is fixed before the copy. The usage counters and the new box
            // follow only after a copy that succeeded.
            const QString destination = createNewPresetFilePath();
            // A file that could not be copied is no preset of ours: no box.
            if (!CopyImportedPreset(path, destination)) {
                add(eFaulty, name);
                break;
            }
            PresetUsage::Count("m_iPresetsImported");
            PresetUsage::Track("0603_PresetImport");
            addNewUserPreset(destination);
            add(eImported, name);
            break;
        }
        case ePresetIncompatible:
            add(eIncompatible, name);
            break;
        case ePresetAlreadyInstalled:
            add(eExisting, name);
            break;
        case ePresetOfAddon:
            add(eAddon, name);
            break;
        default:
            add(eFaulty, name);
            break;
        }
    }

    // Only sections with a count appear, each closed by its font tag. A blank line is added only
    // when a later non-empty section follows. With two imported files and one faulty file, the
    // message is the green section, two breaks, then the red faulty section, and nothing after it.
    QString message;
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].count == 0)
            continue;
        message += sections[i].text + "</font>";
        for (size_t j = i + 1; j < sections.size(); ++j) {
            if (sections[j].count > 0) {
                message += "<br/><br/>";
                break;
            }
        }
    }
    // The tag combo box is refilled before the message is shown, so tags of the newly added user
    // presets are already in it.
    FillFilterTagComboBoxFromPresets();
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), message, QString(), tr("Ok"));
    box.setStyleSheet(PresetBoxButtonStyle("QPushButton{min-width:50px; min-height: 20px}",
                                           "QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecMessageBox(box);
}
