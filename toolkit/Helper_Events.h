#pragma once
// Short waits that keep the user interface responsive during GUI-thread jobs.
namespace Helper {
// Blocks for ms milliseconds, then optionally lets pending events run once.
void Sleep(int ms, bool processEvents);
// Lets pending events run once (all kinds).
void ProcessPendingEvents();
} // namespace Helper
