#pragma once
// The RAW adjust window, a project participant: a hidden dialog until a RAW
// series is developed.
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"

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

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
};
