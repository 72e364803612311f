#pragma once
// What the preset windows share: their reports of use (a usage counter of the
// main window's statistics, skipped while there is none, and a usage event id),
// the confirmation switch, the form of their tool tips and the style of their
// name questions.
#include <QString>

namespace PresetUsage {
void Count(const QString& counter);
void Track(const QString& eventId);
// Whether deletes and resets ask first: the options' confirmation switch, on
// while no options dialog exists.
bool ConfirmationsOn();
QString ToolTip(const QString& text);
// The style sheet of the name questions, larger on ultra-wide screens.
QString InputDialogStyle();
} // namespace PresetUsage
