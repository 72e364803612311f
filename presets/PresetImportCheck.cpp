/*
 * Classifies a preset file offered for import from its header keys. It checks for missing keys, a
 * foreign family or newer version, an add-on path, or a header already present in the factory or
 * user folder; otherwise the file is importable. Keys are looked up by their lower-case form, and
 * the version parts are combined into one comparable number.
 */
#include "PresetImportCheck.h"

#include "PresetScan.h"

#include <QHash>
#include <QSettings>

#include <limits>

namespace {
constexpr qint64 kOwnPresetVersion = 11603607; // 1.16.3607
constexpr qint64 kOwnPresetFamily = 20;

// The top-level keys of a preset file by their lower-case form: the preset
// reader matches keys without regard to case, and a file the dock loads must
// classify alike.
class PresetImportHeader
{
public:
    explicit PresetImportHeader(const QString& path) : m_file(path, QSettings::IniFormat)
    {
        for (const QString& key : m_file.childKeys())
            m_keys.insert(key.toLower(), key);
    }
    // The asked key is lowered too, so a file's timestamp or TIMESTAMP both answer TimeStamp.
    bool has(const char* key) const { return m_keys.contains(QString::fromLatin1(key).toLower()); }
    QString text(const char* key) const
    {
        const auto it = m_keys.constFind(QString::fromLatin1(key).toLower());
        return it == m_keys.constEnd() ? QString() : m_file.value(*it).toString();
    }
    // A value that is no number reads as 0.
    qint64 number(const char* key) const { return text(key).trimmed().toLongLong(); }

private:
    QSettings m_file;
    QHash<QString, QString> m_keys;
};

bool PresetImportSameHeader(const PresetImportHeader& a, const PresetImportHeader& b)
{
    // Two files match only when time stamp, display name and category are all equal as text; a key
    // missing from both reads as empty on both sides.
    for (const char* key : {"TimeStamp", "DisplayName", "Category"}) {
        if (a.text(key) != b.text(key))
            return false;
    }
    return true;
}

bool PresetImportFolderHolds(const PresetImportHeader& header, const QString& folder, const QString& nameFilter)
{
    bool found = false;
    for (const QString& name : ListPresetFiles(folder, nameFilter))
        found = PresetImportSameHeader(header, PresetImportHeader(folder + name)) || found;
    return found;
}

qint64 PresetVersionSaturated(bool positive)
{
    return positive ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}
} // namespace

qint64 PresetCompositeVersion(qint64 major, qint64 minor, qint64 build)
{
    // For example, major 1, minor 16 and build 3607 give 10000000 + 1600000 + 3607 = 11603607. A
    // product or sum that overflows saturates toward the sign of the term that caused it.
    qint64 a = 0;
    qint64 b = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(major, qint64(10000000), &a))
        return PresetVersionSaturated(major > 0);
    if (__builtin_mul_overflow(minor, qint64(100000), &b))
        return PresetVersionSaturated(minor > 0);
    if (__builtin_add_overflow(a, b, &sum))
        return PresetVersionSaturated(a > 0);
    if (__builtin_add_overflow(sum, build, &sum))
        return PresetVersionSaturated(build > 0);
    return sum;
}

EPresetImportResult ClassifyPresetForImport(const QString& filePath, const QString& factoryFolder,
                                            const QString& userFolder)
{
    const PresetImportHeader header(filePath);
    // A later test overrides an earlier one: the highest missing key counts.
    EPresetImportResult result = ePresetImportable;
    if (!header.has("TimeStamp"))
        result = ePresetNoTimeStamp;
    if (!header.has("DisplayName"))
        result = ePresetNoDisplayName;
    if (!header.has("Category"))
        result = ePresetNoCategory;

    // The version is checked only when all four keys exist; a part that is not a number reads as
    // 0.
    if (header.has("VersionFamily") && header.has("VersionMajor") && header.has("VersionMinor")
        && header.has("VersionBuild")) {
        const qint64 version = PresetCompositeVersion(header.number("VersionMajor"), header.number("VersionMinor"),
                                                      header.number("VersionBuild"));
        // This test overrides any missing-key result, so a file without a category but of another
        // family is reported as incompatible.
        if (header.number("VersionFamily") != kOwnPresetFamily || version > kOwnPresetVersion)
            result = ePresetIncompatible;
    }
    // Only an otherwise importable file whose path contains pp_va_ is classed as an add-on preset,
    // and this happens before the folders are searched.
    if (result == ePresetImportable && filePath.contains(QLatin1String("pp_va_")))
        return ePresetOfAddon;
    if (result != ePresetImportable)
        return result;

    // Every file is visited; a match does not end the scan.
    const bool factory = PresetImportFolderHolds(header, factoryFolder, QStringLiteral("lumvexvideopp_v2_*.ini"));
    const bool user = PresetImportFolderHolds(header, userFolder, QStringLiteral("lumvexvideopp_vu_*.ini"));
    // A header match in either folder makes the file already installed.
    return factory || user ? ePresetAlreadyInstalled : ePresetImportable;
}
