#pragma once
// Size and name helpers shared by the exposures, the loaders and the previews.

#include <QString>

// In: the requested box; out: the size to render. A box is requested when
// either side is above 0 (the result). The source aspect is fitted into a box
// that lies within the source; otherwise the source size is used, so a
// picture is never enlarged.
bool FitSizeIntoBox(int& width, int& height, unsigned sourceWidth, unsigned sourceHeight);

// The file-name part of a path with either separator.
QString FileNameOfPath(const QString& path);
