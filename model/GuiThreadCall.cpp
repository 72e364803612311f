#include "GuiThreadCall.h"

#include "engine/core/MP_HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace {
class CallEvent : public QEvent
{
public:
    explicit CallEvent(const std::function<void()>& call) : QEvent(Type()), m_call(call) {}
    // Freed on the application's thread, also unrun when the application
    // ends first.
    ~CallEvent() override { MP_HandOverTo(this); }
    static QEvent::Type Type()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::function<void()> m_call;
};

// Made on the worker and moved to the application's thread, which runs the
// posted call. A waited call is deleted by the worker once it has ended; an
// unwaited one deletes itself after its run.
class GuiThreadCall : public QObject
{
public:
    explicit GuiThreadCall(bool waited) : m_bWaited(waited)
    {
        moveToThread(QCoreApplication::instance()->thread());
    }
    ~GuiThreadCall() override { MP_HandOverTo(this); }

    void Post(const std::function<void()>& call)
    {
        auto* event = MP_NewPostedEvent<CallEvent>(call);
        MP_HandOverFrom(event);
        MP_HandOverFrom(this);
        QCoreApplication::postEvent(this, event);
    }
    void WaitForEnd()
    {
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_bEnded; });
    }

protected:
    bool event(QEvent* event) override
    {
        MP_HandOverTo(this);
        if (event->type() != CallEvent::Type())
            return QObject::event(event);
        static_cast<CallEvent*>(event)->m_call();
        if (!m_bWaited) {
            deleteLater();
            return true;
        }
        {
            std::lock_guard lock(m_mutex);
            m_bEnded = true;
        }
        m_ended.notify_all();
        return true;
    }

private:
    const bool m_bWaited;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;
};

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}
} // namespace

void RunOnGuiThreadAndWait(const std::function<void()>& call)
{
    if (onApplicationThread()) {
        call();
        return;
    }
    auto* caller = new GuiThreadCall(true);
    caller->Post(call);
    caller->WaitForEnd();
    MP_HandOverFrom(caller);
    caller->deleteLater();
}

void PostToGuiThread(const std::function<void()>& call)
{
    if (onApplicationThread()) {
        call();
        return;
    }
    (new GuiThreadCall(false))->Post(call);
}
