#pragma once
// The gradient window: one of 56 gradient presets chosen by its picture.
#include "HDRPictureChooserWindow.h"

class HDRGradientWindow : public HDRPictureChooserWindow
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent);
    QPushButton* closeButton() const { return m_pCloseButton; }

public slots:
    void gradientButtonClicked();

private:
    QPushButton* m_pCloseButton = nullptr;
};
