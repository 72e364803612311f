#pragma once
// Open states of collapsible sections that outlive a run, in
// "collapsibles.ini" of the per-user folder. Keys read "area/section"
// ("PostProcessingDock/Radar"); each call opens the file afresh.
#include <QString>

namespace GUI {
// Writes nothing for an empty key.
void SaveCollapsibleState(const QString& key, bool open);
// True (open) for an empty key or one the file does not hold.
bool LoadCollapsibleState(const QString& key);
bool HasCollapsibleState(const QString& key);
} // namespace GUI
