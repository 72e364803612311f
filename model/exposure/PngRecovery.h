#pragma once
// A PNG whose data ends early or breaks off makes FreeImage return nothing:
// libpng stops at the first bad row. The rows before the damage are read
// here instead (the rest stays black), so the picture still opens, and the
// damage is reported as for any decoder that survives it.

#include <FreeImage.h>
#include <QString>

// The PNG's rows up to its damage, as 24-bit RGB or 48-bit RGB (alpha
// dropped); null when not even one row could be read.
FIBITMAP* RecoverDamagedPng(const QString& path);
