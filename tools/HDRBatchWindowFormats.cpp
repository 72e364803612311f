// The batch window's target formats: one list per mode, with the extension as
// item data, and the entry last chosen in each mode remembered in
// batchsaveformat.ini of the per-user folder across uses and program runs.
#include "HDRBatchWindow.h"

#include "postprocessing/AtomicIniFile.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/Helper_UserFolder.h"

#include <QFile>
#include <QSettings>
#include <QSignalBlocker>

#include <iostream>

namespace {
struct SBatchSaveFormat
{
    const char* text;
    const char* extension;
};

// Each entry's position in this array is the combo index stored in batchsaveformat.ini, so
// reordering or inserting entries changes which format a remembered index selects.
const SBatchSaveFormat kBatchProcessingFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"},
};

// The 32-bit targets of fusion mode, indexed the same way but under their own key.
const SBatchSaveFormat kBatchFusionFormats[] = {
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Open EXR (*.exr)"), ".exr"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
    {QT_TRANSLATE_NOOP("HDRBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"},
};

// Each mode has its own key, so switching modes never overwrites the other mode's remembered
// choice.
const char* BatchSaveFormatKey(int fusionMode)
{
    return fusionMode ? "saveformat_fusion" : "saveformat_pp";
}
} // namespace

QString HDRBatchWindow::SaveFormatFilePath()
{
    return Helper::UserFolder() + "batchsaveformat.ini";
}

// The user folder is created first so the atomic write has a directory to write into; only the
// current mode's key is written.
void HDRBatchWindow::StoreSaveFormat(int index)
{
    Helper::MakeUserFolder();
    const char* key = BatchSaveFormatKey(m_bFusionMode);
    WriteIniFileAtomically(SaveFormatFilePath(), [key, index](QSettings& settings) { settings.setValue(key, index); });
}

int HDRBatchWindow::RestoreSaveFormat() const
{
    // Without a stored value, fusion mode starts at ".hdr" (index 0) and the processing mode at
    // ".jpg" (index 1).
    int index = m_bFusionMode ? 0 : 1;
    const QString path = SaveFormatFilePath();
    // A missing file yields the default without creating the file.
    if (!QFile::exists(path))
        return index;
    const QSettings settings(path, QSettings::IniFormat);
    const char* key = BatchSaveFormatKey(m_bFusionMode);
    if (settings.contains(key))
        index = settings.value(key).toInt();
    return index;
}

// Signals are blocked while the list is cleared and refilled, so the intermediate indices (-1
// after clear, 0 after the first addItem) never reach formatComboBoxIndexChanged and overwrite the
// stored choice.
void HDRBatchWindow::FillFormatCombo()
{
    {
        const QSignalBlocker blocker(m_pFormatCombo);
        m_pFormatCombo->clear();
        if (m_bFusionMode) {
            for (const SBatchSaveFormat& format : kBatchFusionFormats)
                m_pFormatCombo->addItem(tr(format.text), QString::fromLatin1(format.extension));
        } else {
            for (const SBatchSaveFormat& format : kBatchProcessingFormats)
                m_pFormatCombo->addItem(tr(format.text), QString::fromLatin1(format.extension));
        }
    }
    // Unblocked first: a restored index other than 0 is a change and is stored again.
    m_pFormatCombo->setCurrentIndex(RestoreSaveFormat());
}

void HDRBatchWindow::formatComboBoxIndexChanged(int index)
{
    std::cout << "index: " << index << std::endl;
    // clear() reports index -1; only a real entry is stored.
    if (index >= 0)
        StoreSaveFormat(index);
}
