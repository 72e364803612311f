/*
 * Forwards model progress calls to the current progress target, doing nothing when progress
 * display is off or there is no target.
 */
#include "ModelProgress.h"

#include "engine/core/MP_Progress.h"

namespace {
IProgressTarget* target(int stepId)
{
    // Messages and warnings also need the step to pass the video filter.
    if (!ProgressGetDisplayEnabled() || !ProgressStepPassesVideoFilter(stepId))
        return nullptr;
    return ProgressGetCurrent();
}
} // namespace

void ModelProgress::Message(int stepId, const QString& text, int type)
{
    if (IProgressTarget* t = target(stepId))
        t->ProgressMessage(stepId, text, type);
}

void ModelProgress::MessageAt(int stepId, const QString& text, int type, float fraction)
{
    if (IProgressTarget* t = target(stepId))
        t->ProgressSendMessage(stepId, text, type, fraction);
}

void ModelProgress::WarningToBeRead(int stepId, const QString& text)
{
    if (IProgressTarget* t = target(stepId))
        t->ProgressWarningToBeRead(stepId, text);
}

void ModelProgress::RegisterStep(int stepId, int lock)
{
    // Registering a step and setting the title skip the video filter.
    if (IProgressTarget* t = ProgressGetDisplayEnabled() ? ProgressGetCurrent() : nullptr)
        t->ProgressRegisterStep(stepId, lock);
}

void ModelProgress::SetTitle(const QString& title)
{
    if (IProgressTarget* t = ProgressGetDisplayEnabled() ? ProgressGetCurrent() : nullptr)
        t->ProgressSetTitle(title);
}
