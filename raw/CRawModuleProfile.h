#pragma once
// Camera and user profiles: a named SRawModuleData in an INI file "<stem>.prf"
// below <home>/ProjectData ("Camera Profiles" for type 0, "User Camera
// Profiles" for type 1). The header's hash binds a file to its own file name,
// so a renamed or copied file is refused.
#include "model/SRawModuleData.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVector>

class CRawModuleProfile
{
public:
    // What identifies a profile in lists and combo boxes: the key of its stem and its type.
    struct SDesc
    {
        QString key;
        int type = 0;
        bool operator==(const SDesc& other) const { return key == other.key && type == other.type; }
        bool operator!=(const SDesc& other) const { return !(*this == other); }
        // The descriptor a variant holds; a default one for any other type.
        static SDesc FromVariant(const QVariant& value);
    };

    // One loaded profile: its file name without ".prf" and its data.
    struct SProfile
    {
        QString stem;
        SRawModuleData data;

        SDesc Desc() const;
        QString Name() const;
        QString Folder() const;
        // Writes folder + "/" + stem + ".prf" (the folder made when missing),
        // keeping keys of the file not written now. False for an empty stem or
        // a failed write, which leaves the earlier file as it was.
        bool Save() const;
    };

    // "UserProfile<number>.prf".
    static QString UserProfileName(int number);
    // The file name without ".prf"; ".prf" itself and names without an
    // extension stay as they are.
    static QString StripExtension(const QString& fileName);
    static QString FileNameOf(const QString& stem);
    // Every blank replaced by "_".
    static QString KeyName(const QString& text);
    static QString ProfileDataFolder();
    static QString CameraProfileFolder();
    static QString UserProfileFolder();
    static QString FolderOf(int type);
    // MD5 of the UTF-8 file name followed by the salt, 32 lowercase hex digits.
    static QString HashName(const QString& fileName);

    // Fills the list from the user folder, then the camera folder, with every
    // valid "*.prf" file (loaded with the defaults as fallback); then makes and
    // saves the camera profile of the camera name when none is there yet (an
    // empty name counts as "Unknown").
    static void Load(QVector<SProfile>& profiles, const SRawModuleData& defaults, const QString& cameraName);
};

Q_DECLARE_METATYPE(CRawModuleProfile::SDesc)
