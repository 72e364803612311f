// The RAW main road: a camera RAW file opened in the main window, developed
// through the RAW adjust window with a live preview, and shown processed.
// The window is driven from inside its modal run with real mouse input;
// questions go through the dialog seam.
#include "MainRoadFixture.h"
#include "RawWindowInput.h"

#include "model/series/CExposureSeries.h"
#include "raw/CRawModule.h"
#include "raw/CRawModuleControls.h"
#include "raw/CRawModuleGroup.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleLowerControls.h"
#include "raw/CRawModuleProfileControls.h"
#include "raw/CRawModuleValueControls.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_PushButton.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include "tests/common/ModalRun.h"
#include "tests/common/RawFixtures.h"
#include "tests/common/WidgetInput.h"

#include <QAction>
#include <QTest>

#include <functional>
#include <string>

namespace {
class RawMainRoad : public MainRoadFixture
{
protected:
    HDRMainWindow& W() { return *m_window; }
    CRawModule& Raw() { return *m_window->m_pRawModule; }

    // A 320×240 DNG whose EXIF block names a camera is written into the work folder and opened
    // through the fixture.
    void OpenDng()
    {
        const QString path = m_work + "/camera.dng";
        const std::vector<uint8_t> bytes = smallDng(320, 240, exifCameraNameBlock("ZR", "ZR Test", true));
        Write(path, QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
        Open({path});
        ASSERT_NE(W().m_pExposureSeries, nullptr);
    }
    // Triggers the action and runs `during` inside the window's modal run;
    // what the program printed meanwhile is kept in m_log.
    bool RunWindow(const std::function<void()>& during)
    {
        // Everything printed during the modal run is kept in m_log; the tests search it for the
        // dialog's return-value line.
        CoutCapture out;
        // RunWhileModal reports whether the window actually opened; `during` runs only inside its
        // modal run.
        const bool opened = RunWhileModal(&Raw(), [this] { W().rawModuleAct->trigger(); }, during);
        m_log = out.Text();
        return opened;
    }
    static void WaitForCalculation() { WaitForTheRawCalculation(); }
    CRawModuleSlider* Slider(int item) { return RawSliderOf(Raw(), item); }
    // Drags the EV slider's handle by `steps` of its scale and releases it.
    void DragExposure(int steps) { DragRawSlider(Raw(), kRawExposureSliderItem, steps); }
    static double MeanBrightness(const QPixmap& pixmap) { return MeanGreyOfPicture(pixmap); }
    double ShownBrightness() { return MeanBrightness(W().m_pImagePreview->label()->pixmap()); }
    // count() matches whole titles only, so numbered titles such as "RAW-Entwicklung 1/1" are not
    // included.
    int DevelopmentRuns(ProgressRecorder& progress) { return int(progress.Titles().count("RAW-Entwicklung")); }

    std::string m_log;
};
} // namespace

TEST_F(RawMainRoad, ACameraRawIsDevelopedThroughTheWindowAndShownBrighter)
{
    // The action stays disabled until a series is open.
    ASSERT_FALSE(W().rawModuleAct->isEnabled());
    OpenDng();
    EXPECT_TRUE(W().rawModuleAct->isEnabled());
    EXPECT_EQ(W().rawModuleAct->text(), "RAW-Entwicklung...");
    const double before = ShownBrightness();
    ASSERT_GT(before, 0.0);

    UsageEventRecorder usage;
    ProgressRecorder progress;
    DialogRecorder dialogs;
    bool profileSelected = false;
    // These start at values the lambda must overwrite (true, -1), so a lambda that never ran
    // cannot pass the checks after it.
    bool applyWithDefaults = true;
    double viewBefore = -1.0;
    double viewAfter = -1.0;
    int exposureValue = 0;
    float evWhenApplied = -1.0f;
    const bool opened = RunWindow([&] {
        CRawModuleProfileControls* bar = Raw().m_pProfileControls;
        // The profile chosen automatically must be the one whose name combines the make and model
        // from the EXIF block with ISO 100.
        profileSelected = bar->m_iAutoProfileIndex >= 0 &&
                          bar->m_pProfileBox->currentIndex() == bar->m_iAutoProfileIndex &&
                          bar->m_Selected.data.strName == "ZR ZR Test - ISO 100";
        WaitForCalculation();
        // Apply is expected to be disabled while nothing has changed from the defaults.
        applyWithDefaults = Raw().m_pLowerControls->m_pApplyButton->isEnabled();
        viewBefore = MeanBrightness(Raw().m_pImage->pixmap());
        DragExposure(1);
        // Item 24 is the same exposure slider that DragExposure moves.
        exposureValue = Slider(24)->Value();
        WaitForCalculation();
        viewAfter = MeanBrightness(Raw().m_pImage->pixmap());
        // EV is read from the module's data just before Apply; one step of the drag is expected to
        // give 0.55.
        evWhenApplied = *Raw().m_Data.ValueFloat(SRawModuleData::eEXPOSE_EV);
        if (Raw().m_pLowerControls->m_pApplyButton->isEnabled())
            QTest::mouseClick(Raw().m_pLowerControls->m_pApplyButton, Qt::LeftButton);
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(usage.events, QStringList{"0401_RawModule"});
    EXPECT_TRUE(profileSelected);
    EXPECT_FALSE(applyWithDefaults);
    EXPECT_EQ(exposureValue, 1);
    ASSERT_GT(viewBefore, 0.0);
    EXPECT_GT(viewAfter, viewBefore + 2.0);
    EXPECT_NEAR(evWhenApplied, 0.55f, 1e-6f);
    EXPECT_NE(m_log.find("GUI::CDialog::Show() -> Return value: eACCEPTED"), std::string::npos);
    // Developed once, under its own progress window; the profile was asked about.
    EXPECT_EQ(DevelopmentRuns(progress), 1);
    // The only question asked is whether to keep the profile; the DialogRecorder answers it.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text, "Soll das Profil gespeichert werden?");
    EXPECT_GT(ShownBrightness(), before + 2.0);
    EXPECT_FALSE(Raw().isVisible());
}

TEST_F(RawMainRoad, CloseAppliesNothing)
{
    OpenDng();
    const qint64 shown = W().m_pImagePreview->label()->pixmap().cacheKey();
    const CExposure* master = W().m_pExposureSeries->m_vExposures[0];
    const size_t samples = size_t(master->m_iWidth) * size_t(master->m_iHeight) * 3;
    const std::vector<uint16_t> pixels(master->m_pImage, master->m_pImage + samples);
    ProgressRecorder progress;
    DialogRecorder dialogs;
    const bool opened = RunWindow([&] {
        WaitForCalculation();
        DragExposure(2);
        WaitForCalculation();
        QTest::mouseClick(Raw().m_pLowerControls->m_pCloseButton, Qt::LeftButton);
    });
    ASSERT_TRUE(opened);
    // Close ends the modal run as rejected. The master's samples and the preview's cache key stay
    // as they were.
    EXPECT_NE(m_log.find("GUI::CDialog::Show() -> Return value: eREJECTED"), std::string::npos);
    EXPECT_EQ(DevelopmentRuns(progress), 0);
    EXPECT_EQ(std::vector<uint16_t>(master->m_pImage, master->m_pImage + samples), pixels);
    EXPECT_EQ(W().m_pImagePreview->label()->pixmap().cacheKey(), shown);
}

TEST_F(RawMainRoad, ANewProjectWhileTheWindowCalculatesClosesItAndAppliesNothing)
{
    OpenDng();
    ProgressRecorder progress;
    DialogRecorder dialogs;
    bool lockedAtReset = false;
    bool closedByReset = false;
    const bool opened = RunWindow([&] {
        WaitForCalculation();
        // A recalculation holds the input lock when the project is reset.
        Raw().OnUpdate(1);
        lockedAtReset = Raw().m_bInputLocked;
        W().resetProject();
        closedByReset = !Raw().isVisible();
    });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(lockedAtReset);
    EXPECT_TRUE(closedByReset);
    // The reset closes the window with its own result, and no development runs.
    EXPECT_NE(m_log.find("GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED"), std::string::npos);
    EXPECT_EQ(DevelopmentRuns(progress), 0);
    EXPECT_FALSE(Raw().isVisible());
    EXPECT_FALSE(Raw().m_bInputLocked);
    // No calculation thread is left. The action is disabled again because the reset removed the
    // series.
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(W().rawModuleAct->isEnabled());
}

TEST_F(RawMainRoad, WithoutASeriesOrItsExposuresNothingIsShown)
{
    {
        CoutCapture quiet;
        // rawModule() is called directly because the action is disabled without a series. With no
        // `during`, the call must report that no window opened.
        EXPECT_FALSE(RunWhileModal(&Raw(), [this] { W().rawModule(); }));
    }
    EXPECT_FALSE(Raw().isVisible());
    OpenDng();
    CExposureSeries* series = W().m_pExposureSeries;
    std::vector<CExposure*> exposures;
    // The exposures are taken out, so the series exists but is empty. They are swapped back right
    // after the run, so the series holds them again for the rest of the test.
    exposures.swap(series->m_vExposures);
    const bool opened = RunWindow({});
    exposures.swap(series->m_vExposures);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(Raw().isVisible());
}
