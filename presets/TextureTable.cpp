/*
 * Expands a compact row table into the texture library once and answers lookups on it. Each
 * STextureRow stands for a run of numbered files. expandRows turns the rows, in their listed
 * order, into one STextureEntry per file, and that order is the load order. TextureTable keeps the
 * result in a function-local static, and the family and kernel lookups hand out pointers into it,
 * which stay valid for the rest of the program.
 */
#include "TextureTable.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {
using TF = ETextureFamily;

// One row of the library: a run of numbered files on consecutive slots that
// share size, display value, depth and readers.
struct STextureRow
{
    TF family;
    const char* prefix; // the file name up to its number
    int digits;         // 0: a single file without a number
    // Number of files in the run; the file at position i takes slot firstSlot + i.
    int count;
    int firstSlot;
    // A width and height of 0 mean the size differs per file and comes from texturePuzzleSizes by
    // position.
    int width;
    int height;
    int value;
    bool to8Bit;
    // Rows that list fewer than three kernels leave the rest null through aggregate
    // initialisation; readBy and the kernel index skip those.
    std::array<const char*, 3> kernels;
    const char* kind;
    bool ours;
};

// The puzzle row's sizes, one per file.
constexpr int texturePuzzleSizes[7][2] = {{1024, 768}, {768, 1024}, {512, 512}, {1024, 1024},
                                   {1024, 768}, {768, 1024}, {512, 512}};

// Rows are grouped by family in enum order, but slots do not rise within a family, and one slot
// can belong to two families: 2d_paper and an_paper both start at 18.
const STextureRow textureRows[] = {
    {TF::TwoD, "2d_structure", 0, 1, 2, 993, 993, 0, false, {"MP_calcPixelGlasStruct"}, "glass", false},
    {TF::TwoD, "2d_cubes", 0, 1, 3, 512, 512, 0, false, {"MP_calcPixelCubify"}, "cubes", false},
    {TF::TwoD, "2d_Fabric", 2, 7, 4, 512, 512, 0, true, {"MP_calcPixelStructureCloth"}, "fabric", false},
    {TF::TwoD, "2d_crack", 2, 7, 11, 512, 512, 0, true, {"MP_calcPixelStructureCrack"}, "crack", false},
    {TF::TwoD, "2d_paper", 2, 7, 18, 512, 512, 0, true, {"MP_calcPixelStructurePaper"}, "paper", false},
    {TF::TwoD, "2d_metal", 2, 7, 25, 512, 512, 0, true, {"MP_calcPixelStructureMetal"}, "metal", false},
    {TF::TwoD, "2d_puzzle", 1, 7, 33, 0, 0, 0, true, {"MP_calcPixelStructurePuzzle"}, "puzzle", false},
    {TF::TwoD, "2d_bubble", 1, 6, 40, 128, 128, 0, false, {"MP_calcPixelAirBubbles", "MP_calcPixelSoapBubbles"},
     "bubble", false},
    {TF::TwoD, "2d_linen", 2, 7, 46, 512, 512, 0, true, {"MP_calcPixelStructureLinen"}, "linen", false},
    {TF::TwoD, "2d_wave", 2, 4, 400, 1024, 1024, 0, true, {"MP_calcPixelStructureWave"}, "wave", false},
    {TF::TwoD, "2d_pbrush", 2, 32, 440, 64, 64, 0, false, {"MP_calcPixelPaintbrush"}, "brush", false},
    {TF::TwoD, "2d_chalk", 2, 4, 510, 512, 512, 1, true, {"MP_calcPixelChalkPaint"}, "chalk", false},
    {TF::TwoD, "2d_theme", 2, 4, 540, 384, 384, 1, false, {"MP_calcPixelThemeMosaik"}, "theme", false},
    {TF::TwoD, "2d_Aquarell", 2, 16, 770, 128, 128, 0, false, {"MP_calcPixelAquaPaintbrush"}, "aquarell", false},
    {TF::TwoD, "2d_harmonic", 2, 30, 950, 50, 50, 1, false, {"MP_calcPixelColorHarmonic"}, "harmonic", false},
    {TF::Cd0, "cd0_flag", 2, 32, 360, 1024, 768, 1, true, {"MP_calcPixelFlags"}, "flag", false},
    {TF::Cd0, "cd0_motiv_", 2, 10, 420, 1024, 768, 1, true, {"MP_calcPixelMotiv"}, "motif", false},
    {TF::Cd2, "cd2_hwmotiv", 2, 18, 480, 1024, 1024, 1, true, {"MP_calcPixelHWMotiv"}, "hwmotif", false},
    {TF::An, "an_paper", 2, 7, 18, 512, 512, 0, true, {"MP_calcPixelStructurePaper"}, "paper", false},
    {TF::An, "an_lierr", 2, 10, 680, 1024, 1024, 1, true, {"MP_calcPixelFaultExposure"}, "lierr", false},
    {TF::An, "an_stone", 2, 28, 200, 512, 512, 0, true, {"MP_calcPixelStructureStone"}, "stone", false},
    {TF::An, "an_Staub", 2, 7, 61, 512, 512, 0, false, {"MP_calcPixelStructureDust"}, "dust", false},
    {TF::An, "an_Bokeh", 2, 32, 68, 64, 64, 0, false, {"MP_calcPixelBokehBlur"}, "bokeh", false},
    {TF::An, "an_light", 2, 30, 110, 512, 512, 1, false, {"MP_calcPixelStructureLight"}, "lightleak", false},
    {TF::An, "an_tone", 2, 32, 140, 128, 128, 1, false, {"MP_calcPixelStructureTone"}, "tone", false},
    {TF::An, "an_vignette", 2, 21, 240, 320, 320, 1, true, {"MP_calcPixelStructureVignette"}, "vignette", false},
    {TF::An, "an_double", 2, 12, 280, 768, 768, 2, true, {"MP_calcPixelStructureDouble"}, "double", false},
    {TF::An, "an_frame", 2, 30, 300, 1024, 1024, 1, true, {"MP_calcPixelStructureFilmframe"}, "filmframe", false},
    {TF::An, "an_obscura", 2, 6, 340, 1024, 1024, 3, true, {"MP_calcPixelStructureProjection"}, "projection",
     false},
    // Ours: the grain templates of the analog grain operator's texture slider,
    // which the original library left empty so that the operator never worked.
    {TF::An, "an_grain", 2, 18, 900, 256, 256, 0, false,
     {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain", "MP_calcPixelAnalogHSLGrain"}, "grain", true},
    {TF::Nat, "nat_snow", 0, 1, 32, 576, 640, 1, false, {"MP_calcPixelSnow"}, "snow", false},
    {TF::Nat, "nat_moon", 0, 1, 1, 1000, 1000, 0, true, {"MP_calcPixelMoon"}, "moon", false},
    {TF::Nat, "nat_fog", 2, 8, 520, 512, 512, 1, true, {"MP_calcPixelTiltFog"}, "fog", false},
    {TF::Li, "li_glow", 2, 24, 600, 1000, 1000, 1, true, {"MP_calcPixelStructureGlow"}, "glow", false},
    {TF::Li, "li_border", 2, 24, 630, 1000, 1000, 1, true, {"MP_calcPixelLightBorder"}, "lightborder", false},
    {TF::Li, "li_bokeh", 2, 18, 660, 64, 64, 0, false, {"MP_calcPixelBokehLight"}, "bokeh", false},
    {TF::Li, "li_lierr", 2, 10, 680, 1024, 1024, 1, true, {"MP_calcPixelFaultExposure"}, "lierr", false},
    {TF::Li, "li_firework", 2, 18, 720, 512, 512, 1, true, {"MP_calcPixelStructureFirework"}, "firework", false},
    {TF::Li, "li_spot", 2, 24, 740, 600, 600, 1, true, {"MP_calcPixelStructureSpot"}, "spot", false},
    {TF::Li, "li_window", 2, 10, 790, 1000, 1000, 1, true, {"MP_calcPixelLightWindow"}, "window", false},
    {TF::Li, "li_laser", 2, 12, 930, 1000, 1000, 1, true, {"MP_calcPixelStructureLaser"}, "laser", false},
};

std::vector<STextureEntry> expandRows()
{
    std::vector<STextureEntry> table;
    for (const STextureRow& row : textureRows) {
        for (int i = 0; i < row.count; ++i) {
            STextureEntry e;
            QString name = QString::fromLatin1(row.prefix);
            // Example: 2d_Fabric, with two digits, seven files and first slot 4, gives
            // 2d_Fabric01.dat to 2d_Fabric07.dat on slots 4 to 10. A row with 0 digits gives one
            // file named by its prefix alone.
            if (row.digits > 0)
                name += QStringLiteral("%1").arg(i + 1, row.digits, 10, QLatin1Char('0'));
            e.fileName = name + QStringLiteral(".dat");
            e.slot = row.firstSlot + i;
            // Only the puzzle row has size 0, so its position picks the size: 2d_puzzle3 (i = 2)
            // is 512 x 512.
            e.width = row.width > 0 ? row.width : texturePuzzleSizes[i][0];
            e.height = row.height > 0 ? row.height : texturePuzzleSizes[i][1];
            e.value = row.value;
            e.to8Bit = row.to8Bit;
            e.family = row.family;
            e.kernels = row.kernels;
            e.ours = row.ours;
            e.kind = row.kind;
            // The variant restarts at 0 for each row.
            e.variant = i;
            table.push_back(e);
        }
    }
    return table;
}
} // namespace

QString STextureEntry::stem() const
{
    QString s = fileName;
    // Example: 2d_Fabric01.dat gives 2d_Fabric01.
    return s.remove(QStringLiteral(".dat"));
}

bool STextureEntry::readBy(const char* kernel) const
{
    // A null argument or a null slot in the array never matches. Names are compared by content,
    // not by pointer.
    for (const char* k : kernels)
        if (k && kernel && std::strcmp(k, kernel) == 0)
            return true;
    return false;
}

const std::vector<STextureEntry>& TextureTable()
{
    // Built on the first call; C++ initialises a function-local static once, even with concurrent
    // callers.
    static const std::vector<STextureEntry> table = expandRows();
    return table;
}

std::vector<const STextureEntry*> TextureFamilyEntries(ETextureFamily family)
{
    std::vector<const STextureEntry*> out;
    // A linear scan of the whole table. The pointers stay valid because the table is never
    // rebuilt.
    for (const STextureEntry& e : TextureTable())
        if (e.family == family)
            out.push_back(&e);
    return out;
}

const std::vector<const STextureEntry*>& TextureEntriesOfKernel(const char* kernel)
{
    // Looked up before every post-processing run, so indexed once.
    static const std::map<std::string, std::vector<const STextureEntry*>, std::less<>> byKernel = [] {
        // std::less<> lets find take the string_view below without building a std::string. An
        // entry read by two kernels, such as each 2d_bubble file, is listed under both.
        std::map<std::string, std::vector<const STextureEntry*>, std::less<>> m;
        for (const STextureEntry& e : TextureTable())
            for (const char* k : e.kernels)
                if (k)
                    m[k].push_back(&e);
        return m;
    }();
    // A null or unknown kernel gets this static empty list, so the returned reference never
    // dangles.
    static const std::vector<const STextureEntry*> none;
    // Example: MP_calcPixelStructurePaper yields 14 entries, the seven 2d_paper files and then the
    // seven an_paper ones, both on slots 18 to 24.
    const auto it = kernel ? byKernel.find(std::string_view(kernel)) : byKernel.end();
    return it == byKernel.end() ? none : it->second;
}

std::vector<int> TextureFamilyFixedSlots(ETextureFamily family)
{
    // These are the slots the table gives to 2d_structure (2), 2d_cubes (3) and the six 2d_bubble
    // files (40 to 45), and to nat_snow (32) and nat_moon (1).
    switch (family) {
    case ETextureFamily::TwoD:
        return {2, 3, 40, 41, 42, 43, 44, 45};
    case ETextureFamily::Nat:
        return {32, 1};
    default:
        return {};
    }
}
