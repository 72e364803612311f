// The series analysis and clean-up the exposure dock offers: the check of
// every image for exposure problems and blur with its report, switching every
// image on again, and the removal of images that contribute too little.
#include "HDRMainWindow.h"
#include "QuestionBoxStyle.h"
#include "ExposureAnalysis.h"

#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressThread.h"
#include "views/HDRExposureDockWidget.h"

#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Statistics.h"

#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

namespace {
// Progress step ids of the analysis, the significance check and the removal. Each run registers
// its step again inside its own progress thread.
constexpr int kAnalysisStep = 37;
constexpr int kSignificanceStep = 37;
constexpr int kRemovalStep = 38;
const char* const kSeparator = "------------------------------------ \r\n";

// The planes come from std::malloc, so they must go back through std::free and not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
using Plane = std::unique_ptr<uint16_t, FreeDeleter>;

// Looks up the text in the "CExposureSeries" context, the same context the QT_TRANSLATE_NOOP marks
// below give, so extracted text and lookup match.
QString SeriesToolText(const char* key)
{
    return QCoreApplication::translate("CExposureSeries", key);
}

// An exposure's image at the size the program works at now.
struct SWorkImage
{
    // The pointers are borrowed from the exposure and may be null. The sizes come from the series,
    // not from the exposure.
    const uint16_t* image = nullptr;
    const uint16_t* weights = nullptr;
    int width = 0, height = 0;
};

// Reads the preview flag at call time. A caller that switches preview mode must call it again
// afterwards to get matching buffers and sizes.
SWorkImage WorkImageOf(const CExposureSeries& series, const CExposure& e)
{
    if (CProgramState::Instance()->m_bPreviewMode)
        return {e.m_pPreviewImage, e.m_pWeightMapPreview, series.m_iPreviewWidth, series.m_iPreviewHeight};
    return {e.m_pImage, e.m_pWeightMap, series.m_iWidth, series.m_iHeight};
}
} // namespace

// The sizes are multiplied in 64 bits. For a 100x50 image the scratch request is 100*50*4 = 20000
// bytes.
double HDRMainWindow::measureImageSharpness(const uint16_t* image, const uint16_t* mask, int width, int height, int x0,
                                            int x1, int y0, int y1)
{
    // The measure shares the engine's scratch space with the kernels: without
    // it the image is left out of the blur test.
    if (width <= 0 || height <= 0 || !MP_GetBuffer(uint64_t(width) * uint64_t(height) * 4))
        return 0.0;
    // The fields of SDetailRect are in the order x0, x1, y0, y1, the same order as the arguments,
    // not corner pairs.
    return MeasureSharpness(image, mask, width, height, SDetailRect{x0, x1, y0, y1});
}

// Reads the thresholds, measures each real image inside the most detailed rectangle of the master
// image, classifies and logs the results, then lets the user switch images off and recalculates.
void HDRMainWindow::analyseExposureSeries()
{
    // The default thresholds stay when there is no dock.
    SAnalysisThresholds thresholds;
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->GetAnalyseExposureValues(&thresholds.sharpness, &thresholds.shadow, &thresholds.light);
    // The analysis works on full-size buffers, so preview mode is switched off here and restored
    // later.
    const bool rememberedPreview = CProgramState::Instance()->m_bPreviewMode;
    if (rememberedPreview)
        setPreviewModeForSave(false);

    CExposureSeries* series = g_pExposureSeries;
    // Negative sizes are clamped to zero, and with no series the size is zero. Both planes then
    // stay null and the analysis is skipped. Each plane holds one uint16_t per pixel: 4000x3000
    // gives 24,000,000 bytes.
    const size_t planeBytes =
        series ? size_t(std::max(0, series->m_iWidth)) * size_t(std::max(0, series->m_iHeight)) * 2 : 0;
    Plane plane(planeBytes ? static_cast<uint16_t*>(std::malloc(planeBytes)) : nullptr);
    Plane mask(planeBytes ? static_cast<uint16_t*>(std::malloc(planeBytes)) : nullptr);
    if (plane && mask) {
        const int count = int(series->m_vExposures.size());
        // Starts as the whole frame and stays that way if no master exposure has an image.
        // Otherwise it is handed to FindMostDetailedRect for each master.
        SDetailRect rect{0, series->m_iWidth, 0, series->m_iHeight};
        for (const CExposure* e : series->m_vExposures) {
            if (!e->m_bMaster)
                continue;
            const SWorkImage work = WorkImageOf(*series, *e);
            if (!work.image)
                continue;
            // Preview mode is off here, so WorkImageOf gives full-size images that fit the planes
            // allocated from the full-size dimensions.
            AnalysisDetailMask(work.image, work.width, work.height, plane.get(), mask.get());
            double best = 0.0;
            FindMostDetailedRect(mask.get(), work.width, work.height, rect, best);
        }
        std::cout << kSeparator
                  << QString::asprintf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", rect.x0, rect.y0, rect.x1,
                                       rect.y1)
                         .toStdString();

        // Holds one entry per exposure that is not synthetic and has an image. The index field
        // keeps the position in m_vExposures, so skipped exposures leave gaps in the numbering.
        std::vector<SAnalysedImage> analysed;
        {
            // Scoped to this block, so the progress thread is gone before preview mode is restored
            // and the report dialog opens.
            HDRProgressThread progress(1, 0);
            ProgressRegisterStep(kAnalysisStep, 0);
            ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
            std::cout << kSeparator;
            // The fraction also advances for skipped exposures and reaches 1 at the last one. With
            // 4 exposures it goes 0.25, 0.5, 0.75, 1.
            for (int n = 0; n < count; ++n) {
                const CExposure* e = series->m_vExposures[size_t(n)];
                const SWorkImage work = WorkImageOf(*series, *e);
                if (!e->m_bSynthetic && work.image) {
                    SAnalysedImage entry;
                    entry.index = n;
                    entry.fileName = e->GetFileName();
                    entry.active = e->m_bActive;
                    // The mask is rebuilt for every image, so the sharpness is weighted by that
                    // image's own detail.
                    AnalysisDetailMask(work.image, work.width, work.height, plane.get(), mask.get());
                    entry.sharpness = measureImageSharpness(work.image, mask.get(), work.width, work.height, rect.x0,
                                                            rect.x1, rect.y0, rect.y1);
                    entry.luminance =
                        double(MP_MT_GetAverageLuminance(float(work.width), float(work.height), work.image));
                    // Log numbers start at 1: index 0 is printed as "Nr: 001".
                    std::cout << QString::asprintf("Nr: %03d - S:%8.6f L:%6.6f \r\n", n + 1, entry.sharpness,
                                                   entry.luminance)
                                     .toStdString();
                    analysed.push_back(entry);
                }
                ProgressStepFraction(kAnalysisStep, float(n + 1) / float(count));
            }
            std::cout << kSeparator;
            // These counts are only logged. The dialog decides from the classes stored in each
            // entry.
            int luminanceFindings = 0, sharpnessFindings = 0;
            ClassifyAnalysedImages(analysed, thresholds, &luminanceFindings, &sharpnessFindings);
            // Only images that were active before the analysis are listed, each followed by the
            // line text the classification set.
            for (const SAnalysedImage& image : analysed)
                if (image.active)
                    std::cout << QString::asprintf("%03d: ", image.index + 1).toStdString()
                              << image.fileName.toStdString() << image.line.toStdString() << " \r\n";
            std::cout << kSeparator
                      << QString::asprintf("luminance_count: %d - sharpness_count: %d \r\n", luminanceFindings,
                                           sharpnessFindings)
                             .toStdString();
        }
        // Preview mode is restored before the dialog opens, so the window shows the user's mode
        // while the dialog is up. The same test further down then finds nothing to restore and
        // recalculates.
        if (CProgramState::Instance()->m_bPreviewMode != rememberedPreview)
            setPreviewModeForSave(rememberedPreview);
        // Close leaves the series as it is and skips the recalculation. Every other outcome falls
        // through to it.
        if (!showExposureAnalysisReport(analysed))
            return;
    }
    // The planes are freed before CalcHDR, so their memory is available to the recalculation.
    plane.reset();
    mask.reset();
    // This branch is taken only when the planes could not be allocated while preview had been on.
    // Preview mode is then restored and there is no recalculation.
    if (CProgramState::Instance()->m_bPreviewMode != rememberedPreview) {
        setPreviewModeForSave(rememberedPreview);
    } else if (m_pExposureSeries) {
        m_pExposureSeries->CalcHDR(true, false);
        updateSeriesDisplay(false, true, false);
        updateDockWidgets(1);
    }
}

// Returns false only for Close. A dialog dismissed any other way matches no action button, so
// nothing changes and true is returned.
bool HDRMainWindow::showExposureAnalysisReport(std::vector<SAnalysedImage>& analysed)
{
    bool luminanceFound = false, sharpnessFound = false;
    for (const SAnalysedImage& image : analysed) {
        luminanceFound |= image.luminanceClass != 0;
        sharpnessFound |= image.sharpnessClass != 0;
    }
    QMessageBox box;
    box.setIcon(QMessageBox::Information);
    box.setText(tr("Belichtungsreihenanalyse: Window Caption"));
    box.setInformativeText(ExposureAnalysisReport(analysed));
    QPushButton* blurred = nullptr;
    QPushButton* exposure = nullptr;
    QPushButton* all = nullptr;
    // An action button exists only for a kind of finding that is present, and "all" only when both
    // kinds are.
    if (sharpnessFound) {
        blurred = box.addButton(SeriesToolText(QT_TRANSLATE_NOOP(
                                    "CExposureSeries", "Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren")),
                                QMessageBox::ActionRole);
        blurred->setStyleSheet(applyStylePlaceholders(GUI::GreenButtonStyle(), GUI::eSTYLE_ALLGROUPS));
    }
    if (luminanceFound)
        exposure = box.addButton(SeriesToolText(QT_TRANSLATE_NOOP(
                                     "CExposureSeries", "Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren")),
                                 QMessageBox::ActionRole);
    if (luminanceFound && sharpnessFound)
        all = box.addButton(
            SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Alle entfernen")),
            QMessageBox::ActionRole);
    QPushButton* close =
        box.addButton(SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Belichtungsreihenanalyse: Schließen")),
                      QMessageBox::RejectRole);
    close->setStyleSheet(applyStylePlaceholders(GUI::RedButtonStyle(), GUI::eSTYLE_ALLGROUPS));
    // The width handed to the style narrows as action buttons are added: 500 with no kind of
    // finding, 310 with one, 230 with both (three action buttons).
    const int kinds = (luminanceFound ? 1 : 0) + (sharpnessFound ? 1 : 0);
    box.setStyleSheet(applyStylePlaceholders(QuestionBoxStyle(kinds == 0   ? 500
                                                              : kinds == 1 ? 310
                                                                           : 230,
                                                              32),
                                             GUI::eSTYLE_ALLGROUPS));
    QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
    if (clicked == close)
        return false;

    auto selected = [&](const SAnalysedImage& image) {
        if (clicked == exposure)
            return image.luminanceClass != 0;
        if (clicked == blurred)
            return image.sharpnessClass != 0;
        if (clicked == all)
            return image.luminanceClass != 0 || image.sharpnessClass != 0;
        return false;
    };
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return true;
    const int count = int(series->m_vExposures.size());
    // The master position is the last exposure flagged as master. With no master it is the middle
    // one: with 7 exposures, position 3.
    int masterPosition = count / 2;
    for (int i = 0; i < count; ++i)
        if (series->m_vExposures[size_t(i)]->m_bMaster)
            masterPosition = i;
    CExposure* nearest = nullptr;
    int nearestDistance = 0;
    for (const SAnalysedImage& image : analysed) {
        // Skips entries whose index no longer fits the series.
        if (image.index >= count)
            continue;
        CExposure* e = series->m_vExposures[size_t(image.index)];
        // Images that were already off are not candidates, so they can never be the one switched
        // back on.
        if (!selected(image) || !e->m_bActive)
            continue;
        e->m_bActive = false;
        // On a tie the earlier entry is kept. With the master at 3 and images 1 and 5 both
        // switched off at distance 2, image 1 is kept.
        const int distance = std::abs(image.index - masterPosition);
        if (!nearest || distance < nearestDistance) {
            nearest = e;
            nearestDistance = distance;
        }
    }
    // At least one analysed image stays on: the one nearest the master.
    bool anyActive = false;
    // Only analysed images count, so an active synthetic image does not prevent the restore.
    for (const SAnalysedImage& image : analysed)
        anyActive |= image.index < count && series->m_vExposures[size_t(image.index)]->m_bActive;
    if (!anyActive && nearest)
        nearest->m_bActive = true;
    return true;
}

// Switches every exposure back on, synthetic ones included. The flags are set through
// g_pExposureSeries, while the recalculation uses m_pExposureSeries.
void HDRMainWindow::resetAnalyseExposureSeries()
{
    if (CExposureSeries* series = g_pExposureSeries)
        for (CExposure* e : series->m_vExposures)
            e->m_bActive = true;
    if (m_pExposureSeries) {
        m_pExposureSeries->CalcHDR(true, false);
        updateSeriesDisplay(false, true, false);
        updateDockWidgets(1);
    }
}

// ---- removal of unused images ----

double HDRMainWindow::meanWeight(const uint16_t* weightMap, int width, int height)
{
    // The sum is kept in 64 bits, so even large maps of values up to 65535 do not overflow. For a
    // 2x2 map of 0, 100, 200, 300 the result is 150.
    if (!weightMap || width <= 0 || height <= 0)
        return 0.0;
    const size_t n = size_t(width) * size_t(height);
    int64_t sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += weightMap[i];
    return double(sum) / double(n);
}

// Missing buffers or an empty size give 0.0, which the removal treats as an ordinary low measure.
// Only a missing scratch buffer gives -1.0.
double HDRMainWindow::contentWeight(const uint16_t* image, const uint16_t* weightMap, int width, int height)
{
    if (!image || !weightMap || width <= 0 || height <= 0)
        return 0.0;
    float* scratch = static_cast<float*>(MP_GetBuffer(uint64_t(width) * uint64_t(height) * 4));
    // Unknown without the scratch space: the caller keeps the image.
    if (!scratch)
        return -1.0;
    return MeasureContent(image, weightMap, width, height, scratch);
}

// Returns 0 for the first action and 1 for the second, which exists only when its text is
// non-empty. Returns -1 for the reject button, which Escape also triggers, and -2 for any other
// way of closing.
int HDRMainWindow::askUnusedImagesQuestion(const QString& text, const QString& informative, const QString& actionText,
                                           const QString& secondActionText, const QString& rejectText)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    box.setInformativeText(informative);
    QPushButton* first = box.addButton(actionText, QMessageBox::ActionRole);
    QPushButton* second =
        secondActionText.isEmpty() ? nullptr : box.addButton(secondActionText, QMessageBox::ActionRole);
    QPushButton* reject = box.addButton(rejectText, QMessageBox::RejectRole);
    GUI::SetRedButtonStyle(reject);
    box.setEscapeButton(reject);
    box.setStyleSheet(applyStylePlaceholders(QuestionBoxStyle(250, 24), GUI::eSTYLE_ALLGROUPS));
    QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
    if (clicked == first)
        return 0;
    if (second && clicked == second)
        return 1;
    return clicked == reject ? -1 : -2;
}

// Measures every active real image by weight or content, offers to remove the ones below the
// threshold, recalculates, and offers to reload the images that were kept.
void HDRMainWindow::removeUnusedImages()
{
    CExposureSeries* series = g_pExposureSeries;
    if (!series)
        return;
    // The preview flag is read once. The sizes here and the buffers in measure both follow it.
    const bool preview = CProgramState::Instance()->m_bPreviewMode;
    const int width = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int height = preview ? series->m_iPreviewHeight : series->m_iHeight;
    // Only active, non-synthetic images are considered. Their count n sets the threshold, so
    // switching images off beforehand changes it.
    auto considered = [](const CExposure* e) { return e->m_bActive && !e->m_bSynthetic; };
    int n = 0;
    for (const CExposure* e : series->m_vExposures)
        n += considered(e) ? 1 : 0;
    const double threshold = SignificanceThreshold(n);

    const int method = askUnusedImagesQuestion(
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Methode auswählen?")),
        SeriesToolText(
            QT_TRANSLATE_NOOP("CExposureSeries", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?")),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Gewichtsbasiert")),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Inhaltsbasiert")),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")));
    // Only -1 cancels. The result -2 goes on with the weight method, since the content method is
    // chosen only for 1.
    if (method == -1)
        return;
    const bool contentMethod = method == 1;
    // The measure of one image; negative when it could not be taken.
    auto measure = [&](const CExposure* e, double* byWeight, double* byContent) {
        // Only the chosen method's value is computed; the other one is set to 65535 and is only
        // logged.
        const uint16_t* image = preview ? e->m_pPreviewImage : e->m_pImage;
        const uint16_t* weights = preview ? e->m_pWeightMapPreview : e->m_pWeightMap;
        *byWeight = contentMethod ? 65535.0 : meanWeight(weights, width, height);
        *byContent = contentMethod ? contentWeight(image, weights, width, height) : 65535.0;
        return contentMethod ? *byContent : *byWeight;
    };
    // A negative measure never counts as unused, so such an image is kept. With a threshold of
    // 1000: 800 is unused, while -1 and 1000 are kept.
    auto unused = [&](double m) { return m >= 0.0 && m < threshold; };

    int unusedCount = 0;
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kSignificanceStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        const int count = int(series->m_vExposures.size());
        // k starts at 1 to match the log numbering. The progress counts all exposures, considered
        // or not.
        for (int k = 1; k <= count; ++k) {
            const CExposure* e = series->m_vExposures[size_t(k - 1)];
            if (considered(e)) {
                double byWeight = 0.0, byContent = 0.0;
                const double m = measure(e, &byWeight, &byContent);
                std::cout << QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", k, byWeight, byContent, m,
                                               threshold)
                                 .toStdString();
                if (unused(m)) {
                    std::cout << QString::asprintf(" (*) %s", qPrintable(e->GetFileName())).toStdString();
                    ++unusedCount;
                }
                std::cout << " \r\n";
            }
            ProgressStepFraction(kSignificanceStep, float(k) / float(count));
        }
    }
    // When nothing is below the threshold, only an information box is shown and the series is left
    // unchanged.
    if (unusedCount == 0) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Keine ungenutzten Bilder gefunden"),
                          tr("Es konnten keine ungenutzten Bilder gefunden werden."), QString(), tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                        : "QPushButton{min-width:80px; min-height: 30px}");
        GUI::ExecMessageBox(box);
        return;
    }
    const bool one = unusedCount == 1;
    QString informative =
        one ? SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries",
                                               "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"))
            : SeriesToolText(QT_TRANSLATE_NOOP(
                  "CExposureSeries", "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?"));
    // A translation may show the counts as %1 (unused) and %2 (all).
    if (informative.contains("%1"))
        informative = informative.arg(unusedCount);
    if (informative.contains("%1"))
        informative = informative.arg(series->m_vExposures.size());
    const int removal = askUnusedImagesQuestion(
        one ? SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutztes Bild entfernen?"))
            : SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Ungenutzte Bilder entfernen?")),
        informative, SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Entfernen")), QString(),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen")));
    // Anything but "Entfernen" (result 0) stops here with nothing removed.
    if (removal != 0)
        return;

    QStringList kept;
    {
        HDRProgressThread progress(1, 0);
        ProgressRegisterStep(kRemovalStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Walks a copy of the vector, from the end, so that DiscardExposure may change
        // m_vExposures during the loop. Each image is measured again here.
        const std::vector<CExposure*> exposures = series->m_vExposures;
        for (auto it = exposures.rbegin(); it != exposures.rend(); ++it) {
            CExposure* e = *it;
            if (!considered(e))
                continue;
            double byWeight = 0.0, byContent = 0.0;
            if (unused(measure(e, &byWeight, &byContent))) {
                series->DiscardExposure(e, true, true);
                // The fraction is scaled by the first pass's count: with 3 unused images it goes
                // 0.33, 0.67, 1.
                ProgressStepFraction(kRemovalStep, float(++removed) / float(unusedCount));
            } else {
                // Collects the considered images that stay, in reverse series order. Inactive and
                // synthetic images are not added, so a reload leaves them out.
                kept << e->GetFilePath();
            }
        }
    }
    // The recalculation runs even when a reload follows.
    if (m_pExposureSeries) {
        m_pExposureSeries->CalcHDR(true, false);
        updateSeriesDisplay(false, true, false);
        updateDockWidgets(1);
    }
    // Nothing left to load again: no question.
    if (kept.isEmpty())
        return;
    const int reload = askUnusedImagesQuestion(
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Reduzierte Bildasequenz laden?")),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Wollen Sie die reduzierte Bildsequenz erneut einladen?")),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Neu Laden")), QString(),
        SeriesToolText(QT_TRANSLATE_NOOP("CExposureSeries", "Nicht neu laden")));
    if (reload != 0)
        return;
    // The save-project question is switched off for the reload and afterwards set back to its
    // previous value.
    const int ask = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);
    loadExposureLatitude(kept, true);
    MP_UI_SetAskSaveProject(ask);
}
