// The docks and the undo points on the main road: a photograph opened as a
// user opens it, its exposure, EXIF and histogram docks, the weight presets
// through the real window, and an undo point brought back after a change.
#include "MainRoadFixture.h"

#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRCollapsible.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRExposureGroupBox.h"
#include "views/HDRExposureLabel.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/ExifFixtures.h"

#include <QCheckBox>
#include <QTest>

#include <cstring>
#include <vector>

namespace {
class DocksOnTheMainRoad : public MainRoadFixture
{
protected:
    // Copies the window's result image, width * height * 3 samples, so later calculations cannot
    // change it; no result gives an empty vector.
    std::vector<uint16_t> Result()
    {
        int width = 0, height = 0;
        const uint16_t* result = m_window->getResultImage(width, height);
        return result ? std::vector<uint16_t>(result, result + size_t(width) * size_t(height) * 3)
                      : std::vector<uint16_t>();
    }
    // Mean absolute difference per sample over the shorter length, divided by a's size; {0, 100}
    // against {10, 100} gives 5.
    static double MeanDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
    {
        double sum = 0.0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            sum += std::abs(int(a[i]) - int(b[i]));
        return a.empty() ? 0.0 : sum / double(a.size());
    }
    HDRExposureGroupBox* Box() const { return m_window->m_pExposureSeriesDock->exposureBox(); }
};
} // namespace

TEST_F(DocksOnTheMainRoad, AnOpenedPhotographFillsTheExposureExifAndHistogramDocks)
{
    // The exposure box is titled with the photograph's file name and gets both a colour and a
    // weight-map thumbnail.
    Open({ExifPhoto()});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(Box()->title(), "Kamera.jpg");
    EXPECT_FALSE(Box()->m_pColorLabel->pixmap().isNull());
    EXPECT_FALSE(Box()->m_pWeightmapLabel->pixmap().isNull());

    HDRExifDockwidget* exif = m_window->m_pExifDock;
    EXPECT_TRUE(exif->windowTitle().endsWith(": Kamera.jpg")) << exif->windowTitle().toStdString();
    // For this photograph EXIF sections 0 and 2 are expected visible and section 4 hidden.
    EXPECT_FALSE(exif->section(0)->isHidden());
    EXPECT_FALSE(exif->section(2)->isHidden());
    EXPECT_TRUE(exif->section(4)->isHidden());

    HDRHistogramDockWidget* histogram = m_window->m_pHistogramDock;
    // The histogram dock is switched on, shown and updated so its label holds a picture before the
    // click.
    m_window->showHistogramAct->trigger();
    histogram->show();
    m_window->updateHistogram();
    const QImage before = histogram->m_pImageLabel->pixmap().toImage();
    ASSERT_FALSE(before.isNull());
    // Clicked four pixels from the left at half height, where the check box itself reacts.
    QTest::mouseClick(histogram->m_pRedCheckBox, Qt::LeftButton, Qt::NoModifier,
                      QPoint(4, histogram->m_pRedCheckBox->height() / 2));
    EXPECT_FALSE(histogram->m_pRedCheckBox->isChecked());
    EXPECT_NE(histogram->m_pImageLabel->pixmap().toImage(), before) << "a new picture without the red curve";
}

TEST_F(DocksOnTheMainRoad, AWeightPresetIsComputedAndStaysChosen)
{
    Open({Photo("Haus.png")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    GUI::CComboBox* combo = m_window->m_pExposureSeriesDock->weightPresetComboBox();
    // The weight calculation logs its index only in verbose mode, so stdout is captured around the
    // change.
    MP_UI_SetVerbose(1);
    ::testing::internal::CaptureStdout();
    combo->setCurrentIndex(2);
    const std::string log = ::testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_NE(log.find("CalcGlobalHDRWeights, Index 2"), std::string::npos);
    EXPECT_EQ(combo->currentIndex(), 2) << "the -1 marker told the window that a preset made the change";
    // A weight still at -1 would mean the window stored nothing.
    EXPECT_NE(m_window->m_pExposureSeries->m_vExposures[0]->m_fGlobalWeight, -1.0f) << "the window stored the weight";
}

TEST_F(DocksOnTheMainRoad, TheColourThumbnailShowsTheExposureAndASecondClickTheResult)
{
    Open({Photo("Turm.png")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRExposureLabel* colour = Box()->m_pColorLabel;
    HDRExposureLabel* weight = Box()->m_pWeightmapLabel;
    // Selecting the colour thumbnail after the weight map deselects the weight map and shows that
    // exposure; a second click on it shows the result again.
    QTest::mouseClick(weight, Qt::LeftButton);
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_TRUE(colour->m_bSelected);
    EXPECT_FALSE(weight->m_bSelected);
    EXPECT_EQ(m_window->m_pShownExposure, m_window->m_pExposureSeries->m_vExposures[0]);
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_FALSE(colour->m_bSelected);
    EXPECT_EQ(m_window->m_pShownExposure, nullptr) << "the result is shown again";
}

TEST_F(DocksOnTheMainRoad, AnUndoPointBringsBackItsResultAfterAnotherPreset)
{
    Open({Photo("See.png")});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    // The result before the undo point, for comparing after the change and after the undo.
    const std::vector<uint16_t> stored = Result();
    ASSERT_FALSE(stored.empty());
    const QString path = m_window->m_strProjectPath;
    // Setting an undo point must change neither the project path nor the save action.
    const bool saveEnabled = m_window->saveProjectAct->isEnabled();
    {
        CoutCapture quiet;
        m_window->setUndo();
    }
    // The first point is level 0; the action's icon and the timeline dock show that a point
    // exists.
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden01");
    EXPECT_TRUE(m_window->m_pTimelineDock->isVisible());
    EXPECT_EQ(m_window->m_strProjectPath, path);
    EXPECT_EQ(m_window->saveProjectAct->isEnabled(), saveEnabled);

    // Another preset changes the result.
    HDRPresetGroupBox* other = m_window->m_pPresetsDockWidget->presetGroupBox(4);
    ASSERT_NE(other, nullptr);
    {
        CoutCapture quiet;
        m_window->updatePostProcessing(other->m_pPostProcessing, other);
    }
    const std::vector<uint16_t> changed = Result();
    ASSERT_EQ(changed.size(), stored.size());
    const double changedBy = MeanDifference(changed, stored);
    // Without a clear change the undo check below would prove nothing.
    ASSERT_GT(changedBy, 100.0);

    {
        CoutCapture quiet;
        m_window->getUndo();
    }
    // The point comes back through its project file and a new calculation
    // of the series: the result is the point's, not the other preset's.
    const std::vector<uint16_t> back = Result();
    ASSERT_EQ(back.size(), stored.size());
    // The undone result must lie within a tenth of the change's distance from the stored one.
    EXPECT_LT(MeanDifference(back, stored), changedBy / 10.0) << MeanDifference(back, stored) << " " << changedBy;
    // After the only point is taken back: level -1, the plain icon, the action disabled, the
    // timeline hidden and the temp0 folder in the user folder removed.
    EXPECT_EQ(m_window->m_iUndoLevel, -1);
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden");
    EXPECT_FALSE(m_window->getUndoAct->isEnabled());
    EXPECT_FALSE(m_window->m_pTimelineDock->isVisible());
    EXPECT_FALSE(QFileInfo::exists(m_home.UserFolder() + "temp0"));
}
