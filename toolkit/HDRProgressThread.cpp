/*
 * Runs the progress object of one operation. The constructor claims the current slot, builds the
 * window and starts a thread that only waits. The service's locked calls record step fractions and
 * queue messages, and a queued signal makes the GUI thread hand the queue to the window in
 * deliverMessages. finish decides on the error wait and joins the thread. The destructor wakes the
 * thread again, joins it, releases the slot and deletes the window. m_mutex with the wait
 * condition guards the thread's flags; m_messagesMutex guards the waiting messages and title.
 */
#include "HDRProgressThread.h"

#include "GUI_StyleTheme.h"
#include "HDRProgressCurrent.h"
#include "HDRProgressWindow.h"
#include "engine/core/MP_HandOver.h"
#include "engine/core/MP_Maths.h"
#include "engine/core/MP_State.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPushButton>

#include <iostream>

namespace {
// Registers SMessage and f32 with the meta-object system under these names, once per process: the
// static initialiser runs on the first call only, so later constructions cost nothing.
void registerMetaTypes()
{
    static const bool done = [] {
        qRegisterMetaType<SMessage>("SMessage");
        qRegisterMetaType<f32>("f32");
        return true;
    }();
    (void)done;
}
} // namespace

HDRProgressThread::HDRProgressThread(int expectedSteps, int delay)
{
    // With the display off, or with another object already current, this object stays inert:
    // m_bCurrent stays false, there is no window and no thread, and the destructor returns at
    // once.
    if (ProgressDisplayOff() || !ProgressMakeCurrent(this))
        return;
    m_bCurrent = true;
    m_iExpectedSteps = expectedSteps;
    // The display setting turns the caller's delay into the window delay that run waits before it
    // shows the window.
    m_iDelay = ProgressDisplayDelay(delay);

    const QString baseTitle = tr("Fortschritt");
    m_pProgressWindow = new HDRProgressWindow();
    m_pProgressWindow->setBaseTitle(baseTitle);
    m_pProgressWindow->setWindowTitle(baseTitle);
    m_pProgressWindow->setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(
        "QWidget { background-color: #STYLE_BACKGROUND; }", GUI::eSTYLE_ALLGROUPS));

    registerMetaTypes();
    HDRProgressWindow* window = m_pProgressWindow;
    // Every connection is queued, so the thread and worker threads only post events and the window
    // is touched only on the thread that owns it.
    connect(this, &HDRProgressThread::showWindow, window, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, window, qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(this, &HDRProgressThread::messagesWaiting, window, [this] { deliverMessages(); }, Qt::QueuedConnection);
    connect(window->continueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    // With a zero delay the window appears at once: the queued show and update are processed here,
    // without user input, before the operation goes on with its work on this thread.
    if (m_iDelay == 0) {
        emit showWindow();
        emit repaintWindow();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The thread starts only after the window and its connections exist, because run reads
    // m_pProgressWindow and emits showWindow.
    start(QThread::InheritPriority);
}

HDRProgressThread::~HDRProgressThread()
{
    if (!m_bCurrent)
        return;
    // Finishing comes first, so any error wait happens while the window and the thread still
    // exist.
    ProgressFinish(this);
    {
        // The display may have been switched off since the start; the thread
        // still has to end before its object goes.
        QMutexLocker lock(&m_mutex);
        m_bDone = true;
        m_bWaitingForContinue = false;
        m_waitCondition.wakeAll();
    }
    // Joins the thread before the slot is freed and the window is deleted, since run may still
    // emit signals aimed at the window.
    wait();
    MP_HandOverTo(this);
    // The slot is freed only after the thread has ended, so a new object cannot become current
    // while this one's thread still runs.
    ProgressReleaseCurrent(this);

    const double start = MP_GetTimeStamp();
    delete m_pProgressWindow;
    m_pProgressWindow = nullptr;
    if (MP_UI_GetVerbose())
        std::cout << "ProgressBar->hide(): " << MP_GetElapsedMs(start) << " ms" << std::endl;
}

void HDRProgressThread::registerStepLocked(int stepId, int lock)
{
    if (m_bRegistrationLocked)
        return;
    // An id is stored once, however often it is registered. The loop does not stop early, but the
    // result is the same.
    bool known = false;
    for (const SProgressStep& step : m_steps)
        known = known || step.iStepId == stepId;
    if (!known)
        m_steps.append(SProgressStep{stepId, 0.0f});
    // Only the low byte counts: 0x100 leaves the list open, 0x01 closes it. After that every call
    // returns at once, so later ids are never stored or weighted.
    m_bRegistrationLocked = (lock & 0xFF) != 0;
}

bool HDRProgressThread::overallLocked(const SMessage& message, float* overall)
{
    SProgressStep* found = nullptr;
    for (SProgressStep& step : m_steps) {
        if (step.iStepId == message.iStepId) {
            found = &step;
            break;
        }
    }
    // A report for an unregistered step gives false and changes no fraction, which lets the caller
    // drop it.
    if (!found)
        return false;
    // Fractions only rise; -1 (none) and NaN leave the step as it is.
    if (message.fProgress >= 0.0f && message.fProgress >= found->fProgress)
        found->fProgress = message.fProgress;

    // Steps that are announced but not yet registered count as weight 1 at fraction 0. Example:
    // step A with weight 1 at 0.5 and step B with weight 2 at 0.25, 4 steps expected: sum = 3 + 2
    // = 5, total = 0.5 + 0.5 = 1, overall 0.2.
    float sum = 0.0f;
    float total = 0.0f;
    for (const SProgressStep& step : m_steps) {
        const float weight = ProgressStepWeight(step.iStepId);
        sum += weight;
        total += weight * step.fProgress;
    }
    const int missing = m_iExpectedSteps - int(m_steps.size());
    if (missing > 0)
        sum += float(missing);
    *overall = MP_clampf(total / MP_maxf(0.001f, sum), 0.0f, 1.0f);
    return true;
}

bool HDRProgressThread::firstWaitingLocked()
{
    // One delivery takes everything that waits by then.
    const bool first = !m_bDeliveryAsked;
    // The flag stays set until deliverMessages clears it under the same mutex.
    m_bDeliveryAsked = true;
    return first;
}

void HDRProgressThread::postMessageLocked(const SMessage& message, f32 overall)
{
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(m_messagesMutex);
        // The overall fraction is queued with its message, so the window shows the fraction of
        // that moment. Only the first post after a delivery emits; later posts ride on the same
        // queued call.
        m_vWaitingMessages.emplace_back(message, overall);
        first = firstWaitingLocked();
    }
    if (first)
        emit messagesWaiting();
}

void HDRProgressThread::postTitleLocked(const QString& title)
{
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(m_messagesMutex);
        // Only the latest title is kept; an earlier one that has not been delivered yet is
        // overwritten.
        m_sWaitingTitle = title;
        first = firstWaitingLocked();
    }
    if (first)
        emit messagesWaiting();
}

void HDRProgressThread::deliverMessages()
{
    std::vector<std::pair<SMessage, f32>> messages;
    std::optional<QString> title;
    {
        const std::lock_guard<std::mutex> lock(m_messagesMutex);
        // Swapping under the lock takes the whole batch and leaves the queue empty. The window
        // calls then run without the lock, so posts from other threads do not wait for them.
        messages.swap(m_vWaitingMessages);
        title.swap(m_sWaitingTitle);
        // Cleared together with the swap, so the next post asks for a new delivery and no message
        // is stranded.
        m_bDeliveryAsked = false;
    }
    // Without a window the batch is discarded.
    if (!m_pProgressWindow)
        return;
    for (const auto& [message, overall] : messages)
        m_pProgressWindow->receiveMessage(message, overall);
    if (title)
        m_pProgressWindow->updateWindowTitle(*title);
}

void HDRProgressThread::finish()
{
    // Messages posted from workers and not yet taken by the window decide too.
    if (m_pProgressWindow && QThread::currentThread() == m_pProgressWindow->thread())
        deliverMessages();
    {
        QMutexLocker lock(&m_mutex);
        // The thread reads the flags without the mutex: the waiting flag is
        // set before the done flag so that it never sees done alone.
        const bool wait = m_pProgressWindow && (m_pProgressWindow->highestType() >= 2 ||
                                                (m_bHoldForWarnings && m_pProgressWindow->hasWarningToBeRead()));
        // An error (type 2 or above) or, while holding for them, a warning to be read makes the
        // finish wait. A window already in the error wait gets neither its button nor its log line
        // a second time.
        if (wait && !m_pProgressWindow->inErrorWait()) {
            m_pProgressWindow->showErrorWait();
            m_bWaitingForContinue = true;
        }
        m_bDone = true;
        m_waitCondition.wakeAll();
    }
    if (m_bWaitingForContinue) {
        // All events, user input included, so that continue can be clicked.
        while (isRunning()) {
            // Polls in 50 ms slices and processes all events in between, so the click reaches
            // continueClicked through its queued connection; the loop ends when run sees the flag
            // cleared and returns.
            waitSlice(50);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    // Joins in every case; without the error wait, run returns soon after the done flag and the
    // wake.
    wait();
}

void HDRProgressThread::waitSlice(int ms)
{
    QMutexLocker lock(&m_mutex);
    MP_WaitOn(m_waitCondition, m_mutex, ms);
}

void HDRProgressThread::continueClicked()
{
    // With the display switched off meanwhile, the click is ignored; the destructor's wake then
    // ends the wait.
    if (ProgressDisplayOff())
        return;
    QMutexLocker lock(&m_mutex);
    m_bWaitingForContinue = false;
    m_waitCondition.wakeAll();
}

// Does what continueClicked does, whatever the display setting is.
void HDRProgressThread::endErrorWait()
{
    QMutexLocker lock(&m_mutex);
    m_bWaitingForContinue = false;
    m_waitCondition.wakeAll();
}

void HDRProgressThread::setWindowHidden(bool hide)
{
    // Acts only on a change: hide true with a visible window hides it, hide false with a hidden
    // window shows it.
    if (m_pProgressWindow && m_pProgressWindow->isVisible() == hide)
        m_pProgressWindow->setVisible(!hide);
}

void HDRProgressThread::run()
{
    // Read by the destructor once the thread has ended.
    const MP_HandOverAtEnd handOver(this);
    // A finish that came before the thread ran needs no wait at all.
    if (m_bDone && !m_bWaitingForContinue)
        return;
    {
        QMutexLocker lock(&m_mutex);
        // Checking the flag under the mutex closes the race with finish: finish holds the mutex to
        // set the flag and wake, so the wake cannot fall between this check and the wait.
        if (!m_bDone)
            MP_WaitOn(m_waitCondition, m_mutex, m_iDelay);
    }
    // An operation that ended within the delay never shows its window.
    if (m_bDone && !m_bWaitingForContinue)
        return;
    if (m_pProgressWindow)
        emit showWindow();
    // Waiting in 250 ms slices means a missed wake only delays the end by one slice.
    while (!m_bDone) {
        QMutexLocker lock(&m_mutex);
        if (!m_bDone)
            MP_WaitOn(m_waitCondition, m_mutex, 250);
    }
    // Only after an error wait does this loop run, until continue or endErrorWait clears the flag.
    while (m_bWaitingForContinue) {
        QMutexLocker lock(&m_mutex);
        if (m_bWaitingForContinue)
            MP_WaitOn(m_waitCondition, m_mutex, 250);
    }
}
