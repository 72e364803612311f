// The external-editor targets of the options: the programs a result image is
// sent to, the format and the folder of the sent file.
#include "HDROptionsWindow.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/Helper_UserFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
// The path keys of the twelve targets, slot by slot.
QString ExternalEditorKey(int index)
{
    // The first four slots keep fixed key names, and later slots are numbered from 5. Index 4 maps
    // to external/editor5 and index 11 to external/editor12. Callers pass indexes from 0 to
    // ExternalTargetCount - 1.
    static const char* const kFirstFour[] = {"external/editor", "external/editor_cs6", "external/editor_lr4",
                                             "external/editor_ele11"};
    return index < 4 ? QString::fromLatin1(kFirstFour[index]) : QStringLiteral("external/editor%1").arg(index + 1);
}

// A program path counts when it names an existing executable file.
bool IsExternalProgram(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isExecutable();
}
} // namespace

QString HDROptionsWindow::optionsFilePath()
{
    return Helper::UserFolder() + "options.ini";
}

void HDROptionsWindow::loadExternalOptions()
{
    // Missing keys fall back to the defaults given here: index 0, save format 2, original path on,
    // an empty prefix and a fixed, non-empty suffix.
    const QSettings settings(optionsFilePath(), QSettings::IniFormat);
    for (int i = 0; i < ExternalTargetCount; ++i)
        m_aExternalEditorPaths[size_t(i)] = settings.value(ExternalEditorKey(i)).toString();
    // qBound pulls a stored index such as 99 or -3 back into the slot range, so m_iExternalIndex
    // can index m_aExternalEditorPaths directly.
    m_iExternalIndex = qBound(0, settings.value("external/index", 0).toInt(), ExternalTargetCount - 1);
    // Not bounded: externalSaveFormat turns any value other than 0 or 1 into .tiff.
    m_iExternalSaveFormat = settings.value("external/saveformat", 2).toInt();
    m_bExternalUseOriginalPath = settings.value("external/useoriginalpath", true).toBool();
    m_strExportPrefix = settings.value("external/exportprefix").toString();
    m_strExportSuffix = settings.value("external/exportsuffix", "LUMVEX Video").toString();
}

QString HDROptionsWindow::externalEditorPathText(int index) const
{
    // Out-of-range indexes yield an empty string instead of reading the array.
    return index >= 0 && index < ExternalTargetCount ? m_aExternalEditorPaths[size_t(index)] : QString();
}

QString HDROptionsWindow::currentExternalEditorPath() const
{
    const QString path = externalEditorPathText(m_iExternalIndex);
    // Empty whenever the stored path is not an existing executable file, so callers only test for
    // empty.
    return IsExternalProgram(path) ? path : QString();
}

void HDROptionsWindow::selectExternalClicked()
{
    // Programs on this system carry no ".exe": every file can be chosen.
    const QString chosen =
        GUI::ExecOpenFileDialog(this, tr("Programm auswählen"), externalEditorPathText(m_iExternalIndex),
                                "EXE (*.exe);;* (*)", nullptr, QFileDialog::Options());
    // A cancelled dialog returns empty and leaves the stored path as it was. The choice is stored
    // in the current slot m_iExternalIndex.
    if (!chosen.isEmpty())
        m_aExternalEditorPaths[size_t(m_iExternalIndex)] = QDir::toNativeSeparators(chosen);
}

bool HDROptionsWindow::applyClicked()
{
    QSettings settings(optionsFilePath(), QSettings::IniFormat);
    for (int i = 0; i < ExternalTargetCount; ++i)
        settings.setValue(ExternalEditorKey(i), m_aExternalEditorPaths[size_t(i)]);
    settings.setValue("external/index", m_iExternalIndex);
    settings.setValue("external/saveformat", m_iExternalSaveFormat);
    settings.setValue("external/useoriginalpath", m_bExternalUseOriginalPath);
    settings.setValue("external/exportprefix", m_strExportPrefix);
    settings.setValue("external/exportsuffix", m_strExportSuffix);
    // sync writes the file now, so status reflects the write. The result is false on an access or
    // format error.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString HDROptionsWindow::externalSaveFormat() const
{
    // 0 and 1 match the first two export-format items. Every other value, including the default 2,
    // gives .tiff.
    if (m_iExternalSaveFormat == 0)
        return ".tif";
    if (m_iExternalSaveFormat == 1)
        return ".jpg";
    return ".tiff";
}
