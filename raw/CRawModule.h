#pragma once
// The RAW adjust window, a project participant: a hidden dialog until a RAW
// series is developed.
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"
#include "model/SRawModuleData.h"

class CRawModuleControls;
class CRawModuleGroupData;
class CRawModuleLowerControls;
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

    // Creates the window's shortcuts from the registry's group "RawModule".
    void RegisterShortcuts(ShortcutRegistry* registry);
    // Clears the window's data for a new project.
    void Clear();
    // Shows the window modally over the current series; true when the user
    // accepted it, with the value block to develop the series by in values.
    // Nothing is shown without a series that holds an exposure.
    bool Run(SRawModuleData& values);

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // The defaults of all controls: each slider's and spin box's default
    // position normalised over its range, each check box's default state;
    // values without a control stay 0.
    void SetUpDefaultData();

    // The descriptor tables of the controls (a child of the window).
    CRawModuleValueContainer* m_pValueContainer = nullptr;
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

signals:
    void SigAbort();

public slots:
    // The update pass: the apply button, the controls (set from the current
    // values with flag 4) and the selector's marks.
    void OnUpdate(quint32 uiUpdateFlags);
    // "Anwenden": accept the window; "Schließen": reject it.
    void OnFinish();
    void OnClose();
    // Closing offers to save the changed values of the selected profile first;
    // the window cannot be rejected while the input lock is held.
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
