#pragma once
// The installation record in the family registry folder: one INI file per
// installed program of the family under <home>/ProjectData/, naming its folder,
// its executable and its version numbers.
#include <QString>

// <home>/ProjectData/ZavaveRudiz 1.ini
QString installInfoPath();
// Writes the record of the running executable. Keys other than the record's
// stay; a file that cannot be written leaves the record missing or stale.
void writeInstallInfo();
