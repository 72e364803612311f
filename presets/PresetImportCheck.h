#pragma once
// Whether a preset file offered for import can become a user preset: its
// header complete, written by a compatible program, no add-on's file, and no
// preset with the same header already installed. The file is only read.
#include <QString>

enum EPresetImportResult
{
    ePresetImportable = 0,
    ePresetNoTimeStamp = 1,
    ePresetNoDisplayName = 2,
    ePresetNoCategory = 3,
    ePresetIncompatible = 4,
    ePresetAlreadyInstalled = 5,
    ePresetOfAddon = 6,
};

// The composite version number major x 10,000,000 + minor x 100,000 + build,
// in 64 bits; a result beyond the 64-bit range saturates in its direction.
qint64 PresetCompositeVersion(qint64 major, qint64 minor, qint64 build);

// The class of the file against the factory presets of factoryFolder and the
// user presets of userFolder (both ending with a slash).
EPresetImportResult ClassifyPresetForImport(const QString& filePath, const QString& factoryFolder,
                                            const QString& userFolder);
