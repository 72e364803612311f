// The colour module dialog: its display section, and the calculation from
// the main window's result through the engine with its cache.
#include "ColorModuleFixture.h"

#include "colormodule/CDisplayControls.h"
#include "colormodule/CImage.h"
#include "colormodule/CHistogrammControls.h"
#include "colormodule/CRadarControls.h"
#include "colormodule/CSectionFrame.h"

#include "tests/mainwindow/MainRoadFixture.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/Helper_Exceptions.h"

#include <QButtonGroup>

#include <cstring>

using ColorModule::CDisplayControls;

using ColorModuleDisplay = ColorModuleFixture;

// Feeding each change slot the value the display already holds must emit no SigUpdate. The spy
// therefore stays empty until a real change. Clicking colour button 4 and toggling the pickable
// mask then emit one request each, both carrying 64. The static lookups are then checked against
// the full eight-entry table.
TEST_F(ColorModuleDisplay, UnchangedColoursEmitNothingAndTheTableGivesTheColour)
{
    CDisplayControls* display = m_dialog->DisplayControls();
    QSignalSpy spy(display, &ColorModule::CSectionFrame::SigUpdate);
    // The pickable slot takes a bool, so the current state is passed as PickableMaskColorValue()
    // == 1. Passing the other state here would count as a change and break the zero count below.
    display->OnMMColorChanged(display->ModifiedMaskColorIndex());
    display->OnPMColorChanged(display->PickableMaskColorValue() == 1);
    EXPECT_EQ(spy.count(), 0);

    // Button 4 of the group is expected to select table entry 4, (32, 192, 32). The click lands at
    // (4, 4) so that it hits inside the button.
    QTest::mouseClick(display->MaskColorButtons()->button(4), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(display->ModifiedMaskColorIndex(), 4);
    EXPECT_EQ(display->ModifiedMaskColor(), QColor(32, 192, 32));
    // Click asserts that the button is visible and enabled first. A hidden or disabled pickable
    // button fails here instead of doing nothing.
    Click(display->PickableMaskButton());
    EXPECT_EQ(display->PickableMaskColor(), QColor(255, 255, 255));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 64u);
    EXPECT_EQ(spy.at(1).at(0).toUInt(), 64u);

    const QColor table[8] = {{255, 255, 255}, {255, 32, 32}, {255, 165, 32}, {224, 224, 32},
                             {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(CDisplayControls::ModifiedMaskColorOf(i), table[i]) << i;
    // Indexes outside 0 to 7, whether below or above, fall back to white, the same colour as entry
    // 0.
    for (int i : {-1, 8, 100})
        EXPECT_EQ(CDisplayControls::ModifiedMaskColorOf(i), QColor(255, 255, 255)) << i;
    EXPECT_EQ(CDisplayControls::PickableMaskColorOf(0), QColor(0, 0, 0));
    EXPECT_EQ(CDisplayControls::PickableMaskColorOf(7), QColor(0, 0, 0));

    // After this click realtime updating is off, and the last request carries 0, unlike the 64
    // sent by the colour changes.
    Click(display->RealtimeButton());
    EXPECT_EQ(spy.last().at(0).toUInt(), 0u);
    EXPECT_FALSE(display->IsRealtimeUpdate());
}

// Starting a source pick on a layer disables every control section but the image view. OnAbort
// gives the sections back.
TEST_F(ColorModuleDisplay, SectionsAreDisabledWhileALayerPicks)
{
    AddLayers(1);
    QTest::mouseClick(Layer(0)->PickSrcButton(), Qt::LeftButton);
    EXPECT_FALSE(m_dialog->DisplayControls()->isEnabled());
    EXPECT_FALSE(m_dialog->PageControls()->isEnabled());
    EXPECT_FALSE(m_dialog->HistogrammControls()->isEnabled());
    EXPECT_FALSE(m_dialog->RadarControls()->isEnabled());
    EXPECT_TRUE(m_dialog->ImageView()->isEnabled());
    m_dialog->OnAbort();
    EXPECT_TRUE(m_dialog->DisplayControls()->isEnabled());
    EXPECT_TRUE(m_dialog->PageControls()->isEnabled());
}

// The dialog over the main window with a small processed photo.
class ColorModuleCalculation : public MainRoadFixture
{
protected:
    // The main window opens a 64 by 48 photo first, so it has a result image before the dialog is
    // built on it. The CoutCapture scope keeps the output of show() out of the test's console.
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        Open({Photo("Farben.png", 64, 48)});
        // getResultImage fills m_w and m_h and returns the window's own 16-bit buffer, with three
        // values per pixel. The tests compare against that buffer, and one test rewrites it in
        // place.
        m_source = m_window->getResultImage(m_w, m_h);
        ASSERT_NE(m_source, nullptr);
        m_dialog = std::make_unique<CColorModule>(m_window.get());
        {
            CoutCapture quiet;
            m_dialog->show();
        }
    }
    void TearDown() override
    {
        // The dialog goes first, while the main window it was built on still exists.
        m_dialog.reset();
        MainRoadFixture::TearDown();
    }
    // Adds a layer at the end of the list, marks it active and gives it a fixed source selection,
    // so only dstHue differs between layers made here. The returned pointer is the list's last
    // layer.
    ColorModule::CColorLayer* AddActiveLayer(float dstHue)
    {
        m_dialog->LayerList()->AddLayer();
        ColorModule::CColorLayer* layer = m_dialog->LayerList()->Layers().last();
        layer->Settings().m_bActive = true;
        layer->Settings().SetSrcSelection(0.6f, 0.5f, 0.5f, -0.3f, 0.3f, -0.5f, 0.5f);
        layer->Settings().m_fDstHue = dstHue;
        return layer;
    }
    // Copies all width * height * 3 values of the main window's result, e.g. 64 * 48 * 3 = 9216.
    // Later changes to that buffer leave the copy alone.
    std::vector<uint16_t> Source() const { return {m_source, m_source + size_t(m_w) * m_h * 3}; }
    std::vector<uint16_t> Result()
    {
        // The dialog's result buffer is read through HandleClearPolicy with the same length as the
        // source, so both vectors compare element by element.
        const uint16_t* r = m_dialog->ResultBuffer().HandleClearPolicy();
        return {r, r + size_t(m_w) * m_h * 3};
    }

    std::unique_ptr<CColorModule> m_dialog;
    uint16_t* m_source = nullptr;
    int m_w = 0, m_h = 0;
};

// Only active layers get their slot filled, and the slot index is the layer's position in the
// list. The inactive second layer therefore leaves a zero gap at index 1 instead of shifting the
// third layer down.
TEST_F(ColorModuleCalculation, PrepareFillsTheArraysOfActiveLayersOnly)
{
    AddActiveLayer(0.1f);
    AddActiveLayer(0.2f)->Settings().m_bActive = false;
    ColorModule::CColorLayer* third = AddActiveLayer(0.3f);
    third->Settings().m_bInverted = true;
    third->Settings().m_fDstValContrast = 0.7f;
    // Limit -1 takes every layer. False selects result mode, whose source is the main window's
    // buffer pointer itself.
    const MP_CMParams p = m_dialog->PrepareCalcData(-1, false);
    EXPECT_EQ(p.mode, CColorModule::eRESULT);
    EXPECT_EQ(p.width, uint32_t(m_w));
    EXPECT_EQ(p.height, uint32_t(m_h));
    EXPECT_EQ(p.source, m_source);
    EXPECT_EQ(p.active[0], 1);
    EXPECT_EQ(p.active[1], 0);
    EXPECT_EQ(p.active[2], 1);
    const ColorModule::SLayerSettings& s = third->Settings();
    EXPECT_EQ(p.hueMin[2], s.m_fSrcHueMin);
    EXPECT_EQ(p.hueMax[2], s.m_fSrcHueMax);
    EXPECT_EQ(p.satMin[2], s.m_fSrcSatMin);
    EXPECT_EQ(p.satMax[2], s.m_fSrcSatMax);
    EXPECT_EQ(p.srcValue[2], s.m_fSrcVal);
    EXPECT_EQ(p.softness[2], s.m_fSrcSoftness);
    EXPECT_EQ(p.inverted[2], 1);
    EXPECT_EQ(p.dstHue[2], 0.3f);
    EXPECT_EQ(p.dstSat[2], s.m_fDstSat);
    EXPECT_EQ(p.dstValue[2], s.m_fDstVal);
    EXPECT_EQ(p.dstSatContrast[2], s.m_fDstSatContrast);
    EXPECT_EQ(p.dstValContrast[2], 0.7f);
    // Slot 1 (inactive) and slot 3 (no layer at all) read zero, so the arrays start zeroed before
    // the active layers are written.
    for (float v : {p.hueMin[1], p.hueMax[1], p.satMin[1], p.dstHue[1], p.dstValContrast[1], p.hueMin[3]})
        EXPECT_EQ(v, 0.0f);

    const MP_CMParams mask = m_dialog->PrepareCalcData(-1, true);
    EXPECT_EQ(mask.mode, CColorModule::eMASK);
    // Mask mode writes to a destination of its own, so calculating a mask leaves the result buffer
    // alone.
    EXPECT_NE(mask.destination, p.destination);
}

// The limit counts layers from the front: 0 applies none, 1 only the first, and -1 all of them.
// With no layer applied, the result must equal the source exactly.
TEST_F(ColorModuleCalculation, LayerLimitAppliesTheLayersBeforeIt)
{
    AddActiveLayer(0.1f);
    AddActiveLayer(0.9f);
    struct Case
    {
        int limit;
        bool first, second;
    };
    // Each case differs from the one before it, so none of the calculations is skipped by the
    // cache.
    for (const Case& c : {Case{0, false, false}, Case{-1, true, true}, Case{1, true, false}}) {
        // Binding the returned value to a const reference keeps the temporary alive for the loop
        // body.
        const MP_CMParams& p = m_dialog->PrepareCalcData(c.limit, false);
        EXPECT_EQ(p.active[0] == 1, c.first) << c.limit;
        EXPECT_EQ(p.active[1] == 1, c.second) << c.limit;
        ASSERT_TRUE(m_dialog->CalcImage(p)) << c.limit;
        if (c.limit == 0)
            EXPECT_EQ(Result(), Source());
        else
            EXPECT_NE(Result(), Source()) << c.limit;
    }
}

// Calculating the same parameters twice logs a skip message and leaves the result as the first
// call made it.
TEST_F(ColorModuleCalculation, SecondEqualCalculationIsSkipped)
{
    AddActiveLayer(0.1f);
    ASSERT_TRUE(m_dialog->CalcImage(m_dialog->PrepareCalcData(-1, false)));
    // The capture starts after the first calculation, so the log holds only the second call's
    // output and the exact text match works.
    CoutCapture log;
    const std::vector<uint16_t> first = Result();
    ASSERT_TRUE(m_dialog->CalcImage(m_dialog->PrepareCalcData(-1, false)));
    EXPECT_EQ(log.Text(), "CColorModule::CalcImage() -> Calculation skipped since data haven't changed.\n");
    EXPECT_EQ(Result(), first);
}

// A stopped or failed engine run returns false and leaves the result buffer as it was. The cache
// keeps the last successful record, here the limit-0 copy of the source.
TEST_F(ColorModuleCalculation, EngineFailureOrStopKeepsTargetAndCache)
{
    AddActiveLayer(0.1f);
    ASSERT_TRUE(m_dialog->CalcImage(m_dialog->PrepareCalcData(0, false)));
    const std::vector<uint16_t> copy = Result();
    ASSERT_EQ(copy, Source());

    // With the abort flag set the engine stops. The flag is cleared again at once so that later
    // calculations run.
    MP_UI_SetAbort(1);
    EXPECT_FALSE(m_dialog->CalcImage(m_dialog->PrepareCalcData(-1, false)));
    MP_UI_SetAbort(0);
    EXPECT_EQ(Result(), copy);

    MP_CMParams broken = m_dialog->PrepareCalcData(-1, false);
    // A null source makes the engine fail rather than stop.
    broken.source = nullptr;
    EXPECT_FALSE(m_dialog->CalcImage(broken));
    EXPECT_EQ(Result(), copy);
    // The cache still holds the copy's record: calculating it is skipped.
    CoutCapture log;
    EXPECT_TRUE(m_dialog->CalcImage(m_dialog->PrepareCalcData(0, false)));
    EXPECT_NE(log.Text().find("skipped"), std::string::npos);
    // The failed record is calculated in full now.
    EXPECT_TRUE(m_dialog->CalcImage(m_dialog->PrepareCalcData(-1, false)));
    EXPECT_NE(Result(), copy);
}

// After hide and show, the dialog recalculates from the main window's current data even though the
// size is unchanged. The expected picture comes from running the engine directly into a buffer the
// test owns.
TEST_F(ColorModuleCalculation, ReopenedDialogShowsAChangedResultOfTheSameSize)
{
    AddActiveLayer(0.1f);
    m_dialog->OnUpdate(0x01);
    ASSERT_TRUE(m_dialog->ImageView()->LastCalculationSucceeded());
    const std::vector<uint16_t> before = Result();
    m_dialog->hide();
    // The main window's result changes in place, same size.
    for (size_t i = 0; i < size_t(m_w) * m_h * 3; ++i)
        m_source[i] = uint16_t(65535 - m_source[i]);
    {
        CoutCapture quiet;
        m_dialog->show();
    }
    // Every value v became 65535 - v, e.g. 1000 becomes 64535. No 16-bit value maps to itself, so
    // the reshown result must differ from before.
    EXPECT_NE(Result(), before);
    std::vector<uint16_t> expected(size_t(m_w) * m_h * 3);
    // These are the parameters the dialog uses, with only the destination redirected. The engine
    // returns 0 on success.
    MP_CMParams p = m_dialog->PrepareCalcData(-1, false);
    p.destination = expected.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), 0);
    EXPECT_EQ(Result(), expected);
}

// A buffer of the wrong size makes PrepareCalcData throw CExceptionInvalidImageMetric. The
// OnUpdate dispatch does not let it escape: it rebuilds the buffers at the main window's size, and
// the calculation succeeds.
TEST_F(ColorModuleCalculation, SizeMismatchIsShownNotThrownFromTheDispatch)
{
    AddActiveLayer(0.1f);
    m_dialog->OnUpdate(0x01);
    // A buffer of another size than the main window's result.
    m_dialog->ResultBuffer().CreateForSize(QSize(m_w + 1, m_h), Helper::eCP_ON_CREATE);
    // Here the buffer is one pixel wider, 65 by 48 against the 64 by 48 result.
    EXPECT_THROW(m_dialog->PrepareCalcData(-1, false), Helper::CExceptionInvalidImageMetric);
    // The dispatch makes the buffers anew before it calculates.
    m_dialog->OnUpdate(0x01);
    EXPECT_TRUE(m_dialog->ImageView()->LastCalculationSucceeded());
    EXPECT_EQ(m_dialog->ResultBuffer().GetSize(), QSize(m_w, m_h));
}
