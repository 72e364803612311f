// The texture structures in the compiled-in operator catalogue (one entry
// each, slots in record order, the sliders' ranges and defaults, the spline
// presets, the kernel table's spline and area-mask slots), and the light
// overlays on the OpenCL CPU device, which computes them with the CPU
// driver's bytes.
#include "KernelRecordBuilder.h"
#include "OpenCLDeviceFixture.h"
#include "OperatorCatalogue.h"
#include "PixelTestSupport.h"
#include "TextureSlotFixture.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Holds the expected attributes of one slider element, as the strings the catalogue stores. The
// defaults "1" and "0" for visible and grating are what most sliders carry, so an entry spells out
// only the sliders that differ.
struct Slider
{
    const char* name;
    const char* min;
    const char* max;
    const char* def;
    const char* visible = "1";
    const char* grating = "0";
    const char* low = nullptr; // checked where given
    const char* high = nullptr;
};

// Describes the expected shape of one operator. tags lists every element in order. sliders covers
// only the leading elements, because in every tags list below the sliders come first. splineSlot
// and geometrySlot are compared with the kernel table's own indices.
struct Entry
{
    const char* kernel;
    const char* name;
    std::vector<std::string> tags;
    std::vector<Slider> sliders; // in record order
    const char* splinePreset;
    // splineSlot serves two purposes: it indexes the spline element in elements, and it is the
    // value MP_getSplineParamIndex must return. -1 means the kernel has no spline, so the spline
    // check is skipped.
    int splineSlot, geometrySlot;
    const char* type = "artwork";
    // With the default of -1 the position check is skipped. Otherwise positionX and positionY are
    // compared as strings, for example "0.5".
    int positionSlot = -1;
    const char* positionX = nullptr;
    const char* positionY = nullptr;
    const char* positionName = "Position";
};

// The layout shared by the three frame-style kernels: seven sliders at 0..6, the spline at 7, the
// combo at 8 and the geometry at 9. This matches the splineSlot 7 and geometrySlot 9 given in
// their entries.
const std::vector<std::string> frameTags = {"slider", "slider", "slider", "slider", "slider",
                                            "slider", "slider", "spline", "combo",  "geometry"};

// Builds the seven sliders the frame kernels share. Only the "Typ" range, the "Größe" maximum and
// the defaults of "Intensität" and "Aura" vary between kernels.
std::vector<Slider> frameSliders(const char* first, const char* last, const char* sizeMax, const char* intensity,
                                 const char* aura)
{
    // For each kernel the "Typ" minimum equals the texture slot the device test below fills, for
    // example 630 for the light border. "Winkel" is the only slider here with a grating of "90".
    return {{"Typ", first, last, "0.00"},
            {"Größe", "100", sizeMax, "0.00"},
            {"Winkel", "0", "360", "0.00", "1", "90"},
            {"Intensität", "1", "100", intensity},
            {"Aura", "1", "100", aura},
            {"Farbton", "-180", "180", "0.5"},
            {"Sättigung", "-100", "100", "0.5"}};
}

// Looks up the kernel by name and checks the following in order: exactly one catalogue entry; the
// name, type and version attributes; agreement with the kernel table on the spline and geometry
// indices; the element tags; then each slider by position. The ASSERTs return only from this
// helper, so the caller's loop still checks the remaining entries.
void checkEntry(const std::map<std::string, CatalogueOperator>& ops, const Entry& e)
{
    // Several entries are checked in one test, so every failure message carries the kernel's name.
    SCOPED_TRACE(e.kernel);
    const auto it = ops.find(e.kernel);
    ASSERT_NE(it, ops.end());
    const CatalogueOperator& op = it->second;
    // entries counts how often the kernel appears in the catalogue, so 1 rules out duplicates.
    EXPECT_EQ(op.entries, 1);
    EXPECT_EQ(op.attributes.at("name"), e.name);
    EXPECT_EQ(op.attributes.at("type"), e.type);
    EXPECT_EQ(op.attributes.at("version"), "14");
    // The kernel must also be registered in the kernel table, not just listed in the catalogue.
    ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);
    EXPECT_EQ(MP_getSplineParamIndex(e.kernel), e.splineSlot);
    EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), e.geometrySlot);
    // The size has to match first: the loops below index elements by slider position, by
    // splineSlot and by positionSlot.
    ASSERT_EQ(op.elements.size(), e.tags.size());
    for (size_t i = 0; i < e.tags.size(); ++i)
        EXPECT_EQ(op.elements[i].tag, e.tags[i]) << i;
    // at() throws when an attribute is missing, and gtest reports that as a failure of the test.
    for (size_t i = 0; i < e.sliders.size(); ++i) {
        const auto& a = op.elements[i].attributes;
        const Slider& s = e.sliders[i];
        EXPECT_EQ(a.at("name"), s.name) << i;
        EXPECT_EQ(a.at("min"), s.min) << s.name;
        EXPECT_EQ(a.at("max"), s.max) << s.name;
        EXPECT_EQ(a.at("default"), s.def) << s.name;
        EXPECT_EQ(a.at("visible"), s.visible) << s.name;
        EXPECT_EQ(a.at("grating"), s.grating) << s.name;
    }
    // The labels at the ends of the slider are compared only for sliders that give them, such as
    // "grob"/"fein".
    for (size_t i = 0; i < e.sliders.size(); ++i) {
        const Slider& s = e.sliders[i];
        if (s.low) {
            EXPECT_EQ(op.elements[i].attributes.at("low"), s.low) << s.name;
        }
        if (s.high) {
            EXPECT_EQ(op.elements[i].attributes.at("high"), s.high) << s.name;
        }
    }
    // Every spline checked here must be named "Maskierung" with category "1". Only the preset
    // differs between kernels, "1" or "8".
    if (e.splineSlot >= 0) {
        const auto& spline = op.elements[size_t(e.splineSlot)].attributes;
        EXPECT_EQ(spline.at("name"), "Maskierung");
        EXPECT_EQ(spline.at("category"), "1");
        EXPECT_EQ(spline.at("default"), e.splinePreset);
    }
    // Checks the position picker's name and its default point.
    if (e.positionSlot >= 0) {
        const auto& pos = op.elements[size_t(e.positionSlot)].attributes;
        EXPECT_EQ(pos.at("name"), e.positionName);
        EXPECT_EQ(pos.at("x"), e.positionX);
        EXPECT_EQ(pos.at("y"), e.positionY);
    }
}

} // namespace

// Covers the five light overlays. The three frame kernels share tags and slider layout. The window
// has only five sliders, so its spline sits at 5 and its geometry at 7. The glow puts a position
// element at 6, between the sliders and the spline.
TEST(LightCatalogue, LightOverlayEntries)
{
    const auto ops = readCatalogue();
    const Entry entries[] = {
        {"MP_calcPixelLightBorder", "Lichtrahmen", frameTags, frameSliders("630", "653", "150", "0.75", "0.5"), "1",
         7, 9},
        {"MP_calcPixelStructureLaser", "Struktur (Laser)", frameTags,
         frameSliders("930", "941", "200", "0.50", "0.15"), "8", 7, 9},
        {"MP_calcPixelFaultExposure", "Belichtungsfehler", frameTags,
         frameSliders("680", "689", "150", "0.40", "0.1"), "8", 7, 9},
        {"MP_calcPixelLightWindow",
         "Lichtfenster",
         {"slider", "slider", "slider", "slider", "slider", "spline", "combo", "geometry"},
         {{"Typ", "790", "799", "0.00"},
          {"Größe", "100", "200", "0.00"},
          {"Winkel", "0", "360", "0.00", "1", "90"},
          {"Intensität", "1", "100", "0.25"},
          {"Aura", "1", "100", "0.0", "0"}},
         "1",
         5,
         7},
        {"MP_calcPixelStructureGlow",
         "Struktur (Glow)",
         {"slider", "slider", "slider", "slider", "slider", "slider", "position", "spline", "combo", "geometry"},
         {{"Typ", "600", "623", "0.00"},
          {"Größe", "0", "100", "0.25"},
          {"Winkel", "-180", "180", "0.50"},
          {"Intensität", "1", "100", "0.75"},
          {"Farbton", "-180", "180", "0.5"},
          {"Sättigung", "-100", "100", "0.5"}},
         "1",
         7,
         9,
         "artwork",
         6,
         "0.5",
         "0.5"},
    };
    for (const Entry& e : entries)
        checkEntry(ops, e);
}

// Spot, firework and dust have no spline (nullptr preset, slot -1), so for them only the position
// and geometry are checked. The spot also carries a colour element at 6.
TEST(LightCatalogue, SpotFireworkToningLightDoubleAndDustEntries)
{
    const auto ops = readCatalogue();
    const Entry entries[] = {
        {"MP_calcPixelStructureSpot",
         "Struktur (Spot)",
         {"slider", "slider", "slider", "slider", "slider", "position", "color", "combo", "geometry"},
         {{"Typ", "740", "763", "0.00"},
          {"Größe", "0", "100", "0.50"},
          {"Winkel", "-180", "180", "0.50"},
          {"Intensität", "1", "100", "0.5"},
          {"Schärfe", "0", "100", "0.5"}},
         nullptr,
         -1,
         8,
         "artwork",
         5,
         "0.5",
         "0.25"},
        {"MP_calcPixelStructureFirework",
         "Struktur (Feuerwerk)",
         {"slider", "slider", "slider", "slider", "slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "720", "737", "0.00"},
          {"Größe", "0", "100", "0.50"},
          {"Winkel", "-180", "180", "0.50"},
          {"Intensität", "1", "100", "0.5"},
          {"Farbton", "-180", "180", "0.5"},
          {"Sättigung", "-100", "100", "0.5"},
          {"Zufall", "1", "1000", "0.5"}},
         nullptr,
         -1,
         9,
         "artwork",
         7,
         "0.5",
         "0.25"},
        {"MP_calcPixelStructureTone",
         "Struktur (Tonung)",
         {"slider", "slider", "slider", "slider", "slider", "slider", "slider", "spline", "combo", "geometry"},
         {{"Typ", "140", "171", "0.00"},
          {"Intensität", "0", "100", "0.50"},
          {"Winkel", "-180", "180", "0.50"},
          {"Farbton", "-180", "180", "0.5"},
          {"Sättigung", "-100", "100", "0.5"},
          {"Schatten", "0", "100", "0.10", "1", "0", "tief", "bleichen"},
          {"Lichter", "0", "100", "0.10", "1", "0", "hell", "bleichen"}},
         "1",
         7,
         9,
         "exposure"},
        {"MP_calcPixelStructureLight",
         "Struktur (Licht)",
         {"slider", "slider", "slider", "slider", "position", "spline", "combo", "geometry"},
         {{"Typ", "110", "139", "0.00"},
          {"Intensität", "0", "100", "0.50"},
          {"Farbton", "-180", "180", "0.5"},
          {"Sättigung", "-100", "100", "0.5"}},
         "1",
         5,
         7,
         "exposure",
         4,
         "0.5",
         "0.5"},
        {"MP_calcPixelStructureDouble",
         "Struktur (Doppelbelichtung)",
         {"slider", "slider", "slider", "slider", "position", "spline", "combo", "geometry"},
         {{"Typ", "280", "291", "0.00"},
          {"Intensität", "0", "100", "0.50"},
          {"Kontrast", "-100", "100", "0.5"},
          {"Sättigung", "-100", "100", "0.5"}},
         "1",
         5,
         7,
         "exposure",
         4,
         "0.5",
         "0.5"},
        {"MP_calcPixelStructureDust",
         "Struktur (Staub)",
         {"slider", "slider", "slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "61", "67", "0.00"},
          {"Dichte", "1", "100", "0.40"},
          {"Größe", "0", "100", "0.25"},
          {"Intensität", "-100", "100", "0.90", "1", "0", "weiß", "schwarz"},
          {"Zufall", "0", "1000", "0.50"}},
         nullptr,
         -1,
         7,
         "exposure",
         5,
         "0.5",
         "0.5"},
    };
    for (const Entry& e : entries)
        checkEntry(ops, e);
}

// Covers the surface structures. Repeated sliders are defined once and reused, and cloth, crack
// and linen differ only in name and "Typ" range.
TEST(LightCatalogue, SurfaceStructureEntries)
{
    const auto ops = readCatalogue();
    // Shared sliders with their end labels, reused by several entries below.
    const Slider fineness{"Feinheit", "1", "100", "0.10", "1", "0", "grob", "fein"};
    const Slider embossing{"Prägung", "0", "100", "0.50", "1", "0", "gering", "hoch"};
    const Slider blur{"Unschärfe", "0", "100", "0.25", "1", "0", "gering", "hoch"};
    const std::vector<std::string> clothTags = {"slider", "slider", "slider", "slider", "combo", "geometry"};
    // Builds an entry with no spline, the geometry at 5, type "exposure" and no position check
    // (positionSlot keeps -1).
    auto cloth = [&](const char* kernel, const char* name, const char* first, const char* last) {
        return Entry{kernel, name, clothTags, {{"Typ", first, last, "0.00"}, fineness, embossing, blur}, nullptr, -1, 5,
                     "exposure"};
    };
    const Entry entries[] = {
        cloth("MP_calcPixelStructureCloth", "Struktur (Stoffe)", "4", "10"),
        cloth("MP_calcPixelStructureCrack", "Struktur (Risse)", "11", "17"),
        cloth("MP_calcPixelStructureLinen", "Struktur (Leinen)", "46", "52"),
        {"MP_calcPixelStructureStone",
         "Struktur (Stein)",
         {"slider", "slider", "slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "200", "227", "0.00"},
          {"Feinheit", "1", "100", "0.25"},
          embossing,
          blur,
          {"Winkel", "0", "180", "0.00", "1", "90"}},
         nullptr,
         -1,
         7,
         "exposure",
         5,
         "0.5",
         "0.5"},
        {"MP_calcPixelStructurePaper",
         "Struktur (Papier)",
         {"slider", "slider", "slider", "color", "combo", "geometry"},
         {{"Typ", "18", "24", "0.00"}, fineness, embossing},
         nullptr,
         -1,
         5,
         "exposure"},
        {"MP_calcPixelStructureMetal",
         "Struktur (Metalle)",
         {"slider", "slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "25", "31", "0.00"}, fineness, embossing, blur},
         nullptr,
         -1,
         6,
         "exposure",
         4,
         "0.75",
         "0.25",
         "Lichtquelle"},
        {"MP_calcPixelStructureWave",
         "Struktur (Wellen)",
         {"slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "400", "403", "0.00"}, embossing, {"Unschärfe", "0", "100", "0.50"}},
         nullptr,
         -1,
         5,
         "exposure",
         3,
         "0.75",
         "0.25",
         "Lichtquelle"},
        {"MP_calcPixelStructurePuzzle",
         "Struktur (Puzzle)",
         {"slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "33", "39", "0.00"}, {"Feinheit", "100", "400", "0.00", "1", "0", "1:1", "fein"}, embossing},
         nullptr,
         -1,
         5,
         "exposure",
         3,
         "0.9",
         "0.1",
         "Lichtquelle"},
        {"MP_calcPixelStructureFilmframe",
         "Struktur (Filmrahmen)",
         {"slider", "slider", "combo", "geometry"},
         {{"Typ", "300", "329", "0.00"}, {"Intensität", "0", "100", "0.70", "1", "0", "gering", "hoch"}},
         nullptr,
         -1,
         3,
         "artwork"},
        {"MP_calcPixelStructureProjection",
         "Struktur (Projektion)",
         {"slider", "slider", "slider", "slider", "combo", "geometry"},
         {{"Typ", "340", "345", "0.00"},
          {"Belichtung", "1", "120", "0.498", "1", "0", "kurz", "lang"},
          {"Perspektive", "0", "100", "0.70", "1", "0", "gering", "hoch"},
          {"Spiegelung", "0", "1", "1.00", "1", "1", "aus", "an"}},
         nullptr,
         -1,
         5,
         "exposure"},
        {"MP_calcPixelStructureVignette",
         "Struktur (Vignette)",
         {"slider", "slider", "slider", "position", "combo", "geometry"},
         {{"Typ", "240", "260", "0.00"},
          {"Vignette", "-100", "100", "0.75", "1", "0", "hell", "dunkel"},
          {"Rundung", "0", "100", "0.00", "1", "0", "normal", "hoch"}},
         nullptr,
         -1,
         5,
         "exposure",
         3,
         "0.5",
         "0.5"},
    };
    for (const Entry& e : entries)
        checkEntry(ops, e);
    // The light pickers are of type 1.
    for (const char* k : {"MP_calcPixelStructureMetal", "MP_calcPixelStructureWave", "MP_calcPixelStructurePuzzle"})
        for (const CatalogueElement& el : ops.at(k).elements)
            if (el.tag == "position") {
                // checkEntry compares only name, x and y, so the picker's type is checked here on
                // its own.
                EXPECT_EQ(el.attributes.at("name"), "Lichtquelle") << k;
                EXPECT_EQ(el.attributes.at("type"), "1") << k;
            }
    // The micro-structure has no operator, but the kernel table knows it.
    EXPECT_EQ(ops.count("MP_calcPixelAddMicroStructure"), 0u);
    // The kernel table still knows this kernel, with its geometry at slot 10, even though the
    // catalogue has no entry for it.
    ASSERT_NE(MP_FindKernelInfo("MP_calcPixelAddMicroStructure"), nullptr);
    EXPECT_EQ(MP_getGeometryParamIndex("MP_calcPixelAddMicroStructure"), 10);
}

using LightOverlayDevice = DeviceTest;

// For each light overlay: fills its texture slot, builds a record with sliders, a spline curve, a
// combo and an area mask, runs it once through the device manager and once directly on the CPU,
// and expects identical bytes.
TEST_F(LightOverlayDevice, DeviceModeRunsTheCpuDriver)
{
    const int w = 57, h = 41;
    const Image src = noiseRGB48(w, h, 32);
    struct Case
    {
        const char* kernel;
        // slot is the texture slot to fill. splineSlot and comboSlot are record indices, and the
        // mask set goes into comboSlot + 1.
        int slot, splineSlot, comboSlot;
    };
    const Case cases[] = {{"MP_calcPixelLightBorder", 630, 7, 8},
                          {"MP_calcPixelStructureLaser", 930, 7, 8},
                          {"MP_calcPixelFaultExposure", 680, 7, 8},
                          {"MP_calcPixelLightWindow", 790, 5, 6},
                          {"MP_calcPixelStructureGlow", 600, 7, 8}};
    for (const Case& c : cases) {
        // A 24 x 20 texture with 3 bytes per texel, scoped to one pass of the loop.
        TestTextureSlot texture(c.slot, 24, 20, 3);
        RecordBuilder b;
        b.lumWeights(0.299f, 0.587f, 0.114f).slider(1, 0.3f).slider(2, 0.5f).slider(3, 0.7f).slider(4, 0.4f);
        // Six interleaved points of the spline, written straight into the record's spline slot.
        const float curve[12] = {0.0f, 0.2f, 0.3f, 0.5f, 0.5f, 0.7f, 0.7f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f};
        std::copy(curve, curve + 12, b.record().p[c.splineSlot]);
        if (c.splineSlot == 7)
            b.position(6, 0.5f, 0.5f);
        // Layer type 12 at opacity 80 in the combo, with default mask values in the slot that
        // follows it.
        b.combo(c.comboSlot, 12.0f, 80.0f).maskSet(c.comboSlot + 1, 0, MaskSetValues());
        MP_Params& p = b.record();
        // The two destinations start out filled with different values (1 and 2), so equal results
        // show that both runs wrote every sample.
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(c.kernel, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << c.kernel;
        // After the device run the reported calc mode is CPU.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.kernel;
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(c.kernel, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(device, cpu) << c.kernel;
        // Guards against a pass where both paths simply copy the source.
        EXPECT_NE(device, src) << c.kernel;
    }
}
