// The catalogue entries of veiling glare, local contour, colour contrast,
// image bloom and neon light: type, version, pano and every element's
// defaults and tool-tip key in record order.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelStandIns.h"

TEST(GlareBloomCatalogue, EntriesMatchTheirRecords)
{
    const auto ops = readCatalogue();
    struct Element
    {
        // A null field is not compared; only the tag and the tool-tip are checked for every
        // element.
        const char *tag, *name, *unit, *min, *max, *def, *tip;
    };
    struct Entry
    {
        const char *kernel, *name, *type;
        std::vector<Element> elements;
    };
    // The blend and geometry elements are identical for all five kernels, so only their tag and
    // tool-tip are checked.
    const Element combo{"combo", nullptr, nullptr, nullptr, nullptr, nullptr, "tooltip LayerEffekt Combo"};
    const Element geometry{"geometry", nullptr, nullptr, nullptr, nullptr, nullptr, "tooltip Geometry"};
    // The element order here is the record's slot order: Bildleuchten's Temperatur is element 2,
    // which is p[2][0] in the engine tests, and the 500 px radius maximum is the divisor the
    // footprint records use.
    const Entry entries[] = {
        {"MP_calcPixelVeilingGlare", "Veiling Glare", "exposure",
         {{"slider", "Radius", "px", "1", "500", "0.75", "tooltip LI VeilGlare Radius"},
          {"slider", "Stärke", "%", "0", "100", "0.50", "tooltip LI VeilGlare Stärke"},
          {"spline", "Maskierung", nullptr, nullptr, nullptr, "1", "tooltip LI VeilGlare Maskierung"}, combo, geometry}},
        {"MP_calcPixelLocalContour", "Local Contour", "exposure",
         {{"slider", "Radius", "px", "1", "500", "0.2", "tooltip LI LocalContour Radius"},
          {"slider", "Stärke", "%", "-100", "100", "0.75", "tooltip LI LocalContour Stärke"},
          {"spline", "Maskierung", nullptr, nullptr, nullptr, "1", "tooltip LI LocalContour Maskierung"}, combo,
          geometry}},
        {"MP_calcPixelColorContrast", "Color Contrast", "color",
         {{"slider", "Radius", "px", "1", "500", "0.5", "tooltip CO ColorContrast Radius"},
          {"slider", "Stärke", "%", "-100", "300", "0.50", "tooltip CO ColorContrast Stärke"},
          {"spline", "Maskierung", nullptr, nullptr, nullptr, "1", "tooltip CO ColorContrast Maskierung"}, combo,
          geometry}},
        {"MP_calcPixelImageBloom", "Bildleuchten", "smooth",
         {{"slider", "Radius", "px", "0", "500", "0.5", "tooltip CO Bloom Radius"},
          {"slider", "Stärke", "%", "0", "100", "0.5", "tooltip CO Bloom Stärke"},
          {"slider", "Temperatur", "K", "1000", "14500", "0.387097", "tooltip CO Bloom Temperatur"},
          {"spline", "Maskierung", nullptr, nullptr, nullptr, "1", "tooltip CO Bloom Maskierung"}, combo, geometry}},
        {"MP_calcPixelNeonLight", "Neon Leuchten", "smooth",
         {{"slider", "Stärke", "%", "0", "100", "0.5", "tooltip SM NeonLight Intensity"},
          {"slider", "Weichheit", "%", "0", "100", "0.5", "tooltip SM NeonLight Softness"},
          {"slider", "Abdunkeln", "%", "0", "100", "0.1", "tooltip SM NeonLight Abdunkeln"},
          {"color", "Farbton", nullptr, nullptr, nullptr, nullptr, "tooltip SM NeonLight Farbton"}, combo, geometry}},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        EXPECT_FALSE(MP_IsKernelStandIn(e.kernel));
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        // Each kernel must appear in the catalogue once, with version 0 and panorama support.
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), e.type);
        EXPECT_EQ(op.attributes.at("version"), "0");
        EXPECT_EQ(op.attributes.at("pano"), "1");
        // The element count is compared first, so a missing or extra element fails before any
        // attribute is looked up by index.
        ASSERT_EQ(op.elements.size(), e.elements.size());
        for (size_t i = 0; i < e.elements.size(); ++i) {
            const Element& x = e.elements[i];
            const auto& a = op.elements[i].attributes;
            EXPECT_EQ(op.elements[i].tag, x.tag) << i;
            EXPECT_EQ(a.at("tooltip"), x.tip) << i;
            const std::pair<const char*, const char*> values[] = {
                {"name", x.name}, {"unit", x.unit}, {"min", x.min}, {"max", x.max}, {"default", x.def}};
            for (const auto& [key, value] : values) {
                if (value) {
                    EXPECT_EQ(a.at(key), value) << i << " " << key;
                }
            }
        }
    }
    const auto neon = ops.find("MP_calcPixelNeonLight");
    ASSERT_NE(neon, ops.end());
    // Element 3 of Neon Leuchten is the Farbton colour; its r, g and b defaults are the 1.0 / 0.2
    // / 0.2 that neonRecord uses.
    const auto& tone = neon->second.elements[3].attributes;
    EXPECT_EQ(tone.at("r"), "1.0");
    EXPECT_EQ(tone.at("g"), "0.2");
    EXPECT_EQ(tone.at("b"), "0.2");
}
