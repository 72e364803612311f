// The texture library's table against the counts of the library it stands
// for, and every kernel it names against the engine's kernel table.
#include "presets/TextureTable.h"

#include "engine/catalogue/MP_KernelTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Entries not flagged ours; the library counts below hold for these alone.
std::vector<const STextureEntry*> originalEntries()
{
    std::vector<const STextureEntry*> out;
    for (const STextureEntry& e : TextureTable())
        if (!e.ours)
            out.push_back(&e);
    return out;
}
} // namespace

TEST(TextureTable, CountsOfTheLibrary)
{
    const auto original = originalEntries();
    // 583 - 565 = 18 entries are ours, the count the grain-template test checks.
    EXPECT_EQ(original.size(), 565u);
    EXPECT_EQ(TextureTable().size(), 583u);

    std::set<int> distinctSlots;
    int eightBit = 0;
    for (const STextureEntry* e : original) {
        distinctSlots.insert(e->slot);
        eightBit += e->to8Bit ? 1 : 0;
        EXPECT_GE(e->slot, 1) << e->fileName.toStdString();
        EXPECT_LE(e->slot, 979) << e->fileName.toStdString();
        // Slots 800..863 and 900..917 hold no library entry; 900..917 is where ours go.
        EXPECT_FALSE((e->slot >= 800 && e->slot <= 863) || (e->slot >= 900 && e->slot <= 917))
            << e->fileName.toStdString();
    }
    // 548 distinct slots for 565 entries, so some slots are named by more than one library entry.
    EXPECT_EQ(distinctSlots.size(), 548u);
    EXPECT_EQ(eightBit, 355);

    std::set<QString> names;
    for (const STextureEntry& e : TextureTable()) {
        EXPECT_TRUE(e.fileName.endsWith(".dat"));
        // Names are unique across the whole table, so the lookup below can match by name alone.
        EXPECT_TRUE(names.insert(e.fileName).second) << "twice: " << e.fileName.toStdString();
        EXPECT_GE(e.value, 0);
        EXPECT_LE(e.value, 3);
    }
}

TEST(TextureTable, EntriesOfTheRowsAsListed)
{
    struct Row
    {
        const char* fileName;
        int slot, width, height, value;
        bool to8Bit;
        ETextureFamily family;
    };
    const Row rows[] = {
        {"2d_structure.dat", 2, 993, 993, 0, false, ETextureFamily::TwoD},
        {"2d_cubes.dat", 3, 512, 512, 0, false, ETextureFamily::TwoD},
        {"2d_Fabric07.dat", 10, 512, 512, 0, true, ETextureFamily::TwoD},
        {"2d_bubble6.dat", 45, 128, 128, 0, false, ETextureFamily::TwoD},
        {"2d_pbrush32.dat", 471, 64, 64, 0, false, ETextureFamily::TwoD},
        {"2d_harmonic30.dat", 979, 50, 50, 1, false, ETextureFamily::TwoD},
        {"cd0_motiv_10.dat", 429, 1024, 768, 1, true, ETextureFamily::Cd0},
        {"cd2_hwmotiv18.dat", 497, 1024, 1024, 1, true, ETextureFamily::Cd2},
        {"an_paper01.dat", 18, 512, 512, 0, true, ETextureFamily::An},
        {"an_double12.dat", 291, 768, 768, 2, true, ETextureFamily::An},
        {"an_obscura06.dat", 345, 1024, 1024, 3, true, ETextureFamily::An},
        {"nat_snow.dat", 32, 576, 640, 1, false, ETextureFamily::Nat},
        {"nat_moon.dat", 1, 1000, 1000, 0, true, ETextureFamily::Nat},
        {"li_lierr10.dat", 689, 1024, 1024, 1, true, ETextureFamily::Li},
        {"li_laser12.dat", 941, 1000, 1000, 1, true, ETextureFamily::Li},
        {"an_grain18.dat", 917, 256, 256, 0, false, ETextureFamily::An},
    };
    // The rows span several families and one of ours (an_grain18, slot 917), with sizes from 50 x
    // 50 to 1024 x 1024 and non-square ones.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.fileName);
        const STextureEntry* found = nullptr;
        // Scans the whole table; since names are unique, at most one entry matches.
        for (const STextureEntry& e : TextureTable())
            if (e.fileName == QLatin1String(r.fileName))
                found = &e;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->slot, r.slot);
        EXPECT_EQ(found->width, r.width);
        EXPECT_EQ(found->height, r.height);
        EXPECT_EQ(found->value, r.value);
        EXPECT_EQ(found->to8Bit, r.to8Bit);
        EXPECT_EQ(found->family, r.family);
    }
}

TEST(TextureTable, PuzzleSizesBySlot)
{
    const int sizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024}, {1024, 768}, {768, 1024}, {512, 512}};
    for (int i = 0; i < 7; ++i) {
        // The kernel's seven entries come back in slot order 33..39, named 2d_puzzle1 to
        // 2d_puzzle7, so list index i matches sizes[i].
        const auto entries = TextureEntriesOfKernel("MP_calcPixelStructurePuzzle");
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[size_t(i)]->slot, 33 + i);
        EXPECT_EQ(entries[size_t(i)]->fileName, QStringLiteral("2d_puzzle%1.dat").arg(i + 1));
        EXPECT_EQ(entries[size_t(i)]->width, sizes[i][0]);
        EXPECT_EQ(entries[size_t(i)]->height, sizes[i][1]);
    }
}

TEST(TextureTable, OurGrainTemplatesFillTheAnalogGrainSlots)
{
    int ours = 0;
    for (const STextureEntry& e : TextureTable()) {
        if (!e.ours)
            continue;
        ++ours;
        // The file number is slot - 899 in two digits with a leading zero: slot 900 is an_grain01,
        // slot 917 an_grain18.
        EXPECT_EQ(e.fileName, QStringLiteral("an_grain%1.dat").arg(e.slot - 899, 2, 10, QLatin1Char('0')));
        EXPECT_GE(e.slot, 900);
        EXPECT_LE(e.slot, 917);
        EXPECT_EQ(e.width, 256);
        EXPECT_EQ(e.height, 256);
        EXPECT_EQ(e.value, 0);
        EXPECT_FALSE(e.to8Bit);
        // Each of ours is read by all three analog grain kernels.
        for (const char* k : {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSLGrain"})
            EXPECT_TRUE(e.readBy(k)) << k;
    }
    EXPECT_EQ(ours, 18);
}

TEST(TextureTable, EveryKernelItNamesIsInTheKernelTable)
{
    std::set<std::string> kernels;
    for (const STextureEntry& e : TextureTable()) {
        // Every entry names a kernel in its first place; later places may be null and are skipped.
        EXPECT_NE(e.kernels[0], nullptr) << e.fileName.toStdString();
        for (const char* k : e.kernels)
            if (k)
                kernels.insert(k);
    }
    // 42 distinct names across the table, each of which MP_FindKernelInfo must resolve.
    EXPECT_EQ(kernels.size(), 42u);
    for (const std::string& k : kernels) {
        EXPECT_NE(MP_FindKernelInfo(k.c_str()), nullptr) << k;
    }
}

TEST(TextureTable, FamiliesAndFixedSlots)
{
    EXPECT_EQ(TextureFamilyEntries(ETextureFamily::TwoD).front()->fileName, QStringLiteral("2d_structure.dat"));
    EXPECT_EQ(TextureFamilyEntries(ETextureFamily::Li).back()->fileName, QStringLiteral("li_laser12.dat"));
    // Fixed slots come in table order, not sorted: Nat lists 32 before 1.
    EXPECT_EQ(TextureFamilyFixedSlots(ETextureFamily::TwoD), (std::vector<int>{2, 3, 40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(TextureFamilyFixedSlots(ETextureFamily::Nat), (std::vector<int>{32, 1}));
    EXPECT_TRUE(TextureFamilyFixedSlots(ETextureFamily::An).empty());
    size_t total = 0;
    for (int f = 0; f < TEXTURE_FAMILY_COUNT; ++f)
        total += TextureFamilyEntries(ETextureFamily(f)).size();
    // The family lists together hold as many entries as the table.
    EXPECT_EQ(total, TextureTable().size());
}
