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
    static QEvent::Type Type()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::function<void()> m_call;
};

// Made on the worker and moved to the application's thread, which runs the
// posted call and deletes it afterwards.
class GuiThreadCall : public QObject
{
public:
    ~GuiThreadCall() override { MP_HandOverTo(this); }

    void Run(const std::function<void()>& call)
    {
        auto* event = new CallEvent(call);
        MP_HandOverFrom(this);
        QCoreApplication::postEvent(this, event);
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
        {
            std::lock_guard lock(m_mutex);
            m_bEnded = true;
        }
        m_ended.notify_all();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;
};
} // namespace

void RunOnGuiThreadAndWait(const std::function<void()>& call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        call();
        return;
    }
    auto* caller = new GuiThreadCall;
    caller->moveToThread(app->thread());
    caller->Run(call);
    MP_HandOverFrom(caller);
    caller->deleteLater();
}
