#pragma once
// The grain default window: one of two grain presets chosen by its picture.
#include "HDRPictureChooserWindow.h"

class HDRGrainDefaultWindow : public HDRPictureChooserWindow
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);

public slots:
    void graindefaultButtonClicked();
};
