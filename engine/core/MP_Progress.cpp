/*
 * Holds the progress target and the display switch as atomics and forwards step fractions to the
 * target, filtered while a video is processed. The kernel settings map a driver's own 0..1
 * fraction into its slot of the step as offset + scale × fraction; MP_SetKernelProgress sets them
 * before the driver reports.
 */
#include "MP_Progress.h"

#include "MP_State.h"

#include <atomic>

namespace {
// Reports may come from worker threads while the GUI thread changes these.
std::atomic<IProgressTarget*> currentTarget = nullptr;
std::atomic<bool> displayEnabled = true;
int kernelStep = -1;
float kernelOffset = 0.0f;
float kernelScale = 1.0f;
} // namespace

void ProgressSetCurrent(IProgressTarget* target) { currentTarget = target; }
IProgressTarget* ProgressGetCurrent() { return currentTarget; }
void ProgressSetDisplayEnabled(bool enabled) { displayEnabled = enabled; }
bool ProgressGetDisplayEnabled() { return displayEnabled; }

bool ProgressStepPassesVideoFilter(int stepId)
{
    // While a video runs frame by frame only the video steps report.
    const unsigned id = static_cast<unsigned>(stepId);
    // The unsigned cast turns negative ids into large values, so they fail the 39..43 test.
    return !MP_UI_GetVideoProcessing() || (id >= 39u && id <= 43u);
}

void ProgressStepFraction(int stepId, float fraction)
{
    // The target is loaded once, so the pointer that was checked is the one called.
    IProgressTarget* target = currentTarget;
    if (!displayEnabled || !target || !ProgressStepPassesVideoFilter(stepId))
        return;
    target->ProgressSendMessage(stepId, QString(), 0, fraction);
}

void ProgressUpdate(int stepId, float fraction)
{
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
    // With offset 0.5 and scale 0.25, a driver at 0.4 reports 0.6.
    ProgressUpdate(kernelStep, fraction * kernelScale + kernelOffset);
}
