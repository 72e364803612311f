// The light overlays in the compiled-in operator catalogue (one entry each,
// slots in record order, the sliders' ranges and defaults, the spline
// presets, the kernel table's spline and area-mask slots) and on the OpenCL
// CPU device, which computes them with the CPU driver's bytes.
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

// Checks the five light-overlay operators two ways: the first test compares each compiled-in
// catalogue record and kernel-table entry against the expected-value tables built from Slider and
// Entry, and the second runs each kernel through the device manager and through
// MP_CalcKernelByName on the same input and parameter record, then compares the two outputs.
// Slider holds one slider's expected attribute strings in catalogue order, and Entry bundles those
// with the kernel name, element tags, spline preset and the two slots the kernel table should
// report. frameSliders and frameTags hold the layout shared by the three frame-style overlays.
struct Slider
{
    const char* name;
    const char* min;
    const char* max;
    const char* def;
    // Most sliders are visible and ungrated, so only the exceptions (Winkel's grating, the light
    // window's hidden Aura) pass these fields.
    const char* visible = "1";
    const char* grating = "0";
};

struct Entry
{
    const char* kernel;
    const char* name;
    // Tags for every element, sliders first, so its length is the exact element count asserted
    // below.
    std::vector<std::string> tags;
    std::vector<Slider> sliders; // in record order
    const char* splinePreset;
    // Zero-based element indices; the spline index is also used below to look up the catalogue
    // element.
    int splineSlot, geometrySlot;
};

const std::vector<std::string> frameTags = {"slider", "slider", "slider", "slider", "slider",
                                            "slider", "slider", "spline", "combo",  "geometry"};

// Only the Typ range, the Größe maximum and two defaults differ between the frame overlays; the
// other four sliders are identical.
std::vector<Slider> frameSliders(const char* first, const char* last, const char* sizeMax, const char* intensity,
                                 const char* aura)
{
    return {{"Typ", first, last, "0.00"},
            {"Größe", "100", sizeMax, "0.00"},
            {"Winkel", "0", "360", "0.00", "1", "90"},
            {"Intensität", "1", "100", intensity},
            {"Aura", "1", "100", aura},
            {"Farbton", "-180", "180", "0.5"},
            {"Sättigung", "-100", "100", "0.5"}};
}

} // namespace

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
         9},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        // Each kernel must appear in exactly one catalogue entry.
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "artwork");
        EXPECT_EQ(op.attributes.at("version"), "14");
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), e.splineSlot);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), e.geometrySlot);
        // Asserted rather than expected, because the loops below index op.elements and would read
        // past the end on a shorter record.
        ASSERT_EQ(op.elements.size(), e.tags.size());
        for (size_t i = 0; i < e.tags.size(); ++i)
            EXPECT_EQ(op.elements[i].tag, e.tags[i]) << i;
        // Only the leading elements are sliders, so the glow's position element at index 6 and the
        // trailing spline, combo and geometry elements are skipped here.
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
        // For example, the frame overlays report 7, and frameTags has "spline" at index 7, so the
        // table index and the record position must agree.
        const auto& spline = op.elements[size_t(e.splineSlot)].attributes;
        EXPECT_EQ(spline.at("name"), "Maskierung");
        EXPECT_EQ(spline.at("category"), "1");
        EXPECT_EQ(spline.at("default"), e.splinePreset);
        // Only the glow has a position element, checked here because it is not a slider.
        if (std::string(e.kernel) == "MP_calcPixelStructureGlow") {
            const auto& pos = op.elements[6].attributes;
            EXPECT_EQ(pos.at("name"), "Position");
            EXPECT_EQ(pos.at("x"), "0.5");
            EXPECT_EQ(pos.at("y"), "0.5");
        }
    }
}

using LightOverlayDevice = DeviceTest;

TEST_F(LightOverlayDevice, DeviceModeRunsTheCpuDriver)
{
    const int w = 57, h = 41;
    const Image src = noiseRGB48(w, h, 32);
    struct Case
    {
        const char* kernel;
        int slot, splineSlot, comboSlot;
    };
    // Each slot is the Typ minimum from the first test, and each combo slot sits right after the
    // spline slot.
    const Case cases[] = {{"MP_calcPixelLightBorder", 630, 7, 8},
                          {"MP_calcPixelStructureLaser", 930, 7, 8},
                          {"MP_calcPixelFaultExposure", 680, 7, 8},
                          {"MP_calcPixelLightWindow", 790, 5, 6},
                          {"MP_calcPixelStructureGlow", 600, 7, 8}};
    for (const Case& c : cases) {
        // Gives every kernel a texture registered at its own Typ slot.
        TestTextureSlot texture(c.slot, 24, 20, 3);
        RecordBuilder b;
        b.lumWeights(0.299f, 0.587f, 0.114f).slider(1, 0.3f).slider(2, 0.5f).slider(3, 0.7f).slider(4, 0.4f);
        const float curve[12] = {0.0f, 0.2f, 0.3f, 0.5f, 0.5f, 0.7f, 0.7f, 0.9f, 0.9f, 1.0f, 1.0f, 1.0f};
        // The same twelve curve values go straight into whichever parameter slot each kernel reads
        // its spline from.
        std::copy(curve, curve + 12, b.record().p[c.splineSlot]);
        // Spline slot 7 covers every case but the light window (5), so four kernels get a position
        // value in slot 6.
        if (c.splineSlot == 7)
            b.position(6, 0.5f, 0.5f);
        // The mask set goes one past the combo, which matches the geometry slot in the catalogue
        // (9, or 7 for the light window).
        b.combo(c.comboSlot, 12.0f, 80.0f).maskSet(c.comboSlot + 1, 0, MaskSetValues());
        MP_Params& p = b.record();
        Image device(src.size(), 1);
        ASSERT_EQ(manager->executeKernel(c.kernel, w, h, src.data(), device.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS)
            << c.kernel;
        // The device run must have gone through the CPU calculation mode, as the file header
        // describes.
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU) << c.kernel;
        Image cpu(src.size(), 2);
        ASSERT_EQ(MP_CalcKernelByName(c.kernel, w, h, src.data(), cpu.data(), 6, 6, &p, -1, 0.0f, 1.0f), MP_SUCCESS);
        // Byte equality with the direct CPU call shows that both paths produced the same pixels.
        EXPECT_EQ(device, cpu) << c.kernel;
        // Rules out a kernel that merely copies its input, which would also pass the equality
        // above.
        EXPECT_NE(device, src) << c.kernel;
    }
}
