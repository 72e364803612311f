// The RAW road as a user takes it: a camera RAW file chosen through
// "Datei" > "Bild laden...", the RAW adjust window opened with clicks through
// "Bearbeiten" > "RAW-Entwicklung...", the exposure slider dragged, and
// "Anwenden" pressed. What counts is the series the main window shows after:
// developed again with that exposure, brighter or darker as the slider said.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"
#include "RawWindowInput.h"

#include "model/series/CExposureSeries.h"
#include "raw/CRawModuleLowerControls.h"
#include "toolkit/GUI_PushButton.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/ModalRun.h"
#include "tests/common/RawFixtures.h"

namespace raw_adjust_road {

double MeanOfSamples(const CExposure* exposure)
{
    const size_t samples = size_t(exposure->m_iWidth) * size_t(exposure->m_iHeight) * 3;
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i)
        sum += exposure->m_pImage[i];
    return samples ? sum / double(samples) : 0.0;
}

class RawAdjustRoad : public MainRoadFixture
{
protected:
    CRawModule& Raw() { return *m_window->m_pRawModule; }

    // A small DNG of a camera the window knows by its EXIF, chosen through the
    // single-image dialog of "Datei" > "Bild laden...".
    void OpenRawThroughTheFileMenu()
    {
        const QString path = m_work + "/Kamera.dng";
        const std::vector<uint8_t> bytes = smallDng(160, 120, exifCameraNameBlock("ZR", "ZR Test", true));
        Write(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        DialogRecorder dialogs;
        dialogs.QueuePath(path);
        ChooseFromFileMenu(*m_window, m_window->loadImageAct);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr) << "the RAW file did not open";
        ASSERT_EQ(m_window->m_pExposureSeries->m_pMaster->GetFileName(), "Kamera.dng");
    }
    double ShownGrey() { return MeanGreyOfPicture(m_window->m_pImagePreview->label()->pixmap()); }
};
} // namespace raw_adjust_road

using raw_adjust_road::RawAdjustRoad;

TEST_F(RawAdjustRoad, AnwendenDevelopsTheShownSeriesInTheDirectionOfTheExposureSlider)
{
    struct SCase
    {
        int steps;
        int direction; // +1 brighter, -1 darker
    };
    for (const SCase& c : {SCase{2, +1}, SCase{-2, -1}}) {
        SCOPED_TRACE(c.steps);
        ASSERT_NO_FATAL_FAILURE(OpenRawThroughTheFileMenu());
        ASSERT_TRUE(m_window->rawModuleAct->isEnabled());
        const CExposure* master = m_window->m_pExposureSeries->m_vExposures[0];
        const double samplesBefore = raw_adjust_road::MeanOfSamples(master);
        const double shownBefore = ShownGrey();
        ASSERT_GT(shownBefore, 0.0);

        ProgressRecorder progress;
        DialogRecorder dialogs; // the question whether to keep the camera profile: no
        QString title;
        QString applyText;
        bool applyEnabledAfterTheChange = false;
        int sliderValue = 0;
        const bool opened = RunWhileModal(
            &Raw(), [this] { ChooseMenuEntry(*m_window, m_window->rawModuleAct); },
            [&] {
                title = Raw().windowTitle();
                WaitForTheRawCalculation();
                DragRawSlider(Raw(), kRawExposureSliderItem, c.steps);
                sliderValue = RawSliderOf(Raw(), kRawExposureSliderItem)->Value();
                WaitForTheRawCalculation();
                GUI::CPushButton* apply = Raw().m_pLowerControls->m_pApplyButton;
                applyText = apply->text();
                applyEnabledAfterTheChange = apply->isEnabled();
                if (applyEnabledAfterTheChange)
                    QTest::mouseClick(apply, Qt::LeftButton);
            });
        ASSERT_TRUE(opened) << "the RAW adjust window did not open from the menu";
        EXPECT_EQ(title, "Raw Adjust Window");
        EXPECT_EQ(applyText, "Anwenden");
        EXPECT_EQ(sliderValue, c.steps);
        ASSERT_TRUE(applyEnabledAfterTheChange);
        EXPECT_FALSE(Raw().isVisible());
        EXPECT_EQ(progress.Titles().count("RAW-Entwicklung"), 1) << progress.Titles().join(", ").toStdString();

        // The same series, its picture developed again, and the preview follows.
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures[0], master);
        const double samplesAfter = raw_adjust_road::MeanOfSamples(master);
        const double shownAfter = ShownGrey();
        EXPECT_GT(c.direction * (samplesAfter - samplesBefore), 500.0) << samplesBefore << " -> " << samplesAfter;
        EXPECT_GT(c.direction * (shownAfter - shownBefore), 2.0) << shownBefore << " -> " << shownAfter;
    }
}
