/*
 * Routes progress reports from the engine to one process-wide target held in module state; with no
 * target set every report is dropped. Messages and step fractions also need display enabled and,
 * during frame-by-frame video, a step id from 39 to 43, while step registration and titles pass
 * whenever a target exists. Kernel drivers report through a stored step, offset and scale set
 * before each run.
 */
#include "MP_Progress.h"

#include "MP_State.h"

namespace {
IProgressTarget* currentTarget = nullptr;
bool displayEnabled = true;
// Stays -1 until set, so kernel reports then reach only the overall progress.
int kernelStep = -1;
float kernelOffset = 0.0f;
float kernelScale = 1.0f;
} // namespace

void ProgressSetCurrent(IProgressTarget* target) { currentTarget = target; }
IProgressTarget* ProgressGetCurrent() { return currentTarget; }
void ProgressSetDisplayEnabled(bool enabled) { displayEnabled = enabled; }
bool ProgressGetDisplayEnabled() { return displayEnabled; }

namespace {
bool stepReports(int stepId)
{
    // While a video runs frame by frame only the video steps report.
    return displayEnabled && currentTarget && !(MP_UI_GetVideoProcessing() && (stepId < 39 || stepId > 43));
}
} // namespace

void ProgressMessage(int stepId, const QString& text, int type)
{
    if (stepReports(stepId))
        currentTarget->ProgressMessage(stepId, text, type);
}

void ProgressRegisterStep(int stepId, int lock)
{
    if (currentTarget)
        currentTarget->ProgressRegisterStep(stepId, lock);
}

void ProgressSetTitle(const QString& title)
{
    if (currentTarget)
        currentTarget->ProgressSetTitle(title);
}

void ProgressStepFraction(int stepId, float fraction)
{
    if (!stepReports(stepId))
        return;
    currentTarget->ProgressSendMessage(stepId, QString(), 0, fraction);
}

void ProgressUpdate(int stepId, float fraction)
{
    // The overall UI progress always gets the fraction; a negative step id updates nothing else.
    MP_UI_SetProgress(fraction);
    if (displayEnabled && stepId >= 0)
        ProgressStepFraction(stepId, fraction);
}

void MP_SetKernelProgress(int stepId, float offset, float scale)
{
    kernelStep = stepId;
    kernelOffset = offset;
    kernelScale = scale;
}
int MP_GetKernelProgressStep() { return kernelStep; }
float MP_GetKernelProgressOffset() { return kernelOffset; }
float MP_GetKernelProgressScale() { return kernelScale; }
void MP_ReportKernelProgress(float fraction)
{
    // Maps the kernel's own 0..1 into its share of the step: offset 0.25, scale 0.5 and fraction
    // 0.5 report 0.5.
    ProgressUpdate(kernelStep, fraction * kernelScale + kernelOffset);
}
