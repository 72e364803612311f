#pragma once
// Driving the main window's RAW adjust window from inside its modal run as a
// user does: waiting for its background calculation, dragging a slider's
// handle, and how bright a shown picture is.
#include "raw/CRawModule.h"
#include "raw/CRawModuleCalcThread.h"
#include "raw/CRawModuleControls.h"
#include "raw/CRawModuleGroup.h"
#include "raw/CRawModuleValueControls.h"
#include "toolkit/GUI_OpacitySlider.h"

#include "tests/common/WidgetInput.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

// The item of the exposure slider ("EV") in the window's slider table.
constexpr int kRawExposureSliderItem = 24;

// Waits until the window's background calculation has ended.
inline void WaitForTheRawCalculation()
{
    for (int i = 0; i < 4000 && g_pRawModuleCalcThread; ++i)
        QTest::qWait(5);
    ASSERT_EQ(g_pRawModuleCalcThread, nullptr) << "the window's calculation did not end";
    QApplication::processEvents();
}

inline CRawModuleSlider* RawSliderOf(CRawModule& window, int item)
{
    for (CRawModuleSlider* slider : window.m_pControls->m_Sliders)
        if (slider->m_Desc.iItem == item)
            return slider;
    return nullptr;
}

// Opens the slider's group, scrolls it into view and drags its handle by
// `steps` of the slider's scale, then lets go.
inline void DragRawSlider(CRawModule& window, int item, int steps)
{
    CRawModuleSlider* slider = RawSliderOf(window, item);
    ASSERT_NE(slider, nullptr);
    CRawModuleControls* panel = window.m_pControls;
    panel->m_Groups[slider->m_iGroup]->setExpanded(true);
    QApplication::processEvents();
    panel->ensureWidgetVisible(slider);
    QSlider* bar = slider->Bar();
    const int span = bar->width() - SliderPart(bar, QStyle::SC_SliderHandle).width();
    const int from = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), bar->value(), span);
    const int to = QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), bar->value() + steps, span);
    DragHandle(bar, to - from, 4);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
}

// The mean grey value 0..255 of a shown picture, -1 without one.
inline double MeanGreyOfPicture(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return -1.0;
    double sum = 0.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / double(image.width() * image.height());
}
