#pragma once
// The stencil painter; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

#include <cstdint>

class ShortcutRegistry;

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);

    // Brush values and mode buttons back to their start values.
    void Reset();

    using GUI::CDialog::Show;
    // Paints on the RGB48 image of the size given. Until the painter is
    // built it only records what it is handed: false without an image or
    // with a size of 0, true otherwise.
    bool Show(uint16_t* image, int width, int height);

    // What the last Show was handed, and how often it was called.
    uint16_t* m_pShownImage = nullptr;
    int m_iShownWidth = 0;
    int m_iShownHeight = 0;
    int m_iShowCalls = 0;
};
