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
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/GUI_SaveProposal.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRProgressThread.h"
#include "toolkit/HDRSlider.h"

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
// Caps how many of the sorted files a run takes; the rest are ignored. With 16-bit samples the cap
// also keeps the 32-bit sum in range: 30000 × 65535 = 1,966,050,000, below 4,294,967,295.
constexpr int kStackMaxFiles = 30000;
// The progress step id that the stacking loop registers and reports into, including its
// out-of-memory messages.
constexpr int kStackProgressStep = 1;
// The progress step id that the save window registers while the result is written.
constexpr int kStackSaveStep = 4;

// The state of one run; it lives for the call of stackImages only.
struct SStackingRun
{
    // Only light frames are registered to a reference; bias, dark and flat frames are summed as
    // converted.
    EStackFrameKind kind = eSTACK_LIGHT;
    QStringList files;
    // The number of files actually processed, min(kStackMaxFiles, files.size()); every per-slot
    // vector is sized to it.
    int count = 0;
    // The chunk size. It starts as the engine thread count clamped to 1..64 and is then replaced
    // by the memory plan's value.
    int threads = 1;
    // Fixed by the first frame with a nonzero size. Frames of any other size are skipped.
    uint32_t width = 0;
    uint32_t height = 0;
    // The file of the frame that fixed the size; the default save name is built from it.
    QString firstPath;
    // One slot per file index. A slot is non-null only between its chunk's load and its frame
    // step.
    std::vector<FIBITMAP*> bitmaps;
    // A value of -1 means no preview luminance was read. Only values >= 0 trigger the preview
    // correction.
    std::vector<float> previewLuminance;
    // Converted RGB48 buffers, 3 values per pixel. A slot keeps its buffer alive through the
    // chunk's alignment jobs, which were given its pointer, until the buffer is summed and reset.
    std::vector<std::unique_ptr<uint16_t[]>> frames;
    // A zero-initialised 32-bit accumulator, 3 values per pixel. It stays null when allocation
    // fails, and then nothing is stacked.
    std::unique_ptr<uint32_t[]> sum;
    // Counts converted frames. It is the divisor of the mean, and while it is 0 the next converted
    // light frame becomes the reference.
    int stacked = 0;
    SStackTimes times;
    double start = 0.0;
    // The engine's luminance weights from before the run, written back at its end.
    float savedWeights[3] = {0.0f, 0.0f, 0.0f};
    int savedVerbose = 0;
    // Created only after the memory plan, so it gets the final thread count.
    std::unique_ptr<CStackRegistration> registration;

    // Frees any bitmap still left in a slot, so an early end of the run leaves no loaded bitmap
    // behind.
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
    // Backslashes become slashes so Windows paths split too. With no separator, lastIndexOf gives
    // -1 and mid(0) keeps the whole string; "C:\a\b.tif" gives "b.tif".
    QString name = path;
    name.replace('\\', '/');
    return name.mid(name.lastIndexOf('/') + 1);
}

// A zero-filled (sum) or plain (frame, result) array, null when the memory or
// the test seam refuses it.
template <typename T>
std::unique_ptr<T[]> StackAllocate(EStackAllocation what, size_t values, bool zeroed)
{
    // A refusal by the allocation seam returns null, just like a failed allocation, so callers
    // handle both the same way.
    if (!StackAllocationAllowed(what))
        return nullptr;
    // The nothrow form returns null instead of throwing. The trailing () value-initialises the
    // elements to zero.
    T* data = zeroed ? new (std::nothrow) T[values]() : new (std::nothrow) T[values];
    return std::unique_ptr<T[]>(data);
}

// A slider fraction as the registration reads it: the lower half is mapped
// into 0.2 .. 0.5.
float StackSliderFraction(const HDRSlider* slider)
{
    // Without a slider the fraction is 0.5. Examples: 0.0 maps to 0.2 and 0.25 to 0.35, while 0.5
    // and above stay as they are (0.5 × 0.6 + 0.2 = 0.5, so the mapping is continuous).
    const float f = slider ? slider->valueFraction() : 0.5f;
    return f < 0.5f ? f * 0.6f + 0.2f : f;
}

void StackEnsureWorkingFolder(const QString& folder)
{
    // mkpath also creates any missing parent folders.
    if (!QDir(folder).exists())
        QDir().mkpath(folder);
}

QString StackText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

// The kind question; false when it was cancelled or closed.
bool AskStackKind(HDRMainWindow& window, EStackFrameKind* kind)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(QCoreApplication::translate("CExposureSeries", "Bildsequenz stapeln"));
    box.setInformativeText(QCoreApplication::translate("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    // Buttons get a minimum width of 120 px; the light button and the cancel button get 150 px.
    const QString narrow = window.applyStylePlaceholders("QPushButton { min-width:120px; }", GUI::eSTYLE_ALLGROUPS);
    const QString wide = window.applyStylePlaceholders("QPushButton { min-width:150px; }", GUI::eSTYLE_ALLGROUPS);
    std::vector<std::pair<QPushButton*, EStackFrameKind>> kinds;
    // The buttons appear in this order, and each pointer is kept with its kind so the clicked
    // button maps back to a kind.
    for (EStackFrameKind k : {eSTACK_BIAS, eSTACK_DARK, eSTACK_FLAT, eSTACK_LIGHT}) {
        QPushButton* button =
            box.addButton(StackText("CExposureSeries", StackKindTexts(k).button), QMessageBox::ActionRole);
        button->setStyleSheet(k == eSTACK_LIGHT ? wide : narrow);
        kinds.emplace_back(button, k);
    }
    QPushButton* cancel = box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"),
                                        QMessageBox::RejectRole);
    cancel->setStyleSheet(wide);
    window.setRedButtonStyle(cancel);
    box.setStyleSheet(window.applyStylePlaceholders(QuestionBoxStyle(120, 30), GUI::eSTYLE_ALLGROUPS));
    // Null when the box was closed without a button.
    const QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
    const auto chosen =
        std::find_if(kinds.begin(), kinds.end(), [clicked](const auto& entry) { return entry.first == clicked; });
    // The cancel button is not in kinds, so it yields end() and counts as cancelled, as does a
    // null click.
    if (!clicked || chosen == kinds.end())
        return false;
    *kind = chosen->second;
    return true;
}

// The chosen frames, sorted; empty when the dialog was cancelled.
QStringList ChooseStackFiles(HDRMainWindow& window, const SStackKindTexts& texts)
{
    // Both folders are empty when there is no options window.
    const QString singleFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->singlePath() : QString();
    const QString seriesFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->seriesPath() : QString();
    QStringList files = GUI::ExecOpenFileDialogs(&window, StackText("HDRMainWindow", texts.caption),
                                                 MainDialogStartFolder(singleFolder), window.m_strImageFileFilter,
                                                 nullptr, {});
    if (files.isEmpty())
        return files;
    // The last dialog folder is remembered only when no series folder is set.
    if (seriesFolder.isEmpty())
        HDRLastSettings::setLastSetting(files.first(), "lastDialogPath", true);
    // Sorted by path string, so the first file, which also sizes the memory plan, is the
    // alphabetically first.
    std::sort(files.begin(), files.end());
    return files;
}

// What the run reads from the RAW development window once.
struct SStackSettings
{
    // These defaults hold when there is no RAW development window.
    int alignQuality = 1;
    float accuracy = 0.5f;
    float searchRadius = 0.5f;
    int zoomTableType = 0;
    bool previewCorrection = false;
    SExposureOptions loadOptions;
};

SStackSettings ReadStackSettings(const HDRRAWDevelopmentWindow* raw)
{
    SStackSettings settings;
    if (!raw)
        return settings;
    settings.alignQuality = raw->alignQuality();
    settings.searchRadius = StackSliderFraction(raw->m_pAlignmentSearchRadiusSlider);
    settings.accuracy = StackSliderFraction(raw->m_pAlignmentAccuracySlider);
    if (raw->m_pAlignmentReduceArtifactsComboBox)
        settings.zoomTableType = raw->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    // Requires both that the checkbox exists and that it is checked.
    settings.previewCorrection = raw->m_pRAWjpgprvlumCheckBox && raw->m_pRAWjpgprvlumCheckBox->isChecked();
    settings.loadOptions = raw->currentOptions().exposure;
    // The run's own weights hold for every luminance it computes.
    std::fill(std::begin(settings.loadOptions.fLumWeights), std::end(settings.loadOptions.fLumWeights), -1.0f);
    return settings;
}

// The luminance weights through the options window (its sliders follow),
// else straight to the engine.
void SetStackLuminanceWeights(float r, float g, float b)
{
    // Only one of the two paths is taken, never both.
    if (g_pHDROptionsWindow)
        g_pHDROptionsWindow->setLuminanceWeights(r, g, b);
    else
        MP_UI_SetLuminanceWeights(r, g, b);
}

// Loads the chunk's files on job threads into their slots.
void LoadStackChunk(SStackingRun& run, int first, int end, const SExposureOptions& options)
{
    // The thread list is sized to the chunk, one load job per file.
    CThreadList loads(end - first);
    for (int k = first; k < end; ++k) {
        // Slots are cleared first, so a job that yields no bitmap leaves null and its frame is
        // skipped.
        run.bitmaps[size_t(k)] = nullptr;
        run.previewLuminance[size_t(k)] = -1.0f;
        CAlignmentThread* job = loads.AddJob(CAlignmentThread::eLOAD_BITMAP);
        job->m_sPath = run.files[k];
        job->m_LoadOptions = options;
    }
    // Blocks until every load job of the chunk has finished.
    loads.StartAndWait();
    // Jobs are read back in the order they were added, so job j fills slot first + j.
    for (int j = 0; j < loads.size(); ++j) {
        run.bitmaps[size_t(first + j)] = loads.at(j)->m_pBitmap;
        run.previewLuminance[size_t(first + j)] = loads.at(j)->m_fRawPreviewLuminance;
    }
}

// The registration calls of one converted light frame.
void RegisterStackFrame(SStackingRun& run, int k, uint16_t* pixels, int w, int h, const SStackSettings& settings,
                        CThreadList& alignments)
{
    CStackRegistration& reg = *run.registration;
    const QString name = StackLogName(run.files[k]);
    // The correction runs only when enabled and when a preview luminance was actually read.
    if (settings.previewCorrection && run.previewLuminance[size_t(k)] >= 0.0f)
        reg.correctPreviewLuminance(pixels, w, h, run.previewLuminance[size_t(k)]);
    // The first frame of the run that converts becomes the reference, because stacked is still 0
    // here.
    const bool reference = run.stacked == 0;
    reg.matchLuminance(pixels, w, h, reference, name);
    if (reference) {
        reg.prepareReference(pixels, w, h);
    } else if (reg.hasReference()) {
        reg.test180Congruence(pixels, w, h, name);
        // Only queued. The caller runs the chunk's alignments before summing, which is why the
        // buffer must stay in its slot.
        reg.queueAlignment(pixels, w, h, alignments);
    }
}

// The frame steps of slot k: orientation, the sum image at the first frame,
// conversion, registration of light frames, release of the bitmap.
void StackFrameStep(SStackingRun& run, int k, const SStackSettings& settings, CThreadList& alignments)
{
    double stamp = MP_GetTimeStamp();
    // The slot takes the returned bitmap, since that pointer is the one unloaded at the end of
    // this step.
    FIBITMAP* bitmap = applyExifOrientation(run.bitmaps[size_t(k)], settings.loadOptions.bOrientation);
    run.bitmaps[size_t(k)] = bitmap;
    run.times.exifRotation += MP_GetElapsedMs(stamp);
    // No frame is resampled onto a finer grid: an empty interval.
    run.times.drizzling += MP_GetElapsedMs(MP_GetTimeStamp());
    // A null bitmap yields size 0, which matches neither the first-frame test nor the size test,
    // so it is only released.
    const uint32_t w = bitmap ? FreeImage_GetWidth(bitmap) : 0;
    const uint32_t h = bitmap ? FreeImage_GetHeight(bitmap) : 0;
    // Example: a 6000 × 4000 frame needs 72,000,000 sum values, about 288 MB. If that allocation
    // fails the size is still fixed, but with a null sum no frame is converted or stacked.
    if (run.width == 0 && run.height == 0 && w > 0 && h > 0) {
        stamp = MP_GetTimeStamp();
        run.width = w;
        run.height = h;
        run.sum = StackAllocate<uint32_t>(EStackAllocation::SumImage, size_t(w) * size_t(h) * 3, true);
        if (!run.sum)
            ProgressMessage(kStackProgressStep,
                            QCoreApplication::translate("HDRMainWindow",
                                                        "Nicht genug Speicher für das Stacking-Ergebnisbild"),
                            2);
        run.firstPath = run.files[k];
        run.times.memory += MP_GetElapsedMs(stamp);
    }
    // A frame whose size differs from the first frame's is not stacked.
    if (run.sum && w == run.width && h == run.height) {
        stamp = MP_GetTimeStamp();
        // Not zeroed, because the conversion fills it.
        auto frame = StackAllocate<uint16_t>(EStackAllocation::FrameBuffer, size_t(w) * size_t(h) * 3, false);
        run.times.memory += MP_GetElapsedMs(stamp);
        if (!frame) {
            ProgressMessage(kStackProgressStep,
                            QCoreApplication::translate("HDRMainWindow", "Nicht genug Speicher für die Bildverrechnung"),
                            2);
        } else {
            std::printf("---------------------------- convert to buffer \r\n");
            std::fflush(stdout);
            stamp = MP_GetTimeStamp();
            const bool converted = FiBitmapToRGB48(bitmap, frame.get(), true);
            run.times.convert += MP_GetElapsedMs(stamp);
            // A bitmap the converter does not take is left out rather than
            // summed as whatever the buffer held.
            if (converted) {
                uint16_t* pixels = frame.get();
                // Moved into the slot so the buffer outlives this call while queued alignment jobs
                // hold its pixels.
                run.frames[size_t(k)] = std::move(frame);
                if (run.kind == eSTACK_LIGHT)
                    RegisterStackFrame(run, k, pixels, int(w), int(h), settings, alignments);
                // Counts every converted frame, the reference included.
                ++run.stacked;
            }
        }
    }
    stamp = MP_GetTimeStamp();
    // The bitmap goes as soon as it is converted; only the 16-bit buffer stays in memory.
    if (bitmap)
        FreeImage_Unload(bitmap);
    run.bitmaps[size_t(k)] = nullptr;
    run.times.memory += MP_GetElapsedMs(stamp);
}

// The chunk loop under its progress window, then the sweep of what is left.
void RunStackChunks(SStackingRun& run, int progressDelay, const SStackSettings& settings,
                    const QString& workingFolder)
{
    // The progress window lives for the whole loop and closes when this function returns.
    HDRProgressThread progress(1, progressDelay);
    ProgressRegisterStep(kStackProgressStep, 0);
    const QString titleBase = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
    // The title shows the frame index out of count.
    const auto title = [&](int index) {
        ProgressSetTitle(titleBase + QStringLiteral(" - %1/%2").arg(index).arg(run.count));
    };
    ProgressStepFraction(kStackProgressStep, 0.0f);
    for (int i = 0; i < run.count; ++i) {
        title(i);
        ProgressStepFraction(kStackProgressStep, float(i) / float(run.count));
        // A chunk starts whenever i is a multiple of threads; the other iterations only advance
        // progress. With count 10 and threads 4 the chunks are [0,4), [4,8) and [8,10).
        if (i % run.threads == 0) {
            const int end = std::min(i + run.threads, run.count);
            MP_ClearBuffer();
            std::cout << std::endl;
            double stamp = MP_GetTimeStamp();
            LoadStackChunk(run, i, end, settings.loadOptions);
            run.times.load += MP_GetElapsedMs(stamp);
            ProgressStepFraction(kStackProgressStep, float(i) / float(run.count));

            // Filled by the frame steps with the alignments of the chunk's light frames.
            CThreadList alignments(end - i);
            for (int k = i; k < end; ++k)
                if (run.bitmaps[size_t(k)])
                    StackFrameStep(run, k, settings, alignments);
            stamp = MP_GetTimeStamp();
            // Every queued alignment of the chunk finishes before any of its frames is added to
            // the sum.
            alignments.StartAndWait();
            run.times.alignment += MP_GetElapsedMs(stamp);

            for (int k = i; k < end; ++k) {
                // Slots without a buffer (failed, skipped or wrong-sized frames) add nothing.
                if (run.sum && run.frames[size_t(k)]) {
                    stamp = MP_GetTimeStamp();
                    MP_MT_AddRGB48ToSum(int(run.width), int(run.height), run.sum.get(), run.frames[size_t(k)].get());
                    std::cout << "Add to Stack: " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
                }
                title(k + 1);
                ProgressStepFraction(kStackProgressStep, float(k + 1) / float(run.count));
            }
            StackEnsureWorkingFolder(workingFolder);
            // Buffers are freed at the end of each chunk, so at most one chunk of frames is held
            // at a time.
            for (int k = i; k < end; ++k)
                run.frames[size_t(k)].reset();
        }
        ProgressStepFraction(kStackProgressStep, float(i + 1) / float(run.count));
    }
    const double stamp = MP_GetTimeStamp();
    // Frees anything a chunk left behind.
    for (int k = 0; k < run.count; ++k) {
        if (run.bitmaps[size_t(k)])
            FreeImage_Unload(run.bitmaps[size_t(k)]);
        run.bitmaps[size_t(k)] = nullptr;
        run.frames[size_t(k)].reset();
    }
    run.times.memory += MP_GetElapsedMs(stamp);
}

// The mean of the sum offered for saving; nothing when no frame was stacked
// or the result images cannot be had.
void SaveStackResult(HDRMainWindow& window, const SStackingRun& run, const SStackKindTexts& texts)
{
    // Nothing is offered when no sum was allocated or no frame was converted.
    if (!run.sum || run.stacked <= 0)
        return;
    const size_t values = size_t(run.width) * size_t(run.height) * 3;
    auto mean = StackAllocate<uint16_t>(EStackAllocation::ResultImages, values, false);
    // The float buffer is requested only after the 16-bit buffer succeeded.
    auto meanFloat = mean ? StackAllocate<float>(EStackAllocation::ResultImages, values, false) : nullptr;
    if (!mean || !meanFloat)
        return;
    const uint32_t stacked = uint32_t(run.stacked);
    // The 16-bit mean truncates: a sum of 10 over 3 frames gives 3. The float mean is normalised
    // so that a sum of 131070 over 2 frames gives 1.0.
    for (size_t v = 0; v < values; ++v) {
        const uint32_t s = run.sum[v];
        mean[v] = uint16_t(s / stacked);
        meanFloat[v] = float(s) / 65535.0f / float(run.stacked);
    }
    const QString selected = StackPreselectedFilter();
    const QString resultsFolder = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
    const QString folder = MainDialogStartFolder(resultsFolder);
    std::cout << folder.toLocal8Bit().constData() << std::endl;
    // A free name with the chosen format's extension, and the question before
    // an existing file is replaced.
    GUI::SSaveRequest request;
    request.caption = QCoreApplication::translate("HDRMainWindow", "gestapeltes Bild speichern");
    request.folder = folder;
    // The default name is built from the first frame's path, the number of stacked frames and the
    // kind's master name.
    request.name = StackDefaultName(run.firstPath, run.stacked, StackText("HDRMainWindow", texts.masterName));
    request.filter = window.m_strSaveFileFilter;
    request.selectedFilter = selected;
    request.finalPath = HDRMainWindow::savedImagePath;
    const QString path = GUI::AskSavePath(&window, request);
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    // The folder is remembered only when no results folder is configured.
    if (resultsFolder.isEmpty())
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
    bool written = false;
    {
        // In its own scope, so the save progress window closes before the format is remembered.
        HDRProgressThread saving(1, 0);
        ProgressRegisterStep(kStackSaveStep, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
        // Both the 16-bit and the float mean are passed, together with the size.
        written = window.writeImageFile(path, mean.get(), 100, true, meanFloat.get(), int(run.width),
                                        int(run.height), nullptr);
    }
    // The format is remembered only after a successful write.
    if (written)
        RememberStackFormat(path);
}
} // namespace

void HDRMainWindow::stackImages()
{
    // The folder is created at the start, and its path is also what the disk-space query measures.
    const QString workingFolder = QDir::tempPath() + "/PelionStacking/";
    StackEnsureWorkingFolder(workingFolder);

    SStackingRun run;
    // A cancelled kind question or file choice returns before any engine setting changes, so there
    // is nothing to restore.
    if (!AskStackKind(*this, &run.kind))
        return;
    const SStackKindTexts& kindTexts = StackKindTexts(run.kind);
    const SStackSettings settings = ReadStackSettings(m_pRawDevelopmentWindow);
    run.files = ChooseStackFiles(*this, kindTexts);
    if (run.files.isEmpty())
        return;

    // The engine for the run: equal luminance weights (restored at the end),
    // the window's alignment quality and zoom table (kept), logging on.
    MP_UI_GetLuminanceWeights(&run.savedWeights[0], &run.savedWeights[1], &run.savedWeights[2]);
    const float third = 1.0f / 3.0f;
    SetStackLuminanceWeights(third, third, third);
    MP_UI_SetAlignQuality(settings.alignQuality);
    MP_UI_CalcZoomTable(settings.zoomTableType);
    // Saved so the verbosity can be restored after the run.
    run.savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    run.start = MP_GetTimeStamp();

    // Example: 40000 chosen files are cut to 30000.
    run.count = int(std::min<qsizetype>(kStackMaxFiles, run.files.size()));
    run.threads = std::min(std::max(1, MP_UI_GetThreadCount()), 64);
    {
        float totalMiB = 0.0f;
        float availableMiB = 0.0f;
        MP_UI_GetMemoryStatus(&totalMiB, &availableMiB);
        // A value of -1 marks disk figures the query did not fill.
        double diskTotal = -1.0;
        double diskFree = -1.0;
        MP_UI_GetDiskSpace(QFile::encodeName(workingFolder).constData(), &diskTotal, &diskFree);
        // The plan is sized from the first file, and its thread count replaces the clamped one.
        const SStackMemoryPlan plan = PlanStackMemoryFromFile(run.files.first(), run.threads, run.count, totalMiB,
                                                              availableMiB, diskTotal, diskFree);
        std::cout << plan.log << std::flush;
        run.threads = plan.threads;
    }
    run.registration =
        std::make_unique<CStackRegistration>(run.threads, settings.accuracy, settings.searchRadius,
                                             settings.zoomTableType);
    // Every slot starts empty: a null bitmap, -1 luminance and no buffer.
    run.bitmaps.assign(size_t(run.count), nullptr);
    run.previewLuminance.assign(size_t(run.count), -1.0f);
    run.frames.resize(size_t(run.count));

    RunStackChunks(run, progressDelay(), settings, workingFolder);
    const double stamp = MP_GetTimeStamp();
    // The registration's buffers are released before its timings are read into the report.
    run.registration->release();
    run.times.memory += MP_GetElapsedMs(stamp);
    MP_ClearBuffer();
    run.times.prvLum = run.registration->prvLumMs;
    run.times.luminance = run.registration->luminanceMs;
    run.times.rotation = run.registration->rotationMs;
    std::cout << StackTimingReport(run.times, MP_GetElapsedMs(run.start)) << std::flush;

    // Saving runs before the sum is freed, because the mean is computed from it.
    SaveStackResult(*this, run, kindTexts);

    // The sum is freed before the weights and verbosity are restored and the closing notice is
    // shown.
    run.sum.reset();
    SetStackLuminanceWeights(run.savedWeights[0], run.savedWeights[1], run.savedWeights[2]);
    MP_UI_SetVerbose(run.savedVerbose);
    // Shown after every run that got files, whether or not a result was saved.
    GUI::Information(this, tr("Stacking abgeschlossen"), tr("Der Stacking Vorgang ist abgeschlossen."), tr("Ok"), true,
                     false);
}
