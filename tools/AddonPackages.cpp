/*
 * Reads, checks and cleans the per-user add-on tree under "Addons/". Descriptors are INI files
 * read into SAddonInfo, and each package's file list is an INI file of numbered entries, written
 * by the import and read back at start. AddonPathInside guards the paths used, allowing only a
 * file directly inside "Addons/" or one of its direct subfolders. AddonLoadAllInformation fills
 * the slot table and rejects a package whose checked files no longer have their recorded size.
 * removeUnusedAddonFiles deletes texture and preset files that no file list names, then the
 * folders left empty; both report their steps on standard output.
 */
#include "AddonPackages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <type_traits>

namespace {

const QString kAddonSeparatorLine = QString(61, QLatin1Char('_'));

QStringList addonFolderFiles(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

void removeAddonFolderWhenEmpty(const QString& folder, bool empty)
{
    if (empty && QDir().rmdir(folder))
        std::cout << folder.toStdString() << std::endl;
}

} // namespace

qint32 AddonFileSize32(const QString& path)
{
    // The size comes from the file system: a named pipe is never opened.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isReadable())
        return 0;
    // Keeps the low 32 bits of the size: a 5 GiB file (0x140000000 bytes) gives 1073741824, and
    // sizes from 2 GiB to 4 GiB come out negative; the import records sizes the same way, so the
    // comparison at start still matches.
    return qint32(quint32(quint64(info.size()) & 0xffffffffu));
}

// j is the entry's index in the file list, which follows the import's order: 0 is the descriptor
// in "Addons/", 1 is the catalogue in "Addons/xml/" (or, for a package without one, that folder
// itself), and every later index is a preset or a texture.
bool AddonEntryInside(const QString& userFolder, qsizetype j, const QString& path, EAddonLeaf leaf)
{
    if (j == 0)
        return AddonPathInside(path, AddonFolder(userFolder), leaf);
    if (j == 1)
        return AddonNamesCatalogueFolder(path, userFolder) || AddonPathInside(path, AddonXmlFolder(userFolder), leaf);
    return AddonPathInside(path, AddonSettingsFolder(userFolder), leaf)
        || AddonPathInside(path, AddonTexturesFolder(userFolder), leaf);
}

bool AddonNamesCatalogueFolder(const QString& path, const QString& userFolder)
{
    return !path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(AddonXmlFolder(userFolder));
}

// Packs the three parts into one comparable number: 2, 3, 45 give 2*10000000 + 3*100000 + 45 =
// 20300045. With each part clamped to a billion, the largest result is about 1e16, well inside
// qint64.
qint64 AddonVersionNumber(qint64 major, qint64 minor, qint64 build)
{
    // Far beyond any real version and far from overflowing: a descriptor's
    // huge numbers stay huge rather than wrapping into an accepted one.
    static constexpr qint64 kLimit = 1000000000;
    const auto part = [](qint64 v) { return std::clamp(v, -kLimit, kLimit); };
    return part(major) * 10000000 + part(minor) * 100000 + part(build);
}

// Checks family and version only; the compatibility id is checked by the import alone.
bool AddonIsCompatible(const SAddonInfo& info)
{
    return info.iFamily == kAddonProgramFamily
        && AddonVersionNumber(info.iMajor, info.iMinor, info.iBuild) <= kAddonProgramVersionNumber;
}

void readAddonDescriptor(const QString& path, SAddonInfo& info)
{
    // Resets first, so a missing file or key leaves the defaults of SAddonInfo rather than values
    // from an earlier read.
    info = SAddonInfo{};
    if (!QFileInfo(path).isFile())
        return;
    const QSettings s(path, QSettings::IniFormat);
    const auto readText = [&s](const char* key, QString& field) {
        if (s.contains(key))
            field = s.value(key).toString();
    };
    const auto readFlag = [&s](const char* key, bool& field) {
        if (s.contains(key))
            field = s.value(key).toBool();
    };
    // Converts to the field's own type, so one lambda serves each integer field whatever its
    // width.
    const auto readInt = [&s](const char* key, auto& field) {
        if (s.contains(key))
            field = s.value(key).value<std::remove_reference_t<decltype(field)>>();
    };
    readText("Addon/name", info.strName);
    readFlag("Addon/textures_2d", info.b2d);
    readFlag("Addon/textures_3d", info.b3d);
    readFlag("Addon/textures_an", info.bAn);
    readFlag("Addon/textures_li", info.bLi);
    readFlag("Addon/textures_nat", info.bNat);
    readFlag("Addon/textures_cd0", info.bCd0);
    readFlag("Addon/textures_cd2", info.bCd2);
    readText("Addon/ppxml", info.strCatalogueFile);
    readText("Addon/settings", info.strPresetFolder);
    readText("Addon/textures", info.strTextureFolder);
    readText("Addon/xml", info.strCatalogueFolder);
    readText("Addon/presets", info.strPresetPrefix);
    readInt("Addon/hash", info.iCompatibilityId);
    readInt("Addon/addonversion", info.iPackageVersion);
    readInt("Addon/family", info.iFamily);
    readInt("Addon/majorversion", info.iMajor);
    readInt("Addon/minorversion", info.iMinor);
    readInt("Addon/buildversion", info.iBuild);
}

// Swaps the last extension for ".ini": "Foo.praddon" gives "Foo.ini", "a.b.praddon" gives
// "a.b.ini", and a name without a dot gets ".ini" appended.
QString AddonFileListName(const QString& packageFileName)
{
    const qsizetype dot = packageFileName.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? packageFileName : packageFileName.left(dot)) + ".ini";
}

// Returns false only for a missing path or an unreadable file; a file without "Amount" returns
// true, with no entries and bHasAmount false.
bool ReadAddonFileList(const QString& path, AddonFileList& list)
{
    list = AddonFileList{};
    if (!QFileInfo(path).isFile())
        return false;
    const QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        return false;
    list.bHasAmount = s.contains("Amount");
    if (!list.bHasAmount)
        return true;
    list.iAmount = s.value("Amount").toLongLong();
    // Every index below Amount is an entry; a missing "name%d" is an empty
    // one, so a gap never hides the files after it. Indices past the last
    // key of any entry are empty too and are not stored, which keeps a huge
    // Amount from making a huge list.
    static const QRegularExpression entryKey(QStringLiteral("^(?:name|size|remove|checksize)(\\d{1,9})$"));
    // keyed is one past the highest numbered key of any kind. With Amount = 1000000 and keys name0
    // to name2 it is 3, so three entries are made; with Amount = 2 and a stray name5, Amount wins
    // and two are made. The nine-digit limit keeps the +1 from overflowing.
    qint64 keyed = 0;
    for (const QString& key : s.allKeys()) {
        const QRegularExpressionMatch match = entryKey.match(key);
        if (match.hasMatch())
            keyed = std::max(keyed, match.captured(1).toLongLong() + 1);
    }
    const qint64 amount = std::min(list.iAmount, keyed);
    for (qint64 j = 0; j < amount; ++j) {
        SAddonFileEntry entry;
        entry.strName = s.value(QStringLiteral("name%1").arg(j)).toString();
        const QString size = QStringLiteral("size%1").arg(j);
        // A missing size is kept apart from size 0, since the start rejects a checked entry that
        // has no recorded size.
        entry.bHasSize = s.contains(size);
        entry.iSize = entry.bHasSize ? s.value(size).toInt() : 0;
        entry.bRemove = s.value(QStringLiteral("remove%1").arg(j), false).toBool();
        entry.bCheckSize = s.value(QStringLiteral("checksize%1").arg(j), false).toBool();
        list.entries.append(entry);
    }
    return true;
}

bool WriteAddonFileList(const QString& path, const QList<SAddonFileEntry>& entries)
{
    // The settings library writes in place; a sibling file renamed over the
    // list makes the replacement atomic.
    QTemporaryFile temp(path + ".XXXXXX");
    if (!temp.open())
        return false;
    // The temporary file is opened only to reserve a unique name, then closed so the settings
    // object can write to it; the inner scope below destroys that object before the rename.
    temp.close();
    {
        QSettings s(temp.fileName(), QSettings::IniFormat);
        s.setValue("Amount", int(entries.size()));
        for (qsizetype j = 0; j < entries.size(); ++j) {
            const SAddonFileEntry& e = entries[j];
            s.setValue(QStringLiteral("name%1").arg(j), e.strName);
            s.setValue(QStringLiteral("size%1").arg(j), int(e.iSize));
            s.setValue(QStringLiteral("remove%1").arg(j), e.bRemove);
            s.setValue(QStringLiteral("checksize%1").arg(j), e.bCheckSize);
        }
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // After a successful rename no file is left under the temporary name; on each earlier failure
    // return, the temporary file's destructor removes it.
    temp.setAutoRemove(false);
    return true;
}

// Accepts only an absolute path whose direct parent is the cleaned folder, and that folder must be
// ".../Addons" itself or one of its direct subfolders. For "/u/Addons/textures/",
// "/u/Addons/textures/a.dat" passes, while "/u/Addons/textures/sub/a.dat" and "/u/Addons/a.dat"
// fail.
bool AddonPathInside(const QString& path, const QString& targetFolder, EAddonLeaf leaf)
{
    const QString folder = QDir::cleanPath(targetFolder);
    const QString clean = QDir::cleanPath(path);
    if (folder.isEmpty() || clean.isEmpty() || !QDir::isAbsolutePath(clean))
        return false;
    const QFileInfo cleanInfo(clean);
    if (cleanInfo.path() != folder || cleanInfo.fileName().isEmpty())
        return false;
    const QString root = folder.endsWith(QLatin1String("/Addons")) ? folder : QFileInfo(folder).path();
    if (!root.endsWith(QLatin1String("/Addons")))
        return false;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    QStringList parts;
    if (folder != root)
        parts << folder;
    // The subfolder is always checked for links, the leaf only with Follow; with Itself, a leaf
    // that is a link passes wherever it points.
    if (leaf == EAddonLeaf::Follow)
        parts << clean;
    for (const QString& part : parts) {
        const QFileInfo info(part);
        if (!info.isSymLink())
            continue;
        const QString target = info.canonicalFilePath();
        // A link passes only when its resolved target lies below the resolved "Addons" folder; an
        // unresolvable link or root fails.
        if (canonicalRoot.isEmpty() || target.isEmpty() || !target.startsWith(canonicalRoot + "/"))
            return false;
    }
    return true;
}

QString AddonFolder(const QString& userFolder)
{
    return userFolder + "Addons/";
}

QString AddonXmlFolder(const QString& userFolder)
{
    return userFolder + "Addons/xml/";
}

QString AddonSettingsFolder(const QString& userFolder)
{
    return userFolder + "Addons/settings/";
}

QString AddonTexturesFolder(const QString& userFolder)
{
    return userFolder + "Addons/textures/";
}

void removeUnusedAddonFiles(const QString& userFolder)
{
    const QString a = AddonFolder(userFolder);
    const QString t = AddonTexturesFolder(userFolder);
    const QString s = AddonSettingsFolder(userFolder);
    const QString x = AddonXmlFolder(userFolder);

    // Every "*.ini" in "Addons/" is treated as a file list; the candidates are all texture and
    // preset files.
    const QStringList fileLists = addonFolderFiles(a, "*.ini");
    QStringList candidates;
    for (const QString& name : addonFolderFiles(t, "*.*"))
        candidates << t + name;
    for (const QString& name : addonFolderFiles(s, "*.*"))
        candidates << s + name;

    std::cout << "Removing unused Addon files..." << std::endl;
    for (const QString& fileListName : fileLists) {
        if (!AddonPathInside(a + fileListName, a))
            continue;
        AddonFileList list;
        ReadAddonFileList(a + fileListName, list);
        for (const SAddonFileEntry& entry : list.entries) {
            if (entry.strName.isEmpty())
                continue;
            // Each listed name also spares its variants: "t/x.dat" keeps "t/x.dat", "t/x.jpg" and
            // "t/x.tif" from deletion.
            QString n = entry.strName;
            candidates.removeAll(n);
            n.replace(".dat", ".jpg");
            candidates.removeAll(n);
            n.replace(".jpg", ".tif");
            candidates.removeAll(n);
        }
    }
    for (const QString& path : std::as_const(candidates)) {
        // A candidate is deleted only when it sits directly in the texture or preset folder; with
        // Itself, a link there is judged by where it lies, not by its target.
        if (!AddonPathInside(path, t, EAddonLeaf::Itself) && !AddonPathInside(path, s, EAddonLeaf::Itself)) {
            std::cout << " Skipping outside the add-on folder: " << path.toStdString() << std::endl;
            continue;
        }
        std::cout << " Removing: " << path.toStdString() << std::endl;
        QFile::remove(path);
    }

    std::cout << "Removing unused Addon directories..." << std::endl;
    // Emptiness is read before any folder is removed; "Addons/" comes last, after its subfolders
    // may be gone, and rmdir leaves any folder that still holds something.
    const bool tEmpty = addonFolderFiles(t, "*.*").isEmpty();
    const bool sEmpty = addonFolderFiles(s, "*.*").isEmpty();
    const bool xEmpty = addonFolderFiles(x, "*.*").isEmpty();
    removeAddonFolderWhenEmpty(t, tEmpty);
    removeAddonFolderWhenEmpty(s, sEmpty);
    removeAddonFolderWhenEmpty(x, xEmpty);
    removeAddonFolderWhenEmpty(a, addonFolderFiles(a, "*.*").isEmpty());
    std::cout << kAddonSeparatorLine.toStdString() << std::endl;
}

void AddonLoadAllInformation(const QString& userFolder, AddonTable& table)
{
    std::cout << "Loading Addons..." << std::endl;
    // Every slot is reset, so slots beyond the packages found keep the default info.
    table.fill(SAddonInfo{});
    const QString a = AddonFolder(userFolder);
    QStringList packages = addonFolderFiles(a, "*.praddon");
    // Packages are taken in name order, and only the first kAddonSlotCount of them get a slot; the
    // rest are not read.
    const qsizetype n = std::min<qsizetype>(kAddonSlotCount, packages.size());
    for (qsizetype i = 0; i < n; ++i) {
        SAddonInfo& info = table[size_t(i)];
        const QString descriptor = a + packages[i];
        if (AddonPathInside(descriptor, a))
            readAddonDescriptor(descriptor, info);
        else
            info = SAddonInfo{};
        // Status 1 means another family or a newer version. A compatible package whose file list
        // is missing, unreadable or empty keeps the status and acceptance it was reset to.
        if (!AddonIsCompatible(info)) {
            info.iStatus = 1;
        } else {
            const QString fileListPath = a + AddonFileListName(packages[i]);
            AddonFileList list;
            if (AddonPathInside(fileListPath, a) && ReadAddonFileList(fileListPath, list) && !list.entries.isEmpty()) {
                info.iStatus = 0;
                info.bAccepted = true;
                for (qsizetype j = 0; j < list.entries.size(); ++j) {
                    const SAddonFileEntry& entry = list.entries[j];
                    // Only entries marked for checking are compared; the import marks the
                    // descriptor, the catalogue and the textures, so changed presets never reject
                    // a package.
                    if (!entry.bCheckSize)
                        continue;
                    const std::string path = entry.strName.toStdString();
                    if (!AddonEntryInside(userFolder, j, entry.strName)) {
                        std::cout << " Addon File " << path << " -> outside the add-on folder" << std::endl;
                    } else if (!entry.bHasSize) {
                        std::cout << " Addon File " << path << " -> no recorded size" << std::endl;
                    } else {
                        const qint32 actual = AddonFileSize32(entry.strName);
                        if (actual == entry.iSize)
                            continue;
                        std::cout << " Addon File " << path << " -> wrong size: " << entry.iSize << "/" << actual
                                  << std::endl;
                    }
                    // The first failing entry rejects the package with status 2 and ends its
                    // check.
                    info.bAccepted = false;
                    info.iStatus = 2;
                    break;
                }
            }
        }
        std::cout << " Addon '" << info.strName.toStdString() << (info.bAccepted ? "' accepted" : "' rejected")
                  << std::endl;
    }
    std::cout << kAddonSeparatorLine.toStdString() << std::endl;
}
