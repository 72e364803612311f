#pragma once
// The usage-event hook. The program itself records nothing: the main window's
// event hook passes its event ids here, where a test may install a recorder.
#include <QString>

#include <functional>

namespace GUI {
using UsageEventRecorder = std::function<void(const QString& eventId)>;
// An empty recorder switches recording off again.
void SetUsageEventRecorder(UsageEventRecorder recorder);
void TrackUsageEvent(const QString& eventId);
} // namespace GUI
