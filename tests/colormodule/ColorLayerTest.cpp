// A colour layer's panel in its dialog: opening, picking, the clipboard, the
// questions, the move buttons, the shortcuts and the source hue slider,
// driven with real clicks where a user clicks.
#include "ColorModuleFixture.h"

#include "colormodule/CColorBaseControls.h"
#include "colormodule/CImage.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_CheckBox.h"
#include "toolkit/GUI_PushButton.h"

#include <QShortcut>

using ColorModule::CColorLayer;

using ColorLayer = ColorModuleFixture;

// Opening a layer closes the one that was open. The closing layer and the opening layer each emit
// one request, 35 and 51. The list's own SigUpdate forwards both in that order, closing first.
TEST_F(ColorLayer, OpeningOneLayerClosesTheOtherWithTheirRequests)
{
    AddLayers(2);
    Layer(1)->OnOpen(false);
    Layer(0)->OnOpen(true);
    // An update after the direct OnOpen calls brings the panels in line before the spies start.
    m_dialog->OnUpdate(0);
    ASSERT_TRUE(Layer(0)->IsOpen());
    QSignalSpy fromList(List(), &ColorModule::CColorControls::SigUpdate);
    QSignalSpy first(Layer(0), &CColorLayer::SigUpdate);
    QSignalSpy second(Layer(1), &CColorLayer::SigUpdate);
    Click(Layer(1)->OpenButton());
    EXPECT_FALSE(Layer(0)->IsOpen());
    EXPECT_TRUE(Layer(1)->IsOpen());
    EXPECT_EQ(Requests(first), std::vector<unsigned>{35});
    EXPECT_EQ(Requests(second), std::vector<unsigned>{51});
    EXPECT_EQ(Requests(fromList), (std::vector<unsigned>{35, 51}));

    // With its mask shown, an opening layer asks for the mask overlay too.
    Layer(0)->Settings().m_bShowModifiedMask = true;
    QSignalSpy again(Layer(0), &CColorLayer::SigUpdate);
    m_dialog->OnUpdate(0);
    Click(Layer(0)->OpenButton());
    EXPECT_EQ(Requests(again), std::vector<unsigned>{115});
}

TEST_F(ColorLayer, FirstSourcePickActivatesAndCopiesSecondKeepsTheFirstAsDefault)
{
    AddLayers(1);
    CColorLayer* layer = Layer(0);
    // While a layer picks, the abort shortcut is on, the dialog reports picking and the list is
    // disabled.
    Click(layer->PickSrcButton());
    EXPECT_TRUE(layer->IsPickingSrc());
    EXPECT_TRUE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_TRUE(m_dialog->IsPicking());
    EXPECT_FALSE(List()->isEnabled());

    // Pure blue has a hue of 240°, stored as 2/3. The first pick also activates the layer, copies
    // the hue to the destination and checks the active box.
    List()->OnSetSrcColor(QColor(0, 0, 255), QPointF(0.25, 0.5));
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_FALSE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_TRUE(List()->isEnabled());
    EXPECT_TRUE(layer->Settings().m_bActive);
    EXPECT_NEAR(layer->Settings().m_fSrcHue, 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(layer->Settings().m_fDstHue, layer->Settings().m_fSrcHue);
    EXPECT_TRUE(layer->ActiveBox()->isChecked());

    Click(layer->PickSrcButton());
    // A second pick stores green's 1/3. The reset value keeps the first pick's 2/3.
    List()->OnSetSrcColor(QColor(0, 255, 0), QPointF(0.5, 0.5));
    EXPECT_NEAR(layer->Settings().m_fSrcHue, 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(layer->Settings().m_fSrcHueReset, 2.0f / 3.0f, 1e-4f);
}

TEST_F(ColorLayer, PickOnAnotherLayerStopsTheFirstAndAbortEndsAll)
{
    AddLayers(2);
    Layer(0)->Settings().m_bActive = true;
    Layer(1)->Settings().m_bActive = true;
    m_dialog->OnUpdate(0);
    Click(Layer(0)->PickSrcButton());
    // The list is disabled while a layer picks; the shortcut reaches the open layer.
    EXPECT_FALSE(Layer(1)->PickDstButton()->isEnabled() && List()->isEnabled());
    QSignalSpy first(Layer(0), &CColorLayer::SigUpdate);
    // D reaches the open layer 1 and starts its destination pick. This stops layer 0's source
    // pick, which emits 99.
    QTest::keyClick(m_dialog.get(), Qt::Key_D);
    EXPECT_FALSE(Layer(0)->IsPickingSrc());
    EXPECT_TRUE(Layer(1)->IsPickingDst());
    EXPECT_EQ(Requests(first), std::vector<unsigned>{99});
    EXPECT_TRUE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_TRUE(m_dialog->ImageView()->IsWheelShown());

    QSignalSpy second(Layer(1), &CColorLayer::SigUpdate);
    // Escape ends the pick through OnAbort and hides the wheel. Layer 1 emits 99 and the dialog
    // stays open.
    QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
    EXPECT_NE(m_cout.Text().find("CColorModule;:OnAbort()"), std::string::npos);
    EXPECT_FALSE(Layer(1)->IsPickingDst());
    EXPECT_FALSE(m_dialog->ImageView()->IsWheelShown());
    EXPECT_FALSE(m_dialog->AbortShortcut()->isEnabled());
    EXPECT_EQ(Requests(second), std::vector<unsigned>{99});
    EXPECT_TRUE(m_dialog->isVisible());

    // Nothing picked: an abort changes nothing and sends nothing.
    QSignalSpy none(List(), &ColorModule::CColorControls::SigUpdate);
    m_dialog->OnAbort();
    EXPECT_EQ(none.count(), 0);
}

TEST_F(ColorLayer, SwitchingOffWhilePickingTheDestinationKeepsThatPick)
{
    AddLayers(1);
    CColorLayer* layer = Layer(0);
    layer->Settings().m_bActive = true;
    m_dialog->OnUpdate(0);
    Click(layer->PickDstButton());
    // The list is disabled while the layer picks: the box is switched from code.
    layer->ActiveBox()->setChecked(false);
    m_dialog->OnUpdate(0);
    EXPECT_FALSE(layer->Settings().m_bActive);
    EXPECT_TRUE(layer->IsPickingDst());
    // The destination pick stays on. Its button is disabled but stays checked.
    EXPECT_FALSE(layer->PickDstButton()->isEnabled());
    EXPECT_TRUE(layer->PickDstButton()->isChecked());

    // A source pick ends when the layer is switched off.
    m_dialog->OnAbort();
    Click(layer->ActiveBox());
    Click(layer->PickSrcButton());
    layer->ActiveBox()->setChecked(false);
    EXPECT_FALSE(layer->IsPickingSrc());
    EXPECT_FALSE(m_dialog->AbortShortcut()->isEnabled());
}

TEST_F(ColorLayer, PasteCopiesAllValuesOnlyWhenConfirmed)
{
    AddLayers(2);
    CColorLayer* source = Layer(1);
    CColorLayer* target = Layer(0);
    // An empty clipboard: nothing asked, nothing changed.
    QSignalSpy quiet(target, &CColorLayer::SigUpdate);
    // With nothing copied yet, pasting asks nothing and emits nothing.
    target->OnPaste();
    EXPECT_TRUE(m_dialogs.requests.empty());
    EXPECT_EQ(quiet.count(), 0);

    source->Settings().TakeSrcColor(QColor(10, 200, 30), QPointF(0.75, 0.125));
    source->Settings().TakeDstColor(QColor(200, 10, 30), QPointF(0.5, 0.25));
    source->Settings().m_bInverted = true;
    m_dialog->OnUpdate(0);
    // The copy takes the source layer's colours, picked positions and inverted flag.
    Click(source->CopyButton());
    ASSERT_TRUE(List()->m_bClipboardValid);

    Click(target->OpenButton());
    m_dialog->OnUpdate(0);
    ASSERT_TRUE(target->PasteButton()->isEnabled());
    // A copy by value, so it still shows the old state after the paste.
    const ColorModule::SLayerSettings before = target->Settings();
    m_dialogs.QueueAccept(false);
    QSignalSpy declined(target, &CColorLayer::SigUpdate);
    // A declined question leaves the colours and the active flag unchanged, and emits nothing.
    Click(target->PasteButton());
    ASSERT_EQ(m_dialogs.requests.size(), 1u);
    EXPECT_EQ(m_dialogs.requests[0].title, "Layer kopieren");
    EXPECT_EQ(declined.count(), 0);
    EXPECT_TRUE(target->Settings().IsSameColorSettings(before));
    EXPECT_EQ(target->Settings().m_bActive, before.m_bActive);

    m_dialogs.QueueAccept(true);
    QSignalSpy accepted(target, &CColorLayer::SigUpdate);
    Click(target->PasteButton());
    // Accepting emits 115 and takes over the colour settings and both picked positions. It also
    // sets the layer active and clears both first-set flags.
    EXPECT_EQ(Requests(accepted), std::vector<unsigned>{115});
    const ColorModule::SLayerSettings& s = target->Settings();
    EXPECT_TRUE(s.IsSameColorSettings(source->Settings()));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.75, 0.125));
    EXPECT_EQ(s.m_pntDstImagePosRel, QPointF(0.5, 0.25));
}

TEST_F(ColorLayer, ResetIsDisabledRightAfterAReset)
{
    AddLayers(1);
    CColorLayer* layer = Layer(0);
    layer->Settings().m_bActive = true;
    layer->Settings().m_fDstValContrast = 0.8f;
    m_dialog->OnUpdate(0);
    ASSERT_TRUE(layer->ResetButton()->isEnabled());
    m_dialogs.QueueAccept(false);
    // A declined question keeps the contrast at 0.8.
    Click(layer->ResetButton());
    EXPECT_EQ(layer->Settings().m_fDstValContrast, 0.8f);
    m_dialogs.QueueAccept(true);
    // An accepted reset puts the contrast back to 0.5. After the update the reset button is
    // disabled, and the layer stays active.
    Click(layer->ResetButton());
    m_dialog->OnUpdate(0);
    EXPECT_EQ(layer->Settings().m_fDstValContrast, 0.5f);
    EXPECT_FALSE(layer->ResetButton()->isEnabled());
    EXPECT_TRUE(layer->Settings().m_bActive);
}

TEST_F(ColorLayer, MoveButtonsFollowThePosition)
{
    struct Case
    {
        int layers;
        std::vector<std::pair<bool, bool>> upDown;
    };
    // One layer can move neither way. Of three, the first only moves down, the last only up, and
    // the middle one both ways. Titles number the layers from "1.".
    for (const Case& c : {Case{1, {{false, false}}}, Case{3, {{false, true}, {true, true}, {true, false}}}}) {
        List()->Clear();
        AddLayers(c.layers);
        for (int i = 0; i < c.layers; ++i) {
            EXPECT_EQ(Layer(i)->MoveUpButton()->isEnabled(), c.upDown[size_t(i)].first) << c.layers << " " << i;
            EXPECT_EQ(Layer(i)->MoveDownButton()->isEnabled(), c.upDown[size_t(i)].second) << c.layers << " " << i;
            EXPECT_EQ(Layer(i)->TitleLabel()->text(), QString("%1.").arg(i + 1));
        }
    }
    // Moving the first layer up emits nothing.
    QSignalSpy spy(List(), &ColorModule::CColorControls::SigUpdate);
    List()->OnMoveLayerUp(0);
    // Moving the last of the three layers down emits nothing either.
    List()->OnMoveLayerDown(2);
    EXPECT_EQ(spy.count(), 0);
    CColorLayer* second = Layer(1);
    // A click moves the second layer to the front with index 0, and the list emits 35.
    Click(second->MoveUpButton());
    EXPECT_EQ(Layer(0), second);
    EXPECT_EQ(second->Index(), 0);
    EXPECT_EQ(Requests(spy), std::vector<unsigned>{35});
}

TEST_F(ColorLayer, ListRefusesASeventhLayer)
{
    // Six layers fill the list, so the add button is disabled.
    AddLayers(6);
    EXPECT_FALSE(List()->AddButton()->isEnabled());
    QSignalSpy spy(List(), &ColorModule::CColorControls::SigUpdate);
    // Past the limit, the slot adds nothing and emits nothing, and AddLayer returns false.
    List()->OnAddLayer();
    EXPECT_EQ(List()->Layers().size(), 6);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(List()->AddLayer());
    // After clearing, adding is allowed again, while saving is disabled.
    List()->Clear();
    m_dialog->OnUpdate(0);
    EXPECT_TRUE(List()->AddButton()->isEnabled());
    EXPECT_FALSE(List()->SaveButton()->isEnabled());
}

TEST_F(ColorLayer, ShortcutsOnAnInactiveOpenLayer)
{
    AddLayers(2);
    CColorLayer* open = Layer(1);
    // After AddLayers(2) the second layer is the open one, and it is not active.
    ASSERT_TRUE(open->IsOpen());
    ASSERT_FALSE(open->Settings().m_bActive);
    const ColorModule::SLayerSettings before = open->Settings();
    // These need an active layer: nothing happens.
    List()->OnSCInvertSelection();
    List()->OnSCShowMask();
    List()->OnSCCopy();
    List()->OnSCPickDestinationColor();
    List()->OnSCResetLayer();
    EXPECT_TRUE(open->Settings().IsSameColorSettings(before));
    EXPECT_EQ(open->Settings().m_bShowModifiedMask, before.m_bShowModifiedMask);
    EXPECT_FALSE(List()->m_bClipboardValid);
    EXPECT_FALSE(open->IsPickingDst());
    EXPECT_TRUE(m_dialogs.requests.empty());
    // These act on it anyway.
    QTest::keyClick(m_dialog.get(), Qt::Key_S);
    EXPECT_TRUE(open->IsPickingSrc());
    m_dialog->OnAbort();
    List()->OnSCMoveLayerUp();
    EXPECT_EQ(Layer(0), open);
    m_dialogs.QueueAccept(true);
    List()->OnSCDeleteLayer();
    EXPECT_EQ(List()->Layers().size(), 1);
    // The layer left after the delete is the other one.
    EXPECT_NE(Layer(0), open);

    // On an active open layer the others act.
    Layer(0)->Settings().m_bActive = true;
    Layer(0)->OnOpen(true);
    // Once the open layer is active, the invert shortcut sets m_bInverted.
    List()->OnSCInvertSelection();
    EXPECT_TRUE(Layer(0)->Settings().m_bInverted);
    QSignalSpy spy(Layer(0), &CColorLayer::SigUpdate);
    List()->OnSCShowMask();
    List()->OnSCShowMask();
    // Two presses of the show-mask shortcut emit 64 and then 4.
    EXPECT_EQ(Requests(spy), (std::vector<unsigned>{64, 4}));
}

TEST_F(ColorLayer, SourceHueSliderInDegrees)
{
    AddLayers(1);
    CColorLayer* layer = Layer(0);
    layer->Settings().m_bActive = true;
    layer->Settings().m_bShowSrcBaseCtrls = true;
    layer->Settings().SetSrcSelection(0.5f, 0.5f, 1.0f, -0.05f, 0.05f, -0.2f, 0.2f);
    m_dialog->OnUpdate(0);
    GUI::CSlider* hue = layer->SrcControls()->Hue();
    // The hue slider shows degrees: a stored hue of 0.5 reads as 180.
    EXPECT_EQ(hue->Value(), 180);

    QSignalSpy spy(layer, &CColorLayer::SigUpdate);
    hue->SetValue(359, false);
    // 359 on the slider is stored as 359/360.
    EXPECT_NEAR(layer->Settings().m_fSrcHue, 359.0f / 360.0f, 1e-5f);
    // Near the top of the circle, the stored minimum ends above the maximum, which the test
    // requires.
    EXPECT_GT(layer->Settings().m_fSrcHueMin, layer->Settings().m_fSrcHueMax);
    // The slider change emits one request, 115.
    EXPECT_EQ(Requests(spy), std::vector<unsigned>{115});
}
