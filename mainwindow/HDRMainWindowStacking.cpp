// The stacking run: bias, dark, flat or light frames averaged into one master
// frame. The frames load chunk by chunk on job threads (a chunk is as many
// frames as threads, cut by the memory plan), light frames are registered to
// the first one, every frame is added into a 32-bit sum, and the mean is
// offered for saving in the format remembered for stacked images.
#include "HDRMainWindow.h"

#include "DialogStartFolder.h"
#include "QuestionBoxStyle.h"
#include "StackingRun.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "model/series/CStackRegistration.h"
#include "model/series/CThreadList.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRSlider.h"
#include "views/CCompareDockWidget.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/align/MP_AlignParams.h"
#include "engine/pixels/MP_StackSum.h"
#include "engine/pixels/MP_ZoomTable.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace {
constexpr int kStackMaxFiles = 30000;
constexpr int kStackProgressStep = 1;
constexpr int kStackSaveStep = 4;

// The state of one run; it lives for the call of stackImages only.
struct SStackingRun
{
    EStackFrameKind kind = eSTACK_LIGHT;
    QStringList files;
    int count = 0;
    int threads = 1;
    uint32_t width = 0;
    uint32_t height = 0;
    QString firstPath;
    std::vector<FIBITMAP*> bitmaps;
    std::vector<float> previewLuminance;
    std::vector<std::unique_ptr<uint16_t[]>> frames;
    std::unique_ptr<uint32_t[]> sum;
    int stacked = 0;
    SStackTimes times;
    double start = 0.0;
    float savedWeights[3] = {0.0f, 0.0f, 0.0f};
    int savedVerbose = 0;
    std::unique_ptr<CStackRegistration> registration;

    ~SStackingRun()
    {
        for (FIBITMAP*& bitmap : bitmaps)
            if (bitmap) {
                FreeImage_Unload(bitmap);
                bitmap = nullptr;
            }
    }
};

// The name of a frame in the log lines: its file name.
QString StackLogName(const QString& path)
{
    QString name = path;
    name.replace('\\', '/');
    return name.mid(name.lastIndexOf('/') + 1);
}

// A zero-filled (sum) or plain (frame, result) array, null when the memory or
// the test seam refuses it.
template <typename T>
std::unique_ptr<T[]> StackAllocate(EStackAllocation what, size_t values, bool zeroed)
{
    if (!StackAllocationAllowed(what))
        return nullptr;
    T* data = zeroed ? new (std::nothrow) T[values]() : new (std::nothrow) T[values];
    return std::unique_ptr<T[]>(data);
}

// A slider fraction as the registration reads it: the lower half is mapped
// into 0.2 .. 0.5.
float StackSliderFraction(const HDRSlider* slider)
{
    const float f = slider ? slider->valueFraction() : 0.5f;
    return f < 0.5f ? f * 0.6f + 0.2f : f;
}

void StackEnsureWorkingFolder(const QString& folder)
{
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

QString StackText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
} // namespace

void HDRMainWindow::loadAndStackImages()
{
    if (isFilterPlugin()) {
        showFilterPluginModeInfo(1);
        return;
    }
    if (m_pExposureSeries) {
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(true, false);
        const bool reset = resetProject();
        if (m_pCompareDock)
            m_pCompareDock->SetUpdateLocked(false, false);
        if (!reset)
            return;
    }
    const int mtbSize = MP_UI_GetAlignMTBSize();
    stackImages();
    MP_UI_SetAlignMTBSize(mtbSize);
}

void HDRMainWindow::stackImages()
{
    // 1. The working folder.
    const QString workingFolder = QDir::tempPath() + "/PelionStacking/";
    StackEnsureWorkingFolder(workingFolder);

    // 2. The kind question.
    SStackingRun run;
    {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(QCoreApplication::translate("CExposureSeries", "Bildsequenz stapeln"));
        box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
        const QString narrow = applyStylePlaceholders("QPushButton { min-width:120px; }", GUI::eSTYLE_ALLGROUPS);
        const QString wide = applyStylePlaceholders("QPushButton { min-width:150px; }", GUI::eSTYLE_ALLGROUPS);
        std::vector<std::pair<QPushButton*, EStackFrameKind>> kinds;
        for (EStackFrameKind kind : {eSTACK_BIAS, eSTACK_DARK, eSTACK_FLAT, eSTACK_LIGHT}) {
            QPushButton* button =
                box.addButton(StackText("CExposureSeries", StackKindTexts(kind).button), QMessageBox::ActionRole);
            button->setStyleSheet(kind == eSTACK_LIGHT ? wide : narrow);
            kinds.emplace_back(button, kind);
        }
        QPushButton* cancel = box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
        cancel->setStyleSheet(wide);
        setRedButtonStyle(cancel);
        box.setStyleSheet(applyStylePlaceholders(QuestionBoxStyle(120, 30), GUI::eSTYLE_ALLGROUPS));
        const QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
        const auto chosen = std::find_if(kinds.begin(), kinds.end(),
                                         [clicked](const auto& entry) { return entry.first == clicked; });
        if (!clicked || chosen == kinds.end())
            return;
        run.kind = chosen->second;
    }
    const bool lightFrames = run.kind == eSTACK_LIGHT;
    const SStackKindTexts& kindTexts = StackKindTexts(run.kind);

    // 3. The alignment quality of the RAW development window.
    HDRRAWDevelopmentWindow* raw = m_pRawDevelopmentWindow;
    const int alignQuality = raw ? raw->alignQuality() : 1;

    // 4. The frames.
    {
        const QString singleFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->singlePath() : QString();
        const QString seriesFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->seriesPath() : QString();
        QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
        if (!singleFolder.isEmpty())
            folder = singleFolder;
        folder = UsableDialogFolder(folder);
        QStringList files = GUI::ExecOpenFileDialogs(this, StackText("HDRMainWindow", kindTexts.caption), folder,
                                                     m_strImageFileFilter, nullptr, {});
        if (files.isEmpty())
            return;
        if (seriesFolder.isEmpty())
            HDRLastSettings::setLastSetting(files.first(), "lastDialogPath", true);
        std::sort(files.begin(), files.end());
        run.files = files;
    }

    // 5. The engine set-up for the run.
    MP_UI_GetLuminanceWeights(&run.savedWeights[0], &run.savedWeights[1], &run.savedWeights[2]);
    const float third = 1.0f / 3.0f;
    if (g_pHDROptionsWindow)
        g_pHDROptionsWindow->setLuminanceWeights(third, third, third);
    else
        MP_UI_SetLuminanceWeights(third, third, third);
    const float searchRadius = StackSliderFraction(raw ? raw->m_pAlignmentSearchRadiusSlider : nullptr);
    const float accuracy = StackSliderFraction(raw ? raw->m_pAlignmentAccuracySlider : nullptr);
    MP_UI_SetAlignQuality(alignQuality);
    const int zoomTableType =
        raw && raw->m_pAlignmentReduceArtifactsComboBox ? raw->m_pAlignmentReduceArtifactsComboBox->currentIndex() : 0;
    MP_UI_CalcZoomTable(zoomTableType);
    run.savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    run.start = MP_GetTimeStamp();
    const bool previewCorrection = raw && raw->m_pRAWjpgprvlumCheckBox && raw->m_pRAWjpgprvlumCheckBox->isChecked();
    SExposureOptions loadOptions = raw ? raw->currentOptions().exposure : SExposureOptions();
    // The run's own weights hold for every luminance it computes.
    std::fill(std::begin(loadOptions.fLumWeights), std::end(loadOptions.fLumWeights), -1.0f);

    // 6. Count and threads.
    run.count = int(std::min<qsizetype>(kStackMaxFiles, run.files.size()));
    run.threads = std::min(std::max(1, MP_UI_GetThreadCount()), 64);

    // 7. The memory plan from the first file.
    {
        float totalMiB = 0.0f;
        float availableMiB = 0.0f;
        MP_UI_GetMemoryStatus(&totalMiB, &availableMiB);
        double diskTotal = -1.0;
        double diskFree = -1.0;
        MP_UI_GetDiskSpace(QFile::encodeName(workingFolder).constData(), &diskTotal, &diskFree);
        const SStackMemoryPlan plan = PlanStackMemoryFromFile(run.files.first(), run.threads, run.count, totalMiB,
                                                              availableMiB, diskTotal, diskFree);
        std::cout << plan.log << std::flush;
        run.threads = plan.threads;
    }
    run.registration = std::make_unique<CStackRegistration>(run.threads, accuracy, searchRadius, zoomTableType);
    run.bitmaps.assign(size_t(run.count), nullptr);
    run.previewLuminance.assign(size_t(run.count), -1.0f);
    run.frames.resize(size_t(run.count));

    // 8. - 11. The chunks under one progress window.
    {
        HDRProgressThread progress(1, progressDelay());
        ProgressRegisterStep(kStackProgressStep, 0);
        const QString titleBase = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
        const auto title = [&](int index) {
            ProgressSetTitle(titleBase + QStringLiteral(" - %1/%2").arg(index).arg(run.count));
        };
        ProgressStepFraction(kStackProgressStep, 0.0f);
        for (int i = 0; i < run.count; ++i) {
            title(i);
            ProgressStepFraction(kStackProgressStep, float(i) / float(run.count));
            if (i % run.threads == 0) {
                const int end = std::min(i + run.threads, run.count);
                MP_ClearBuffer();
                std::cout << std::endl;
                double stamp = MP_GetTimeStamp();
                {
                    CThreadList loads(end - i);
                    for (int k = i; k < end; ++k) {
                        run.bitmaps[size_t(k)] = nullptr;
                        run.previewLuminance[size_t(k)] = -1.0f;
                        CAlignmentThread* job = loads.AddJob(CAlignmentThread::eLOAD_BITMAP);
                        job->m_sPath = run.files[k];
                        job->m_LoadOptions = loadOptions;
                    }
                    loads.StartAndWait();
                    for (int j = 0; j < loads.size(); ++j) {
                        run.bitmaps[size_t(i + j)] = loads.at(j)->m_pBitmap;
                        run.previewLuminance[size_t(i + j)] = loads.at(j)->m_fRawPreviewLuminance;
                    }
                }
                run.times.load += MP_GetElapsedMs(stamp);
                ProgressStepFraction(kStackProgressStep, float(i) / float(run.count));

                CThreadList alignments(end - i);
                for (int k = i; k < end; ++k) {
                    if (!run.bitmaps[size_t(k)])
                        continue;
                    // 10. The frame steps.
                    stamp = MP_GetTimeStamp();
                    FIBITMAP* bitmap = applyExifOrientation(run.bitmaps[size_t(k)], loadOptions.bOrientation);
                    run.bitmaps[size_t(k)] = bitmap;
                    run.times.exifRotation += MP_GetElapsedMs(stamp);
                    // No frame is resampled onto a finer grid: an empty interval.
                    run.times.drizzling += MP_GetElapsedMs(MP_GetTimeStamp());
                    const uint32_t w = bitmap ? FreeImage_GetWidth(bitmap) : 0;
                    const uint32_t h = bitmap ? FreeImage_GetHeight(bitmap) : 0;
                    if (run.width == 0 && run.height == 0 && w > 0 && h > 0) {
                        stamp = MP_GetTimeStamp();
                        run.width = w;
                        run.height = h;
                        run.sum = StackAllocate<uint32_t>(EStackAllocation::SumImage, size_t(w) * size_t(h) * 3,
                                                          true);
                        if (!run.sum)
                            ProgressMessage(kStackProgressStep,
                                            tr("Nicht genug Speicher für das Stacking-Ergebnisbild"),
                                            2);
                        run.firstPath = run.files[k];
                        run.times.memory += MP_GetElapsedMs(stamp);
                    }
                    if (run.sum && w == run.width && h == run.height) {
                        stamp = MP_GetTimeStamp();
                        auto frame =
                            StackAllocate<uint16_t>(EStackAllocation::FrameBuffer, size_t(w) * size_t(h) * 3, false);
                        run.times.memory += MP_GetElapsedMs(stamp);
                        if (!frame) {
                            ProgressMessage(
                                kStackProgressStep,
                                tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                        } else {
                            std::printf("---------------------------- convert to buffer \r\n");
                            std::fflush(stdout);
                            stamp = MP_GetTimeStamp();
                            const bool converted = FiBitmapToRGB48(bitmap, frame.get(), true);
                            run.times.convert += MP_GetElapsedMs(stamp);
                            // A bitmap the converter does not take is left out
                            // rather than summed as whatever the buffer held.
                            if (converted) {
                                uint16_t* pixels = frame.get();
                                run.frames[size_t(k)] = std::move(frame);
                                if (lightFrames) {
                                    CStackRegistration& reg = *run.registration;
                                    const QString name = StackLogName(run.files[k]);
                                    const int fw = int(w), fh = int(h);
                                    if (previewCorrection && run.previewLuminance[size_t(k)] >= 0.0f)
                                        reg.correctPreviewLuminance(pixels, fw, fh, run.previewLuminance[size_t(k)]);
                                    const bool reference = run.stacked == 0;
                                    reg.matchLuminance(pixels, fw, fh, reference, name);
                                    if (reference) {
                                        reg.prepareReference(pixels, fw, fh);
                                    } else if (reg.hasReference()) {
                                        reg.test180Congruence(pixels, fw, fh, name);
                                        reg.queueAlignment(pixels, fw, fh, alignments);
                                    }
                                }
                                ++run.stacked;
                            }
                        }
                    }
                    stamp = MP_GetTimeStamp();
                    if (bitmap)
                        FreeImage_Unload(bitmap);
                    run.bitmaps[size_t(k)] = nullptr;
                    run.times.memory += MP_GetElapsedMs(stamp);
                }

                stamp = MP_GetTimeStamp();
                alignments.StartAndWait();
                run.times.alignment += MP_GetElapsedMs(stamp);

                for (int k = i; k < end; ++k) {
                    if (run.sum && run.frames[size_t(k)]) {
                        stamp = MP_GetTimeStamp();
                        MP_MT_AddRGB48ToSum(int(run.width), int(run.height), run.sum.get(),
                                            run.frames[size_t(k)].get());
                        std::cout << "Add to Stack: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
                    }
                    title(k + 1);
                    ProgressStepFraction(kStackProgressStep, float(k + 1) / float(run.count));
                }
                StackEnsureWorkingFolder(workingFolder);
                for (int k = i; k < end; ++k)
                    run.frames[size_t(k)].reset();
            }
            ProgressStepFraction(kStackProgressStep, float(i + 1) / float(run.count));
        }

        // 11. The sweep, the registration's buffers and the report.
        const double stamp = MP_GetTimeStamp();
        for (int k = 0; k < run.count; ++k) {
            if (run.bitmaps[size_t(k)])
                FreeImage_Unload(run.bitmaps[size_t(k)]);
            run.bitmaps[size_t(k)] = nullptr;
            run.frames[size_t(k)].reset();
        }
        run.times.memory += MP_GetElapsedMs(stamp);
    }
    {
        const double stamp = MP_GetTimeStamp();
        run.registration->release();
        run.times.memory += MP_GetElapsedMs(stamp);
    }
    MP_ClearBuffer();
    run.times.prvLum = run.registration->prvLumMs;
    run.times.luminance = run.registration->luminanceMs;
    run.times.rotation = run.registration->rotationMs;
    std::cout << StackTimingReport(run.times, MP_GetElapsedMs(run.start)) << std::flush;

    // 12. The result and its saving; nothing when no frame was stacked.
    if (run.sum && run.stacked > 0) {
        const size_t values = size_t(run.width) * size_t(run.height) * 3;
        auto mean = StackAllocate<uint16_t>(EStackAllocation::ResultImages, values, false);
        auto meanFloat = mean ? StackAllocate<float>(EStackAllocation::ResultImages, values, false) : nullptr;
        if (mean && meanFloat) {
            const uint32_t stacked = uint32_t(run.stacked);
            for (size_t v = 0; v < values; ++v) {
                const uint32_t s = run.sum[v];
                mean[v] = uint16_t(s / stacked);
                meanFloat[v] = float(s) / 65535.0f / float(run.stacked);
            }
            QString selected = StackPreselectedFilter();
            const QString resultsFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
            QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
            if (!resultsFolder.isEmpty())
                folder = resultsFolder;
            folder = UsableDialogFolder(folder);
            std::cout << folder.toLocal8Bit().constData() << std::endl;
            const QString name =
                StackDefaultName(run.firstPath, run.stacked, StackText("HDRMainWindow", kindTexts.masterName));
            QString path = GUI::ExecSaveFileDialog(this, tr("gestapeltes Bild speichern"),
                                                   folder + "/" + name, m_strSaveFileFilter, &selected, {});
            // A name typed without an ending takes that of the chosen filter,
            // as the writer picks the format by the ending.
            if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
                const QRegularExpressionMatch first = QRegularExpression(R"(\*(\.\w+))").match(selected);
                if (first.hasMatch())
                    path += first.captured(1);
            }
            if (!path.isEmpty()) {
                if (resultsFolder.isEmpty())
                    HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
                bool written = false;
                {
                    HDRProgressThread saving(1, 0);
                    ProgressRegisterStep(kStackSaveStep, 0);
                    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
                    written = writeImageFile(path, mean.get(), 100, true, meanFloat.get(), int(run.width),
                                             int(run.height), nullptr);
                }
                if (written)
                    RememberStackFormat(path);
            }
        }
    }

    // 13. Restore and finish.
    run.sum.reset();
    if (g_pHDROptionsWindow)
        g_pHDROptionsWindow->setLuminanceWeights(run.savedWeights[0], run.savedWeights[1], run.savedWeights[2]);
    else
        MP_UI_SetLuminanceWeights(run.savedWeights[0], run.savedWeights[1], run.savedWeights[2]);
    MP_UI_SetVerbose(run.savedVerbose);
    HDRMessageBox done(this, QMessageBox::Information, tr("Stacking abgeschlossen"),
                       tr("Der Stacking Vorgang ist abgeschlossen."), QString(), tr("Ok"));
    done.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                     : "QPushButton{min-width:80px; min-height: 30px}");
    GUI::ExecMessageBox(done);
}
