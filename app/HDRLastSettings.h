#pragma once
// The per-user folder and the three stores of last-used values that every file
// dialog uses: the folder of the last chosen file (lastsaveformat.ini), the
// last filter of the image open dialog and of the video open dialog. The main
// window's members of the same names hand over to these.
#include <QString>

class HDRLastSettings
{
public:
    // "<home>/ZavaveRudiz 1/" with its trailing "/".
    static QString userFolder();

    // Backslashes become "/"; with folderOnly the text is cut before its last
    // "/" (a value without "/" stays whole). Only this key of
    // lastsaveformat.ini is written.
    static void setLastSetting(const QString& value, const QString& key, bool folderOnly);
    // Empty when the file or the key is missing.
    static QString getLastSetting(const QString& key);

    static void setLastFileFilter(const QString& filter);
    static QString getLastFileFilter();
    static void setLastVideoFileFilter(const QString& filter);
    static QString getLastVideoFileFilter();
};
