/*
 * Builds, once per process, a subtype id list for each mask type from the SePa_MaskTypes table
 * (firstSubTypeId plus each slot offset), and a flat list of enabled ids. Both live in one
 * function-local static. The static functions translate slot positions to ids and back through
 * these lists, except for type 0, whose ids equal its positions. sFromSlot combines that
 * translation with the enabled check, and IsValid bounds the position by SePa_MaskSlotCount.
 */
#include "CSePa_MaskDescription.h"

#include "SePa_MaskTypes.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {
struct SePaSubTypeLists
{
    std::array<std::vector<int32_t>, SePa_MASKTYPES> perType;
    std::vector<int32_t> enabled;
};

SePaSubTypeLists& SePaLists()
{
    // Constructed on the first call and shared by every later one.
    static SePaSubTypeLists lists;
    return lists;
}
} // namespace

void CSePa_MaskDescription::sBuildSubTypeLists()
{
    // The lambda runs only when the static flag is first initialised, so later calls skip it. For
    // example, a type with firstSubTypeId 10 and slotCount 3 gets the list {10, 11, 12}.
    static const bool built = [] {
        for (int type = 0; type < SePa_MASKTYPES; ++type) {
            std::vector<int32_t>& list = SePaLists().perType[size_t(type)];
            list.clear();
            for (int p = 0; p < SePa_MaskTypes[type].slotCount; ++p)
                list.push_back(SePa_MaskTypes[type].firstSubTypeId + p);
        }
        return true;
    }();
    (void)built;
}

void CSePa_MaskDescription::sBuildEnabledList()
{
    static const bool built = [] {
        // The per-type lists are built first because the enabled list copies up to slotCount ids
        // from each of them, in type order.
        sBuildSubTypeLists();
        std::vector<int32_t>& enabled = SePaLists().enabled;
        enabled.clear();
        for (int type = 0; type < SePa_MASKTYPES; ++type) {
            const std::vector<int32_t>& list = SePaLists().perType[size_t(type)];
            const size_t n = std::min(list.size(), size_t(SePa_MaskTypes[type].slotCount));
            enabled.insert(enabled.end(), list.begin(), list.begin() + std::ptrdiff_t(n));
        }
        return true;
    }();
    (void)built;
}

const std::vector<int32_t>& CSePa_MaskDescription::sSubTypeList(int type)
{
    // An out-of-range type gets a static empty list, so the returned reference stays valid.
    static const std::vector<int32_t> none;
    sBuildSubTypeLists();
    return type >= 0 && type < SePa_MASKTYPES ? SePaLists().perType[size_t(type)] : none;
}

int CSePa_MaskDescription::sSubTypeId(int type, int position)
{
    sBuildSubTypeLists();
    if (type == 0)
        return position >= 0 && position < SePa_MaskTypes[0].slotCount ? position : -1;
    const std::vector<int32_t>& list = sSubTypeList(type);
    return type > 0 && position >= 0 && size_t(position) < list.size() ? list[size_t(position)] : -1;
}

int CSePa_MaskDescription::sSubTypeIndex(int type, int id)
{
    sBuildSubTypeLists();
    if (type == 0)
        return id >= 0 && id < SePa_MaskTypes[0].slotCount ? id : -1;
    if (type < 0 || type >= SePa_MASKTYPES)
        return -1;
    const std::vector<int32_t>& list = sSubTypeList(type);
    const auto found = std::find(list.begin(), list.end(), id);
    // With the list {10, 11, 12}, id 12 gives position 2 and id 13 gives -1.
    return found == list.end() ? -1 : int(found - list.begin());
}

bool CSePa_MaskDescription::sIsEnabled(int type, int id)
{
    sBuildEnabledList();
    const std::vector<int32_t>& enabled = SePaLists().enabled;
    // The id is looked up among the enabled ids of all types, not only those of this type; a miss
    // is logged.
    if (type >= 0 && type < SePa_MASKTYPES && std::find(enabled.begin(), enabled.end(), id) != enabled.end())
        return true;
    std::cout << "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: " << type << " / " << id << std::endl;
    return false;
}

CSePa_MaskDescription CSePa_MaskDescription::sFromSlot(int type, int position)
{
    const int id = sSubTypeId(type, position);
    return sIsEnabled(type, id) ? CSePa_MaskDescription(type, id) : CSePa_MaskDescription();
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_iType == -1 || m_iSubTypeId == -1)
        return false;
    const int position = SubTypeIndex();
    return position >= 0 && position < SePa_MaskSlotCount(m_iType);
}
