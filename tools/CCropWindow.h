#pragma once
// The crop window, a project participant: a hidden dialog until a crop command
// opens it.
#include "toolkit/GUI_CDialog.h"
#include "model/IProject.h"

class ShortcutRegistry;

class CCropWindow : public GUI::CDialog, public IProject
{
    Q_OBJECT
public:
    explicit CCropWindow(QWidget* parent);
    ~CCropWindow() override;

    // Hands the registry to the crop view, which creates its shortcuts.
    void CreateShortCuts(ShortcutRegistry* registry);
    // Resets the crop data and the aspect ratio from the current image.
    void Reset(bool cropData, bool aspectRatio);

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
};
