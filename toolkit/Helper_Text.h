#pragma once
// Text, path and time-code helpers. An empty string has length 0; paths use
// "/" as separator.
#include <QString>

namespace Helper {
QString Quoted(const QString& text);                            // "text"
QString JoinWithDot(const QString& base, const QString& suffix); // empty unless both are set
QString RemoveWhitespace(const QString& text);
bool HasFileSuffix(const QString& path);   // a "/" after position 0 and a "." after the last "/"
QString DirectoryOfPath(const QString& path);
QString FileNameOfPath(const QString& path);
QString SuffixOfPath(const QString& path); // after the last "." when it is not at position 0
QString RemoveSuffix(const QString& path);
QString Translate(const QString& context, const QString& key);
QString MillisecondsToTimeCode(int milliseconds); // "hh:mm:ss.zzz", empty for negative values
QString CurrentPath();
} // namespace Helper
