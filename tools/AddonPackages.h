#pragma once
// Installed add-on packages in the per-user folder U: the descriptor and
// file-list formats, the version test, the path containment every file
// operation goes through, and the two start-up steps (clean-up of files no
// file list names any more, and loading of the add-on table). No window code:
// everything works on the folder it is given.
#include "SAddonInfo.h"

#include <QList>
#include <QString>

#include <array>

// The program's own version 1.16.3607 and the product family it belongs to.
inline constexpr int kAddonProgramMajor = 1;
inline constexpr int kAddonProgramMinor = 16;
inline constexpr int kAddonProgramBuild = 3607;
inline constexpr qint64 kAddonProgramVersionNumber = 11603607;
inline constexpr const char* kAddonProgramVersionText = "V1.16.03607";
inline constexpr int kAddonProgramFamily = 20;
// A package is imported only when its "Addon/hash" equals this id.
inline constexpr int kAddonCompatibilityId = 700300;
inline constexpr int kAddonSlotCount = 128;

using AddonTable = std::array<SAddonInfo, kAddonSlotCount>;

// One entry of a file list.
struct SAddonFileEntry
{
    QString strName;
    bool bHasSize = false;
    qint32 iSize = 0;
    bool bRemove = false;
    bool bCheckSize = false;
};

// A file list ("Amount", "name%d", "size%d", "remove%d", "checksize%d").
struct AddonFileList
{
    bool bHasAmount = false;
    qint64 iAmount = 0; // "Amount" as stored, 0 when absent
    QList<SAddonFileEntry> entries;
};

// major x 10000000 + minor x 100000 + build, in 64 bits so that no value wraps.
qint64 AddonVersionNumber(qint64 major, qint64 minor, qint64 build);
// Family 20 and a version number of at most the program's own.
bool AddonIsCompatible(const SAddonInfo& info);

// Resets the record, then fills each field whose key the descriptor holds.
// A missing or unreadable file leaves the reset record.
void readAddonDescriptor(const QString& path, SAddonInfo& info);

// The low 32 bits of the size of a readable regular file, else 0.
qint32 AddonFileSize32(const QString& path);

// Base name of a package file ("a.b.praddon" -> "a.b") + ".ini".
QString AddonFileListName(const QString& packageFileName);

// Reads a file list as far as its entries exist: entry j is read only while
// "name%d" is there, and never beyond "Amount" or the number of keys, so a
// damaged count drives no allocation. False when the file cannot be parsed.
bool ReadAddonFileList(const QString& path, AddonFileList& list);
// Writes the list atomically: the previous list survives a failure.
bool WriteAddonFileList(const QString& path, const QList<SAddonFileEntry>& entries);

// How the last part of a checked path is judged: Follow when its content is
// read or sized (a link must stay inside the add-on tree), Itself when the
// path itself is removed (a link is unlinked, its target untouched).
enum class EAddonLeaf { Follow, Itself };
// True when the cleaned path lies directly inside targetFolder, which is
// U + "Addons/" or one of its sub-folders, and no part below U + "Addons/" is
// a symbolic link that leads out of it.
bool AddonPathInside(const QString& path, const QString& targetFolder, EAddonLeaf leaf = EAddonLeaf::Follow);

// True when the path is the catalogue folder U + "Addons/xml/" itself: entry
// 1 of a package without a catalogue names it, size 0, never copied or
// deleted.
bool AddonNamesCatalogueFolder(const QString& path, const QString& userFolder);
// Entry j of a file list lies in the folder its position gives: 0 the add-on
// folder, 1 the catalogue folder (or names it), the rest the presets or
// textures folder.
bool AddonEntryInside(const QString& userFolder, qsizetype j, const QString& path,
                      EAddonLeaf leaf = EAddonLeaf::Follow);

QString AddonFolder(const QString& userFolder);
QString AddonXmlFolder(const QString& userFolder);
QString AddonSettingsFolder(const QString& userFolder);
QString AddonTexturesFolder(const QString& userFolder);

// Deletes preset and texture files no file list names any more and removes
// emptied folders.
void removeUnusedAddonFiles(const QString& userFolder);
// Fills the table from the first 128 installed descriptors in name order.
void AddonLoadAllInformation(const QString& userFolder, AddonTable& table);
