#pragma once
// The RAW adjust window: the current series' exposures, the profile bar over
// the large preview, and the information sections, category selector and
// controls panel beside it. Opened modally over the current series; on
// "Anwenden" the main window develops the series with the values. A project
// participant that keeps the open states of its three sections.
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"
#include "model/SRawModuleData.h"

#include <QSize>

class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleGroupData;
class CRawModuleHistogrammAera;
class CRawModuleImage;
class CRawModuleInformationAera;
class CRawModuleLowerControls;
class CRawModuleOptionsAera;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleValueContainer;
class ShortcutRegistry;

class CRawModule : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // The window's fixed size: 90 % of the primary screen's, truncated.
    static QSize WindowSize(const QSize& screen);

    // "zoomIn" and "zoomOut" of the registry's group "RawModule" zoom the view.
    void RegisterShortcuts(ShortcutRegistry* registry);
    // For a new project: the options section open, the other two closed.
    void Clear();
    // Shows the window modally over the current series; when the user accepts
    // it, the main window develops the series with a copy of the values.
    // Nothing is shown without a series that holds an exposure.
    void Run();

    // "RawModule/RawModule.ini" in the data folder, rewritten whole; a folder
    // that cannot be written keeps its earlier file and the save goes on.
    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    // A missing, foreign or damaged file leaves the state of Clear.
    void LoadProject(QSettings& settings, const QString& dataPath) override;
    static QString ProjectFileName(const QString& folder);

    // The defaults of all controls: each slider's and spin box's default
    // position normalised over its range, each check box's default state;
    // values without a control stay 0.
    void SetUpDefaultData();

    int m_iWidth = 0;
    int m_iHeight = 0;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    // The descriptor tables of the controls (a child of the window).
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptionsAera* m_pOptionsArea = nullptr;
    CRawModuleHistogrammAera* m_pHistogramArea = nullptr;
    CRawModuleInformationAera* m_pInformationArea = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    SRawModuleData m_DefaultData;
    // The current values, which every control edits.
    SRawModuleData m_Data;
    // Whether the image view drew its grid the last time it painted.
    bool m_bGridDrawn = false;

    // The input lock, held while a calculation runs or a picking mode is
    // active: the window filters the whole application's user input. Only the
    // requester (null for a calculation) still gets mouse presses, releases
    // and moves; it is told through its slot OnAbort() when SigAbort() comes.
    // False when the lock is already held.
    bool LockInput(QObject* pRequester);
    void UnlockInput();
    bool m_bInputLocked = false;
    QObject* m_pLockRequester = nullptr;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Ends a calculation or picking mode that holds the input lock: waits for
    // the worker, delivers its result and releases the lock.
    void EndInputLock();

protected:
    // Selects the camera's profile when there is one, then takes the focus.
    void showEvent(QShowEvent* event) override;

signals:
    void SigAbort();

public slots:
    // The update pass over every part of the window; flag 1 recalculates the
    // large view, 2 the thumbnails, 4 sets the controls from the values.
    void OnUpdate(quint32 uiUpdateFlags);
    // "Anwenden": accept the window; "Schließen": reject it.
    void OnFinish();
    void OnClose();
    // Closing offers to save the changed values of the selected profile first;
    // the user cannot reject the window while the input lock is held (a
    // controlled close from the main window still closes it).
    void accept() override;
    void reject() override;
    // After a question: the defaults' values into the current values.
    void OnResetToDefaults();
    // The selected profile's whole record into the current values, which
    // become the controls' reset values.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
};

// The one RAW adjust window, null while none exists.
extern CRawModule* g_pRawModule;
