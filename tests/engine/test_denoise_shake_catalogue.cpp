// The catalogue entries of the shake reductions and the adaptive gradient
// sharpen: sliders in record order with their ranges, defaults and tool-tip
// keys, then the layer and the area masks.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/catalogue/MP_KernelTable.h"

TEST(DenoiseShakeCatalogue, EntriesMatchTheirRecords)
{
    // Looked up by kernel name below, each hit giving the catalogue operator for that kernel.
    const auto ops = readCatalogue();
    struct Slider
    {
        // Every value is compared as text, so a default spelled "0.50" does not match "0.5"; each
        // entry must copy the catalogue's spelling exactly.
        const char *name, *unit, *min, *max, *def, *tip;
    };
    const std::vector<Slider> shake = {
        {"Verwacklung", "px", "1", "100", "0.50", "tooltip EH KernelSharpen Verwacklung"},
        {"Typ", " ", "0", "1", "0.0", "tooltip EH KernelSharpen Typ"},
        {"Stärke", "%", "0", "200", "0.5", "tooltip EH KernelSharpen Stärke"},
        {"Feinheit", "%", "1", "200", "0.499", "tooltip EH KernelSharpen Feinheit"},
        {"Qualität", "%", "1", "200", "0.4975", "tooltip EH KernelSharpen Qualität"},
        {"Artefakte", "%", "0", "100", "0.75", "tooltip EH KernelSharpen Artefakt"},
        {"Rauschreduktion", "%", "0", "100", "0.5", "tooltip EH KernelSharpen Rauschen"},
    };
    const std::vector<Slider> gradient = {
        {"Radius", "%", "1", "100", "0.50", "tooltip EH GradientSharpen Radius"},
        {"Stärke", "%", "0", "200", "0.5", "tooltip EH GradientSharpen Stärke"},
        {"Glättung", "%", "0", "100", "0.5", "tooltip EH GradientSharpen Glättung"},
        {"Artefakte", "%", "0", "100", "0.75", "tooltip EH GradientSharpen Artefakt"},
        {"Rauschreduktion", "%", "0", "100", "0.75", "tooltip EH GradientSharpen Rauschen"},
        {"Farbkorrektur", "%", "0", "100", "0.5", "tooltip EH GradientSharpen Farbkorrektur"},
    };
    struct Entry
    {
        const char *kernel, *name;
        // A pointer, so both shake entries can refer to the one shake table.
        const std::vector<Slider>* sliders;
    };
    const Entry entries[] = {{"MP_calcPixelKernelSharpen", "Verwacklungen reduzieren", &shake},
                             {"MP_calcPixelKernelRGBSharpen", "Verwacklungen reduzieren (Farbe)", &shake},
                             {"MP_calcPixelGradientSharpen", "adaptive Bildschärfe", &gradient}};
    for (const Entry& e : entries) {
        // Adds the kernel name to every failure reported in this iteration.
        SCOPED_TRACE(e.kernel);
        EXPECT_FALSE(MP_IsKernelStandIn(e.kernel));
        const auto it = ops.find(e.kernel);
        // ASSERT leaves the whole test, so a missing kernel stops the loop instead of
        // dereferencing end().
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "enhance");
        EXPECT_EQ(op.attributes.at("version"), "14");
        EXPECT_EQ(op.attributes.at("pano"), "0");
        const size_t n = e.sliders->size();
        // The n sliders plus the combo and geometry elements; checking the count first keeps the
        // indexed reads below in range.
        ASSERT_EQ(op.elements.size(), n + 2);
        for (size_t i = 0; i < n; ++i) {
            const Slider& s = (*e.sliders)[i];
            const auto& a = op.elements[i].attributes;
            EXPECT_EQ(op.elements[i].tag, "slider");
            EXPECT_EQ(a.at("name"), s.name);
            EXPECT_EQ(a.at("unit"), s.unit);
            EXPECT_EQ(a.at("min"), s.min);
            EXPECT_EQ(a.at("max"), s.max);
            EXPECT_EQ(a.at("default"), s.def);
            EXPECT_EQ(a.at("tooltip"), s.tip);
        }
        EXPECT_EQ(op.elements[n].tag, "combo");
        EXPECT_EQ(op.elements[n].attributes.at("tooltip"), "tooltip LayerEffekt Combo");
        EXPECT_EQ(op.elements[n + 1].tag, "geometry");
        EXPECT_EQ(op.elements[n + 1].attributes.at("tooltip"), "tooltip Geometry");
    }
    // The local shake has no operator of its own.
    EXPECT_EQ(ops.find("MP_calcPixelLocalKernelSharpen"), ops.end());
    EXPECT_FALSE(MP_IsKernelStandIn("MP_calcPixelLocalKernelSharpen"));
}
