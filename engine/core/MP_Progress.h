#pragma once
// The engine's side of the progress service. Kernel drivers report through
// ProgressUpdate; the application's progress window installs itself as the
// current progress target. Without a target, reports only raise the engine's
// progress value.

#include <QString>

class IProgressTarget
{
public:
    virtual ~IProgressTarget() = default;
    // One message for a step: text (may be empty), message type, fraction 0..1.
    virtual void ProgressSendMessage(int stepId, const QString& text, int type, float fraction) = 0;
    // A message without fraction (kind 0 information, 1 warning, 2 error), a
    // step registration (a non-zero lock closes the list) and the window
    // title. Code below the toolkit reaches the progress service through these.
    virtual void ProgressMessage(int stepId, const QString& text, int type)
    {
        ProgressSendMessage(stepId, text, type, -1.0f);
    }
    // A warning the user has to read (damage found in a file that still
    // loaded): a progress object that asked for it keeps its window open with
    // the continue button at the end, as after an error.
    virtual void ProgressWarningToBeRead(int stepId, const QString& text) { ProgressMessage(stepId, text, 1); }
    virtual void ProgressRegisterStep(int stepId, int lock) { (void)stepId, (void)lock; }
    virtual void ProgressSetTitle(const QString& title) { (void)title; }
};

// The single current progress object (null when none).
void ProgressSetCurrent(IProgressTarget* target);
IProgressTarget* ProgressGetCurrent();

// The options' progress display choice: off means no step reports at all.
void ProgressSetDisplayEnabled(bool enabled);
bool ProgressGetDisplayEnabled();

// False while a video is processed frame by frame and the step id, taken as
// unsigned, is not one of the video steps 39..43.
bool ProgressStepPassesVideoFilter(int stepId);

// Reports the fraction of one step, with no text.
void ProgressStepFraction(int stepId, float fraction);
// Raises the engine progress value and, for step ids >= 0, reports the step.
void ProgressUpdate(int stepId, float fraction);

// The progress settings of the running kernel call: drivers report
// offset + scale x their own fraction under the step id.
void MP_SetKernelProgress(int stepId, float offset, float scale);
int MP_GetKernelProgressStep();
float MP_GetKernelProgressOffset();
float MP_GetKernelProgressScale();
void MP_ReportKernelProgress(float fraction);
