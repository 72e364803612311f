// The catalogue entries of the median, gap-fill and min-max denoise
// operators: one entry per kernel, sliders, spline, layer and area masks in
// record order, and the kernel table's spline and mask slots that match them.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

TEST(DenoiseMedianCatalogue, EntriesInRecordOrder)
{
    // The catalogue is keyed by kernel name, so each expected entry below is looked up by its
    // kernel.
    const auto ops = readCatalogue();
    // All fields are text because each one is compared with an element attribute as written in the
    // catalogue, so a default such as "0.5" must match that spelling.
    struct Slider
    {
        const char* name, *low, *high, *unit, *min, *max, *def;
    };
    // geometry says whether a third element follows the spline and combo; spline and masks are the
    // slot indices the kernel table must report for that kernel.
    struct Entry
    {
        const char* kernel;
        const char* name;
        const char* version;
        std::vector<Slider> sliders;
        bool geometry;
        int spline, masks;
    };
    // Gap fill has three sliders, so its spline slot is 3 and its masks slot 5, two later than the
    // one-slider entries at 1 and 3; it also has no geometry element.
    const Entry entries[] = {
        {"MP_calcPixelDeNoiseMedian", "Entrauschen (Median)", "0",
         {{"Schärfe", "scharf", "weich", "%", "0", "100", "0.5"}}, true, 1, 3},
        {"MP_calcPixelDeNoiseMinMax", "Entrauschen (Min-Max)", "0",
         {{"Schärfe", "scharf", "weich", "%", "0", "100", "0.5"}}, true, 1, 3},
        {"MP_calcPixelDeNoiseGapfill", "Entrauschen (Gap Fill)", "14",
         {{"Grenzwert", "gering", "hoch", "%", "0", "100", "0.25"},
          {"Iterationen", "1", "10", " ", "1", "10", "0.30"},
          {"Glätten", "gering", "hoch", "%", "0", "100", "0.00"}},
         false, 3, 5},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        // ASSERT ends this entry's checks here, since the lines below dereference the iterator.
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "enhance");
        EXPECT_EQ(op.attributes.at("version"), e.version);
        EXPECT_EQ(op.attributes.at("pano"), "1");
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);
        const size_t n = e.sliders.size();
        // Expected elements are the sliders plus spline and combo, plus geometry when present:
        // median has 1 + 3 = 4 elements and gap fill has 3 + 2 = 5.
        ASSERT_EQ(op.elements.size(), n + (e.geometry ? 3u : 2u));
        for (size_t i = 0; i < n; ++i) {
            const Slider& s = e.sliders[i];
            const auto& a = op.elements[i].attributes;
            EXPECT_EQ(op.elements[i].tag, "slider");
            EXPECT_EQ(a.at("name"), s.name);
            EXPECT_EQ(a.at("low"), s.low);
            EXPECT_EQ(a.at("high"), s.high);
            EXPECT_EQ(a.at("unit"), s.unit);
            EXPECT_EQ(a.at("min"), s.min);
            EXPECT_EQ(a.at("max"), s.max);
            EXPECT_EQ(a.at("default"), s.def);
        }
        // The spline comes directly after the last slider, at index n; the combo follows at n + 1.
        EXPECT_EQ(op.elements[n].tag, "spline");
        EXPECT_EQ(op.elements[n].attributes.at("name"), "Maskierung");
        EXPECT_EQ(op.elements[n].attributes.at("category"), "1");
        EXPECT_EQ(op.elements[n].attributes.at("default"), "1");
        EXPECT_EQ(op.elements[n + 1].tag, "combo");
        if (e.geometry) {
            EXPECT_EQ(op.elements[n + 2].tag, "geometry");
        }
        // For all three entries the spline slot equals the slider count n, so the table's slots
        // line up with the element order checked above.
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), e.spline);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), e.masks);
    }
}
