/*
 * Tests the dock's stack editor on its own, built from the editor catalogue. Each test loads
 * m_stack through Load, works the list rows, sliders, combos, opacity spin boxes and pickers, and
 * then checks three things: what lands in the stack's parameter slots, whether the stack is marked
 * changed, and how many recomputes PPRecomputeCounter saw. The dock reads and writes m_stack
 * through the pointer it gets in loadPostProcessing, so tests can change slots directly and still
 * see the effect on the widgets. Small changes are stored without marking the stack: sliders mark
 * it from 0.0002, opacity from 0.001, and pickers only by their leading values. The tests also
 * cover operators without a page, row moves, reset and clearing.
 */
#include "PPStackFixture.h"

#include "engine/core/MP_State.h"
#include "platform/Helper_StableHash.h"
#include "postprocessing/_QListWidget.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/UsageEventRecorder.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {
using Dock = HDRPostProcessingDockWidget;
} // namespace

class PPStackEditor : public PPDockTest
{
protected:
    void SetUp() override
    {
        PPDockTest::SetUp();
        CoutCapture quiet;
        m_dock = DockWith(PPEditorCatalogue());
    }
    void TearDown() override
    {
        m_dock.reset();
        PPDockTest::TearDown();
    }
    // Pages are indexed by catalogue position, not by stack row.
    int IndexOf(const QString& kernel) const { return PPCatalogueIndexOf(*m_dock, kernel); }
    const SParameterPage& Page(const QString& kernel) const { return m_dock->parameterPage(IndexOf(kernel)); }
    // Loads a stack of these kernels; active gives each entry's bActive.
    void Load(const QStringList& kernels, const std::vector<bool>& active = {})
    {
        // The stack is cleared first, so each call replaces it, and Load({}) leaves an empty
        // stack.
        m_stack.operators().clear();
        for (int i = 0; i < kernels.size(); ++i) {
            SPPOperator entry = PPEntryFor(*m_dock, kernels[i]);
            // Rows past the end of active default to true; for example, three kernels with {true,
            // false} give true, false, true.
            entry.bActive = size_t(i) < active.size() ? active[size_t(i)] : true;
            m_stack.operators().append(entry);
        }
        // The dock works on m_stack in place, which is why later writes through Slot show up on
        // the pages.
        m_dock->loadPostProcessing(&m_stack);
    }
    SPPParameter& Slot(int row, int slot) { return m_stack.operators()[row].Params[slot]; }
    // Moves a slider to a value as the user would, so it reports the change.
    static void MoveSlider(HDRSlider* slider, int value)
    {
        // applyValue moves the slider silently; the explicit valueUpdated is what the dock reacts
        // to, as it would be after a user's drag.
        slider->applyValue(value);
        emit slider->valueUpdated();
    }
    void Expert()
    {
        // Only the buttons are set; the layout is not rebuilt here.
        m_dock->m_pExpertModeButton->setChecked(true);
        m_dock->m_pFinishModeButton->setChecked(false);
    }

    std::unique_ptr<Dock> m_dock;
    CPostProcessing m_stack;
};

TEST_F(PPStackEditor, LoadingShowsEveryEntryAndSelectsTheFirstRow)
{
    // Set before Load so the load copies these greyscale values into the stack, as checked at the
    // end.
    m_dock->m_pGreyScaleColorSlider->setValueFraction(0.7f);
    m_dock->m_pGreyScaleIntensitySlider->setValueFraction(0.2f);
    // The same kernel appears twice; only the first row is active, which gives the "(1/3)" in the
    // box title.
    Load({"MP_calcPixelEverything", "MP_calcPixelSimple", "MP_calcPixelEverything"}, {true, false, false});
    _QListWidget* list = m_dock->stackList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Alles");
    EXPECT_EQ(list->item(1)->text(), "Einfach");
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->item(2)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(m_dock->parameterStack()->currentIndex(), IndexOf("MP_calcPixelEverything"));
    // The load fills in each entry's Name from the catalogue.
    EXPECT_EQ(m_stack.operators()[1].Name, "Einfach");
    EXPECT_EQ(list->item(0)->data(Qt::UserRole + 1).toString(), "Layer_00_normal");
    EXPECT_NEAR(m_stack.greyScaleColor(), 0.7f, 0.01f);
    EXPECT_NEAR(m_stack.greyScaleIntensity(), 0.2f, 0.01f);
    EXPECT_EQ(m_stack.filmType(), 0);
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (1/3)");
}

TEST_F(PPStackEditor, SelectingARowShowsItsValuesWithoutReportingThem)
{
    Load({"MP_calcPixelSimple", "MP_calcPixelEverything"});
    // Written into the stack after Load, so selecting row 1 must read them from the stack itself.
    Slot(1, 0).pfValues[0] = 0.75f;
    Slot(1, 2).pfValues[0] = 0.4f; // position x
    Slot(1, 6).pfValues[0] = 3.0f; // combo: "Blendmode Multiplizieren"
    Slot(1, 6).pfValues[1] = 60.0f;
    PPRecomputeCounter recomputed;
    m_dock->stackList()->setCurrentRow(1);
    const SParameterPage& page = Page("MP_calcPixelEverything");
    EXPECT_NEAR(page.vpSliders[0]->valueFraction(), 0.75f, 0.0001f);
    float values[256];
    page.vpPositionPickers[0]->getValues(values);
    EXPECT_FLOAT_EQ(values[0], 0.4f);
    // Id 3 is shown at combo index 7; the combo maps stored ids to its own positions.
    EXPECT_EQ(page.vpComboBoxes[0]->currentIndex(), 7);
    EXPECT_DOUBLE_EQ(page.vpOpacitySpinBoxes[0]->value(), 60.0);
    // Selecting a row only fills the widgets: it neither recomputes nor marks the stack.
    EXPECT_EQ(recomputed.count, 0);
    EXPECT_FALSE(m_stack.changed());
}

TEST_F(PPStackEditor, SliderChangesMarkTheStackFromTwoTenThousandthsOn)
{
    Load({"MP_calcPixelEverything"});
    HDRSlider* fine = Page("MP_calcPixelEverything").vpSliders[0];
    // Resets the widget, the slot and the flag, so that each move below is measured from zero.
    const auto startAtZero = [&] {
        fine->applyValue(0);
        Slot(0, 0).pfValues[0] = 0.0f;
        m_stack.setChanged(false);
    };
    startAtZero();
    PPRecomputeCounter recomputed;
    // One step of 0.0001 is stored but stays under the marking threshold.
    MoveSlider(fine, 1); // 0.0001 of the range
    EXPECT_FLOAT_EQ(Slot(0, 0).pfValues[0], 0.0001f);
    EXPECT_FALSE(m_stack.changed());
    EXPECT_EQ(recomputed.count, 1); // a Checked row recomputes; the main window skips an unmarked stack
    startAtZero();
    // Two steps reach 0.0002, which is enough to mark the stack.
    MoveSlider(fine, 2); // exactly 0.0002
    EXPECT_FLOAT_EQ(Slot(0, 0).pfValues[0], 0.0002f);
    EXPECT_TRUE(m_stack.changed());
}

TEST_F(PPStackEditor, ComboAndOpacityChangesStoreIdsAndMarkFromOneThousandth)
{
    Load({"MP_calcPixelEverything"});
    const SParameterPage& page = Page("MP_calcPixelEverything");
    GUI::CDoubleSpinBox* opacity = page.vpOpacitySpinBoxes[0];
    // Four decimals keep 0.0005 from being rounded to zero by the spin box.
    opacity->setDecimals(4);
    const auto startAtZero = [&] {
        // Blocked so that the reset does not reach the dock.
        const QSignalBlocker block(opacity);
        opacity->setValue(0.0);
        Slot(0, 6).pfValues[1] = 0.0f;
        m_stack.setChanged(false);
    };
    startAtZero();
    opacity->setValue(0.0005); // the spin box's signal reaches the dock
    // 0.0005 is stored, but it lies below the 0.001 needed to mark the stack.
    EXPECT_FLOAT_EQ(Slot(0, 6).pfValues[1], 0.0005f);
    EXPECT_FALSE(m_stack.changed());
    startAtZero();
    opacity->setValue(0.001);
    EXPECT_TRUE(m_stack.changed());

    m_stack.setChanged(false);
    // Index 7 holds id 3, and the slot receives the id.
    page.vpComboBoxes[0]->setCurrentIndex(7);
    EXPECT_FLOAT_EQ(Slot(0, 6).pfValues[0], 3.0f); // the id, not the index
    EXPECT_TRUE(m_stack.changed());
    m_stack.setChanged(false);
    {
        // The combo and the slot are put back to id 0 silently, so the emit below reports a value
        // the slot already holds.
        const QSignalBlocker block(page.vpComboBoxes[0]);
        page.vpComboBoxes[0]->setCurrentIndex(0);
        Slot(0, 6).pfValues[0] = 0.0f;
    }
    emit page.vpComboBoxes[0]->currentIndexChanged(0); // the same id again
    EXPECT_FALSE(m_stack.changed());
}

TEST_F(PPStackEditor, AnOpacityChangeDuringACalculationIsNotStored)
{
    Load({"MP_calcPixelEverything"});
    // While processing is flagged active, the dock drops the opacity change and the slot keeps its
    // default of 100.
    MP_UI_SetProcessingActive(1);
    Page("MP_calcPixelEverything").vpOpacitySpinBoxes[0]->setValue(50.0);
    MP_UI_SetProcessingActive(0);
    EXPECT_FLOAT_EQ(Slot(0, 6).pfValues[1], 100.0f);
}

TEST_F(PPStackEditor, ChangesOnAnUncheckedRowAreStoredWithoutRecomputing)
{
    Load({"MP_calcPixelEverything"}, {false});
    PPRecomputeCounter recomputed;
    // 90 steps give 0.9; on an inactive row the value is stored, but nothing is recomputed or
    // marked.
    MoveSlider(Page("MP_calcPixelEverything").vpSliders[1], 90);
    EXPECT_FLOAT_EQ(Slot(0, 1).pfValues[0], 0.9f);
    EXPECT_EQ(recomputed.count, 0);
    EXPECT_FALSE(m_stack.changed());
}

TEST_F(PPStackEditor, PickersStoreAll256ValuesAndCompareTheirLeadingOnes)
{
    Load({"MP_calcPixelEverything"});
    const SParameterPage& page = Page("MP_calcPixelEverything");
    struct SPickerCase
    {
        HDRPositionPicker* picker;
        int slot;
        int compared;
    };
    // Each case gives the picker, its parameter slot, and how many leading values take part in the
    // change check; the geometry picker compares all 256.
    const SPickerCase cases[] = {{page.vpPositionPickers[0], 2, 2},
                                 {page.vpLinePickers[0], 3, 4},
                                 {page.vpSplinePickers[0], 4, 12},
                                 {page.vpColorPickers[0], 5, 5},
                                 {page.vpGeometryPickers[0], 7, 256}};
    for (const SPickerCase& c : cases) {
        // A change beyond the compared values is stored but marks nothing.
        // (A colour picker's own operations only ever set its colour.)
        if (c.compared < 256 && c.picker->type() != HDRPositionPicker::eColor) {
            m_stack.setChanged(false);
            // Point 127 occupies values 254 and 255, so y = 0.25 lands at index 255, which lies
            // past every compared range except geometry's.
            c.picker->setPoint(0.5f, 0.25f, 127);
            c.picker->emitValueUpdated();
            EXPECT_FLOAT_EQ(Slot(0, c.slot).pfValues[255], 0.25f) << c.slot;
            EXPECT_FALSE(m_stack.changed()) << c.slot;
        }
        m_stack.setChanged(false);
        const int last = c.compared - 1;
        // Sets the last compared value: with an odd last it is point last/2's y, otherwise its x.
        // For example, line has compared 4, so last is 3 and the y of point 1 is set to 0.62;
        // colour has compared 5, so last is 4 and the x of point 2 is set to 0.61.
        c.picker->setPoint(last % 2 ? 0.0f : 0.61f, last % 2 ? 0.62f : 0.0f, unsigned(last / 2));
        c.picker->emitValueUpdated();
        EXPECT_TRUE(m_stack.changed()) << c.slot;
        float values[256];
        c.picker->getValues(values);
        // All 256 values are copied into the slot, not only the compared ones.
        EXPECT_TRUE(std::equal(values, values + 256, Slot(0, c.slot).pfValues)) << c.slot;
    }
}

TEST_F(PPStackEditor, UncheckingARowRecomputesOnceAndAnUnchangedStateNever)
{
    Load({"MP_calcPixelEverything", "MP_calcPixelSimple"});
    PPRecomputeCounter recomputed;
    // Unchecking writes bActive, recomputes once and marks the stack.
    m_dock->stackList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_stack.operators()[1].bActive);
    EXPECT_EQ(recomputed.count, 1);
    EXPECT_TRUE(m_stack.changed());
    m_stack.setChanged(false);
    // itemChanged fires without a change of check state, so the dock must not recompute or mark.
    m_dock->stackList()->item(1)->setText("Einfach!"); // itemChanged, same check state
    EXPECT_EQ(recomputed.count, 1);
    EXPECT_FALSE(m_stack.changed());
}

TEST_F(PPStackEditor, AMoveRebuildsTheEntriesInTheNewOrder)
{
    Load({"MP_calcPixelEverything", "MP_calcPixelSimple", "MP_calcPixelNothing"});
    _QListWidget* list = m_dock->stackList();
    // The snapshot of the rows before the move is what computeOrder compares against.
    const QVector<QListWidgetItem*> snapshot = list->itemSnapshot();
    {
        // Signals are blocked so the dock learns of the move only through computeOrder.
        const QSignalBlocker block(list);
        list->insertItem(0, list->takeItem(2));
        list->setCurrentRow(0);
    }
    PPRecomputeCounter recomputed;
    list->computeOrder(snapshot);
    // Each entry is the old row of the item now in that position: Nothing was row 2, then
    // Everything 0, then Simple 1.
    EXPECT_EQ(QVector<int>(g_vStackOrder.begin(), g_vStackOrder.end()), (QVector<int>{2, 0, 1}));
    QStringList kernels;
    for (const SPPOperator& entry : m_stack.operators())
        kernels << entry.Kernel;
    EXPECT_EQ(kernels, (QStringList{"MP_calcPixelNothing", "MP_calcPixelEverything", "MP_calcPixelSimple"}));
    EXPECT_EQ(recomputed.count, 1);
    EXPECT_TRUE(m_stack.changed());
}

TEST_F(PPStackEditor, ResetReturnsEveryWidgetKindToItsDefault)
{
    Load({"MP_calcPixelEverything"});
    const SParameterPage& page = Page("MP_calcPixelEverything");
    // Each widget kind is moved off its default so the reset has something to undo.
    MoveSlider(page.vpSliders[1], 80);
    page.vpComboBoxes[0]->setCurrentIndex(7);
    page.vpOpacitySpinBoxes[0]->setValue(30.0);
    page.vpPositionPickers[0]->setPoint(0.9f, 0.9f, 0);
    page.vpPositionPickers[0]->emitValueUpdated();
    m_stack.setChanged(false);
    PPRecomputeCounter recomputed;
    // Reset is triggered through the list's context signal for row 0.
    emit m_dock->stackList()->itemContextResetClicked(m_dock->stackList()->item(0));
    EXPECT_FLOAT_EQ(Slot(0, 0).pfValues[0], page.vpSliders[0]->defaultFraction());
    EXPECT_FLOAT_EQ(Slot(0, 1).pfValues[0], page.vpSliders[1]->defaultFraction());
    // Slider 1 of this operator defaults to 0.25.
    EXPECT_NEAR(page.vpSliders[1]->valueFraction(), 0.25f, 0.001f);
    // The position picker defaults to (0.2, 0.3).
    EXPECT_FLOAT_EQ(Slot(0, 2).pfValues[0], 0.2f);
    EXPECT_FLOAT_EQ(Slot(0, 2).pfValues[1], 0.3f);
    EXPECT_FLOAT_EQ(Slot(0, 5).pfValues[2], 25.0f / 255.0f); // colour: red 0.1, in whole 255ths
    EXPECT_FLOAT_EQ(Slot(0, 6).pfValues[0], 0.0f);
    EXPECT_FLOAT_EQ(Slot(0, 6).pfValues[1], 100.0f);
    EXPECT_EQ(page.vpComboBoxes[0]->currentText(), "Blendmode Normal");
    EXPECT_DOUBLE_EQ(page.vpOpacitySpinBoxes[0]->value(), 100.0);
    EXPECT_TRUE(m_stack.changed());
    EXPECT_EQ(recomputed.count, 1);
    // With the combo back at id 0, the row's icon returns to the normal layer icon.
    EXPECT_EQ(m_dock->stackList()->item(0)->data(Qt::UserRole + 1).toString(), "Layer_00_normal");
}

TEST_F(PPStackEditor, AnEmptyStackHidesThePagesInExpertMode)
{
    // Pages are hidden on an empty stack only in expert mode, so expert mode is set first.
    Expert();
    Load({"MP_calcPixelSimple"});
    EXPECT_FALSE(m_dock->parameterStack()->isHidden());
    Load({});
    EXPECT_TRUE(m_dock->parameterStack()->isHidden());
    EXPECT_EQ(m_dock->stackList()->count(), 0);
}

TEST_F(PPStackEditor, ClearingAsksWhileTheConfirmationIsOn)
{
    Load({"MP_calcPixelEverything", "MP_calcPixelSimple"});
    // The fake options start with the confirmation on, so the first two removals ask.
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    UsageEventRecorder usage;
    PPRecomputeCounter recomputed;
    // A declined dialog removes nothing and records no usage event.
    dialogs.QueueAccept(false);
    emit m_dock->stackList()->itemContextRemoveAllClicked();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Alle Operatoren entfernen");
    EXPECT_EQ(dialogs.requests[0].text, "Sollen alle Operatoren aus der Liste entfernt werden?");
    EXPECT_EQ(m_dock->stackList()->count(), 2);
    EXPECT_EQ(m_stack.operators().size(), 2);
    EXPECT_TRUE(usage.events.isEmpty());

    dialogs.QueueAccept(true);
    emit m_dock->stackList()->itemContextRemoveAllClicked();
    EXPECT_EQ(usage.events, QStringList{"0704_RemoveAllEffects"});
    EXPECT_EQ(m_dock->stackList()->count(), 0);
    EXPECT_TRUE(m_stack.operators().isEmpty());
    EXPECT_EQ(recomputed.count, 1);
    // Nothing is left to count, so the title shows zero of zero.
    EXPECT_EQ(m_dock->choosenFilterBox()->title(), "gewählte Filter (0/0)");

    Load({"MP_calcPixelSimple"});
    // With the confirmation off, no dialog is requested, so the count stays at 2 while the rows
    // are still removed.
    options.safety = false;
    emit m_dock->stackList()->itemContextRemoveAllClicked();
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(m_dock->stackList()->count(), 0);
}

TEST_F(PPStackEditor, MarkingWithoutAStackDoesNothing)
{
    PPRecomputeCounter recomputed;
    // With no stack loaded, marking is a no-op and requests no recompute.
    m_dock->markCurrentPostProcessingChanged(true, true);
    EXPECT_EQ(recomputed.count, 0);
    Load({"MP_calcPixelSimple"});
    m_dock->markCurrentPostProcessingChanged(true, true);
    EXPECT_EQ(recomputed.count, 1);
    EXPECT_TRUE(m_stack.changed());
    // The two flags are distinct, and passing true, true sets both.
    EXPECT_TRUE(m_stack.changedForMainWindow());
}

TEST_F(PPStackEditor, AHiddenOperatorKeepsItsNameAndValuesAndGetsNoPage)
{
    // This kernel is not in the editor catalogue, so the entry gets a row but no page.
    SPPOperator hidden;
    hidden.Kernel = "MP_calcPixelHidden";
    hidden.KernelId = Helper::StableStringHash(hidden.Kernel);
    hidden.Name = "Verborgen";
    SPPParameter slider;
    slider.eType = eSLIDER;
    slider.pfValues[0] = 0.33f;
    SPPParameter combo;
    combo.eType = eCOMBO;
    combo.pfValues[0] = 48.0f; // a mode no combo entry carries
    combo.pfValues[1] = 70.0f;
    hidden.Params = {slider, combo};
    m_stack.operators() = {PPEntryFor(*m_dock, "MP_calcPixelSimple"), hidden};
    Expert();
    m_dock->loadPostProcessing(&m_stack);
    EXPECT_EQ(m_dock->stackList()->item(1)->text(), "Verborgen");
    // The page shown for row 0, used to check that selecting the hidden row leaves it in place.
    const int shownPage = m_dock->parameterStack()->currentIndex();
    PPRecomputeCounter recomputed;
    m_dock->stackList()->setCurrentRow(1);
    // A row without a page hides the page stack instead of switching it.
    EXPECT_TRUE(m_dock->parameterStack()->isHidden());
    EXPECT_EQ(m_dock->parameterStack()->currentIndex(), shownPage);
    // The first operator's widgets never write into it.
    MoveSlider(m_dock->parameterPage(0).vpSliders[0], 99);
    EXPECT_EQ(m_stack.operators()[1].Params.size(), 2);
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params[0].pfValues[0], 0.33f);
    EXPECT_FLOAT_EQ(m_stack.operators()[1].Params[1].pfValues[0], 48.0f);
    EXPECT_EQ(m_stack.operators()[1].Name, "Verborgen");
    // Activation still works.
    m_dock->stackList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(m_stack.operators()[1].bActive);
}

TEST_F(PPStackEditor, AnUnofferedModeSurvivesAnOpacityChange)
{
    SPPOperator entry = PPEntryFor(*m_dock, "MP_calcPixelSimple");
    // The simple operator's combo slot gets mode 48, which no combo entry offers.
    entry.Params[1].pfValues[0] = 48.0f;
    m_stack.operators() = {entry};
    m_dock->loadPostProcessing(&m_stack);
    const SParameterPage& page = Page("MP_calcPixelSimple");
    // An opacity change writes only pfValues[1], so the unoffered mode stays in pfValues[0].
    page.vpOpacitySpinBoxes[0]->setValue(40.0);
    EXPECT_FLOAT_EQ(Slot(0, 1).pfValues[0], 48.0f);
    EXPECT_FLOAT_EQ(Slot(0, 1).pfValues[1], 40.0f);
    // Choosing a combo entry replaces the mode with that entry's id, here 1.
    page.vpComboBoxes[0]->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(Slot(0, 1).pfValues[0], 1.0f);
}
