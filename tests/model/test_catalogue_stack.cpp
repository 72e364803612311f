// Stack entries built from the compiled-in operator catalogue: every offered
// operator runs at its catalogue defaults, and an operator the stack editor
// does not offer still travels through a preset file.
#include "ModelFixture.h"
#include "engine/catalogue/MP_KernelStandIns.h"
#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/postprocessing/SPPOperator.h"
#include "tests/engine/OperatorCatalogue.h"

#include <cstring>
#include <vector>

namespace {

float number(const CatalogueElement& e, const char* name)
{
    const auto it = e.attributes.find(name);
    return it == e.attributes.end() ? 0.0f : QString::fromStdString(it->second).toFloat();
}

// A spline's start curve: the identity for tone curves (family 0), full
// effect everywhere for masking curves.
SPPParameter startCurve(const CatalogueElement& e)
{
    const bool toneCurve = number(e, "category") == 0.0f;
    SPPParameter p;
    p.eType = eSPLINE;
    for (int k = 0; k < 6; ++k) {
        p.pfValues[2 * k] = k * 0.2f;
        p.pfValues[2 * k + 1] = toneCurve ? k * 0.2f : 1.0f;
    }
    return p;
}

// The entry a user gets by adding the operator: slider defaults, picker start
// values, blend mode 0 at 100 %, no area masks. Slots follow the kinds' order.
SPPOperator entryAtDefaults(const std::string& kernel, const CatalogueOperator& op)
{
    SPPOperator e;
    e.Kernel = QString::fromStdString(kernel);
    e.Name = QString::fromStdString(op.attributes.at("name"));
    for (const CatalogueElement& el : op.elements) {
        if (el.tag == "slider") {
            e.Params.append(slot(eSLIDER, {number(el, "default")}));
        } else if (el.tag == "position") {
            e.Params.append(slot(ePOS, {number(el, "x"), number(el, "y")}));
        } else if (el.tag == "line") {
            e.Params.append(slot(eLINE, {number(el, "x1"), number(el, "y1"), number(el, "x2"), number(el, "y2")}));
        } else if (el.tag == "spline") {
            e.Params.append(startCurve(el));
        } else if (el.tag == "color") {
            e.Params.append(slot(eCOLOR, {0.0f, 0.0f, number(el, "r"), number(el, "g"), number(el, "b")}));
        } else if (el.tag == "combo") {
            e.Params.append(slot(eCOMBO, {0.0f, 100.0f}));
        } else if (el.tag == "geometry") {
            e.Params.append(slot(eGEO, {}));
        }
    }
    return e;
}

uint16_t sample(int x, int y, int c) { return uint16_t((x * 997 + y * 331 + c * 12011) % 60000 + 2000); }

} // namespace

TEST_F(ModelTest, EveryOfferedOperatorRunsAtItsCatalogueDefaults)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const int w = 64, h = 48;
    std::vector<uint16_t> input(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                input[(size_t(y) * w + x) * 3 + c] = sample(x, y, c);

    int offered = 0;
    for (const auto& [kernel, op] : readCatalogue()) {
        if (op.attributes.at("version") != "0")
            continue;
        ++offered;
        SCOPED_TRACE(kernel);
        CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
        CPostProcessing pp;
        pp.operators() = {entryAtDefaults(kernel, op)};
        pp.setChanged(true);
        pp.Process(w, h, false);
        int rw = 0, rh = 0;
        CPostProcessing::resultSize(&rw, &rh);
        ASSERT_EQ(rw, w);
        ASSERT_EQ(rh, h);
        const uint16_t* out = CPostProcessing::resultBuffer();
        ASSERT_NE(out, nullptr);
        if (MP_IsKernelStandIn(kernel.c_str())) {
            EXPECT_EQ(std::memcmp(out, input.data(), input.size() * 2), 0) << "a stand-in passes the image through";
        }
        MP_UI_SetAbort(0);
    }
    EXPECT_EQ(offered, 146);
    CPostProcessing::freeResultBuffers();
}

TEST_F(ModelTest, APresetNamingAnOperatorThatIsNotOfferedLoads)
{
    const auto ops = readCatalogue();
    const std::string kernel = "MP_calcPixelStructureTone";
    const CatalogueOperator& op = ops.at(kernel);
    ASSERT_EQ(op.attributes.at("version"), "14");

    CPostProcessing saved;
    saved.setDisplayName(QStringLiteral("Toning"));
    saved.operators().append(entryAtDefaults(kernel, op));
    const QString file = path(QStringLiteral("toning.ini"));
    saved.setFilePath(file);
    ASSERT_TRUE(saved.savePreset(false));

    CPostProcessing loaded;
    loaded.setFilePath(file);
    EXPECT_TRUE(loaded.loadPreset());
    ASSERT_EQ(loaded.operators().size(), 1);
    const SPPOperator& entry = loaded.operators().front();
    EXPECT_EQ(entry.Kernel.toStdString(), kernel);
    ASSERT_EQ(entry.Params.size(), saved.operators().front().Params.size());
    for (int i = 0; i < entry.Params.size(); ++i) {
        EXPECT_EQ(entry.Params[i].eType, saved.operators().front().Params[i].eType) << "slot " << i;
        EXPECT_FLOAT_EQ(entry.Params[i].pfValues[0], saved.operators().front().Params[i].pfValues[0]) << "slot " << i;
    }
}
