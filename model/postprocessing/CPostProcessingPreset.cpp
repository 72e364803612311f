// The preset file form of a stack: a Qt INI file with the header keys, one
// "Operator_%06i" group per entry and one "Parameter_<hex>" sub-group per slot.
// Keys are matched without regard to letter case, as files from other systems
// spell them; Qt's INI reader is case-sensitive here, so lookups go through a
// table of the file's keys by their lower-case form.

#include "CPostProcessing.h"

#include "model/IniSnapshot.h"
#include "platform/Helper_StableHash.h"
#include "engine/catalogue/MP_KernelTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {
// Written into every saved header; the reader never reads them back.
constexpr int VERSION_MAJOR = 1;
constexpr int VERSION_MINOR = 16;
constexpr int VERSION_BUILD = 3607;
constexpr int VERSION_FAMILY = 20;

// The file's keys by their lower-case form.
class IniLookup
{
public:
    // When two keys differ only in letter case, the later one in allKeys wins.
    explicit IniLookup(QSettings& settings) : s(settings)
    {
        for (const QString& key : s.allKeys())
            keys.insert(key.toLower(), key);
    }
    bool contains(const QString& key) const { return keys.contains(key.toLower()); }
    QVariant value(const QString& key) const
    {
        const auto it = keys.constFind(key.toLower());
        // A missing key gives an invalid QVariant, which reads as 0, false or an empty string.
        return it == keys.constEnd() ? QVariant() : s.value(*it);
    }
    // Names of the sub-groups directly below `group` (empty: the top level),
    // sorted in plain character-code order.
    QStringList childGroups(const QString& group) const
    {
        const QString prefix = group.isEmpty() ? QString() : group.toLower() + QLatin1Char('/');
        QStringList out;
        for (const QString& key : keys)
        {
            // The table's values are the original spellings, so each is lowered again before
            // matching the prefix.
            if (!key.toLower().startsWith(prefix))
                continue;
            const QString rest = key.mid(prefix.size());
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            // Keys with no further slash are plain values of the group and are left out. Deeper
            // keys give their first segment; for example, "Operator_000001/Kernel" at the top
            // level gives "Operator_000001".
            if (slash > 0)
                out << rest.left(slash);
        }
        // Zero padding keeps code order equal to number order, so "Operator_000009" sorts before
        // "Operator_000010".
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    QSettings& s;
    QHash<QString, QString> keys;
};

bool readBool(const IniLookup& ini, const QString& key) { return ini.value(key).toBool(); }
int readInt(const IniLookup& ini, const QString& key) { return ini.value(key).toInt(); }

// Stored values are signed 64-bit integers holding trunc(v x 1000) computed in
// single precision; what does not fit is clamped.
qint64 storedValue(float v)
{
    // Example: 1.2345 is stored as 1234 and reads back as 1.234. −1.2345 is stored as −1234,
    // because the cast truncates towards zero.
    const float scaled = v * 1000.0f;
    if (std::isnan(scaled))
        return 0;
    // This limit lies just below the qint64 maximum of about 9.22e18, so the cast only sees values
    // that fit.
    constexpr float limit = 9.2e18f;
    if (scaled >= limit)
        return std::numeric_limits<qint64>::max();
    if (scaled <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(scaled);
}

float readValue(const QVariant& item)
{
    bool ok = false;
    const qint64 v = item.toLongLong(&ok);
    // Text that is not an integer reads as 0.
    return ok ? float(v) * 0.001f : 0.0f;
}

bool readSlot(const IniLookup& ini, const QString& group, SPPParameter* slot)
{
    const int kind = readInt(ini, group + QStringLiteral("/eType"));
    const int count = ParamTypeValueCount(kind);
    // A type with no values drops the whole slot.
    if (count <= 0)
        return false;
    slot->eType = kind;
    const QString array = group + QStringLiteral("/pfValues/");
    // The stored size is clamped to what the type holds, so extra items are ignored.
    const int size = std::clamp(readInt(ini, array + QStringLiteral("size")), 0, count);
    for (int k = 0; k < size; ++k)
    {
        // Qt arrays number items from 1. An item left out because it was zero on save keeps the
        // slot's constructed value.
        const QString item = array + QString::number(k + 1) + QStringLiteral("/uiValue");
        if (ini.contains(item))
            slot->pfValues[k] = readValue(ini.value(item));
    }
    return true;
}

bool isKnownKernel(const QString& kernel)
{
    // Kernel names are looked up as Latin-1 bytes.
    const QByteArray name = kernel.toLatin1();
    return MP_FindKernelInfo(name.constData()) != nullptr;
}

void logLine(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

// Reads from m_FilePath. In append mode the header and the existing operators stay.
bool CPostProcessing::loadPreset() { return readPresetFile(m_FilePath); }

bool CPostProcessing::appendPreset(const QString& path)
{
    // The path and the append flag are restored after the load.
    const QString saved = m_FilePath;
    m_FilePath = path;
    m_bAppendMode = true;
    const bool ok = loadPreset();
    m_bAppendMode = false;
    m_FilePath = saved;
    return ok;
}

bool CPostProcessing::readPresetFile(const QString& path)
{
    if (path.isEmpty() || !QFile(path).open(QIODevice::ReadOnly))
        return false;
    // A preset rewritten within the same millisecond must not read as before.
    CIniSnapshot snapshot(path);
    QSettings& settings = snapshot.Settings();
    if (settings.status() != QSettings::NoError)
        return false;
    const IniLookup ini(settings);

    // Only a full load clears the operators and reads the header. Missing header keys read as 0 or
    // empty.
    if (!m_bAppendMode)
    {
        m_Operators.clear();
        TimeStamp = ini.value(QStringLiteral("TimeStamp")).toLongLong();
        DisplayName = ini.value(QStringLiteral("DisplayName")).toString();
        Category = ini.value(QStringLiteral("Category")).toString();
        if (ini.contains(QStringLiteral("SearchTag")))
        {
            SearchTag = ini.value(QStringLiteral("SearchTag")).toString();
            // The stored tag is the source text for translation in the "PPPresetCategory" context.
            m_SearchTagTranslated = QCoreApplication::translate("PPPresetCategory", SearchTag.toUtf8().constData());
        }
        else
        {
            SearchTag.clear();
            m_SearchTagTranslated.clear();
        }
    }

    bool allKnown = true;
    const QStringList groups = ini.childGroups(QString());
    for (int i = 0; i < groups.size(); ++i)
    {
        const QString group = groups[i];
        // Groups must be Operator_ groups numbered from 0 without gaps. Reading stops at the first
        // one that is not, including any other group that sorts before them.
        if (group.compare(QString::asprintf("Operator_%06i", i), Qt::CaseInsensitive) != 0)
            break;
        SPPOperator entry;
        entry.Kernel = ini.value(group + QStringLiteral("/Kernel")).toString();
        // An unknown kernel is skipped but still uses up its number, and the whole load then
        // returns false.
        if (!isKnownKernel(entry.Kernel))
        {
            logLine(path.toLatin1() + " - Missing Effect: " + entry.Kernel.toLatin1());
            allKnown = false;
            continue;
        }
        // KernelId is derived from the name, not read from the file.
        entry.KernelId = Helper::StableStringHash(entry.Kernel);
        entry.eType = readInt(ini, group + QStringLiteral("/eType"));
        entry.bActive = readBool(ini, group + QStringLiteral("/bActive"));
        entry.iprecalcSmooth = readInt(ini, group + QStringLiteral("/iprecalcSmooth"));
        entry.bReadBWPoint = readBool(ini, group + QStringLiteral("/bReadBWPoint"));
        entry.bCalcBW = readBool(ini, group + QStringLiteral("/bCalcBW"));
        entry.bCalcGradation = readBool(ini, group + QStringLiteral("/bCalcGradation"));

        const QStringList slotGroups = ini.childGroups(group);
        bool hasGeo = false;
        for (int j = 0; j < slotGroups.size(); ++j)
        {
            // Slots follow the same rule: reading stops at the first group not named for its
            // position. A slot with an unknown type is skipped without ending the loop.
            if (slotGroups[j].compare(parameterGroupName(j), Qt::CaseInsensitive) != 0)
                break;
            SPPParameter slot;
            if (!readSlot(ini, group + QLatin1Char('/') + slotGroups[j], &slot))
                continue;
            hasGeo = hasGeo || slot.eType == eGEO;
            entry.Params.append(slot);
        }
        // Every loaded entry ends with at least one eGEO slot, appended last when the file has
        // none.
        if (!hasGeo)
        {
            logLine(entry.Kernel.toLatin1() + " - added missing eGEO Param");
            SPPParameter geo;
            geo.eType = eGEO;
            entry.Params.append(geo);
        }
        m_Operators.append(entry);
    }
    return allKnown;
}

// With asUser true and a category other than "user", a user copy is written.
bool CPostProcessing::savePreset(bool asUser) { return writePresetFile(m_FilePath, asUser); }

bool CPostProcessing::savePresetTo(const QString& path, bool asUser)
{
    const QString saved = m_FilePath;
    m_FilePath = path;
    const bool ok = savePreset(asUser);
    m_FilePath = saved;
    return ok;
}

bool CPostProcessing::writePresetFile(const QString& path, bool asUser) const
{
    if (path.isEmpty())
        return false;
    // Written beside the target and renamed over it, so a failed write
    // leaves the previous file whole.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX"));
    // The temporary file only reserves a unique name. It is closed so QSettings can write the file
    // by name.
    if (!temp.open())
        return false;
    temp.close();
    {
        QSettings s(temp.fileName(), QSettings::IniFormat);
        // Drops anything QSettings read from the empty temporary file.
        s.clear();
        // A user copy gets the current time in seconds and the category "user". Otherwise the
        // stored TimeStamp and Category are written unchanged.
        const bool userCopy = asUser && Category != QLatin1String("user");
        s.setValue(QStringLiteral("TimeStamp"),
                   qlonglong(userCopy ? QDateTime::currentSecsSinceEpoch() : TimeStamp));
        s.setValue(QStringLiteral("DisplayName"), DisplayName);
        s.setValue(QStringLiteral("Category"), userCopy ? QStringLiteral("user") : Category);
        s.setValue(QStringLiteral("SearchTag"), SearchTag);
        s.setValue(QStringLiteral("VersionMajor"), VERSION_MAJOR);
        s.setValue(QStringLiteral("VersionMinor"), VERSION_MINOR);
        s.setValue(QStringLiteral("VersionBuild"), VERSION_BUILD);
        s.setValue(QStringLiteral("VersionFamily"), VERSION_FAMILY);
        for (int i = 0; i < m_Operators.size(); ++i)
        {
            const SPPOperator& entry = m_Operators[i];
            s.beginGroup(QString::asprintf("Operator_%06i", i));
            s.setValue(QStringLiteral("Kernel"), entry.Kernel);
            s.setValue(QStringLiteral("eType"), entry.eType);
            s.setValue(QStringLiteral("bActive"), entry.bActive);
            s.setValue(QStringLiteral("iprecalcSmooth"), entry.iprecalcSmooth);
            s.setValue(QStringLiteral("bReadBWPoint"), entry.bReadBWPoint);
            s.setValue(QStringLiteral("bCalcBW"), entry.bCalcBW);
            s.setValue(QStringLiteral("bCalcGradation"), entry.bCalcGradation);
            for (int j = 0; j < entry.Params.size(); ++j)
            {
                const SPPParameter& slot = entry.Params[j];
                s.beginGroup(parameterGroupName(j));
                s.setValue(QStringLiteral("eType"), slot.eType);
                // Trailing zeros are trimmed. For example, values 0.5, 0, 0.2, 0, ... give size 3.
                int size = PP_SLOT_VALUES;
                while (size > 0 && slot.pfValues[size - 1] == 0.0f)
                    --size;
                s.beginWriteArray(QStringLiteral("pfValues"), size);
                for (int k = 0; k < size; ++k)
                {
                    // Zero values inside the array are left out too, but the size still counts
                    // them.
                    if (slot.pfValues[k] == 0.0f)
                        continue;
                    s.setArrayIndex(k);
                    s.setValue(QStringLiteral("uiValue"), storedValue(slot.pfValues[k]));
                }
                s.endArray();
                s.endGroup();
            }
            s.endGroup();
        }
        // sync flushes to disk before the status check. On error, the early return lets
        // QTemporaryFile remove the temporary file.
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    // Gives group and others read access, which a new QTemporaryFile does not have.
    temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                        | QFileDevice::ReadOther);
    // On failure, the temporary file is removed when temp goes out of scope.
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return false;
    // The file now lives at path, so auto-removal is turned off.
    temp.setAutoRemove(false);
    return true;
}
