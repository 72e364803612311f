#pragma once
// A stack entry of a catalogue operator at its page's defaults: its slots
// follow the page (sliders, positions, lines, splines, colours, combos,
// geometries) as a preset of that operator lays them out. For tests and
// benchmarks that build stacks without preset files.
#include "postprocessing/HDRPositionPicker.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/HDRSlider.h"

inline SPPOperator PPDefaultEntry(const HDRPostProcessingDockWidget& dock, int index)
{
    SPPOperator entry = dock.operatorDescriptor(index);
    const SParameterPage& page = dock.parameterPage(index);
    const auto addPickers = [&entry](const PageWidgets<HDRPositionPicker>& pickers, int kind) {
        for (const HDRPositionPicker* picker : pickers) {
            SPPParameter slot;
            slot.eType = kind;
            picker->getDefaultValues(slot.pfValues);
            entry.Params.append(slot);
        }
    };
    for (const HDRSlider* slider : page.vpSliders) {
        SPPParameter slot;
        slot.eType = eSLIDER;
        slot.pfValues[0] = slider->defaultFraction();
        entry.Params.append(slot);
    }
    addPickers(page.vpPositionPickers, ePOS);
    addPickers(page.vpLinePickers, eLINE);
    addPickers(page.vpSplinePickers, eSPLINE);
    addPickers(page.vpColorPickers, eCOLOR);
    for (int k = 0; k < page.vpComboBoxes.size(); ++k) {
        SPPParameter slot;
        slot.eType = eCOMBO;
        slot.pfValues[0] = 0.0f;
        slot.pfValues[1] = 100.0f;
        entry.Params.append(slot);
    }
    addPickers(page.vpGeometryPickers, eGEO);
    return entry;
}

// The catalogue index of a kernel; -1 when the catalogue does not offer it.
inline int PPCatalogueIndexOf(const HDRPostProcessingDockWidget& dock, const QString& kernel)
{
    for (int i = 0; i < dock.operatorCount(); ++i)
        if (dock.operatorDescriptor(i).Kernel == kernel)
            return i;
    return -1;
}
