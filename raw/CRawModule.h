#pragma once
// The RAW adjust window, a project participant: a hidden dialog until a RAW
// series is developed.
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"
#include "model/SRawModuleData.h"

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
    SRawModuleData m_DefaultData;
};
