#pragma once
// The batch run's worker: every checked series of the list, newest first, is
// loaded at full size, processed with the chosen preset (or fused into a
// 32-bit float image) and written into the target folder, with a progress
// line per series and a report of every failure. The worker touches no
// widget: what it needs of the window and the program is a snapshot taken on
// the GUI thread, and a series' checked state is read there when the run
// reaches it.
#include "mainwindow/SImageFileOptions.h"
#include "model/series/CExposureSeries.h"

#include <QGroupBox>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class CPostProcessing;
class HDRMainWindow;

// One series as the run takes it, oldest first: its box in the list (title =
// output base name, checked = processed) and its files, collected at the start.
struct SBatchRunSeries
{
    QPointer<QGroupBox> box;
    VecSExp files;
};

// What the run reads of the window and the program, taken on the GUI thread.
struct SBatchRunSettings
{
    QString targetFolder;
    QString extension; // with its dot: ".tif" ... or ".hdr" ... in fusion mode
    bool fusion = false;
    QString hdrKernel;
    std::vector<float> hdrParameters; // 11 x 256
    std::shared_ptr<CPostProcessing> preset; // a copy of the chosen stack; none: nothing applied
    float luminanceWeights[3] = {0.299f, 0.587f, 0.114f};
    SImageFileOptions fileOptions;
    HDRMainWindow* writer = nullptr;
    int skippedFiles = 0; // left out by the scan, for the closing summary
};

// What one run did, for its end.
struct SBatchRunOutcome
{
    int active = 0;
    int done = 0;
    int saved = 0;
    int failed = 0;
    QStringList failures; // one line per series not saved: what failed, by name
};

// The progress step of the batch run.
constexpr int kBatchRunStep = 11;

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    // Built on the GUI thread. checked(index) is read there: now, and again
    // whenever a series' box is toggled; the worker reads only that copy, so
    // it never waits for the GUI thread (which may itself be waiting for the
    // worker, as a window deleted during a run does). cancel is read between
    // series.
    HDRBatchProcessThread(QVector<SBatchRunSeries> series, SBatchRunSettings settings,
                          std::function<bool(int)> checked, const std::atomic<bool>* cancel);

    // Read once the run has ended.
    const SBatchRunOutcome& outcome() const;

    // "done/active abgeschlossen", followed by the estimated remaining time
    // when it is at least one second.
    static QString doneLine(int done, int active, double spentMs);
    // title + extension, or the first "title_N" + extension (N from 0) that
    // no file in the folder has.
    static QString freeOutputName(const QString& folder, const QString& title, const QString& extension);
    // What a run did, for the window's status line: the series saved, or
    // those not saved followed by what failed for each.
    static QString outcomeLine(const SBatchRunOutcome& outcome);

signals:
    void removeBatchExposure(quint32 exp);

protected:
    void run() override;

private:
    bool seriesChecked(int index) const;
    void refreshChecked(int index);
    // One checked series; true when its file was written.
    bool processSeries(const SBatchRunSeries& series, const QString& title);
    void postSummary();

    QVector<SBatchRunSeries> m_vSeries;
    QStringList m_vTitles;
    SBatchRunSettings m_Settings;
    std::function<bool(int)> m_Checked;
    mutable QMutex m_CheckedMutex;
    QVector<bool> m_vChecked; // guarded by m_CheckedMutex
    const std::atomic<bool>* m_pCancel;
    SBatchRunOutcome m_Outcome;
};
