// The underwater panel's presets: a main preset sets all 27 sliders, a
// category preset only its own; each choice runs once and recomputes once.
#include "UWPanelFixture.h"

#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/HDRSlider.h"

#include <QAbstractItemView>

#include <cmath>

namespace {
// The main presets as a user reads them in the panel's documentation: one
// row per slider in the order of the stored values, one column per id.
const int kMainIds[15] = {1, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 30, 31};
// Row s holds slider s (the index Slider(s) uses) and column k holds the preset whose id is
// kMainIds[k]; column 0, id 1, is the neutral preset that the other columns are compared against.
const float kMainColumns[27][15] = {
    /* m_pUWNoiseSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.06f, 0.07f, 0.08f, 0.0f, 0.0f, 0.0f, 0.0f, 0.08f, 0.1f},
    /* m_pUWColorNoiseSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.2f, 0.25f, 0.3f, 0.35f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f, 0.1f},
    /* m_pUWBandingSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.25f, 0.3f, 0.35f, 0.4f, 0.0f, 0.0f, 0.0f, 0.0f, 0.15f, 0.3f},
    /* m_pUWHotpixelSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    /* m_pUWAberrationSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    /* m_pUWDepthSlider */ {0.0f, 0.17f, 0.4f, 0.52f, 0.82f, 0.17f, 0.4f, 0.52f, 0.82f, 0.08f, 0.17f, 0.24f, 0.34f, 0.4f, 0.8f},
    /* m_pUWDistanceSlider */ {0.0f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.05f, 0.05f},
    /* m_pUWRedSlider */ {0.5f, 0.575f, 0.65f, 0.675f, 0.7f, 0.65f, 0.575f, 0.55f, 0.525f, 0.7f, 0.725f, 0.75f, 0.775f, 0.8f, 0.7f},
    /* m_pUWGreenSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    /* m_pUWBlueSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    /* m_pUWColorTempSlider */ {0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.35385f, 0.40385f, 0.35385f},
    /* m_pUWTonemappingSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    /* m_pUWRecoverHighlightSlider */ {0.0f, 0.1f, 0.1f, 0.1f, 0.1f, 0.35f, 0.4f, 0.45f, 0.5f, 0.1f, 0.15f, 0.2f, 0.25f, 0.35f, 0.2f},
    /* m_pUWBrightnessSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.65f, 0.5f},
    /* m_pUWContrastSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f},
    /* m_pUWColorSlider */ {0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f, 0.5f},
    /* m_pUWDetailsSlider */ {0.5f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f},
    /* m_pUWAuraSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    /* m_pUWSharpenSlider */ {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.1f, 0.15f, 0.2f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    /* m_pUWPaletteRedSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.575f, 0.5f},
    /* m_pUWPaletteOrangeSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.5f},
    /* m_pUWPaletteYellowSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    /* m_pUWPaletteGreenSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.2f, 0.15f, 0.1f, 0.5f, 0.5f},
    /* m_pUWPaletteCyanSlider */ {0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.55f, 0.575f, 0.6f, 0.625f, 0.25f, 0.5f},
    /* m_pUWPaletteBlueSlider */ {0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.5f, 0.525f, 0.55f, 0.575f, 0.625f, 0.65f, 0.675f, 0.7f, 0.5f, 0.5f},
    /* m_pUWPalettePurpleSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.6f, 0.5f},
    /* m_pUWPaletteMagentaSlider */ {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
};

// A fixture built on the panel fixture with a post-processing stack of its own, so that a preset
// choice can be seen marking that stack as changed and triggering one recomputation.
class UnderwaterPresets : public UWPanelTest
{
protected:
    void SetUp() override
    {
        UWPanelTest::SetUp();
        // Attaching the stack is what makes a preset choice recompute and mark the stack changed;
        // the last test detaches it to show that without a stack only the previews are
        // recalculated.
        m_dock->setCurrentPostProcessing(&m_stack);
    }
    // A real click on a row of the combo's open list.
    void ChooseRow(GUI::CComboBox* combo, int row)
    {
        // Opening the popup and clicking inside its viewport goes through the same path a user's
        // click takes, so the combo's own change signal drives the panel rather than a direct
        // setCurrentIndex call.
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
        // A click on the row that is already current would not change the index, so the callers
        // always choose a row other than the current one.
        ASSERT_EQ(combo->currentIndex(), row);
        ASSERT_FALSE(list->isVisible());
    }
    void ChooseId(GUI::CComboBox* combo, int id)
    {
        // The rows are looked up by their stored id, so the test does not depend on the order of
        // the entries or on the separators in the list.
        const int row = combo->findData(id);
        ASSERT_GE(row, 0) << id;
        ChooseRow(combo, row);
    }
    // The slider stands where setValueFraction puts the fraction.
    static void ExpectAt(HDRSlider* slider, float fraction, const std::string& where)
    {
        // The expected position is computed by the slider itself: it converts the fraction to an
        // integer value and compares that with what is shown now, so the test never restates the
        // mapping. For the red slider the expectations elsewhere give 0.575 as 15 and 0.7 as 40.
        const int shown = slider->value();
        slider->setValueFraction(fraction);
        EXPECT_EQ(shown, slider->value()) << slider->objectName().toStdString() << " " << where;
        // Restoring the shown value with signals blocked undoes the probe without triggering
        // another recomputation or preview call that the counters would record.
        QSignalBlocker block(slider);
        slider->setValue(shown);
    }
    std::vector<int> SliderValues() const
    {
        std::vector<int> values;
        for (int s = 0; s < 27; ++s)
            values.push_back(Slider(s)->value());
        return values;
    }
    // Zeroes the recompute counter and forgets the recorded preview calls, so each later check
    // counts only what the next choice causes.
    void ResetCounters()
    {
        m_recomputed.count = 0;
        m_previews.calls.clear();
    }

    CPostProcessing m_stack;
};
} // namespace

TEST_F(UnderwaterPresets, EveryMainPresetSetsAllSlidersOpensWhatDiffersAndRecomputesOnce)
{
    // Neutral is current after construction, so it comes last.
    const int order[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0};
    // Because id 1 comes last, it is chosen after id 31, so even the neutral choice is a real
    // change of row.
    for (int column : order)
    {
        const int id = kMainIds[column];
        const std::string where = "id " + std::to_string(id);
        ResetCounters();
        // Clearing the flag first shows that this choice alone sets it again.
        m_stack.setChanged(false);
        ChooseId(Combo(0), id);
        for (int s = 0; s < 27; ++s)
            ExpectAt(Slider(s), kMainColumns[s][column], where);
        // A main preset puts the main combo on its own row and sends all four category combos back
        // to row 0.
        EXPECT_EQ(ComboIndices(), (std::vector<int>{Combo(0)->findData(id), 0, 0, 0, 0})) << where;
        for (int c = 0; c < 4; ++c)
        {
            bool differs = false;
            for (int s = 0; s < 27; ++s)
                differs = differs || (CategoryOf(s) == c && std::fabs(kMainColumns[s][column] - kMainColumns[s][0]) > 0.001f);
            EXPECT_EQ(Area(c)->isChecked(), differs) << where << " category " << c;
        }
        EXPECT_TRUE(ResetButton()->isEnabled()) << where;
        EXPECT_EQ(m_recomputed.count, 1) << where;
        EXPECT_TRUE(m_previews.OneStopAndRecalculate()) << where;
        EXPECT_TRUE(m_stack.changed()) << where;
        // The yellow row is 0.5 in every column, so its fraction stays 0.5 whichever preset is
        // chosen.
        EXPECT_FLOAT_EQ(Slider(21)->valueFraction(), 0.5f) << "UW Gelb, " << where;
        // Only the column for id 30 lifts orange above 0.5, to 0.55, which the slider shows as 10;
        // every other preset leaves it at 0.
        EXPECT_EQ(Slider(20)->value(), id == 30 ? 10 : 0) << "UW Orange, " << where;
    }
}

TEST_F(UnderwaterPresets, SpotValues)
{
    // Id 6 is column 4: its depth of 0.82 shows as 25 and its red of 0.7 shows as 40.
    ChooseId(Combo(0), 6);
    EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Ozean/Meere 25m");
    EXPECT_EQ(Slider(5)->title(), "Wassertiefe");
    EXPECT_EQ(Slider(5)->value(), 25);
    EXPECT_EQ(Slider(7)->value(), 40);
    ChooseId(Combo(0), 3);
    EXPECT_EQ(Slider(7)->value(), 15) << "a red fraction of 0.575 gives +15";
    EXPECT_EQ(Slider(7)->spinBox()->value(), 15);
    // Rows 18 and 19 are chosen by position rather than by id, so these checks also depend on the
    // order of the entries.
    ChooseRow(Combo(0), 18);
    EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Korallengarten");
    EXPECT_EQ(Slider(10)->value(), 5846);
    EXPECT_EQ(Slider(10)->spinBox()->value(), 5846);
    ChooseRow(Combo(0), 19);
    EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Wracks");
    EXPECT_EQ(Slider(5)->value(), 24);
}

TEST_F(UnderwaterPresets, NeutralResetsEverySliderAndClosesTheCategoriesButStillCountsAsAChange)
{
    // Id 30 is chosen first so that many sliders and categories differ from neutral before the
    // neutral preset has to undo them.
    ChooseId(Combo(0), 30);
    ResetCounters();
    ChooseId(Combo(0), 1);
    for (int s = 0; s < 27; ++s)
        EXPECT_EQ(Slider(s)->value(), Slider(s)->defaultValue()) << kSliders[s];
    for (int c = 0; c < 4; ++c)
        EXPECT_FALSE(Area(c)->isChecked()) << c;
    EXPECT_TRUE(ResetButton()->isEnabled());
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
}

TEST_F(UnderwaterPresets, BenutzerChangesNoSliderButRecomputes)
{
    // One key press moves the depth slider and enables the reset button; the reset click then
    // returns every slider to its default and disables the button again, so the state before the
    // choice is known.
    Key(Slider(5), Qt::Key_Right);
    QTest::mouseClick(ResetButton(), Qt::LeftButton);
    ASSERT_FALSE(ResetButton()->isEnabled());
    const std::vector<int> before = SliderValues();
    const std::vector<bool> open = {Area(0)->isChecked(), Area(1)->isChecked(), Area(2)->isChecked(),
                                    Area(3)->isChecked()};
    ResetCounters();
    // Row 0 is the "Benutzer" entry. Choosing it keeps every slider and every open area as they
    // were, but it moves each category combo to row 1, enables the reset button and still
    // recomputes once.
    ChooseRow(Combo(0), 0);
    EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Benutzer");
    EXPECT_EQ(SliderValues(), before);
    EXPECT_EQ(ComboIndices(), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ((std::vector<bool>{Area(0)->isChecked(), Area(1)->isChecked(), Area(2)->isChecked(),
                                 Area(3)->isChecked()}),
              open);
    EXPECT_TRUE(ResetButton()->isEnabled());
    EXPECT_EQ(m_recomputed.count, 1);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
}

TEST_F(UnderwaterPresets, ACategoryPresetSetsOnlyItsSlidersAndOpensItsCategory)
{
    // Each case gives a category combo, a preset id in that combo, one slider the preset moves,
    // and the fraction that slider must reach. The category's index is the combo index minus 1.
    const struct
    {
        int combo;
        int id;
        int slider;
        float fraction;
    } cases[] = {
        {1, 10, 2, 0.25f},  // CA + intensiv: banding
        {1, 8, 4, 0.2f},    // CA + leicht: aberration
        {2, 9, 12, 0.2f},   // 12 m + highlights
        {2, 6, 5, 0.82f},   // 25 m: depth
        {3, 13, 17, 0.5f},  // Leuchtend: aura
        {3, 9, 16, 0.25f},  // Details reduzieren
        {4, 8, 24, 0.85f},  // Intensives Blau
        {4, 3, 21, 0.62f},  // Warme Farben verstärken: yellow
    };
    for (const auto& c : cases)
    {
        const std::string where = "combo " + std::to_string(c.combo) + " id " + std::to_string(c.id);
        const int category = c.combo - 1;
        // The palette category is never shown: its combo is set as a
        // program would, through the same signal.
        ChooseId(Combo(0), 1);
        QTest::mouseClick(ResetButton(), Qt::LeftButton);
        for (int a = 0; a < 4; ++a)
            Area(a)->setChecked(false);
        const std::vector<int> before = SliderValues();
        const std::vector<int> combos = ComboIndices();
        ResetCounters();
        // Combo 4 is set through setCurrentIndex because, as noted above, its panel is never shown
        // and so cannot be clicked.
        if (c.combo == 4)
            Combo(4)->setCurrentIndex(Combo(4)->findData(c.id));
        else
            ChooseId(Combo(c.combo), c.id);
        ExpectAt(Slider(c.slider), c.fraction, where);
        const std::vector<int> after = SliderValues();
        for (int s = 0; s < 27; ++s)
        {
            if (CategoryOf(s) != category)
            {
                // Only sliders outside the chosen category are compared; sliders inside it may
                // move as the preset dictates.
                EXPECT_EQ(after[size_t(s)], before[size_t(s)]) << where << " " << kSliders[s];
            }
        }
        for (int a = 0; a < 4; ++a)
            EXPECT_EQ(Area(a)->isChecked(), a == category) << where;
        // After a category choice the main combo shows row 0, the chosen combo shows its id's row,
        // and the other category combos keep their rows.
        std::vector<int> expected = combos;
        expected[0] = 0;
        expected[size_t(c.combo)] = Combo(c.combo)->findData(c.id);
        EXPECT_EQ(ComboIndices(), expected) << where;
        EXPECT_TRUE(ResetButton()->isEnabled()) << where;
        EXPECT_EQ(m_recomputed.count, 1) << where;
        EXPECT_TRUE(m_previews.OneStopAndRecalculate()) << where;
    }
}

TEST_F(UnderwaterPresets, ACategorysNeutralEntryStillOpensItsCategory)
{
    // Choosing id 6 in the first category combo and then closing its area by a click sets up a
    // closed area that the neutral entry must reopen.
    ChooseId(Combo(1), 6);
    QTest::mouseClick(Area(0), Qt::LeftButton);
    ASSERT_FALSE(Area(0)->isChecked());
    ResetCounters();
    ChooseId(Combo(1), 1);
    // The neutral entry of a category still opens its area, so its first slider becomes visible
    // within the dock.
    EXPECT_TRUE(Area(0)->isChecked());
    EXPECT_TRUE(Slider(0)->isVisibleTo(m_dock.get()));
    // Sliders 0 to 4 are the ones checked, and all of them must be back at their defaults.
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(Slider(s)->value(), Slider(s)->defaultValue()) << kSliders[s];
    // A category choice leaves the main combo on "Benutzer".
    EXPECT_EQ(Combo(0)->currentText(), "UW Preset: Benutzer");
    EXPECT_EQ(m_recomputed.count, 1);
}

TEST_F(UnderwaterPresets, WithoutAStackAPresetSetsTheSlidersAndOnlyRecalculatesThePreviews)
{
    // With no stack attached, the preset still sets the sliders and opens the area, but it causes
    // no recomputation and does not mark the fixture's stack as changed.
    m_dock->setCurrentPostProcessing(nullptr);
    ChooseId(Combo(0), 11);
    EXPECT_EQ(Slider(5)->value(), 25);
    EXPECT_TRUE(Area(0)->isChecked());
    EXPECT_EQ(m_recomputed.count, 0);
    EXPECT_TRUE(m_previews.OneStopAndRecalculate());
    EXPECT_FALSE(m_stack.changed());
}
