#pragma once
// What the dock tests share: an offscreen application with a temporary HOME
// and the engine started for a chosen screen width, a series holding one
// exposure, and a stand-in for the main window that records what the
// exposure box asks of it.
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/HDRProgress.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QStringList>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

// Receives the exposure box's seven signals, as the main window does.
class ExposureSlotRecorder : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
    std::vector<float> values;
    std::vector<float> weightsSeen; // the exposure's stored weight at each weight call

public slots:
    void activateExposure(CExposure*, bool active) { calls << QString("activate %1").arg(active); }
    void syntheticExposure(CExposure*) { calls << "synthetic"; }
    void deleteExposure(CExposure*) { calls << "delete"; }
    void displayExposureColour(CExposure*) { calls << "colour"; }
    void displayExposureWeightmap(CExposure*) { calls << "weightmap"; }
    void globalWeightChanged(CExposure* exposure, f32 weight)
    {
        calls << "weight";
        values.push_back(weight);
        weightsSeen.push_back(exposure->m_fGlobalWeight);
    }
    void synExposureValueChanged(CExposure*, f32 value)
    {
        calls << "ev";
        values.push_back(value);
    }
};

class DockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        GUI::InitAppearanceResources();
        GUI::SelectIconTheme();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }

    // A series that holds one exposure of the given file name; it is the
    // current series while it lives.
    CExposure* MakeSeries(const QString& fileName = "bild.jpg", bool master = true)
    {
        m_series = std::make_unique<CExposureSeries>();
        auto* exposure = new CExposure();
        exposure->m_sFileName = fileName;
        exposure->m_bMaster = master;
        m_series->AppendExposure(exposure);
        return exposure;
    }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<CExposureSeries> m_series;
};
