/*
 * Keeps RAW profiles as INI files with the extension ".prf" in two folders under the home
 * directory: type 1 in the user folder, every other type in the camera folder. Load reads the user
 * folder first, then the camera folder, and keeps only files whose header matches an MD5 hash of
 * the file name plus a salt. If no camera profile carries the current camera's key name, Load
 * saves and appends a new one built from the defaults.
 */
#include "CRawModuleProfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>

#include <iostream>

namespace {
const char* const kExtension = ".prf";
// The salt is appended to the file name before hashing in HashName.
const char* const kSalt = "3f17d2c5";

// The profiles of one folder whose header passes the check for that type.
void loadFolder(QVector<CRawModuleProfile::SProfile>& profiles, const SRawModuleData& defaults, int type)
{
    const QString folder = CRawModuleProfile::FolderOf(type);
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.prf")}, QDir::Files | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& file : files) {
        QSettings settings(folder + "/" + file, QSettings::IniFormat);
        CRawModuleProfile::SProfile profile;
        profile.data.Load(settings, defaults);
        // The check uses a hash of the file's own name, so a renamed file no longer passes.
        if (!profile.data.ValidateHeader(CRawModuleProfile::HashName(file), type)) {
            std::cout << "Profile isn't valid: " << file.toStdString() << std::endl;
            continue;
        }
        profile.stem = CRawModuleProfile::StripExtension(file);
        profiles.append(profile);
    }
}
} // namespace

CRawModuleProfile::SDesc CRawModuleProfile::SDesc::FromVariant(const QVariant& value)
{
    // An empty variant or one of another type gives a default SDesc.
    if (value.metaType() != QMetaType::fromType<SDesc>())
        return SDesc();
    return value.value<SDesc>();
}

CRawModuleProfile::SDesc CRawModuleProfile::SProfile::Desc() const
{
    return SDesc{KeyName(stem), data.iType};
}

QString CRawModuleProfile::SProfile::Name() const
{
    return data.strName;
}

QString CRawModuleProfile::SProfile::Folder() const
{
    return FolderOf(data.iType);
}

bool CRawModuleProfile::SProfile::Save() const
{
    // Without a stem there is no file name, so nothing is written.
    if (stem.isEmpty())
        return false;
    const QString folder = Folder();
    if (!QDir().mkpath(folder))
        return false;
    QSettings settings(folder + "/" + FileNameOf(stem), QSettings::IniFormat);
    // With atomic sync, QSettings writes to a temporary file and replaces the old one only when
    // the write succeeds.
    settings.setAtomicSyncRequired(true);
    data.Store(settings);
    settings.sync();
    // The status is read after sync, which is when write errors are reported.
    if (settings.status() != QSettings::NoError) {
        std::cout << "CRawModuleProfile::SProfile::Save() -> Could not write " << settings.fileName().toStdString()
                  << std::endl;
        return false;
    }
    return true;
}

QString CRawModuleProfile::UserProfileName(int number)
{
    return QStringLiteral("UserProfile%1").arg(number) + kExtension;
}

QString CRawModuleProfile::StripExtension(const QString& fileName)
{
    QString stem = fileName;
    const qsizetype dot = fileName.lastIndexOf('.');
    if (!fileName.isEmpty() && dot > 0) {
        // Four characters, the length of ".prf", are removed from the last dot, so "Camera A.prf"
        // becomes "Camera A". A name with no dot, or whose only dot comes first, stays as it is.
        const QString stripped = QString(fileName).remove(dot, qsizetype(qstrlen(kExtension)));
        if (!stripped.isEmpty())
            stem = stripped;
    }
    return stem;
}

QString CRawModuleProfile::FileNameOf(const QString& stem)
{
    return stem + kExtension;
}

QString CRawModuleProfile::KeyName(const QString& text)
{
    return QString(text).replace(' ', '_');
}

QString CRawModuleProfile::ProfileDataFolder()
{
    return QDir::homePath() + "/" + "ProjectData";
}

QString CRawModuleProfile::CameraProfileFolder()
{
    return ProfileDataFolder() + "/" + "Camera Profiles";
}

QString CRawModuleProfile::UserProfileFolder()
{
    return ProfileDataFolder() + "/" + "User Camera Profiles";
}

QString CRawModuleProfile::FolderOf(int type)
{
    // Only type 1 maps to the user folder. Every other type, including 0, maps to the camera
    // folder.
    return type == 1 ? UserProfileFolder() : CameraProfileFolder();
}

QString CRawModuleProfile::HashName(const QString& fileName)
{
    const QByteArray bytes = (fileName + kSalt).toUtf8();
    // Gives the 32-character hex MD5 of the UTF-8 text of the file name plus the salt.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

void CRawModuleProfile::Load(QVector<SProfile>& profiles, const SRawModuleData& defaults, const QString& cameraName)
{
    // Registering SDesc lets it be stored in and read from a QVariant, as SDesc::FromVariant
    // expects.
    qRegisterMetaType<SDesc>("CRawModuleProfile::SDesc");
    profiles.clear();
    // The user folder is read first, so user profiles come before camera profiles in the list.
    loadFolder(profiles, defaults, 1);
    loadFolder(profiles, defaults, 0);

    // A name that sanitising left empty would make a file without a name.
    QString name = cameraName.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Unknown");
    const SDesc camera{KeyName(name), 0};
    // A match needs the same key name and type 0, so a user profile with that name does not count.
    for (const SProfile& profile : profiles)
        if (profile.Desc() == camera)
            return;
    SProfile created;
    created.stem = StripExtension(name);
    created.data = defaults;
    created.data.strName = name;
    // The hash is built from the same file name that Save will use, which is the value loadFolder
    // checks for this file on the next load.
    created.data.strHash = HashName(FileNameOf(created.stem));
    created.data.iType = 0;
    created.Save();
    // The new profile joins the list whether or not Save succeeded.
    profiles.append(created);
}
