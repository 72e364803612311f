#pragma once
// The full-size work of one batch series on the worker: load its files into a
// series of its own, prepare it and compute its HDR result, then either run
// the chosen preset on it or fuse its exposure into a float RGB bitmap.
#include "HDRBatchProcessThread.h"
#include "mainwindow/ResultMetadata.h"

#include <QCoreApplication>

#include <FreeImage.h>

class HDRBatchSeriesRun
{
    Q_DECLARE_TR_FUNCTIONS(HDRBatchExposureWidget)
public:
    HDRBatchSeriesRun(const SBatchRunSettings& settings, const QString& title, const VecSExp& files);
    ~HDRBatchSeriesRun();
    HDRBatchSeriesRun(const HDRBatchSeriesRun&) = delete;
    HDRBatchSeriesRun& operator=(const HDRBatchSeriesRun&) = delete;

    // The processed RGB48 image at the series' full size (the
    // post-processing result buffer), or null when the series did not load.
    const uint16_t* createProcessedImage();
    enum class EFusion { Made, NotLoaded, NoMemory, Failed };
    // A float RGB bitmap the caller releases, or null with the reason.
    FIBITMAP* createFusionImage(EFusion* outcome);

    int width() const;
    int height() const;
    // The series' master exposure, whose metadata and orientation the result takes.
    SResultSource resultSource() const;
    // Why the series did not load: its title and its files; empty while it did.
    const QString& failure() const { return m_sFailure; }

private:
    // Loads, prepares and computes the series; false (error posted) when it holds no image.
    bool loadSeries();

    const SBatchRunSettings& m_Settings;
    QString m_sTitle;
    VecSExp m_vFiles;
    QString m_sFailure;
    CExposureSeries* m_pSeries = nullptr;
    // The model's preview switch as it was before the series loaded.
    bool m_bModelPreviewBefore = false;
};
