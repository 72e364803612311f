#pragma once
// The batch window: finds the exposure series of a folder and processes each
// with an HDR preset and a post-processing preset (or fuses them into 32-bit
// files); in browser mode it only shows the series, one of which can be opened
// as a project. One window, opened modally again and again; every use saves
// the engine and dock settings it changes and puts them back on every close.
#include "HDRBatchProcessThread.h"
#include "HDRBatchScan.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/HDRInfoDialog.h"
#include "HDRBatchScan.h"

#include <QMutex>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <atomic>

class CExposure;
class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock, HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    HDROperatorDockWidget* operatorDock() const { return m_pOperatorDock; }
    HDRPresetsDockWidget* presetsDock() const { return m_pPresetsDock; }

    // Set by the main window before every exec(): browser or batch layout,
    // then with or without the post-processing preset (32-bit fusion).
    void SetBrowserMode(int on);
    void SetFusionMode(int on);
    int browserMode() const { return m_bBrowserMode; }
    int fusionMode() const { return m_bFusionMode; }

    // What the main window opens after the window closed: the developed
    // exposures of the series chosen as a project, and chosen files (no
    // control of the window fills the second list).
    const VecSExp& seriesToOpen() const { return m_vSeriesToOpen; }
    const QStringList& filesToOpen() const { return m_slFilesToOpen; }
    void setFilesToOpenForTests(const QStringList& files) { m_slFilesToOpen = files; }

    // The remembered target format of the current mode in batchsaveformat.ini.
    void StoreSaveFormat(int index);
    int RestoreSaveFormat() const;
    void FillFormatCombo();
    static QString SaveFormatFilePath();

    void updateOptionVisibility();
    void adjustSeriesAreaHeight();
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    // End the image loading and the previews and discard their threads.
    void stopLoading();
    void stopPreviews();
    // Lists the source folder and loads its images in groups into series;
    // then starts a run asked for meanwhile, when nothing is left to load.
    void ScanSourceFolder();
    void scanSourceFiles();
    // Starts the next group of load threads; true when it started any.
    bool startNextLoads();
    // The series list: a new series for one image, its context menu's
    // signals, and the emptied list.
    HDRBatchExposureWidget* addSeriesWidget(CExposure* image);
    void connectSeriesWidget(HDRBatchExposureWidget* widget);
    void clearSeries();
    // The previews of every series (a = b = -1) or only of series a and b.
    void startPreviews(int a, int b, bool recalcHDR);
    // The run of every active series: opens the progress window and starts
    // the worker, or runs the resort copy. A start pressed while the
    // previews were computed begins it when they are done.
    void StartBatch();
    bool batchRunning() const { return m_pProcessThread != nullptr; }
    // The visible series of the run's list (none before a folder was scanned).
    int visibleRunSeriesCount() const;

    QGroupBox* m_pProcessingGroup = nullptr;
    QGroupBox* m_pOutputGroup = nullptr;
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit* m_pSourcePathEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QString m_sSavedInfoText;
    GUI::CComboBox* m_pMatchModeCombo = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatCombo = nullptr;
    GUI::CLineEdit* m_pTargetPathEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    GUI::CComboBox* m_pHDRPresetCombo = nullptr;
    QLabel* m_pPPPresetLabel = nullptr;
    GUI::CComboBox* m_pPPPresetCombo = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedVerbose = 0;
    int m_iSavedStructureTyp = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    // The user's preview-mode choice, kept beside the four engine settings.
    bool m_bSavedPreviewMode = true;
    bool m_bSavedModelPreviewMode = false;
    QString m_sSeriesGroupTitle;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicSeriesButton = nullptr;
    QGroupBox* m_pSeriesGroup = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesWidget = nullptr;
    QVBoxLayout* m_pSeriesLayout = nullptr;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_vSeriesWidgets;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    HDRProgressThread* m_pProgressThread = nullptr;
    // Set by the stop button on the GUI thread, read by the worker between series.
    std::atomic<bool> m_bCancelRequested{false};
    QPushButton* m_pDefaultButton = nullptr;
    QLabel* m_pResortSpacerLabel = nullptr;
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pNameMaskLabel = nullptr;
    GUI::CLineEdit* m_pNameMaskEdit = nullptr;
    QPushButton* m_pNameMaskDefaultButton = nullptr;
    QLabel* m_pDeleteOriginalsSpacerLabel = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QLabel* m_pSubfolderSpacerLabel = nullptr;
    QCheckBox* m_pSubfolderCheckBox = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pCloseBrowserButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    bool m_bStartPending = false;
    bool m_bLoading = false;
    QString m_sScannedSourcePath;
    QVector<HDRBatchLoadThread*> m_vLoadThreads;
    int m_iLoadsDone = 0;
    int m_iLoadsRunning = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bPreviewsDone = false;
    int m_iPreviewRefreshA = -1;
    int m_iPreviewRefreshB = -1;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    // The series the next start runs, oldest first: each series' box and,
    // once collected at the start, its file paths.
    QVector<SBatchRunSeries> m_vRunSeries;
    // The images the scan left out, reported by the run.
    QVector<SBatchSkippedFile> m_vSkippedFiles;
    // A close asked while the worker ran: the window closes when it has ended.
    bool m_bCloseAfterRun = false;
    // Guards the start and loading flags; never held across a call that may
    // take it again (a plain mutex).
    QMutex m_Mutex;
    // The source scan is running: a run start delivered by its event
    // processing waits until the scan has ended.
    bool m_bScanning = false;
    VecSExp m_vSeriesToOpen;
    QStringList m_slFilesToOpen;
    bool m_bRecalcPreviewHDR = true;
    int m_bBrowserMode = 0;
    int m_bFusionMode = 0;

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString& path);
    void prepare();
    void formatComboBoxIndexChanged(int index);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void matchModeSelected(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 index);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    void reloadClicked();
    void stopClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 index);
    void disableBatchExposure(quint32 index);
    void batchProcessFinished();
    void loadThreadFinished();
    void previewsThreadFinished();
    void progressCancelRequested();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* label);
    void contextMenuCutExposure(HDRExposureLabel* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* label);
    void done(int r) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A folder group's box with its first row: label, folder field, "..." button.
    QVBoxLayout* addFolderGroup(QGroupBox* group, QHBoxLayout* topRow, const QString& label, const QString& toolTip,
                                GUI::CLineEdit*& edit, QPushButton*& button);
    void buildSourceGroup(QHBoxLayout* topRow);
    void buildOutputGroup(QHBoxLayout* topRow);
    void buildProcessingGroup(QVBoxLayout* mainLayout);
    void buildSeriesGroup(QVBoxLayout* mainLayout);
    void buildBottomRow(QVBoxLayout* mainLayout);
    // The post-processing presets of the dock that loaded, with their index
    // in the dock's list as item data.
    void fillPostProcessingPresets();
    void selectCurrentHDRPreset();
    void selectCurrentPostProcessingPreset();
    // Ends the load, preview and batch threads before the window's objects go.
    void stopThreads();
    // The four steps of every rescan: stop loading and previews, empty the list, scan.
    void rescanSourceFolder();
    int currentMatchMode() const;
    // Sorts one loaded image into a series, or records why it was left out;
    // the full size is the picture's own when the bitmap was decoded smaller.
    void groupLoadedImage(const QString& path, FIBITMAP* bitmap, const QSize& fullSize = QSize());
    void finishLoading();
    // The index of a series widget in m_vSeriesWidgets, -1 when it is not there.
    int seriesIndexOf(const QObject* widget) const;
    int visibleSeriesCount() const;
    void updateSeriesTitle(int count);
    void forgetCut();
    // The status text with the count of left-out files, when there are any.
    QString withSkippedNote(const QString& status) const;
    // What the worker reads, taken on the GUI thread.
    SBatchRunSettings takeRunSettings() const;
    void runResort();
    void reportSkippedFiles();
    // The controls that change what the run uses are off while it runs.
    void setRunControlsEnabled(bool on);
    // A close path while the worker runs stops it instead; true when it did.
    bool stopInsteadOfClosing();
    // The window goes: the worker stops after its series and is waited for.
    void endBatchRunNow();
    // The run's list from the series widgets, each with its files, when no
    // list was given; the run loads every image anew at full size.
    void collectRunSeries();
};

// The hover zoom of a series thumbnail: a hidden top-level label of 300 x 300
// pixels, made and deleted with the window, and the thumbnail it enlarges.
extern QLabel* g_pBatchZoomLabel;
extern QLabel* g_pBatchZoomSource;
