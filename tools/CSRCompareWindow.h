#pragma once
// The super-resolution compare window; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

class ShortcutRegistry;

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

    // Creates the window's shortcuts from the registry's group "SRCompareWindow".
    void CreateShortCuts(ShortcutRegistry* registry);
};
