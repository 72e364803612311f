// The catalogue entries of the non-local-means denoise operators: one entry
// per kernel with its sliders, spline, layer and area masks in record order,
// and the kernel table's spline and mask slots that match them.
#include "OperatorCatalogue.h"

#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

// The table is read once, then each kernel is checked against one row; an ASSERT failure inside
// the loop returns from the whole test, not just from that row.
TEST(DenoiseNLMCatalogue, EntriesInRecordOrder)
{
    const auto ops = readCatalogue();
    // Each row holds the strings the catalogue is expected to carry, so they are compared as text:
    // "0.50" and "0.5" would not match. Only the HD iter row sets iterations, which adds a third
    // slider.
    struct Entry
    {
        const char* kernel;
        const char* name;
        const char* version;
        const char* strengthUnit, *strengthMax;
        const char* qualityMin, *qualityMax, *qualityDefault;
        bool iterations;
    };
    const Entry entries[] = {
        {"MP_calcPixelDeNoiseLumHD", "Entrauschen Luminance (HD)", "0", "%", "100", "1", "10", "0.223", false},
        {"MP_calcPixelDeNoiseLumUHD", "Entrauschen Luminance (UHD)", "14", "%", "100", "11", "20", "0.50", false},
        {"MP_calcPixelDeNoiseLumU2HD", "Entrauschen Luminance (U2HD)", "14", "%", "100", "1", "50", "0.195", false},
        {"MP_calcPixelDeNoiseLumIterHD", "Entrauschen Luminance (HD iter)", "14", "‰", "1000", "1", "10", "0.223", true},
        {"MP_calcPixelDeNoiseHD", "Entrauschen Chrominance (HD)", "14", "%", "100", "1", "10", "0.223", false},
        {"MP_calcPixelDeNoiseUHD", "Entrauschen Chrominance (UHD)", "14", "%", "100", "11", "20", "0.50", false},
        {"MP_calcPixelDeNoiseU2HD", "Entrauschen Chrominance (U2HD)", "14", "%", "100", "1", "50", "0.195", false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.kernel);
        // A missing kernel stops the test at the first such row, and SCOPED_TRACE names the
        // kernel.
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const CatalogueOperator& op = it->second;
        // The kernel must appear in exactly one catalogue record.
        EXPECT_EQ(op.entries, 1);
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "enhance");
        EXPECT_EQ(op.attributes.at("version"), e.version);
        EXPECT_EQ(op.attributes.at("pano"), "0");
        // The catalogue name must also resolve in the kernel table, so the two stay in step.
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);

        // k shifts every slot after the quality slider by one. For the HD iter kernel, k = 1 gives
        // six elements, with the spline at 3, the combo at 4 and the geometry at 5; the other
        // kernels have five elements and use slots 2, 3 and 4.
        const size_t k = e.iterations ? 1 : 0;
        ASSERT_EQ(op.elements.size(), 5u + k);
        const auto& strength = op.elements[0].attributes;
        EXPECT_EQ(op.elements[0].tag, "slider");
        EXPECT_EQ(strength.at("name"), "Schärfe");
        EXPECT_EQ(strength.at("low"), "scharf");
        EXPECT_EQ(strength.at("high"), "weich");
        EXPECT_EQ(strength.at("unit"), e.strengthUnit);
        EXPECT_EQ(strength.at("min"), "0");
        EXPECT_EQ(strength.at("max"), e.strengthMax);
        EXPECT_EQ(strength.at("default"), "0.3");
        const auto& quality = op.elements[1].attributes;
        EXPECT_EQ(op.elements[1].tag, "slider");
        EXPECT_EQ(quality.at("name"), "Qualität");
        // The quality slider's low and high labels are the same strings as its min and max.
        EXPECT_EQ(quality.at("low"), e.qualityMin);
        EXPECT_EQ(quality.at("high"), e.qualityMax);
        EXPECT_EQ(quality.at("unit"), " ");
        EXPECT_EQ(quality.at("min"), e.qualityMin);
        EXPECT_EQ(quality.at("max"), e.qualityMax);
        EXPECT_EQ(quality.at("default"), e.qualityDefault);
        if (e.iterations) {
            const auto& it2 = op.elements[2].attributes;
            EXPECT_EQ(op.elements[2].tag, "slider");
            EXPECT_EQ(it2.at("name"), "Iterationen");
            EXPECT_EQ(it2.at("low"), "1");
            EXPECT_EQ(it2.at("high"), "200");
            EXPECT_EQ(it2.at("min"), "1");
            EXPECT_EQ(it2.at("max"), "200");
            EXPECT_EQ(it2.at("default"), "0.05");
        }
        EXPECT_EQ(op.elements[2 + k].tag, "spline");
        EXPECT_EQ(op.elements[2 + k].attributes.at("name"), "Maskierung");
        EXPECT_EQ(op.elements[2 + k].attributes.at("category"), "1");
        EXPECT_EQ(op.elements[2 + k].attributes.at("default"), "1");
        EXPECT_EQ(op.elements[3 + k].tag, "combo");
        EXPECT_EQ(op.elements[4 + k].tag, "geometry");
        // The kernel table's spline and geometry indices must equal the element positions that the
        // catalogue lists, shifted by k.
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), int(2 + k));
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), int(4 + k));
    }
}
