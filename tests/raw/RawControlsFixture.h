#pragma once
// The RAW adjust window with its controls panel for one test: HOME in a
// temporary folder, the engine started for a chosen screen width, empty
// content lists, and optionally a current series loaded from a JPEG of the
// size the case needs (written with FreeImage).
#include "raw/CRawModule.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleControls.h"
#include "raw/CRawModuleGroup.h"
#include "raw/CRawModuleLayoutControls.h"
#include "raw/CRawModuleValueContainer.h"
#include "raw/CRawModuleValueControls.h"

#include "model/RawModuleContent.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/series/CExposureSeries.h"

#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/WidgetInput.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class RawControlsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ResetRawModuleContent();
        SetExposureKernelRunner(nullptr);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }
    void TearDown() override
    {
        m_window.reset();
        m_series.reset();
        ResetRawModuleContent();
    }

    // A current series of one width x height JPEG.
    void LoadSeries(int width, int height)
    {
        m_series.reset();
        const QString path = m_files.path() + QString("/photo_%1x%2.jpg").arg(width).arg(height);
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
        ASSERT_NE(bitmap, nullptr);
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < width; ++x) {
                line[3 * x + 0] = BYTE(40 + x % 160);
                line[3 * x + 1] = BYTE(60 + y % 150);
                line[3 * x + 2] = BYTE(90);
            }
        }
        const bool saved = FreeImage_Save(FIF_JPEG, bitmap, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(bitmap);
        ASSERT_TRUE(saved);
        m_series = std::make_unique<CExposureSeries>();
        VecSExp files{SExp{path, nullptr, -1.0f}};
        m_series->LoadImageFiles(files);
        ASSERT_EQ(g_pExposureSeries, m_series.get());
        ASSERT_EQ(m_series->m_iWidth, width);
        ASSERT_EQ(m_series->m_iHeight, height);
    }

    // The window, its panel reset for the current image and shown.
    CRawModuleControls* OpenPanel(bool show = true)
    {
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        m_window = std::make_unique<CRawModule>(nullptr);
        // The program's style sheet gives the slider handles their size.
        m_window->setStyleSheet(
            GUI::StyleTheme().applyStylePlaceholders(GUI::MainStyleSheetText(), GUI::eSTYLE_ALLGROUPS));
        CRawModuleControls* panel = m_window->m_pControls;
        m_window->m_Data = m_window->m_DefaultData;
        panel->Reset();
        if (show) {
            m_window->resize(600, 900);
            ShowAndActivate(m_window.get());
            panel->UpdateControls(true);
        }
        return panel;
    }

    // The panel without the window's own view: that view answers the
    // panel's picking signals and takes the input lock while picking, so
    // tests of the panel alone, or of a view of their own, detach it.
    void DetachWindowView()
    {
        CRawModuleControls* panel = m_window->m_pControls;
        if (CRawModuleImage* own = m_window->m_pImage) {
            panel->disconnect(own);
            own->disconnect(panel);
        }
    }

    CRawModuleSlider* Slider(int item) const
    {
        for (CRawModuleSlider* slider : m_window->m_pControls->m_Sliders)
            if (slider->m_Desc.iItem == item)
                return slider;
        return nullptr;
    }

    // A drag of the item's slider by dx pixels, released: a user edit.
    void DragSlider(int item, int dx)
    {
        CRawModuleSlider* slider = Slider(item);
        ASSERT_NE(slider, nullptr);
        CRawModuleControls* panel = m_window->m_pControls;
        panel->m_Groups[slider->m_iGroup]->setExpanded(true);
        QApplication::processEvents();
        panel->ensureWidgetVisible(slider);
        DragHandle(slider->Bar(), dx, 4);
        QTest::mouseRelease(slider->Bar(), Qt::LeftButton, Qt::NoModifier, HandleCentre(slider->Bar()));
    }

    TempHome m_home;
    QTemporaryDir m_files;
    EngineScreen m_screen;
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<CRawModule> m_window;
};
