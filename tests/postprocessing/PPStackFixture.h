#pragma once
// Stacks for the stack editor tests: entries whose slots follow an
// operator's page (sliders, positions, lines, splines, colours, combos,
// geometries) with the page's default values, and a counter of the
// recomputations the dock asks for.
#include "PPListsFixture.h"

#include "model/postprocessing/CPostProcessing.h"
#include "postprocessing/HDRPositionPicker.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/PPDefaultEntry.h"

#include <algorithm>

// Counts the recomputations the dock asks the main window for.
class PPRecomputeCounter
{
public:
    PPRecomputeCounter()
    {
        HDRPostProcessingDockWidget::setRecomputeHook([this] { ++count; });
    }
    ~PPRecomputeCounter() { HDRPostProcessingDockWidget::setRecomputeHook({}); }
    PPRecomputeCounter(const PPRecomputeCounter&) = delete;
    PPRecomputeCounter& operator=(const PPRecomputeCounter&) = delete;
    int count = 0;
};

// An entry of the catalogue operator with this kernel, at its defaults.
inline SPPOperator PPEntryFor(const HDRPostProcessingDockWidget& dock, const QString& kernel)
{
    const int index = PPCatalogueIndexOf(dock, kernel);
    EXPECT_GE(index, 0) << kernel.toStdString();
    return PPDefaultEntry(dock, std::max(index, 0));
}

// Operators with every kind of parameter.
inline QStringList PPEditorCatalogue()
{
    const QString everything =
        "<slider visible=\"1\" name=\"Fein\" min=\"0\" max=\"10000\" default=\"0.5\"/>"
        "<slider visible=\"1\" name=\"Grob\" min=\"0\" max=\"100\" default=\"0.25\"/>"
        "<position visible=\"1\" x=\"0.2\" y=\"0.3\"/>"
        "<line visible=\"1\" x1=\"0.1\" y1=\"0.2\" x2=\"0.8\" y2=\"0.9\"/>"
        "<spline visible=\"1\" category=\"1\" default=\"1\"/>"
        "<color visible=\"1\" r=\"0.1\" g=\"0.2\" b=\"0.3\"/>"
        "<combo visible=\"1\"/><geometry visible=\"1\"/>";
    const QString simple = "<slider visible=\"1\" name=\"Stärke\" min=\"0\" max=\"100\" default=\"0.4\"/>"
                           "<combo visible=\"1\"/><geometry visible=\"1\"/>";
    return {
        PPOperatorXml("Alles", "MP_calcPixelEverything", "color", "", everything),
        PPOperatorXml("Einfach", "MP_calcPixelSimple", "enhance", "", simple),
        PPOperatorXml("Nichts", "MP_calcPixelNothing", "mask", "", "<combo visible=\"0\"/><geometry visible=\"0\"/>"),
        "<operator visible=\"1\" version=\"14\" name=\"Verborgen\" kernel=\"MP_calcPixelHidden\" type=\"color\">"
        "<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.5\"/><combo visible=\"1\"/></operator>",
    };
}
