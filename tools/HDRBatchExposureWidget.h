#pragma once
// One series of the batch window's list: a checkable group box (checked means
// the run processes it, hidden means it was taken out of the list) with a row
// of thumbnails of its images and, on the right, the processed preview. Its
// context menu edits the list; the window does the work behind the signals.
#include "model/series/CExposureSeries.h"
#include "views/HDRExposureLabel.h"

#include <QGroupBox>
#include <QVarLengthArray>

class CExposure;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class QAction;

// A thumbnail: draws its pixmap scaled into the label, centred, and nothing else.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    using HDRExposureLabel::HDRExposureLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The series' processed preview; a double click opens the series as a project.
class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    // The docks give the HDR method and the post-processing presets the
    // series are computed with; either may be absent.
    HDRBatchExposureWidget(bool browserMode, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchExposureWidget() override;

    // Appends a prepared image; false when the series refused it (it holds
    // three already) and the caller still owns it.
    bool addExposure(CExposure* exposure);
    // Takes the image of a thumbnail out of the series; returns it unless it
    // was deleted or the label shows no image of the series.
    CExposure* takeExposure(HDRExposureLabel* label, bool deleteIt);
    void refreshThumbnails(bool force);
    void updateTitle();
    // The thumbnail (among those showing images) or the preview that is `object`.
    HDRExposureLabel* findLabel(QObject* object) const;
    float matchScore(CExposure* exposure) const;
    // The paths of the series' images in series order, kept with every image
    // that joins or leaves it, so the run and "open as project" always have them.
    VecSExp files() const { return m_vFiles; }
    void releaseSeries();
    // Runs the window's chosen post-processing preset on the series' result;
    // false when there was none to run or no result to run it on.
    bool applyPreset();
    // Recomputes the series' HDR result with the HDR method dock's settings.
    void recalculateHDR();
    // Shows the series' processed preview (nothing for an empty or hidden series).
    void updatePreview(bool recalcHDR);

    CExposureSeries* series() const { return m_pExposureSeries; }
    int imageCount() const { return m_pExposureSeries ? int(m_pExposureSeries->m_vExposures.size()) : 0; }
    _HDRExposureLabel* thumbnail(int i) const { return m_vExposureLabels.value(i, nullptr); }
    HDRPreviewLabel* previewLabel() const { return m_pPreviewLabel; }
    // Taken out of the list: hidden on purpose (a new widget not shown yet is not).
    bool takenOut() const { return isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide); }
    bool contextMenuEnabled() const { return m_bContextMenuEnabled; }
    void setContextMenuEnabled(bool on) { m_bContextMenuEnabled = on; }

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabel* label);
    void cutExposure(HDRExposureLabel* label);
    void pasteExposure();
    void removeExposure(HDRExposureLabel* label);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The one place that fills the file list, from the series' images.
    void collectFiles();
    // Copies the HDR method dock's kernel and parameters into the series.
    void takeHDRSettings();
    void showHDRResult();

    QVarLengthArray<_HDRExposureLabel*, 256> m_vExposureLabels;
    HDRPreviewLabel* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    VecSExp m_vFiles;
    QAction* m_pOpenAction = nullptr;
    QAction* m_pDeactivateAction = nullptr;
    QAction* m_pRemoveSeriesAction = nullptr;
    QAction* m_pNewSeriesAction = nullptr;
    QAction* m_pCutAction = nullptr;
    QAction* m_pPasteAction = nullptr;
    QAction* m_pRemoveImageAction = nullptr;
    bool m_bContextMenuEnabled = false;
    HDRExposureLabel* m_pContextLabel = nullptr;
    bool m_bBrowserMode = false;
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
};

// The list's process-wide state: the chosen post-processing preset (its index
// in the presets dock), the match mode, the cut image and whether a series'
// context menu is open.
extern int g_iBatchPresetIndex;
extern int g_iBatchMatchMode;
extern HDRBatchExposureWidget* g_pBatchCutWidget;
extern HDRExposureLabel* g_pBatchCutLabel;
extern bool g_bBatchMenuOpen;
