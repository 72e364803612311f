#pragma once
// The texts of metadata tags turned into what an exposure keeps: the shown
// and the numeric exposure time, the capture time in seconds, the rows of a
// metadata table and the decoding of a tag's bytes.

#include <QString>

#include <cstdint>

// The exposure time as it is shown and in seconds, from a tag text such as
// "1/250 sec".
struct SExifExposureTime
{
    QString shown;
    float seconds = 0.0f;
};
SExifExposureTime ParseExifExposureTime(const QString& text);

// Seconds from 1980-01-01 00:00:00 to a "YYYY:MM:DD HH:MM:SS" text, counted
// without time zone; -1 for a text with fewer than six numbers, a year outside
// 1980..2054, a month outside 1..12 or a day outside 1..31.
int64_t ExifDateTimeSeconds(const QString& text);

// A table row of three cells: key, value and description, HTML-escaped; an
// empty description gives a blank third cell.
QString ExifTableRow(const QString& key, const QString& value, const QString& description);
extern const char* const kExifTableBegin;
extern const char* const kExifTableEnd;

// A plain decimal integer, 0 for anything else.
int ExifDecimal(const QString& text);

// A tag text in UTF-8 when it is valid UTF-8, else read as Latin-1; null gives "".
QString ExifText(const char* text);
