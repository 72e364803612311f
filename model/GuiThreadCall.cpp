#include "GuiThreadCall.h"

#include "engine/core/MP_HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace {
// What a waiting worker keeps on its stack: the end of its call.
struct SCallEnd
{
    std::mutex mutex;
    std::condition_variable ended;
    bool bEnded = false;
};

class CallEvent : public QEvent
{
public:
    CallEvent(const std::function<void()>& call, SCallEnd* end) : QEvent(Type()), m_call(call), m_pEnd(end) {}
    // Freed on the application's thread, also unrun when the application
    // ends first.
    ~CallEvent() override { MP_HandOverTo(this); }
    static QEvent::Type Type()
    {
        static const auto type = QEvent::Type(QEvent::registerEventType());
        return type;
    }
    std::function<void()> m_call;
    SCallEnd* m_pEnd; // null: nobody waits
};

// Runs the posted calls on the application's thread.
class GuiThreadReceiver : public QObject
{
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != CallEvent::Type())
            return QObject::event(event);
        auto* call = static_cast<CallEvent*>(event);
        MP_HandOverTo(call);
        call->m_call();
        if (SCallEnd* end = call->m_pEnd) {
            // Told under the lock: the waiting worker may leave, and take its
            // end along, as soon as the lock is free.
            std::lock_guard lock(end->mutex);
            end->bEnded = true;
            end->ended.notify_all();
        }
        return true;
    }
};

// One receiver serves every call: made by the first caller and moved to the
// application's thread, it lives as long as the program.
QObject* Receiver()
{
    static QObject* const receiver = [] {
        auto* made = new GuiThreadReceiver;
        made->moveToThread(QCoreApplication::instance()->thread());
        return made;
    }();
    return receiver;
}

void Post(const std::function<void()>& call, SCallEnd* end)
{
    auto* event = MP_NewPostedEvent<CallEvent>(call, end);
    MP_HandOverFrom(event);
    QCoreApplication::postEvent(Receiver(), event);
}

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
    SCallEnd end;
    Post(call, &end);
    std::unique_lock lock(end.mutex);
    end.ended.wait(lock, [&end] { return end.bEnded; });
}

void PostToGuiThread(const std::function<void()>& call)
{
    if (onApplicationThread()) {
        call();
        return;
    }
    Post(call, nullptr);
}
