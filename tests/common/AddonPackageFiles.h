#pragma once
// Add-on packages as a user receives them, written by the test: a folder
// with the descriptor, one catalogue in "xml/", two presets in "presets/"
// and three textures in "textures/" (the files named after the package).
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>

#include <map>

using AddonDescriptorKeys = std::map<QString, QString>;

inline bool WriteAddonTestFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Writes the package into folder (made when missing) and returns the
// descriptor's path. changes override or add descriptor keys.
inline QString WriteAddonTestPackage(const QString& folder, const QString& base,
                                     const AddonDescriptorKeys& changes = {})
{
    AddonDescriptorKeys keys{{"Addon/name", base},
                             {"Addon/family", "20"},
                             {"Addon/hash", "700300"},
                             {"Addon/majorversion", "1"},
                             {"Addon/minorversion", "16"},
                             {"Addon/buildversion", "3607"},
                             {"Addon/addonversion", "3"},
                             {"Addon/ppxml", base + ".xml"},
                             {"Addon/xml", "xml"},
                             {"Addon/settings", "presets"},
                             {"Addon/textures", "textures"},
                             {"Addon/presets", base + "_"},
                             {"Addon/textures_2d", "true"}};
    for (const auto& [key, value] : changes)
        keys[key] = value;
    const QString descriptor = folder + "/" + base + ".praddon";
    QDir().mkpath(folder);
    QFile::remove(descriptor);
    {
        QSettings s(descriptor, QSettings::IniFormat);
        for (const auto& [key, value] : keys)
            s.setValue(key, value);
    }
    WriteAddonTestFile(folder + "/xml/" + base + ".xml", "<operators><operator/></operators>");
    WriteAddonTestFile(folder + "/presets/" + base + "_a.ini", "[General]\nname=a\n");
    WriteAddonTestFile(folder + "/presets/" + base + "_b.ini", "[General]\nname=bb\n");
    // Other kinds of files in the package folders are not installed.
    WriteAddonTestFile(folder + "/presets/readme.txt", "not a preset");
    for (int i = 1; i <= 3; ++i)
        WriteAddonTestFile(folder + "/textures/" + base + QString("_%1.dat").arg(i), QByteArray(100 * i, char('0' + i)));
    return descriptor;
}
