#pragma once
// The stencil painter; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

class ShortcutRegistry;

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);

    // Brush values and mode buttons back to their start values.
    void Reset();
};
