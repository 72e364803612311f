// The stencil list without a window: creation, sorting, deletion, selection,
// the source search through the engine and clamping.
#include "tools/stencil/CStencilList.h"

#include "tests/common/EngineScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class StencilList : public ::testing::Test
{
protected:
    // The list is built with four callbacks. The first reads image, width and height when it is
    // called, so a later UseImage is seen without rebuilding the list. The last counts calls in
    // pixmaps.
    StencilList()
        : list({[this] {
                    // An empty vector is passed on as a null pointer. Tests use UseImage(0, 0, {})
                    // for this case, so the list acts without an image.
                    return SStencilImage{image.empty() ? nullptr : image.data(), width, height};
                },
                [] { return 1; },
                {},
                [this] { ++pixmaps; }})
    {
    }
    // Expects w × h × 3 values, three channels per pixel, as UseFlatImage builds them.
    void UseImage(int w, int h, std::vector<uint16_t> pixels)
    {
        width = w;
        height = h;
        image = std::move(pixels);
    }
    // A flat image: every search succeeds.
    void UseFlatImage(int w = 200, int h = 100) { UseImage(w, h, std::vector<uint16_t>(size_t(w) * h * 3, 20000)); }
    // Radii of slots 0 to StencilCount − 1, in slot order, so the result shows the sort order.
    std::vector<float> Radii()
    {
        std::vector<float> r;
        for (int i = 0; i < list.StencilCount(); ++i)
            r.push_back(list.StencilData(i).fRadius);
        return r;
    }
    int Create(float radius, double x = 0.5, double y = 0.5)
    {
        list.SetTemplate(true, radius);
        return list.CreateStencil({x, y});
    }

    EngineScreen engine;
    std::vector<uint16_t> image;
    int width = 0, height = 0;
    int pixmaps = 0;
    // Declared last, so the members its callbacks read are already constructed when it is.
    CStencilList list;
};

TEST_F(StencilList, CreationSortsByDecreasingRadiusAndStopsAt200)
{
    UseFlatImage();
    // Created in the order 0.02, 0.04, 0.03. They must come out sorted largest first.
    Create(0.02f, 0.2, 0.5);
    Create(0.04f, 0.5, 0.5);
    Create(0.03f, 0.8, 0.5);
    EXPECT_EQ(Radii(), (std::vector<float>{0.04f, 0.03f, 0.02f}));

    // A full list refuses silently and answers its count.
    list.ResetStencils();
    UseImage(0, 0, {}); // no searches: the list alone
    // All radii are equal, so each new stencil goes at the end and its index equals i.
    for (int i = 0; i < CStencilList::kSlots; ++i)
        ASSERT_EQ(Create(0.02f, 0.5, 0.5), i);
    // The 201st creation is refused and returns the count, 200. The larger radius 0.05 was not
    // inserted, because slot 0 still holds 0.02.
    EXPECT_EQ(Create(0.05f), 200);
    EXPECT_EQ(list.StencilCount(), 200);
    EXPECT_FLOAT_EQ(list.StencilData(0).fRadius, 0.02f);
}

TEST_F(StencilList, ShrinkingAndFinishingResorts)
{
    UseImage(0, 0, {});
    Create(0.05f);
    Create(0.04f);
    Create(0.03f);
    // The radius is changed behind the list's back, so the order holds again only after
    // SortByRadius.
    list.Slot(0)->m_fRadius = 0.01f;
    list.SortByRadius();
    EXPECT_EQ(Radii(), (std::vector<float>{0.04f, 0.03f, 0.01f}));
}

TEST_F(StencilList, DeletionClosesTheGapAndSelectsTheNearestEarlierStencil)
{
    UseImage(0, 0, {});
    // The only stencil: nothing left, nothing selected.
    Create(0.03f);
    // Selecting either handle marks a stencil as selected for DeleteSelected.
    list.Slot(0)->m_pTargetHandle->m_bSelected = true;
    list.DeleteSelected();
    EXPECT_EQ(list.StencilCount(), 0);
    EXPECT_FALSE(list.HasSelectedStencil());

    // Slot 0 of three: the gap closes and the last active stencil is selected.
    Create(0.05f, 0.1, 0.1);
    Create(0.04f, 0.2, 0.2);
    Create(0.03f, 0.3, 0.3);
    // Here the source handle is what is selected. After the deletion the new selection is on the
    // target handle instead.
    list.Slot(0)->m_pSourceHandle->m_bSelected = true;
    const int before = pixmaps;
    list.DeleteSelected();
    EXPECT_EQ(list.StencilCount(), 2);
    EXPECT_EQ(Radii(), (std::vector<float>{0.04f, 0.03f}));
    EXPECT_EQ(list.SelectedStencil(), 1);
    EXPECT_TRUE(list.Slot(1)->m_pTargetHandle->m_bSelected);
    EXPECT_FALSE(list.Slot(1)->m_pSourceHandle->m_bSelected);
    // The deletion calls the pixmap callback exactly once.
    EXPECT_EQ(pixmaps, before + 1);
    EXPECT_FALSE(list.StencilData(2).bActive) << "the last slot ends empty";

    // The middle of two: the earlier one is selected.
    list.Slot(1)->m_pTargetHandle->m_bSelected = false;
    list.Slot(1)->m_pTargetHandle->m_bSelected = true;
    list.DeleteSelected();
    EXPECT_EQ(list.SelectedStencil(), 0);
}

TEST_F(StencilList, SelectOtherWrapsBothWays)
{
    UseImage(0, 0, {});
    Create(0.05f);
    Create(0.04f);
    Create(0.03f);
    const struct
    {
        int from;
        CStencilList::EDirection direction;
        int selected;
    } cases[] = {{-1, CStencilList::eNEXT, 0},    {0, CStencilList::eNEXT, 1},      {2, CStencilList::eNEXT, 0},
                 {0, CStencilList::ePREVIOUS, 2}, {-1, CStencilList::ePREVIOUS, 2}, {2, CStencilList::ePREVIOUS, 1}};
    for (const auto& c : cases) {
        list.SelectOther(c.from, c.direction);
        EXPECT_EQ(list.SelectedStencil(), c.selected) << c.from << " " << c.direction;
    }
}

TEST_F(StencilList, AFailedSearchKeepsTheCentreAndTurnsTheSourceManual)
{
    // An image too small for the stencil's reach (7 px each way on 12 px):
    // no admissible source.
    UseImage(12, 12, std::vector<uint16_t>(12 * 12 * 3, 100));
    // The search fails, yet the stencil is still created and active. Its source stays at the
    // target centre and is marked manual.
    const int slot = Create(0.6f, 0.5, 0.5);
    EXPECT_EQ(slot, 0);
    const SStencilValues v = list.StencilData(0);
    EXPECT_FALSE(v.bAutoSource);
    EXPECT_DOUBLE_EQ(v.ptSource.x, 0.5);
    EXPECT_DOUBLE_EQ(v.ptSource.y, 0.5);
    EXPECT_TRUE(v.bActive);
}

TEST_F(StencilList, ASearchedSourceIsRematchedWhenATargetCoversItUnlessManual)
{
    UseFlatImage(200, 100);
    Create(0.05f, 0.5, 0.5);
    const SStencilPoint first = list.StencilData(0).ptSource;
    // Even on a flat image the search moves the source away from the target at 0.5.
    EXPECT_NE(first.x, 0.5) << "a flat image always has a source";

    for (const bool manual : {false, true}) {
        list.Slot(0)->m_bAutoSource = !manual;
        const SStencilPoint before = list.StencilData(0).ptSource;
        // A second stencil right on the first one's source.
        list.Slot(1)->Reset();
        const int second = Create(0.02f, before.x, before.y);
        ASSERT_EQ(second, 1);
        const SStencilPoint after = list.StencilData(0).ptSource;
        if (manual)
            EXPECT_EQ(after.x, before.x) << "a manual source is left alone";
        else
            EXPECT_NE(after.x, before.x) << "the covered source was searched again";
    }
}

TEST_F(StencilList, ExportAndClampFollowTheImage)
{
    // Width and height are set with no pixels, so clamping works on the size alone.
    UseImage(400, 200, {}); // a landscape image
    list.Slot(0)->m_bActive = true;
    list.Slot(0)->m_fRadius = 0.1f;
    list.Slot(0)->m_ptSource = {0.0, 0.0};
    list.Slot(0)->m_ptTarget = {1.0, -0.5};
    list.ClampAll();
    const SStencilValues v = list.StencilData(0);
    // Clamped from 0.1 to 0.05.
    EXPECT_FLOAT_EQ(v.fRadius, 0.05f);
    // The source is kept one radius from the edges. The radius is a fraction of the height: 0.05 ×
    // 200 = 10 pixels vertically, which is 10 / 400 = 0.025 horizontally.
    EXPECT_DOUBLE_EQ(v.ptSource.x, double(0.05f) * 200.0 / 400.0) << "r x H / W";
    EXPECT_DOUBLE_EQ(v.ptSource.y, double(0.05f));
    // Target x is clamped to the last pixel column (399 / 400) and y to 0.
    EXPECT_DOUBLE_EQ(v.ptTarget.x, 399.0 / 400.0);
    EXPECT_DOUBLE_EQ(v.ptTarget.y, 0.0);

    const SStencilArrays& out = list.ExportStencils();
    // Only slot 0 is active, so one stencil is exported.
    ASSERT_EQ(out.count, 1u);
    EXPECT_FLOAT_EQ(out.radius[0], 0.05f);
    EXPECT_FLOAT_EQ(out.targetX[0], float(399.0 / 400.0));

    // Empty or out-of-range slots answer the defaults.
    EXPECT_FALSE(list.StencilData(5).bActive);
    // Index −1 and index 200 are both outside the 200 slots and return the default values.
    EXPECT_FLOAT_EQ(list.StencilData(-1).fRadius, 0.025f);
    EXPECT_DOUBLE_EQ(list.StencilData(200).ptTarget.x, 0.5);
}

TEST_F(StencilList, MovingTheSelectedTargetUsesImagePixels)
{
    UseImage(0, 0, {});
    Create(0.03f, 0.5, 0.5);
    // Nothing is selected yet, so nothing moves.
    list.MoveSelectedTarget(10, 10);
    EXPECT_DOUBLE_EQ(list.StencilData(0).ptTarget.x, 0.5) << "nothing selected";
    list.Slot(0)->m_pTargetHandle->m_bSelected = true;
    list.MoveSelectedTarget(10, 10);
    EXPECT_DOUBLE_EQ(list.StencilData(0).ptTarget.x, 0.5) << "no image yet";
    UseFlatImage(200, 100);
    // Moves in image pixels: 10 / 200 = 0.05 in x and −10 / 100 = −0.1 in y.
    list.MoveSelectedTarget(10, -10);
    EXPECT_DOUBLE_EQ(list.StencilData(0).ptTarget.x, 0.55);
    EXPECT_DOUBLE_EQ(list.StencilData(0).ptTarget.y, 0.4);

    // Hover: the source wins when both are hovered.
    list.Slot(0)->m_pTargetHandle->m_bHovered = true;
    EXPECT_EQ(list.Slot(0)->HoveredKind(), SStencilHandle::eTARGET);
    list.Slot(0)->m_pSourceHandle->m_bHovered = true;
    EXPECT_EQ(list.Slot(0)->HoveredKind(), SStencilHandle::eSOURCE);
    EXPECT_EQ(list.HoveredStencil(), 0);
}

} // namespace
