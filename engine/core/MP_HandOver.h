#pragma once
// Qt hands work between threads under its own locks (a thread pool's queue,
// the end of a QThread, the unlock and relock inside a QWaitCondition's
// wait): the ThreadSanitizer build cannot see them, as Qt itself is not
// instrumented. Where our code relies on such a hand-over, it declares it:
// the giving thread after its last write, the taking thread before its first
// read. A read before the giving side has declared is still reported. The
// declarations are empty in every other build.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <new>
#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
inline void MP_HandOverFrom(const void* token) { __tsan_release(const_cast<void*>(token)); }
inline void MP_HandOverTo(const void* token) { __tsan_acquire(const_cast<void*>(token)); }
#else
inline void MP_HandOverFrom(const void*) {}
inline void MP_HandOverTo(const void*) {}
#endif

// An event we post to another thread is read there by Qt and by the
// application's event filters (its type) before our own code can declare the
// hand-over; Qt publishes it under its own lock. Its memory is therefore
// allocated as Qt allocates the events it makes itself, out of the
// sanitizer's sight; what our constructor writes into it is still checked
// and needs a declared hand-over.
template <class T, class... Args>
T* MP_NewPostedEvent(Args&&... args)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_ignore_thread_begin();
    void* memory = ::operator new(sizeof(T));
    __tsan_ignore_thread_end();
    try {
        return ::new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
#else
    return new T(std::forward<Args>(args)...);
#endif
}

// Declares the hand-over of everything a thread wrote when it goes out of
// scope: made first thing in a QThread's run(), for whoever reads the thread
// object's results once it has ended.
class MP_HandOverAtEnd
{
public:
    explicit MP_HandOverAtEnd(const void* token) : m_pToken(token) {}
    ~MP_HandOverAtEnd() { MP_HandOverFrom(m_pToken); }
    MP_HandOverAtEnd(const MP_HandOverAtEnd&) = delete;
    MP_HandOverAtEnd& operator=(const MP_HandOverAtEnd&) = delete;

private:
    const void* m_pToken;
};

// After run() has returned, Qt still reads the thread object while it
// delivers finished() (for a queued connection, the signal's argument types
// through the object's meta-object). Connected after every other connection
// to finished(), this declares the hand-over after those reads, for whoever
// deletes the thread object once wait() has returned.
inline void MP_HandOverAtFinished([[maybe_unused]] QThread* thread)
{
#if defined(__SANITIZE_THREAD__)
    QObject::connect(thread, &QThread::finished, thread, [thread] { MP_HandOverFrom(thread); },
                     Qt::DirectConnection);
#endif
}

// QWaitCondition::wait with the mutex it holds: the unlock and relock made
// inside Qt are declared around the call.
inline bool MP_WaitOn(QWaitCondition& condition, QMutex& mutex, unsigned long ms)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_unlock(&mutex, 0);
    __tsan_mutex_post_unlock(&mutex, 0);
#endif
    const bool woken = condition.wait(&mutex, ms);
#if defined(__SANITIZE_THREAD__)
    __tsan_mutex_pre_lock(&mutex, 0);
    __tsan_mutex_post_lock(&mutex, 0, 0);
#endif
    return woken;
}
