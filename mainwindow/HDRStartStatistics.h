#pragma once
// What a program start counts: the time since the previous start (kept in
// starttime.ini of the per-user folder) and the screen width, each as one
// usage event; and the picker handle radius that belongs to a screen width.
#include <QString>

#include <cstdint>
#include <functional>

// The event of a start difference seconds after the previous one; 0 is also
// the very first start.
QString StartIntervalEventId(std::uint64_t difference);
// The event of a screen width in pixels.
QString ScreenWidthEventId(int width);
// The hit radius of the position picker's handles for a screen width.
int PickerHandleRadiusForScreenWidth(int screenWidth);

// Reads the previous start from starttime.ini in userFolder, logs the three
// start lines, stores now (written atomically) and passes the interval's
// event to track. A missing or unreadable entry counts as "now"; a value that
// is no number counts as 0; a stored time after now gives a difference of 0.
void CountStartInterval(const QString& userFolder, std::uint64_t now, const std::function<void(QString)>& track);
