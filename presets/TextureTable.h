#pragma once
// The texture library: every texture file the program knows, its slot in the
// engine's texture slot table, its size, display value and whether it is kept
// 8 bits a channel, with its family and the kernels that read it. The loader
// of the main window and the picture generator both read this one table.
#include <QString>

#include <array>
#include <vector>

// The families in the order the library loads them; each is switched on by
// the add-on flag of the same name.
enum class ETextureFamily { TwoD, Cd0, Cd2, An, Nat, Li };
constexpr int TEXTURE_FAMILY_COUNT = 6;

struct STextureEntry
{
    QString fileName;  // "<stem>.dat", no folder
    int slot = -1;
    int width = 0;
    int height = 0;
    int value = 0;     // display type 0..3 for the texture selector
    bool to8Bit = false;
    ETextureFamily family = ETextureFamily::TwoD;
    // The kernels whose texture slider or fixed slot covers the entry, up to
    // three, unused ones null.
    std::array<const char*, 3> kernels{};
    // True for our own additions, which the original library did not list.
    bool ours = false;
    // Which kind of picture the generator draws for the entry ("cubes",
    // "fabric", ...), shared by every entry of one row.
    const char* kind = "";
    // 0-based position of the entry inside its row (its variant).
    int variant = 0;

    QString stem() const;
    bool readBy(const char* kernel) const;
};

// All entries in load order.
const std::vector<STextureEntry>& TextureTable();
// The entries of one family, in load order.
std::vector<const STextureEntry*> TextureFamilyEntries(ETextureFamily family);
// Every entry read by the kernel, in load order; empty when the table names it nowhere.
const std::vector<const STextureEntry*>& TextureEntriesOfKernel(const char* kernel);
// Slots the family's block marks as needed before it loads (2d: 2, 3, 40..45; nat: 32, 1).
std::vector<int> TextureFamilyFixedSlots(ETextureFamily family);
