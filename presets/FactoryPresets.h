#pragma once
// The factory presets that ship in settings/ beside the program: one readable
// table of looks, each built from the operator catalogue's entries (kernel,
// category, switches, every slot at its default) with the chosen values on
// top, and written through the stack's own preset writer. The files in
// data/settings/ are this table's output; tests hold the two together.
#include <QString>

#include <cstdint>
#include <vector>

class CPostProcessing;

struct SFactoryValue
{
    int slot;
    float value;
};

struct SFactoryOperator
{
    const char* kernel;
    std::vector<SFactoryValue> values; // slot values over the catalogue defaults
    int effectCurve = 0;               // 0: the catalogue's start curve, else effect preset 1..11
};

struct SFactoryPreset
{
    const char* fileName;    // "lumvexvideopp_v2_<order>_<slug>.ini"
    int64_t timeStamp;       // fixed, distinct, non-zero
    const char* displayName; // German, context "PPPreset"
    const char* category;    // a category key of the dock
    const char* searchTag;   // German words joined by ", ", context "PPPresetCategory"
    std::vector<SFactoryOperator> operators;
};

const std::vector<SFactoryPreset>& FactoryPresetTable();

// The stack of one table entry. False, with the reason, when a kernel is not
// in the catalogue, still runs a stand-in, or a value names no slot.
bool BuildFactoryPreset(const SFactoryPreset& preset, CPostProcessing& stack, QString* error);

// Writes every table entry into the folder; false, with the reason, at the first failure.
bool WriteFactoryPresets(const QString& folder, QString* error);
