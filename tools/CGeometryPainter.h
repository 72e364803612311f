#pragma once
// The geometry painter; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

class ShortcutRegistry;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);

    // Creates the painter's shortcuts from the registry's group "GeometryPainter".
    void CreateShortCuts(ShortcutRegistry* registry);
};
