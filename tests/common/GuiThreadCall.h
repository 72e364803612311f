#pragma once
// Runs a function on the GUI thread while the worker that asks for it waits
// for its end: what a blocking queued call does, made of a plain event and a
// standard wait. A blocking queued call frees its copy of the function on
// the worker after the GUI thread has run it, a hand-over inside Qt that the
// thread sanitizer cannot see; here the event is made on the worker, handed
// over with the post and freed on the GUI thread that reads it.
#include "engine/core/MP_HandOver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

class GuiThreadCall : public QObject
{
public:
    // Made on the GUI thread. From a worker: runs call there and returns
    // once it has ended.
    void Run(const std::function<void()>& call)
    {
        auto* event = new CallEvent(call);
        MP_HandOverFrom(event);
        QCoreApplication::postEvent(this, event);
        std::unique_lock lock(m_mutex);
        m_ended.wait(lock, [this] { return m_bEnded; });
        m_bEnded = false;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != CallEvent::Type())
            return QObject::event(event);
        MP_HandOverTo(event);
        static_cast<CallEvent*>(event)->m_call();
        {
            std::lock_guard lock(m_mutex);
            m_bEnded = true;
        }
        m_ended.notify_all();
        return true;
    }

private:
    struct CallEvent : QEvent
    {
        explicit CallEvent(const std::function<void()>& call) : QEvent(Type()), m_call(call) {}
        static QEvent::Type Type()
        {
            static const auto type = QEvent::Type(QEvent::registerEventType());
            return type;
        }
        std::function<void()> m_call;
    };

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_bEnded = false;
};
