#pragma once
// Where the preset file dialogs open, and the button sizes of their boxes.
#include <QString>

// The last dialog folder; the options' presets folder instead while the
// options name a results folder.
QString PresetDialogStartFolder();

// The style of a box's buttons: the narrow form below a screen width of
// 3840, the wide one from there.
QString PresetBoxButtonStyle(const char* narrow, const char* wide);
