#pragma once
// The progress object of one long operation, constructed on the operation's
// stack. While it is current it owns the progress window; its thread only
// waits: first the window delay, then until the operation is done and, after
// an error, until the user clicks continue. The window is touched on the GUI
// thread only, through queued signals; messages from any thread wait in a list
// that the GUI thread empties, so no message is shared between threads unguarded.
#include "HDRProgress.h"

#include <QMutex>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class HDRProgressWindow;

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    // expectedSteps: how many steps the operation will register; delay: ms
    // before the window may appear (0: at once).
    HDRProgressThread(int expectedSteps, int delay);
    ~HDRProgressThread() override;

    // Null unless this object became the current one.
    HDRProgressWindow* progressWindow() const { return m_pProgressWindow; }
    void setWindowHidden(bool hide);
    int delay() const { return m_iDelay; }
    // The step count the operation announced (0 unless current).
    int expectedSteps() const { return m_iExpectedSteps; }

    // Called by the progress service with its lock held.
    void registerStepLocked(int stepId, int lock);
    // Stores the message's fraction for its step; false when the step is not
    // registered. overall receives the weighted overall fraction.
    bool overallLocked(const SMessage& message, float* overall);
    // Queue the message (the title) for the window, from any thread with the
    // service's lock held; the GUI thread hands them to the window.
    void postMessageLocked(const SMessage& message, f32 overall);
    void postTitleLocked(const QString& title);
    // The finish: error wait when the window showed an error (or, when this
    // object holds for them, a warning the user has to read), then the end
    // of the thread.
    void finish();
    // Makes the finish wait for the continue button after a warning to be
    // read as after an error (a load the user started: its damage is told).
    void holdForWarningsToBeRead() { m_bHoldForWarnings = true; }
    // Leaves the error wait without the click (the program is closing).
    void endErrorWait();

signals:
    void showWindow();
    void repaintWindow();
    // Messages or a title wait: the GUI thread is to take them.
    void messagesWaiting();

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void waitSlice(int ms);
    // On the GUI thread: every waiting message to the window, in order, and
    // the last title asked for.
    void deliverMessages();
    // With m_messagesMutex held: asks the GUI thread once for what waits.
    bool firstWaitingLocked();

    QVector<SProgressStep> m_steps;
    int m_iExpectedSteps = 0;
    bool m_bRegistrationLocked = false;
    QMutex m_mutex;
    std::atomic<bool> m_bDone = false;
    std::atomic<bool> m_bWaitingForContinue = false;
    int m_iDelay = 0;
    QWaitCondition m_waitCondition;
    HDRProgressWindow* m_pProgressWindow = nullptr;
    bool m_bCurrent = false;
    bool m_bHoldForWarnings = false;
    std::mutex m_messagesMutex;
    std::vector<std::pair<SMessage, f32>> m_vWaitingMessages;
    std::optional<QString> m_sWaitingTitle;
    bool m_bDeliveryAsked = false;
};
