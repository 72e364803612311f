/*
 * Keeps the eight id lists in one static record that is built on first use. Every Register call
 * appends an id unless its list already holds it, and the Is queries scan a list.
 * ClearActiveContent empties only the active half, and the accessors return references to the live
 * vectors.
 */
#include "RawModuleContent.h"

#include <iostream>

namespace {
// One vector per kind and state, kept in the order the ids were first registered.
struct SContentLists
{
    std::vector<int> availableItems, activeItems, availableFloats, activeFloats, availableBools, activeBools,
        availableGroups, activeGroups;
};

// A function-local static is built on the first call from any entry point, so the order of static
// initialisation does not matter.
SContentLists& lists()
{
    static SContentLists s;
    return s;
}

// Scans from the newest id back, so a repeated registration costs one pass and leaves the list
// unchanged: adding 5 to {3, 5} keeps {3, 5}, and adding 7 gives {3, 5, 7}.
void add(std::vector<int>& list, int id)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == id)
            return;
    list.push_back(id);
}

bool contains(const std::vector<int>& list, int id)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == id)
            return true;
    return false;
}
} // namespace

void RegisterAvailableItem(int id) { add(lists().availableItems, id); }
void RegisterActiveItem(int id) { add(lists().activeItems, id); }
void RegisterAvailableFloat(int id) { add(lists().availableFloats, id); }
void RegisterActiveFloat(int id) { add(lists().activeFloats, id); }
void RegisterAvailableBool(int id) { add(lists().availableBools, id); }
void RegisterActiveBool(int id) { add(lists().activeBools, id); }
void RegisterAvailableGroup(int id) { add(lists().availableGroups, id); }
void RegisterActiveGroup(int id) { add(lists().activeGroups, id); }

// The available lists survive this call, so IsAvailableItem and IsAvailableGroup keep answering
// while the controls are activated again.
void ClearActiveContent()
{
    SContentLists& l = lists();
    l.activeItems.clear();
    l.activeFloats.clear();
    l.activeBools.clear();
    l.activeGroups.clear();
}

bool IsAvailableItem(int id) { return contains(lists().availableItems, id); }
bool IsActiveItem(int id) { return contains(lists().activeItems, id); }
bool IsActiveFloat(int id) { return contains(lists().activeFloats, id); }
bool IsActiveBool(int id) { return contains(lists().activeBools, id); }
bool IsAvailableGroup(int id) { return contains(lists().availableGroups, id); }
bool IsActiveGroup(int id) { return contains(lists().activeGroups, id); }

const std::vector<int>& AvailableItems() { return lists().availableItems; }
const std::vector<int>& ActiveItems() { return lists().activeItems; }
const std::vector<int>& AvailableFloats() { return lists().availableFloats; }
const std::vector<int>& ActiveFloats() { return lists().activeFloats; }
const std::vector<int>& AvailableBools() { return lists().availableBools; }
const std::vector<int>& ActiveBools() { return lists().activeBools; }
const std::vector<int>& AvailableGroups() { return lists().availableGroups; }
const std::vector<int>& ActiveGroups() { return lists().activeGroups; }

void CRawModuleContentManagement()
{
    const SContentLists& l = lists();
    const char* prefix = "CRawModuleContentManagement() -> ";
    // The totals 106, 101, 2 and 11 are fixed literals here; 101 and 2 equal SRawModuleData's
    // float and bool counts, and nothing in this code ties the other two to an enumeration.
    std::cout << prefix << "Available items: " << l.availableItems.size() << "/" << 106 << std::endl;
    std::cout << prefix << "Active items: " << l.activeItems.size() << "/" << l.availableItems.size() << std::endl;
    std::cout << prefix << "Available float-values: " << l.availableFloats.size() << "/" << 101 << std::endl;
    std::cout << prefix << "Active float-values: " << l.activeFloats.size() << "/" << l.availableFloats.size()
              << std::endl;
    std::cout << prefix << "Available bool-values: " << l.availableBools.size() << "/" << 2 << std::endl;
    std::cout << prefix << "Active bool-values: " << l.activeBools.size() << "/" << l.availableBools.size()
              << std::endl;
    std::cout << prefix << "Available groups: " << l.availableGroups.size() << "/" << 11 << std::endl;
    std::cout << prefix << "Active groups: " << l.activeGroups.size() << "/" << l.availableGroups.size()
              << std::endl;
}

void ResetRawModuleContent()
{
    // Assigning a freshly value-initialised record empties all eight lists at once.
    lists() = SContentLists();
}
