// The stencil painter's control column driven as a user drives it: placing,
// resizing, matching and deleting stencils, the view switches, the quality,
// the recalculation of all sources and the slots only the meta-object reaches.
#include "tests/tools/StencilPainterFixture.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/ProgressRecorder.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_Frames.h"
#include "toolkit/GUI_OpacitySlider.h"
#include "toolkit/GUI_OpacityWidgets.h"
#include "toolkit/HDRInnerSlider.h"
#include "toolkit/HDRSlider.h"
#include "tools/stencil/StencilDisplayImage.h"

#include <QGroupBox>
#include <QPushButton>

#include <cmath>

namespace {

// Straight-line distance in image coordinates.
double Distance(const SStencilPoint& a, const SStencilPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Converts to RGB32 so comparisons ignore the pixmap's own format. A null pointer gives a null
// QImage, which compares unequal to a rendered one.
QImage Shown(const QPixmap* pixmap)
{
    return pixmap ? pixmap->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

TEST_F(StencilPainterWindow, EveryControlOfTheColumnShowsItsPictureOrTextAndItsTip)
{
    Run([this] {
        const SStencilPainterControls& c = Controls();
        struct Button
        {
            QAbstractButton* button;
            const char* tip;
        };
        const Button buttons[] = {
            {c.showVariation, "tooltip Stencil Window Show Variation"},
            {c.stencilsActive, "tooltip Stencil Window Stencil Active"},
            {c.showSources, "tooltip Stencil Window Show Sources"},
            {c.newStencil, "tooltip Stencil Window New Stencil"},
            {c.recalcAll, "tooltip Stencil Window Recalc All"},
            {c.deleteAll, "tooltip Stencil Window Delete All"},
            {c.bestMatch, "tooltip Stencil Window Best Match"},
            {c.deleteSelected, "tooltip Stencil Window Delete"},
        };
        for (const Button& b : buttons) {
            SCOPED_TRACE(b.tip);
            EXPECT_FALSE(b.button->icon().pixmap(16, 16).isNull());
            // Each tip is wrapped in an H4 paragraph followed by an empty paragraph.
            EXPECT_EQ(b.button->toolTip(), QString("<H4><p>%1</p></H4><p></p>").arg(b.tip));
            EXPECT_TRUE(b.button->isVisible());
        }
        EXPECT_EQ(c.finish->text(), "Beenden");
        EXPECT_EQ(c.general->title(), "Allgemeine Elemente");
        EXPECT_EQ(c.parameters->title(), "Stencil Parameter");
        EXPECT_EQ(c.selected->title(), "Selektierter Bereich");
        // The title shows the count out of 200 slots, with two spaces before the bracket.
        EXPECT_EQ(c.stencils->title(), "Korrektureinheiten  ( 0/200 )");
        ASSERT_EQ(c.quality->count(), 5);
        EXPECT_EQ(c.quality->currentData().toInt(), int(CStencilPainter::eGOOD));
        // The overview keeps the window's aspect.
        const QSize overview = painter->Overview()->size();
        // Compares height/width ratios, which allows a difference of 0.01.
        EXPECT_NEAR(double(overview.height()) / overview.width(), double(painter->height()) / painter->width(), 0.01);
    });
}

TEST_F(StencilPainterWindow, TheNewStencilButtonPlacesAStencilOfTheChosenSizeWhereClicked)
{
    struct Case
    {
        const char* name;
        // End selects the largest radius and Home the smallest, as the cases show.
        Qt::Key sizeKey; // on the new-stencil size slider
        float radius;
        double x, y;
    };
    const Case cases[] = {
        {"largest", Qt::Key_End, 0.05f, 0.5, 0.5},
        {"smallest", Qt::Key_Home, 0.009f, 0.45, 0.6},
    };
    Run([&] {
        EXPECT_FALSE(Controls().newSize->Bar()->isEnabled()) << "only in new-stencil mode";
        int placed = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Click(Controls().newStencil);
            ASSERT_TRUE(painter->NewStencilMode());
            ASSERT_TRUE(Controls().newSize->Bar()->isEnabled());
            // While new-stencil mode is on, the selected stencil's size slider is disabled, even
            // in the second pass when a stencil is already selected.
            EXPECT_FALSE(Controls().size->Bar()->isEnabled());
            Key(Controls().newSize->Bar(), c.sizeKey);
            EXPECT_FLOAT_EQ(painter->TemplateRadius(), c.radius);
            ClickView(At(c.x, c.y));
            ++placed;
            EXPECT_FALSE(painter->NewStencilMode());
            EXPECT_FALSE(Controls().newStencil->isChecked());
            ASSERT_EQ(Stencils().StencilCount(), placed);
            // The new stencil is looked up through the selection, because sorting by radius can
            // place it at another index than the count suggests.
            const SStencil& made = Stencil(Stencils().SelectedStencil());
            EXPECT_FLOAT_EQ(made.m_fRadius, c.radius);
            EXPECT_NEAR(made.m_ptTarget.x, c.x, 0.01);
            EXPECT_NEAR(made.m_ptTarget.y, c.y, 0.01);
            // The selected stencil's size shows on its slider.
            EXPECT_TRUE(Controls().size->Bar()->isEnabled());
            EXPECT_NEAR(Controls().size->ValueFraction(), StencilView::FractionFromRadius(c.radius), 0.011);
            // The title follows each placement.
            EXPECT_TRUE(Controls().stencils->title().endsWith(QString("( %1/200 )").arg(placed)));
        }
    });
}

TEST_F(StencilPainterWindow, BestMatchIsOfferedOnlyAfterTheSourceWasPlacedByHand)
{
    Run([this] {
        PlaceStencil(0.5, 0.5);
        ASSERT_EQ(Stencils().SelectedStencil(), 0);
        EXPECT_FALSE(Controls().bestMatch->isEnabled()) << "automatic source";
        // Sources are shown so the drag can start on the searched source.
        Click(Controls().showSources);
        const SStencilPoint searched = Stencil(0).m_ptSource;
        ShowInView(searched);
        const SStencilPoint byHand{searched.x + 0.05, searched.y + 0.08};
        // Moving the source by (0.05, 0.08) by hand makes it manual, which enables best match.
        DragView(At(searched.x, searched.y), At(byHand.x, byHand.y));
        ASSERT_FALSE(Stencil(0).m_bAutoSource);
        ASSERT_LT(Distance(Stencil(0).m_ptSource, byHand), 0.01);
        ASSERT_EQ(Stencils().SelectedStencil(), 0);
        EXPECT_TRUE(Controls().bestMatch->isEnabled());
        Click(Controls().bestMatch);
        EXPECT_TRUE(Stencil(0).m_bAutoSource);
        // Best match searches again and finds the same place within 0.01, then disables itself.
        EXPECT_LT(Distance(Stencil(0).m_ptSource, searched), 0.01) << "searched again";
        EXPECT_FALSE(Controls().bestMatch->isEnabled());
    });
}

TEST_F(StencilPainterWindow, TheListButtonsAndTheTitleFollowTheStencilCount)
{
    const int counts[] = {0, 3, 200};
    Run([&] {
        for (const int n : counts) {
            SCOPED_TRACE(n);
            Stencils().ResetStencils();
            // Stencils are made on the list directly, bypassing the window. x steps by 0.001
            // within a row of 100 and y moves to the next row every 100, so 200 stencils fill x
            // from 0.4 to 0.499 at y 0.4 and 0.5.
            for (int i = 0; i < n; ++i)
                Stencils().CreateStencil({0.4 + 0.001 * (i % 100), 0.4 + 0.1 * (i / 100)});
            // Called by name through the meta-object, so the controls catch up with the list
            // changed above.
            QMetaObject::invokeMethod(painter.get(), "OnUpdate");
            ASSERT_EQ(Stencils().StencilCount(), n);
            EXPECT_EQ(Controls().stencils->title(), QString("Korrektureinheiten  ( %1/200 )").arg(n));
            EXPECT_EQ(Controls().newStencil->isEnabled(), n < 200);
            EXPECT_EQ(Controls().recalcAll->isEnabled(), n > 0);
            EXPECT_EQ(Controls().deleteAll->isEnabled(), n > 0);
            // At 200 the button is disabled, so the click leaves the mode off.
            Click(Controls().newStencil);
            EXPECT_EQ(painter->NewStencilMode(), n < 200);
            // Leaves new-stencil mode so the next pass starts outside it.
            QMetaObject::invokeMethod(painter.get(), "OnSetNewStencil", Q_ARG(bool, false));
        }
    });
}

TEST_F(StencilPainterWindow, ControlsThatCannotActFadeWhileTheViewIsTooSmallToEdit)
{
    Run([this] {
        PlaceStencil(0.5, 0.5);
        const SStencilPainterControls& c = Controls();
        struct Case
        {
            const char* name;
            Qt::Key zoomKey;
            bool editable;
        };
        const Case cases[] = {{"zoom 1", Qt::Key_Home, false}, {"largest zoom", Qt::Key_End, true}};
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            // Home on the zoom slider gives zoom 1, which is not editable. End gives the largest
            // zoom, which is.
            Key(c.zoom->Bar(), k.zoomKey);
            EXPECT_NEAR(View()->Zoom(), k.editable ? View()->MaxZoom() : 1.0f, 1e-4);
            ASSERT_EQ(View()->IsEditable(), k.editable);
            // Faded controls are drawn at 0.25 opacity, active ones at 1.
            const float opacity = k.editable ? 1.0f : 0.25f;
            for (const GUI::COpacityGroupBox* group : {c.stencils, c.parameters, c.selected})
                EXPECT_FLOAT_EQ(group->m_fOpacity, opacity);
            for (const GUI::COpacityPushButton* button :
                 {c.newStencil, c.bestMatch, c.deleteSelected, c.recalcAll, c.deleteAll})
                EXPECT_FLOAT_EQ(button->m_fOpacity, opacity);
            EXPECT_FLOAT_EQ(c.size->Bar()->m_fOpacity, opacity);
            EXPECT_FLOAT_EQ(c.newSize->Bar()->m_fOpacity, opacity);
            EXPECT_EQ(c.newStencil->isEnabled(), k.editable);
            EXPECT_EQ(c.deleteSelected->isEnabled(), k.editable);
            EXPECT_EQ(c.size->Bar()->isEnabled(), k.editable);
            // The list buttons act on every stencil, visible or not.
            EXPECT_TRUE(c.recalcAll->isEnabled());
        }
    });
}

TEST_F(StencilPainterWindow, ChoosingAnotherQualityMovesNoSource)
{
    Run([this] {
        PlaceStencil(0.45, 0.45);
        PlaceStencil(0.55, 0.6);
        const SStencilPoint before[] = {Stencil(0).m_ptSource, Stencil(1).m_ptSource};
        // Exports the stencils and builds the view pixmap first, so DisplayRebuilds is counted
        // from a built display.
        Stencils().ExportStencils();
        painter->Pixmap(0);
        const int rebuilds = painter->DisplayRebuilds();
        CoutCapture log;
        Controls().quality->setFocus();
        // One step down in the combo box moves from GOOD to EXCELLENT.
        Key(Controls().quality, Qt::Key_Down);
        EXPECT_EQ(painter->Quality(), int(CStencilPainter::eEXCELLENT));
        EXPECT_NE(log.Text().find("CStencilPainter::OnQualitySelected(): 2"), std::string::npos) << log.Text();
        EXPECT_DOUBLE_EQ(Distance(Stencil(0).m_ptSource, before[0]), 0.0);
        EXPECT_DOUBLE_EQ(Distance(Stencil(1).m_ptSource, before[1]), 0.0);
        painter->Pixmap(0);
        // The quality change rebuilt nothing, so the next Pixmap(0) returns the kept display.
        EXPECT_EQ(painter->DisplayRebuilds(), rebuilds);
    });
    // The quality outlives the run and the reset.
    painter->Reset();
    EXPECT_EQ(painter->Quality(), int(CStencilPainter::eEXCELLENT));
}

TEST_F(StencilPainterWindow, TheResetRestoresTheSwitchesAndTheTemplateButKeepsTheQuality)
{
    Run([this] {
        Click(Controls().showVariation);
        Click(Controls().stencilsActive);
        Click(Controls().showSources);
        // Moves each control away from its default: variation to its end (intensity 1), new size
        // to 0.05 and quality one step up to FAST.
        Key(Controls().variation->innerSlider(), Qt::Key_End);
        Click(Controls().newStencil);
        Key(Controls().newSize->Bar(), Qt::Key_End);
        Controls().quality->setFocus();
        Key(Controls().quality, Qt::Key_Up);
        ASSERT_TRUE(painter->ShowVariation());
        ASSERT_FALSE(painter->StencilsActive());
        ASSERT_TRUE(painter->ShowSources());
        ASSERT_FLOAT_EQ(painter->VariationIntensity(), 1.0f);
        ASSERT_FLOAT_EQ(painter->TemplateRadius(), 0.05f);
        ASSERT_EQ(painter->Quality(), int(CStencilPainter::eFAST));
        // The main window's project reset closes the painter under control.
        painter->CloseControlled();
    });
    painter->Reset();
    EXPECT_FALSE(painter->ShowVariation());
    EXPECT_TRUE(painter->StencilsActive());
    EXPECT_FALSE(painter->ShowSources());
    EXPECT_FALSE(painter->NewStencilMode());
    EXPECT_FALSE(Controls().showVariation->isChecked());
    EXPECT_TRUE(Controls().stencilsActive->isChecked());
    EXPECT_FALSE(Controls().showSources->isChecked());
    EXPECT_FALSE(Controls().newStencil->isChecked());
    // Intensity and template radius return to 0.5 and 0.025.
    EXPECT_FLOAT_EQ(painter->VariationIntensity(), 0.5f);
    EXPECT_FLOAT_EQ(painter->TemplateRadius(), 0.025f);
    EXPECT_EQ(painter->Quality(), int(CStencilPainter::eFAST));
    // The next stencil is made from the restored template.
    Run([this] {
        PlaceStencil(0.5, 0.5);
        ASSERT_EQ(Stencils().StencilCount(), 1);
        EXPECT_FLOAT_EQ(Stencil(0).m_fRadius, 0.025f);
    });
}

TEST_F(StencilPainterWindow, TheViewShowsTheStencilsOnlyWhenActiveAndTheOverviewNever)
{
    Run([this] {
        PlaceStencil(0.5, 0.5);
        std::vector<uint16_t> work(image.size());
        std::vector<uint32_t> display(size_t(kWidth) * kHeight);
        const auto render = [&](bool variation) {
            // Renders the reference images straight from the image with a null second argument,
            // into buffers of the test's own.
            StencilRenderDisplay({image.data(), kWidth, kHeight}, nullptr, variation, 0.5f, work.data(),
                                 display.data());
            // Wraps the display buffer with a stride of 4 × kWidth bytes. convertToFormat returns
            // a separate image, so the next render into the same buffer cannot change this result.
            return QImage(reinterpret_cast<const uchar*>(display.data()), kWidth, kHeight, 4 * kWidth,
                          QImage::Format_ARGB32)
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage untouched = render(false);
        const QImage untouchedVariation = render(true);
        ASSERT_NE(untouched, untouchedVariation);
        struct Case
        {
            const char* name;
            QAbstractButton* click; // null: as opened
            bool variationSliderEnabled;
            const QImage* view;     // null: differs from the untouched image
        };
        // Clicks accumulate across cases: the second turns stencils off and the third then turns
        // variation on, so the last view is the variation of the untouched image.
        const Case cases[] = {
            {"stencils applied", nullptr, false, nullptr},
            {"stencils off", Controls().stencilsActive, false, &untouched},
            {"variation of the untouched image", Controls().showVariation, true, &untouchedVariation},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.click)
                Click(c.click);
            // The variation slider is enabled only while variation is shown.
            EXPECT_EQ(Controls().variation->isEnabled(), c.variationSliderEnabled);
            const QImage view = Shown(painter->Pixmap(0));
            if (c.view)
                EXPECT_EQ(view, *c.view);
            else
                EXPECT_NE(view, untouched);
            // The overview always shows the untouched image, whatever the switches.
            EXPECT_EQ(Shown(painter->Pixmap(1)), untouched);
        }
        EXPECT_FALSE(painter->StencilsActive());
        EXPECT_TRUE(painter->ShowVariation());
    });
    // The painter writes nothing back into the image it was handed.
    std::vector<uint16_t> copy = image;
    Run([this] { PlaceStencil(0.5, 0.5); painter->Pixmap(0); });
    EXPECT_EQ(copy, image);
}

TEST_F(StencilPainterWindow, TheVariationSliderSetsTheIntensityWhileDragged)
{
    Run([this] {
        Click(Controls().showVariation);
        _QSlider* bar = Controls().variation->innerSlider();
        painter->Pixmap(0);
        // Baseline taken after a first build, so the check below counts only the rebuilds caused
        // by the drag and release.
        const int rebuilds = painter->DisplayRebuilds();
        DragHandle(bar, bar->width() / 4, 4);
        // Above the default 0.5 while the handle is still held, so the intensity follows the drag
        // live.
        EXPECT_GT(painter->VariationIntensity(), 0.6f) << "while the handle is held";
        QTest::mouseRelease(bar, Qt::LeftButton, {}, HandleCentre(bar));
        EXPECT_NEAR(painter->VariationIntensity(), Controls().variation->valueFractionClamped(), 1e-6);
        painter->Pixmap(0);
        // Exactly one rebuild for the whole drag and release.
        EXPECT_EQ(painter->DisplayRebuilds(), rebuilds + 1);
    });
}

struct DeleteCase
{
    const char* name;
    // Whether "delete all" is used rather than deleting the selected stencil.
    bool all;       // "delete all" rather than the selected stencil
    bool ask;       // confirmations on in the options
    bool yes;       // the answer
    // Stencils left of the three placed.
    int remaining;  // of three
};

TEST_F(StencilPainterWindow, DeletionsAskFirstAndDeleteOnlyOnYes)
{
    const DeleteCase cases[] = {
        {"all, no", true, true, false, 3},  {"all, yes", true, true, true, 0},
        {"all, not asked", true, false, false, 0}, {"selected, no", false, true, false, 3},
        {"selected, yes", false, true, true, 2}, {"selected, not asked", false, false, false, 2},
    };
    Run([&] {
        for (const DeleteCase& c : cases) {
            SCOPED_TRACE(c.name);
            // New options and a new recorder for each pass, so settings and dialog requests do not
            // carry over between passes.
            FakeToolkitOptions options;
            options.safety = c.ask;
            DialogRecorder dialogs;
            // The queued answer is used only when a dialog is actually raised.
            dialogs.QueueAccept(c.yes);
            Stencils().ResetStencils();
            PlaceStencil(0.45, 0.4);
            PlaceStencil(0.55, 0.5);
            PlaceStencil(0.5, 0.65);
            ASSERT_EQ(Stencils().StencilCount(), 3);
            ASSERT_GE(Stencils().SelectedStencil(), 0);
            Click(c.all ? Controls().deleteAll : Controls().deleteSelected);
            EXPECT_EQ(Stencils().StencilCount(), c.remaining);
            // A dialog is asked once when confirmations are on and never otherwise. "Not asked"
            // deletes at once.
            ASSERT_EQ(dialogs.requests.size(), c.ask ? 1u : 0u);
            if (c.ask) {
                EXPECT_EQ(dialogs.requests[0].title, c.all ? "Alle Korrekturen löschen" : "Korrektur löschen");
                EXPECT_EQ(dialogs.requests[0].text, c.all ? "Sollen alle Korrekturen wirklich gelöscht werden?"
                                                          : "Soll die ausgewählte Korrektur wirklich gelöscht werden?");
            }
            EXPECT_TRUE(Controls().stencils->title().endsWith(QString("( %1/200 )").arg(c.remaining)));
        }
    });
}

TEST_F(StencilPainterWindow, RecalculatingAllRenewsTheAutomaticSourcesWithProgress)
{
    Run([this] {
        {
            ProgressRecorder progress;
            QMetaObject::invokeMethod(painter.get(), "OnRecalcAll");
            // An empty list raises no progress window and sends no messages.
            EXPECT_TRUE(progress.Titles().isEmpty()) << "no progress window for an empty list";
            EXPECT_TRUE(progress.Messages().empty());
        }
        PlaceStencil(0.42, 0.4);
        PlaceStencil(0.58, 0.45);
        PlaceStencil(0.5, 0.65);
        // One source placed by hand, two automatic ones pushed off their best place.
        const SStencilPoint searched[] = {Stencil(0).m_ptSource, Stencil(1).m_ptSource, Stencil(2).m_ptSource};
        const SStencilPoint off{0.5, 0.3};
        for (int i = 0; i < 3; ++i)
            Stencil(i).m_ptSource = off;
        Stencil(1).m_bAutoSource = false;
        ProgressRecorder progress;
        CoutCapture log;
        Click(Controls().recalcAll);
        EXPECT_EQ(progress.Titles(), QStringList{"Neuberechnung"});
        std::vector<float> fractions;
        for (const auto& [message, overall] : progress.Messages()) {
            EXPECT_EQ(message.iStepId, 19);
            fractions.push_back(message.fProgress);
        }
        // One progress message per slot, 200 in all, with three active stencils. The first two
        // carry 1/3 and 2/3 and the last carries 1.
        ASSERT_EQ(fractions.size(), size_t(CStencilList::kSlots));
        EXPECT_FLOAT_EQ(fractions[0], 1.0f / 3.0f);
        EXPECT_FLOAT_EQ(fractions[1], 2.0f / 3.0f);
        EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
        EXPECT_NE(log.Text().find("OnRecalcAll: "), std::string::npos);
        // Automatic sources are searched again and return within 0.01 of their first place.
        EXPECT_LT(Distance(Stencil(0).m_ptSource, searched[0]), 0.01);
        // The manual source is not searched and stays exactly where it was pushed.
        EXPECT_DOUBLE_EQ(Distance(Stencil(1).m_ptSource, off), 0.0) << "placed by hand";
        EXPECT_LT(Distance(Stencil(2).m_ptSource, searched[2]), 0.01);
    });
}

TEST_F(StencilPainterWindow, TheSizeSliderResizesLiveAndSearchesTheSourceOnRelease)
{
    Run([this] {
        PlaceStencil(0.5, 0.5);
        Click(Controls().showSources);
        ShowInView(Stencil(0).m_ptSource);
        const SStencilPoint byHand{Stencil(0).m_ptSource.x + 0.05, Stencil(0).m_ptSource.y + 0.08};
        // The source is made manual first, so the release check can show that resizing restores a
        // search.
        DragView(At(Stencil(0).m_ptSource.x, Stencil(0).m_ptSource.y), At(byHand.x, byHand.y));
        ASSERT_FALSE(Stencil(0).m_bAutoSource);
        const float before = Stencil(0).m_fRadius;
        GUI::COpacitySlider* bar = Controls().size->Bar();
        // The size handle is dragged toward larger values.
        DragHandle(bar, bar->width() / 5, 4);
        EXPECT_GT(Stencil(0).m_fRadius, before) << "while the handle is held";
        EXPECT_LT(Distance(Stencil(0).m_ptSource, byHand), 0.01) << "no search while dragging";
        QTest::mouseRelease(bar, Qt::LeftButton, {}, HandleCentre(bar));
        EXPECT_TRUE(Stencil(0).m_bAutoSource);
        // On release the source becomes automatic again and is searched, landing more than 0.02
        // from where it was placed by hand.
        EXPECT_GT(Distance(Stencil(0).m_ptSource, byHand), 0.02) << "searched on release";
        // The radius matches the slider's final fraction through RadiusFromFraction.
        EXPECT_NEAR(Stencil(0).m_fRadius, StencilView::RadiusFromFraction(Controls().size->ValueFraction()), 1e-6);
    });
}

TEST_F(StencilPainterWindow, SlotsOnlyTheMetaObjectReachesMoveSelectAndResize)
{
    struct MoveCase
    {
        int index;
        int dx, dy; // image pixels
    };
    // Index and the expected move in image pixels: 0 moves left by 1, 3 down by 1, 5 right by 5,
    // 10 up by 10 and 11 down by 10. Indexes 12 and −1 leave the target in place.
    const MoveCase moves[] = {{0, -1, 0}, {3, 0, 1}, {5, 5, 0}, {10, 0, -10}, {11, 0, 10}, {12, 0, 0}, {-1, 0, 0}};
    Run([&] {
        PlaceStencil(0.45, 0.45);
        PlaceStencil(0.55, 0.55);
        const int selected = Stencils().SelectedStencil();
        for (const MoveCase& m : moves) {
            SCOPED_TRACE(m.index);
            // The radii do not change while moving, so the selected stencil keeps its slot through
            // the loop.
            const SStencilPoint before = Stencil(selected).m_ptTarget;
            QMetaObject::invokeMethod(painter.get(), "OnMoveStencil", Q_ARG(int, m.index));
            // Pixel moves are divided by kWidth and kHeight, the image size, to compare in image
            // coordinates.
            EXPECT_NEAR(Stencil(selected).m_ptTarget.x - before.x, double(m.dx) / kWidth, 1e-9);
            EXPECT_NEAR(Stencil(selected).m_ptTarget.y - before.y, double(m.dy) / kHeight, 1e-9);
        }
        QMetaObject::invokeMethod(painter.get(), "OnSelectOther", Q_ARG(int, 1));
        EXPECT_NE(Stencils().SelectedStencil(), selected);
        // With two stencils, argument 1 selects the other one and argument 0 returns to the first
        // selection.
        QMetaObject::invokeMethod(painter.get(), "OnSelectOther", Q_ARG(int, 0));
        EXPECT_EQ(Stencils().SelectedStencil(), selected);

        const int size = Controls().size->Value();
        const float radius = Stencil(selected).m_fRadius;
        QMetaObject::invokeMethod(painter.get(), "OnSizePlus");
        EXPECT_GT(Controls().size->Value(), size);
        EXPECT_GT(Stencil(Stencils().SelectedStencil()).m_fRadius, radius);
        // A step down undoes the step up on the slider value.
        QMetaObject::invokeMethod(painter.get(), "OnSizeMinus");
        EXPECT_EQ(Controls().size->Value(), size);
    });
}


} // namespace
