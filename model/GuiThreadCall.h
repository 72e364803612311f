#pragma once
// Runs a function on the application's thread while the calling worker waits
// for its end: what a blocking queued call does, made of a posted event and a
// standard wait. A blocking queued call frees its copy of the function on the
// worker after the application's thread has run it, a hand-over inside Qt
// that the thread sanitizer cannot see; here everything the call needs is
// handed over with the post and freed on the thread that reads it.
#include <functional>

// On the application's thread itself, or without an application, call runs
// at once.
void RunOnGuiThreadAndWait(const std::function<void()>& call);
