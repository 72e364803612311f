// The catalogue entries of the bilateral window denoise operators: one entry
// per kernel, sliders, spline, layer and area masks in record order, and the
// kernel table's spline and mask slots that match them.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

// Walks each of the three denoise kernels through the parsed catalogue and checks its operator
// attributes, its five elements in record order and the kernel table's spline and geometry
// indices. Because ASSERT inside the loop returns from the whole test, a missing kernel ends the
// test rather than skipping to the next entry.
TEST(DenoiseWindowCatalogue, EntriesInRecordOrder)
{
    const auto ops = readCatalogue();
    struct Slider
    {
        // All slider fields are strings because the catalogue attributes are compared as text, and
        // def holds the expected default, for example "0.5" for the colour-cloud radius.
        const char* visible, *name, *low, *high, *unit, *min, *max, *def;
    };
    struct Entry
    {
        const char* kernel;
        const char* name;
        const char* version;
        Slider radius, strength;
    };
    // Only the colour denoise has version "14" and a radius range ending at 15 px; the other two
    // run the radius up to 500 px. Only the colour-cloud radius slider is visible.
    const Entry entries[] = {
        {"MP_calcPixelColorClouds", "Entrauschen Farbwolken", "0",
         {"1", "Radius", "gering", "hoch", "px", "1", "500", "0.5"},
         {"1", "Stärke", "schwach", "stark", "‰", "0", "1000", "0.5"}},
        {"MP_calcPixelDeNoiseBanding", "Entrauschen (Banding)", "0",
         {"0", "Radius", "gering", "hoch", "px", "1", "500", "1.0"},
         {"1", "Intensität", "schwach", "stark", "%", "0", "100", "0.5"}},
        {"MP_calcPixelDeNoiseColor", "Entrauschen (Farbe)", "14",
         {"0", "Radius", "gering", "hoch", "px", "1", "15", "1.0"},
         {"1", "Intensität", "schwach", "stark", "%", "0", "100", "1.0"}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "enhance");
        EXPECT_EQ(op.attributes.at("version"), e.version);
        EXPECT_EQ(op.attributes.at("pano"), "1");
        // The catalogue name must also resolve in the kernel table, and a null result ends the
        // test before any element is indexed.
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);
        // Exactly five elements are expected: two sliders, the spline at 2, a combo at 3 and the
        // geometry at 4.
        ASSERT_EQ(op.elements.size(), 5u);
        // Pointers let one set of attribute checks serve both sliders; slot 0 is the radius, so
        // only it must carry isradius "1".
        const Slider* sliders[2] = {&e.radius, &e.strength};
        for (size_t i = 0; i < 2; ++i) {
            const Slider& s = *sliders[i];
            const auto& a = op.elements[i].attributes;
            EXPECT_EQ(op.elements[i].tag, "slider");
            EXPECT_EQ(a.at("visible"), s.visible);
            EXPECT_EQ(a.at("isradius"), i == 0 ? "1" : "0");
            EXPECT_EQ(a.at("name"), s.name);
            EXPECT_EQ(a.at("low"), s.low);
            EXPECT_EQ(a.at("high"), s.high);
            EXPECT_EQ(a.at("unit"), s.unit);
            EXPECT_EQ(a.at("min"), s.min);
            EXPECT_EQ(a.at("max"), s.max);
            EXPECT_EQ(a.at("default"), s.def);
        }
        EXPECT_EQ(op.elements[2].tag, "spline");
        EXPECT_EQ(op.elements[2].attributes.at("name"), "Maskierung");
        EXPECT_EQ(op.elements[2].attributes.at("category"), "1");
        EXPECT_EQ(op.elements[2].attributes.at("default"), "1");
        EXPECT_EQ(op.elements[3].tag, "combo");
        EXPECT_EQ(op.elements[4].tag, "geometry");
        // The table's parameter indices must match the positions of the spline and geometry
        // elements checked above, 2 and 4.
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), 2);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), 4);
    }
}
