#pragma once
// FreeImage's TIFF reader does not hand on the baseline Orientation tag, and
// its writer always writes 1, so the tag is read and set in the file's first
// directory here.

#include <QString>

// The Orientation value (1..8) of a TIFF file's first directory; 0 when the
// file has none or is no readable TIFF.
int TiffFileOrientation(const QString& path);

// Sets the Orientation value of a TIFF file's first directory in place (the
// entry must exist, as FreeImage always writes it); false when the file has
// no such entry or the write fails.
bool WriteTiffFileOrientation(const QString& path, int orientation);
