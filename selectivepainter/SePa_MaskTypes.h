#pragma once
// The selective painter's six mask types: key name, number of subtype slots
// and the subtype ids of those slots. Ids are unique over all types and run
// in slot order, type after type (0..55), as the painter's paint parameters
// are numbered.
#include <cstdint>

struct SSePa_MaskType
{
    const char* key;
    int32_t slotCount;
    int32_t firstSubTypeId;
};

constexpr int SePa_MASKTYPES = 6;
constexpr SSePa_MaskType SePa_MaskTypes[SePa_MASKTYPES] = {
    {"StandardMask", 15, 0},    {"CompositeMask", 8, 15},  {"TextureMask", 16, 23},
    {"3DMask", 1, 39},          {"ColorfilterMask", 8, 40}, {"ColorizeMask", 8, 48},
};

// Type selector position to type: the identity.
constexpr int32_t SePa_MaskTypeOfSelectorPosition[SePa_MASKTYPES] = {0, 1, 2, 3, 4, 5};

// Slot count of a type, 0 for any other number.
constexpr int32_t SePa_MaskSlotCount(int type)
{
    return type >= 0 && type < SePa_MASKTYPES ? SePa_MaskTypes[type].slotCount : 0;
}
