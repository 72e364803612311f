// The selective painter's painting side: modes, the brush at the pointer over
// the main window's result, the dab spacing, the job preparation and the
// result calculation, and the composite image container.
#include "selectivepainter/CSePa_ImageContainer.h"
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_PaintControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSelectivePainter.h"

#include "engine/core/MP_Types.h"
#include "engine/kernels/colormodule/MP_SPBrush.h"
#include "engine/kernels/colormodule/MP_SPMaskEngine.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/QtTestApp.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// True when the captured log contains the given text anywhere.
bool Has(const std::string& text, const std::string& line)
{
    return text.find(line) != std::string::npos;
}

// Runs the dialog with no main window, which SetUp asserts, and with a type 0 mask selected; the
// dialog is never shown.
class PainterAlone : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_EQ(g_pMainWindow, nullptr);
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
    }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    // Returned by reference, so tests change the selected mask's paint parameters in place.
    CSePa_PaintParam& Selected() const
    {
        return m_dialog->PaintControls()->GetPaintParam(m_dialog->SelectedDescription());
    }
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterAlone, SetActiveLogsAndDropsTheDataIdInModeZero)
{
    // Mode 6 keeps the data id 17. Mode 0 resets it to -1, though the log still shows the 17
    // passed in.
    Painter()->SetActive(6, 17);
    EXPECT_EQ(Painter()->Mode(), 6);
    EXPECT_EQ(Painter()->DataId(), 17);
    Painter()->SetActive(0, 17);
    EXPECT_EQ(Painter()->Mode(), 0);
    EXPECT_EQ(Painter()->DataId(), -1);
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::SetActive() -> Mode: 6 - DataId: 17\n"));
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::SetActive() -> Mode: 0 - DataId: 17\n"));
}

TEST_F(PainterAlone, DabSpacingFollowsTheBrushSize)
{
    struct Case
    {
        int pixels;
        int spacing;
    };
    // The expected spacings equal the size divided by 4 in integers, held between 1 and 5: 3 gives
    // 1, 19 gives 4 and 400 gives 5. Minimum and maximum are set equal so the brush has a single
    // size.
    const Case cases[] = {{1, 1}, {3, 1}, {7, 1}, {8, 2}, {12, 3}, {19, 4}, {20, 5}, {400, 5}};
    for (const Case& c : cases) {
        Selected().m_iMinSize = c.pixels;
        Selected().m_iMaxSize = c.pixels;
        EXPECT_EQ(Painter()->DabSpacing(), c.spacing) << c.pixels << " px";
    }
    // After ResetLastDab the next position is due whatever its distance.
    Painter()->ResetLastDab();
    EXPECT_TRUE(Painter()->IsDabDue(QPoint(3, 3))) << "the first dab of a stroke always applies";
}

TEST_F(PainterAlone, WithoutASeriesTheEngineGetsNoImages)
{
    // Without a main window CalcResult returns MP_ZEROPOINTER. The log must show, in this order,
    // the brush area line, the internal preparation and the failed calculation.
    Painter()->Init(MP_SP_GROUP_EFFECTS);
    Painter()->SetActive(1, -1);
    SSePa_BrushArea empty;
    m_log.Clear();
    EXPECT_EQ(Painter()->CalcResult(empty), MP_ZEROPOINTER);
    const std::string text = m_log.Text();
    const size_t brush = text.find("CSePa_Painter::CalcResult() -> Brush area only: No\n");
    const size_t prepared = text.find("CSePa_Painter::PrepareData() -> Prepared for internal use.\n");
    const size_t calc = text.find("CSePa_Painter::CalcResult() -> Calculation: MP_ZEROPOINTER\n");
    ASSERT_NE(brush, std::string::npos);
    ASSERT_NE(prepared, std::string::npos);
    ASSERT_NE(calc, std::string::npos);
    EXPECT_LT(brush, prepared);
    EXPECT_LT(prepared, calc);
    // The job keeps its empty values: brush at (-1, -1) with radius 0, no images, and every
    // texture slot at -1.
    const SSePa_EffectJob& job = Painter()->Job();
    EXPECT_EQ(job.brushX, -1);
    EXPECT_EQ(job.brushY, -1);
    EXPECT_EQ(job.brushRadius, 0.0f);
    EXPECT_EQ(job.seriesImage, nullptr);
    EXPECT_EQ(job.resultImage, nullptr);
    for (int i = 0; i < MP_SP_TEXTURE_COUNT; ++i)
        EXPECT_EQ(job.textureSlot[i], -1);

    m_log.Clear();
    // Mode 6 does not log the brush area line, and PrepareData(false) logs external use.
    Painter()->SetActive(6, -1);
    Painter()->CalcResult(empty);
    EXPECT_FALSE(Has(m_log.Text(), "Brush area only")) << "only the paint modes name the brush area";
    m_log.Clear();
    Painter()->PrepareData(false);
    EXPECT_TRUE(Has(m_log.Text(), "CSePa_Painter::PrepareData() -> Prepared for external use.\n"));
}

TEST(SePaBrushArea, ValidOnlyWithSizesPositionsAndPreview)
{
    const QImage preview(4, 4, QImage::Format_ARGB32);
    struct Case
    {
        const char* what;
        QPoint widget;
        QPoint image;
        int size;
        float relative;
        QImage picture;
        bool valid;
    };
    // Each case breaks one condition: zero size, zero relative size, a negative widget or image
    // coordinate, or a null preview. Image position (0, 0) still counts as valid. After Reset the
    // area is invalid, with image position (-1, -1).
    const Case cases[] = {
        {"complete", {1, 2}, {0, 0}, 10, 0.01f, preview, true},
        {"no size", {1, 2}, {3, 4}, 0, 0.01f, preview, false},
        {"no relative size", {1, 2}, {3, 4}, 10, 0.0f, preview, false},
        {"widget x negative", {-1, 2}, {3, 4}, 10, 0.01f, preview, false},
        {"image y negative", {1, 2}, {3, -4}, 10, 0.01f, preview, false},
        {"no preview", {1, 2}, {3, 4}, 10, 0.01f, QImage(), false},
    };
    for (const Case& c : cases) {
        SSePa_BrushArea area;
        area.Set(c.widget, c.image, c.size, c.relative, c.picture);
        EXPECT_EQ(area.IsValid(), c.valid) << c.what;
        area.Reset();
        EXPECT_FALSE(area.IsValid());
        EXPECT_EQ(area.m_ImagePos, QPoint(-1, -1));
    }
}

// An RGB48 pixel of an image container slot.
const unsigned short* SlotPixel(CSePa_ImageContainer& c, int slot, int x, int y)
{
    // Holds three values per pixel in row-major order. For (4, 1) on a 5 wide image the offset is
    // (1 * 5 + 4) * 3 = 27.
    return c.GetImage(slot).m_Buffer.HandleClearPolicy() + (size_t(y) * size_t(c.ImageSize().width()) + size_t(x)) * 3;
}

TEST(SePaImageContainer, SlotsFallbackAndMirrors)
{
    CoutCapture quiet;
    CSePa_ImageContainer c;
    // Before Create, slot 0 is an empty fallback with no data. After Create(5, 3), slot 7 has that
    // size and slot 8 does not; the default image has content and slot 2 does not.
    EXPECT_FALSE(c.IsReady());
    EXPECT_EQ(c.GetImage(0).m_Buffer.HandleClearPolicy(), nullptr) << "not ready: the emptied fallback";
    ASSERT_TRUE(c.Create(QSize(5, 3)));
    EXPECT_EQ(c.GetImage(8).m_Buffer.GetSize(), QSize(0, 0));
    EXPECT_EQ(c.GetImage(7).m_Buffer.GetSize(), QSize(5, 3));
    EXPECT_TRUE(c.GetDefaultImage().m_bHasContent);
    EXPECT_FALSE(c.GetImage(2).m_bHasContent);

    unsigned short* pixels = c.GetImage(2).m_Buffer.HandleClearPolicy();
    // 45 values, 5 by 3 pixels of three channels, hold i * 1000. The largest is 44000, so every
    // value is distinct and fits 16 bits.
    for (int i = 0; i < 5 * 3 * 3; ++i)
        pixels[i] = uint16_t(i * 1000);
    const std::vector<unsigned short> before(pixels, pixels + 45);
    // Mirror fails until the scratch buffer has the image size.
    EXPECT_FALSE(c.Mirror(2, true)) << "the scratch buffer is not sized";
    c.Scratch().CreateForSize(QSize(5, 3), Helper::eCP_NO_CLEAR);
    ASSERT_TRUE(c.Mirror(2, true));
    // Left to right moves pixel (4, 1) to (0, 1). Top to bottom then moves (0, 2), which held old
    // (4, 2), to (0, 0), so channel 1 reads index (2 * 5 + 4) * 3 + 1 = 43. Undoing both flips
    // restores every value.
    EXPECT_EQ(SlotPixel(c, 2, 0, 1)[0], before[(1 * 5 + 4) * 3]) << "left to right";
    ASSERT_TRUE(c.Mirror(2, false));
    EXPECT_EQ(SlotPixel(c, 2, 0, 0)[1], before[(2 * 5 + 4) * 3 + 1]) << "then top to bottom";
    ASSERT_TRUE(c.Mirror(2, false));
    ASSERT_TRUE(c.Mirror(2, true));
    EXPECT_EQ(std::vector<unsigned short>(pixels, pixels + 45), before) << "two flips restore the image";
    // A zero width fails and leaves the container not ready.
    EXPECT_FALSE(c.Create(QSize(0, 3)));
    EXPECT_FALSE(c.IsReady());
}

class PainterOnTheMainRoad : public MainRoadFixture
{
protected:
    // Opens a 400 by 300 photo in the main window and builds the dialog at that size. The
    // painter's result buffer already has this size, and Init with the three groups must succeed
    // before any painting.
    void OpenAndBuild()
    {
        Open({Photo("paint.png", 400, 300)});
        int w = 0, h = 0;
        ASSERT_NE(m_window->getResultImage(w, h), nullptr);
        ASSERT_EQ(QSize(w, h), QSize(400, 300));
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(400, 300));
        m_dialog->SelectMask(CSePa_MaskDescription(0, 2));
        EXPECT_EQ(m_dialog->Painter()->ResultImage().GetSize(), QSize(400, 300)) << "made with the dialog";
        EXPECT_EQ(m_dialog->Painter()->LayerGroups(), 1 | 4 | 8);
        ASSERT_TRUE(m_dialog->Painter()->Init(MP_SP_GROUP_EFFECTS | MP_SP_GROUP_COMPOSITES | MP_SP_GROUP_TEXTURES));
    }
    CSePa_Painter* Painter() const { return m_dialog->Painter(); }
    CSePa_MaskContainer* Masks() const { return m_dialog->MaskContainer(); }
    CSePa_PaintParam& Selected() const
    {
        return m_dialog->PaintControls()->GetPaintParam(m_dialog->SelectedDescription());
    }
    uint16_t* Values() const { return Masks()->GetMask(m_dialog->SelectedDescription()).Values(); }
    // Reads the selected mask's raw values, indexed with the photo's fixed width of 400.
    uint16_t At(int x, int y) const { return Values()[size_t(y) * 400 + size_t(x)]; }
    // A stroke in the given mode along row y from x0 to x1, one pointer move per pixel.
    void Stroke(int mode, int y, int x0, int x1)
    {
        // Stroke state 1 marks a stroke in progress, without which PaintDab adds no dab, and
        // ResetLastDab makes the first position apply. State 0 ends the stroke.
        Painter()->SetActive(mode, -1);
        Painter()->m_iStrokeState = 1;
        Painter()->ResetLastDab();
        for (int x = x0; x <= x1; ++x) {
            Painter()->SetBrushAt(QPoint(x, y), QPoint(x, y));
            Painter()->PaintDab();
        }
        Painter()->m_iStrokeState = 0;
    }
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(PainterOnTheMainRoad, AStrokeSetsTheMaskUnderItAndAnEraseStrokeTakesItAway)
{
    OpenAndBuild();
    CoutCapture quiet;
    Selected().m_fSize = 0.01f; // 11 pixels
    // 201 pointer moves along row 100 must apply more than 10 dabs but fewer than 201, since moves
    // closer than the spacing add none. Mode 1 raises the mask above 60000 on the line and leaves
    // it at 0 away from the line and before x 100.
    Stroke(1, 100, 100, 300);
    EXPECT_GT(Painter()->DabCount(), 10);
    EXPECT_LT(Painter()->DabCount(), 201) << "dabs closer than the spacing are skipped";
    for (int x : {100, 180, 300})
        EXPECT_GT(At(x, 100), 60000) << "on the line at " << x;
    EXPECT_EQ(At(200, 30), 0) << "far from the line";
    EXPECT_EQ(At(50, 100), 0) << "before its start";
    const TSePa_MaskBuffer& mask = Masks()->GetMask(m_dialog->SelectedDescription());
    EXPECT_TRUE(mask.m_pState->m_bActive && mask.m_pState->m_bHasContent) << "a painted mask is active";
    // Erasing lowers values rather than clearing them: one mode 3 pass leaves them below 2000, and
    // a second pass below 100.
    Stroke(3, 100, 90, 310);
    for (int x : {100, 180, 300})
        EXPECT_LT(At(x, 100), 2000) << "erased at " << x;
    Stroke(3, 100, 90, 310);
    for (int x : {100, 180, 300})
        EXPECT_LT(At(x, 100), 100) << "erased further at " << x;
}

TEST_F(PainterOnTheMainRoad, TheFirstDabAppliesAndTheNextWaitsForTheSpacing)
{
    OpenAndBuild();
    CoutCapture quiet;
    Selected().m_fSize = 0.03f; // 31 pixels: spacing 5
    ASSERT_EQ(Painter()->DabSpacing(), 5);
    Painter()->SetActive(1, -1);
    Painter()->m_iStrokeState = 1;
    Painter()->ResetLastDab();
    // With spacing 5 from x 200, moves to 203 and 204 add no dab. 205 is 5 away and adds the
    // second, 209 is only 4 past 205 and adds none, and 210 adds the third. With stroke state 0 a
    // move adds nothing.
    const struct
    {
        int x;
        int count;
    } moves[] = {{200, 1}, {203, 1}, {204, 1}, {205, 2}, {209, 2}, {210, 3}};
    for (const auto& m : moves) {
        Painter()->SetBrushAt(QPoint(m.x, 120), QPoint(m.x, 120));
        Painter()->PaintDab();
        EXPECT_EQ(Painter()->DabCount(), m.count) << "at x " << m.x;
    }
    Painter()->m_iStrokeState = 0;
    Painter()->SetBrushAt(QPoint(260, 120), QPoint(260, 120));
    Painter()->PaintDab();
    EXPECT_EQ(Painter()->DabCount(), 3) << "no dab without a stroke";
}

TEST_F(PainterOnTheMainRoad, HalfOpacityRaisesOnlyToHalf)
{
    OpenAndBuild();
    CoutCapture quiet;
    // At opacity 0.5, three mode 2 passes stop at half of 65535, which is 32767.5 and may round to
    // 32768. Mode 1 then goes past that level, and three mode 4 passes bring it back no lower than
    // 32768.
    Selected().m_fOpacity = 0.5f;
    for (int pass = 0; pass < 3; ++pass)
        Stroke(2, 150, 190, 210);
    uint16_t highest = 0;
    for (int i = 0; i < 400 * 300; ++i)
        highest = std::max(highest, Values()[i]);
    EXPECT_LE(highest, 32768) << "grey 32767.5 taken to 32768";
    EXPECT_GT(At(200, 150), 32000);
    Stroke(1, 150, 190, 210);
    EXPECT_GT(At(200, 150), 40000) << "adding is not held at the opacity";
    for (int pass = 0; pass < 3; ++pass)
        Stroke(4, 150, 190, 210);
    EXPECT_GE(At(200, 150), 32768) << "lowering stops at the same grey from above";
    EXPECT_LT(At(200, 150), 33500);
}

TEST_F(PainterOnTheMainRoad, PicksFollowThePickModeAndAddToTheMask)
{
    OpenAndBuild();
    int w = 0, h = 0;
    const uint16_t* image = m_window->getResultImage(w, h);
    CoutCapture log;
    for (int button : {0, 1}) {
        // Pick mode true maps to engine mode 0, and false maps to engine mode 1.
        Selected().m_bPickMode = button == 1;
        std::vector<uint16_t> before(size_t(w) * size_t(h));
        // The mask starts with a varied pattern below 40000, and the engine is run directly on a
        // copy to give the expected mask.
        for (size_t i = 0; i < before.size(); ++i)
            before[i] = uint16_t((i * 7919u) % 40000u);
        std::copy(before.begin(), before.end(), Values());
        std::vector<uint16_t> expected = before;
        ASSERT_EQ(MP_UI_CreateMaskAtPos(button == 1 ? 0 : 1, 1, 120, 60, w, h, expected.data(), image,
                                        Selected().GetBrush().tolerance),
                  MP_SUCCESS);
        // Mode 6 with stroke state 2 lets PickAt write to the selected mask. The result must match
        // the engine's bit for bit, never lower a value, and raise more than 1000 of them.
        Painter()->SetActive(6, -1);
        Painter()->m_iStrokeState = 2;
        Painter()->PickAt(QPoint(120, 60), false);
        Painter()->m_iStrokeState = 0;
        EXPECT_EQ(std::vector<uint16_t>(Values(), Values() + before.size()), expected)
            << "pick mode button " << button;
        size_t raised = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            ASSERT_GE(Values()[i], before[i]) << "a pick only adds";
            raised += Values()[i] > before[i] ? 1 : 0;
        }
        EXPECT_GT(raised, 1000u);
    }
    // Luminance and colour picks differ on this picture.
    std::vector<uint16_t> byColour(size_t(w) * size_t(h)), byLuminance(size_t(w) * size_t(h));
    MP_UI_CreateMaskAtPos(1, 0, 120, 60, w, h, byColour.data(), image, 0.25f);
    MP_UI_CreateMaskAtPos(0, 0, 120, 60, w, h, byLuminance.data(), image, 0.25f);
    EXPECT_NE(byColour, byLuminance);
}

TEST_F(PainterOnTheMainRoad, ThePickPreviewFillsTheOverlayAndLeavingTheViewClearsIt)
{
    OpenAndBuild();
    CoutCapture log;
    Painter()->SetActive(6, -1);
    // A preview pick fills the overlay mask at the picked point and leaves the selected mask at 0.
    // Row 0 still lies inside the image and keeps the preview. x -3 lies outside, so the overlay
    // is cleared to all zero.
    Painter()->PickAt(QPoint(120, 60), true);
    TSePa_MaskBuffer& overlay = Masks()->GetOverlayMask();
    const uint16_t* v = overlay.Values();
    EXPECT_GT(v[60 * 400 + 120], 60000);
    EXPECT_TRUE(Masks()->IsOverlayImageValid());
    EXPECT_EQ(At(120, 60), 0) << "the preview leaves the selected mask alone";
    Painter()->PickAt(QPoint(120, 0), true);
    EXPECT_GT(overlay.Values()[120], 60000) << "a position on the border keeps the preview";
    log.Clear();
    Painter()->PickAt(QPoint(-3, 60), true);
    EXPECT_TRUE(Has(log.Text(), "CSePa_MaskContainer::ClearOverlayMask() -> Done.\n"));
    EXPECT_EQ(*std::max_element(overlay.Values(), overlay.Values() + 400 * 300), 0);
}

TEST_F(PainterOnTheMainRoad, StoredFractionsReachTheJobAsRealValues)
{
    OpenAndBuild();
    CoutCapture log;
    using P = SSePa_MaskParam;
    // Description indices 15 + 2 and 23 + 5 land in job slots 2 and 5. Stored fractions become
    // real values: zoom 0.5 becomes 1.0, the same as sFractionToValue gives, texture scale 0
    // becomes 1.0 and specularity 1 becomes 256.
    SSePa_MaskParam& composite = Masks()->GetParam(CSePa_MaskDescription(1, 15 + 2));
    composite.m_fParams[P::eCOM_ZOOM] = 0.5f;
    composite.m_bTiling = true;
    composite.m_iImageWidth = 640;
    SSePa_MaskParam& texture = Masks()->GetParam(CSePa_MaskDescription(2, 23 + 5));
    texture.m_fParams[P::eTXT_SCALE] = 0.0f;
    texture.m_fParams[P::eTXT_SPECULARITY] = 1.0f;
    texture.m_iTextureId = 77;
    // A value near the top of the unsigned range checks that the quality is passed on unchanged.
    texture.m_uTextureQuality = 0xFFFFFFFEu;
    Painter()->PrepareData(false);
    const SSePa_EffectJob& job = Painter()->Job();
    EXPECT_FLOAT_EQ(job.compositeZoom[2], 1.0f) << "zoom 0.5";
    EXPECT_FLOAT_EQ(job.compositeZoom[2], P::sFractionToValue(P::eCOM_ZOOM, 0.5f));
    EXPECT_EQ(job.compositeTiling[2], 1);
    EXPECT_EQ(job.compositeImageWidth[2], 640);
    EXPECT_FLOAT_EQ(job.textureScale[5], 1.0f) << "scale 0";
    EXPECT_FLOAT_EQ(job.textureSpecularity[5], 256.0f) << "specularity 1";
    EXPECT_EQ(job.textureSlot[5], 77);
    EXPECT_EQ(job.textureSlot[4], -1);
    EXPECT_EQ(uint32_t(job.textureQuality[5]), 0xFFFFFFFEu) << "copied bit for bit";
    EXPECT_EQ(job.maskWidth, 400u);
    EXPECT_EQ(job.maskHeight, 300u);
    // PrepareData(false) attaches no images. Since no effect mask is active, every effect slot is
    // off and carries no values.
    EXPECT_EQ(job.seriesImage, nullptr) << "external use leaves the images out";
    for (int i = 0; i < MP_SP_EFFECT_COUNT; ++i) {
        EXPECT_EQ(job.effectActive[i], 0);
        EXPECT_EQ(job.effectMask[i], nullptr) << "inactive masks pass no values";
    }
}

TEST_F(PainterOnTheMainRoad, AnActiveMaskNeverClearedIsZeroedForTheJob)
{
    OpenAndBuild();
    // Subtype 4 of type 0 is marked active, but its buffer was never cleared. PrepareData(true)
    // must clear it and log that it did, then pass its all-zero values in effect slot 4, with the
    // intensity 1.7 held at 1.0.
    const CSePa_MaskDescription expose(0, CSePa_MaskDescription::sSubTypeId(0, 4));
    TSePa_MaskBuffer& mask = Masks()->GetMask(expose);
    mask.m_pState->m_bActive = true;
    mask.m_pState->m_fIntensity = 1.7f;
    ASSERT_FALSE(mask.IsCleared());
    CoutCapture log;
    Painter()->PrepareData(true);
    EXPECT_TRUE(Has(log.Text(), "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing...\n"));
    EXPECT_TRUE(mask.IsCleared());
    const SSePa_EffectJob& job = Painter()->Job();
    ASSERT_NE(job.effectMask[4], nullptr);
    EXPECT_EQ(*std::max_element(job.effectMask[4], job.effectMask[4] + 400 * 300), 0);
    EXPECT_EQ(job.effectActive[4], 1);
    EXPECT_FLOAT_EQ(job.effectAmount[4], 1.0f) << "intensities are kept within 0..1";
}

TEST_F(PainterOnTheMainRoad, AnExposeStrokeBrightensTheResultAlongItOnly)
{
    OpenAndBuild();
    int w = 0, h = 0;
    const uint16_t* source = m_window->getResultImage(w, h);
    CoutCapture log;
    // Selects the expose mask and paints a mode 1 stroke along row 150 from x 100 to 300, then
    // sets its intensity to 1.
    m_dialog->SelectMask(CSePa_MaskDescription(0, CSePa_MaskDescription::sSubTypeId(0, MP_SP_EXPOSE)));
    Selected().m_fSize = 0.02f;
    Stroke(1, 150, 100, 300);
    TSePa_MaskBuffer& mask = Masks()->GetMask(m_dialog->SelectedDescription());
    ASSERT_TRUE(mask.m_pState->m_bActive);
    mask.m_pState->m_fIntensity = 1.0f;
    // A default brush area is invalid, so the whole result is calculated. The channel sum must
    // rise on the stroke, and every channel must equal the source at points far from it, including
    // (390, 150) past the stroke's end.
    EXPECT_EQ(Painter()->CalcResult(SSePa_BrushArea()), MP_SUCCESS);
    EXPECT_TRUE(Has(log.Text(), "CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS\n"));
    const uint16_t* result = Painter()->ResultImage().HandleClearPolicy();
    auto sum = [](const uint16_t* p, int x, int y) {
        const uint16_t* q = p + (size_t(y) * 400 + size_t(x)) * 3;
        return int(q[0]) + int(q[1]) + int(q[2]);
    };
    for (int x : {120, 200, 280})
        EXPECT_GT(sum(result, x, 150), sum(source, x, 150)) << "brighter on the stroke at " << x;
    for (const QPoint p : {QPoint(200, 20), QPoint(20, 280), QPoint(390, 150)})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(result[(size_t(p.y()) * 400 + size_t(p.x())) * 3 + size_t(c)],
                      source[(size_t(p.y()) * 400 + size_t(p.x())) * 3 + size_t(c)])
                << "unchanged far from the stroke at " << p.x() << "," << p.y();
}

TEST_F(PainterOnTheMainRoad, TheBrushFollowsThePointerOverTheResult)
{
    OpenAndBuild();
    CoutCapture quiet;
    Painter()->SetActive(1, -1);
    // The pointer at widget (30, 40) over image (200, 150) gives a valid area with the default
    // size of 101 pixels and a relative size of 101 / 1414. The preview is a square of
    // MP_SPBRUSH_SIZE, opaque at its centre and transparent at (0, 0).
    Painter()->SetBrushAt(QPoint(30, 40), QPoint(200, 150));
    const SSePa_BrushArea& area = Painter()->BrushArea();
    ASSERT_TRUE(area.IsValid());
    EXPECT_EQ(area.m_iSize, 101) << "the default size 0.1 of 1..1000 pixels";
    EXPECT_FLOAT_EQ(area.m_fRelativeSize, 101.0f / 1414.0f);
    EXPECT_EQ(area.m_Preview.size(), QSize(MP_SPBRUSH_SIZE, MP_SPBRUSH_SIZE));
    EXPECT_EQ(area.m_WidgetPos, QPoint(30, 40));
    const QColor centre = area.m_Preview.pixelColor(MP_SPBRUSH_CENTRE, MP_SPBRUSH_CENTRE);
    EXPECT_GT(centre.alpha(), 200) << "the footprint is coloured under the pointer";
    EXPECT_EQ(area.m_Preview.pixelColor(0, 0).alpha(), 0) << "and transparent far from it";

    struct Case
    {
        const char* what;
        int mode;
        QPoint image;
    };
    // Image x -1 and y 300 fall outside the 400 by 300 image, and pick mode 6 and no tool 0 give
    // no brush. Each case leaves the area invalid.
    const Case outside[] = {{"left of the image", 1, {-1, 10}},
                            {"below the image", 1, {10, 300}},
                            {"pick mode", 6, {10, 10}},
                            {"no tool", 0, {10, 10}}};
    for (const Case& c : outside) {
        Painter()->SetActive(c.mode, -1);
        Painter()->SetBrushAt(QPoint(5, 5), c.image);
        EXPECT_FALSE(Painter()->BrushArea().IsValid()) << c.what;
    }
}

TEST_F(PainterOnTheMainRoad, TheJobReadsTheSeriesAndTheResult)
{
    OpenAndBuild();
    int sw = 0, sh = 0, rw = 0, rh = 0;
    const uint16_t* series = m_window->getSeriesImage(sw, sh);
    const uint16_t* result = m_window->getResultImage(rw, rh);
    CoutCapture log;
    Painter()->SetActive(1, -1);
    Painter()->SetBrushAt(QPoint(1, 1), QPoint(100, 100));
    // With a valid brush area, CalcResult logs that it works on the brush area only.
    Painter()->CalcResult(Painter()->BrushArea());
    EXPECT_TRUE(Has(log.Text(), "CSePa_Painter::CalcResult() -> Brush area only: Yes\n"));
    const SSePa_EffectJob& job = Painter()->Job();
    // The job points at the main window's own series and result buffers, compared by address, and
    // writes into the painter's result buffer. Brush x and y are the image position, and the
    // radius is the relative size.
    EXPECT_EQ(job.seriesImage, series);
    EXPECT_EQ(job.sourceImage, result);
    EXPECT_EQ(job.resultImage, Painter()->ResultImage().HandleClearPolicy());
    EXPECT_EQ(job.imageWidth, 400u);
    EXPECT_EQ(job.imageHeight, 300u);
    EXPECT_EQ(job.brushX, 100);
    EXPECT_EQ(job.brushY, 100);
    EXPECT_FLOAT_EQ(job.brushRadius, 101.0f / 1414.0f);
}
} // namespace
