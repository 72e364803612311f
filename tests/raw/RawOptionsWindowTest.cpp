// The RAW development options window: its defaults, its slots driven by real
// clicks and keys, the white-balance picker, and rawdev.ini on a temporary home.
#include "raw/HDRRAWDevelopmentWindow.h"
#include "raw/HDRWhiteBalanceLabel.h"
#include "raw/HDRWhiteBalanceSpinBox.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_ColorFields.h"
#include "engine/pixels/MP_Statistics.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRSlider.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/FileBytes.h"
#include "tests/common/FakeInfoDock.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UnwritableFolder.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test gets a Qt application, an engine screen and a temporary home with a user folder. The
// window is built lazily and owned by a unique_ptr, so a test that never calls Window() constructs
// no window at all.
class RawWindowTest : public ::testing::Test
{
protected:
    // The user folder must exist before any window is built, because rawdev.ini is read from and
    // written to that folder (IniPath). If it can't be made, the ASSERT stops the test here.
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    // Builds the window on the first call only, with no parent, and returns the same object on
    // later calls. CoutCapture keeps the constructor's console output out of the test log.
    HDRRAWDevelopmentWindow& Window()
    {
        if (!m_window) {
            CoutCapture quiet;
            m_window = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
        }
        return *m_window;
    }
    // A new window as after a restart: it reads rawdev.ini again.
    HDRRAWDevelopmentWindow& Restart()
    {
        // The old window is destroyed before Window() builds its replacement, so the two never
        // exist at the same time.
        m_window.reset();
        return Window();
    }
    // UserFolder() is joined directly to the file name, so it has to end with a separator.
    QString IniPath() const { return m_home.UserFolder() + "rawdev.ini"; }
    // A failing ASSERT inside a void helper returns only from this helper; the calling test goes
    // on with its next line.
    void WriteIni(const QByteArray& text) const { ASSERT_TRUE(WriteFileBytes(IniPath(), text)); }
    QByteArray ReadIni() const { return ReadFileBytes(IniPath()); }
    // Rejects the dialog with captured output. The tests rely on this close to write rawdev.ini:
    // in DefaultsKeepThePanoramaBoxAndWriteNothing the file exists only after Close.
    void Close(HDRRAWDevelopmentWindow& w)
    {
        CoutCapture quiet;
        w.done(QDialog::Rejected);
    }

    // Members are destroyed in reverse order: first the window, then the temporary home, then the
    // engine screen.
    EngineScreen m_screen;
    TempHome m_home;
    std::unique_ptr<HDRRAWDevelopmentWindow> m_window;
};

using RawOptionsWindow = RawWindowTest;
using RawWhiteBalance = RawWindowTest;
using RawDevSettings = RawWindowTest;

// These are the exact keys the first close is expected to write, 52 in all. The alignment accuracy
// and search-radius sliders and the white-balance row or temperature are absent, which is why
// those reset after a restart in TheFirstCloseWritesEveryKeyAndTheSlidersRoundTrip.
const char* const kKeys[52] = {
    "Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button", "Typ6Button", "Typ7Button",
    "Typ8Button", "Typ9Button", "m_pColorspaceGroupBox", "m_pColorspaceComboBox", "m_pOrientationCheckBox",
    "m_pRAWjpgprvlumCheckBox", "m_pRAWOptimizeCheckBox", "m_pRAWNormalizeCheckBox", "m_pScaleSpinBox",
    "m_pScaleComboBox", "m_pWhiteBalanceGroupBox", "m_pDenoiseGroupBox", "m_pDenoiseQualityButton1",
    "m_pDenoiseQualityButton2", "m_pDenoiseQualityButton3", "m_pDenoiseSlider", "m_pDenoiseDarkCheckBox",
    "m_pDenoiseHotPixelCheckBox", "m_pOptimizeGroupBox", "m_pOptimizeExposureCheckBox",
    "m_pOptimizeDarkGreyCheckBox", "m_pOptimizeLightsCheckBox", "m_pOptimizeUseSensorDataCheckBox",
    "m_pAlignmentGroupBox", "m_pAlignmentQualityButton1", "m_pAlignmentQualityButton2", "m_pAlignmentQualityButton3",
    "m_pAlignmentQualityButton4", "m_pAlignmentQualityButton5", "m_pAlignmentMTBsizeComboBox",
    "m_pAlignmentAutoCropCheckBox", "m_pAlignmentReduceArtifactsComboBox", "m_pAlignmentDisplacementCheckBox",
    "m_pAlignmentRotateCheckBox", "m_pAlignmentZoomCheckBox", "m_pAlignmentDetailCheckBox",
    "m_pAlignmentMicroDetailsCheckBox", "m_pAlignmentAlignGeneticCheckBox", "m_pDeGhostGroupBox",
    "m_pDeGhostLocalCheckBox", "m_pDeGhostLocalComboBox", "m_pDeGhostBlendSlider", "m_pDeGhostSlider",
    "m_pDeGhostPanoramaCheckBox", "m_pShowAgainCheckBox"};
} // namespace

TEST_F(RawOptionsWindow, ANewWindowHoldsTheDefaultsAndShowsTwoSections)
{
    HDRRAWDevelopmentWindow& w = Window();
    // Bools and indices are cast to double, so a single table and one EXPECT_NEAR cover every kind
    // of value. The what text names the row that fails.
    const struct
    {
        const char* what;
        double actual;
        double expected;
    } cases[] = {
        {"scale", w.m_pScaleSpinBox->value(), 100},
        {"scale filter", double(w.m_pScaleComboBox->currentIndex()), 4},
        {"colour space on", double(w.m_pColorspaceGroupBox->isChecked()), 0},
        {"colour space", double(w.m_pColorspaceComboBox->currentIndex()), 1},
        {"denoise button 1", double(w.m_pDenoiseQualityButton1->isChecked()), 1},
        {"denoise button 2", double(w.m_pDenoiseQualityButton2->isChecked()), 0},
        {"denoise slider", double(w.m_pDenoiseSlider->value()), 25},
        {"alignment button 2", double(w.m_pAlignmentQualityButton2->isChecked()), 1},
        {"alignment button 1", double(w.m_pAlignmentQualityButton1->isChecked()), 0},
        {"MTB index", double(w.m_pAlignmentMTBsizeComboBox->currentIndex()), 1},
        {"local de-ghost", double(w.m_pDeGhostLocalCheckBox->isChecked()), 1},
        {"de-ghost method", double(w.m_pDeGhostLocalComboBox->currentIndex()), 2},
        {"method combo enabled", double(w.m_pDeGhostLocalComboBox->isEnabled()), 0},
        {"preview brightness", double(w.m_pRAWjpgprvlumCheckBox->isChecked()), 1},
        {"orientation", double(w.m_pOrientationCheckBox->isChecked()), 0},
        {"de-ghost blend", double(w.m_pDeGhostBlendSlider->value()), 100},
        {"de-ghost sharpness", double(w.m_pDeGhostSlider->value()), 50},
        {"accuracy", double(w.m_pAlignmentAccuracySlider->value()), 50},
        {"search radius", double(w.m_pAlignmentSearchRadiusSlider->value()), 50},
        {"temperature", double(w.m_fColorTemperature), -1},
        {"imageType()", double(w.imageType()), 0},
        {"denoiseQuality()", double(w.denoiseQuality()), 0},
        {"alignQuality()", double(w.alignQuality()), 1},
        {"confirmed", double(w.m_bConfirmed), 1},
    };
    // With a tolerance of 0.01, the integer and bool rows compare exactly in effect, and the -1
    // temperature is checked the same way.
    for (const auto& c : cases)
        EXPECT_NEAR(c.actual, c.expected, 0.01) << c.what;

    // isVisible() is false for any widget whose window is hidden, so the visibility checks only
    // mean something after the window is exposed.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.m_pColorspaceGroupBox->isVisible());
    EXPECT_TRUE(w.m_pWhiteBalanceGroupBox->isVisible());
    EXPECT_TRUE(w.m_pConfirmButton->isVisible());
    EXPECT_TRUE(w.m_pDefaultButton->isVisible());
    EXPECT_TRUE(w.m_pShowAgainCheckBox->isVisible());
    // Only the colour-space and white-balance sections start visible. That is why later tests call
    // show() on a section before clicking inside it.
    for (QGroupBox* hidden : {w.m_pImageTypeGroupBox, w.m_pScaleGroupBox, w.m_pRAWOptionsGroupBox,
                              w.m_pDenoiseGroupBox, w.m_pOptimizeGroupBox, w.m_pAlignmentGroupBox,
                              w.m_pDeGhostGroupBox})
        EXPECT_FALSE(hidden->isVisible()) << hidden->title().toStdString();
    // The test expects the global pointer to refer to this window once it is constructed.
    EXPECT_EQ(g_RAWDevelopmentWindow, &w);
    Close(w);
}

TEST_F(RawOptionsWindow, QualityFiveWarnsOnlyWhenAClickChecksIt)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The alignment section and button 5 start hidden. They are shown, and the group is checked,
    // so the click lands on a visible, enabled button; a checkable QGroupBox disables its children
    // while it is unchecked.
    w.m_pAlignmentGroupBox->show();
    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pAlignmentQualityButton5->show();
    // Each message-box request is recorded with its title and text, so the test can count the
    // warnings.
    DialogRecorder dialogs;
    QTest::mouseClick(w.m_pAlignmentQualityButton5, Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Achtung: Lange Berechnungszeit");
    EXPECT_EQ(dialogs.requests[0].text, "Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.");
    // alignQuality() is zero-based: button 5 gives 4, and the default button 2 gives 1.
    EXPECT_EQ(w.alignQuality(), 4);
    EXPECT_FALSE(w.m_pAlignmentQualityButton2->isChecked());
    // The second click unchecks it, which warns of nothing; the slot checks it again.
    QTest::mouseClick(w.m_pAlignmentQualityButton5, Qt::LeftButton);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(w.m_pAlignmentQualityButton5->isChecked());
    Close(w);
    // Loading the level warns of nothing either.
    WriteIni("[General]\nm_pAlignmentQualityButton5=true\n");
    // The file has only button 5 set; the other level keys are absent and keep their defaults.
    Restart();
    EXPECT_EQ(m_window->alignQuality(), 4);
    // The count is still 1, so loading level 5 checked the button without warning.
    EXPECT_EQ(dialogs.requests.size(), 1u);
}

TEST_F(RawOptionsWindow, ImageTypeAndDenoiseButtonsAreExclusive)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pImageTypeGroupBox->show();
    w.m_pDenoiseGroupBox->show();
    w.m_pDenoiseGroupBox->setChecked(true);
    for (QPushButton* b : {w.m_pTyp2Button, w.m_pTyp5Button, w.m_pDenoiseQualityButton1,
                           w.m_pDenoiseQualityButton3})
        b->show();
    QTest::mouseClick(w.m_pTyp2Button, Qt::LeftButton);
    // imageType() returns the number of the checked type button, here 2, and 0 when none is
    // checked.
    EXPECT_EQ(w.imageType(), 2);
    QTest::mouseClick(w.m_pTyp5Button, Qt::LeftButton);
    EXPECT_EQ(w.imageType(), 5);
    EXPECT_FALSE(w.m_pTyp2Button->isChecked());
    QTest::mouseClick(w.m_pTyp5Button, Qt::LeftButton);
    // Type buttons can be cleared by a second click. Denoise quality buttons behave differently,
    // as the next block shows.
    EXPECT_EQ(w.imageType(), 0) << "a second click on the checked type leaves none";

    QTest::mouseClick(w.m_pDenoiseQualityButton3, Qt::LeftButton);
    // denoiseQuality() is zero-based: button 3 gives 2.
    EXPECT_EQ(w.denoiseQuality(), 2);
    EXPECT_FALSE(w.m_pDenoiseQualityButton1->isChecked());
    QTest::mouseClick(w.m_pDenoiseQualityButton3, Qt::LeftButton);
    EXPECT_TRUE(w.m_pDenoiseQualityButton3->isChecked()) << "a click never leaves no quality";
    // setChecked() is not a click, so no slot re-checks the button. With no quality checked,
    // denoiseQuality() reports 1, the same value as button 2.
    w.m_pDenoiseQualityButton3->setChecked(false);
    EXPECT_EQ(w.denoiseQuality(), 1) << "none checked";
    Close(w);
}

TEST_F(RawOptionsWindow, TheMethodComboAndTheGeneticBoxFollowTheirSwitches)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pDeGhostGroupBox->show();
    w.m_pDeGhostLocalCheckBox->show();
    // The point (10, 8) aims at the title's check indicator. The ASSERT catches a click that
    // missed it.
    QTest::mouseClick(w.m_pDeGhostGroupBox, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_TRUE(w.m_pDeGhostGroupBox->isChecked());
    // The local de-ghost box is on by default, so checking the group enables the method combo. At
    // start the combo is disabled only because the group is unchecked.
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    QTest::mouseClick(w.m_pDeGhostLocalCheckBox, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());

    // The genetic box follows the zoom box. setChecked() emits toggled, so no click is needed to
    // drive it.
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w.m_pAlignmentZoomCheckBox->setChecked(true);
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    w.m_pAlignmentZoomCheckBox->setChecked(false);
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    Close(w);
}

TEST_F(RawOptionsWindow, DefaultsKeepThePanoramaBoxAndWriteNothing)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    w.m_pColorspaceGroupBox->setChecked(true);
    w.m_pScaleSpinBox->setValue(300);
    QTest::mouseClick(w.m_pDefaultButton, Qt::LeftButton);
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_FALSE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pScaleSpinBox->value(), 100);
    // The Default button resets colour space to off and scale to 100, leaves the panorama box
    // alone, and writes no file. The file appears only on Close.
    EXPECT_FALSE(QFile::exists(IniPath()));
    Close(w);
    QSettings ini(IniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("m_pScaleSpinBox").toDouble(), 100.0);
    EXPECT_TRUE(ini.value("m_pDeGhostPanoramaCheckBox").toBool());
}

TEST_F(RawOptionsWindow, ContinueSetsTheEngineFlagConfirmsAndCloses)
{
    HDRRAWDevelopmentWindow& w = Window();
    // The flag is cleared first, so reading 1 after Continue proves that confirming copied the
    // checked box into the engine.
    MP_UI_SetDeGhostPanorama(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.m_bConfirmed);
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    // One spy counts the closed signal across both closes below, which is why the second check
    // expects 2.
    QSignalSpy closed(&w, &HDRRAWDevelopmentWindow::closed);
    {
        CoutCapture quiet;
        QTest::mouseClick(w.m_pConfirmButton, Qt::LeftButton);
    }
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 1);
    EXPECT_TRUE(w.m_bConfirmed);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(QFile::exists(IniPath()));

    // Escape closes and saves too, but confirms nothing; the box follows the engine flag.
    MP_UI_SetDeGhostPanorama(0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The box was checked before the first close; it is unchecked now only because the engine flag
    // was reset in between.
    EXPECT_FALSE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    w.m_pColorspaceGroupBox->setChecked(true);
    {
        CoutCapture quiet;
        QTest::keyClick(&w, Qt::Key_Escape);
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.m_bConfirmed);
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(MP_UI_GetDeGhostPanorama(), 0);
    // The colour-space change made just before Escape is in the file, so closing with Escape also
    // saves.
    EXPECT_TRUE(QSettings(IniPath(), QSettings::IniFormat).value("m_pColorspaceGroupBox").toBool());
}

TEST_F(RawOptionsWindow, ShowingAndClosingSwapTheInfoText)
{
    FakeInfoDock dock;
    dock.setInfoText("earlier text");
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // While the window is shown, the dock shows the topic and version translations joined with no
    // separator. On close, the earlier text comes back.
    EXPECT_EQ(dock.current, HDRRAWDevelopmentWindow::tr("HDRRAWDevelopmentWindow lumvexvideo Topic") +
                                HDRRAWDevelopmentWindow::tr("HDRRAWDevelopmentWindow lumvexvideo VERSION_NORMAL"));
    Close(w);
    EXPECT_EQ(dock.current, "earlier text");
}

TEST_F(RawOptionsWindow, GroupStatesRoundTrip)
{
    HDRRAWDevelopmentWindow& w = Window();
    QGroupBox* boxes[] = {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                          w.m_pOptimizeGroupBox,   w.m_pAlignmentGroupBox,    w.m_pDeGhostGroupBox};
    const bool states[] = {true, false, true, true, false, true};
    for (size_t i = 0; i < std::size(boxes); ++i)
        boxes[i]->setChecked(states[i]);
    // The states are snapshotted without the window ever being shown. uncheckAllGroups() also
    // clears the RAW options group, which is not part of the six restored here.
    w.saveGroupStates();
    w.uncheckAllGroups();
    for (QGroupBox* box : boxes)
        EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(w.m_pRAWOptionsGroupBox->isChecked());
    w.restoreGroupStates();
    for (size_t i = 0; i < std::size(boxes); ++i)
        EXPECT_EQ(boxes[i]->isChecked(), states[i]) << i;
}

TEST_F(RawOptionsWindow, TheOptionsRecordIsACopyOfTheWidgets)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.m_pDenoiseGroupBox->setChecked(true);
    w.m_pDenoiseQualityButton1->setChecked(false);
    w.m_pDenoiseQualityButton2->setChecked(true);
    w.m_pWhiteBalanceListWidget->setCurrentRow(3);
    w.m_pWhiteBalanceGroupBox->setChecked(true);
    w.m_pScaleSpinBox->setValue(25);
    w.m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    w.m_pRAWjpgprvlumCheckBox->setChecked(false);
    // The record is returned by value, so later widget changes can't reach it (see the last
    // check).
    const SSeriesOptions o = w.currentOptions();
    EXPECT_TRUE(o.exposure.bDenoise);
    // Denoise button 2 maps to quality 1.
    EXPECT_EQ(o.exposure.iDenoiseQuality, 1);
    // The default slider value 25 becomes 24/99 ≈ 0.2424, the same number rawdev.ini holds as
    // 0.24242.
    EXPECT_FLOAT_EQ(o.exposure.fDenoise, 24.0f / 99.0f);
    EXPECT_TRUE(o.exposure.bWhiteBalance);
    // Row 3 is the 3200 K preset, as the kelvin table in RowsCarryTheColourOfTheirTemperature
    // shows.
    EXPECT_FLOAT_EQ(o.exposure.fColorTemperature, 3200.0f);
    EXPECT_FALSE(o.exposure.bRAWjpgprvlum);
    EXPECT_EQ(o.iScalePercent, 25);
    EXPECT_EQ(o.iScaleFilter, 4);
    // The genetic alignment box maps to bAlignMultiPass.
    EXPECT_TRUE(o.bAlignMultiPass);
    EXPECT_EQ(o.iAlignQuality, 1);
    EXPECT_TRUE(o.bDeGhostLocal);
    // The blend slider's default of 100 becomes 0.5.
    EXPECT_FLOAT_EQ(o.fDeGhostBlend, 0.5f);
    w.m_pScaleSpinBox->setValue(50);
    EXPECT_EQ(o.iScalePercent, 25) << "a record taken earlier keeps its values";
}

TEST_F(RawWhiteBalance, PresetsPicksAndTypedValues)
{
    HDRRAWDevelopmentWindow& w = Window();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The section's controls are enabled only while its group box is checked.
    QTest::mouseClick(w.m_pWhiteBalanceGroupBox, Qt::LeftButton, {}, QPoint(10, 8));
    ASSERT_TRUE(w.m_pWhiteBalanceGroupBox->isChecked());
    QListWidget* list = w.m_pWhiteBalanceListWidget;
    // The last of the nine rows is hidden. It becomes the current row whenever a temperature is
    // picked on the strip or typed instead of chosen from a preset.
    const int hiddenRow = list->count() - 1;
    ASSERT_EQ(list->count(), 9);
    EXPECT_TRUE(list->item(hiddenRow)->isHidden());

    // The strip's columns that differ from an unmarked strip.
    const auto markedColumns = [&w]() {
        const QImage shown = w.m_pWhiteBalanceLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QImage plain(100, 30, QImage::Format_ARGB32);
        MP_DrawColorTemperatureScale(reinterpret_cast<uint32_t*>(plain.bits()), 100, 30, 100, 1000, 16500, -1.0f);
        std::vector<int> columns;
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, 5) != plain.pixel(x, 5))
                columns.push_back(x);
        return columns;
    };
    // The text colour is resolved from the theme's placeholder, so the expectation follows
    // whatever theme is active.
    const QString textColour = GUI::StyleTheme().applyStylePlaceholders("#STYLE_TEXTCOLOR", GUI::eSTYLE_ALLGROUPS);

    const QRect halogen = list->visualItemRect(list->item(3));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, halogen.center());
    EXPECT_FLOAT_EQ(w.m_fColorTemperature, 3200.0f);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 3200);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains("QSpinBox { color: " + textColour + "; }"))
        << w.m_pWhiteBalanceSpinBox->styleSheet().toStdString();
    // 3200 K sits at (3200 − 1000) / 15500 · 100 ≈ 14.2. So the marker covers columns 12 to 16,
    // centred on 14.
    EXPECT_EQ(markedColumns(), (std::vector<int>{12, 13, 14, 15, 16}));
    const QImage strip = w.m_pWhiteBalanceLabel->pixmap().toImage();
    float r = 0, g = 0, b = 0;
    // Column 14 stands for 1000 + 15500 · 14 / 100 = 3170 K. The marker pixel's red channel is the
    // inverse of that colour's red, truncated by int().
    MP_calcColorTemperatureRGB(1000.0f + 15500.0f * 14.0f / 100.0f, &r, &g, &b);
    EXPECT_EQ(qRed(strip.pixel(14, 3)), int((1.0f - r) * 255.0f)) << "the marker is inverted";

    const QRect automatic = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, automatic.center());
    EXPECT_NEAR(w.m_fColorTemperature, -1.0f, 1e-3f);
    // Automatic (-1) leaves 1000 in the spin box, but its text is transparent, so the box reads as
    // empty.
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains("QSpinBox { color: transparent; }"));
    EXPECT_TRUE(markedColumns().empty());

    // Picks on the strip: the left edge, and drags beyond either end.
    HDRWhiteBalanceLabel* label = w.m_pWhiteBalanceLabel;
    // x = 0 is the strip's low end, 1000 K. The pick selects the hidden row.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_FLOAT_EQ(w.m_fColorTemperature, 1000.0f);
    EXPECT_EQ(list->currentRow(), hiddenRow);
    EXPECT_EQ(w.m_pWhiteBalanceSpinBox->value(), 1000);
    // Dragging to width + 50 clamps to 16500 K, and dragging to -30 clamps to 1000 K. Row 2 is
    // reselected before each drag, so reaching the hidden row is the drag's doing.
    for (const auto& [x, kelvin] : {std::pair{label->width() + 50, 16500.0f}, std::pair{-30, 1000.0f}}) {
        list->setCurrentRow(2);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(label->width() / 2, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), label->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // The move event carries a held left button, so the label sees a drag between the press
        // and the release.
        QApplication::sendEvent(label, &move);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(x, 10));
        EXPECT_FLOAT_EQ(w.m_fColorTemperature, kelvin) << x;
        EXPECT_EQ(list->currentRow(), hiddenRow) << x;
    }

    // Typing a temperature selects the hidden row.
    list->setCurrentRow(5);
    // Typing goes to the spin box's inner line edit; Return commits the value.
    QLineEdit* edit = w.m_pWhiteBalanceSpinBox->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    w.m_pWhiteBalanceSpinBox->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "4711");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FLOAT_EQ(w.m_fColorTemperature, 4711.0f);
    EXPECT_EQ(list->currentRow(), hiddenRow);
    // A typed temperature is shown in black rather than the theme text colour used for presets.
    EXPECT_TRUE(w.m_pWhiteBalanceSpinBox->styleSheet().contains("QSpinBox { color: black; }"));
    Close(w);
}

TEST_F(RawWhiteBalance, RowsCarryTheColourOfTheirTemperature)
{
    HDRRAWDevelopmentWindow& w = Window();
    const int kelvins[] = {-1, 1500, 2800, 3200, 5000, 5700, 7000, 9000};
    for (int row = 0; row < 8; ++row) {
        QListWidgetItem* item = w.m_pWhiteBalanceListWidget->item(row);
        EXPECT_EQ(item->data(Qt::UserRole).toInt(), kelvins[row]);
        if (row == 0) {
            // The automatic row has no background brush; only temperature rows are tinted.
            EXPECT_EQ(item->background().style(), Qt::NoBrush);
            continue;
        }
        float r = 0, g = 0, b = 0;
        MP_calcColorTemperatureRGB(float(kelvins[row]), &r, &g, &b);
        // Each row is tinted with its temperature's colour at alpha 64. The channels are truncated
        // by int(), not rounded.
        EXPECT_EQ(item->background().color(), QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64))
            << row;
    }
}

TEST_F(RawDevSettings, TheFirstCloseWritesEveryKeyAndTheSlidersRoundTrip)
{
    HDRRAWDevelopmentWindow& w = Window();
    // With no file, the MTB size is 4. With the key at index 0 it reads 2 (see
    // PartialAndSeveralCheckedKeys).
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4) << "a missing file leaves the size at 4";
    Close(w);
    QSettings ini(IniPath(), QSettings::IniFormat);
    QStringList expected;
    for (const char* key : kKeys)
        expected << key;
    // Both lists are sorted, so writing order is irrelevant, but any extra or missing key fails
    // the test.
    QStringList written = ini.allKeys();
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    EXPECT_NEAR(ini.value("m_pDenoiseSlider").toDouble(), 24.0 / 99.0, 1e-6);
    // The raw text check pins the slider to a readable decimal, not only to a value QSettings can
    // parse.
    EXPECT_TRUE(ReadIni().contains("m_pDenoiseSlider=0.24242"));
    EXPECT_TRUE(ini.value("m_pRAWjpgprvlumCheckBox").toBool());

    // Changed values come back after a restart; temperature and alignment sliders do not.
    w.m_pDenoiseSlider->setValue(73);
    w.m_pDeGhostBlendSlider->setValue(37);
    w.m_pWhiteBalanceListWidget->setCurrentRow(4);
    w.m_pAlignmentAccuracySlider->setValue(90);
    w.m_pAlignmentSearchRadiusSlider->setValue(10);
    w.m_pScaleComboBox->setCurrentIndex(2);
    w.m_pShowAgainCheckBox->setChecked(true);
    Close(w);
    HDRRAWDevelopmentWindow& again = Restart();
    EXPECT_EQ(again.m_pDenoiseSlider->value(), 73);
    EXPECT_EQ(again.m_pDeGhostBlendSlider->value(), 37);
    EXPECT_EQ(again.m_pScaleComboBox->currentIndex(), 2);
    EXPECT_TRUE(again.m_pShowAgainCheckBox->isChecked());
    // These four are not among kKeys, so a restart brings back their defaults: -1, row 0, 50 and
    // 50.
    EXPECT_NEAR(again.m_fColorTemperature, -1.0f, 1e-3f);
    EXPECT_EQ(again.m_pWhiteBalanceListWidget->currentRow(), 0);
    EXPECT_EQ(again.m_pAlignmentAccuracySlider->value(), 50);
    EXPECT_EQ(again.m_pAlignmentSearchRadiusSlider->value(), 50);
}

TEST_F(RawDevSettings, PartialAndSeveralCheckedKeys)
{
    WriteIni("[General]\nm_pColorspaceGroupBox=true\nTyp7Button=true\nTyp4Button=true\n"
             "m_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton4=true\nm_pAlignmentQualityButton2=false\n"
             "m_pDeGhostGroupBox=true\nm_pAlignmentMTBsizeComboBox=0\nm_pAlignmentZoomCheckBox=true\n"
             "m_pDenoiseSlider=@Variant(\\0\\0\\0\\x87>x>\\x10)\n");
    HDRRAWDevelopmentWindow& w = Window();
    EXPECT_TRUE(w.m_pColorspaceGroupBox->isChecked());
    EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1) << "absent keys keep their defaults";
    EXPECT_TRUE(w.m_pDenoiseDarkCheckBox->isChecked());
    // Types 7 and 4 are both checked; the lower one, 4, wins.
    EXPECT_EQ(w.imageType(), 4) << "the lowest checked type";
    // Levels 1 and 4 are checked and level 2 is false; the higher one, 4, wins and reports
    // zero-based 3.
    EXPECT_EQ(w.alignQuality(), 3) << "the highest checked level";
    // The group key turns on the section, and the local box keeps its default of on, so the method
    // combo is enabled.
    EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    // Zoom is on, so the genetic box is enabled, as in
    // TheMethodComboAndTheGeneticBoxFollowTheirSwitches.
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    EXPECT_EQ(w.m_pDenoiseSlider->value(), 25) << "QSettings' own float form reads too";
}

TEST_F(RawDevSettings, DamagedFilesLoadClampedOrAtTheDefault)
{
    // Bytes that yield none of the window's keys; every value should stay at its default.
    static const char binary[] = "\x00\xff\x13[General\n=\xfe\xfd garbage\n\n";
    const QByteArray cases[] = {
        QByteArray(binary, sizeof binary - 1),
        "[General]\nm_pColorspaceComboBox=99\nm_pDeGhostLocalComboBox=-4\nm_pDenoiseSlider=abc\n"
        "m_pScaleSpinBox=5000\nm_pDeGhostBlendSlider=7.5\nm_pDeGhostSlider=nan\n",
    };
    for (const QByteArray& text : cases) {
        WriteIni(text);
        HDRRAWDevelopmentWindow& w = Restart();
        // Out-of-range indices and non-numeric or nan text fall back to their defaults, while
        // numbers that are too large are clamped.
        EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
        EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
        EXPECT_EQ(w.m_pDenoiseSlider->value(), 25);
        EXPECT_LE(w.m_pScaleSpinBox->value(), 900.0);
        EXPECT_LE(w.m_pDeGhostBlendSlider->value(), 200);
        EXPECT_EQ(w.m_pDeGhostSlider->value(), 50);
    }
    // m_window is the window from the last case. There the scale of 5000 clamps to 900 and the
    // blend slider ends at 200.
    EXPECT_EQ(m_window->m_pScaleSpinBox->value(), 900.0);
    EXPECT_EQ(m_window->m_pDeGhostBlendSlider->value(), 200);
}

TEST_F(RawDevSettings, AFailedWriteKeepsTheEarlierFile)
{
    HDRRAWDevelopmentWindow& w = Window();
    Close(w);
    const QByteArray before = ReadIni();
    ASSERT_FALSE(before.isEmpty());
    w.m_pColorspaceGroupBox->setChecked(true);
    bool saved = true;
    // The capture outlives the locked block, so the message saveSettings prints on failure is kept
    // for the check at the end.
    CoutCapture out;
    {
        // The folder is unwritable only inside this block, so ReadIni below can read it again.
        UnwritableFolder locked(m_home.UserFolder());
        // Takes the file's base name without .ini and returns false when the write fails.
        saved = w.saveSettings("rawdev");
    }
    EXPECT_FALSE(saved);
    // The earlier file is byte-for-byte unchanged after the failed write.
    EXPECT_EQ(ReadIni(), before);
    EXPECT_NE(out.Text().find("HDRRAWDevelopmentWindow::saveSettings() -> "), std::string::npos);
}
