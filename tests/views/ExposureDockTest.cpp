/*
 * Tests the exposure series dock on its own, built with an ExposureSlotRecorder as its owner. The
 * recorder logs which main-window slots the dock calls, with which values and weights. SetUp
 * creates the recorder and then the dock, and TearDown releases them in the reverse order. ShowOne
 * makes a one-exposure series through the fixture's MakeSeries and shows it, and Box then returns
 * the dock's first exposure group box. The tests drive that box's widgets with keys, clicks and
 * typed spin-box values. They compare the recorder's calls, the dock's title and the preset stored
 * in project settings.
 */
#include "views/HDRExposureDockWidget.h"
#include "views/HDRExposureGroupBox.h"
#include "views/HDRExposureLabel.h"

#include "DockFixture.h"
#include "tests/common/MessageBoxFacts.h"
#include "tests/common/WidgetInput.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRSlider.h"
#include "tests/common/BuildPaths.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <regex>

namespace {
class ExposureDockTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        // Widgets only once the application exists.
        m_owner = std::make_unique<ExposureSlotRecorder>();
        CoutCapture quiet;
        // CoutCapture keeps the constructor's timing lines, checked in
        // ConstructionAndDeletionAreTimed, out of the test output; the dock's destruction in
        // TearDown is captured the same way.
        m_dock = std::make_unique<HDRExposureDockWidget>("Belichtungsreihe", m_owner.get());
    }
    void TearDown() override
    {
        CoutCapture quiet;
        // The dock is released before the recorder it was constructed with, so it never outlives
        // that object.
        m_dock.reset();
        m_owner.reset();
    }
    HDRExposureGroupBox* Box() const { return m_dock->exposureBox(); }
    ExposureSlotRecorder& Recorder() const { return *m_owner; }
    // Shows the series of one exposure in the shown dock.
    CExposure* ShowOne(bool master = true)
    {
        CExposure* exposure = MakeSeries("bild.jpg", master);
        // Showing the recorder and the dock gives the widgets real geometry and visibility, which
        // the height and isHidden checks rely on.
        Recorder().resize(500, 900);
        Recorder().show();
        m_dock->show();
        // The second argument is imagesOnly, left false here;
        // ANullOrEmptySeriesEmptiesTheBoxEvenForImagesOnly tries both values.
        m_dock->showExposureSeries(m_series.get(), false);
        return exposure;
    }

    std::unique_ptr<ExposureSlotRecorder> m_owner;
    std::unique_ptr<HDRExposureDockWidget> m_dock;
};
} // namespace

TEST_F(ExposureDockTest, OneExposureFillsTheBoxAndTheTitle)
{
    ShowOne();
    const int boxHeight = Box()->height();
    // The same series is shown again so the checks cover re-showing. The box count must stay 1,
    // and the content height must equal the box height plus 20, e.g. a 150-pixel box gives 170.
    m_dock->showExposureSeries(m_series.get(), false);
    EXPECT_EQ(m_dock->windowTitle(), "Belichtungsreihe mit 1 Bild(ern)");
    EXPECT_EQ(m_dock->contentWidget()->height(), boxHeight + 20);
    EXPECT_EQ(m_dock->filledBoxes(), 1);
    EXPECT_FALSE(Box()->isHidden());
    EXPECT_EQ(Box()->title(), "bild.jpg");
    EXPECT_TRUE(Box()->isCheckable());
    EXPECT_TRUE(Box()->isChecked());
    EXPECT_TRUE(Box()->isEnabled());
    EXPECT_FALSE(Box()->m_pMasterLabel->isHidden()) << "a master shows \"Master\"";
    EXPECT_EQ(Box()->m_pMasterLabel->text(), "Master");
    EXPECT_TRUE(Box()->m_pDeleteButton->isHidden()) << "a master cannot be deleted";
    EXPECT_TRUE(Box()->m_pSyntheticCheckBox->isHidden());
    EXPECT_TRUE(Box()->m_pSpacer->isHidden());
}

TEST_F(ExposureDockTest, TheTitleIsTranslatedWithItsPluralForm)
{
    QTranslator english;
    // The English translation is loaded from the build's translations folder. With a count of 1,
    // the title "mit 1 Bild(ern)" must take its singular form, "1 image".
    ASSERT_TRUE(english.load("translation_en_GB", QString(build_paths::appFolder) + "/translations"));
    QCoreApplication::installTranslator(&english);
    ShowOne();
    const QString title = m_dock->windowTitle();
    // The translator is removed before the assertion, so a failed check cannot leave it installed
    // for later tests in the same process.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(title, "Exposure series with 1 image");
}

TEST_F(ExposureDockTest, AnExposureThatIsNoMasterCanBeDeleted)
{
    ShowOne(false);
    EXPECT_TRUE(Box()->m_pMasterLabel->isHidden());
    EXPECT_FALSE(Box()->m_pDeleteButton->isHidden());
}

TEST_F(ExposureDockTest, TheSlidersSendTheirFractions)
{
    ShowOne();
    // Each case types a value into a slider's spin box and expects one call with the fraction
    // sent. The weight slider maps 0..100 to 0..1, and the exposure value slider maps -100..100 to
    // 0..1, so typing 0 there sends 0.5.
    const struct
    {
        HDRSlider* slider;
        const char* typed;
        float sent;
    } cases[] = {
        {Box()->m_pWeightSlider, "100", 1.0f},        {Box()->m_pWeightSlider, "0", 0.0f},
        {Box()->m_pExposureValueSlider, "-100", 0.0f}, {Box()->m_pExposureValueSlider, "0", 0.5f},
        {Box()->m_pExposureValueSlider, "100", 1.0f},
    };
    for (const auto& c : cases) {
        // Only the values are cleared, so the size check counts this commit alone; calls keeps
        // growing, and the final check sees all five in order.
        Recorder().values.clear();
        TypeAndCommit(c.slider->spinBox(), c.typed);
        ASSERT_EQ(Recorder().values.size(), 1u) << c.typed;
        EXPECT_FLOAT_EQ(Recorder().values[0], c.sent) << c.typed;
    }
    EXPECT_EQ(Recorder().calls, QStringList({"weight", "weight", "ev", "ev", "ev"}));
}

TEST_F(ExposureDockTest, TheLastActiveExposureStaysOnAndCannotBeDeleted)
{
    ShowOne(false);
    Box()->setFocus();
    // With a single non-master exposure, Space on the checkable box is refused: the box stays
    // checked and no activate call reaches the recorder.
    QTest::keyClick(Box(), Qt::Key_Space);
    EXPECT_TRUE(Box()->isChecked());
    EXPECT_TRUE(Recorder().calls.isEmpty());

    MessageBoxFactsRecorder boxes;
    // Deleting the only active exposure must bring up exactly one information box, which stays on
    // top and has one Ok button, and must send no delete call.
    QTest::mouseClick(Box()->m_pDeleteButton, Qt::LeftButton);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Löschen nicht möglich");
    EXPECT_EQ(boxes.boxes[0].text, "Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.");
    EXPECT_EQ(boxes.boxes[0].buttons, QStringList({"Ok"}));
    EXPECT_EQ(boxes.boxes[0].icon, QMessageBox::Information);
    EXPECT_TRUE(boxes.boxes[0].staysOnTop);
    EXPECT_EQ(boxes.boxes[0].styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_TRUE(Recorder().calls.isEmpty());
}

TEST_F(ExposureDockTest, WithASecondActiveExposureTheBoxSwitchesAndDeletes)
{
    CExposure* first = ShowOne(false);
    auto* second = new CExposure();
    second->m_sFileName = "zwei.jpg";
    m_series->AppendExposure(second);
    // With a second exposure appended and the series shown again, the test does not fix which
    // exposure the first box holds, so either one is accepted.
    m_dock->showExposureSeries(m_series.get(), false);
    CExposure* shown = Box()->exposure();
    ASSERT_TRUE(shown == first || shown == second);
    Box()->setFocus();
    // Space toggles the box. Unchecking disables the weight slider and checking enables it again,
    // and the recorded activate calls carry 0 and then 1, following the box's state.
    QTest::keyClick(Box(), Qt::Key_Space);
    EXPECT_FALSE(Box()->isChecked());
    EXPECT_FALSE(Box()->m_pWeightSlider->isEnabled());
    QTest::keyClick(Box(), Qt::Key_Space);
    EXPECT_TRUE(Box()->m_pWeightSlider->isEnabled());
    QTest::mouseClick(Box()->m_pDeleteButton, Qt::LeftButton);
    EXPECT_EQ(Recorder().calls, QStringList({"activate 0", "activate 1", "delete"}));
    // The title still counts two images, because the dock has not been shown the series again
    // after the delete call.
    EXPECT_EQ(m_dock->windowTitle(), "Belichtungsreihe mit 2 Bild(ern)");
}

TEST_F(ExposureDockTest, ANullOrEmptySeriesEmptiesTheBoxEvenForImagesOnly)
{
    ShowOne();
    // The series is shown again before each null call, so both imagesOnly values start from a
    // filled box that must then be emptied, hidden, made non-checkable and untitled.
    for (bool imagesOnly : {false, true}) {
        m_dock->showExposureSeries(m_series.get(), false);
        ASSERT_NE(Box()->exposure(), nullptr);
        m_dock->showExposureSeries(nullptr, imagesOnly);
        EXPECT_EQ(Box()->exposure(), nullptr) << imagesOnly;
        EXPECT_TRUE(Box()->isHidden());
        EXPECT_FALSE(Box()->isCheckable());
        EXPECT_TRUE(Box()->title().isEmpty());
        EXPECT_EQ(m_dock->windowTitle(), "Belichtungsreihe");
    }
    CExposureSeries empty;
    // A non-null series without exposures empties the box just as null does.
    m_dock->showExposureSeries(&empty, true);
    EXPECT_EQ(Box()->exposure(), nullptr);
    // Without an exposure the box's controls ask nothing of the main window.
    TypeAndCommit(Box()->m_pWeightSlider->spinBox(), "30");
    EXPECT_TRUE(Recorder().calls.isEmpty());
}

TEST_F(ExposureDockTest, TheThumbnailsSelectOneAtATime)
{
    ShowOne();
    // The colour and weight-map thumbnails work as a pair. Selecting one clears the other, and
    // clicking the selected one clears it. Every click still reaches the recorder, hence three
    // calls.
    HDRExposureLabel* colour = Box()->m_pColorLabel;
    HDRExposureLabel* weight = Box()->m_pWeightmapLabel;
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_TRUE(colour->m_bSelected);
    EXPECT_FALSE(weight->m_bSelected);
    QTest::mouseClick(weight, Qt::LeftButton);
    EXPECT_FALSE(colour->m_bSelected);
    EXPECT_TRUE(weight->m_bSelected);
    QTest::mouseClick(weight, Qt::LeftButton);
    EXPECT_FALSE(weight->m_bSelected) << "a second click shows the result again";
    EXPECT_EQ(Recorder().calls, QStringList({"colour", "weightmap", "weightmap"}));
}

TEST_F(ExposureDockTest, AnalysisThresholdsAndNullPointers)
{
    // The outputs start at zero, so the checks show that the dock writes its three default
    // thresholds. The second call passes all null pointers and only has to return.
    f32 sharpness = 0, shadow = 0, light = 0;
    m_dock->GetAnalyseExposureValues(&sharpness, &shadow, &light);
    EXPECT_FLOAT_EQ(sharpness, 0.25f);
    EXPECT_FLOAT_EQ(shadow, 0.02f);
    EXPECT_FLOAT_EQ(light, 0.9f);
    m_dock->GetAnalyseExposureValues(nullptr, nullptr, nullptr);
    EXPECT_EQ(m_dock->indexOfExposureBox(Box()), 0);
    // Any widget that is not one of the dock's exposure boxes, here the dock itself, gives -1.
    EXPECT_EQ(m_dock->indexOfExposureBox(m_dock.get()), -1);
    QString help;
    m_dock->infoText(help);
    EXPECT_EQ(help, "HDRExposureDockWidget lumvexvideo");
}

TEST_F(ExposureDockTest, TheWeightPresetIsKeptInTheProject)
{
    CExposure* exposure = ShowOne();
    // The global weight is set to a known value, so the final check can show that loading a preset
    // leaves it untouched.
    exposure->m_fGlobalWeight = 0.7f;
    QTemporaryDir folder;
    const QString path = folder.path() + "/p.ini";
    GUI::CComboBox* combo = m_dock->weightPresetComboBox();
    EXPECT_EQ(combo->currentIndex(), 1) << "equal at construction";
    EXPECT_EQ(combo->count(), 5);
    EXPECT_EQ(combo->itemText(3), "HDR WeightPreset Congruence");
    const struct
    {
        QVariant stored;
        int shown;
    } cases[] = {{3, 3}, {QVariant(), 0}, {9, 0}, {-1, 0}, {"drei", 0}, {4, 4}};
    for (const auto& c : cases) {
        {
            // The inner scope closes the writing QSettings and so flushes it before a second
            // QSettings reads the same file.
            QSettings settings(path, QSettings::IniFormat);
            settings.clear();
            if (c.stored.isValid())
                settings.setValue("ExposureDock/Preset", c.stored);
        }
        QSettings settings(path, QSettings::IniFormat);
        m_dock->LoadProject(settings, folder.path());
        EXPECT_EQ(combo->currentIndex(), c.shown) << c.stored.toString().toStdString();
    }
    EXPECT_TRUE(Recorder().calls.isEmpty()) << "loading computes no weights";
    EXPECT_FLOAT_EQ(exposure->m_fGlobalWeight, 0.7f);

    // ResetPresetToIndex moves the combo to 2 without a recorder call. SaveProject then writes 2
    // under ExposureDock/Preset, and a fresh QSettings reads it back.
    m_dock->ResetPresetToIndex(2);
    {
        QSettings settings(path, QSettings::IniFormat);
        m_dock->SaveProject(settings, folder.path());
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("ExposureDock/Preset").toInt(), 2);
    EXPECT_TRUE(Recorder().calls.isEmpty());
}

TEST_F(ExposureDockTest, ChoosingAPresetMarksTheWeightAndTellsTheMainWindow)
{
    CExposure* exposure = ShowOne();
    // Index 1 is already current, so only the switch to 0 fires. It gives a single weight call
    // with -1, and the exposure holds that value afterwards.
    m_dock->weightPresetComboBox()->setCurrentIndex(1);
    m_dock->weightPresetComboBox()->setCurrentIndex(0);
    EXPECT_EQ(Recorder().calls, QStringList({"weight"}));
    ASSERT_EQ(Recorder().weightsSeen.size(), 1u);
    EXPECT_FLOAT_EQ(Recorder().weightsSeen[0], -1.0f);
    EXPECT_EQ(exposure->m_fGlobalWeight, -1.0f);

    // Without an exposure a preset changes nothing.
    CExposureSeries empty;
    // The calls are cleared so the following check covers only the switch to index 2.
    Recorder().calls.clear();
    m_dock->weightPresetComboBox()->setCurrentIndex(2);
    EXPECT_TRUE(Recorder().calls.isEmpty());
}

TEST(ExposureDockLog, ConstructionAndDeletionAreTimed)
{
    // Instead of the DockTest fixture, this test sets up its own application, home folder and
    // screen, then captures the logs of construction and destruction separately.
    EnsureQtApp();
    TempHome home;
    EngineScreen screen;
    ExposureSlotRecorder recorder;
    CoutCapture log;
    auto dock = std::make_unique<HDRExposureDockWidget>("Belichtungsreihe", &recorder);
    const std::string built = log.Text();
    log.Clear();
    dock.reset();
    const std::string gone = log.Text();
    for (const char* step : {"HDRWeightPresets", "HDRGroupBoxes", "spacerItem"}) {
        // Each construction step must appear as its own line: a space, a number, " ms - " and the
        // step name, e.g. " 12 ms - HDRGroupBoxes".
        const std::regex line(std::string("(^|\\n) [0-9]+ ms - ") + step + "\\n");
        EXPECT_TRUE(std::regex_search(built, line)) << step << " in " << built;
    }
    // Destruction must log a single timing line such as "~HDRExposureDockWidget: 3 ms".
    EXPECT_TRUE(std::regex_search(gone, std::regex("~HDRExposureDockWidget: [0-9]+ ms\\n"))) << gone;
}
