/*
 * Holds one process-wide recorder function and forwards each event id to it when one is set.
 */
#include "GUI_UsageEvents.h"

namespace GUI {
namespace {
UsageEventRecorder& recorder()
{
    static UsageEventRecorder r;
    return r;
}
} // namespace

void SetUsageEventRecorder(UsageEventRecorder r) { recorder() = std::move(r); }

void TrackUsageEvent(const QString& eventId)
{
    if (recorder())
        recorder()(eventId);
}
} // namespace GUI
