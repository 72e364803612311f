// The gradation entries of the compiled-in operator catalogue: one entry per
// kernel, the spline, layer and area-mask slots in record order.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

TEST(GradationCatalogue, BothCurvesWithTheirSlotsInRecordOrder)
{
    // The catalogue comes back as a map keyed by kernel name, and each value holds its attributes
    // and slot elements.
    const auto ops = readCatalogue();
    struct Entry
    {
        const char* kernel;
        const char* name;
        const char* colour;
        const char* tooltip;
    };
    // Name and tooltip are the catalogue's own strings, compared as they stand; the two entries
    // differ in name, colour and tooltip.
    const Entry entries[] = {
        {"MP_calcPixelGradationLagrange", "Gradationskurve", "0", "tooltip LI Gradation spline"},
        {"MP_calcPixelLogGradationLagrange", "Gradationskurve (logarithm.)", "4", "tooltip LI LogGradation spline"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        // Each kernel appears in the catalogue once.
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "exposure");
        EXPECT_EQ(op.attributes.at("version"), "0");
        // The compiled kernel table must also know the kernel, so catalogue and table cannot drift
        // apart on the name.
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);

        // Exactly three slots, in record order: spline, combo, geometry.
        ASSERT_EQ(op.elements.size(), 3u);
        EXPECT_EQ(op.elements[0].tag, "spline");
        EXPECT_EQ(op.elements[1].tag, "combo");
        EXPECT_EQ(op.elements[2].tag, "geometry");
        // The engine's own lookups must give the same positions as the catalogue: spline at 0,
        // geometry at 2.
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), 0);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), 2);

        const auto& spline = op.elements[0].attributes;
        EXPECT_EQ(spline.at("name"), "Gradationskurve");
        EXPECT_EQ(spline.at("category"), "0");
        EXPECT_EQ(spline.at("default"), "1");
        EXPECT_EQ(spline.at("color"), e.colour);
        EXPECT_EQ(spline.at("tooltip"), e.tooltip);
    }
}
