#pragma once
// OpenEXR's header reader, as FreeImage drives it, does not stop at the end
// of a cut file and spins for ever; a file whose header does not end within
// the file is therefore refused before FreeImage sees it.

#include <QString>

bool ExrHeaderIsComplete(const QString& path);
