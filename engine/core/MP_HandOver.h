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

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
inline void MP_HandOverFrom(const void* token) { __tsan_release(const_cast<void*>(token)); }
inline void MP_HandOverTo(const void* token) { __tsan_acquire(const_cast<void*>(token)); }
#else
inline void MP_HandOverFrom(const void*) {}
inline void MP_HandOverTo(const void*) {}
#endif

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
