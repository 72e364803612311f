#pragma once
// The frame of a fixed panel that the post-processing dock builds hidden:
// a titled group box of the panel width with a vertical layout.
#include "PPPanelLayout.h"

#include <QGroupBox>
#include <QVBoxLayout>

// Hidden, named after its member, with the tool tip of the key; 254 pixels
// wide plus what the screen adds.
inline QGroupBox* PPMakeHiddenPanelBox(QWidget* dock, const QString& title, const char* member, const char* toolTipKey)
{
    auto* box = new QGroupBox(title, dock);
    box->setObjectName(member);
    box->setToolTip(PPPanelToolTip(toolTipKey));
    box->setFixedWidth(254 + PPPanelExtraWidth());
    new QVBoxLayout(box);
    box->hide();
    return box;
}
