#pragma once
// The RAW cameras the machine's RAW decoder library knows, one entry per
// model beginning with its producer's name. The library is resolved at run
// time, so the build needs no dependency; without it the list is empty.
#include <QStringList>

namespace RawCameraList {
// The decoder library's camera list, in its own order.
QStringList Load();
// The distinct first words of the entries, in order of first appearance.
QStringList Producers(const QStringList& cameras);
} // namespace RawCameraList
