// Printing the result on one page and copying the preview's picture to the
// clipboard. The print leaves the program as it found it: preview mode, the
// preview's zoom and scroll, and the preset previews come back afterwards.
#include "HDRMainWindow.h"
#include "OkWarningBox.h"

#include "model/CThreadSafePixmap.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "engine/core/MP_Progress.h"
#include "engine/pixels/MP_Conversions.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <new>
#include <vector>

namespace {
// The single progress step of the print preparation.
constexpr int kPrintStep = 31;
} // namespace

// Sizes start at 0 and fromSeries follows the series dock, even without a series. In series mode
// the series image at the current preview mode's size is returned. Otherwise the result buffer is
// returned with its own size; if that buffer is null, null is returned and the series' sizes stay
// in width and height.
const uint16_t* HDRMainWindow::outputResultImage(int& width, int& height, bool& fromSeries) const
{
    width = 0;
    height = 0;
    fromSeries = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    if (!m_pExposureSeries)
        return nullptr;
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    if (fromSeries)
        return preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
    const uint16_t* result = CPostProcessing::resultBuffer();
    // The result buffer holds what the last run produced.
    if (result)
        CPostProcessing::resultSize(&width, &height);
    return result;
}

// The order is: save the preview state, leave preview mode, stop the preset previews, fetch and
// convert the image, print, then undo those steps in reverse.
void HDRMainWindow::printResultImage()
{
    trackEvent("0119_PrintResultImage");
    QPushButton* previewButton = m_pImagePreview ? m_pImagePreview->previewModeButton() : nullptr;
    const bool wasPreview = previewButton && previewButton->isChecked();
    if (m_pImagePreview)
        m_pImagePreview->saveViewState();
    // The print shows the full size: the calculation leaves preview mode.
    if (wasPreview)
        previewButton->toggle();
    const bool stackWork = postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (stackWork)
        m_pPresetsDockWidget->stopPreviewCalculation();

    // The page at the printer's high resolution, so that the print keeps the
    // image's full detail.
    QPrinter printer(QPrinter::HighResolution);
    int width = 0;
    int height = 0;
    bool fromSeries = false;
    const uint16_t* source = outputResultImage(width, height, fromSeries);
    if (width > height)
        printer.setPageOrientation(QPageLayout::Landscape);

    std::vector<uint32_t> display;
    if (source && width > 0 && height > 0) {
        // A failed allocation leaves the buffer empty; after an accepted dialog the memory warning
        // is shown.
        try {
            display.resize(size_t(width) * size_t(height));
        } catch (const std::bad_alloc&) {
            display.clear();
        }
    }

    // The buffer is allocated before the dialog, but conversion and drawing happen only if the
    // dialog is accepted.
    if (GUI::ExecPrintDialog(printer)) {
        bool pictureMade = false;
        if (!display.empty()) {
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kPrintStep, 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            ProgressStepFraction(kPrintStep, 0.0f);
            MP_MT_ConvertRGB48ToARGB32(width, height, source, display.data());
            ProgressStepFraction(kPrintStep, 0.05f);
            // The QImage wraps display's memory without copying it, so display must live until the
            // picture is drawn; it is freed only after this block.
            const QImage image(reinterpret_cast<const uchar*>(display.data()), width, height, width * 4,
                               QImage::Format_ARGB32);
            const CThreadSafePixmap request(&image);
            const QPixmap& pixmap = request.m_Pixmap;
            ProgressStepFraction(kPrintStep, 0.1f);
            pictureMade = !pixmap.isNull();
            QPainter painter;
            if (pictureMade && painter.begin(&printer)) {
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                const QRect viewport = painter.viewport();
                QSize fitted(width, height);
                fitted.scale(viewport.size(), Qt::KeepAspectRatio);
                const int sw = fitted.width();
                const int sh = fitted.height();
                // The fitted picture shrunk to 90 % about its centre.
                painter.setViewport(viewport.x() + (viewport.width() - sw) / 2 + sw * 5 / 100,
                                    viewport.y() + (viewport.height() - sh) / 2 + sh * 5 / 100, sw * 90 / 100,
                                    sh * 90 / 100);
                // The window is the pixmap's rectangle, so drawing at 0, 0 maps the whole pixmap
                // onto the shrunk viewport.
                painter.setWindow(pixmap.rect());
                ProgressStepFraction(kPrintStep, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                ProgressStepFraction(kPrintStep, 0.95f);
                painter.end();
            }
            ProgressStepFraction(kPrintStep, 1.0f);
        }
        // No image, or a picture that could not be had for the printer.
        if (!pictureMade)
            ShowOkWarning(this, tr("Nicht genug Arbeitsspeicher vorhanden."));
    }

    // The buffer is freed before the preview mode and the previews are restored.
    display = {};
    // Toggled back only if the print left the button unchecked.
    if (wasPreview && !previewButton->isChecked())
        previewButton->toggle();
    if (m_pImagePreview)
        m_pImagePreview->restoreViewState();
    if (stackWork)
        m_pPresetsDockWidget->recalculatePreviews(true);
}

void HDRMainWindow::clipboardResultImage()
{
    _QPreviewLabel* label = m_pImagePreview ? m_pImagePreview->label() : nullptr;
    if (!label)
        return;
    trackEvent("0118_CopyToClipboard");
    // Copies whatever the preview label shows now, not a recomputed result.
    const QPixmap pixmap = label->pixmap();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!pixmap.isNull() && clipboard)
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}
