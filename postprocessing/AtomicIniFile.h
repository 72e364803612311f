#pragma once
// Writes an INI file through QSettings so that a failure never destroys the
// earlier file: the keys are written into a sibling temporary copy of the
// file (so keys the writer does not touch are carried over), and that copy
// replaces the file only when the settings were synced without error.
#include <QSettings>
#include <QString>

#include <functional>

// True when the file now holds what the writer set.
bool WriteIniFileAtomically(const QString& path, const std::function<void(QSettings&)>& writer);
