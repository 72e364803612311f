#pragma once
// Stack entries as a user gets them by adding an operator from the
// compiled-in catalogue: slider defaults, picker start values, blend mode 0
// at 100 %, no area masks.
#include "ModelFixture.h"
#include "model/postprocessing/SPPOperator.h"
#include "tests/engine/OperatorCatalogue.h"

#include <QString>

#include <string>

inline float catalogueNumber(const CatalogueElement& e, const char* name)
{
    const auto it = e.attributes.find(name);
    return it == e.attributes.end() ? 0.0f : QString::fromStdString(it->second).toFloat();
}

// A spline's start curve: the identity for tone curves (family 0), full
// effect everywhere for masking curves.
inline SPPParameter startCurve(const CatalogueElement& e)
{
    const bool toneCurve = catalogueNumber(e, "category") == 0.0f;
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
inline SPPOperator entryAtDefaults(const std::string& kernel, const CatalogueOperator& op)
{
    SPPOperator e;
    e.Kernel = QString::fromStdString(kernel);
    e.Name = QString::fromStdString(op.attributes.at("name"));
    for (const CatalogueElement& el : op.elements) {
        if (el.tag == "slider") {
            e.Params.append(slot(eSLIDER, {catalogueNumber(el, "default")}));
        } else if (el.tag == "position") {
            e.Params.append(slot(ePOS, {catalogueNumber(el, "x"), catalogueNumber(el, "y")}));
        } else if (el.tag == "line") {
            e.Params.append(slot(eLINE, {catalogueNumber(el, "x1"), catalogueNumber(el, "y1"),
                                         catalogueNumber(el, "x2"), catalogueNumber(el, "y2")}));
        } else if (el.tag == "spline") {
            e.Params.append(startCurve(el));
        } else if (el.tag == "color") {
            e.Params.append(slot(eCOLOR, {0.0f, 0.0f, catalogueNumber(el, "r"), catalogueNumber(el, "g"),
                                          catalogueNumber(el, "b")}));
        } else if (el.tag == "combo") {
            e.Params.append(slot(eCOMBO, {0.0f, 100.0f}));
        } else if (el.tag == "geometry") {
            e.Params.append(slot(eGEO, {}));
        }
    }
    return e;
}

// The entry of the operator that names `kernel`, at its catalogue defaults.
inline SPPOperator catalogueEntryAtDefaults(const std::string& kernel)
{
    const auto ops = readCatalogue();
    const auto it = ops.find(kernel);
    EXPECT_NE(it, ops.end()) << kernel;
    return it == ops.end() ? SPPOperator{} : entryAtDefaults(kernel, it->second);
}
