// The underwater correction panel of the post-processing dock: what it shows,
// how sliders, category buttons and the reset button behave under real input,
// its stored state, and how its values reach the underwater chain of a run.
#include "PPRecordedRuns.h"
#include "UWPanelFixture.h"

#include "engine/core/MP_State.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/postprocessing/CPostProcessing.h"
#include "tests/model/PPRunRecorder.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"
#include "tests/common/BuildPaths.h"

#include <FreeImage.h>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

namespace {
class UnderwaterPanel : public UWPanelTest
{
protected:
    // The INI file sits in the fixture's m_files directory, so each test writes and reads its own
    // copy and no state leaks between tests.
    QString IniPath() const { return m_files.path() + "/underwater.ini"; }
    // Writes the given keys (below "PostProcessingDock/") into a fresh INI file.
    void WriteIni(const std::map<QString, QVariant>& values) const
    {
        // The old file is removed first so keys from an earlier case cannot survive into the next
        // load; only the keys in values end up in the file.
        QFile::remove(IniPath());
        QSettings settings(IniPath(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            settings.setValue("PostProcessingDock/" + key, value);
    }
    // Reads the file back through the dock's own loader, the same path the program uses at
    // start-up.
    void LoadIni() const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        m_dock->loadUnderwaterState(settings);
    }
};
} // namespace

// Checks the state straight after construction, before any input: every combo at index 1, the
// colour category open, and the reset button disabled.
TEST_F(UnderwaterPanel, AfterConstruction)
{
    EXPECT_TRUE(Shown(Box())) << "the finishing mode shows the panel";
    EXPECT_EQ(ComboIndices(), (std::vector<int>{1, 1, 1, 1, 1}));
    GUI::CComboBox* main = Combo(0);
    // The main combo holds 20 rows, separators included; rows 18 and 19 carry the item data 30 and
    // 31, so an item's data is not its row.
    ASSERT_EQ(main->count(), 20);
    EXPECT_EQ(main->itemData(18).toInt(), 30);
    EXPECT_EQ(main->itemText(18), "UW Preset: Korallengarten");
    EXPECT_EQ(main->itemData(19).toInt(), 31);
    EXPECT_EQ(main->itemText(19), "UW Preset: Wracks");
    // Separators are recognised by the "separator" text in Qt::AccessibleDescriptionRole, and four
    // of the 20 rows must be marked that way.
    int separators = 0;
    for (int row = 0; row < main->count(); ++row)
        separators += main->itemData(row, Qt::AccessibleDescriptionRole).toString() == "separator" ? 1 : 0;
    EXPECT_EQ(separators, 4);
    const int counts[5] = {20, 12, 12, 14, 10};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Combo(i)->count(), counts[i]) << kCombos[i];

    // Only sliders 5 to 12 are visible, which are the sliders of the one category checked at
    // start; the other categories start closed.
    for (int s = 0; s < 27; ++s)
        EXPECT_EQ(Shown(Slider(s)), s >= 5 && s <= 12) << kSliders[s];
    EXPECT_FALSE(Shown(Area(3)));
    EXPECT_FALSE(Shown(Combo(4)));
    EXPECT_FALSE(ResetButton()->isEnabled());
    EXPECT_EQ(Slider(10)->value(), 5246);
    EXPECT_EQ(Slider(10)->spinBox()->value(), 5246);
    EXPECT_EQ(Slider(10)->defaultValue(), 5246);
    EXPECT_EQ(Slider(5)->title(), "Wassertiefe");
    EXPECT_TRUE(Slider(0)->toolTip().startsWith("<H4><p>"));
}

// A current stack is set so that a slider change has a run to recompute; without it only the
// previews would be recalculated.
TEST_F(UnderwaterPanel, MovingNoiseByKeySwitchesToUserAndRecomputesOnce)
{
    CPostProcessing stack;
    m_dock->setCurrentPostProcessing(&stack);
    HDRSlider* noise = Slider(0);
    ASSERT_FALSE(Shown(noise)) << "the denoise category starts closed";
    // The denoise category must be opened first, because a hidden slider cannot take key presses.
    QTest::mouseClick(Area(0), Qt::LeftButton);
    ASSERT_TRUE(Shown(noise));
    EXPECT_EQ(m_recomputed.count, 0);

    Key(noise, Qt::Key_Right);
    EXPECT_EQ(noise->value(), 10);
    // Moving the noise slider sets both the main combo and the denoise combo to index 0, while the
    // other combos keep index 1.
    EXPECT_EQ(ComboIndices(), (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_TRUE(ResetButton()->isEnabled());
    EXPECT_EQ(m_recomputed.count, 1);
    // Each change must send exactly one stop-and-recalculate to the previews, not one per emitted
    // signal.
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    EXPECT_TRUE(stack.changed());

    Key(noise, Qt::Key_Left);
    EXPECT_EQ(noise->value(), 0);
    EXPECT_EQ(ComboIndices(), (std::vector<int>{0, 0, 1, 1, 1})) << "back at the reset value is still a change";
    EXPECT_TRUE(ResetButton()->isEnabled());
    EXPECT_EQ(m_recomputed.count, 2);

    // A second press on the handle within 200 ms resets the slider and runs
    // the slot at the release.
    Key(noise, Qt::Key_Right);
    Key(noise, Qt::Key_Right);
    ASSERT_EQ(noise->value(), 20);
    // Putting the main combo back at index 1 lets the check after the release show that the reset
    // marks the panel as changed again.
    Combo(0)->SetCurrentIndex(1, true);
    const int before = m_recomputed.count;
    QSlider* bar = noise->innerSlider();
    // The program's style sheet gives the handle its size; the bar's own
    // sheet only draws the groove.
    qApp->setStyleSheet("QSlider::handle:horizontal { width: 10px; margin: -5px 0px; }");
    QApplication::processEvents(); // lays out the opened category
    // The bar must be wide enough that HandleCentre hits the handle and not the groove; a narrow
    // bar would turn the press into a page step.
    ASSERT_GT(bar->width(), 50);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    // The fake clock advances 150 ms, inside the 200 ms window, so the second press counts as a
    // double press.
    m_clock.Advance(150);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    EXPECT_EQ(m_recomputed.count, before) << "nothing before the release";
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, HandleCentre(bar));
    EXPECT_EQ(noise->value(), 0);
    EXPECT_EQ(m_recomputed.count, before + 1);
    EXPECT_EQ(Combo(0)->currentIndex(), 0);
    // The application style sheet and the current stack are both cleared so that no later test
    // sees them.
    qApp->setStyleSheet(QString());
    m_dock->setCurrentPostProcessing(nullptr);
}

// Opening and closing categories must not touch any value, combo, recompute or preview, and must
// not enable the reset button.
TEST_F(UnderwaterPanel, CategoryButtonsOnlyShowAndHide)
{
    // The handed-over values are taken as a snapshot here and compared at the end, so any value
    // change caused by the buttons would show up.
    const std::array<float, 27> values = HandedOver();
    QPushButton* colour = Area(1);
    EXPECT_EQ(colour->icon().name(), "UW_ShowArea_on");
    EXPECT_EQ(Area(0)->icon().name(), "UW_ShowArea_off");
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_FALSE(colour->isChecked());
    EXPECT_EQ(colour->icon().name(), "UW_ShowArea_off");
    for (int s = 0; s < 27; ++s)
        EXPECT_FALSE(Shown(Slider(s))) << kSliders[s];
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(Shown(Combo(c))) << "closed categories keep their combos: " << kCombos[c];
    for (int l = 1; l <= 4; ++l)
        EXPECT_FALSE(Shown(Member<QLabel>(QString("m_pUWSpacerLabel%1").arg(l).toLatin1().constData())));

    QTest::mouseClick(Area(2), Qt::LeftButton);
    EXPECT_EQ(Area(2)->icon().name(), "UW_ShowArea_on");
    for (int s = 0; s < 27; ++s)
        EXPECT_EQ(Shown(Slider(s)), CategoryOf(s) == 2) << kSliders[s];
    EXPECT_TRUE(Shown(Member<QLabel>("m_pUWSpacerLabel4")));

    // The palette stays hidden even with its button checked.
    Area(3)->setChecked(true);
    m_dock->updateUnderwaterAreas();
    EXPECT_FALSE(Shown(Area(3)));
    EXPECT_FALSE(Shown(Combo(4)));
    for (int s = 19; s < 27; ++s)
        EXPECT_FALSE(Shown(Slider(s))) << kSliders[s];

    EXPECT_EQ(HandedOver(), values);
    EXPECT_EQ(ComboIndices(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(m_recomputed.count, 0);
    EXPECT_TRUE(m_previews.calls.empty());
    EXPECT_FALSE(ResetButton()->isEnabled());
}

// Without a current stack the reset must not recompute anything, but it must still send one
// stop-and-recalculate to the previews.
TEST_F(UnderwaterPanel, ResetWithoutAStackRecalculatesOnlyThePreviews)
{
    QTest::mouseClick(Area(0), Qt::LeftButton);
    Key(Slider(0), Qt::Key_Right);
    Key(Slider(7), Qt::Key_Right);
    // The checked state is set directly and not by a click, so the reset also has to put the
    // category buttons back to their start pattern.
    Area(2)->setChecked(true);
    ASSERT_TRUE(ResetButton()->isEnabled());
    // Earlier preview calls are cleared so the check below sees only the calls made by the reset.
    m_previews.calls.clear();

    QTest::mouseClick(ResetButton(), Qt::LeftButton);
    EXPECT_FALSE(ResetButton()->isEnabled());
    EXPECT_EQ(Slider(0)->value(), 0);
    EXPECT_FLOAT_EQ(Slider(7)->valueFraction(), 0.5f);
    EXPECT_EQ(ComboIndices(), (std::vector<int>{1, 1, 1, 1, 1}));
    const bool checked[4] = {false, true, false, false};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Area(c)->isChecked(), checked[c]) << kAreaButtons[c];
    EXPECT_EQ(m_recomputed.count, 0) << "no current stack";
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());

    // After the reset every slider is at its reset value, so this call leaves every category
    // closed, even the colour category that was open.
    m_dock->UWOpenCategoriesBySliderValues();
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(Area(c)->isChecked()) << kAreaButtons[c];
    // Moving only palette slider 22 away from its reset value must open the palette category (area
    // 3) and no other.
    Slider(22)->setValueFraction(0.8f);
    m_dock->UWOpenCategoriesBySliderValues();
    EXPECT_TRUE(Area(3)->isChecked()) << "the palette opens like the others";
    EXPECT_FALSE(Area(1)->isChecked());
}

TEST_F(UnderwaterPanel, SizesFollowTheScreen)
{
    struct Case
    {
        int screen;
        int box, reset, mainCombo, combo, button, file;
    };
    // The expected sizes for each screen width; the 1920 and 2560 rows differ only in box width.
    const Case cases[] = {
        {1920, 304, 18, 32, 28, 24, 32},
        {2560, 354, 18, 32, 28, 24, 32},
        {3840, 404, 22, 36, 32, 32, 40},
    };
    for (const Case& c : cases)
    {
        Build(c.screen);
        EXPECT_EQ(Box()->minimumWidth(), c.box) << c.screen;
        EXPECT_EQ(Box()->maximumWidth(), c.box) << c.screen;
        EXPECT_EQ(ResetButton()->size(), QSize(c.reset, c.reset)) << c.screen;
        EXPECT_EQ(Combo(0)->height(), c.mainCombo) << c.screen;
        for (int i = 1; i < 5; ++i)
            EXPECT_EQ(Combo(i)->maximumHeight(), c.combo) << c.screen << kCombos[i];
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Area(i)->maximumHeight(), c.button) << c.screen << kAreaButtons[i];
        for (const char* name : {"m_pUWImportButton", "m_pUWExportButton"})
            EXPECT_EQ(Member<QPushButton>(name)->height(), c.file) << c.screen << name;
    }
}

// Saves straight after construction, so the file holds the start values.
TEST_F(UnderwaterPanel, SavedRightAfterStart)
{
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        m_dock->saveUnderwaterState(settings);
    }
    QSettings settings(IniPath(), QSettings::IniFormat);
    // The expected count of 37 keys is 27 sliders, 5 combos, 4 category buttons and the reset
    // button's enabled flag.
    EXPECT_EQ(settings.allKeys().size(), 37);
    EXPECT_EQ(settings.value("PostProcessingDock/m_pUWResetButton").toString(), "false");
    for (const char* combo : kCombos)
        EXPECT_EQ(settings.value(QString("PostProcessingDock/") + combo).toInt(), 1) << combo;
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(settings.value(QString("PostProcessingDock/") + kAreaButtons[c]).toBool(), c == 1);
    for (int s = 0; s < 27; ++s)
    {
        const QString text = settings.value(QString("PostProcessingDock/") + kSliders[s]).toString();
        EXPECT_FALSE(text.startsWith("@Variant")) << "plain decimal numbers";
        // Slider 10 saves 4246/12000, about 0.354. Sliders 7 to 9, 13 to 16 and 19 to 26 save 0.5,
        // and every other slider saves 0.
        const double expected = s == 10 ? 4246.0 / 12000.0 : s == 7 || s == 8 || s == 9 || (s >= 13 && s <= 16) || s >= 19 ? 0.5 : 0.0;
        EXPECT_NEAR(text.toDouble(), expected, 1e-6) << kSliders[s];
    }
}

TEST_F(UnderwaterPanel, LoadingChangesOnlyWhatTheFileHoldsAndRunsNoSlot)
{
    // The spies confirm that loading sets the widgets without emitting the signals that would run
    // the change slots.
    QSignalSpy slid(Slider(0), &HDRSlider::valueUpdated);
    QSignalSpy picked(Combo(0), &QComboBox::currentIndexChanged);
    struct Case
    {
        const char* what;
        std::map<QString, QVariant> file;
        std::function<void()> check;
    };
    // The cases run in order on the same dock, so a check can rely on values left by an earlier
    // case, for example noise 30 from the first case.
    const std::vector<Case> cases = {
        {"some keys",
         {{"m_pUWNoiseSlider", 0.3}, {"m_pUWDenoiseAreaButton", true}, {"m_pUWResetButton", true}},
         [&] {
             EXPECT_EQ(Slider(0)->value(), 30);
             EXPECT_TRUE(Area(0)->isChecked());
             EXPECT_TRUE(ResetButton()->isEnabled());
             EXPECT_EQ(Slider(1)->value(), 0);
             EXPECT_EQ(ComboIndices(), (std::vector<int>{1, 1, 1, 1, 1}));
         }},
        {"fractions beyond the ends",
         {{"m_pUWRedSlider", -0.5}, {"m_pUWDepthSlider", 1.5}},
         [&] {
             EXPECT_EQ(Slider(7)->value(), -100);
             EXPECT_EQ(Slider(5)->value(), 30);
         }},
        {"junk and indices outside the combo",
         {{"m_pUWNoiseSlider", "abc"}, {"m_pUWPresetComboBox", 20}, {"m_pUWDenoisePresetComboBox", -1},
          {"m_pUWColorPresetComboBox", "x"}},
         [&] {
             EXPECT_EQ(Slider(0)->value(), 30) << "left as it was";
             EXPECT_EQ(ComboIndices(), (std::vector<int>{1, 1, 1, 1, 1}));
         }},
        {"a preset index",
         {{"m_pUWPresetComboBox", 4}, {"m_pUWColorPresetComboBox", 9}},
         [&] {
             EXPECT_EQ(ComboIndices(), (std::vector<int>{4, 1, 9, 1, 1}));
             // Loading restores only the combo index; the values of that preset are not applied to
             // the sliders.
             EXPECT_EQ(Slider(5)->value(), 30) << "the preset's values are not applied";
         }},
    };
    for (const Case& c : cases)
    {
        WriteIni(c.file);
        LoadIni();
        c.check();
        EXPECT_EQ(slid.count(), 0) << c.what;
        EXPECT_EQ(picked.count(), 0) << c.what;
        EXPECT_EQ(m_recomputed.count, 0) << c.what;
        EXPECT_TRUE(m_previews.calls.empty()) << c.what;
    }

    // Files of earlier versions hold the fractions as binary float variants.
    QByteArray text = "[PostProcessingDock]\n";
    // Each value is written with QDataStream at version Qt_4_0 and wrapped in an @Variant(...)
    // entry with \x escapes, so the loader must also read the binary variant form.
    for (const auto& [key, value] : {std::pair{"m_pUWNoiseSlider", 0.7f}, std::pair{"m_pUWColorTempSlider", 0.5f}})
    {
        QByteArray blob;
        QDataStream stream(&blob, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << QVariant(value);
        text += QByteArray(key) + "=@Variant(";
        for (const char byte : blob)
            text += "\\x" + QByteArray::number(uint8_t(byte), 16).rightJustified(2, '0');
        text += ")\n";
    }
    QFile::remove(IniPath());
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    LoadIni();
    EXPECT_EQ(Slider(0)->value(), 70);
    EXPECT_EQ(Slider(10)->value(), 7000);
    EXPECT_EQ(slid.count(), 0);
    EXPECT_EQ(m_recomputed.count, 0);
}

// The fractions (s+3)/31 give every slider a different value, so a mixed-up key on save or load
// would show up.
TEST_F(UnderwaterPanel, SaveThenLoadKeepsEveryValue)
{
    for (int s = 0; s < 27; ++s)
        Slider(s)->setValueFraction(float(s + 3) / 31.0f);
    const std::array<float, 27> before = HandedOver();
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        m_dock->saveUnderwaterState(settings);
    }
    // The values are reset before loading, and the next line checks that the reset changed them,
    // so the comparison really tests the load.
    m_dock->UWResetValues();
    ASSERT_NE(HandedOver(), before);
    LoadIni();
    const std::array<float, 27> after = HandedOver();
    for (int i = 0; i < 27; ++i)
    {
        const HDRSlider* slider = Slider(i);
        // The tolerance is one slider step: a slider from -100 to 100 gives 1/200, so rounding to
        // a whole step may move a fraction by up to 0.005.
        const float step = 1.0f / float(slider->maximum() - slider->minimum());
        EXPECT_NEAR(after[size_t(i)], before[size_t(i)], step) << i;
    }
}

TEST_F(UnderwaterPanel, HandOverOrderPutsPaletteYellowBeforeOrange)
{
    for (int s = 0; s < 27; ++s)
        Slider(s)->setValueFraction(float(s + 1) / 28.0f);
    const std::array<float, 27> out = HandedOver();
    for (int pos = 0; pos < 27; ++pos)
    {
        // The hand-over order swaps positions 20 and 21 and maps every other position to the
        // slider with the same index.
        const int slider = pos == 20 ? 21 : pos == 21 ? 20 : pos;
        EXPECT_FLOAT_EQ(out[size_t(pos)], Slider(slider)->valueFraction()) << pos;
    }
    EXPECT_FLOAT_EQ(out[20], Member<HDRSlider>("m_pUWPaletteYellowSlider")->valueFraction());
    EXPECT_FLOAT_EQ(out[21], Member<HDRSlider>("m_pUWPaletteOrangeSlider")->valueFraction());

    std::array<float, 27> some;
    some.fill(-7.0f);
    // Null entries are skipped: only positions 0, 10, 20 and 26 get a target, and every other
    // entry keeps its -7 marker.
    float* targets[27] = {};
    for (int pos : {0, 10, 20, 26})
        targets[pos] = &some[size_t(pos)];
    m_dock->underwaterValues(targets);
    for (int pos = 0; pos < 27; ++pos)
        EXPECT_EQ(some[size_t(pos)] == -7.0f, pos != 0 && pos != 10 && pos != 20 && pos != 26) << pos;
    EXPECT_FLOAT_EQ(some[20], out[20]);
}


// RecordedRuns records which kernels a stack run calls, so the test can see which underwater
// passes run.
TEST_F(UnderwaterPanel, ValuesReachTheChainOfARun)
{
    RecordedRuns run;
    m_dock->setCurrentPostProcessing(&run.stack);
    HDRSlider* temperature = Slider(10);
    // One key step is 10 K: 5256 K stays within 0.001 of the neutral
    // fraction, 5266 K does not.
    for (const auto& [kelvin, runsPass] : {std::pair{5256, false}, std::pair{5266, true}})
    {
        pprecord::reset();
        Key(temperature, Qt::Key_Right);
        ASSERT_EQ(temperature->value(), kelvin);
        EXPECT_EQ(run.Ran("MP_calcPixelColorTemperature"), runsPass) << kelvin;
    }
    // Both key presses recomputed the run, including the 5256 K one that did not reach the
    // temperature pass.
    EXPECT_EQ(run.runs, 2);
    temperature->resetToDefault();

    QTest::mouseClick(Area(0), Qt::LeftButton);
    HDRSlider* noise = Slider(0);
    // applyValue sets noise to 40, so one key step gives 50, a fraction of 0.5, and the pass
    // receives 0.5 squared.
    noise->applyValue(40);
    pprecord::reset();
    const int before = run.runs;
    Key(noise, Qt::Key_Right);
    ASSERT_EQ(run.runs, before + 1);
    // Only the denoise pass may run; the temperature was set back to its default, so its pass is
    // skipped.
    ASSERT_EQ(pprecord::kernels(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"}));
    EXPECT_FLOAT_EQ(pprecord::g_calls[0].p00, 0.25f) << "noise 50 % squared";

    // In preview mode the slot still recomputes once, but the run records no underwater kernel
    // calls.
    run.preview = true;
    pprecord::reset();
    Key(noise, Qt::Key_Right);
    EXPECT_EQ(run.runs, before + 2) << "the preview mode recomputes once as well";
    EXPECT_TRUE(pprecord::g_calls.empty()) << "a preview run has no underwater passes";
    m_dock->setCurrentPostProcessing(nullptr);
}

TEST_F(UnderwaterPanel, ExamplePhotographEndToEnd)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, QFile::encodeName(build_paths::exampleImage).constData(), 0);
    ASSERT_NE(bitmap, nullptr) << build_paths::exampleImage;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    // Each pixel takes three 16-bit channels, so the buffer holds w*h*3 values.
    std::vector<uint16_t> input(size_t(w) * size_t(h) * 3);
    ASSERT_TRUE(FiBitmapToRGB48(bitmap, input.data(), true));
    FreeImage_Unload(bitmap);

    // Depth and red correction are set away from neutral so the processed picture must differ from
    // the input.
    Slider(5)->applyValue(12);  // "Wassertiefe" 12 m
    Slider(7)->applyValue(30);  // "Rot Korrektur" +30
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // The result buffer is static in CPostProcessing and is freed at the end of the test so it
    // does not carry into later tests.
    CPostProcessing::prepareResultBuffer(input.data(), w, h, 0, 0, false);
    CPostProcessing stack;
    stack.Process(w, h, false);
    int rw = 0, rh = 0;
    CPostProcessing::resultSize(&rw, &rh);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    const uint16_t* out = CPostProcessing::resultBuffer();
    size_t changed = 0;
    double redIn = 0, redOut = 0;
    for (size_t i = 0; i < input.size(); ++i)
        changed += out[i] != input[i] ? 1 : 0;
    // A stride of 3 sums only the first channel of each pixel, which the checks below treat as
    // red.
    for (size_t p = 0; p < input.size(); p += 3)
    {
        redIn += input[p];
        redOut += out[p];
    }
    // Requiring more than a quarter of all channel values to change shows the correction reached
    // the whole picture, not a few pixels.
    EXPECT_GT(changed, input.size() / 4) << "the correction changed the picture";
    const double meanOut = std::accumulate(out, out + input.size(), 0.0) / double(input.size());
    EXPECT_GT(meanOut, 2000.0) << "not black";
    EXPECT_LT(meanOut, 63000.0) << "not white";
    EXPECT_NE(redOut, redIn);
    CPostProcessing::freeResultBuffers();
}

// Each icon must come from the icon theme by name; the buttons then carry those theme names.
TEST_F(UnderwaterPanel, IconsComeFromTheTheme)
{
    for (const char* name : {"ResetOptimizer", "EmotionImport", "EmotionExport", "UW_ShowArea_on", "UW_ShowArea_off"})
        EXPECT_TRUE(QIcon::hasThemeIcon(name)) << name;
    EXPECT_EQ(ResetButton()->icon().name(), "ResetOptimizer");
    EXPECT_EQ(Member<QPushButton>("m_pUWImportButton")->icon().name(), "EmotionImport");
    EXPECT_EQ(Member<QPushButton>("m_pUWExportButton")->icon().name(), "EmotionExport");
    EXPECT_EQ(Member<QPushButton>("m_pUWImportButton")->text(), " UW Import");
}
