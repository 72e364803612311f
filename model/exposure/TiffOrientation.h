#pragma once
// FreeImage's TIFF reader does not hand on the baseline Orientation tag, so it
// is read from the file's first directory here.

#include <QString>

// The Orientation value (1..8) of a TIFF file's first directory; 0 when the
// file has none or is no readable TIFF.
int TiffFileOrientation(const QString& path);
