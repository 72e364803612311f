// Saving results: the result image through its dialog (last folder, last
// format, the preview-mode question), the depth map and a colour-module mask
// as grey images, all written by the result image writer under a progress
// window on step 4.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"
#include "SavedFormats.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_SaveProposal.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include <iterator>
#include <new>
#include <vector>

namespace {
// The progress step that every save here registers, reports its message on and, for the grey
// images, reports its fraction on; the result image and the grey images share it.
constexpr int kResultSaveStep = 4;

// Reads the index of the format saved last. When the key is absent it defaults to 1, and a stored
// value that is not a number reads as 0, following QVariant::toUInt.
unsigned ReadLastSavedFormat()
{
    const QSettings settings(LastSaveFormatFile(), QSettings::IniFormat);
    return settings.value("lastSavedFormat", 1u).toUInt();
}

// Only indexes of zero or more reach here, since saveResultImage skips the write for -1, so the
// cast to unsigned keeps the value.
void WriteLastSavedFormat(int index)
{
    QSettings settings(LastSaveFormatFile(), QSettings::IniFormat);
    settings.setValue("lastSavedFormat", unsigned(index));
}

// The filter of the depth-map and mask dialogs. Both preselect its third entry, "TIFF 16-Bit
// (*.tiff)", which must appear here with exactly that text.
const QString kGreyFilter = QStringLiteral("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
                            ";;PNG 16-Bit (*.png)";

// A grey RGB48 image whose three channels take the value; empty when the
// memory cannot be had.
template <typename Value>
std::vector<uint16_t> GreyImage(int width, int height, Value value)
{
    std::vector<uint16_t> grey;
    // An empty vector from a zero size is told apart from one from failed memory only by the
    // sizes, which saveGreyImage checks again.
    if (width <= 0 || height <= 0)
        return grey;
    try {
        // The product is formed in size_t so that large images do not overflow int: 6000 x 4000
        // gives 72,000,000 values of two bytes each, about 144 MB.
        grey.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc&) {
        return {};
    }
    // The callback gets the pixel index, not the element index, and the caller maps it into its
    // own layout.
    for (size_t i = 0; i < size_t(width) * size_t(height); ++i)
        grey[i * 3] = grey[i * 3 + 1] = grey[i * 3 + 2] = value(i);
    return grey;
}
} // namespace

// The start folder is the options' results folder passed through MainDialogStartFolder; mask saves
// start in the source folder instead. The name is the series name, or "MyImage" when there is
// none, followed by the suffix.
QString HDRMainWindow::askSavePath(const QString& title, const QString& filter, const QString& preselected,
                                   const QString& nameSuffix, bool maskFolder, bool rememberFolder)
{
    const QString resultsFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
    QString folder = MainDialogStartFolder(resultsFolder);
    if (maskFolder && !m_strSourcePath.isEmpty())
        folder = m_strSourcePath;
    QString name = m_pExposureSeries ? m_pExposureSeries->GetSeriesName(30) : QString();
    if (name.isEmpty())
        name = tr("MyImage");
    // The proposal carries the preselected format's extension and never names
    // an existing file (typically the photo the series came from), so that
    // accepting it replaces nothing; the question sees the path really written.
    GUI::SSaveRequest request;
    request.caption = title;
    request.folder = folder;
    request.name = name + nameSuffix;
    request.filter = filter;
    request.selectedFilter = preselected;
    request.finalPath = savedImagePath;
    const QString path = GUI::AskSavePath(this, request);
    // The folder is remembered only when no results folder is set in the options and the caller
    // asks for it.
    if (!path.isEmpty() && resultsFolder.isEmpty() && rememberFolder)
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
    return path;
}

// Both single-argument slots save as a plain save, never as a send.
void HDRMainWindow::saveResultImage()
{
    saveResultImage(QString(), false);
}

void HDRMainWindow::saveResultImage(const QString& FilePath)
{
    saveResultImage(FilePath, false);
}

bool HDRMainWindow::saveResultImage(const QString& FilePath, bool bSendTo)
{
    // Stack work stops the preset previews. Every return below restarts them with
    // recalculatePreviews(true).
    const bool stackWork = postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (stackWork)
        m_pPresetsDockWidget->stopPreviewCalculation();
    QString path = FilePath;
    if (path.isEmpty()) {
        // The format remembered from the last written file picks the preselected filter of the
        // dialog.
        const unsigned last = ReadLastSavedFormat();
        const QString preselected = SavedFormatFilter(last);
        // A send does not remember the dialog's folder, because rememberFolder is !bSendTo.
        path = askSavePath(tr("Ergebnisbild speichern"), m_strSaveFileFilter, preselected, QString(), false,
                           !bSendTo);
    }
    if (path.isEmpty()) {
        if (stackWork)
            m_pPresetsDockWidget->recalculatePreviews(true);
        return false;
    }
    // A send keeps -1, so it never changes the remembered format.
    const int formatIndex = bSendTo ? -1 : SavedFormatIndex(path);

    // In preview mode a reduced image would be saved: offer the full size.
    bool toggledPreview = false;
    // The question is asked only when the preview is scaled down. With a factor of 0.5 it is
    // asked; with 1.0 it is not.
    if (CProgramState::Instance()->m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                          bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                          tr("Ja"), tr("Nein"));
        // Screens narrower than 3840 pixels get 80x20 buttons, and wider ones get 110x30.
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:80px; min-height: 20px}"
                                                        : "QPushButton{min-width:110px; min-height: 30px}");
        box.setDefaultToAccept();
        GUI::ExecMessageBox(box);
        if (box.acceptClicked()) {
            setPreviewModeForSave(false);
            // This records that the switch has to be undone on each exit below.
            toggledPreview = true;
        }
    }
    // The previews are stopped again just before the result is read, after the question and any
    // switch of the preview mode.
    if (stackWork)
        m_pPresetsDockWidget->stopPreviewCalculation();

    int width = 0;
    int height = 0;
    bool seriesWork = false;
    // Fills the size and the series-work flag that the writer takes with the pixels.
    const uint16_t* source = outputResultImage(width, height, seriesWork);

    bool written = false;
    // A null result or an empty size leaves the preview mode and the previews as they were before
    // the call.
    if (!source || width <= 0 || height <= 0) {
        // No result to save: nothing is written and nothing is counted.
        if (toggledPreview)
            setPreviewModeForSave(true);
        if (stackWork)
            m_pPresetsDockWidget->recalculatePreviews(true);
        return false;
    }
    {
        // The block limits the progress thread to the write alone, so it has ended before the
        // statistics and the restore steps run.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kResultSaveStep, 0);
        ProgressMessage(kResultSaveStep, tr("Speichern wird vorbereitet."), 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        // The result carries the camera data of the photo it was made from.
        const CExposure* master = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
        written = writeImageFile(path, source, 100, seriesWork, nullptr, width, height, nullptr,
                                 SResultSource::Of(master));
    }
    // Statistics, the event and the remembered format change only after a successful write.
    if (written) {
        if (m_pHDRStatistic)
            m_pHDRStatistic->Update("m_iImagesSaved", 1);
        trackEvent("0103_SaveImage");
        // The last format changes only with a written file.
        if (formatIndex >= 0)
            WriteLastSavedFormat(formatIndex);
    }
    // Preview mode returns whether or not the write succeeded.
    if (toggledPreview)
        setPreviewModeForSave(true);
    if (stackWork)
        m_pPresetsDockWidget->recalculatePreviews(true);
    return written;
}

void HDRMainWindow::setPreviewModeForSave(bool bPreview)
{
    // Through the preview's button, so that its own handler follows; a button
    // already in that state gets the window's handler directly.
    QPushButton* button = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    // Example: with the button checked and bPreview false, setChecked(false) fires the button's
    // own handler. With no preview widget, or with the button already false,
    // previewModeToggled(false) is called directly.
    if (button && button->isChecked() != bPreview)
        button->setChecked(bPreview);
    else
        previewModeToggled(bPreview);
}

bool HDRMainWindow::saveGreyImage(const QString& path, const std::vector<uint16_t>& grey, int width, int height,
                                  const QString& progressText, const char* progressTitle)
{
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kResultSaveStep, 0);
    ProgressMessage(kResultSaveStep, progressText, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", progressTitle));
    // The fraction goes from 0 to 1 around the write, and it reaches 1 even when nothing was
    // written.
    ProgressStepFraction(kResultSaveStep, 0.0f);
    bool written = false;
    // An empty image with a positive size means GreyImage could not get the memory, so only the
    // message is shown and false is returned. An empty image with a zero size is handed to the
    // writer as nullptr with 0x0.
    if (grey.empty() && width > 0 && height > 0)
        ProgressMessage(kResultSaveStep, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    else
        written = writeImageFile(path, grey.empty() ? nullptr : grey.data(), 100, false, nullptr, width, height,
                                 nullptr);
    ProgressStepFraction(kResultSaveStep, 1.0f);
    return written;
}

bool HDRMainWindow::saveDepthMapImage()
{
    // The path is asked for before the depth map is checked, so the dialog appears even when there
    // is no map.
    const QString path = askSavePath(tr("Tiefenkarte speichern"), kGreyFilter, "TIFF 16-Bit (*.tiff)",
                                     "_depthmap", false, true);
    if (path.isEmpty())
        return false;
    const int width = m_pExposureSeries && m_pExposureSeries->m_pDepthMap ? m_pExposureSeries->m_iDepthMapWidth : 0;
    const int height =
        m_pExposureSeries && m_pExposureSeries->m_pDepthMap ? m_pExposureSeries->m_iDepthMapHeight : 0;
    // With no map the width is 0, so GreyImage returns before the callback can read the null
    // pointer.
    const uint16_t* depth = width > 0 ? m_pExposureSeries->m_pDepthMap : nullptr;
    // The depth map's green channel in all three.
    const std::vector<uint16_t> grey = GreyImage(width, height, [depth](size_t i) { return depth[i * 3 + 1]; });
    return saveGreyImage(path, grey, width, height, tr("Tiefenkarte wird gespeichert"),
                         QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern"));
}

bool HDRMainWindow::saveMaskImage(int width, int height, const uint16_t* mask)
{
    // The mask dialog is the only one here that starts in the source folder.
    const QString path =
        askSavePath(tr("Maske speichern"), kGreyFilter, "TIFF 16-Bit (*.tiff)", "_mask", true, true);
    if (path.isEmpty())
        return false;
    // Zeroing the sizes keeps GreyImage from calling the callback on a null mask.
    if (!mask)
        width = height = 0;
    // The mask holds one value per pixel, so pixel i is mask[i], copied into all three channels.
    const std::vector<uint16_t> grey = GreyImage(width, height, [mask](size_t i) { return mask[i]; });
    return saveGreyImage(path, grey, width, height, tr("Maske wird gespeichert"),
                         QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"));
}
