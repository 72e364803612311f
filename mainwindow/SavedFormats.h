#pragma once
// The table of remembered save formats: an index stored in
// "lastsaveformat.ini" names the save dialog's preselected filter, and the
// lower-cased ending of a written file name gives the index that is stored
// back. The result save and the stacking run keep their own keys.
#include "app/HDRLastSettings.h"

#include <QLatin1String>
#include <QString>

#include <iterator>

struct SSavedFormat
{
    const char* extension;
    const char* description;
};

inline constexpr SSavedFormat kSavedFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};

// The first row whose ending the lower-cased path has; -1 for none.
inline int SavedFormatIndex(const QString& path)
{
    const QString lower = path.toLower();
    for (size_t i = 0; i < std::size(kSavedFormats); ++i)
        if (lower.endsWith(QLatin1String(kSavedFormats[i].extension)))
            return int(i);
    return -1;
}

// The filter of a stored index; empty for an index past the table.
inline QString SavedFormatFilter(unsigned index)
{
    return index < std::size(kSavedFormats) ? QString::fromLatin1(kSavedFormats[index].description) : QString();
}

// The per-user settings file that keeps the remembered formats.
inline QString LastSaveFormatFile()
{
    return HDRLastSettings::userFolder() + "lastsaveformat.ini";
}
