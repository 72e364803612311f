// The tone-mapping entries of the compiled-in operator catalogue: one entry
// per kernel, slots in record order, the documented defaults.
#include "engine/catalogue/MP_KernelRadii.h"
#include "engine/catalogue/MP_KernelTable.h"

#include "OperatorCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {
using Operator = CatalogueOperator;
} // namespace

// For each of the twelve tone-mapping kernels, checks the catalogue entry's attributes, its eight
// elements in slot order, and the slider and spline defaults. It also checks that the kernel table
// and the spline and geometry index lookups agree with those slots. The Retinex pair differ from
// the rest only in the first slider (1..5 instead of 1..500), two slider defaults, and the spline
// default.
TEST(ToneMapCatalogue, EveryOperatorHasItsSlotsAndDefaults)
{
    const std::map<std::string, Operator> ops = readCatalogue();
    struct Entry
    {
        const char* kernel;
        const char* name;
        bool retinex;
    };
    const Entry entries[] = {
        {"MP_calcPixelTMfattal", "Tonemapping Fattal", false},
        {"MP_calcPixelTMmeanlog", "Tonemapping Mittelwert", false},
        {"MP_calcPixelTMmeanexp", "Tonemapping Mittelwert-Exponent", false},
        {"MP_calcPixelTMsigmoid", "Tonemapping Sigmoid", false},
        {"MP_calcPixelTMmeandiff", "Tonemapping Surreal", false},
        {"MP_calcPixelTMmeanlin", "Tonemapping Quotient", false},
        {"MP_calcPixelTMgradlum", "Tonemapping Gradient-Luminanz", false},
        {"MP_calcPixelTMconstgradlum", "Tonemapping Konstanter Gradient", false},
        {"MP_calcPixelTMlummeangrad", "Tonemapping Mittelwert-Gradient", false},
        {"MP_calcPixelTMintense", "Tonemapping Intensiv", false},
        {"MP_calcPixelRetinex", "Tonemapping Retinex", true},
        {"MP_calcPixelLumRetinex", "Tonemapping Color Constancy", true},
    };
    for (const Entry& e : entries) {
        // Each failure message names the kernel being checked.
        SCOPED_TRACE(e.kernel);
        const auto it = ops.find(e.kernel);
        ASSERT_NE(it, ops.end());
        const Operator& op = it->second;
        EXPECT_EQ(op.attributes.at("name"), e.name);
        EXPECT_EQ(op.attributes.at("type"), "tonemapping");
        EXPECT_EQ(op.attributes.at("visible"), "1");
        EXPECT_EQ(op.attributes.at("version"), "0");
        // The kernel must also be registered in the compiled kernel table, not only listed in the
        // catalogue.
        ASSERT_NE(MP_FindKernelInfo(e.kernel), nullptr);

        // Slot i of the record is the i-th parameter element.
        const std::vector<std::string> tags = {"slider", "slider", "slider", "slider", "slider", "spline", "combo",
                                               "geometry"};
        ASSERT_EQ(op.elements.size(), tags.size());
        for (size_t i = 0; i < tags.size(); ++i)
            EXPECT_EQ(op.elements[i].tag, tags[i]) << i;
        // These lookups must point at the same slots as the spline tag (index 5) and the geometry
        // tag (index 7) above.
        EXPECT_EQ(MP_getSplineParamIndex(e.kernel), 5);
        EXPECT_EQ(MP_getGeometryParamIndex(e.kernel), 7);

        struct Slider
        {
            const char* name;
            const char* visible;
            const char* min;
            const char* max;
            float value;
        };
        const std::vector<Slider> sliders =
            e.retinex ? std::vector<Slider>{{"Qualität", "0", "1", "5", 0.5f},
                                            {"Intensität", "1", "0", "100", 0.35f},
                                            {"Lichtkompression", "1", "0", "100", 0.5f},
                                            {"Makrodetail", "0", "0", "100", 0.0f},
                                            {"Mikrodetail", "0", "0", "100", 0.0f}}
                      : std::vector<Slider>{{"Radius", "0", "1", "500", 0.0f},
                                            {"Intensität", "1", "0", "100", 0.501f},
                                            {"Lichtkompression", "1", "0", "100", 0.25f},
                                            {"Makrodetail", "0", "0", "100", 0.0f},
                                            {"Mikrodetail", "0", "0", "100", 0.0f}};
        for (size_t i = 0; i < sliders.size(); ++i) {
            const auto& a = op.elements[i].attributes;
            EXPECT_EQ(a.at("name"), sliders[i].name);
            EXPECT_EQ(a.at("visible"), sliders[i].visible);
            EXPECT_EQ(a.at("min"), sliders[i].min);
            EXPECT_EQ(a.at("max"), sliders[i].max);
            // The default is stored as text, so it is parsed and compared with a float tolerance.
            // For example, 0.501 need not print back exactly.
            EXPECT_FLOAT_EQ(std::stof(a.at("default")), sliders[i].value);
        }
        const auto& spline = op.elements[5].attributes;
        EXPECT_EQ(spline.at("name"), "Maskierung");
        EXPECT_EQ(spline.at("category"), "1");
        // The spline default is compared as text, "11" for the Retinex pair and "1" for the
        // others.
        EXPECT_EQ(spline.at("default"), e.retinex ? "11" : "1");
    }
    // Fattal is the only entry whose pano and calcGradation flags are checked. Its entry is
    // already known to exist from the loop.
    const Operator& fattal = ops.at("MP_calcPixelTMfattal");
    EXPECT_EQ(fattal.attributes.at("pano"), "1");
    EXPECT_EQ(fattal.attributes.at("calcGradation"), "1");
}
