/*
 * Routes progress reports from any thread to the single current progress object.
 * ProgressMakeCurrent registers an object and points the engine at g_service, which forwards to
 * the free functions below. Each report passes the display option and the step filter, becomes an
 * SMessage, gets an overall fraction from the current object and is posted to it under g_lock.
 * Repaints are limited by the update delay, and the sinks are called after the lock is released.
 */
#include "HDRProgress.h"

#include "GUI_AppLinks.h"
#include "HDRProgressCurrent.h"
#include "HDRProgressThread.h"
#include "engine/core/MP_State.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
// Guards the current object, its step list and the repaint time stamp:
// reports may come from the batch and loader threads.
QMutex g_lock;
// The one registered object, or null; it changes only under g_lock.
HDRProgressThread* g_current = nullptr;
// The time stamp of the last repaint signal, used to throttle repaints.
double g_lastRepaint = 0.0;
// Optional callbacks for each posted message and for each title, copied under the lock before they
// are called.
ProgressMessageSink g_sink;
ProgressTitleSink g_titleSink;

// The engine reports into this one long-lived target, which forwards to the
// current progress object under the lock; so a report racing with the end of
// an operation never reaches a destroyed object.
class CProgressService : public IProgressTarget
{
public:
    void ProgressSendMessage(int stepId, const QString& text, int type, float fraction) override
    {
        ::ProgressSendMessage(stepId, text, type, fraction);
    }
    void ProgressMessage(int stepId, const QString& text, int type) override { ::ProgressMessage(stepId, text, type); }
    void ProgressWarningToBeRead(int stepId, const QString& text) override { ::ProgressWarningToBeRead(stepId, text); }
    void ProgressRegisterStep(int stepId, int lock) override { ::ProgressRegisterStep(stepId, lock); }
    void ProgressSetTitle(const QString& title) override { ::ProgressSetTitle(title); }
};
CProgressService g_service;

void computeOverall(const SMessage& message)
{
    float overall = 0.0f;
    ProgressMessageSink sink;
    {
        QMutexLocker lock(&g_lock);
        // When the object reports no overall fraction, nothing is posted and neither the sink nor
        // the event processing runs.
        if (ProgressDisplayOff() || !g_current || !g_current->overallLocked(message, &overall))
            return;
        g_current->postMessageLocked(message, overall);
        // A repaint is signalled at most once per configured update delay; messages between two
        // repaints are still posted.
        if (MP_GetElapsedMs(g_lastRepaint) >= double(MP_UI_GetProgressBarUpdateDelayTime())) {
            emit g_current->repaintWindow();
            g_lastRepaint = MP_GetTimeStamp();
        }
        // The sink is called after the lock is released, so a sink that reports progress again
        // cannot deadlock on the non-recursive mutex.
        sink = g_sink;
    }
    if (sink)
        sink(message, overall);
    // Lets the window show, repaint and take its messages while this thread is busy.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

bool ProgressMakeCurrent(HDRProgressThread* p)
{
    QMutexLocker lock(&g_lock);
    // A second object is refused while one is current; the caller gets false.
    if (g_current)
        return false;
    g_current = p;
    ProgressSetCurrent(&g_service);
    return true;
}

void ProgressReleaseCurrent(HDRProgressThread* p)
{
    QMutexLocker lock(&g_lock);
    // A release by any object other than the current one is ignored.
    if (g_current != p)
        return;
    g_current = nullptr;
    ProgressSetCurrent(nullptr);
}

bool ProgressObjectExists()
{
    QMutexLocker lock(&g_lock);
    return g_current != nullptr;
}

void ProgressEndErrorWait()
{
    HDRProgressThread* current = nullptr;
    {
        QMutexLocker lock(&g_lock);
        // The pointer is copied under the lock, and endErrorWait then runs without holding it.
        current = g_current;
    }
    if (current)
        current->endErrorWait();
}

bool ProgressDisplayOff()
{
    const GUI::IToolkitOptions* options = GUI::ToolkitOptions();
    if (!options)
        return false;
    const std::optional<int> index = options->progressDisplayIndex();
    // Index 0 switches the display off; without options the display stays on.
    return index && *index == 0;
}

int ProgressDisplayDelay(int callerDelay)
{
    const GUI::IToolkitOptions* options = GUI::ToolkitOptions();
    if (!options)
        return callerDelay;
    const std::optional<int> index = options->progressDisplayIndex();
    // Options without an index give 500 ms. Index 1 gives 500 and index 2 gives 1000; any other
    // index keeps the caller's delay, so a caller's 200 with index 3 stays 200.
    if (!index)
        return 500;
    switch (*index) {
    case 1: return 500;
    case 2: return 1000;
    default: return callerDelay;
    }
}

bool ProgressPassesStepFilter(int stepId)
{
    // Both checks run before the lock is taken; the message is then dropped unless an object is
    // current.
    if (ProgressDisplayOff() || !ProgressStepPassesVideoFilter(stepId))
        return false;
    QMutexLocker lock(&g_lock);
    return g_current != nullptr;
}

void ProgressRegisterStep(int stepId, int lock)
{
    if (ProgressDisplayOff())
        return;
    QMutexLocker locker(&g_lock);
    if (g_current)
        g_current->registerStepLocked(stepId, lock);
}

void ProgressMessage(int stepId, const QString& text, int type)
{
    if (ProgressPassesStepFilter(stepId))
        ProgressSendMessage(stepId, text, type, -1.0f);
}

namespace {
void sendMessage(int stepId, const QString& text, int type, float fraction, bool toBeRead)
{
    if (!ProgressPassesStepFilter(stepId))
        return;
    SMessage message;
    message.iStepId = stepId;
    message.strText = text;
    message.iType = type;
    message.fProgress = fraction;
    message.bToBeRead = toBeRead;
    computeOverall(message);
}
} // namespace

void ProgressSendMessage(int stepId, const QString& text, int type, float fraction)
{
    sendMessage(stepId, text, type, fraction, false);
}

// Warnings go out as type 1 with no fraction and are marked to be read.
void ProgressWarningToBeRead(int stepId, const QString& text) { sendMessage(stepId, text, 1, -1.0f, true); }

void ProgressSetTitle(const QString& title)
{
    if (ProgressDisplayOff())
        return;
    ProgressTitleSink sink;
    {
        QMutexLocker lock(&g_lock);
        if (!g_current)
            return;
        g_current->postTitleLocked(title);
        // A title change signals a repaint immediately, without the delay throttle.
        emit g_current->repaintWindow();
        sink = g_titleSink;
    }
    if (sink)
        sink(title);
}

void ProgressFinish(HDRProgressThread* progress)
{
    if (!progress || ProgressDisplayOff())
        return;
    {
        QMutexLocker lock(&g_lock);
        // finish runs only while some object is current, and it is called after the lock is
        // released.
        if (!g_current)
            return;
    }
    progress->finish();
}

void ProgressFinishCurrent()
{
    HDRProgressThread* current = nullptr;
    {
        QMutexLocker lock(&g_lock);
        current = g_current;
    }
    ProgressFinish(current);
}

float ProgressStepWeight(int stepId)
{
    // The cast sends negative ids to the default weight of 1.0; step 34, for example, counts four
    // times as much as an ordinary step.
    switch (static_cast<unsigned>(stepId)) {
    case 3: case 12: case 32: return 0.5f;
    case 33: return 1.5f;
    case 34: return 4.0f;
    case 35: case 36: return 0.25f;
    case 39: case 41: return 0.1f;
    case 42: return 0.001f;
    case 43: return 0.01f;
    case 46: return 2.0f;
    default: return 1.0f;
    }
}

void ProgressSetMessageSink(ProgressMessageSink sink)
{
    QMutexLocker lock(&g_lock);
    // A report already in progress keeps the sink it copied; the new sink applies from the next
    // report.
    g_sink = std::move(sink);
}

void ProgressSetTitleSink(ProgressTitleSink sink)
{
    QMutexLocker lock(&g_lock);
    g_titleSink = std::move(sink);
}
