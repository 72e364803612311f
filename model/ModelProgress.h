#pragma once
// The progress service as the model reaches it: through the engine's current
// progress target, which the toolkit's progress service installs while a
// progress object is current. Every call does nothing without one, while the
// display is switched off, or for a step the video filter holds back.

#include <QString>

namespace ModelProgress {
void Message(int stepId, const QString& text, int type);
// A message with the step's fraction 0..1.
void MessageAt(int stepId, const QString& text, int type, float fraction);
// A warning the user has to read before the operation's window closes.
void WarningToBeRead(int stepId, const QString& text);
void RegisterStep(int stepId, int lock);
void SetTitle(const QString& title);
} // namespace ModelProgress
