#pragma once
// The record of one installed add-on package: what its descriptor says and
// whether start-up accepted it. A new record is the reset state; the add-on
// loader fills it.
#include <QString>
#include <QtGlobal>

struct SAddonInfo
{
    bool bAccepted = false;
    QString strName;
    // Texture families the package enables.
    bool b2d = false;
    bool b3d = false;
    bool bAn = false;
    bool bLi = false;
    bool bNat = false;
    bool bCd0 = false;
    bool bCd2 = false;
    QString strCatalogueFile;
    QString strPresetFolder;
    QString strTextureFolder;
    QString strCatalogueFolder;
    QString strPresetPrefix;
    int iPackageVersion = -1;
    int iFamily = -1;
    // 64-bit, so a number beyond 32 bits is refused by the version check
    // rather than read as 0.
    qint64 iMajor = -1;
    qint64 iMinor = -1;
    qint64 iBuild = -1;
    int iCompatibilityId = 0;
    // 0 no objection, 1 family or version not accepted, 2 a file of the wrong size.
    int iStatus = 0;
};
