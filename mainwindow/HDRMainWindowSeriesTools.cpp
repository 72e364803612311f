// The exposure-series tools that write numbered files beside each other: a
// synthetic bracketed series made from the current image (re-exposed or
// gamma-corrected copies) and the export of the series' exposures with their
// weights as alpha, each optionally handed to the external editor.
#include "HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"

#include <FreeImage.h>
#include <QDir>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

// The allocator's memory is released with std::free once the series is written, so any replacement
// must return memory that std::free can release.
HDRMainWindow::SeriesBufferAllocator HDRMainWindow::s_seriesBufferAllocator = std::malloc;

namespace {
// Progress step ids: the same id has to be passed to registering, messages and fractions for one
// tool's progress.
constexpr int kSyntheticSeriesStep = 18;
// Step id used by the export loop and also by writeExposureImageFile for its error messages.
constexpr int kSeriesExportStep = 4;

// The questions' style: min-width and min-height are filled per box.
const char* const kSeriesToolStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
    "solid #STYLE_MAINCOLOR+3; }";

// Button order fixes the count: choice i gives 3 + 2 * i images, so the buttons give 3, 5, 7, 9
// and 11.
const char* const kCountButtons[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Drei"), QT_TRANSLATE_NOOP("CExposureSeries", "Fünf"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Sieben"), QT_TRANSLATE_NOOP("CExposureSeries", "Neun"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Elf")};

// One row per range button; both methods read their bounds from the chosen row.
struct SSyntheticRange
{
    const char* button;
    float from, to;           // EV method: the exposure parameter's range
    float darkest, brightest; // gamma method: the exponents of the first and last image
};
// The EV labels follow from the exposure parameter: the printed EV is (p - 0.5) * 20, so the
// second row's 0.40 .. 0.60 prints -2 .. +2. In the gamma columns an exponent above 1 darkens
// values in 0..1, so the first image is the darkest.
const SSyntheticRange kRanges[] = {
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-1 .. 0 EV .. +1)"), 0.45f, 0.55f, 2.0f, 0.5f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-2 .. 0 EV .. +2)"), 0.40f, 0.60f, 3.0f, 0.35f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-4 .. 0 EV .. +4)"), 0.30f, 0.70f, 4.0f, 0.25f},
    {QT_TRANSLATE_NOOP("CExposureSeries", "(-6 .. 0 EV .. +6)"), 0.20f, 0.80f, 6.0f, 0.12f},
};

// Index 1 picks the gamma method; any other answer picks the EV method.
const char* const kMethodButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Belichtung (EV)"),
                                      QT_TRANSLATE_NOOP("CExposureSeries", "Gamma Korrektur")};

// Uses the same context as the QT_TRANSLATE_NOOP markers, so the marked keys find their
// translations.
QString SeriesText(const char* key)
{
    return QCoreApplication::translate("CExposureSeries", key);
}

// "name.tiff" -> "name_01.tiff" for image 0; a path without a dot in its
// file name takes `fallbackExtension`.
QString SeriesFileName(const QString& path, int index, const QString& fallbackExtension)
{
    // Only a dot after the last '/' counts as the extension, so "/a.b/name" keeps its whole text
    // as base and becomes "/a.b/name_01.tiff".
    const int dot = path.lastIndexOf('.');
    const bool hasExtension = dot > path.lastIndexOf('/');
    const QString base = hasExtension ? path.left(dot) : path;
    const QString extension = hasExtension ? path.mid(dot + 1) : fallbackExtension;
    // The number is one-based and padded to two digits: index 0 gives "_01", index 9 gives "_10".
    return QString("%1_%2.%3").arg(base).arg(index + 1, 2, 10, QChar('0')).arg(extension);
}

// Source and destination hold three interleaved 16-bit samples per pixel, rows packed at width * 3
// samples.
struct SGammaJob
{
    const uint16_t* table = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    int width = 0;
};

// Maps rows in the half-open range [first, end); each band touches only its own rows, so bands can
// run side by side.
void GammaRows(const SGammaJob& job, int first, int end)
{
    const size_t rowSamples = size_t(job.width) * 3;
    for (int y = first; y < end; ++y) {
        const uint16_t* in = job.source + size_t(y) * rowSamples;
        uint16_t* out = job.destination + size_t(y) * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i)
            out[i] = job.table[in[i]];
    }
}
} // namespace

// Builds a 65536-entry lookup table so each sample costs one lookup instead of a pow call; the
// rows are then split into bands over the UI thread count.
void HDRMainWindow::applySeriesGamma(const uint16_t* source, uint16_t* destination, int width, int height, float gamma)
{
    // Every entry lies within 0..65535: 16 bits keep the table in half the cache.
    std::vector<uint16_t> table(65536);
    // Scales the table index so that index 65535 maps to about 1.0, keeping the base of pow within
    // 0..1.
    const float step = 1.5259022e-05f;
    for (int k = 0; k < 65536; ++k)
        table[size_t(k)] = uint16_t(int32_t(std::pow(float(k) * step, gamma) * 65535.0f));
    const SGammaJob job{table.data(), source, destination, width};
    MP_RunRowBands<SGammaJob, GammaRows>(job, height, MP_MT_BandCount(MP_UI_GetThreadCount()));
}

// Returns the index of the clicked entry of buttons, or -1 when cancel, Escape or anything else
// closed the box.
int HDRMainWindow::askSeriesToolQuestion(const QString& informative, const QStringList& buttons, int minWidth,
                                         int leftShift)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihe erzeugen")));
    box.setInformativeText(informative);
    std::vector<QAbstractButton*> choices;
    for (const QString& text : buttons)
        choices.push_back(box.addButton(text, QMessageBox::ActionRole));
    QPushButton* cancel =
        box.addButton(SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")), QMessageBox::RejectRole);
    // Escape maps to cancel, so closing the box by keyboard also yields -1.
    GUI::SetRedButtonStyle(cancel);
    box.setEscapeButton(cancel);
    box.setStyleSheet(
        applyStylePlaceholders(QString::fromLatin1(kSeriesToolStyle).arg(minWidth).arg(30), GUI::eSTYLE_ALLGROUPS));
    // Places the box relative to the window's centre; leftShift shifts it left so that wide boxes
    // look centred.
    box.move(geometry().center() - QPoint(leftShift, 50));
    QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
    const auto found = std::find(choices.begin(), choices.end(), clicked);
    return found == choices.end() ? -1 : int(found - choices.begin());
}

// Saves the view even when nothing is toggled, because returnToSeriesPreviewMode always restores
// it. Returns true only when preview mode was on with a scaling factor below 1 and has been
// switched off.
bool HDRMainWindow::leaveSeriesPreviewMode()
{
    if (m_pImagePreview)
        m_pImagePreview->saveViewState();
    if (!CProgramState::Instance()->m_bPreviewMode || MP_UI_GetPreviewScalingFactor() >= 1.0f)
        return false;
    setPreviewModeForSave(false);
    return true;
}

// Must get the value leaveSeriesPreviewMode returned, so preview mode is switched back on only
// when it was switched off.
void HDRMainWindow::returnToSeriesPreviewMode(bool toggled)
{
    if (toggled)
        setPreviewModeForSave(true);
    if (m_pImagePreview)
        m_pImagePreview->restoreViewState();
}

// An empty path makes the tool ask for the target file.
void HDRMainWindow::createExposureSeries()
{
    createExposureSeries(QString());
}

// Asks count, range and method in that order; cancelling any question ends the tool before a file
// is asked for or written.
void HDRMainWindow::createExposureSeries(QString FilePath)
{
    // Without a series there is nothing to copy: no question is asked.
    if (!m_pExposureSeries || !m_pExposureSeries->m_pImage || m_pExposureSeries->m_iWidth <= 0)
        return;
    QStringList counts;
    for (const char* key : kCountButtons)
        counts << SeriesText(key);
    const int countChoice =
        askSeriesToolQuestion(SeriesText(QT_TRANSLATE_NOOP(
                                  "CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?")),
                              counts, 120, 360);
    if (countChoice < 0)
        return;
    // Example: the third count button (choice 2) gives 3 + 4 = 7 images.
    const int images = 3 + 2 * countChoice;
    QStringList ranges;
    for (const SSyntheticRange& r : kRanges)
        ranges << SeriesText(r.button);
    const int rangeChoice = askSeriesToolQuestion(
        SeriesText(QT_TRANSLATE_NOOP("CExposureSeries",
                                     "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?")),
        ranges, 160, 425);
    if (rangeChoice < 0)
        return;
    const SSyntheticRange& range = kRanges[rangeChoice];
    const int methodChoice = askSeriesToolQuestion(
        SeriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?")),
        {SeriesText(kMethodButtons[0]), SeriesText(kMethodButtons[1])}, 160, 255);
    if (methodChoice < 0)
        return;
    const bool gammaMethod = methodChoice == 1;

    // A path handed in skips the save dialog; the dialog's default filter is 16-bit TIFF.
    QString path = FilePath;
    if (path.isEmpty())
        path = askSavePath(tr("Belichtungsreihe exportieren"),
                           "Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)", "TIFF 16-Bit (*.tiff)",
                           QString(), false, true);
    if (path.isEmpty())
        return;

    // Preview mode is left before the buffers are picked, so when it was switched off the
    // full-size image and dimensions are used.
    const bool toggled = leaveSeriesPreviewMode();
    QStringList written;
    {
        // The inner block ends the progress thread's lifetime before preview mode is restored and
        // the editor question is shown.
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kSyntheticSeriesStep, 1);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        ProgressMessage(kSyntheticSeriesStep, tr("Belichtungsreihe wird erzeugt."), 0);
        ProgressStepFraction(kSyntheticSeriesStep, 0.0f);

        // Read after leaving preview mode, so it is still true only when the scaling factor is 1
        // or more.
        const bool preview = CProgramState::Instance()->m_bPreviewMode;
        int width = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
        int height = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
        const uint16_t* source = preview ? m_pExposureSeries->m_pPreviewImage : m_pExposureSeries->m_pImage;
        // With the exposure dock hidden the series is made from what the
        // stack made of the image.
        if (!(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) && CPostProcessing::resultBuffer()) {
            source = CPostProcessing::resultBuffer();
            CPostProcessing::resultSize(&width, &height);
        }
        // Six bytes per pixel: three 16-bit channels. Negative dimensions clamp to zero, which
        // leaves no buffer and shows the memory message.
        const size_t bytes = size_t(std::max(0, width)) * size_t(std::max(0, height)) * 6;
        uint16_t* work = source && bytes ? static_cast<uint16_t*>(s_seriesBufferAllocator(bytes)) : nullptr;
        if (!work) {
            // Unchanged copies under the series' names would pass for a series.
            ProgressMessage(kSyntheticSeriesStep, tr("Nicht genug Arbeitsspeicher vorhanden."), 2);
        } else {
            for (int i = 0; i < images; ++i) {
                // At least three images, so the divisor is never zero; for 5 images t runs 0,
                // 0.25, 0.5, 0.75, 1.
                const float t = float(i) / float(images - 1);
                const QString name = SeriesFileName(path, i, "tiff");
                if (gammaMethod) {
                    // The square root moves the exponent faster near the dark end. For the first
                    // range with 3 images the middle gets s of about 0.707 and gamma of about
                    // 0.94, not 1.
                    const float s = std::pow(t, 0.5f);
                    const float gamma = (1.0f - s) * range.darkest + s * range.brightest;
                    std::cout << QString::asprintf("Creating Gamma: %f \r\n", double(gamma)).toStdString();
                    applySeriesGamma(source, work, width, height, gamma);
                } else {
                    // Linear in t: second range, 5 images gives p = 0.40, 0.45, 0.50, 0.55, 0.60,
                    // printed as -2, -1, 0, +1, +2 EV.
                    const float p = range.from + (range.to - range.from) * t;
                    std::cout << QString::asprintf("Creating EV: %f -> param: %f \r\n",
                                                   double((p - 0.5f) * 2.0f * 10.0f), double(p))
                                     .toStdString();
                    MP_Params params;
                    // Zeroes every field, so those not set below are zero for the kernel.
                    std::memset(&params, 0, sizeof params);
                    params.previewscalingfactor =
                        MP_UI_GetSizeRatio(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, width, height);
                    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
                    params.kernel_exponent = MP_UI_GetKernelExponent();
                    params.loopstep = MP_UI_GetLoopstep();
                    params.p[0][0] = p;
                    params.p[1][0] = 0.5f;
                    params.p[2][0] = 0.0f;
                    params.p[2][1] = 100.0f;
                    OpenCLManager::instance()->executeKernel("MP_calcPixelExposureValue", width, height, source, work,
                                                             6, 6, &params, -1, 0.0f, 0.0f, true, true);
                }
                // The extension of the chosen path picks the format; a path without one is written
                // as TIFF.
                const bool ok = writeImageFile(name, work, 100, false, nullptr, width, height, nullptr);
                std::cout << "Exportiere " << name.toStdString() << std::endl;
                ProgressStepFraction(kSyntheticSeriesStep, float(i + 1) / float(images));
                // Only what was written can be opened in the editor.
                if (ok)
                    written << QDir::toNativeSeparators(name);
            }
            // Matches s_seriesBufferAllocator, whose default is std::malloc.
            std::free(work);
        }
        ProgressStepFraction(kSyntheticSeriesStep, 1.0f);
    }
    returnToSeriesPreviewMode(toggled);
    if (written.isEmpty())
        return;

    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    // Wider buttons on screens at least 3840 pixels wide.
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                     : "QPushButton{min-width:80px; min-height: 20px}");
    GUI::ExecMessageBox(box);
    // Only the files that were written are passed on.
    if (box.acceptClicked())
        handSeriesToEditor(written);
}

void HDRMainWindow::exportExposureSeries()
{
    exportExposureSeries(QString());
}

// Writes each exposure of the loaded series without further questions and hands the written files
// straight to the editor.
void HDRMainWindow::exportExposureSeries(QString FilePath)
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (!m_pExposureSeries || m_pExposureSeries->m_vExposures.empty())
        return;
    QString path = FilePath;
    if (path.isEmpty())
        path = askSavePath(tr("Belichtungsreihe exportieren"), "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)",
                           "TIFF 16-Bit (*.tiff)", QString(), false, true);
    if (path.isEmpty())
        return;

    const bool toggled = leaveSeriesPreviewMode();
    QStringList written;
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kSeriesExportStep, 0);
        ProgressMessage(kSeriesExportStep, tr("Belichtungsreihe wird exportiert."), 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        ProgressStepFraction(kSeriesExportStep, 0.0f);
        // Copies the pointer list, not the exposures, so the loop has a fixed count.
        const std::vector<CExposure*> exposures = m_pExposureSeries->m_vExposures;
        // With scaling below 1 the full-size buffers and dimensions are written; otherwise the
        // preview buffers with preview dimensions.
        const bool full = MP_UI_GetPreviewScalingFactor() < 1.0f;
        for (size_t o = 0; o < exposures.size(); ++o) {
            const CExposure* e = exposures[o];
            // Files are numbered in series order, so file _01 is exposure 0, the one written
            // without transparency.
            const QString name = SeriesFileName(path, int(o), "tiff");
            const bool ok =
                full ? writeExposureImageFile(name, e->m_pImage, e->m_pWeightMap, e->m_pGhostWeightMap,
                                              unsigned(m_pExposureSeries->m_iWidth),
                                              unsigned(m_pExposureSeries->m_iHeight), int(o))
                     : writeExposureImageFile(name, e->m_pPreviewImage, e->m_pWeightMapPreview,
                                              e->m_pGhostWeightMapPreview, unsigned(m_pExposureSeries->m_iPreviewWidth),
                                              unsigned(m_pExposureSeries->m_iPreviewHeight), int(o));
            std::cout << "Exportiere " << name.toStdString() << std::endl;
            ProgressStepFraction(kSeriesExportStep, float(o + 1) / float(exposures.size()));
            if (ok)
                written << QDir::toNativeSeparators(name);
        }
        ProgressStepFraction(kSeriesExportStep, 1.0f);
    }
    returnToSeriesPreviewMode(toggled);
    if (!written.isEmpty())
        handSeriesToEditor(written);
}

// Accepts only .tif (8 bits per channel) and .tiff (16 bits), in any letter case; other names, a
// null image or a zero size return false without a message.
bool HDRMainWindow::writeExposureImageFile(const QString& path, const uint16_t* rgb, const uint16_t* weightMap,
                                           const int16_t* ghostMap, unsigned width, unsigned height, int index)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    // ".tiff" does not end in ".tif", so the two extensions never both match.
    const bool eightBit = lower.endsWith(".tif");
    if ((!eightBit && !lower.endsWith(".tiff")) || !rgb || width == 0 || height == 0)
        return false;
    FIBITMAP* bitmap = eightBit ? FreeImage_Allocate(int(width), int(height), 32)
                                : FreeImage_AllocateT(FIT_RGBA16, int(width), int(height));
    if (!bitmap) {
        ProgressMessage(kSeriesExportStep, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return false;
    }
    // The first exposure is the base of the stack; the others carry how much
    // they contribute. A missing map reads as opaque.
    const bool opaque = index == 0 || !weightMap || !ghostMap;
    for (unsigned y = 0; y < height; ++y) {
        // FreeImage keeps scan lines bottom-up, so row y of the buffer goes to scan line height -
        // 1 - y.
        BYTE* line = FreeImage_GetScanLine(bitmap, int(height - 1 - y));
        for (unsigned x = 0; x < width; ++x) {
            const size_t p = size_t(y) * width + x;
            const uint16_t* c = rgb + p * 3;
            // The ghost map is signed and can lower the weight: weight 1000 with ghost -1500 sums
            // to -500 and clamps to alpha 0.
            const int alpha = opaque ? 65535 : std::clamp(int(weightMap[p]) + int(ghostMap[p]), 0, 65535);
            if (eightBit) {
                BYTE* px = line + size_t(x) * 4;
                // Eight-bit output keeps the high byte: 65535 becomes 255, 300 becomes 1.
                px[FI_RGBA_RED] = BYTE(c[0] >> 8);
                px[FI_RGBA_GREEN] = BYTE(c[1] >> 8);
                px[FI_RGBA_BLUE] = BYTE(c[2] >> 8);
                px[FI_RGBA_ALPHA] = BYTE(alpha >> 8);
            } else {
                FIRGBA16* px = reinterpret_cast<FIRGBA16*>(line) + x;
                px->red = c[0];
                px->green = c[1];
                px->blue = c[2];
                px->alpha = uint16_t(alpha);
            }
        }
    }
    // Written uncompressed; the bitmap is unloaded whether or not saving worked.
    const bool saved = SaveFIBitmap(FIF_TIFF, bitmap, path, TIFF_NONE);
    FreeImage_Unload(bitmap);
    if (!saved)
        ProgressMessage(kSeriesExportStep, tr("Dateifehler:") + " " + path + " " + tr("konnte nicht erstellt werden"),
                        2);
    return saved;
}

// When no editor is set, the user is asked to pick one and the choice is applied before reading it
// again; with still none, nothing starts and the export is not counted.
void HDRMainWindow::handSeriesToEditor(const QStringList& paths)
{
    if (!g_pHDROptionsWindow)
        return;
    QString editor = g_pHDROptionsWindow->currentExternalEditorPath();
    if (editor.isEmpty()) {
        g_pHDROptionsWindow->selectExternalClicked();
        g_pHDROptionsWindow->applyClicked();
        editor = g_pHDROptionsWindow->currentExternalEditorPath();
    }
    if (editor.isEmpty())
        return;
    // Counted only when an editor is about to be started.
    if (m_pHDRStatistic)
        m_pHDRStatistic->Update("m_iExposureSeriesExported", 1);
    startDetachedApplication(QDir::toNativeSeparators(editor), paths);
}
