// The mask controls' parameter slots and mask actions: values stored from the
// sliders, the composite image load, flips, defaults, paste, remove, undo and
// redo, and the recalculation that precedes every report of 1.
#include "selectivepainter/CSePa_MaskContainer.h"
#include "selectivepainter/CSePa_MaskControls.h"
#include "selectivepainter/CSePa_Painter.h"
#include "selectivepainter/CSelectivePainter.h"

#include "toolkit/GUI_OpacitySlider.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DamagedImages.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace {
using P = SSePa_MaskParam;

// Whether two jobs agree in every layer input a mask action can change.
bool SameLayerInputs(const SSePa_EffectJob& a, const SSePa_EffectJob& b)
{
    // The lambda walks the first array from begin to end and compares it element by element with
    // the second. Both arguments are always the same field of two SSePa_EffectJob values, so their
    // lengths match.
    auto same = [](const auto& x, const auto& y) { return std::equal(std::begin(x), std::end(x), std::begin(y)); };
    // Only the effect, composite and texture layer inputs take part, so jobs that differ in any
    // other field still count as the same. A report counts as recalculated when running
    // PrepareData again leaves every one of these inputs unchanged.
    return same(a.effectActive, b.effectActive) && same(a.effectAmount, b.effectAmount) &&
           same(a.compositeActive, b.compositeActive) && same(a.compositeOpacity, b.compositeOpacity) &&
           same(a.compositeZoom, b.compositeZoom) && same(a.compositeScrollH, b.compositeScrollH) &&
           same(a.compositeScrollV, b.compositeScrollV) && same(a.compositeTiling, b.compositeTiling) &&
           same(a.compositeLuminance, b.compositeLuminance) && same(a.compositeContrast, b.compositeContrast) &&
           same(a.compositeSaturation, b.compositeSaturation) && same(a.compositeAspect, b.compositeAspect) &&
           same(a.compositeAutoAspect, b.compositeAutoAspect) && same(a.textureActive, b.textureActive) &&
           same(a.textureAmount, b.textureAmount) && same(a.textureSlot, b.textureSlot) &&
           same(a.textureScale, b.textureScale) && same(a.textureScaleH, b.textureScaleH) &&
           same(a.textureScaleV, b.textureScaleV) && same(a.textureOffsetH, b.textureOffsetH) &&
           same(a.textureOffsetV, b.textureOffsetV) && same(a.textureLuminance, b.textureLuminance) &&
           same(a.textureContrast, b.textureContrast) && same(a.textureGammaR, b.textureGammaR) &&
           same(a.textureGammaG, b.textureGammaG) && same(a.textureGammaB, b.textureGammaB) &&
           same(a.textureColorSource, b.textureColorSource) && same(a.textureSpecularity, b.textureSpecularity) &&
           same(a.textureStructure, b.textureStructure) && same(a.textureDistortH, b.textureDistortH) &&
           same(a.textureDistortV, b.textureDistortV);
}

// Records each report of the mask controls with whether the painter's job
// already held the changed mask when it came: the recalculation ran first.
struct ReportLog
{
    // The dialog is the context object of the connection, so the slot stays connected for as long
    // as the dialog exists. The lambda captures this log by pointer.
    explicit ReportLog(CSelectivePainter* dialog)
    {
        QObject::connect(dialog->MaskControls(), &CSePa_MaskControls::SigUpdate, dialog, [dialog, this](quint32 flags) {
            CSePa_Painter* painter = dialog->Painter();
            // This is a copy of the job exactly as the painter held it when the report arrived,
            // taken before anything is recalculated here.
            const SSePa_EffectJob used = painter->Job();
            CoutCapture quiet;
            // The slot recalculates the job itself, and the CoutCapture in this scope swallows
            // what PrepareData prints. If the fresh job equals the snapshot, the dialog had
            // already recalculated before it sent the report.
            painter->PrepareData(false);
            reports.push_back({flags, SameLayerInputs(used, painter->Job())});
        });
    }
    // There is one entry per SigUpdate emission, holding the flags sent and the result of the
    // comparison above.
    struct SReport
    {
        quint32 flags;
        bool recalculated;
    };
    // Entries are kept in emission order. Tests clear the list to look only at the reports of one
    // step and read back() for the latest.
    std::vector<SReport> reports;
};

// The fixture is a 40 x 30 selective painter dialog, shown on screen, with a report log attached.
// The fake clock and the stdout capture live for the whole test.
class MaskActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        // Every buffer the tests fill by hand relies on this 40 x 30 size: 1200 mask values, or
        // 3600 values for a three-channel image.
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(40, 30));
        m_dialog->resize(420, 900);
        m_dialog->show();
        // Key and mouse clicks need an exposed window. An ASSERT failure in SetUp ends the test
        // before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        // The log is built once the dialog exists because it connects to the dialog's mask
        // controls.
        m_reports = std::make_unique<ReportLog>(m_dialog.get());
    }
    CSePa_MaskControls* Controls() const { return m_dialog->MaskControls(); }
    CSePa_MaskContainer* Masks() const { return m_dialog->MaskContainer(); }
    // Param and Mask look up the current selection on every call, so they follow any selection
    // change made through the controls.
    SSePa_MaskParam& Param() const { return Masks()->GetParam(Masks()->GetSelection()); }
    TSePa_MaskBuffer& Mask() const { return Masks()->GetMask(Masks()->GetSelection()); }
    void SliderKey(GUI::CSlider* slider, Qt::Key key)
    {
        // The fake clock moves on by 500 before every slider key, so consecutive inputs never
        // share a timestamp.
        m_clock.Advance(500);
        // ensureWidgetVisible scrolls the controls' scroll area until the slider can be seen, and
        // the key then goes to its bar.
        Controls()->ensureWidgetVisible(slider);
        QTest::keyClick(slider->Bar(), key);
    }
    // Selects (type, slot) through the controls and makes the mask active with settings to edit.
    void SelectActive(int type, int slot)
    {
        // Choosing the type resets the subtype box. The loop below assumes the box then sits at
        // slot 0, so slot 3 takes three Key_Down presses.
        Controls()->OnTypeSelected(type, true);
        m_clock.Advance(500);
        for (int r = 0; r < slot; ++r)
            QTest::keyClick(Controls()->SubTypeBox(), Qt::Key_Down);
        // The state is written directly rather than through the controls. Composite masks (type 1)
        // get an image path and texture masks (type 2) get texture 3, so that the controls offer
        // their settings.
        Mask().m_pState->m_bActive = true;
        if (type == 1)
            Param().m_sImagePath = "/pictures/a.png";
        if (type == 2)
            Param().m_iTextureId = 3;
        // The controls are refreshed from the state set by hand above, with 16 as the flags.
        Controls()->Update(16);
    }
    void ExpectRecalculatedReports()
    {
        // Only reports with bit 1 set are checked. Each of them must have arrived after the
        // painter's job was recalculated, while reports with flags 0 are skipped.
        for (const auto& r : m_reports->reports) {
            if (r.flags & 1u) {
                EXPECT_TRUE(r.recalculated) << "report " << r.flags << " without a recalculation";
            }
        }
    }

    FakeClock m_clock;
    CoutCapture m_log;
    std::unique_ptr<CSelectivePainter> m_dialog;
    std::unique_ptr<ReportLog> m_reports;
};

TEST_F(MaskActionsTest, SlidersStoreTheirEndsAsOneAndZeroInTheSelectedRecordOnly)
{
    // These are the composite sliders. The texture list follows, and each group is paired with its
    // mask type in groups.
    const P::EParam composite[] = {P::eCOM_ZOOM,      P::eCOM_SCROLL_H, P::eCOM_SCROLL_V, P::eCOM_LUMINANCE,
                                   P::eCOM_CONTRAST,  P::eCOM_SATURATION, P::eCOM_ASPECT};
    const P::EParam texture[] = {P::eTXT_SCALE,     P::eTXT_SCALE_H,  P::eTXT_SCALE_V,   P::eTXT_OFFSET_H,
                                 P::eTXT_OFFSET_V,  P::eTXT_SPECULARITY, P::eTXT_LUMINANCE, P::eTXT_CONTRAST,
                                 P::eTXT_GAMMA_R,   P::eTXT_GAMMA_G,  P::eTXT_GAMMA_B,   P::eTXT_IMAGE_STRUCTURE,
                                 P::eTXT_DISTORT_H, P::eTXT_DISTORT_V, P::eTXT_COLOR_SOURCE};
    struct Group
    {
        int type;
        std::vector<P::EParam> params;
    };
    const Group groups[] = {{1, {std::begin(composite), std::end(composite)}},
                            {2, {std::begin(texture), std::end(texture)}}};
    for (const Group& g : groups) {
        // Slot 1 of each type is edited, while slot 0 of the same type serves as the record that
        // must not change.
        SelectActive(g.type, 1);
        // Auto aspect is switched off before Update(0). The ASSERT below expects every listed
        // slider, the aspect slider included, to have an enabled bar.
        Param().m_bAutoAspect = false;
        Controls()->Update(0);
        // This is a copy of slot 0's record taken before any slider moves. It is compared
        // afterwards with operator!=, which compares the parameter values.
        const SSePa_MaskParam other = Masks()->GetParam(CSePa_MaskDescription::sFromSlot(g.type, 0));
        for (P::EParam p : g.params) {
            GUI::CSlider* slider = Controls()->ParamSlider(p);
            ASSERT_TRUE(slider && slider->Bar()->isEnabled()) << "parameter " << p;
            // The list is cleared for each parameter, so back() below is the report of this
            // slider's Home key.
            m_reports->reports.clear();
            // End must store a fraction of exactly 1.0 and Home exactly 0.0, and the last report
            // must carry flags 1 and nothing else.
            SliderKey(slider, Qt::Key_End);
            EXPECT_EQ(Param().m_fParams[p], 1.0f) << "parameter " << p;
            SliderKey(slider, Qt::Key_Home);
            EXPECT_EQ(Param().m_fParams[p], 0.0f) << "parameter " << p;
            ASSERT_FALSE(m_reports->reports.empty());
            EXPECT_EQ(m_reports->reports.back().flags, 1u);
        }
        const SSePa_MaskParam& after = Masks()->GetParam(CSePa_MaskDescription::sFromSlot(g.type, 0));
        EXPECT_FALSE(after != other) << "the other masks keep their values";
    }
    ExpectRecalculatedReports();
}

TEST_F(MaskActionsTest, FlipsMirrorTheCompositeImageAndTwoRestoreIt)
{
    SelectActive(1, 2);
    // Image 2 is filled because the composite mask in slot 2 is selected. HandleClearPolicy gives
    // write access to its 40 x 30 x 3 values.
    CSePa_ImageContainer::SImage& image = m_dialog->ImageContainer().GetImage(2);
    unsigned short* pixels = image.m_Buffer.HandleClearPolicy();
    const size_t n = 40 * 30 * 3;
    // The ramp i * 37 is truncated to 16 bits, which makes neighbouring pixels differ. A single
    // flip therefore always changes the buffer.
    for (size_t i = 0; i < n; ++i)
        pixels[i] = uint16_t(i * 37);
    const std::vector<unsigned short> before(pixels, pixels + n);
    // Each flip applied twice must give back the exact original buffer.
    for (bool vertical : {false, true}) {
        QPushButton* flip = Controls()->FlipButton(vertical);
        Controls()->ensureWidgetVisible(flip);
        ASSERT_TRUE(flip->isEnabled());
        QTest::mouseClick(flip, Qt::LeftButton);
        EXPECT_NE(std::vector<unsigned short>(pixels, pixels + n), before);
        QTest::mouseClick(flip, Qt::LeftButton);
        EXPECT_EQ(std::vector<unsigned short>(pixels, pixels + n), before);
    }
    // FlipButton(false) is the horizontal flip. After it, the first value of row 0 holds what was
    // the first channel of pixel 39, the last pixel in that row.
    QTest::mouseClick(Controls()->FlipButton(false), Qt::LeftButton);
    EXPECT_EQ(pixels[0], before[39 * 3]) << "left to right";
    // The last pixel of row 29 has index (29*40+39)*3+2 = 3599. After the flip it holds channel 2
    // of the first pixel of that row, index 29*40*3+2 = 3482.
    EXPECT_EQ(pixels[(29 * 40 + 39) * 3 + 2], before[29 * 40 * 3 + 2]);
    ExpectRecalculatedReports();
}

TEST_F(MaskActionsTest, DefaultsKeepFlagsAndTextureAndAskFirst)
{
    // The recorder answers the confirmation questions and keeps one request per question in order,
    // so requests[1] is the second question.
    DialogRecorder dialogs;
    SelectActive(2, 4);
    // Tiling, auto aspect and the texture id (3, set by SelectActive) must survive the reset,
    // while the scale fraction of 0.9 must fall back to its default.
    Param().m_bTiling = true;
    Param().m_bAutoAspect = true;
    Param().m_fParams[P::eTXT_SCALE] = 0.9f;
    Controls()->Update(0);
    // The first question is answered no, which leaves the settings as they were.
    dialogs.QueueAccept(false);
    QTest::mouseClick(Controls()->DefaultsButton(2), Qt::LeftButton);
    EXPECT_EQ(Param().m_fParams[P::eTXT_SCALE], 0.9f) << "answered no";
    dialogs.QueueAccept(true);
    QTest::mouseClick(Controls()->DefaultsButton(2), Qt::LeftButton);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].title, "Einstellungen zurücksetzen");
    EXPECT_EQ(Param().m_fParams[P::eTXT_SCALE], P::sDefaultFraction(P::eTXT_SCALE));
    EXPECT_TRUE(Param().m_bTiling);
    EXPECT_TRUE(Param().m_bAutoAspect);
    EXPECT_EQ(Param().m_iTextureId, 3);
    ASSERT_FALSE(m_reports->reports.empty());
    EXPECT_EQ(m_reports->reports.back().flags, 1u);
    ExpectRecalculatedReports();
}

TEST_F(MaskActionsTest, PasteUndoAndRedoReportWhatTheyDid)
{
    // Slot 3 of type 0 is filled with 1000 everywhere, so index 5 traces each action: 1000,
    // inverted 64535, and back.
    SelectActive(0, 3);
    std::fill_n(Mask().Values(), 40 * 30, uint16_t(1000));
    Mask().m_pState->m_bHasContent = true;
    Controls()->Update(0);
    m_reports->reports.clear();
    // A redo with no steps still sends one report, with flags 0, and leaves the undo list empty.
    Controls()->OnRedo();
    ASSERT_EQ(m_reports->reports.size(), 1u);
    EXPECT_EQ(m_reports->reports[0].flags, 0u);
    EXPECT_FALSE(Masks()->CanUndoRedo(0)) << "a redo without steps records nothing";

    // Paste 7 reports flags 0 and records the mask as it was before the paste as an undo step.
    Controls()->OnPaste(7);
    EXPECT_EQ(m_reports->reports.back().flags, 0u);
    EXPECT_TRUE(Masks()->CanUndoRedo(0)) << "the mask before the paste is an undo step";

    // Inverting turns 1000 into 65535 - 1000 = 64535 and reports flags 1.
    QTest::mouseClick(Controls()->ActionButton(1), Qt::LeftButton); // invert
    EXPECT_EQ(Mask().Values()[5], 65535 - 1000);
    EXPECT_EQ(m_reports->reports.back().flags, 1u);
    // Update(0) refreshes the buttons' enabled state from the container before they are checked
    // and clicked.
    Controls()->Update(0);
    ASSERT_TRUE(Controls()->UndoButton()->isEnabled());
    QTest::mouseClick(Controls()->UndoButton(), Qt::LeftButton);
    EXPECT_EQ(Mask().Values()[5], 1000);
    Controls()->Update(0);
    ASSERT_TRUE(Controls()->RedoButton()->isEnabled());
    QTest::mouseClick(Controls()->RedoButton(), Qt::LeftButton);
    EXPECT_EQ(Mask().Values()[5], 65535 - 1000);
    EXPECT_EQ(m_reports->reports.back().flags, 1u);

    // Copying changes no mask and reports flags 0. The copy holds 64535 everywhere.
    QTest::mouseClick(Controls()->ActionButton(3), Qt::LeftButton); // copy
    EXPECT_EQ(m_reports->reports.back().flags, 0u);
    // The mask is zeroed directly. Paste operation 1 then yields 64535, the larger of copy and
    // target, as the container test shows for this operation.
    std::fill_n(Mask().Values(), 40 * 30, uint16_t(0));
    Controls()->OnPaste(1);
    EXPECT_EQ(Mask().Values()[5], 65535 - 1000);
    EXPECT_EQ(m_reports->reports.back().flags, 1u);
    ExpectRecalculatedReports();
}

TEST_F(MaskActionsTest, RemovingASubordinateMaskKeepsItsRecord)
{
    DialogRecorder dialogs;
    // Every confirmation is answered yes, so the remove action always goes ahead.
    dialogs.defaultAnswer = GUI::SDialogAnswer(true);
    for (bool owns : {false, true}) {
        // Texture slot 5 leaves the settings to another mask and slot 6 owns them. Each case uses
        // its own mask, so the first removal does not affect the second.
        SelectActive(2, owns ? 6 : 5);
        Mask().m_pState->m_bOwnsSettings = owns;
        Param().m_fParams[P::eTXT_CONTRAST] = 0.8f;
        // With the mask filled with 500, a value of 0 after the removal shows the mask was
        // cleared.
        std::fill_n(Mask().Values(), 40 * 30, uint16_t(500));
        dialogs.requests.clear();
        QTest::mouseClick(Controls()->ActionButton(0), Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].text, owns ? "Soll die Maske inklusive aller Einstellungen gelöscht werden?"
                                                 : "Soll die untergeordnete Maske wirklich gelöscht werden?");
        EXPECT_EQ(Mask().Values()[7], 0);
        EXPECT_FALSE(Mask().m_pState->m_bActive);
        EXPECT_EQ(Mask().m_pState->m_bOwnsSettings, owns) << "a removed mask keeps whose settings it uses";
        // Only a mask that owns its settings gets its record reset (texture -1 and default
        // contrast). Otherwise the record, shared with its owner, keeps texture 3 and contrast
        // 0.8.
        if (owns) {
            EXPECT_EQ(Param().m_iTextureId, -1);
            EXPECT_EQ(Param().m_fParams[P::eTXT_CONTRAST], P::sDefaultFraction(P::eTXT_CONTRAST));
        } else {
            EXPECT_EQ(Param().m_iTextureId, 3);
            EXPECT_EQ(Param().m_fParams[P::eTXT_CONTRAST], 0.8f);
        }
        EXPECT_EQ(m_reports->reports.back().flags, 1u);
    }
    ExpectRecalculatedReports();
}

// MainRoadFixture supplies the work folder m_work and the Write and Photo helpers used below. The
// dialog here is 64 x 48.
class MaskImageLoad : public MainRoadFixture
{
protected:
    void Build()
    {
        m_dialog = std::make_unique<CSelectivePainter>(nullptr, QSize(64, 48));
        // The composite type is chosen and its selected mask made active before the dialog is
        // shown, so the thumbnail is expected to be enabled once visible.
        m_dialog->MaskControls()->OnTypeSelected(1, true);
        CSePa_MaskContainer* masks = m_dialog->MaskContainer();
        masks->GetMask(masks->GetSelection()).m_pState->m_bActive = true;
        m_dialog->MaskControls()->Update(16);
        m_dialog->resize(420, 900);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dialog.get()));
        m_dialog->MaskControls()->ensureWidgetVisible(m_dialog->MaskControls()->ImageThumbnail());
        ASSERT_TRUE(m_dialog->MaskControls()->ImageThumbnail()->isEnabled());
    }
    SSePa_MaskParam& Param() const
    {
        return m_dialog->MaskContainer()->GetParam(m_dialog->MaskContainer()->GetSelection());
    }
    std::unique_ptr<CSelectivePainter> m_dialog;
};

TEST_F(MaskImageLoad, ChoosingAnImageLoadsItOrSaysWhyNot)
{
    Build();
    DialogRecorder dialogs;
    CoutCapture log;
    // The spy counts SigUpdate emissions directly, without the recalculation check of ReportLog.
    QSignalSpy updates(m_dialog->MaskControls(), &CSePa_MaskControls::SigUpdate);
    // An empty path stands for a cancelled file dialog.
    dialogs.QueuePath(QString());
    QTest::mouseClick(m_dialog->MaskControls()->ImageThumbnail(), Qt::LeftButton);
    EXPECT_TRUE(updates.isEmpty()) << "a cancelled choice reports nothing";
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Bild einladen");

    const QString damaged = m_work + "/damaged.png";
    // The PNG header declares 5000 x 5000. Loading it logs MP_OUTOFMEMORY and sends no update, but
    // the chosen path is still stored in the record.
    const DamagedImages::Bytes bytes = DamagedImages::pngDeclaring(5000, 5000);
    Write(damaged, QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    dialogs.QueuePath(damaged);
    QTest::mouseClick(m_dialog->MaskControls()->ImageThumbnail(), Qt::LeftButton);
    EXPECT_EQ(Param().m_sImagePath, damaged) << "the path stays although the load failed";
    EXPECT_NE(log.Text().find("CSePa_MaskControls::LoadImage() -> MP_OUTOFMEMORY\n"), std::string::npos);
    EXPECT_TRUE(updates.isEmpty());

    // A real 4000 x 3000 photo loads. Its size appears in the log, exactly one update carries
    // flags 17 (bit 1 set among them), the width is stored, and image 0 gets content.
    const QString big = Photo("big.png", 4000, 3000);
    dialogs.QueuePath(big);
    QTest::mouseClick(m_dialog->MaskControls()->ImageThumbnail(), Qt::LeftButton);
    EXPECT_NE(log.Text().find(("CSePa_MaskControls::LoadImage() -> Size: 4000 / 3000   File: " + big).toStdString()),
              std::string::npos);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0][0].value<quint32>(), 17u);
    EXPECT_EQ(Param().m_iImageWidth, 4000);
    EXPECT_TRUE(m_dialog->ImageContainer().GetImage(0).m_bHasContent);
    const unsigned short* pixels = m_dialog->ImageContainer().GetImage(0).m_Buffer.HandleClearPolicy();
    // In the 64 x 48 composite image, pixel (44, 10) has first-channel index (10*64+44)*3 = 2052.
    EXPECT_GT(pixels[(10 * 64 + 44) * 3], 30000) << "the sun of the picture, scaled to the composite image";
}
} // namespace

namespace {
TEST_F(MaskActionsTest, PasteWaitsForACopyAndRemovingAMaskDropsItsSteps)
{
    DialogRecorder dialogs;
    dialogs.defaultAnswer = GUI::SDialogAnswer(true);
    // This is the same setup as the paste test, with slot 3 of type 0 holding 1000 and marked as
    // having content.
    SelectActive(0, 3);
    std::fill_n(Mask().Values(), 40 * 30, uint16_t(1000));
    Mask().m_pState->m_bHasContent = true;
    Controls()->Update(0);
    // All four paste buttons stay disabled while IsCopyValid is false.
    for (int m = 0; m < 4; ++m)
        EXPECT_FALSE(Controls()->PasteButton(m)->isEnabled()) << "nothing copied yet, paste " << m;
    EXPECT_FALSE(Masks()->IsCopyValid());
    QTest::mouseClick(Controls()->ActionButton(3), Qt::LeftButton); // copy
    EXPECT_TRUE(Masks()->IsCopyValid());
    Controls()->Update(0);
    for (int m = 0; m < 4; ++m)
        EXPECT_TRUE(Controls()->PasteButton(m)->isEnabled()) << "paste " << m;

    // Inverting twice leaves two undo steps. One undo then leaves a step in each list, which the
    // ASSERT requires before the removal.
    QTest::mouseClick(Controls()->ActionButton(1), Qt::LeftButton); // invert
    QTest::mouseClick(Controls()->ActionButton(1), Qt::LeftButton); // and back
    Controls()->Update(0);
    QTest::mouseClick(Controls()->UndoButton(), Qt::LeftButton);
    ASSERT_TRUE(Masks()->CanUndoRedo(0) && Masks()->CanUndoRedo(1)) << "steps both ways";
    m_log.Clear();
    QTest::mouseClick(Controls()->ActionButton(0), Qt::LeftButton); // remove
    // Removing the mask clears both lists, and the container logs this exact line.
    EXPECT_NE(m_log.Text().find("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done.\n"), std::string::npos);
    // The mask is made active again and given content, so the checks below look at an active mask:
    // its empty lists alone must disable undo and redo.
    Mask().m_pState->m_bActive = true;
    Mask().m_pState->m_bHasContent = true;
    EXPECT_FALSE(Masks()->CanUndoRedo(0)) << "no undo back to a removed mask";
    EXPECT_FALSE(Masks()->CanUndoRedo(1));
    Controls()->Update(0);
    EXPECT_FALSE(Controls()->UndoButton()->isEnabled());
    EXPECT_FALSE(Controls()->RedoButton()->isEnabled());
    // The copy is held apart from any mask, so paste stays enabled after the removal.
    EXPECT_TRUE(Controls()->PasteButton(0)->isEnabled()) << "the copy outlives the removal";
}
} // namespace
