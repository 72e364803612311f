#pragma once
// The tone-mapping style window: one of five style presets chosen by its picture.
#include "HDRPictureChooserWindow.h"

class HDRTMStyleWindow : public HDRPictureChooserWindow
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* parent);

public slots:
    void tmstyleButtonClicked();
};
