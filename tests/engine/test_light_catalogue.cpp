// The time of day and season entries of the compiled-in operator catalogue:
// one entry per kernel, slots in record order, the sliders' labels and
// defaults, and the kernel table's spline and area-mask slots.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

TEST(LightCatalogue, TimeOfDayAndSeasonEntries)
{
    // The catalogue maps each kernel name to its operator, which has attributes and an ordered
    // list of elements.
    const auto ops = readCatalogue();
    struct Entry
    {
        const char* kernel;
        const char* name;
        std::vector<std::string> tags;
        std::map<std::string, std::string> slider;
        // A spline slot of -1 means the kernel has no spline; the geometry slot is the area-mask
        // slot in the kernel table.
        int splineSlot, geometrySlot;
    };
    const Entry entries[] = {
        {"MP_calcPixelDaytime",
         "Tageszeit",
         {"slider", "spline", "combo", "geometry"},
         {{"name", "Uhrzeit"}, {"low", "0 Uhr"}, {"high", "24 Uhr"}, {"unit", "h"}, {"min", "0"}, {"max", "24"},
          {"default", "0.65"}},
         1,
         3},
        {"MP_calcPixelYeartime",
         "Jahreszeit",
         {"slider", "combo", "geometry"},
         {{"name", "Tag"}, {"low", "Januar"}, {"high", "Dezember"}, {"min", "1"}, {"max", "365"}, {"default", "0.50"}},
         -1,
         2},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "color");
        EXPECT_EQ(op.attributes.at("version"), "0");
        EXPECT_EQ(op.attributes.at("pano"), "1");
        // The kernel table must know the kernel too, or the slot lookups below would have nothing
        // to check.
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), e.splineSlot);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), e.geometrySlot);

        // Element order is checked tag by tag, and the element count must equal the expected
        // list's length.
        ASSERT_EQ(op.elements.size(), e.tags.size());
        for (size_t i = 0; i < e.tags.size(); ++i)
            EXPECT_EQ(op.elements[i].tag, e.tags[i]) << i;
        for (const auto& [key, value] : e.slider)
            EXPECT_EQ(op.elements[0].attributes.at(key), value) << key;
        // Only the time of day kernel has its spline in slot 1, and there element 1 carries the
        // mask curve.
        if (e.splineSlot == 1) {
            const auto& spline = op.elements[1].attributes;
            EXPECT_EQ(spline.at("name"), "Maskierung");
            EXPECT_EQ(spline.at("category"), "1");
            EXPECT_EQ(spline.at("default"), "10");
        }
    }
}
