#pragma once
// Hands work from a worker to the application's thread by a posted event of
// our own, not by a queued or blocking queued call. Such a call makes its
// copy of the function on the worker and frees it on the other thread, a
// hand-over inside Qt that the thread sanitizer cannot see; here everything
// the call needs is handed over with the post and freed on the thread that
// reads it.
#include <functional>

// Runs the function on the application's thread while the calling worker
// waits for its end: what a blocking queued call does, made of a posted
// event and a standard wait. On the application's thread itself, or without
// an application, call runs at once.
void RunOnGuiThreadAndWait(const std::function<void()>& call);

// Runs the function on the application's thread later, when that thread
// processes its events; the worker does not wait, so a GUI thread waiting for
// the worker cannot hold it up. On the application's thread itself, or
// without an application, call runs at once.
void PostToGuiThread(const std::function<void()>& call);
