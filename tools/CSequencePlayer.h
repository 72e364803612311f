#pragma once
// The sequence player; a hidden dialog until its command opens it.
#include "toolkit/GUI_CDialog.h"

class ShortcutRegistry;

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);

    // Playback values and mode back to their start values.
    void Reset();
};
