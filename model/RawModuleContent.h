#pragma once
// Which RAW adjust items, values and groups exist (available: a control or a
// layout was built for them) and which count for the current image (active:
// their control is switched on). Eight process-wide id lists without
// duplicates, used on the GUI thread only. Only active values are written to
// and read from settings; the selector enables only active groups.
#include <vector>

void RegisterAvailableItem(int id);
void RegisterActiveItem(int id);
void RegisterAvailableFloat(int id);
void RegisterActiveFloat(int id);
void RegisterAvailableBool(int id);
void RegisterActiveBool(int id);
void RegisterAvailableGroup(int id);
void RegisterActiveGroup(int id);

// Empties the four active lists before the controls are activated again.
void ClearActiveContent();

bool IsAvailableItem(int id);
bool IsActiveItem(int id);
bool IsActiveFloat(int id);
bool IsActiveBool(int id);
bool IsAvailableGroup(int id);
bool IsActiveGroup(int id);

// The lists themselves, in the order the ids were added.
const std::vector<int>& AvailableItems();
const std::vector<int>& ActiveItems();
const std::vector<int>& AvailableFloats();
const std::vector<int>& ActiveFloats();
const std::vector<int>& AvailableBools();
const std::vector<int>& ActiveBools();
const std::vector<int>& AvailableGroups();
const std::vector<int>& ActiveGroups();

// Prints the size of every list against its id space or its available list.
void CRawModuleContentManagement();

// Empties all eight lists, as at process start (a fresh start for tests).
void ResetRawModuleContent();
